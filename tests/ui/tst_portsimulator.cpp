#include "CDriveThroughEvent.h"
#include "CInfoFrame.h"
#include "CModalDriver.h"
#include "CTempovikPortSimulator.h"
#include "EnglishTexts.h"
#include "MainDialogFixture.h"
#include "Screenshot.h"
#include "SimulatorHand.h"
#include "TestRegistry.h"

#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// Every sensor set posted to it, as "bits@time" ("3@250", "@400" for an empty set).
class CSensorRecorder : public QObject
{
public:
    // What has reached the receiver without a turn of the event loop.
    QStringList deliveredSoFar() const { return delivered; }
    // Delivers what is posted, then hands it over.
    QStringList takeDelivered()
    {
        QCoreApplication::sendPostedEvents(this, CDriveThroughEvent::EventType);
        const QStringList taken = delivered;
        delivered.clear();
        return taken;
    }

protected:
    void customEvent(QEvent *event) override
    {
        if (event->type() != CDriveThroughEvent::EventType)
            return;
        const auto *sensors = static_cast<CDriveThroughEvent *>(event);
        QStringList bits;
        for (int bit = 0; bit < sensors->sensors.size(); ++bit) {
            if (sensors->sensors.testBit(bit))
                bits << QString::number(bit);
        }
        if (sensors->sensors.size() != CDriveThroughEvent::NumberOfSensors)
            bits << QStringLiteral("of %1 sensors").arg(sensors->sensors.size());
        delivered << bits.join(QLatin1Char(',')) + QLatin1Char('@')
                + QString::number(sensors->timeStamp);
    }

private:
    QStringList delivered;
};

QString range(int first, int last)
{
    QStringList bits;
    for (int bit = first; bit <= last; ++bit)
        bits << QString::number(bit);
    return bits.join(QLatin1Char(','));
}

QPushButton *button(const CTempovikPortSimulator &simulator, const QString &text)
{
    for (QPushButton *candidate : simulator.findChildren<QPushButton *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

QStringList shownButtons(const CTempovikPortSimulator &simulator)
{
    QStringList shown;
    for (const QPushButton *candidate : simulator.findChildren<QPushButton *>()) {
        if (!candidate->isHidden())
            shown << candidate->text();
    }
    shown.sort();
    return shown;
}

// Counts how often the simulator's buttons are put into a new grid, a child of the widget that
// holds them, and how often they are restyled.
class ArrangingCounter : public QObject
{
public:
    explicit ArrangingCounter(const CTempovikPortSimulator &simulator)
        : lapButton(button(simulator, QStringLiteral("Slot &1")))
    {
        lapButton->installEventFilter(this);
        lapButton->parentWidget()->installEventFilter(this);
    }

    int grids = 0;
    int styleChanges = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == lapButton && event->type() == QEvent::StyleChange)
            ++styleChanges;
        else if (watched != lapButton && event->type() == QEvent::ChildAdded)
            ++grids;
        return false;
    }

private:
    QPushButton *lapButton;
};

const QStringList LanePrefixes { "Slot &", "Tanken &", "Tanken Ende &", "Sektor2 Slot &",
    "Sektor3 Slot &", "Ende Slot &" };
const QStringList SingleButtons { "Alle Slots", "Alle auftanken", "Alle auftanken beenden",
    "Alle Sektor 2", "Alle Sektor 3", "Alle Slots Ende", "Chaostaste" };

// A simulator on a clock the test sets, posting to a recorder.
class SimulatorFixture
{
public:
    SimulatorFixture()
    {
        simulator.setClock([this] { return now; });
        simulator.setEventReceiver(&receiver);
    }
    void pressAndRelease(QPushButton *pressed, qint64 pressedAt, qint64 releasedAt)
    {
        now = pressedAt;
        QTest::mousePress(pressed, Qt::LeftButton);
        now = releasedAt;
        QTest::mouseRelease(pressed, Qt::LeftButton);
    }

    qint64 now = 0;
    CSensorRecorder receiver;
    CTempovikPortSimulator simulator;
};

} // namespace

class TestPortSimulator : public QObject
{
    Q_OBJECT

private slots:
    void pressPostsItsSensorsReleaseNone_data();
    void pressPostsItsSensorsReleaseNone();
    void pressCarriesOnlyItsOwnSensors();
    void buttonsForTheRaceway_data();
    void buttonsForTheRaceway();
    void everyButtonShownBeforeAnyRaceway();
    void withoutReceiverNothingIsPosted();
    void secondStartRestartsTheTimes();
    void englishTexts();
    void screenshot();
    void opensBesideTheLanes_data();
    void opensBesideTheLanes();
    void askedAgainAmongTheSameContentsItStaysArranged_data();
    void askedAgainAmongTheSameContentsItStaysArranged();
    void aChangeThatMattersIsMeasuredAnew_data();
    void aChangeThatMattersIsMeasuredAnew();
    void buttonsShownLaterTakeTheArrangementsSize();
};

void TestPortSimulator::pressPostsItsSensorsReleaseNone_data()
{
    QTest::addColumn<int>("lanes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("bits");

    // A lane count of 0 leaves the simulator without a raceway.
    QTest::newRow("lap, lane 3") << 0 << "Slot &3"
                                 << "3";
    QTest::newRow("lap, lane 8") << 0 << "Slot &8"
                                 << "8";
    QTest::newRow("refuel begin, lane 2") << 0 << "Tanken &2"
                                          << "11";
    QTest::newRow("refuel end, lane 1") << 0 << "Tanken Ende &1"
                                        << "18";
    QTest::newRow("refuel end, lane 8") << 0 << "Tanken Ende &8"
                                        << "25";
    QTest::newRow("sector 2, lane 1") << 0 << "Sektor2 Slot &1"
                                      << "26";
    QTest::newRow("sector 3, lane 8") << 0 << "Sektor3 Slot &8"
                                      << "41";
    QTest::newRow("end, lane 4") << 0 << "Ende Slot &4"
                                 << "45";
    QTest::newRow("chaos key") << 0 << "Chaostaste"
                               << "9";
    QTest::newRow("all laps") << 0 << "Alle Slots" << range(1, 8);
    QTest::newRow("all laps on two lanes") << 2 << "Alle Slots" << range(1, 8);
    QTest::newRow("all laps on one lane") << 1 << "Alle Slots" << range(1, 8);
    QTest::newRow("all refuel begins") << 0 << "Alle auftanken" << range(10, 17);
    QTest::newRow("all refuel ends") << 0 << "Alle auftanken beenden" << range(18, 25);
    QTest::newRow("all sector 2") << 0 << "Alle Sektor 2" << range(26, 33);
    QTest::newRow("all sector 3") << 0 << "Alle Sektor 3" << range(34, 41);
    QTest::newRow("all ends") << 0 << "Alle Slots Ende" << range(42, 49);
}

void TestPortSimulator::pressPostsItsSensorsReleaseNone()
{
    QFETCH(int, lanes);
    QFETCH(QString, text);
    QFETCH(QString, bits);

    SimulatorFixture fixture;
    if (lanes > 0)
        fixture.simulator.setRaceway(CRaceway(lanes));
    fixture.now = 10000;
    fixture.simulator.startSimulation();
    QVERIFY(fixture.simulator.isVisible());
    QPushButton *pressed = button(fixture.simulator, text);
    QVERIFY(pressed);
    QVERIFY(!pressed->isHidden());

    fixture.now = 10250;
    QTest::mousePress(pressed, Qt::LeftButton);
    fixture.now = 10400;
    QTest::mouseRelease(pressed, Qt::LeftButton);
    // Posted, not sent: the receiver sees the presses once the event loop delivers them.
    QVERIFY(fixture.receiver.deliveredSoFar().isEmpty());
    QCOMPARE(fixture.receiver.takeDelivered(), QStringList({ bits + "@250", "@400" }));
}

void TestPortSimulator::pressCarriesOnlyItsOwnSensors()
{
    SimulatorFixture fixture;
    fixture.simulator.startSimulation();
    fixture.now = 100;
    QTest::mousePress(button(fixture.simulator, "Slot &2"), Qt::LeftButton);
    fixture.now = 120;
    QTest::mousePress(button(fixture.simulator, "Tanken &2"), Qt::LeftButton);
    QCOMPARE(fixture.receiver.takeDelivered(), QStringList({ "2@100", "11@120" }));
}

void TestPortSimulator::buttonsForTheRaceway_data()
{
    QTest::addColumn<int>("lanes");
    QTest::addColumn<int>("fuelSetUp");
    QTest::addColumn<int>("sectors");
    QTest::addColumn<bool>("separateEnd");
    QTest::addColumn<bool>("chaosKey");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("singles");

    const QStringList lapsOnly { "Slot &" };
    QTest::newRow("two plain lanes")
        << 2 << 0 << 1 << false << false << lapsOnly << QStringList { "Alle Slots" };
    QTest::newRow("one lane, every sensor")
        << 1 << 4 << 3 << true << true << LanePrefixes << QStringList { "Alle Slots" };
    QTest::newRow("eight lanes, every sensor")
        << 8 << 4 << 3 << true << true << LanePrefixes << SingleButtons;
    QTest::newRow("ten lanes show eight")
        << 10 << 4 << 3 << true << true << LanePrefixes << SingleButtons;
    QTest::newRow("refuel sensor per lane")
        << 2 << 1 << 1 << false << false << QStringList { "Slot &", "Tanken &" }
        << QStringList { "Alle Slots", "Alle auftanken" };
    QTest::newRow("zone to an end sensor")
        << 3 << 2 << 1 << false << false << QStringList { "Slot &", "Tanken Ende &" }
        << QStringList { "Alle Slots", "Alle auftanken beenden" };
    QTest::newRow("zone from a begin sensor")
        << 2 << 3 << 1 << false << false << QStringList { "Slot &", "Tanken &" }
        << QStringList { "Alle Slots", "Alle auftanken" };
    QTest::newRow("zone with both sensors")
        << 2 << 4 << 1 << false << false << QStringList { "Slot &", "Tanken &", "Tanken Ende &" }
        << QStringList { "Alle Slots", "Alle auftanken", "Alle auftanken beenden" };
    QTest::newRow("unknown fuel set-up")
        << 2 << 5 << 1 << false << false << lapsOnly << QStringList { "Alle Slots" };
    QTest::newRow("two sectors") << 2 << 0 << 2 << false << false
                                 << QStringList { "Slot &", "Sektor2 Slot &" }
                                 << QStringList { "Alle Slots", "Alle Sektor 2" };
    QTest::newRow("three sectors")
        << 2 << 0 << 3 << false << false
        << QStringList { "Slot &", "Sektor2 Slot &", "Sektor3 Slot &" }
        << QStringList { "Alle Slots", "Alle Sektor 2", "Alle Sektor 3" };
    QTest::newRow("separate end sensor")
        << 2 << 0 << 1 << true << false << QStringList { "Slot &", "Ende Slot &" }
        << QStringList { "Alle Slots", "Alle Slots Ende" };
    QTest::newRow("chaos key from two lanes")
        << 2 << 0 << 1 << false << true << lapsOnly << QStringList { "Alle Slots", "Chaostaste" };
    QTest::newRow("no lanes") << 0 << 4 << 3 << true << true << QStringList()
                              << QStringList { "Alle Slots" };
}

void TestPortSimulator::buttonsForTheRaceway()
{
    QFETCH(int, lanes);
    QFETCH(int, fuelSetUp);
    QFETCH(int, sectors);
    QFETCH(bool, separateEnd);
    QFETCH(bool, chaosKey);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, singles);

    CRaceway raceway(lanes);
    raceway.setRacewayFuelMode(fuelSetUp);
    raceway.setNumberOfSectors(sectors);
    raceway.setStartAndEndSensorSeparate(separateEnd);
    raceway.setChaosButtonAvailable(chaosKey);
    CTempovikPortSimulator simulator;
    // From a raceway that shows every button, so that each one hidden is hidden by this one.
    CRaceway everything(8);
    everything.setRacewayFuelMode(4);
    everything.setNumberOfSectors(3);
    everything.setStartAndEndSensorSeparate(true);
    everything.setChaosButtonAvailable(true);
    simulator.setRaceway(everything);
    simulator.setRaceway(raceway);

    QStringList expected = singles;
    for (const QString &prefix : rows) {
        for (int lane = 1; lane <= qMin(lanes, 8); ++lane)
            expected << prefix + QString::number(lane);
    }
    expected.sort();
    QCOMPARE(shownButtons(simulator), expected);
}

void TestPortSimulator::everyButtonShownBeforeAnyRaceway()
{
    const CTempovikPortSimulator simulator;
    QVERIFY(simulator.isHidden());
    QStringList expected = SingleButtons;
    for (const QString &prefix : LanePrefixes) {
        for (int lane = 1; lane <= 8; ++lane)
            expected << prefix + QString::number(lane);
    }
    expected.sort();
    QCOMPARE(shownButtons(simulator), expected);
}

void TestPortSimulator::withoutReceiverNothingIsPosted()
{
    SimulatorFixture fixture;
    fixture.simulator.setEventReceiver(nullptr);
    fixture.simulator.startSimulation();
    fixture.pressAndRelease(button(fixture.simulator, "Slot &1"), 50, 80);
    QVERIFY(fixture.receiver.takeDelivered().isEmpty());

    // A receiver that has gone is no receiver.
    auto gone = std::make_unique<CSensorRecorder>();
    fixture.simulator.setEventReceiver(gone.get());
    gone.reset();
    fixture.pressAndRelease(button(fixture.simulator, "Slot &1"), 90, 95);

    fixture.simulator.setEventReceiver(&fixture.receiver);
    fixture.pressAndRelease(button(fixture.simulator, "Slot &1"), 100, 130);
    QCOMPARE(fixture.receiver.takeDelivered(), QStringList({ "1@100", "@130" }));
}

void TestPortSimulator::secondStartRestartsTheTimes()
{
    SimulatorFixture fixture;
    QPushButton *lap = button(fixture.simulator, "Slot &1");
    // Before the first start every stamp is 0.
    fixture.pressAndRelease(lap, 700, 800);
    QCOMPARE(fixture.receiver.takeDelivered(), QStringList({ "1@0", "@0" }));

    fixture.now = 1000;
    fixture.simulator.startSimulation();
    fixture.pressAndRelease(lap, 6421, 6500);
    QCOMPARE(fixture.receiver.takeDelivered(), QStringList({ "1@5421", "@5500" }));

    QVERIFY(fixture.simulator.stopSimulation());
    QVERIFY(fixture.simulator.isHidden());
    fixture.now = 90000;
    fixture.simulator.startSimulation();
    fixture.pressAndRelease(lap, 90020, 90070);
    QCOMPARE(fixture.receiver.takeDelivered(), QStringList({ "1@20", "@70" }));
}

void TestPortSimulator::englishTexts()
{
    EnglishTexts inEnglish;
    QVERIFY(inEnglish.isLoaded());
    const CTempovikPortSimulator simulator;
    for (const QString &text :
        QStringList { "Slot &1", "Refuel &2", "Refuel end &3", "Sector 2 slot &4",
            "Sector 3 slot &5", "End slot &8", "All slots", "Refuel all", "End refuel all",
            "All sector 2", "All sector 3", "All slot end sensors", "Chaos button" })
        QVERIFY2(button(simulator, text), qPrintable(text));
}

void TestPortSimulator::screenshot()
{
    CTempovikPortSimulator simulator;
    simulator.startSimulation();
    QVERIFY(QTest::qWaitForWindowExposed(&simulator));
    QVERIFY(saveScreenshot(simulator, QStringLiteral("port_simulator_before_any_raceway")));
}

void TestPortSimulator::opensBesideTheLanes_data()
{
    QTest::addColumn<QList<QRect>>("lapCounters");
    QTest::addColumn<QList<QRect>>("otherContents");
    QTest::addColumn<QPoint>("at");

    // A 300 × 400 window on a 1920 × 1080 screen; lap counters of two lanes.
    const auto lanes = [](int x, int y, int width, int height) {
        return QList<QRect> { QRect(x, y, width / 2, height),
            QRect(x + width / 2, y, width - width / 2, height) };
    };
    const QList<QRect> none;
    QTest::newRow("room on the right") << lanes(100, 50, 1000, 600) << none << QPoint(1108, 50);
    QTest::newRow("room on the left only") << lanes(600, 50, 1300, 600) << none << QPoint(292, 50);
    QTest::newRow("lanes low on the screen")
        << lanes(100, 900, 1000, 150) << none << QPoint(1108, 680);
    QTest::newRow("lanes as wide as the screen: below them")
        << lanes(0, 50, 1920, 600) << none << QPoint(1620, 658);
    QTest::newRow("below them, clear of the information")
        << lanes(0, 50, 1920, 600) << QList<QRect> { QRect(1500, 660, 420, 420) }
        << QPoint(0, 658);
    QTest::newRow("over the information rather than a lap counter")
        << lanes(0, 50, 1920, 600) << QList<QRect> { QRect(0, 660, 1920, 420) }
        << QPoint(1620, 658);
    QTest::newRow("lanes fill the screen: the corner that covers least")
        << lanes(0, 0, 1920, 900) << none << QPoint(1620, 680);
    QTest::newRow("no lanes") << none << none << QPoint(1620, 680);
}

void TestPortSimulator::opensBesideTheLanes()
{
    QFETCH(QList<QRect>, lapCounters);
    QFETCH(QList<QRect>, otherContents);
    QFETCH(QPoint, at);
    const QRect screen(0, 0, 1920, 1080);
    const QSize size(300, 400);

    const QPoint placed
        = CTempovikPortSimulator::placement(size, lapCounters, otherContents, screen);

    QCOMPARE(placed, at);
    QVERIFY(screen.contains(QRect(placed, size)));
}

void TestPortSimulator::askedAgainAmongTheSameContentsItStaysArranged_data()
{
    QTest::addColumn<QRect>("lanes");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<bool>("beside");
    QTest::addColumn<int>("styleChanges");

    // The window holds every button of eight lanes: about 1120 × 475 in large buttons on one
    // line per sensor, 570 × 685 in large ones on two, 550 × 540 in small ones on two.
    QTest::newRow("large buttons beside the lanes")
        << QRect(0, 0, 800, 600) << QRect(0, 0, 2500, 1500) << true << 0;
    QTest::newRow("small buttons beside the lanes")
        << QRect(0, 0, 700, 600) << QRect(0, 0, 1280, 600) << true << 1;
    QTest::newRow("no spot: as narrow as the screen's height lets it")
        << QRect(0, 0, 1280, 720) << QRect(0, 0, 1280, 720) << false << 1;
}

// The arrangements are measured, not built: the one taken is built and styled once, and asked
// again among the same contents, the window stays arranged as it is and goes to the same spot.
void TestPortSimulator::askedAgainAmongTheSameContentsItStaysArranged()
{
    QFETCH(QRect, lanes);
    QFETCH(QRect, screen);
    QFETCH(bool, beside);
    QFETCH(int, styleChanges);
    const QList<QRect> lapCounters { lanes };
    CTempovikPortSimulator simulator;
    auto counter = std::make_unique<ArrangingCounter>(simulator);

    QCOMPARE(simulator.placeBeside(lapCounters, {}, screen), beside);
    QCOMPARE(counter->styleChanges, styleChanges);
    QVERIFY2(counter->grids <= 1, qPrintable(QString::number(counter->grids)));
    const QRect placed = simulator.frameGeometry();
    QVERIFY(!beside || !placed.intersects(lanes));

    simulator.move(screen.center());
    counter = std::make_unique<ArrangingCounter>(simulator);
    QCOMPARE(simulator.placeBeside(lapCounters, {}, screen), beside);
    QCOMPARE(counter->styleChanges, 0);
    QCOMPARE(counter->grids, 0);
    if (beside)
        QCOMPARE(simulator.frameGeometry(), placed);
}

void TestPortSimulator::aChangeThatMattersIsMeasuredAnew_data()
{
    QTest::addColumn<bool>("everySensor");
    QTest::addColumn<QList<QRect>>("otherContents");
    QTest::addColumn<QRect>("screen");

    // Two lanes' buttons go right of the lanes in one line of large buttons.
    const QRect screen(0, 0, 1280, 720);
    QTest::newRow("the same question") << false << QList<QRect>() << screen;
    // Every button of eight lanes in that arrangement would run off the screen over the lanes.
    QTest::newRow("another raceway") << true << QList<QRect>() << screen;
    QTest::newRow("other contents to keep clear")
        << false << QList<QRect> { QRect(700, 0, 580, 300) } << screen;
    QTest::newRow("another screen") << false << QList<QRect>() << QRect(0, 0, 1000, 720);
}

// Placed again after a change of its buttons, of what it must keep clear or of the screen, the
// window is measured anew and covers nothing on the screen.
void TestPortSimulator::aChangeThatMattersIsMeasuredAnew()
{
    QFETCH(bool, everySensor);
    QFETCH(QList<QRect>, otherContents);
    QFETCH(QRect, screen);
    const QList<QRect> lapCounters { QRect(0, 0, 700, 600) };
    CTempovikPortSimulator simulator;
    simulator.setRaceway(CRaceLogicHarness::lapRaceway(2));
    QVERIFY(simulator.placeBeside(lapCounters, {}, QRect(0, 0, 1280, 720)));
    simulator.show();
    QVERIFY(QTest::qWaitForWindowExposed(&simulator));

    if (everySensor) {
        CRaceway raceway = CRaceLogicHarness::lapRaceway(8);
        raceway.setNumberOfSectors(3);
        raceway.setRacewayFuelMode(4);
        raceway.setStartAndEndSensorSeparate(true);
        raceway.setChaosButtonAvailable(true);
        simulator.setRaceway(raceway);
    }
    const bool beside = simulator.placeBeside(lapCounters, otherContents, screen);
    // The window takes the size of its buttons as it shows them.
    QCoreApplication::processEvents();

    QVERIFY(beside);
    const QRect placed = simulator.frameGeometry();
    QVERIFY2(screen.contains(placed), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                     .arg(placed.x())
                                                     .arg(placed.y())
                                                     .arg(placed.width())
                                                     .arg(placed.height())));
    for (const QRect &content : lapCounters + otherContents)
        QVERIFY(!placed.intersects(content));
}

// A raceway with more sensors, chosen after the window was arranged in small buttons, shows
// its further buttons as small as the others. Small buttons have less padding, not smaller
// captions: those keep the dialogs' font.
void TestPortSimulator::buttonsShownLaterTakeTheArrangementsSize()
{
    CTempovikPortSimulator simulator;
    simulator.setRaceway(CRaceLogicHarness::lapRaceway(2));
    // Lanes that fill the screen: the window goes as narrow as it can.
    const QRect screen(0, 0, 1280, 720);
    QVERIFY(!simulator.placeBeside({ screen }, {}, screen));
    const QPushButton *lapButton = button(simulator, QStringLiteral("Slot &1"));
    const int smallHeight = lapButton->sizeHint().height();
    QVERIFY(smallHeight < QPushButton(lapButton->text()).sizeHint().height());
    QCOMPARE(QFontInfo(lapButton->font()).pixelSize(), QFontInfo(QApplication::font()).pixelSize());

    CRaceway everySensor = CRaceLogicHarness::lapRaceway(8);
    everySensor.setNumberOfSectors(3);
    everySensor.setRacewayFuelMode(4);
    everySensor.setStartAndEndSensorSeparate(true);
    everySensor.setChaosButtonAvailable(true);
    simulator.setRaceway(everySensor);

    for (const QPushButton *shown : simulator.findChildren<QPushButton *>()) {
        if (!shown->isHidden())
            QCOMPARE(shown->sizeHint().height(), smallHeight);
    }
}

TEMPOVIK_TEST(TestPortSimulator)

namespace {

// A race screen of that size and layout filling its screen, on a raceway of that many lanes
// with every sensor, in simulator mode, shown, with the information as the program's first
// start shows it without track hardware.
std::unique_ptr<MainDialogFixture> raceScreenInSimulatorMode(
    const QSize &screen, int lanes, int displayType)
{
    CProgramSettings settings;
    settings.setDisplayType(displayType);
    auto fixture
        = std::make_unique<MainDialogFixture>(MainDialogFixture::everySensor(lanes), settings);
    fixture->connectRaceLogic();
    fixture->screenArea = QRect(QPoint(0, 0), screen);
    if (!fixture->showWithoutParallelPort())
        return nullptr;
    return fixture;
}

// Where the track displays stand once the race screen has settled: the information panel takes
// a new size over a few turns of the event loop, each layout passing the request on to the one
// around it, and the race screen is fitted anew after it.
QList<QRect> settledDisplays(const MainDialogFixture &fixture)
{
    for (int turn = 0; turn < 10; ++turn)
        QCoreApplication::processEvents();
    QList<QRect> displays;
    for (const CTrackDisplay *display : fixture.displays())
        displays << MainDialogFixture::onScreen(display);
    return displays;
}

QList<QSize> sizesOf(const QList<QRect> &rectangles)
{
    QList<QSize> sizes;
    for (const QRect &rectangle : rectangles)
        sizes << rectangle.size();
    return sizes;
}

// The buttons whose caption does not fit between their borders and padding.
QStringList cutCaptions(const CTempovikPortSimulator &simulator)
{
    QStringList cut;
    for (const QPushButton *button : simulator.findChildren<QPushButton *>()) {
        if (!button->isVisible())
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const int room
            = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
        const QString caption = QString(button->text()).remove(QLatin1Char('&'));
        if (button->fontMetrics().horizontalAdvance(caption) > room)
            cut << caption;
    }
    return cut;
}

} // namespace

// The simulator as the race screen opens it with a race in simulator mode.
class TestSimulatorOnTheRaceScreen : public QObject
{
    Q_OBJECT

private slots:
    void keysReachTheRaceScreenAfterAClick_data();
    void keysReachTheRaceScreenAfterAClick();
    void aStripKeptBesideLongInformationGoesWithIt_data();
    void aStripKeptBesideLongInformationGoesWithIt();
};

void TestSimulatorOnTheRaceScreen::keysReachTheRaceScreenAfterAClick_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("afterwards");

    QTest::newRow("Return stops the race") << int(Qt::Key_Return) << "stopped";
    QTest::newRow("Space pauses it") << int(Qt::Key_Space) << "paused";
    QTest::newRow("Escape asks whether to quit")
        << int(Qt::Key_Escape) << "running, asked Programm beenden?";
}

void TestSimulatorOnTheRaceScreen::keysReachTheRaceScreenAfterAClick()
{
    QFETCH(int, key);
    QFETCH(QString, afterwards);
    MainDialogFixture fixture(CRaceLogicHarness::lapRaceway(2));
    fixture.connectRaceLogic();
    CTempovikMainDialog *window = fixture.window.get();
    CTempovikPortSimulator *simulator = window->getPortSimulator();
    CRaceLogic &logic = fixture.harness.logic();
    SimulatorHand hand(*simulator, logic);
    fixture.action(QStringLiteral("simulatorMode"))->setChecked(true);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_Return);
    QVERIFY(QTest::qWaitForWindowExposed(simulator));

    // A lap begins on lane 1 with a click; a press of its button now would complete it.
    hand.lap(1, 101000);
    hand.setTime(105000);
    CModalDriver user;
    user.clickButton(ButtonText::no);
    // The key goes where the keyboard is, as a person's does.
    QWindow *keyboard = QGuiApplication::focusWindow();
    QVERIFY(keyboard);
    QTest::keyClick(keyboard, Qt::Key(key));
    QCoreApplication::sendPostedEvents(&logic, CDriveThroughEvent::EventType);

    QString state = !logic.isRaceRunning() ? QStringLiteral("stopped")
        : fixture.harness.statuses() == QStringLiteral("8,8") ? QStringLiteral("paused")
                                                               : QStringLiteral("running");
    if (!user.titles().isEmpty())
        state += QStringLiteral(", asked ") + user.titles().join(QStringLiteral(", "));
    QCOMPARE(state, afterwards);
    QCOMPARE(fixture.harness.race().getRaceMember(0).getLapCount(), 0);
    if (logic.isRaceRunning())
        logic.vStop();
}

void TestSimulatorOnTheRaceScreen::aStripKeptBesideLongInformationGoesWithIt_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("lanes");
    QTest::addColumn<int>("displayType");

    QTest::newRow("1280x720, 3 lanes in columns") << QSize(1280, 720) << 3 << 0;
    QTest::newRow("1280x720, 4 lanes in rows") << QSize(1280, 720) << 4 << 1;
    QTest::newRow("1366x768, 2 lanes in columns") << QSize(1366, 768) << 2 << 0;
}

// Long information during a race leaves the simulator no spot beside the lanes, and the race
// screen keeps a strip for it; once the information is short again, the lanes stand as before.
void TestSimulatorOnTheRaceScreen::aStripKeptBesideLongInformationGoesWithIt()
{
    QFETCH(QSize, screen);
    QFETCH(int, lanes);
    QFETCH(int, displayType);
    const auto fixture = raceScreenInSimulatorMode(screen, lanes, displayType);
    QVERIFY(fixture);
    CTempovikMainDialog *window = fixture->window.get();
    window->quickRaceTrigger();
    const QList<QRect> beforehand = settledDisplays(*fixture);

    window->setAdditionalInfo(QStringLiteral(
        "Sieger: Anna Berger mit 42 Runden vor Bernd Conrad und Clara Dietz, die beide 41 Runden "
        "fuhren\nKein Parallelport gefunden\nSimulator Modus\nDatenbank nicht verfügbar\n"
        "Spur 3: Frühstart\nSpur 4: Tank leer"));
    QVERIFY(settledDisplays(*fixture) != beforehand);
    window->setAdditionalInfo(QString());
    QCOMPARE(settledDisplays(*fixture), beforehand);
    fixture->harness.logic().vStop();
}

TEMPOVIK_TEST(TestSimulatorOnTheRaceScreen)

// The simulator on race screens of one size and layout. One class for each, so that each keeps
// within the time a test class has.
class SimulatorBesideTheLanes : public QObject
{
    Q_OBJECT

public:
    SimulatorBesideTheLanes(const QSize &screen, int displayType)
        : screen(screen), displayType(displayType)
    { }

private slots:
    void coversNoLapCounterNorTheInformation_data();
    void coversNoLapCounterNorTheInformation();
    void theFirstStartLeavesTheLanesAsLaterStartsDo_data();
    void theFirstStartLeavesTheLanesAsLaterStartsDo();

private:
    QSize screen;
    int displayType;
};

void SimulatorBesideTheLanes::coversNoLapCounterNorTheInformation_data()
{
    QTest::addColumn<bool>("english");

    for (const bool english : { false, true }) {
        QTest::newRow(qPrintable(QStringLiteral("%1x%2_%3_%4")
                                     .arg(screen.width())
                                     .arg(screen.height())
                                     .arg(displayType == 1 ? "rows" : "columns")
                                     .arg(english ? "en" : "de")))
            << english;
    }
}

// On a race screen that fills the screen, with one to eight lanes that have every sensor, the
// simulator opens where it covers no lane's fields nor the information panel, on the screen,
// with every caption whole; where the screen has no such spot, the race screen makes one. The
// English captions, wider, with four, six and eight lanes, as the screenshots show them.
void SimulatorBesideTheLanes::coversNoLapCounterNorTheInformation()
{
    QFETCH(bool, english);
    std::optional<EnglishTexts> inEnglish;
    if (english)
        inEnglish.emplace();
    CProgramSettings settings;
    settings.setDisplayType(displayType);
    MainDialogFixture fixture(MainDialogFixture::everySensor(2), settings);
    fixture.connectRaceLogic();
    fixture.screenArea = QRect(QPoint(0, 0), screen);
    CTempovikMainDialog *window = fixture.window.get();
    CTempovikPortSimulator *simulator = window->getPortSimulator();
    fixture.action(QStringLiteral("simulatorMode"))->setChecked(true);
    window->setGeometry(fixture.screenArea);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    QStringList covering;
    for (int lanes = english ? 4 : 1; lanes <= 8; lanes += english ? 2 : 1) {
        fixture.adopt(MainDialogFixture::everySensor(lanes), displayType);
        window->quickRaceTrigger();
        QVERIFY(QTest::qWaitForWindowExposed(simulator));
        // The information line's hint goes with the race's start, and the lanes take its room.
        QCoreApplication::processEvents();
        if (lanes == 4 || lanes == 6 || lanes == 8) {
            QVERIFY(saveScreenshotOfScreen(fixture.screenArea, { window, simulator },
                QStringLiteral("simulator_%1_%2_lanes").arg(QTest::currentDataTag()).arg(lanes)));
        }
        const QRect opened = simulator->frameGeometry();
        QStringList covered = cutCaptions(*simulator);
        if (!fixture.screenArea.contains(opened))
            covered << QStringLiteral("off the screen");
        if (opened.intersects(MainDialogFixture::onScreen(window->findChild<CInfoFrame *>())))
            covered << QStringLiteral("information");
        for (const CTrackDisplay *display : fixture.displays()) {
            if (display->isVisible() && display->getDisplayKind() == CTrackDisplay::LaneDisplay
                && opened.intersects(MainDialogFixture::fieldsOnScreen(display)))
                covered << QStringLiteral("a lap counter");
        }
        if (!covered.isEmpty())
            covering << QStringLiteral("%1 lanes: %2").arg(lanes).arg(covered.join(", "));
        fixture.harness.logic().vStop();
        QVERIFY(!simulator->isVisible());
    }
    QVERIFY2(covering.isEmpty(), qPrintable(covering.join(QLatin1String("; "))));
}

void SimulatorBesideTheLanes::theFirstStartLeavesTheLanesAsLaterStartsDo_data()
{
    QTest::addColumn<int>("lanes");

    for (const int lanes : { 2, 5, 8 })
        QTest::newRow(qPrintable(QStringLiteral("%1 lanes").arg(lanes))) << lanes;
}

// At the program's first start the information says that the simulator is on and how to begin
// a race; the race's start takes that away. Where the simulator found no spot beside the lanes
// while the longer information still stood, the strip the race screen then kept for it goes
// once the lanes, fitted to the shorter information, leave it one: the lanes have the size of
// every later start. The first race keeps the note that the simulator is on, which a later one
// has replaced by its end's shorter line: where the panel's one line of it leaves the simulator
// no spot, the lanes keep their size in a strip further left.
void SimulatorBesideTheLanes::theFirstStartLeavesTheLanesAsLaterStartsDo()
{
    QFETCH(int, lanes);
    const auto fixture = raceScreenInSimulatorMode(screen, lanes, displayType);
    QVERIFY(fixture);
    CTempovikMainDialog *window = fixture->window.get();

    window->quickRaceTrigger();
    QVERIFY(window->getPortSimulator()->isVisible());
    const QList<QSize> atTheFirstStart = sizesOf(settledDisplays(*fixture));
    fixture->harness.logic().vStop();
    settledDisplays(*fixture);
    window->quickRaceTrigger();
    QCOMPARE(atTheFirstStart, sizesOf(settledDisplays(*fixture)));
    fixture->harness.logic().vStop();
}

class TestSimulatorBesideColumnsAt1280x720 : public SimulatorBesideTheLanes
{
    Q_OBJECT

public:
    TestSimulatorBesideColumnsAt1280x720() : SimulatorBesideTheLanes({ 1280, 720 }, 0) { }
};

class TestSimulatorBesideRowsAt1280x720 : public SimulatorBesideTheLanes
{
    Q_OBJECT

public:
    TestSimulatorBesideRowsAt1280x720() : SimulatorBesideTheLanes({ 1280, 720 }, 1) { }
};

class TestSimulatorBesideColumnsAt1366x768 : public SimulatorBesideTheLanes
{
    Q_OBJECT

public:
    TestSimulatorBesideColumnsAt1366x768() : SimulatorBesideTheLanes({ 1366, 768 }, 0) { }
};

class TestSimulatorBesideRowsAt1366x768 : public SimulatorBesideTheLanes
{
    Q_OBJECT

public:
    TestSimulatorBesideRowsAt1366x768() : SimulatorBesideTheLanes({ 1366, 768 }, 1) { }
};

class TestSimulatorBesideColumnsAt1600x1000 : public SimulatorBesideTheLanes
{
    Q_OBJECT

public:
    TestSimulatorBesideColumnsAt1600x1000() : SimulatorBesideTheLanes({ 1600, 1000 }, 0) { }
};

class TestSimulatorBesideRowsAt1600x1000 : public SimulatorBesideTheLanes
{
    Q_OBJECT

public:
    TestSimulatorBesideRowsAt1600x1000() : SimulatorBesideTheLanes({ 1600, 1000 }, 1) { }
};

class TestSimulatorBesideColumnsAt1920x1080 : public SimulatorBesideTheLanes
{
    Q_OBJECT

public:
    TestSimulatorBesideColumnsAt1920x1080() : SimulatorBesideTheLanes({ 1920, 1080 }, 0) { }
};

class TestSimulatorBesideRowsAt1920x1080 : public SimulatorBesideTheLanes
{
    Q_OBJECT

public:
    TestSimulatorBesideRowsAt1920x1080() : SimulatorBesideTheLanes({ 1920, 1080 }, 1) { }
};


namespace {

// The buttons whose caption is smaller than the dialogs' font.
QStringList smallCaptions(const CTempovikPortSimulator &simulator)
{
    const int dialogs = QFontInfo(QApplication::font()).pixelSize();
    QStringList small;
    for (const QPushButton *button : simulator.findChildren<QPushButton *>()) {
        const int pixels = QFontInfo(button->font()).pixelSize();
        if (button->isVisible() && pixels < dialogs)
            small << QStringLiteral("%1 in %2 px").arg(button->text()).arg(pixels);
    }
    return small;
}

} // namespace

// The simulator in the first and a second race of one session, as a newcomer without track
// hardware sees it: at the first start the information says that the simulator is on and how to
// begin a race, and the race's start takes that away. One class for each screen size and font,
// so that each keeps within the time a test class has.
class SimulatorInEveryRace : public QObject
{
    Q_OBJECT

public:
    // A font of 0 points is the test platform's own.
    SimulatorInEveryRace(const QSize &screen, int fontPoints)
        : screen(screen), fontPoints(fontPoints)
    { }

private slots:
    void coversNothingTheRaceScreenShows_data();
    void coversNothingTheRaceScreenShows();

private:
    QSize screen;
    int fontPoints;
};

void SimulatorInEveryRace::coversNothingTheRaceScreenShows_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("lanes");
    QTest::addColumn<bool>("sectorTimes");
    QTest::addColumn<bool>("everySensor");
    QTest::addColumn<bool>("screenshot");

    for (const bool english : { false, true }) {
        for (const int lanes : { 2, 4, 8 }) {
            for (const bool sectorTimes : { false, true }) {
                for (const bool everySensor : { false, true }) {
                    QTest::newRow(qPrintable(QStringLiteral("%1x%2_%3_%4_lanes_%5_%6%7")
                                                 .arg(screen.width())
                                                 .arg(screen.height())
                                                 .arg(fontPoints > 0
                                                         ? QStringLiteral("%1pt").arg(fontPoints)
                                                         : QStringLiteral("platform_font"))
                                                 .arg(lanes)
                                                 .arg(everySensor ? "every_sensor" : "laps_only")
                                                 .arg(sectorTimes ? "position_average_sectors"
                                                                  : "position_average")
                                                 .arg(english ? "_en" : "_de")))
                        << english << lanes << sectorTimes << everySensor
                        << (lanes == 8 && sectorTimes == everySensor);
                }
            }
        }
    }
}

// On a race screen in columns that fills the screen, with the lanes' position and average (and
// sector times) shown, the simulator opens where it meets none of the start lights, the lanes'
// and the captions' fields and the information panel, on the screen, and its captions are as
// large as the dialogs', in the first race and in the second.
void SimulatorInEveryRace::coversNothingTheRaceScreenShows()
{
    QFETCH(bool, english);
    QFETCH(int, lanes);
    QFETCH(bool, sectorTimes);
    QFETCH(bool, everySensor);
    QFETCH(bool, screenshot);
    std::optional<EnglishTexts> inEnglish;
    if (english)
        inEnglish.emplace();
    const QFont platformFont = QApplication::font();
    if (fontPoints > 0) {
        QFont desktopFont = platformFont;
        desktopFont.setPointSize(fontPoints);
        QApplication::setFont(desktopFont);
    }
    const auto restoreFont = qScopeGuard([&platformFont] { QApplication::setFont(platformFont); });
    CRaceway raceway = everySensor ? MainDialogFixture::everySensor(lanes)
                                   : CRaceLogicHarness::lapRaceway(lanes);
    raceway.setNumberOfSectors(sectorTimes ? 3 : 1);
    CProgramSettings settings;
    settings.setDisplayShowPosition(true);
    settings.setDisplayShowAverageLapTime(true);
    settings.setDisplayShowSectorTimes(sectorTimes);
    MainDialogFixture fixture(raceway, settings);
    fixture.connectRaceLogic();
    fixture.screenArea = QRect(QPoint(0, 0), screen);
    CTempovikMainDialog *window = fixture.window.get();
    CTempovikPortSimulator *simulator = window->getPortSimulator();
    QVERIFY(fixture.showWithoutParallelPort());

    QStringList faults;
    for (const QString &race : { QStringLiteral("first"), QStringLiteral("second") }) {
        window->quickRaceTrigger();
        QVERIFY(QTest::qWaitForWindowExposed(simulator));
        settledDisplays(fixture);
        if (screenshot) {
            QVERIFY(saveScreenshotOfScreen(fixture.screenArea, { window, simulator },
                QStringLiteral("simulator_%1_%2_race").arg(QTest::currentDataTag(), race)));
        }
        const QRect opened = simulator->frameGeometry();
        QStringList met = smallCaptions(*simulator);
        if (!fixture.screenArea.contains(opened))
            met << QStringLiteral("off the screen");
        met << fixture.contentsUnder(opened);
        if (!met.isEmpty()) {
            faults << QStringLiteral("%1 race at %2,%3 (%4x%5): %6")
                          .arg(race)
                          .arg(opened.x())
                          .arg(opened.y())
                          .arg(opened.width())
                          .arg(opened.height())
                          .arg(met.join(QLatin1String(", ")));
        }
        fixture.harness.logic().vStop();
        settledDisplays(fixture);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
}

// The test platform's font, and a desktop's smaller one at which eight lanes' buttons fit the
// strip between the screen's top and the lanes' captions, beside the start lights.
class TestSimulatorInEveryRaceAt1280x720 : public SimulatorInEveryRace
{
    Q_OBJECT

public:
    TestSimulatorInEveryRaceAt1280x720() : SimulatorInEveryRace({ 1280, 720 }, 0) { }
};

class TestSimulatorInEveryRaceAt1280x720In8Points : public SimulatorInEveryRace
{
    Q_OBJECT

public:
    TestSimulatorInEveryRaceAt1280x720In8Points() : SimulatorInEveryRace({ 1280, 720 }, 8) { }
};

class TestSimulatorInEveryRaceAt1366x768 : public SimulatorInEveryRace
{
    Q_OBJECT

public:
    TestSimulatorInEveryRaceAt1366x768() : SimulatorInEveryRace({ 1366, 768 }, 0) { }
};

class TestSimulatorInEveryRaceAt1366x768In8Points : public SimulatorInEveryRace
{
    Q_OBJECT

public:
    TestSimulatorInEveryRaceAt1366x768In8Points() : SimulatorInEveryRace({ 1366, 768 }, 8) { }
};

TEMPOVIK_TEST(TestSimulatorBesideColumnsAt1280x720)
TEMPOVIK_TEST(TestSimulatorBesideRowsAt1280x720)
TEMPOVIK_TEST(TestSimulatorBesideColumnsAt1366x768)
TEMPOVIK_TEST(TestSimulatorBesideRowsAt1366x768)
TEMPOVIK_TEST(TestSimulatorBesideColumnsAt1600x1000)
TEMPOVIK_TEST(TestSimulatorBesideRowsAt1600x1000)
TEMPOVIK_TEST(TestSimulatorBesideColumnsAt1920x1080)
TEMPOVIK_TEST(TestSimulatorBesideRowsAt1920x1080)
TEMPOVIK_TEST(TestSimulatorInEveryRaceAt1280x720)
TEMPOVIK_TEST(TestSimulatorInEveryRaceAt1280x720In8Points)
TEMPOVIK_TEST(TestSimulatorInEveryRaceAt1366x768)
TEMPOVIK_TEST(TestSimulatorInEveryRaceAt1366x768In8Points)
#include "tst_portsimulator.moc"
