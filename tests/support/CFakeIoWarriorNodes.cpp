/*
 * Builds a throwaway sysfs and /dev tree in a temporary folder for fake IO-Warrior boards, and
 * hands the kit a CIoWarriorKernel whose functions act on that tree. All state sits in one State
 * behind a mutex. State is shared by shared_ptr with the kernel functions and the player thread,
 * so each of them keeps it alive. On open, the kit gets a duplicate of a node's program end.
 * transfer runs each read and write past the board's hang, unplug and injected-failure settings
 * before the real socket call. Reports to a played board go to the player thread, which rebuilds
 * its poll set each time wakePlayer writes to the wake pipe.
 */
#include "CFakeIoWarriorNodes.h"

#include "IoWarriorReports.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QWaitCondition>

#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// Two nodes per board, one per interface; pipe numbers 0 and 1 index Board::nodes.
constexpr int kPipes = 2;

// Makes the parent folders first. The file is not opened at all when that fails, and the result is
// true only when every byte was written.
bool writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly)
        && file.write(contents) == contents.size();
}
} // namespace

struct CFakeIoWarriorNodes::State
{
    struct Node
    {
        QString path;
        // Kit descriptors are duplicated from programEnd, while testEnd is what the test or the
        // player reads and writes. Both are -1 before layOut and after unplug.
        int programEnd = -1;
        int testEnd = -1;
        IoWarriorNodeInfo info {};
        // Set for both Denied and GroupOnly, so openNode refuses either with EACCES.
        bool denied = false;
    };
    struct Board
    {
        int productId = 0;
        Access access = Access::Granted;
        bool plugged = true;
        Node nodes[kPipes];
        Player player;
        // The error every transfer on the board fails with; 0 lets them through.
        int failingWith = 0;
        Hang hang = Hang::Nothing;
        int hangTimeoutMs = 0;
        // Raised by openNode only for opens of the pin node, pipe 0.
        int timesOpened = 0;
    };
    struct Opened
    {
        IoWarriorNodeInfo info;
        int board;
    };

    // Holds sys/ and dev/. As a QTemporaryDir it is removed with State, which may outlive the fake
    // while a kernel copy or the player still holds it.
    QTemporaryDir root;
    mutable QMutex mutex;
    // Wakes the requests that wait for a board that hangs.
    QWaitCondition answered;
    int hangingRequests = 0;
    QList<Board> boards;
    // The descriptors the kit holds, with the node each one opened.
    QHash<int, Opened> opened;
    // Those of boards that were unplugged since.
    QSet<int> vanished;
    // Counts only the ENODEV failures on vanished descriptors; injected failures go to
    // injectedFailures.
    int failedTransfers = 0;
    CFailedTransfers injectedFailures;
    CFailedTransfers failedOutputReports;
    // The socket pairs of nodes that vanished; the player may still be waiting on them.
    QList<int> retiredEnds;
    int nextNode = 0;
    // Non-blocking pipe made by the constructor: the player polls [0], and wakePlayer writes to
    // [1].
    int wake[2] = { -1, -1 };
    QThread *player = nullptr;
    // Set only by the destructor. It makes hangs() false so waiting requests leave, and it ends
    // the player loop.
    bool stopping = false;

    // Laid out as sysfs has it: the class entry's device link leads to the USB interface,
    // whose folder sits in that of the USB device. With the mutex held.
    void layOut(int boardIndex, int firstNode)
    {
        if (firstNode < 0)
            firstNode = nextNode;
        // Worked: two default boards get iowarrior0/1 and 2/3. addBoard(..., 5) then gives 5/6 and
        // sets nextNode to 7, so a later default board takes 7/8.
        nextNode = qMax(nextNode, firstNode + kPipes);
        Board &board = boards[boardIndex];
        const QString device = usbDevice(boardIndex);
        writeFile(device + QStringLiteral("/idVendor"), "07c0\n");
        // Four hex digits, zero-padded: 0x1500 gives "1500\n", 0x12 gives "0012\n".
        writeFile(device + QStringLiteral("/idProduct"),
            QByteArray::number(board.productId, 16).rightJustified(4, '0') + '\n');
        writeFile(device + QStringLiteral("/serial"), serialNumber(boardIndex).toLatin1() + '\n');
        for (int pipe = 0; pipe < kPipes; ++pipe) {
            // For board 0, pipe 1 this is usb1/1-1/1-1:1.1.
            const QString usbInterface
                = device + QStringLiteral("/1-%1:1.%2").arg(boardIndex + 1).arg(pipe);
            writeFile(usbInterface + QStringLiteral("/bInterfaceNumber"),
                QByteArray("0") + char('0' + pipe) + '\n');
            const QString name = QStringLiteral("iowarrior%1").arg(firstNode + pipe);
            const QString entry = classFolder() + '/' + name;
            QDir().mkpath(entry);
            // The link is relative, so the class entry resolves inside the temporary folder.
            QFile::link(
                QDir(entry).relativeFilePath(usbInterface), entry + QStringLiteral("/device"));

            Node &node = board.nodes[pipe];
            node.path = deviceFolder() + QStringLiteral("/usb/") + name;
            // An empty file: openNode matches its path and never opens it, so only its existence
            // and mode matter.
            writeFile(node.path, {});
            if (board.access == Access::GroupOnly) {
                constexpr gid_t kUsers = 100;
                (void)!::chown(QFile::encodeName(node.path).constData(), uid_t(-1), kUsers);
                QFile::setPermissions(node.path,
                    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
            } else {
                QFile::setPermissions(node.path, QFile::ReadOwner | QFile::WriteOwner);
            }
            // Each layOut makes a fresh pair, so a board plugged in again never reuses the ends
            // that unplug retired.
            int ends[2];
            ::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends);
            node.programEnd = ends[0];
            node.testEnd = ends[1];
            node.denied = board.access != Access::Granted;
            node.info.vendor = 0x07C0;
            node.info.product = quint32(board.productId);
            node.info.interfaceNumber = quint32(pipe);
            node.info.reportSize = quint32(reportSize(board.productId, pipe));
        }
        board.plugged = true;
    }

    QString usbDevice(int board) const
    {
        return root.filePath(QStringLiteral("sys/devices/usb1/1-%1").arg(board + 1));
    }
    static QString serialNumber(int board)
    {
        // Eight uppercase hex digits: board 2 gives "00001002".
        return QStringLiteral("%1").arg(0x1000 + board, 8, 16, QLatin1Char('0')).toUpper();
    }
    // The bytes moved, or -errno; with ENODEV on a node whose board was unplugged. A request
    // (a write) to a board that hangs waits first.
    template<typename Move> ssize_t transfer(int descriptor, bool request, const Move &move)
    {
        {
            // The checks run in this order under the lock: a request's hang, then unplugging, then
            // an injected error. Only a transfer that passes all three reaches the socket.
            QMutexLocker locker(&mutex);
            const auto node = opened.constFind(descriptor);
            // A failure counts as an output report only for a write on the pin pipe.
            const bool outputReport = request && node != opened.constEnd()
                && int(node->info.interfaceNumber) == IoWarriorReports::OutputPipe;
            if (request && node != opened.constEnd()
                && !answeredInTime(node->board, int(node->info.interfaceNumber)))
                return injectedFailure(ETIMEDOUT, outputReport);
            // A request that waited through an unplug lands here, because hangs() is false for an
            // unplugged board, so it ends with ENODEV rather than ETIMEDOUT.
            if (vanished.contains(descriptor)) {
                ++failedTransfers;
                return -ENODEV;
            }
            if (node != opened.constEnd() && boards[node->board].failingWith != 0)
                return injectedFailure(boards[node->board].failingWith, outputReport);
        }
        // Runs with the mutex released, so the player and the test can take it meanwhile. The
        // kit's descriptors are non-blocking, so a read with nothing queued returns -EAGAIN.
        const ssize_t moved = move();
        return moved >= 0 ? moved : -errno;
    }

    // With the mutex held.
    bool hangs(int board, int pipe) const
    {
        const Hang hang = boards[board].hang;
        // Outputs hangs only writes on pipe 0, and Requests hangs writes on either pipe. A
        // stopping fake or an unplugged board never hangs.
        return !stopping && boards[board].plugged
            && (hang == Hang::Requests || (hang == Hang::Outputs && pipe == 0));
    }

    // With the mutex held, which the wait lets go: false when the board still hangs once its
    // timeout has passed.
    bool answeredInTime(int board, int pipe)
    {
        // A timeout of 0 is already expired, so with hang(board, mode) a hanging request fails at
        // once with ETIMEDOUT.
        const QDeadlineTimer timeout(boards[board].hangTimeoutMs);
        ++hangingRequests;
        while (hangs(board, pipe) && !timeout.hasExpired())
            answered.wait(&mutex, timeout);
        --hangingRequests;
        // Also true when the board was unplugged or the fake is stopping; the checks that follow
        // handle those cases.
        return !hangs(board, pipe);
    }

    // With the mutex held.
    ssize_t injectedFailure(int error, bool outputReport)
    {
        // Records the calling thread and the time, which failedTransfersIn and
        // failedOutputReportsRetriedWithin read back.
        injectedFailures.add();
        if (outputReport)
            failedOutputReports.add();
        return -error;
    }

    QString classFolder() const { return root.filePath(QStringLiteral("sys/class/usbmisc")); }
    QString deviceFolder() const { return root.filePath(QStringLiteral("dev")); }

    // Hands every report that reaches a played board's node to its player, until stopped.
    void answerReports()
    {
        QByteArray report(256, '\0');
        while (true) {
            // Rebuilt each round from the boards as they are now, so a board that is played,
            // unplugged or plugged in again is taken up after the next wake. Index 0 is always the
            // wake pipe, so playedNodes[i - 1] names ends[i].
            QVector<pollfd> ends { { wake[0], POLLIN, 0 } };
            QVector<QPair<int, int>> playedNodes;
            {
                QMutexLocker locker(&mutex);
                if (stopping)
                    return;
                for (int board = 0; board < boards.size(); ++board) {
                    if (!boards[board].player || !boards[board].plugged)
                        continue;
                    for (int pipe = 0; pipe < kPipes; ++pipe) {
                        ends.append({ boards[board].nodes[pipe].testEnd, POLLIN, 0 });
                        playedNodes.append({ board, pipe });
                    }
                }
            }
            // Waits with no timeout, until a report or wakePlayer ends it. A failed poll just
            // rebuilds the set and polls again.
            if (::poll(ends.data(), nfds_t(ends.size()), -1) <= 0)
                continue;
            // On a wake the non-blocking pipe is drained until empty. Pending reports are left for
            // the next round, where they are still readable.
            if (ends[0].revents) {
                char drained[16];
                while (::read(wake[0], drained, sizeof drained) > 0) { }
                continue;
            }
            for (int i = 1; i < ends.size(); ++i) {
                if (!(ends[i].revents & POLLIN))
                    continue;
                const ssize_t received = ::read(ends[i].fd, report.data(), size_t(report.size()));
                if (received <= 0)
                    continue;
                // The player is copied under the lock and called without it, so a slow player does
                // not hold up transfers or the test.
                Player player;
                {
                    QMutexLocker locker(&mutex);
                    player = boards[playedNodes[i - 1].first].player;
                }
                const QByteArray answer
                    = player(playedNodes[i - 1].second, report.left(int(received)));
                // A non-empty answer goes back on the same test end, so the kit reads it from its
                // descriptor for that node.
                if (!answer.isEmpty())
                    (void)!::write(ends[i].fd, answer.constData(), size_t(answer.size()));
            }
        }
    }

    // Wakes the player thread to take up the boards as they are now.
    void wakePlayer() const
    {
        // One byte is enough: the player drains the whole pipe, so several wakes before it runs
        // lead to a single rebuild.
        const char byte = 0;
        (void)!::write(wake[1], &byte, 1);
    }
};

CFakeIoWarriorNodes::CFakeIoWarriorNodes() : m_state(std::make_shared<State>())
{
    ::pipe2(m_state->wake, O_CLOEXEC | O_NONBLOCK);
}

CFakeIoWarriorNodes::~CFakeIoWarriorNodes()
{
    {
        // Stopping is set before any wakeup, so waiting requests find hangs() false and the player
        // returns at its next check.
        QMutexLocker locker(&m_state->mutex);
        m_state->stopping = true;
    }
    m_state->answered.wakeAll();
    if (m_state->player) {
        m_state->wakePlayer();
        // Joined before any end is closed, so the player never polls or writes an end that is
        // closed under it.
        m_state->player->wait();
        delete m_state->player;
    }
    for (const State::Board &board : qAsConst(m_state->boards)) {
        for (const State::Node &node : board.nodes) {
            ::close(node.programEnd);
            ::close(node.testEnd);
        }
    }
    // Retired ends are closed only here, because the player may have been polling them when their
    // board went.
    for (int end : qAsConst(m_state->retiredEnds))
        ::close(end);
    ::close(m_state->wake[0]);
    ::close(m_state->wake[1]);
}

int CFakeIoWarriorNodes::reportSize(int productId, int pipe)
{
    switch (productId) {
    case 0x1500:
        return pipe == 0 ? 4 : 8;
    case 0x1501:
    case 0x158a:
        return pipe == 0 ? 2 : 8;
    // Any id not listed, such as 0x1502, gets 7 bytes on pipe 0 and 64 on pipe 1.
    default:
        return pipe == 0 ? 7 : 64;
    }
}

int CFakeIoWarriorNodes::addBoard(int productId, Access access, int firstNode)
{
    QMutexLocker locker(&m_state->mutex);
    State::Board board;
    board.productId = productId;
    board.access = access;
    m_state->boards.append(board);
    m_state->layOut(m_state->boards.size() - 1, firstNode);
    return m_state->boards.size() - 1;
}

void CFakeIoWarriorNodes::unplug(int board)
{
    // A request that waits for the board ends as the board goes.
    m_state->answered.wakeAll();
    {
        QMutexLocker locker(&m_state->mutex);
        State::Board &unplugged = m_state->boards[board];
        unplugged.plugged = false;
        // Marks every descriptor the kit still holds on this board as vanished, so its reads and
        // writes fail with ENODEV although its socket stays open.
        for (auto opened = m_state->opened.cbegin(); opened != m_state->opened.cend(); ++opened) {
            if (opened->board == board)
                m_state->vanished.insert(opened.key());
        }
        for (State::Node &node : unplugged.nodes) {
            QDir(m_state->classFolder() + '/' + QFileInfo(node.path).fileName())
                .removeRecursively();
            QFile::remove(node.path);
            // The ends stay open in retiredEnds, and the node is cleared to -1 so nothing later
            // takes them for the board's live ends.
            m_state->retiredEnds << node.programEnd << node.testEnd;
            node.programEnd = node.testEnd = -1;
        }
        QDir(m_state->usbDevice(board)).removeRecursively();
    }
    m_state->wakePlayer();
}

void CFakeIoWarriorNodes::plugIn(int board, int firstNode)
{
    {
        QMutexLocker locker(&m_state->mutex);
        // New nodes and socket pairs; the player, hang, failure settings and timesOpened are kept,
        // and earlier descriptors stay vanished.
        m_state->layOut(board, firstNode);
    }
    m_state->wakePlayer();
}

int CFakeIoWarriorNodes::transfersAfterUnplugging() const
{
    QMutexLocker locker(&m_state->mutex);
    // Counts ENODEV after unplugging only, not the failures of failTransfers or of a hang.
    return m_state->failedTransfers;
}

void CFakeIoWarriorNodes::failTransfers(int board, int error)
{
    QMutexLocker locker(&m_state->mutex);
    m_state->boards[board].failingWith = error;
}

void CFakeIoWarriorNodes::hang(int board, Hang requests, int timeoutMs)
{
    {
        QMutexLocker locker(&m_state->mutex);
        m_state->boards[board].hang = requests;
        m_state->boards[board].hangTimeoutMs = timeoutMs;
    }
    // Wakes requests that are already waiting, so setting Hang::Nothing lets them through at once.
    m_state->answered.wakeAll();
}

int CFakeIoWarriorNodes::hangingRequests() const
{
    QMutexLocker locker(&m_state->mutex);
    return m_state->hangingRequests;
}

int CFakeIoWarriorNodes::failedTransfers() const
{
    QMutexLocker locker(&m_state->mutex);
    // The failures of failTransfers and of timed-out hangs, over all threads.
    return m_state->injectedFailures.count();
}

int CFakeIoWarriorNodes::failedTransfersIn(const QThread *thread) const
{
    QMutexLocker locker(&m_state->mutex);
    return m_state->injectedFailures.countIn(thread);
}

int CFakeIoWarriorNodes::failedOutputReports() const
{
    QMutexLocker locker(&m_state->mutex);
    return m_state->failedOutputReports.count();
}

int CFakeIoWarriorNodes::failedOutputReportsRetriedWithin(int milliseconds) const
{
    QMutexLocker locker(&m_state->mutex);
    // Counts successive failures of the same thread that came less than the given time apart.
    return m_state->failedOutputReports.retriedWithin(milliseconds);
}

int CFakeIoWarriorNodes::timesOpened(int board) const
{
    QMutexLocker locker(&m_state->mutex);
    return m_state->boards.at(board).timesOpened;
}

QString CFakeIoWarriorNodes::serialNumber(int board) const
{
    return State::serialNumber(board);
}

int CFakeIoWarriorNodes::boardEnd(int board, int pipe) const
{
    QMutexLocker locker(&m_state->mutex);
    // -1 while the board is unplugged.
    return m_state->boards.at(board).nodes[pipe].testEnd;
}

QString CFakeIoWarriorNodes::nodePath(int board, int pipe) const
{
    QMutexLocker locker(&m_state->mutex);
    return m_state->boards.at(board).nodes[pipe].path;
}

void CFakeIoWarriorNodes::play(int board, const Player &player)
{
    {
        QMutexLocker locker(&m_state->mutex);
        m_state->boards[board].player = player;
    }
    // The first play starts the single player thread, which holds its own share of State. Later
    // calls only swap the player and wake the thread.
    if (!m_state->player) {
        const std::shared_ptr<State> state = m_state;
        m_state->player = QThread::create([state] { state->answerReports(); });
        m_state->player->start();
    }
    m_state->wakePlayer();
}

CIoWarriorKernel CFakeIoWarriorNodes::kernel() const
{
    CIoWarriorKernel kernel;
    kernel.classFolder = m_state->classFolder();
    kernel.deviceFolder = m_state->deviceFolder();
    const std::shared_ptr<State> state = m_state;
    kernel.openNode = [state](const QString &path) {
        QMutexLocker locker(&state->mutex);
        for (int board = 0; board < state->boards.size(); ++board) {
            for (const State::Node &node : state->boards[board].nodes) {
                // Looks only at plugged boards, so the path of an unplugged board gives ENOENT.
                if (node.path != path || !state->boards[board].plugged)
                    continue;
                if (node.denied)
                    return -EACCES;
                if (&node == &state->boards[board].nodes[0])
                    ++state->boards[board].timesOpened;
                // Each open gets its own duplicate of the node's program end, so several
                // descriptors can share one node, each tracked in opened.
                const int descriptor = ::fcntl(node.programEnd, F_DUPFD_CLOEXEC, 0);
                ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) | O_NONBLOCK);
                // The number of a descriptor the kit closed may come again.
                state->vanished.remove(descriptor);
                state->opened.insert(descriptor, { node.info, board });
                return descriptor;
            }
        }
        return -ENOENT;
    };
    kernel.readInfo = [state](int descriptor, IoWarriorNodeInfo *info) {
        QMutexLocker locker(&state->mutex);
        // Only descriptors that openNode gave out have info.
        if (!state->opened.contains(descriptor))
            return false;
        *info = state->opened.value(descriptor).info;
        return true;
    };
    kernel.readNode = [state](int descriptor, char *buffer, size_t size) {
        // A read is never a request, so it never waits for a hanging board.
        return state->transfer(
            descriptor, false, [&] { return ::read(descriptor, buffer, size); });
    };
    // A request that ends after the test's end of the node has gone must not end the process.
    kernel.writeNode = [state](int descriptor, const char *bytes, size_t size) {
        return state->transfer(
            descriptor, true, [&] { return ::send(descriptor, bytes, size, MSG_NOSIGNAL); });
    };
    return kernel;
}
