#include "CEmulatedDevice.h"
#include "CEventTap.h"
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
    void raceStartTakesTheBoxLinkBack();
};

void TestWizardAndRace::raceStartTakesTheBoxLinkBack()
{
    CEmulatedDevice box;
    QVERIFY(box.open());
    CRaceway raceway(2);
    raceway.setIoSettings(ioSettings(CRacewayIo::LtAt2560Type, box.portName()));
    raceway.setMinLapTime(1000);
    CRaceLogicHarness harness(raceway);
    harness.logic().adaptToRaceway();
    CEventTap raceSide;
    harness.racewayIo()->installEventFilter(&raceSide);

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
    QCOMPARE(wizardIo->getType(), int(CRacewayIo::LtAt2560Type));
    wizardIo->installEventFilter(&wizardSide);
    box.send(":S3,950;\r\n");
    QTRY_COMPARE(wizardSide.rawInputs.size(), 1);
    QVERIFY(raceSide.rawInputs.isEmpty());

    harness.logic().vStartQuickRace(&harness.race());
    box.send(":S3,1200;\r\n");
    QTRY_COMPARE(raceSide.rawInputs.size(), 1);
    QCOMPARE(raceSide.rawInputs.first().text, QByteArray(":S3,1200;"));
    QCOMPARE(wizardSide.rawInputs.size(), 1);
    harness.logic().vStop();
}

TEMPOVIK_TEST(TestWizardAndRace)
#include "tst_wizardandrace.moc"
