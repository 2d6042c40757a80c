/*
 * Fakes an IO-Warrior board for tests on either of two routes, with the board's behaviour in one
 * mutex-guarded State shared by the fake and by the closures it hands out. On the kit route the
 * constructor installs a kit loader whose functions read and change State directly, with the State
 * pointer itself as the device handle. On the kernel driver route it installs a loader that opens
 * the kernel kit on fake nodes, which pass each report to State::answer. Every kit made locks a
 * share of m_kitsInUse into its closeDevice, so isInUse and the destructor can tell when the
 * program's device has let go.
 */
#include "CFakeIoWarriorBoard.h"

#include "CIoWarriorDevice.h"
#include "IoWarriorReports.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <optional>

// The test thread and the threads that run the kit's transfers both reach these fields, so each
// access takes the mutex.
struct CFakeIoWarriorBoard::State
{
    mutable QMutex mutex;
    int productId = NoBoard;
    quint32 inputs = IoWarriorReports::AllPinsHigh;
    // The levels the program's last output report set; a pin reads as inputs & latch, so a pin
    // that is low in either reads low.
    quint32 latch = IoWarriorReports::AllPinsHigh;
    int writeTimeout = 0;
    QList<QByteArray> reports;
    bool closed = false;
    bool silent = false;
    bool unplugged = false;
    int openAttempts = 0;
    int transfersWhileUnplugged = 0;
    int failingWith = 0;
    int pinReads = 0;
    CFailedTransfers failedTransfers;
    CFailedTransfers failedOutputReports;

    // True (and counted) while the board is away.
    bool isAway()
    {
        QMutexLocker locker(&mutex);
        // Only an unplugged board counts the transfer, so the count shows transfers tried while it
        // was away.
        if (unplugged)
            ++transfersWhileUnplugged;
        return unplugged;
    }

    // What the kit gives for a transfer that fails now: 0 for a board that stays, -1 for one
    // that is gone; nothing when none fails.
    std::optional<int> failure(bool outputReport)
    {
        QMutexLocker locker(&mutex);
        if (failingWith == 0)
            return std::nullopt;
        failedTransfers.add();
        if (outputReport)
            failedOutputReports.add();
        // An error that means the board is removed gives -1; any other gives 0, which is no
        // report.
        return failingWith == ENODEV || failingWith == ESHUTDOWN ? -1 : 0;
    }

    // The bytes read, 0 for a silent board.
    int read(char *buffer, int size)
    {
        QMutexLocker locker(&mutex);
        if (silent)
            return 0;
        ++pinReads;
        QByteArray report(size, '\0');
        const quint32 pins = inputs & latch;
        // With pins 0x000012FF and size 8, the buffer gets 00 FF 12 00 00 00 00 00: byte 0, the
        // report id, stays 0, and bytes 1 to 4 carry the pins low byte first. A size below 5 drops
        // the high bytes.
        for (int i = 0; i < 4 && i + 1 < size; ++i)
            report[i + 1] = static_cast<char>((pins >> (8 * i)) & 0xFF);
        std::copy(report.cbegin(), report.cend(), buffer);
        return size;
    }

    // The board behind the kernel's nodes: the node of the pins takes output reports without
    // their report id, the node of the special modes answers the request for all pins.
    QByteArray answer(int pipe, const QByteArray &report)
    {
        if (pipe == IoWarriorReports::OutputPipe) {
            // Reports for the pin node come without the id byte, so a zero id is put in front to
            // keep the reports and the latch in the kit route's layout.
            write(pipe, QByteArray(1, '\0').append(report).constData(), report.size() + 1);
            return {};
        }
        // Any other special-mode request goes unanswered.
        if (!report.startsWith(IoWarriorReports::readRequest(1)))
            return {};
        QByteArray pins(report.size(), '\0');
        if (read(pins.data(), pins.size()) == 0)
            return {};
        // The answer carries the request's report id in its first byte, in place of the zero that
        // read puts there.
        pins[0] = report.at(0);
        return pins;
    }

    void write(int pipe, const char *bytes, int length)
    {
        QMutexLocker locker(&mutex);
        // Writes on other pipes are neither recorded nor applied to the latch.
        if (pipe != IoWarriorReports::OutputPipe)
            return;
        const QByteArray report(bytes, length);
        reports.append(report);
        // The bytes the report holds set their pins; pins it does not reach stay high.
        latch = IoWarriorReports::AllPinsHigh;
        // A 3-byte report 00 0F F0 sets the low 16 bits to 0xF00F, while the upper 16 keep the
        // value AllPinsHigh gives them.
        for (int i = 0; i < 4 && i + 1 < length; ++i) {
            latch &= ~(quint32(0xFF) << (8 * i));
            latch |= quint32(quint8(report.at(i + 1))) << (8 * i);
        }
    }
};

CFakeIoWarriorBoard::CFakeIoWarriorBoard(int productId, Route route)
    : m_state(std::make_shared<State>())
{
    m_state->productId = productId;
    // The closures capture this copy, so State lives as long as any kit that holds it, even past
    // the fake.
    const std::shared_ptr<State> state = m_state;
    // Every kit made holds a share for as long as its device has it.
    const std::weak_ptr<int> kitsInUse = m_kitsInUse;
    if (route == Route::KernelDriver) {
        m_nodes = std::make_unique<CFakeIoWarriorNodes>();
        // With NoBoard the nodes get no board, so opening finds nothing.
        if (productId != NoBoard)
            m_nodes->play(
                m_nodes->addBoard(productId), [state](int pipe, const QByteArray &report) {
                    return state->answer(pipe, report);
                });
        const CIoWarriorKernel kernel = m_nodes->kernel();
        CIoWarriorDevice::setKitLoader([kernel, kitsInUse] {
            CIoWarriorKit kit = openKernelIoWarriorKit(kernel);
            // The kernel kit's own closeDevice is wrapped only to carry the share; it still closes
            // the handle.
            kit.closeDevice = [close = kit.closeDevice, inUse = kitsInUse.lock()](
                                  CIoWarriorKit::Handle handle) {
                close(handle);
            };
            return kit;
        });
        // The kit route's loader below is not installed on this route.
        return;
    }
    CIoWarriorDevice::setKitLoader([state, kitsInUse] {
        CIoWarriorKit kit;
        kit.openDevice = [state](const QString &) -> CIoWarriorKit::Handle {
            QMutexLocker locker(&state->mutex);
            ++state->openAttempts;
            // The State pointer doubles as the handle; nullptr, when there is no board or it is
            // unplugged, makes the open fail, and the attempt is counted either way.
            return state->productId == NoBoard || state->unplugged ? nullptr : state.get();
        };
        kit.getProductId = [state](CIoWarriorKit::Handle) { return state->productId; };
        kit.getSerialNumber = [](CIoWarriorKit::Handle) { return QStringLiteral("00001000"); };
        kit.readReport = [state](CIoWarriorKit::Handle, int, char *buffer, int size) {
            // The away check comes first, so a transfer on an unplugged board is counted there and
            // not among the failures.
            if (state->isAway())
                return -1;
            if (const std::optional<int> failed = state->failure(false))
                return *failed;
            return state->read(buffer, size);
        };
        kit.writeReport = [state](CIoWarriorKit::Handle, int pipe, const char *report, int length) {
            if (state->isAway())
                return -1;
            if (const std::optional<int> failed
                = state->failure(pipe == IoWarriorReports::OutputPipe))
                return *failed;
            state->write(pipe, report, length);
            // Returning the full length reports the whole report as written.
            return length;
        };
        kit.setWriteTimeout = [state](CIoWarriorKit::Handle, int milliseconds) {
            QMutexLocker locker(&state->mutex);
            state->writeTimeout = milliseconds;
        };
        kit.closeDevice = [state, inUse = kitsInUse.lock()](CIoWarriorKit::Handle) {
            QMutexLocker locker(&state->mutex);
            state->closed = true;
        };
        return kit;
    });
}

CFakeIoWarriorBoard::~CFakeIoWarriorBoard()
{
    // The device's threads end once the board answers and they are deleted.
    if (m_nodes && m_state->productId != NoBoard)
        m_nodes->hang(0, CFakeIoWarriorNodes::Hang::Nothing);
    // With the loader cleared, no later device gets a kit on this board.
    CIoWarriorDevice::setKitLoader({});
    constexpr int kDeviceEndsMs = 10000;
    QDeadlineTimer deadline(kDeviceEndsMs);
    // qWait runs the event loop so the device can be deleted and drop its kit's share; after 10 s
    // the wait gives up and warns.
    while (isInUse() && !deadline.hasExpired())
        QTest::qWait(1);
    if (isInUse())
        qWarning("CFakeIoWarriorBoard: the IO-Warrior device on the board outlives it");
}

void CFakeIoWarriorBoard::setInputs(quint32 word)
{
    QMutexLocker locker(&m_state->mutex);
    m_state->inputs = word;
}

void CFakeIoWarriorBoard::setSilent(bool silent)
{
    QMutexLocker locker(&m_state->mutex);
    m_state->silent = silent;
}

void CFakeIoWarriorBoard::unplug()
{
    // On the kernel route the nodes' board 0 goes away instead, and State's flag stays unchanged.
    if (m_nodes) {
        m_nodes->unplug(0);
        return;
    }
    QMutexLocker locker(&m_state->mutex);
    m_state->unplugged = true;
}

void CFakeIoWarriorBoard::plugIn()
{
    if (m_nodes) {
        m_nodes->plugIn(0);
        return;
    }
    QMutexLocker locker(&m_state->mutex);
    m_state->unplugged = false;
}

int CFakeIoWarriorBoard::transfersWhileUnplugged() const
{
    if (m_nodes)
        return m_nodes->transfersAfterUnplugging();
    QMutexLocker locker(&m_state->mutex);
    return m_state->transfersWhileUnplugged;
}

void CFakeIoWarriorBoard::failTransfers(int error)
{
    if (m_nodes) {
        m_nodes->failTransfers(0, error);
        return;
    }
    QMutexLocker locker(&m_state->mutex);
    m_state->failingWith = error;
}

void CFakeIoWarriorBoard::hang(CFakeIoWarriorNodes::Hang requests, int timeoutMs)
{
    // m_nodes exists only on the kernel driver route.
    m_nodes->hang(0, requests, timeoutMs);
}

int CFakeIoWarriorBoard::hangingRequests() const
{
    return m_nodes->hangingRequests();
}

int CFakeIoWarriorBoard::failedTransfers() const
{
    if (m_nodes)
        return m_nodes->failedTransfers();
    QMutexLocker locker(&m_state->mutex);
    return m_state->failedTransfers.count();
}

int CFakeIoWarriorBoard::failedTransfersIn(const QThread *thread) const
{
    if (m_nodes)
        return m_nodes->failedTransfersIn(thread);
    QMutexLocker locker(&m_state->mutex);
    return m_state->failedTransfers.countIn(thread);
}

int CFakeIoWarriorBoard::failedOutputReports() const
{
    if (m_nodes)
        return m_nodes->failedOutputReports();
    QMutexLocker locker(&m_state->mutex);
    return m_state->failedOutputReports.count();
}

int CFakeIoWarriorBoard::failedOutputReportsRetriedWithin(int milliseconds) const
{
    if (m_nodes)
        return m_nodes->failedOutputReportsRetriedWithin(milliseconds);
    QMutexLocker locker(&m_state->mutex);
    return m_state->failedOutputReports.retriedWithin(milliseconds);
}

int CFakeIoWarriorBoard::pinReads() const
{
    QMutexLocker locker(&m_state->mutex);
    return m_state->pinReads;
}

bool CFakeIoWarriorBoard::waitForPinReads(int count) const
{
    // The baseline is taken now, so only reads answered after the call count.
    const int until = pinReads() + count;
    return QTest::qWaitFor([this, until] { return pinReads() >= until; });
}

int CFakeIoWarriorBoard::openAttempts() const
{
    QMutexLocker locker(&m_state->mutex);
    return m_state->openAttempts;
}

QList<QByteArray> CFakeIoWarriorBoard::writtenReports() const
{
    QMutexLocker locker(&m_state->mutex);
    return m_state->reports;
}

int CFakeIoWarriorBoard::writeTimeoutMs() const
{
    QMutexLocker locker(&m_state->mutex);
    return m_state->writeTimeout;
}

bool CFakeIoWarriorBoard::isClosed() const
{
    QMutexLocker locker(&m_state->mutex);
    return m_state->closed;
}

bool CFakeIoWarriorBoard::isInUse() const
{
    // m_kitsInUse itself holds one share, so any count above 1 means a kit is still alive.
    return m_kitsInUse.use_count() > 1;
}
