#pragma once

#include <QByteArray>

// The bytes a serial link has received and not yet consumed. A device that never ends its
// messages would otherwise make the buffer grow for as long as the program runs.
namespace ReceiveBuffer {
constexpr int Limit = 4096;

// Drops the oldest bytes beyond the limit; returns how many went.
inline int bound(QByteArray &buffer, int limit = Limit)
{
    const int excess = buffer.size() - limit;
    if (excess <= 0)
        return 0;
    buffer.remove(0, excess);
    return excess;
}
} // namespace ReceiveBuffer
