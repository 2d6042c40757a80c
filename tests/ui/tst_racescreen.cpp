#include "CClickableLabel.h"
#include "CInfoFrame.h"
#include "CModalDriver.h"
#include "CParticipantWidget.h"
#include "CScriptedCameras.h"
#include "CTempovikPortSimulator.h"
#include "DatabaseSeed.h"
#include "EnglishTexts.h"
#include "MainDialogFixture.h"
#include "RaceScreenTournament.h"
#include "RecordFixtures.h"
#include "ScreenSize.h"
#include "Screenshot.h"
#include "SimulatorHand.h"
#include "TestRegistry.h"
#include "TrackDisplayFixture.h"
#include "TwoDriverTournament.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QtTest>

#include <optional>

namespace {

using Features = CRaceLogicHarness::Feature;

// Screenshots of another platform than offscreen carry its name, so both runs keep theirs.
QString shotName(const QString &name)
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") ? name : name + '_' + platform;
}

QString laneText(const MainDialogFixture &fixture, int lane, const char *label)
{
    return MainDialogFixture::text(fixture.displays().at(2 * lane), label);
}

QString infoLine(const MainDialogFixture &fixture)
{
    return fixture.window->findChild<CClickableLabel *>()->text();
}

// What the race screen shows of its settings: everything, or the sector and average times
// beside the fields shown by default.
enum class ShownFields
{
    Everything,
    SectorsAndAverage,
};

CProgramSettings displaySettings(int displayType, ShownFields shown)
{
    CProgramSettings settings;
    settings.setDisplayType(displayType);
    settings.setDisplayShowSectorTimes(true);
    settings.setDisplayShowAverageLapTime(true);
    if (shown == ShownFields::Everything) {
        settings.setDisplayShowPosition(true);
        settings.setDisplayShowLaps(true);
        settings.setDisplayShowLapTime(true);
        settings.setDisplayShowBestLapTime(true);
        settings.setDisplayShowStatus(true);
        settings.setDisplaySpeed(true);
        settings.setDisplayFuel(true);
    }
    return settings;
}

const QString longDriver = QStringLiteral("Jürgen Müller-Lüdenscheidt");
const QString longCar = QStringLiteral("Porsche 917 KH Langheck Salzburg");

// What the information line shows: the simulator's note beside the newcomer's hint, as at the
// program's first start, or the one line a first race leaves when it stops.
enum class InfoLine
{
    FirstStart,
    AfterTheFirstRace,
};

// The race screen of a raceway with three sectors, shown on a screen of the given size, the
// first and the last lane with long names.
std::unique_ptr<MainDialogFixture> raceScreenOn(const QSize &screen, int lanes, int displayType,
    ShownFields shown, InfoLine line = InfoLine::FirstStart)
{
    CRaceway raceway = CRaceLogicHarness::lapRaceway(lanes);
    raceway.setNumberOfSectors(3);
    const QString driver = QStringLiteral("Anna");
    const QString car = QStringLiteral("Lola T70");
    // Stored: a race start reads each lane's driver and car afresh.
    auto fixture = std::make_unique<MainDialogFixture>(
        raceway, displaySettings(displayType, shown), CRaceSettings(), [&] {
            QVERIFY(DatabaseSeed::addDriversAndCars({ longDriver, driver }, { longCar, car }));
        });
    fixture->screenArea = QRect(QPoint(0, 0), screen);
    CDriverList drivers;
    CCarList cars;
    for (int lane = 0; lane < lanes; ++lane) {
        const bool named = lane == 0 || lane == lanes - 1;
        fixture->currentRaceSettings.setDriverOfSlot(
            drivers.getDriver(drivers.getDriverNameIndex(named ? longDriver : driver)), lane);
        fixture->currentRaceSettings.setCarOfSlot(
            cars.getCarByRow(cars.getCarNameIndex(named ? longCar : car)), lane);
    }
    CTempovikMainDialog *window = fixture->window.get();
    window->vPublishDriversAndCarsToTrackDisplays();
    if (line == InfoLine::FirstStart) {
        window->setAdditionalInfo(QStringLiteral("Kein Parallelport gefunden: der Simulator Modus "
                                                 "ist eingeschaltet."));
    } else {
        fixture->connectRaceLogic();
        window->quickRaceTrigger();
        window->quickRaceTrigger();
    }
    window->setGeometry(fixture->screenArea);
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return nullptr;
    return fixture;
}

// The display's labels whose text is cut, or that the display cuts. A name too long for the
// screen is cut with "…" on purpose.
QStringList cutTexts(const CTrackDisplay *display)
{
    QStringList cut;
    for (const CRichLabel *label : display->findChildren<CRichLabel *>()) {
        if (!label->isVisible())
            continue;
        const QRect inDisplay(label->mapTo(display, QPoint(0, 0)), label->size());
        const QString shown = label->shownText();
        if ((shown != label->text() && !shown.endsWith(QChar(0x2026)))
            || !display->rect().contains(inDisplay))
            cut << label->objectName() + QLatin1String(": ") + label->text();
    }
    return cut;
}

// What keeps the race screen from fitting its screen, empty when it fits: the window or the
// information panel beyond the screen, the panel or a display squeezed, a field cut.
QString unfitting(const MainDialogFixture &fixture)
{
    const QRect area = fixture.screenArea;
    const CTempovikMainDialog *window = fixture.window.get();
    if (!area.contains(window->frameGeometry()))
        return QStringLiteral("window %1x%2").arg(window->width()).arg(window->height());
    const CInfoFrame *info = window->findChild<CInfoFrame *>();
    const QRect infoArea = MainDialogFixture::onScreen(info);
    const CClickableLabel *infoLine = info->findChild<CClickableLabel *>();
    if (!area.contains(infoArea) || info->height() < info->minimumSizeHint().height()
        || infoLine->height() < infoLine->heightForWidth(infoLine->width()))
        return QStringLiteral("information panel");
    const QList<CTrackDisplay *> displays = fixture.displays();
    for (int index = 0; index < displays.size(); ++index) {
        const CTrackDisplay *display = displays.at(index);
        if (!display->isVisible())
            continue;
        const QRect displayArea = MainDialogFixture::onScreen(display);
        if (!area.contains(displayArea) || displayArea.intersects(infoArea)
            || display->height() < display->minimumSizeHint().height())
            return QStringLiteral("display %1").arg(index);
        const QStringList cut = cutTexts(display);
        if (!cut.isEmpty())
            return cut.join(QLatin1String(", "));
    }
    return QString();
}

QString raceTimeShown(const MainDialogFixture &fixture)
{
    const auto *grid = static_cast<QGridLayout *>(
        fixture.window->findChild<CInfoFrame *>()->findChild<QGroupBox *>()->layout());
    return qobject_cast<QLabel *>(grid->itemAtPosition(4, 1)->widget())->text();
}

const QString firstRaceHint = QStringLiteral("Return startet ein Rennen. Teilnehmer und "
    "Renneinstellungen im Menü \"Einzelrennen\", Grundeinstellungen im Menü \"Programm\".");

} // namespace

Q_DECLARE_METATYPE(ShownFields)

class TestRaceScreen : public QObject
{
    Q_OBJECT

private slots:
    void simulatorLapsOnALaneDisplay();
    void quickRaceOnFourLanesInSimulatorMode();
    void untilTheFirstRaceTheInfoLineSaysHowToBegin();
    void fitsTheScreen_data();
    void fitsTheScreen();
    void laneDisplaysGiveRoomToTheInformationLines();
    void theFirstStartTextWidensThePanelBeforeTheLanesShrink_data();
    void theFirstStartTextWidensThePanelBeforeTheLanesShrink();
    void fullScreenFitsTheWholeScreenAWindowWhatThePanelsLeave();
    void anotherRacewayClearsWhatTheLastRaceLeft_data();
    void anotherRacewayClearsWhatTheLastRaceLeft();
};

// The simulator's presses reach a real race engine, whose lane events fill a lane display.
void TestRaceScreen::simulatorLapsOnALaneDisplay()
{
    CRaceLogicHarness harness(CRaceLogicHarness::lapRaceway(2));
    CTempovikPortSimulator simulator;
    simulator.setRaceway(harness.currentRaceway());
    simulator.setEventReceiver(&harness.logic());
    SimulatorHand hand(simulator, harness.logic());
    TrackDisplayFixture lane;
    QObject::connect(&harness.logic(), &CRaceLogic::RaceEventHappened, [&lane](const CRaceEvent &event) {
        if (event.getType() != CRaceEvent::RaceMemberUpdate || event.getTrack() != 0)
            return;
        lane.display->setLaps(event.getLaps());
        lane.display->setLastLapTime(event.getLastLapTime().msecsSinceStartOfDay());
    });

    harness.logic().vStartQuickRace(&harness.race());
    QVERIFY(harness.logic().isRaceRunning());
    simulator.startSimulation();
    QStringList shown;
    for (qint64 pass : { 1000, 5250, 9750 }) {
        hand.lap(1, pass);
        shown << lane.text("lapsLabel") + ' ' + lane.text("lastLapLabel");
    }
    QCOMPARE(shown, QStringList({ "000 00:00:000", "001 00:04:250", "002 00:04:500" }));
    harness.logic().vStop();
}

// Return starts a quick race, simulator presses show laps on their lanes, Space pauses and
// Return stops; the screen is saved mid-race for a person to look at.
void TestRaceScreen::quickRaceOnFourLanesInSimulatorMode()
{
    MainDialogFixture fixture(CRaceLogicHarness::lapRaceway(4, Features::StartLights));
    fixture.connectRaceLogic();
    CTempovikMainDialog *window = fixture.window.get();
    CTempovikPortSimulator *simulator = window->getPortSimulator();
    SimulatorHand hand(*simulator, fixture.harness.logic());
    fixture.action(QStringLiteral("simulatorMode"))->setChecked(true);
    window->resize(1280, 800);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    QTest::keyClick(window, Qt::Key_Return);
    QVERIFY(fixture.harness.logic().isRaceRunning());
    QVERIFY(simulator->isVisible());
    QCOMPARE(simulator->windowTitle(), QStringLiteral("Simulator"));
    const struct
    {
        int lane;
        qint64 at;
    } passes[] = { { 1, 1000 }, { 2, 1200 }, { 4, 1100 }, { 3, 1500 }, { 1, 5000 }, { 4, 4900 },
        { 2, 5500 }, { 4, 8700 }, { 1, 9100 }, { 4, 12400 } };
    for (const auto &pass : passes)
        hand.lap(pass.lane, pass.at);
    fixture.harness.advance(15000);
    for (int second = 0; second < 15; ++second)
        fixture.harness.invoke("vOneSecondEvent");

    QStringList laps;
    for (int lane = 0; lane < 4; ++lane)
        laps << laneText(fixture, lane, "lapsLabel") + ' ' + laneText(fixture, lane, "lastLapLabel");
    QCOMPARE(laps,
        QStringList({ "002 00:04:100", "001 00:04:300", "000 00:00:000", "003 00:03:700" }));
    QVERIFY(saveScreenshot(*window, shotName(QStringLiteral("maindialog_race_four_lanes"))));
    QVERIFY(saveScreenshot(*simulator, shotName(QStringLiteral("maindialog_race_simulator"))));

    fixture.sound.takeLog();
    QTest::keyClick(window, Qt::Key_Space);
    QCOMPARE(fixture.action(QStringLiteral("pauseRace"))->text(),
        QStringLiteral("&Pausiertes Rennen fortsetzen"));
    QVERIFY(fixture.sound.takeLog().contains(QStringLiteral("play yellow.wav")));
    QVERIFY(saveScreenshot(*window, shotName(QStringLiteral("maindialog_race_paused"))));

    QTest::keyClick(window, Qt::Key_Return);
    QVERIFY(!fixture.harness.logic().isRaceRunning());
    QVERIFY(!simulator->isVisible());
    QCOMPARE(fixture.action(QStringLiteral("startStopRace"))->text(), QStringLiteral("Rennen &starten"));
}

// A newcomer's first screen tells how to start a race and where the settings are, beside any
// other news of the line, until a race has started; a display client starts none.
void TestRaceScreen::untilTheFirstRaceTheInfoLineSaysHowToBegin()
{
    MainDialogFixture fixture(CRaceLogicHarness::lapRaceway(2));
    fixture.connectRaceLogic();
    QCOMPARE(infoLine(fixture), firstRaceHint);
    fixture.window->setAdditionalInfo(QStringLiteral("Kein Parallelport gefunden"));
    QCOMPARE(infoLine(fixture), QStringLiteral("Kein Parallelport gefunden\n") + firstRaceHint);

    fixture.window->quickRaceTrigger();
    QVERIFY(fixture.harness.logic().isRaceRunning());
    QCOMPARE(infoLine(fixture), QString());
    fixture.window->quickRaceTrigger();
    QVERIFY(!infoLine(fixture).contains(QStringLiteral("Return")));

    MainDialogFixture client(CRaceLogicHarness::lapRaceway(2));
    client.window->enableClientMode();
    QCOMPARE(infoLine(client), QString());
}

void TestRaceScreen::fitsTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("lanes");
    QTest::addColumn<int>("displayType");
    QTest::addColumn<ShownFields>("shown");
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("screenshot");

    const QList<QSize> screens { { 1280, 720 }, { 1366, 768 }, { 1600, 1000 }, { 1920, 1080 } };
    // A person looks at a few of them, in both languages.
    const QStringList shots { "1280x720_8_lanes_columns", "1280x720_8_lanes_rows",
        "1366x768_4_lanes_columns", "1600x1000_4_lanes_columns", "1600x1000_6_lanes_rows",
        "1920x1080_8_lanes_columns" };
    for (const QSize &screen : screens) {
        for (const int lanes : { 1, 2, 4, 6, 8 }) {
            for (const int displayType : { 0, 1 }) {
                const QString name = QStringLiteral("%1x%2_%3_lanes_%4")
                                         .arg(screen.width())
                                         .arg(screen.height())
                                         .arg(lanes)
                                         .arg(displayType == 1 ? "rows" : "columns");
                for (const bool english : { false, true }) {
                    if (english && !shots.contains(name))
                        continue;
                    QTest::newRow(qPrintable(name + (english ? "_en" : "_de")))
                        << screen << lanes << displayType << ShownFields::Everything << english
                        << shots.contains(name);
                }
            }
        }
    }
    QTest::newRow("1600x1000_4_lanes_columns_sectors_and_average")
        << QSize(1600, 1000) << 4 << 0 << ShownFields::SectorsAndAverage << false << true;
    QTest::newRow("1280x720_3_lanes_rows_sectors_and_average")
        << QSize(1280, 720) << 3 << 1 << ShownFields::SectorsAndAverage << false << false;
}

// Whatever the lanes, the layout and the fields shown, the race screen fits the screen with
// its information panel whole: the lane fields get smaller, never the window larger, and no
// field's text is cut.
void TestRaceScreen::fitsTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(int, lanes);
    QFETCH(int, displayType);
    QFETCH(ShownFields, shown);
    QFETCH(bool, english);
    QFETCH(bool, screenshot);
    std::optional<EnglishTexts> inEnglish;
    if (english)
        inEnglish.emplace();

    const auto fixture = raceScreenOn(screen, lanes, displayType, shown);
    QVERIFY(fixture);
    if (screenshot)
        QVERIFY(saveScreenshotOfScreen(fixture->screenArea, { fixture->window.get() },
            shotName(QStringLiteral("race_screen_") + QString::fromLatin1(QTest::currentDataTag()))));

    const QString unfit = unfitting(*fixture);
    QVERIFY2(unfit.isEmpty(), qPrintable(unfit));
}

// Lines of the information panel come and go while the program runs: the lane displays make
// room for them and take it back, and the window keeps fitting the screen.
void TestRaceScreen::laneDisplaysGiveRoomToTheInformationLines()
{
    const auto fixture = raceScreenOn(QSize(1280, 720), 8, 0, ShownFields::Everything);
    QVERIFY(fixture);
    fixture->connectRaceLogic();
    CTempovikMainDialog *window = fixture->window.get();
    const CRichLabel *laps = fixture->displays().first()->findChild<CRichLabel *>("lapsLabel");
    const int atFirstStart = laps->height();

    window->setAdditionalInfo(QStringLiteral("Sieger: Anna\nKein Parallelport gefunden\n"
                                             "Simulator Modus\nDatenbank nicht verfügbar\n"
                                             "Spur 3: Frühstart\nSpur 4: Tank leer"));
    QTRY_VERIFY(laps->height() < atFirstStart);
    const int besideSixLines = laps->height();
    QCOMPARE(unfitting(*fixture), QString());

    window->setAdditionalInfo(QString());
    window->quickRaceTrigger();
    QVERIFY(fixture->harness.logic().isRaceRunning());
    QTRY_VERIFY(laps->height() > besideSixLines);
    QCOMPARE(unfitting(*fixture), QString());
    fixture->harness.logic().vStop();
}

void TestRaceScreen::theFirstStartTextWidensThePanelBeforeTheLanesShrink_data()
{
    QTest::addColumn<int>("displayType");
    QTest::addColumn<bool>("english");

    QTest::newRow("columns_de") << 0 << false;
    QTest::newRow("columns_en") << 0 << true;
    QTest::newRow("rows_de") << 1 << false;
    QTest::newRow("rows_en") << 1 << true;
}

// The newcomer's hint and a hardware note make a long text: the information panel takes the
// width beside the lanes' column for it rather than the lanes' height, so that the first screen
// shows the lanes about as large as every later one.
void TestRaceScreen::theFirstStartTextWidensThePanelBeforeTheLanesShrink()
{
    QFETCH(int, displayType);
    QFETCH(bool, english);
    std::optional<EnglishTexts> inEnglish;
    if (english)
        inEnglish.emplace();

    const QSize screen(1280, 720);
    const auto firstStart = raceScreenOn(screen, 8, displayType, ShownFields::Everything);
    QVERIFY(firstStart);
    const auto afterARace = raceScreenOn(
        screen, 8, displayType, ShownFields::Everything, InfoLine::AfterTheFirstRace);
    QVERIFY(afterARace);
    QCOMPARE(infoLine(*afterARace).count(QLatin1Char('\n')), 0);

    const double share = firstStart->displays().first()->fitScale();
    const double oneLineShare = afterARace->displays().first()->fitScale();
    QVERIFY2(share >= 0.9 * oneLineShare,
        qPrintable(QStringLiteral("%1 of their size beside %2").arg(share).arg(oneLineShare)));
    QCOMPARE(unfitting(*firstStart), QString());
}

// Full screen, the race screen covers the desktop's panels and its lanes take the whole
// screen's height; in a window (the option --windowed), they fit what the panels leave.
void TestRaceScreen::fullScreenFitsTheWholeScreenAWindowWhatThePanelsLeave()
{
    const QRect besidePanels(0, 72, 1280, 576);
    const CScreenSize screen(QSize(1280, 720), besidePanels);
    QList<int> lapCounterHeights;
    for (const bool fullScreen : { true, false }) {
        MainDialogFixture fixture(
            CRaceLogicHarness::lapRaceway(8), displaySettings(0, ShownFields::Everything));
        // The window's own screen decides.
        fixture.screenArea = QRect();
        CTempovikMainDialog *window = fixture.window.get();
        if (fullScreen) {
            window->setWindowState(Qt::WindowFullScreen);
        } else {
            // As the program shows it with --windowed.
            window->setWindowFlags(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                | Qt::WindowCloseButtonHint);
            window->setWindowState(Qt::WindowMaximized);
        }
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        lapCounterHeights << fixture.displays().first()->findChild<CRichLabel *>("lapsLabel")->height();
        if (!fullScreen)
            QVERIFY2(window->minimumSizeHint().height() < besidePanels.height(),
                qPrintable(QString::number(window->minimumSizeHint().height())));
    }
    QVERIFY2(lapCounterHeights.first() > lapCounterHeights.last(),
        qPrintable(QStringLiteral("%1 full screen, %2 windowed")
                       .arg(lapCounterHeights.first())
                       .arg(lapCounterHeights.last())));
}

// The race time and the closing words of a race belong to the raceway it ran on; taking the
// same raceway again (as accepting the settings does) keeps them.
void TestRaceScreen::anotherRacewayClearsWhatTheLastRaceLeft_data()
{
    QTest::addColumn<int>("lanes");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("line");

    QTest::newRow("another raceway") << 4 << "00:00:00" << QString();
    QTest::newRow("the same raceway") << 2 << "00:00:05" << "Rennen wurde beendet";
}

void TestRaceScreen::anotherRacewayClearsWhatTheLastRaceLeft()
{
    QFETCH(int, lanes);
    QFETCH(QString, time);
    QFETCH(QString, line);

    MainDialogFixture fixture(CRaceLogicHarness::lapRaceway(2));
    fixture.connectRaceLogic();
    fixture.window->quickRaceTrigger();
    QVERIFY(fixture.harness.logic().isRaceRunning());
    fixture.harness.advance(5000);
    for (int second = 0; second < 5; ++second)
        fixture.harness.invoke("vOneSecondEvent");
    fixture.window->quickRaceTrigger();
    QCOMPARE(raceTimeShown(fixture), QStringLiteral("00:00:05"));
    QCOMPARE(infoLine(fixture), QStringLiteral("Rennen wurde beendet"));

    fixture.adopt(CRaceLogicHarness::lapRaceway(lanes));

    QCOMPARE(raceTimeShown(fixture), time);
    QCOMPARE(infoLine(fixture), line);
}

TEMPOVIK_TEST(TestRaceScreen)

// Drivers' and cars' names on the race screen.
class TestNamesOnTheRaceScreen : public QObject
{
    Q_OBJECT

private slots:
    void longNamesTakeTheFreeWidthBeforeTheyShrink_data();
    void longNamesTakeTheFreeWidthBeforeTheyShrink();
    void namesBeyondTheFreeWidthStayReadable_data();
    void namesBeyondTheFreeWidthStayReadable();
    void aNameTakesTheRoomBesideTheSimulator_data();
    void aNameTakesTheRoomBesideTheSimulator();
    void aHeatsNamesTakeTheRoomBesideTheSimulator_data();
    void aHeatsNamesTakeTheRoomBesideTheSimulator();
    void aWholeNameStaysWholeWhenTheLanesAreShownAgain_data();
    void aWholeNameStaysWholeWhenTheLanesAreShownAgain();
};

void TestNamesOnTheRaceScreen::longNamesTakeTheFreeWidthBeforeTheyShrink_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("lanes");
    QTest::addColumn<int>("displayType");

    QTest::newRow("1280x720_8_lanes_columns") << QSize(1280, 720) << 8 << 0;
    QTest::newRow("1280x720_8_lanes_rows") << QSize(1280, 720) << 8 << 1;
    QTest::newRow("1600x1000_6_lanes_columns") << QSize(1600, 1000) << 6 << 0;
}

// Beside the lanes the screen has width to spare: a name longer than its field takes of it, as
// the other lanes' do, and keeps the size of the short names.
void TestNamesOnTheRaceScreen::longNamesTakeTheFreeWidthBeforeTheyShrink()
{
    QFETCH(QSize, screen);
    QFETCH(int, lanes);
    QFETCH(int, displayType);

    const auto fixture = raceScreenOn(screen, lanes, displayType, ShownFields::Everything);
    QVERIFY(fixture);
    const CTrackDisplay *longNamed = fixture->displays().at(displayType == 1 ? 1 : 0);
    const CTrackDisplay *shortNamed = fixture->displays().at(2);
    for (const char *field : { "driverLabel", "carLabel" }) {
        const CRichLabel *name = longNamed->findChild<CRichLabel *>(QLatin1String(field));
        const CRichLabel *shortName = shortNamed->findChild<CRichLabel *>(QLatin1String(field));
        QCOMPARE(name->shownText(), QString(field == QLatin1String("carLabel") ? longCar : longDriver));
        QCOMPARE(name->textFont().pointSize(), shortName->textFont().pointSize());
    }
    QCOMPARE(unfitting(*fixture), QString());
}

void TestNamesOnTheRaceScreen::namesBeyondTheFreeWidthStayReadable_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("lanes");
    QTest::addColumn<int>("displayType");
    QTest::addColumn<int>("length");

    QTest::newRow("1280x720_8_lanes_columns_60_characters") << QSize(1280, 720) << 8 << 0 << 60;
    // A name takes of its row's free width what the other lanes' names leave it, and no more.
    QTest::newRow("1280x720_8_lanes_columns_120_characters") << QSize(1280, 720) << 8 << 0 << 120;
    QTest::newRow("1280x720_8_lanes_rows_40_characters") << QSize(1280, 720) << 8 << 1 << 40;
    QTest::newRow("1280x720_2_lanes_rows_60_characters") << QSize(1280, 720) << 2 << 1 << 60;
    QTest::newRow("1920x1080_8_lanes_columns_60_characters") << QSize(1920, 1080) << 8 << 0 << 60;
}

// A name too long even for the free width shrinks no further than a readable share of the
// size the other lanes' names have, and is cut with "…" beyond that.
void TestNamesOnTheRaceScreen::namesBeyondTheFreeWidthStayReadable()
{
    QFETCH(QSize, screen);
    QFETCH(int, lanes);
    QFETCH(int, displayType);
    QFETCH(int, length);

    const auto fixture = raceScreenOn(screen, lanes, displayType, ShownFields::Everything);
    QVERIFY(fixture);
    const QString longName = QStringLiteral("Maximilian Alexander von Hohenzollern-Sigmaringen "
                                            "auf Burg Sigmaringen, Graf zu Veringen und Berg, "
                                            "Herr zu Haigerloch und Wehrstein")
                                 .left(length);
    fixture->currentRaceSettings.setDriverOfSlot(storedDriver(1, longName), 0);
    fixture->currentRaceSettings.setCarOfSlot(storedCar(1, longName), 0);
    fixture->window->vPublishDriversAndCarsToTrackDisplays();
    QVERIFY(saveScreenshotOfScreen(fixture->screenArea, { fixture->window.get() },
        shotName(QStringLiteral("race_screen_long_names_")
            + QString::fromLatin1(QTest::currentDataTag()))));

    const CTrackDisplay *longNamed = fixture->displays().at(displayType == 1 ? 1 : 0);
    const CTrackDisplay *shortNamed = fixture->displays().at(2);
    for (const char *field : { "driverLabel", "carLabel" }) {
        const CRichLabel *name = longNamed->findChild<CRichLabel *>(QLatin1String(field));
        const int shortSize
            = shortNamed->findChild<CRichLabel *>(QLatin1String(field))->textFont().pointSize();
        QVERIFY2(name->textFont().pointSize() * 10 >= shortSize * 6,
            qPrintable(QStringLiteral("%1 points beside %2").arg(name->textFont().pointSize()).arg(shortSize)));
        const QString shown = name->shownText();
        QVERIFY2(shown == longName
                || (shown.endsWith(QChar(0x2026)) && longName.startsWith(shown.chopped(1))),
            qPrintable(shown));
        QVERIFY(QFontMetrics(name->textFont()).horizontalAdvance(shown) <= name->width());
    }
    QCOMPARE(unfitting(*fixture), QString());
}

void TestNamesOnTheRaceScreen::aNameTakesTheRoomBesideTheSimulator_data()
{
    QTest::addColumn<bool>("english");

    QTest::newRow("1366x768_2_lanes_de") << false;
    QTest::newRow("1366x768_2_lanes_en") << true;
}

// While a race runs on the simulator, the lanes share the width it leaves them, and a long name
// shows whole where that width holds it, as it does without the simulator.
void TestNamesOnTheRaceScreen::aNameTakesTheRoomBesideTheSimulator()
{
    QFETCH(bool, english);
    std::optional<EnglishTexts> inEnglish;
    if (english)
        inEnglish.emplace();
    const QString name = QStringLiteral("Anna-Katharina Freifrau von Oberschwarzenbach-Lichtenau-Lahn");
    // Every sensor the simulator has buttons for: its window takes the screen's top right.
    MainDialogFixture fixture(MainDialogFixture::everySensor(2), CProgramSettings(),
        CRaceSettings(), [&name] { QVERIFY(DatabaseSeed::addDriversAndCars({ name }, {})); });
    fixture.connectRaceLogic();
    fixture.screenArea = QRect(0, 0, 1366, 768);
    CTempovikMainDialog *window = fixture.window.get();
    CModalDriver user;
    user.answer([&name](QWidget *dialog) {
        auto *driverBox = dialog->findChildren<CParticipantWidget *>().first()->findChild<QComboBox *>(
            QStringLiteral("driverBox"));
        driverBox->setCurrentIndex(driverBox->findText(name));
        QVERIFY(CModalDriver::click(dialog, ButtonText::ok));
    });
    fixture.action(QStringLiteral("participants"))->trigger();
    QCOMPARE(user.unexpected(), QStringList());
    QVERIFY(fixture.showWithoutParallelPort());
    window->quickRaceTrigger();
    CTempovikPortSimulator *simulator = window->getPortSimulator();
    QVERIFY(QTest::qWaitForWindowExposed(simulator));
    // The information panel takes its new size over a few turns of the event loop.
    for (int turn = 0; turn < 10; ++turn)
        QCoreApplication::processEvents();
    QVERIFY(saveScreenshotOfScreen(fixture.screenArea, { window, simulator },
        shotName(QStringLiteral("race_screen_name_beside_the_simulator_")
            + QString::fromLatin1(QTest::currentDataTag()))));

    const CRichLabel *driver
        = fixture.displays().first()->findChild<CRichLabel *>(QStringLiteral("driverLabel"));
    QCOMPARE(driver->shownText(), name);
    QVERIFY(!simulator->frameGeometry().intersects(MainDialogFixture::onScreen(driver)));
}

void TestNamesOnTheRaceScreen::aHeatsNamesTakeTheRoomBesideTheSimulator_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("everySensor");
    QTest::addColumn<bool>("english");

    for (const QSize &screen : { QSize(1280, 720), QSize(1366, 768) }) {
        for (const bool everySensor : { false, true }) {
            for (const bool english : { false, true }) {
                QTest::newRow(qPrintable(QStringLiteral("%1x%2_%3_%4")
                                             .arg(screen.width())
                                             .arg(screen.height())
                                             .arg(everySensor ? "every_sensor" : "laps_only")
                                             .arg(english ? "en" : "de")))
                    << screen << everySensor << english;
            }
        }
    }
}

// A quick race with short names puts the simulator beside the lanes, which leave it much of the
// screen; a tournament's heat brings long names, which reach the lanes only with the heat's
// race. They take the room the screen leaves beside the simulator, a small one or one with every
// sensor's buttons, as a quick race's names do (whole, where that room holds them), and the
// simulator covers nothing the race screen shows.
void TestNamesOnTheRaceScreen::aHeatsNamesTakeTheRoomBesideTheSimulator()
{
    QFETCH(QSize, screen);
    QFETCH(bool, everySensor);
    QFETCH(bool, english);
    std::optional<EnglishTexts> inEnglish;
    if (english)
        inEnglish.emplace();
    const QStringList names {
        "A Karl-Theodor Maria Nikolaus Johann Jakob Philipp Franz Josef",
        "B Marie-Luise Henriette Sophie Charlotte Agathe Wilhelmine Ida",
    };
    const QStringList shortNames { QStringLiteral("Anna"), QStringLiteral("Ben") };
    MainDialogFixture fixture(
        everySensor ? MainDialogFixture::everySensor(2) : CRaceLogicHarness::lapRaceway(2),
        CProgramSettings(), CRaceLogicHarness::lapLimit(1), [&] {
            QVERIFY(DatabaseSeed::addDriversAndCars(shortNames + names, { "Alpha", "Capri" }));
        });
    fixture.connectRaceLogic();
    CTournamentManager manager;
    connectTournamentManager(fixture, manager);
    // Its heats run under the quick races' conditions: the information panel keeps its size.
    enterTwoDrivers(manager, names.at(0), names.at(1));
    fixture.screenArea = QRect(QPoint(0, 0), screen);
    CTempovikMainDialog *window = fixture.window.get();
    CTempovikPortSimulator *simulator = window->getPortSimulator();
    const CRaceLogic &logic = fixture.harness.logic();
    const auto chooseDrivers = [&fixture, window](const QStringList &chosen) {
        CDriverList drivers;
        for (int lane = 0; lane < chosen.size(); ++lane) {
            fixture.currentRaceSettings.setDriverOfSlot(
                drivers.getDriver(drivers.getDriverNameIndex(chosen.at(lane))), lane);
        }
        window->vPublishDriversAndCarsToTrackDisplays();
    };
    // The information panel takes its new size over a few turns of the event loop.
    const auto settle = [] {
        for (int turn = 0; turn < 10; ++turn)
            QCoreApplication::processEvents();
    };
    const auto driversShown = [&fixture] {
        QStringList shown;
        for (int lane = 0; lane < 2; ++lane) {
            shown << fixture.displays()
                         .at(2 * lane)
                         ->findChild<CRichLabel *>(QStringLiteral("driverLabel"))
                         ->shownText();
        }
        return shown;
    };
    chooseDrivers(shortNames);
    QVERIFY(fixture.showWithoutParallelPort());
    window->quickRaceTrigger();
    QVERIFY(QTest::qWaitForWindowExposed(simulator));
    settle();
    window->quickRaceTrigger();
    QVERIFY(!logic.isRaceRunning());

    CModalDriver user;
    user.answer([](QWidget *dialog) {
        QVERIFY(CModalDriver::click(
            dialog, QCoreApplication::translate("CTournamentHeatChangeDialog", "Fortfahren")));
    });
    fixture.action(QStringLiteral("startStopTournament"))->trigger();
    QCOMPARE(user.unexpected(), QStringList());
    QVERIFY(logic.isRaceRunning());
    QVERIFY(QTest::qWaitForWindowExposed(simulator));
    settle();
    QVERIFY(saveScreenshotOfScreen(fixture.screenArea, { window, simulator },
        shotName(QStringLiteral("race_screen_heat_names_beside_the_simulator_")
            + QString::fromLatin1(QTest::currentDataTag()))));
    const QStringList inTheHeat = driversShown();
    const QRect opened = simulator->frameGeometry();
    QVERIFY(fixture.screenArea.contains(opened));
    QCOMPARE(fixture.contentsUnder(opened), QStringList());
    fixture.action(QStringLiteral("startStopTournament"))->trigger();
    QVERIFY(!logic.isRaceRunning());

    chooseDrivers(names);
    window->quickRaceTrigger();
    settle();
    QCOMPARE(inTheHeat, driversShown());
    if (!everySensor)
        QCOMPARE(inTheHeat, names);
    window->quickRaceTrigger();
}

void TestNamesOnTheRaceScreen::aWholeNameStaysWholeWhenTheLanesAreShownAgain_data()
{
    QTest::addColumn<int>("displayType");
    QTest::addColumn<QString>("how");

    for (const int displayType : { 0, 1 }) {
        for (const char *how : { "participants confirmed", "QR check-in", "start refused" }) {
            QTest::newRow(qPrintable(
                QStringLiteral("%1, %2").arg(displayType == 1 ? "rows" : "columns", how)))
                << displayType << QString::fromLatin1(how);
        }
    }
}

// On a large screen a name that needs much of the width the lanes leave free shows whole. The
// lanes shown anew while the window shows, after the participants dialog, a lane's QR code or a
// start refused for a choice no longer stored, show it whole again, every time: the width its
// field was given already is free for it.
void TestNamesOnTheRaceScreen::aWholeNameStaysWholeWhenTheLanesAreShownAgain()
{
    QFETCH(int, displayType);
    QFETCH(QString, how);
    const QString webcam = QStringLiteral("Webcam");
    CScriptedCameras cameras;
    cameras.addCamera(webcam);
    const auto fixture = raceScreenOn(QSize(1920, 1080), 8, displayType, ShownFields::Everything);
    QVERIFY(fixture);
    CTempovikMainDialog *window = fixture->window.get();
    fixture->settings.setQrCodeHandlingEnabled(true);
    fixture->settings.setQrCodeHandlingCamera(webcam);
    window->onSettingsChanged();
    const QString longName = QStringLiteral("Friederike Charlotte Amalie von "
                                            "Oberschwarzenbach-Lichtenau auf Burg Lahnstein, "
                                            "Gräfin zu Weilburg");
    QVERIFY(DatabaseSeed::addDriversAndCars({ longName }, {}));
    CDriverList drivers;
    fixture->currentRaceSettings.setDriverOfSlot(
        drivers.getDriver(drivers.getDriverNameIndex(longName)), 0);
    window->vPublishDriversAndCarsToTrackDisplays();
    const CRichLabel *name = fixture->displays()
                                 .at(displayType == 1 ? 1 : 0)
                                 ->findChild<CRichLabel *>(QStringLiteral("driverLabel"));
    QCOMPARE(name->shownText(), longName);

    CModalDriver user;
    QStringList shown;
    for (int time = 0; time < 2; ++time) {
        if (how == QLatin1String("participants confirmed")) {
            user.answer(
                [](QWidget *dialog) { QVERIFY(CModalDriver::click(dialog, ButtonText::ok)); });
            fixture->action(QStringLiteral("participants"))->trigger();
        } else if (how == QLatin1String("QR check-in")) {
            cameras.queueFrames(webcam,
                { CScriptedCameras::blankFrame(),
                    CScriptedCameras::codeFrame("<drv>" + longName) });
            user.answer([](QWidget *reader) {
                ReadingWatchdog::watchShownReading(qobject_cast<QDialog *>(reader));
            });
            QVERIFY(QMetaObject::invokeMethod(window, "qrCodeShortcutTrack1"));
        } else {
            // The second lane's driver was deleted meanwhile.
            fixture->currentRaceSettings.setDriverOfSlot(storedDriver(999, "Gelöscht"), 1);
            user.answer(
                [](QWidget *box) { QVERIFY(CModalDriver::click(box, QStringLiteral("OK"))); });
            window->quickRaceTrigger();
        }
        shown << name->shownText();
    }
    QCOMPARE(user.pendingAnswers(), 0);
    QCOMPARE(user.unexpected(), QStringList());
    QVERIFY(saveScreenshotOfScreen(fixture->screenArea, { window },
        shotName(QStringLiteral("race_screen_lanes_shown_again_")
            + QString::fromLatin1(QTest::currentDataTag())
                  .replace(QLatin1String(", "), "_")
                  .replace(' ', '_'))));
    QCOMPARE(shown, QStringList({ longName, longName }));
}

TEMPOVIK_TEST(TestNamesOnTheRaceScreen)

#include "tst_racescreen.moc"
