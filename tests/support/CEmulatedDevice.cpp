/*
 * Bytes the program writes come in through readyRead into readProgramBytes, which adds them to the
 * full record and to a buffer of unanswered bytes. answerRequests then finds the table's requests
 * in that buffer, answers each through send, and trims what is left. The table, the record and the
 * request list are filled and read only on the test's thread, through its event loop.
 */
#include "CEmulatedDevice.h"

#include <QDeadlineTimer>
#include <QSignalSpy>

CEmulatedDevice::CEmulatedDevice()
{
    // Without this connection nothing the program writes is recorded or answered.
    connect(&m_port, &QSerialPort::readyRead, this, &CEmulatedDevice::readProgramBytes);
}

bool CEmulatedDevice::open()
{
    if (!m_pty.start())
        return false;
    m_port.setPortName(m_pty.deviceEnd());
    return m_port.open(QIODevice::ReadWrite);
}

void CEmulatedDevice::unplug()
{
    m_port.close();
    m_pty.stop();
}

void CEmulatedDevice::addReply(const QByteArray &request, const QByteArray &reply)
{
    // A request that is added again gets one more queued reply rather than a second entry, so
    // answerRequests matches each request only once.
    for (Replies &entry : m_table) {
        if (entry.request == request) {
            entry.replies.append(reply);
            return;
        }
    }
    m_table.append({ request, { reply } });
}

void CEmulatedDevice::send(const QByteArray &bytes)
{
    m_port.write(bytes);
    m_port.flush();
}

bool CEmulatedDevice::waitForWritten(const QByteArray &bytes, int count, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // Waiting on the spy runs the event loop, which lets readProgramBytes record new bytes; the
    // count is checked again after each wait.
    QSignalSpy arrived(&m_port, &QSerialPort::readyRead);
    while (m_written.count(bytes) < count) {
        // On timeout the count is checked once more, so bytes that came with the last signal still
        // count.
        if (deadline.hasExpired() || !arrived.wait(int(deadline.remainingTime())))
            return m_written.count(bytes) >= count;
    }
    return true;
}

void CEmulatedDevice::readProgramBytes()
{
    const QByteArray bytes = m_port.readAll();
    m_written += bytes;
    m_unanswered += bytes;
    answerRequests();
    emit bytesArrived(bytes);
}

// Requests are found in the order the program wrote them, whichever comes first.
void CEmulatedDevice::answerRequests()
{
    // Its length bounds the unmatched tail that must be kept for a request split across two reads.
    int longestRequest = 0;
    for (const Replies &entry : m_table)
        longestRequest = qMax(longestRequest, entry.request.size());
    while (true) {
        Replies *first = nullptr;
        int firstAt = -1;
        for (Replies &entry : m_table) {
            const int at = m_unanswered.indexOf(entry.request);
            // The earliest match wins across all entries: with unanswered bytes "xAB" and requests
            // "B" and "AB", "AB" at 1 is answered, and its removal also takes the "B".
            if (at >= 0 && (firstAt < 0 || at < firstAt)) {
                first = &entry;
                firstAt = at;
            }
        }
        if (!first)
            break;
        // Everything up to the end of the match goes, including bytes before it that matched
        // nothing.
        m_unanswered.remove(0, firstAt + first->request.size());
        m_requests.append(first->request);
        const QByteArray reply
            = first->replies.size() > 1 ? first->replies.takeFirst() : first->replies.first();
        if (!reply.isEmpty())
            send(reply);
    }
    // Only the tail that may still begin a request is kept.
    if (m_unanswered.size() >= longestRequest)
        m_unanswered = m_unanswered.right(qMax(0, longestRequest - 1));
}
