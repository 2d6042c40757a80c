/*
 * Tests the wizard's output pages, where each output is given a pin of the chosen interface.
 * pagesStoreTheirOutputs creates a raceway for one interface type and switches features on the
 * features page. On every output page it counts the visible choosers and applies the row's
 * choices, then reads the stored interface back in a compact text form.
 * backStoresNothingAndKeepsTheOrder checks the red-light order box on the Lights page and that
 * leaving that page backwards stores no pin. Both tests use the wizard that the CWizardRunsTest
 * base supplies.
 */
#include "CPortOutputWidget.h"
#include "CRwWizardAvailableFeaturesPage.h"
#include "CRwWizardOutputPage.h"
#include "RacewayWizardSteps.h"
#include "TestRegistry.h"
#include "WizardFixtures.h"

#include <QtTest>

#include <memory>

using namespace RacewayWizardSteps;
using namespace WizardFixtures;

namespace {
// Page names on which the stepping loop records chooser counts and applies choices; other pages
// are only passed through.
const QStringList kOutputPages { "ChaosPhaseOutput", "RaceEndOutput", "PowerOffFeature", "Lights" };

// The same form for what the interface holds.
QString storedOutput(const CRacewayIo &io, int output)
{
    // Gives "output=0xmask", with "!" added when inverted, with the mask in lowercase hex. For
    // example, output 3 with mask 4 inverted gives "3=0x4!".
    return QStringLiteral("%1=0x%2%3")
        .arg(output)
        .arg(io.getOutputMask(output), 0, 16)
        .arg(io.isOutputInverted(output) ? "!" : "");
}

// Counts only visible choosers, because a page may hold choosers that the current raceway does not
// show.
int visibleChoosers(CRacewayWizard &wizard)
{
    int visible = 0;
    for (CPortOutputWidget *chooser : currentPage(wizard)->findChildren<CPortOutputWidget *>())
        visible += chooser->isVisible() ? 1 : 0;
    return visible;
}
} // namespace

// The output pages: what each stores into the interface, and the order of the red lights.
class TestOutputPages : public CWizardRunsTest
{
    Q_OBJECT

private slots:
    void pagesStoreTheirOutputs_data();
    void pagesStoreTheirOutputs();
    void backStoresNothingAndKeepsTheOrder_data();
    void backStoresNothingAndKeepsTheOrder();
};

void TestOutputPages::pagesStoreTheirOutputs_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("lanes");
    QTest::addColumn<QStringList>("features");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QList<int>>("shown"); // choosers visible on each output page passed
    QTest::addColumn<QStringList>("stored");

    // The text the rows expect for an output left without a pin, whose mask reads back as all bits
    // set.
    const QString none = "=0xffffffff";
    QTest::newRow("track power, three slots: all eight stored")
        << int(CRacewayIo::ParallelPortType) << 3 << QStringList { "powerOff" }
        << QStringList { "1=Pin2 (D0)", "3=Pin4 (D2)!" } << QList<int> { 3 }
        << QStringList { "1=0x1", "2" + none, "3=0x4!", "4" + none, "5" + none, "6" + none,
               "7" + none, "8" + none };
    QTest::newRow("start light with four red lamps")
        << int(CRacewayIo::IoWarrior40Type) << 2 << QStringList { "externalLights" }
        << QStringList { "9= ---", "10=P0.1", "11=P0.2", "12=P0.3", "13=P0.4!", "14=P1.0" }
        << QList<int> { 6 }
        << QStringList { "9" + none, "10=0x2", "11=0x4", "12=0x8", "13=0x10!", "14=0x100" };
    // Port 2 bit 1 is bit 17, so the mask is 0x20000. P3.7 is bit 31, which gives 0x80000000.
    QTest::newRow("IO-Warrior28: race end on P3.7, chaos phase on P2.1")
        << int(CRacewayIo::IoWarrior28Type) << 1
        << QStringList { "chaosPhaseOutput", "raceEndOutput" }
        << QStringList { "15=P2.1", "16=P3.7!" } << QList<int> { 1, 1 }
        << QStringList { "15=0x20000", "16=0x80000000!" };
    // A stored raceway may have output features that a RaceControl box cannot serve.
    QTest::newRow("RaceControl: no pin to offer")
        << int(CRacewayIo::RaceControlType) << 1
        << QStringList { "chaosPhaseOutput", "raceEndOutput" }
        << QStringList { "15= ---", "16= ---!" } << QList<int> { 1, 1 }
        << QStringList { "15" + none, "16" + none + "!" };
    // On this box only the inversion is chosen; the stored masks come from its fixed pins, e.g.
    // 0xf for output 16.
    QTest::newRow("AT2560: fixed pins, inversion chosen")
        << int(CRacewayIo::LtAt2560Type) << 2 << QStringList { "raceEndOutput", "powerOff" }
        << QStringList { "16=!", "2=" } << QList<int> { 1, 2 }
        << QStringList { "16=0xf!", "1=0x8", "2=0x9", "7" + none };
    // In these pin codes the pin number sits in the second byte: D13 gives 0x0d in 0x440dffff, and
    // A2 gives 0x02 in 0x4102ffff.
    QTest::newRow("RaceCoordinator: pin codes")
        << int(CRacewayIo::RaceCoordinatorType) << 1 << QStringList { "externalLights" }
        << QStringList { "9=D13", "14=A2!" } << QList<int> { 6 }
        << QStringList { "9=0x440dffff", "10" + none, "14=0x4102ffff!" };
}

void TestOutputPages::pagesStoreTheirOutputs()
{
    QFETCH(int, type);
    QFETCH(int, lanes);
    QFETCH(QStringList, features);
    QFETCH(QStringList, choices);
    QFETCH(QList<int>, shown);
    QFETCH(QStringList, stored);

    SerialPlace place;
    // Opens a place for the interface type, whose port is then chosen on the interface page.
    QVERIFY(place.open(type));
    CRacewayWizard &wizard = sharedWizard();
    CRaceway raceway;
    QList<int> visible;
    runWizard(
        wizard, [&] { return wizard.createRaceway(&raceway); },
        [&] {
            typeInto(wizard, "racewayName", "Ausgänge");
            QVERIFY(choose(wizard, "numberOfSlots", QString::number(lanes)));
            QVERIFY(next(wizard));
            chooseInterface(wizard, type, place.port);
            QVERIFY(next(wizard));
            // Availability is set directly on the features page while it is current, before
            // leaving it. It decides which output pages follow.
            wizard.featuresPage->setChaosPhaseOutputAvailable(
                features.contains("chaosPhaseOutput"));
            wizard.featuresPage->setRaceEndOutputAvailable(features.contains("raceEndOutput"));
            wizard.featuresPage->setPwrOffFeatureAvailable(features.contains("powerOff"));
            wizard.featuresPage->setExternalLightsAvailable(features.contains("externalLights"));
            // Steps until the finish page is reached or next fails. The counts are collected in
            // page order, so shown lists one number per output page that was passed.
            while (next(wizard) && currentPageName(wizard) != QLatin1String("Finish")) {
                if (kOutputPages.contains(currentPageName(wizard))) {
                    visible << visibleChoosers(wizard);
                    chooseOutputs(wizard, choices);
                }
            }
            QVERIFY(finish(wizard));
        });
    QCOMPARE(visible, shown);
    // Builds an interface from the finished raceway, so the check sees what was stored, not what
    // the wizard held.
    const std::unique_ptr<CRacewayIo> io(raceway.createRacewayIo());
    QStringList decoded;
    for (const QString &output : stored)
        decoded << storedOutput(*io, output.section('=', 0, 0).toInt());
    QCOMPARE(decoded, stored);
}

void TestOutputPages::backStoresNothingAndKeepsTheOrder_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<QList<bool>>("reversed"); // on entry; after Next and Back; entered again

    // In the create row the box is unticked on each fresh entry, yet the tick survives Next
    // followed by Back. The edit row shows the stored setting each time.
    QTest::newRow("new raceway: unticked on every entry")
        << false << QList<bool> { false, true, false };
    QTest::newRow("editing: as stored") << true << QList<bool> { true, true, true };
}

void TestOutputPages::backStoresNothingAndKeepsTheOrder()
{
    QFETCH(bool, edit);
    QFETCH(QList<bool>, reversed);

    CRaceway raceway = storedRaceway(ioSettings(CRacewayIo::ParallelPortType));
    // Stored ticked, so the edit row can tell the stored value apart from the default.
    raceway.setInvertRedLights(true);
    CRacewayWizard &wizard = sharedWizard();
    QList<bool> shown;
    QStringList keptOnBack;
    runWizard(
        wizard,
        [&] { return edit ? wizard.editRaceway(&raceway) : wizard.createRaceway(&raceway); },
        [&] {
            typeInto(wizard, "racewayName", "Ampel");
            QVERIFY(next(wizard));
            QVERIFY(next(wizard));
            tick(wizard, { "externalLights" });
            QVERIFY(walkTo(wizard, "Lights"));
            shown << wizard.lightsPage->isInvertRedLights();
            // The edit row stays true after this, so tick leaves the box ticked rather than
            // flipping it.
            tick(wizard, { "invertRedLights" });
            QVERIFY(next(wizard));
            QVERIFY(back(wizard));
            shown << wizard.lightsPage->isInvertRedLights();

            // Leaving backwards stores none of the choices.
            chooseOutputs(wizard, { "14=Pin9 (D7)!", "9=Pin3 (D1)" });
            // What the interface holds for output 14 after choosing, before leaving backwards.
            const QString green = storedOutput(*wizardIo(wizard), 14);
            QVERIFY(back(wizard));
            keptOnBack << green << storedOutput(*wizardIo(wizard), 14);
            QVERIFY(next(wizard));
            shown << wizard.lightsPage->isInvertRedLights();
            // After the page is entered again, output 14's chooser must show no pin, the choice
            // made before Back being gone.
            keptOnBack << chooserOf(wizard, 14)->findChild<QComboBox *>()->currentText();
        });
    QCOMPARE(shown, reversed);
    QCOMPARE(keptOnBack.at(1), keptOnBack.at(0));
    QCOMPARE(keptOnBack.at(2), QStringLiteral(" ---"));
}

TEMPOVIK_TEST(TestOutputPages)
#include "tst_outputpages.moc"
