#include "CCarreraCuIo.h"
#include "CCarreraCuThread.h"
#include "CEmulatedDevice.h"
#include "CLtAt2560.h"
#include "CLtAt2560Io.h"
#include "CRaceCoordinator.h"
#include "CRaceCoordinatorIo.h"
#include "CRacewayIoFactory.h"
#include "LinkReference.h"
#include "LogCapture.h"
#include "SignalWait.h"
#include "TestRegistry.h"

#include <QFile>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <unistd.h>

namespace {
constexpr int kReopenIntervalMs = 20;

// The interface of a serial family as a raceway builds it from its stored settings, with
// its shared link or thread held and trying a port that does not open every few ms.
class SerialInterface
{
public:
    SerialInterface(int type, const QString &portName)
    {
        std::unique_ptr<CRacewayIo> fresh;
        switch (type) {
        case CRacewayIo::CarreraCuType: {
            auto *unit = static_cast<CCarreraCuIo *>(CRacewayIoFactory::createCarreraCuIo());
            unit->setPortName(portName);
            fresh.reset(unit);
            break;
        }
        case CRacewayIo::LtAt2560Type: {
            auto *box = static_cast<CLtAt2560Io *>(CRacewayIoFactory::createLtAt2560Io());
            box->setPort(portName);
            fresh.reset(box);
            break;
        }
        default: {
            auto *board
                = static_cast<CRaceCoordinatorIo *>(CRacewayIoFactory::createRaceCoordinatorIo());
            board->setPortName(portName);
            fresh.reset(board);
            break;
        }
        }
        io.reset(CRacewayIoFactory::createRacewayIo(fresh->getConfig()));
        fresh.reset();
        io->setReceiver(&receiver);
        m_thread.link->setReopenInterval(kReopenIntervalMs);
        m_coordinator.link->setReopenInterval(kReopenIntervalMs);
        m_at2560.link->setReopenInterval(kReopenIntervalMs);
    }
    ~SerialInterface()
    {
        io->stop();
        m_thread.link->setReopenInterval(CDeviceLinkEvent::ReopenIntervalMs);
    }
    SerialInterface(const SerialInterface &) = delete;
    SerialInterface &operator=(const SerialInterface &) = delete;

    // What the race engine does when a race starts: the serial boxes open their port when
    // they connect, the Control Unit's thread when it starts.
    void startRace()
    {
        io->stop();
        QTRY_VERIFY(!io->isRunning());
        io->connectDevice();
        io->start();
    }

    QObject receiver;
    std::unique_ptr<CRacewayIo> io;

private:
    LinkReference<CCarreraCuThread> m_thread;
    LinkReference<CRaceCoordinator> m_coordinator;
    LinkReference<CLtAt2560> m_at2560;
};

QString family(int type)
{
    switch (type) {
    case CRacewayIo::CarreraCuType:
        return QStringLiteral("Control Unit");
    case CRacewayIo::LtAt2560Type:
        return QStringLiteral("AT2560");
    default:
        return QStringLiteral("RaceCoordinator");
    }
}

// The first bytes each family sends once its port is open.
QByteArray greeting(int type)
{
    switch (type) {
    case CRacewayIo::CarreraCuType:
        return CCarreraCuThread::pollCommand().toLatin1();
    case CRacewayIo::LtAt2560Type:
        return ":V;";
    default:
        return "RESET;";
    }
}

const int kSerialFamilies[]
    = { CRacewayIo::CarreraCuType, CRacewayIo::LtAt2560Type, CRacewayIo::RaceCoordinatorType };
} // namespace

// A raceway on a serial port that does not open: the user is told why and what to do, and
// the port is tried until it opens.
class TestUnopenedPorts : public QObject
{
    Q_OBJECT

private slots:
    void reasonAndRemedyAreShown_data();
    void reasonAndRemedyAreShown();
    void portThatAppearsIsOpened_data();
    void portThatAppearsIsOpened();
};

void TestUnopenedPorts::reasonAndRemedyAreShown_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("port"); // "missing", "no rights", "in use" or "none"
    QTest::addColumn<QString>("shown"); // %1 is the port's name

    for (int type : kSerialFamilies) {
        const QByteArray name = family(type).toLatin1();
        QTest::newRow(name + ", missing")
            << type << "missing"
            << "Die Schnittstelle %1 gibt es nicht – bitte das Kabel und die Schnittstelle der "
               "Rennstrecke prüfen";
        QTest::newRow(name + ", no rights")
            << type << "no rights"
            << "Keine Berechtigung für die Schnittstelle %1 – den Benutzer in die Gruppe "
               "\"dialout\" aufnehmen und neu anmelden";
        QTest::newRow(name + ", in use")
            << type << "in use"
            << "Die Schnittstelle %1 wird von einem anderen Programm benutzt – bitte das andere "
               "Programm beenden";
        QTest::newRow(name + ", no name")
            << type << "none"
            << "Für die Rennstrecke ist keine serielle Schnittstelle eingestellt – bitte im "
               "Rennstrecken Wizard eine wählen";
    }
}

void TestUnopenedPorts::reasonAndRemedyAreShown()
{
    QFETCH(int, type);
    QFETCH(QString, port);
    QFETCH(QString, shown);

    QTemporaryDir folder;
    QString portName;
    CEmulatedDevice device;
    QSerialPort otherProgram;
    if (port == "missing") {
        portName = folder.filePath("ttyUSB7");
    } else if (port == "no rights") {
        if (::geteuid() == 0)
            QSKIP("root may open any file");
        portName = folder.filePath("ttyUSB7");
        QFile file(portName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.setPermissions({}));
    } else if (port == "in use") {
        QVERIFY(device.open());
        portName = device.portName();
        otherProgram.setPortName(portName);
        QVERIFY(otherProgram.open(QIODevice::ReadWrite));
    }

    LogCapture log;
    SerialInterface serial(type, portName);
    QSignalSpy texts(serial.io.get(), &CRacewayIo::deviceStatusText);
    serial.startRace();
    QVERIFY(waitForSignals(texts));
    QCOMPARE(texts.last().at(0).toString(), shown.arg(portName));

    // Every start of a race says so again; the log says it once.
    serial.startRace();
    QVERIFY(waitForSignals(texts, 2));
    QCOMPARE(texts.last().at(0).toString(), shown.arg(portName));
    const QString logged = portName.isEmpty() ? "names no serial port" : "does not open";
    QCOMPARE(log.count(logged), 1);
}

void TestUnopenedPorts::portThatAppearsIsOpened_data()
{
    QTest::addColumn<int>("type");
    for (int type : kSerialFamilies)
        QTest::newRow(family(type).toLatin1()) << type;
}

void TestUnopenedPorts::portThatAppearsIsOpened()
{
    QFETCH(int, type);

    CEmulatedDevice device;
    LogCapture log;
    SerialInterface serial(type, device.portName());
    QSignalSpy texts(serial.io.get(), &CRacewayIo::deviceStatusText);
    serial.startRace();
    QVERIFY(waitForSignals(texts));
    QVERIFY(texts.last().at(0).toString().contains("gibt es nicht"));

    // Plugged in during the race: found by the next attempt, shown, and greeted.
    QVERIFY(device.open());
    QVERIFY(waitForSignals(texts, 2));
    QCOMPARE(texts.last().at(0).toString(),
        "Das Gerät an " + device.portName() + " ist wieder verbunden");
    QVERIFY(device.waitForWritten(greeting(type)));
    QCOMPARE(log.count("does not open"), 1);
    QCOMPARE(texts.size(), 2);
}

TEMPOVIK_TEST(TestUnopenedPorts)
#include "tst_unopenedports.moc"
