#include "CCarList.h"
#include "CDriverList.h"
#include "CEventLoopProbe.h"
#include "CFakeIoWarriorBoard.h"
#include "CFastestLapList.h"
#include "CIoWarriorIo.h"
#include "CRaceLogicHarness.h"
#include "CRaceList.h"
#include "CRaceToCsvWriter.h"
#include "DamagedDatabases.h"
#include "DataFolder.h"
#include "IoWarriorReports.h"
#include "LogCapture.h"
#include "RecordFixtures.h"
#include "TestRegistry.h"

#include <QScopeGuard>
#include <QtTest>

using Hang = CFakeIoWarriorNodes::Hang;
Q_DECLARE_METATYPE(Hang)

namespace {

using H = CRaceLogicHarness;
using Recorder = CRaceLogicRecorder;

// The output word of the last report the board got: its bytes 1 to 4, lowest first.
quint32 lastOutputWord(const CFakeIoWarriorBoard &board)
{
    const QList<QByteArray> reports = board.writtenReports();
    return reports.isEmpty() ? 0 : IoWarriorReports::inputWord(reports.last());
}

CDriver addDriver(const QString &name)
{
    CDriver driver = storedDriver(0, name);
    driver.setId(CDriverList().addDriver(driver));
    return driver;
}

CCar addCar(const QString &name, qint32 distanceDriven = 0)
{
    CCar car = storedCar(0, name);
    car.setDistanceDriven(distanceDriven);
    car.setId(CCarList().addCar(car));
    return car;
}

// Stored drivers and cars on both lanes.
void addMembers(H &harness)
{
    harness.race().addRaceMember(addDriver(QStringLiteral("Anna")), addCar(QStringLiteral("Capri")));
    harness.race().addRaceMember(addDriver(QStringLiteral("Ben")), addCar(QStringLiteral("Escort")));
}

// Lane 0 drives laps of 4.0 and 3.8 s, lane 1 one of 4.5 s.
void driveLaps(H &harness)
{
    for (const auto &pass : { qMakePair(0, 1000u), qMakePair(1, 1000u), qMakePair(0, 5000u),
             qMakePair(1, 5500u), qMakePair(0, 8800u) })
        harness.sensorSet({ CRacewayIo::lapSensorOfTrack(pass.first) }, pass.second);
}

QByteArray fileBytes(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a stored race keeps of each member, one line each.
QStringList storedForm(const CRace &race)
{
    QStringList lines { race.getName() + ' ' + race.getRaceDuration().toString() };
    for (int index = 0; index < race.getNumberOfRaceMembers(); ++index) {
        const CRaceMember member = race.getRaceMember(index);
        QStringList laps;
        for (int lap = 0; lap < member.getNumberOfStoredLaps(); ++lap)
            laps << QString::number(member.getLap(lap).getDuration());
        lines << QStringLiteral("%1 %2 lane %3 laps %4 best %5 at %6 position %7")
                     .arg(member.getDriver().getName(), member.getCar().getName())
                     .arg(member.getSlotId())
                     .arg(laps.join(','))
                     .arg(member.getBestLapIndex())
                     .arg(member.getRaceTimeOfLastLap())
                     .arg(member.getPosition());
    }
    return lines;
}

} // namespace

// Finishing a race: the track at rest, and what the race leaves behind in the database and
// on disk.
class TestRaceFinish : public QObject
{
    Q_OBJECT

private slots:
    void fastestLaps_data();
    void fastestLaps();
    void distanceDriven_data();
    void distanceDriven();
    void recordedRaceStoredAlsoWhenStopped();
    void secondFinishRepeatsOnlyTheTrack();
    void hangingAcquisitionIsNotWaitedForEndlessly();
    void aHangingIoWarriorNeverHoldsTheWindow_data();
    void aHangingIoWarriorNeverHoldsTheWindow();
    void aRaceStartsWithoutWaitingForAHangingIoWarrior_data();
    void aRaceStartsWithoutWaitingForAHangingIoWarrior();
    void storedOnRequest_data();
    void storedOnRequest();
    void recordedRaceFromRawInput();
    void raceTheDatabaseRefusesLeavesItsSheet_data();
    void raceTheDatabaseRefusesLeavesItsSheet();
};

void TestRaceFinish::fastestLaps_data()
{
    QTest::addColumn<bool>("storedCar");
    QTest::addColumn<bool>("storedDriver");
    QTest::addColumn<bool>("monitored");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");

    // Lane 0's best lap is 3.8 s; 0 means no entry.
    QTest::newRow("a first entry") << true << true << true << 0 << 3800;
    QTest::newRow("a slower entry improved") << true << true << true << 5000 << 3800;
    QTest::newRow("a faster entry left") << true << true << true << 3000 << 3000;
    QTest::newRow("an equal entry left") << true << true << true << 3800 << 3800;
    QTest::newRow("not monitored") << true << true << false << 0 << 0;
    QTest::newRow("never for the default car") << false << true << true << 0 << 0;
    QTest::newRow("never for the default driver") << true << false << true << 0 << 0;
}

void TestRaceFinish::fastestLaps()
{
    QFETCH(bool, storedCar);
    QFETCH(bool, storedDriver);
    QFETCH(bool, monitored);
    QFETCH(int, before);
    QFETCH(int, after);

    CRaceSettings settings = H::lapLimit(10);
    settings.setMonitorFastestLap(monitored);
    H harness(H::lapRaceway(2), settings);
    CRaceway raceway = harness.currentRaceway();
    const CDriver driver = storedDriver ? addDriver(QStringLiteral("Anna")) : CDriver();
    const CCar car = storedCar ? addCar(QStringLiteral("Capri")) : CCar();
    // Lane 1 drives its one lap with a stored car and driver in every case.
    const CDriver ben = addDriver(QStringLiteral("Ben"));
    const CCar escort = addCar(QStringLiteral("Escort"));
    harness.race().addRaceMember(driver, car);
    harness.race().addRaceMember(ben, escort);
    CFastestLapList fastestLaps;
    const int laneId = raceway.getTrack(0).getId();
    if (before != 0) {
        CFastestLap stored;
        stored.setRacewayId(raceway.getId());
        stored.setTrackId(laneId);
        stored.setCarId(car.getId());
        stored.setDriverId(driver.getId());
        stored.setTime(quint32(before));
        fastestLaps.addFastestLap(stored);
    }

    harness.logic().vStartQuickRace(&harness.race());
    driveLaps(harness);
    harness.logic().vStop();

    const CFastestLap entry
        = fastestLaps.getFastestLap(raceway.getId(), laneId, car.getId(), driver.getId());
    QCOMPARE(entry.getId() == -1 ? 0 : int(entry.getTime()), after);
    const CFastestLap laneOne = fastestLaps.getFastestLap(
        raceway.getId(), raceway.getTrack(1).getId(), escort.getId(), ben.getId());
    QCOMPARE(laneOne.getId() == -1 ? 0 : int(laneOne.getTime()), monitored ? 4500 : 0);
}

void TestRaceFinish::distanceDriven_data()
{
    QTest::addColumn<bool>("monitored");
    QTest::addColumn<int>("copiedDistance");
    QTest::addColumn<bool>("sameCarOnBothLanes");
    QTest::addColumn<int>("stored");

    // The car has 100 m stored; lane 0 drives two laps of 15 m, lane 1 one.
    QTest::newRow("this race's laps added") << true << 10000 << false << 13000;
    QTest::newRow("not monitored") << false << 10000 << false << 10000;
    QTest::newRow("a copy taken before earlier races were booked")
        << true << 4000 << false << 13000;
    QTest::newRow("one car on both lanes") << true << 10000 << true << 14500;
}

void TestRaceFinish::distanceDriven()
{
    QFETCH(bool, monitored);
    QFETCH(int, copiedDistance);
    QFETCH(bool, sameCarOnBothLanes);
    QFETCH(int, stored);

    CRaceSettings settings = H::lapLimit(10);
    settings.setMonitorDistanceDriven(monitored);
    H harness(H::lapRaceway(2), settings);
    CCar car = addCar(QStringLiteral("Capri"), 10000);
    car.setDistanceDriven(copiedDistance);
    const CDriver driver = addDriver(QStringLiteral("Anna"));
    harness.race().addRaceMember(driver, car);
    harness.race().addRaceMember(driver, sameCarOnBothLanes ? car : CCar());

    harness.logic().vStartQuickRace(&harness.race());
    driveLaps(harness);
    harness.logic().vStop();
    QCOMPARE(CCarList().getCar(car.getId()).getDistanceDriven(), stored);
}

void TestRaceFinish::recordedRaceStoredAlsoWhenStopped()
{
    H harness(H::lapRaceway(2), H::lapLimit(10));
    addMembers(harness);
    harness.logic().vStartRecordedRace(&harness.race(), QStringLiteral("Clubabend"));
    driveLaps(harness);
    harness.advance(9000);
    QVERIFY(harness.invoke("vOneSecondEvent"));
    harness.logic().vStop();

    // The race as far as it was driven, under its name, with the id it was stored under.
    const CRace &race = harness.race();
    QVERIFY(race.getId() > 0);
    QCOMPARE(storedForm(race),
        (QStringList { "Clubabend 00:00:09", "Anna Capri lane 1 laps 4000,3800 best 1 at 0 position 1",
            "Ben Escort lane 2 laps 4500 best 0 at 0 position 2" }));
    QCOMPARE(storedForm(CRaceList().loadRaceById(race.getId())), storedForm(race));
}

void TestRaceFinish::secondFinishRepeatsOnlyTheTrack()
{
    CRaceSettings settings = H::lapLimit(10);
    settings.setRedLightsOnRaceStopped(true);
    H harness(H::lapRaceway(2, H::AllOutputs), settings);
    Recorder recorder(harness, Recorder::LaneEvents::Recorded);
    harness.logic().vStartRecordedRace(&harness.race(), QStringLiteral("Clubabend"));
    driveLaps(harness);
    harness.logic().vStop();
    QCOMPARE(CRaceList().count(), 1);
    recorder.take();

    QVERIFY(harness.invoke("vFinishRace"));
    QCOMPARE(recorder.take(), (QStringList { "power 0 off", "power 1 off", "lights 10" }));
    QCOMPARE(CRaceList().count(), 1);
    QVERIFY(H::isOn(harness.dataRegister(), 16));
}

void TestRaceFinish::hangingAcquisitionIsNotWaitedForEndlessly()
{
    H harness(H::lapRaceway(2));
    harness.logic().vStartQuickRace(&harness.race());
    harness.fakePort().blockReads();
    QVERIFY(harness.fakePort().waitForBlockedReader());

    LogCapture log;
    QElapsedTimer waited;
    waited.start();
    harness.logic().vStop();
    QVERIFY(waited.elapsed() < 2 * CRaceLogic::AcquisitionStopTimeoutMs);
    QVERIFY(log.contains(QStringLiteral(
        "CRaceLogic::vFinishRace: the raceway interface did not end its acquisition within 3000 ms")));
    QVERIFY(!harness.logic().isRaceRunning());
    harness.fakePort().unblockReads();
    QTRY_VERIFY(!harness.racewayIo()->isRunning());
}

void TestRaceFinish::aHangingIoWarriorNeverHoldsTheWindow_data()
{
    QTest::addColumn<Hang>("hang");
    QTest::addColumn<bool>("setWhileARetryIsOnItsWay");

    QTest::newRow("output requests hang") << Hang::Outputs << false;
    QTest::newRow("every request hangs") << Hang::Requests << false;
    // The retry takes the older word to the board, which answers again.
    QTest::newRow("a word set while a retry is on its way") << Hang::Outputs << true;
}

// The board stops answering during a race, as the kernel's driver shows it: each request waits
// for the driver's timeout. Stopping the race sets track power off, the red lights on and the
// race-end signal on, on pins 0 to 15 (output k on pin k - 1).
void TestRaceFinish::aHangingIoWarriorNeverHoldsTheWindow()
{
    QFETCH(Hang, hang);
    QFETCH(bool, setWhileARetryIsOnItsWay);
    // The driver's timeout is 5 s; the window may not freeze for a fraction of this one.
    constexpr int kTimeoutMs = 1000;
    constexpr qint64 kLongestPauseMs = 200;

    CFakeIoWarriorBoard board(0x1500, CFakeIoWarriorBoard::Route::KernelDriver);
    CRaceway raceway = H::lapRaceway(2, H::AllOutputs);
    raceway.setIoSettings(H::portConfig(CRacewayIo::IoWarrior40Type));
    CRaceSettings settings;
    settings.setLeavePowerOnWhenRaceStopped(false);
    settings.setRedLightsOnRaceStopped(true);
    H harness(raceway, settings);
    harness.logic().vStartQuickRace(&harness.race());
    auto *io = qobject_cast<CIoWarriorIo *>(harness.racewayIo());
    QVERIFY(io);
    QTRY_VERIFY(io->isRunning());
    io->setReopenInterval(20);
    // The running race's word has reached the board, not only the board's first report (all
    // pins high), which a thread of the device writes as the race starts.
    QTRY_VERIFY(!board.writtenReports().isEmpty()
        && (lastOutputWord(board) & (1u << (H::RaceEndSignal - 1))) == 0);

    board.hang(hang, kTimeoutMs);
    // Reading the pins asks the board too: the polling thread waits for it.
    if (hang == Hang::Requests)
        QTRY_COMPARE(board.hangingRequests(), 1);
    const int failedBefore = board.failedTransfers();
    CEventLoopProbe window;
    QTimer::singleShot(0, &harness.logic(), [&harness] { harness.logic().vStop(); });
    QTRY_VERIFY(!harness.logic().isRaceRunning());
    // The board missed the race's end, and a retry waits.
    QTRY_VERIFY_WITH_TIMEOUT(
        board.failedTransfers() > failedBefore && board.hangingRequests() == 1, 3 * kTimeoutMs);
    const bool chaosSignal = setWhileARetryIsOnItsWay;
    if (chaosSignal)
        io->setOutput(H::ChaosSignal, true);

    board.hang(Hang::Nothing);
    // The word set meanwhile reaches the board after the retry's.
    QTRY_VERIFY(H::isOn(quint16(lastOutputWord(board)), H::RaceEndSignal)
        && H::isOn(quint16(lastOutputWord(board)), H::ChaosSignal) == chaosSignal);
    const quint16 pins = quint16(lastOutputWord(board));
    for (int lane = 0; lane < 2; ++lane)
        QVERIFY(!H::isOn(pins, CRacewayIo::powerOutputOfTrack(lane)));
    for (int light = 0; light < CRacewayIo::NumberOfStartLights; ++light)
        QVERIFY(H::isOn(pins, CRacewayIo::startLightOutput(light)));
    QVERIFY2(window.longestPauseMs() < kLongestPauseMs,
        qPrintable(QStringLiteral("the window froze for %1 ms").arg(window.longestPauseMs())));
}

void TestRaceFinish::aRaceStartsWithoutWaitingForAHangingIoWarrior_data()
{
    QTest::addColumn<Hang>("hang");
    QTest::addColumn<bool>("sinceARacesEnd"); // else since before the first race

    QTest::newRow("every request hangs at the first start") << Hang::Requests << false;
    QTest::newRow("output requests hang at the first start") << Hang::Outputs << false;
    // The stopped race's run waits for the board, with the race end's outputs queued.
    QTest::newRow("every request hangs since a race's end") << Hang::Requests << true;
    QTest::newRow("output requests hang since a race's end") << Hang::Outputs << true;
}

// The board stops answering, as the kernel's driver shows it: each request waits until the board
// answers again or the driver's timeout has passed. A race starts meanwhile, the first of the
// evening or the next one right after a race whose end switched track power off while a word
// was on its way. The board is wired as H::ioWarriorConfig has it.
void TestRaceFinish::aRaceStartsWithoutWaitingForAHangingIoWarrior()
{
    QFETCH(Hang, hang);
    QFETCH(bool, sinceARacesEnd);
    // The driver's: the board answers before it runs out.
    constexpr int kTimeoutMs = 5000;
    constexpr qint64 kLongestPauseMs = 200;
    constexpr quint32 kTrackPower = 0x300;
    constexpr quint32 kLane0 = ~1u;

    CFakeIoWarriorBoard board(0x1500, CFakeIoWarriorBoard::Route::KernelDriver);
    CRaceway raceway = H::raceway(2, H::PowerSwitching);
    raceway.setIoSettings(H::ioWarriorConfig());
    CRaceSettings settings;
    settings.setLeavePowerOnWhenRaceStopped(false);
    H harness(raceway, settings);
    CRaceLogic &logic = harness.logic();
    if (sinceARacesEnd) {
        logic.vStartQuickRace(&harness.race());
        QTRY_COMPARE(lastOutputWord(board) & kTrackPower, kTrackPower);
    }
    board.hang(hang, kTimeoutMs);
    CEventLoopProbe window;
    if (sinceARacesEnd) {
        // The run waits for the board with a word, or for the pins. The word moves a pin (all
        // stand high): one equal to a word still on its way counts as written once that is.
        harness.racewayIo()->setOutput(H::ChaosSignal, false);
        QTRY_COMPARE(board.hangingRequests(), 1);
        QTimer::singleShot(0, &logic, [&logic] { logic.vStop(); });
        QTRY_VERIFY(!logic.isRaceRunning());
    }
    QTimer::singleShot(0, &logic, [&harness] { harness.logic().vStartQuickRace(&harness.race()); });
    QTRY_VERIFY(logic.isRaceRunning());

    // Once the board answers, the race counts: lane 0 drives a lap, each move of its sensor read
    // by the new run (the stopped one reads once more at most).
    board.hang(Hang::Nothing);
    QVERIFY(board.waitForPinReads(2));
    for (const quint32 pins : { kLane0, IoWarriorReports::AllPinsHigh, kLane0 }) {
        board.setInputs(pins);
        QVERIFY(board.waitForPinReads(2));
    }
    QTRY_COMPARE(harness.race().getRaceMember(0).getLapCount(), 1);
    // The board keeps the running race's track power, however late the stopped run's request
    // ended.
    QCOMPARE(lastOutputWord(board) & kTrackPower, kTrackPower);
    QVERIFY2(window.longestPauseMs() < kLongestPauseMs,
        qPrintable(QStringLiteral("the window froze for %1 ms").arg(window.longestPauseMs())));
}

void TestRaceFinish::storedOnRequest_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("written");

    QTest::newRow("into a folder") << "." << true;
    QTest::newRow("into a folder that does not exist") << "missing" << false;
}

void TestRaceFinish::storedOnRequest()
{
    QFETCH(QString, folder);
    QFETCH(bool, written);

    H harness(H::lapRaceway(2), H::lapLimit(10));
    addMembers(harness);
    harness.logic().vStartQuickRace(&harness.race());
    driveLaps(harness);
    harness.logic().vStop();
    QCOMPARE(CRaceList().count(), 0);

    harness.logic().saveToDatabase(QStringLiteral("Nachtrennen"));
    QVERIFY(harness.race().getId() > 0);
    QCOMPARE(storedForm(CRaceList().loadRaceById(harness.race().getId())),
        storedForm(harness.race()));

    LogCapture log;
    const QString fileName = QDir(folder).filePath(QStringLiteral("ergebnis.csv"));
    harness.logic().saveToCsv(fileName);
    QCOMPARE(QFile::exists(fileName), written);
    QCOMPARE(log.contains(QStringLiteral("CRaceLogic::saveToCsv: no result sheet written to")),
        !written);
}

void TestRaceFinish::recordedRaceFromRawInput()
{
    H harness(H::lapRaceway(2), H::lapLimit(3));
    addMembers(harness);
    QSignalSpy stopped(&harness.logic(), &CRaceLogic::RaceStopped);
    harness.logic().vStartRecordedRace(&harness.race(), QStringLiteral("Clubabend"));

    // The port's input word as the polling thread sees it: lane 0 on bit 0, lane 1 on bit 1,
    // each pass followed by the sensor's release.
    quint32 lastTick = 0;
    for (const auto &pass : { qMakePair(0x3u, 1000u), qMakePair(0x1u, 5000u),
             qMakePair(0x2u, 5600u), qMakePair(0x1u, 8900u), qMakePair(0x2u, 10100u),
             qMakePair(0x1u, 13000u) }) {
        harness.advance(pass.second - lastTick);
        lastTick = pass.second;
        harness.rawInput(pass.first, pass.second);
        harness.rawInput(0, pass.second + 30);
    }
    QCOMPARE(stopped.count(), 1);

    const CRace &race = harness.race();
    QCOMPARE(storedForm(race),
        (QStringList { "Clubabend 00:00:00",
            "Anna Capri lane 1 laps 4000,3900,4100 best 1 at 13000 position 1",
            "Ben Escort lane 2 laps 4600,4500 best 1 at 10100 position 2" }));
    QVERIFY(race.getId() > 0);
    const CRace stored = CRaceList().loadRaceById(race.getId());
    QCOMPARE(storedForm(stored), storedForm(race));
    QCOMPARE(stored.getRaceSettings().getRaceway().getId(), harness.currentRaceway().getId());

    harness.logic().saveToCsv(QStringLiteral("ergebnis.csv"));
    QFile sheet(QStringLiteral("ergebnis.csv"));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(sheet.readAll());
    for (const char *name : { "Anna", "Capri", "Ben", "Escort", "Testbahn" })
        QVERIFY2(text.contains(QLatin1String(name)), name);
}

void TestRaceFinish::raceTheDatabaseRefusesLeavesItsSheet_data()
{
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<bool>("dataFolderTaken");
    QTest::newRow("recorded race at its end") << true << false;
    QTest::newRow("race stored on request") << false << false;
    QTest::newRow("data folder's name taken by a file") << false << true;
}

// Its sheet goes into the data folder beside the sheets already there, and never over one; where
// the data folder cannot be, into the home folder.
void TestRaceFinish::raceTheDatabaseRefusesLeavesItsSheet()
{
    QFETCH(bool, recorded);
    QFETCH(bool, dataFolderTaken);
    H harness(H::lapRaceway(2), H::lapLimit(10));
    addMembers(harness);
    QSignalSpy notStored(&harness.logic(), &CRaceLogic::raceNotStored);
    // The laps of no race can be stored any more.
    QVERIFY(DamagedDatabases::execute({ QStringLiteral("DROP TABLE laps") }));
    const QByteArray homeBefore = qgetenv("HOME");
    const QString home = QDir::current().absoluteFilePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(home));
    qputenv("HOME", QFile::encodeName(home));
    const auto restoreHome = qScopeGuard([&homeBefore] { qputenv("HOME", homeBefore); });
    const QString expectedFolder = dataFolderTaken ? home : defaultDataFolder();
    if (dataFolderTaken)
        QVERIFY(QDir().mkpath(QFileInfo(defaultDataFolder()).absolutePath())
            && QFile(defaultDataFolder()).open(QIODevice::WriteOnly));
    else
        QVERIFY(QDir().mkpath(expectedFolder));
    QStringList sheetsOfOthers;
    const QDateTime now = QDateTime::currentDateTime();
    for (int second = 0; second < 10; ++second) {
        sheetsOfOthers << QDir(expectedFolder).filePath(
            CRaceToCsvWriter::defaultFileName(harness.race(), now.addSecs(second)));
        QFile other(sheetsOfOthers.last());
        QVERIFY(other.open(QIODevice::WriteOnly)
            && other.write("Ergebnisliste eines anderen Rennens") > 0);
    }

    if (recorded)
        harness.logic().vStartRecordedRace(&harness.race(), QStringLiteral("Clubabend"));
    else
        harness.logic().vStartQuickRace(&harness.race());
    driveLaps(harness);
    harness.logic().vStop();
    if (!recorded)
        harness.logic().saveToDatabase(QStringLiteral("Nachtrennen"));

    QCOMPARE(harness.race().getId(), 0);
    QCOMPARE(CRaceList().count(), 0);
    QCOMPARE(notStored.count(), 1);
    const QString sheet = notStored.at(0).at(0).toString();
    QVERIFY2(sheet.endsWith(QStringLiteral("_Anna_Ben_2.csv")), qPrintable(sheet));
    QCOMPARE(QFileInfo(sheet).absolutePath(), expectedFolder);
    QCOMPARE(notStored.at(0).at(1).toString(), QString());
    QVERIFY(CRaceToCsvWriter::writeResultSheet(
        &harness.race(), harness.logic().getProgramSettings(), "asked.csv"));
    QCOMPARE(fileBytes(sheet), fileBytes("asked.csv"));
    for (const QString &other : qAsConst(sheetsOfOthers))
        QCOMPARE(fileBytes(other), QByteArray("Ergebnisliste eines anderen Rennens"));
}

TEMPOVIK_TEST(TestRaceFinish)
#include "tst_racefinish.moc"
