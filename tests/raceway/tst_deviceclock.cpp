#include "CCarreraCuEvent.h"
#include "CCarreraCuIo.h"
#include "CDeviceLinkEvent.h"
#include "CEmulatedDevice.h"
#include "CEventTap.h"
#include "CLtAt2560Io.h"
#include "CRacewayIoEvent.h"
#include "CarreraCuAnswers.h"
#include "TestRegistry.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {
enum class StampingFamily
{
    ControlUnit,
    At2560,
};

// An interface whose device stamps its records with its own clock, fed records of lane 0's
// lap sensor directly, as its link or polling thread hands them in. A running Control Unit
// polls an emulated unit that never answers.
struct StampingDevice
{
    explicit StampingDevice(StampingFamily family) : lineOpen(line.open())
    {
        if (family == StampingFamily::ControlUnit) {
            auto *unit = new CCarreraCuIo;
            unit->setPortName(line.portName());
            unit->setConfig(unit->getConfig());
            io.reset(unit);
            record = [this](quint32 time) {
                CCarreraCuEvent pass;
                pass.text = QString::fromLatin1(CarreraCuAnswers::controllerPass(1, time, 0));
                QCoreApplication::sendEvent(io.get(), &pass);
            };
        } else {
            // No port: the commands of start are dropped.
            io = std::make_unique<CLtAt2560Io>();
            io->setInputPattern(CRacewayIo::lapSensorOfTrack(0), 3);
            record = [this](quint32 time) {
                CRacewayIoEvent detection;
                qstrcpy(detection.text, qPrintable(QStringLiteral(":S3,%1;").arg(time)));
                QCoreApplication::sendEvent(io.get(), &detection);
            };
        }
        io->setReceiver(&tap);
        io->setSteadyClock([this] { return steadyMs; });
    }

    CEmulatedDevice line;
    const bool lineOpen;
    CEventTap tap;
    std::unique_ptr<CRacewayIo> io;
    qint64 steadyMs = 0;
    std::function<void(quint32)> record;
};
} // namespace

Q_DECLARE_METATYPE(StampingFamily)

// The sensor event stamps of the families whose devices stamp their records on their own
// clock: a clock that starts again during a run never turns them back, and a record that
// comes late keeps its device time.
class TestDeviceClock : public QObject
{
    Q_OBJECT

private slots:
    void stampsFollowTheDeviceClock_data();
    void stampsFollowTheDeviceClock();
};

void TestDeviceClock::stampsFollowTheDeviceClock_data()
{
    // Steps: "<device time>@<program clock>" a record, "back" the link coming back.
    QTest::addColumn<StampingFamily>("family");
    QTest::addColumn<bool>("running");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<quint32>>("stamps");

    const QStringList restart { "17000@17000", "950@22000", "4950@26000" };
    for (const auto &[family, name] : { std::pair { StampingFamily::ControlUnit, "Control Unit" },
             std::pair { StampingFamily::At2560, "AT2560" } }) {
        const auto row = [name = name](const char *what) -> QTestData & {
            return QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(name, what)));
        };
        row("restart during the run: on by the program's clock")
            << family << true << restart << QList<quint32> { 17000, 22000, 26000 };
        row("restart while stopped: the device's own time")
            << family << false << restart << QList<quint32> { 17000, 950, 4950 };
        row("back during the run with the device's clock run on")
            << family << true << QStringList { "17000@17000", "back", "60000@60500", "64000@64500" }
            << QList<quint32> { 17000, 60500, 64500 };
        row("back during the run with the device's clock a little behind")
            << family << true << QStringList { "17000@17000", "back", "16500@47000", "20500@51000" }
            << QList<quint32> { 17000, 47000, 51000 };
        row("the same time twice is no restart")
            << family << true << QStringList { "1000@1000", "1000@1040", "1200@1240" }
            << QList<quint32> { 1000, 1000, 1200 };
        // Car B crossed 5 ms before car A, and its record came one 20 ms poll later.
        row("a record 5 ms behind the latest keeps its time")
            << family << true << QStringList { "5000@5000", "4995@5020", "10000@10000" }
            << QList<quint32> { 5000, 4995, 10000 };
        row("a record a second behind keeps its time")
            << family << true << QStringList { "5000@5000", "4000@5020", "10000@10000" }
            << QList<quint32> { 5000, 4000, 10000 };
        row("more than a second behind is a restart")
            << family << true << QStringList { "5000@5000", "3999@5020", "8000@9020" }
            << QList<quint32> { 5000, 5020, 9021 };
        row("times from 2^31 ms on")
            << family << false << QStringList { "2147483648@1000", "2147487648@5000" }
            << QList<quint32> { 2147483648u, 2147487648u };
    }
}

void TestDeviceClock::stampsFollowTheDeviceClock()
{
    QFETCH(StampingFamily, family);
    QFETCH(bool, running);
    QFETCH(QStringList, steps);
    QFETCH(QList<quint32>, stamps);

    StampingDevice device(family);
    QVERIFY(device.lineOpen);
    if (running) {
        device.io->start();
        QTRY_VERIFY(device.io->isRunning());
    }
    for (const QString &step : qAsConst(steps)) {
        if (step == "back") {
            CDeviceLinkEvent back(CDeviceLinkEvent::Back, QString {});
            QCoreApplication::sendEvent(device.io.get(), &back);
            continue;
        }
        const QStringList timeAndClock = step.split('@');
        device.steadyMs = timeAndClock.at(1).toLongLong();
        device.record(timeAndClock.at(0).toUInt());
    }
    QCoreApplication::sendPostedEvents(&device.tap);
    QList<quint32> posted;
    for (const CEventTap::SensorSet &set : qAsConst(device.tap.sensorSets))
        posted << set.timeStamp;
    QCOMPARE(posted, stamps);
}

TEMPOVIK_TEST(TestDeviceClock)
#include "tst_deviceclock.moc"
