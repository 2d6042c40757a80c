/*
 * Lists the machine's serial ports by their system locations and sorts the names. The sort key is
 * the prefix, then the trailing number by value, then the whole name.
 */
#include "CComPortList.h"

#include <QSerialPortInfo>

#include <algorithm>
#include <tuple>

namespace {
// The name without its trailing number, and that number.
std::tuple<QString, qulonglong, QString> portKey(const QString &name)
{
    // Worked example: "ttyS10" gives ("ttyS", 10, "ttyS10"); a name with no trailing digits gets
    // the number 0. The whole name breaks ties such as "ttyS01" against "ttyS1".
    int digitsAt = name.size();
    while (digitsAt > 0 && name.at(digitsAt - 1).isDigit())
        --digitsAt;
    return { name.left(digitsAt), name.mid(digitsAt).toULongLong(), name };
}
} // namespace

void CComPortList::enumeratePorts()
{
    QStringList found;
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &port : ports)
        found.append(port.systemLocation());
    m_ports += inPortOrder(found);
}

QStringList CComPortList::inPortOrder(QStringList names)
{
    std::sort(names.begin(), names.end(),
        [](const QString &a, const QString &b) { return portKey(a) < portKey(b); });
    return names;
}
