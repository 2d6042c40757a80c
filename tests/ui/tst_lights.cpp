/*
 * Checks CLights by reading what it draws. The widget is grabbed to an image, and the centre pixel
 * of each 50 by 40 lamp cell is matched against the centre pixels of the four lamp images in the
 * resources, giving one letter per lamp. lampImagesAreDistinct guards that mapping: letterOf
 * returns the first image that matches, so two images with the same centre colour would read
 * alike. The other cases check that the lamp count is clamped and replay strings of operations
 * against the letters expected.
 */
#include "CLights.h"
#include "Screenshot.h"
#include "TestRegistry.h"

#include <QImage>
#include <QtTest>

#include <functional>

namespace {

const QString LampImage = QStringLiteral(":/images/ampel_%1.bmp");
// Each lamp fills one cell of this size, side by side from the left. The image size check and the
// sampling offsets depend on it.
constexpr int LampWidth = 50;
constexpr int LampHeight = 40;

// The colour at a lamp's centre in the image of the given name ("rot", "gelb", "gruen", "aus").
QRgb lampCentre(const QString &name)
{
    // Samples pixel (25, 20); the image is loaded again on every call.
    return QImage(LampImage.arg(name)).pixel(LampWidth / 2, LampHeight / 2);
}

// Compares colour with each image's centre in turn. The first exact match gives the letter, and a
// colour matching none gives "?".
QString letterOf(QRgb colour)
{
    const QList<QPair<QString, QString>> lamps { { QStringLiteral("rot"), QStringLiteral("R") },
        { QStringLiteral("gelb"), QStringLiteral("Y") },
        { QStringLiteral("gruen"), QStringLiteral("G") },
        { QStringLiteral("aus"), QStringLiteral("-") } };
    for (const auto &lamp : lamps) {
        if (lampCentre(lamp.first) == colour)
            return lamp.second;
    }
    return QStringLiteral("?");
}

// One letter per lamp, read from the drawn widget: R red, Y yellow, G green, - off.
QString shownLamps(CLights &lights)
{
    // The grab paints the widget without showing it. The tests resize it to its size hint first,
    // so every lamp cell lies inside the image.
    const QImage image = lights.grab().toImage();
    QString letters;
    for (int lamp = 0; lamp < lights.numberOfLamps(); ++lamp)
        letters += letterOf(image.pixel(lamp * LampWidth + LampWidth / 2, LampHeight / 2));
    return letters;
}

} // namespace

class TestLights : public QObject
{
    Q_OBJECT

private slots:
    void lampImagesAreDistinct();
    void numberOfLampsIsClamped_data();
    void numberOfLampsIsClamped();
    void operationsColourTheLamps_data();
    void operationsColourTheLamps();
    void screenshot();
};

void TestLights::lampImagesAreDistinct()
{
    QString letters;
    // Each string literal becomes a QString name in turn.
    for (const QString name : { "rot", "gelb", "gruen", "aus" }) {
        const QImage image(LampImage.arg(name));
        QCOMPARE(image.size(), QSize(LampWidth, LampHeight));
        // Black around the lamp.
        QCOMPARE(image.pixel(0, 0), qRgb(0, 0, 0));
        letters += letterOf(lampCentre(name));
    }
    // "RYG-" in this order shows that the four centres differ, since a shared colour would repeat
    // the earlier letter.
    QCOMPARE(letters, QStringLiteral("RYG-"));
}

// Counts below 1 become 1, and counts above 10 become 10.
void TestLights::numberOfLampsIsClamped_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("lamps");

    QTest::newRow("none") << 0 << 1;
    QTest::newRow("negative") << -4 << 1;
    QTest::newRow("five") << 5 << 5;
    QTest::newRow("ten") << 10 << 10;
    QTest::newRow("eleven") << 11 << 10;
}

void TestLights::numberOfLampsIsClamped()
{
    QFETCH(int, requested);
    QFETCH(int, lamps);

    CLights lights(requested);
    QCOMPARE(lights.numberOfLamps(), lamps);
    // The size hint grows with the clamped count, one 50 px cell per lamp.
    QCOMPARE(lights.sizeHint(), QSize(lamps * LampWidth, LampHeight));
    // Minimum lets a layout make the widget larger than its hint, but not smaller.
    QCOMPARE(lights.sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    QCOMPARE(lights.sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
    lights.resize(lights.sizeHint());
    // A new light shows every lamp off. QString(n, '-') is n dashes, so 11 requested gives ten.
    QCOMPARE(shownLamps(lights), QString(lamps, QLatin1Char('-')));
}

void TestLights::operationsColourTheLamps_data()
{
    // Operations, one letter each: n next light on, g green, r red, y yellow, o off.
    QTest::addColumn<QString>("operations");
    QTest::addColumn<QString>("shown");

    QTest::newRow("after construction") << ""
                                        << "-----";
    QTest::newRow("two red lights") << "nn"
                                    << "RR---";
    QTest::newRow("five red lights") << "nnnnn"
                                     << "RRRRR";
    // nextLightOn stops at the last lamp, so a sixth call changes nothing.
    QTest::newRow("a sixth changes nothing") << "nnnnnn"
                                             << "RRRRR";
    // "o" turns all lamps off first; five reds and then green show all green.
    QTest::newRow("start sequence") << "onnnnng"
                                    << "GGGGG";
    // After green, one nextLightOn turns only the leftmost lamp red and leaves the other four
    // green.
    QTest::newRow("after green the leftmost turns red") << "ggn"
                                                        << "RGGGG";
    // setAllRed lights every lamp, whatever count came before.
    QTest::newRow("all red") << "nr"
                             << "RRRRR";
    QTest::newRow("all yellow") << "nny"
                                << "YYYYY";
    QTest::newRow("off after yellow") << "yo"
                                      << "-----";
    // Turning off resets the count: three reds, off, then two more give RR---.
    QTest::newRow("counting starts again after off") << "nnnonn"
                                                     << "RR---";
}

void TestLights::operationsColourTheLamps()
{
    QFETCH(QString, operations);
    QFETCH(QString, shown);

    CLights lights(5);
    lights.resize(lights.sizeHint());
    // For an unknown letter, value() returns a default std::function, and calling it throws
    // std::bad_function_call.
    const QMap<QChar, std::function<void()>> apply {
        { QLatin1Char('n'), [&lights] { lights.nextLightOn(); } },
        { QLatin1Char('g'), [&lights] { lights.setAllGreen(); } },
        { QLatin1Char('r'), [&lights] { lights.setAllRed(); } },
        { QLatin1Char('y'), [&lights] { lights.setAllYellow(); } },
        { QLatin1Char('o'), [&lights] { lights.setAllOff(); } },
    };
    for (const QChar operation : operations)
        apply.value(operation)();
    QCOMPARE(shownLamps(lights), shown);
}

// Three red lamps, then all yellow, then all green, each saved from the shown widget.
void TestLights::screenshot()
{
    CLights lights(5);
    lights.nextLightOn();
    lights.nextLightOn();
    lights.nextLightOn();
    lights.resize(lights.sizeHint());
    lights.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lights));
    QVERIFY(saveScreenshot(lights, QStringLiteral("start-lights")));
    lights.setAllYellow();
    QVERIFY(saveScreenshot(lights, QStringLiteral("start-lights-yellow")));
    lights.setAllGreen();
    QVERIFY(saveScreenshot(lights, QStringLiteral("start-lights-green")));
}

TEMPOVIK_TEST(TestLights)
#include "tst_lights.moc"
