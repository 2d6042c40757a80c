#pragma once

#include <QStringList>

// The serial ports present on this machine, by the device paths the serial port opens
// (/dev/ttyS0, /dev/ttyUSB0, …). Pseudo-terminals are not among them; where one is wanted
// its path is typed in.
class CComPortList
{
public:
    CComPortList() = default;

    // Appends the ports found now in port order; the list is not cleared first.
    void enumeratePorts();
    QStringList portNames() const { return m_ports; }

    // Numbers within names count by value: ttyS2 comes before ttyS10.
    static QStringList inPortOrder(QStringList names);

private:
    QStringList m_ports;
};
