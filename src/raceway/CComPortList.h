#pragma once

#include <QStringList>

// The serial ports present on this machine, by the device paths the serial port opens
// (/dev/ttyS0, /dev/ttyUSB0, …). Pseudo-terminals are not among them; where one is wanted
// its path is typed in.
class CComPortList
{
public:
    CComPortList() = default;

    // Appends the ports found now, in natural order (ttyS2 before ttyS10); the list is not
    // cleared first.
    void enumeratePorts();
    QStringList portNames() const { return m_ports; }

private:
    QStringList m_ports;
};
