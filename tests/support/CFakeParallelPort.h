#pragma once

#include <QList>
#include <QPair>
#include <QtGlobal>

#include <memory>

class CParallelPortAccess;

// An in-memory parallel port in place of the machine's, for as long as the fake exists: tests
// set the registers the program reads and see what it writes, and count how often the port is
// opened. Registers that were never set read 0. Safe to use while a polling thread reads.
class CFakeParallelPort
{
public:
    enum class Port
    {
        // There, and held open by the fake for as long as it exists, as by a running program.
        HeldOpen,
        // There, and opened by whoever takes the port first.
        Present,
        // The machine has none: opening the port gives a driver without functions.
        Missing,
    };

    // The status register, whose bits the program reads as inputs, of a port at 0x378.
    static constexpr quint16 StatusRegister = 0x379;

    explicit CFakeParallelPort(Port port = Port::HeldOpen);
    ~CFakeParallelPort();
    CFakeParallelPort(const CFakeParallelPort &) = delete;
    CFakeParallelPort &operator=(const CFakeParallelPort &) = delete;

    // How often the port was opened while the fake stood in for it.
    int opens() const;

    void setRegister(quint16 address, qint16 value);
    // Every write in order, as (address, value).
    QList<QPair<quint16, qint16>> writes() const;

    // Plays a driver that hangs: reads wait until unblockReads.
    void blockReads();
    void unblockReads();
    // Waits (bounded) until a reader is stuck in a blocked read.
    bool waitForBlockedReader(int timeoutMs = 5000);

    // Expires once nothing holds the fake's driver any more, that is once the port access
    // it was installed in has been deleted after its last reference went.
    std::weak_ptr<void> driverLifetime() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
    CParallelPortAccess *m_access = nullptr;
};
