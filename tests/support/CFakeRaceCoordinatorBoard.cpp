/*
 * Plays the board's end of the serial line. Bytes the program writes reach takeCommands, which
 * buffers them in m_commands and takes whole commands off the front one at a time, either updating
 * the pin sets and levels or answering over m_line. A restart clears the state through startAfresh
 * and starts m_restart; when that timer ends, restarted sends the start-up words at once or holds
 * them until sendHeldStartUp runs on the next bytes that arrive. timeMessage clears
 * m_resetFlagDue, so only the first time message after a start or a clock restart carries the
 * flag, and it counts each flag it sends, as versionMessage counts versions.
 */
#include "CFakeRaceCoordinatorBoard.h"

#include "RaceCoordinatorMessages.h"

#include <utility>

namespace {
const QByteArray kBoardResetCommand("RESET;");
// How long a restart takes.
constexpr int kBoardRestartMs = 100;

// Packs kind and pin into one key for the pin sets and the level hash: kind 'D' (68) with pin 5
// gives 68 * 256 + 5 = 17413.
int fakeBoardPin(char kind, quint8 pin)
{
    return (quint8(kind) << 8) | pin;
}

// The length of the command at the front of the bytes the program wrote: 0 while it is not
// whole yet, -1 for a byte that begins none.
int boardCommandLength(const QByteArray &commands)
{
    switch (commands.at(0)) {
    case 'R':
        return commands.size() < kBoardResetCommand.size() ? 0 : kBoardResetCommand.size();
    case 'P': // "PI" or "PO", the number of pins, kind and number of each, ';'
        // For "PI" with two pins, the count byte at index 2 is 2, so the length is 4 + 2 * 2 = 8:
        // "PI", the count, two kind/number pairs and ';'. With fewer than three bytes the count is
        // not known yet, so 0 waits for more.
        return commands.size() < 3 ? 0 : 4 + 2 * quint8(commands.at(2));
    case 'd': // "d", four values, ';'
        return 6;
    case 'T': // "T;"
    case 'V': // "V;"
        return 2;
    case 'O': // "O", kind, number, level, ';'
        return 5;
    default:
        return -1;
    }
}
} // namespace

CFakeRaceCoordinatorBoard::CFakeRaceCoordinatorBoard()
{
    // While this timer runs the board is restarting, and takeCommands drops every byte that
    // arrives.
    m_restart.setSingleShot(true);
    m_restart.setInterval(kBoardRestartMs);
    connect(&m_restart, &QTimer::timeout, this, &CFakeRaceCoordinatorBoard::restarted);
    m_answer.setSingleShot(true);
    m_answer.setInterval(0);
    // Delays the keep-alive that answers "T;" when setAnswerDelay gave a nonzero interval.
    connect(&m_answer, &QTimer::timeout, this, [this] { keepAlive(0); });
    connect(
        &m_line, &CEmulatedDevice::bytesArrived, this, &CFakeRaceCoordinatorBoard::takeCommands);
}

bool CFakeRaceCoordinatorBoard::plugIn()
{
    // Clears pins, levels and buffered bytes, and makes the first time message carry the reset
    // flag again.
    startAfresh();
    return m_line.open();
}

void CFakeRaceCoordinatorBoard::unplug()
{
    m_restart.stop();
    m_answer.stop();
    m_line.unplug();
}

void CFakeRaceCoordinatorBoard::restartByItself()
{
    restart();
}

bool CFakeRaceCoordinatorBoard::pass(char kind, quint8 pin, quint32 microseconds)
{
    if (!watches(kind, pin))
        return false;
    m_line.send(timeMessage(microseconds) + RaceCoordinatorMessages::input(kind, pin));
    return true;
}

void CFakeRaceCoordinatorBoard::keepAlive(quint32 microseconds)
{
    m_line.send(timeMessage(microseconds));
}

bool CFakeRaceCoordinatorBoard::watches(char kind, quint8 pin) const
{
    return m_inputPins.contains(fakeBoardPin(kind, pin));
}

int CFakeRaceCoordinatorBoard::outputLevel(char kind, quint8 pin) const
{
    const int code = fakeBoardPin(kind, pin);
    return m_outputPins.contains(code) ? m_levels.value(code) : -1;
}

void CFakeRaceCoordinatorBoard::takeCommands(const QByteArray &bytes)
{
    // Bytes that arrive mid-restart are not buffered, so they never reach the parser.
    if (m_restart.isActive())
        return;
    // Held start-up words leave before any command is parsed, so the answer to a "V;" in these
    // bytes follows them.
    sendHeldStartUp();
    m_commands += bytes;
    while (!m_commands.isEmpty()) {
        const int length = boardCommandLength(m_commands);
        // A byte that begins no command is dropped on its own, so parsing can pick up again at the
        // next byte.
        if (length < 0) {
            m_commands.remove(0, 1);
            continue;
        }
        if (length == 0 || m_commands.size() < length)
            return;
        const QByteArray command = m_commands.left(length);
        m_commands.remove(0, length);
        if (command == kBoardResetCommand) {
            // restart clears m_commands, so whatever followed "RESET;" in the same write is lost.
            restart();
            return;
        }
        if (command.startsWith("PI"))
            takePins(command, m_inputPins);
        else if (command.startsWith("PO"))
            takePins(command, m_outputPins);
        else if (command.startsWith('O'))
            m_levels.insert(fakeBoardPin(command.at(1), quint8(command.at(2))), command.at(3));
        else if (command == "V;" && m_version != Version::Never)
            m_line.send(versionMessage());
        else if (command == "T;")
            startClock();
        // Checked only after the command has taken effect, and cleared before restarting, so the
        // brown-out happens once.
        if (!m_restartAfter.isEmpty() && command.startsWith(m_restartAfter)) {
            m_restartAfter.clear();
            restart();
            return;
        }
    }
}

void CFakeRaceCoordinatorBoard::takePins(const QByteArray &command, QSet<int> &pins)
{
    // A new pin list replaces the old one rather than adding to it.
    pins.clear();
    // Pairs start after "PI"/"PO" and the count byte. For "PI", 1, 'D', 5, ';' (size 6): at = 3
    // takes the pair, then at = 5 fails 6 < 6, so the ';' is left out.
    for (int at = 3; at + 1 < command.size(); at += 2)
        pins.insert(fakeBoardPin(command.at(at), quint8(command.at(at + 1))));
}

void CFakeRaceCoordinatorBoard::startAfresh()
{
    m_inputPins.clear();
    m_outputPins.clear();
    m_levels.clear();
    m_commands.clear();
    // Gives the first time message after the restart the reset flag.
    m_resetFlagDue = true;
    m_versionHeld = false;
    m_startFlagHeld = false;
    m_answer.stop();
}

// Whatever is still on its way to the board is lost with the restart, and every pin is an
// input again.
void CFakeRaceCoordinatorBoard::restart()
{
    startAfresh();
    // With the port gone, nothing the program writes reaches the board until restarted opens it
    // again.
    if (m_dropsPortOnRestart)
        m_line.unplug();
    m_restart.start();
}

// A board whose port went with the restart says its first words before the program has the
// port open again.
void CFakeRaceCoordinatorBoard::restarted()
{
    // The start-up words would go out before the program reopens the port, so none are sent.
    if (m_dropsPortOnRestart) {
        m_line.open();
        return;
    }
    const bool announces = m_version == Version::Announced;
    // With Announced and Held, both are held and nothing is sent now. With Announced and FlagHeld,
    // the version leaves now and the flag is held. With OnRequest and Held, only the flag is held.
    // With OnRequest and FlagHeld, the flagged time message leaves now.
    m_versionHeld = announces && m_startUp == StartUp::Held;
    m_startFlagHeld = (announces && m_startUp == StartUp::FlagHeld) || m_startUp == StartUp::Held;
    const QByteArray startUp = (announces && !m_versionHeld ? versionMessage() : QByteArray())
        + (m_startFlagHeld ? QByteArray() : timeMessage(0));
    if (!startUp.isEmpty())
        m_line.send(startUp);
}

void CFakeRaceCoordinatorBoard::sendHeldStartUp()
{
    // std::exchange clears each hold as it is read, so held words go out once only.
    const QByteArray held = (std::exchange(m_versionHeld, false) ? versionMessage() : QByteArray())
        + (std::exchange(m_startFlagHeld, false) ? timeMessage(0) : QByteArray());
    if (!held.isEmpty())
        m_line.send(held);
}

void CFakeRaceCoordinatorBoard::startClock()
{
    if (m_clockStart == ClockStart::Ignored)
        return;
    // Sets the flag even when a keep-alive follows, so that keep-alive, or a pass sent before it,
    // carries the flag.
    m_resetFlagDue = true;
    if (m_clockStart != ClockStart::AnswersWithKeepAlive)
        return;
    // Zero sends the keep-alive at once, inside takeCommands; otherwise m_answer sends it later.
    if (m_answer.interval() == 0)
        keepAlive(0);
    else
        m_answer.start();
}

QByteArray CFakeRaceCoordinatorBoard::versionMessage()
{
    ++m_versions;
    return RaceCoordinatorMessages::version();
}

QByteArray CFakeRaceCoordinatorBoard::timeMessage(quint32 microseconds)
{
    // Reads and clears the flag in one step, so a second message in the same write goes unflagged.
    const bool flagged = std::exchange(m_resetFlagDue, false);
    m_resetFlags += flagged;
    return RaceCoordinatorMessages::time(microseconds, flagged);
}
