/*
 * Builds a pin chooser: a label beside a combo box whose entries each carry a pin value as item
 * data, filled once in the constructor. Coded mode lists A0 to A15 and then D0 to D53 with pinCode
 * values; plain mode lists only D0 to D53 with the bare numbers 0 to 53. setValue and value
 * translate between that data and the selection, with NoPin standing for the leading "---".
 */
#include "CInputPinWidget.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

namespace {
constexpr int kAnalogPins = 16;
constexpr int kDigitalPins = 54;
constexpr int kMinimumChoiceWidth = 50;
} // namespace

CInputPinWidget::CInputPinWidget(bool codedPins, QWidget *parent)
    : CPortStatusWidgetBase(parent), label(new QLabel), pinBox(new QComboBox)
{
    initLayout();
    if (codedPins)
        addAnalogAndDigitalPins();
    else
        addDigitalPins();
}

uint CInputPinWidget::pinCode(char letter, int pin)
{
    // Example: 'D' (0x44) and pin 10 give 0x440AFFFF; the pin must stay below 256, or it runs into
    // the letter byte.
    return uint(uchar(letter)) << 24 | uint(pin) << 16 | 0xFFFFu;
}

void CInputPinWidget::initLayout()
{
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(pinBox);
    layout->addStretch(1);
    pinBox->setObjectName(QStringLiteral("pinChoice"));
    pinBox->setMinimumWidth(kMinimumChoiceWidth);
}

void CInputPinWidget::addDigitalPins()
{
    pinBox->addItem(QStringLiteral("---"), NoPin);
    addPins('D', kDigitalPins, false);
}

void CInputPinWidget::addAnalogAndDigitalPins()
{
    pinBox->addItem(QStringLiteral("---"), NoPin);
    addPins('A', kAnalogPins, true);
    addPins('D', kDigitalPins, true);
}

void CInputPinWidget::addPins(char letter, int count, bool coded)
{
    for (int pin = 0; pin < count; ++pin) {
        pinBox->addItem(QStringLiteral("%1%2").arg(QLatin1Char(letter)).arg(pin),
            coded ? pinCode(letter, pin) : uint(pin));
    }
}

void CInputPinWidget::setText(const QString &text)
{
    label->setText(text);
}

QString CInputPinWidget::text() const
{
    return label->text();
}

void CInputPinWidget::setValue(uint value)
{
    // findData compares the stored item data with the value, so a plain pin number and a coded pin
    // never match each other.
    const int entry = pinBox->findData(value);
    if (entry >= 0)
        pinBox->setCurrentIndex(entry);
}

uint CInputPinWidget::value() const
{
    bool ok = false;
    const uint pin = pinBox->currentData().toUInt(&ok);
    // A selection whose data is no number reads as NoPin.
    return ok ? pin : NoPin;
}

void CInputPinWidget::setButtonText(const QString &) { }

QString CInputPinWidget::buttonText() const
{
    return QString();
}
