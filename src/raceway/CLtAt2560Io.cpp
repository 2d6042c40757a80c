/*
 * Drives the AT2560 box through the shared CLtAt2560 link. Construction takes a link reference and
 * fills default sensor and output maps; start sends the input set-up and the version request.
 * processIoEvent turns each framed detection the link posts back into a drive-through event for
 * every sensor fed by that box input, stamped with the box's own time. Outputs are switched by
 * command text, with inversion applied before the command is built. The destructor gives up the
 * receiver role first and the link reference last.
 */
#include "CLtAt2560Io.h"

#include "CLtAt2560.h"
#include "CRacewayIoEvent.h"
#include "LtAt2560Protocol.h"

#include <QDebug>

namespace {
// Marks both a sensor fed by no box input and a logical output with no box output.
constexpr quint32 kNoLtAt2560Pin = LtAt2560Protocol::NoInput;
// Compared against the version the link read; 15 and above picks the newer output table.
constexpr int kFirstFirmwareWithMoreOutputs = 15;
constexpr int kPowerOfLane7 = 7;
constexpr int kPowerOfLane8 = 8;
constexpr int kRaceEnd = 16;

// Pairs a logical output number with the box output serving it.
struct BoxOutput
{
    int output;
    quint32 boxOutput;
};

// Track power of lanes 1 to 6 on box outputs 8 to 13, the red lights 1 to 5 on 5 down to 1,
// green on 0, the chaos phase on 6 and the race end on 15; lanes 7 and 8 have none.
constexpr BoxOutput kDefaultOutputs[]
    = { { 1, 8 }, { 2, 9 }, { 3, 10 }, { 4, 11 }, { 5, 12 }, { 6, 13 }, { 9, 5 }, { 10, 4 },
          { 11, 3 }, { 12, 2 }, { 13, 1 }, { 14, 0 }, { 15, 6 }, { kRaceEnd, 15 } };

// Firmware 15 and later: lanes 7 and 8 on 14 and 15, the race end moves to 7.
constexpr BoxOutput kOutputsOfNewerFirmware[]
    = { { kPowerOfLane7, 14 }, { kPowerOfLane8, 15 }, { kRaceEnd, 7 } };
// Below firmware 15 lanes 7 and 8 get no box output and the race end stays on 15, as in the
// defaults. For example, version 14 keeps race end on 15, while version 15 moves it to 7.
constexpr BoxOutput kOutputsOfOlderFirmware[]
    = { { kPowerOfLane7, kNoLtAt2560Pin }, { kPowerOfLane8, kNoLtAt2560Pin }, { kRaceEnd, 15 } };
} // namespace

// The other two constructors delegate here, so the defaults are always in place before a type or
// stored settings override them.
CLtAt2560Io::CLtAt2560Io() : m_link(CLtAt2560::getInstance())
{
    initDefaults();
}

CLtAt2560Io::CLtAt2560Io(int type) : CLtAt2560Io()
{
    setType(type);
}

CLtAt2560Io::CLtAt2560Io(const QByteArray &settings) : CLtAt2560Io()
{
    setConfig(settings);
}

CLtAt2560Io::~CLtAt2560Io()
{
    // Dropped as receiver while the reference is still held; the release that follows may be the
    // last one, which closes the port.
    m_link->releaseReceiver(this);
    CLtAt2560::releaseInstance();
}

QBitArray CLtAt2560Io::getInputs()
{
    // Nothing is read from the box here: sensor bits are only set from detections in
    // processIoEvent.
    return clearSensors();
}

void CLtAt2560Io::setOutput(int output, bool on)
{
    // The comparison acts as an exclusive or: on an inverted output, on=true asks for off and
    // on=false asks for on.
    const QByteArray command
        = LtAt2560Protocol::outputCommand(output, on != isOutputInverted(output));
    // An empty command is not sent.
    if (!command.isEmpty())
        m_link->write(command);
}

quint32 CLtAt2560Io::scanInput(int)
{
    // The box watches its own inputs, so there is no input word to scan and every sensor scans as
    // 0.
    return 0;
}

void CLtAt2560Io::start()
{
    sendInputSetup();
    // The answer arrives later through the link, so updateOutputMapForVersion only sees it once
    // the box has replied.
    requestVersion();
    m_running = true;
}

void CLtAt2560Io::stop()
{
    m_running = false;
}

bool CLtAt2560Io::isRunning()
{
    return m_running;
}

void CLtAt2560Io::setConfig(const QByteArray &config)
{
    readConfigWithPortName(config, m_portName);
}

QByteArray CLtAt2560Io::getConfig()
{
    return configWithPortName(m_portName);
}

void CLtAt2560Io::connectDevice()
{
    // First, so that a port that does not open is reported here.
    m_link->setReceiver(this);
    m_link->connectToPort(m_portName);
}

void CLtAt2560Io::processIoEvent(QEvent *event)
{
    // Only the link's raw events carry frames; any other event type is ignored.
    if (event->type() != CRacewayIoEvent::EventType)
        return;
    const char *text = static_cast<CRacewayIoEvent *>(event)->text;
    // qstrnlen stops at TextSize, so a text without a NUL is not read past its buffer.
    const QByteArray frame(text, static_cast<int>(qstrnlen(text, CRacewayIoEvent::TextSize)));
    LtAt2560Protocol::Detection detection;
    // Frames that are not detections are dropped silently; only those starting with ":S", which
    // looked like detections, are logged.
    if (!LtAt2560Protocol::readDetection(frame, detection)) {
        if (frame.startsWith(":S"))
            qDebug() << "CLtAt2560Io::processIoEvent: garbled detection dropped:" << frame;
        return;
    }
    // A detection of no input produces no event.
    if (detection.input == -1)
        return;
    auto *driveThrough = new CDriveThroughEvent;
    // Several sensors may share one box input, and all of them are set at once.
    driveThrough->sensors = setSensors(inputsForSensor(detection.input));
    driveThrough->timeStamp = stampOfDeviceTime(detection.time);
    postToReceiver(driveThrough);
}

void CLtAt2560Io::setPort(const QString &portName)
{
    m_portName = portName;
}

// Version 0, before the box answered, selects the older table. Each entry keeps its output's
// current inversion, so a stored inversion survives the remapping.
int CLtAt2560Io::updateOutputMapForVersion()
{
    const int version = m_link->getVersion();
    const auto &outputs = version >= kFirstFirmwareWithMoreOutputs ? kOutputsOfNewerFirmware
                                                                   : kOutputsOfOlderFirmware;
    for (const BoxOutput &entry : outputs)
        setOutputPin(entry.output, entry.boxOutput, isOutputInverted(entry.output));
    return version;
}

void CLtAt2560Io::sendInputSetup()
{
    QList<quint32> inputs;
    // One pattern per sensor, unmapped ones included, so the set-up always covers every sensor
    // position.
    for (int i = 0; i < NumberOfSensors; ++i)
        inputs.append(getInputPattern(i));
    const QByteArray command = LtAt2560Protocol::inputSetupCommand(inputs);
    if (!command.isEmpty())
        m_link->write(command);
}

void CLtAt2560Io::requestVersion()
{
    m_link->write(LtAt2560Protocol::versionRequest());
}

// For example, with patterns 3, -1, 3 on sensors 0 to 2, input 3 sets bits 0 and 2.
QBitArray CLtAt2560Io::inputsForSensor(int input) const
{
    QBitArray sensors(NumberOfSensors);
    for (int i = 0; i < NumberOfSensors; ++i) {
        if (getInputPattern(i) == static_cast<quint32>(input))
            sensors.setBit(i);
    }
    return sensors;
}

void CLtAt2560Io::initDefaults()
{
    setType(LtAt2560Type);
    m_running = false;
    // Every sensor and output is first unmapped; the default table then maps outputs 1 to 6 and 9
    // to 16. Lanes 7 and 8 stay unmapped until updateOutputMapForVersion runs.
    for (int i = 0; i < NumberOfSensors; ++i)
        setInputPattern(i, kNoLtAt2560Pin);
    for (int i = 0; i < NumberOfOutputs; ++i)
        setOutputPin(i, kNoLtAt2560Pin, false);
    for (const BoxOutput &entry : kDefaultOutputs)
        setOutputPin(entry.output, entry.boxOutput, false);
    printSettings();
}

void CLtAt2560Io::printSettings() const
{
    qDebug() << "*********** Light & Time AT2560*************";
    qDebug() << "COM Port:" << m_portName;
    qDebug() << "********************************************";
}
