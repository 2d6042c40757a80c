#pragma once

#include "CIoWarriorKit.h"

#include <QtGlobal>

template<typename T> class SharedInstance;

// The process-wide access to the first IO-Warrior board, shared by every IO-Warrior
// interface and polling thread: opened when the first user acquires it, closed when the last
// one releases it, so a board plugged in later is found once every user has let go. Its pins
// are inputs and outputs at once: a pin written high reads what drives it from outside.
class CIoWarriorDevice
{
public:
    using KitLoader = std::function<CIoWarriorKit()>;

    static CIoWarriorDevice *acquire();
    static void release();
    // Where the next device takes its kit from; an empty loader is this platform's.
    static void setKitLoader(const KitLoader &loader);

    bool isOpen() const { return m_handle != nullptr; }
    // The first 32 pins; all high where there is no board or the board cannot be read.
    quint32 read();
    // The board's output report of the word; nothing for a board that takes none.
    void write(quint32 word);
    // The pins of the board the kit reports now; 0 without a board.
    int pinCount();

    CIoWarriorDevice(const CIoWarriorDevice &) = delete;
    CIoWarriorDevice &operator=(const CIoWarriorDevice &) = delete;

private:
    friend class SharedInstance<CIoWarriorDevice>;
    CIoWarriorDevice();
    ~CIoWarriorDevice();

    CIoWarriorKit m_kit;
    CIoWarriorKit::Handle m_handle = nullptr;
    int m_productId = 0;
    int m_reportSize = 0;
};
