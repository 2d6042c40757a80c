#include "CFakeIoWarriorNodes.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryDir>
#include <QThread>

#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
constexpr int kPipes = 2;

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
        int programEnd = -1;
        int testEnd = -1;
        IoWarriorNodeInfo info {};
        bool denied = false;
    };
    struct Board
    {
        Node nodes[kPipes];
        Player player;
    };

    QTemporaryDir root;
    mutable QMutex mutex;
    QList<Board> boards;
    // The descriptors the kit holds, with the node each one opened.
    QHash<int, IoWarriorNodeInfo> opened;
    int nextNode = 0;
    int wake[2] = { -1, -1 };
    QThread *player = nullptr;
    bool stopping = false;

    QString classFolder() const { return root.filePath(QStringLiteral("sys/class/usbmisc")); }
    QString deviceFolder() const { return root.filePath(QStringLiteral("dev")); }

    // Hands every report that reaches a played board's node to its player, until stopped.
    void answerReports()
    {
        QByteArray report(256, '\0');
        while (true) {
            QVector<pollfd> ends { { wake[0], POLLIN, 0 } };
            QVector<QPair<int, int>> playedNodes;
            {
                QMutexLocker locker(&mutex);
                if (stopping)
                    return;
                for (int board = 0; board < boards.size(); ++board) {
                    if (!boards[board].player)
                        continue;
                    for (int pipe = 0; pipe < kPipes; ++pipe) {
                        ends.append({ boards[board].nodes[pipe].testEnd, POLLIN, 0 });
                        playedNodes.append({ board, pipe });
                    }
                }
            }
            if (::poll(ends.data(), nfds_t(ends.size()), -1) <= 0)
                continue;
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
                Player player;
                {
                    QMutexLocker locker(&mutex);
                    player = boards[playedNodes[i - 1].first].player;
                }
                const QByteArray answer
                    = player(playedNodes[i - 1].second, report.left(int(received)));
                if (!answer.isEmpty())
                    (void)!::write(ends[i].fd, answer.constData(), size_t(answer.size()));
            }
        }
    }

    // Wakes the player thread to take up the boards as they are now.
    void wakePlayer() const
    {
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
    if (m_state->player) {
        {
            QMutexLocker locker(&m_state->mutex);
            m_state->stopping = true;
        }
        m_state->wakePlayer();
        m_state->player->wait();
        delete m_state->player;
    }
    for (const State::Board &board : qAsConst(m_state->boards)) {
        for (const State::Node &node : board.nodes) {
            ::close(node.programEnd);
            ::close(node.testEnd);
        }
    }
    ::close(m_state->wake[0]);
    ::close(m_state->wake[1]);
}

int CFakeIoWarriorNodes::reportSize(int productId, int pipe)
{
    switch (productId) {
    case 0x1500:
        return pipe == 0 ? 4 : 8;
    case 0x1501:
        return pipe == 0 ? 2 : 8;
    default:
        return pipe == 0 ? 7 : 64;
    }
}

int CFakeIoWarriorNodes::addBoard(int productId, Access access, int firstNode)
{
    QMutexLocker locker(&m_state->mutex);
    const int boardIndex = m_state->boards.size();
    if (firstNode < 0)
        firstNode = m_state->nextNode;
    m_state->nextNode = qMax(m_state->nextNode, firstNode + kPipes);

    // Laid out as sysfs has it: the class entry's device link leads to the USB interface,
    // whose folder sits in that of the USB device.
    const QString usbDevice
        = m_state->root.filePath(QStringLiteral("sys/devices/usb1/1-%1").arg(boardIndex + 1));
    writeFile(usbDevice + QStringLiteral("/idVendor"), "07c0\n");
    writeFile(usbDevice + QStringLiteral("/idProduct"),
        QByteArray::number(productId, 16).rightJustified(4, '0') + '\n');
    State::Board board;
    for (int pipe = 0; pipe < kPipes; ++pipe) {
        const QString usbInterface
            = usbDevice + QStringLiteral("/1-%1:1.%2").arg(boardIndex + 1).arg(pipe);
        writeFile(usbInterface + QStringLiteral("/bInterfaceNumber"),
            QByteArray("0") + char('0' + pipe) + '\n');
        const QString name = QStringLiteral("iowarrior%1").arg(firstNode + pipe);
        const QString entry = m_state->classFolder() + '/' + name;
        QDir().mkpath(entry);
        QFile::link(QDir(entry).relativeFilePath(usbInterface), entry + QStringLiteral("/device"));

        State::Node &node = board.nodes[pipe];
        node.path = m_state->deviceFolder() + QStringLiteral("/usb/") + name;
        writeFile(node.path, {});
        if (access == Access::GroupOnly) {
            constexpr gid_t kUsers = 100;
            (void)!::chown(QFile::encodeName(node.path).constData(), uid_t(-1), kUsers);
            QFile::setPermissions(node.path,
                QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
        } else {
            QFile::setPermissions(node.path, QFile::ReadOwner | QFile::WriteOwner);
        }
        int ends[2];
        ::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends);
        node.programEnd = ends[0];
        node.testEnd = ends[1];
        node.denied = access != Access::Granted;
        node.info.vendor = 0x07C0;
        node.info.product = quint32(productId);
        node.info.interfaceNumber = quint32(pipe);
        node.info.reportSize = quint32(reportSize(productId, pipe));
    }
    m_state->boards.append(board);
    return boardIndex;
}

int CFakeIoWarriorNodes::boardEnd(int board, int pipe) const
{
    QMutexLocker locker(&m_state->mutex);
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
        for (const State::Board &board : qAsConst(state->boards)) {
            for (const State::Node &node : board.nodes) {
                if (node.path != path)
                    continue;
                if (node.denied)
                    return -EACCES;
                const int descriptor = ::fcntl(node.programEnd, F_DUPFD_CLOEXEC, 0);
                ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) | O_NONBLOCK);
                state->opened.insert(descriptor, node.info);
                return descriptor;
            }
        }
        return -ENOENT;
    };
    kernel.readInfo = [state](int descriptor, IoWarriorNodeInfo *info) {
        QMutexLocker locker(&state->mutex);
        if (!state->opened.contains(descriptor))
            return false;
        *info = state->opened.value(descriptor);
        return true;
    };
    return kernel;
}
