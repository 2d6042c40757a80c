/*
 * Opens the kernel's ppdev device for a parallel port and wraps it in a CParallelPortDriver whose
 * functions take I/O addresses. The port's base address comes from procfs, so an address can be
 * turned back into a register number. One CPpdevPort, shared by both lambdas, keeps the descriptor
 * claimed and open until the last copy of the driver goes, when the port is released and closed.
 */
#include "CParallelPortDriver.h"

#include <QFile>
#include <QFileInfo>

#include <memory>

#include <fcntl.h>
#include <linux/parport.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {
// Fallback when procfs gives no readable address.
constexpr quint16 kUsualBaseAddress = 0x378;
// What a bus read gives where no register answers.
constexpr qint16 kFloatingBus = 0xFF;

enum Register
{
    DataRegister = 0,
    StatusRegister = 1,
    ControlRegister = 2
};

// The kernel names the I/O address of each port; callers address registers the way the
// port's own address space numbers them.
quint16 baseAddressOf(const QString &devicePath)
{
    // The device's file name picks the port, e.g. /dev/parport0 reads
    // /proc/sys/dev/parport/parport0/base-addr.
    QFile file(
        QStringLiteral("/proc/sys/dev/parport/%1/base-addr").arg(QFileInfo(devicePath).fileName()));
    if (!file.open(QIODevice::ReadOnly))
        return kUsualBaseAddress;
    bool ok = false;
    // Only the first whitespace-separated field counts, read as a decimal number.
    const uint address
        = QString::fromLatin1(file.readLine()).simplified().section(' ', 0, 0).toUInt(&ok);
    return ok ? static_cast<quint16>(address) : kUsualBaseAddress;
}

class CPpdevPort
{
public:
    CPpdevPort(int descriptor, quint16 baseAddress)
        : m_descriptor(descriptor), m_baseAddress(baseAddress)
    { }
    ~CPpdevPort()
    {
        ::ioctl(m_descriptor, PPRELEASE);
        ::close(m_descriptor);
    }
    CPpdevPort(const CPpdevPort &) = delete;
    CPpdevPort &operator=(const CPpdevPort &) = delete;

    qint16 read(quint16 address) const
    {
        unsigned char value = 0;
        int request = 0;
        // Both operands widen to int, so an address below the base gives a negative offset and
        // falls to the default. With base 0x378, address 0x379 gives 1, the status register.
        switch (address - m_baseAddress) {
        case DataRegister:
            request = PPRDATA;
            break;
        case StatusRegister:
            request = PPRSTATUS;
            break;
        case ControlRegister:
            request = PPRCONTROL;
            break;
        default:
            return kFloatingBus;
        }
        // A failed request reads like an unanswered bus.
        if (::ioctl(m_descriptor, request, &value) != 0)
            return kFloatingBus;
        return value;
    }

    void write(quint16 address, qint16 value) const
    {
        // Only the low byte of the value reaches the register.
        unsigned char byte = static_cast<unsigned char>(value);
        // There is no write request for the status register, so writes at offset 1, like any other
        // offset, are dropped.
        switch (address - m_baseAddress) {
        case DataRegister:
            ::ioctl(m_descriptor, PPWDATA, &byte);
            break;
        case ControlRegister:
            ::ioctl(m_descriptor, PPWCONTROL, &byte);
            break;
        default:
            break;
        }
    }

private:
    int m_descriptor;
    quint16 m_baseAddress;
};
} // namespace

CParallelPortDriver openPpdevDriver(const QString &devicePath)
{
    const int descriptor = ::open(QFile::encodeName(devicePath).constData(), O_RDWR | O_CLOEXEC);
    if (descriptor < 0)
        return {};
    // Register requests need the port claimed first; a failed claim closes the descriptor and
    // gives a driver without functions.
    if (::ioctl(descriptor, PPCLAIM) != 0) {
        ::close(descriptor);
        return {};
    }
    // Shared ownership lets every copy of the driver reach the same port; the destructor runs with
    // the last copy.
    const auto port = std::make_shared<CPpdevPort>(descriptor, baseAddressOf(devicePath));
    CParallelPortDriver driver;
    driver.read = [port](quint16 address) { return port->read(address); };
    driver.write = [port](quint16 address, qint16 value) { port->write(address, value); };
    return driver;
}
