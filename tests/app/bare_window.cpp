#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

// One plain window that says so once it is painted, as the program does on request.
class Window : public QWidget
{
protected:
    void paintEvent(QPaintEvent *event) override
    {
        QWidget::paintEvent(event);
        if (painted)
            return;
        painted = true;
        QTimer::singleShot(0, [] {
            std::puts("painted");
            std::fflush(stdout);
        });
    }

private:
    bool painted = false;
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
