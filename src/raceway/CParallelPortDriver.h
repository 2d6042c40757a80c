#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

// The two register functions through which the parallel port is reached, by I/O address.
// Either may be missing, as the functions of a driver library can be: callers test a
// function before they call it.
struct CParallelPortDriver
{
    // The register's value in the low byte; the caller sign-extends the 16 bits.
    std::function<qint16(quint16 address)> read;
    std::function<void(quint16 address, qint16 value)> write;

    bool isComplete() const { return read && write; }
};

// The kernel's parallel-port device (ppdev). Its data, status and control registers answer
// at the port's base address plus 0, 1 and 2. A device that cannot be opened and claimed
// gives a driver without functions.
CParallelPortDriver openPpdevDriver(const QString &devicePath = QStringLiteral("/dev/parport0"));
