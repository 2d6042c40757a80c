#pragma once

#include "CParallelPortDriver.h"

#include <QMutex>

#include <functional>

// The process-wide access to the parallel port, shared by every parallel-port interface and
// polling thread: whoever sets the base address or an offset last decides where all of them
// read and write. Counted references: instance() adds one, release() gives one back, and the
// last release closes the port.
//
// The polling thread reads through this object while the GUI thread reads, writes and
// changes the addresses, so the driver and the addresses are guarded by one lock.
class CParallelPortAccess
{
public:
    // The status register of a port with no sensor active; also what a port without a
    // driver reads, so that it never reports a sensor.
    static constexpr int IdleInputWord = 0x7F;
    static constexpr int DefaultBaseAddress = 0x378;
    static constexpr int DefaultInputOffset = 1;
    static constexpr int DefaultOutputOffset = 0;

    // Opens the port when the first reference is taken.
    using PortOpener = std::function<CParallelPortDriver()>;

    static CParallelPortAccess *instance();
    static void release();
    // Puts another way of opening the port in place of the kernel device, e.g. a fake that
    // counts how often the port is opened; an empty opener restores the kernel device.
    static void setPortOpener(const PortOpener &opener);
    // Whether a port device answers reads and writes. A port that nothing holds yet is opened
    // for the question and closed again.
    static bool isPortAvailable();

    // The input register, sign-extended from 16 bits.
    int readInput();
    // The low 16 bits go to the output register.
    void writeOutput(int value);
    void setBaseAddress(int address);
    void setInputOffset(int offset);
    void setOutputOffset(int offset);
    // Puts another driver in place of the one opened with the port, e.g. a fake in tests.
    void setDriver(const CParallelPortDriver &driver);

    CParallelPortAccess(const CParallelPortAccess &) = delete;
    CParallelPortAccess &operator=(const CParallelPortAccess &) = delete;

private:
    explicit CParallelPortAccess(const CParallelPortDriver &driver);
    ~CParallelPortAccess() = default;

    QMutex m_mutex;
    CParallelPortDriver m_driver;
    int m_baseAddress = DefaultBaseAddress;
    int m_inputOffset = DefaultInputOffset;
    int m_outputOffset = DefaultOutputOffset;
};
