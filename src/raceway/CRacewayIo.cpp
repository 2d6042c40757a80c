/*
 * Base of the raceway interfaces. It keeps the sensor pattern and output pin tables, decodes raw
 * words and pin codes into sets of logical sensors, and posts them as drive-through events to the
 * receiver. Device clock readings go through stampOfDeviceTime, which keeps one offset so that
 * time stamps go on across a device clock that starts again. Link events from the device become a
 * status text and, when the device is back, a reconnect and a restart of a running interface. The
 * config blob is the type, then the current layout (marker, patterns, output pins, family fields,
 * end marker) or, without the marker, the old layout.
 */
#include "CRacewayIo.h"

#include "CCarreraCuEvent.h"
#include "CDeviceLinkEvent.h"
#include "CRacewayIoEvent.h"

#include <QCoreApplication>
#include <QDebug>
#include <QtAlgorithms>
#include <QtEndian>

namespace {
constexpr quint32 kNoPin = 0xFFFFFFFF;
// Devices queue their records and may repeat them, in no documented order across cars: a
// record of one car can reach the program after a later one of another. A reading this far
// behind the last is such a record, not a clock that started again.
constexpr quint64 kLateRecordMs = 1000;

bool isSensor(int index)
{
    return index >= 0 && index < CRacewayIo::NumberOfSensors;
}

bool isOutput(int index)
{
    return index >= 0 && index < CRacewayIo::NumberOfOutputs;
}

// Maps a track or light to its sensor or output by a fixed offset, and gives 0 for an index out of
// range. For example, track 2 with offset 10 gives sensor 12, and track -1 gives 0.
int offsetInRange(int index, int count, int offset)
{
    return (index >= 0 && index < count) ? index + offset : 0;
}

// A wrong marker means the bytes around it may be shifted; reading goes on regardless so
// that whatever was stored is still used.
void checkMarker(QDataStream &stream, quint32 expected, const char *complaint)
{
    // The marker is read as a signed word and compared bit for bit with the unsigned constant.
    qint32 marker = 0;
    stream >> marker;
    if (static_cast<quint32>(marker) != expected)
        qDebug() << complaint;
}

void readPatterns(QDataStream &stream, quint32 *patterns, int count)
{
    for (int i = 0; i < count; ++i) {
        qint32 word = 0;
        stream >> word;
        // The cast keeps the bits, so a stored -1 comes back as 0xFFFFFFFF, the no-pin code.
        patterns[i] = static_cast<quint32>(word);
    }
}
} // namespace

CRacewayIo::CRacewayIo(QObject *parent) : QObject(parent)
{
    // Started at construction; every device reading is placed against this clock's elapsed time.
    m_steadyClock.start();
}

CRacewayIo::~CRacewayIo() = default;

void CRacewayIo::connectDevice() { }

quint32 CRacewayIo::setInputPattern(int index, quint32 word)
{
    // An index outside the sensors changes nothing, yet the word is still returned. Setting sensor
    // 0 also makes its pattern the output word.
    if (isSensor(index)) {
        m_inputPattern[index] = word;
        patternsChanged();
        if (index == 0)
            m_outputWord = word;
    }
    return word;
}

quint32 CRacewayIo::getInputPattern(int index) const
{
    return isSensor(index) ? m_inputPattern[index] : 0;
}

void CRacewayIo::setOutputPin(int index, quint32 mask, bool inverted)
{
    if (isOutput(index))
        m_outputPin[index] = { mask, inverted };
}

quint32 CRacewayIo::getOutputMask(int index) const
{
    return isOutput(index) ? m_outputPin[index].mask : 0;
}

bool CRacewayIo::isOutputInverted(int index) const
{
    return isOutput(index) && m_outputPin[index].inverted;
}

void CRacewayIo::setReceiver(QObject *receiver)
{
    m_receiver = receiver;
}

void CRacewayIo::setSteadyClock(CStopWatch::Clock clock)
{
    m_steadyClock = CStopWatch(std::move(clock));
    m_steadyClock.start();
}

int CRacewayIo::lapSensorOfTrack(int track)
{
    return offsetInRange(track, NumberOfTracks, 1);
}

int CRacewayIo::refuelBeginSensorOfTrack(int track)
{
    return offsetInRange(track, NumberOfTracks, 10);
}

int CRacewayIo::refuelEndSensorOfTrack(int track)
{
    return offsetInRange(track, NumberOfTracks, 18);
}

int CRacewayIo::sector2SensorOfTrack(int track)
{
    return offsetInRange(track, NumberOfTracks, 26);
}

int CRacewayIo::sector3SensorOfTrack(int track)
{
    return offsetInRange(track, NumberOfTracks, 34);
}

int CRacewayIo::endSensorOfTrack(int track)
{
    return offsetInRange(track, NumberOfTracks, 42);
}

int CRacewayIo::powerOutputOfTrack(int track)
{
    return offsetInRange(track, NumberOfTracks, 1);
}

int CRacewayIo::startLightOutput(int light)
{
    return offsetInRange(light, NumberOfStartLights, 9);
}

bool CRacewayIo::isCurrentConfigFormat(const QByteArray &config)
{
    QDataStream stream(config);
    qint32 type = 0;
    qint32 marker = 0;
    // The current layout has InputMarker as its second word, right after the type; an old config
    // has other data there.
    stream >> type >> marker;
    return static_cast<quint32>(marker) == InputMarker;
}

void CRacewayIo::customEvent(QEvent *event)
{
    // Raw words and Carrera CU records go to the subclass; link events are handled here, and any
    // other event goes to QObject.
    if (event->type() == CRacewayIoEvent::EventType || event->type() == CCarreraCuEvent::EventType)
        processIoEvent(event);
    else if (event->type() == CDeviceLinkEvent::EventType)
        handleDeviceLink(*static_cast<CDeviceLinkEvent *>(event));
    else
        QObject::customEvent(event);
}

void CRacewayIo::handleDeviceLink(const CDeviceLinkEvent &event)
{
    emit deviceStatusText(deviceStatusTextOf(event));
    // Back and Found both reconnect. The flag makes the next device reading start a new offset
    // instead of being taken for a late record.
    if (event.state == CDeviceLinkEvent::Back || event.state == CDeviceLinkEvent::Found) {
        m_deviceLinkCameBack = true;
        connectDevice();
        if (isRunning())
            start();
    }
}

QString CRacewayIo::deviceStatusTextOf(const CDeviceLinkEvent &event) const
{
    // Only Unopened goes on to the failure switch. NoFailure and OtherFailure end in the generic
    // text with the port's own detail.
    switch (event.state) {
    case CDeviceLinkEvent::Lost:
        return tr("Verbindung zum Gerät an %1 verloren – sie wird wiederhergestellt, sobald es "
                  "zurück ist")
            .arg(event.portName);
    case CDeviceLinkEvent::Silent:
        return tr("Das Gerät an %1 antwortet nicht").arg(event.portName);
    case CDeviceLinkEvent::NoVersion:
        return tr("Das Gerät an %1 meldet seine Version nicht – es wird trotzdem eingerichtet")
            .arg(event.portName);
    case CDeviceLinkEvent::Back:
    case CDeviceLinkEvent::Found:
        return tr("Das Gerät an %1 ist wieder verbunden").arg(event.portName);
    case CDeviceLinkEvent::Unopened:
        break;
    }
    switch (event.failure) {
    case CDeviceLinkEvent::NoPortName:
        return tr("Für die Rennstrecke ist keine serielle Schnittstelle eingestellt – bitte im "
                  "Rennstrecken Wizard eine wählen");
    case CDeviceLinkEvent::PortMissing:
        return tr("Die Schnittstelle %1 gibt es nicht – bitte das Kabel und die Schnittstelle "
                  "der Rennstrecke prüfen")
            .arg(event.portName);
    case CDeviceLinkEvent::NoPermission:
        return tr("Keine Berechtigung für die Schnittstelle %1 – den Benutzer in die Gruppe "
                  "\"dialout\" aufnehmen und neu anmelden")
            .arg(event.portName);
    case CDeviceLinkEvent::PortInUse:
        return tr("Die Schnittstelle %1 wird von einem anderen Programm benutzt – bitte das "
                  "andere Programm beenden")
            .arg(event.portName);
    case CDeviceLinkEvent::NoFailure:
    case CDeviceLinkEvent::OtherFailure:
        break;
    }
    return tr("Die Schnittstelle %1 lässt sich nicht öffnen: %2")
        .arg(event.portName, event.detail);
}

CRacewayIo::SensorDecoding::SensorDecoding(const std::array<quint32, NumberOfSensors> &patterns)
    : idle(patterns[0])
{
    // Sensor 0's pattern is the idle word. For each other sensor, every bit in which its pattern
    // differs from idle records that sensor under the bit's index; away &= away - 1 clears the
    // lowest set bit each round. For example, with idle 0b1111 and sensor 3 at 0b1101, away is
    // 0b0010, so sensorsOfBit[1] gets bit 3.
    for (int sensor = 1; sensor < NumberOfSensors; ++sensor) {
        for (quint32 away = patterns[std::size_t(sensor)] ^ idle; away != 0; away &= away - 1)
            sensorsOfBit[std::size_t(qCountTrailingZeroBits(away))] |= quint64(1) << sensor;
    }
}

// A sensor matches when some bit in which its pattern differs from the idle word differs in
// the raw word too (patternMatches): the sensors of every such bit of the word.
QBitArray CRacewayIo::SensorDecoding::sensorsOf(quint32 raw) const
{
    quint64 matched = 0;
    // With the example above, raw 0b1101 differs from idle only in bit 1, so sensor 3 matches. A
    // sensor whose pattern equals the idle word never matches.
    for (quint32 away = raw ^ idle; away != 0; away &= away - 1)
        matched |= sensorsOfBit[std::size_t(qCountTrailingZeroBits(away))];
    // A bit array keeps its bits in bytes, the lowest bit of each byte first.
    const quint64 bytes = qToLittleEndian(matched);
    // Little-endian bytes make bit i of matched become sensor i on any host.
    return QBitArray::fromBits(reinterpret_cast<const char *>(&bytes), NumberOfSensors);
}

void CRacewayIo::updateOutputWord(int output, bool on)
{
    quint32 mask = getOutputMask(output);
    if (mask == kNoPin)
        mask = 0;
    // An inverted output drives the opposite level: on with inversion clears the mask bits. A
    // no-pin mask becomes 0 just above, so it touches no bit instead of all 32.
    const bool level = on != isOutputInverted(output);
    m_outputWord = level ? (m_outputWord | mask) : (m_outputWord & ~mask);
}

void CRacewayIo::postRawEventAsDriveThrough(QEvent *event)
{
    if (event->type() != CRacewayIoEvent::EventType)
        return;
    const auto *rawEvent = static_cast<CRacewayIoEvent *>(event);
    auto *driveThrough = new CDriveThroughEvent;
    // The raw event's own time is used as the stamp, without stampOfDeviceTime.
    driveThrough->sensors = decodeSensors(rawEvent->raw);
    driveThrough->timeStamp = rawEvent->time;
    postToReceiver(driveThrough);
}

QBitArray CRacewayIo::clearSensors()
{
    // Also resets the kept set, so the next call starts from all false.
    m_sensors.fill(false, NumberOfSensors);
    return m_sensors;
}

QBitArray CRacewayIo::setSensors(const QBitArray &sensors)
{
    m_sensors = sensors;
    return m_sensors;
}

QBitArray CRacewayIo::sensorsWithPattern(quint32 code) const
{
    QBitArray sensors(NumberOfSensors);
    // A no-pin code matches nothing, even though sensors without a pin hold that same code. Any
    // other code may match several sensors.
    if (code == kNoPin)
        return sensors;
    for (int i = 0; i < NumberOfSensors; ++i) {
        if (m_inputPattern[i] == code)
            sensors.setBit(i);
    }
    return sensors;
}

void CRacewayIo::fillTables(quint32 value)
{
    // Goes through setInputPattern, so sensor 0's value also becomes the output word.
    for (int i = 0; i < NumberOfSensors; ++i)
        setInputPattern(i, value);
    for (int i = 0; i < NumberOfOutputs; ++i)
        setOutputPin(i, value, false);
}

void CRacewayIo::postToReceiver(QEvent *event)
{
    // A posted event is owned by Qt's queue. Without a receiver it is deleted here.
    if (m_receiver)
        QCoreApplication::postEvent(m_receiver, event);
    else
        delete event;
}

quint32 CRacewayIo::stampOfDeviceTime(quint64 deviceMs, bool deviceRestarted)
{
    const quint32 now = m_steadyClock.elapsed();
    // Only a reading below the last one counts as behind. The first reading of all has no last one
    // and keeps the current offset.
    const bool behind = m_lastDeviceMs && deviceMs < *m_lastDeviceMs;
    // A record at most kLateRecordMs behind, with no restart flag and no link event, is late. It
    // is stamped with the present offset, and the last reading is left as it was. For example,
    // last 5000 and now 4400 is 600 behind, so it is stamped 4400 plus the offset.
    if (behind && !deviceRestarted && !m_deviceLinkCameBack
        && *m_lastDeviceMs - deviceMs <= kLateRecordMs) {
        // The latest reading stays the one a restart would go on from.
        return CStopWatch::tickOf(qint64(deviceMs) + m_deviceTimeOffset);
    }
    // A restart, a link that came back, or a larger step back starts a new offset. While running,
    // the new stamp is the last stamp plus the real time since that reading. For example, last
    // 5000, offset 0, and 300 ms later a reading of 0 gives stamp 5300 and offset 5300. When not
    // running, stamps follow the device again.
    if (m_lastDeviceMs && (deviceRestarted || m_deviceLinkCameBack || behind)) {
        if (isRunning()) {
            const qint64 lastStamp = qint64(*m_lastDeviceMs) + m_deviceTimeOffset;
            const qint64 stamp = lastStamp + qint64(now - m_lastDeviceReadingAt);
            m_deviceTimeOffset = stamp - qint64(deviceMs);
            qDebug() << "CRacewayIo: the device's clock started again during the run; its time "
                        "stamps go on from"
                     << lastStamp << "ms at" << stamp << "ms";
        } else {
            m_deviceTimeOffset = 0;
        }
    }
    m_deviceLinkCameBack = false;
    m_lastDeviceMs = deviceMs;
    m_lastDeviceReadingAt = now;
    return CStopWatch::tickOf(qint64(deviceMs) + m_deviceTimeOffset);
}

void CRacewayIo::writeTypeToStream(QDataStream &stream) const
{
    stream << static_cast<qint32>(m_type);
}

void CRacewayIo::readTypeFromStream(QDataStream &stream)
{
    qint32 type = 0;
    stream >> type;
    m_type = type;
}

void CRacewayIo::writeInputPatternsToStream(QDataStream &stream) const
{
    // Written second, after the type, so isCurrentConfigFormat can tell the layouts apart.
    stream << static_cast<qint32>(InputMarker);
    for (quint32 pattern : m_inputPattern)
        stream << static_cast<qint32>(pattern);
}

void CRacewayIo::readInputPatternsFromStream(QDataStream &stream)
{
    checkMarker(stream, InputMarker, "Config separator wrong! Config probably not correctly read.");
    readPatterns(stream, m_inputPattern.data(), NumberOfSensors);
    patternsChanged();
}

void CRacewayIo::writeOutputPinsToStream(QDataStream &stream) const
{
    // Output 0 is neither written nor read, so it keeps whatever it was set to before.
    for (int i = 1; i < NumberOfOutputs; ++i)
        stream << static_cast<qint32>(m_outputPin[i].mask) << m_outputPin[i].inverted;
    stream << static_cast<qint32>(TypeSpecificMarker);
}

void CRacewayIo::readOutputPinsFromStream(QDataStream &stream)
{
    for (int i = 1; i < NumberOfOutputs; ++i) {
        qint32 mask = 0;
        stream >> mask >> m_outputPin[i].inverted;
        m_outputPin[i].mask = static_cast<quint32>(mask);
    }
    checkMarker(stream, TypeSpecificMarker,
        "Config separator typeSpecific wrong! Config probably not correctly read.");
}

void CRacewayIo::writeEndMarkerToStream(QDataStream &stream) const
{
    stream << static_cast<qint32>(EndMarker);
}

void CRacewayIo::readEndMarkerFromStream(QDataStream &stream)
{
    checkMarker(stream, EndMarker, "Config end marker wrong! Config probably not correctly read.");
}

void CRacewayIo::readOldInputPatterns(QDataStream &stream)
{
    // Old layout: pattern 0, then pattern 9, then patterns 1 to 8; patterns from 10 on follow the
    // output pins.
    readPatterns(stream, &m_inputPattern[0], 1);
    readPatterns(stream, &m_inputPattern[9], 1);
    readPatterns(stream, &m_inputPattern[1], 8);
    patternsChanged();
}

void CRacewayIo::readOldOutputPins(QDataStream &stream)
{
    // In the old layout all masks come first and all inversions after them.
    for (int i = 1; i < NumberOfOutputs; ++i) {
        qint32 mask = 0;
        stream >> mask;
        m_outputPin[i].mask = static_cast<quint32>(mask);
    }
    for (int i = 1; i < NumberOfOutputs; ++i)
        stream >> m_outputPin[i].inverted;
}

void CRacewayIo::readOldRemainingPatterns(QDataStream &stream)
{
    readPatterns(stream, &m_inputPattern[10], NumberOfSensors - 10);
    patternsChanged();
}

void CRacewayIo::readConfigWithFields(
    const QByteArray &config, const FamilyFields &current, const FamilyFields &old)
{
    QDataStream stream(config);
    readTypeFromStream(stream);
    // The family fields are read last in the current layout but come before everything else in the
    // old one.
    if (isCurrentConfigFormat(config)) {
        readInputPatternsFromStream(stream);
        readOutputPinsFromStream(stream);
        current(stream);
        readEndMarkerFromStream(stream);
    } else {
        old(stream);
        readOldInputPatterns(stream);
        readOldOutputPins(stream);
        readOldRemainingPatterns(stream);
    }
}

QByteArray CRacewayIo::configWithFields(const FamilyFields &fields) const
{
    QByteArray config;
    QDataStream stream(&config, QIODevice::WriteOnly);
    writeTypeToStream(stream);
    writeInputPatternsToStream(stream);
    writeOutputPinsToStream(stream);
    fields(stream);
    writeEndMarkerToStream(stream);
    return config;
}

void CRacewayIo::readConfigWithPortName(const QByteArray &config, QString &portName)
{
    // Both layouts keep the port name as their only family field, so one reader serves both.
    const FamilyFields readPortName = [&portName](QDataStream &stream) { stream >> portName; };
    readConfigWithFields(config, readPortName, readPortName);
}

QByteArray CRacewayIo::configWithPortName(const QString &portName) const
{
    return configWithFields([&portName](QDataStream &stream) { stream << portName; });
}
