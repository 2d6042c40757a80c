#include "CFakeRaceCoordinatorBoard.h"

#include "RaceCoordinatorMessages.h"

namespace {
const QByteArray kBoardResetCommand("RESET;");
// How long a restart takes.
constexpr int kBoardRestartMs = 100;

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
        return commands.size() < 3 ? 0 : 4 + 2 * quint8(commands.at(2));
    case 'd': // "d", four values, ';'
        return 6;
    case 'T': // "T;"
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
    m_restart.setSingleShot(true);
    m_restart.setInterval(kBoardRestartMs);
    connect(&m_restart, &QTimer::timeout, this, &CFakeRaceCoordinatorBoard::announce);
    connect(
        &m_line, &CEmulatedDevice::bytesArrived, this, &CFakeRaceCoordinatorBoard::takeCommands);
}

bool CFakeRaceCoordinatorBoard::plugIn()
{
    m_inputPins.clear();
    m_commands.clear();
    m_clockStarted = false;
    return m_line.open();
}

void CFakeRaceCoordinatorBoard::unplug()
{
    m_restart.stop();
    m_line.unplug();
}

bool CFakeRaceCoordinatorBoard::pass(char kind, quint8 pin, quint32 microseconds)
{
    if (!watches(kind, pin))
        return false;
    m_line.send(timeMessage(microseconds) + RaceCoordinatorMessages::input(kind, pin));
    return true;
}

bool CFakeRaceCoordinatorBoard::watches(char kind, quint8 pin) const
{
    return m_inputPins.contains(fakeBoardPin(kind, pin));
}

void CFakeRaceCoordinatorBoard::takeCommands(const QByteArray &bytes)
{
    if (m_restart.isActive())
        return;
    m_commands += bytes;
    while (!m_commands.isEmpty()) {
        const int length = boardCommandLength(m_commands);
        if (length < 0) {
            m_commands.remove(0, 1);
            continue;
        }
        if (length == 0 || m_commands.size() < length)
            return;
        const QByteArray command = m_commands.left(length);
        m_commands.remove(0, length);
        if (command == kBoardResetCommand) {
            restart();
            return;
        }
        if (command.startsWith("PI")) {
            m_inputPins.clear();
            for (int at = 3; at + 1 < length; at += 2)
                m_inputPins.insert(fakeBoardPin(command.at(at), quint8(command.at(at + 1))));
        }
    }
}

// Whatever is still on its way to the board is lost with the restart.
void CFakeRaceCoordinatorBoard::restart()
{
    m_inputPins.clear();
    m_commands.clear();
    m_clockStarted = false;
    m_restart.start();
}

void CFakeRaceCoordinatorBoard::announce()
{
    ++m_versions;
    m_line.send(RaceCoordinatorMessages::version() + timeMessage(0));
}

QByteArray CFakeRaceCoordinatorBoard::timeMessage(quint32 microseconds)
{
    const quint8 reset = m_clockStarted ? 0 : 1;
    m_clockStarted = true;
    return RaceCoordinatorMessages::time(microseconds, reset);
}
