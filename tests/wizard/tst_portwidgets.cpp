/*
 * Tests two port widgets of the wizard pages. CPortStatusWidget shows a 32-bit port word in hex in
 * a read-only field next to a detect button. CInputPinWidget lists input pins in a combo box,
 * either by plain number or by coded value. The helpers read the first line edit or combo box
 * child directly, so the checks see what a user sees and not only value(). The last test puts one
 * of each on a page and saves a screenshot.
 */
#include "CInputPinWidget.h"
#include "CPortStatusWidget.h"
#include "EnglishTexts.h"
#include "Screenshot.h"
#include "TestRegistry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {
QString shownWord(const CPortStatusWidget &widget)
{
    return widget.findChild<QLineEdit *>()->text();
}

QString shownPin(const CInputPinWidget &widget)
{
    return widget.findChild<QComboBox *>()->currentText();
}
} // namespace

class TestPortWidgets : public QObject
{
    Q_OBJECT

private slots:
    void newStatusWidgetShowsIdleDefault();
    void statusWordRoundTrip_data();
    void statusWordRoundTrip();
    void detectAsksThePageOnce();
    void pinLists_data();
    void pinLists();
    void pinChoice_data();
    void pinChoice();
    void screenshot();
};

void TestPortWidgets::newStatusWidgetShowsIdleDefault()
{
    CPortStatusWidget widget;
    // A new widget shows "0xFF" in upper case, whereas setValue(0xFF) shows "0xff", as the
    // round-trip rows expect.
    QCOMPARE(shownWord(widget), QStringLiteral("0xFF"));
    QCOMPARE(widget.value(), 0xFFu);
    auto *field = widget.findChild<QLineEdit *>();
    QVERIFY(field->isReadOnly());
    // Ten characters hold "0x" plus eight hex digits, enough for the widest word, 0xffffffff.
    QCOMPARE(field->maxLength(), 10);
    widget.setText(QStringLiteral("Zustand:"));
    QCOMPARE(widget.text(), QStringLiteral("Zustand:"));
    // German by default; with EnglishTexts loaded, a new widget says "Detect".
    QCOMPARE(widget.buttonText(), QStringLiteral("Ermitteln"));
}

void TestPortWidgets::statusWordRoundTrip_data()
{
    QTest::addColumn<uint>("word");
    QTest::addColumn<QString>("shown");

    QTest::newRow("idle byte") << 0xFFu << "0xff";
    QTest::newRow("top bit: ten characters") << 0x80000000u << "0x80000000";
    // No padding: zero shows as "0x0", not as eight zeros.
    QTest::newRow("zero") << 0u << "0x0";
    QTest::newRow("all bits") << 0xFFFFFFFFu << "0xffffffff";
}

void TestPortWidgets::statusWordRoundTrip()
{
    QFETCH(uint, word);
    QFETCH(QString, shown);

    CPortStatusWidget widget;
    widget.setValue(word);
    QCOMPARE(shownWord(widget), shown);
    QCOMPARE(widget.value(), word);
    // The whole word is visible, whatever the font.
    const QLineEdit *field = widget.findChild<QLineEdit *>();
    QVERIFY(field->width() >= 70);
    QVERIFY(field->width() > field->fontMetrics().horizontalAdvance(shown));
}

void TestPortWidgets::detectAsksThePageOnce()
{
    CPortStatusWidget widget;
    widget.setValue(0x7F);
    QSignalSpy clicked(&widget, &CPortStatusWidgetBase::clicked);
    QSignalSpy changed(&widget, &CPortStatusWidgetBase::valueChanged);
    // A click only reports itself: valueChanged stays silent and the word stays 0x7F, so reading
    // the port is left to whoever hears clicked.
    widget.findChild<QPushButton *>()->click();
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(widget.value(), 0x7Fu);

    EnglishTexts english;
    // A widget built while EnglishTexts is alive is checked; the one built earlier is left aside.
    QCOMPARE(CPortStatusWidget().buttonText(), QStringLiteral("Detect"));
}

void TestPortWidgets::pinLists_data()
{
    QTest::addColumn<bool>("coded");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QStringList>("texts"); // entries 0, 1 and last
    QTest::addColumn<QList<uint>>("values");

    // Plain mode: "---" and then D0 to D53, 55 entries, each pin's item data being its number.
    QTest::newRow("plain pins") << false << 55 << QStringList { "---", "D0", "D53" }
                                << QList<uint> { CInputPinWidget::NoPin, 0, 53 };
    // Coded mode: 71 entries, from "---" through A0 up to D53, each carrying a code value rather
    // than a pin number.
    QTest::newRow("coded pins") << true << 71 << QStringList { "---", "A0", "D53" }
                                << QList<uint> { CInputPinWidget::NoPin, 0x4100FFFF, 0x4435FFFF };
}

void TestPortWidgets::pinLists()
{
    QFETCH(bool, coded);
    QFETCH(int, entries);
    QFETCH(QStringList, texts);
    QFETCH(QList<uint>, values);

    CInputPinWidget widget(coded);
    auto *box = widget.findChild<QComboBox *>();
    QCOMPARE(box->count(), entries);
    // Rows 0, 1 and the last one are compared with the data row's three texts and values.
    const QList<int> rows { 0, 1, entries - 1 };
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(box->itemText(rows.at(i)), texts.at(i));
        QCOMPARE(box->itemData(rows.at(i)).toUInt(), values.at(i));
    }
    QCOMPARE(widget.value(), CInputPinWidget::NoPin);
    // No button: nothing to press, nothing to name.
    QVERIFY(!widget.findChild<QPushButton *>());
    // With no button the text has nowhere to go, so buttonText stays empty after setting one.
    widget.setButtonText(QStringLiteral("Ermitteln"));
    QVERIFY(widget.buttonText().isEmpty());
}

void TestPortWidgets::pinChoice_data()
{
    QTest::addColumn<bool>("coded");
    QTest::addColumn<uint>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<uint>("result");

    QTest::newRow("plain D7") << false << 7u << "D7" << 7u;
    // 54 is past D53, so no entry matches and the widget falls back to "---" and NoPin.
    QTest::newRow("plain: no pin 54") << false << 54u << "---" << CInputPinWidget::NoPin;
    QTest::newRow("plain: no pin") << false << CInputPinWidget::NoPin << "---" << CInputPinWidget::NoPin;
    QTest::newRow("coded D5") << true << 0x4405FFFFu << "D5" << 0x4405FFFFu;
    QTest::newRow("coded A5") << true << 0x4105FFFFu << "A5" << 0x4105FFFFu;
    QTest::newRow("coded D0") << true << 0x4400FFFFu << "D0" << 0x4400FFFFu;
    // In coded mode a bare pin number is no code, so it is refused the same way.
    QTest::newRow("coded: 5 is no code") << true << 5u << "---" << CInputPinWidget::NoPin;
}

void TestPortWidgets::pinChoice()
{
    QFETCH(bool, coded);
    QFETCH(uint, value);
    QFETCH(QString, shown);
    QFETCH(uint, result);

    CInputPinWidget widget(coded);
    widget.setValue(value);
    QCOMPARE(shownPin(widget), shown);
    QCOMPARE(widget.value(), result);
    // pinCode('D', 5) yields the value that the "coded D5" row uses.
    QCOMPARE(CInputPinWidget::pinCode('D', 5), 0x4405FFFFu);
}

void TestPortWidgets::screenshot()
{
    QWidget page;
    auto *layout = new QVBoxLayout(&page);
    auto *status = new CPortStatusWidget;
    status->setText(QStringLiteral("Zustand \"offen\":"));
    status->setValue(0x80000000);
    auto *pins = new CInputPinWidget(true);
    pins->setText(QStringLiteral("Slot 1:"));
    pins->setValue(CInputPinWidget::pinCode('A', 12));
    layout->addWidget(status);
    layout->addWidget(pins);
    // Shown so that layout and sizes are settled before the picture is taken.
    page.show();
    QVERIFY(saveScreenshot(page, QStringLiteral("portwidgets")));
}

TEMPOVIK_TEST(TestPortWidgets)
#include "tst_portwidgets.moc"
