/*
 * Checks that the serial port list offers the machine's real serial ports in a fixed order. The
 * expected list is built from QSerialPortInfo's system locations sorted by the class's own
 * ordering. A pseudo-terminal pair is opened first, to show that such ports are never listed.
 */
#include "CComPortList.h"
#include "CPtyPair.h"
#include "TestRegistry.h"

#include <QFileInfo>
#include <QSerialPortInfo>
#include <QtTest>

// The serial ports the set-up offers: the device paths the serial port opens.
class TestComPortList : public QObject
{
    Q_OBJECT

private slots:
    void listsThePortsOfThisMachine();
    void portOrder();
};

void TestComPortList::listsThePortsOfThisMachine()
{
    CPtyPair pty;
    QVERIFY(pty.start());

    CComPortList list;
    // The list starts empty and is filled only by enumeratePorts.
    QVERIFY(list.portNames().isEmpty());
    list.enumeratePorts();
    const QStringList once = list.portNames();
    QStringList present;
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &port : ports)
        present.append(port.systemLocation());
    QCOMPARE(once, CComPortList::inPortOrder(present));
    // Pseudo-terminals are typed in, not listed.
    for (const QString &end : { pty.programEnd(), pty.deviceEnd() }) {
        QVERIFY(!once.contains(end));
        // Both the given path and its resolved canonical path are checked, so a pseudo-terminal
        // cannot slip in under a link name.
        QVERIFY(!once.contains(QFileInfo(end).canonicalFilePath()));
    }

    // Every call appends what it finds.
    list.enumeratePorts();
    // A second enumeratePorts does not clear the list, so the same ports appear twice.
    QCOMPARE(list.portNames(), once + once);
}

void TestComPortList::portOrder()
{
    QCOMPARE(CComPortList::inPortOrder(
                 { "/dev/ttyUSB0", "/dev/ttyS10", "/dev/ttyS2", "/dev/ttyACM1", "/dev/ttyS0" }),
        QStringList({ "/dev/ttyACM1", "/dev/ttyS0", "/dev/ttyS2", "/dev/ttyS10", "/dev/ttyUSB0" }));
}

TEMPOVIK_TEST(TestComPortList)
#include "tst_comportlist.moc"
