#pragma once

#include "CSlot.h"

#include <QDataStream>
#include <QJsonObject>
#include <QtGlobal>

// One lane of a raceway. The masks are raw input patterns of the raceway's hardware
// interface; they travel with the raceway, while the interface itself decodes sensors from
// the patterns in its own configuration.
class CTrack : public CSlot
{
public:
    CTrack() = default;

    qint32 getTrackMask() const { return m_trackMask; }
    void setTrackMask(qint32 mask) { m_trackMask = mask; }
    qint32 getOpenMask() const { return m_openMask; }
    void setOpenMask(qint32 mask) { m_openMask = mask; }
    qint32 getFuelSensorMask() const { return m_fuelSensorMask; }
    void setFuelSensorMask(qint32 mask) { m_fuelSensorMask = mask; }
    qint32 getFuelFinishedSensorMask() const { return m_fuelFinishedSensorMask; }
    void setFuelFinishedSensorMask(qint32 mask) { m_fuelFinishedSensorMask = mask; }
    qint32 getSector2BeginSensorMask() const { return m_sector2BeginSensorMask; }
    void setSector2BeginSensorMask(qint32 mask) { m_sector2BeginSensorMask = mask; }
    qint32 getSector3BeginSensorMask() const { return m_sector3BeginSensorMask; }
    void setSector3BeginSensorMask(qint32 mask) { m_sector3BeginSensorMask = mask; }
    qint32 getEndSensorMask() const { return m_endSensorMask; }
    void setEndSensorMask(qint32 mask) { m_endSensorMask = mask; }
    // The race engine keeps the lane's track power here while a race runs.
    bool getPowerState() const { return m_powerState; }
    void setPowerState(bool on) { m_powerState = on; }

    QJsonObject toJson() const;
    // Starts from a default lane; a missing key reads as 0 or false, not as the default.
    static CTrack fromJson(const QJsonObject &object);

private:
    qint32 m_trackMask = 255;
    qint32 m_openMask = 127;
    qint32 m_fuelSensorMask = 255;
    qint32 m_fuelFinishedSensorMask = 255;
    qint32 m_sector2BeginSensorMask = 255;
    qint32 m_sector3BeginSensorMask = 255;
    qint32 m_endSensorMask = 255;
    bool m_powerState = false;
};

// The lane id is left out: it belongs to the database of one program.
QDataStream &operator<<(QDataStream &stream, const CTrack &track);
QDataStream &operator>>(QDataStream &stream, CTrack &track);

bool operator==(const CTrack &left, const CTrack &right);
