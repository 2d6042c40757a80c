#pragma once

#include <QString>

#include <functional>

// The calls through which an IO-Warrior USB board is reached: open a board, its product id
// and serial number, read and write a report on a pipe, the write timeout, close. Reads may
// come from the polling thread and the GUI thread at once, so the calls must allow that.
// Reads and writes give the bytes moved, 0 when the board did not answer in time or a request
// failed while the board stays attached, and a negative count when the board is gone
// (unplugged): its handle is then of no more use.
struct CIoWarriorKit
{
    using Handle = void *;

    // The board with that serial number when it is there, else the first; a board whose pins
    // the program cannot read only where there is no other. Null: no board.
    std::function<Handle(const QString &serialNumber)> openDevice;
    std::function<int(Handle)> getProductId;
    std::function<QString(Handle)> getSerialNumber;
    std::function<int(Handle, int pipe, char *buffer, int size)> readReport;
    std::function<int(Handle, int pipe, const char *report, int length)> writeReport;
    std::function<void(Handle, int milliseconds)> setWriteTimeout;
    std::function<void(Handle)> closeDevice;

    bool isComplete() const
    {
        return openDevice && getProductId && getSerialNumber && readReport && writeReport
            && setWriteTimeout && closeDevice;
    }
};

// This platform's kit: the boards the kernel's iowarrior driver offers.
CIoWarriorKit openIoWarriorKit();
