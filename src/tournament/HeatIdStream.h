#pragma once

#include <QByteArray>
#include <QVector>

#include <optional>

// The per-lane columns of a stored heat: a count and that many ids, each a big-endian 32-bit
// value, as a data stream of version 16 writes a vector of ints.
namespace HeatIdStream {

QByteArray encode(const QVector<int> &ids);
// The first maxIds ids at most; nothing for bytes that do not hold the values they announce,
// whatever the count, so a damaged column never reads past its bytes.
std::optional<QVector<int>> decode(const QByteArray &bytes, int maxIds);

} // namespace HeatIdStream
