#include "CRaceCoordinatorIo.h"

#include "CRaceCoordinator.h"
#include "CRacewayIoEvent.h"
#include "RaceCoordinatorProtocol.h"

#include <QDebug>

using namespace RaceCoordinatorProtocol;

namespace {
constexpr int kStateByte = 3;
constexpr quint32 kLoggedTimeAboveMs = 2000;
constexpr quint32 kMicrosecondsPerMs = 1000;

// Bytes 1 to 4, most significant first.
quint32 bigEndianWord(const QByteArray &bytes, int from)
{
    quint32 word = 0;
    for (int i = from; i < from + 4; ++i)
        word = (word << 8) | quint8(bytes.at(i));
    return word;
}
} // namespace

CRaceCoordinatorIo::CRaceCoordinatorIo() : m_link(CRaceCoordinator::getInstance())
{
    QObject::connect(
        m_link, &CRaceCoordinator::boardStarted, this, &CRaceCoordinatorIo::setUpRunningBoard);
    QObject::connect(
        m_link, &CRaceCoordinator::versionOverdue, this, &CRaceCoordinatorIo::setUpRunningBoard);
    QObject::connect(m_link, &CRaceCoordinator::boardMayHaveRestarted, this,
        &CRaceCoordinatorIo::retellRunningBoard);
    setType(RaceCoordinatorType);
    fillTables(NoPin);
    dumpSettings();
}

CRaceCoordinatorIo::CRaceCoordinatorIo(const QByteArray &settings) : CRaceCoordinatorIo()
{
    setConfig(settings);
}

CRaceCoordinatorIo::~CRaceCoordinatorIo()
{
    m_link->releaseReceiver(this);
    CRaceCoordinator::releaseInstance();
}

QBitArray CRaceCoordinatorIo::getInputs()
{
    return clearSensors();
}

void CRaceCoordinatorIo::setOutput(int output, bool on)
{
    const bool level = on != isOutputInverted(output);
    const QByteArray command = outputCommand(getOutputMask(output), level);
    if (command.isEmpty())
        return;
    m_outputLevels[std::size_t(output)] = level;
    m_link->writeData(command);
}

quint32 CRaceCoordinatorIo::scanInput(int)
{
    return 0;
}

// Once running, the board is told its pins each time it sends its version (or it is overdue),
// so a start that comes again during the run (the board is back) has nothing left to do.
void CRaceCoordinatorIo::start()
{
    if (m_running)
        return;
    m_running = true;
    if (m_link->takesSetUp())
        sendSetup();
    else
        qDebug() << "CRaceCoordinatorIo::start: the start sequence waits for the board's version";
}

void CRaceCoordinatorIo::stop()
{
    m_running = false;
}

bool CRaceCoordinatorIo::isRunning()
{
    return m_running;
}

void CRaceCoordinatorIo::setConfig(const QByteArray &config)
{
    readConfigWithPortName(config, m_portName);
}

QByteArray CRaceCoordinatorIo::getConfig()
{
    return configWithPortName(m_portName);
}

void CRaceCoordinatorIo::connectDevice()
{
    // First, so that a port that does not open is reported here.
    m_link->setReceiver(this);
    m_link->connect(m_portName);
    if (m_link->isResetDue())
        sendReset();
}

void CRaceCoordinatorIo::processIoEvent(QEvent *event)
{
    if (event->type() != CRacewayIoEvent::EventType)
        return;
    const char *text = static_cast<CRacewayIoEvent *>(event)->text;
    // The frame's zero bytes travel with it: its length is that of its kind.
    if (text[0] == 'T')
        applyTimeMessage(QByteArray(text, TimeMessageLength));
    else if (text[0] == 'I')
        postInputMessage(QByteArray(text, InputMessageLength));
}

void CRaceCoordinatorIo::setPortName(const QString &port)
{
    m_portName = port;
}

void CRaceCoordinatorIo::sendSetup()
{
    sendPins();
    m_link->restartBoardClock();
    sendOutputLevels();
}

void CRaceCoordinatorIo::sendPinsAndLevels()
{
    sendPins();
    sendOutputLevels();
}

void CRaceCoordinatorIo::sendPins()
{
    QList<quint32> inputs;
    for (int i = 0; i < NumberOfSensors; ++i)
        inputs.append(getInputPattern(i));
    QList<quint32> outputs;
    for (int i = 0; i < NumberOfOutputs; ++i)
        outputs.append(getOutputMask(i));
    for (const QByteArray &command :
        { inputPinsCommand(inputs), outputPinsCommand(outputs), dCommand() }) {
        if (!command.isEmpty())
            m_link->writeData(command);
    }
}

void CRaceCoordinatorIo::sendOutputLevels()
{
    // "PO" only makes the pins outputs, and a board that has started again holds them all low.
    for (int output = 0; output < NumberOfOutputs; ++output) {
        if (const std::optional<bool> level = m_outputLevels[std::size_t(output)])
            m_link->writeData(outputCommand(getOutputMask(output), *level));
    }
}

void CRaceCoordinatorIo::sendReset()
{
    m_link->resetBoard();
}

quint32 CRaceCoordinatorIo::decodeTimeMessage(const QByteArray &message)
{
    if (!isTimeMessage(message))
        return 0;
    const quint32 microseconds = bigEndianWord(message, 1);
    if (microseconds / kMicrosecondsPerMs > kLoggedTimeAboveMs)
        qDebug() << microseconds / kMicrosecondsPerMs;
    return microseconds;
}

quint64 CRaceCoordinatorIo::boardClockAfter(quint64 boardClock, const QByteArray &message)
{
    // Anything but a time message decodes as no time and carries no flag.
    return carriesResetFlag(message) ? 0 : boardClock + decodeTimeMessage(message);
}

quint32 CRaceCoordinatorIo::decodeInputMessage(const QByteArray &message)
{
    if (message.size() != InputMessageLength || !isWholeMessage(message, 'I'))
        return NoPin;
    return pinCode(message.at(1), quint8(message.at(2)));
}

QBitArray CRaceCoordinatorIo::lanesForSensorCode(quint32 code)
{
    return setSensors(sensorsWithPattern(code));
}

void CRaceCoordinatorIo::dumpSettings() const
{
    qDebug() << "*********** RaceCoordinator Arduino ********";
    qDebug() << "COM Port:" << m_portName;
    qDebug() << "********************************************";
}

// Only a whole time message is a reading of the board's clock: a torn one (a stray 'T' taken
// for a frame) neither moves the clock nor counts as the latest reading.
void CRaceCoordinatorIo::applyTimeMessage(const QByteArray &message)
{
    if (!isTimeMessage(message))
        return;
    m_boardClock = boardClockAfter(m_boardClock, message);
    stampOfDeviceTime(m_boardClock / kMicrosecondsPerMs, carriesResetFlag(message));
}

void CRaceCoordinatorIo::postInputMessage(const QByteArray &message)
{
    if (message.at(kStateByte) != 0)
        return;
    auto *driveThrough = new CDriveThroughEvent;
    driveThrough->sensors = lanesForSensorCode(decodeInputMessage(message));
    driveThrough->timeStamp = stampOfDeviceTime(m_boardClock / kMicrosecondsPerMs);
    postToReceiver(driveThrough);
}

// Heard as the link reads the version (or finds it overdue), so that a start that asks the link
// at the same time sends the start sequence either there or here, never twice.
void CRaceCoordinatorIo::setUpRunningBoard()
{
    if (m_running && m_link->isReceiver(this))
        sendSetup();
}

// A board still held by its reset, or whose version is awaited, is set up once it is through.
void CRaceCoordinatorIo::retellRunningBoard()
{
    if (m_running && m_link->isReceiver(this) && m_link->takesSetUp())
        sendPinsAndLevels();
}
