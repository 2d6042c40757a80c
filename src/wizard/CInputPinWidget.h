#pragma once

#include "CPortStatusWidgetBase.h"

class QComboBox;
class QLabel;

// A choice of input pins, for boards that report sensors by pin instead of a raw word. Each
// entry carries its pin's value: the plain pin number, or a code with the pin's letter in the
// top byte, its number in the next byte and 0xFFFF below. The first entry, "---", is no pin.
// There is no button: the value is chosen, not read.
class CInputPinWidget : public CPortStatusWidgetBase
{
    Q_OBJECT

public:
    static constexpr uint NoPin = 0xFFFFFFFF;

    CInputPinWidget(bool codedPins, QWidget *parent = nullptr);

    static uint pinCode(char letter, int pin);

    void setText(const QString &text) override;
    QString text() const override;
    // A value no entry carries leaves the choice as it is.
    void setValue(uint value) override;
    uint value() const override;
    void setButtonText(const QString &text) override;
    QString buttonText() const override;

private:
    void initLayout();
    void addDigitalPins();
    void addAnalogAndDigitalPins();
    void addPins(char letter, int count, bool coded);

    QLabel *label;
    QComboBox *pinBox;
};
