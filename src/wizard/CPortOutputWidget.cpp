/*
 * Shows one output's pin as a caption, a combo box of pins and an inversion check box. setIo maps
 * the interface's type to a PinLayout and setPinLayout rebuilds the list for it. setValue then
 * selects the entry whose item data equals the mask the interface stores for outputIndex, so
 * setOutputIndex must come before setIo. getMask and isInverted read the choice back for the page
 * to store.
 */
#include "CPortOutputWidget.h"

#include "CInputPinWidget.h"
#include "CRacewayIo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

namespace {
constexpr int kOutputPinChoiceWidth = 50;
constexpr int kParallelPortDataLines = 8;
constexpr int kBoardAnalogPins = 16;
constexpr int kBoardDigitalPins = 54;
constexpr int kLastPortBit = 31;

// Interface types with no case here get NoPins, a list of " ---" only.
int layoutOfType(int type)
{
    switch (type) {
    case CRacewayIo::ParallelPortType:
        return CPortOutputWidget::ParallelPortPins;
    case CRacewayIo::IoWarrior24Type:
        return CPortOutputWidget::IoWarrior24Pins;
    case CRacewayIo::IoWarrior40Type:
        return CPortOutputWidget::IoWarrior40Pins;
    case CRacewayIo::IoWarrior28Type:
        return CPortOutputWidget::IoWarrior28Pins;
    case CRacewayIo::IoWarrior56Type:
        return CPortOutputWidget::IoWarrior56Pins;
    case CRacewayIo::IoWarrior100Type:
        return CPortOutputWidget::IoWarrior100Pins;
    case CRacewayIo::LtAt2560Type:
        return CPortOutputWidget::LtAt2560Pins;
    case CRacewayIo::RaceCoordinatorType:
        return CPortOutputWidget::RaceCoordinatorPins;
    default:
        return CPortOutputWidget::NoPins;
    }
}
} // namespace

CPortOutputWidget::CPortOutputWidget(QWidget *parent) : CPortOutputWidget(QString(), parent) { }

CPortOutputWidget::CPortOutputWidget(const QString &text, QWidget *parent)
    : QWidget(parent)
    , pinBox(new QComboBox)
    , invertBox(new QCheckBox(tr("invers")))
    , label(new QLabel(text))
{
    initWidgets();
}

void CPortOutputWidget::initWidgets()
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(pinBox);
    layout->addWidget(invertBox);
    layout->addStretch(1);
    pinBox->setObjectName(QStringLiteral("outputPin"));
    pinBox->setEditable(false);
    pinBox->setMinimumWidth(kOutputPinChoiceWidth);
    invertBox->setObjectName(QStringLiteral("outputInverted"));
    setPinLayout(NoPins);
    // Connected after the first setPinLayout, so building the widget emits nothing; later
    // rebuilds, which clear and refill the list, do emit valueChanged.
    connect(pinBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &CPortOutputWidget::valueChanged);
}

void CPortOutputWidget::setPinLayout(int layout)
{
    pinBox->clear();
    // The interface object's mask for an output without pin.
    pinBox->addItem(tr(" ---"), -1);
    switch (layout) {
    case ParallelPortPins:
        for (int line = 0; line < kParallelPortDataLines; ++line) {
            pinBox->addItem(QStringLiteral("Pin%1 (D%2)").arg(line + 2).arg(line), 1u << line);
        }
        break;
    case IoWarrior24Pins:
        addPortPins(0, 15);
        break;
    case IoWarrior40Pins:
    case IoWarrior56Pins:
        addPortPins(0, kLastPortBit);
        break;
    case IoWarrior28Pins:
        // Port 2 has two pins; P3.7 is the board's one pin on port 3.
        addPortPins(0, 17);
        // Bit 31 alone: 31 / 8 = 3 and 31 % 8 = 7 name it P3.7, with mask 0x80000000.
        addPortPins(kLastPortBit, kLastPortBit);
        break;
    case IoWarrior100Pins:
        // P1.3 to P1.7 are not available as outputs.
        addPortPins(0, 10);
        // Bits 11 to 15, that is P1.3 to P1.7, are left out; bit 16 starts at P2.0.
        addPortPins(16, kLastPortBit);
        break;
    case LtAt2560Pins:
        addBoardPins('A', kBoardAnalogPins, false);
        break;
    case RaceCoordinatorPins:
        addBoardPins('A', kBoardAnalogPins, true);
        addBoardPins('D', kBoardDigitalPins, true);
        break;
    default:
        break;
    }
    // Each rebuild ends on " ---", so a mask that setValue cannot find leaves the output on no
    // pin.
    pinBox->setCurrentIndex(0);
    pinBox->update();
}

void CPortOutputWidget::addPortPins(int firstBit, int lastBit)
{
    for (int bit = firstBit; bit <= lastBit; ++bit)
        pinBox->addItem(QStringLiteral("P%1.%2").arg(bit / 8).arg(bit % 8), 1u << bit);
}

void CPortOutputWidget::addBoardPins(char letter, int count, bool coded)
{
    for (int pin = 0; pin < count; ++pin) {
        // These are the same names and values as CInputPinWidget::addPins, so a board pin chosen
        // for an output uses the same code as it does for inputs.
        pinBox->addItem(QStringLiteral("%1%2").arg(QLatin1Char(letter)).arg(pin),
            coded ? CInputPinWidget::pinCode(letter, pin) : uint(pin));
    }
}

void CPortOutputWidget::setOutputIndex(int output)
{
    outputIndex = output;
}

void CPortOutputWidget::setIo(CRacewayIo **io)
{
    // Re-enabled first, so a list left disabled by an earlier AT2560 interface can be used again,
    // also when the new type has no pins.
    pinBox->setEnabled(true);
    const CRacewayIo *current = io ? *io : nullptr;
    const int layout = current ? layoutOfType(current->getType()) : NoPins;
    setPinLayout(layout);
    if (layout == NoPins)
        return;
    setValue(current->getOutputMask(outputIndex), current->isOutputInverted(outputIndex));
    pinBox->setEnabled(layout != LtAt2560Pins);
}

void CPortOutputWidget::setValue(uint mask, bool inverted)
{
    for (int entry = 0; entry < pinBox->count(); ++entry) {
        bool ok = false;
        // The ok check keeps an entry whose data is no number, which toUInt turns into 0, from
        // matching a mask of 0.
        if (pinBox->itemData(entry).toUInt(&ok) == mask && ok) {
            pinBox->setCurrentIndex(entry);
            invertBox->setChecked(inverted);
            return;
        }
    }
}

uint CPortOutputWidget::getMask() const
{
    bool ok = false;
    const uint mask = pinBox->currentData().toUInt(&ok);
    // A selection without numeric data reads as mask 0.
    return ok ? mask : 0;
}

bool CPortOutputWidget::isInverted() const
{
    return invertBox->isChecked();
}

void CPortOutputWidget::setText(const QString &text)
{
    label->setText(text);
}

QString CPortOutputWidget::text() const
{
    return label->text();
}

int CPortOutputWidget::captionWidth() const
{
    return label->sizeHint().width();
}

void CPortOutputWidget::setCaptionWidth(int width)
{
    // This is a minimum, not a fixed width: a longer caption still widens the label.
    label->setMinimumWidth(width);
}
