#include "CInfoFrame.h"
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
#include "CTempovikNetworkServer.h"
#include "CTempovikPortSimulator.h"
#include "CTournament.h"
#include "CTournamentManager.h"
#include "CTrackDisplay.h"
#include "CTrackSummary.h"
#include "ControllerFixture.h"
#include "Screenshot.h"
#include "SignalWait.h"
#include "TestRegistry.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

namespace {

// The simulator of the controller's race screen on a clock the test sets: presses and
// releases of its buttons reach the race engine stamped with the chosen times.
class SimulatorHand
{
public:
    explicit SimulatorHand(CTempovikMain &controller)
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

QString lapsShown(const CTempovikMain &controller, int lane)
{
    // Lanes stand in every second column, with the captions between them.
    const QList<CTrackDisplay *> displays
        = controller.getMainWindow()->findChildren<CTrackDisplay *>();
    return displays.value(2 * lane)->findChild<CRichLabel *>(QStringLiteral("lapsLabel"))->text();
}

QString infoLine(const CTempovikMain &controller)
{
    QStringList texts;
    for (const QLabel *label : controller.getMainWindow()->findChildren<QLabel *>())
        texts << label->text();
    return texts.filter(QStringLiteral("Simulator")).join(QLatin1Char('|'));
}

} // namespace

// Building the program: the order of start-up, the window, and what a newcomer gets.
class TestControllerStart : public QObject
{
    Q_OBJECT

private slots:
    void interfaceWaitsForTheFirstLoopPass();
    void quickRaceKeepsItsHardwareOverTheFirstLoopPass();
    void windowedStartIsAMaximisedFramedWindowThatEndsTheProgram();
    void newcomerRacesOnTheSimulator_data();
    void newcomerRacesOnTheSimulator();
    void raceScreenOffersTheDialogsAndTheTournamentManager();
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

TEMPOVIK_TEST(TestControllerStart)

// Races run through the program as it is wired: on the race PC and on its display PC.
class TestControllerRaces : public QObject
{
    Q_OBJECT

private slots:
    void racesRunFromTheSimulator_data();
    void racesRunFromTheSimulator();
    void displayClientMirrorsTheRace();
    void summaryShowsTheRaceJustDriven();
    void tournamentHeatShowsItsOwnEndCondition();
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

        SimulatorHand hand(*controller);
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

void TestControllerRaces::displayClientMirrorsTheRace()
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
    SimulatorHand hand(*racePc);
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

// The controller hands the race screen its race summary, which then shows the race just driven.
void TestControllerRaces::summaryShowsTheRaceJustDriven()
{
    ControllerFixture fixture(CFakeParallelPort::Port::Missing);
    const std::unique_ptr<CTempovikMain> controller = fixture.start({ "--quickRace" });
    CTempovikMainDialog *window = controller->getMainWindow();
    SimulatorHand hand(*controller);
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

// A heat runs with the tournament's race settings, and the information panel tells its end
// condition until the heat has ended.
void TestControllerRaces::tournamentHeatShowsItsOwnEndCondition()
{
    ControllerFixture fixture(CFakeParallelPort::Port::Missing);
    const std::unique_ptr<CTempovikMain> controller = fixture.start();
    auto *conditions = static_cast<QGridLayout *>(
        controller->getMainWindow()->findChild<CInfoFrame *>()->findChild<QGroupBox *>()->layout());
    const auto endCondition = [conditions] {
        return qobject_cast<QLabel *>(conditions->itemAtPosition(2, 1)->widget())->text();
    };
    const QString singleRaceEnd = endCondition();

    CTournament *tournament = controller->getTournamentManager()->getTournament();
    CRaceSettings heatSettings;
    heatSettings.setEndType(CRaceSettings::EndByLaps);
    heatSettings.setNumberOfLaps(3);
    tournament->setRaceSettings(heatSettings);
    tournament->setRaceway(CRacewayList().getCurrentRaceway());
    for (const char *name : { "Anna", "Bernd" }) {
        CDriver driver;
        driver.setName(QLatin1String(name));
        tournament->addDriver(driver);
    }
    tournament->resetHeats();
    emit controller->getTournamentManager()->startTournamentRace(tournament->nextHeat()->getRace());
    QVERIFY(controller->getRaceLogic()->isRaceRunning());
    QCOMPARE(endCondition(), QStringLiteral("Ende nach 3 Runden"));
    QVERIFY(singleRaceEnd != endCondition());

    controller->getRaceLogic()->vStop();
    QCOMPARE(endCondition(), singleRaceEnd);
}

TEMPOVIK_TEST(TestControllerRaces)
#include "tst_controller.moc"
