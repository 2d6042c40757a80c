#pragma once

#include "CRacewayIo.h"

#include <array>

class CRaceControl;

// Up to four RaceControl boxes as a raceway interface, read through the shared box link. It
// keeps each box's settings (port, sensitivity, delay, post delay, two sensor swaps) in the
// stored configuration and hands them to the link; the patterns hold, per logical
// sensor, the event word of the box sensor that feeds it (0xFFFFFFFF: none). The boxes have
// no outputs.
class CRaceControlIo : public CRacewayIo
{
    Q_OBJECT

public:
    static constexpr int NumberOfBoxes = 4;

    CRaceControlIo();
    explicit CRaceControlIo(const QByteArray &settings);
    ~CRaceControlIo() override;

    QBitArray getInputs() override;
    void setOutput(int output, bool on) override;
    // Keeps the word of the last sensor activation of any box as that sensor's pattern.
    quint32 scanInput(int sensor) override;
    bool canScanInput() override;
    // Runs only while a box port is open.
    void start() override;
    void stop() override;
    bool isRunning() override;
    // Also hands every box's settings to the link.
    void setConfig(const QByteArray &config) override;
    QByteArray getConfig() override;
    // Reopens the ports of the link's box port names, for every RaceControl interface.
    void connectDevice() override;
    void processIoEvent(QEvent *event) override;

    // Boxes 0 to 3. The setters keep any value and pass it on to the link, which takes only
    // what lies in its range; boxes above 3 are ignored and read as 0, false or "".
    void setBoxPort(const QString &port, quint16 box);
    QString getBoxPort(quint16 box) const;
    void setBoxSensitivity(quint16 value, quint16 box);
    quint16 getBoxSensitivity(quint16 box) const;
    void setBoxDelay(quint16 value, quint16 box);
    quint16 getBoxDelay(quint16 box) const;
    void setBoxPostDelay(quint16 value, quint16 box);
    quint16 getBoxPostDelay(quint16 box) const;
    void setBoxSwapSensors12(bool swap, quint16 box);
    bool getBoxSwapSensors12(quint16 box) const;
    void setBoxSwapSensors34(bool swap, quint16 box);
    bool getBoxSwapSensors34(quint16 box) const;

    // Every logical sensor fed by the box sensor of that event word, kept as the last set.
    QBitArray lanesForSensorCode(quint32 code);

private:
    struct BoxSettings
    {
        quint16 sensitivity = 85;
        quint16 delay = 25;
        quint16 postDelay = 7;
        bool swapSensors12 = false;
        bool swapSensors34 = false;
        QString port = QStringLiteral("");
    };

    // Keeps the value in the box's field and passes it to the link's setter.
    template<typename Value, typename LinkSetter>
    void setBoxField(quint16 box, Value BoxSettings::*field, const Value &value,
        LinkSetter linkSetter);
    template<typename Value> Value boxField(quint16 box, Value BoxSettings::*field) const;
    void passBoxesToLink();
    void dumpSettings() const;

    CRaceControl *m_link;
    bool m_running = false;
    std::array<BoxSettings, NumberOfBoxes> m_boxes;
};
