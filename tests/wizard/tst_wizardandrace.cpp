#include "CEmulatedDevice.h"
#include "CEventTap.h"
#include "CFakeRaceControlLibrary.h"
#include "CRaceLogicHarness.h"
#include "CRwWizardIoInterfacePage.h"
#include "RacewayWizardSteps.h"
#include "TestRegistry.h"
#include "WizardFixtures.h"

#include <QtTest>

using namespace RacewayWizardSteps;
using namespace WizardFixtures;

// Raceways the wizard made or passed, in the hands of the race logic.
class TestWizardAndRace : public QObject
{
    Q_OBJECT

private slots:
    void raceStartTakesTheBoxLinkBack_data();
    void raceStartTakesTheBoxLinkBack();
};

void TestWizardAndRace::raceStartTakesTheBoxLinkBack_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("detection"); // what the box sends for a car passing

    QTest::newRow("AT2560") << int(CRacewayIo::LtAt2560Type) << QByteArray(":S3,950;\r\n");
    QTest::newRow("RaceControl") << int(CRacewayIo::RaceControlType)
                                 << CFakeRaceControlLibrary::packet(
                                        CFakeRaceControlLibrary::eventWord(2, 0, false, false),
                                        4800);
}

void TestWizardAndRace::raceStartTakesTheBoxLinkBack()
{
    QFETCH(int, type);
    QFETCH(QByteArray, detection);

    CFakeRaceControlLibrary library;
    CEmulatedDevice box;
    QVERIFY(box.open());
    CRaceway raceway(2);
    raceway.setIoSettings(ioSettings(type, box.portName()));
    raceway.setMinLapTime(1000);
    CRaceLogicHarness harness(raceway);
    harness.logic().adaptToRaceway();

    // Passing the interface page connects and starts the wizard's own interface on the same
    // link, which then reports to it, also after the wizard has closed.
    CRacewayWizard wizard;
    CRaceway edited = harness.currentRaceway();
    runWizard(
        wizard, [&] { return wizard.editRaceway(&edited); },
        [&] {
            walkToFinish(wizard);
            QVERIFY(finish(wizard));
        });
    CEventTap wizardSide;
    CRacewayIo *wizardIo = *wizard.ioInterfacePage->racewayIoPointer();
    QCOMPARE(wizardIo->getType(), type);
    wizardIo->installEventFilter(&wizardSide);
    box.send(detection);
    QTRY_COMPARE(wizardSide.rawInputs.size(), 1);

    // The race start adopts the raceway again, which gives the link back to the race logic's
    // own interface.
    harness.logic().vStartQuickRace(&harness.race());
    CEventTap raceSide;
    harness.racewayIo()->installEventFilter(&raceSide);
    box.send(detection);
    QTRY_COMPARE(raceSide.rawInputs.size(), 1);
    QCOMPARE(wizardSide.rawInputs.size(), 1);
    harness.logic().vStop();
}

TEMPOVIK_TEST(TestWizardAndRace)
#include "tst_wizardandrace.moc"
