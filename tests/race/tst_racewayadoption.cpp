/*
 * Checks what CRaceLogic::adaptToRaceway makes of the current raceway and race through
 * CRaceLogicHarness. It covers one lane logic per track with its sensors, fuel and lap-time
 * settings, default members for empty lanes, planned lanes, times to beat from stored fastest
 * laps, filled tanks, and keeping or rebuilding the raceway interface. Further tests cover a
 * tournament race deleted under the engine, and devices that are lost, come back or never open
 * while a race runs, each reported through raceInfoText. Serial cases use an emulated device or a
 * fake board with an injected steady clock, and poll with the QTRY macros.
 */
#include "CEmulatedDevice.h"
#include "CFakeRaceCoordinatorBoard.h"
#include "CFastestLapList.h"
#include "CLtAt2560Io.h"
#include "CRaceCoordinator.h"
#include "CRaceCoordinatorIo.h"
#include "CRaceLogicHarness.h"
#include "CRacewayIoFactory.h"
#include "TestRegistry.h"

#include <QPointer>
#include <QtTest>

#include <memory>

namespace {

// The sensor of lane i in a group that starts at first (lane 0); 0 = no such sensor.
int sensorOfLane(int first, int lane)
{
    // Lanes of one group have consecutive sensors: a group starting at 42 gives lane 3 sensor 45,
    // and a group of 0 gives 0 on every lane.
    return first == 0 ? 0 : first + lane;
}

// Distinct ids per lane (driver lane + 1, car lane + 10) let tests tell a given member from a
// default one and match cars to lanes.
CRaceMember namedMember(int lane)
{
    CDriver driver;
    driver.setId(lane + 1);
    driver.setName(QStringLiteral("Fahrer %1").arg(lane));
    CCar car;
    car.setId(lane + 10);
    car.setName(QStringLiteral("Auto %1").arg(lane));
    return CRaceMember(car, driver);
}

} // namespace

class TestRacewayAdoption : public QObject
{
    Q_OBJECT

private slots:
    void laneSetUp_data();
    void laneSetUp();
    void lanesWithoutMembersGetDefaultOnes_data();
    void lanesWithoutMembersGetDefaultOnes();
    void timeToBeatFromTheStoredFastestLap();
    void carsAreFuelledForTheRace_data();
    void carsAreFuelledForTheRace();
    void interfaceKeptOrRebuilt_data();
    void interfaceKeptOrRebuilt();
    void plannedLanesTakeTheirMembers_data();
    void plannedLanesTakeTheirMembers();
    void deletedRaceIsLetGo();
    void lostDeviceIsShownAndTheRaceGoesOn();
    void boardBackDuringTheRaceCountsEveryLap();
    void unopenedPortIsShownWhenTheRaceStarts();
};

void TestRacewayAdoption::laneSetUp_data()
{
    QTest::addColumn<int>("lanes");
    QTest::addColumn<int>("fuelFunction");
    QTest::addColumn<int>("fuelMode");
    QTest::addColumn<int>("sectors");
    QTest::addColumn<bool>("separateEnd");
    // First sensor of each group (lane 0), 0 for none.
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("refuelBegin");
    QTest::addColumn<int>("refuelEnd");
    QTest::addColumn<int>("sector2");
    QTest::addColumn<int>("sector3");

    // Expected first sensors: lap 1, separate end 42, refuel begin 10, refuel end 18, sector 2 at
    // 26, sector 3 at 34. Refuel sensors appear only with a fuel function, whatever the fuel mode.
    // Without a separate end sensor the end sensor is the lap sensor. Fuel mode 9 acts as mode 0,
    // and four sectors act as one.
    QTest::newRow("no fuel, one sector") << 2 << 0 << 4 << 1 << false << 1 << 0 << 0 << 0 << 0;
    QTest::newRow("separate end sensors") << 4 << 0 << 0 << 1 << true << 42 << 0 << 0 << 0 << 0;
    QTest::newRow("fuel mode 0: refuel on the lap sensor")
        << 2 << 1 << 0 << 1 << false << 1 << 1 << 0 << 0 << 0;
    QTest::newRow("fuel mode 1: refuel-begin sensor only")
        << 2 << 2 << 1 << 1 << false << 1 << 10 << 0 << 0 << 0;
    QTest::newRow("fuel mode 2: lap sensor to refuel-end sensor")
        << 3 << 1 << 2 << 1 << false << 1 << 1 << 18 << 0 << 0;
    QTest::newRow("fuel mode 3: refuel-begin sensor to lap sensor")
        << 2 << 1 << 3 << 1 << false << 1 << 10 << 1 << 0 << 0;
    QTest::newRow("fuel mode 4: both pit sensors")
        << 8 << 1 << 4 << 1 << true << 42 << 10 << 18 << 0 << 0;
    QTest::newRow("unknown fuel mode reads as 0")
        << 2 << 2 << 9 << 1 << false << 1 << 1 << 0 << 0 << 0;
    QTest::newRow("two sectors") << 2 << 0 << 0 << 2 << false << 1 << 0 << 0 << 26 << 0;
    QTest::newRow("three sectors") << 4 << 0 << 0 << 3 << true << 42 << 0 << 0 << 26 << 34;
    QTest::newRow("four sectors read as one") << 2 << 0 << 0 << 4 << false << 1 << 0 << 0 << 0 << 0;
}

void TestRacewayAdoption::laneSetUp()
{
    QFETCH(int, lanes);
    QFETCH(int, fuelFunction);
    QFETCH(int, fuelMode);
    QFETCH(int, sectors);
    QFETCH(bool, separateEnd);
    QFETCH(int, end);
    QFETCH(int, refuelBegin);
    QFETCH(int, refuelEnd);
    QFETCH(int, sector2);
    QFETCH(int, sector3);

    CRaceway raceway = CRaceLogicHarness::raceway(lanes, CRaceLogicHarness::NoFeatures);
    raceway.setRacewayFuelMode(fuelMode);
    raceway.setNumberOfSectors(sectors);
    raceway.setStartAndEndSensorSeparate(separateEnd);
    // Lap limits and the maximum-time behaviour go to every lane; TriggerChaosPhase in the
    // settings must show up as TriggerChaos on each lane logic.
    raceway.setMinLapTime(1800);
    raceway.setMaxLapTime(9500);
    CFuelSettings fuel;
    fuel.setFuelFunction(fuelFunction);
    // The 750 ms interval and the 3.2 s penalty come back in milliseconds, and only when fuel is
    // on; without a fuel function every refuel field reads 0.
    fuel.setRefuelInterval(QTime(0, 0, 0, 750));
    fuel.setRefuelAmount(12.5);
    fuel.setEmptyFuelReaction(CFuelSettings::TimePenaltyPerLap);
    fuel.setEmptyFuelPenaltyTime(QTime(0, 0, 3, 200));
    CRaceSettings settings;
    settings.setFuelSettings(fuel);
    settings.setMaxTimeExceedingBehaviour(CRaceSettings::TriggerChaosPhase);
    CRaceLogicHarness harness(raceway, settings);

    harness.logic().adaptToRaceway();
    QCOMPARE(harness.logic().getNumberOfRaceMembers(), lanes);
    CRaceway stored = harness.currentRaceway();
    const bool refuelling = fuelFunction != 0;
    for (int lane = 0; lane < lanes; ++lane) {
        const CRaceMemberLogic logic = harness.logic().getRaceMemberLogic(lane);
        // Each lane logic points at the race's member object of the same index, not a copy, and
        // that member takes the lane's track id as its slot id.
        QCOMPARE(logic.raceMember(), harness.race().getRaceMemberObject(lane));
        QCOMPARE(logic.raceMember()->getSlotId(), stored.getTrack(lane).getId());
        QCOMPARE(logic.startSensor(), 1 + lane);
        QCOMPARE(logic.endSensor(), sensorOfLane(end, lane));
        QCOMPARE(logic.refuelEnabled(), refuelling);
        QCOMPARE(logic.refuelBeginSensor(), sensorOfLane(refuelBegin, lane));
        QCOMPARE(logic.refuelEndSensor(), sensorOfLane(refuelEnd, lane));
        QCOMPARE(logic.refuelInterval(), refuelling ? 750 : 0);
        QCOMPARE(logic.refuelAmount(), refuelling ? 12.5 : 0.0);
        QCOMPARE(logic.emptyFuelReaction(), refuelling ? int(CFuelSettings::TimePenaltyPerLap) : 0);
        QCOMPARE(logic.emptyFuelPenaltyTime(), refuelling ? 3200 : 0);
        QCOMPARE(logic.sector2Sensor(), sensorOfLane(sector2, lane));
        QCOMPARE(logic.sector3Sensor(), sensorOfLane(sector3, lane));
        QCOMPARE(logic.minimumLapTime(), 1800);
        QCOMPARE(logic.maximumLapTime(), 9500);
        QCOMPARE(logic.maximumLapTimeMode(), int(CRaceMemberLogic::TriggerChaos));
    }
    // An index past the last lane, or below 0, gives a logic with no member instead of failing.
    QCOMPARE(harness.logic().getRaceMemberLogic(lanes).raceMember(), nullptr);
    QCOMPARE(harness.logic().getRaceMemberLogic(-1).raceMember(), nullptr);
}

void TestRacewayAdoption::lanesWithoutMembersGetDefaultOnes_data()
{
    QTest::addColumn<int>("members");
    QTest::addColumn<int>("lanes");
    QTest::addColumn<int>("membersAfter");

    // Missing lanes are filled with default members appended to the race. With no members, three
    // defaults are added. A raceway without lanes keeps its one member and has no lane logics.
    QTest::newRow("two members on four lanes") << 2 << 4 << 4;
    QTest::newRow("no members") << 0 << 3 << 3;
    // Members beyond the lanes stay in the race without a lane.
    QTest::newRow("five members on four lanes") << 5 << 4 << 5;
    QTest::newRow("raceway without lanes") << 1 << 0 << 1;
}

void TestRacewayAdoption::lanesWithoutMembersGetDefaultOnes()
{
    QFETCH(int, members);
    QFETCH(int, lanes);
    QFETCH(int, membersAfter);

    CRaceLogicHarness harness(CRaceLogicHarness::raceway(lanes, CRaceLogicHarness::NoFeatures));
    QList<CRaceMember *> given;
    for (int lane = 0; lane < members; ++lane) {
        harness.race().addRaceMember(namedMember(lane));
        given << harness.race().getRaceMemberObject(lane);
    }

    harness.logic().adaptToRaceway();
    QCOMPARE(harness.logic().getNumberOfRaceMembers(), lanes);
    QCOMPARE(harness.race().getNumberOfRaceMembers(), membersAfter);
    for (int lane = 0; lane < membersAfter; ++lane) {
        const CRaceMember *member = harness.race().getRaceMemberObject(lane);
        if (lane < members) {
            // Comparing pointers shows adoption keeps the members' own objects rather than
            // rebuilding them.
            QCOMPARE(member, given.at(lane));
            QCOMPARE(member->getDriver().getName(), namedMember(lane).getDriver().getName());
            QCOMPARE(member->getCar().getId(), lane + 10);
        } else {
            // Added members are invalid and carry a default driver and car.
            QVERIFY(!member->isValid());
            QCOMPARE(member->getDriver().getName(), CDriver().getName());
            QCOMPARE(member->getCar().getName(), CCar().getName());
        }
    }
}

void TestRacewayAdoption::timeToBeatFromTheStoredFastestLap()
{
    CRaceLogicHarness harness(CRaceLogicHarness::raceway(3, CRaceLogicHarness::NoFeatures));
    CRaceway raceway = harness.currentRaceway();
    // Each call writes through a new CFastestLapList, so the lap has to be kept beyond that object
    // for adoption to find it.
    const auto store = [](int racewayId, int laneId, int carId, int driverId, quint32 time) {
        CFastestLap lap;
        lap.setRacewayId(racewayId);
        lap.setTrackId(laneId);
        lap.setCarId(carId);
        lap.setDriverId(driverId);
        lap.setTime(time);
        CFastestLapList().addFastestLap(lap);
    };
    const int lane1 = raceway.getTrack(1).getId();
    // Car 11 drives lane 1: its best there by any driver counts, not another car's, another
    // lane's or another raceway's.
    store(raceway.getId(), lane1, 11, 2, 4200);
    store(raceway.getId(), lane1, 11, 5, 4600);
    store(raceway.getId(), lane1, 12, 2, 3000);
    store(raceway.getId(), raceway.getTrack(0).getId(), 11, 2, 3900);
    // Of the stored laps, only 4200 and 4600 match this raceway, lane 1 and car 11; the lower one
    // is expected as the time to beat.
    store(raceway.getId() + 1, lane1, 11, 2, 2000);
    // Car 10 on lane 0 has no stored lap there and keeps its time to beat.
    for (int lane = 0; lane < 2; ++lane)
        harness.race().addRaceMember(namedMember(lane));
    // A time to beat set beforehand survives when nothing is stored for the car on its lane.
    harness.race().getRaceMemberObject(0)->setBestLapTimeToBeat(7000);

    harness.logic().adaptToRaceway();
    QCOMPARE(harness.race().getRaceMember(0).getBestLapTimeToBeat(), 7000u);
    QCOMPARE(harness.race().getRaceMember(1).getBestLapTimeToBeat(), 4200u);
    // The lane added for the race has a default car and no time to beat.
    QCOMPARE(harness.race().getRaceMember(2).getBestLapTimeToBeat(), 0u);
}

void TestRacewayAdoption::carsAreFuelledForTheRace_data()
{
    QTest::addColumn<int>("fuelFunction");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<double>("capacity");
    QTest::addColumn<double>("reserve");
    QTest::addColumn<double>("maxConsumption");
    QTest::addColumn<double>("minConsumption");

    // The car's own tank: capacity 50, reserve 5, 4.0 to 0.5 per lap, 10 left, switched off.
    QTest::newRow("no fuel: tank off, full") << 0 << false << 50.0 << 5.0 << 4.0 << 0.5;
    QTest::newRow("own tank of each car: on, full") << 1 << true << 50.0 << 5.0 << 4.0 << 0.5;
    QTest::newRow("same tank for all cars") << 2 << true << 80.0 << 12.0 << 6.0 << 1.5;
}

void TestRacewayAdoption::carsAreFuelledForTheRace()
{
    QFETCH(int, fuelFunction);
    QFETCH(bool, enabled);
    QFETCH(double, capacity);
    QFETCH(double, reserve);
    QFETCH(double, maxConsumption);
    QFETCH(double, minConsumption);

    CFuelSettings fuel;
    fuel.setFuelFunction(fuelFunction);
    fuel.setTankSize(80.0);
    fuel.setReserveLevel(12.0);
    fuel.setMaxFuelUsageAmount(6.0);
    fuel.setMaxFuelUsageTime(QTime(0, 0, 4, 500));
    fuel.setMinFuelUsageAmount(1.5);
    fuel.setMinFuelUsageTime(QTime(0, 0, 7, 500));
    CRaceSettings settings;
    settings.setFuelSettings(fuel);
    CRaceLogicHarness harness(
        CRaceLogicHarness::raceway(2, CRaceLogicHarness::NoFeatures), settings);
    CFuelTank tank;
    // 20 % of 50 leaves 10 in the tank; adoption must fill it up to the maximum in every row.
    tank.setLevels(50.0, 5.0);
    // The times here and in the settings differ, but only the per-lap amounts are compared.
    tank.setMaxConsumption(4.0, 3000);
    tank.setMinConsumption(0.5, 8000);
    tank.setLevelPercent(20);
    tank.setEnabled(false);
    CRaceMember member = namedMember(0);
    CCar car = member.getCar();
    car.setFuelTank(tank);
    member.setCar(car);
    harness.race().addRaceMember(member);

    harness.logic().adaptToRaceway();
    for (int lane = 0; lane < 2; ++lane) {
        const CFuelTank prepared = harness.race().getRaceMember(lane).getCar().getFuelTank();
        QCOMPARE(prepared.isEnabled(), enabled);
        QCOMPARE(prepared.getCurrentLevel(), prepared.getMaxLevel());
        // Lane 1 holds a default member added by adoption. It has no tank of its own, so it is
        // only checked against the shared tank of fuel function 2.
        if (lane == 0 || fuelFunction == 2) {
            QCOMPARE(prepared.getMaxLevel(), capacity);
            QCOMPARE(prepared.getReserveLevel(), reserve);
            QCOMPARE(prepared.getMaxConsumptionPerLap(), maxConsumption);
            QCOMPARE(prepared.getMinConsumptionPerLap(), minConsumption);
        }
    }
}

// The bytes an AT2560 interface on the named serial port stores.
static QByteArray at2560Config(const QString &portName)
{
    // The factory returns a base pointer; the static_cast relies on it creating the named type.
    // getConfig gives the exact bytes a raceway stores, so the rows compare configurations byte
    // for byte.
    const std::unique_ptr<CLtAt2560Io> box(
        static_cast<CLtAt2560Io *>(CRacewayIoFactory::createLtAt2560Io()));
    box->setPort(portName);
    return box->getConfig();
}

// The bytes a RaceCoordinator interface on the named serial port stores, with the board pin
// of lane 0's lap sensor.
static QByteArray raceCoordinatorConfig(const QString &portName, quint32 lapPin = 0xFFFFFFFF)
{
    // The optional pin is set as the input pattern of lane 0's lap sensor, so it is part of the
    // stored bytes.
    const std::unique_ptr<CRaceCoordinatorIo> board(
        static_cast<CRaceCoordinatorIo *>(CRacewayIoFactory::createRaceCoordinatorIo()));
    board->setPortName(portName);
    board->setInputPattern(CRacewayIo::lapSensorOfTrack(0), lapPin);
    return board->getConfig();
}

void TestRacewayAdoption::interfaceKeptOrRebuilt_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<bool>("kept");

    // A parallel-port interface is rebuilt even with unchanged bytes. Serial interfaces with
    // identical bytes are kept, and any change of port or interface type rebuilds.
    QTest::newRow("parallel port, same configuration")
        << CRaceLogicHarness::portConfig() << CRaceLogicHarness::portConfig() << false;
    QTest::newRow("type 9, same configuration")
        << at2560Config("/dev/ttyNone0") << at2560Config("/dev/ttyNone0") << true;
    QTest::newRow("type 10, same configuration")
        << raceCoordinatorConfig("/dev/ttyNone0") << raceCoordinatorConfig("/dev/ttyNone0")
        << true;
    QTest::newRow("type 9, other configuration")
        << at2560Config("/dev/ttyNone0") << at2560Config("/dev/ttyNone1") << false;
    QTest::newRow("type 9 to type 10")
        << at2560Config("/dev/ttyNone0") << raceCoordinatorConfig("/dev/ttyNone0") << false;
}

void TestRacewayAdoption::interfaceKeptOrRebuilt()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(bool, kept);

    CRaceway raceway = CRaceLogicHarness::raceway(2, CRaceLogicHarness::NoFeatures);
    raceway.setIoSettings(before);
    CRaceLogicHarness harness(raceway);
    harness.logic().adaptToRaceway();
    // QPointer turns null once its object is deleted, which shows whether the second adoption
    // replaced the interface.
    const QPointer<CRacewayIo> first = harness.racewayIo();
    QVERIFY(first);

    raceway.setIoSettings(after);
    harness.setCurrentRaceway(raceway);
    harness.logic().adaptToRaceway();
    // Exactly one interface child remains in every row, so a rebuilt interface replaces the old
    // one instead of joining it.
    QCOMPARE(harness.logic().findChildren<CRacewayIo *>().size(), 1);
    QCOMPARE(first.isNull(), !kept);
    QCOMPARE(harness.racewayIo()->getConfig(), after);
}

void TestRacewayAdoption::plannedLanesTakeTheirMembers_data()
{
    QTest::addColumn<int>("lanes");
    // The planned lane of each member, -1 for none.
    QTest::addColumn<QList<int>>("planned");
    // The driver on each lane, then the drivers of the race in its order.
    QTest::addColumn<QStringList>("onLanes");
    QTest::addColumn<QStringList>("inRace");

    // Lanes with no member carry a default member shown as "---". The race keeps its given members
    // in their own order and appends the defaults after them.
    QTest::newRow("heat on lanes 2 and 4")
        << 4 << QList<int> { 1, 3 } << QStringList { "---", "Fahrer 0", "---", "Fahrer 1" }
        << QStringList { "Fahrer 0", "Fahrer 1", "---", "---" };
    QTest::newRow("heat in reverse lane order")
        << 3 << QList<int> { 2, 0 } << QStringList { "Fahrer 1", "---", "Fahrer 0" }
        << QStringList { "Fahrer 0", "Fahrer 1", "---" };
    // A lane the raceway lacks leaves its member without a lane, as a member beyond the lanes.
    QTest::newRow("planned beyond the raceway")
        << 2 << QList<int> { 3, 0 } << QStringList { "Fahrer 1", "---" }
        << QStringList { "Fahrer 0", "Fahrer 1", "---" };
    QTest::newRow("no planned lanes")
        << 3 << QList<int> { -1, -1 } << QStringList { "Fahrer 0", "Fahrer 1", "---" }
        << QStringList { "Fahrer 0", "Fahrer 1", "---" };
}

void TestRacewayAdoption::plannedLanesTakeTheirMembers()
{
    QFETCH(int, lanes);
    QFETCH(QList<int>, planned);
    QFETCH(QStringList, onLanes);
    QFETCH(QStringList, inRace);

    CRaceLogicHarness harness(CRaceLogicHarness::raceway(lanes, CRaceLogicHarness::NoFeatures));
    for (int index = 0; index < planned.size(); ++index) {
        CRaceMember member = namedMember(index);
        member.setPlannedLane(planned.at(index));
        harness.race().addRaceMember(member);
    }
    // Adopted again, as each run of the race does, the lanes keep their members.
    for (int adoption = 0; adoption < 2; ++adoption) {
        harness.logic().adaptToRaceway();
        QStringList drivers;
        for (int lane = 0; lane < lanes; ++lane) {
            const CRaceMember *member = harness.logic().getRaceMemberLogic(lane).raceMember();
            drivers << member->getDriver().getName();
            // Each lane member takes the lane's track id as its slot id, default members included.
            QCOMPARE(member->getSlotId(), harness.currentRaceway().getTrack(lane).getId());
        }
        QCOMPARE(drivers, onLanes);
        drivers.clear();
        for (int index = 0; index < harness.race().getNumberOfRaceMembers(); ++index)
            drivers << harness.race().getRaceMember(index).getDriver().getName();
        QCOMPARE(drivers, inRace);
    }
}

// A tournament heat owns its race and deletes it when the heats are planned anew; the engine
// that ran it last must keep nothing of it.
void TestRacewayAdoption::deletedRaceIsLetGo()
{
    CRaceLogicHarness harness(CRaceLogicHarness::raceway(2, CRaceLogicHarness::PowerSwitching));
    CRaceLogic &logic = harness.logic();
    auto heat = std::make_unique<CRace>(CRaceSettings());
    heat->addRaceMember(namedMember(0));
    // Once the heat's end condition is met, lane 0 is bound to the heat's own member object.
    logic.startTournamentRace(heat.get());
    QVERIFY(harness.invoke("endConditionIsMet"));
    QCOMPARE(logic.getRaceMemberLogic(0).raceMember(), heat->getRaceMemberObject(0));

    // After the heat is deleted, the engine must hold no members. The power calls and the stop
    // that follow must not reach the freed race, and the settings fall back to defaults.
    heat.reset();
    QCOMPARE(logic.getNumberOfRaceMembers(), 0);
    logic.trackPowerToggle(0);
    logic.allTracksPower(false);
    logic.vStop();
    QCOMPARE(logic.getRaceSettings().toJson(), CRaceSettings().toJson());
    QTest::ignoreMessage(
        QtWarningMsg, "CRaceLogic::vCreateRaceMemberLogics: no race to bind the lanes to");
    // With no race bound, adoption only warns. QTest fails the test if the expected warning never
    // arrives.
    logic.adaptToRaceway();

    // A quick race afterwards binds the lanes again, so the engine stays usable.
    logic.vStartQuickRace(&harness.race());
    QCOMPARE(logic.getRaceMemberLogic(1).raceMember(), harness.race().getRaceMemberObject(1));
    logic.vStop();
    QVERIFY(!logic.isRaceRunning());
}

void TestRacewayAdoption::lostDeviceIsShownAndTheRaceGoesOn()
{
    CEmulatedDevice board;
    QVERIFY(board.open());
    CRaceway raceway = CRaceLogicHarness::lapRaceway(1);
    raceway.setIoSettings(raceCoordinatorConfig(board.portName()));
    CRaceLogicHarness harness(raceway);
    harness.logic().adaptToRaceway();
    // A short reopen interval lets loss and reconnection be noticed within the QTRY polling time.
    CRaceCoordinator::getInstance()->setReopenInterval(20);
    CRaceCoordinator::releaseInstance();
    QSignalSpy texts(&harness.logic(), &CRaceLogic::raceInfoText);
    const auto shown = [&texts](const QString &text) {
        for (const QList<QVariant> &arguments : qAsConst(texts)) {
            if (arguments.at(0).toString().contains(text))
                return true;
        }
        return false;
    };

    harness.logic().vStartQuickRace(&harness.race());
    // Passes at 1000 and 5000 complete one lap.
    harness.sensorSet({ 1 }, 1000);
    harness.sensorSet({ 1 }, 5000);
    QCOMPARE(harness.race().getRaceMember(0).getLapCount(), 1);

    board.unplug();
    // QTRY_VERIFY runs the event loop until the lost-connection text appears or its timeout
    // passes.
    QTRY_VERIFY(shown("Verbindung zum Gerät an " + board.portName() + " verloren"));
    QVERIFY(harness.logic().isRaceRunning());
    QCOMPARE(harness.race().getRaceMember(0).getLapCount(), 1);

    QVERIFY(board.open());
    QTRY_VERIFY(shown("Das Gerät an " + board.portName() + " ist wieder verbunden"));
    // After reconnection, a pass at 9000 completes lap 2, so timing carries on from before the
    // loss.
    harness.sensorSet({ 1 }, 9000);
    QCOMPARE(harness.race().getRaceMember(0).getLapCount(), 2);
    harness.logic().vStop();
}

// A RaceCoordinator board lost after 17 s of racing and back 30 s later has restarted, its
// clock at 0: every pass after it still counts, and the lap that spans the loss has its time.
void TestRacewayAdoption::boardBackDuringTheRaceCountsEveryLap()
{
    CFakeRaceCoordinatorBoard board;
    QVERIFY(board.plugIn());
    CRaceway raceway = CRaceLogicHarness::lapRaceway(1);
    raceway.setIoSettings(raceCoordinatorConfig(board.portName(), 0x4402FFFF));
    CRaceLogicHarness harness(raceway);
    harness.logic().adaptToRaceway();
    // steadyMs stands in for the interface's clock, so the test sets the length of the loss
    // instead of waiting in real time.
    qint64 steadyMs = 0;
    harness.racewayIo()->setSteadyClock([&steadyMs] { return steadyMs; });
    CRaceCoordinator::getInstance()->setReopenInterval(20);
    CRaceCoordinator::releaseInstance();
    const auto lapsOfLane = [&harness] { return harness.race().getRaceMember(0).getLapCount(); };
    // The board's time and the program's clock go on together.
    const auto passAfter = [&](quint32 milliseconds) {
        steadyMs += milliseconds;
        return board.pass('D', 2, milliseconds * 1000);
    };

    harness.logic().vStartQuickRace(&harness.race());
    QTRY_VERIFY(board.watches('D', 2));
    QCoreApplication::sendPostedEvents();
    // The first pass opens the timing; each later 3000 ms pass completes one lap, five before the
    // loss.
    QVERIFY(passAfter(2000));
    for (int lap = 1; lap <= 5; ++lap) {
        QVERIFY(passAfter(3000));
        QTRY_COMPARE(lapsOfLane(), lap);
    }

    QSignalSpy texts(&harness.logic(), &CRaceLogic::raceInfoText);
    board.unplug();
    // Exactly one info text, the loss, must appear before the clock jumps 30 s.
    QTRY_COMPARE(texts.size(), 1);
    steadyMs += 30000;
    QVERIFY(board.plugIn());
    // Asked for its version, it is told its pins again.
    QTRY_VERIFY(board.watches('D', 2));
    for (int lap = 6; lap <= 11; ++lap) {
        QVERIFY(passAfter(3000));
        QTRY_COMPARE(lapsOfLane(), lap);
    }
    const CRaceMember lane = harness.race().getRaceMember(0);
    // Index 5 is the sixth lap: 30000 offline plus the 3000 to the first pass after replug gives
    // 33000. Index 6 is back to 3000.
    QCOMPARE(lane.getLap(5).getDuration(), 33000u);
    QCOMPARE(lane.getLap(6).getDuration(), 3000u);
    harness.logic().vStop();
}

// The start of a race clears the information line; a port that does not open must be on it
// all the same.
void TestRacewayAdoption::unopenedPortIsShownWhenTheRaceStarts()
{
    CEmulatedDevice board;
    CRaceway raceway = CRaceLogicHarness::lapRaceway(1);
    raceway.setIoSettings(raceCoordinatorConfig(board.portName()));
    CRaceLogicHarness harness(raceway);
    QSignalSpy texts(&harness.logic(), &CRaceLogic::raceInfoText);
    // The board is never opened, so adoption cannot find the port.
    const QString missing = "Die Schnittstelle " + board.portName() + " gibt es nicht";
    const auto lastShown = [&texts]() {
        return texts.isEmpty() ? QString() : texts.last().at(0).toString();
    };
    harness.logic().adaptToRaceway();
    CRaceCoordinator::getInstance()->setReopenInterval(20);
    CRaceCoordinator::releaseInstance();
    // The missing-port text must be the last one shown after adoption, and again after the race
    // start clears the line.
    QTRY_VERIFY(lastShown().startsWith(missing));

    harness.logic().vStartQuickRace(&harness.race());
    QTRY_VERIFY(lastShown().startsWith(missing));
    QVERIFY(harness.logic().isRaceRunning());

    QVERIFY(board.open());
    // Once the port opens, the last text is the reconnection one, and passes count laps as usual.
    QTRY_COMPARE(lastShown(), "Das Gerät an " + board.portName() + " ist wieder verbunden");
    harness.sensorSet({ 1 }, 1000);
    harness.sensorSet({ 1 }, 5000);
    QCOMPARE(harness.race().getRaceMember(0).getLapCount(), 1);
    harness.logic().vStop();
}

TEMPOVIK_TEST(TestRacewayAdoption)
#include "tst_racewayadoption.moc"
