/*
 * Drives the shared raceway wizard through one new raceway per data row and checks two things: the
 * ordered names of the pages passed on the way to Finish, and the values Finish writes into the
 * CRaceway. Each expected path is built from an interface prefix, one page per ticked output
 * feature in a fixed order, per-lane sensor pages from lanePages, and the two closing pages. The
 * driver sets ticks, sectors and fuel mode on the interface page, and again once the features page
 * is current. walkToFinish then collects the names.
 */
#include "CRwWizardAvailableFeaturesPage.h"
#include "RacewayWizardSteps.h"
#include "TestRegistry.h"
#include "WizardFixtures.h"

#include <QtTest>

#include <memory>

using namespace RacewayWizardSteps;
using namespace WizardFixtures;

// The pages a new raceway passes, by interface, slots and features, and what Finish stores.
class TestPageGraph : public CWizardRunsTest
{
    Q_OBJECT

private slots:
    void pathThroughThePages_data();
    void pathThroughThePages();
};

namespace {
// The sensor pages of lanes 1 to `lanes`, each lane with the kinds given ("Slot" first).
QStringList lanePages(int lanes, const QStringList &kinds)
{
    // Lanes form the outer loop and kinds the inner one, so lanePages(2, { "Slot", "FuelSensor" })
    // gives "Slot 1", "FuelSensor 1", "Slot 2", "FuelSensor 2"; a lane count below 1 gives an
    // empty list.
    QStringList pages;
    for (int lane = 1; lane <= lanes; ++lane) {
        for (const QString &kind : kinds)
            pages << kind + ' ' + QString::number(lane);
    }
    return pages;
}
} // namespace

void TestPageGraph::pathThroughThePages_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("lanes");
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<int>("sectors");
    QTest::addColumn<int>("fuelMode");
    QTest::addColumn<QStringList>("pages"); // after the start and interface pages

    const QStringList none;
    // The four output features; together with chaosButton and separateSensors they make the six
    // boxes of the "every feature" rows.
    const QStringList outputs { "chaosPhaseOutput", "raceEndOutput", "powerOff", "externalLights" };
    const QStringList all
        = QStringList { "chaosButton" } + outputs + QStringList { "separateSensors" };
    // Prefix for interfaces that read a whole port word: the features page is followed by the Open
    // page, where the idle word is captured.
    const QStringList rawWord { "AvailableFeatures", "Open" };
    // Prefix for the AT2560, RaceControl and RaceCoordinator rows: the features page leads
    // straight on to feature or lane pages, with no Open page.
    const QStringList byPin { "AvailableFeatures" };
    // Every path that reaches Finish ends with these two pages.
    const QStringList limits { "DebounceTime", "Finish" };
    // One page per ticked feature, in this order; separateSensors has no page of its own but adds
    // an EndSensor page to each lane.
    const QStringList featurePages { "ChaosButton", "ChaosPhaseOutput", "RaceEndOutput",
        "PowerOffFeature", "Lights" };
    const int parallelPort = CRacewayIo::ParallelPortType;

    QTest::newRow("parallel port, two slots, nothing more")
        << parallelPort << 2 << none << 1 << 0 << rawWord + lanePages(2, { "Slot" }) + limits;
    // Within a lane the order is Slot, the refuel pages, the sector pages and EndSensor last; fuel
    // mode 4 brings both refuel pages, and three sectors bring two sector pages.
    QTest::newRow("one slot, fuel mode 4, three sectors, separate end sensors")
        << parallelPort << 1 << QStringList { "separateSensors" } << 3 << 4
        << rawWord
            + lanePages(1,
                { "Slot", "FuelSensor", "FuelFinishedSensor", "Sector2Sensor", "Sector3Sensor",
                    "EndSensor" })
            + limits;
    // Fuel modes 1 and 3 add only the FuelSensor page and mode 2 only FuelFinishedSensor, as these
    // rows show; mode 0 adds none.
    QTest::newRow("fuel mode 1: one refuel sensor")
        << parallelPort << 2 << none << 1 << 1
        << rawWord + lanePages(2, { "Slot", "FuelSensor" }) + limits;
    QTest::newRow("fuel mode 2: zone ends at its own sensor")
        << parallelPort << 2 << none << 1 << 2
        << rawWord + lanePages(2, { "Slot", "FuelFinishedSensor" }) + limits;
    QTest::newRow("fuel mode 3 and two sectors")
        << parallelPort << 1 << none << 2 << 3
        << rawWord + lanePages(1, { "Slot", "FuelSensor", "Sector2Sensor" }) + limits;
    QTest::newRow("eight lanes, three sectors, separate end sensors")
        << parallelPort << 8 << QStringList { "separateSensors" } << 3 << 0
        << rawWord + lanePages(8, { "Slot", "Sector2Sensor", "Sector3Sensor", "EndSensor" })
            + limits;
    QTest::newRow("every feature, in the chain's order")
        << parallelPort << 2 << all << 1 << 0
        << rawWord + featurePages + lanePages(2, { "Slot", "EndSensor" }) + limits;
    QTest::newRow("race end and lights only")
        << parallelPort << 2 << QStringList { "raceEndOutput", "externalLights" } << 1 << 0
        << rawWord + QStringList { "RaceEndOutput", "Lights" } + lanePages(2, { "Slot" }) + limits;
    QTest::newRow("track power only")
        << int(CRacewayIo::IoWarrior24Type) << 1 << QStringList { "powerOff" } << 1 << 0
        << rawWord + QStringList { "PowerOffFeature", "Slot 1" } + limits;
    QTest::newRow("IO-Warrior100, chaos key, fuel mode 4")
        << int(CRacewayIo::IoWarrior100Type) << 1 << QStringList { "chaosButton" } << 1 << 4
        << rawWord + QStringList { "ChaosButton", "Slot 1", "FuelSensor 1", "FuelFinishedSensor 1" }
            + limits;
    // With the Control Unit the features page and all sensor pages are passed by, so the path is
    // only the closing pages even though every box is ticked.
    QTest::newRow("Control Unit: no features, no sensors")
        << int(CRacewayIo::CarreraCuType) << 4 << all << 3 << 4 << limits;
    QTest::newRow("AT2560, four slots: no open state")
        << int(CRacewayIo::LtAt2560Type) << 4 << none << 1 << 0
        << byPin + lanePages(4, { "Slot" }) + limits;
    // The chaos-phase page appears without the chaos key, so each output feature brings its own
    // page.
    QTest::newRow("AT2560: chaos-phase signal without the chaos key")
        << int(CRacewayIo::LtAt2560Type) << 1 << QStringList { "chaosPhaseOutput" } << 1 << 0
        << byPin + QStringList { "ChaosPhaseOutput", "Slot 1" } + limits;
    QTest::newRow("RaceControl: chaos key, two sectors")
        << int(CRacewayIo::RaceControlType) << 2 << QStringList { "chaosButton" } << 2 << 0
        << byPin + QStringList { "ChaosButton" } + lanePages(2, { "Slot", "Sector2Sensor" })
            + limits;
    QTest::newRow("RaceCoordinator, every feature")
        << int(CRacewayIo::RaceCoordinatorType) << 1 << all << 3 << 2
        << byPin + featurePages
            + lanePages(
                1, { "Slot", "FuelFinishedSensor", "Sector2Sensor", "Sector3Sensor", "EndSensor" })
            + limits;
}

void TestPageGraph::pathThroughThePages()
{
    QFETCH(int, type);
    QFETCH(int, lanes);
    QFETCH(QStringList, ticked);
    QFETCH(int, sectors);
    QFETCH(int, fuelMode);
    QFETCH(QStringList, pages);

    SerialPlace place;
    QVERIFY(place.open(type));
    // The wizard comes from the fixture's sharedWizard rather than being built here for the row.
    CRacewayWizard &wizard = sharedWizard();
    CRaceway raceway;
    QStringList visited;
    // The first lambda opens the wizard on the raceway and yields the dialog result; the second
    // drives the pages while it runs.
    const int result = runWizard(
        wizard, [&] { return wizard.createRaceway(&raceway); },
        [&] {
            // A name has to be typed before the start page lets Next through.
            typeInto(wizard, "racewayName", "Testbahn");
            QVERIFY(choose(wizard, "numberOfSlots", QString::number(lanes)));
            QVERIFY(next(wizard));
            chooseInterface(wizard, type, place.port);
            // Features chosen before the Control Unit is chosen do not survive it.
            tick(wizard, ticked);
            wizard.featuresPage->setNumberOfSectors(sectors);
            wizard.featuresPage->setRacewayFuelMode(fuelMode);
            QVERIFY(next(wizard));
            // Only when Next landed on the features page; after a Control Unit choice the wizard
            // goes past it, and this second round of settings is skipped.
            if (currentPageName(wizard) == QLatin1String("AvailableFeatures")) {
                tick(wizard, ticked);
                wizard.featuresPage->setNumberOfSectors(sectors);
                wizard.featuresPage->setRacewayFuelMode(fuelMode);
            }
            // The list starts with the page that is current now, which is why the expected paths
            // begin with AvailableFeatures, or with DebounceTime for the Control Unit.
            visited = walkToFinish(wizard);
            QVERIFY(finish(wizard));
        });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(visited, pages);

    // For the Control Unit the raceway keeps no features, whatever was ticked: flags false, one
    // sector and fuel mode 0.
    const bool features = type != CRacewayIo::CarreraCuType;
    QCOMPARE(raceway.getNumberOfTracks(), lanes);
    QCOMPARE(raceway.isChaosButtonAvailable(), features && ticked.contains("chaosButton"));
    QCOMPARE(raceway.isStartAndEndSensorSeparate(), features && ticked.contains("separateSensors"));
    QCOMPARE(raceway.isPwrOffFeatureAvailable(), features && ticked.contains("powerOff"));
    QCOMPARE(raceway.getNumberOfSectors(), features ? sectors : 1);
    QCOMPARE(raceway.getRacewayFuelMode(), features ? fuelMode : 0);
    // The lap time page is never touched here, so these are the values it stores unchanged.
    QCOMPARE(raceway.getMinLapTime(), 200);
    QCOMPARE(raceway.getMaxLapTime(), 0);
    // createRacewayIo builds a new interface object from the stored settings; the unique_ptr
    // deletes it, and its type must be the one chosen on the interface page.
    const std::unique_ptr<CRacewayIo> stored(raceway.createRacewayIo());
    QCOMPARE(stored->getType(), type);
}

TEMPOVIK_TEST(TestPageGraph)
#include "tst_pagegraph.moc"
