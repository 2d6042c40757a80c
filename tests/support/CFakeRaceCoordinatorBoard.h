#pragma once

#include "CEmulatedDevice.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QTimer>

// A RaceCoordinator board on a pseudo-terminal pair, as the program meets a real one. "RESET;"
// restarts it: it drops every byte that arrives until its restart is over, then announces its
// version and sends a time message with the reset flag (in one write, unless the test says
// otherwise). "V;" it answers with its version, and "T;" by starting its clock again, which the
// reset flag says. It keeps the input pins it was last told ("PI") and reports passes on those
// alone, and the levels of the pins made outputs ("PO", "O"). Unplugged and plugged in again, or
// restarted by itself, it knows no pins, holds every pin low, its clock starts at 0 and its
// first time message carries the reset flag; what it says as it powers up goes out before the
// program has the port open and is lost. Time passes on the board only as the test says: every
// time message carries the microseconds it is given.
class CFakeRaceCoordinatorBoard : public QObject
{
    Q_OBJECT

public:
    enum class Version
    {
        Announced, // after every restart, and on request
        OnRequest, // only on request: a restart passes without a word
        Never,
    };
    // How the board answers "T;".
    enum class ClockStart
    {
        FlagsNextTime, // its next time message carries the reset flag
        // And it sends a time message of 0 us, its keep-alive, at once or after the answer
        // delay: it carries the flag unless a pass has taken it meanwhile.
        AnswersWithKeepAlive,
        Ignored, // its clock goes on, and no flag comes
    };
    // What the board says as it starts (its version where it announces one, and a time message
    // with the reset flag) leaves in one write, or is held to go just before the board reads
    // the program's next bytes.
    enum class StartUp
    {
        InOneWrite,
        // The flag is held: the program reads the two apart, and "T;" in answer to the version
        // comes after the flag.
        FlagHeld,
        // Both are held: a request for the version crosses them and is answered too.
        Held,
    };

    CFakeRaceCoordinatorBoard();

    // Powers the board up on its port; false when the port cannot be made.
    bool plugIn();
    void unplug();
    QString portName() const { return m_line.portName(); }
    void setVersion(Version version) { m_version = version; }
    void setClockStart(ClockStart answer) { m_clockStart = answer; }
    void setAnswerDelay(int milliseconds) { m_answer.setInterval(milliseconds); }
    void setStartUp(StartUp startUp) { m_startUp = startUp; }
    // Restarts by itself once, right after it has taken the next command that begins with those
    // bytes (a brown-out as the track power comes on); what follows it on the line is lost.
    void restartAfter(const QByteArray &command) { m_restartAfter = command; }
    // A board on a native USB port: its port goes while it restarts and comes back after.
    void setDropsPortOnRestart(bool drops) { m_dropsPortOnRestart = drops; }
    // A restart the program did not ask for: a brown-out, a watchdog.
    void restartByItself();

    // A car over the pin that many microseconds after the board's last time message: a time
    // message and the pin's input message, sent only when the board watches the pin. True
    // when it does.
    bool pass(char kind, quint8 pin, quint32 microseconds);
    // A time message alone, as the board sends one now and then, that many microseconds after
    // its last.
    void keepAlive(quint32 microseconds);
    bool watches(char kind, quint8 pin) const;
    // The level of an output pin (0 or 1); -1 for a pin that is no output.
    int outputLevel(char kind, quint8 pin) const;
    // How often the board has sent its version since it was made.
    int versions() const { return m_versions; }
    // How many time messages with the reset flag it has sent since it was made.
    int resetFlags() const { return m_resetFlags; }
    // The board's end of the line, which keeps everything the program wrote, restarts
    // included.
    CEmulatedDevice &line() { return m_line; }

private:
    void takeCommands(const QByteArray &bytes);
    void takePins(const QByteArray &command, QSet<int> &pins);
    // Knows no pins, no levels and nothing the program wrote; its clock starts at 0.
    void startAfresh();
    void restart();
    void restarted();
    void sendHeldStartUp();
    void startClock();
    // Counted as sent.
    QByteArray versionMessage();
    // The first one since the board or its clock started carries the reset flag.
    QByteArray timeMessage(quint32 microseconds);

    CEmulatedDevice m_line;
    QTimer m_restart;
    QTimer m_answer;
    QByteArray m_commands;
    QSet<int> m_inputPins;
    QSet<int> m_outputPins;
    QHash<int, int> m_levels;
    bool m_resetFlagDue = true;
    int m_versions = 0;
    int m_resetFlags = 0;
    Version m_version = Version::Announced;
    ClockStart m_clockStart = ClockStart::FlagsNextTime;
    bool m_dropsPortOnRestart = false;
    StartUp m_startUp = StartUp::InOneWrite;
    // Wait for the program's next bytes.
    bool m_versionHeld = false;
    bool m_startFlagHeld = false;
    QByteArray m_restartAfter;
};
