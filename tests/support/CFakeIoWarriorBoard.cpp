#include "CFakeIoWarriorBoard.h"

#include "CIoWarriorDevice.h"
#include "IoWarriorReports.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>

struct CFakeIoWarriorBoard::State
{
    mutable QMutex mutex;
    int productId = NoBoard;
    quint32 inputs = IoWarriorReports::AllPinsHigh;
    quint32 latch = IoWarriorReports::AllPinsHigh;
    int writeTimeout = 0;
    QList<QByteArray> reports;
    bool closed = false;

    void read(char *buffer, int size)
    {
        QMutexLocker locker(&mutex);
        QByteArray report(size, '\0');
        const quint32 pins = inputs & latch;
        for (int i = 0; i < 4 && i + 1 < size; ++i)
            report[i + 1] = static_cast<char>((pins >> (8 * i)) & 0xFF);
        std::copy(report.cbegin(), report.cend(), buffer);
    }

    void write(int pipe, const char *bytes, int length)
    {
        QMutexLocker locker(&mutex);
        if (pipe != IoWarriorReports::OutputPipe)
            return;
        const QByteArray report(bytes, length);
        reports.append(report);
        // The bytes the report holds set their pins; pins it does not reach stay high.
        latch = IoWarriorReports::AllPinsHigh;
        for (int i = 0; i < 4 && i + 1 < length; ++i) {
            latch &= ~(quint32(0xFF) << (8 * i));
            latch |= quint32(quint8(report.at(i + 1))) << (8 * i);
        }
    }
};

CFakeIoWarriorBoard::CFakeIoWarriorBoard(int productId) : m_state(std::make_shared<State>())
{
    m_state->productId = productId;
    const std::shared_ptr<State> state = m_state;
    CIoWarriorDevice::setKitLoader([state] {
        CIoWarriorKit kit;
        kit.openDevice = [state]() -> CIoWarriorKit::Handle {
            return state->productId == NoBoard ? nullptr : state.get();
        };
        kit.getProductId = [state](CIoWarriorKit::Handle) { return state->productId; };
        kit.readReport = [state](CIoWarriorKit::Handle, int, char *buffer, int size) {
            state->read(buffer, size);
            return size;
        };
        kit.writeReport = [state](CIoWarriorKit::Handle, int pipe, const char *report, int length) {
            state->write(pipe, report, length);
            return length;
        };
        kit.setWriteTimeout = [state](CIoWarriorKit::Handle, int milliseconds) {
            QMutexLocker locker(&state->mutex);
            state->writeTimeout = milliseconds;
        };
        kit.closeDevice = [state](CIoWarriorKit::Handle) {
            QMutexLocker locker(&state->mutex);
            state->closed = true;
        };
        return kit;
    });
}

CFakeIoWarriorBoard::~CFakeIoWarriorBoard()
{
    CIoWarriorDevice::setKitLoader({});
}

void CFakeIoWarriorBoard::setInputs(quint32 word)
{
    QMutexLocker locker(&m_state->mutex);
    m_state->inputs = word;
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
