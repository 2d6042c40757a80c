#pragma once

#include <QtGlobal>

#include <functional>
#include <optional>

// The seven entry points of the RaceControl library, which turns the bytes the boxes send
// into events and prepares the bytes they are sent. The link calls them in the GUI thread
// only. An entry point the library lacks stays empty.
struct CRaceControlLibrary
{
    // Filled by getEvent: the event word in the low 16 bits, the time in ticks of 1/4800 s.
    struct EventRecord
    {
        quint32 word = 0;
        quint32 ticks = 0;
    };
    // A box's settings record: eight 16-bit words, handed over by address.
    static constexpr int SettingsWords = 8;
    static constexpr quint16 RequiredVersion = 0x100;
    // What rxData answers when an event waits for getEvent.
    static constexpr quint16 EventReady = 2;
    // What getTxDat answers when nothing is left to send.
    static constexpr quint16 NothingToSend = 0xFFFF;

    std::function<quint16()> initBoxes; // the library's version
    std::function<quint16(quint32 box, quint16 *settings)> openBox; // 0: taken
    std::function<quint16(quint32 box, quint32 byte)> rxData; // 0, EventReady or an error code
    std::function<quint16(EventRecord *event)> getEvent; // 0: filled, else an error code
    std::function<quint32(quint32 box)> getTStamp;
    std::function<quint16(quint32 box)> getTxDat; // the next byte in the low 8 bits
    std::function<quint16()> timeoutCheck;

    bool isComplete() const
    {
        return initBoxes && openBox && rxData && getEvent && getTStamp && getTxDat
            && timeoutCheck;
    }
};

// This platform's RaceControl library; none (logged) where there is no such library.
std::optional<CRaceControlLibrary> loadRaceControlLibrary();
