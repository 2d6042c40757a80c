#include "CChampionshipOverviewDialog.h"
#include "CInfoFrame.h"
#include "CLights.h"
#include "CModalDriver.h"
#include "CRace.h"
#include "CRaceList.h"
#include "CRaceLogic.h"
#include "CRaceLogicHarness.h"
#include "CRaceSummaryDialog.h"
#include "CRacewayIo.h"
#include "CRacewayList.h"
#include "CRichLabel.h"
#include "CShutdownCountdown.h"
#include "CTempovikDataDialog.h"
#include "CTempovikNetworkServer.h"
#include "CTempovikRaceAnalyzer.h"
#include "CTempovikRaceMembersDialog.h"
#include "CTempovikTournament.h"
#include "CTournament.h"
#include "CTournamentHeatOverviewDialog.h"
#include "CTournamentList.h"
#include "CTournamentManager.h"
#include "CTournamentSummaryDialog.h"
#include "CTempovikPortSimulator.h"
#include "CTournament.h"
#include "CTournamentManager.h"
#include "CTrackDisplay.h"
#include "CNetworkRecord.h"
#include "CTrackSummary.h"
#include "ControllerFixture.h"
#include "DamagedDatabases.h"
#include "DataFolder.h"
#include "EnglishTexts.h"
#include "LogCapture.h"
#include "RecordFixtures.h"
#include "Screenshot.h"
#include "SignalWait.h"
#include "TestRegistry.h"
#include "TwoDriverTournament.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QTreeView>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>

namespace {

// The simulator of the controller's race screen on a clock the test sets: presses and
// releases of its buttons reach the race engine stamped with the chosen times.
class RaceScreenHand
{
public:
    explicit RaceScreenHand(CTempovikMain &controller)
        : simulator(controller.getMainWindow()->getPortSimulator())
    {
        simulator->setClock([this] { return now; });
        // Time stamps count from 0 from here on.
        simulator->startSimulation();
    }

    void pass(const QString &button, qint64 at)
    {
        QPushButton *pressed = nullptr;
        for (QPushButton *candidate : simulator->findChildren<QPushButton *>()) {
            if (candidate->text() == button)
                pressed = candidate;
        }
        QVERIFY2(pressed, qPrintable(button));
        now = at;
        QTest::mousePress(pressed, Qt::LeftButton);
        now = at + 30;
        QTest::mouseRelease(pressed, Qt::LeftButton);
        QCoreApplication::sendPostedEvents();
    }

private:
    CTempovikPortSimulator *simulator;
    qint64 now = 0;
};

QString laneLabel(const CTempovikMain &controller, int lane, const QString &label)
{
    // Lanes stand in every second column, with the captions between them.
    const QList<CTrackDisplay *> displays
        = controller.getMainWindow()->findChildren<CTrackDisplay *>();
    return displays.value(2 * lane)->findChild<CRichLabel *>(label)->text();
}

QString lapsShown(const CTempovikMain &controller, int lane)
{
    return laneLabel(controller, lane, QStringLiteral("lapsLabel"));
}

// A whole number as a hostile race PC might send it: often one of the edges, else any.
qint32 anyNumber(QRandomGenerator &random)
{
    static const qint32 edges[] = { 0, 1, -1, 3, 4, 7, 8, 9, 100, 1 << 30,
        std::numeric_limits<qint32>::max(), std::numeric_limits<qint32>::min() };
    if (random.bounded(2))
        return edges[random.bounded(int(std::size(edges)))];
    return qint32(random.generate());
}

QTime anyTime(QRandomGenerator &random)
{
    return random.bounded(5) == 0 ? QTime() : QTime::fromMSecsSinceStartOfDay(random.bounded(86400000));
}

double anySpeed(QRandomGenerator &random)
{
    static const double edges[] = { 0.0, -1.0, 1e308, -1e308, std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN() };
    if (random.bounded(2))
        return edges[random.bounded(int(std::size(edges)))];
    return (random.generateDouble() - 0.5) * 1000.0;
}

QString anyName(QRandomGenerator &random)
{
    QString name;
    for (int length = random.bounded(30); length > 0; --length)
        name += QChar(char16_t(random.bounded(0x20, 0x3000)));
    return name;
}

// A race event with every field drawn at random; half of them on a lane of the raceway.
CRaceEvent anyRaceEvent(QRandomGenerator &random, int lanes)
{
    CRaceEvent event(random.bounded(4) ? int(CRaceEvent::RaceMemberUpdate) : anyNumber(random));
    event.setTrack(random.bounded(2) ? random.bounded(lanes) : anyNumber(random));
    event.setUpdateType(random.bounded(2) ? random.bounded(-1, 9) : anyNumber(random));
    event.setLaps(anyNumber(random));
    event.setLastLapTime(anyTime(random));
    event.setSector1Time(anyTime(random));
    event.setSector2Time(anyTime(random));
    event.setSector3Time(anyTime(random));
    event.setIntermediateTime1(anyTime(random));
    event.setIntermediateTime2(anyTime(random));
    event.setIntermediateTime3(anyTime(random));
    event.setBestLapTime(anyTime(random));
    event.setAverageLapTime(anyTime(random));
    event.setStatus(anyNumber(random));
    event.setSpeed(anySpeed(random));
    event.setCarScale(anyNumber(random));
    event.setFuelLevel(anyNumber(random));
    event.setPosition(anyNumber(random));
    event.setRaceRunning(random.bounded(2));
    event.setDriverName(anyName(random));
    event.setCarName(anyName(random));
    return event;
}

template<class Writer, class... Values> QByteArray framed(Writer writer, const Values &...values)
{
    QByteArray record;
    writer(values..., &record);
    return CNetworkRecord::frame(record);
}

// The labels of the race screen that hold the text.
QString labelsWith(const CTempovikMain &controller, const QString &text)
{
    QStringList texts;
    for (const QLabel *label : controller.getMainWindow()->findChildren<QLabel *>())
        texts << label->text();
    return texts.filter(text).join(QLatin1Char('|'));
}

QString infoLine(const CTempovikMain &controller)
{
    return labelsWith(controller, QStringLiteral("Simulator"));
}

const QString nothingStoredNote
    = QStringLiteral("Die Datenbank ist nicht verfügbar: es wird nichts gespeichert.");

// Anna and Ben and their tournament "Pokal" of two heats of one lap, stored as the program's
// tournament; false where the drivers and cars could not be stored.
bool storeAnnaAndBensCup()
{
    if (!DatabaseSeed::addDriversAndCars({ "Anna", "Ben" }, { "Alpha", "Capri" }))
        return false;
    CTournamentManager stored;
    stored.getTournament()->setName(QStringLiteral("Pokal"));
    enterAnnaAndBen(stored);
    return true;
}

} // namespace

// Building the program: the order of start-up, the window, and what a newcomer gets.
class TestControllerStart : public QObject
{
    Q_OBJECT

private slots:
    void interfaceWaitsForTheFirstLoopPass();
    void quickRaceKeepsItsHardwareOverTheFirstLoopPass();
    void quickRaceScreenIsFittedToTheRaceAtOnce();
    void windowedStartIsAMaximisedFramedWindowThatEndsTheProgram();
    void newcomerRacesOnTheSimulator_data();
    void newcomerRacesOnTheSimulator();
    void simulatorHintFollowsTheRacewayChosen_data();
    void simulatorHintFollowsTheRacewayChosen();
    void raceScreenOffersTheDialogsAndTheTournamentManager();
    void databaseFaultIsToldOnceAndStaysOnTheInfoLine_data();
    void databaseFaultIsToldOnceAndStaysOnTheInfoLine();
    void busyDisplayPortIsToldOnTheInfoLine();
    void defaultRaceSettingsBeyondTheBoundsAreNotUsed();
    void startShowsTheRaceScreenBeforeDialogsAndTournament();
    void storedTournamentIsReadWhileTheScreenTakesKeys();
    void tournamentKeptApartIsToldOfOnceTheQuickRaceEnds();
    void clipsAreMadeOnceTheScreenIsPainted_data();
    void clipsAreMadeOnceTheScreenIsPainted();
};

void TestControllerStart::interfaceWaitsForTheFirstLoopPass()
{
    ControllerFixture fixture;
    const std::unique_ptr<CTempovikMain> controller = fixture.start();
    QSignalSpy firstPass(controller.get(), &CTempovikMain::firstLoopPassDone);
    const CTempovikMainDialog *window = controller->getMainWindow();
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowState(), Qt::WindowFullScreen);
    QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    // A parallel port answers: no newcomer.
    QVERIFY(!window->findChild<QAction *>("simulatorMode")->isChecked());
    QCOMPARE(infoLine(*controller), QString());
    QVERIFY(!controller->getRaceLogic()->findChild<CRacewayIo *>());
    QCOMPARE(controller->getRaceLogic()->getNumberOfRaceMembers(), 0);

    QVERIFY(waitForSignals(firstPass));
    QVERIFY(controller->getRaceLogic()->findChild<CRacewayIo *>());
    QCOMPARE(controller->getRaceLogic()->getNumberOfRaceMembers(), 2);
    QVERIFY(!controller->getRaceLogic()->isRaceRunning());
}

void TestControllerStart::quickRaceKeepsItsHardwareOverTheFirstLoopPass()
{
    ControllerFixture fixture;
    const std::unique_ptr<CTempovikMain> controller = fixture.start({ "--quickRace" });
    QSignalSpy firstPass(controller.get(), &CTempovikMain::firstLoopPassDone);
    CRaceLogic *logic = controller->getRaceLogic();
    QVERIFY(logic->isRaceRunning());
    const QPointer<CRacewayIo> io = logic->findChild<CRacewayIo *>();
    QVERIFY(io);
    QVERIFY(io->isRunning());

    QVERIFY(waitForSignals(firstPass));
    // Adopting the raceway again would have replaced the interface and stopped the port's
    // reading mid-race.
    QCOMPARE(logic->findChild<CRacewayIo *>(), io.data());
    QVERIFY(io->isRunning());
    QVERIFY(logic->isRaceRunning());
}

// A race started with the program never shows how to begin one: its lanes are fitted to what
// the race shows before the screen is first painted, and stay so once the program runs.
void TestControllerStart::quickRaceScreenIsFittedToTheRaceAtOnce()
{
    // Without track hardware, as a newcomer starts it.
    ControllerFixture fixture(CFakeParallelPort::Port::Missing);
    CRaceway raceway = CRaceLogicHarness::lapRaceway(2);
    raceway.setIoSettings(CRaceLogicHarness::portConfig(CRacewayIo::ParallelPortType));
    ControllerFixture::makeCurrentRaceway(raceway);
    const std::unique_ptr<CTempovikMain> controller = fixture.start({ "--quickRace" });
    QSignalSpy firstPass(controller.get(), &CTempovikMain::firstLoopPassDone);
    const CTempovikMainDialog *window = controller->getMainWindow();
    const auto lanes = [window] {
        QList<QRect> shown;
        for (const CTrackDisplay *display : window->findChildren<CTrackDisplay *>()) {
            if (display->isVisible())
                shown << QRect(display->mapTo(window, QPoint()), display->size());
        }
        return shown;
    };
    const QList<QRect> atTheStart = lanes();
    QVERIFY(!atTheStart.isEmpty());
    QCOMPARE(labelsWith(*controller, QStringLiteral("Return startet ein Rennen")), QString());

    QVERIFY(waitForSignals(firstPass));
    QCoreApplication::processEvents();
    QCOMPARE(lanes(), atTheStart);
}

void TestControllerStart::windowedStartIsAMaximisedFramedWindowThatEndsTheProgram()
{
    ControllerFixture fixture;
    const std::unique_ptr<CTempovikMain> controller = fixture.start({ "--windowed" });
    CTempovikMainDialog *window = controller->getMainWindow();
    QCOMPARE(window->windowState(), Qt::WindowMaximized);
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(!flags.testFlag(Qt::FramelessWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(window->isWindow());

    // Closing the race screen closes the program's last window, which ends main's event
    // loop with 0; the guard only keeps a failing test from hanging.
    QTimer::singleShot(0, window->findChild<QAction *>("quit"), &QAction::trigger);
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(60000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!window->isVisible());
}

void TestControllerStart::newcomerRacesOnTheSimulator_data()
{
    QTest::addColumn<int>("interfaceType");
    QTest::addColumn<bool>("simulatorMode");

    QTest::newRow("parallel port raceway") << int(CRacewayIo::ParallelPortType) << true;
    // Other hardware is no sign of a newcomer.
    QTest::newRow("IO-Warrior raceway") << int(CRacewayIo::IoWarrior24Type) << false;
}

void TestControllerStart::newcomerRacesOnTheSimulator()
{
    QFETCH(int, interfaceType);
    QFETCH(bool, simulatorMode);
    ControllerFixture fixture(CFakeParallelPort::Port::Missing);
    CRaceway raceway = CRaceLogicHarness::lapRaceway(2);
    raceway.setIoSettings(CRaceLogicHarness::portConfig(interfaceType));
    ControllerFixture::makeCurrentRaceway(raceway);

    const std::unique_ptr<CTempovikMain> controller = fixture.start();
    QCOMPARE(controller->getMainWindow()->findChild<QAction *>("simulatorMode")->isChecked(),
        simulatorMode);
    QCOMPARE(infoLine(*controller).isEmpty(), !simulatorMode);
}

void TestControllerStart::simulatorHintFollowsTheRacewayChosen_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("interfaceType");
    QTest::addColumn<bool>("switchedOff");
    QTest::addColumn<QString>("hint");

    QTest::newRow("parallel port raceway")
        << false << int(CRacewayIo::ParallelPortType) << false
        << QStringLiteral("Kein Parallelport gefunden: der Simulator Modus ist eingeschaltet.");
    QTest::newRow("parallel port raceway, English")
        << true << int(CRacewayIo::ParallelPortType) << false
        << QStringLiteral("No parallel port found: simulator mode is switched on.");
    // The simulator stays on, but for want of nothing.
    QTest::newRow("IO-Warrior raceway")
        << false << int(CRacewayIo::IoWarrior24Type) << false << QString();
    // The user races without it: nothing is on for the line to explain.
    QTest::newRow("parallel port raceway, simulator switched off")
        << false << int(CRacewayIo::ParallelPortType) << true << QString();
}

// A newcomer without a parallel port who chooses another raceway in the data dialog ("Benutzen")
// keeps racing on the simulator, unless the simulator mode was switched off, and the information
// line keeps saying why while the reason holds.
void TestControllerStart::simulatorHintFollowsTheRacewayChosen()
{
    QFETCH(bool, english);
    QFETCH(int, interfaceType);
    QFETCH(bool, switchedOff);
    QFETCH(QString, hint);
    std::optional<EnglishTexts> inEnglish;
    if (english)
        inEnglish.emplace();
    ControllerFixture fixture(CFakeParallelPort::Port::Missing);
    CRaceway raceway = CRaceLogicHarness::lapRaceway(2);
    raceway.setIoSettings(CRaceLogicHarness::portConfig(CRacewayIo::ParallelPortType));
    ControllerFixture::makeCurrentRaceway(raceway);
    CRaceway chosen = CRaceLogicHarness::lapRaceway(4);
    chosen.setName(QStringLiteral("Vereinsbahn"));
    chosen.setIoSettings(CRaceLogicHarness::portConfig(interfaceType));
    CRacewayList().storeRaceway(chosen);
    const std::unique_ptr<CTempovikMain> controller = fixture.start();
    QSignalSpy firstPass(controller.get(), &CTempovikMain::firstLoopPassDone);
    QVERIFY(waitForSignals(firstPass));
    CTempovikMainDialog *window = controller->getMainWindow();
    QAction *simulatorMode = window->findChild<QAction *>("simulatorMode");
    QVERIFY(simulatorMode->isChecked());
    if (switchedOff)
        simulatorMode->trigger();

    CModalDriver user;
    user.answer([english](QWidget *dialog) {
        auto *view = dialog->findChild<QTreeView *>(QStringLiteral("racewaysView"));
        // The raceways' names stand in the second column.
        const QModelIndexList found = view->model()->match(view->model()->index(0, 1),
            Qt::DisplayRole, QStringLiteral("Vereinsbahn"));
        QCOMPARE(found.size(), 1);
        view->setCurrentIndex(found.first());
        QVERIFY(CModalDriver::click(dialog, english ? "&Use" : "Ben&utzen"));
        QVERIFY(CModalDriver::click(dialog, ButtonText::ok));
    });
    window->findChild<QAction *>("dataManagement")->trigger();
    QCOMPARE(user.unexpected(), QStringList());
    QCOMPARE(controller->getRaceLogic()->getNumberOfRaceMembers(), 4);
    saveScreenshot(*window,
        QStringLiteral("controller_simulator_hint_")
            + QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression("[ ,]+"), "_"));

    QCOMPARE(simulatorMode->isChecked(), !switchedOff);
    // The hint leads the line, above the newcomer's note on how to start a race.
    QCOMPARE(labelsWith(*controller, QStringLiteral("arallel")).section(QLatin1Char('\n'), 0, 0),
        hint);
}

void TestControllerStart::raceScreenOffersTheDialogsAndTheTournamentManager()
{
    ControllerFixture fixture;
    const std::unique_ptr<CTempovikMain> controller = fixture.start();
    QSignalSpy firstPass(controller.get(), &CTempovikMain::firstLoopPassDone);
    QVERIFY(waitForSignals(firstPass));
    CTempovikMainDialog *window = controller->getMainWindow();
    for (const char *name : { "raceSettings", "participants", "settings", "dataManagement",
             "createTournament", "startStopTournament", "storeTournament", "loadTournament" }) {
        const QAction *action = window->findChild<QAction *>(QLatin1String(name));
        QVERIFY2(action && action->isEnabled(), name);
    }

    // The race screen's tournament command reaches the controller's tournament manager, which
    // opens its configuration.
    CModalDriver driver;
    driver.reject();
    window->findChild<QAction *>("createTournament")->trigger();
    QCOMPARE(driver.titles(), QStringList { "Wettkampfkonfiguration" });
    QVERIFY(driver.unexpected().isEmpty());
}

void TestControllerStart::databaseFaultIsToldOnceAndStaysOnTheInfoLine_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("not SQLite") << int(DamagedDatabases::NotSqlite);
    QTest::newRow("newer version") << int(DamagedDatabases::NewerVersion);
}

void TestControllerStart::databaseFaultIsToldOnceAndStaysOnTheInfoLine()
{
    QFETCH(int, kind);
    ControllerFixture fixture;
    QVERIFY(QFile::remove(DamagedDatabases::fileName));
    QVERIFY(DamagedDatabases::make(DamagedDatabases::Kind(kind)));
    const QByteArray original = [] {
        QFile file(DamagedDatabases::fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    CModalDriver user;
    user.clickButton(QStringLiteral("OK"));
    {
        const std::unique_ptr<CTempovikMain> controller = fixture.start();
        QSignalSpy firstPass(controller.get(), &CTempovikMain::firstLoopPassDone);
        QVERIFY(waitForSignals(firstPass));
        QTRY_COMPARE(user.titles(), QStringList { "Datenbank nicht verfügbar" });
        QVERIFY2(user.texts().constFirst().contains(
                     QFileInfo(DamagedDatabases::fileName).absoluteFilePath()),
            qPrintable(user.texts().constFirst()));
        // The note leads the line; what the line says until the first race may follow it.
        QVERIFY2(labelsWith(*controller, nothingStoredNote).startsWith(nothingStoredNote),
            qPrintable(labelsWith(*controller, nothingStoredNote)));

        // Whatever else the line tells, the note stays.
        emit controller->getRaceLogic()->raceInfoText(QStringLiteral("Runde 3"));
        QVERIFY2(labelsWith(*controller, nothingStoredNote)
                     .startsWith(nothingStoredNote + "\nRunde 3"),
            qPrintable(labelsWith(*controller, nothingStoredNote)));
        QTest::qWait(100);
        QCOMPARE(user.titles().size(), 1);
        QVERIFY(user.unexpected().isEmpty());
    }
    QFile file(DamagedDatabases::fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), original);
}

// A second race PC program on the port of the first: its race screen says that no display
// can connect, and what to do, and keeps saying so through the races.
void TestControllerStart::busyDisplayPortIsToldOnTheInfoLine()
{
    ControllerFixture fixture(CFakeParallelPort::Port::Missing);
    QTcpServer firstProgram;
    QVERIFY(firstProgram.listen(QHostAddress::LocalHost));
    const QString port = QString::number(firstProgram.serverPort());
    const std::unique_ptr<CTempovikMain> controller = fixture.start({ "--port", port });
    QVERIFY(!controller->getNetworkServer()->isServerRunning());

    const QString note = QStringLiteral("Anzeige-PCs können sich nicht verbinden: Port %1 ist "
                                        "schon belegt")
                             .arg(port);
    QVERIFY2(labelsWith(*controller, note).startsWith(note), qPrintable(infoLine(*controller)));
    QVERIFY(labelsWith(*controller, note).contains(QStringLiteral("--port")));
    controller->getMainWindow()->quickRaceTrigger();
    QVERIFY(controller->getRaceLogic()->isRaceRunning());
    QVERIFY2(labelsWith(*controller, note).startsWith(note), qPrintable(infoLine(*controller)));
}

// Stored defaults of a race of no laps would end every quick race as it starts.
void TestControllerStart::defaultRaceSettingsBeyondTheBoundsAreNotUsed()
{
    ControllerFixture fixture;
    CRaceSettings stored;
    stored.setEndType(CRaceSettings::EndByLaps);
    stored.saveAsDefault();
    QSettings(fixture.scope.settingsFilePath(), QSettings::NativeFormat)
        .setValue(QStringLiteral("DefaultRaceSettings/numberOfLaps"), 0);
    CModalDriver user;
    user.clickButton(QStringLiteral("OK"));
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression("^CRaceSettings: refused .* numberOfLaps"));
    const std::unique_ptr<CTempovikMain> controller = fixture.start();
    QSignalSpy firstPass(controller.get(), &CTempovikMain::firstLoopPassDone);
    QVERIFY(waitForSignals(firstPass));
    QTRY_COMPARE(user.titles(), QStringList { "Standard-Renneinstellungen nicht verwendet" });
    QCOMPARE(user.texts(),
        QStringList { "Die gespeicherten Standard-Renneinstellungen enthalten für numberOfLaps "
                      "einen Wert außerhalb von 1 bis 9999. Sie werden nicht verwendet." });
    const CRaceSettings used = controller->getRace()->getRaceSettings();
    QCOMPARE(used.getEndType(), int(CRaceSettings::NoEnd));
    QCOMPARE(used.getNumberOfLaps(), CRaceSettings().getNumberOfLaps());
    QVERIFY(user.unexpected().isEmpty());
}

// With a club's data, the race screen must not wait for what it does not show: the dialogs
// are built when first opened, the stored tournament is read once the screen is painted.
void TestControllerStart::startShowsTheRaceScreenBeforeDialogsAndTournament()
{
    ControllerFixture fixture;
    {
        CTournament stored;
        stored.setName(QStringLiteral("Pokal"));
        QVERIFY(CTournamentList().storeAsTemporary(stored) > 0);
    }
    const auto dialogs = [] {
        QStringList built;
        for (const QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<const CTempovikDataDialog *>(widget)
                || qobject_cast<const CTempovikRaceMembersDialog *>(widget)
                || qobject_cast<const CTempovikTournament *>(widget))
                built << QLatin1String(widget->metaObject()->className());
        }
        return built;
    };

    const std::unique_ptr<CTempovikMain> controller = fixture.start();
    CTempovikMainDialog *window = controller->getMainWindow();
    const auto resultDialogs = [window] {
        QStringList built;
        for (const QDialog *dialog :
            window->findChildren<QDialog *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (qobject_cast<const CRaceSummaryDialog *>(dialog)
                || qobject_cast<const CTournamentSummaryDialog *>(dialog)
                || qobject_cast<const CTournamentHeatOverviewDialog *>(dialog)
                || qobject_cast<const CChampionshipOverviewDialog *>(dialog)
                || qobject_cast<const CTempovikRaceAnalyzer *>(dialog))
                built << QLatin1String(dialog->metaObject()->className());
        }
        return built;
    };
    const CTournament *tournament = controller->getTournamentManager()->getTournament();
    QCOMPARE(tournament->getName(), QString());
    QCOMPARE(resultDialogs(), QStringList());
    QTRY_COMPARE(tournament->getName(), QStringLiteral("Pokal"));
    QCOMPARE(dialogs(), QStringList());
    QCOMPARE(resultDialogs(), QStringList());

    CModalDriver driver;
    driver.reject();
    window->findChild<QAction *>("participants")->trigger();
    QCOMPARE(dialogs(), QStringList { "CTempovikRaceMembersDialog" });

    // Each result window comes, modal and over the race screen, when its action asks for it,
    // and again the same one the next time.
    QStringList shown;
    const auto note = [&shown, window](QWidget *dialog) {
        if (dialog->parentWidget() == window && dialog->isModal())
            shown << dialog->windowTitle();
        dialog->close();
    };
    for (int opening = 0; opening < 2; ++opening) {
        for (const char *action :
            { "raceSummary", "tournamentResults", "heats", "championships", "fastestLaps" }) {
            driver.answer(note);
            window->findChild<QAction *>(QLatin1String(action))->trigger();
        }
    }
    const QStringList titles { "Ergebnisübersicht", "Wettkampfergebnisse", "Übersicht der Läufe",
        "Meisterschaften verwalten", "Schnellste Runden" };
    QCOMPARE(shown, titles + titles);
    QCOMPARE(resultDialogs().size(), titles.size());
    QVERIFY(driver.unexpected().isEmpty());
}

namespace {

// Presses a key on the window as a user would the moment the window is first painted, and
// hands it to the test instead of the window.
class FirstPaintKey : public QObject
{
public:
    FirstPaintKey(QWidget *window, std::function<void()> handled)
        : window(window), handled(std::move(handled))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != window)
            return false;
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            // Behind whatever the program itself leaves for the loop's next pass at its paint.
            QTimer::singleShot(0, this, [this] {
                QCoreApplication::postEvent(
                    window, new QKeyEvent(QEvent::KeyPress, Qt::Key_F35, Qt::NoModifier));
            });
        } else if (event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F35) {
            handled();
            return true;
        }
        return false;
    }

private:
    QWidget *window;
    std::function<void()> handled;
    bool painted = false;
};

} // namespace

// A stored tournament of many heats takes a while to read: the race screen takes a key
// pressed as it shows before the tournament is read whole, and a window of tournaments opened
// meanwhile shows it whole.
void TestControllerStart::storedTournamentIsReadWhileTheScreenTakesKeys()
{
    ControllerFixture fixture;
    QVERIFY(DatabaseSeed::addDriversAndCars({ "Anna", "Ben" }, { "Alpha", "Capri" }));
    int planned = 0;
    {
        CTournamentManager stored;
        enterAnnaAndBen(stored);
        CTournament &tournament = *stored.getTournament();
        tournament.setRaceway(CRacewayList().getCurrentRaceway());
        tournament.resetHeats();
        planned = tournament.getHeatCount();
        stored.storeTournament(false);
    }
    QVERIFY(planned > 0);

    const std::unique_ptr<CTempovikMain> controller = fixture.start();
    CTempovikMainDialog *window = controller->getMainWindow();
    const CTournament *tournament = controller->getTournamentManager()->getTournament();
    CModalDriver user;
    int heatsShownInTheOverview = -1;
    user.answer([&](QWidget *overview) {
        heatsShownInTheOverview = tournament->getHeatCount();
        overview->close();
    });
    int heatsReadAtTheKey = -1;
    const FirstPaintKey key(window, [&] {
        heatsReadAtTheKey = tournament->getHeatCount();
        window->findChild<QAction *>(QStringLiteral("heats"))->trigger();
    });
    QTRY_COMPARE(heatsShownInTheOverview, planned);
    QCOMPARE(heatsReadAtTheKey, 0);
    QVERIFY(user.unexpected().isEmpty());
}

// A race started with the program runs while the stored tournaments are read: the message about
// the one kept apart waits for the race's end rather than stand over it.
void TestControllerStart::tournamentKeptApartIsToldOfOnceTheQuickRaceEnds()
{
    ControllerFixture fixture;
    QVERIFY(DatabaseSeed::addDriversAndCars({ "Anna", "Ben" }, { "Alpha", "Capri" }));
    QVERIFY(storeTemporaryTournaments({ "Herbstpokal", "Winterpokal" }));

    const std::unique_ptr<CTempovikMain> controller = fixture.start({ "--quickRace" });
    CModalDriver user;
    user.clickButton(QStringLiteral("OK"));
    QTRY_COMPARE(controller->getTournamentManager()->getTournament()->getName(),
        QStringLiteral("Winterpokal"));
    QCoreApplication::processEvents();
    QVERIFY(controller->getRaceLogic()->isRaceRunning());
    QCOMPARE(user.titles(), QStringList());

    emit controller->getMainWindow()->raceStop();
    QTRY_COMPARE(user.titles(), QStringList { QStringLiteral("Weiterer Wettkampf gespeichert") });
    QVERIFY(user.unexpected().isEmpty());
}

void TestControllerStart::clipsAreMadeOnceTheScreenIsPainted_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("playedAtTheStart");

    QTest::newRow("no race") << QStringList() << QStringList();
    // A timed start of five seconds lights its first red lamp as the race starts.
    QTest::newRow("quick race on a timed start")
        << QStringList { "--quickRace" } << QStringList { "play ./Sounds/redLight.wav" };
}

// Making the clips reaches for the sound server, which takes longer than a bare window's whole
// start: the race screen paints first. A race started before its clips are made sounds each of
// them once it is made.
void TestControllerStart::clipsAreMadeOnceTheScreenIsPainted()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, playedAtTheStart);

    ControllerFixture fixture;
    CRaceSettings timedStart;
    timedStart.setStartType(CRaceSettings::TimedStart);
    timedStart.setStartDelay(QTime(0, 0, 5));
    timedStart.saveAsDefault();
    const std::unique_ptr<CTempovikMain> controller = fixture.start(arguments);
    CTempovikMainDialog *window = controller->getMainWindow();
    QCOMPARE(fixture.sound.log, QStringList());

    const QStringList clips { "./Sounds/newBestLap.wav", "./Sounds/driveThrough.wav",
        "./Sounds/redLight.wav", "./Sounds/greenLight.wav", "./Sounds/yellowLight.wav",
        "./Sounds/fuelReserve.wav", "./Sounds/raceEnd.wav" };
    const auto made = [&fixture] {
        QStringList files = fixture.sound.log.filter(QRegularExpression("^new "));
        files.replaceInStrings(QRegularExpression("^new "), QString());
        return files;
    };
    QTRY_COMPARE(made(), clips);
    const QStringList log = fixture.sound.takeLog();
    const QStringList played = log.filter(QRegularExpression("^play "));
    QCOMPARE(played.mid(0, 1), playedAtTheStart);
    for (const QString &play : played)
        QVERIFY(log.indexOf(play) > log.indexOf(QString(play).replace("play ", "new ")));

    window->updateLightsDisplay(CRaceEvent::yellowLights);
    QCOMPARE(fixture.sound.takeLog(), QStringList { "play ./Sounds/yellowLight.wav" });
}

TEMPOVIK_TEST(TestControllerStart)

// Races run through the program as it is wired on the race PC.
class TestControllerRaces : public QObject
{
    Q_OBJECT

private slots:
    void racesRunFromTheSimulator_data();
    void racesRunFromTheSimulator();
    void summaryShowsTheRaceJustDriven();
    void raceTheDatabaseRefusesIsToldAtOnce();
    void infoPanelTellsWhatTheNextStartRuns();
    void renamedDriverRacesOnUnderTheNameStoredNow();
    void noHeatStartsOverARunningQuickRace_data();
    void noHeatStartsOverARunningQuickRace();
};

void TestControllerRaces::racesRunFromTheSimulator_data()
{
    QTest::addColumn<bool>("recorded");
    QTest::newRow("recorded race") << true;
    QTest::newRow("quick race from the command line") << false;
}

void TestControllerRaces::racesRunFromTheSimulator()
{
    QFETCH(bool, recorded);
    ControllerFixture fixture(CFakeParallelPort::Port::Missing);
    {
        const std::unique_ptr<CTempovikMain> controller
            = fixture.start(recorded ? QStringList() : QStringList { "--quickRace" });
        CTempovikMainDialog *window = controller->getMainWindow();
        if (recorded)
            emit window->raceStartRecordedRace(controller->getRace(), QStringLiteral("Abendlauf"));
        QVERIFY(controller->getRaceLogic()->isRaceRunning());

        RaceScreenHand hand(*controller);
        hand.pass(QStringLiteral("Slot &1"), 1000);
        hand.pass(QStringLiteral("Slot &2"), 1500);
        hand.pass(QStringLiteral("Slot &1"), 5000);
        hand.pass(QStringLiteral("Slot &2"), 6000);
        hand.pass(QStringLiteral("Slot &1"), 9100);
        QCOMPARE(lapsShown(*controller, 0), QStringLiteral("002"));
        QCOMPARE(lapsShown(*controller, 1), QStringLiteral("001"));
        saveScreenshot(*window, recorded ? "controller_recorded_race" : "controller_quick_race");

        emit window->raceStop();
        QVERIFY(!controller->getRaceLogic()->isRaceRunning());
    }

    CRaceList races;
    // Only a recorded race is kept.
    QCOMPARE(races.count(), recorded ? 1 : 0);
    if (!recorded)
        return;
    const CRace stored = races.loadRace(0);
    QCOMPARE(stored.getName(), QStringLiteral("Abendlauf"));
    QCOMPARE(stored.getNumberOfRaceMembers(), 2);
    const CRaceMember first = stored.getRaceMember(0);
    const CRaceMember second = stored.getRaceMember(1);
    QCOMPARE(first.getLapCount(), 2);
    QCOMPARE(first.getLap(0).getDuration(), quint32(4000));
    QCOMPARE(first.getLap(1).getDuration(), quint32(4100));
    QCOMPARE(second.getLapCount(), 1);
    QCOMPARE(second.getLap(0).getDuration(), quint32(4500));
}

// The controller hands the race screen its race summary, which then shows the race just driven.
void TestControllerRaces::summaryShowsTheRaceJustDriven()
{
    ControllerFixture fixture(CFakeParallelPort::Port::Missing);
    const std::unique_ptr<CTempovikMain> controller = fixture.start({ "--quickRace" });
    CTempovikMainDialog *window = controller->getMainWindow();
    RaceScreenHand hand(*controller);
    hand.pass(QStringLiteral("Slot &1"), 1000);
    hand.pass(QStringLiteral("Slot &1"), 5000);
    hand.pass(QStringLiteral("Slot &1"), 9100);
    emit window->raceStop();
    QAction *summary = window->findChild<QAction *>(QStringLiteral("raceSummary"));
    QVERIFY(summary->isEnabled());
    CModalDriver user;
    QStringList laps;
    user.answer([&laps, window](QWidget *modal) {
        auto *shown = qobject_cast<CRaceSummaryDialog *>(modal);
        QVERIFY(shown);
        QCOMPARE(shown->parentWidget(), window);
        const QStandardItemModel *model = shown->trackSummary(0)->lapModel();
        for (int row = 0; row < model->rowCount(); ++row)
            laps << model->index(row, 1).data().toString();
        modal->close();
    });

    summary->trigger();

    QCOMPARE(laps, QStringList({ "00:04:000", "00:04:100" }));
    QVERIFY(user.unexpected().isEmpty());
}

void TestControllerRaces::raceTheDatabaseRefusesIsToldAtOnce()
{
    ControllerFixture fixture(CFakeParallelPort::Port::Missing);
    const std::unique_ptr<CTempovikMain> controller = fixture.start();
    CTempovikMainDialog *window = controller->getMainWindow();
    emit window->raceStartRecordedRace(controller->getRace(), QStringLiteral("Abendlauf"));
    RaceScreenHand hand(*controller);
    hand.pass(QStringLiteral("Slot &1"), 1000);
    hand.pass(QStringLiteral("Slot &1"), 5000);
    // The laps of no race can be stored any more.
    QVERIFY(DamagedDatabases::execute({ QStringLiteral("DROP TABLE laps") }));
    CModalDriver user;
    user.clickButton(QStringLiteral("OK"));
    emit window->raceStop();

    QTRY_COMPARE(user.titles(), QStringList { "Rennen nicht gespeichert" });
    const QDir dataFolder(defaultDataFolder());
    const QStringList sheets = dataFolder.entryList({ "*.csv" });
    QCOMPARE(sheets.size(), 1);
    QVERIFY2(user.texts().constFirst().contains(dataFolder.absoluteFilePath(sheets.first())),
        qPrintable(user.texts().constFirst()));
}

// The information panel tells the conditions of what the next start runs: a heat's while the
// tournament runs, from the question before its first heat and between its heats too, and the
// race settings' once the tournament is paused.
void TestControllerRaces::infoPanelTellsWhatTheNextStartRuns()
{
    ControllerFixture fixture(CFakeParallelPort::Port::Missing);
    QVERIFY(storeAnnaAndBensCup());
    const std::unique_ptr<CTempovikMain> controller = fixture.start();
    QTRY_COMPARE(controller->getTournamentManager()->getTournament()->getName(),
        QStringLiteral("Pokal"));
    auto *conditions = static_cast<QGridLayout *>(
        controller->getMainWindow()->findChild<CInfoFrame *>()->findChild<QGroupBox *>()->layout());
    const auto endCondition = [conditions] {
        return qobject_cast<QLabel *>(conditions->itemAtPosition(2, 1)->widget())->text();
    };
    const QString singleRaceEnd = endCondition();
    const QString heatEnd = QStringLiteral("Ende nach 1 Runde");
    QVERIFY(singleRaceEnd != heatEnd);

    CModalDriver user;
    QStringList shownWhileAsked;
    const auto askedAt = [&](const QString &button) {
        return [&, button](QWidget *dialog) {
            shownWhileAsked << endCondition();
            CModalDriver::click(dialog, button);
        };
    };
    user.answer(askedAt(QStringLiteral("Fortfahren")));
    controller->getMainWindow()->findChild<QAction *>(QStringLiteral("startStopTournament"))->trigger();
    QVERIFY(controller->getRaceLogic()->isRaceRunning());
    QCOMPARE(endCondition(), heatEnd);

    user.answer(askedAt(QStringLiteral("Unterbrechen")));
    RaceScreenHand hand(*controller);
    hand.pass(QStringLiteral("Slot &1"), 1000);
    hand.pass(QStringLiteral("Slot &1"), 5000);

    QCOMPARE(user.pendingAnswers(), 0);
    QVERIFY(user.unexpected().isEmpty());
    QCOMPARE(shownWhileAsked, QStringList({ heatEnd, heatEnd }));
    QVERIFY(!controller->getTournamentManager()->isRunning());
    QCOMPARE(endCondition(), singleRaceEnd);
}

// Anna, renamed in "Daten verwalten" while the tournament is paused after its first heat, is
// shown under her new name by the tournament's results and heats, by the question before the
// next heat and by the race screen while she drives it.
void TestControllerRaces::renamedDriverRacesOnUnderTheNameStoredNow()
{
    ControllerFixture fixture(CFakeParallelPort::Port::Missing);
    QVERIFY(storeAnnaAndBensCup());
    const std::unique_ptr<CTempovikMain> controller = fixture.start();
    const CTournamentManager *manager = controller->getTournamentManager();
    QTRY_COMPARE(manager->getTournament()->getName(), QStringLiteral("Pokal"));
    CTempovikMainDialog *window = controller->getMainWindow();
    const auto trigger = [window](const char *action) {
        window->findChild<QAction *>(QLatin1String(action))->trigger();
    };
    CModalDriver user;
    user.clickButton(QStringLiteral("Fortfahren"));
    user.clickButton(QStringLiteral("Unterbrechen"));
    trigger("startStopTournament");
    RaceScreenHand hand(*controller);
    hand.pass(QStringLiteral("Slot &1"), 1000);
    hand.pass(QStringLiteral("Slot &1"), 5000);
    QVERIFY(!manager->isRunning());

    user.answer([&user](QWidget *dialog) {
        // The drivers' page; their names stand in the second column.
        dialog->findChild<QTabWidget *>()->setCurrentIndex(2);
        auto *view = dialog->findChild<QTreeView *>(QStringLiteral("driversView"));
        const QModelIndexList found = view->model()->match(view->model()->index(0, 1),
            Qt::DisplayRole, QStringLiteral("Anna"), 1, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        view->setCurrentIndex(found.first());
        user.answer([](QWidget *editor) {
            QVERIFY(CModalDriver::fill(
                editor, QStringLiteral("nameEdit"), QStringLiteral("Anna Adler")));
            QVERIFY(CModalDriver::click(editor, ButtonText::ok));
        });
        QVERIFY(CModalDriver::click(dialog, QStringLiteral("&Bearbeiten")));
        QVERIFY(CModalDriver::click(dialog, ButtonText::ok));
    });
    trigger("dataManagement");

    // Each name of Anna's a window shows, once.
    const auto namesOfAnna = [](const QWidget *shown) {
        QStringList names;
        for (const QLabel *label : shown->findChildren<QLabel *>()) {
            if (label->text().startsWith(QStringLiteral("Anna")) && !names.contains(label->text()))
                names << label->text();
        }
        return names;
    };
    QStringList standings;
    user.answer([&](QWidget *results) {
        standings = namesOfAnna(results);
        results->close();
    });
    trigger("tournamentResults");
    QStringList heats;
    user.answer([&](QWidget *overview) {
        heats = namesOfAnna(overview);
        overview->close();
    });
    trigger("heats");
    QStringList asked;
    user.answer([&](QWidget *box) {
        asked = namesOfAnna(box);
        CModalDriver::click(box, QStringLiteral("Fortfahren"));
    });
    trigger("startStopTournament");
    QCOMPARE(user.pendingAnswers(), 0);
    QVERIFY(user.unexpected().isEmpty());
    QCOMPARE(standings, QStringList { "Anna Adler" });
    // The first heat may keep the name it was run under; the second is Anna Adler's.
    QVERIFY2(heats.contains("Anna Adler"), qPrintable(heats.join(", ")));
    QVERIFY2(asked.contains("Anna Adler"), qPrintable(asked.join(", ")));
    // The second heat swaps the lanes of the first.
    QVERIFY(controller->getRaceLogic()->isRaceRunning());
    QCOMPARE(
        laneLabel(*controller, 1, QStringLiteral("driverLabel")), QStringLiteral("Anna Adler"));
    trigger("startStopTournament");
    QVERIFY(!manager->isRunning());
}

void TestControllerRaces::noHeatStartsOverARunningQuickRace_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QKeySequence>("tournamentStart");

    QTest::newRow("German") << false << QKeySequence(QStringLiteral("Ctrl+Alt+S"));
    QTest::newRow("English") << true << QKeySequence(QStringLiteral("Ctrl+Alt+T"));
}

// Return starts a quick race, and the tournament's start key pressed while it runs (its menu is
// disabled then) asks nothing and starts no heat: the quick race runs on, and Return ends it.
// Then the same key starts the first heat, which ends after its two laps and is stored.
void TestControllerRaces::noHeatStartsOverARunningQuickRace()
{
    QFETCH(bool, english);
    QFETCH(QKeySequence, tournamentStart);
    std::optional<EnglishTexts> inEnglish;
    if (english)
        inEnglish.emplace();
    const auto heatChangeText = [](const char *text) {
        return QCoreApplication::translate("CTournamentHeatChangeDialog", text);
    };
    ControllerFixture fixture(CFakeParallelPort::Port::Missing);
    QVERIFY(DatabaseSeed::addDriversAndCars({ "Anna", "Ben" }, { "Alpha", "Capri" }));
    {
        CTournamentManager stored;
        enterAnnaAndBen(stored);
        stored.getTournament()->setRaceSettings(CRaceLogicHarness::lapLimit(2));
        stored.storeTournament(false);
    }
    const std::unique_ptr<CTempovikMain> controller = fixture.start();
    CTempovikMainDialog *window = controller->getMainWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QWindow *keyboard = window->windowHandle();
    const CRaceLogic *logic = controller->getRaceLogic();
    const CTournamentManager *manager = controller->getTournamentManager();
    CModalDriver user;
    // Whoever is asked whether to start a heat starts it.
    user.clickButton(heatChangeText("Fortfahren"));

    // The offscreen platform activates every window it shows, the simulator too, which takes
    // no focus on a desktop: the keys go to the race screen, as there.
    const auto keysToTheRaceScreen = [window] {
        window->activateWindow();
        return QTest::qWaitForWindowActive(window);
    };

    QTest::keyClick(keyboard, Qt::Key_Return);
    QVERIFY(logic->isRaceRunning());
    QVERIFY(keysToTheRaceScreen());
    QTest::keySequence(keyboard, tournamentStart);
    QVERIFY2(user.titles().isEmpty(), qPrintable(user.titles().join(", ")));
    QVERIFY(!manager->isRunning());
    QVERIFY(logic->isRaceRunning());
    QTest::keyClick(keyboard, Qt::Key_Return);
    QVERIFY(!logic->isRaceRunning());

    QVERIFY(keysToTheRaceScreen());
    QTest::keySequence(keyboard, tournamentStart);
    QCOMPARE(user.titles(), QStringList { heatChangeText("Lauf starten") });
    QVERIFY(manager->isRunning());
    QVERIFY(logic->isRaceRunning());
    // Pauses the tournament once the heat has ended.
    user.clickButton(heatChangeText("Unterbrechen"));
    RaceScreenHand hand(*controller);
    hand.pass(QStringLiteral("Slot &1"), 1000);
    hand.pass(QStringLiteral("Slot &1"), 5000);
    QVERIFY(logic->isRaceRunning());
    hand.pass(QStringLiteral("Slot &1"), 9000);
    QVERIFY(!logic->isRaceRunning());
    QCOMPARE(user.pendingAnswers(), 0);
    QVERIFY(user.unexpected().isEmpty());
    QVERIFY(!manager->isRunning());

    CTournamentManager restarted;
    restarted.loadStoredTournament();
    const CRace *heat = restarted.getTournament()->getHeat(0)->getRace();
    QVERIFY(heat);
    QList<int> laps;
    for (int member = 0; member < heat->getNumberOfRaceMembers(); ++member)
        laps << heat->getRaceMember(member).getLapCount();
    std::sort(laps.begin(), laps.end());
    QCOMPARE(laps, (QList<int> { 0, 2 }));
}

TEMPOVIK_TEST(TestControllerRaces)

// The race PC's races on its display PCs.
class TestControllerDisplays : public QObject
{
    Q_OBJECT

private slots:
    void displayClientMirrorsTheRace();
    void displaysJoiningLateShowWhatTheRacePcShows();
    void displayClientSurvivesRandomRaceEvents_data();
    void displayClientSurvivesRandomRaceEvents();
};

void TestControllerDisplays::displayClientMirrorsTheRace()
{
    ControllerFixture fixture(CFakeParallelPort::Port::Missing);
    const std::unique_ptr<CTempovikMain> racePc = fixture.start();
    CTempovikNetworkServer *server = racePc->getNetworkServer();
    QVERIFY(server->isServerRunning());
    QSignalSpy connected(server, &CTempovikNetworkServer::clientConnected);
    const std::unique_ptr<CTempovikMain> display = fixture.start({ "--connect",
        QStringLiteral("127.0.0.1:%1").arg(server->serverPort()), "--allowRemoteShutdown" });
    QVERIFY(!racePc->getNetworkClient());
    QVERIFY(!display->getNetworkServer());
    QVERIFY(waitForSignals(connected));

    racePc->getMainWindow()->quickRaceTrigger();
    RaceScreenHand hand(*racePc);
    hand.pass(QStringLiteral("Slot &2"), 1000);
    hand.pass(QStringLiteral("Slot &2"), 4200);
    QCOMPARE(lapsShown(*racePc, 1), QStringLiteral("001"));
    QTRY_COMPARE(lapsShown(*display, 1), QStringLiteral("001"));
    // The display's own engine is connected to nothing: it runs no race.
    QVERIFY(!display->getRaceLogic()->isRaceRunning());
    saveScreenshot(*display->getMainWindow(), "controller_display_client");

    emit racePc->getMainWindow()->raceStop();
    QAction *shutdownClient = racePc->getMainWindow()->findChild<QAction *>("shutdownClient");
    QVERIFY(shutdownClient->isVisible());
    QVERIFY(shutdownClient->isEnabled());
    shutdownClient->trigger();
    QMessageBox *box = display->getShutdownCountdown()->getShutdownBox();
    QTRY_VERIFY(box->isVisible());
    box->reject();
}

// Two display PCs, one for the drivers and one for the spectators, join the race PC late: the
// first mid-race, the second after the end. Lanes that change no more, a finished leader and
// a parked car, show on them as on the race PC, and so do the start lights and the race
// state; both stay connected side by side.
void TestControllerDisplays::displaysJoiningLateShowWhatTheRacePcShows()
{
    ControllerFixture fixture(CFakeParallelPort::Port::Missing);
    ControllerFixture::makeCurrentRaceway(CRaceLogicHarness::lapRaceway(4));
    const std::unique_ptr<CTempovikMain> racePc = fixture.start();
    CRace *race = racePc->getRace();
    CRaceSettings settings = CRaceLogicHarness::lapLimit(3);
    settings.setAllMaxRounds(true);
    settings.setMaxRoundsStopCounting(true);
    race->setRaceSettings(settings);
    race->clearRaceMembers();
    const QStringList drivers { "Anna", "Ben", "Carla", "Dirk" };
    for (int lane = 0; lane < drivers.size(); ++lane)
        race->addRaceMember(storedDriver(lane + 1, drivers.at(lane)), storedCar(lane + 1, "Audi"));
    emit racePc->getMainWindow()->raceStartQuickRace(race);
    RaceScreenHand hand(*racePc);
    hand.pass(QStringLiteral("Alle Slots"), 1000);
    for (const qint64 at : { 3000, 5000, 7000 })
        hand.pass(QStringLiteral("Slot &3"), at);
    // Lane 3 is finished; the others complete their first lap together.
    hand.pass(QStringLiteral("Alle Slots"), 8000);

    CTempovikNetworkServer *server = racePc->getNetworkServer();
    QSignalSpy connected(server, &CTempovikNetworkServer::clientConnected);
    QSignalSpy disconnected(server, &CTempovikNetworkServer::clientDisconnected);
    const QStringList displayPc { "--connect",
        QStringLiteral("127.0.0.1:%1").arg(server->serverPort()) };
    const std::unique_ptr<CTempovikMain> driversDisplay = fixture.start(displayPc);
    // What a display asks of its screen from its connection on.
    fixture.keepAwake.clear();
    QVERIFY(waitForSignals(connected));
    hand.pass(QStringLiteral("Slot &1"), 11000);
    hand.pass(QStringLiteral("Slot &2"), 11500);

    const auto shown = [](const CTempovikMain &screen) {
        QStringList lanes;
        for (int lane = 0; lane < 4; ++lane)
            lanes << lapsShown(screen, lane) + ' ' + laneLabel(screen, lane, "driverLabel");
        return lanes;
    };
    // The start lights as they look; they have no meta object to find them by.
    const auto lights = [](const CTempovikMain &screen) {
        for (QWidget *widget : screen.getMainWindow()->findChildren<QWidget *>()) {
            if (auto *row = dynamic_cast<CLights *>(widget))
                return row->grab().toImage();
        }
        return QImage();
    };
    const QStringList expected { "002 Anna", "002 Ben", "003 Carla", "001 Dirk" };
    QCOMPARE(shown(*racePc), expected);
    QTRY_COMPARE(shown(*driversDisplay), expected);
    QVERIFY(racePc->getRaceLogic()->isRaceRunning());
    QCOMPARE(lights(*driversDisplay), lights(*racePc));
    // A display that shows a race keeps its screen awake.
    QCOMPARE(fixture.keepAwake, QStringList { "awake" });
    saveScreenshot(*driversDisplay->getMainWindow(), "controller_display_joined_mid_race");

    emit racePc->getMainWindow()->raceStop();
    QVERIFY(!racePc->getRaceLogic()->isRaceRunning());
    // The race PC and the display let their screens sleep again.
    QTRY_COMPARE(fixture.keepAwake, QStringList({ "awake", "may sleep", "may sleep" }));
    const std::unique_ptr<CTempovikMain> spectatorsDisplay = fixture.start(displayPc);
    fixture.keepAwake.clear();
    QVERIFY(waitForSignals(connected, 2));
    QTRY_COMPARE(shown(*spectatorsDisplay), expected);
    QTRY_COMPARE(fixture.keepAwake, QStringList({ "awake", "may sleep" }));
    QCOMPARE(shown(*driversDisplay), expected);
    QCOMPARE(shown(*racePc), expected);
    QCOMPARE(lights(*spectatorsDisplay), lights(*racePc));
    QCOMPARE(lights(*driversDisplay), lights(*racePc));
    const QString ended = QStringLiteral("Rennen wurde beendet");
    QVERIFY2(
        !labelsWith(*spectatorsDisplay, ended).isEmpty(), qPrintable(infoLine(*spectatorsDisplay)));
    QCOMPARE(disconnected.count(), 0);

    saveScreenshot(*racePc->getMainWindow(), "controller_race_pc_after_the_race");
    saveScreenshot(*driversDisplay->getMainWindow(), "controller_display_drivers_after_the_race");
    saveScreenshot(
        *spectatorsDisplay->getMainWindow(), "controller_display_spectators_after_the_race");
}

void TestControllerDisplays::displayClientSurvivesRandomRaceEvents_data()
{
    QTest::addColumn<int>("displayType");
    QTest::addColumn<quint32>("seed");

    QTest::newRow("lanes side by side") << 0 << 20261215u;
    QTest::newRow("lanes as table rows") << 1 << 33u;
}

// A race PC that sends nonsense: race events and power notifications with any lane and any
// values. The display shows what it can, logs the first bad lane once, and goes on showing
// the race.
void TestControllerDisplays::displayClientSurvivesRandomRaceEvents()
{
    QFETCH(int, displayType);
    QFETCH(quint32, seed);
    constexpr int lanes = 4;
    constexpr int events = 250;

    ControllerFixture fixture;
    QTcpServer racePc;
    QVERIFY(racePc.listen(QHostAddress::LocalHost));
    QSignalSpy connected(&racePc, &QTcpServer::newConnection);
    LogCapture log;
    const std::unique_ptr<CTempovikMain> display
        = fixture.start({ "--connect", QStringLiteral("127.0.0.1:%1").arg(racePc.serverPort()) });
    QVERIFY(waitForSignals(connected));
    QTcpSocket *peer = racePc.nextPendingConnection();

    CProgramSettings settings;
    settings.setDisplayType(displayType);
    CRaceSettings race;
    race.setRaceway(CRaceLogicHarness::lapRaceway(lanes));
    QByteArray stream = framed(&CNetworkRecord::writeSettings, settings)
        + framed(&CNetworkRecord::writeRaceSettings, race)
        + framed(&CNetworkRecord::writeRaceStarted);
    CRaceEvent overflowing(CRaceEvent::RaceMemberUpdate);
    overflowing.setTrack(1 << 30);
    stream += framed(&CNetworkRecord::writeRaceEvent, overflowing);
    overflowing.setTrack(std::numeric_limits<qint32>::max());
    stream += framed(&CNetworkRecord::writeRaceEvent, overflowing);
    QRandomGenerator random(seed);
    for (int k = 0; k < events; ++k) {
        stream += framed(&CNetworkRecord::writeRaceEvent, anyRaceEvent(random, lanes));
        if (random.bounded(8) == 0)
            stream += framed(&CNetworkRecord::writeTrackPower, anyNumber(random), bool(random.bounded(2)));
    }
    // Then a sane race again: every lane shows its own lap count.
    for (int lane = 0; lane < lanes; ++lane) {
        CRaceEvent lap(CRaceEvent::RaceMemberUpdate);
        lap.setTrack(lane);
        lap.setLaps(11 * (lane + 1));
        stream += framed(&CNetworkRecord::writeRaceEvent, lap);
    }
    const QString last = QStringLiteral("Letzte Meldung");
    stream += framed(&CNetworkRecord::writeInfoText, last);
    peer->write(stream);

    CTempovikMainDialog *window = display->getMainWindow();
    const auto shown = [window](const QString &text) {
        for (const QLabel *label : window->findChildren<QLabel *>()) {
            if (label->text() == text)
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(shown(last), 20000);
    const QList<CTrackDisplay *> displays = window->findChildren<CTrackDisplay *>();
    for (int lane = 0; lane < lanes; ++lane) {
        const int element = displayType == 1 ? lane + 1 : 2 * lane;
        QCOMPARE(displays.value(element)->findChild<CRichLabel *>(QStringLiteral("lapsLabel"))->text(),
            QStringLiteral("%1").arg(11 * (lane + 1), 3, 10, QLatin1Char('0')));
    }
    QCOMPARE(log.count(QStringLiteral("is no lane of the raceway")), 1);
}

TEMPOVIK_TEST(TestControllerDisplays)
#include "tst_controller.moc"
