/*
 * Tests the raceway wizard's chaos key and lane sensor pages, driving the shared wizard through
 * its fixtures and steps against fake parallel ports and serial interfaces. Each test opens an
 * interface of the row's type, runs the wizard with a lambda of steps, and checks the interface's
 * input patterns, the value a page shows, or what Finish stores and asks. Three helpers underlie
 * them: capture() turns a row's value into a port read, a typed word or a chosen pin; shownValue()
 * reads the value back from the page; patternsOf() takes a snapshot of every sensor's pattern. The
 * snapshots taken before and after a page show that only the page's own sensor changed.
 */
#include "CEventTap.h"
#include "CInputPinWidget.h"
#include "CRacewayIoEvent.h"
#include "CRwWizardAvailableFeaturesPage.h"
#include "RacewayWizardSteps.h"
#include "Screenshot.h"
#include "TestRegistry.h"
#include "WizardFixtures.h"

#include <QtTest>

#include <array>
#include <memory>

using namespace RacewayWizardSteps;
using namespace WizardFixtures;

namespace {
using Patterns = std::array<quint32, CRacewayIo::NumberOfSensors>;

// Copies the pattern of every sensor, from 0 to NumberOfSensors - 1, so two snapshots can be
// compared as whole arrays.
Patterns patternsOf(const CRacewayIo &io)
{
    // Value-initialised, so a snapshot that is never filled holds zeros.
    Patterns patterns {};
    for (int sensor = 0; sensor < CRacewayIo::NumberOfSensors; ++sensor)
        patterns[sensor] = io.getInputPattern(sensor);
    return patterns;
}

// What the sensor page on screen shows: the word, or the pin chosen.
QString shownValue(CRacewayWizard &wizard)
{
    // Raw-word interfaces show a "portValue" line edit and pin-based ones a "pinChoice" combo box;
    // the edit is looked for first.
    WizardPage *page = currentPage(wizard);
    if (auto *word = page->findChild<QLineEdit *>("portValue"))
        return word->text();
    return page->findChild<QComboBox *>("pinChoice")->currentText();
}

// Captures on the sensor page on screen: "0x.." is the word the port reads when "Ermitteln"
// is pressed, "=0x.." a word the user types, anything else a pin to choose.
void capture(CRacewayWizard &wizard, CFakeParallelPort &port, const QString &value)
{
    // A leading '=' is dropped before typing, and selectAll() makes the keys replace the old text
    // rather than add to it.
    if (value.startsWith(QLatin1Char('='))) {
        auto *word = currentPage(wizard)->findChild<QLineEdit *>("portValue");
        word->selectAll();
        QTest::keyClicks(word, value.mid(1));
    } else if (value.startsWith(QLatin1String("0x"))) {
        // The fake port's status register is set before "Ermitteln" is clicked, so the scan reads
        // exactly this word; the comparison then checks that the page shows it in the same
        // lowercase "0x.." form.
        port.setRegister(CFakeParallelPort::StatusRegister, qint16(value.toUInt(nullptr, 16)));
        QVERIFY(CModalDriver::click(&wizard, "Ermitteln"));
        QCOMPARE(shownValue(wizard), value);
    } else {
        QVERIFY(choose(wizard, "pinChoice", value));
    }
}

// A new raceway on the interface, with every sensor page of its lanes and the chaos key.
void chooseEverySensor(CRacewayWizard &wizard, int type, const QString &port, int lanes)
{
    // The name must be typed and the lane count chosen before the first Next; the interface is
    // chosen on the page after that.
    typeInto(wizard, "racewayName", "Sensoren");
    QVERIFY(choose(wizard, "numberOfSlots", QString::number(lanes)));
    QVERIFY(next(wizard));
    chooseInterface(wizard, type, port);
    QVERIFY(next(wizard));
    // Ticking the chaos key and separate sensors, then setting three sectors and fuel mode 4 on
    // the features page, adds the fuel, fuel-finished, sector 2, sector 3 and end sensor pages for
    // each lane, so every page named in capturedAtItsSensor_data can be reached.
    tick(wizard, { "chaosButton", "separateSensors" });
    wizard.featuresPage->setNumberOfSectors(3);
    wizard.featuresPage->setRacewayFuelMode(4);
}
} // namespace

// The chaos key and lane sensor pages: where a captured word or pin goes, and what they show.
class TestSensorPages : public CWizardRunsTest
{
    Q_OBJECT

private slots:
    // QtTest runs each _data function first to build the rows, then runs its test once for each
    // row.
    void capturedAtItsSensor_data();
    void capturedAtItsSensor();
    void scanAndTheInterfaceReceiver_data();
    void scanAndTheInterfaceReceiver();
    void capturedValueShownOnReentry_data();
    void capturedValueShownOnReentry();
    void editingShowsTheStoredValue_data();
    void editingShowsTheStoredValue();
    void finishAsksAboutLanesWithoutLapSensor_data();
    void finishAsksAboutLanesWithoutLapSensor();
    // The sensor and output pages as a user sees them.
    void screenshots_data();
    void screenshots();
};

// Each row captures on one page and leaves it, then expects the row's sensor to hold "stored"
// while every other sensor stays as it was.
void TestSensorPages::capturedAtItsSensor_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("sensor");
    QTest::addColumn<QString>("value"); // word read, or pin chosen
    QTest::addColumn<bool>("goBack"); // leave with Back instead of Next
    QTest::addColumn<uint>("stored"); // what the sensor holds then; the others stay

    // Base sensor per page kind: lane n of a page uses base + n - 1, so Slot covers 1 to 8,
    // FuelSensor 10 to 17, FuelFinishedSensor 18 to 25, Sector2Sensor 26 to 33, Sector3Sensor 34
    // to 41 and EndSensor 42 to 49; 9 is left for the chaos key.
    const int port = CRacewayIo::ParallelPortType;
    const QList<QPair<QString, int>> pages { { "Slot", 1 }, { "FuelSensor", 10 },
        { "FuelFinishedSensor", 18 }, { "Sector2Sensor", 26 }, { "Sector3Sensor", 34 },
        { "EndSensor", 42 } };
    for (const auto &page : pages) {
        for (int lane : { 1, 8 }) {
            const int sensor = page.second + lane - 1;
            const QString name = page.first + ' ' + QString::number(lane);
            // Setting bit 7 gives every sensor its own non-zero word; for EndSensor 8 the sensor
            // is 49 (0x31), so the port reads 0xb1 and the sensor must hold 0xB1.
            const uint word = 0x80u | uint(sensor);
            QTest::addRow("%s, parallel port", qPrintable(name))
                << port << name << sensor << "0x" + QString::number(word, 16) << false << word;
        }
    }
    QTest::newRow("chaos key, parallel port")
        << port << "ChaosButton" << 9 << "0xb7" << false << 0xB7u;
    QTest::newRow("typed word") << port << "Slot 1" << 1 << "=0xA5" << false << 0xA5u;
    // The row types "0x1a5" and expects only 0x1A, its first two hex digits, to be stored.
    QTest::newRow("typed word longer than the port's eight bits")
        << port << "EndSensor 8" << 49 << "=0x1a5" << false << 0x1Au;
    // A scanned word is in the interface at once; Back does not take it out.
    QTest::newRow("scan, then Back") << port << "Sector2Sensor 8" << 33 << "0x3c" << true << 0x3Cu;

    // For pin interfaces, Back leaves the sensor at NoPin, unlike a parallel-port scan, which is
    // stored as soon as it is read.
    const int box = CRacewayIo::LtAt2560Type;
    QTest::newRow("AT2560 D7") << box << "Slot 1" << 1 << "D7" << false << 7u;
    QTest::newRow("AT2560 no pin") << box << "EndSensor 8" << 49 << "---" << false << CInputPinWidget::NoPin;
    QTest::newRow("AT2560 chaos key D3") << box << "ChaosButton" << 9 << "D3" << false << 3u;
    QTest::newRow("AT2560, Back stores nothing")
        << box << "Sector3Sensor 8" << 41 << "D7" << true << CInputPinWidget::NoPin;
    const int board = CRacewayIo::RaceCoordinatorType;
    // The RaceCoordinator stores a whole pattern word for a pin, not the bare pin number that the
    // AT2560 stores.
    QTest::newRow("RaceCoordinator D5")
        << board << "Sector2Sensor 8" << 33 << "D5" << false << 0x4405FFFFu;
    QTest::newRow("RaceCoordinator A12")
        << board << "FuelSensor 1" << 10 << "A12" << false << 0x410CFFFFu;
    QTest::newRow("RaceCoordinator chaos key, Back stores nothing")
        << board << "ChaosButton" << 9 << "A3" << true << CInputPinWidget::NoPin;
}

void TestSensorPages::capturedAtItsSensor()
{
    QFETCH(int, type);
    QFETCH(QString, page);
    QFETCH(int, sensor);
    QFETCH(QString, value);
    QFETCH(bool, goBack);
    QFETCH(uint, stored);

    // The place must open before the wizard lists interfaces, so that the wizard can choose its
    // port.
    SerialPlace place;
    QVERIFY(place.open(type));
    CRacewayWizard &wizard = sharedWizard();
    CRaceway raceway;
    Patterns before {};
    Patterns after {};
    runWizard(
        wizard, [&] { return wizard.createRaceway(&raceway); },
        [&] {
            chooseEverySensor(wizard, type, place.port, 8);
            QVERIFY(walkTo(wizard, page));
            // The snapshot is taken after walking to the page and before capturing, so changes
            // made by earlier pages are part of both snapshots.
            before = patternsOf(*wizardIo(wizard));
            capture(wizard, fakes().port, value);
            QVERIFY(goBack ? back(wizard) : next(wizard));
            after = patternsOf(*wizardIo(wizard));
        });
    QCOMPARE(after[sensor], stored);
    // Setting the captured sensor back to its old value leaves any change elsewhere as the only
    // possible difference.
    after[sensor] = before[sensor];
    QVERIFY(after == before);
}

// Decides whether a page that scans the port takes over the interface's event receiver.
void TestSensorPages::scanAndTheInterfaceReceiver_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("receiverKept");

    QTest::newRow("chaos key page leaves it") << "ChaosButton" << true;
    // The page takes the interface's sensor events from the scan on, and ignores them.
    QTest::newRow("lane page takes it") << "Slot 1" << false;
}

void TestSensorPages::scanAndTheInterfaceReceiver()
{
    QFETCH(QString, page);
    QFETCH(bool, receiverKept);

    CRacewayWizard &wizard = sharedWizard();
    CRaceway raceway;
    CEventTap receiver;
    runWizard(
        wizard, [&] { return wizard.createRaceway(&raceway); },
        [&] {
            // One lane is enough, and an empty port name is passed, since the parallel port's fake
            // answers the scan.
            chooseEverySensor(wizard, CRacewayIo::ParallelPortType, QString(), 1);
            QVERIFY(walkTo(wizard, page));
            CRacewayIo *io = wizardIo(wizard);
            // The tap is installed before the scan, so a lane page that takes the receiver during
            // the scan replaces it, whereas on the chaos key page the tap stays in place.
            io->setReceiver(&receiver);
            capture(wizard, fakes().port, "0x7e");
            auto *raw = new CRacewayIoEvent;
            raw->raw = 0x7E;
            // A raw event with the same word as the scan stands in for a sensor firing on the
            // interface.
            QCoreApplication::postEvent(io, raw);
            // Decoding posts the sensor event on.
            QCoreApplication::sendPostedEvents(io);
            // The second, unrestricted flush delivers the sensor event that decoding posted to the
            // current receiver; the tap counts it only if it is still that receiver.
            QCoreApplication::sendPostedEvents();
        });
    QCOMPARE(receiver.sensorSets.size(), receiverKept ? 1 : 0);
}

// Captures the chaos key and lane 1's lap sensor, walks away and back, and expects the pages and
// the finished raceway to show the same values.
void TestSensorPages::capturedValueShownOnReentry_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("chaosKey");
    QTest::addColumn<QString>("lapSensor");
    // A lap sensor page never captured shows "0x0" for a raw word and "---" for a pin.
    QTest::addColumn<QString>("untouched"); // the lap sensor page of lane 2, never captured
    QTest::addColumn<QList<uint>>("stored"); // patterns 9 and 1

    QTest::newRow("raw words") << int(CRacewayIo::ParallelPortType) << "0x5f"
                               << "0x7e"
                               << "0x0" << QList<uint> { 0x5F, 0x7E };
    QTest::newRow("pins") << int(CRacewayIo::LtAt2560Type) << "D3"
                          << "D7"
                          << "---" << QList<uint> { 3, 7 };
}

void TestSensorPages::capturedValueShownOnReentry()
{
    QFETCH(int, type);
    QFETCH(QString, chaosKey);
    QFETCH(QString, lapSensor);
    QFETCH(QString, untouched);
    QFETCH(QList<uint>, stored);

    SerialPlace place;
    QVERIFY(place.open(type));
    CRacewayWizard &wizard = sharedWizard();
    CRaceway raceway;
    runWizard(
        wizard, [&] { return wizard.createRaceway(&raceway); },
        [&] {
            typeInto(wizard, "racewayName", "Wieder da");
            QVERIFY(next(wizard));
            chooseInterface(wizard, type, place.port);
            QVERIFY(next(wizard));
            // Only the chaos key is ticked, so the pages run from the one before the chaos key, to
            // ChaosButton, to lane 1's lap sensor, to lane 2's.
            tick(wizard, { "chaosButton" });
            QVERIFY(walkTo(wizard, "ChaosButton"));
            // The page before the chaos key is recorded so that, after going forward again, the
            // test can check it has really moved past it.
            const QString beforeChaosKey = pageName(currentPage(wizard));
            capture(wizard, fakes().port, chaosKey);
            QVERIFY(next(wizard));
            capture(wizard, fakes().port, lapSensor);
            QVERIFY(next(wizard));
            QCOMPARE(shownValue(wizard), untouched);

            // Back to the page before the chaos key, and forward again: each page shows what
            // the interface holds for its sensor, which is what Finish stores.
            QVERIFY(back(wizard));
            QCOMPARE(shownValue(wizard), lapSensor);
            QVERIFY(back(wizard));
            QCOMPARE(shownValue(wizard), chaosKey);
            // The third Back leaves the chaos key page; going forward twice must show the values
            // again as the interface holds them, not as the pages' widgets held them.
            QVERIFY(back(wizard));
            QVERIFY(next(wizard));
            QCOMPARE(shownValue(wizard), chaosKey);
            QVERIFY(next(wizard));
            QCOMPARE(shownValue(wizard), lapSensor);
            QVERIFY(beforeChaosKey != pageName(currentPage(wizard)));
            walkToFinish(wizard);
            QVERIFY(finish(wizard));
        });
    // The interface is built from the finished raceway, so the check covers what Finish stored and
    // not only the wizard's own interface; unique_ptr owns the interface returned.
    const std::unique_ptr<CRacewayIo> io(raceway.createRacewayIo());
    QCOMPARE(QList<uint>({ io->getInputPattern(9), io->getInputPattern(1) }), stored);
}

// Editing a stored raceway must show each lap sensor's stored value when its page is entered.
void TestSensorPages::editingShowsTheStoredValue_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("shown"); // slot 1 and 2

    QTest::newRow("parallel port")
        << int(CRacewayIo::ParallelPortType) << QStringList { "0x3e", "0x0" };
    QTest::newRow("AT2560") << int(CRacewayIo::LtAt2560Type) << QStringList { "D3", "D4" };
    QTest::newRow("RaceCoordinator")
        << int(CRacewayIo::RaceCoordinatorType) << QStringList { "D2", "---" };
}

void TestSensorPages::editingShowsTheStoredValue()
{
    QFETCH(int, type);
    QFETCH(QStringList, shown);

    SerialPlace place;
    QVERIFY(place.open(type));
    // The fixture's stored raceway carries the row type's settings, so slot 1 and 2 show "0x3e"
    // and "0x0", "D3" and "D4", or "D2" and "---".
    CRaceway raceway = storedRaceway(ioSettings(type, place.port));
    CRacewayWizard &wizard = sharedWizard();
    QStringList shownOnEntry;
    runWizard(
        wizard, [&] { return wizard.editRaceway(&raceway); },
        [&] {
            for (const char *page : { "Slot 1", "Slot 2" }) {
                QVERIFY(walkTo(wizard, page));
                shownOnEntry << shownValue(wizard);
            }
        });
    QCOMPARE(shownOnEntry, shown);
}

// Lists, for three lanes, what is captured on each lap sensor page and which lanes the Finish
// question must name.
void TestSensorPages::finishAsksAboutLanesWithoutLapSensor_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("lapSensors"); // per lane, as capture() takes it; "" none
    QTest::addColumn<QString>("named"); // the lanes the question names; "" when none is asked

    const int port = CRacewayIo::ParallelPortType;
    QTest::newRow("every lane captured")
        << port << QStringList { "0x7e", "0x7d", "0x7b" } << QString();
    QTest::newRow("one lane never captured")
        << port << QStringList { "0x7e", "", "0x7b" } << "Spur 2";
    // Lane 1 types 0x0, and lane 3 reads 0x7f, the same word the Open page captures as the port's
    // idle state, so neither lane can tell a lap and both are named.
    QTest::newRow("0x0 typed, the idle word read")
        << port << QStringList { "=0x0", "0x7d", "0x7f" } << "Spur 1, Spur 3";
    QTest::newRow("AT2560 lane without pin")
        << int(CRacewayIo::LtAt2560Type) << QStringList { "D2", "---", "D4" } << "Spur 2";
    QTest::newRow("RaceCoordinator, no pin chosen anywhere")
        << int(CRacewayIo::RaceCoordinatorType) << QStringList { "", "", "" }
        << "Spur 1, Spur 2, Spur 3";
}

// A lane whose lap sensor the interface cannot recognise counts no lap: Finish names those
// lanes and leaves the wizard open to capture them, unless the user finishes all the same.
void TestSensorPages::finishAsksAboutLanesWithoutLapSensor()
{
    QFETCH(int, type);
    QFETCH(QStringList, lapSensors);
    QFETCH(QString, named);

    SerialPlace place;
    QVERIFY(place.open(type));
    CRacewayWizard &wizard = sharedWizard();
    CRaceway raceway;
    QString asked;
    const int result = runWizard(
        wizard, [&] { return wizard.createRaceway(&raceway); },
        [&] {
            typeInto(wizard, "racewayName", "Drei Spuren");
            QVERIFY(choose(wizard, "numberOfSlots", "3"));
            QVERIFY(next(wizard));
            chooseInterface(wizard, type, place.port);
            // Where capture() sets the port's input; an earlier run may have left another
            // address and register.
            typeInto(wizard, "address", "0x378");
            QVERIFY(choose(wizard, "sensorRegister", "Status Register"));
            QVERIFY(next(wizard));
            // Only the parallel port has an Open page; its capture sets the idle word that later
            // lap sensor words are judged against.
            if (type == CRacewayIo::ParallelPortType) {
                QVERIFY(walkTo(wizard, "Open"));
                capture(wizard, fakes().port, "0x7f");
            }
            QVERIFY(walkTo(wizard, "Slot 1"));
            for (const QString &lapSensor : lapSensors) {
                // An empty entry leaves the page as the wizard filled it and only moves on to the
                // next lane.
                if (!lapSensor.isEmpty())
                    capture(wizard, fakes().port, lapSensor);
                QVERIFY(next(wizard));
            }
            QVERIFY(walkTo(wizard, "Finish"));
            if (!named.isEmpty()) {
                // The question is answered with "&Zurück" before Finish is pressed; Finish must
                // then leave the wizard visible on its Finish page, and the last text shown is the
                // question.
                stepsDriver()->clickButton(QStringLiteral("&Zurück"));
                QVERIFY(press(wizard, "finishButton"));
                asked = stepsDriver()->texts().constLast();
                QVERIFY(wizard.isVisible());
                QCOMPARE(currentPageName(wizard), QStringLiteral("Finish"));
            }
            // The final finish() must close the wizard, so that runWizard returns Accepted in
            // every row.
            QVERIFY(finish(wizard));
        });
    QCOMPARE(result, int(QDialog::Accepted));
    if (named.isEmpty())
        QCOMPARE(asked, QString());
    else
        QVERIFY2(asked.startsWith("Für " + named + " ist kein Rundensensor"), qPrintable(asked));
}

// Lists, per interface type, the pages to save as images.
void TestSensorPages::screenshots_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("pages");

    QTest::newRow("IO-Warrior28") << int(CRacewayIo::IoWarrior28Type)
                                  << QStringList { "ChaosButton", "RaceEndOutput",
                                         "PowerOffFeature", "Lights", "Slot 1", "Sector3Sensor 2" };
    QTest::newRow("AT2560") << int(CRacewayIo::LtAt2560Type)
                            << QStringList { "PowerOffFeature", "Slot 1" };
    QTest::newRow("RaceCoordinator")
        << int(CRacewayIo::RaceCoordinatorType) << QStringList { "EndSensor 2" };
}

void TestSensorPages::screenshots()
{
    QFETCH(int, type);
    QFETCH(QStringList, pages);

    SerialPlace place;
    QVERIFY(place.open(type));
    CRacewayWizard &wizard = sharedWizard();
    CRaceway raceway;
    QStringList saved;
    runWizard(
        wizard, [&] { return wizard.createRaceway(&raceway); },
        [&] {
            chooseEverySensor(wizard, type, place.port, 3);
            // The output and power features are ticked so that the RaceEndOutput, PowerOffFeature
            // and Lights pages exist to be captured.
            tick(wizard, { "chaosPhaseOutput", "raceEndOutput", "powerOff", "externalLights" });
            for (const QString &page : pages) {
                QVERIFY(walkTo(wizard, page));
                // Layout requests still queued are handled first, so the image shows the page at
                // its final layout.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                // The file name combines the page and the data tag in lowercase, with the page's
                // spaces removed: "Sector3Sensor 2" in the IO-Warrior28 row gives
                // "racewaywizard-sector3sensor2-io-warrior28".
                const QString name = QString(page).remove(' ').toLower();
                if (saveScreenshot(wizard,
                        QStringLiteral("racewaywizard-%1-%2")
                            .arg(name, QString(QTest::currentDataTag()).toLower())))
                    saved << page;
            }
        });
    // Each page must be saved, and in the listed order, for the lists to compare equal.
    QCOMPARE(saved, pages);
}

// The moc output is included here because the Q_OBJECT class is defined in this .cpp file.
TEMPOVIK_TEST(TestSensorPages)
#include "tst_sensorpages.moc"
