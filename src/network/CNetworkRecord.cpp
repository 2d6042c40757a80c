/*
 * Builds and reads the records of the display protocol. Each static writer opens a QDataStream on
 * the caller's array, fixes the stream version, writes the id as 16 bits and then the payload
 * values in order. frame puts a 16-bit big-endian length before a finished record. A reading
 * object keeps its own copy of the bytes and reads the id when it is built, so the stream stands
 * at the payload for the getter that matches the id; isComplete then tells whether every read
 * found its bytes.
 */
#include "CNetworkRecord.h"

#include <QIODevice>

namespace {

// The fold writes each payload value with its own operator<< in argument order, so the getter must
// read the same types in the same order; with no payload the record is just the id, e.g.
// writeRaceStarted leaves 0x00 0x69 for id 105.
template<class... Payload>
void writeRecord(QByteArray *record, CNetworkRecord::RecordId id, const Payload &...payload)
{
    QDataStream out(record, QIODevice::WriteOnly);
    out.setVersion(CNetworkRecord::StreamVersion);
    out << qint16(id);
    ((out << payload), ...);
}

template<class Value> Value readValue(QDataStream &in)
{
    // Value-initialised, so a failed read leaves zero or an empty value.
    Value value {};
    in >> value;
    return value;
}

} // namespace

void CNetworkRecord::writeInfoText(const QString &text, QByteArray *record)
{
    writeRecord(record, InfoTextRecord, text);
}

void CNetworkRecord::writeRaceEvent(const CRaceEvent &event, QByteArray *record)
{
    writeRecord(record, RaceEventRecord, event);
}

void CNetworkRecord::writeLights(int code, QByteArray *record)
{
    writeRecord(record, LightsRecord, qint32(code));
}

void CNetworkRecord::writeRaceTime(const QTime &time, QByteArray *record)
{
    writeRecord(record, RaceTimeRecord, time);
}

void CNetworkRecord::writeTrackPower(int lane, bool on, QByteArray *record)
{
    writeRecord(record, TrackPowerRecord, qint32(lane), on);
}

void CNetworkRecord::writeRaceStarted(QByteArray *record)
{
    writeRecord(record, RaceStartedRecord);
}

void CNetworkRecord::writeRecordedRaceStarted(QByteArray *record)
{
    writeRecord(record, RecordedRaceStartedRecord);
}

void CNetworkRecord::writeRaceStopped(QByteArray *record)
{
    writeRecord(record, RaceStoppedRecord);
}

void CNetworkRecord::writeRacePaused(QByteArray *record)
{
    writeRecord(record, RacePausedRecord);
}

void CNetworkRecord::writeRaceResumed(QByteArray *record)
{
    writeRecord(record, RaceResumedRecord);
}

void CNetworkRecord::writeSettings(const CProgramSettings &settings, QByteArray *record)
{
    writeRecord(record, SettingsRecord, settings);
}

void CNetworkRecord::writeRaceSettings(const CRaceSettings &settings, QByteArray *record)
{
    writeRecord(record, RaceSettingsRecord, settings);
}

void CNetworkRecord::writeRaceStartSettings(const CRaceSettings &settings, QByteArray *record)
{
    writeRecord(record, RaceStartSettingsRecord, settings);
}

void CNetworkRecord::writeShutdown(int seconds, QByteArray *record)
{
    writeRecord(record, ShutdownRecord, qint32(seconds));
}

QByteArray CNetworkRecord::frame(const QByteArray &record)
{
    // A larger size does not fit the quint16 length; the empty result tells the caller to drop the
    // record.
    if (record.size() > MaxRecordSize)
        return QByteArray();
    QByteArray framed;
    framed.reserve(2 + record.size());
    QDataStream out(&framed, QIODevice::WriteOnly);
    out.setVersion(StreamVersion);
    // Example: the two-byte RaceStarted record frames as 00 02 00 69, the length first and then
    // the record appended behind the stream's bytes.
    out << quint16(record.size());
    framed.append(record);
    return framed;
}

// recordBytes is declared before stream, so it is initialised first and the stream reads this
// object's own copy, which lives as long as the stream.
CNetworkRecord::CNetworkRecord(const QByteArray &record)
    : recordBytes(record), stream(std::make_unique<QDataStream>(recordBytes))
{
    stream->setVersion(StreamVersion);
    recordId = readValue<quint16>(*stream);
}

CNetworkRecord::~CNetworkRecord() = default;

QString CNetworkRecord::getString()
{
    return readValue<QString>(*stream);
}

CRaceEvent CNetworkRecord::getRaceEvent()
{
    return readValue<CRaceEvent>(*stream);
}

int CNetworkRecord::getLights()
{
    return readValue<qint32>(*stream);
}

QTime CNetworkRecord::getTime()
{
    return readValue<QTime>(*stream);
}

void CNetworkRecord::getTrackPower(int &lane, bool &on)
{
    lane = readValue<qint32>(*stream);
    on = readValue<bool>(*stream);
}

CProgramSettings CNetworkRecord::getSettings()
{
    return readValue<CProgramSettings>(*stream);
}

CRaceSettings CNetworkRecord::getRaceSettings()
{
    return readValue<CRaceSettings>(*stream);
}

int CNetworkRecord::getShutdownWaitTime()
{
    return readValue<qint32>(*stream);
}

bool CNetworkRecord::isComplete() const
{
    // The status keeps its first failure, so one check after the getters covers every read, the
    // id's included.
    return stream->status() == QDataStream::Ok;
}
