#pragma once

#include "CRacewayIo.h"

#include <array>
#include <optional>

class CRaceCoordinator;

// A RaceCoordinator board as a raceway interface. Its sensors and outputs are board pins,
// kept as pin codes in the pattern and pin tables (0xFFFFFFFF: none). At start the board is
// told which pins are in use; its time messages drive the board's clock, and each input
// message of a pin becomes a sensor event stamped with that clock. All traffic goes through
// the shared link.
//
// The board restarts on "RESET;" and drops every byte that arrives before it announces its
// version; it then knows no pins, and every output is low. So the start sequence goes out only
// once the board has sent its version, or when it has not come in time, and during a run again
// each time the board sends it or has restarted by itself; every output whose level was set
// follows the start sequence. A reset flag that the start sequence's "T;" or the board's start
// explains, and a version that answers a request which crossed the one before, may hide a
// restart all the same: the pins and levels go out again then, without "T;".
class CRaceCoordinatorIo : public CRacewayIo
{
    Q_OBJECT

public:
    CRaceCoordinatorIo();
    explicit CRaceCoordinatorIo(const QByteArray &settings);
    ~CRaceCoordinatorIo() override;

    QBitArray getInputs() override;
    // Sends nothing for an output without a pin. The level is kept for the board's next start
    // sequence.
    void setOutput(int output, bool on) override;
    // Sensors are chosen from the board's pins, not captured: stores nothing.
    quint32 scanInput(int sensor) override;
    // Sends the start sequence, or holds it until the board has reported its version or the
    // version is overdue.
    void start() override;
    void stop() override;
    bool isRunning() override;
    void setConfig(const QByteArray &config) override;
    QByteArray getConfig() override;
    // Opens the link on this interface's port and takes its messages; a board met on a newly
    // opened port is reset.
    void connectDevice() override;
    void processIoEvent(QEvent *event) override;

    // Stored only; the link opens it on connectDevice.
    void setPortName(const QString &port);
    QString getPortName() const { return m_portName; }
    // The pins in use, the "d" command and the clock request, then the level of every output
    // set so far.
    void sendSetup();
    void sendReset();
    // The microseconds of a time message; 0 for anything else.
    static quint32 decodeTimeMessage(const QByteArray &message);
    // The board's clock in microseconds after the message: a time adds to it, one with the
    // reset flag sets it to 0, and anything else leaves it.
    static quint64 boardClockAfter(quint64 boardClock, const QByteArray &message);
    // The pin code of an input message; 0xFFFFFFFF for anything else.
    static quint32 decodeInputMessage(const QByteArray &message);
    // Every logical sensor fed by that pin, kept as the last sensor set.
    QBitArray lanesForSensorCode(quint32 code);

private:
    void dumpSettings() const;
    void applyTimeMessage(const QByteArray &message);
    void postInputMessage(const QByteArray &message);
    // The board has started, or its version did not come in time.
    void setUpRunningBoard();
    // A reset flag or a version has come that may hide a restart.
    void retellRunningBoard();
    // The start sequence without the clock request.
    void sendPinsAndLevels();
    void sendPins();
    void sendOutputLevels();

    CRaceCoordinator *m_link;
    QString m_portName;
    // The sum of the board's time messages since its last reset, us; whole microseconds are
    // kept so that no remainder is lost message by message.
    quint64 m_boardClock = 0;
    bool m_running = false;
    // The level each output was last set to on the wire; none for one never set.
    std::array<std::optional<bool>, NumberOfOutputs> m_outputLevels;
};
