/*
 * Tests of the raceway wizard's interface page: which settings it shows for each interface, how a
 * RaceControl box's settings depend on the box having a port, what a finished run stores for the
 * boxes, how the help texts read, and screenshots of the page. Tests that need the wizard's own
 * modal run go through runWizard, whose steps act as the user. The others build a wizard and read
 * its widgets without showing it. Each test gets fresh platform fakes in init, released in
 * cleanup, so any interface a test opens talks to the fakes.
 */
#include "CRaceControl.h"
#include "CRwWizardAvailableFeaturesPage.h"
#include "CRwWizardIoInterfacePage.h"
#include "EnglishTexts.h"
#include "LinkReference.h"
#include "RacewayWizardSteps.h"
#include "ScreenSize.h"
#include "Screenshot.h"
#include "TestRegistry.h"
#include "WizardFixtures.h"

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

#include <memory>
#include <optional>

using namespace RacewayWizardSteps;
using namespace WizardFixtures;

namespace {

// The settings of RaceControl box `box` (1 to 4) that count only while it has a port.
QList<QWidget *> boxSettings(CRacewayWizard &wizard, int box)
{
    // A box's settings are every spin box and then every check box in the frame around its port
    // choice. With three spin boxes and two check boxes, indexes 0 to 2 are sensitivity, delay and
    // post delay, and 3 and 4 are the check boxes.
    QWidget *frame = wizard.findChild<QComboBox *>(QStringLiteral("raceControlPort%1").arg(box))
                         ->parentWidget();
    QList<QWidget *> settings;
    for (QSpinBox *spinBox : frame->findChildren<QSpinBox *>())
        settings << spinBox;
    for (QCheckBox *check : frame->findChildren<QCheckBox *>())
        settings << check;
    return settings;
}

bool boxSettingsEnabled(CRacewayWizard &wizard, int box)
{
    // An empty list counts as enabled, so the result is false only when at least one setting is
    // disabled.
    bool enabled = true;
    for (QWidget *setting : boxSettings(wizard, box))
        enabled = enabled && setting->isEnabled();
    return enabled;
}

// Sensitivity, delay, post delay of box `box` (1 to 4).
void setBoxValues(CRacewayWizard &wizard, int box, const QList<int> &values)
{
    // Values go to the settings in order, so {110} changes only the sensitivity and leaves delay
    // and post delay as they were.
    const QList<QWidget *> settings = boxSettings(wizard, box);
    for (int i = 0; i < values.size(); ++i)
        qobject_cast<QSpinBox *>(settings.at(i))->setValue(values.at(i));
}

// The lines the label's text takes at the label's width, with its own line breaks or, without
// them, where its words wrap.
int linesOf(const QLabel &label, bool ownBreaks)
{
    // The text is laid out the way the label shows it: in the label's font, with no margin, at the
    // label's width. The count is the sum of the lines of every block.
    QTextDocument text;
    text.setDefaultFont(label.font());
    text.setDocumentMargin(0);
    QString html = label.text();
    // With the breaks turned into spaces, the words wrap only where the width ends them.
    if (!ownBreaks)
        html.replace(QRegularExpression("<br\\s*/?>"), " ");
    text.setHtml(html);
    text.setTextWidth(label.width());
    text.size(); // lays the text out
    int lines = 0;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next())
        lines += block.layout()->lineCount();
    return lines;
}

// Visibility is judged relative to the features page, so the list holds what the page would show
// even when the wizard is not on screen.
QStringList visibleFeatures(CRacewayWizard &wizard)
{
    QStringList visible;
    for (QCheckBox *box : wizard.featuresPage->findChildren<QCheckBox *>()) {
        if (box->isVisibleTo(wizard.featuresPage))
            visible << box->objectName();
    }
    return visible;
}

} // namespace

// What the interface page shows and stores per interface, RaceControl boxes above all.
class TestInterfacePage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void settingsShownPerInterface_data();
    void settingsShownPerInterface();
    void boxSettingsNeedAPort();
    void raceControlBoxesStoredOnEveryPass();
    void boxTakenAwayOpensNoPort();
    void parallelPortHelpNamesTheDeviceAndItsGroup_data();
    void parallelPortHelpNamesTheDeviceAndItsGroup();
    void serialHelpUsesThePageWidth_data();
    void serialHelpUsesThePageWidth();
    void screenshots();

private:
    // Created anew for each test in init, so no test sees board or port state left by another.
    std::unique_ptr<PlatformFakes> m_fakes;
};

void TestInterfacePage::init()
{
    m_fakes = std::make_unique<PlatformFakes>();
}

void TestInterfacePage::cleanup()
{
    m_fakes.reset();
}

void TestInterfacePage::settingsShownPerInterface_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("shown");

    // A fresh wizard offers the parallel port at 0x378, reading the status register and writing
    // the data register.
    QTest::newRow("parallel port")
        << int(CRacewayIo::ParallelPortType)
        << QStringList { "address=0x378", "sensorRegister=Status Register",
               "outputRegister=Data Register" };
    // The IO-Warrior boards show no settings beyond the interface choice. Each row is named by the
    // interface's text.
    for (int type :
        { CRacewayIo::IoWarrior24Type, CRacewayIo::IoWarrior40Type, CRacewayIo::IoWarrior28Type,
            CRacewayIo::IoWarrior56Type, CRacewayIo::IoWarrior100Type })
        QTest::newRow(qPrintable(interfaceText(type))) << type << QStringList {};
    // Serial port boxes are named "port" plus the type number, as portBoxOf builds them. They show
    // empty text because the test clears them first.
    QTest::newRow("Control Unit") << int(CRacewayIo::CarreraCuType) << QStringList { "port5=" };
    QTest::newRow("AT2560") << int(CRacewayIo::LtAt2560Type) << QStringList { "port9=" };
    // All four RaceControl boxes start with "---", which means no port.
    QTest::newRow("RaceControl") << int(CRacewayIo::RaceControlType)
                                 << QStringList { "raceControlPort1=---", "raceControlPort2=---",
                                        "raceControlPort3=---", "raceControlPort4=---" };
    QTest::newRow("RaceCoordinator")
        << int(CRacewayIo::RaceCoordinatorType) << QStringList { "port10=" };
}

void TestInterfacePage::settingsShownPerInterface()
{
    QFETCH(int, type);
    QFETCH(QStringList, shown);

    CRacewayWizard wizard;
    // Serial choices start on the first port present, if any.
    for (const char *port : { "port5", "port9", "port10" })
        typePort(wizard, port, QString());
    // The interface choice itself is left out of shownSettings, so only the chosen interface's
    // fields remain.
    QVERIFY(choose(wizard, "interface", interfaceText(type)));
    QCOMPARE(shownSettings(wizard), shown);
}

void TestInterfacePage::boxSettingsNeedAPort()
{
    SerialPlace place;
    QVERIFY(place.open(CRacewayIo::RaceControlType));
    CRacewayWizard wizard;
    QVERIFY(choose(wizard, "interface", "RaceControl"));
    for (int box = 1; box <= 4; ++box) {
        // Each box has five settings, all disabled until it has a port. Its port choice stays
        // enabled so that a port can be given.
        QCOMPARE(boxSettings(wizard, box).size(), 5);
        QVERIFY(!boxSettingsEnabled(wizard, box));
        QVERIFY(wizard.findChild<QComboBox *>(QStringLiteral("raceControlPort%1").arg(box))
                    ->isEnabled());
    }
    // A port for box 2 enables box 2 alone. Setting it back to "---" disables it again.
    typePort(wizard, "raceControlPort2", place.port);
    QVERIFY(boxSettingsEnabled(wizard, 2));
    QVERIFY(!boxSettingsEnabled(wizard, 1));
    QVERIFY(choose(wizard, "raceControlPort2", "---"));
    QVERIFY(!boxSettingsEnabled(wizard, 2));
}

void TestInterfacePage::raceControlBoxesStoredOnEveryPass()
{
    SerialPlace place;
    QVERIFY(place.open(CRacewayIo::RaceControlType));
    CRacewayWizard wizard;
    CRaceway raceway;
    runWizard(
        wizard, [&] { return wizard.createRaceway(&raceway); },
        [&] {
            typeInto(wizard, "racewayName", "Boxen");
            QVERIFY(next(wizard));
            chooseInterface(wizard, CRacewayIo::RaceControlType, place.port);
            // The second check box, index 4, is stored as the box's swap of sensors 3 and 4. That
            // is why the stored box below has swap 3/4 on and swap 1/2 off.
            setBoxValues(wizard, 1, { 100, 30, 10 });
            boxSettings(wizard, 1).at(4)->setProperty("checked", true);
            QVERIFY(next(wizard));
            // A box has no outputs.
            QCOMPARE(visibleFeatures(wizard), QStringList({ "chaosButton", "separateSensors" }));
            // Passing the interface page leaves a running interface object in the page.
            auto *io = qobject_cast<CRaceControlIo *>(*wizard.ioInterfacePage->racewayIoPointer());
            QVERIFY(io->isRunning());

            // Passing the page again stores the boxes again, and connects and starts them again.
            QVERIFY(back(wizard));
            setBoxValues(wizard, 1, { 110 });
            // Stopping the box and closing every port of the shared link means the next Next must
            // connect and start it anew. A kept state cannot satisfy the checks that follow.
            io->stop();
            LinkReference<CRaceControl> shared;
            shared.link->closeAllPorts();
            QVERIFY(next(wizard));
            // The page keeps the same object rather than building another.
            QCOMPARE(*wizard.ioInterfacePage->racewayIoPointer(), io);
            QCOMPARE(io->getBoxSensitivity(0), quint16(110));
            QVERIFY(shared.link->hasBoxPorts());
            QVERIFY(io->isRunning());
            walkToFinish(wizard);
            QVERIFY(finish(wizard));
        });
    // The stored settings are read back through a new interface, so this checks what was saved,
    // not the live object. Box 0 holds the second pass's sensitivity, 110, together with the first
    // pass's 30 and 10.
    const std::unique_ptr<CRacewayIo> stored(raceway.createRacewayIo());
    const auto *boxes = qobject_cast<CRaceControlIo *>(stored.get());
    QVERIFY(boxes);
    QCOMPARE(boxes->getBoxPort(0), place.port);
    QCOMPARE(boxes->getBoxSensitivity(0), quint16(110));
    QCOMPARE(boxes->getBoxDelay(0), quint16(30));
    QCOMPARE(boxes->getBoxPostDelay(0), quint16(10));
    QVERIFY(!boxes->getBoxSwapSensors12(0));
    QVERIFY(boxes->getBoxSwapSensors34(0));
    for (quint16 box = 1; box < 4; ++box)
        QVERIFY(boxes->getBoxPort(box).isEmpty());
}

void TestInterfacePage::boxTakenAwayOpensNoPort()
{
    SerialPlace place;
    QVERIFY(place.open(CRacewayIo::RaceControlType));
    CRaceway raceway = storedRaceway(ioSettings(CRacewayIo::RaceControlType, place.port));
    CRacewayWizard wizard;
    runWizard(
        wizard, [&] { return wizard.editRaceway(&raceway); },
        [&] {
            // Editing starts on the first page, and one Next reaches the interface page with the
            // stored boxes.
            QVERIFY(next(wizard));
            QVERIFY(choose(wizard, "raceControlPort3", "---"));
            walkToFinish(wizard);
            QVERIFY(finish(wizard));
        });
    const std::unique_ptr<CRacewayIo> stored(raceway.createRacewayIo());
    const auto *boxes = qobject_cast<CRaceControlIo *>(stored.get());
    QCOMPARE(boxes->getBoxPort(0), place.port);
    // The choice named raceControlPort3 is stored as box index 2, because names count from 1 and
    // box indexes from 0.
    QVERIFY(boxes->getBoxPort(2).isEmpty());
    // Its other settings stay for when it comes back.
    QCOMPARE(boxes->getBoxSensitivity(2), quint16(120));
    QVERIFY(boxes->getBoxSwapSensors34(2));
}

void TestInterfacePage::parallelPortHelpNamesTheDeviceAndItsGroup_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("German") << false;
    QTest::newRow("English") << true;
}

// The help tells where the port is on this system and who may use it, not where a Windows
// device manager shows it.
void TestInterfacePage::parallelPortHelpNamesTheDeviceAndItsGroup()
{
    QFETCH(bool, english);
    // The English texts are set before the wizard is built and last to the end of the test, so the
    // whole wizard comes up in English.
    std::optional<EnglishTexts> inEnglish;
    if (english)
        inEnglish.emplace();
    CRacewayWizard wizard;
    const QString help = wizard.findChild<QLabel *>("parallelPortHelp")->text();
    for (const char *named : { "/dev/parport0", "\"lp\"", "adduser" })
        QVERIFY2(help.contains(QLatin1String(named)), qPrintable(help));
    QVERIFY2(!help.contains("Gerätemanager") && !help.contains("Device Manager"), qPrintable(help));
    // The German phrase must appear exactly when the run is in German.
    QCOMPARE(help.contains("Benutzen darf es"), !english);
}

void TestInterfacePage::serialHelpUsesThePageWidth_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("english");
    // Three serial interfaces, each in German and English, give six rows.
    const std::pair<const char *, int> interfaces[]
        = { { "Control Unit", CRacewayIo::CarreraCuType }, { "AT2560", CRacewayIo::LtAt2560Type },
              { "RaceCoordinator", CRacewayIo::RaceCoordinatorType } };
    for (const auto &interface : interfaces) {
        QTest::addRow("%s, German", interface.first) << interface.second << false;
        QTest::addRow("%s, English", interface.first) << interface.second << true;
    }
}

// The help below the port choice wraps where the page ends, not into a narrow column.
void TestInterfacePage::serialHelpUsesThePageWidth()
{
    QFETCH(int, type);
    QFETCH(bool, english);
    std::optional<EnglishTexts> inEnglish;
    if (english)
        inEnglish.emplace();
    const CScreenSize screen(QSize(1280, 720));
    CRacewayWizard wizard;
    CRaceway raceway;
    runWizard(
        wizard, [&] { return wizard.createRaceway(&raceway); },
        [&] {
            typeInto(wizard, "racewayName", "Hilfe");
            QVERIFY(next(wizard));
            chooseInterface(wizard, type, QString());
            // Posted layout requests are handled first, so the label has its final width before
            // its lines are counted and the screenshot is taken.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            const auto *help = wizard.findChild<QLabel *>(QStringLiteral("portHelp%1").arg(type));
            QVERIFY(help && help->isVisible());
            QVERIFY(saveScreenshot(wizard,
                QStringLiteral("racewaywizard-2-interface-%1-%2")
                    .arg(type)
                    .arg(english ? "en" : "de")));
            // Equal counts mean the label's own breaks give as many lines as plain wrapping at its
            // width.
            QCOMPARE(linesOf(*help, true), linesOf(*help, false));
        });
}

void TestInterfacePage::screenshots()
{
    SerialPlace place;
    QVERIFY(place.open(CRacewayIo::RaceControlType));
    CRacewayWizard wizard;
    CRaceway raceway = storedRaceway(ioSettings(CRacewayIo::RaceControlType, place.port));
    // Each screenshot that is saved adds one, and all three are expected.
    int saved = 0;
    runWizard(
        wizard, [&] { return wizard.editRaceway(&raceway); },
        [&] {
            QVERIFY(next(wizard));
            saved += saveScreenshot(wizard, "racewaywizard-2-interface-racecontrol");
            QVERIFY(next(wizard));
            saved += saveScreenshot(wizard, "racewaywizard-3-features-racecontrol");
            QVERIFY(back(wizard));
            // Switching to RaceCoordinator on the same port shows that page for an interface with
            // one serial port.
            chooseInterface(wizard, CRacewayIo::RaceCoordinatorType, place.port);
            // The page is laid out anew once the event loop runs, as it does for a user.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            saved += saveScreenshot(wizard, "racewaywizard-2-interface-racecoordinator");
        });
    QCOMPARE(saved, 3);
}

TEMPOVIK_TEST(TestInterfacePage)
#include "tst_interfacepage.moc"
