#pragma once

#include <QWidget>

class CRacewayIo;
class QCheckBox;
class QComboBox;
class QLabel;

// The pin that drives one output of the track hardware (track power of a lane, a start light,
// the race-end or chaos-phase signal) and whether it works inverted. The pins offered depend
// on the interface: the parallel port's data lines, an IO-Warrior's port pins, the pin names of
// the AT2560 and RaceCoordinator boards, or nothing for interfaces without outputs. Each entry
// carries its pin's mask (or the board's pin code); the first, " ---", is no pin.
class CPortOutputWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr uint NoPin = 0xFFFFFFFF;

    // The pin lists; which interface offers which is decided by setIo.
    enum PinLayout
    {
        NoPins = 0,
        ParallelPortPins = 1,
        IoWarrior24Pins = 2,
        IoWarrior40Pins = 3,
        IoWarrior56Pins = 4,
        IoWarrior28Pins = 5,
        IoWarrior100Pins = 6,
        LtAt2560Pins = 7,
        RaceCoordinatorPins = 8,
    };

    explicit CPortOutputWidget(QWidget *parent = nullptr);
    explicit CPortOutputWidget(const QString &text, QWidget *parent = nullptr);

    // " ---" and the pins of the layout, " ---" selected.
    void setPinLayout(int layout);
    void setOutputIndex(int output);
    int getOutputIndex() const { return outputIndex; }
    // Offers the pins of the interface's type and shows the pin and inversion it holds for
    // this widget's output. The AT2560's outputs have fixed pins: shown, not changeable.
    void setIo(CRacewayIo **io);
    // A mask no entry carries changes neither the pin nor the inversion.
    void setValue(uint mask, bool inverted);
    uint getMask() const;
    bool isInverted() const;
    void setText(const QString &text);
    QString text() const;
    // The caption's width; choosers one above the other line up with the same width.
    int captionWidth() const;
    void setCaptionWidth(int width);

signals:
    // The pin chosen changed; the inversion alone tells no one, it counts when stored.
    void valueChanged();

private:
    void initWidgets();
    // IO-Warrior pins named "P<port>.<pin>" for bits first to last of the 32-bit port word.
    void addPortPins(int firstBit, int lastBit);
    void addBoardPins(char letter, int count, bool coded);

    QComboBox *pinBox;
    QCheckBox *invertBox;
    QLabel *label;
    int outputIndex = 0;
};
