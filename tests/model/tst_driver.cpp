/*
 * Tests CDriver: the default object and its validity, the JSON keys and round trip, JSON with keys
 * left out, and the byte stream.
 */
#include "CDriver.h"
#include "DataStreamBytes.h"
#include "TestRegistry.h"

#include <QJsonObject>
#include <QtTest>

class TestDriver : public QObject
{
    Q_OBJECT

private slots:
    void defaultDriverIsNotStored();
    void jsonRoundTrip();
    void jsonWithMissingKeysReadsZero();
    void dataStreamBytes();
};

void TestDriver::defaultDriverIsNotStored()
{
    CDriver driver;
    // The default name is "---" translated in the QObject context, and id 0 means the driver is
    // not valid; after setId(7) it is.
    QCOMPARE(driver.getName(), QCoreApplication::translate("QObject", "---"));
    QCOMPARE(driver.getId(), 0);
    QVERIFY(!driver.isValid());
    driver.setId(7);
    QVERIFY(driver.isValid());
}

void TestDriver::jsonRoundTrip()
{
    CDriver driver;
    driver.setId(12);
    driver.setName("Jürgen");
    const QJsonObject object = driver.toJson();
    // The JSON holds exactly the two keys "id" and "name", with the name as plain Unicode text.
    QCOMPARE(object, QJsonObject({ { "id", 12 }, { "name", "Jürgen" } }));

    const CDriver read = CDriver::fromJson(object);
    QCOMPARE(read.getId(), 12);
    QCOMPARE(read.getName(), QString("Jürgen"));
}

void TestDriver::jsonWithMissingKeysReadsZero()
{
    // A missing name reads as empty and a missing id reads as 0, which makes the driver invalid.
    const CDriver withoutName = CDriver::fromJson(QJsonObject { { "id", 3 } });
    QCOMPARE(withoutName.getId(), 3);
    QVERIFY(withoutName.getName().isEmpty());

    const CDriver withoutId = CDriver::fromJson(QJsonObject { { "name", "Anna" } });
    QCOMPARE(withoutId.getId(), 0);
    QVERIFY(!withoutId.isValid());
}

void TestDriver::dataStreamBytes()
{
    // The name comes first, as UTF-16 after its byte count.
    const QByteArray defaultDriver = QByteArray::fromHex("00000006"
                                                         "002D002D002D"
                                                         "00000000");
    QCOMPARE(streamBytes(CDriver()), defaultDriver);

    CDriver driver;
    driver.setName("Jürgen");
    // A negative id must come back unchanged, so the id is streamed and read as a signed value.
    driver.setId(-2);
    CDriver read;
    QVERIFY(readStreamBytes(streamBytes(driver), read));
    QCOMPARE(read.getName(), QString("Jürgen"));
    QCOMPARE(read.getId(), -2);
}

TEMPOVIK_TEST(TestDriver)
#include "tst_driver.moc"
