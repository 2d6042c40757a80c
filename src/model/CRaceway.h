#pragma once

#include "CTrack.h"

#include <QByteArray>
#include <QDataStream>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QtGlobal>

class CRacewayIo;

// One slot-car track as the program knows it: its features, how refuelling and sectors are
// sensed, the lap-time limits, the configuration of its hardware interface and its lanes.
class CRaceway
{
public:
    static constexpr int DefaultNumberOfTracks = 2;

    CRaceway();
    // A lane count of 0 or less gives a raceway without lanes.
    explicit CRaceway(int numberOfTracks);

    QString getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    qint32 getScale() const { return m_scale; }
    void setScale(qint32 scale) { m_scale = scale; }
    quint16 getOpenMask() const { return m_openMask; }
    void setOpenMask(quint16 mask) { m_openMask = mask; }
    quint16 getChaosButtonMask() const { return m_chaosButtonMask; }
    void setChaosButtonMask(quint16 mask) { m_chaosButtonMask = mask; }
    bool isChaosButtonAvailable() const { return m_chaosButtonAvailable; }
    void setChaosButtonAvailable(bool available) { m_chaosButtonAvailable = available; }
    bool isChaosPhaseOutputAvailable() const { return m_chaosPhaseOutputAvailable; }
    void setChaosPhaseOutputAvailable(bool available) { m_chaosPhaseOutputAvailable = available; }
    bool isRaceEndOutputAvailable() const { return m_raceEndOutputAvailable; }
    void setRaceEndOutputAvailable(bool available) { m_raceEndOutputAvailable = available; }
    bool isPwrOffFeatureAvailable() const { return m_pwrOffFeatureAvailable; }
    void setPwrOffFeatureAvailable(bool available) { m_pwrOffFeatureAvailable = available; }
    bool isExternalLightsAvailable() const { return m_externalLightsAvailable; }
    void setExternalLightsAvailable(bool available) { m_externalLightsAvailable = available; }
    bool getInvertRedLights() const { return m_invertRedLights; }
    void setInvertRedLights(bool invert) { m_invertRedLights = invert; }
    bool isFuelSensorsAvailable() const { return m_fuelSensorsAvailable; }
    void setFuelSensorsAvailable(bool available) { m_fuelSensorsAvailable = available; }
    bool isStartAndEndSensorSeparate() const { return m_startAndEndSensorSeparate; }
    void setStartAndEndSensorSeparate(bool separate) { m_startAndEndSensorSeparate = separate; }
    qint32 getId() const { return m_id; }
    void setId(qint32 id) { m_id = id; }
    // The hardware interface's own configuration stream, kept as opaque bytes.
    QByteArray getIoSettings() const { return m_ioSettings; }
    void setIoSettings(const QByteArray &ioSettings) { m_ioSettings = ioSettings; }
    qint32 getMinLapTime() const { return m_minLapTime; }
    void setMinLapTime(const qint32 &milliseconds) { m_minLapTime = milliseconds; }
    qint32 getMaxLapTime() const { return m_maxLapTime; }
    void setMaxLapTime(const qint32 &milliseconds) { m_maxLapTime = milliseconds; }
    qint32 getRacewayFuelMode() const { return m_racewayFuelMode; }
    void setRacewayFuelMode(qint32 mode) { m_racewayFuelMode = mode; }
    qint32 getNumberOfSectors() const { return m_numberOfSectors; }
    void setNumberOfSectors(qint32 sectors) { m_numberOfSectors = sectors; }

    int getNumberOfTracks() const { return m_tracks.size(); }
    void addTrack(const CTrack &track);
    // Lane i; any other index gives the first lane. On a raceway without lanes it gives a
    // default lane that belongs to no raceway, so that a caller can never reach past the list.
    CTrack &getTrack(int i);
    void setTrack(int i, const CTrack &track);
    void removeTrack(int i);
    void removeTrackAt(int i);
    void removeAllTracks();

    // Never null: settings that select no known interface give a parallel-port interface.
    // The caller owns the result.
    CRacewayIo *createRacewayIo() const;
    bool isCarreraCu() const;

    QJsonObject toJson() const;
    // Starts from a default raceway; a missing key reads as 0, false or empty, not as the
    // default, and without "Tracks" the raceway has no lanes.
    static CRaceway fromJson(const QJsonObject &object);

    // The raceway id is left out of the stream: it belongs to the database of one program.
    friend QDataStream &operator<<(QDataStream &stream, const CRaceway &raceway);
    friend QDataStream &operator>>(QDataStream &stream, CRaceway &raceway);
    friend bool operator==(const CRaceway &left, const CRaceway &right);

private:
    // Copies and comparisons must not see the lane that getTrack hands out for an empty
    // raceway: it is not part of the raceway.
    struct DetachedTrack
    {
        DetachedTrack() = default;
        DetachedTrack(const DetachedTrack &) { }
        DetachedTrack &operator=(const DetachedTrack &) { return *this; }
        CTrack track;
    };

    QString m_name = QStringLiteral("Default");
    qint32 m_scale = 24;
    quint16 m_openMask = 127;
    quint16 m_chaosButtonMask = 0;
    bool m_chaosButtonAvailable = false;
    bool m_chaosPhaseOutputAvailable = false;
    bool m_raceEndOutputAvailable = false;
    bool m_pwrOffFeatureAvailable = false;
    bool m_externalLightsAvailable = false;
    bool m_invertRedLights = false;
    bool m_fuelSensorsAvailable = false;
    bool m_startAndEndSensorSeparate = false;
    qint32 m_id = 0;
    QByteArray m_ioSettings;
    QList<CTrack> m_tracks;
    qint32 m_minLapTime = 0;
    qint32 m_maxLapTime = 0;
    qint32 m_racewayFuelMode = 0;
    qint32 m_numberOfSectors = 1;
    DetachedTrack m_detachedTrack;
};

QDataStream &operator<<(QDataStream &stream, const CRaceway &raceway);
QDataStream &operator>>(QDataStream &stream, CRaceway &raceway);
bool operator==(const CRaceway &left, const CRaceway &right);
