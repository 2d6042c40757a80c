/*
 * Tests CCar: its defaults, copies that keep their own values, JSON and QDataStream forms that
 * read back to the same fields, the field order in the stream, fuel handled through the tank, and
 * free fields reached by number. carWithEveryFieldSet gives the fields values that differ from the
 * defaults, and verifyEveryFieldSet checks those values. This lets copies and both kinds of round
 * trip be judged against one list. The byte test fixes every item of the stream in order, so
 * adding, dropping or swapping a field makes it fail.
 */
#include "CCar.h"
#include "DataStreamBytes.h"
#include "TestRegistry.h"

#include <QJsonObject>
#include <QtTest>

class TestCar : public QObject
{
    Q_OBJECT

private slots:
    void defaultCar();
    void copiesAreIndependent();
    void jsonRoundTrip();
    void jsonWithMissingKeysReadsZero();
    void dataStreamRoundTrip();
    void dataStreamPutsScaleBeforeClass();
    void dataStreamBytes();
    void fuelGoesThroughTheTank();
    void freeFieldsByNumber();
};

namespace {

// The values differ from the defaults checked in defaultCar, so a field lost on copy or read shows
// up as a mismatch.
CCar carWithEveryFieldSet()
{
    CCar car;
    car.setName("Käfer 1303");
    car.setOriginalManufacturer("VW");
    car.setOriginalType("1303 S");
    car.setStartNumber("53");
    car.setModelManufacturer("Carrera");
    car.setClass(3);
    car.setScale(32);
    car.setId(17);
    car.setChassis("SL-1");
    car.setComment("neue Reifen");
    CFuelTank tank;
    // With capacity 70 and reserve 10, setLevelPercent(50) below gives a level of 35, as the byte
    // test spells out.
    tank.setLevels(70.0, 10.0);
    tank.setMaxConsumption(4.5, 1500);
    tank.setMinConsumption(1.5, 8000);
    tank.setLevelPercent(50);
    car.setFuelTank(tank);
    car.setDistanceDriven(123456);
    car.setFreeField0("f0");
    car.setFreeField1("f1");
    car.setFreeField2("f2");
    car.setFreeField3("f3");
    car.setFreeField4("f4");
    car.setFreeField5("f5");
    car.setFreeField6("f6");
    car.setFreeField7("f7");
    car.setFreeField8("f8");
    car.setFreeField9("f9");
    car.setGuest(true);
    car.setPinionTeeth(9);
    car.setSpurGearTeeth(27);
    // 2050 is written to the stream as a tyre of 20.50 mm.
    car.setTyreDiameter(2050);
    return car;
}

// Checks only free fields 0, 4 and 9; freeFieldsByNumber compares all ten.
void verifyEveryFieldSet(const CCar &car)
{
    QCOMPARE(car.getName(), QString("Käfer 1303"));
    QCOMPARE(car.getOriginalManufacturer(), QString("VW"));
    QCOMPARE(car.getOriginalType(), QString("1303 S"));
    QCOMPARE(car.getStartNumber(), QString("53"));
    QCOMPARE(car.getModelManufacturer(), QString("Carrera"));
    QCOMPARE(car.getClass(), 3);
    QCOMPARE(car.getScale(), 32);
    QCOMPARE(car.getId(), 17);
    QCOMPARE(car.getChassis(), QString("SL-1"));
    QCOMPARE(car.getComment(), QString("neue Reifen"));
    // The tank is compared through its JSON form against the tank of a freshly built car.
    QCOMPARE(car.getFuelTank().toJson(), carWithEveryFieldSet().getFuelTank().toJson());
    QCOMPARE(car.getDistanceDriven(), 123456);
    QCOMPARE(car.getFreeField0(), QString("f0"));
    QCOMPARE(car.getFreeField4(), QString("f4"));
    QCOMPARE(car.getFreeField9(), QString("f9"));
    QVERIFY(car.isGuest());
    QCOMPARE(car.getPinionTeeth(), 9);
    QCOMPARE(car.getSpurGearTeeth(), 27);
    QCOMPARE(car.getTyreDiameter(), 2050);
}

} // namespace

void TestCar::defaultCar()
{
    const CCar car;
    // The default name is "---" as translated in the QObject context, so this check holds whatever
    // texts are loaded.
    QCOMPARE(car.getName(), QCoreApplication::translate("QObject", "---"));
    QCOMPARE(car.getOriginalManufacturer(), QString("unknown"));
    QCOMPARE(car.getOriginalType(), QString("unknown"));
    QCOMPARE(car.getModelManufacturer(), QString("unknown"));
    QCOMPARE(car.getChassis(), QString("unknown"));
    QVERIFY(car.getStartNumber().isEmpty());
    QVERIFY(car.getComment().isEmpty());
    QVERIFY(car.getFreeField0().isEmpty());
    QVERIFY(car.getFreeField9().isEmpty());
    QCOMPARE(car.getScale(), 24);
    QCOMPARE(car.getClass(), 0);
    QCOMPARE(car.getId(), 0);
    // A default car, with id 0, is not valid; the car read in jsonRoundTrip, with id 17, is valid.
    QVERIFY(!car.isValid());
    QCOMPARE(car.getDistanceDriven(), 0);
    QVERIFY(!car.isGuest());
    QCOMPARE(car.getPinionTeeth(), 0);
    QCOMPARE(car.getSpurGearTeeth(), 0);
    QCOMPARE(car.getTyreDiameter(), 0);
    QCOMPARE(car.getFuelTank().toJson(), CFuelTank().toJson());
    // With the default tank, the fuel reads 100 percent.
    QCOMPARE(car.getFuelPercent(), 100);
}

void TestCar::copiesAreIndependent()
{
    CCar original = carWithEveryFieldSet();
    CCar copy(original);
    CCar assigned;
    assigned = original;
    original.setName("anders");
    // Changes made to the original after copying, to its name and through consumeFuel, must reach
    // neither the copy nor the assigned car.
    original.consumeFuel(0);
    verifyEveryFieldSet(copy);
    verifyEveryFieldSet(assigned);

    // Assigning through a reference to the same object must leave every field intact.
    CCar &self = assigned;
    assigned = self;
    verifyEveryFieldSet(assigned);
}

void TestCar::jsonRoundTrip()
{
    const CCar car = carWithEveryFieldSet();
    const QJsonObject object = car.toJson();
    QStringList expectedKeys { "id", "name", "originalManufacturer", "originalType", "startNumber",
        "modelManufacturer", "class", "scale", "chassis", "comment", "fueltank", "distanceDriven",
        "isGuest", "pinionTeeth", "spurGearTeeth", "tyreDiameter" };
    // Ten keys from freeField0 to freeField9 plus the sixteen named keys give 26 keys in all.
    for (int i = 0; i < 10; ++i)
        expectedKeys << QString("freeField%1").arg(i);
    // QJsonObject::keys returns its keys sorted, so the expected list is sorted too.
    expectedKeys.sort();
    QCOMPARE(object.keys(), expectedKeys);
    QCOMPARE(object.value("class").toInt(), 3);
    QCOMPARE(object.value("scale").toInt(), 32);
    QCOMPARE(object.value("isGuest").toBool(), true);
    QCOMPARE(object.value("freeField7").toString(), QString("f7"));
    // The tank is nested as its own object under "fueltank".
    QCOMPARE(object.value("fueltank").toObject(), car.getFuelTank().toJson());

    const CCar read = CCar::fromJson(object);
    verifyEveryFieldSet(read);
    QVERIFY(read.isValid());
}

void TestCar::jsonWithMissingKeysReadsZero()
{
    // Only id can be used here: scale is given as a string, which reads as 0 rather than 32.
    const CCar read = CCar::fromJson(QJsonObject { { "id", 4 }, { "scale", "32" } });
    QCOMPARE(read.getId(), 4);
    // Missing keys read as empty or zero, not as the constructor's defaults such as "---" or
    // "unknown".
    QVERIFY(read.getName().isEmpty());
    QVERIFY(read.getOriginalManufacturer().isEmpty());
    QVERIFY(read.getChassis().isEmpty());
    QCOMPARE(read.getScale(), 0);
    QCOMPARE(read.getClass(), 0);
    QVERIFY(!read.isGuest());

    const CFuelTank tank = read.getFuelTank();
    QCOMPARE(tank.getMaxLevel(), 0.0);
    QCOMPARE(tank.getCurrentLevel(), 0.0);
    QVERIFY(!tank.isEnabled());
    // No capacity: the displays still get a percentage they can show.
    QCOMPARE(read.getFuelPercent(), 0);
}

void TestCar::dataStreamRoundTrip()
{
    const CCar car = carWithEveryFieldSet();
    CCar read;
    // readStreamBytes must report success, and writing the car that was read must give the same
    // bytes again.
    QVERIFY(readStreamBytes(streamBytes(car), read));
    verifyEveryFieldSet(read);
    QCOMPARE(streamBytes(read), streamBytes(car));
}

void TestCar::dataStreamPutsScaleBeforeClass()
{
    CCar car;
    // Scale, class and id get distinct values, so a swap between them in the stream shows up.
    car.setScale(32);
    car.setClass(4);
    car.setId(9);
    const QByteArray bytes = streamBytes(car);

    QDataStream stream(bytes);
    QString text;
    // Skips the five texts that come before the numbers: name, original maker, original type,
    // start number and model maker.
    for (int i = 0; i < 5; ++i)
        stream >> text;
    QCOMPARE(text, QString("unknown")); // the model maker, last text before the numbers
    qint32 scale = 0;
    qint32 carClass = 0;
    qint32 id = 0;
    // Read as 32-bit integers: scale comes first, then class, then id.
    stream >> scale >> carClass >> id;
    QCOMPARE(scale, 32);
    QCOMPARE(carClass, 4);
    QCOMPARE(id, 9);
}

void TestCar::dataStreamBytes()
{
    // No two items hold the same value, so two items trading places show.
    const QByteArray expected = QByteArray::fromHex(
        "00000014 004B00E400660065007200200031003300300033" // name "Käfer 1303"
        "00000004 00560057" // original maker "VW"
        "0000000C 003100330030003300200053" // original type "1303 S"
        "00000004 00350033" // start number "53"
        "0000000E 0043006100720072006500720061" // model maker "Carrera"
        "00000020" // scale 32
        "00000003" // class 3
        "00000011" // id 17
        "00000008 0053004C002D0031" // chassis "SL-1"
        "00000016 006E006500750065002000520065006900660065006E" // comment "neue Reifen"
        "4051800000000000" // capacity 70
        "4024000000000000" // reserve 10
        "4041800000000000" // level 35
        "4012000000000000" // 4.5 per fast lap
        "3FF8000000000000" // 1.5 per slow lap
        "000005DC" // fast up to 1500 ms
        "00001F40" // slow from 8000 ms
        "01" // consumption on
        "0001E240" // distance 123456 cm
        "00000004 0066 0030" // free field 0 "f0"
        "00000004 0066 0031" // free field 1 "f1"
        "00000004 0066 0032" // free field 2 "f2"
        "00000004 0066 0033" // free field 3 "f3"
        "00000004 0066 0034" // free field 4 "f4"
        "00000004 0066 0035" // free field 5 "f5"
        "00000004 0066 0036" // free field 6 "f6"
        "00000004 0066 0037" // free field 7 "f7"
        "00000004 0066 0038" // free field 8 "f8"
        "00000004 0066 0039" // free field 9 "f9"
        "01" // guest
        "00000009" // pinion 9
        "0000001B" // spur gear 27
        "00000802"); // tyre 20.50 mm
    // Comparing as hex makes a failure print where the bytes differ.
    QCOMPARE(streamBytes(carWithEveryFieldSet()).toHex(), expected.toHex());

    CCar read;
    // Reading the fixed bytes and writing them again must give back exactly the same bytes.
    QVERIFY(readStreamBytes(expected, read));
    verifyEveryFieldSet(read);
    QCOMPARE(streamBytes(read), expected);
}

void TestCar::fuelGoesThroughTheTank()
{
    CCar car;
    // A default car consumes through its default tank: 3000 brings the level to 97.0, still above
    // the reserve.
    QCOMPARE(car.consumeFuel(3000), int(CFuelTank::AboveReserve));
    QCOMPARE(car.getFuelTank().getCurrentLevel(), 97.0);
    // Adding 10 to a level of 97 still reads as 100 percent.
    car.addFuel(10.0);
    QCOMPARE(car.getFuelPercent(), 100);

    CFuelTank small;
    small.setLevels(80.0, 15.0);
    car.setFuelTank(small);
    // 50 percent of capacity 80 is a level of 40.
    car.setFuelPercent(50);
    QCOMPARE(car.getFuelTank().getCurrentLevel(), 40.0);
    // 101 percent is out of range and is ignored: the level stays 40 and the percent stays 50.
    car.setFuelPercent(101);
    QCOMPARE(car.getFuelTank().getCurrentLevel(), 40.0);
    QCOMPARE(car.getFuelPercent(), 50);
}

void TestCar::freeFieldsByNumber()
{
    const CCar named = carWithEveryFieldSet();
    const QStringList expected { named.getFreeField0(), named.getFreeField1(),
        named.getFreeField2(), named.getFreeField3(), named.getFreeField4(), named.getFreeField5(),
        named.getFreeField6(), named.getFreeField7(), named.getFreeField8(), named.getFreeField9() };
    CCar numbered;
    // Getting by number must match the named getters, and setting by number fills a fresh car.
    for (int field = 0; field < CCar::NumberOfFreeFields; ++field) {
        QCOMPARE(named.getFreeField(field), expected[field]);
        numbered.setFreeField(field, expected[field]);
    }
    QCOMPARE(numbered.getFreeField9(), expected[9]);
    QCOMPARE(numbered.getFreeField0(), expected[0]);

    const QByteArray before = streamBytes(numbered);
    // -1 and NumberOfFreeFields lie just outside the valid numbers: setting there is dropped, and
    // getting returns an empty string.
    for (int outside : { -1, CCar::NumberOfFreeFields }) {
        numbered.setFreeField(outside, QStringLiteral("outside"));
        QCOMPARE(numbered.getFreeField(outside), QString());
    }
    // The stream bytes are unchanged, so the out-of-range calls wrote no field.
    QCOMPARE(streamBytes(numbered), before);
}

TEMPOVIK_TEST(TestCar)
#include "tst_car.moc"
