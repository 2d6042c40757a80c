#pragma once

#include "CProgramSettings.h"
#include "CRaceEvent.h"
#include "CRaceSettings.h"

#include <QByteArray>
#include <QDataStream>
#include <QString>
#include <QTime>

#include <memory>

// One display record: an id and its payload, as the race PC sends it to a display client.
// The static writers build records; an object reads one received record. On the wire
// each record travels in a frame: its length as 16 unsigned bits, then the record.
class CNetworkRecord
{
public:
    enum RecordId
    {
        InfoTextRecord = 100,
        RaceEventRecord = 101,
        LightsRecord = 102,
        RaceTimeRecord = 103,
        TrackPowerRecord = 104,
        RaceStartedRecord = 105,
        RecordedRaceStartedRecord = 106,
        RaceStoppedRecord = 107,
        RacePausedRecord = 108,
        RaceResumedRecord = 109,
        SettingsRecord = 110,
        RaceSettingsRecord = 111,
        RaceStartSettingsRecord = 112,
        ShutdownRecord = 113,
    };

    // Both ends fix the stream version themselves, so a Qt update cannot change the wire.
    static constexpr int StreamVersion = QDataStream::Qt_5_4;
    // The frame's length field bounds every record.
    static constexpr int MaxRecordSize = 65535;

    // Each writer expects an empty array and leaves exactly the record in it.
    static void writeInfoText(const QString &text, QByteArray *record);
    static void writeRaceEvent(const CRaceEvent &event, QByteArray *record);
    static void writeLights(int code, QByteArray *record);
    static void writeRaceTime(const QTime &time, QByteArray *record);
    static void writeTrackPower(int lane, bool on, QByteArray *record);
    static void writeRaceStarted(QByteArray *record);
    static void writeRecordedRaceStarted(QByteArray *record);
    static void writeRaceStopped(QByteArray *record);
    static void writeRacePaused(QByteArray *record);
    static void writeRaceResumed(QByteArray *record);
    static void writeSettings(const CProgramSettings &settings, QByteArray *record);
    static void writeRaceSettings(const CRaceSettings &settings, QByteArray *record);
    static void writeRaceStartSettings(const CRaceSettings &settings, QByteArray *record);
    static void writeShutdown(int seconds, QByteArray *record);

    // The record behind its length; empty for a record too long for the length field.
    static QByteArray frame(const QByteArray &record);

    explicit CNetworkRecord(const QByteArray &record);
    ~CNetworkRecord();
    CNetworkRecord(const CNetworkRecord &) = delete;
    CNetworkRecord &operator=(const CNetworkRecord &) = delete;

    // The id as 16 unsigned bits; 0 for a record too short to hold one.
    int getId() const { return recordId; }

    // Each getter reads its payload from where the stream stands, so exactly one getter
    // fits a record: the one of its id. Bytes behind the payload are ignored.
    QString getString();
    CRaceEvent getRaceEvent();
    int getLights();
    QTime getTime();
    void getTrackPower(int &lane, bool &on);
    // Fresh objects, never the settings store: a display PC's stored settings stay its own.
    CProgramSettings getSettings();
    CRaceSettings getRaceSettings();
    int getShutdownWaitTime();

    // False once a getter ran past the end of the record: its values are not the sender's.
    bool isComplete() const;

private:
    QByteArray recordBytes;
    std::unique_ptr<QDataStream> stream;
    int recordId = 0;
};
