#pragma once

#include <functional>

// The six calls through which an IO-Warrior USB board is reached: open the first board,
// its product id, read and write a report on a pipe, the write timeout, close. Reads may come
// from the polling thread and the GUI thread at once, so the calls must allow that.
struct CIoWarriorKit
{
    using Handle = void *;

    std::function<Handle()> openDevice; // null: no board
    std::function<int(Handle)> getProductId;
    std::function<int(Handle, int pipe, char *buffer, int size)> readReport;
    std::function<int(Handle, int pipe, const char *report, int length)> writeReport;
    std::function<void(Handle, int milliseconds)> setWriteTimeout;
    std::function<void(Handle)> closeDevice;

    bool isComplete() const
    {
        return openDevice && getProductId && readReport && writeReport && setWriteTimeout
            && closeDevice;
    }
};

// This platform's kit: the boards the kernel's iowarrior driver offers.
CIoWarriorKit openIoWarriorKit();
