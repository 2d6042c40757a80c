#include "ScreenRoom.h"
#include "Screenshot.h"
#include "TestRegistry.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A window the program keeps, sized at each opening for a line of text as long as it is then.
class TextWindow : public QDialog
{
public:
    TextWindow() : line(new QLabel(this))
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(line);
        layout->addWidget(new QPushButton(QStringLiteral("Schliessen"), this));
        setLine(ShortLine);
        ScreenRoom::fitOnOpening(this);
    }

    // The line takes that many characters; an open window grows to what it needs at least.
    void setLine(int characters)
    {
        line->setText(QString(characters, QLatin1Char('m')));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }

    void open()
    {
        show();
        QVERIFY(QTest::qWaitForWindowExposed(this));
    }

    static constexpr int ShortLine = 20;
    static constexpr int LongLine = 40;

private:
    QLabel *line;
};

} // namespace

// How a window that fits its contents at each opening comes back. The test platform maximises a
// window onto the screen's free area, as a desktop does: the screen is left at the platform's
// own size.
class TestScreenRoom : public QObject
{
    Q_OBJECT

private slots:
    void comesBackAsTheUserLeftIt_data();
    void comesBackAsTheUserLeftIt();
    void grownWithItsContentsFitsThemAgainAtTheNextOpening_data();
    void grownWithItsContentsFitsThemAgainAtTheNextOpening();
};

void TestScreenRoom::comesBackAsTheUserLeftIt_data()
{
    QTest::addColumn<Qt::WindowState>("state");
    QTest::addColumn<QSize>("enlargedByHand");

    QTest::newRow("maximised") << Qt::WindowMaximized << QSize();
    QTest::newRow("full screen") << Qt::WindowFullScreen << QSize();
    QTest::newRow("enlarged by hand then maximised") << Qt::WindowMaximized << QSize(120, 80);
}

// A window closed maximised or full screen opens again so; restored, it takes the size it had
// before, its contents' or the one given by hand, and opens at it again.
void TestScreenRoom::comesBackAsTheUserLeftIt()
{
    QFETCH(Qt::WindowState, state);
    QFETCH(QSize, enlargedByHand);

    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect covered
        = state == Qt::WindowFullScreen ? screen->geometry() : screen->availableGeometry();
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_');
    TextWindow window;
    window.open();
    if (enlargedByHand.isValid())
        window.resize(window.size() + enlargedByHand);
    const QSize normal = window.size();
    window.setWindowState(state);
    QTRY_COMPARE(window.frameGeometry(), covered);
    window.close();

    window.open();
    QVERIFY(saveScreenshotOfScreen(screen->geometry(), { &window }, "shown_again_" + tag));
    QCOMPARE(window.windowState() & ~Qt::WindowActive, Qt::WindowStates(state));
    QTRY_COMPARE(window.frameGeometry(), covered);
    window.showNormal();
    QTRY_COMPARE(window.size(), normal);
    QVERIFY(saveScreenshotOfScreen(screen->geometry(), { &window }, "restored_" + tag));
    window.close();

    window.open();
    QCOMPARE(window.windowState() & ~Qt::WindowActive, Qt::WindowStates(Qt::WindowNoState));
    QCOMPARE(window.size(), normal);
}

void TestScreenRoom::grownWithItsContentsFitsThemAgainAtTheNextOpening_data()
{
    QTest::addColumn<QSize>("enlargedByHand");

    QTest::newRow("sized by the program") << QSize();
    QTest::newRow("enlarged by hand") << QSize(30, 60);
}

// Contents that grew while the window was open enlarged it, and shrank again before it closed:
// the window opens again as the contents ask now, or at the size the user gave it.
void TestScreenRoom::grownWithItsContentsFitsThemAgainAtTheNextOpening()
{
    QFETCH(QSize, enlargedByHand);

    TextWindow window;
    window.open();
    if (enlargedByHand.isValid())
        window.resize(window.size() + enlargedByHand);
    const QSize before = window.size();
    window.setLine(TextWindow::LongLine);
    QVERIFY(window.width() > before.width());
    window.setLine(TextWindow::ShortLine);
    window.close();

    window.open();
    QCOMPARE(window.size(), before);
}

TEMPOVIK_TEST(TestScreenRoom)
#include "tst_screenroom.moc"
