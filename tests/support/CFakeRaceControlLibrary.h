#pragma once

#include "CRaceControlLibrary.h"

#include <QByteArray>
#include <QList>
#include <QPair>

#include <array>
#include <memory>

// A RaceControl library in place of this platform's, for every link created while the fake
// exists. It reads test packets from the bytes the boxes send and turns each into an event,
// hands out the bytes queued for a box, and records what the link handed it.
class CFakeRaceControlLibrary
{
public:
    using Settings = std::array<quint16, CRaceControlLibrary::SettingsWords>;

    // A test packet: 0xA5, the event word (high byte first), the ticks (most significant
    // byte first).
    static QByteArray packet(quint16 word, quint32 ticks);
    // The event word of a box sensor: kind in the high byte, box, start/end type, right side.
    static quint16 eventWord(int kind, int box, bool startEnd, bool right);

    CFakeRaceControlLibrary();
    ~CFakeRaceControlLibrary();
    CFakeRaceControlLibrary(const CFakeRaceControlLibrary &) = delete;
    CFakeRaceControlLibrary &operator=(const CFakeRaceControlLibrary &) = delete;

    // How the library comes to the link: it does not load; it loads without one entry point
    // (getTxDat); it reports another version.
    void failToLoad();
    void leaveOutAnEntryPoint();
    void setVersion(quint16 version);

    // What openBox answers (0: taken) and what rxData answers for a byte outside a packet.
    void setOpenBoxResult(quint16 result);
    void setStatusForByte(quint8 byte, quint16 status);
    // What getEvent answers (0: filled).
    void setEventResult(quint16 result);
    // Bytes getTxDat hands out for the box, one per call, before it says it is done.
    void queueTransmit(quint32 box, const QByteArray &bytes);
    // For the box getTxDat never says it is done.
    void transmitEndlessly(quint32 box);

    // Every openBox call: box and the record it was handed.
    QList<QPair<quint32, Settings>> openBoxCalls() const;
    // Every byte the link fed in, with its box number.
    QList<QPair<quint32, quint8>> receivedBytes() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};
