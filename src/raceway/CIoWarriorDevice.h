#pragma once

#include "CIoWarriorKit.h"

#include <QMutex>
#include <QReadWriteLock>
#include <QtGlobal>

#include <optional>

template<typename T> class SharedInstance;

// The process-wide access to the first IO-Warrior board, shared by every IO-Warrior
// interface and polling thread: opened when the first user acquires it, closed when the last
// one releases it, so a board plugged in later is found once every user has let go. A board
// that goes away while it is open is closed and can be looked for again. Its pins are inputs
// and outputs at once: a pin written high reads what drives it from outside.
class CIoWarriorDevice
{
public:
    using KitLoader = std::function<CIoWarriorKit()>;

    static CIoWarriorDevice *acquire();
    static void release();
    // Where the next device takes its kit from; an empty loader is this platform's.
    static void setKitLoader(const KitLoader &loader);

    bool isOpen() const;
    // A board is open whose pins the program cannot read.
    bool isUnsupported() const;
    // A board is open whose pins the program reads.
    bool isReadable() const;
    // The board that was open went away, and none is open now.
    bool isLost() const;
    // 0 without a board.
    int productId() const;
    // The first 32 pins; all high where there is no board or the board cannot be read.
    quint32 read();
    // The first 32 pins; none where there is no board or it gave no answer this time.
    std::optional<quint32> readAnswer();
    // The word whose output report the board is to have (nothing for a board that takes
    // none), also what a board that comes back or is opened is given. It waits for
    // writeWaitingOutput: the caller never waits for the board, which may hang each request for
    // the driver's whole timeout when it fails requests while it stays.
    void setOutputWord(quint32 word);
    // As setOutputWord, for a word made when `order` was taken and handed over since, as a
    // stopped run hands over the last word queued to it once the board lets it go: a word made
    // after it and set meanwhile, as by the interface of the next race, stays.
    void setOutputWord(quint32 word, quint64 order);
    // The order of a word made now.
    quint64 nextWordOrder();
    // The board has not taken the last word set: it is yet to be written, or the board missed
    // it.
    bool isOutputWaiting() const;
    // Writes the last word set while it waits, however often it was set meanwhile. False when
    // the board missed it, which is then worth trying again only after a while.
    bool writeWaitingOutput();
    // The pins of the board the kit reports now; 0 without a board.
    int pinCount();
    // Looks for the board again: the one that was open, by its serial number, else the
    // first one. True when a board is open whose pins the program reads. One it cannot read
    // counts as not found: it is closed again at once, so that the next look may take a board
    // it can read in its place, and its product id goes to `unreadableProductId` (else 0).
    bool reopen(int *unreadableProductId);
    // The log line for a board found whose pins the program cannot read.
    static void logUnsupported(int productId);

    CIoWarriorDevice(const CIoWarriorDevice &) = delete;
    CIoWarriorDevice &operator=(const CIoWarriorDevice &) = delete;

private:
    friend class SharedInstance<CIoWarriorDevice>;
    CIoWarriorDevice();
    ~CIoWarriorDevice();

    enum class Transfer
    {
        Done,
        // The board did not answer in time, or the request failed while it stays attached.
        Missed,
        Gone,
    };
    static Transfer transferOf(int kitResult);

    // With the lock held for writing.
    void open();
    // With the lock held for writing.
    void close();
    // With the lock and the output lock held, so that no other output report is on its way.
    // The report of the word as it is when the report goes.
    Transfer writeOutputReport();
    // A read or write on the board opened as `opening` found it gone; no lock held.
    void closeLostBoard(quint64 opening);

    CIoWarriorKit m_kit;
    // Guards the board's handle and what is known of it: reads and writes share it, closing
    // and opening take it alone.
    mutable QReadWriteLock m_lock;
    // One request for the pins at a time, so that each caller gets the answer to its own.
    QMutex m_requestLock;
    CIoWarriorKit::Handle m_handle = nullptr;
    // Counts the boards opened, so that a board found gone is not taken for its successor.
    quint64 m_opening = 0;
    int m_productId = 0;
    int m_reportSize = 0;
    QString m_serialNumber;
    bool m_lost = false;
    // One output report on its way at a time; taken before the lock.
    QMutex m_outputLock;
    // Guards the output word and whether it waits. Never held while a report is on its way,
    // so that the window may set a word while the board hangs.
    mutable QMutex m_wordLock;
    quint32 m_outputWord;
    quint64 m_outputWordOrder = 0;
    quint64 m_wordsMade = 0;
    bool m_outputWaiting = false;
};
