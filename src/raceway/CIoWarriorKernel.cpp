#include "CIoWarriorKernel.h"

#include "DetailLog.h"
#include "IoWarriorReports.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {
constexpr int kIoWarriorVendorId = 0x07C0;
constexpr int kPinPipe = 0;
constexpr int kSpecialModePipe = 1;
constexpr int kPipes = 2;
// No board has larger reports; a larger size is not a board's.
constexpr quint32 kLargestReport = 64;
// A board answers a request within milliseconds; one silent for a second no longer answers.
constexpr int kReadTimeoutMs = 1000;
// Pins a shorter output report leaves out stay high, as the board starts them.
constexpr char kPinsLeftHigh = '\xFF';
constexpr char kPinReportId = '\0';

// The nodes of one board, by the USB device that holds its interfaces.
struct BoardNodes
{
    QString usbDevice;
    QString serialNumber;
    int productId;
    QString path[kPipes];

    bool isComplete() const
    {
        return !path[kPinPipe].isEmpty() && !path[kSpecialModePipe].isEmpty();
    }
};

// The lines a user reads on the terminal, in the interface's language.
QString ioWarriorText(const char *text)
{
    return QCoreApplication::translate("CIoWarriorKernel", text);
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

int hexValueOf(const QString &path)
{
    bool ok = false;
    const int value = contentsOf(path).toInt(&ok, 16);
    return ok ? value : -1;
}

// The boards in the order of their nodes' numbers, which is the order the driver found them.
QList<BoardNodes> listBoards(const CIoWarriorKernel &kernel)
{
    const QString prefix = QStringLiteral("iowarrior");
    QList<QPair<int, QString>> nodes;
    const QDir classFolder(kernel.classFolder);
    for (const QString &name :
        classFolder.entryList({ prefix + '*' }, QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const int number = name.mid(prefix.size()).toInt(&ok);
        if (ok)
            nodes.append({ number, name });
    }
    std::sort(nodes.begin(), nodes.end());

    QList<BoardNodes> boards;
    for (const auto &node : nodes) {
        const QString usbInterface
            = QFileInfo(classFolder.filePath(node.second + QStringLiteral("/device")))
                  .canonicalFilePath();
        if (usbInterface.isEmpty())
            continue;
        const QString usbDevice = QFileInfo(usbInterface).path();
        const int pipe = hexValueOf(usbInterface + QStringLiteral("/bInterfaceNumber"));
        if (hexValueOf(usbDevice + QStringLiteral("/idVendor")) != kIoWarriorVendorId || pipe < 0
            || pipe >= kPipes)
            continue;
        auto board = std::find_if(boards.begin(), boards.end(),
            [&usbDevice](const BoardNodes &known) { return known.usbDevice == usbDevice; });
        if (board == boards.end())
            board = boards.insert(boards.end(),
                BoardNodes { usbDevice,
                    QString::fromLatin1(contentsOf(usbDevice + QStringLiteral("/serial"))),
                    hexValueOf(usbDevice + QStringLiteral("/idProduct")), {} });
        board->path[pipe] = kernel.deviceFolder + QStringLiteral("/usb/") + node.second;
    }
    return boards;
}

void reportUnopenable(const QString &path, int error)
{
    if (error == EACCES || error == EPERM) {
        // Joining root's group would give far more than the board, so only a group that
        // is not root's and may read and write the node is worth joining.
        const QFileInfo node(path);
        const bool groupMayUse
            = node.groupId() != 0 && node.permission(QFile::ReadGroup | QFile::WriteGroup);
        const QString remedy = groupMayUse
            ? ioWarriorText("Nehmen Sie den Benutzer in die Gruppe \"%1\" auf und melden Sie "
                            "sich neu an.")
                  .arg(node.group())
            : ioWarriorText("Geben Sie die Boards mit einer udev-Regel einer Gruppe des "
                            "Benutzers (README, \"IO-Warrior boards\").");
        qWarning().noquote() << ioWarriorText("Ein IO-Warrior-Board ist angeschlossen, aber "
                                              "dieser Benutzer darf %1 nicht lesen und "
                                              "schreiben. %2")
                                    .arg(path, remedy);
        return;
    }
    qWarning().noquote() << ioWarriorText("Das IO-Warrior-Board %1 lässt sich nicht öffnen: %2")
                                .arg(path, QString::fromLocal8Bit(std::strerror(error)));
}

// The errors with which the driver fails every request once the board is unplugged (or its USB
// port shut down). Others (a synchronous request of the IO-Warrior24 and 40 that timed out,
// stalled or was garbled on the wire) come and go while the board stays.
bool meansBoardGone(ssize_t error)
{
    return error == -ENODEV || error == -ESHUTDOWN;
}

// One board opened through its two nodes. The descriptors and sizes never change once it is
// open, so the polling thread and the GUI thread may read and write it at once: each call
// moves one whole report, and a report another caller took first is waited for again.
class CKernelBoard
{
public:
    static std::unique_ptr<CKernelBoard> open(
        const CIoWarriorKernel &kernel, const BoardNodes &nodes)
    {
        std::unique_ptr<CKernelBoard> board(new CKernelBoard(kernel, nodes.serialNumber));
        for (int pipe = 0; pipe < kPipes; ++pipe) {
            const QString &path = nodes.path[pipe];
            board->m_path[pipe] = path;
            board->m_descriptor[pipe] = kernel.openNode(path);
            if (board->m_descriptor[pipe] < 0) {
                reportUnopenable(path, -board->m_descriptor[pipe]);
                return nullptr;
            }
            IoWarriorNodeInfo info {};
            if (!kernel.readInfo(board->m_descriptor[pipe], &info) || info.reportSize == 0
                || info.reportSize > kLargestReport) {
                qCWarning(detailLog).noquote()
                    << QStringLiteral("openIoWarriorKit: %1 gives no report size").arg(path);
                return nullptr;
            }
            board->m_reportSize[pipe] = int(info.reportSize);
            if (pipe == kPinPipe)
                board->m_productId = int(info.product);
        }
        qDebug().noquote() << QStringLiteral("openIoWarriorKit: IO-Warrior 0x%1 on %2 and %3")
                                  .arg(QString::number(board->m_productId, 16), nodes.path[0],
                                      nodes.path[1]);
        return board;
    }

    ~CKernelBoard()
    {
        for (int descriptor : m_descriptor) {
            if (descriptor >= 0)
                ::close(descriptor);
        }
    }
    CKernelBoard(const CKernelBoard &) = delete;
    CKernelBoard &operator=(const CKernelBoard &) = delete;

    int productId() const { return m_productId; }
    QString serialNumber() const { return m_serialNumber; }
    void setWriteTimeout(int milliseconds) { m_writeTimeoutMs = milliseconds; }

    int read(int pipe, char *buffer, int size) const
    {
        if (!isPipe(pipe) || size <= 0)
            return -1;
        QByteArray report(m_reportSize[pipe], '\0');
        const ssize_t received = transfer(pipe, POLLIN, kReadTimeoutMs, [this, &report](int node) {
            return m_readNode(node, report.data(), size_t(report.size()));
        });
        if (received <= 0)
            return int(received);
        report.truncate(int(received));
        if (pipe == kPinPipe)
            report.prepend(kPinReportId);
        const int copied = qMin(size, report.size());
        std::copy_n(report.constData(), copied, buffer);
        return copied;
    }

    int write(int pipe, const char *report, int length) const
    {
        if (!isPipe(pipe) || length <= 0)
            return -1;
        // The driver takes whole reports of the node's size only.
        QByteArray sent
            = pipe == kPinPipe ? QByteArray(report + 1, length - 1) : QByteArray(report, length);
        sent
            = sent.leftJustified(m_reportSize[pipe], pipe == kPinPipe ? kPinsLeftHigh : '\0', true);
        if (pipe == kSpecialModePipe && !dropLateAnswers())
            return -1;
        const ssize_t written = transfer(pipe, POLLOUT, m_writeTimeoutMs, [this, &sent](int node) {
            return m_writeNode(node, sent.constData(), size_t(sent.size()));
        });
        if (written < 0)
            return -1;
        return written == sent.size() ? length : 0;
    }

private:
    CKernelBoard(const CIoWarriorKernel &kernel, const QString &serialNumber)
        : m_readNode(kernel.readNode), m_writeNode(kernel.writeNode), m_serialNumber(serialNumber)
    { }

    static bool isPipe(int pipe) { return pipe >= 0 && pipe < kPipes; }

    // An answer that came after its request stopped waiting stays queued in the node, and the
    // next request would take it for its own: whatever is queued goes before each request.
    // False when the board is gone.
    bool dropLateAnswers() const
    {
        QByteArray late(m_reportSize[kSpecialModePipe], '\0');
        ssize_t dropped = 0;
        do {
            dropped = m_readNode(m_descriptor[kSpecialModePipe], late.data(), size_t(late.size()));
        } while (dropped > 0 || dropped == -EINTR);
        if (dropped != -EAGAIN)
            logPassingError(kSpecialModePipe, dropped);
        return !meansBoardGone(dropped);
    }

    // The first time an error that leaves the board attached comes on a node; the request it
    // failed counts as unanswered and the next one tries again.
    void logPassingError(int pipe, ssize_t error) const
    {
        if (meansBoardGone(error))
            return;
        {
            QMutexLocker locker(&m_loggedLock);
            if (m_loggedErrors.contains(int(error)))
                return;
            m_loggedErrors.insert(int(error));
        }
        qCWarning(detailLog).noquote()
            << QStringLiteral("openIoWarriorKit: %1: %2; the request counts as "
                              "unanswered and is tried again (logged once)")
                   .arg(m_path[pipe], QString::fromLocal8Bit(std::strerror(int(-error))));
    }

    // Moves one report, waiting at most timeoutMs while the node has none to give or cannot
    // take one yet (another caller may have taken the report it was ready with). 0 when the
    // time ran out or an error left the board attached, -1 when the board is gone.
    template<typename Move>
    ssize_t transfer(int pipe, short readiness, int timeoutMs, const Move &move) const
    {
        const QDeadlineTimer deadline(timeoutMs);
        pollfd node { m_descriptor[pipe], readiness, 0 };
        while (true) {
            const ssize_t moved = move(node.fd);
            if (moved >= 0)
                return moved;
            if (moved == -EINTR)
                continue;
            if (moved != -EAGAIN) {
                logPassingError(pipe, moved);
                return meansBoardGone(moved) ? -1 : 0;
            }
            if (deadline.hasExpired())
                return 0;
            const int ready = ::poll(&node, 1, int(deadline.remainingTime()));
            if (ready < 0 && errno != EINTR)
                return -1;
            if (ready == 0)
                return 0;
        }
    }

    const std::function<ssize_t(int, char *, size_t)> m_readNode;
    const std::function<ssize_t(int, const char *, size_t)> m_writeNode;
    const QString m_serialNumber;
    QString m_path[kPipes];
    int m_descriptor[kPipes] = { -1, -1 };
    int m_reportSize[kPipes] = { 0, 0 };
    int m_productId = 0;
    // Until a caller sets one, writes wait as long as reads.
    std::atomic<int> m_writeTimeoutMs { kReadTimeoutMs };
    mutable QMutex m_loggedLock;
    mutable QSet<int> m_loggedErrors;
};

CKernelBoard *boardOf(CIoWarriorKit::Handle handle)
{
    return static_cast<CKernelBoard *>(handle);
}
} // namespace

CIoWarriorKernel systemIoWarriorKernel()
{
    CIoWarriorKernel kernel;
    kernel.openNode = [](const QString &path) {
        const int descriptor
            = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        return descriptor >= 0 ? descriptor : -errno;
    };
    kernel.readInfo = [](int descriptor, IoWarriorNodeInfo *info) {
        return ::ioctl(descriptor, IoWarriorGetInfo, info) == 0;
    };
    kernel.readNode = [](int descriptor, char *buffer, size_t size) -> ssize_t {
        const ssize_t received = ::read(descriptor, buffer, size);
        return received >= 0 ? received : -errno;
    };
    kernel.writeNode = [](int descriptor, const char *bytes, size_t size) -> ssize_t {
        const ssize_t written = ::write(descriptor, bytes, size);
        return written >= 0 ? written : -errno;
    };
    return kernel;
}

CIoWarriorKit openKernelIoWarriorKit(const CIoWarriorKernel &kernel)
{
    CIoWarriorKit kit;
    kit.openDevice = [kernel](const QString &serialNumber) -> CIoWarriorKit::Handle {
        QList<BoardNodes> boards = listBoards(kernel);
        // The board met before comes first, wherever the driver lists it now; but any board
        // whose pins the program reads comes before one it cannot read.
        std::stable_partition(
            boards.begin(), boards.end(), [&serialNumber](const BoardNodes &board) {
                return !serialNumber.isEmpty() && board.serialNumber == serialNumber;
            });
        std::stable_partition(boards.begin(), boards.end(), [](const BoardNodes &board) {
            return IoWarriorReports::readReportSize(board.productId) > 0;
        });
        for (const BoardNodes &nodes : qAsConst(boards)) {
            if (!nodes.isComplete())
                continue;
            if (std::unique_ptr<CKernelBoard> board = CKernelBoard::open(kernel, nodes))
                return board.release();
        }
        return nullptr;
    };
    kit.getProductId = [](CIoWarriorKit::Handle handle) { return boardOf(handle)->productId(); };
    kit.getSerialNumber
        = [](CIoWarriorKit::Handle handle) { return boardOf(handle)->serialNumber(); };
    kit.readReport = [](CIoWarriorKit::Handle handle, int pipe, char *buffer, int size) {
        return boardOf(handle)->read(pipe, buffer, size);
    };
    kit.writeReport = [](CIoWarriorKit::Handle handle, int pipe, const char *report, int length) {
        return boardOf(handle)->write(pipe, report, length);
    };
    kit.setWriteTimeout = [](CIoWarriorKit::Handle handle, int milliseconds) {
        boardOf(handle)->setWriteTimeout(milliseconds);
    };
    kit.closeDevice = [](CIoWarriorKit::Handle handle) { delete boardOf(handle); };
    return kit;
}
