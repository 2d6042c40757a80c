#pragma once

#include "CIoWarriorKernel.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <QThread>
#include <QVector>

#include <functional>
#include <memory>

// The transfers a fake board failed, each thread's with the times they came on the monotonic
// clock the program's waits between its attempts go by too, which a busy machine only draws
// apart. Not locked: its board holds its own lock around it.
class CFailedTransfers
{
public:
    CFailedTransfers() { m_clock.start(); }

    // One of the current thread, now.
    void add() { m_times[QThread::currentThread()].append(m_clock.nsecsElapsed()); }
    int count() const
    {
        int all = 0;
        for (const QVector<qint64> &times : m_times)
            all += times.size();
        return all;
    }
    int countIn(const QThread *thread) const { return m_times.value(thread).size(); }
    // Of them, how many a thread tried within `milliseconds` of its failed one before.
    int retriedWithin(int milliseconds) const
    {
        int retried = 0;
        for (const QVector<qint64> &times : m_times) {
            for (int next = 1; next < times.size(); ++next) {
                if (times.at(next) - times.at(next - 1) < qint64(milliseconds) * 1000000)
                    ++retried;
            }
        }
        return retried;
    }

private:
    QElapsedTimer m_clock;
    QHash<const QThread *, QVector<qint64>> m_times;
};

// IO-Warrior boards as the kernel's iowarrior driver shows them, for the kit on the kernel:
// the driver's class folder and the device folder in a temporary folder, and one node per
// interface of a board (0: the pins, 1: special modes). Behind each node is a socket pair
// that keeps report boundaries: the kit opens one end, the test (or a played board) holds the
// other. What the driver's info ioctl tells about a node comes from a table by product id.
// A board can be unplugged, which fails every read and write on the nodes the kit holds with
// ENODEV as the driver does, and plugged in again on new nodes; its requests can fail with
// any error the driver gives while it stays.
class CFakeIoWarriorNodes
{
public:
    enum class Access
    {
        Granted,
        // The nodes are there, root's alone, and opening them is refused.
        Denied,
        // The nodes belong to the group "users", which may read and write them, and opening
        // them is refused as for a user outside that group.
        GroupOnly,
    };
    // Answers a report the kit wrote on a pipe; an empty answer sends nothing.
    using Player = std::function<QByteArray(int pipe, const QByteArray &report)>;
    // The requests of a board that stops answering: the driver sends each report the kit writes
    // as a request that waits for the board.
    enum class Hang
    {
        Nothing,
        // The output reports, on the node of the pins.
        Outputs,
        // Every report, on both nodes: reading the pins asks on the special-mode node.
        Requests,
    };

    CFakeIoWarriorNodes();
    ~CFakeIoWarriorNodes();
    CFakeIoWarriorNodes(const CFakeIoWarriorNodes &) = delete;
    CFakeIoWarriorNodes &operator=(const CFakeIoWarriorNodes &) = delete;

    // A board whose two nodes get the numbers firstNode and firstNode + 1 (by default the
    // numbers after those of the boards added before); returns its index.
    int addBoard(int productId, Access access = Access::Granted, int firstNode = -1);
    // The driver's report size of a board's node: 2, 4 or 7 bytes of pins, 8 or 64 bytes of
    // special modes.
    static int reportSize(int productId, int pipe);
    // The test's end of the board's node on the pipe.
    int boardEnd(int board, int pipe) const;
    QString nodePath(int board, int pipe) const;
    // The serial number of the board's USB device.
    QString serialNumber(int board) const;
    // From now on a thread answers every report the kit writes to the board.
    void play(int board, const Player &player);
    // The board's nodes vanish; what the kit holds of them fails with ENODEV from now on.
    void unplug(int board);
    // The board is back on new nodes, numbered from firstNode (by default the next free
    // numbers); a played board goes on being played.
    void plugIn(int board, int firstNode = -1);
    // The reads and writes that failed on nodes of unplugged boards.
    int transfersAfterUnplugging() const;
    // From now on every read and write on the board's nodes fails with the error (ETIMEDOUT,
    // EPIPE or EPROTO of a request that timed out, stalled or was garbled; ESHUTDOWN of a USB
    // port shut down), until it is called with 0.
    void failTransfers(int board, int error);
    // From now on the board's requests wait as the driver's do for a board that does not
    // answer: until it answers again (Nothing), when a waiting request goes through, or for
    // timeoutMs, when it fails with ETIMEDOUT (a failed transfer).
    void hang(int board, Hang requests, int timeoutMs = 0);
    // The requests waiting now.
    int hangingRequests() const;
    // The reads and writes failed so.
    int failedTransfers() const;
    // Those of them the thread tried.
    int failedTransfersIn(const QThread *thread) const;
    // The output reports, written to the node of the pins, that failed so, and those of them a
    // thread wrote within `milliseconds` of its failed one before.
    int failedOutputReports() const;
    int failedOutputReportsRetriedWithin(int milliseconds) const;
    // How often the kit opened the node of the board's pins.
    int timesOpened(int board) const;

    CIoWarriorKernel kernel() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};
