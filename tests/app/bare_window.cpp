#include "CInputWaitProbe.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <memory>

namespace {

void say(const char *line)
{
    std::puts(line);
    std::fflush(stdout);
}

// One plain window that says so once it is painted, as the program does on request, then
// presses a key on itself and says so once it has the key; and, asked as the program is, says
// how long the keys pressed on it from its paint on waited.
class Window : public QWidget
{
protected:
    void paintEvent(QPaintEvent *event) override
    {
        QWidget::paintEvent(event);
        if (painted)
            return;
        painted = true;
        QTimer::singleShot(0, this, &Window::firstPaintDone);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_F35)
            firstKeyHandled();
        QWidget::keyPressEvent(event);
    }

private:
    // Both named, so that the benchmark can count the instructions up to each.
    void firstPaintDone()
    {
        say("painted");
        QCoreApplication::postEvent(
            this, new QKeyEvent(QEvent::KeyPress, Qt::Key_F35, Qt::NoModifier));
        if (CInputWaitProbe::isRequested()) {
            inputWaitProbe = std::make_unique<CInputWaitProbe>(this, [](double longest) {
                say(qPrintable(QStringLiteral("longest input wait in ms: %1").arg(longest)));
            });
        }
    }

    void firstKeyHandled() { say("key handled"); }

    bool painted = false;
    std::unique_ptr<CInputWaitProbe> inputWaitProbe;
};

} // namespace

// The bare Qt Widgets program beside which bench_startup measures the real one.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    Window window;
    window.setAutoFillBackground(true);
    window.setWindowState(Qt::WindowFullScreen);
    window.show();
    return application.exec();
}
