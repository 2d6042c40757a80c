#include "CChampionshipList.h"
#include "CCountdownButton.h"
#include "CDatabaseFixture.h"
#include "CFileSizeLimit.h"
#include "CFolderWrites.h"
#include "CModalDriver.h"
#include "COrdinaryUserRights.h"
#include "CProgramSettings.h"
#include "CRaceLogicHarness.h"
#include "CRacewayList.h"
#include "CTestScope.h"
#include "CTournament.h"
#include "CTournamentList.h"
#include "CTournamentManager.h"
#include "CTournamentSummaryDialog.h"
#include "CWritePlace.h"
#include "ConfigurationRows.h"
#include "DataFolder.h"
#include "DatabaseSeed.h"
#include "EnglishTexts.h"
#include "HeatChangeLook.h"
#include "ResultDialogData.h"
#include "ScreenSize.h"
#include "Screenshot.h"
#include "SqlStatements.h"
#include "StorageTestHelpers.h"
#include "TempovikSettings.h"
#include "TestRegistry.h"
#include "TournamentStorageData.h"
#include "WholeFile.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSqlQuery>
#include <QtTest>

#include <cerrno>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

namespace {

constexpr int Lanes = 3;

// The settings of a tournament before it is run, applied to the manager's tournament.
using Setup = std::function<void(CTournament &)>;

// Three participants on three lanes: three heats by rotation.
void addParticipants(CTournament &tournament, int count)
{
    CDriverList drivers;
    CCarList cars;
    const char *driverNames[] = { "Anna", "Bernd", "Carla" };
    const char *carNames[] = { "Audi R8", "BMW M1", "Capri" };
    for (int participant = 0; participant < count; ++participant) {
        tournament.addDriver(
            drivers.getDriver(drivers.getDriverNameIndex(QLatin1String(driverNames[participant]))));
        tournament.addCar(
            cars.getCarByRow(cars.getCarNameIndex(QLatin1String(carNames[participant]))));
    }
}

// Heats of one lap each.
void threeParticipants(CTournament &tournament)
{
    addParticipants(tournament, 3);
    tournament.setRaceSettings(CRaceLogicHarness::lapLimit(1));
}

// The identity of the test's database, which the files it writes name.
qint32 databaseIdentityHere()
{
    return queryValue("PRAGMA application_id", {}, "databaseIdentityHere").toInt();
}

// The laps of each member of a race.
QList<int> lapsOf(const CRace &race)
{
    QList<int> laps;
    for (int member = 0; member < race.getNumberOfRaceMembers(); ++member)
        laps << race.getRaceMember(member).getLapCount();
    return laps;
}

// A race engine on a raceway of its own, a database with drivers and cars, and the manager
// wired to the engine as the program wires them, by name. Everything the manager and the
// heat change dialog do is written to the log.
class CManagerRig
{
public:
    explicit CManagerRig(const Setup &setup) : harness(CRaceLogicHarness::lapRaceway(Lanes))
    {
        QVERIFY(DatabaseSeed::addDriversAndCars(
            { "Anna", "Bernd", "Carla" }, { "Audi R8", "BMW M1", "Capri" }));
        buildManager();
        setup(*manager->getTournament());
        manager->storeTournament(false);
    }

    // As at a program start: the stored tournament is read by a new manager.
    void buildManager()
    {
        manager.reset();
        manager = std::make_unique<CTournamentManager>();
        manager->loadStoredTournament();
        CTournamentManager *tournaments = manager.get();
        CRaceLogic *engine = &harness.logic();
        QVERIFY(QObject::connect(tournaments, SIGNAL(startTournamentRace(CRace *)), engine,
            SLOT(startTournamentRace(CRace *))));
        QVERIFY(QObject::connect(tournaments, SIGNAL(stopTournamentRace()), engine, SLOT(vStop())));
        QVERIFY(QObject::connect(
            engine, SIGNAL(RaceStopped()), tournaments, SLOT(tournamentRaceFinished())));
        QVERIFY(QObject::connect(
            engine, SIGNAL(RaceCancelled()), tournaments, SLOT(tournamentRaceCancelled())));
        QObject::connect(
            tournaments, &CTournamentManager::startTournamentRace, [this](CRace *race) {
                log << "race " + race->getName();
                races << race;
            });
        QObject::connect(
            tournaments, &CTournamentManager::stopTournamentRace, [this] { log << "stopRace"; });
        QObject::connect(
            tournaments, &CTournamentManager::showTournamentResults, [this] { log << "results"; });
    }

    // Queues the answer to the next modal window, a box of which is saved as that screenshot
    // where one is named.
    void answer(const QString &token, const QString &screenshot = QString())
    {
        if (QStringList { "Ja", "Nein", "Yes", "No", "OK", "Return" }.contains(token)) {
            user.answer([this, token, screenshot](QWidget *box) {
                log << "question " + box->windowTitle();
                if (!screenshot.isEmpty())
                    saveScreenshot(*box, screenshot);
                if (token == "Return") {
                    QTest::keyClick(box, Qt::Key_Return);
                } else if (!CModalDriver::click(box, token)) {
                    log << "no button " + token;
                    box->close();
                }
            });
            return;
        }
        user.answer([this, token](QWidget *dialog) {
            const auto shown = [dialog](const char *name) {
                return dialog->findChild<QWidget *>(QLatin1String(name))->isVisible();
            };
            log << QStringLiteral("ask %1%2%3 @%4 stored %5")
                       .arg(shown("continueButton") ? "C" : "")
                       .arg(shown("repeatButton") ? "R" : "")
                       .arg(shown("abortButton") ? "A" : "")
                       .arg(manager->getTournament()->getCurrentHeatIndex())
                       .arg(storedHeat());
            if (token == "escape") {
                QTest::keyClick(dialog, Qt::Key_Escape);
            } else if (token == "wait") {
                // The countdown's seconds, one tick each.
                auto *button = dialog->findChild<CCountdownButton *>();
                log << button->text();
                while (dialog->isVisible())
                    QMetaObject::invokeMethod(button, "onTimeout");
            } else {
                dialog->findChild<QPushButton *>(token + "Button")->click();
            }
        });
    }

    void act(const QString &action)
    {
        if (action == "start" || action == "stop") {
            manager->tournamentTrigger();
        } else if (action == "finish") {
            // Lane 1 drives the heat's one lap.
            for (int pass = 0; pass < 2; ++pass) {
                tick += 3000;
                harness.sensorSet({ CRacewayIo::lapSensorOfTrack(0) }, tick);
            }
        } else if (action == "cancel") {
            harness.logic().vStop();
        } else if (action == "restart") {
            buildManager();
        } else if (action == "raceway") {
            switchRaceway();
        } else if (action == "narrow") {
            // The current raceway, as the wizard leaves it with a lane fewer.
            harness.setCurrentRaceway(CRaceLogicHarness::lapRaceway(Lanes - 1));
        } else {
            QFAIL(qPrintable("unknown action " + action));
        }
    }

    // Actions with the answers that follow them in the script, queued before the action.
    void run(const QStringList &script)
    {
        const QStringList actions { "start", "stop", "finish", "cancel", "restart", "raceway",
            "narrow" };
        for (int step = 0; step < script.size(); ++step) {
            const QString action = script.at(step);
            QVERIFY2(actions.contains(action), qPrintable(action + " is no action"));
            while (step + 1 < script.size() && !actions.contains(script.at(step + 1)))
                answer(script.at(++step));
            act(action);
            QCOMPARE(user.pendingAnswers(), 0);
        }
        QVERIFY(user.unexpected().isEmpty());
    }

    // The tournament rows: temporary, current heat, in progress, status.
    static QStringList storedRows()
    {
        QStringList rows;
        QSqlQuery query(QStringLiteral("SELECT tempRecord, currentHeatCounter, inProgress, "
                                       "tournamentStatus FROM tournaments ORDER BY id"));
        while (query.next()) {
            rows << QStringLiteral("%1|%2|%3|%4")
                        .arg(query.value(0).toInt())
                        .arg(query.value(1).toInt())
                        .arg(query.value(2).toInt())
                        .arg(query.value(3).toInt());
        }
        return rows;
    }

    static int storedHeat()
    {
        return queryValue(QStringLiteral("SELECT currentHeatCounter FROM tournaments WHERE "
                                         "tempRecord = 1"),
            {}, "storedHeat")
            .toInt();
    }

    void switchRaceway()
    {
        CRacewayList raceways;
        CRaceway other = CRaceLogicHarness::lapRaceway(Lanes);
        other.setName("Zweitbahn");
        QVERIFY(raceways.storeRaceway(other));
        for (int row = 0; row < CRacewayList::getRacewayCount(); ++row) {
            if (raceways.getRacewayOfRow(row).getName() == "Zweitbahn")
                raceways.setCurrentRaceway(row);
        }
    }

    CRaceLogicHarness harness;
    CModalDriver user;
    std::unique_ptr<CTournamentManager> manager;
    QStringList log;
    QList<QPointer<CRace>> races;
    // The sensors' clock.
    quint32 tick = 1000;
};

// "Herbstpokal" with three participants and three heats.
void autumnCup(CTournament &tournament)
{
    threeParticipants(tournament);
    tournament.setName("Herbstpokal");
}

// What the message about "Herbstpokal" paused after its first heat tells it holds.
const QString autumnCupHeld = "Neben dem geladenen Wettkampf ist der Wettkampf \"Herbstpokal\" "
                              "gespeichert: 3 Teilnehmer, 1 von 3 Läufen gefahren.";

// Saves a screenshot of the message about another stored tournament and closes it.
CModalDriver::Answer answerKeptApartMessage(const QString &screenshot)
{
    return [screenshot](QWidget *box) {
        saveScreenshot(*box, screenshot);
        CModalDriver::click(box, "OK");
    };
}

// The last heat row of the tournament id is put aside: a start refuses the tournament as one
// whose heats fall short of its plan, until restoreHeatPutAside puts the row back as it was.
bool putLastHeatAside(CDatabaseFixture &file, int id)
{
    return file.execute(QStringLiteral("CREATE TABLE awayHeat AS SELECT * FROM tournamentHeats "
                                       "WHERE id = (SELECT MAX(id) FROM tournamentHeats WHERE "
                                       "tournamentId = %1)")
                            .arg(id))
        && file.execute("DELETE FROM tournamentHeats WHERE id = (SELECT id FROM awayHeat)");
}

bool restoreHeatPutAside(CDatabaseFixture &file)
{
    return file.execute("INSERT INTO tournamentHeats SELECT * FROM awayHeat")
        && file.execute("DROP TABLE awayHeat");
}

// What the message of a stored tournament refused at a start says after why.
QString keptInTheDatabase()
{
    return " Er bleibt in der Datenbank "
        + QDir::toNativeSeparators(QFileInfo("tempovik.db").absoluteFilePath())
        + " gespeichert, wie er ist; der Wettkampf, den Sie jetzt bearbeiten, wird getrennt "
          "davon gespeichert. Diese Meldung erscheint erst wieder, wenn er sich ändert.";
}

// "Herbstpokal", paused after its first heat, is refused at a program start: one of its heat
// rows is away while it is read, and back after. With `participantsSetUp` the user confirms
// "Winterpokal" with that many participants in its place. The stored "Herbstpokal", as it
// was before.
QJsonObject refuseAutumnCupOnce(
    CManagerRig &rig, CDatabaseFixture &file, std::optional<int> participantsSetUp)
{
    rig.run({ "start", "continue", "finish", "abort" });
    const QJsonObject autumn = CTournamentList().loadTournamentById(1).toJson();
    CTournamentManager refusing;
    refusing.startReadingStoredTournament();
    // The first pass of the event loop reads the tournament's own row, counting its heats.
    QCoreApplication::processEvents();
    [&] {
        QVERIFY(putLastHeatAside(file, 1));
        const int answeredBefore = rig.user.titles().size();
        rig.user.clickButton("OK");
        refusing.finishReadingStoredTournament();
        QCOMPARE(rig.user.titles().size(), answeredBefore + 1);
        QVERIFY(restoreHeatPutAside(file));
        if (participantsSetUp) {
            rig.user.answer([&participantsSetUp](QWidget *dialog) {
                QVERIFY(CModalDriver::fill(dialog, "nameEdit", "Winterpokal"));
                for (int participant = 0; participant < *participantsSetUp; ++participant)
                    dialog->findChild<QAbstractButton *>("addParticipantButton")->click();
                CModalDriver::click(dialog, "&Ok");
            });
            refusing.showConfigureTournament(nullptr);
        }
        QCOMPARE(CTournamentList().loadTournamentById(1).toJson(), autumn);
    }();
    return autumn;
}

// A tournament of that name with the first `participants` of the rig's drivers, planned on the
// current raceway, stored in a temporary row of its own after every other: its id.
int storeApart(const QString &name, int participants = 2)
{
    CTournament tournament;
    tournament.setName(name);
    addParticipants(tournament, participants);
    tournament.setRaceSettings(CRaceLogicHarness::lapLimit(1));
    tournament.setRaceway(CRacewayList().getCurrentRaceway());
    tournament.resetHeats();
    return CTournamentList().addTournament(tournament, true);
}

QStringList tournamentFiles()
{
    return QDir(defaultDataFolder()).entryList({ "*.tournament" }, QDir::Files);
}

// The file a message says a tournament was written to.
QString fileNamedIn(const QString &text)
{
    return QDir::fromNativeSeparators(
        QRegularExpression("Datei (.+) geschrieben").match(text).captured(1));
}

// The tournament "Wettkampf laden" reads from the file.
QJsonObject loadedFrom(const QString &fileName)
{
    CTournamentManager loading;
    loading.loadTournamentFromJson(fileName);
    return loading.getTournament()->toJson();
}

// "Herbstpokal", paused after its first heat, and "Winterpokal" stored after it: a start shows
// "Winterpokal" and tells of "Herbstpokal".
void tellOfAutumnCupBesideWinterCup(CManagerRig &rig)
{
    rig.run({ "start", "continue", "finish", "abort" });
    QCOMPARE(storeApart("Winterpokal"), 2);
    rig.user.clickButton("OK");
    rig.act("restart");
    QCOMPARE(rig.manager->getTournament()->getName(), QString("Winterpokal"));
    QVERIFY(rig.user.texts().constLast().startsWith(autumnCupHeld));
}

// Each driver's sensor passes in the current heat, as ticks after `start`, on the lane the heat
// gives the driver. The heat ends with its first lane to complete the laps.
void driveHeat(CManagerRig &rig, quint32 start, const QHash<QString, QList<quint32>> &passes)
{
    const CTournament *tournament = rig.manager->getTournament();
    const CTournamentHeat *heat = tournament->getCurrentHeat();
    QMap<quint32, QList<int>> sensorsAt;
    for (int lane = 0; lane < Lanes; ++lane) {
        const QString driver = tournament->getDriver(heat->getParticipant(lane)).getName();
        for (const quint32 pass : passes.value(driver))
            sensorsAt[start + pass] << CRacewayIo::lapSensorOfTrack(lane);
    }
    for (auto set = sensorsAt.cbegin(); set != sensorsAt.cend(); ++set)
        rig.harness.sensorSet(set.value(), set.key());
}

// The standings rows of the results window on the manager's tournament, of those columns: by
// default driver, laps, best lap, average lap time and points.
QStringList resultsWindowRows(CManagerRig &rig,
    const QList<const char *> &columns = { "driver", "laps", "bestLap", "average", "points" })
{
    CProgramSettings settings;
    CTournamentSummaryDialog results(&settings);
    QStringList rows;
    rig.user.answer([&rows, &columns](QWidget *window) {
        rows = standingsCells(window, columns);
        qobject_cast<QDialog *>(window)->reject();
    });
    results.showResults(rig.manager->getTournament());
    return rows;
}

} // namespace

Q_DECLARE_METATYPE(CRaceSettings)

class TestTournamentManager : public QObject
{
    Q_OBJECT

private slots:
    void scripts_data();
    void scripts();
    void repeatRunsAFreshRaceOfTheHeat();
    void newManagerGoesOnWhereTheStoredOneStood();
    void storedTournamentIsNotReadOverARunningOne();
    void storeWhileTheStoredOneIsReadKeepsIt();
    void refusedTournamentIsKeptApart_data();
    void refusedTournamentIsKeptApart();
    void storedTournamentShortOfAHeatIsRefused_data();
    void storedTournamentShortOfAHeatIsRefused();
    void pausedTournamentCountsTheHeatsRun();
    void laterHeatsAreStoredOneByOne();
    void fileRoundTrip();
    void fileTournamentIsReadAtTheNextStart_data();
    void fileTournamentIsReadAtTheNextStart();
    void badFilesLeaveTheTournament_data();
    void badFilesLeaveTheTournament();
    void fileOfTheLargestSizeIsLoaded_data();
    void fileOfTheLargestSizeIsLoaded();
    void configurationIsStored();
    void englishTexts();
    void heatsRunInAnotherLanguageReadInTheLanguageShown_data();
    void heatsRunInAnotherLanguageReadInTheLanguageShown();
    void nextHeatStartsInsideTheEngineReport_data();
    void nextHeatStartsInsideTheEngineReport();
};

// A tournament started again: a finished one, and one stopped during a heat.
class TestTournamentStartedAgain : public QObject
{
    Q_OBJECT

private slots:
    void finishedTournamentKeepsItsResultsUnlessTheyMayGo_data();
    void finishedTournamentKeepsItsResultsUnlessTheyMayGo();
    void stoppedHeatShowsThePositionsOfTheLapsDriven_data();
    void stoppedHeatShowsThePositionsOfTheLapsDriven();
    void heatWithoutALapLeavesTheAverageAsDriven();
    void heatsRunAreKeptBeforeTheyArePlannedAnew_data();
    void heatsRunAreKeptBeforeTheyArePlannedAnew();
    void pausedTournamentGoesOnUnderTheNamesStoredNow_data();
    void pausedTournamentGoesOnUnderTheNamesStoredNow();
};

// Tournament files saved onto a medium that takes only part of them, or wherever the user may
// write, and in the run that migrated the database.
class TestTournamentFileSaves : public QObject
{
    Q_OBJECT

private slots:
    void fileNotTakenWholeIsNotWritten_data();
    void fileNotTakenWholeIsNotWritten();
    void saveIsWrittenOrToldWhyNot_data();
    void saveIsWrittenOrToldWhyNot();
    void saveInTheRunThatMigratedTheDatabaseNamesIt();
};

// The temporary rows besides the one a start shows: which one it shows, how the others are
// written to files and told of, and how a refused one is told of.
class TestTournamentsKeptApart : public QObject
{
    Q_OBJECT

private slots:
    void tournamentWorkedOnLastIsShownAfterARefusal_data();
    void tournamentWorkedOnLastIsShownAfterARefusal();
    void olderTournamentIsShownWhereTheNewerIsRefused();
    void tournamentStoredLastWithoutParticipantsIsShown_data();
    void tournamentStoredLastWithoutParticipantsIsShown();
    void tournamentWorkedOnAgainIsWrittenAndToldOfAgain();
    void startEndedWhileItsMessageWaitsTellsAgain_data();
    void startEndedWhileItsMessageWaitsTellsAgain();
    void tournamentOfAnEarlierDatabaseDoesNotHideOneOfItsId();
    void tournamentsKeptApartAreToldOfInOneMessage();
    void tournamentOfALongNameIsWritten_data();
    void tournamentOfALongNameIsWritten();
    void tournamentKeptApartIsWrittenAtALaterStartWhenItsFileFails_data();
    void tournamentKeptApartIsWrittenAtALaterStartWhenItsFileFails();
    void refusedTournamentIsToldOfOnceUntilItChanges();
    void englishTextOfAnotherStoredTournament();
};

void TestTournamentManager::scripts_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("expected");
    // The current heat, whether in progress, the status, whether running.
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("rows");

    const Setup plain = threeParticipants;
    const QStringList finished { "stopRace", "results" };
    QTest::newRow("continued to the end")
        << plain
        << QStringList { "start", "continue", "finish", "continue", "finish", "continue", "finish" }
        << QStringList { "ask CA @0 stored -1", "race 1. Lauf", "ask CRA @1 stored 0",
               "race 2. Lauf", "ask CRA @2 stored 1", "race 3. Lauf" }
            + finished
        << "2 0 2 0" << QStringList { "1|2|0|2" };
    QTest::newRow("heat repeated") << plain
                                   << QStringList { "start", "continue", "finish", "repeat",
                                          "finish", "continue", "finish", "continue", "finish" }
                                   << QStringList { "ask CA @0 stored -1", "race 1. Lauf",
                                          "ask CRA @1 stored 0", "race 1. Lauf",
                                          "ask CRA @1 stored 0", "race 2. Lauf",
                                          "ask CRA @2 stored 1", "race 3. Lauf" }
            + finished << "2 0 2 0" << QStringList { "1|2|0|2" };
    QTest::newRow("aborted before the first heat")
        << plain << QStringList { "start", "abort" }
        << QStringList { "ask CA @0 stored -1", "stopRace" } << "-1 1 1 0"
        << QStringList { "1|-1|1|1" };
    QTest::newRow("closed between heats, then continued")
        << plain << QStringList { "start", "continue", "finish", "escape", "start", "continue" }
        << QStringList { "ask CA @0 stored -1", "race 1. Lauf", "ask CRA @1 stored 0", "stopRace",
               "ask CRA @1 stored 0", "race 2. Lauf" }
        << "1 1 1 1" << QStringList { "1|0|1|1" };
    // The interrupted heat is the last one on resuming; its race reports to no one.
    QTest::newRow("stopped during a heat, resumed")
        << plain
        << QStringList { "start", "continue", "stop", "start", "continue", "finish", "abort" }
        << QStringList { "ask CA @0 stored -1", "race 1. Lauf", "stopRace", "ask CRA @1 stored 0",
               "race 2. Lauf", "ask CRA @2 stored 1", "stopRace" }
        << "1 1 1 0" << QStringList { "1|1|1|1" };
    QTest::newRow("stopped during a heat, repeated")
        << plain << QStringList { "start", "continue", "stop", "start", "repeat" }
        << QStringList { "ask CA @0 stored -1", "race 1. Lauf", "stopRace", "ask CRA @1 stored 0",
               "race 1. Lauf" }
        << "0 1 1 1" << QStringList { "1|0|1|1" };
    const QStringList pausedAfterHeatOne { "start", "continue", "finish", "abort" };
    const QStringList askedAfterHeatOne { "ask CA @0 stored -1", "race 1. Lauf",
        "ask CRA @1 stored 0", "stopRace",
        "question Wettkampf auf aktuelle Rennstrecke anpassen?" };
    QTest::newRow("other raceway: Return keeps the heats run")
        << plain << pausedAfterHeatOne + QStringList { "raceway", "start", "Return" }
        << askedAfterHeatOne + QStringList { "stopRace" } << "0 1 1 0"
        << QStringList { "1|0|1|1" };
    // On another raceway, or on its own with a lane fewer than its heats use (the participant of
    // the lane gone would get no lap), "Ja" plans the heats anew once the heat run went to a file,
    // which a message names.
    for (const auto &[change, label] : { std::pair("raceway", "other raceway"),
             std::pair("narrow", "its raceway narrowed") }) {
        QTest::addRow("%s: no", label)
            << plain << pausedAfterHeatOne + QStringList { change, "start", "Nein" }
            << askedAfterHeatOne + QStringList { "stopRace" } << "0 1 1 0"
            << QStringList { "1|0|1|1" };
        QTest::addRow("%s: yes, planned anew", label)
            << plain << pausedAfterHeatOne + QStringList { change, "start", "Ja", "OK", "continue" }
            << askedAfterHeatOne
                + QStringList { "question Wettkampf starten", "ask CA @0 stored 0", "race 1. Lauf" }
            << "0 1 1 1" << QStringList { "1|0|1|1" };
    }
    const QStringList toLastHeat { "start", "continue", "finish", "continue", "finish",
        "continue" };
    const QStringList lastHeatStarted { "ask CA @0 stored -1", "race 1. Lauf",
        "ask CRA @1 stored 0", "race 2. Lauf", "ask CRA @2 stored 1", "race 3. Lauf" };
    QTest::newRow("last heat cancelled, repeated")
        << plain << toLastHeat + QStringList { "cancel", "repeat", "finish" }
        << lastHeatStarted + QStringList { "ask RA @2 stored 2", "race 3. Lauf" } + finished
        << "2 0 2 0" << QStringList { "1|2|0|2" };
    QTest::newRow("last heat cancelled, paused, resumed")
        << plain << toLastHeat + QStringList { "cancel", "abort", "start", "repeat", "finish" }
        << lastHeatStarted
            + QStringList { "ask RA @2 stored 2", "stopRace", "ask RA @2 stored 2", "race 3. Lauf" }
            + finished
        << "2 0 2 0" << QStringList { "1|2|0|2" };
    QTest::newRow("automatic heat transition")
        << Setup([](CTournament &tournament) {
               threeParticipants(tournament);
               CTournamentSettings settings = tournament.getSettings();
               settings.setUseAutomaticHeatTransition(true);
               settings.setAutomaticHeatTransitionTime(QTime(1, 0, 2));
               tournament.setSettings(settings);
           })
        << QStringList { "start", "wait", "finish", "wait", "stop" }
        << QStringList { "ask CA @0 stored -1", "Fortfahren in 2s", "race 1. Lauf",
               "ask CRA @1 stored 0", "Fortfahren in 2s", "race 2. Lauf", "stopRace" }
        << "1 1 1 0" << QStringList { "1|1|1|1" };
    QTest::newRow("championship tournament finished")
        << Setup([](CTournament &tournament) {
               threeParticipants(tournament);
               tournament.setChampionshipId(7);
           })
        << QStringList { "start", "continue", "finish", "continue", "finish", "continue", "finish" }
        << QStringList { "ask CA @0 stored -1", "race 1. Lauf", "ask CRA @1 stored 0",
               "race 2. Lauf", "ask CRA @2 stored 1", "race 3. Lauf" }
            + finished
        << "2 0 2 0" << QStringList { "1|2|0|2", "0|2|0|2" };
    QTest::newRow("no participants") << Setup([](CTournament &) {}) << QStringList { "start", "OK" }
                                     << QStringList { "question Wettkampf starten", "stopRace" }
                                     << "-1 0 0 0" << QStringList { "1|-1|0|0" };
    QTest::newRow("participants all \"---\"") << Setup([](CTournament &tournament) {
        for (int participant = 0; participant < 3; ++participant) {
            tournament.addDriver(CDriver());
            tournament.addCar(CCar());
        }
    }) << QStringList { "start", "OK" } << QStringList { "question Wettkampf starten", "stopRace" }
                                              << "-1 0 0 0" << QStringList { "1|-1|0|0" };
}

void TestTournamentManager::scripts()
{
    QFETCH(Setup, setup);
    QFETCH(QStringList, script);
    QFETCH(QStringList, expected);
    QFETCH(QString, state);
    QFETCH(QStringList, rows);

    CManagerRig rig(setup);
    rig.run(script);
    QCOMPARE(rig.log, expected);
    const CTournament *tournament = rig.manager->getTournament();
    QCOMPARE(QStringLiteral("%1 %2 %3 %4")
                 .arg(tournament->getCurrentHeatIndex())
                 .arg(tournament->isInProgress())
                 .arg(tournament->getTournamentStatus())
                 .arg(rig.manager->isRunning()),
        state);
    QCOMPARE(CManagerRig::storedRows(), rows);
    QCOMPARE(rig.harness.logic().isRaceRunning(), rig.manager->isRunning());
}

void TestTournamentManager::repeatRunsAFreshRaceOfTheHeat()
{
    CManagerRig rig(threeParticipants);
    rig.run({ "start", "continue", "finish", "repeat" });
    QCOMPARE(rig.races.size(), 2);
    // The first run's race went with its results; the heat holds the new one.
    QVERIFY(rig.races.first().isNull());
    CRace *race = rig.races.last();
    QCOMPARE(race, rig.manager->getTournament()->getHeat(0)->getRace());
    for (int member = 0; member < race->getNumberOfRaceMembers(); ++member)
        QCOMPARE(race->getRaceMember(member).getPlannedLane(), member);
    QCOMPARE(rig.harness.logic().getRaceMemberLogic(0).raceMember(), race->getRaceMemberObject(0));
}

void TestTournamentManager::newManagerGoesOnWhereTheStoredOneStood()
{
    CManagerRig rig(threeParticipants);
    // After heat 2 the program ends while the window asks: what was stored before it is read
    // by the next program start, which continues with heat 3 and the results of heat 2.
    rig.run({ "start", "continue", "finish", "continue", "finish", "escape", "restart", "start",
        "continue", "finish" });
    QCOMPARE(rig.log.mid(4),
        (QStringList { "ask CRA @2 stored 1", "stopRace", "ask CRA @2 stored 1", "race 3. Lauf",
            "stopRace", "results" }));
    const CTournament *tournament = rig.manager->getTournament();
    QCOMPARE(tournament->getTournamentStatus(), CTournament::Finished);
    for (int heat = 0; heat < 3; ++heat) {
        const CRace *race = tournament->getHeat(heat)->getRace();
        QVERIFY(race);
        QCOMPARE(race->getName(), QStringLiteral("%1. Lauf").arg(heat + 1));
        QVERIFY(race->getRaceStartTimeAndDate().isValid());
    }
}

// The stored tournament is read after the race screen's first paint; one the user started
// before that keeps running on its heat's race.
void TestTournamentManager::storedTournamentIsNotReadOverARunningOne()
{
    CManagerRig rig(threeParticipants);
    rig.run({ "start", "continue" });
    const QPointer<CRace> running = rig.races.last();
    rig.manager->loadStoredTournament();
    QVERIFY(running);
    QCOMPARE(rig.manager->getTournament()->getCurrentHeat()->getRace(), running.data());
    rig.run({ "finish", "continue" });
    QCOMPARE(rig.log.constLast(), QString("race 2. Lauf"));
}

// The program reads the stored tournament a part at a time: a store meanwhile reads the rest
// first, and never writes the part read so far over it.
void TestTournamentManager::storeWhileTheStoredOneIsReadKeepsIt()
{
    CManagerRig rig(threeParticipants);
    CTournamentManager reading;
    reading.startReadingStoredTournament();
    reading.storeTournament(false);
    QCOMPARE(reading.getTournament()->getDriverCount(), 3);
    QCOMPARE(CTournamentList().loadTournament(0).getDriverCount(), 3);
}

void TestTournamentManager::refusedTournamentIsKeptApart_data()
{
    // Written over the stored tournament before the program starts again.
    QTest::addColumn<std::function<void(CTournament &)>>("change");
    // Run once the program read the tournament's own row.
    QTest::addColumn<QString>("goneWhileRead");
    // What the message says before where the tournament is kept.
    QTest::addColumn<QString>("refusal");

    QTest::newRow("a heat's row gone while read")
        << std::function<void(CTournament &)>([](CTournament &) {})
        << "DELETE FROM tournamentHeats WHERE id = (SELECT MAX(id) FROM tournamentHeats)"
        << "Der gespeicherte Wettkampf \"Herbstpokal\" wird nicht geladen: Nicht alle seine "
           "Läufe ließen sich lesen.";
    QTest::newRow("beyond the participant limit")
        << std::function<void(CTournament &)>([](CTournament &tournament) {
               while (!tournament.hasTooManyParticipants())
                   tournament.addDriver(tournament.getDriver(0));
           })
        << QString()
        << "Der gespeicherte Wettkampf \"Herbstpokal\" mit 1001 Teilnehmern und 3 Läufen wird "
           "nicht geladen. Ein Wettkampf kann höchstens 1000 Teilnehmer haben.";
    QTest::newRow("race settings beyond the bounds")
        << std::function<void(CTournament &)>(
               [](CTournament &tournament) { tournament = withLapLimit(tournament, 0); })
        << QString()
        << "Der gespeicherte Wettkampf \"Herbstpokal\" wird nicht geladen: Seine "
           "Renneinstellungen enthalten für numberOfLaps einen Wert außerhalb von 1 bis 9999.";
}

// At the next program start the stored tournament, paused after its first heat, is refused.
// Starting and configuring the default tournament loaded in its place store it in a row of its
// own and leave the refused one's rows as they were; the start after reads the row stored
// last, and tells nothing of the refused one, which still does not read.
void TestTournamentManager::refusedTournamentIsKeptApart()
{
    QFETCH(std::function<void(CTournament &)>, change);
    QFETCH(QString, goneWhileRead);
    QFETCH(QString, refusal);

    CManagerRig rig(autumnCup);
    rig.run({ "start", "continue", "finish", "abort" });
    CTournamentList stored;
    CTournament changed = stored.loadTournament(0);
    change(changed);
    QCOMPARE(stored.update(changed), 1);
    CDatabaseFixture file(QStringLiteral("tempovik.db"));

    CTournamentManager restarted;
    restarted.startReadingStoredTournament();
    if (!goneWhileRead.isEmpty()) {
        // The first pass of the event loop reads the tournament's own row, counting its heats.
        QCoreApplication::processEvents();
        QVERIFY(file.execute(goneWhileRead));
    }
    const QStringList refusedRows = tournamentRows(file, 1);
    const int answeredBefore = rig.user.titles().size();
    rig.user.clickButton("OK");
    rig.user.clickButton("OK");
    restarted.tournamentTrigger();
    rig.user.answer([](QWidget *dialog) {
        dialog->findChild<QAbstractButton *>("addParticipantButton")->click();
        dialog->findChild<QAbstractButton *>("addParticipantButton")->click();
        CModalDriver::click(dialog, "&Ok");
    });
    restarted.showConfigureTournament(nullptr);
    QCOMPARE(tournamentRows(file, 1), refusedRows);
    QCOMPARE(CManagerRig::storedRows(), (QStringList { "1|0|1|1", "1|-1|0|0" }));
    QCOMPARE(rig.user.titles().mid(answeredBefore, 2),
        (QStringList { "Wettkampf laden", "Wettkampf starten" }));
    QCOMPARE(rig.user.texts().at(answeredBefore), refusal + keptInTheDatabase());

    const int answeredAtTheRefusal = rig.user.titles().size();
    CTournamentManager next;
    next.loadStoredTournament();
    QCOMPARE(next.getTournament()->getId(), 2);
    QCOMPARE(next.getTournament()->getDriverCount(), 2);
    QCOMPARE(rig.user.titles().size(), answeredAtTheRefusal);
    QVERIFY(rig.user.unexpected().isEmpty());
}

void TestTournamentManager::storedTournamentShortOfAHeatIsRefused_data()
{
    QTest::addColumn<QStringList>("script");
    // The place of the heat row removed among the tournament's three.
    QTest::addColumn<int>("heatGone");
    // What the refusal tells after the tournament's name.
    QTest::addColumn<QString>("refusal");

    const QStringList paused { "start", "continue", "finish", "abort" };
    const QStringList finished { "start", "continue", "finish", "continue", "finish", "continue",
        "finish" };
    const char *places[] = { "first", "middle", "last" };
    for (int heat = 0; heat < 3; ++heat) {
        QTest::addRow("running, %s heat gone", places[heat])
            << paused << heat
            << "Gespeichert sind 2 Läufe, sein Modus plant für 3 Teilnehmer aber mindestens 3.";
        QTest::addRow("finished, %s heat gone", places[heat])
            << finished << heat << "Er steht beim 3. Lauf, gespeichert sind aber 2 Läufe.";
    }
}

// One of its heat rows gone from the database between two program starts (a damaged file, an
// interrupted copy), the tournament is refused, telling the heats it holds: loaded, it would
// give its later heats the names of earlier ones, and while running its next store would keep
// the shorter plan. The tournament set up in its place is stored apart.
void TestTournamentManager::storedTournamentShortOfAHeatIsRefused()
{
    QFETCH(QStringList, script);
    QFETCH(int, heatGone);
    QFETCH(QString, refusal);

    CManagerRig rig(autumnCup);
    rig.run(script);
    CDatabaseFixture file(QStringLiteral("tempovik.db"));
    QVERIFY(file.execute(QStringLiteral("DELETE FROM tournamentHeats WHERE id = (SELECT id FROM "
                                        "tournamentHeats ORDER BY id LIMIT 1 OFFSET %1)")
                             .arg(heatGone)));
    const QStringList rows = tournamentRows(file, 1);

    const int answeredBefore = rig.user.titles().size();
    rig.user.clickButton("OK");
    rig.act("restart");
    QCOMPARE(rig.user.pendingAnswers(), 0);
    QCOMPARE(rig.user.titles().mid(answeredBefore), QStringList { "Wettkampf laden" });
    QCOMPARE(rig.user.texts().at(answeredBefore),
        "Der gespeicherte Wettkampf \"Herbstpokal\" wird nicht geladen: " + refusal
            + keptInTheDatabase());
    QCOMPARE(rig.manager->getTournament()->toJson(), CTournament().toJson());

    rig.user.answer([](QWidget *dialog) {
        dialog->findChild<QAbstractButton *>("addParticipantButton")->click();
        CModalDriver::click(dialog, "&Ok");
    });
    rig.manager->showConfigureTournament(nullptr);
    QCOMPARE(tournamentRows(file, 1), rows);
    QCOMPARE(CManagerRig::storedRows().size(), 2);
}

void TestTournamentsKeptApart::tournamentWorkedOnLastIsShownAfterARefusal_data()
{
    QTest::addColumn<bool>("setUpAnother");
    // The tournament shown at each later start, and the id of the row stores go to then.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("storedTo");
    // What the settings store holds of tournaments told of before; "<start>" stands for the
    // stored start of "Herbstpokal".
    QTest::addColumn<QStringList>("toldOf");
    // Whether the first later start writes "Herbstpokal" to a file and tells of it.
    QTest::addColumn<bool>("told");

    QTest::newRow("another one set up") << true << "Winterpokal" << 2 << QStringList() << true;
    // The program told of row 1 of the database it kept before this one.
    QTest::newRow("another one set up, the id told of in an earlier database")
        << true << "Winterpokal" << 2 << QStringList { "1|Sommerpokal|2023-07-01T10:15:30" }
        << true;
    // A program that marked each row told of once, whatever it held, told of this one.
    QTest::newRow("another one set up, told of by the program before")
        << true << "Winterpokal" << 2 << QStringList { "1|Herbstpokal|<start>" } << false;
    QTest::newRow("nothing set up") << false << "Herbstpokal" << 1 << QStringList() << false;
}

// The start after the refusal shows the tournament the user set up in its place, if any, and
// its stores go to the row read. "Herbstpokal", kept apart and read whole again, is written
// once to a tournament file that "Wettkampf laden" reads, and the user is told once, also
// across starts.
void TestTournamentsKeptApart::tournamentWorkedOnLastIsShownAfterARefusal()
{
    QFETCH(bool, setUpAnother);
    QFETCH(QString, shown);
    QFETCH(int, storedTo);
    QFETCH(QStringList, toldOf);
    QFETCH(bool, told);

    CManagerRig rig(autumnCup);
    CDatabaseFixture file(QStringLiteral("tempovik.db"));
    const QJsonObject autumn
        = refuseAutumnCupOnce(rig, file, setUpAnother ? std::optional<int>(2) : std::nullopt);
    QVERIFY(!QTest::currentTestFailed());
    const int rows = tournamentRows(file).size();
    if (!toldOf.isEmpty()) {
        toldOf.replaceInStrings(
            "<start>", file.rows("SELECT date FROM tournaments WHERE id = 1").value(0));
        QSettings(QSettings::NativeFormat, QSettings::UserScope,
            TempovikSettings::organisationName(), TempovikSettings::applicationName())
            .setValue("tournament/OtherTemporaryRecordsToldOf", toldOf);
    }

    const QDir dataFolder(defaultDataFolder());
    for (int start = 0; start < 2; ++start) {
        const int answeredBefore = rig.user.titles().size();
        if (told && start == 0)
            rig.user.answer(answerKeptApartMessage("kept_apart_tournament_written"));
        CTournamentManager later;
        later.loadStoredTournament();
        QCOMPARE(later.getTournament()->getName(), shown);
        QCOMPARE(rig.user.pendingAnswers(), 0);
        QVERIFY(rig.user.unexpected().isEmpty());
        const QStringList files = tournamentFiles();
        QCOMPARE(files.size(), told ? 1 : 0);
        if (told && start == 0) {
            const QString written = dataFolder.filePath(files.value(0));
            QCOMPARE(rig.user.titles().mid(answeredBefore),
                QStringList { "Weiterer Wettkampf gespeichert" });
            QCOMPARE(rig.user.texts().at(answeredBefore),
                autumnCupHeld + " Er wurde in die Datei " + QDir::toNativeSeparators(written)
                    + " geschrieben, aus der ihn \"Wettkampf laden\" im Menü \"Wettkampf\" "
                      "lädt. Diese Meldung erscheint nur einmal.");
            CTournamentManager loading;
            loading.loadTournamentFromJson(written);
            QCOMPARE(loading.getTournament()->toJson(), autumn);
        } else {
            QCOMPARE(rig.user.titles().size(), answeredBefore);
        }
        later.storeTournament(false);
        QCOMPARE(later.getTournament()->getId(), storedTo);
        QCOMPARE(tournamentRows(file).size(), rows);
    }
    QCOMPARE(CTournamentList().loadTournamentById(1).toJson(), autumn);
}

void TestTournamentsKeptApart::tournamentKeptApartIsWrittenAtALaterStartWhenItsFileFails_data()
{
    QTest::addColumn<bool>("mediumFull");
    QTest::addColumn<QString>("cause");
    QTest::newRow("the data folder's place taken by a file") << false << qt_error_string(EEXIST);
    QTest::newRow("a medium that takes part of the file") << true << "kein Platz frei";
}

// Where the tournament file cannot be written, the user is told so, not that it was, and the
// next start tries again.
void TestTournamentsKeptApart::tournamentKeptApartIsWrittenAtALaterStartWhenItsFileFails()
{
    QFETCH(bool, mediumFull);
    QFETCH(QString, cause);

    CManagerRig rig(autumnCup);
    CDatabaseFixture file(QStringLiteral("tempovik.db"));
    refuseAutumnCupOnce(rig, file, 2);
    QVERIFY(!QTest::currentTestFailed());
    // A file where the data folder belongs takes no file of its own.
    QFile blocking(defaultDataFolder());
    QVERIFY(QDir().mkpath(QFileInfo(blocking).path()));
    if (!mediumFull) {
        QVERIFY(blocking.open(QIODevice::WriteOnly));
        blocking.close();
    }

    const int answeredBefore = rig.user.titles().size();
    if (mediumFull)
        rig.user.clickButton("OK");
    else
        rig.user.answer(answerKeptApartMessage("kept_apart_tournament_not_written"));
    {
        std::optional<CFileSizeLimit> medium;
        if (mediumFull)
            medium.emplace(CTournamentList().loadTournamentById(1).toFileContent().size() / 2);
        CTournamentManager blocked;
        blocked.loadStoredTournament();
    }
    const QString text = rig.user.texts().value(answeredBefore);
    QVERIFY2(text.startsWith(
                 autumnCupHeld + " Die Datei " + QDir::toNativeSeparators(defaultDataFolder())),
        qPrintable(text));
    QVERIFY2(text.endsWith(".tournament, aus der er sich laden ließe, konnte nicht geschrieben "
                           "werden ("
                 + cause + "); der nächste Programmstart versucht es wieder."),
        qPrintable(text));
    QCOMPARE(QDir(defaultDataFolder()).entryList(QDir::Files | QDir::Hidden), QStringList {});

    if (!mediumFull)
        QVERIFY(blocking.remove());
    rig.user.clickButton("OK");
    for (int start = 0; start < 2; ++start) {
        CTournamentManager later;
        later.loadStoredTournament();
        QCOMPARE(later.getTournament()->getName(), QStringLiteral("Winterpokal"));
    }
    const QString title = "Weiterer Wettkampf gespeichert";
    QCOMPARE(rig.user.titles().mid(answeredBefore), (QStringList { title, title }));
    QVERIFY(rig.user.texts().constLast().contains(" geschrieben, aus der ihn "));
    const QStringList files = tournamentFiles();
    QCOMPARE(files.size(), 1);
    CTournamentManager loading;
    loading.loadTournamentFromJson(QDir(defaultDataFolder()).filePath(files.value(0)));
    QCOMPARE(loading.getTournament()->toJson(), CTournamentList().loadTournamentById(1).toJson());
    QCOMPARE(rig.user.pendingAnswers(), 0);
    QVERIFY(rig.user.unexpected().isEmpty());
}

// Pausing between heats leaves the next heat's race prepared but not run: the standings shown
// count the heats run, as the stored tournament does.
void TestTournamentManager::pausedTournamentCountsTheHeatsRun()
{
    CManagerRig rig([](CTournament &tournament) {
        threeParticipants(tournament);
        CRaceSettings mostLaps = tournament.getRaceSettings();
        mostLaps.setWinningCondition(1);
        tournament.setRaceSettings(mostLaps);
    });
    rig.run({ "start", "continue", "finish", "abort" });
    CTournament *paused = rig.manager->getTournament();
    QCOMPARE(paused->getCurrentHeatIndex(), 0);
    QVERIFY(paused->getHeat(1)->getRace());
    paused->calculateStandings();
    const QStringList shown = standingsText(*paused, true);
    QCOMPARE(shown, (QStringList { "Anna 1 25 in 1", "Bernd 0 18 in 1", "Carla 0 15 in 1" }));

    rig.act("restart");
    rig.manager->getTournament()->calculateStandings();
    QCOMPARE(standingsText(*rig.manager->getTournament(), true), shown);
}

// The first store after a start writes the planned heats; every later one only the
// tournament's row and the row of the heat just run, and the next program start reads back
// what ran.
void TestTournamentManager::laterHeatsAreStoredOneByOne()
{
    CManagerRig rig(threeParticipants);
    rig.run({ "start", "continue", "finish", "continue" });
    QVERIFY(logTournamentWrites());
    rig.run({ "finish", "continue", "finish" });
    QCOMPARE(rig.log.constLast(), QString("results"));
    QCOMPARE(loggedTournamentWrites(),
        (QStringList { "UPDATE tournaments|2", "UPDATE tournamentHeats|2" }));

    const QJsonObject finished = rig.manager->getTournament()->toJson();
    rig.act("restart");
    QCOMPARE(rig.manager->getTournament()->toJson(), finished);
}

void TestTournamentManager::fileRoundTrip()
{
    CManagerRig rig(threeParticipants);
    rig.run({ "start", "continue", "finish", "abort" });
    const QString fileName = QDir::current().filePath("Herbst.tournament");
    const QJsonObject before = rig.manager->getTournament()->toJson();
    rig.manager->storeTournamentAsJson(fileName);
    rig.run({ "start", "continue", "finish", "continue", "finish" });
    QCOMPARE(rig.manager->getTournament()->getTournamentStatus(), CTournament::Finished);

    CTournament *shared = rig.manager->getTournament();
    const QJsonObject finished = shared->toJson();
    const int answeredBefore = rig.user.titles().size();
    rig.user.clickButton("OK");
    rig.manager->loadTournamentFromJson(fileName);
    QCOMPARE(rig.manager->getTournament(), shared);
    QCOMPARE(shared->toJson(), before);
    // The database keeps the finished tournament until the next store, and a file of its own
    // beyond it.
    QCOMPARE(CManagerRig::storedRows(), QStringList { "1|2|0|2" });
    QCOMPARE(rig.user.titles().mid(answeredBefore), QStringList { "Wettkampf laden" });
    const QStringList files = tournamentFiles();
    QCOMPARE(files.size(), 1);
    QFile keptApart(QDir(defaultDataFolder()).filePath(files.value(0)));
    QVERIFY(keptApart.open(QIODevice::ReadOnly));
    QCOMPARE(CTournament::fromFileContent(keptApart.readAll()).toJson(), finished);
    rig.run({ "start", "continue" });
    QCOMPARE(rig.log.constLast(), QString("race 2. Lauf"));
}

void TestTournamentFileSaves::fileNotTakenWholeIsNotWritten_data()
{
    QTest::addColumn<bool>("savedBefore");
    QTest::newRow("a new file") << false;
    QTest::newRow("over a save of that name before the heat") << true;
}

// "Wettkampf speichern" onto a medium that takes only part of the file: the user is told, and a
// save of that name from before stays whole. With room, the save writes the file.
void TestTournamentFileSaves::fileNotTakenWholeIsNotWritten()
{
    QFETCH(bool, savedBefore);

    CManagerRig rig(autumnCup);
    const QString fileName = QDir::current().filePath("Herbst.tournament");
    if (savedBefore)
        rig.manager->storeTournamentAsJson(fileName);
    const QByteArray before = fileBytes(fileName);
    rig.run({ "start", "continue", "finish", "abort" });
    const QByteArray whole = rig.manager->getTournament()->toFileContent(databaseIdentityHere());

    rig.user.clickButton("OK");
    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression("^CTournamentManager::storeTournamentAsJson: cannot write "
            + QRegularExpression::escape(fileName)));
    {
        const CFileSizeLimit medium(whole.size() / 2);
        rig.manager->storeTournamentAsJson(fileName);
    }
    QCOMPARE(rig.user.titles().constLast(), QString("Wettkampf speichern"));
    QCOMPARE(rig.user.texts().constLast(),
        "Der Wettkampf konnte nicht in die Datei " + QDir::toNativeSeparators(fileName)
            + " geschrieben werden: kein Platz frei.");
    QCOMPARE(fileBytes(fileName), before);
    QCOMPARE(QDir().entryList({ "Herbst*" }, QDir::Files | QDir::Hidden),
        savedBefore ? QStringList { "Herbst.tournament" } : QStringList {});

    rig.manager->storeTournamentAsJson(fileName);
    QCOMPARE(fileBytes(fileName), whole);
    QVERIFY(rig.user.unexpected().isEmpty());
}

void TestTournamentFileSaves::saveIsWrittenOrToldWhyNot_data()
{
    CWritePlace::addRows();
}

// As an ordinary user: "Wettkampf speichern" writes the file wherever the user may write it, and
// a box names why it did not.
void TestTournamentFileSaves::saveIsWrittenOrToldWhyNot()
{
    QFETCH(WritePlace, place);
    QFETCH(QString, cause);

    CManagerRig rig(autumnCup);
    const CWritePlace target(QDir::currentPath(), place, "Herbst.tournament", "{}");
    if (!target.isReady())
        QSKIP("this system has no /dev/full");
    rig.user.clickButton("OK");
    {
        const COrdinaryUserRights ordinary;
        if (!ordinary.failed().isEmpty())
            QSKIP(qPrintable("root cannot be held to the permissions: " + ordinary.failed()));
        if (!cause.isEmpty()) {
            QTest::ignoreMessage(QtWarningMsg,
                QRegularExpression("^CTournamentManager::storeTournamentAsJson: cannot"));
        }
        std::optional<CFileSizeLimit> medium;
        if (target.room() > 0)
            medium.emplace(target.room());
        rig.manager->storeTournamentAsJson(target.fileName());
    }

    QCOMPARE(target.filesAdded(), QStringList());
    if (cause.isEmpty()) {
        QCOMPARE(rig.user.texts(), QStringList());
        QCOMPARE(
            target.bytes(), rig.manager->getTournament()->toFileContent(databaseIdentityHere()));
        return;
    }
    QCOMPARE(rig.user.titles(), QStringList("Wettkampf speichern"));
    QCOMPARE(rig.user.texts(),
        QStringList("Der Wettkampf konnte nicht in die Datei "
            + QDir::toNativeSeparators(target.fileName()) + " geschrieben werden: " + cause + "."));
    QCOMPARE(target.bytes(), target.older());
}

// A database of an older program, migrated at this start: "Wettkampf speichern" in the same run
// writes a file that names it, as the saves of every later start do.
void TestTournamentFileSaves::saveInTheRunThatMigratedTheDatabaseNamesIt()
{
    CTestScope scope;
    QVERIFY(CDatabaseFixture(DatabaseSeed::fileName).create(3));
    // One run of the program: the database is opened once, and migrated then.
    const CDatabaseReference run;
    QCOMPARE(run->getStatus(), CDatabase::Status::Ready);
    CModalDriver user;
    CTournamentManager manager;
    CTournament *tournament = manager.getTournament();
    tournament->setName("Herbstpokal");
    tournament->addDriver(CDriverList().getDriverById(1));
    tournament->addCar(CCarList().getCar(1));
    const QString fileName = QDir::current().filePath("Herbstpokal.tournament");
    manager.storeTournamentAsJson(fileName);

    const qint32 named = CTournament::databaseIdentityOfFile(
        QJsonDocument::fromJson(fileBytes(fileName)).object());
    QVERIFY(named != 0);
    QCOMPARE(named, databaseIdentityHere());
    QCOMPARE(user.unexpected(), QStringList());
}

void TestTournamentManager::fileTournamentIsReadAtTheNextStart_data()
{
    QTest::addColumn<bool>("inChampionship");
    // Heats left out at the end of the file.
    QTest::addColumn<int>("heatsLeftOut");
    // The tournament run, and shown at each later start.
    QTest::addColumn<QString>("shown");

    QTest::newRow("whole") << false << 0 << "Winterpokal";
    QTest::newRow("whole, in a championship") << true << 0 << "Winterpokal";
    QTest::newRow("a heat short") << false << 1 << "Herbstpokal";
    QTest::newRow("a heat short, in a championship") << true << 1 << "Herbstpokal";
}

// "Winterpokal" is "Herbstpokal", paused after its first heat, as another tool wrote it. A file
// with fewer heats than the plan of its participants is refused, for a start would refuse it once
// stored: the tournament shown stays. One taken says where "Herbstpokal" went. The tournament
// shown then runs a heat and, after a program start, to its end: every later start reads it as it
// was, and its championship holds it, without a word.
void TestTournamentManager::fileTournamentIsReadAtTheNextStart()
{
    QFETCH(bool, inChampionship);
    QFETCH(int, heatsLeftOut);
    QFETCH(QString, shown);

    int championship = CTournament::NoChampionship;
    CManagerRig rig([&](CTournament &tournament) {
        autumnCup(tournament);
        if (!inChampionship)
            return;
        CChampionship season;
        season.setName("Saison");
        championship = CChampionshipList().addChampionship(season);
        tournament.setChampionshipId(championship);
    });
    rig.run({ "start", "continue", "finish", "abort" });
    QJsonObject content = rig.manager->getTournament()->toJson();
    content.insert("tournamentName", "Winterpokal");
    QJsonArray heatArray = content.value("heatVector").toArray();
    for (int heat = 0; heat < heatsLeftOut; ++heat)
        heatArray.removeLast();
    content.insert("heatVector", heatArray);
    const QString fileName = QDir::current().filePath("Winterpokal.tournament");
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(content).toJson()) > 0);
    file.close();

    const QJsonObject before = rig.manager->getTournament()->toJson();
    const int answeredBefore = rig.user.titles().size();
    const bool refused = heatsLeftOut > 0;
    // The file does not name the database that wrote it: the user says where it belongs.
    const bool asked = inChampionship && !refused;
    if (asked)
        rig.answer("Ja");
    rig.user.clickButton("OK");
    rig.manager->loadTournamentFromJson(fileName);
    QCOMPARE(rig.user.titles().mid(answeredBefore),
        QStringList { "Wettkampf laden" }
            + (asked ? QStringList { "Wettkampf laden" } : QStringList()));
    if (refused)
        QCOMPARE(rig.manager->getTournament()->toJson(), before);
    else
        QVERIFY(rig.user.texts().constLast().startsWith(
            "Der bisherige Wettkampf \"Herbstpokal\" wurde mit seinen gefahrenen Läufen in die "
            "Datei "));
    QCOMPARE(rig.manager->getTournament()->getName(), shown);

    // The name of the tournament shown, the heat it stands at and whether each heat ran.
    const auto shownState = [&rig] {
        const CTournament *tournament = rig.manager->getTournament();
        QStringList heats;
        for (int heat = 0; heat < tournament->getHeatCount(); ++heat)
            heats << (tournament->getHeat(heat)->hasRunRace() ? "run" : "ahead");
        return QStringLiteral("%1 @%2: %3")
            .arg(tournament->getName())
            .arg(tournament->getCurrentHeatIndex())
            .arg(heats.join(' '));
    };
    rig.run({ "start", "continue", "finish", "abort" });
    rig.act("restart");
    QCOMPARE(shownState(), shown + " @1: run run ahead");
    rig.run({ "start", "continue", "finish" });
    QCOMPARE(rig.log.constLast(), QString("results"));
    rig.act("restart");
    QCOMPARE(shownState(), shown + " @2: run run run");
    if (inChampionship) {
        const CChampionship season = CChampionshipList().getChampionshipById(championship);
        QCOMPARE(season.getTournamentCount(), 1);
        QCOMPARE(season.getTournament(0).getName(), shown);
    }
    QCOMPARE(rig.user.unexpected(), QStringList());
}

void TestTournamentManager::badFilesLeaveTheTournament_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");

    const QString noTournament = "enthält keinen Wettkampf";
    QTest::newRow("missing") << QByteArray() << "konnte nicht geöffnet werden";
    QTest::newRow("empty") << QByteArray("") << noTournament;
    QTest::newRow("not JSON") << QByteArray("Rundenzeiten\n1;2;3") << noTournament;
    QTest::newRow("an array") << QByteArray("[{\"heatVector\": []}]") << noTournament;
    QTest::newRow("another JSON object") << QByteArray("{\"cars\": []}") << noTournament;
    QTest::newRow("beyond the participant limit")
        << tournamentOf(CTournament::MaxParticipants + 1, Lanes).toFileContent()
        << "mit 1001 Teilnehmern. Ein Wettkampf kann höchstens 1000 Teilnehmer haben.";
    QTest::newRow("more heats than any plan of its participants")
        << fileWithHeats(tournamentOf(3, Lanes), 11)
        << "mit 11 Läufen. Ein Wettkampf mit 3 Teilnehmern hat höchstens 10 Läufe.";
    CTournament planned = tournamentOf(3, Lanes);
    planned.resetHeats();
    const QByteArray shortOfThePlan = fileWithHeats(planned, 2);
    QTest::newRow("fewer heats than the plan of its participants")
        << shortOfThePlan << "mit 2 Läufen, sein Modus plant für 3 Teilnehmer aber mindestens 3.";
    QTest::newRow("race settings whose heats end at their start")
        << withLapLimit(tournamentOf(3, Lanes), 0).toFileContent()
        << "dessen Renneinstellungen für numberOfLaps einen Wert außerhalb von 1 bis 9999 haben.";
    QTest::newRow("race settings whose heats never end")
        << withLapLimit(tournamentOf(3, Lanes), std::numeric_limits<qint32>::max()).toFileContent()
        << "dessen Renneinstellungen für numberOfLaps einen Wert außerhalb von 1 bis 9999 haben.";
    QTest::newRow("too large") << QByteArray("{\"heatVector\": []")
            + QByteArray(64 * 1024 * 1024, ' ')
            + "}" << noTournament;
}

void TestTournamentManager::badFilesLeaveTheTournament()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);

    CManagerRig rig(threeParticipants);
    const QString fileName = QDir::current().filePath("bad.tournament");
    if (!content.isNull()) {
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    const QJsonObject before = rig.manager->getTournament()->toJson();
    rig.user.clickButton("OK");
    rig.manager->loadTournamentFromJson(fileName);
    QCOMPARE(rig.user.titles(), QStringList { "Wettkampf laden" });
    QVERIFY2(rig.user.texts().at(0).contains(QDir::toNativeSeparators(fileName)),
        qPrintable(rig.user.texts().at(0)));
    QVERIFY(rig.user.texts().at(0).contains(message));
    QCOMPARE(rig.manager->getTournament()->toJson(), before);

    // Storing where no file can be written says so as well.
    rig.user.clickButton("OK");
    rig.manager->storeTournamentAsJson(QDir::current().filePath("no folder/x.tournament"));
    QCOMPARE(rig.user.titles().last(), QString("Wettkampf speichern"));
}

void TestTournamentManager::fileOfTheLargestSizeIsLoaded_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("the largest size") << CTournament::MaxFileBytes << true;
    QTest::newRow("one byte larger") << CTournament::MaxFileBytes + 1 << false;
}

// A tournament file is refused only beyond the largest size: blanks after its object fill it
// up to the size.
void TestTournamentManager::fileOfTheLargestSizeIsLoaded()
{
    QFETCH(qint64, size);
    QFETCH(bool, loaded);

    CManagerRig rig(threeParticipants);
    CTournament other;
    addParticipants(other, 3);
    other.setName("Gross");
    QByteArray content = other.toFileContent();
    content.append(QByteArray(int(size - content.size()), ' '));
    const QString fileName = QDir::current().filePath("large.tournament");
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == size);
    file.close();
    content.clear();
    const QString before = rig.manager->getTournament()->getName();
    if (!loaded)
        rig.user.clickButton("OK");
    rig.manager->loadTournamentFromJson(fileName);
    QCOMPARE(rig.manager->getTournament()->getName(), loaded ? QString("Gross") : before);
    QCOMPARE(rig.user.titles(), loaded ? QStringList() : QStringList { "Wettkampf laden" });
}

void TestTournamentManager::configurationIsStored()
{
    CManagerRig rig([](CTournament &) {});
    QSignalSpy created(rig.manager.get(), &CTournamentManager::newDriversOrCarsCreated);
    rig.user.answer([](QWidget *dialog) {
        dialog->findChild<QAbstractButton *>("addParticipantButton")->click();
        dialog->findChild<QAbstractButton *>("addParticipantButton")->click();
        CModalDriver::click(dialog, "&Ok");
    });
    rig.manager->showConfigureTournament(nullptr);
    QCOMPARE(created.count(), 0);
    const CTournament *tournament = rig.manager->getTournament();
    QCOMPARE(tournament->getDriverCount(), 2);
    QCOMPARE(tournament->getRaceway().getNumberOfTracks(), Lanes);
    QCOMPARE(CManagerRig::storedRows(), QStringList { "1|-1|0|0" });

    // Cancelled, nothing is stored.
    rig.user.answer([](QWidget *dialog) {
        dialog->findChild<QAbstractButton *>("addParticipantButton")->click();
        CModalDriver::click(dialog, "&Abbrechen");
    });
    rig.manager->showConfigureTournament(nullptr);
    QCOMPARE(tournament->getDriverCount(), 2);
    rig.run({ "start", "continue" });
    QCOMPARE(rig.log.constLast(), QString("race 1. Lauf"));
}

void TestTournamentManager::englishTexts()
{
    EnglishTexts english;
    QVERIFY(english.isLoaded());
    CManagerRig rig(threeParticipants);
    rig.run({ "start", "continue", "finish", "abort", "raceway", "start", "No" });
    QCOMPARE(rig.log.at(1), QString("race Heat 1"));
    QCOMPARE(rig.log.last(), QString("stopRace"));
    QCOMPARE(rig.user.titles().last(), QString("Adapt tournament to the current raceway?"));
    QCOMPARE(rig.user.texts().last(),
        QString("The tournament runs on the raceway \"Testbahn\", the raceway chosen is "
                "\"Zweitbahn\". On the raceway \"Zweitbahn\" its heats are planned anew: the 1 "
                "heat run already is then run again. To go on with it there, where it stands, "
                "instead: choose \"No\", choose the raceway \"Testbahn\" with \"Use\" on the "
                "\"Raceways\" page under \"Data Management\" in the \"Program\" menu, and start "
                "the tournament again.\n\nShall its heats be planned anew on the raceway "
                "\"Zweitbahn\"?"));
    rig.manager->getTournament()->reset();
    rig.run({ "start", "OK" });
    QCOMPARE(rig.user.titles().last(), QString("Start tournament"));
    QVERIFY(rig.user.texts().last().startsWith("No heats can be planned"));
}

void TestTournamentsKeptApart::englishTextOfAnotherStoredTournament()
{
    EnglishTexts english;
    CManagerRig rig(autumnCup);
    CDatabaseFixture file(QStringLiteral("tempovik.db"));
    refuseAutumnCupOnce(rig, file, 2);
    QVERIFY(!QTest::currentTestFailed());
    rig.user.answer(answerKeptApartMessage("kept_apart_tournament_written_en"));
    CTournamentManager later;
    later.loadStoredTournament();
    QCOMPARE(rig.user.titles().last(), QString("Another tournament stored"));
    const QString fileName = QDir::toNativeSeparators(
        QDir(defaultDataFolder())
            .filePath(QDir(defaultDataFolder()).entryList({ "*.tournament" }).value(0)));
    QCOMPARE(rig.user.texts().last(),
        "Besides the tournament loaded, the tournament \"Herbstpokal\" is stored: 3 participants, "
        "1 of 3 heats run. It was written to the file "
            + fileName
            + ", from which \"Load Tournament\" in the \"Tournament\" menu loads it. This "
              "message appears only once.");
}

void TestTournamentManager::heatsRunInAnotherLanguageReadInTheLanguageShown_data()
{
    QTest::addColumn<bool>("firstInEnglish");
    QTest::addColumn<bool>("fromAFile");
    // The titles of "Start heat" before the second heat, and the heats the results window
    // lists after it, in the language of the later session.
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("listed");
    // The names stored for the two heats: each as its session gave it.
    QTest::addColumn<QStringList>("stored");

    const QStringList english { "Results: Heat 1", "Starting grid: Heat 2" };
    QTest::newRow("run in German, continued in English")
        << false << false << english << QStringList { "Heat 1", "Heat 2" }
        << QStringList { "1. Lauf", "Heat 2" };
    QTest::newRow("run in English, continued in German")
        << true << false << QStringList { "Ergebnisse: 1. Lauf", "Startaufstellung: 2. Lauf" }
        << QStringList { "1. Lauf", "2. Lauf" } << QStringList { "Heat 1", "2. Lauf" };
    QTest::newRow("run in German, its file loaded in English")
        << false << true << english << QStringList { "Heat 1", "Heat 2" }
        << QStringList { "1. Lauf", "Heat 2" };
}

// A tournament is run on after a program start in the other language, or on another PC from
// its file: the heats named in one language read in the other.
void TestTournamentManager::heatsRunInAnotherLanguageReadInTheLanguageShown()
{
    QFETCH(bool, firstInEnglish);
    QFETCH(bool, fromAFile);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, stored);

    std::optional<EnglishTexts> english;
    if (firstInEnglish)
        english.emplace();
    CManagerRig rig(threeParticipants);
    rig.run({ "start", "continue", "finish", "abort" });
    const QString fileName = QDir::current().filePath("Herbst.tournament");
    if (fromAFile)
        rig.manager->storeTournamentAsJson(fileName);
    if (firstInEnglish)
        english.reset();
    else
        english.emplace();
    rig.act("restart");
    CTournament *tournament = rig.manager->getTournament();
    if (fromAFile) {
        tournament->reset();
        rig.manager->loadTournamentFromJson(fileName);
        QCOMPARE(tournament->getCurrentHeatIndex(), 0);
    }

    QStringList shown;
    rig.user.answer([&shown](QWidget *dialog) {
        for (const char *title : { "resultsTitle", "startGridTitle" })
            shown << dialog->findChild<QLabel *>(QLatin1String(title))->text();
        dialog->findChild<QPushButton *>("continueButton")->click();
    });
    rig.act("start");
    QCOMPARE(shown, titles);
    rig.run({ "finish", "abort" });
    CProgramSettings settings;
    CTournamentSummaryDialog results(&settings);
    QStringList heats;
    rig.user.answer([&heats](QWidget *window) {
        heats = heatsListed(window);
        qobject_cast<QDialog *>(window)->reject();
    });
    results.showResults(tournament);
    QCOMPARE(heats, listed);

    const CTournament storedTournament = CTournamentList().loadTournamentById(tournament->getId());
    QCOMPARE(storedTournament.getCurrentHeatIndex(), 1);
    for (int heat = 0; heat < 2; ++heat)
        QCOMPARE(storedTournament.getHeat(heat)->getRace()->getName(), stored.at(heat));
}

void TestTournamentManager::nextHeatStartsInsideTheEngineReport_data()
{
    QTest::addColumn<CRaceSettings>("settings");
    // Lap sensor passes as "lanes@tick" that end the first heat, the last one within the set.
    QTest::addColumn<QStringList>("passes");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("logTail");
    // The first heat's race afterwards, when the heat still holds it; its empty lane 3 got a
    // default member.
    QTest::addColumn<QList<int>>("firstHeatLaps");
    // The driver on lane 1 of the race started from the report.
    QTest::addColumn<QString>("laneOneDriver");

    // Two participants on three lanes: Anna on lane 1 and Bernd on lane 2 in the first heat,
    // Anna on lane 2 and Bernd on lane 3 in the second. A lap limit ends the heat once the
    // whole set was counted; an early start ends it within the set.
    CRaceSettings stopped = CRaceLogicHarness::lapLimit(2);
    QTest::newRow("race stopped, next heat continued")
        << stopped << QStringList { "0,1@1000", "0@5000", "0,1@9000" } << "continue"
        << QStringList { "ask CRA @1 stored 0", "race 2. Lauf" } << QList<int> { 2, 1, 0 }
        << "Anna";
    CRaceSettings earlyStart = stopped;
    earlyStart.setStartType(CRaceSettings::TimedStart);
    earlyStart.setStartDelay(QTime(0, 0, 5));
    earlyStart.setEarlyStartPenaltyType(CRaceSettings::AbortStart);
    QTest::newRow("early start aborts, next heat continued")
        << earlyStart << QStringList { "0,1@1000" } << "continue"
        << QStringList { "ask CRA @1 stored 0", "race 2. Lauf" } << QList<int> { 0, 0, 0 }
        << "Anna";
    QTest::newRow("early start aborts, heat repeated")
        << earlyStart << QStringList { "0,1@1000" } << "repeat"
        << QStringList { "ask CRA @1 stored 0", "race 1. Lauf" } << QList<int> {} << "Bernd";
}

// The manager answers the engine's end signals with the next heat's start, inside the
// engine's handling of the very sensor set that ended the heat.
void TestTournamentManager::nextHeatStartsInsideTheEngineReport()
{
    QFETCH(CRaceSettings, settings);
    QFETCH(QStringList, passes);
    QFETCH(QString, answer);
    QFETCH(QStringList, logTail);
    QFETCH(QList<int>, firstHeatLaps);
    QFETCH(QString, laneOneDriver);

    CManagerRig rig([&](CTournament &tournament) {
        addParticipants(tournament, 2);
        tournament.setRaceSettings(settings);
    });
    rig.run({ "start", "continue" });
    const QPointer<CRace> firstHeat = rig.races.last();
    rig.answer(answer);
    for (const QString &pass : qAsConst(passes)) {
        QList<int> sensors;
        for (const QString &lane : pass.section('@', 0, 0).split(','))
            sensors << CRacewayIo::lapSensorOfTrack(lane.toInt());
        rig.harness.sensorSet(sensors, pass.section('@', 1).toUInt());
    }
    QCOMPARE(rig.user.pendingAnswers(), 0);
    QCOMPARE(rig.log.mid(2), logTail);
    QCOMPARE(firstHeat ? lapsOf(*firstHeat) : QList<int>(), firstHeatLaps);

    // The rest of the set that ended the heat reached none of the new race's lanes.
    CRace *next = rig.races.last();
    QVERIFY(rig.harness.logic().isRaceRunning());
    for (int member = 0; member < next->getNumberOfRaceMembers(); ++member)
        QCOMPARE(next->getRaceMember(member).currentLap().getStartTick(), 0u);
    CRaceLogicHarness::releaseRetired();

    // Later passes count in the new race only, on the lanes its heat planned.
    rig.harness.countDownToGo();
    for (quint32 tick : { 20000u, 24000u })
        rig.harness.sensorSet({ CRacewayIo::lapSensorOfTrack(1) }, tick);
    const CRaceMember *laneOne = rig.harness.logic().getRaceMemberLogic(1).raceMember();
    QCOMPARE(laneOne->getDriver().getName(), laneOneDriver);
    QCOMPARE(laneOne->getLapCount(), 1);
    QCOMPARE(lapsOf(*next).count(1), 1);
    QCOMPARE(firstHeat ? lapsOf(*firstHeat) : QList<int>(), firstHeatLaps);
}

void TestTournamentStartedAgain::finishedTournamentKeepsItsResultsUnlessTheyMayGo_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("answer");
    // Configured: what the user does in the window left open by that answer, "Ja" to OK
    // clicked again or "cancel"; none where the answer closes it.
    QTest::addColumn<QString>("then");
    QTest::addColumn<bool>("inEnglish");
    QTest::addColumn<QString>("name");
    // The title of the question and how its text begins.
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("opening");
    // After "Ja": the current heat, whether in progress, the status; the stored rows.
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("rows");

    const QString title = "Ergebnisse verwerfen?";
    const QString opening = "Der Wettkampf \"Herbstpokal\" ist beendet. Damit beginnt er von "
                            "vorn: Seine Läufe werden neu geplant, und ihre Ergebnisse gehen "
                            "verloren.";
    const auto germanRow = [&](const char *tag, const QString &command, const QString &answer,
                               const QString &then = QString(), const QString &state = QString(),
                               const QStringList &rows = {}) {
        QTest::newRow(tag) << command << answer << then << false << QString("Herbstpokal") << title
                           << opening << state << rows;
    };
    // Started anew and paused in the first heat change window, as the tournament was emptied
    // before.
    germanRow("started: Ja", "start", "Ja", QString(), "-1 1 1", { "1|-1|1|1" });
    germanRow("started: Nein", "start", "Nein");
    germanRow("started: Return", "start", "Return");
    QTest::newRow("started in English, unnamed: No")
        << "start"
        << "No" << QString() << true << QString() << "Discard the results?"
        << "The tournament is finished. Doing so starts it over: its heats are planned anew, and "
           "their results are lost."
        << QString() << QStringList();
    // Any answer but yes returns to the configuration as the user left it.
    germanRow("configured: Ja", "configure", "Ja", QString(), "-1 0 0", { "1|-1|0|0" });
    germanRow("configured: Nein, then cancelled", "configure", "Nein", "cancel");
    germanRow("configured: Escape, then cancelled", "configure", "Escape", "cancel");
    germanRow("configured: Return, then Ja", "configure", "Return", "Ja", "-1 0 0", { "1|-1|0|0" });
    germanRow("configured: Nein, then Ja", "configure", "Nein", "Ja", "-1 0 0", { "1|-1|0|0" });
}

// Started or configured anew, a finished tournament plans its heats anew and loses its results:
// asked first, naming it. Any answer but yes (Return and Escape among them) leaves it as it was,
// shown and stored, on the raceway it was run on, also for the next program start; configured,
// the window stays open with the participant chosen, which a later yes takes.
void TestTournamentStartedAgain::finishedTournamentKeepsItsResultsUnlessTheyMayGo()
{
    QFETCH(QString, command);
    QFETCH(QString, answer);
    QFETCH(QString, then);
    QFETCH(bool, inEnglish);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, opening);
    QFETCH(QString, state);
    QFETCH(QStringList, rows);

    CManagerRig rig([name](CTournament &tournament) {
        threeParticipants(tournament);
        tournament.setName(name);
    });
    rig.run({ "start", "continue", "finish", "continue", "finish", "continue", "finish" });
    const QJsonObject finished = rig.manager->getTournament()->toJson();
    // Another raceway is the current one: a tournament kept keeps the one it was run on.
    rig.act("raceway");
    rig.log.clear();

    std::optional<EnglishTexts> english;
    if (inEnglish)
        english.emplace();
    const auto answerQuestion = [&](const QString &key) {
        rig.user.answer([&, key](QWidget *box) {
            // Any other window is closed, so that a question missing fails rather than waits.
            if (box->windowTitle() != title) {
                CModalDriver::closeAsEscape(box);
                return;
            }
            saveScreenshot(*box,
                inEnglish ? "results_discarded_question_english" : "results_discarded_question");
            if (key == "Return" || key == "Escape")
                QTest::keyClick(box, key == "Return" ? Qt::Key_Return : Qt::Key_Escape);
            else
                CModalDriver::click(box, key);
        });
    };
    const CTournament *tournament = rig.manager->getTournament();
    // The participants chosen, whether the window stayed open, and whether the tournament's
    // participants, heats and results stayed while it was.
    QStringList leftOpen;
    if (command == "start") {
        answerQuestion(answer);
        if (answer == "Ja")
            rig.answer("abort");
        rig.act("start");
    } else {
        rig.user.answer([&](QWidget *dialog) {
            rowsOf(dialog).first()->setDriverName("Carla");
            answerQuestion(answer);
            CModalDriver::click(dialog, "&Ok");
            if (then.isEmpty())
                return;
            const QJsonObject whileOpen = tournament->toJson();
            saveScreenshot(*dialog, "configuration_left_open_after_" + answer.toLower());
            leftOpen << choicesOf(rowsOf(dialog)) << QString::number(dialog->isVisible())
                     << QString::number(whileOpen.value("tournamentDriverList")
                                == finished.value("tournamentDriverList")
                            && whileOpen.value("heatVector") == finished.value("heatVector")
                            && whileOpen.value("tournamentStatus")
                                == finished.value("tournamentStatus"));
            if (then == "Ja") {
                answerQuestion(then);
                CModalDriver::click(dialog, "&Ok");
            } else {
                CModalDriver::click(dialog, "&Abbrechen");
            }
        });
        rig.manager->showConfigureTournament(nullptr);
    }
    QCOMPARE(rig.user.pendingAnswers(), 0);
    QVERIFY(rig.user.unexpected().isEmpty());
    const int asked = rig.user.titles().indexOf(title);
    QVERIFY(asked >= 0);
    QVERIFY2(
        rig.user.texts().at(asked).startsWith(opening), qPrintable(rig.user.texts().at(asked)));
    QCOMPARE(leftOpen,
        then.isEmpty() ? QStringList()
                       : QStringList({ "Carla/Audi R8", "Bernd/BMW M1", "Carla/Capri", "1", "1" }));

    QStringList drivers;
    for (int participant = 0; participant < tournament->getDriverCount(); ++participant)
        drivers << tournament->getDriver(participant).getName();
    if (answer == "Ja" || then == "Ja") {
        QCOMPARE(QStringLiteral("%1 %2 %3")
                     .arg(tournament->getCurrentHeatIndex())
                     .arg(tournament->isInProgress())
                     .arg(tournament->getTournamentStatus()),
            state);
        QCOMPARE(CManagerRig::storedRows(), rows);
        QCOMPARE(drivers.first(), command == "configure" ? "Carla" : "Anna");
        return;
    }
    // Nothing stopped, nothing stored.
    QCOMPARE(rig.log, QStringList());
    QCOMPARE(tournament->toJson(), finished);
    rig.act("restart");
    QCOMPARE(rig.manager->getTournament()->toJson(), finished);
}

// A heat stopped before its end shows, when the tournament goes on, the positions its laps
// gave, and none before a lap was driven.
void TestTournamentStartedAgain::stoppedHeatShowsThePositionsOfTheLapsDriven_data()
{
    QTest::addColumn<int>("laps");
    QTest::addColumn<QStringList>("results");

    QTest::newRow("no lap driven")
        << 0 << QStringList { "|Anna|Audi R8", "|Bernd|BMW M1", "|Carla|Capri" };
    QTest::newRow("a lap driven on lane 1")
        << 1 << QStringList { "1|Anna|Audi R8", "2|Bernd|BMW M1", "3|Carla|Capri" };
}

void TestTournamentStartedAgain::stoppedHeatShowsThePositionsOfTheLapsDriven()
{
    QFETCH(int, laps);
    QFETCH(QStringList, results);

    CManagerRig rig([](CTournament &tournament) {
        addParticipants(tournament, 3);
        tournament.setRaceSettings(CRaceLogicHarness::lapLimit(3));
    });
    rig.run({ "start", "continue" });
    // "finish" drives one lap on lane 1, of the three the heat needs.
    for (int lap = 0; lap < laps; ++lap)
        rig.act("finish");
    rig.run({ "stop" });
    Look look;
    rig.user.answer([&look](QWidget *dialog) {
        look = lookOf(dialog);
        dialog->findChild<QPushButton *>("abortButton")->click();
    });
    rig.act("start");
    QVERIFY(look.parts.contains("Ergebnisse: 1. Lauf"));
    QCOMPARE(look.rows.mid(0, results.size()), results);
}

// "Most laps" over two laps: Carla drives every heat, Anna none in the second, Bernd none in
// the third. A heat without a lap adds no lap time: the results window shows each average as
// driven, never below the best lap, while the tournament runs, at its end and after a program
// start, and the extra points for the lowest average go to the lowest average driven.
void TestTournamentStartedAgain::heatWithoutALapLeavesTheAverageAsDriven()
{
    CManagerRig rig([](CTournament &tournament) {
        addParticipants(tournament, 3);
        tournament.setRaceSettings(CRaceLogicHarness::lapLimit(2));
        CTournamentSettings settings = tournament.getSettings();
        settings.setPointDistribution("10,8,6");
        settings.setExtraPointsLowestAverage(5);
        settings.setExtraPointsFastestLapTime(3);
        tournament.setSettings(settings);
    });
    const QList<quint32> carla { 0, 3000, 6000 };
    const QList<quint32> anna { 100, 3200 };
    const QList<quint32> bernd { 200, 3400 };
    rig.run({ "start", "continue" });
    rig.answer("continue");
    driveHeat(rig, 10000, { { "Carla", carla }, { "Anna", anna }, { "Bernd", bernd } });
    rig.answer("abort");
    driveHeat(rig, 30000, { { "Carla", carla }, { "Bernd", bernd } });
    QVERIFY(rig.user.unexpected().isEmpty());
    QCOMPARE(resultsWindowRows(rig),
        QStringList({ "Carla;4;00:03:000;00:03:000;18", "Bernd;2;00:03:200;00:03:200;8",
            "Anna;1;00:03:100;00:03:100;6" }));

    rig.run({ "start", "continue" });
    driveHeat(rig, 50000, { { "Carla", carla }, { "Anna", anna } });
    QCOMPARE(rig.log.constLast(), QString("results"));
    const QStringList finished { "Carla;6;00:03:000;00:03:000;18", "Anna;2;00:03:100;00:03:100;8",
        "Bernd;2;00:03:200;00:03:200;6" };
    QCOMPARE(resultsWindowRows(rig), finished);
    rig.act("restart");
    QCOMPARE(resultsWindowRows(rig), finished);
    QVERIFY(rig.user.unexpected().isEmpty());
}

void TestTournamentStartedAgain::heatsRunAreKeptBeforeTheyArePlannedAnew_data()
{
    // Whether the user saved the tournament to a file after its heat, and whether a file stands
    // where the data folder belongs.
    QTest::addColumn<bool>("savedByTheUser");
    QTest::addColumn<bool>("folderBlocked");
    // What the start tells after "Ja": that the tournament was "kept" in a file, that it is
    // "not planned anew", or nothing.
    QTest::addColumn<QString>("told");

    QTest::newRow("kept in a file") << false << false << "kept";
    QTest::newRow("saved by the user") << true << false << QString();
    QTest::newRow("no file can be written") << false << true << "not planned anew";
}

// "Herbstpokal", its first heat run on "Testbahn", is started on "Zweitbahn". The question says
// what planning it anew there costs and how to go on where it stands instead; "Ja" puts the
// tournament with its heat run into a file of its own first, unless the user's own file holds
// it as it is, and says so. Where no file can be written, nothing is planned anew, and its heat
// run is still there after a program start.
void TestTournamentStartedAgain::heatsRunAreKeptBeforeTheyArePlannedAnew()
{
    QFETCH(bool, savedByTheUser);
    QFETCH(bool, folderBlocked);
    QFETCH(QString, told);

    CManagerRig rig(autumnCup);
    rig.run({ "start", "continue", "finish", "abort" });
    const QJsonObject before = rig.manager->getTournament()->toJson();
    if (savedByTheUser)
        rig.manager->storeTournamentAsJson(QDir::current().filePath("Herbstpokal.tournament"));
    if (folderBlocked) {
        QVERIFY(QDir().mkpath(QFileInfo(defaultDataFolder()).path()));
        QVERIFY(writeFile(defaultDataFolder(), "kein Ordner"));
    }
    rig.act("raceway");
    rig.log.clear();
    const int answeredBefore = rig.user.titles().size();
    rig.answer("Ja", told == "kept" ? "raceway_plan_anew_question" : QString());
    if (!told.isEmpty())
        rig.answer("OK");
    if (told != "not planned anew")
        rig.answer("continue");
    rig.act("start");
    QCOMPARE(rig.user.pendingAnswers(), 0);
    QVERIFY(rig.user.unexpected().isEmpty());
    QCOMPARE(rig.user.texts().value(answeredBefore),
        QString("Der Wettkampf läuft auf der Rennstrecke \"Testbahn\", gewählt ist die Rennstrecke "
                "\"Zweitbahn\". Auf der Rennstrecke \"Zweitbahn\" werden seine Läufe neu geplant: "
                "Der 1 schon gefahrene Lauf wird dann noch einmal gefahren. Um ihn stattdessen "
                "dort fortzusetzen, wo er steht: \"Nein\" wählen, unter \"Daten verwalten\" im "
                "Menü \"Programm\" auf der Seite \"Rennstrecken\" die Rennstrecke \"Testbahn\" mit "
                "\"Benutzen\" wählen und den Wettkampf erneut starten.\n\nSollen seine Läufe auf "
                "der Rennstrecke \"Zweitbahn\" neu geplant werden?"));
    const QString question = "question Wettkampf auf aktuelle Rennstrecke anpassen?";
    const QString text = rig.user.texts().value(answeredBefore + 1);
    if (told == "not planned anew") {
        QCOMPARE(rig.log, (QStringList { question, "question Wettkampf starten", "stopRace" }));
        QVERIFY2(text.startsWith("Die Läufe des Wettkampfs werden nicht neu geplant: Er ließ sich "
                                 "mit seinen gefahrenen Läufen nicht in die Datei "
                     + QDir::toNativeSeparators(defaultDataFolder())),
            qPrintable(text));
        QVERIFY2(text.endsWith(".tournament schreiben (" + qt_error_string(EEXIST)
                     + "), und diese gingen sonst verloren. Bitte ihn zuerst mit \"Wettkampf "
                       "speichern\" sichern."),
            qPrintable(text));
        QCOMPARE(rig.manager->getTournament()->toJson(), before);
        rig.act("restart");
        QCOMPARE(rig.manager->getTournament()->getCurrentHeatIndex(), 0);
        QVERIFY(rig.manager->getTournament()->getHeat(0)->hasRunRace());
        return;
    }
    const QStringList planned { "ask CA @0 stored 0", "race 1. Lauf" };
    if (told.isEmpty()) {
        QCOMPARE(rig.log, QStringList { question } + planned);
        QCOMPARE(tournamentFiles(), QStringList());
        return;
    }
    QCOMPARE(rig.log, (QStringList { question, "question Wettkampf starten" } + planned));
    QCOMPARE(tournamentFiles().size(), 1);
    const QString kept = QDir(defaultDataFolder()).filePath(tournamentFiles().value(0));
    QCOMPARE(text,
        "Vor dem neuen Planen seiner Läufe wurde der Wettkampf mit seinen gefahrenen Läufen in die "
        "Datei "
            + QDir::toNativeSeparators(kept)
            + " geschrieben, aus der ihn \"Wettkampf laden\" im Menü \"Wettkampf\" wieder lädt.");
    QCOMPARE(loadedFrom(kept), before);
}

// The tournament stored last refused, a start shows the one stored before it, which the user
// goes on with, and the refused one stays as it was.
void TestTournamentsKeptApart::olderTournamentIsShownWhereTheNewerIsRefused()
{
    CManagerRig rig(autumnCup);
    CDatabaseFixture file(QStringLiteral("tempovik.db"));
    rig.run({ "start", "continue", "finish", "abort" });
    QCOMPARE(storeApart("Winterpokal"), 2);
    QVERIFY(putLastHeatAside(file, 2));
    const QStringList refusedRows = tournamentRows(file, 2);
    const QJsonObject autumn = CTournamentList().loadTournamentById(1).toJson();

    rig.user.clickButton("OK");
    rig.act("restart");
    QCOMPARE(rig.manager->getTournament()->toJson(), autumn);
    rig.run({ "start", "continue", "finish", "abort" });
    const CTournament stored = CTournamentList().loadTournamentById(1);
    QCOMPARE(stored.getName(), QString("Herbstpokal"));
    QCOMPARE(stored.getCurrentHeatIndex(), 1);
    QVERIFY(stored.getHeat(1)->hasRunRace());
    QCOMPARE(tournamentRows(file, 2), refusedRows);
    QVERIFY(rig.user.unexpected().isEmpty());
}

void TestTournamentsKeptApart::tournamentStoredLastWithoutParticipantsIsShown_data()
{
    QTest::addColumn<bool>("heatsGone");
    QTest::newRow("heats of empty lanes") << false;
    QTest::newRow("no heats either, as of a mode that plans none") << true;
}

// In place of the refused "Herbstpokal" the user confirms a configuration without
// participants: the next start shows it and stores there, and tells of "Herbstpokal".
void TestTournamentsKeptApart::tournamentStoredLastWithoutParticipantsIsShown()
{
    QFETCH(bool, heatsGone);

    CManagerRig rig(autumnCup);
    CDatabaseFixture file(QStringLiteral("tempovik.db"));
    const QJsonObject autumn = refuseAutumnCupOnce(rig, file, 0);
    QVERIFY(!QTest::currentTestFailed());
    if (heatsGone)
        QVERIFY(file.execute("DELETE FROM tournamentHeats WHERE tournamentId = 2"));

    const int answeredBefore = rig.user.titles().size();
    rig.user.clickButton("OK");
    CTournamentManager later;
    later.loadStoredTournament();
    QCOMPARE(later.getTournament()->getName(), QString("Winterpokal"));
    QCOMPARE(later.getTournament()->getDriverCount(), 0);
    QCOMPARE(
        rig.user.titles().mid(answeredBefore), QStringList { "Weiterer Wettkampf gespeichert" });
    later.storeTournament(false);
    QCOMPARE(later.getTournament()->getId(), 2);
    QCOMPARE(CTournamentList().loadTournamentById(1).toJson(), autumn);
    QVERIFY(rig.user.unexpected().isEmpty());
}

// "Herbstpokal", told of once, is gone on with at a start that refuses the tournament stored
// after it, and that one at the next start in turn. Kept apart again, "Herbstpokal" is told of
// again, in a file of its own beside the one told of first, which still holds it as it was then.
void TestTournamentsKeptApart::tournamentWorkedOnAgainIsWrittenAndToldOfAgain()
{
    CManagerRig rig(autumnCup);
    CDatabaseFixture file(QStringLiteral("tempovik.db"));
    tellOfAutumnCupBesideWinterCup(rig);
    QVERIFY(!QTest::currentTestFailed());
    const QString firstFile = fileNamedIn(rig.user.texts().constLast());
    const QJsonObject autumnFirst = CTournamentList().loadTournamentById(1).toJson();

    for (const int refused : { 2, 1 }) {
        QVERIFY(putLastHeatAside(file, refused));
        rig.user.clickButton("OK");
        rig.act("restart");
        QVERIFY(restoreHeatPutAside(file));
        QCOMPARE(rig.manager->getTournament()->getId(), 3 - refused);
        rig.run({ "start", "continue", "finish", "abort" });
    }
    const QJsonObject autumn = CTournamentList().loadTournamentById(1).toJson();

    const int answeredBefore = rig.user.titles().size();
    rig.user.clickButton("OK");
    rig.act("restart");
    QCOMPARE(rig.manager->getTournament()->getName(), QString("Winterpokal"));
    QCOMPARE(
        rig.user.titles().mid(answeredBefore), QStringList { "Weiterer Wettkampf gespeichert" });
    const QString text = rig.user.texts().constLast();
    QVERIFY2(text.startsWith("Neben dem geladenen Wettkampf ist der Wettkampf \"Herbstpokal\" "
                             "gespeichert: 3 Teilnehmer, 2 von 3 Läufen gefahren. Er wurde in die "
                             "Datei "),
        qPrintable(text));
    QCOMPARE(tournamentFiles().size(), 2);
    QVERIFY(fileNamedIn(text) != firstFile);
    QCOMPARE(loadedFrom(fileNamedIn(text)), autumn);
    QCOMPARE(loadedFrom(firstFile), autumnFirst);
    QVERIFY(rig.user.unexpected().isEmpty());
}

void TestTournamentsKeptApart::startEndedWhileItsMessageWaitsTellsAgain_data()
{
    // Whether "Sommerpokal" is refused, so that its message comes before the one of
    // "Herbstpokal".
    QTest::addColumn<bool>("refusal");
    QTest::newRow("at the message of a tournament refused") << true;
    QTest::newRow("at the message of a tournament kept apart") << false;
}

// A start keeps "Herbstpokal" apart, maybe refusing "Sommerpokal" too, and the program ends
// while its first message waits: its end ends the message's event loop, as a service stop does,
// and shows no later message. The next start tells of each again, naming the same one file; the
// start after it tells of none.
void TestTournamentsKeptApart::startEndedWhileItsMessageWaitsTellsAgain()
{
    QFETCH(bool, refusal);

    CManagerRig rig(autumnCup);
    CDatabaseFixture file(QStringLiteral("tempovik.db"));
    rig.run({ "start", "continue", "finish", "abort" });
    QCOMPARE(storeApart("Winterpokal"), 2);
    if (refusal) {
        QCOMPARE(storeApart("Sommerpokal"), 3);
        QVERIFY(putLastHeatAside(file, 3));
    }
    const QString refused = "Wettkampf laden";
    const QString keptApart = "Weiterer Wettkampf gespeichert";
    const int answeredBefore = rig.user.titles().size();
    rig.user.answer([](QWidget *message) { message->hide(); });
    rig.act("restart");
    QCOMPARE(rig.user.titles().mid(answeredBefore), QStringList { refusal ? refused : keptApart });
    const QStringList filesOfTheEndedStart = tournamentFiles();
    QCOMPARE(filesOfTheEndedStart.size(), 1);

    const QStringList toldAgain
        = refusal ? QStringList { refused, keptApart } : QStringList { keptApart };
    for (int message = 0; message < toldAgain.size(); ++message)
        rig.user.clickButton("OK");
    rig.act("restart");
    rig.act("restart");
    QCOMPARE(rig.user.titles().mid(answeredBefore + 1), toldAgain);
    QCOMPARE(rig.manager->getTournament()->getName(), QString("Winterpokal"));
    QCOMPARE(tournamentFiles(), filesOfTheEndedStart);
    QCOMPARE(QFileInfo(fileNamedIn(rig.user.texts().constLast())).fileName(),
        filesOfTheEndedStart.value(0));
    QVERIFY(rig.user.unexpected().isEmpty());
}

// A database begun anew gives its rows the ids of the earlier one's again: "Sommerpokal" in its
// row 1 is written and told of, though "Herbstpokal" in row 1 of the earlier one was.
void TestTournamentsKeptApart::tournamentOfAnEarlierDatabaseDoesNotHideOneOfItsId()
{
    CManagerRig rig(autumnCup);
    CDatabaseFixture file(QStringLiteral("tempovik.db"));
    tellOfAutumnCupBesideWinterCup(rig);
    QVERIFY(!QTest::currentTestFailed());
    for (const char *table : { "tournamentHeats", "tournamentParticipants", "tournaments" })
        QVERIFY(file.execute(QStringLiteral("DELETE FROM %1").arg(table)));
    QVERIFY(file.execute("DELETE FROM sqlite_sequence WHERE name LIKE 'tournament%'"));
    QCOMPARE(storeApart("Sommerpokal"), 1);
    QCOMPARE(storeApart("Winterpokal"), 2);

    const int answeredBefore = rig.user.titles().size();
    rig.user.clickButton("OK");
    rig.act("restart");
    QCOMPARE(
        rig.user.titles().mid(answeredBefore), QStringList { "Weiterer Wettkampf gespeichert" });
    QVERIFY(rig.user.texts().constLast().contains("\"Sommerpokal\""));
    QCOMPARE(tournamentFiles().size(), 2);
    QVERIFY(rig.user.unexpected().isEmpty());
}

// Forty-nine rows kept apart, all of one name and never started, are each written to a file of
// their own and told of in one message, once.
void TestTournamentsKeptApart::tournamentsKeptApartAreToldOfInOneMessage()
{
    // Row 1 holds a tournament without participants, which is not told of.
    CManagerRig rig([](CTournament &) {});
    for (int row = 2; row <= 51; ++row)
        QCOMPARE(storeApart("Clubabend"), row);
    QString details;
    rig.user.answer([&details](QWidget *message) {
        details = qobject_cast<QMessageBox *>(message)->detailedText();
        saveScreenshot(*message, "kept_apart_tournaments_written");
        CModalDriver::click(message, "OK");
    });
    rig.act("restart");
    QCOMPARE(rig.manager->getTournament()->getId(), 51);
    QCOMPARE(rig.user.titles(), QStringList { "Weitere Wettkämpfe gespeichert" });
    QCOMPARE(rig.user.texts().value(0),
        "Neben dem geladenen Wettkampf sind 49 weitere Wettkämpfe gespeichert. Jeder wurde in eine "
        "Datei im Ordner "
            + QDir::toNativeSeparators(defaultDataFolder())
            + " geschrieben, aus der ihn \"Wettkampf laden\" im Menü \"Wettkampf\" lädt; die "
              "Details nennen die Dateien. Diese Meldung erscheint nur einmal.");
    QStringList told;
    for (int row = 50; row >= 2; --row) {
        told << QStringLiteral("\"Clubabend\": 2 Teilnehmer, 0 von 3 Läufen gefahren. Datei "
                               "Clubabend_%1.tournament")
                    .arg(row);
    }
    QCOMPARE(details.split('\n'), told);
    QCOMPARE(tournamentFiles().size(), 49);

    rig.act("restart");
    QCOMPARE(rig.user.titles().size(), 1);
    QVERIFY(rig.user.unexpected().isEmpty());
}

void TestTournamentsKeptApart::tournamentOfALongNameIsWritten_data()
{
    QTest::addColumn<QString>("name");
    // Whether the tournament is changed once its file was written.
    QTest::addColumn<bool>("changed");
    QTest::newRow("300 letters") << QString(300, QLatin1Char('H')) << false;
    QTest::newRow("200 umlauts of two bytes each") << QString(200, QChar(0x00FC)) << false;
    QTest::newRow("100 flags of four bytes each")
        << QString::fromUcs4(U"\U0001F3C1").repeated(100) << false;
    // The name of its second file holds the number of the copy too, and still fits.
    QTest::newRow("230 letters, changed after its file was written")
        << QString(230, QLatin1Char('H')) << true;
}

// A name too long for a file name is cut in the file's name, and the tournament is written and
// told of once, its name whole; once more when it changed, into a second file.
void TestTournamentsKeptApart::tournamentOfALongNameIsWritten()
{
    QFETCH(QString, name);
    QFETCH(bool, changed);

    CManagerRig rig([&name](CTournament &tournament) {
        autumnCup(tournament);
        tournament.setName(name);
    });
    rig.run({ "start", "continue", "finish", "abort" });
    QCOMPARE(storeApart("Winterpokal"), 2);
    const int answeredBefore = rig.user.titles().size();
    rig.user.clickButton("OK");
    rig.act("restart");
    QStringList told { "Weiterer Wettkampf gespeichert" };
    if (changed) {
        // As another program run on the same database changes it, leaving it kept apart.
        CTournamentSettings settings = CTournamentList().loadTournamentById(1).getSettings();
        settings.setUseAutomaticHeatTransition(!settings.getUseAutomaticHeatTransition());
        QVERIFY(executeStatement("UPDATE tournaments SET tournamentSettings = ? WHERE id = 1",
            { QJsonDocument(settings.toJson()).toJson(QJsonDocument::Compact) }, "test"));
        rig.user.clickButton("OK");
        told << told.constFirst();
    }
    rig.act("restart");
    QCOMPARE(rig.user.titles().mid(answeredBefore), told);
    QVERIFY(rig.user.texts().constLast().contains(" geschrieben, aus der ihn "));
    const QStringList files = tournamentFiles();
    QVERIFY2(files.size() == (changed ? 2 : 1), qPrintable(files.join("\n")));
    for (const QString &written : files) {
        QVERIFY2(written.toUtf8().size() > LongestRewritableFileName - 4
                && written.toUtf8().size() <= LongestRewritableFileName
                && !written.contains(QChar::ReplacementCharacter),
            qPrintable(written));
    }
    const QString last = QFileInfo(fileNamedIn(rig.user.texts().constLast())).fileName();
    QVERIFY2(last.endsWith(changed ? "_1_2.tournament" : "_1.tournament"), qPrintable(last));
    QCOMPARE(loadedFrom(QDir(defaultDataFolder()).filePath(last)),
        CTournamentList().loadTournamentById(1).toJson());
    QVERIFY(rig.user.unexpected().isEmpty());
}

// A refused tournament is told of at the first start that refuses it, with where it is kept,
// and again only once another program changed it.
void TestTournamentsKeptApart::refusedTournamentIsToldOfOnceUntilItChanges()
{
    CManagerRig rig(autumnCup);
    CDatabaseFixture file(QStringLiteral("tempovik.db"));
    rig.run({ "start", "continue", "finish", "abort" });
    QVERIFY(putLastHeatAside(file, 1));
    const QString refusal = "Der gespeicherte Wettkampf \"%1\" wird nicht geladen: Gespeichert "
                            "sind 2 Läufe, sein Modus plant für 3 Teilnehmer aber mindestens 3."
        + keptInTheDatabase();

    const int answeredBefore = rig.user.titles().size();
    rig.user.clickButton("OK");
    rig.act("restart");
    rig.act("restart");
    QVERIFY(file.execute("UPDATE tournaments SET name = 'Herbstpokal 2024' WHERE id = 1"));
    rig.user.clickButton("OK");
    rig.act("restart");
    rig.act("restart");
    QCOMPARE(rig.user.titles().mid(answeredBefore),
        (QStringList { "Wettkampf laden", "Wettkampf laden" }));
    QCOMPARE(rig.user.texts().mid(answeredBefore),
        (QStringList { refusal.arg("Herbstpokal"), refusal.arg("Herbstpokal 2024") }));
    QVERIFY(rig.user.unexpected().isEmpty());
}

namespace {

// The record of that name among the records, or a default one.
template<typename Record> Record named(const QList<Record> &records, const QString &name)
{
    for (const Record &record : records) {
        if (record.getName() == name)
            return record;
    }
    return Record();
}

// "Anna/Capri": a driver and a car by name, each followed by what this PC's database holds
// under its id where that is another name: "Anna [Carla]/Capri".
QString namedHere(const CDriver &driver, const CCar &car)
{
    const auto withHeld = [](const QString &name, const QString &held) {
        return held == name ? name : name + " [" + held + "]";
    };
    return withHeld(driver.getName(), CDriverList().getDriverById(driver.getId()).getName()) + '/'
        + withHeld(car.getName(), CCarList().getCar(car.getId()).getName());
}

QString membersOf(const CRace &race)
{
    QStringList members;
    for (int index = 0; index < race.getNumberOfRaceMembers(); ++index) {
        const CRaceMember member = race.getRaceMember(index);
        members << namedHere(member.getDriver(), member.getCar());
    }
    return members.join(", ");
}

// The drivers and cars the tournament names, as namedHere shows them: its participants, then
// each heat's lanes ("heat 2: ...") and, where its race ran, that race's members ("raced: ...").
QStringList peopleOf(const CTournament &tournament)
{
    QStringList participants;
    for (int index = 0; index < tournament.getDriverCount(); ++index)
        participants << namedHere(tournament.getDriver(index), tournament.getCar(index));
    QStringList people { participants.join(", ") };
    for (int index = 0; index < tournament.getHeatCount(); ++index) {
        const CTournamentHeat *heat = tournament.getHeat(index);
        QStringList lanes;
        for (int lane : heat->getOccupiedLanes())
            lanes << namedHere(heat->getDriver(lane), heat->getCar(lane));
        people << QStringLiteral("heat %1: %2").arg(index + 1).arg(lanes.join(", "));
        if (heat->hasRunRace())
            people << "raced: " + membersOf(*heat->getRace());
    }
    return people;
}

// What the message of a file whose names this PC does not hold says before and after its
// lists of names.
QString namesRefusalLead(const QString &fileName)
{
    return "Der Wettkampf in der Datei " + QDir::toNativeSeparators(fileName)
        + " wird nicht geladen: Nicht jeden seiner Fahrer und nicht jedes seiner Fahrzeuge gibt "
          "es auf diesem PC genau einmal unter seinem Namen.";
}

// The advice that ends that message after the lists of names it told: how to go on where a
// name is stored more than once or is one that no editor takes, and that the load then offers
// to create those not stored here.
QString namesRefusalHint(const QString &told)
{
    QStringList advice;
    if (told.contains("mehrfach gespeichert:")) {
        advice << "Bitte unter \"Daten verwalten\" im Menü \"Programm\" von jedem mehrfach "
                  "gespeicherten Namen alle Einträge bis auf den gemeinten umbenennen, sodass "
                  "jeder Name nur einmal gespeichert ist, und den Wettkampf dann erneut laden.";
    }
    if (told.contains("nicht anzulegen")) {
        advice << "Solche Namen nehmen auch der Fahrer- und der Fahrzeug-Editor nicht an: Bitte "
                  "sie dort ändern, wo die Datei geschrieben wurde, den Wettkampf dort erneut "
                  "speichern und dann hier laden.";
    }
    if (told.contains("nicht gespeichert:"))
        advice << "Die hier nicht gespeicherten bietet das Laden dann an anzulegen.";
    return (advice << "Der bisherige Wettkampf bleibt erhalten.").join(' ');
}

// What the question whether to create the names of a file this PC lacks says before and after
// its list of them.
QString namesQuestionLead(const QString &fileName)
{
    return "Nicht jeden Fahrer und nicht jedes Fahrzeug des Wettkampfs in der Datei "
        + QDir::toNativeSeparators(fileName) + " gibt es auf diesem PC.";
}

const QString namesQuestion = "Sollen die fehlenden hier angelegt und der Wettkampf geladen "
                              "werden? Bei \"Nein\" bleibt alles, wie es ist.";

// What the question whether the drivers and cars stored under the ids of a file of this
// database are those it names under other names says before and after its list of them.
QString namedOtherwiseLead(const QString &fileName)
{
    return "Die Datei " + QDir::toNativeSeparators(fileName)
        + " stammt aus der Datenbank dieses PCs oder aus einer Kopie von ihr, doch hier tragen "
          "nicht alle ihre Fahrer und Fahrzeuge den Namen, den die Datei ihnen gibt. Das kann "
          "eine Umbenennung sein, aber auch ein anderer Fahrer oder ein anderes Fahrzeug, das "
          "eine Kopie der Datenbank unter derselben Nummer angelegt hat.";
}

const QString namedOtherwiseQuestion
    = "Sind es dieselben? Bei \"Ja\" erhalten die hier gespeicherten die Läufe, Runden und "
      "Punkte aus der Datei. Bei \"Nein\" wird jeder von ihnen wie bei der Datei eines anderen "
      "PCs unter seinem Namen in der Datei gesucht.";

// The text of a box of the load that tells of the drivers and cars of a file: the question
// whether the ids of this database stored under other names are the same ("otherwise"), the
// question whether to create those "missing", or the message that the file is "refused", each
// with the names it tells between its first and its last paragraph.
QString namesText(const QString &kind, const QString &names, const QString &fileName)
{
    if (kind == "otherwise")
        return namedOtherwiseLead(fileName) + "\n\n" + names + "\n\n" + namedOtherwiseQuestion;
    if (kind == "refused")
        return namesRefusalLead(fileName) + "\n\n" + names + "\n\n" + namesRefusalHint(names);
    return namesQuestionLead(fileName) + "\n\n" + names + "\n\n" + namesQuestion;
}

// The tournament's participants as "id driver/id car", joined by ", ".
QString participantsWithIds(const CTournament &tournament)
{
    QStringList participants;
    for (int index = 0; index < tournament.getDriverCount(); ++index) {
        participants << QStringLiteral("%1 %2/%3 %4")
                            .arg(tournament.getDriver(index).getId())
                            .arg(tournament.getDriver(index).getName())
                            .arg(tournament.getCar(index).getId())
                            .arg(tournament.getCar(index).getName());
    }
    return participants.join(", ");
}

// Renames a stored driver or car as "Daten verwalten" does: by its row in the list shown.
void renameDriver(const QString &name, const QString &newName)
{
    CDriverList drivers;
    const int row = drivers.getDriverNameIndex(name);
    CDriver driver = drivers.getDriver(row);
    driver.setName(newName);
    drivers.updateDriver(drivers.getIdNameModel()->index(row, 0), driver);
}

void renameCar(const QString &name, const QString &newName)
{
    CCarList cars;
    CCar car = cars.getCarByRow(cars.getCarNameIndex(name));
    car.setName(newName);
    cars.updateCar(cars.getIndexOfCarId(car.getId()), car);
}

void deleteDriver(const QString &name)
{
    CDriverList drivers;
    const int row = drivers.getDriverNameIndex(name);
    QVERIFY(drivers.deleteDriverOfIndex(drivers.getIdNameModel()->index(row, 0)));
}

// The laps each member of a heat's race drove, "heat 2: 1 0 0", for every heat run.
QStringList resultsOf(const CTournament &tournament)
{
    QStringList results;
    for (int index = 0; index < tournament.getHeatCount(); ++index) {
        const CTournamentHeat *heat = tournament.getHeat(index);
        if (!heat->hasRunRace())
            continue;
        QStringList laps;
        for (int lap : lapsOf(*heat->getRace()))
            laps << QString::number(lap);
        results << QStringLiteral("heat %1: %2").arg(index + 1).arg(laps.join(' '));
    }
    return results;
}

// The file of the tournament as the PC of that database identity writes it.
QByteArray fileOfDatabase(const CTournament &tournament, qint32 identity)
{
    QJsonObject content = tournament.toJson();
    content.insert("databaseIdentity", identity);
    return QJsonDocument(content).toJson();
}

// An identity that the database of this test has not.
qint32 identityOfAnotherPc()
{
    return databaseIdentityHere() == 7 ? 8 : 7;
}

// "Herbstpokal" of another PC, whose database gives the rig's drivers and cars other ids,
// in its championship 1 and with two of its three heats run, on the raceway given.
CTournament autumnCupThere(const CRaceway &raceway)
{
    CTournament there;
    there.setName("Herbstpokal");
    there.setRaceSettings(CRaceLogicHarness::lapLimit(1));
    there.setRaceway(raceway);
    const std::pair<const char *, const char *> participants[]
        = { { "Anna", "Audi R8" }, { "Bernd", "BMW M1" }, { "Carla", "Capri" } };
    for (const auto &[driver, car] : participants) {
        there.addDriver(storedDriver(there.getDriverCount() + 11, driver));
        there.addCar(storedCar(there.getCarCount() + 21, car));
    }
    there.setChampionshipId(1);
    there.resetHeats();
    there.setInProgress(true);
    there.setTournamentStatus(CTournament::Running);
    there.setStartDateAndTime(QDateTime(QDate(2024, 10, 5), QTime(14, 0)));
    runNextHeat(there, { { 1, 1, 3000, 3000, 3000 } });
    runNextHeat(there, { { 1, 1, 3000, 3000, 3000 } });
    return there;
}

// Its file, on the raceway of this PC, which goes on with it where it stands, or on the raceway
// given. The file names that PC's database, or none where `databaseNamed` is false, as the
// programs before wrote.
QByteArray autumnCupOfAnotherPc(
    bool databaseNamed, const CRaceway &raceway = CRacewayList().getCurrentRaceway())
{
    const CTournament there = autumnCupThere(raceway);
    return databaseNamed ? fileOfDatabase(there, identityOfAnotherPc()) : there.toFileContent();
}

// "Sommerpokal" of two participants, its first heat run, which a load over it keeps apart in a
// file first.
CTournament summerCupOfOneHeat()
{
    CTournament cup = ::tournamentOf(2, Lanes);
    cup.setName("Sommerpokal");
    cup.resetHeats();
    runNextHeat(cup, { { 1, 1, 3000, 3000, 3000 } });
    return cup;
}

// The file of that name in the working directory of a tournament of the one driver with the car
// "Default", naming the database of that identity, or none for 0: its path, empty where it could
// not be written.
QString fileOfOneDriver(const QString &fileName, const CDriver &driver, qint32 identity = 0)
{
    CTournament tournament;
    tournament.addDriver(driver);
    tournament.addCar(storedCar(1, "Default"));
    const QString path = QDir::current().filePath(fileName);
    const QByteArray content
        = identity == 0 ? tournament.toFileContent() : fileOfDatabase(tournament, identity);
    return writeFile(path, content) ? path : QString();
}

} // namespace

// Tournaments loaded from files: a file from another PC names its drivers and cars by ids of
// that PC's database, and the tournament a load replaces holds heats of its own.
class TestLoadedTournaments : public QObject
{
    Q_OBJECT

private slots:
    void fileFromAnotherDatabaseKeepsItsPeople_data();
    void fileFromAnotherDatabaseKeepsItsPeople();
    void namesOfAFileAreMatchedLetterForLetter_data();
    void namesOfAFileAreMatchedLetterForLetter();
    void idOfThisDatabaseIsTakenUnderItsNameOnly_data();
    void idOfThisDatabaseIsTakenUnderItsNameOnly();
    void loadKeepsTheHeatsOfTheTournamentItReplaces_data();
    void loadKeepsTheHeatsOfTheTournamentItReplaces();
    void tournamentKeptApartAgainTakesNoOtherFilesPlace_data();
    void tournamentKeptApartAgainTakesNoOtherFilesPlace();
    void fileLoadedAgainKeepsApartOnlyAChangedTournament_data();
    void fileLoadedAgainKeepsApartOnlyAChangedTournament();
    void fileOfThisPcLoadsAfterARename_data();
    void fileOfThisPcLoadsAfterARename();
    void tournamentJoinsOnlyAChampionshipOfItsOwnPc_data();
    void tournamentJoinsOnlyAChampionshipOfItsOwnPc();
    void fileGoesOnOnTheRacewayItRanOn_data();
    void fileGoesOnOnTheRacewayItRanOn();
    void adviceOnNamesHeldHereEndsInALoad_data();
    void adviceOnNamesHeldHereEndsInALoad();
    void englishTexts();
};

void TestLoadedTournaments::fileFromAnotherDatabaseKeepsItsPeople_data()
{
    QTest::addColumn<bool>("inChampionship");
    QTest::newRow("on its own") << false;
    QTest::newRow("in a championship") << true;
}

// "Herbstpokal", its first heat run on the PC that wrote its file, whose database gives the same
// drivers and cars other ids, is loaded here, runs its second heat and is stored. After a program
// start its participants, its heats' lanes and their races' members are the same people, under
// the ids this database gives them; so are the next heat's race and the tournament its
// championship holds once it is finished.
void TestLoadedTournaments::fileFromAnotherDatabaseKeepsItsPeople()
{
    QFETCH(bool, inChampionship);

    QList<CDriver> driversThere;
    QList<CCar> carsThere;
    QVERIFY(!DatabaseSeed::build([&] {
        QVERIFY(DatabaseSeed::addDriversAndCars(
            { "Ελένη Παπαδοπούλου", "Carla", "Anna" }, { "Strauß’ Team", "Audi R8" }));
        driversThere = CDriverList().getAllDrivers();
        carsThere = CCarList().getAllCars();
    }).isEmpty());
    int championship = CTournament::NoChampionship;
    CManagerRig rig([&](CTournament &) {
        QVERIFY(DatabaseSeed::addDriversAndCars({ "Ελένη Παπαδοπούλου" }, { "Strauß’ Team" }));
        if (!inChampionship)
            return;
        CChampionship season;
        season.setName("Saison");
        championship = CChampionshipList().addChampionship(season);
    });
    QVERIFY(!QTest::currentTestFailed());

    CTournament there;
    there.setName("Herbstpokal");
    there.setRaceSettings(CRaceLogicHarness::lapLimit(1));
    // The raceway races on here, so that the tournament goes on where it stands.
    there.setRaceway(CRacewayList().getCurrentRaceway());
    for (const auto &[driver, car] : { std::pair("Anna", "Strauß’ Team"),
             std::pair("Carla", "Default"), std::pair("Ελένη Παπαδοπούλου", "Audi R8") }) {
        there.addDriver(named(driversThere, driver));
        there.addCar(named(carsThere, car));
    }
    there.setChampionshipId(championship);
    there.resetHeats();
    there.setInProgress(true);
    there.setTournamentStatus(CTournament::Running);
    there.setStartDateAndTime(QDateTime(QDate(2024, 10, 5), QTime(14, 0)));
    runNextHeat(there, { { 1, 1, 6000, 3000, 3000 } });
    const QString fileName = QDir::current().filePath("Herbstpokal.tournament");
    QVERIFY(writeFile(fileName, there.toFileContent()));

    // A file that does not name its database, as the programs before wrote, may be this PC's:
    // the user is asked, and says that it belongs to the championship of its number here.
    if (inChampionship)
        rig.answer("Ja");
    rig.manager->loadTournamentFromJson(fileName);
    QCOMPARE(rig.user.pendingAnswers(), 0);
    const QString participants = "Anna/Strauß’ Team, Carla/Default, Ελένη Παπαδοπούλου/Audi R8";
    QCOMPARE(peopleOf(*rig.manager->getTournament()).value(0), participants);
    rig.run({ "start", "continue", "finish", "abort" });
    const QStringList people = peopleOf(*rig.manager->getTournament());
    QVERIFY2(!people.join('\n').contains('['), qPrintable(people.join('\n')));
    QCOMPARE(people.filter("raced: ").size(), 2);
    rig.act("restart");
    QCOMPARE(peopleOf(*rig.manager->getTournament()), people);

    rig.run({ "start", "continue" });
    QCOMPARE("heat 3: " + membersOf(*rig.races.last()), people.filter("heat 3: ").value(0));
    rig.act("finish");
    QCOMPARE(rig.log.constLast(), QString("results"));
    if (inChampionship) {
        const CChampionship season = CChampionshipList().getChampionshipById(championship);
        QCOMPARE(season.getTournamentCount(), 1);
        QCOMPARE(peopleOf(season.getTournament(0)).value(0), participants);
    }
    rig.act("restart");
    QCOMPARE(peopleOf(*rig.manager->getTournament()).value(0), participants);
    QCOMPARE(rig.user.unexpected(), QStringList());
}

void TestLoadedTournaments::namesOfAFileAreMatchedLetterForLetter_data()
{
    // Whose database the file names: "this" PC's, "another" PC's, or "none", as the programs
    // before wrote.
    QTest::addColumn<QString>("writtenBy");
    // Stored here after the driver "---" and the car "Default" of every database (id 1), with
    // the ids 2, 3, ...
    QTest::addColumn<QStringList>("driversHere");
    QTest::addColumn<QStringList>("carsHere");
    // The file's participants as "driver#id/car#id".
    QTest::addColumn<QStringList>("participants");
    // The participants loaded, "id driver/id car", and the lists of names the message tells
    // between its first and its last paragraph; with more names than it tells, all of them
    // go to its details. Names only missing here are told in a question whether to create
    // them, ids of this database stored under other names in a question whether they are the
    // same; the user answers each "Nein".
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("details");

    QTest::newRow("umlauts, the file's ids another's here")
        << "none" << QStringList { "Zoë Schäfer", "Jürgen Müller" }
        << QStringList { "Strauß’ Team", "Citroën DS" }
        << QStringList { "Jürgen Müller#2/Citroën DS#2" } << "3 Jürgen Müller/3 Citroën DS"
        << QString() << QString();
    QTest::newRow("Greek and Cyrillic")
        << "none" << QStringList { "Ελένη Παπαδοπούλου", "Дмитрий Иванов" }
        << QStringList { "Λάδα", "Жигули" }
        << QStringList { "Дмитрий Иванов#2/Λάδα#3", "Ελένη Παπαδοπούλου#9/Жигули#1" }
        << "3 Дмитрий Иванов/2 Λάδα, 2 Ελένη Παπαδοπούλου/3 Жигули" << QString() << QString();
    QTest::newRow("typographic apostrophe beside a plain one")
        << "none" << QStringList { "Anna" } << QStringList { "Strauß' Team", "Strauß’ Team" }
        << QStringList { "Anna#5/Strauß’ Team#2" } << "2 Anna/3 Strauß’ Team" << QString()
        << QString();
    // Only an id of this database that holds the file's name tells namesakes apart.
    for (const char *writtenBy : { "none", "another", "this" }) {
        const bool taken = QLatin1String(writtenBy) == QLatin1String("this");
        QTest::addRow("stored twice, the file's id one of them, database %s", writtenBy)
            << writtenBy << QStringList { "Anna", "Anna" } << QStringList()
            << QStringList { "Anna#3/Default#1" } << (taken ? "3 Anna/1 Default" : "")
            << (taken ? "" : "Hier mehrfach gespeichert: Fahrer \"Anna\"") << QString();
    }
    QTest::newRow("the driver and car of every database")
        << "none" << QStringList() << QStringList() << QStringList { "---#1/Default#1" }
        << "1 ---/1 Default" << QString() << QString();
    QTest::newRow("another case")
        << "none" << QStringList { "anna adler" } << QStringList { "CAPRI" }
        << QStringList { "Anna Adler#2/Capri#2" } << QString()
        << "Hier nicht gespeichert: Fahrer \"Anna Adler\", Fahrzeug \"Capri\"" << QString();
    QTest::newRow("only a plain apostrophe here")
        << "none" << QStringList() << QStringList { "O'Brien Racing" }
        << QStringList { "---#1/O’Brien Racing#2" } << QString()
        << "Hier nicht gespeichert: Fahrzeug \"O’Brien Racing\"" << QString();
    QTest::newRow("an accent and a blank more")
        << "none" << QStringList { "Zoe", "Carla" } << QStringList()
        << QStringList { "Zoë#2/Default#1", "Carla #3/Default#1" } << QString()
        << "Hier nicht gespeichert: Fahrer \"Zoë\", Fahrer \"Carla \"" << QString();
    QTest::newRow("stored twice, the file's id neither")
        << "none" << QStringList { "Anna", "Anna" } << QStringList { "Capri", "Capri" }
        << QStringList { "Anna#7/Capri#1" } << QString()
        << "Hier mehrfach gespeichert: Fahrer \"Anna\", Fahrzeug \"Capri\"" << QString();
    QTest::newRow("missing and stored twice")
        << "none" << QStringList { "Anna", "Anna" } << QStringList()
        << QStringList { "Anna#9/Default#1", "Bernd#3/Capri#2" } << QString()
        << "Hier nicht gespeichert: Fahrer \"Bernd\", Fahrzeug \"Capri\"\n\nHier mehrfach "
           "gespeichert: Fahrer \"Anna\""
        << QString();
    QStringList guests;
    QStringList told;
    for (int guest = 1; guest <= 12; ++guest) {
        guests << QStringLiteral("Gast %1#%1/Default#1").arg(guest);
        told << QStringLiteral("Fahrer \"Gast %1\"").arg(guest);
    }
    QTest::newRow("more missing than the message shows")
        << "none" << QStringList() << QStringList() << guests << QString()
        << "Hier nicht gespeichert: " + (told.mid(0, 10) << "…").join(", ")
        << "Hier nicht gespeichert:\n" + told.join('\n');

    // "Nein" takes each file's name as stored here after the names under the file's ids.
    QStringList namesHere;
    QStringList renamed;
    QStringList taken;
    QStringList pairs;
    for (int guest = 1; guest <= 24; ++guest)
        namesHere << QStringLiteral("Gast %1").arg(guest);
    for (int guest = 1; guest <= 12; ++guest) {
        renamed << QStringLiteral("Gast %1#%2/Default#1").arg(guest).arg(guest + 13);
        taken << QStringLiteral("%1 Gast %2/1 Default").arg(guest + 1).arg(guest);
        pairs << QStringLiteral("Fahrer in der Datei: Gast %1 – hier: Gast %2")
                     .arg(guest)
                     .arg(guest + 12);
    }
    QTest::newRow("more ids stored under other names than the question shows")
        << "this" << namesHere << QStringList() << renamed << taken.join(", ")
        << "Hier unter anderem Namen gespeichert:\n" + (pairs.mid(0, 10) << "…").join('\n')
        << "Hier unter anderem Namen gespeichert:\n" + pairs.join('\n');

    // Within the bounds of the editors and the list imports, or refused.
    const QString longestDriver = QString("Anna Adler ").repeated(11).left(120);
    const QString longestCar = QString("Capri RS ").repeated(14).left(120);
    QTest::newRow("names as long as the editors take")
        << "none" << QStringList() << QStringList()
        << QStringList { longestDriver + "#2/" + longestCar + "#2" } << QString()
        << "Hier nicht gespeichert: Fahrer \"" + longestDriver + "\", Fahrzeug \"" + longestCar
            + "\""
        << QString();
    const QString beyondBounds = "Hier nicht anzulegen, da leer oder länger als 120 Zeichen: ";
    QTest::newRow("a driver of no name")
        << "another" << QStringList() << QStringList() << QStringList { "#2/Default#1" }
        << QString() << beyondBounds + "Fahrer \"\"" << QString();
    QTest::newRow("a driver of 5,000 characters beside one missing")
        << "none" << QStringList() << QStringList()
        << QStringList { QString("Anna Adler ").repeated(500).left(5000) + "#2/Default#1",
               "Bernd#3/Default#1" }
        << QString()
        << "Hier nicht gespeichert: Fahrer \"Bernd\"\n\n" + beyondBounds
            + "Fahrer \"Anna Adler Anna Adler Anna Adler Anna Ad…\""
        << QString();
    QTest::newRow("a car name of 300 characters, its values within bounds")
        << "another" << QStringList() << QStringList()
        << QStringList { "---#1/" + QString("Capri ").repeated(50) + "#2" } << QString()
        << beyondBounds + "Fahrzeug \"Capri Capri Capri Capri Capri Capri Capr…\"" << QString();
}

// Each driver and car of a file without the identity of this PC's database is the one stored
// here under that very name, whatever its id: another case, another apostrophe, an accent or a
// blank more is another name, and the id never chooses between namesakes. An id of this
// database is taken where its record holds the file's name; of one stored under another name
// the user is asked, "Nein" looking up the file's name instead. A file naming any stored more
// than once, or one missing here whose name no editor takes (empty, or too long and shown by its
// beginning), is refused naming them; one naming only some not stored here asks whether to
// create them. Nothing changes either way.
void TestLoadedTournaments::namesOfAFileAreMatchedLetterForLetter()
{
    QFETCH(QString, writtenBy);
    QFETCH(QStringList, driversHere);
    QFETCH(QStringList, carsHere);
    QFETCH(QStringList, participants);
    QFETCH(QString, taken);
    QFETCH(QString, told);
    QFETCH(QString, details);

    CTestScope scope;
    QVERIFY(DatabaseSeed::addDriversAndCars(driversHere, carsHere));
    CModalDriver user;
    CTournamentManager manager;
    CTournament *tournament = manager.getTournament();
    tournament->setName("Sommerpokal");
    tournament->addDriver(CDriverList().getDriverById(1));
    tournament->addCar(CCarList().getCar(1));

    CTournament file;
    for (const QString &participant : participants) {
        const QString driver = participant.section('/', 0, 0);
        const QString car = participant.section('/', 1);
        file.addDriver(storedDriver(driver.section('#', 1).toInt(), driver.section('#', 0, 0)));
        file.addCar(storedCar(car.section('#', 1).toInt(), car.section('#', 0, 0)));
    }
    const QString fileName = QDir::current().filePath("Namen.tournament");
    QVERIFY(writeFile(fileName,
        writtenBy == "none"
            ? file.toFileContent()
            : fileOfDatabase(
                file, writtenBy == "this" ? databaseIdentityHere() : identityOfAnotherPc())));
    const QJsonObject before = tournament->toJson();
    CDatabaseFixture database(DatabaseSeed::fileName);
    const QString storedRecords = "SELECT id, name FROM driver UNION ALL SELECT id, name FROM cars";
    const QStringList storedBefore = database.rows(storedRecords);
    QString shownDetails;
    QSize shownSize;
    const bool namedOtherwise = told.startsWith("Hier unter anderem Namen gespeichert:");
    const bool refused = told.contains("mehrfach") || told.contains("nicht anzulegen");
    // The smallest screen the program is made for.
    const QSize screen(1280, 720);
    const CScreenSize screenSize(screen);
    if (!told.isEmpty()) {
        user.answer([&shownDetails, &shownSize, namedOtherwise, refused](QWidget *box) {
            shownDetails = qobject_cast<QMessageBox *>(box)->detailedText();
            shownSize = box->frameGeometry().size();
            saveScreenshot(*box,
                namedOtherwise ? "file_ids_named_otherwise"
                               : (refused ? "file_names_refused" : "file_names_not_stored"));
            // A box of other buttons than expected is closed, so that its text tells of it.
            if (!CModalDriver::click(box, refused ? "OK" : "Nein"))
                CModalDriver::closeAsEscape(box);
        });
    }
    manager.loadTournamentFromJson(fileName);
    QCOMPARE(user.pendingAnswers(), 0);
    QVERIFY(user.unexpected().isEmpty());
    if (!told.isEmpty()) {
        QCOMPARE(user.titles(), QStringList { "Wettkampf laden" });
        QCOMPARE(user.texts().value(0),
            namesText(
                namedOtherwise ? "otherwise" : (refused ? "refused" : "missing"), told, fileName));
        QCOMPARE(shownDetails, details);
        QVERIFY2(shownSize.boundedTo(screen) == shownSize,
            qPrintable(QStringLiteral("%1x%2").arg(shownSize.width()).arg(shownSize.height())));
    }
    if (taken.isEmpty()) {
        QCOMPARE(tournament->toJson(), before);
        QCOMPARE(database.rows(storedRecords), storedBefore);
    } else {
        QCOMPARE(participantsWithIds(*tournament), taken);
    }
}

void TestLoadedTournaments::idOfThisDatabaseIsTakenUnderItsNameOnly_data()
{
    // What is done to the database, in order, before the file is loaded; it holds Anna and her
    // Audi R8 at first. "copy" keeps a copy of the database's file, and "copy back" puts the
    // copy in its place, as a copy of the data folder on a notebook or a backup put back do.
    // "store Carl" and "store Dora" store that driver with a car (Capri, Dino), "save" writes
    // the file of "Herbstpokal" with Anna and Carl, its first heat run, "delete Carl" deletes
    // him and his car, "rename Carl" renames them to "Carl Conrad" and "Capri RS", and "block"
    // puts a file where the data folder belongs.
    QTest::addColumn<QStringList>("history");
    // The answers to the boxes of the load, in order.
    QTest::addColumn<QStringList>("answers");
    // What each box told: "kind|names" as namesText takes them, else "kept" for the copy of
    // the tournament the load replaces, or "not kept" where it could not be written.
    QTest::addColumn<QStringList>("told");
    // The participants loaded, "id driver/id car", and the members of the heat run as peopleOf
    // shows them, whose cars keep the names they raced under; empty where the load changes
    // nothing.
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("raced");

    const QStringList copied { "copy", "store Carl", "save", "copy back", "store Dora" };
    const QString otherwise = "otherwise|Hier unter anderem Namen gespeichert:\nFahrer in der "
                              "Datei: Carl – hier: Dora\nFahrzeug in der Datei: Capri – hier: Dino";
    const QString missing = "missing|Hier nicht gespeichert: Fahrer \"Carl\", Fahrzeug \"Capri\"";
    const QString carlTaken = "Anna/Audi R8, Carl/Capri";
    QTest::newRow("a copy storing another, Ja")
        << copied << QStringList { "Ja", "OK" } << QStringList { otherwise, "kept" }
        << "2 Anna/2 Audi R8, 3 Dora/3 Dino"
        << "Anna/Audi R8, Dora/Capri [Dino]";
    QTest::newRow("a copy storing another, Nein, Ja to creating Carl")
        << copied << QStringList { "Nein", "Ja", "OK" }
        << QStringList { otherwise, missing, "kept" } << "2 Anna/2 Audi R8, 4 Carl/4 Capri"
        << carlTaken;
    QTest::newRow("a copy storing another, Return, Nein")
        << copied << QStringList { "Return", "Nein" } << QStringList { otherwise, missing }
        << QString() << QString();
    QTest::newRow("a copy storing another and Carl, Nein")
        << copied + QStringList { "store Carl" } << QStringList { "Nein", "OK" }
        << QStringList { otherwise, "kept" } << "2 Anna/2 Audi R8, 4 Carl/4 Capri" << carlTaken;
    QTest::newRow("a copy storing another and Carl twice, Nein")
        << copied + QStringList { "store Carl", "store Carl" } << QStringList { "Nein", "OK" }
        << QStringList { otherwise,
               "refused|Hier mehrfach gespeichert: Fahrer \"Carl\", Fahrzeug \"Capri\"" }
        << QString() << QString();
    QTest::newRow("a copy storing another, Nein, Ja, the tournament replaced not kept")
        << copied + QStringList { "block" } << QStringList { "Nein", "Ja", "OK" }
        << QStringList { otherwise, missing, "not kept" } << QString() << QString();
    QTest::newRow("a backup put back, nothing stored since")
        << QStringList(copied.mid(0, 4)) << QStringList { "Ja", "OK" }
        << QStringList { missing, "kept" } << "2 Anna/2 Audi R8, 3 Carl/3 Capri" << carlTaken;
    QTest::newRow("deleted and stored again")
        << QStringList { "store Carl", "save", "delete Carl", "store Carl" } << QStringList { "OK" }
        << QStringList { "kept" } << "2 Anna/2 Audi R8, 4 Carl/4 Capri" << carlTaken;
    QTest::newRow("deleted and another stored")
        << QStringList { "store Carl", "save", "delete Carl", "store Dora" }
        << QStringList { "Nein" } << QStringList { missing } << QString() << QString();
    QTest::newRow("renamed after the save, Ja")
        << QStringList { "store Carl", "save", "rename Carl" } << QStringList { "Ja", "OK" }
        << QStringList { "otherwise|Hier unter anderem Namen gespeichert:\nFahrer in der Datei: "
                         "Carl – hier: Carl Conrad\nFahrzeug in der Datei: Capri – hier: "
                         "Capri RS",
               "kept" }
        << "2 Anna/2 Audi R8, 3 Carl Conrad/3 Capri RS"
        << "Anna/Audi R8, Carl Conrad/Capri [Capri RS]";
}

// A club's database copied to a notebook, or a backup put back, gives the next driver and car
// stored on either side the same ids. A file of this database whose ids hold other names here
// asks whether they are the same, "Nein" its default: "Ja" takes them with the file's heats,
// "Nein" looks up the file's names as for another PC's file, which may then ask to create them
// or refuse them as stored twice. An id no longer stored (the database gives no id twice) is
// looked up by its name too. Nothing is stored, nor the tournament the load replaces kept
// apart, before every question is answered; where that tournament cannot be kept, the drivers
// and cars the user agreed to create are not stored either.
void TestLoadedTournaments::idOfThisDatabaseIsTakenUnderItsNameOnly()
{
    QFETCH(QStringList, history);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, told);
    QFETCH(QString, taken);
    QFETCH(QString, raced);

    CTestScope scope;
    QVERIFY(DatabaseSeed::addDriversAndCars({ "Anna" }, { "Audi R8" }));
    const QString fileName = QDir::current().filePath("Herbstpokal.tournament");
    QByteArray copy;
    for (const QString &step : history) {
        if (step == "copy") {
            copy = fileBytes(DatabaseSeed::fileName);
        } else if (step == "copy back") {
            QVERIFY(DatabaseSeed::restore(copy));
        } else if (step.startsWith("store ")) {
            const bool carl = step == "store Carl";
            QVERIFY(DatabaseSeed::addDriversAndCars(
                { carl ? "Carl" : "Dora" }, { carl ? "Capri" : "Dino" }));
        } else if (step == "save") {
            // Open while the identity is read.
            CDriverList driverList;
            const QList<CDriver> drivers = driverList.getAllDrivers();
            const QList<CCar> cars = CCarList().getAllCars();
            CTournament cup;
            cup.setName("Herbstpokal");
            cup.setRaceSettings(CRaceLogicHarness::lapLimit(1));
            cup.setRaceway(CRacewayList().getCurrentRaceway());
            cup.addDriver(named(drivers, "Anna"));
            cup.addCar(named(cars, "Audi R8"));
            cup.addDriver(named(drivers, "Carl"));
            cup.addCar(named(cars, "Capri"));
            cup.resetHeats();
            cup.setInProgress(true);
            cup.setTournamentStatus(CTournament::Running);
            runNextHeat(cup, { { 1, 1, 3000, 3000, 3000 }, { 2, 0, 3000, 0, 0 } });
            QVERIFY(writeFile(fileName, fileOfDatabase(cup, databaseIdentityHere())));
        } else if (step == "delete Carl") {
            CDatabaseFixture database(DatabaseSeed::fileName);
            QVERIFY(database.execute("DELETE FROM driver WHERE name = 'Carl'")
                && database.execute("DELETE FROM cars WHERE name = 'Capri'"));
        } else if (step == "rename Carl") {
            renameDriver("Carl", "Carl Conrad");
            renameCar("Capri", "Capri RS");
        } else if (step == "block") {
            QVERIFY(QDir().mkpath(QFileInfo(defaultDataFolder()).path()));
            QVERIFY(writeFile(defaultDataFolder(), "kein Ordner"));
        } else {
            QFAIL(qPrintable("unknown step " + step));
        }
    }

    CModalDriver user;
    CTournamentManager manager;
    CTournament *shown = manager.getTournament();
    *shown = summerCupOfOneHeat();
    const QJsonObject before = shown->toJson();
    CDatabaseFixture database(DatabaseSeed::fileName);
    const QString storedRecords = "SELECT id, name FROM driver UNION ALL SELECT id, name FROM cars";
    const QStringList storedBefore = database.rows(storedRecords);
    for (const QString &answer : answers) {
        if (answer == "Return")
            user.answer([](QWidget *box) { QTest::keyClick(box, Qt::Key_Return); });
        else
            user.clickButton(answer);
    }
    manager.loadTournamentFromJson(fileName);
    QCOMPARE(user.pendingAnswers(), 0);
    QVERIFY(user.unexpected().isEmpty());
    const QStringList texts = user.texts();
    QCOMPARE(texts.size(), told.size());
    for (int box = 0; box < told.size(); ++box) {
        const QString expected = told.at(box);
        if (expected == "kept") {
            QVERIFY2(texts.at(box).startsWith("Der bisherige Wettkampf \"Sommerpokal\" wurde mit "
                                              "seinen gefahrenen Läufen in die Datei "),
                qPrintable(texts.at(box)));
        } else if (expected == "not kept") {
            QVERIFY2(texts.at(box).startsWith("Der Wettkampf in der Datei "
                         + QDir::toNativeSeparators(fileName)
                         + " wird nicht geladen: Der bisherige Wettkampf \"Sommerpokal\" ließ "
                           "sich mit seinen gefahrenen Läufen nicht in die Datei "),
                qPrintable(texts.at(box)));
        } else {
            QCOMPARE(texts.at(box),
                namesText(expected.section('|', 0, 0), expected.section('|', 1), fileName));
        }
    }
    if (taken.isEmpty()) {
        QCOMPARE(shown->toJson(), before);
        QCOMPARE(database.rows(storedRecords), storedBefore);
        return;
    }
    QCOMPARE(participantsWithIds(*shown), taken);
    QCOMPARE(peopleOf(*shown).filter("raced: "), QStringList { "raced: " + raced });
}

void TestLoadedTournaments::loadKeepsTheHeatsOfTheTournamentItReplaces_data()
{
    // Of "Winterpokal", shown when "Herbstpokal" is loaded from its file.
    QTest::addColumn<int>("heatsRun");
    // Whether the user saved "Winterpokal" to a file after them.
    QTest::addColumn<bool>("savedByTheUser");
    // Whether a file stands where the data folder belongs.
    QTest::addColumn<bool>("folderBlocked");
    // What the load tells: that "Winterpokal" was "kept" in a file, that "Herbstpokal" was
    // "refused", or nothing.
    QTest::addColumn<QString>("told");

    QTest::newRow("heats run") << 2 << false << false << "kept";
    QTest::newRow("heats run, saved by the user") << 2 << true << false << QString();
    QTest::newRow("no heat run") << 0 << false << false << QString();
    QTest::newRow("heats run, no file can be written") << 2 << false << true << "refused";
}

// "Winterpokal" is shown, "Herbstpokal" is kept apart in the file the start named. Loading that
// file puts "Winterpokal" with its heats run into a file of its own first, unless the user's own
// file holds it as it is, and says so; where no file can be written the load is refused. The
// tournament shown then runs a heat, and after a program start the heats of "Winterpokal" are
// still there to load, or shown.
void TestLoadedTournaments::loadKeepsTheHeatsOfTheTournamentItReplaces()
{
    QFETCH(int, heatsRun);
    QFETCH(bool, savedByTheUser);
    QFETCH(bool, folderBlocked);
    QFETCH(QString, told);

    CManagerRig rig(autumnCup);
    tellOfAutumnCupBesideWinterCup(rig);
    QVERIFY(!QTest::currentTestFailed());
    const QDir dataFolder(defaultDataFolder());
    const QString autumnName = tournamentFiles().value(0);
    QString autumnFile = dataFolder.filePath(autumnName);
    if (heatsRun > 0)
        rig.run({ "start", "continue", "finish", "continue", "finish", "abort" });
    CTournament *shown = rig.manager->getTournament();
    const QJsonObject winter = shown->toJson();
    const QString savedFile = QDir::current().filePath("Winterpokal.tournament");
    if (savedByTheUser)
        rig.manager->storeTournamentAsJson(savedFile);
    if (folderBlocked) {
        const QString moved = QDir::current().filePath(autumnName);
        QVERIFY(QFile::rename(autumnFile, moved));
        autumnFile = moved;
        QVERIFY(QDir(defaultDataFolder()).removeRecursively());
        QVERIFY(writeFile(defaultDataFolder(), "kein Ordner"));
    }

    const int answeredBefore = rig.user.titles().size();
    if (!told.isEmpty())
        rig.user.clickButton("OK");
    rig.manager->loadTournamentFromJson(autumnFile);
    QCOMPARE(rig.user.titles().mid(answeredBefore),
        told.isEmpty() ? QStringList() : QStringList { "Wettkampf laden" });
    const QString text = rig.user.texts().value(answeredBefore);
    const QString name = told == "refused" ? "Winterpokal" : "Herbstpokal";
    QCOMPARE(shown->getName(), name);
    QString keptIn = savedByTheUser ? savedFile : QString();
    if (told == "kept") {
        const QStringList files = tournamentFiles();
        QCOMPARE(files.size(), 2);
        keptIn = dataFolder.filePath(files.value(files.value(0) == autumnName ? 1 : 0));
        QCOMPARE(text,
            "Der bisherige Wettkampf \"Winterpokal\" wurde mit seinen gefahrenen Läufen in die "
            "Datei "
                + QDir::toNativeSeparators(keptIn)
                + " geschrieben, aus der ihn \"Wettkampf laden\" im Menü \"Wettkampf\" wieder "
                  "lädt.");
    } else if (told == "refused") {
        QVERIFY2(
            text.startsWith("Der Wettkampf in der Datei " + QDir::toNativeSeparators(autumnFile)
                + " wird nicht geladen: Der bisherige Wettkampf \"Winterpokal\" ließ sich "
                  "mit seinen gefahrenen Läufen nicht in die Datei "
                + QDir::toNativeSeparators(defaultDataFolder())),
            qPrintable(text));
        QVERIFY2(text.endsWith(".tournament schreiben (" + qt_error_string(EEXIST)
                     + ") und ginge sonst verloren. Bitte ihn zuerst mit \"Wettkampf speichern\" "
                       "sichern."),
            qPrintable(text));
        QCOMPARE(shown->toJson(), winter);
    } else {
        QCOMPARE(tournamentFiles().size(), 1);
    }

    if (told != "refused")
        rig.run({ "start", "continue", "finish", "abort" });
    rig.act("restart");
    QCOMPARE(rig.manager->getTournament()->getName(), name);
    QVERIFY(rig.user.unexpected().isEmpty());
    if (told == "refused")
        QCOMPARE(peopleOf(*rig.manager->getTournament()).filter("raced: ").size(), heatsRun);
    if (keptIn.isEmpty())
        return;
    CTournamentManager loading;
    loading.loadTournamentFromJson(keptIn);
    QCOMPARE(loading.getTournament()->toJson(), winter);
}

void TestLoadedTournaments::tournamentKeptApartAgainTakesNoOtherFilesPlace_data()
{
    // Whether a program start comes before the save is loaded again, showing "Herbstpokal" as
    // stored, as the first file holds it.
    QTest::addColumn<bool>("restarted");
    // Whether the first file holds another state of the same size by then.
    QTest::addColumn<bool>("firstFileChanged");
    QTest::newRow("heat 2 run again") << false << false;
    QTest::newRow("the same state read at a program start") << true << false;
    QTest::newRow("the same state, the first file another of its size") << true << true;
}

// "Herbstpokal" is saved after heat 1 and run to its end; loading the save keeps it apart in a
// file. Heat 2 is run again, and the save loaded again: the tournament goes to a file of its
// own, which the message names, and each state loads from the file its message named. Where
// the tournament is as the first file holds it, that file is named again and left as it is;
// a file of the same size that holds another state is no such file. A file has its name only
// once it holds the whole tournament: a crash leaves no part of one, nor an empty file, under a
// name of the copies.
void TestLoadedTournaments::tournamentKeptApartAgainTakesNoOtherFilesPlace()
{
    QFETCH(bool, restarted);
    QFETCH(bool, firstFileChanged);

    CManagerRig rig(autumnCup);
    rig.run({ "start", "continue", "finish", "abort" });
    const QString save = QDir::current().filePath("Herbstpokal.tournament");
    rig.manager->storeTournamentAsJson(save);
    rig.run({ "start", "continue", "finish", "continue", "finish" });
    QVERIFY(QDir().mkpath(defaultDataFolder()));
    CFolderWrites copiesWritten(defaultDataFolder());
    QVERIFY(copiesWritten.isWatching());
    QCOMPARE(rig.log.constLast(), QString("results"));
    QList<QJsonObject> states { rig.manager->getTournament()->toJson() };
    const int answeredBefore = rig.user.titles().size();
    rig.user.clickButton("OK");
    rig.manager->loadTournamentFromJson(save);
    const QString firstFile = fileNamedIn(rig.user.texts().constLast());
    const QRegularExpression copies("\\.tournament$");
    QCOMPARE(copiesWritten.names().filter(copies), QStringList());
    if (firstFileChanged) {
        QByteArray other = fileBytes(firstFile);
        const int size = other.size();
        other.replace("\"currentHeat\": 2", "\"currentHeat\": 1");
        QVERIFY(other != fileBytes(firstFile) && other.size() == size);
        QVERIFY(writeFile(firstFile, other));
        states.first() = loadedFrom(firstFile);
    }
    QFile first(firstFile);
    const QDateTime untouched(QDate(2024, 1, 1), QTime(12, 0));
    QVERIFY(first.open(QIODevice::Append)
        && first.setFileTime(untouched, QFileDevice::FileModificationTime));
    first.close();
    // Written by the test itself.
    copiesWritten.names();

    if (restarted)
        rig.act("restart");
    else
        rig.run({ "start", "continue", "finish", "abort" });
    states << rig.manager->getTournament()->toJson();
    const int answeredBetween = rig.user.titles().size();
    rig.user.clickButton("OK");
    rig.manager->loadTournamentFromJson(save);
    QCOMPARE(rig.user.titles().mid(answeredBefore).filter("Wettkampf laden").size(), 2);
    const QStringList named = { firstFile, fileNamedIn(rig.user.texts().value(answeredBetween)) };
    const bool firstHoldsIt = restarted && !firstFileChanged;
    QCOMPARE(named.at(1) == firstFile, firstHoldsIt);
    QCOMPARE(tournamentFiles().size(), firstHoldsIt ? 1 : 2);
    QCOMPARE(QFileInfo(firstFile).lastModified(), untouched);
    for (int state = 0; state < states.size(); ++state)
        QCOMPARE(loadedFrom(named.at(state)), states.at(state));
    QVERIFY(rig.user.unexpected().isEmpty());
    QCOMPARE(copiesWritten.names().filter(copies), QStringList());
}

void TestLoadedTournaments::fileLoadedAgainKeepsApartOnlyAChangedTournament_data()
{
    // What is done between the two loads of the file: "store" first stores the tournament, the
    // rest is the rig's script.
    QTest::addColumn<QStringList>("between");
    QTest::addColumn<bool>("keptApart");

    QTest::newRow("nothing") << QStringList() << false;
    QTest::newRow("stored in a row of another id") << QStringList { "store" } << false;
    QTest::newRow("stored, read again at a program start")
        << QStringList { "store", "restart" } << false;
    QTest::newRow("a heat run, read again at a program start")
        << QStringList { "start", "continue", "finish", "abort", "restart" } << true;
    QTest::newRow("a heat run") << QStringList { "start", "continue", "finish", "abort" } << true;
    QTest::newRow("its last heat run again")
        << QStringList { "start", "repeat", "finish", "abort" } << true;
    QTest::newRow("a heat stopped midway") << QStringList { "start", "continue", "stop" } << true;
}

// "Herbstpokal", its first heat run, is loaded from a file of this PC that gives it the id of
// another row than the one it is stored in here. Loaded again, it is kept apart in a file of its
// own, and the load tells so, only when it changed in between: a store changes no more than its
// id, and a program start reads what was stored.
void TestLoadedTournaments::fileLoadedAgainKeepsApartOnlyAChangedTournament()
{
    QFETCH(QStringList, between);
    QFETCH(bool, keptApart);

    CManagerRig rig(autumnCup);
    CTournament cup = *rig.manager->getTournament();
    cup.setId(5);
    cup.setRaceway(CRacewayList().getCurrentRaceway());
    cup.resetHeats();
    cup.setInProgress(true);
    cup.setTournamentStatus(CTournament::Running);
    cup.setStartDateAndTime(QDateTime(QDate(2024, 10, 5), QTime(14, 0)));
    runNextHeat(cup, { { 1, 1, 6000, 3000, 3000 } });
    const QString fileName = QDir::current().filePath("Herbstpokal.tournament");
    QVERIFY(writeFile(fileName, fileOfDatabase(cup, databaseIdentityHere())));
    rig.manager->loadTournamentFromJson(fileName);

    if (between.value(0) == "store") {
        rig.manager->storeTournament(false);
        between.removeFirst();
    }
    rig.run(between);
    const QJsonObject changed = rig.manager->getTournament()->toJson();
    const int answeredBefore = rig.user.titles().size();
    if (keptApart)
        rig.user.clickButton("OK");
    rig.manager->loadTournamentFromJson(fileName);
    QCOMPARE(rig.user.titles().mid(answeredBefore),
        keptApart ? QStringList { "Wettkampf laden" } : QStringList());
    QCOMPARE(tournamentFiles().size(), keptApart ? 1 : 0);
    if (keptApart)
        QCOMPARE(loadedFrom(fileNamedIn(rig.user.texts().constLast())), changed);
    QVERIFY(rig.user.unexpected().isEmpty());
}

void TestLoadedTournaments::fileOfThisPcLoadsAfterARename_data()
{
    // Whether the data window mends the name of Anna's car rather than Anna's.
    QTest::addColumn<bool>("carRenamed");
    // Whether the program starts anew after the second heat.
    QTest::addColumn<bool>("restarted");
    // Whether the file is the copy a load keeps apart rather than the one the user saves.
    QTest::addColumn<bool>("keptApart");
    for (const bool carRenamed : { false, true }) {
        for (const bool restarted : { false, true }) {
            for (const bool keptApart : { false, true }) {
                QTest::addRow("%s renamed, %s, %s", carRenamed ? "car" : "driver",
                    restarted ? "restarted" : "in one run",
                    keptApart ? "copy kept apart" : "file saved")
                    << carRenamed << restarted << keptApart;
            }
        }
    }
}

// "Herbstpokal" runs its first heat; the data window then mends a name of its first participant,
// and the second heat is run. The file "Wettkampf speichern" writes of it, or the copy a load
// keeps apart, names the participant as stored now and loads again on this PC with its heats and
// their results, whatever the heats' races were told on the day they were run: the
// participants, the heats' lanes and their races' drivers under the names stored now, the cars
// of the races as they raced.
void TestLoadedTournaments::fileOfThisPcLoadsAfterARename()
{
    QFETCH(bool, carRenamed);
    QFETCH(bool, restarted);
    QFETCH(bool, keptApart);

    CManagerRig rig(autumnCup);
    rig.run({ "start", "continue", "finish", "abort" });
    if (carRenamed)
        renameCar("Audi R8", "Audi R8 GT");
    else
        renameDriver("Anna", "Anna Adler");
    rig.run({ "start", "continue", "finish", "abort" });
    if (restarted)
        rig.act("restart");
    CTournament *shown = rig.manager->getTournament();
    const QStringList results = resultsOf(*shown);
    QCOMPARE(results.size(), 2);

    QString fileName = QDir::current().filePath("Herbstpokal.tournament");
    if (keptApart) {
        CTournament other;
        other.setName("Sommerpokal");
        const QString otherFile = QDir::current().filePath("Sommerpokal.tournament");
        QVERIFY(writeFile(otherFile, other.toFileContent()));
        rig.user.clickButton("OK");
        rig.manager->loadTournamentFromJson(otherFile);
        QCOMPARE(shown->getName(), QString("Sommerpokal"));
        QCOMPARE(tournamentFiles().size(), 1);
        fileName = QDir(defaultDataFolder()).filePath(tournamentFiles().value(0));
    } else {
        rig.manager->storeTournamentAsJson(fileName);
    }
    // Another PC, which goes by the names, finds the first participant as it is stored now.
    const QJsonObject written = QJsonDocument::fromJson(fileBytes(fileName)).object();
    QCOMPARE(written.value(carRenamed ? "tournamentCarList" : "tournamentDriverList")
                 .toArray()
                 .at(0)
                 .toObject()
                 .value("name")
                 .toString(),
        carRenamed ? QString("Audi R8 GT") : QString("Anna Adler"));
    rig.manager->loadTournamentFromJson(fileName);
    QCOMPARE(rig.user.unexpected(), QStringList());
    QCOMPARE(rig.user.pendingAnswers(), 0);
    QCOMPARE(shown->getName(), QString("Herbstpokal"));
    QCOMPARE(resultsOf(*shown), results);
    QStringList people = peopleOf(*shown);
    QCOMPARE(people.value(0),
        carRenamed ? QString("Anna/Audi R8 GT, Bernd/BMW M1, Carla/Capri")
                   : QString("Anna Adler/Audi R8, Bernd/BMW M1, Carla/Capri"));
    QCOMPARE(people.filter("raced: ").size(), 2);
    for (QString &line : people) {
        if (line.startsWith("raced: "))
            line.remove("Audi R8 [Audi R8 GT]");
    }
    QVERIFY2(!people.join('\n').contains('['), qPrintable(people.join('\n')));
}

void TestLoadedTournaments::tournamentJoinsOnlyAChampionshipOfItsOwnPc_data()
{
    // Whose database the file names: "this" PC's, "another" PC's, or "none", as the programs
    // before wrote.
    QTest::addColumn<QString>("writtenBy");
    // Whether this PC holds a championship of the number the file names when it is loaded;
    // else this PC makes its first championship once the tournament ended.
    QTest::addColumn<bool>("championshipBefore");
    // Whether the championship this PC wrote the file in is stored under another name by the
    // load: renamed, or another one a copy of the database gave its number.
    QTest::addColumn<bool>("otherwiseNamed");
    // The answer to the question whether the tournament belongs to it, where one is asked.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("joins");

    QTest::newRow("another PC's, championship made after")
        << "another" << false << false << "" << false;
    QTest::newRow("another PC's, championship of its number here")
        << "another" << true << false << "" << false;
    QTest::newRow("this PC's, loaded again") << "this" << true << false << "" << true;
    QTest::newRow("this PC's, its championship named otherwise since, Ja")
        << "this" << true << true << "Ja" << true;
    QTest::newRow("this PC's, its championship named otherwise since, Nein")
        << "this" << true << true << "Nein" << false;
    QTest::newRow("no database named, championship of its number here, Nein")
        << "none" << true << false << "Nein" << false;
    QTest::newRow("no database named, championship made after")
        << "none" << false << false << "" << false;
}

// "Herbstpokal", two of its three heats run in championship 1 of the PC that wrote its file, is
// loaded and ends here. It stays in that championship where this PC wrote the file, and joins
// none of another PC, whose championship of that number is another one: neither one that this
// PC holds then nor the first it makes after lists it or counts its points. Of a file that
// names no database the user is asked where this PC holds a championship of its number, and
// so is he of this PC's file where that championship has another name than the file gives it.
void TestLoadedTournaments::tournamentJoinsOnlyAChampionshipOfItsOwnPc()
{
    QFETCH(QString, writtenBy);
    QFETCH(bool, championshipBefore);
    QFETCH(bool, otherwiseNamed);
    QFETCH(QString, answer);
    QFETCH(bool, joins);

    int championship = CTournament::NoChampionship;
    CManagerRig rig([&](CTournament &tournament) {
        if (championshipBefore) {
            CChampionship held;
            held.setName(writtenBy == "this" ? "Clubmeisterschaft A" : "Winter league B");
            championship = CChampionshipList().addChampionship(held);
        }
        if (writtenBy != "this")
            return;
        autumnCup(tournament);
        tournament.setChampionshipId(championship);
    });
    QVERIFY(!QTest::currentTestFailed());
    const QString fileName = QDir::current().filePath("Herbstpokal.tournament");
    if (writtenBy == "this") {
        rig.run({ "start", "continue", "finish", "continue", "finish", "abort" });
        rig.manager->storeTournamentAsJson(fileName);
    } else {
        QVERIFY(writeFile(fileName, autumnCupOfAnotherPc(writtenBy == "another")));
    }
    if (otherwiseNamed) {
        CChampionship held = CChampionshipList().getChampionshipById(championship);
        held.setName("Sommerliga C");
        QVERIFY(CChampionshipList().update(held));
    }

    if (!answer.isEmpty()) {
        rig.answer(answer,
            otherwiseNamed ? "file_championship_named_otherwise_question"
                           : "file_championship_question");
    }
    rig.manager->loadTournamentFromJson(fileName);
    QCOMPARE(rig.user.pendingAnswers(), 0);
    if (otherwiseNamed) {
        QCOMPARE(rig.user.texts().constLast(),
            "Der Wettkampf \"Herbstpokal\" in der Datei " + QDir::toNativeSeparators(fileName)
                + " gehört zur Meisterschaft \"Clubmeisterschaft A\", doch unter ihrer Nummer ist "
                  "auf diesem PC die Meisterschaft \"Sommerliga C\" gespeichert. Das kann sie "
                  "sein, umbenannt, aber auch eine andere, die eine Kopie der Datenbank unter "
                  "derselben Nummer angelegt hat. Gehört er zur Meisterschaft \"Sommerliga C\"? "
                  "Nur dann zählt er in ihrer Wertung.");
    }
    QCOMPARE(rig.manager->getTournament()->getName(), QString("Herbstpokal"));
    rig.run({ "start", "continue", "finish" });
    QCOMPARE(rig.log.constLast(), QString("results"));
    if (!championshipBefore) {
        CChampionship first;
        first.setName("Winter league B");
        championship = CChampionshipList().addChampionship(first);
    }
    QCOMPARE(rig.manager->getTournament()->getChampionshipId(),
        joins ? championship : int(CTournament::NoChampionship));
    CChampionship held = CChampionshipList().getChampionshipById(championship);
    QCOMPARE(held.getTournamentCount(), joins ? 1 : 0);
    held.calculateStandings();
    QCOMPARE(held.getStandingsCount(), joins ? 3 : 0);
    QCOMPARE(rig.user.unexpected(), QStringList());
}

void TestLoadedTournaments::fileGoesOnOnTheRacewayItRanOn_data()
{
    // Whose database the file names: "another" PC's, "none", as the programs before wrote, or
    // "a copy" of this one, which a PC that took a copy of this PC's database wrote.
    QTest::addColumn<QString>("writtenBy");
    // The file's raceway: its name, whether its id is that of this PC's current raceway
    // "Testbahn" (else one stored nowhere here), and its lanes, all of which its heats use.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("idOfTheCurrent");
    QTest::addColumn<int>("lanes");
    // What this PC did to its raceways before the load: "renamed" the current one "Clubbahn",
    // stored "another of its name" after it (a raceway list imported again), or nothing.
    QTest::addColumn<QString>("here");
    // The answer to the question whether the file's raceway is this PC's of its id, where one
    // is asked.
    QTest::addColumn<QString>("answer");
    // What the start asks before it plans the heats anew; empty where the tournament goes on
    // where it stands.
    QTest::addColumn<QString>("question");

    // What the start asks of "Herbstpokal", two of its heats run, before it plans them anew on
    // the current raceway.
    const auto planAnew = [](const QString &why, const QString &instead,
                              const QString &current = "Testbahn") {
        return why + " Auf der Rennstrecke \"" + current
            + "\" werden seine Läufe neu geplant: Die 2 schon gefahrenen Läufe werden dann noch "
              "einmal gefahren. "
            + instead + "\n\nSollen seine Läufe auf der Rennstrecke \"" + current
            + "\" neu geplant werden?";
    };
    const auto notHere = [&planAnew](const QString &name, const QString &current = "Testbahn") {
        return planAnew("Die Rennstrecke \"" + name
                + "\", auf der der Wettkampf gestartet wurde, gibt es auf diesem PC nicht oder "
                  "mehrfach.",
            "Um ihn stattdessen fortzusetzen, wo er steht: \"Nein\" wählen, unter \"Daten "
            "verwalten\" im Menü \"Programm\" der Rennstrecke, auf der er lief, mit \"Bearbeiten\" "
            "den Namen \""
                + name
                + "\" geben und jeder anderen dieses Namens einen anderen, und ihn erneut aus "
                  "seiner Datei laden.",
            current);
    };

    QTest::newRow("another PC's, its name here under another id")
        << "another" << "Testbahn" << false << 3 << "" << "" << "";
    QTest::newRow("another PC's, another raceway of this PC's id")
        << "another" << "Holzbahn am Rhein" << true << 3 << "" << ""
        << notHere("Holzbahn am Rhein");
    // Ids of another database never choose between namesakes.
    QTest::newRow("another PC's, its name here twice, its id one of them")
        << "another" << "Testbahn" << true << 3 << "another of its name" << ""
        << notHere("Testbahn");
    QTest::newRow("another PC's, its name here with fewer lanes")
        << "another" << "Testbahn" << false << 4 << "" << ""
        << planAnew("Die Läufe des Wettkampfs nutzen 4 Spuren, seine Rennstrecke \"Testbahn\" hat "
                    "nur 3.",
               "Um ihn stattdessen fortzusetzen, wo er steht, braucht er eine Rennstrecke mit 4 "
               "Spuren: \"Nein\" wählen und unter \"Daten verwalten\" im Menü \"Programm\" der "
               "Rennstrecke \"Testbahn\" mit \"Bearbeiten\" so viele Spuren geben oder, kommt er "
               "aus der Datei eines anderen PCs, einer Rennstrecke mit so vielen Spuren den Namen "
               "\"Testbahn\" und der bisherigen einen anderen geben und ihn erneut aus der Datei "
               "laden.");
    // This PC's own file from before the database identity.
    QTest::newRow("no database named, its raceway renamed since, Return")
        << "none" << "Testbahn" << true << 3 << "renamed" << "Return" << "";
    QTest::newRow("no database named, its raceway renamed since, Nein")
        << "none" << "Testbahn" << true << 3 << "renamed" << "Nein"
        << notHere("Testbahn", "Clubbahn");
    QTest::newRow("no database named, its raceway list imported again")
        << "none" << "Testbahn" << true << 3 << "another of its name" << "" << "";
    QTest::newRow("no database named, its name here under another id")
        << "none" << "Testbahn" << false << 3 << "" << "" << "";
    QTest::newRow("no database named, neither its name nor its id here")
        << "none" << "Holzbahn am Rhein" << false << 3 << "" << ""
        << notHere("Holzbahn am Rhein");
    // A raceway of this database goes on by its id where it holds the file's name. Under another
    // name it may be renamed since, or another raceway a copy of the database gave that id.
    QTest::newRow("a copy of this database, its raceway here")
        << "a copy" << "Testbahn" << true << 3 << "another of its name" << "" << "";
    QTest::newRow("a copy of this database, its raceway renamed since, Return")
        << "a copy" << "Testbahn" << true << 3 << "renamed" << "Return" << "";
    QTest::newRow("a copy of this database, another raceway of its id here, Nein")
        << "a copy" << "Holzbahn am Rhein" << true << 3 << "" << "Nein"
        << notHere("Holzbahn am Rhein");
}

// "Herbstpokal" of another PC's file, or of one that names no database, goes on where it stands
// on this PC's raceway of the file's raceway name; of several of that name on the one of the
// file's id, where the file's ids may be this PC's. A file that names no database, whose raceway
// name is stored nowhere here, may be this PC's after a rename: the user is asked whether it is
// the raceway of its id here, and Return says it is. So is a file of this database, or of a
// copy of it, whose raceway is stored under its id with another name. Where the tournament would
// go on on no raceway here, or on one with fewer lanes than its heats use, the start asks whether
// to plan its heats anew, saying what that costs and how to go on where it stands instead.
void TestLoadedTournaments::fileGoesOnOnTheRacewayItRanOn()
{
    QFETCH(QString, writtenBy);
    QFETCH(QString, name);
    QFETCH(bool, idOfTheCurrent);
    QFETCH(int, lanes);
    QFETCH(QString, here);
    QFETCH(QString, answer);
    QFETCH(QString, question);

    CManagerRig rig([](CTournament &) {});
    QVERIFY(!QTest::currentTestFailed());
    const CRaceway current = CRacewayList().getCurrentRaceway();
    CRaceway there = CRaceLogicHarness::lapRaceway(lanes);
    there.setName(name);
    there.setId(idOfTheCurrent ? current.getId() : current.getId() + 40);
    const QString fileName = QDir::current().filePath("Herbstpokal.tournament");
    QVERIFY(writeFile(fileName,
        writtenBy == "a copy" ? fileOfDatabase(autumnCupThere(there), databaseIdentityHere())
                              : autumnCupOfAnotherPc(writtenBy == "another", there)));
    if (here == "renamed") {
        CRaceway renamed = current;
        renamed.setName("Clubbahn");
        rig.harness.setCurrentRaceway(renamed);
    } else if (here == "another of its name") {
        QVERIFY(CRacewayList().storeRaceway(current));
    }

    if (!answer.isEmpty())
        rig.answer(answer,
            answer != "Return"        ? QString()
                : writtenBy == "none" ? "file_raceway_question"
                                      : "file_raceway_of_its_id_question");
    rig.manager->loadTournamentFromJson(fileName);
    QCOMPARE(rig.user.pendingAnswers(), 0);
    QCOMPARE(rig.manager->getTournament()->getName(), QString("Herbstpokal"));
    QCOMPARE(rig.manager->getTournament()->getRaceway().getId(),
        question.isEmpty() || lanes > Lanes ? current.getId() : CRaceway().getId());
    if (!answer.isEmpty()) {
        const QString ofItsId = here == "renamed" ? "Clubbahn" : "Testbahn";
        QCOMPARE(rig.user.texts().constLast(),
            "Die Rennstrecke \"" + name + "\" des Wettkampfs in der Datei "
                + QDir::toNativeSeparators(fileName)
                + (writtenBy == "a copy"
                        ? " heißt auf diesem PC anders: Unter ihrer Nummer ist die Rennstrecke \""
                            + ofItsId
                            + "\" gespeichert. Das kann sie sein, umbenannt, aber auch eine "
                              "andere, die eine Kopie der Datenbank unter derselben Nummer "
                              "angelegt hat. Ist \""
                            + ofItsId + "\" die Rennstrecke, auf der er lief?"
                        : " gibt es auf diesem PC nicht, doch die Datei sagt nicht, ob sie von "
                          "diesem PC ist oder von einem anderen. Ist sie die Rennstrecke \""
                            + ofItsId
                            + "\" dieses PCs, die unter derselben Nummer gespeichert ist?")
                + " Nur dann geht der Wettkampf auf ihr weiter, wo er steht.");
    }

    rig.log.clear();
    const int answeredBefore = rig.user.titles().size();
    if (question.isEmpty())
        rig.answer("continue");
    else
        rig.answer("Nein", lanes > Lanes ? "raceway_lanes_question" : "raceway_not_here_question");
    rig.act("start");
    QCOMPARE(rig.user.pendingAnswers(), 0);
    QCOMPARE(rig.log.value(0),
        question.isEmpty() ? QString("ask CRA @2 stored -1")
                           : QString("question Wettkampf auf aktuelle Rennstrecke anpassen?"));
    QCOMPARE(rig.user.texts().value(answeredBefore), question);
    QCOMPARE(rig.manager->getTournament()->getCurrentHeatIndex(), question.isEmpty() ? 2 : 1);
    QVERIFY(rig.user.unexpected().isEmpty());
}

void TestLoadedTournaments::adviceOnNamesHeldHereEndsInALoad_data()
{
    // To the question whether the load should create the driver and the car missing here.
    QTest::addColumn<QString>("answer");
    QTest::newRow("Ja") << "Ja";
    QTest::newRow("Nein") << "Nein";
    QTest::newRow("Escape") << "Escape";
}

// This PC holds "Anna Adler" once, "Bert Berger" twice and neither "Carl Conrad" nor his car,
// which a file of another PC names with the others. The load is refused with advice that,
// followed as written, ends in a load: after a question naming Carl and his car, which it then
// creates, the car as the file holds it; no name is then held more often than before, or than
// once. "Nein" or Escape to the question changes nothing.
void TestLoadedTournaments::adviceOnNamesHeldHereEndsInALoad()
{
    QFETCH(QString, answer);

    CTestScope scope;
    QVERIFY(DatabaseSeed::addDriversAndCars(
        { "Anna Adler", "Bert Berger", "Bert Berger" }, { "Audi R8", "BMW M1" }));
    CModalDriver user;
    CTournamentManager manager;
    CTournament *tournament = manager.getTournament();
    tournament->setName("Sommerpokal");

    CTournament file;
    file.setName("Herbstpokal");
    file.setRaceSettings(CRaceLogicHarness::lapLimit(1));
    file.setRaceway(CRacewayList().getCurrentRaceway());
    CCar capri = storedCar(40, "Capri");
    capri.setStartNumber("7");
    for (const auto &[driver, car] :
        { std::pair(storedDriver(31, "Anna Adler"), storedCar(41, "Audi R8")),
            std::pair(storedDriver(32, "Bert Berger"), storedCar(42, "BMW M1")),
            std::pair(storedDriver(33, "Carl Conrad"), capri) }) {
        file.addDriver(driver);
        file.addCar(car);
    }
    file.resetHeats();
    const QString fileName = QDir::current().filePath("Herbstpokal.tournament");
    QVERIFY(writeFile(fileName, fileOfDatabase(file, identityOfAnotherPc())));

    user.clickButton("OK");
    manager.loadTournamentFromJson(fileName);
    const QString missing = "Hier nicht gespeichert: Fahrer \"Carl Conrad\", Fahrzeug \"Capri\"";
    const QString told = missing + "\n\nHier mehrfach gespeichert: Fahrer \"Bert Berger\"";
    QCOMPARE(user.texts().value(0),
        namesRefusalLead(fileName) + "\n\n" + told + "\n\n" + namesRefusalHint(told));

    renameDriver("Bert Berger", "Bert Berger (Jugend)");
    CDatabaseFixture database(DatabaseSeed::fileName);
    const QString heldNames = "SELECT name, COUNT(*) FROM driver GROUP BY name UNION ALL "
                              "SELECT name, COUNT(*) FROM cars GROUP BY name";
    const QStringList heldBefore = database.rows(heldNames);
    const QString storedRecords = "SELECT * FROM driver UNION ALL SELECT id, name FROM cars";
    const QStringList storedBefore = database.rows(storedRecords);
    const QJsonObject before = tournament->toJson();
    if (answer == "Escape")
        user.reject();
    else
        user.clickButton(answer);
    manager.loadTournamentFromJson(fileName);
    QCOMPARE(user.titles(), (QStringList { "Wettkampf laden", "Wettkampf laden" }));
    QCOMPARE(user.texts().value(1),
        namesQuestionLead(fileName) + "\n\n" + missing + "\n\n" + namesQuestion);
    QVERIFY(user.unexpected().isEmpty());
    if (answer != "Ja") {
        QCOMPARE(tournament->toJson(), before);
        QCOMPARE(database.rows(storedRecords), storedBefore);
        return;
    }
    QCOMPARE(tournament->getName(), QString("Herbstpokal"));
    const QStringList people = peopleOf(*tournament);
    QCOMPARE(people.value(0), QString("Anna Adler/Audi R8, Bert Berger/BMW M1, Carl Conrad/Capri"));
    QVERIFY2(!people.join('\n').contains('['), qPrintable(people.join('\n')));
    QStringList heldAfter = database.rows(heldNames);
    QStringList heldOnceMore = heldBefore + QStringList { "Carl Conrad|1", "Capri|1" };
    heldAfter.sort();
    heldOnceMore.sort();
    QCOMPARE(heldAfter, heldOnceMore);
    CCarList cars;
    const CCar stored = cars.getCarByRow(cars.getCarNameIndex("Capri"));
    QCOMPARE(stored.getId(), tournament->getCar(2).getId());
    QCOMPARE(stored.getStartNumber(), QString("7"));
}

void TestLoadedTournaments::englishTexts()
{
    EnglishTexts english;
    CTestScope scope;
    CModalDriver user;
    CTournamentManager manager;
    CTournament *shown = manager.getTournament();
    *shown = summerCupOfOneHeat();
    const QString strangerFile = fileOfOneDriver("Gast.tournament", storedDriver(4, "Gast"));
    const QString knownFile = fileOfOneDriver("Bekannt.tournament", CDriverList().getDriverById(1));
    // Of this database, the driver of its id stored under another name.
    const QString renamedFile
        = fileOfOneDriver("Umbenannt.tournament", storedDriver(1, "Gast"), databaseIdentityHere());
    const QString namelessFile = fileOfOneDriver("Namenlos.tournament", storedDriver(4, ""));
    QVERIFY(!strangerFile.isEmpty() && !knownFile.isEmpty() && !renamedFile.isEmpty()
        && !namelessFile.isEmpty());

    user.clickButton("No");
    manager.loadTournamentFromJson(strangerFile);
    QCOMPARE(user.texts().value(0),
        "Not each driver and car of the tournament in the file "
            + QDir::toNativeSeparators(strangerFile)
            + " is stored on this PC.\n\nNot stored here: driver \"Gast\"\n\nShall the missing "
              "ones be created here and the tournament be loaded? \"No\" leaves everything as it "
              "is.");
    QVERIFY(QDir().mkpath(QFileInfo(defaultDataFolder()).path()));
    QVERIFY(writeFile(defaultDataFolder(), "kein Ordner"));
    user.clickButton("OK");
    manager.loadTournamentFromJson(knownFile);
    const QString kept = user.texts().value(1);
    QVERIFY2(kept.startsWith("The tournament in the file " + QDir::toNativeSeparators(knownFile)
                 + " is not loaded: the previous tournament \"Sommerpokal\" could not be "
                   "written with its heats run to the file "),
        qPrintable(kept));
    QVERIFY2(kept.endsWith(" and would be lost otherwise. Please save it first with \"Save "
                           "Tournament\"."),
        qPrintable(kept));
    QVERIFY(QFile::remove(defaultDataFolder()));
    user.clickButton("OK");
    manager.loadTournamentFromJson(knownFile);
    QCOMPARE(user.texts().value(2),
        "The previous tournament \"Sommerpokal\" was written with its heats run to the file "
            + QDir::toNativeSeparators(
                QDir(defaultDataFolder()).filePath(tournamentFiles().value(0)))
            + ", from which \"Load Tournament\" in the \"Tournament\" menu loads it again.");

    // "No" to whether the ids' drivers are the file's, and to creating the one of its name.
    for (const char *answer : { "No", "No", "OK" })
        user.clickButton(answer);
    manager.loadTournamentFromJson(renamedFile);
    manager.loadTournamentFromJson(namelessFile);
    QCOMPARE(user.texts().value(3),
        "The file " + QDir::toNativeSeparators(renamedFile)
            + " comes from this PC's database or from a copy of it, but here not all its drivers "
              "and cars bear the name the file gives them. That may be a rename, but also another "
              "driver or car that a copy of the database stored under the same number.\n\nStored "
              "here under another name:\ndriver in the file: Gast – here: ---\n\nAre they the "
              "same? \"Yes\" gives those stored here the heats, laps and points from the file. "
              "\"No\" looks each of them up by its name in the file, as for another PC's file.");
    QCOMPARE(user.texts().value(5),
        "The tournament in the file " + QDir::toNativeSeparators(namelessFile)
            + " is not loaded: not each of its drivers and cars is stored on this PC exactly once "
              "under its name.\n\nNot to be created here, being empty or longer than 120 "
              "characters: driver \"\"\n\nThe driver and car editors do not take such names "
              "either: please change them where the file was written, save the tournament there "
              "again and then load it here. The current tournament is kept.");
    const QString title = "Load tournament";
    QCOMPARE(user.titles(), (QStringList { title, title, title, title, title, title }));
}

void TestTournamentStartedAgain::pausedTournamentGoesOnUnderTheNamesStoredNow_data()
{
    // Made while the tournament is paused after its first heat.
    QTest::addColumn<Setup>("change");
    // The start grid the question before the second heat shows, its race's members as namedHere
    // shows them ("[]" where an id is no longer stored), and the standings' drivers and cars.
    QTest::addColumn<QStringList>("grid");
    QTest::addColumn<QString>("members");
    QTest::addColumn<QStringList>("standings");

    QTest::newRow("driver renamed")
        << Setup([](CTournament &) { renameDriver("Anna", "Anna Adler"); })
        << QStringList { "Spur 1|Carla|Capri", "Spur 2|Anna Adler|Audi R8", "Spur 3|Bernd|BMW M1" }
        << "Carla/Capri, Anna Adler/Audi R8, Bernd/BMW M1"
        << QStringList { "Anna Adler;Audi R8", "Bernd;BMW M1", "Carla;Capri" };
    QTest::newRow("car renamed")
        << Setup([](CTournament &) { renameCar("Audi R8", "Audi R8 GT"); })
        << QStringList { "Spur 1|Carla|Capri", "Spur 2|Anna|Audi R8 GT", "Spur 3|Bernd|BMW M1" }
        << "Carla/Capri, Anna/Audi R8 GT, Bernd/BMW M1"
        << QStringList { "Anna;Audi R8 GT", "Bernd;BMW M1", "Carla;Capri" };
    // The id decides: the new "Anna" is someone else.
    QTest::newRow("driver renamed, another stored under the old name")
        << Setup([](CTournament &) {
               renameDriver("Anna", "Anna Adler");
               QVERIFY(DatabaseSeed::addDriversAndCars({ "Anna" }, {}));
           })
        << QStringList { "Spur 1|Carla|Capri", "Spur 2|Anna Adler|Audi R8", "Spur 3|Bernd|BMW M1" }
        << "Carla/Capri, Anna Adler/Audi R8, Bernd/BMW M1"
        << QStringList { "Anna Adler;Audi R8", "Bernd;BMW M1", "Carla;Capri" };
    // No rename: the driver stored under the name now is not the one who raced.
    QTest::newRow("driver deleted, another stored under the name")
        << Setup([](CTournament &) {
               deleteDriver("Anna");
               QVERIFY(DatabaseSeed::addDriversAndCars({ "Anna" }, {}));
           })
        << QStringList { "Spur 1|Carla|Capri", "Spur 2|Anna|Audi R8", "Spur 3|Bernd|BMW M1" }
        << "Carla/Capri, Anna []/Audi R8, Bernd/BMW M1"
        << QStringList { "Anna;Audi R8", "Bernd;BMW M1", "Carla;Capri" };
}

// A driver or car renamed while the tournament is paused goes on under the name stored now:
// in the start grid of the question before the next heat, in that heat's race as the race screen
// runs it, and in the standings.
void TestTournamentStartedAgain::pausedTournamentGoesOnUnderTheNamesStoredNow()
{
    QFETCH(Setup, change);
    QFETCH(QStringList, grid);
    QFETCH(QString, members);
    QFETCH(QStringList, standings);

    CManagerRig rig(threeParticipants);
    rig.run({ "start", "continue", "finish", "abort" });
    change(*rig.manager->getTournament());
    Look look;
    rig.user.answer([&look](QWidget *dialog) {
        look = lookOf(dialog);
        dialog->findChild<QPushButton *>("continueButton")->click();
    });
    rig.act("start");
    QVERIFY(rig.user.unexpected().isEmpty());
    QVERIFY(look.parts.contains("Startaufstellung: 2. Lauf"));
    // The first heat's results come first.
    QCOMPARE(look.rows.mid(3), grid);
    QCOMPARE(rig.log.constLast(), QString("race 2. Lauf"));
    QCOMPARE(membersOf(*rig.races.constLast()), members);
    QStringList shown = resultsWindowRows(rig, { "driver", "car" });
    shown.sort();
    QCOMPARE(shown, standings);
    // "Wettkampf speichern" names each of them as the heats run them, by the id that raced.
    const QString saved = QDir::current().filePath("saved.tournament");
    rig.manager->storeTournamentAsJson(saved);
    QCOMPARE(participantsWithIds(
                 CTournament::fromJson(QJsonDocument::fromJson(fileBytes(saved)).object())),
        participantsWithIds(*rig.manager->getTournament()));
}

TEMPOVIK_TEST(TestTournamentManager)
TEMPOVIK_TEST(TestTournamentFileSaves)
TEMPOVIK_TEST(TestTournamentsKeptApart)
TEMPOVIK_TEST(TestLoadedTournaments)
TEMPOVIK_TEST(TestTournamentStartedAgain)
#include "tst_tournamentmanager.moc"
