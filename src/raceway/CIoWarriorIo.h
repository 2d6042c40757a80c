#pragma once

#include "CRacewayIo.h"

class CIoWarriorDevice;
class CIoWarriorOutputThread;
class CIoWarriorThread;

// An IO-Warrior USB board as a raceway interface: the lane sensors are its pin levels, the
// outputs pins of the same board. While its polling thread runs, outputs go through the
// thread; otherwise an output thread writes the latest word until the board takes it. A board
// that hangs may hold each request for the driver's whole timeout, which the window never
// waits for. Its type is the board's by default (24, 28, 40, 56 or 100); a type asked for or
// stored wins. A board that goes away, or is not there at all, is looked for while the thread
// runs; one whose pins cannot be read is named to the user as not supported and counts as not
// there.
class CIoWarriorIo : public CRacewayIo
{
    Q_OBJECT

public:
    CIoWarriorIo();
    explicit CIoWarriorIo(int type);
    explicit CIoWarriorIo(const QByteArray &settings);
    // Stops the polling and the output thread; one that the board holds in a request ends on
    // its own once the request times out.
    ~CIoWarriorIo() override;

    QBitArray getInputs() override;
    void setOutput(int output, bool on) override;
    quint32 scanInput(int sensor) override;
    bool canScanInput() override;
    // A board that is not there, or not supported, is looked for by the thread.
    void start() override;
    void stop() override;
    // False once stopped, also while the run still waits for a request the board holds; true
    // once started again, also while the new run waits for the old one to end.
    bool isRunning() override;
    void setConfig(const QByteArray &config) override;
    QByteArray getConfig() override;
    // Tells the user of a board that is not supported, or of none found.
    void connectDevice() override;
    void processIoEvent(QEvent *event) override;

    // How often a board that went away is looked for, and a word it missed between runs is
    // written again.
    void setReopenInterval(int milliseconds);

protected:
    QString deviceStatusTextOf(const CDeviceLinkEvent &event) const override;

private:
    void runEnded();
    void writeBetweenRuns();
    QString unsupportedBoardText(int productId) const;
    void showLater(const QString &text);
    void logBanner() const;

    CIoWarriorDevice *m_device;
    CIoWarriorThread *m_thread;
    CIoWarriorOutputThread *m_outputThread;
    bool m_startWhenRunEnds = false;
};
