#pragma once

#include "CRacewayIo.h"

class CCarreraCuThread;

// The Control Unit as a raceway interface: it runs the process-wide polling thread on its
// serial port and turns the unit's answers into sensor events (a controller passing a sensor,
// with the unit's own time stamp) and status events (fuel levels and start lights). The unit
// has no outputs the program drives and no raw input word; the race engine's pause and resume
// go to the unit as commands.
class CCarreraCuIo : public CRacewayIo
{
    Q_OBJECT

public:
    CCarreraCuIo();
    explicit CCarreraCuIo(const QByteArray &settings);
    // Events of the shared thread no longer reach this interface once it is gone.
    ~CCarreraCuIo() override;

    QBitArray getInputs() override;
    void setOutput(int output, bool on) override;
    quint32 scanInput(int sensor) override;
    void start() override;
    void stop() override;
    bool isRunning() override;
    // Also hands the port name to the shared thread for its next run.
    void setConfig(const QByteArray &config) override;
    QByteArray getConfig() override;
    void processIoEvent(QEvent *event) override;

    // Stored in the interface only; the thread learns it through setConfig.
    void setPortName(const QString &portName);
    QString getPortName() const { return m_portName; }
    // Sent in place of a poll while the thread runs; otherwise dropped.
    void sendPause();
    void sendResume();

private:
    void logBanner() const;

    CCarreraCuThread *m_thread;
    QString m_portName;
};
