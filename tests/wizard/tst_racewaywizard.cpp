/*
 * Tests the raceway wizard page by page against fake platform devices. It covers the start page's
 * input rules, that Finish writes every field and the chosen interface settings, and how typed
 * serial paths and interface objects survive going back and forth. It also covers how the idle
 * word is detected, typed and stored, what detection does without a device, how AT2560 outputs
 * follow the reported firmware, and how the parallel port address is parsed. Further tests save
 * screenshots, check that the wizard keeps its buttons on a 1280×720 screen, and check that
 * English texts replace every German one. init builds fresh PlatformFakes before each test and
 * row, and cleanup drops them; one test drops them early to use missing-device fakes instead.
 */
#include "CEmulatedDevice.h"
#include "CLtAt2560.h"
#include "CRwWizardAvailableFeaturesPage.h"
#include "CRwWizardIoInterfacePage.h"
#include "CRwWizardOpenPage.h"
#include "CRwWizardOutputPage.h"
#include "CRwWizardSensorPage.h"
#include "EnglishTexts.h"
#include "RacewayWizardSteps.h"
#include "Screenshot.h"
#include "TestRegistry.h"
#include "WizardFixtures.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QtTest>

#include <memory>
#include <optional>

using namespace RacewayWizardSteps;
using namespace WizardFixtures;

namespace {

// A port path with no device behind it, fetched once and used where the stored raceway only needs
// a port name.
const QString kAbsentPort = absentPort();

} // namespace

class TestRacewayWizard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startPageTakesNameSlotsAndScale();
    void finishWritesEveryField();
    void serialPortAsTyped_data();
    void serialPortAsTyped();
    void interfaceObjectKeptWhileItsTypeStays_data();
    void interfaceObjectKeptWhileItsTypeStays();
    void openStateShowsTheStoredWordAndTakesATypedOne();
    void detectionWithoutADeviceChangesNothing_data();
    void detectionWithoutADeviceChangesNothing();
    void at2560OutputsFollowItsFirmware_data();
    void at2560OutputsFollowItsFirmware();
    void parallelPortAddress_data();
    void parallelPortAddress();
    void screenshotsOfEveryPage();
    void fitsTheScreenWithItsButtons_data();
    void fitsTheScreenWithItsButtons();
    void englishTexts();
    void englishSensorAndOutputTexts();

private:
    std::unique_ptr<PlatformFakes> m_fakes;
};

void TestRacewayWizard::init()
{
    m_fakes = std::make_unique<PlatformFakes>();
}

void TestRacewayWizard::cleanup()
{
    m_fakes.reset();
}

void TestRacewayWizard::startPageTakesNameSlotsAndScale()
{
    CRacewayWizard wizard;
    CRaceway raceway;
    runWizard(
        wizard, [&] { return wizard.createRaceway(&raceway); },
        [&] {
            QCOMPARE(currentPageName(wizard), QStringLiteral("Start"));
            // Next is refused while the name is empty.
            QVERIFY(!next(wizard));
            // Two slots and scale 24 are the defaults of a new raceway.
            QCOMPARE(wizard.findChild<QComboBox *>("numberOfSlots")->currentText(), "2");
            auto *name = wizard.findChild<QLineEdit *>("racewayName");
            // The name is typed first, without a click into its field.
            QCOMPARE(wizard.focusWidget(), name);
            auto *scale = wizard.findChild<QLineEdit *>("scale");
            QCOMPARE(scale->text(), "24");

            // Typing a letter and erasing it empties the name again, and Next is refused once
            // more.
            QTest::keyClicks(name, "B");
            QTest::keyClick(name, Qt::Key_Backspace);
            QVERIFY(!next(wizard));
            // Thirty-three characters typed, thirty-two kept: the name is capped at 32.
            QTest::keyClicks(name, QString(33, 'x'));
            QCOMPARE(name->text().size(), 32);
            // A number above the largest scale is refused as it is typed: QIntValidator alone
            // would keep "999" as intermediate and store it.
            scale->clear();
            QTest::keyClicks(scale, "999");
            // The third 9 is refused because 999 is above the largest scale, while "1000" stops at
            // "100", so 100 is accepted.
            QCOMPARE(scale->text(), "99");
            scale->clear();
            QTest::keyClicks(scale, "1000");
            QCOMPARE(scale->text(), "100");

            // Back from the interface page keeps what the start page holds.
            QVERIFY(next(wizard));
            QVERIFY(back(wizard));
            QCOMPARE(name->text(), QString(32, 'x'));
            QCOMPARE(scale->text(), "100");
        });
}

void TestRacewayWizard::finishWritesEveryField()
{
    // The Open page's detect click reads this register later: address 0x3BC plus offset 2, the
    // Control Register chosen below as sensor register, so input pattern 0 must come out as 0x5A.
    m_fakes->port.setRegister(0x3BC + 2, 0x5A);
    CRacewayWizard wizard;
    // Whatever the raceway held before is replaced.
    CRaceway raceway = storedRaceway(ioSettings(CRacewayIo::CarreraCuType, kAbsentPort));
    // The raceway already holds interface settings and id 12: the settings are replaced, and the
    // id must survive.
    raceway.setId(12);
    const int result = runWizard(
        wizard, [&] { return wizard.createRaceway(&raceway); },
        [&] {
            typeInto(wizard, "racewayName", "Hausbahn");
            QVERIFY(choose(wizard, "numberOfSlots", "6"));
            typeInto(wizard, "scale", "43");
            QVERIFY(next(wizard));
            QVERIFY(choose(wizard, "interface", "Parallel Port"));
            typeInto(wizard, "address", "0x3BC");
            QVERIFY(choose(wizard, "sensorRegister", "Control Register"));
            QVERIFY(choose(wizard, "outputRegister", "Status Register"));
            QVERIFY(next(wizard));
            // Three of the six boxes; the other three must come out false.
            tick(wizard, { "chaosPhaseOutput", "powerOff", "externalLights" });
            // These two choices are stored as three sectors and fuel mode 4, as checked after
            // Finish.
            QVERIFY(choose(wizard, "sectors", "Zwei Sektorsensoren (drei Sektoren)"));
            QVERIFY(choose(wizard, "fuelMode", "Zone mit Beginn- und Endesensor"));
            QVERIFY(next(wizard));
            QCOMPARE(currentPageName(wizard), QStringLiteral("Open"));
            // Reads 0x5A from the register set up above and takes it as the idle word.
            QVERIFY(CModalDriver::click(&wizard, "Ermitteln"));
            // The Lights page exists because externalLights was ticked; its invertRedLights box
            // sets getInvertRedLights.
            QVERIFY(walkTo(wizard, "Lights"));
            tick(wizard, { "invertRedLights" });
            QVERIFY(walkTo(wizard, "Slot 3"));
            auto *length = control<QLineEdit>(wizard, "trackLength");
            length->clear();
            // Five digits typed, four kept: the length field takes at most 9999.
            QTest::keyClicks(length, "99999");
            QCOMPARE(length->text(), "9999");
            // Slot 3 is lane index 2, the only track stored with a length.
            typeInto(wizard, "trackLength", "1520");
            QVERIFY(walkTo(wizard, "DebounceTime"));
            typeInto(wizard, "minTime", "1850");
            typeInto(wizard, "maxTime", "120000");
            QVERIFY(next(wizard));
            QVERIFY(finish(wizard));
        });
    QCOMPARE(result, int(QDialog::Accepted));

    QCOMPARE(raceway.getName(), QStringLiteral("Hausbahn"));
    QCOMPARE(raceway.getScale(), 43);
    QVERIFY(!raceway.isChaosButtonAvailable());
    QVERIFY(raceway.isChaosPhaseOutputAvailable());
    QVERIFY(!raceway.isRaceEndOutputAvailable());
    QVERIFY(raceway.isPwrOffFeatureAvailable());
    QVERIFY(raceway.isExternalLightsAvailable());
    QVERIFY(!raceway.isStartAndEndSensorSeparate());
    QCOMPARE(raceway.getNumberOfSectors(), 3);
    QCOMPARE(raceway.getRacewayFuelMode(), 4);
    QCOMPARE(raceway.getMinLapTime(), 1850);
    QCOMPARE(raceway.getMaxLapTime(), 120000);
    QCOMPARE(raceway.getNumberOfTracks(), 6);
    for (int lane = 0; lane < raceway.getNumberOfTracks(); ++lane) {
        CTrack expected;
        expected.setLength(lane == 2 ? 1520 : 0);
        // Each track must equal a default CTrack that has only its length set.
        QVERIFY(raceway.getTrack(lane) == expected);
    }
    QVERIFY(raceway.getInvertRedLights());
    // What the wizard does not ask for stays.
    QCOMPARE(raceway.getId(), 12);

    const std::unique_ptr<CRacewayIo> stored(raceway.createRacewayIo());
    // Null unless the stored settings rebuild a parallel port interface.
    auto *port = qobject_cast<CParallelPortIo *>(stored.get());
    QVERIFY(port);
    QCOMPARE(port->getType(), int(CRacewayIo::ParallelPortType));
    QCOMPARE(port->getAddress(), 0x3BC);
    QCOMPARE(port->getInputOffset(), 2);
    // Control Register as sensor register gives input offset 2; Status Register as output register
    // gives offset 1.
    QCOMPARE(port->getOutputOffset(), 1);
    QCOMPARE(port->getInputPattern(0), 0x5Au);
}

void TestRacewayWizard::serialPortAsTyped_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("Control Unit") << int(CRacewayIo::CarreraCuType);
    QTest::newRow("AT2560") << int(CRacewayIo::LtAt2560Type);
    QTest::newRow("RaceCoordinator") << int(CRacewayIo::RaceCoordinatorType);
}

void TestRacewayWizard::serialPortAsTyped()
{
    QFETCH(int, type);

    // A pseudo-terminal is never listed: its path is typed in.
    SerialPlace place;
    // The AT2560 place only supplies a pty path; each row types that path into the port box of its
    // own type.
    QVERIFY(place.open(CRacewayIo::LtAt2560Type));
    CRacewayWizard wizard;
    CRaceway raceway;
    runWizard(
        wizard, [&] { return wizard.createRaceway(&raceway); },
        [&] {
            typeInto(wizard, "racewayName", "Pty");
            QVERIFY(next(wizard));
            chooseInterface(wizard, type, place.port);
            walkToFinish(wizard);
            // Back to the interface page and on again: the typed path is still the choice.
            while (currentPageName(wizard) != QLatin1String("IoInterface"))
                QVERIFY(back(wizard));
            // The port box still shows the typed path after leaving the page and coming back.
            QCOMPARE(wizard.findChild<QComboBox *>(portBoxOf(type))->currentText(), place.port);
            walkToFinish(wizard);
            QVERIFY(finish(wizard));
        });
    QCOMPARE(raceway.getName(), QStringLiteral("Pty"));
    const std::unique_ptr<CRacewayIo> stored(raceway.createRacewayIo());
    // Each serial type keeps its path under its own getter; the last branch covers the
    // RaceCoordinator.
    if (auto *unit = qobject_cast<CCarreraCuIo *>(stored.get()))
        QCOMPARE(unit->getPortName(), place.port);
    else if (auto *box = qobject_cast<CLtAt2560Io *>(stored.get()))
        QCOMPARE(box->getPort(), place.port);
    else
        QCOMPARE(qobject_cast<CRaceCoordinatorIo *>(stored.get())->getPortName(), place.port);
}

void TestRacewayWizard::interfaceObjectKeptWhileItsTypeStays_data()
{
    QTest::addColumn<QList<int>>("types"); // chosen on each pass over the interface page
    QTest::addColumn<QList<bool>>("kept"); // the object of the pass before is still there

    const int port = CRacewayIo::ParallelPortType;
    const int unit = CRacewayIo::CarreraCuType;
    const int box = CRacewayIo::LtAt2560Type;
    // One kept flag per pass after the first, saying whether the object of the pass before is
    // still the wizard's interface.
    QTest::newRow("parallel port") << QList<int> { port, port } << QList<bool> { true };
    QTest::newRow("AT2560") << QList<int> { box, box } << QList<bool> { true };
    // The Control Unit object is rebuilt on every pass, even when the type stays the same.
    QTest::newRow("Control Unit is always built anew")
        << QList<int> { unit, unit } << QList<bool> { false };
    // A change of type replaces the object, and changing back does not restore the first one.
    QTest::newRow("another type, and back")
        << QList<int> { port, box, port } << QList<bool> { false, false };
    QTest::newRow("RaceControl") << QList<int> { CRacewayIo::RaceControlType,
        CRacewayIo::RaceControlType }
                                 << QList<bool> { true };
    QTest::newRow("IO-Warrior28 to 56 and back: new each time") << QList<int> {
        CRacewayIo::IoWarrior28Type, CRacewayIo::IoWarrior56Type, CRacewayIo::IoWarrior28Type
    } << QList<bool> { false, false };
}

void TestRacewayWizard::interfaceObjectKeptWhileItsTypeStays()
{
    QFETCH(QList<int>, types);
    QFETCH(QList<bool>, kept);

    SerialPlace place;
    QVERIFY(place.open(CRacewayIo::LtAt2560Type));
    CRacewayWizard wizard;
    CRaceway raceway;
    runWizard(
        wizard, [&] { return wizard.createRaceway(&raceway); },
        [&] {
            typeInto(wizard, "racewayName", "Hin und her");
            QVERIFY(next(wizard));
            // A QPointer turns null once its object is deleted, which is how a replaced interface
            // object shows up.
            QPointer<CRacewayIo> before;
            for (int pass = 0; pass < types.size(); ++pass) {
                const int chosen = types.at(pass);
                chooseInterface(wizard, chosen, place.port);
                QVERIFY(next(wizard));
                CRacewayIo *io = wizardIo(wizard);
                QCOMPARE(io->getType(), chosen);
                if (pass > 0) {
                    QCOMPARE(!before.isNull(), kept.at(pass - 1));
                    if (kept.at(pass - 1)) {
                        QCOMPARE(io, before.data());
                        // What a later page captured survives.
                        QCOMPARE(io->getInputPattern(7), 0x1234u + pass - 1);
                    }
                }
                // A mark that differs per pass, so the next pass can tell whether a value set on
                // this object survived: pass 1 expects 0x1234, pass 2 expects 0x1235.
                io->setInputPattern(7, 0x1234u + pass);
                before = io;
                // Back to the interface page for the next pass.
                QVERIFY(back(wizard));
            }
        });
}

// The idle word shows what the interface holds, whether the raceway is new or edited; it is
// read from the port or typed, and Next stores what the field shows.
void TestRacewayWizard::openStateShowsTheStoredWordAndTakesATypedOne()
{
    // The word the detect click reads; before that click, the new raceway's Open page shows 0x0.
    m_fakes->port.setRegister(CFakeParallelPort::StatusRegister, 0x3E);
    CRacewayWizard wizard;
    CRaceway raceway;
    QStringList shown;
    // The field is looked up on each call rather than kept.
    const auto openPageWord = [&wizard] {
        return wizard.openPage->findChild<QLineEdit *>("portValue");
    };
    runWizard(
        wizard, [&] { return wizard.createRaceway(&raceway); },
        [&] {
            typeInto(wizard, "racewayName", "Offen");
            QVERIFY(walkTo(wizard, "Open"));
            shown << openPageWord()->text();
            QVERIFY(CModalDriver::click(&wizard, "Ermitteln"));
            shown << openPageWord()->text();
            // Back and forward again: the page shows the word the interface holds.
            QVERIFY(back(wizard));
            QVERIFY(next(wizard));
            shown << openPageWord()->text();
            // Selecting all first makes the typed word replace the detected one.
            openPageWord()->selectAll();
            QTest::keyClicks(openPageWord(), "0x5d");
            QVERIFY(next(wizard));
            // Next already puts the typed word into the interface object, before Finish.
            QCOMPARE(wizardIo(wizard)->getInputPattern(0), 0x5Du);
            walkToFinish(wizard);
            QVERIFY(finish(wizard));
        });
    // Edit mode on the same raceway: the Open page must show the stored 0x5d, not the port's 0x3e.
    runWizard(
        wizard, [&] { return wizard.editRaceway(&raceway); },
        [&] {
            QVERIFY(walkTo(wizard, "Open"));
            shown << openPageWord()->text();
        });
    // Before detect, after detect, after Back and Next, and on editing.
    QCOMPARE(shown, QStringList({ "0x0", "0x3e", "0x3e", "0x5d" }));
    const std::unique_ptr<CRacewayIo> stored(raceway.createRacewayIo());
    QCOMPARE(stored->getInputPattern(0), 0x5Du);
}

void TestRacewayWizard::detectionWithoutADeviceChangesNothing_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("sensor");
    QTest::addColumn<QString>("missing"); // what the message names

    const int port = CRacewayIo::ParallelPortType;
    // The sensor column is the pattern index of the page: 0 for the idle word on Open, 1 for the
    // lap sensor on Slot 1, 9 for the chaos key.
    QTest::newRow("no parallel port: idle word") << port << "Open" << 0 << "/dev/parport0";
    QTest::newRow("no parallel port: lap sensor") << port << "Slot 1" << 1 << "/dev/parport0";
    QTest::newRow("no IO-Warrior board: chaos key")
        << int(CRacewayIo::IoWarrior40Type) << "ChaosButton" << 9 << "IO-Warrior";
}

// "Ermitteln" without the device would read the word of a missing port (0x7f) or board and
// take it for the sensor's: it says what is missing and leaves field and pattern alone.
void TestRacewayWizard::detectionWithoutADeviceChangesNothing()
{
    QFETCH(int, type);
    QFETCH(QString, page);
    QFETCH(int, sensor);
    QFETCH(QString, missing);

    // The working fakes from init are dropped so that the missing port and the board-less
    // IO-Warrior fakes below are the ones built during this test.
    m_fakes.reset();
    CFakeParallelPort noPort(CFakeParallelPort::Port::Missing);
    CFakeIoWarriorBoard noBoard(CFakeIoWarriorBoard::NoBoard, CFakeIoWarriorBoard::Route::KernelDriver);
    CRacewayWizard wizard;
    CRaceway raceway;
    QString shownBefore;
    QString shownAfter;
    quint32 before = 0;
    quint32 after = 0;
    QString message;
    runWizard(
        wizard, [&] { return wizard.createRaceway(&raceway); },
        [&] {
            typeInto(wizard, "racewayName", "Ohne Port");
            QVERIFY(next(wizard));
            QVERIFY(choose(wizard, "interface", interfaceText(type)));
            QVERIFY(next(wizard));
            // Ticked so that the ChaosButton page exists for the IO-Warrior row; the other rows
            // never visit it.
            tick(wizard, { "chaosButton" });
            QVERIFY(walkTo(wizard, page));
            auto *word = currentPage(wizard)->findChild<QLineEdit *>("portValue");
            word->selectAll();
            // A word is typed first, so an unchanged field shows that the detect click wrote
            // nothing.
            QTest::keyClicks(word, "0x5a");
            shownBefore = word->text();
            before = wizardIo(wizard)->getInputPattern(sensor);
            // Set up before the click: the message box is modal, so the handler reads its text and
            // closes it as Escape to let the click return.
            stepsDriver()->answer([&message](QWidget *box) {
                message = CModalDriver::messageText(box);
                CModalDriver::closeAsEscape(box);
            });
            QVERIFY(CModalDriver::click(&wizard, "Ermitteln"));
            shownAfter = word->text();
            after = wizardIo(wizard)->getInputPattern(sensor);
        });
    // The message must name what is missing, the port path in the parallel port rows.
    QVERIFY2(message.contains(missing), qPrintable(message));
    QCOMPARE(shownAfter, shownBefore);
    QCOMPARE(after, before);
}

void TestRacewayWizard::at2560OutputsFollowItsFirmware_data()
{
    QTest::addColumn<QByteArray>("versionLine");
    QTest::addColumn<QList<quint32>>("outputs"); // box outputs of logical outputs 7, 8 and 16

    // Firmware 14 and 15 put logical outputs 7, 8 and 16 on different box outputs; with firmware
    // 14, outputs 7 and 8 hold 0xFFFFFFFF.
    QTest::newRow("firmware 14") << QByteArray("LT-14\r\n")
                                 << QList<quint32> { 0xFFFFFFFF, 0xFFFFFFFF, 15 };
    QTest::newRow("firmware 15") << QByteArray("LT-15\r\n") << QList<quint32> { 14, 15, 7 };
}

void TestRacewayWizard::at2560OutputsFollowItsFirmware()
{
    QFETCH(QByteArray, versionLine);
    QFETCH(QList<quint32>, outputs);

    CEmulatedDevice box;
    QVERIFY(box.open());
    // The emulated box answers the version query with the row's line.
    box.addReply(":V;", versionLine);
    CRacewayWizard wizard;
    CRaceway raceway;
    runWizard(
        wizard, [&] { return wizard.createRaceway(&raceway); },
        [&] {
            typeInto(wizard, "racewayName", "Lichtschranke");
            QVERIFY(next(wizard));
            QVERIFY(choose(wizard, "interface", "L&T AT2560"));
            typePort(wizard, portBoxOf(CRacewayIo::LtAt2560Type), box.portName());
            QVERIFY(next(wizard));
            // Waits until Next has sent the query and the link has a version; the link instance is
            // released again after getInstance.
            QVERIFY(box.waitForWritten(":V;"));
            CLtAt2560 *link = CLtAt2560::getInstance();
            QTRY_VERIFY(link->getVersion() != 0);
            CLtAt2560::releaseInstance();
            walkToFinish(wizard);
            QVERIFY(finish(wizard));
        });
    const std::unique_ptr<CRacewayIo> stored(raceway.createRacewayIo());
    QCOMPARE(QList<quint32>(
                 { stored->getOutputMask(7), stored->getOutputMask(8), stored->getOutputMask(16) }),
        outputs);
}

void TestRacewayWizard::parallelPortAddress_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("address");

    QTest::newRow("lower case") << "0x3bc" << 0x3BC;
    QTest::newRow("upper case") << "0x3BC" << 0x3BC;
    // An address with no digits, or nothing typed at all, gives 0x378.
    QTest::newRow("no digits yet") << "0x" << 0x378;
    QTest::newRow("empty") << "" << 0x378;
}

void TestRacewayWizard::parallelPortAddress()
{
    QFETCH(QString, typed);
    QFETCH(int, address);

    CRacewayWizard wizard;
    // The wizard is never run: the address field is typed into directly, and the settings are read
    // from the interface page.
    typeInto(wizard, "address", typed);
    const std::unique_ptr<CRacewayIo> io(
        CRacewayIoFactory::createRacewayIo(wizard.ioInterfacePage->getIoSettings()));
    QCOMPARE(qobject_cast<CParallelPortIo *>(io.get())->getAddress(), address);
    // Reading the page's settings builds no interface object for the wizard.
    QVERIFY(!wizardIo(wizard));
}

void TestRacewayWizard::screenshotsOfEveryPage()
{
    CRacewayWizard wizard;
    CRaceway raceway = storedRaceway(ioSettings(CRacewayIo::ParallelPortType));
    QStringList saved;
    const auto save = [&](const QString &name) {
        // The page is laid out anew once the event loop runs, as it does for a user.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (saveScreenshot(wizard, QStringLiteral("racewaywizard-%1").arg(name)))
            saved << name;
    };
    runWizard(
        wizard, [&] { return wizard.editRaceway(&raceway); },
        [&] {
            save("1-start");
            QVERIFY(next(wizard));
            // Three screenshots in one visit to the interface page, one per type; the parallel
            // port is chosen again so that the pages after it follow the stored raceway.
            save("2-interface-parallelport");
            QVERIFY(choose(wizard, "interface", "Carrera CU"));
            typePort(wizard, portBoxOf(CRacewayIo::CarreraCuType), "/dev/ttyUSB0");
            save("2-interface-controlunit");
            QVERIFY(choose(wizard, "interface", "L&T AT2560"));
            save("2-interface-at2560");
            QVERIFY(choose(wizard, "interface", "Parallel Port"));
            QVERIFY(next(wizard));
            save("3-features");
            QVERIFY(next(wizard));
            save("4-openstate");
            QVERIFY(next(wizard));
            save("5-laptimes");
            QVERIFY(next(wizard));
            save("6-finish");
        });
    // Six pages plus two extra interface variants make eight.
    QCOMPARE(saved.size(), 8);
}

void TestRacewayWizard::fitsTheScreenWithItsButtons_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("1280x720_de") << false;
    QTest::newRow("1280x720_en") << true;
}

// Every kind of page, the tallest ones included (four RaceControl boxes, eight track power
// choosers, the start lights), on a 1280×720 screen: the wizard lies on the screen with its
// buttons, keeps its width from page to page, and a page taller than the room scrolls.
void TestRacewayWizard::fitsTheScreenWithItsButtons()
{
    QFETCH(bool, english);
    // English texts stay loaded for the whole test, but only in the _en row.
    std::optional<EnglishTexts> inEnglish;
    if (english)
        inEnglish.emplace();
    const QRect area(0, 0, 1280, 720);
    CRacewayWizard wizard;
    // setScreenArea hands the wizard this rectangle as its screen instead of the real one.
    wizard.setScreenArea([area] { return area; });
    QStringList misfits;
    QSet<int> widths;
    int shots = 0;
    const auto look = [&](const QString &name) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QString where = QStringLiteral("%1 (%2x%3 at %4,%5)")
                                  .arg(currentPageName(wizard))
                                  .arg(wizard.width())
                                  .arg(wizard.height())
                                  .arg(wizard.x())
                                  .arg(wizard.y());
        // All four buttons must be visible and lie wholly inside the wizard on every page; each
        // button's rectangle is mapped into wizard coordinates first.
        for (const char *button : { "cancelButton", "backButton", "nextButton", "finishButton" }) {
            const auto *pushed = wizard.findChild<QPushButton *>(QLatin1String(button));
            const QRect onWizard(pushed->mapTo(&wizard, QPoint(0, 0)), pushed->size());
            if (!pushed->isVisible() || !wizard.rect().contains(onWizard))
                misfits << where + ": " + button;
        }
        // The frame geometry, title bar included, must lie within the screen area.
        if (!area.contains(wizard.frameGeometry()))
            misfits << where + ": off the screen";
        // A set, so one entry at the end means the width never changed.
        widths << wizard.width();
        // Adds one for each screenshot actually saved.
        shots += saveScreenshotOfScreen(area, { &wizard },
            QStringLiteral("racewaywizard_%1_%2").arg(QTest::currentDataTag(), name));
    };
    CRaceway raceway;
    runWizard(
        wizard, [&] { return wizard.createRaceway(&raceway); },
        [&] {
            look("01-start");
            typeInto(wizard, "racewayName", "Vereinsbahn");
            QVERIFY(choose(wizard, "numberOfSlots", "8"));
            QVERIFY(next(wizard));
            QVERIFY(choose(wizard, "interface", "RaceControl"));
            look("02-interface-racecontrol");
            QVERIFY(choose(wizard, "interface", "Parallel Port"));
            look("02-interface-parallelport");
            QVERIFY(next(wizard));
            tick(wizard, { "chaosButton", "chaosPhaseOutput", "raceEndOutput", "powerOff",
                             "externalLights", "separateSensors" });
            control<QComboBox>(wizard, "sectors")->setCurrentIndex(2);
            control<QComboBox>(wizard, "fuelMode")->setCurrentIndex(4);
            look("03-features");
            // Lane 1 shows every kind of lane page; lanes 2 to 8 are passed.
            int page = 4;
            // Looks at each page Next reaches, Finish included; on Finish, Next fails and the loop
            // ends. The 18 shots are the four looks before the loop plus fourteen in it: Open,
            // five feature pages, six pages of lane 1, DebounceTime and Finish.
            while (next(wizard)) {
                const QString name = currentPageName(wizard);
                look(QStringLiteral("%1-%2").arg(page++, 2, 10, QLatin1Char('0')).arg(name));
                // From EndSensor 1 the walk jumps to EndSensor 8 without a look, so lanes 2 to 8
                // add no shots.
                if (name == QLatin1String("EndSensor 1"))
                    QVERIFY(walkTo(wizard, "EndSensor 8"));
            }
            QCOMPARE(currentPageName(wizard), QStringLiteral("Finish"));
        });
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join('\n')));
    QCOMPARE(widths.size(), 1);
    QCOMPARE(shots, 18);
}

void TestRacewayWizard::englishTexts()
{
    EnglishTexts english;
    QVERIFY(english.isLoaded());
    CRacewayWizard wizard;
    // With EnglishTexts loaded, the title, labels and check boxes come out in English.
    QCOMPARE(wizard.windowTitle(), QStringLiteral("Raceway wizard"));
    QStringList texts;
    for (QLabel *label : wizard.findChildren<QLabel *>())
        texts << label->text();
    for (QCheckBox *box : wizard.findChildren<QCheckBox *>())
        texts << box->text();
    // Each of these must appear, exactly and with its blanks, among the label and check box texts.
    for (const char *text :
        { "<b>Name and number of slots</b>", "<b>Configure hardware interface</b>", "Serial port",
            "<b>Additional features</b>", "Slot power control available",
            "<b>Configure \"open\" state</b>", "Minimum valid lap time:", "<b>Finish</b>",
            "Port: ", "Swap sensors 3 and 4", "Post delay: " })
        QVERIFY2(texts.contains(QLatin1String(text)), text);
    QCOMPARE(wizard.findChild<QComboBox *>("fuelMode")->itemText(1),
        QStringLiteral("one refuel sensor"));
}

void TestRacewayWizard::englishSensorAndOutputTexts()
{
    EnglishTexts english;
    QVERIFY(english.isLoaded());
    // Some texts of each kind of interface, blanks as they are.
    const QList<QPair<int, QStringList>> interfaces {
        { CRacewayIo::ParallelPortType,
            { "Status \"refuel sensor slot 3 activated\":",
                "Please activate now the sensor that marks the end of a lap for slot 8 and press "
                "the button \"Detect\".",
                "State \"chaos button pressed\":" } },
        { CRacewayIo::LtAt2560Type,
            { "Pin for sensor slot 1:",
                "Please select the input pin of your Light & Time AT-2560 that the sector two "
                "begin sensor for slot 5 is connected to.",
                "Pin for the chaos button:" } },
        { CRacewayIo::RaceCoordinatorType,
            { "Pin refuel zone end sensor slot 2:",
                "Please select the input pin of your RaceCoordinator Arduino that the lap end "
                "sensor for slot 4 is connected to.",
                "Please select the input pin of your RaceCoordinator Arduino that the chaos "
                "button is connected to." } },
    };
    const QStringList everyInterface { "<b>Configuration slot 8</b>",
        "<b>Begin sensor for sector three on slot 1</b>",
        "<b>Enter \"chaos button pressed\" state</b>",
        "Slot power for slot 7:", "Red light 5:", "Green light:", "Signal(s) at end of race:",
        "Signal(s) chaos phase active:", "Reverse red lights", "invert", "Slot length in cm:" };
    // Any shown text containing one of these German words or word parts counts as untranslated.
    const QRegularExpression german("Spur|Bitte|Zustand|Tanksensor|Rotlicht|Grünlicht|Ermitteln|"
                                    "Bahnstrom|Signal\\(e\\)|Sektor|Chaostaste|Anschlu|invers\\b");

    CRacewayWizard wizard;
    for (const auto &interface : interfaces) {
        // Each interface type is built from its stored settings so that the sensor and output
        // pages word their texts for it.
        const std::unique_ptr<CRacewayIo> io(
            CRacewayIoFactory::createRacewayIo(ioSettings(interface.first)));
        CRacewayIo *current = io.get();
        QStringList shown;
        for (CRacewayWizardPage *page : wizard.findChildren<CRacewayWizardPage *>()) {
            // Pages are given the address of current; only sensor and output pages take an
            // interface.
            if (qobject_cast<CRwWizardSensorPage *>(page)
                || qobject_cast<CRwWizardOutputPage *>(page))
                page->setRacewayIo(&current);
            for (QLabel *label : page->findChildren<QLabel *>())
                shown << label->text();
            for (QAbstractButton *button : page->findChildren<QAbstractButton *>())
                shown << button->text();
        }
        // The texts of this type plus those every type shows.
        for (const QString &text : interface.second + everyInterface)
            QVERIFY2(shown.contains(text), qPrintable(text));
        // Nothing is left in German.
        const QStringList untranslated = shown.filter(german);
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join('\n')));
        // The pages see a null interface before io is deleted at the end of the iteration.
        current = nullptr;
    }
}

TEMPOVIK_TEST(TestRacewayWizard)
#include "tst_racewaywizard.moc"
