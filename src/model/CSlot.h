#pragma once

#include <QDataStream>
#include <QJsonObject>
#include <QtGlobal>

// The part of a lane that race members and the result sheets need: which stored lane it is
// and how long it is.
class CSlot
{
public:
    CSlot() = default;

    qint32 getLength() const { return m_length; }
    void setLength(qint32 length) { m_length = length; }
    qint32 getId() const { return m_id; }
    void setId(qint32 id) { m_id = id; }

    QJsonObject toJson() const;
    // Starts from a default slot; a missing key reads as 0, not as the default id -1.
    static CSlot fromJson(const QJsonObject &object);

private:
    qint32 m_length = 0; // centimetres; 0 = no length given
    qint32 m_id = -1; // -1 = not stored
};

// Only the length travels: the id belongs to the database of one program.
QDataStream &operator<<(QDataStream &stream, const CSlot &slot);
QDataStream &operator>>(QDataStream &stream, CSlot &slot);
