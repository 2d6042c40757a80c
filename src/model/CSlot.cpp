/*
 * Converts a slot to and from JSON, where both the id and the length are written, and to and from
 * a data stream, where only the length is written.
 */
#include "CSlot.h"

namespace {
const QString kSlotIdKey = QStringLiteral("id");
const QString kLengthKey = QStringLiteral("Length");
} // namespace

QJsonObject CSlot::toJson() const
{
    QJsonObject object;
    object.insert(kSlotIdKey, m_id);
    object.insert(kLengthKey, m_length);
    return object;
}

CSlot CSlot::fromJson(const QJsonObject &object)
{
    CSlot slot;
    slot.m_id = object.value(kSlotIdKey).toInt();
    slot.m_length = object.value(kLengthKey).toInt();
    return slot;
}

QDataStream &operator<<(QDataStream &stream, const CSlot &slot)
{
    return stream << slot.getLength();
}

QDataStream &operator>>(QDataStream &stream, CSlot &slot)
{
    // The length is read as a qint32, the same width as getLength, which operator<< writes.
    qint32 length = 0;
    stream >> length;
    slot.setLength(length);
    return stream;
}
