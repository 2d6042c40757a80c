/*
 * Adds a lane's masks and power state to the slot's serialisation. The JSON form builds on the
 * slot's own object, so a lane's JSON also carries the id and the length, and reading it back
 * takes those two through CSlot::fromJson. The stream form writes the length among the lane fields
 * but never the id. Equality compares every field, including the id.
 */
#include "CTrack.h"

namespace {
const QString kTrackMaskKey = QStringLiteral("TrackMask");
const QString kLaneOpenMaskKey = QStringLiteral("OpenMask");
const QString kFuelSensorMaskKey = QStringLiteral("fuelSensorMask");
const QString kFuelFinishedSensorMaskKey = QStringLiteral("fuelFinishedSensorMask");
const QString kSector2BeginSensorMaskKey = QStringLiteral("sector2BeginSensorMask");
const QString kSector3BeginSensorMaskKey = QStringLiteral("sector3BeginSensorMask");
const QString kEndSensorMaskKey = QStringLiteral("endSensorMask");
const QString kPowerStateKey = QStringLiteral("powerState");
} // namespace

QJsonObject CTrack::toJson() const
{
    QJsonObject object = CSlot::toJson();
    object.insert(kTrackMaskKey, m_trackMask);
    object.insert(kLaneOpenMaskKey, m_openMask);
    object.insert(kFuelSensorMaskKey, m_fuelSensorMask);
    object.insert(kFuelFinishedSensorMaskKey, m_fuelFinishedSensorMask);
    object.insert(kSector2BeginSensorMaskKey, m_sector2BeginSensorMask);
    object.insert(kSector3BeginSensorMaskKey, m_sector3BeginSensorMask);
    object.insert(kEndSensorMaskKey, m_endSensorMask);
    object.insert(kPowerStateKey, m_powerState);
    return object;
}

CTrack CTrack::fromJson(const QJsonObject &object)
{
    CTrack track;
    // Only the CSlot part is assigned here, so the lane's mask defaults stay until the lines below
    // overwrite them with the keys' values.
    static_cast<CSlot &>(track) = CSlot::fromJson(object);
    track.m_trackMask = object.value(kTrackMaskKey).toInt();
    track.m_openMask = object.value(kLaneOpenMaskKey).toInt();
    track.m_fuelSensorMask = object.value(kFuelSensorMaskKey).toInt();
    track.m_fuelFinishedSensorMask = object.value(kFuelFinishedSensorMaskKey).toInt();
    track.m_sector2BeginSensorMask = object.value(kSector2BeginSensorMaskKey).toInt();
    track.m_sector3BeginSensorMask = object.value(kSector3BeginSensorMaskKey).toInt();
    track.m_endSensorMask = object.value(kEndSensorMaskKey).toInt();
    // A missing powerState key reads as false, which is also the default.
    track.m_powerState = object.value(kPowerStateKey).toBool();
    return track;
}

QDataStream &operator<<(QDataStream &stream, const CTrack &track)
{
    // This order is the stream format. operator>> reads the same nine values in the same order, so
    // a change here must be made there as well.
    return stream << track.getOpenMask() << track.getTrackMask() << track.getLength()
                  << track.getPowerState() << track.getFuelSensorMask()
                  << track.getFuelFinishedSensorMask() << track.getSector2BeginSensorMask()
                  << track.getSector3BeginSensorMask() << track.getEndSensorMask();
}

QDataStream &operator>>(QDataStream &stream, CTrack &track)
{
    // The values are read into locals in the order operator<< writes them. The track's id is never
    // touched, because the stream carries none, so the target keeps whatever id it already held.
    qint32 openMask = 0;
    qint32 trackMask = 0;
    qint32 length = 0;
    bool powerState = false;
    qint32 fuelSensorMask = 0;
    qint32 fuelFinishedSensorMask = 0;
    qint32 sector2BeginSensorMask = 0;
    qint32 sector3BeginSensorMask = 0;
    qint32 endSensorMask = 0;
    stream >> openMask >> trackMask >> length >> powerState >> fuelSensorMask
        >> fuelFinishedSensorMask >> sector2BeginSensorMask >> sector3BeginSensorMask
        >> endSensorMask;
    track.setOpenMask(openMask);
    track.setTrackMask(trackMask);
    track.setLength(length);
    track.setPowerState(powerState);
    track.setFuelSensorMask(fuelSensorMask);
    track.setFuelFinishedSensorMask(fuelFinishedSensorMask);
    track.setSector2BeginSensorMask(sector2BeginSensorMask);
    track.setSector3BeginSensorMask(sector3BeginSensorMask);
    track.setEndSensorMask(endSensorMask);
    return stream;
}

bool operator==(const CTrack &left, const CTrack &right)
{
    // Unlike the stream form, equality includes the id. Two lanes with identical settings but
    // different ids are therefore unequal, and a lane read from a stream equals its source only if
    // the target already held the same id.
    return left.getTrackMask() == right.getTrackMask() && left.getOpenMask() == right.getOpenMask()
        && left.getFuelSensorMask() == right.getFuelSensorMask()
        && left.getFuelFinishedSensorMask() == right.getFuelFinishedSensorMask()
        && left.getSector2BeginSensorMask() == right.getSector2BeginSensorMask()
        && left.getSector3BeginSensorMask() == right.getSector3BeginSensorMask()
        && left.getEndSensorMask() == right.getEndSensorMask()
        && left.getPowerState() == right.getPowerState() && left.getLength() == right.getLength()
        && left.getId() == right.getId();
}
