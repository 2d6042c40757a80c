#pragma once

#include "CRacewayIo.h"

class CLtAt2560;

// The Light & Time AT2560 lap-timing box as a raceway interface. The box watches its own
// inputs and reports each detection with its own time stamp; this interface tells it which
// inputs to watch, turns detections into sensor events and switches the box's outputs by
// command. All traffic goes through the shared link.
//
// The input patterns hold, per logical sensor, the box input that feeds it (-1 for none); the
// output pins hold, per logical output, the box output that serves it (-1 for none), which
// the commands do not use: the box is addressed by a fixed code per output.
class CLtAt2560Io : public CRacewayIo
{
    Q_OBJECT

public:
    CLtAt2560Io();
    explicit CLtAt2560Io(int type);
    explicit CLtAt2560Io(const QByteArray &settings);
    ~CLtAt2560Io() override;

    QBitArray getInputs() override;
    void setOutput(int output, bool on) override;
    quint32 scanInput(int sensor) override;
    // Sends the input set-up and the version request.
    void start() override;
    // Sends nothing and leaves the port open; detections still arriving are still posted.
    void stop() override;
    bool isRunning() override;
    void setConfig(const QByteArray &config) override;
    QByteArray getConfig() override;
    // Opens the port and takes this interface as the link's receiver.
    void connectDevice() override;
    void processIoEvent(QEvent *event) override;

    // Stored only; the link opens it on connectDevice.
    void setPort(const QString &portName);
    QString getPort() const { return m_portName; }
    // Firmware 15 and later serves track power 7 and 8 and moves the race-end signal;
    // returns the version the link has read (0 before the box answered).
    int updateOutputMapForVersion();
    void sendInputSetup();
    void requestVersion();
    // Every logical sensor fed by that box input.
    QBitArray inputsForSensor(int input) const;

private:
    void initDefaults();
    void printSettings() const;

    CLtAt2560 *m_link;
    QString m_portName;
    bool m_running = false;
};
