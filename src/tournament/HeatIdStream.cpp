/*
 * Writes a list of heat ids as a count followed by the ids, each a 32-bit value, and reads such
 * bytes back within bounds.
 */
#include "HeatIdStream.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>

namespace {

constexpr int StreamVersion = QDataStream::Qt_5_4;
constexpr qint64 ValueSize = 4;

} // namespace

QByteArray HeatIdStream::encode(const QVector<int> &ids)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(StreamVersion);
    stream << qint32(ids.size());
    for (int id : ids)
        stream << qint32(id);
    return bytes;
}

std::optional<QVector<int>> HeatIdStream::decode(const QByteArray &bytes, int maxIds)
{
    if (bytes.size() < ValueSize)
        return std::nullopt;
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    const qint64 announced = qFromBigEndian<quint32>(data);
    // A count the bytes cannot hold rejects the whole: 12 bytes hold at most (12 - 4) / 4 = 2 ids,
    // so a count of 3 gives nothing.
    if (announced > (bytes.size() - ValueSize) / ValueSize)
        return std::nullopt;
    QVector<int> ids;
    // A negative maxIds takes none.
    const qint64 taken = std::min(announced, qint64(std::max(maxIds, 0)));
    for (qint64 index = 1; index <= taken; ++index)
        ids << qFromBigEndian<qint32>(data + index * ValueSize);
    return ids;
}
