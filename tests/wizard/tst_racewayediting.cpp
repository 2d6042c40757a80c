/*
 * Runs existing raceways, built from stored interface settings, through the wizard in edit mode
 * and checks what each way out leaves behind. init gives every test function and data row fresh
 * PlatformFakes, and cleanup drops them, so fake ports set by one row do not reach the next.
 * Finishing an untouched edit must leave the raceway equal to its original. Cancel, or a missing
 * raceway, must change nothing and leave the wizard out of edit mode. Back treats feature ticks
 * differently for new and edited raceways, and a raceway with no lanes is offered two.
 */
#include "CRwWizardAvailableFeaturesPage.h"
#include "RacewayWizardSteps.h"
#include "TestRegistry.h"
#include "WizardFixtures.h"

#include <QRegularExpression>
#include <QtTest>

#include <memory>

using namespace RacewayWizardSteps;
using namespace WizardFixtures;

// An existing raceway through the wizard: what it shows, what Finish, Cancel and Back leave.
class TestRacewayEditing : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void editingUntouchedKeepsTheRaceway_data();
    void editingUntouchedKeepsTheRaceway();
    void cancelOrNoRacewayChangesNothing_data();
    void cancelOrNoRacewayChangesNothing();
    void featuresAfterGoingBack_data();
    void featuresAfterGoingBack();
    void racewayWithoutLanesGetsTwoSlots();

private:
    std::unique_ptr<PlatformFakes> m_fakes;
};

void TestRacewayEditing::init()
{
    m_fakes = std::make_unique<PlatformFakes>();
}

void TestRacewayEditing::cleanup()
{
    m_fakes.reset();
}

void TestRacewayEditing::editingUntouchedKeepsTheRaceway_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("shown"); // the interface page's settings as shown

    // Only the parallel port shows address and register choices; the IO-Warrior rows show nothing
    // on the interface page.
    QTest::newRow("parallel port")
        << int(CRacewayIo::ParallelPortType)
        << QStringList { "address=0x278", "sensorRegister=Control Register",
               "outputRegister=Status Register" };
    QTest::newRow("IO-Warrior24") << int(CRacewayIo::IoWarrior24Type) << QStringList {};
    QTest::newRow("IO-Warrior40") << int(CRacewayIo::IoWarrior40Type) << QStringList {};
    QTest::newRow("IO-Warrior28") << int(CRacewayIo::IoWarrior28Type) << QStringList {};
    QTest::newRow("IO-Warrior56") << int(CRacewayIo::IoWarrior56Type) << QStringList {};
    QTest::newRow("IO-Warrior100") << int(CRacewayIo::IoWarrior100Type) << QStringList {};
    // A port that is not present stays the raceway's port all the same.
    QTest::newRow("Control Unit on an absent port")
        << int(CRacewayIo::CarreraCuType) << QStringList { "port5=" + absentPort() };
    QTest::newRow("AT2560") << int(CRacewayIo::LtAt2560Type) << QStringList { "port9=pty" };
    // Boxes that are not used show "---"; the absent port is still shown by its path.
    QTest::newRow("RaceControl, one box absent")
        << int(CRacewayIo::RaceControlType)
        << QStringList { "raceControlPort1=pty", "raceControlPort2=---",
               "raceControlPort3=" + absentPort(), "raceControlPort4=---" };
    QTest::newRow("RaceCoordinator")
        << int(CRacewayIo::RaceCoordinatorType) << QStringList { "port10=pty" };
}

void TestRacewayEditing::editingUntouchedKeepsTheRaceway()
{
    QFETCH(int, type);
    QFETCH(QStringList, shown);

    SerialPlace place;
    QVERIFY(place.open(type));
    // The pty path of the SerialPlace is only known at run time, so each "=pty" ending in the
    // expected list becomes "=" plus that path.
    shown.replaceInStrings(QRegularExpression("=pty$"), '=' + place.port);
    // The copy is what the wizard edits; the const original stays for the comparison after Finish.
    const CRaceway original = storedRaceway(ioSettings(type, place.port));
    CRaceway raceway = original;
    CRacewayWizard wizard;
    QStringList shownOnEntry;
    const int result = runWizard(
        wizard, [&] { return wizard.editRaceway(&raceway); },
        [&] {
            // No name is typed: in edit mode the stored raceway fills the start page, so Next goes
            // through.
            QVERIFY(next(wizard));
            QCOMPARE(
                wizard.findChild<QComboBox *>("interface")->currentText(), interfaceText(type));
            // Read on arrival at the interface page, before any later page runs.
            shownOnEntry = shownSettings(wizard);
            walkToFinish(wizard);
            QVERIFY(finish(wizard));
        });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(shownOnEntry, shown);
    // The settings are compared on their own first, so a mismatch shows them before the raceway as
    // a whole is compared.
    QCOMPARE(raceway.getIoSettings(), original.getIoSettings());
    QVERIFY(raceway == original);
}

void TestRacewayEditing::cancelOrNoRacewayChangesNothing_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("withRaceway");

    QTest::newRow("cancel a new raceway") << false << true;
    QTest::newRow("cancel editing") << true << true;
    QTest::newRow("no raceway to create") << false << false;
    QTest::newRow("no raceway to edit") << true << false;
}

void TestRacewayEditing::cancelOrNoRacewayChangesNothing()
{
    QFETCH(bool, edit);
    QFETCH(bool, withRaceway);

    const CRaceway original = storedRaceway(ioSettings(CRacewayIo::ParallelPortType));
    CRaceway raceway = original;
    // With a null raceway the wizard does not open: the driving lambda never runs, and the result
    // is Rejected just as with Cancel.
    CRaceway *given = withRaceway ? &raceway : nullptr;
    CRacewayWizard wizard;
    bool shown = false;
    const int result = runWizard(
        wizard, [&] { return edit ? wizard.editRaceway(given) : wizard.createRaceway(given); },
        [&] {
            shown = true;
            // A changed name and one Next before Abbrechen: the raceway must still equal the
            // original afterwards.
            typeInto(wizard, "racewayName", "Geändert");
            QVERIFY(next(wizard));
            QVERIFY(CModalDriver::click(&wizard, "Abbrechen"));
        });
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(shown, withRaceway);
    QVERIFY(raceway == original);
    // After a rejected run the wizard must not stay in edit mode.
    QVERIFY(!wizard.isEditing());
}

void TestRacewayEditing::featuresAfterGoingBack_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("kept");

    // For a new raceway, going back to the interface page and forward again clears power-off and
    // fuel mode; while editing, they stay.
    QTest::newRow("new raceway: unticked again") << false << false;
    QTest::newRow("editing: as ticked") << true << true;
}

void TestRacewayEditing::featuresAfterGoingBack()
{
    QFETCH(bool, edit);
    QFETCH(bool, kept);

    CRaceway raceway = storedRaceway(ioSettings(CRacewayIo::ParallelPortType));
    CRacewayWizard wizard;
    runWizard(
        wizard,
        [&] { return edit ? wizard.editRaceway(&raceway) : wizard.createRaceway(&raceway); },
        [&] {
            typeInto(wizard, "racewayName", "Zurück");
            QVERIFY(next(wizard));
            // On to the features page, with the parallel port from the stored settings.
            QVERIFY(next(wizard));
            tick(wizard, { "powerOff" });
            // This entry is fuel mode 1, "one refuel sensor" in the English texts.
            QVERIFY(choose(wizard, "fuelMode", "ein Tanksensor"));
            QVERIFY(back(wizard));
            QVERIFY(next(wizard));
            QCOMPARE(wizard.featuresPage->isPwrOffFeatureAvailable(), kept);
            QCOMPARE(wizard.featuresPage->getRacewayFuelMode(), kept ? 1 : 0);
        });
}

void TestRacewayEditing::racewayWithoutLanesGetsTwoSlots()
{
    CRaceway raceway = storedRaceway(ioSettings(CRacewayIo::ParallelPortType));
    // With no tracks at all, the start page falls back to two slots, and Finish stores two.
    raceway.removeAllTracks();
    CRacewayWizard wizard;
    runWizard(
        wizard, [&] { return wizard.editRaceway(&raceway); },
        [&] {
            QCOMPARE(wizard.findChild<QComboBox *>("numberOfSlots")->currentText(), "2");
            walkToFinish(wizard);
            QVERIFY(finish(wizard));
        });
    QCOMPARE(raceway.getNumberOfTracks(), 2);
}

TEMPOVIK_TEST(TestRacewayEditing)
#include "tst_racewayediting.moc"
