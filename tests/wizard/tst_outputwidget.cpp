/*
 * Tests CPortOutputWidget on its own: a pin combo box plus an invert check box for one output.
 * setOutputIndex picks the output, and setIo takes the address of a CRacewayIo pointer. From the
 * interface it reaches the widget fills the pin list, enables or disables the box, and selects the
 * stored pin and inversion. getMask, isInverted and the valueChanged signal give back what is
 * chosen. The tests cover the empty widget, the list for each interface type, how a stored mask is
 * shown, and switching the interface under the same widget.
 */
#include "CPortOutputWidget.h"
#include "EnglishTexts.h"
#include "TestRegistry.h"
#include "WizardFixtures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QtTest>

#include <memory>

using namespace WizardFixtures;

namespace {
// Takes the first combo box child, which the tests treat as the widget's only one.
QComboBox *pinBox(const CPortOutputWidget &widget)
{
    return widget.findChild<QComboBox *>();
}

QCheckBox *invertBox(const CPortOutputWidget &widget)
{
    return widget.findChild<QCheckBox *>();
}

// The unique_ptr owns the interface built from the default settings for type.
std::unique_ptr<CRacewayIo> interfaceOfType(int type)
{
    return std::unique_ptr<CRacewayIo>(CRacewayIoFactory::createRacewayIo(ioSettings(type)));
}
} // namespace

class TestPortOutputWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newWidgetOffersNoPin();
    void pinsOfEachInterface_data();
    void pinsOfEachInterface();
    void showsThePinTheInterfaceHolds_data();
    void showsThePinTheInterfaceHolds();
    void listFollowsTheInterfaceType();

private:
    std::unique_ptr<PlatformFakes> m_fakes;
};

void TestPortOutputWidget::init()
{
    m_fakes = std::make_unique<PlatformFakes>();
}

void TestPortOutputWidget::cleanup()
{
    m_fakes.reset();
}

// With english in scope the check box is expected to read "invert", while the label is kept
// exactly as passed.
void TestPortOutputWidget::newWidgetOffersNoPin()
{
    EnglishTexts english;
    CPortOutputWidget widget(QStringLiteral("Grünlicht:"));
    QCOMPARE(pinBox(widget)->count(), 1);
    QCOMPARE(pinBox(widget)->currentText(), QStringLiteral(" ---"));
    // With no interface given, only " ---" is offered and the mask is NoPin.
    QCOMPARE(widget.getMask(), CPortOutputWidget::NoPin);
    QVERIFY(!widget.isInverted());
    QCOMPARE(widget.text(), QStringLiteral("Grünlicht:"));
    QCOMPARE(invertBox(widget)->text(), QStringLiteral("invert"));
}

void TestPortOutputWidget::pinsOfEachInterface_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("spot"); // an entry worth a look of its own
    QTest::addColumn<QStringList>("texts"); // entries 1, spot and last
    QTest::addColumn<QList<uint>>("masks");
    QTest::addColumn<bool>("changeable");

    // Nine entries are " ---" plus eight data lines. Row 4 is D3, so its mask is 0x8.
    QTest::newRow("1 parallel port") << int(CRacewayIo::ParallelPortType) << 9 << 4
                                     << QStringList { "Pin2 (D0)", "Pin5 (D3)", "Pin9 (D7)" }
                                     << QList<uint> { 0x1, 0x8, 0x80 } << true;
    // 1 + 16 entries. Row 11 is P1.2, port 1 bit 2, which is bit 10, giving 0x400.
    QTest::newRow("2 IO-Warrior24")
        << int(CRacewayIo::IoWarrior24Type) << 17 << 11 << QStringList { "P0.0", "P1.2", "P1.7" }
        << QList<uint> { 0x1, 0x400, 0x8000 } << true;
    QTest::newRow("3 IO-Warrior40")
        << int(CRacewayIo::IoWarrior40Type) << 33 << 17 << QStringList { "P0.0", "P2.0", "P3.7" }
        << QList<uint> { 0x1, 0x10000, 0x80000000 } << true;
    // Only " ---" is offered. qMin(1, 0) makes every checked row 0.
    QTest::newRow("4 RaceControl: no outputs")
        << int(CRacewayIo::RaceControlType) << 1 << 0 << QStringList { " ---", " ---", " ---" }
        << QList<uint> { CPortOutputWidget::NoPin, CPortOutputWidget::NoPin, CPortOutputWidget::NoPin } << true;
    QTest::newRow("5 Control Unit: no outputs")
        << int(CRacewayIo::CarreraCuType) << 1 << 0 << QStringList { " ---", " ---", " ---" }
        << QList<uint> { CPortOutputWidget::NoPin, CPortOutputWidget::NoPin, CPortOutputWidget::NoPin } << true;
    // Ports 0 and 1 fill rows 1 to 16, P2.0 and P2.1 are rows 17 and 18, and P3.7 is row 19,
    // giving 20 entries.
    QTest::newRow("6 IO-Warrior28: port 2 has two pins, then P3.7")
        << int(CRacewayIo::IoWarrior28Type) << 20 << 18 << QStringList { "P0.0", "P2.1", "P3.7" }
        << QList<uint> { 0x1, 0x20000, 0x80000000 } << true;
    QTest::newRow("7 IO-Warrior56")
        << int(CRacewayIo::IoWarrior56Type) << 33 << 32 << QStringList { "P0.0", "P3.7", "P3.7" }
        << QList<uint> { 0x1, 0x80000000, 0x80000000 } << true;
    // Port 1 offers rows 9 to 11 up to P1.2, so P2.0 is row 12. Ports 2 and 3 then give 28 entries
    // in all.
    QTest::newRow("8 IO-Warrior100: P1.2 to P2.0")
        << int(CRacewayIo::IoWarrior100Type) << 28 << 12 << QStringList { "P0.0", "P2.0", "P3.7" }
        << QList<uint> { 0x1, 0x10000, 0x80000000 } << true;
    // Each mask is the pin's index, so A15 stores 15. The box is disabled because the pins are
    // fixed.
    QTest::newRow("9 AT2560: fixed pins")
        << int(CRacewayIo::LtAt2560Type) << 17 << 16 << QStringList { "A0", "A15", "A15" }
        << QList<uint> { 0, 15, 15 } << false;
    // 1 + A0 to A15 + D0 to D53 makes 71 entries, with D0 at row 17. D53 puts 0x35 in the second
    // byte.
    QTest::newRow("10 RaceCoordinator: pin codes")
        << int(CRacewayIo::RaceCoordinatorType) << 71 << 17 << QStringList { "A0", "D0", "D53" }
        << QList<uint> { 0x4100FFFF, 0x4400FFFF, 0x4435FFFF } << true;
}

void TestPortOutputWidget::pinsOfEachInterface()
{
    QFETCH(int, type);
    QFETCH(int, entries);
    QFETCH(int, spot);
    QFETCH(QStringList, texts);
    QFETCH(QList<uint>, masks);
    QFETCH(bool, changeable);

    const std::unique_ptr<CRacewayIo> io = interfaceOfType(type);
    CRacewayIo *current = io.get();
    CPortOutputWidget widget;
    widget.setOutputIndex(16);
    // The output index is set before setIo, which is where the list and selection are loaded.
    widget.setIo(&current);

    QComboBox *box = pinBox(widget);
    QCOMPARE(box->count(), entries);
    QCOMPARE(box->itemText(0), QStringLiteral(" ---"));
    QCOMPARE(box->itemData(0).toInt(), -1);
    QCOMPARE(box->isEnabled(), changeable);
    QVERIFY(invertBox(widget)->isEnabled());
    // qMin keeps the first checked row at 0 when " ---" is the only entry.
    const QList<int> rows { qMin(1, entries - 1), spot, entries - 1 };
    for (int i = 0; i < rows.size(); ++i) {
        box->setCurrentIndex(rows.at(i));
        QCOMPARE(box->currentText(), texts.at(i));
        QCOMPARE(widget.getMask(), masks.at(i));
    }
    // Each pin once, so that a stored mask finds its one entry again.
    QSet<uint> distinct;
    // " ---" takes part too, so no pin may share its item data.
    for (int row = 0; row < box->count(); ++row)
        distinct.insert(box->itemData(row).toUInt());
    QCOMPARE(distinct.size(), entries);
}

void TestPortOutputWidget::showsThePinTheInterfaceHolds_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<uint>("stored");
    QTest::addColumn<bool>("storedInverted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("shownInverted");

    // A mask of 8 is D3, and the stored inversion is shown.
    QTest::newRow("parallel port: D3 inverted")
        << int(CRacewayIo::ParallelPortType) << 8u << true << "Pin5 (D3)" << true;
    QTest::newRow("parallel port: no pin")
        << int(CRacewayIo::ParallelPortType) << CPortOutputWidget::NoPin << false << " ---" << false;
    // A mask the layout does not offer changes neither the pin nor the box.
    QTest::newRow("parallel port: bit 8 is no data line")
        << int(CRacewayIo::ParallelPortType) << 0x100u << true << " ---" << false;
    // 0x800 is bit 11, P1.3, which the IO-Warrior100 list leaves out.
    QTest::newRow("IO-Warrior100: P1.3 is no output")
        << int(CRacewayIo::IoWarrior100Type) << 0x800u << true << " ---" << false;
    QTest::newRow("IO-Warrior28: P3.7")
        << int(CRacewayIo::IoWarrior28Type) << 0x80000000u << false << "P3.7" << false;
    QTest::newRow("AT2560: box output 6")
        << int(CRacewayIo::LtAt2560Type) << 6u << true << "A6" << true;
    QTest::newRow("RaceCoordinator: D8")
        << int(CRacewayIo::RaceCoordinatorType) << 0x4408FFFFu << true << "D8" << true;
    // 8 is not in the pin-code form, so no entry matches.
    QTest::newRow("RaceCoordinator: 8 is no code")
        << int(CRacewayIo::RaceCoordinatorType) << 8u << true << " ---" << false;
}

void TestPortOutputWidget::showsThePinTheInterfaceHolds()
{
    QFETCH(int, type);
    QFETCH(uint, stored);
    QFETCH(bool, storedInverted);
    QFETCH(QString, shown);
    QFETCH(bool, shownInverted);

    const std::unique_ptr<CRacewayIo> io = interfaceOfType(type);
    io->setOutputPin(14, stored, storedInverted);
    // Output 13 gets the opposite inversion, so a widget that read its neighbour would fail the
    // inversion check.
    io->setOutputPin(13, 1, !storedInverted);
    CRacewayIo *current = io.get();
    CPortOutputWidget widget;
    widget.setOutputIndex(14);
    widget.setIo(&current);
    QCOMPARE(pinBox(widget)->currentText(), shown);
    QCOMPARE(widget.isInverted(), shownInverted);
    // The mask is only checked when a pin is shown; for " ---" the test makes no claim about it.
    if (shown != QLatin1String(" ---"))
        QCOMPARE(widget.getMask(), stored);
}

void TestPortOutputWidget::listFollowsTheInterfaceType()
{
    const std::unique_ptr<CRacewayIo> port = interfaceOfType(CRacewayIo::ParallelPortType);
    const std::unique_ptr<CRacewayIo> box = interfaceOfType(CRacewayIo::LtAt2560Type);
    const std::unique_ptr<CRacewayIo> boxes = interfaceOfType(CRacewayIo::RaceControlType);
    CRacewayIo *current = box.get();
    CPortOutputWidget widget;
    widget.setOutputIndex(1);
    widget.setIo(&current);
    QVERIFY(!pinBox(widget)->isEnabled());

    // The same chooser, handed the address of a pointer that now holds another interface.
    QSignalSpy changes(&widget, &CPortOutputWidget::valueChanged);
    // The pointer variable now holds the parallel port; setIo is called again so the widget
    // reloads from it.
    current = port.get();
    widget.setIo(&current);
    QCOMPARE(pinBox(widget)->count(), 9);
    QVERIFY(pinBox(widget)->isEnabled());
    // Reloading may itself emit, so only the pin change below is counted.
    changes.clear();
    pinBox(widget)->setCurrentIndex(3);
    QCOMPARE(changes.count(), 1);
    // Output 1 of the port is stored inverted.
    QVERIFY(widget.isInverted());
    invertBox(widget)->toggle();
    // Toggling the inversion does not add to the count, only choosing a pin does.
    QCOMPARE(changes.count(), 1);
    QVERIFY(!widget.isInverted());

    current = boxes.get();
    widget.setIo(&current);
    QCOMPARE(pinBox(widget)->count(), 1);
    QCOMPARE(widget.getMask(), CPortOutputWidget::NoPin);
    // A null interface still leaves the single " ---" entry.
    current = nullptr;
    widget.setIo(&current);
    QCOMPARE(pinBox(widget)->count(), 1);

    // First shown with no pins to offer, then with the port's: their names fit.
    CPortOutputWidget shown;
    shown.setOutputIndex(1);
    shown.show();
    current = port.get();
    shown.setIo(&current);
    // Runs the pending layout requests so the combo box's width follows its new entries.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QComboBox *pins = pinBox(shown);
    QVERIFY(pins->width() > pins->fontMetrics().horizontalAdvance("Pin9 (D7)"));
}

TEMPOVIK_TEST(TestPortOutputWidget)
#include "tst_outputwidget.moc"
