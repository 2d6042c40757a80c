#pragma once

#include "CFakeIoWarriorNodes.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <memory>

// An IO-Warrior board for every device opened while the fake exists, in place of this
// platform's kit or behind the kernel driver's nodes that the program's own kit opens. Its
// pins read as the levels the test drives from outside, except that a pin the program has
// written low reads low. It records the output reports the program writes. Safe to use while
// a polling thread reads. Its end waits for the device the program opened on it to go, which
// may outlive the interface whose threads still end: the next test's device is its own.
class CFakeIoWarriorBoard
{
public:
    // The product id the kit finds no board for.
    static constexpr int NoBoard = 0;
    enum class Route
    {
        // The fake is the kit.
        Kit,
        // The program's kit on the kernel's driver reaches the fake through its nodes.
        KernelDriver,
    };

    explicit CFakeIoWarriorBoard(int productId, Route route = Route::Kit);
    ~CFakeIoWarriorBoard();
    CFakeIoWarriorBoard(const CFakeIoWarriorBoard &) = delete;
    CFakeIoWarriorBoard &operator=(const CFakeIoWarriorBoard &) = delete;

    // The first 32 pin levels driven from outside; all high at first.
    void setInputs(quint32 word);
    // A silent board answers no read: the kit gives no report.
    void setSilent(bool silent);
    // The board goes away: every read and write on it fails, and it is not found until it
    // is plugged in again.
    void unplug();
    void plugIn();
    // The reads and writes tried on the board while it was away.
    int transfersWhileUnplugged() const;
    // From now on every read and write fails with the error as the kernel's driver gives it
    // (ENODEV or ESHUTDOWN: the board is gone; any other: it stays), until it is called with 0.
    // The kit gives no report where the board stays and fails where it is gone.
    void failTransfers(int error);
    // From now on the board's requests hang as the kernel's driver lets them (see
    // CFakeIoWarriorNodes::hang). Kernel driver route only.
    void hang(CFakeIoWarriorNodes::Hang requests, int timeoutMs = 0);
    int hangingRequests() const;
    // The reads and writes failed so.
    int failedTransfers() const;
    // Those of them the thread tried.
    int failedTransfersIn(const QThread *thread) const;
    // The output reports that failed so, and those of them a thread wrote within `milliseconds`
    // of its failed one before: writes again that did not wait. Told by the times they came,
    // which a busy machine only draws apart.
    int failedOutputReports() const;
    int failedOutputReportsRetriedWithin(int milliseconds) const;
    // The requests for its pins the board answered.
    int pinReads() const;
    // Runs the event loop until the board has answered `count` more requests for its pins, each
    // with the pins as they are now or later: a run that read them reports what moves after it.
    // False when they do not come within 5 s.
    bool waitForPinReads(int count = 1) const;
    // How often a board was asked for. Kept on the kit route only.
    int openAttempts() const;
    // Every output report, in order, in the makers' layout (report id 0 first).
    QList<QByteArray> writtenReports() const;
    // The write timeout set last; 0 before any. Kept on the kit route only.
    int writeTimeoutMs() const;
    // Kept on the kit route only.
    bool isClosed() const;
    // A device of the program uses the board: it was made while the fake was there and has not
    // gone yet.
    bool isInUse() const;
    // The kernel driver's nodes, for boards beside this one (the board is their board 0).
    // Kernel driver route only.
    CFakeIoWarriorNodes &nodes() { return *m_nodes; }

private:
    struct State;
    std::shared_ptr<State> m_state;
    std::unique_ptr<CFakeIoWarriorNodes> m_nodes;
    // Held by every kit made on the board: shared while a device uses one.
    std::shared_ptr<int> m_kitsInUse = std::make_shared<int>();
};
