/*
 * Plays the race-control library for CRaceControl through a loader that builds a
 * CRaceControlLibrary of lambdas over a shared State. Bytes fed to rxData are assembled into
 * fixed-length event packets, which getEvent hands out in order, and getTxDat serves queued bytes
 * per box. The setters change State in place, so they also act on a library that is already
 * loaded. The recorders keep every openBox call and every received byte.
 */
#include "CFakeRaceControlLibrary.h"

#include "CRaceControl.h"

#include <QHash>
#include <QMap>

#include <algorithm>

namespace {
constexpr quint8 kPacketStart = 0xA5;
// A start byte, a 16-bit word and 32 bits of ticks, big-endian.
constexpr int kPacketLength = 7;
} // namespace

struct CFakeRaceControlLibrary::State
{
    bool loads = true;
    bool complete = true;
    quint16 version = CRaceControlLibrary::RequiredVersion;
    quint16 openBoxResult = 0;
    quint16 eventResult = 0;
    QHash<quint8, quint16> statusForByte;
    QMap<quint32, QByteArray> packets; // per box, the packet being read
    QList<CRaceControlLibrary::EventRecord> events;
    QMap<quint32, QByteArray> transmit;
    QList<quint32> endless;
    QList<QPair<quint32, Settings>> openBoxCalls;
    QList<QPair<quint32, quint8>> received;

    quint16 rxData(quint32 box, quint8 byte)
    {
        received.append({ box, byte });
        QByteArray &packet = packets[box];
        // A byte outside a packet returns the status set for it, or 0. A start byte begins a
        // packet, and after that every byte, 0xA5 included, counts as packet data.
        if (packet.isEmpty() && byte != kPacketStart)
            return statusForByte.value(byte, 0);
        packet.append(static_cast<char>(byte));
        if (packet.size() < kPacketLength)
            return 0;
        CRaceControlLibrary::EventRecord event;
        // Worked: A5 03 16 01 02 03 04 gives word 0x0316 and ticks 0x01020304.
        event.word = (quint8(packet.at(1)) << 8) | quint8(packet.at(2));
        for (int i = 3; i < kPacketLength; ++i)
            event.ticks = (event.ticks << 8) | quint8(packet.at(i));
        events.append(event);
        packet.clear();
        return CRaceControlLibrary::EventReady;
    }

    quint16 getEvent(CRaceControlLibrary::EventRecord *event)
    {
        // An injected result wins even when events are queued. With none set and an empty queue it
        // returns 1.
        if (eventResult != 0 || events.isEmpty())
            return eventResult != 0 ? eventResult : 1;
        *event = events.takeFirst();
        return 0;
    }

    quint16 getTxDat(quint32 box)
    {
        // An endless box returns 0x55 on every call, and its queued bytes are never handed out.
        if (endless.contains(box))
            return 0x55;
        QByteArray &bytes = transmit[box];
        if (bytes.isEmpty())
            return CRaceControlLibrary::NothingToSend;
        const quint8 next = quint8(bytes.at(0));
        bytes.remove(0, 1);
        return next;
    }

    // Each lambda holds self, so the library keeps State alive. A failed load gives no library at
    // all, and an incomplete one leaves getTxDat empty.
    std::optional<CRaceControlLibrary> library(const std::shared_ptr<State> &self) const
    {
        if (!loads)
            return std::nullopt;
        CRaceControlLibrary library;
        library.initBoxes = [self] { return self->version; };
        library.openBox = [self](quint32 box, quint16 *settings) {
            Settings copy;
            // Copies as many values as Settings holds from the caller's array.
            std::copy(settings, settings + copy.size(), copy.begin());
            self->openBoxCalls.append({ box, copy });
            return self->openBoxResult;
        };
        library.rxData = [self](quint32 box, quint32 byte) {
            return self->rxData(box, static_cast<quint8>(byte));
        };
        library.getEvent = [self](CRaceControlLibrary::EventRecord *event) {
            return self->getEvent(event);
        };
        library.getTStamp = [](quint32) { return quint32(0); };
        if (complete)
            library.getTxDat = [self](quint32 box) { return self->getTxDat(box); };
        library.timeoutCheck = [] { return quint16(0); };
        return library;
    }
};

// packet(0x0316, 0x01020304) gives A5 03 16 01 02 03 04, which rxData turns back into the same
// word and ticks.
QByteArray CFakeRaceControlLibrary::packet(quint16 word, quint32 ticks)
{
    QByteArray bytes;
    bytes.append(static_cast<char>(kPacketStart));
    bytes.append(static_cast<char>(word >> 8)).append(static_cast<char>(word & 0xFF));
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(static_cast<char>((ticks >> shift) & 0xFF));
    return bytes;
}

quint16 CFakeRaceControlLibrary::eventWord(int kind, int box, bool startEnd, bool right)
{
    // eventWord(3, 5, true, false) gives 0x300 | 0x14 | 2 = 0x316. The box is shifted by 2 so that
    // it sits above the two flag bits.
    return static_cast<quint16>((kind << 8) | (box << 2) | (startEnd ? 2 : 0) | (right ? 1 : 0));
}

CFakeRaceControlLibrary::CFakeRaceControlLibrary() : m_state(std::make_shared<State>())
{
    const std::shared_ptr<State> state = m_state;
    CRaceControl::setLibraryLoader([state] { return state->library(state); });
}

CFakeRaceControlLibrary::~CFakeRaceControlLibrary()
{
    // An empty loader replaces this one; libraries that are already loaded keep their own share of
    // State.
    CRaceControl::setLibraryLoader({});
}

void CFakeRaceControlLibrary::failToLoad()
{
    m_state->loads = false;
}

void CFakeRaceControlLibrary::leaveOutAnEntryPoint()
{
    m_state->complete = false;
}

void CFakeRaceControlLibrary::setVersion(quint16 version)
{
    m_state->version = version;
}

void CFakeRaceControlLibrary::setOpenBoxResult(quint16 result)
{
    m_state->openBoxResult = result;
}

void CFakeRaceControlLibrary::setStatusForByte(quint8 byte, quint16 status)
{
    m_state->statusForByte.insert(byte, status);
}

void CFakeRaceControlLibrary::setEventResult(quint16 result)
{
    m_state->eventResult = result;
}

void CFakeRaceControlLibrary::queueTransmit(quint32 box, const QByteArray &bytes)
{
    m_state->transmit[box] += bytes;
}

void CFakeRaceControlLibrary::transmitEndlessly(quint32 box)
{
    m_state->endless.append(box);
}

QList<QPair<quint32, CFakeRaceControlLibrary::Settings>>
CFakeRaceControlLibrary::openBoxCalls() const
{
    return m_state->openBoxCalls;
}

QList<QPair<quint32, quint8>> CFakeRaceControlLibrary::receivedBytes() const
{
    return m_state->received;
}
