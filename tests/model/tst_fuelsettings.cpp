/*
 * Tests CFuelSettings in four forms: a text line of twelve tokens, JSON, a byte stream and a
 * QSettings group. Each form is checked for defaults, round trips, clamping of out-of-range codes
 * and reading of incomplete input. streamBytes() serves as the common yardstick for comparing
 * whole objects. Each test function runs inside its own CTestScope, which init() creates and
 * cleanup() deletes.
 */
#include "CFuelSettings.h"
#include "CTestScope.h"
#include "DataStreamBytes.h"
#include "RecordFixtures.h"
#include "TempovikSettings.h"
#include "TestRegistry.h"
#include "TextToken.h"

#include <QJsonObject>
#include <QtTest>

class TestFuelSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void defaults();
    void codesOutOfRangeBecomeZero_data();
    void codesOutOfRangeBecomeZero();
    void textLineOfDefaults();
    void textLineKeepsItsTokensWithInvalidTimes();
    void textLineDropsLargerUnitsAndDigits();
    void textLineWithCodesOutOfRange();
    void jsonRoundTrip();
    void jsonWithMissingKeysReadsZero();
    void dataStreamBytes();
    void dataStreamKeepsEveryTime();
    void storeRoundTrip();
    void storeWithoutGroupGivesReadDefaults();
    void storeLiesInTheCallersGroup();

private:
    CTestScope *m_scope = nullptr;
};

namespace {

// Token order: fuel function, max usage amount, max usage time, min usage amount, min usage time,
// refuel amount, refuel interval, tank size, reserve, empty-fuel reaction, penalty time and
// stutter frequency. The refuel interval is written as s:zzz; the other times are mm:ss:zzz.
const QString DefaultLine
    = QStringLiteral("0 5 00:04:500 1 00:07:500 20 0:500 100 20 0 00:05:000 5");

// The stream is flushed before returning; otherwise text still buffered in the QTextStream would
// be missing from the string.
QString toLine(const CFuelSettings &settings)
{
    QString line;
    QTextStream stream(&line);
    stream << settings;
    stream.flush();
    return line;
}

// The line is taken by value because QTextStream needs a non-const QString pointer.
CFuelSettings fromLine(QString line)
{
    QTextStream stream(&line);
    CFuelSettings settings;
    stream >> settings;
    return settings;
}

// The caller owns the returned object; the tests hold it in a QScopedPointer.
QSettings *openStore()
{
    return new QSettings(QSettings::NativeFormat, QSettings::UserScope,
        TempovikSettings::organisationName(), TempovikSettings::applicationName());
}

} // namespace

void TestFuelSettings::init()
{
    m_scope = new CTestScope;
}

void TestFuelSettings::cleanup()
{
    delete m_scope;
    m_scope = nullptr;
}

void TestFuelSettings::defaults()
{
    const CFuelSettings settings;
    QCOMPARE(settings.getFuelFunction(), 0);
    QCOMPARE(settings.getRefuelInterval(), QTime(0, 0, 0, 500));
    QCOMPARE(settings.getRefuelAmount(), 20.0);
    QCOMPARE(settings.getMinFuelUsageAmount(), 1.0);
    QCOMPARE(settings.getMinFuelUsageTime(), QTime(0, 0, 7, 500));
    QCOMPARE(settings.getMaxFuelUsageAmount(), 5.0);
    QCOMPARE(settings.getMaxFuelUsageTime(), QTime(0, 0, 4, 500));
    QCOMPARE(settings.getTankSize(), 100.0);
    QCOMPARE(settings.getReserveLevel(), 20.0);
    QCOMPARE(settings.getEmptyFuelReaction(), 0);
    QCOMPARE(settings.getEmptyFuelPenaltyTime(), QTime(0, 0, 5));
    QCOMPARE(settings.getEmptyFuelStutterFrequency(), 5);
}

void TestFuelSettings::codesOutOfRangeBecomeZero_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("fuelFunction");
    QTest::addColumn<int>("emptyFuelReaction");

    // The fuel function accepts 0 to 2 and the empty-fuel reaction 0 to 3; any other value becomes
    // 0. For example, 3 is kept as a reaction but turns the function into 0.
    QTest::newRow("-1") << -1 << 0 << 0;
    QTest::newRow("1") << 1 << 1 << 1;
    QTest::newRow("2") << 2 << 2 << 2;
    QTest::newRow("3") << 3 << 0 << 3;
    QTest::newRow("4") << 4 << 0 << 0;
}

void TestFuelSettings::codesOutOfRangeBecomeZero()
{
    QFETCH(int, code);
    // Starting from non-zero codes (2 and 3) shows that the 0 comes from the setter and is not
    // left over from the constructor.
    CFuelSettings settings = fuelSettingsWithEveryFieldSet();
    settings.setFuelFunction(code);
    settings.setEmptyFuelReaction(code);
    QTEST(settings.getFuelFunction(), "fuelFunction");
    QTEST(settings.getEmptyFuelReaction(), "emptyFuelReaction");
}

void TestFuelSettings::textLineOfDefaults()
{
    QCOMPARE(toLine(CFuelSettings()), DefaultLine);
    // Reading the default line must yield the same object as the constructor, checked byte for
    // byte.
    QCOMPARE(streamBytes(fromLine(DefaultLine)), streamBytes(CFuelSettings()));
    // Writing, reading and writing again must give the same line for non-default values.
    QCOMPARE(toLine(fromLine(toLine(fuelSettingsWithEveryFieldSet()))),
        QStringLiteral("2 4.25 00:03:999 0.5 00:09:001 7.5 1:250 80 12 3 00:02:000 8"));
}

void TestFuelSettings::textLineKeepsItsTokensWithInvalidTimes()
{
    CFuelSettings settings = fuelSettingsWithEveryFieldSet();
    // An invalid QTime is written as "-", so the line keeps its twelve tokens.
    settings.setMaxFuelUsageTime(QTime());
    settings.setRefuelInterval(QTime());
    settings.setEmptyFuelPenaltyTime(QTime());

    const QString line = toLine(settings);
    QCOMPARE(line, QStringLiteral("2 4.25 - 0.5 00:09:001 7.5 - 80 12 3 - 8"));

    // Embedded in a longer line, as the race settings do it: nothing after it shifts.
    QString longer = line + QStringLiteral(" 42");
    QTextStream stream(&longer);
    CFuelSettings read;
    stream >> read;
    // Reading 42 next proves that the reader consumed exactly the twelve tokens, including the
    // three "-".
    QCOMPARE(TextToken::readInt(stream), 42);

    QVERIFY(!read.getMaxFuelUsageTime().isValid());
    QVERIFY(!read.getRefuelInterval().isValid());
    QVERIFY(!read.getEmptyFuelPenaltyTime().isValid());
    QCOMPARE(read.getMinFuelUsageTime(), QTime(0, 0, 9, 1));
    QCOMPARE(read.getTankSize(), 80.0);
    QCOMPARE(read.getEmptyFuelReaction(), 3);
    QCOMPARE(read.getEmptyFuelStutterFrequency(), 8);
}

void TestFuelSettings::textLineDropsLargerUnitsAndDigits()
{
    CFuelSettings settings;
    // The text keeps only seconds for the interval and minutes for the penalty, and six
    // significant digits for doubles. So 1:05.250 reads back as 5.250 s, 1:00:03 as 3 s and
    // 12.3456789 as 12.3457.
    settings.setRefuelInterval(QTime(0, 1, 5, 250));
    settings.setEmptyFuelPenaltyTime(QTime(1, 0, 3));
    settings.setRefuelAmount(12.3456789);

    const CFuelSettings read = fromLine(toLine(settings));
    QCOMPARE(read.getRefuelInterval(), QTime(0, 0, 5, 250));
    QCOMPARE(read.getEmptyFuelPenaltyTime(), QTime(0, 0, 3));
    QCOMPARE(read.getRefuelAmount(), 12.3457);
}

void TestFuelSettings::textLineWithCodesOutOfRange()
{
    const CFuelSettings read
        = fromLine(QStringLiteral("5 5 00:04:500 1 00:07:500 20 0:500 100 20 7 00:05:000 0"));
    QCOMPARE(read.getFuelFunction(), 0);
    QCOMPARE(read.getEmptyFuelReaction(), 0);
    QCOMPARE(read.getEmptyFuelStutterFrequency(), 0);

    // A line that ends early leaves zeros and invalid times behind.
    const CFuelSettings cut = fromLine(QStringLiteral("2 x"));
    QCOMPARE(cut.getFuelFunction(), 2);
    QCOMPARE(cut.getMaxFuelUsageAmount(), 0.0);
    QVERIFY(!cut.getMaxFuelUsageTime().isValid());
    QCOMPARE(cut.getTankSize(), 0.0);
}

void TestFuelSettings::jsonRoundTrip()
{
    const CFuelSettings settings = fuelSettingsWithEveryFieldSet();
    const QJsonObject object = settings.toJson();
    // Times are stored as text in the same formats as the text line, and amounts and codes as JSON
    // numbers.
    QCOMPARE(object,
        QJsonObject({ { "fuelFunction", 2 }, { "refuelInterval", "1:250" }, { "refuelAmount", 7.5 },
            { "minFuelUsageAmount", 0.5 }, { "minFuelUsageTime", "00:09:001" },
            { "maxFuelUsageAmount", 4.25 }, { "maxFuelUsageTime", "00:03:999" },
            { "tankSize", 80.0 }, { "reserveLevel", 12.0 }, { "emptyFuelReaction", 3 },
            { "emptyFuelPenaltyTime", "00:02:000" }, { "emptyFuelStutterFrequency", 8 } }));
    QCOMPARE(streamBytes(CFuelSettings::fromJson(object)), streamBytes(settings));
    // The default 500 ms interval appears in JSON as "0:500".
    QCOMPARE(CFuelSettings().toJson().value("refuelInterval").toString(), QString("0:500"));
}

void TestFuelSettings::jsonWithMissingKeysReadsZero()
{
    // Missing keys give 0 and invalid times, not the constructor's values.
    const CFuelSettings empty = CFuelSettings::fromJson(QJsonObject());
    QCOMPARE(empty.getFuelFunction(), 0);
    QCOMPARE(empty.getEmptyFuelReaction(), 0);
    QCOMPARE(empty.getRefuelAmount(), 0.0);
    QCOMPARE(empty.getMinFuelUsageAmount(), 0.0);
    QCOMPARE(empty.getMaxFuelUsageAmount(), 0.0);
    QCOMPARE(empty.getTankSize(), 0.0);
    QCOMPARE(empty.getReserveLevel(), 0.0);
    QCOMPARE(empty.getEmptyFuelStutterFrequency(), 0);
    QVERIFY(!empty.getRefuelInterval().isValid());
    QVERIFY(!empty.getMinFuelUsageTime().isValid());
    QVERIFY(!empty.getMaxFuelUsageTime().isValid());
    QVERIFY(!empty.getEmptyFuelPenaltyTime().isValid());

    const CFuelSettings outOfRange = CFuelSettings::fromJson(
        QJsonObject { { "fuelFunction", 5 }, { "emptyFuelReaction", 7 } });
    QCOMPARE(outOfRange.getFuelFunction(), 0);
    QCOMPARE(outOfRange.getEmptyFuelReaction(), 0);
}

void TestFuelSettings::dataStreamBytes()
{
    // Codes take 16 bits, times 32-bit milliseconds and amounts 64-bit doubles, all big-endian, 64
    // bytes in total. Byte 1 is the low byte of the fuel function, and byte 55 the low byte of the
    // reaction.
    const QByteArray defaults = QByteArray::fromHex("0000" // fuel function, 16 bits
                                                    "000001F4" // refuel interval 500 ms
                                                    "4034000000000000" // refuel amount 20
                                                    "3FF0000000000000" // minimum usage 1
                                                    "00001D4C" // at 7500 ms
                                                    "4014000000000000" // maximum usage 5
                                                    "00001194" // at 4500 ms
                                                    "4059000000000000" // tank size 100
                                                    "4034000000000000" // reserve 20
                                                    "0000" // empty-fuel reaction, 16 bits
                                                    "00001388" // penalty 5000 ms
                                                    "00000005"); // stutter frequency
    QCOMPARE(streamBytes(CFuelSettings()), defaults);

    QByteArray outOfRange = defaults;
    // Writing 5 and 7 into those low bytes gives out-of-range codes. Both read back as 0, so the
    // result streams out as the defaults exactly.
    outOfRange[1] = 5;
    outOfRange[55] = 7;
    // Starting from a fully set object proves that reading overwrites every field.
    CFuelSettings read = fuelSettingsWithEveryFieldSet();
    QVERIFY(readStreamBytes(outOfRange, read));
    QCOMPARE(read.getFuelFunction(), 0);
    QCOMPARE(read.getEmptyFuelReaction(), 0);
    QCOMPARE(streamBytes(read), defaults);

    // Refuel amount and reserve, equal by default, apart here like every other field.
    const QByteArray everyFieldSet = QByteArray::fromHex("0002" // fuel function: same tank
                                                         "000004E2" // refuel interval 1250 ms
                                                         "401E000000000000" // refuel amount 7.5
                                                         "3FE0000000000000" // minimum usage 0.5
                                                         "00002329" // at 9001 ms
                                                         "4011000000000000" // maximum usage 4.25
                                                         "00000F9F" // at 3999 ms
                                                         "4054000000000000" // tank size 80
                                                         "4028000000000000" // reserve 12
                                                         "0003" // empty-fuel reaction: stutter
                                                         "000007D0" // penalty 2000 ms
                                                         "00000008"); // stutter frequency
    // Comparing as hex makes a failure print readable bytes.
    QCOMPARE(streamBytes(fuelSettingsWithEveryFieldSet()).toHex(), everyFieldSet.toHex());
}

void TestFuelSettings::dataStreamKeepsEveryTime()
{
    CFuelSettings settings = fuelSettingsWithEveryFieldSet();
    // The stream, unlike the text line, keeps minutes, hours, invalid times and every digit of a
    // double.
    settings.setRefuelInterval(QTime(0, 1, 5, 250));
    settings.setEmptyFuelPenaltyTime(QTime(1, 0, 3));
    settings.setMaxFuelUsageTime(QTime());
    settings.setRefuelAmount(12.3456789);

    CFuelSettings read;
    QVERIFY(readStreamBytes(streamBytes(settings), read));
    QCOMPARE(read.getRefuelInterval(), QTime(0, 1, 5, 250));
    QCOMPARE(read.getEmptyFuelPenaltyTime(), QTime(1, 0, 3));
    QVERIFY(!read.getMaxFuelUsageTime().isValid());
    QCOMPARE(read.getRefuelAmount(), 12.3456789);
    QCOMPARE(streamBytes(read), streamBytes(settings));
}

void TestFuelSettings::storeRoundTrip()
{
    const CFuelSettings settings = fuelSettingsWithEveryFieldSet();
    {
        // The inner scope destroys the writing QSettings before a second one reads the values
        // back.
        QScopedPointer<QSettings> store(openStore());
        settings.save(*store);
    }
    QScopedPointer<QSettings> store(openStore());
    CFuelSettings read;
    read.load(*store);
    QCOMPARE(streamBytes(read), streamBytes(settings));
}

void TestFuelSettings::storeWithoutGroupGivesReadDefaults()
{
    QScopedPointer<QSettings> store(openStore());
    // With no fuel group in the store, load() gives the constructor's values except the tank size,
    // which reads as 20.
    CFuelSettings read = fuelSettingsWithEveryFieldSet();
    read.load(*store);

    CFuelSettings expected;
    expected.setTankSize(20.0);
    QCOMPARE(streamBytes(read), streamBytes(expected));
}

void TestFuelSettings::storeLiesInTheCallersGroup()
{
    const QString file = m_scope->filePath("race.rsf");
    {
        QSettings store(file, QSettings::IniFormat);
        // save() writes below the caller's current group, so keys land under
        // DefaultRaceSettings/DefaultFuelSettings. The two setValue calls then overwrite the saved
        // codes with out-of-range values.
        store.beginGroup("DefaultRaceSettings");
        fuelSettingsWithEveryFieldSet().save(store);
        store.endGroup();
        store.setValue("DefaultRaceSettings/DefaultFuelSettings/fuelFunction", 5);
        store.setValue("DefaultRaceSettings/DefaultFuelSettings/emptyFuelReaction", 7);
    }
    QSettings store(file, QSettings::IniFormat);
    QCOMPARE(store.value("DefaultRaceSettings/DefaultFuelSettings/tankSize").toDouble(), 80.0);

    store.beginGroup("DefaultRaceSettings");
    CFuelSettings read;
    read.load(store);
    store.endGroup();
    // load() must close any group it opens; otherwise the caller's endGroup would leave a group
    // behind.
    QCOMPARE(store.group(), QString());
    QCOMPARE(read.getTankSize(), 80.0);
    QCOMPARE(read.getEmptyFuelPenaltyTime(), QTime(0, 0, 2));
    // Out-of-range codes from a store are clamped to 0 as well.
    QCOMPARE(read.getFuelFunction(), 0);
    QCOMPARE(read.getEmptyFuelReaction(), 0);
}

TEMPOVIK_TEST(TestFuelSettings)
#include "tst_fuelsettings.moc"
