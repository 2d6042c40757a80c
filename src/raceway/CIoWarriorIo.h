#pragma once

#include "CRacewayIo.h"

class CIoWarriorDevice;
class CIoWarriorThread;

// An IO-Warrior USB board as a raceway interface: the lane sensors are its pin levels, the
// outputs pins of the same board. While its polling thread runs, outputs go through the
// thread; otherwise they are written at once. Its type is the board's by default (24, 28, 40,
// 56 or 100); a type asked for or stored wins.
class CIoWarriorIo : public CRacewayIo
{
    Q_OBJECT

public:
    CIoWarriorIo();
    explicit CIoWarriorIo(int type);
    explicit CIoWarriorIo(const QByteArray &settings);
    // Stops the polling thread and waits for it.
    ~CIoWarriorIo() override;

    QBitArray getInputs() override;
    void setOutput(int output, bool on) override;
    quint32 scanInput(int sensor) override;
    // Without a board nothing starts.
    void start() override;
    void stop() override;
    bool isRunning() override;
    void setConfig(const QByteArray &config) override;
    QByteArray getConfig() override;
    void processIoEvent(QEvent *event) override;

private:
    void logBanner() const;

    CIoWarriorDevice *m_device;
    CIoWarriorThread *m_thread;
};
