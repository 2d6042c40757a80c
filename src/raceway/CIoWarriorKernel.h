#pragma once

#include "CIoWarriorKit.h"

#include <QString>
#include <QtGlobal>

#include <functional>

#include <sys/ioctl.h>
#include <sys/types.h>

// What the kernel's iowarrior driver tells about one of its device nodes, in the driver's
// own layout: the fields in this order, each at its natural alignment (three bytes of padding
// follow the serial number).
struct IoWarriorNodeInfo
{
    quint32 vendor;
    quint32 product;
    char serial[9]; // NUL-terminated, empty for a board without a serial number
    quint32 revision;
    quint32 speed; // 0 unknown, 1 low, 2 full, 3 high speed
    quint32 power; // mA
    quint32 interfaceNumber;
    quint32 reportSize; // the bytes of one report on this node
};
static_assert(sizeof(IoWarriorNodeInfo) == 40, "the driver copies exactly 40 bytes");

// The driver's ioctl that fills IoWarriorNodeInfo.
constexpr unsigned long IoWarriorGetInfo = _IOR(0xC0, 3, IoWarriorNodeInfo);

// Where the kit meets the kernel: the folder in which the driver lists its nodes (one per
// USB interface of a board), the folder of the device files, opening a node, asking it for
// its info and moving reports through it. A board that is unplugged fails every read and
// write on its nodes with ENODEV. Waiting for a node goes through plain poll.
struct CIoWarriorKernel
{
    QString classFolder = QStringLiteral("/sys/class/usbmisc");
    QString deviceFolder = QStringLiteral("/dev");
    // A descriptor open for reading and writing that never blocks, or -errno.
    std::function<int(const QString &path)> openNode;
    std::function<bool(int descriptor, IoWarriorNodeInfo *info)> readInfo;
    // As read and write on the descriptor: the bytes moved, or -errno.
    std::function<ssize_t(int descriptor, char *buffer, size_t size)> readNode;
    std::function<ssize_t(int descriptor, const char *bytes, size_t size)> writeNode;
};

// The kernel this program runs on.
CIoWarriorKernel systemIoWarriorKernel();
// The kit on the boards the kernel's driver offers, in the order of their nodes, those whose
// pins the program reads first; a board is known again by the serial number of its USB
// device. Reports keep the layout of the boards' makers: byte 0 of a report on pipe 0 is the
// report id 0, which the driver's node for the pins neither takes nor gives.
CIoWarriorKit openKernelIoWarriorKit(const CIoWarriorKernel &kernel);
