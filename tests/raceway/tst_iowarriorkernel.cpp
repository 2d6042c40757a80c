#include "CFakeIoWarriorNodes.h"
#include "CIoWarriorDevice.h"
#include "CIoWarriorKernel.h"
#include "EnglishTexts.h"
#include "LogCapture.h"
#include "TestRegistry.h"

#include <QtTest>

#include <cstddef>
#include <memory>
#include <optional>

#include <poll.h>
#include <unistd.h>

using Access = CFakeIoWarriorNodes::Access;
Q_DECLARE_METATYPE(Access)

namespace {
constexpr quint32 kWord = 0x12345678;

// The next report the kit sent to the node, empty when none came within a second.
QByteArray receivedAt(int end)
{
    pollfd node { end, POLLIN, 0 };
    if (::poll(&node, 1, 1000) <= 0)
        return {};
    QByteArray report(256, '\0');
    const ssize_t received = ::read(end, report.data(), size_t(report.size()));
    return received > 0 ? report.left(int(received)) : QByteArray();
}

bool sendTo(int end, const QByteArray &report)
{
    return ::write(end, report.constData(), size_t(report.size())) == report.size();
}

// A special-mode node's answer to the request for all pins.
QByteArray specialModeAnswer(quint32 word, int size)
{
    QByteArray answer(size, '\0');
    answer[0] = '\xff';
    for (int i = 0; i < 4; ++i)
        answer[i + 1] = char((word >> (8 * i)) & 0xFF);
    return answer;
}

// The reports a played board got, kept by its player's thread.
class PlayedReports
{
public:
    void append(const QByteArray &report)
    {
        QMutexLocker locker(&m_mutex);
        m_reports.append(report);
    }
    QList<QByteArray> all() const
    {
        QMutexLocker locker(&m_mutex);
        return m_reports;
    }

private:
    mutable QMutex m_mutex;
    QList<QByteArray> m_reports;
};

// The process's IO-Warrior device on the kit over the nodes, for as long as it exists.
struct KernelDevice
{
    explicit KernelDevice(const CFakeIoWarriorNodes &nodes)
    {
        const CIoWarriorKernel kernel = nodes.kernel();
        CIoWarriorDevice::setKitLoader([kernel] { return openKernelIoWarriorKit(kernel); });
        device = CIoWarriorDevice::acquire();
    }
    ~KernelDevice()
    {
        CIoWarriorDevice::release();
        CIoWarriorDevice::setKitLoader({});
    }
    KernelDevice(const KernelDevice &) = delete;
    KernelDevice &operator=(const KernelDevice &) = delete;

    CIoWarriorDevice *device = nullptr;
};
} // namespace

// The IO-Warrior kit on the kernel's iowarrior driver: finding the board in sysfs, and the
// reports on the driver's nodes.
class TestIoWarriorKernel : public QObject
{
    Q_OBJECT

private slots:
    void infoIsTheDrivers();
    void findsTheFirstBoard_data();
    void findsTheFirstBoard();
    void reportsBothWays_data();
    void reportsBothWays();
    void aBoardThatTakesAndGivesNothing();
    void aLateAnswerIsNotTakenForTheNext();
    void theBoardMetBeforeIsFoundBySerialNumber_data();
    void theBoardMetBeforeIsFoundBySerialNumber();
};

void TestIoWarriorKernel::infoIsTheDrivers()
{
    // The driver copies its info into exactly this layout, under exactly this request.
    QCOMPARE(offsetof(IoWarriorNodeInfo, revision), size_t(20));
    QCOMPARE(offsetof(IoWarriorNodeInfo, reportSize), size_t(36));
    QCOMPARE(IoWarriorGetInfo, 0x8028C003ul);
}

void TestIoWarriorKernel::findsTheFirstBoard_data()
{
    QTest::addColumn<QList<int>>("productIds");
    QTest::addColumn<QList<int>>("firstNodes");
    QTest::addColumn<QList<Access>>("access");
    QTest::addColumn<int>("found"); // the product id of the board opened, 0 for none
    // What the log tells a user without rights, in the interface's language: %1 the node.
    QTest::addColumn<QString>("refused");
    QTest::addColumn<bool>("english");

    const Access granted = Access::Granted;
    QTest::newRow("no board") << QList<int> {} << QList<int> {} << QList<Access> {} << 0
                              << QString() << false;
    QTest::newRow("one board") << QList<int> { 0x1500 } << QList<int> { 0 }
                               << QList<Access> { granted } << 0x1500 << QString() << false;
    // Node 10 sorts before node 2 by name.
    QTest::newRow("two boards: the lower node numbers")
        << QList<int> { 0x1501, 0x1503 } << QList<int> { 10, 2 }
        << QList<Access> { granted, granted } << 0x1503 << QString() << false;
    QTest::newRow("a board the program cannot read, then one it reads")
        << QList<int> { 0x1511, 0x1500 } << QList<int> { 0, 2 }
        << QList<Access> { granted, granted } << 0x1500 << QString() << false;
    QTest::newRow("only a board the program cannot read")
        << QList<int> { 0x1512 } << QList<int> { 0 } << QList<Access> { granted } << 0x1512
        << QString() << false;
    QTest::newRow("a board of root's alone")
        << QList<int> { 0x1500 } << QList<int> { 0 } << QList<Access> { Access::Denied } << 0
        << "Ein IO-Warrior-Board ist angeschlossen, aber dieser Benutzer darf %1 nicht lesen und "
           "schreiben. Geben Sie die Boards mit einer udev-Regel einer Gruppe des Benutzers "
           "(README, \"IO-Warrior boards\")."
        << false;
    QTest::newRow("a board of root's alone, English")
        << QList<int> { 0x1500 } << QList<int> { 0 } << QList<Access> { Access::Denied } << 0
        << "An IO-Warrior board is attached, but this user may not read and write %1. Give the "
           "boards to a group of the user with a udev rule (README, \"IO-Warrior boards\")."
        << true;
    QTest::newRow("a board of a group, the second board opened")
        << QList<int> { 0x1500, 0x1506 } << QList<int> { 0, 2 }
        << QList<Access> { Access::GroupOnly, granted } << 0x1506
        << "Ein IO-Warrior-Board ist angeschlossen, aber dieser Benutzer darf %1 nicht lesen und "
           "schreiben. Nehmen Sie den Benutzer in die Gruppe \"users\" auf und melden Sie sich "
           "neu an."
        << false;
    QTest::newRow("a board of a group, English")
        << QList<int> { 0x1500, 0x1506 } << QList<int> { 0, 2 }
        << QList<Access> { Access::GroupOnly, granted } << 0x1506
        << "An IO-Warrior board is attached, but this user may not read and write %1. Add the "
           "user to the group \"users\" and log in again."
        << true;
}

void TestIoWarriorKernel::findsTheFirstBoard()
{
    QFETCH(QList<int>, productIds);
    QFETCH(QList<int>, firstNodes);
    QFETCH(QList<Access>, access);
    QFETCH(int, found);
    QFETCH(QString, refused);
    QFETCH(bool, english);
    std::optional<EnglishTexts> inEnglish;
    if (english)
        inEnglish.emplace();

    CFakeIoWarriorNodes nodes;
    for (int board = 0; board < productIds.size(); ++board)
        nodes.addBoard(productIds[board], access[board], firstNodes[board]);
    LogCapture log;
    const CIoWarriorKit kit = openKernelIoWarriorKit(nodes.kernel());
    QVERIFY(kit.isComplete());
    const CIoWarriorKit::Handle handle = kit.openDevice(QString());
    QCOMPARE(handle != nullptr, found != 0);
    if (handle) {
        QCOMPARE(kit.getProductId(handle), found);
        kit.closeDevice(handle);
    }
    const QStringList told
        = log.lines().filter(english ? "may not read and write" : "nicht lesen und schreiben");
    QCOMPARE(told,
        refused.isEmpty() ? QStringList() : QStringList { refused.arg(nodes.nodePath(0, 0)) });
}

void TestIoWarriorKernel::reportsBothWays_data()
{
    QTest::addColumn<int>("productId");
    QTest::addColumn<QByteArray>("pinReport"); // the output word's report on the pins' node
    QTest::addColumn<int>("specialReportSize");

    // The pins' node takes the makers' output report without its report id, padded with
    // pins left high or cut to the node's size.
    QTest::newRow("IO-Warrior24") << 0x1501 << QByteArray("7856") << 8;
    QTest::newRow("IO-Warrior40") << 0x1500 << QByteArray("78563412") << 8;
    QTest::newRow("IO-Warrior56") << 0x1503 << QByteArray("78563412ffffff") << 64;
    QTest::newRow("IO-Warrior28") << 0x1504 << QByteArray("78563412ffffff") << 64;
    QTest::newRow("IO-Warrior100") << 0x1506 << QByteArray("78563412ffffff") << 64;
    QTest::newRow("0x158a as IO-Warrior24") << 0x158a << QByteArray("7856") << 8;
    QTest::newRow("0x158b as IO-Warrior56") << 0x158b << QByteArray("78563412ffffff") << 64;
}

void TestIoWarriorKernel::reportsBothWays()
{
    QFETCH(int, productId);
    QFETCH(QByteArray, pinReport);
    QFETCH(int, specialReportSize);

    CFakeIoWarriorNodes nodes;
    const int board = nodes.addBoard(productId);
    const int pins = nodes.boardEnd(board, 0);
    KernelDevice opened(nodes);
    QVERIFY(opened.device->isOpen());

    // Written: every pin high at the start, by the device's threads, then the word.
    QVERIFY(opened.device->isOutputWaiting());
    QVERIFY(opened.device->writeWaitingOutput());
    QCOMPARE(receivedAt(pins).toHex(), QByteArray(pinReport.size(), 'f'));
    opened.device->setOutputWord(kWord);
    QVERIFY(opened.device->writeWaitingOutput());
    QCOMPARE(receivedAt(pins).toHex(), pinReport);

    // Read: the request for all pins on the special-mode node, answered there.
    const auto requests = std::make_shared<PlayedReports>();
    nodes.play(board, [requests, specialReportSize](int pipe, const QByteArray &report) {
        if (pipe != 1)
            return QByteArray();
        requests->append(report);
        return specialModeAnswer(kWord, specialReportSize);
    });
    QCOMPARE(opened.device->read(), kWord);
    QCOMPARE(requests->all(),
        QList<QByteArray> { QByteArray(1, '\xff') + QByteArray(specialReportSize - 1, '\0') });

    // A report the pins' node gives reaches the caller behind the report id 0.
    const CIoWarriorKit kit = openKernelIoWarriorKit(nodes.kernel());
    const CIoWarriorKit::Handle handle = kit.openDevice(QString());
    QVERIFY(sendTo(pins, QByteArray::fromHex(pinReport)));
    QByteArray report(16, '\0');
    report.truncate(kit.readReport(handle, 0, report.data(), report.size()));
    QCOMPARE(report.toHex(), "00" + pinReport);
    kit.closeDevice(handle);
}

void TestIoWarriorKernel::aBoardThatTakesAndGivesNothing()
{
    CFakeIoWarriorNodes nodes;
    nodes.addBoard(0x1500);
    const CIoWarriorKit kit = openKernelIoWarriorKit(nodes.kernel());
    const CIoWarriorKit::Handle handle = kit.openDevice(QString());
    QVERIFY(handle);

    // Once the node holds all the reports it can, a write gives up after the timeout set.
    kit.setWriteTimeout(handle, 10);
    const QByteArray report = QByteArray::fromHex("00ffffffff");
    constexpr int kMoreThanANodeHolds = 100000;
    int written = 0;
    while (written < kMoreThanANodeHolds
        && kit.writeReport(handle, 0, report.constData(), report.size()) == report.size())
        ++written;
    QVERIFY(written < kMoreThanANodeHolds);

    // A request nobody answers gives no report.
    char answer[8];
    QCOMPARE(kit.readReport(handle, 1, answer, sizeof answer), 0);
    kit.closeDevice(handle);
}

void TestIoWarriorKernel::aLateAnswerIsNotTakenForTheNext()
{
    CFakeIoWarriorNodes nodes;
    const int board = nodes.addBoard(0x1500);
    KernelDevice opened(nodes);
    nodes.play(board, [](int pipe, const QByteArray &) {
        return pipe == 1 ? specialModeAnswer(kWord, 8) : QByteArray();
    });

    // The answer to a request that gave up waiting comes after all and stays in the node.
    QVERIFY(sendTo(nodes.boardEnd(board, 1), specialModeAnswer(0x0F0F0F0F, 8)));
    QCOMPARE(opened.device->read(), kWord);
    QCOMPARE(opened.device->read(), kWord);
}

void TestIoWarriorKernel::theBoardMetBeforeIsFoundBySerialNumber_data()
{
    QTest::addColumn<int>("asked"); // the board whose serial number is asked for, -1 for none
    QTest::addColumn<int>("found");

    // Board 1 is on the lower node numbers: the first board.
    QTest::newRow("no serial number: the first board") << -1 << 1;
    QTest::newRow("the board on the higher nodes") << 0 << 0;
    QTest::newRow("the first board") << 1 << 1;
    QTest::newRow("a board that is not there: the first board") << 7 << 1;
}

void TestIoWarriorKernel::theBoardMetBeforeIsFoundBySerialNumber()
{
    QFETCH(int, asked);
    QFETCH(int, found);

    CFakeIoWarriorNodes nodes;
    nodes.addBoard(0x1501, Access::Granted, 4);
    nodes.addBoard(0x1500, Access::Granted, 0);
    const CIoWarriorKit kit = openKernelIoWarriorKit(nodes.kernel());
    const CIoWarriorKit::Handle handle
        = kit.openDevice(asked < 0 ? QString() : nodes.serialNumber(asked));
    QVERIFY(handle);
    QCOMPARE(kit.getSerialNumber(handle), nodes.serialNumber(found));
    QCOMPARE(kit.getProductId(handle), found == 0 ? 0x1501 : 0x1500);
    kit.closeDevice(handle);
}

TEMPOVIK_TEST(TestIoWarriorKernel)
#include "tst_iowarriorkernel.moc"
