#include "CComPortList.h"

#include <QCollator>
#include <QSerialPortInfo>

#include <algorithm>

void CComPortList::enumeratePorts()
{
    QStringList found;
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &port : ports)
        found.append(port.systemLocation());
    QCollator order;
    order.setNumericMode(true);
    std::sort(found.begin(), found.end(), order);
    m_ports += found;
}
