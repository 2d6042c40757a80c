#include "CRaceCoordinatorIo.h"

#include "CRaceCoordinator.h"
#include "CRacewayIoEvent.h"
#include "RaceCoordinatorProtocol.h"

#include <QDebug>

using namespace RaceCoordinatorProtocol;

namespace {
constexpr int kResetFlagByte = 5;
constexpr int kStateByte = 3;
constexpr quint32 kLoggedTimeAboveMs = 2000;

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
    const QByteArray command = outputCommand(getOutputMask(output), on != isOutputInverted(output));
    if (!command.isEmpty())
        m_link->writeData(command);
}

quint32 CRaceCoordinatorIo::scanInput(int)
{
    return 0;
}

void CRaceCoordinatorIo::start()
{
    sendSetup();
    m_running = true;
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
    if (!m_link->isVersionReceived())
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
    QList<quint32> inputs;
    for (int i = 0; i < NumberOfSensors; ++i)
        inputs.append(getInputPattern(i));
    QList<quint32> outputs;
    for (int i = 0; i < NumberOfOutputs; ++i)
        outputs.append(getOutputMask(i));
    for (const QByteArray &command : { inputPinsCommand(inputs), outputPinsCommand(outputs),
             dCommand(), timeCommand() }) {
        if (!command.isEmpty())
            m_link->writeData(command);
    }
}

void CRaceCoordinatorIo::sendReset()
{
    m_link->writeData(resetCommand());
}

quint32 CRaceCoordinatorIo::decodeTimeMessage(const QByteArray &message)
{
    if (message.size() != TimeMessageLength || !isWholeMessage(message, 'T'))
        return 0;
    const quint32 milliseconds = bigEndianWord(message, 1) / 1000;
    if (milliseconds > kLoggedTimeAboveMs)
        qDebug() << milliseconds;
    return milliseconds;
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

// Only a whole time message counts: a torn one (a stray 'T' taken for a frame) would
// otherwise reset the clock with whatever byte stands where the reset flag belongs.
void CRaceCoordinatorIo::applyTimeMessage(const QByteArray &message)
{
    if (!isWholeMessage(message, 'T'))
        return;
    if (message.at(kResetFlagByte) != 0)
        m_sensorClock = 0;
    else
        m_sensorClock += decodeTimeMessage(message);
}

void CRaceCoordinatorIo::postInputMessage(const QByteArray &message)
{
    if (message.at(kStateByte) != 0)
        return;
    auto *driveThrough = new CDriveThroughEvent;
    driveThrough->sensors = lanesForSensorCode(decodeInputMessage(message));
    driveThrough->timeStamp = static_cast<int>(m_sensorClock);
    postToReceiver(driveThrough);
}
