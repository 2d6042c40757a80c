/*
 * Checks CProgramSettings through its defaults, its save and load against the settings store, its
 * copy and assignment, its QDataStream form and its CSV time format lookup. fieldReaders turns
 * every getter into a named QVariant reader, so fieldValue can pick one setting by name for
 * data-driven rows and differences can compare whole objects and report which settings differ.
 * changedSettings moves every setting off its defaults to catch fields that are not carried over,
 * while compactSettings gives each stream field a short distinct value so the byte fixtures show
 * the order. Each test function runs inside a new CTestScope made in init and deleted in cleanup.
 */
#include "CProgramSettings.h"
#include "CTestScope.h"
#include "DataStreamBytes.h"
#include "TempovikSettings.h"
#include "TestRegistry.h"

#include <QtTest>

#include <functional>

// Lets CProgramSettings be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(CProgramSettings)

namespace {

using FieldReader = std::function<QVariant(const CProgramSettings &)>;

// Expands to a name and reader pair: FIELD(Port) gives the name "Port" and a lambda returning
// QVariant(settings.getPort()).
#define FIELD(Name)                                                                                \
    {                                                                                              \
        QStringLiteral(#Name),                                                                     \
            [](const CProgramSettings &settings) { return QVariant(settings.get##Name()); }        \
    }

// Every setting by name, the eight lane colours as ColorTrack1 to ColorTrack8, so that
// whole objects can be compared and failures name the setting that differs.
const QVector<QPair<QString, FieldReader>> &fieldReaders()
{
    // Built once on first use and shared by every test; the readers are the only place that lists
    // the settings, so a new setting needs a line here to be compared at all.
    static const QVector<QPair<QString, FieldReader>> readers = [] {
        QVector<QPair<QString, FieldReader>> list {
            FIELD(GuestCarsVisible),
            FIELD(NewBestLapSound),
            FIELD(NewAllTimeBestLapSound),
            FIELD(DriveThroughSound),
            FIELD(FuelReserveSound),
            FIELD(FuelEmptySound),
            FIELD(RedLightSound),
            FIELD(GreenLightSound),
            FIELD(YellowLightSound),
            FIELD(RaceEndSound),
            FIELD(DisplayShowLaps),
            FIELD(DisplayShowLapTime),
            FIELD(DisplayShowBestLapTime),
            FIELD(DisplayShowStatus),
            FIELD(DisplayShowAverageLapTime),
            FIELD(DisplayShowSectorTimes),
            FIELD(DisplayShowIntermediateTimes),
            FIELD(DisplaySpeed),
            FIELD(SpeedDisplayType),
            FIELD(DisplayFuel),
            FIELD(DisplayShowPosition),
            FIELD(SoundEnhanced),
            FIELD(SoundVoiceOutputLaps),
            FIELD(SoundVoiceOutputLapTime),
            FIELD(SoundVoiceOutputBestLapTime),
            FIELD(SoundVoiceOutputSectorTimes),
            FIELD(ColorBestLapAndStatus),
            FIELD(WidgetSpacing),
            FIELD(StorageApproach),
            FIELD(StorageDefaultPath),
            FIELD(StorageCsvTimeFormat),
            FIELD(DisplaySize),
            FIELD(DisplayType),
            FIELD(Port),
            FIELD(SendShutdownToClients),
            FIELD(ShutdownWaitTime),
            FIELD(ClientsMuted),
            FIELD(QrCodeHandlingEnabled),
            FIELD(QrCodeHandlingCamera),
        };
        // Lane names count from 1 while getColorTrack takes indexes from 0, so ColorTrack1 reads
        // lane 0; the lambda captures lane by value so each reader keeps its own index.
        for (int lane = 0; lane < CProgramSettings::kNumberOfLanes; ++lane) {
            list.append({ QStringLiteral("ColorTrack%1").arg(lane + 1),
                [lane](const CProgramSettings &settings) {
                    return QVariant(settings.getColorTrack(lane));
                } });
        }
        return list;
    }();
    return readers;
}

#undef FIELD

QVariant fieldValue(const CProgramSettings &settings, const QString &name)
{
    // Linear search on the getter name without its get prefix.
    for (const auto &reader : fieldReaders()) {
        if (reader.first == name)
            return reader.second(settings);
    }
    // An unknown name, such as a misspelt data row, stops the run instead of comparing two empty
    // QVariants that would pass.
    qFatal("fieldValue: unknown setting %s", qPrintable(name));
    return QVariant();
}

QStringList differences(const CProgramSettings &expected, const CProgramSettings &actual)
{
    QStringList names;
    for (const auto &reader : fieldReaders()) {
        // Names come back in reader order, so a QCOMPARE against an empty list prints exactly the
        // settings that did not match.
        if (reader.second(expected) != reader.second(actual))
            names.append(reader.first);
    }
    return names;
}

// Every setting away from both its new-object default and, where it can be, its read
// default, so a field that is not carried over shows up.
CProgramSettings changedSettings()
{
    CProgramSettings settings;
    settings.setGuestCarsVisible(true);
    settings.setNewBestLapSound(QStringLiteral("./clips/best.wav"));
    settings.setNewAllTimeBestLapSound(QStringLiteral("./clips/allTime.wav"));
    settings.setDriveThroughSound(QStringLiteral("./clips/through.wav"));
    settings.setFuelReserveSound(QStringLiteral("./clips/reserve.wav"));
    settings.setFuelEmptySound(QStringLiteral("./clips/empty.wav"));
    settings.setRedLightSound(QStringLiteral("./clips/red.wav"));
    settings.setGreenLightSound(QStringLiteral("./clips/green.wav"));
    settings.setYellowLightSound(QStringLiteral("./clips/yellow.wav"));
    settings.setRaceEndSound(QStringLiteral("./clips/end.wav"));
    settings.setDisplayShowLaps(false);
    settings.setDisplayShowLapTime(false);
    settings.setDisplayShowBestLapTime(false);
    settings.setDisplayShowStatus(false);
    settings.setDisplayShowAverageLapTime(true);
    settings.setDisplayShowSectorTimes(true);
    settings.setDisplayShowIntermediateTimes(true);
    settings.setDisplaySpeed(false);
    settings.setSpeedDisplayType(2);
    settings.setDisplayFuel(false);
    settings.setDisplayShowPosition(true);
    // These five are on in a new object and off when read from an empty store, so off is the value
    // here that differs from a new object.
    settings.setSoundEnhanced(false);
    settings.setSoundVoiceOutputLaps(false);
    settings.setSoundVoiceOutputLapTime(false);
    settings.setSoundVoiceOutputBestLapTime(false);
    settings.setSoundVoiceOutputSectorTimes(false);
    for (int lane = 0; lane < CProgramSettings::kNumberOfLanes; ++lane)
        settings.setColorTrack(lane, QStringLiteral("#10203%1").arg(lane));
    settings.setColorBestLapAndStatus(QStringLiteral("#00FF00"));
    settings.setWidgetSpacing(12);
    settings.setStorageApproach(1);
    settings.setStorageDefaultPath(QStringLiteral("/home/club/results"));
    settings.setStorageCsvTimeFormat(3);
    // The default is 2 for both a new object and an empty store.
    settings.setDisplaySize(0);
    settings.setDisplayType(1);
    // One above the default 47624.
    settings.setPort(47625);
    settings.setSendShutdownToClients(true);
    settings.setShutdownWaitTime(60);
    settings.setClientsMuted(false);
    settings.setQrCodeHandlingEnabled(true);
    settings.setQrCodeHandlingCamera(QStringLiteral("USB Camera"));
    return settings;
}

// One distinct short value per stream position, so the fixture shows the order.
CProgramSettings compactSettings()
{
    CProgramSettings settings;
    settings.setNewBestLapSound(QStringLiteral("A"));
    settings.setDriveThroughSound(QStringLiteral("B"));
    settings.setFuelReserveSound(QStringLiteral("C"));
    settings.setFuelEmptySound(QStringLiteral("D"));
    settings.setRedLightSound(QStringLiteral("E"));
    settings.setGreenLightSound(QStringLiteral("F"));
    settings.setRaceEndSound(QStringLiteral("G"));
    settings.setYellowLightSound(QStringLiteral("H"));
    settings.setNewAllTimeBestLapSound(QStringLiteral("I"));
    // These eight flags stream as 00 01 00 01 01 00 01 00, the pattern the byte fixture checks.
    settings.setDisplayShowLaps(false);
    settings.setDisplayShowLapTime(true);
    settings.setDisplayShowBestLapTime(false);
    settings.setDisplayShowStatus(true);
    settings.setDisplayShowAverageLapTime(true);
    settings.setDisplayShowSectorTimes(false);
    settings.setDisplayShowIntermediateTimes(true);
    settings.setDisplaySpeed(false);
    settings.setSpeedDisplayType(2);
    settings.setDisplayFuel(false);
    settings.setDisplayType(1);
    settings.setSoundEnhanced(false);
    settings.setSoundVoiceOutputLaps(true);
    settings.setSoundVoiceOutputLapTime(false);
    settings.setSoundVoiceOutputBestLapTime(true);
    settings.setSoundVoiceOutputSectorTimes(false);
    for (int lane = 0; lane < CProgramSettings::kNumberOfLanes; ++lane)
        settings.setColorTrack(lane, QString::number(lane + 1));
    settings.setStorageApproach(1);
    settings.setStorageDefaultPath(QStringLiteral("P"));
    settings.setStorageCsvTimeFormat(4);
    settings.setDisplaySize(3);
    // Above 32767, so a signed 16-bit read would turn negative; the stream holds it as C350.
    settings.setPort(50000);
    settings.setSendShutdownToClients(true);
    settings.setShutdownWaitTime(30);
    settings.setClientsMuted(false);
    settings.setColorBestLapAndStatus(QStringLiteral("Q"));
    settings.setQrCodeHandlingEnabled(true);
    settings.setQrCodeHandlingCamera(QStringLiteral("R"));
    settings.setDisplayShowPosition(true);
    settings.setGuestCarsVisible(true);
    settings.setWidgetSpacing(7);
    return settings;
}

} // namespace

class TestProgramSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newObjectAndEmptyStoreDefaults_data();
    void newObjectAndEmptyStoreDefaults();
    void saveThenLoadReproducesEverySetting_data();
    void saveThenLoadReproducesEverySetting();
    void storeHoldsExactGroupsAndKeys();
    void storeKeysHoldTheirOwnSettings();
    void storedValuesAreConverted_data();
    void storedValuesAreConverted();
    void layoutOtherThanSideBySideIsTableRows();
    void laneColoursOutsideTheEightLanes_data();
    void laneColoursOutsideTheEightLanes();
    void copyAndAssignmentCarryEverySetting();
    void dataStreamRoundTrip();
    void dataStreamBytes();
    void defaultStreamCarriesPortAsSixteenBits();
    void csvTimeFormatString_data();
    void csvTimeFormatString();

private:
    // Owned by the test object from init to cleanup and null outside a test function.
    CTestScope *m_scope = nullptr;
};

void TestProgramSettings::init()
{
    // QtTest calls init before every test function and, for data-driven ones, before every row, so
    // each row saves and loads within its own scope.
    m_scope = new CTestScope;
}

void TestProgramSettings::cleanup()
{
    // cleanup also runs after a failed check, so a failing test does not leave its scope to the
    // next one.
    delete m_scope;
    m_scope = nullptr;
}

void TestProgramSettings::newObjectAndEmptyStoreDefaults_data()
{
    // newObject is what a default-constructed object returns, readDefault what load gives when the
    // store holds nothing.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("newObject");
    QTest::addColumn<QVariant>("readDefault");

    // Voice output and the speed and fuel displays are on in a new object but read as off.
    const QStringList onInNewObjectOnly { "SoundEnhanced", "SoundVoiceOutputLaps",
        "SoundVoiceOutputLapTime", "SoundVoiceOutputBestLapTime", "SoundVoiceOutputSectorTimes",
        "DisplaySpeed", "DisplayFuel" };
    for (const QString &field : onInNewObjectOnly)
        QTest::newRow(qPrintable(field)) << field << QVariant(true) << QVariant(false);

    const QList<QPair<QString, QVariant>> same {
        { "GuestCarsVisible", false },
        { "NewBestLapSound", "./Sounds/newBestLap.wav" },
        { "NewAllTimeBestLapSound", "./Sounds/newAllTimeBestLap.wav" },
        { "DriveThroughSound", "./Sounds/driveThrough.wav" },
        { "FuelReserveSound", "./Sounds/fuelReserve.wav" },
        { "FuelEmptySound", "./Sounds/fuelEmpty.wav" },
        { "RedLightSound", "./Sounds/redLight.wav" },
        { "GreenLightSound", "./Sounds/greenLight.wav" },
        { "YellowLightSound", "./Sounds/yellowLight.wav" },
        { "RaceEndSound", "./Sounds/raceEnd.wav" },
        { "DisplayShowLaps", true },
        { "DisplayShowLapTime", true },
        { "DisplayShowBestLapTime", true },
        { "DisplayShowStatus", true },
        { "DisplayShowAverageLapTime", false },
        { "DisplayShowSectorTimes", false },
        { "DisplayShowIntermediateTimes", false },
        { "SpeedDisplayType", 0 },
        { "DisplayShowPosition", false },
        { "ColorBestLapAndStatus", "#FF3214" },
        { "WidgetSpacing", 5 },
        { "StorageApproach", 0 },
        { "StorageDefaultPath", QString() },
        { "StorageCsvTimeFormat", 0 },
        { "DisplaySize", 2 },
        { "DisplayType", 0 },
        { "Port", 47624 },
        { "SendShutdownToClients", false },
        { "ShutdownWaitTime", 15 },
        { "ClientsMuted", true },
        { "QrCodeHandlingEnabled", false },
        { "QrCodeHandlingCamera", QString() },
    };
    // These settings share one default between a new object and an empty store, so both columns
    // get the same value.
    for (const auto &field : same)
        QTest::newRow(qPrintable(field.first)) << field.first << field.second << field.second;
    // Lane rows use the 1-based names of fieldReaders and the same colour in both columns.
    for (int lane = 1; lane <= CProgramSettings::kNumberOfLanes; ++lane) {
        const QString field = QStringLiteral("ColorTrack%1").arg(lane);
        QTest::newRow(qPrintable(field)) << field << QVariant("#FFC80A") << QVariant("#FFC80A");
    }
}

void TestProgramSettings::newObjectAndEmptyStoreDefaults()
{
    QFETCH(QString, field);
    QFETCH(QVariant, newObject);
    QFETCH(QVariant, readDefault);

    // An object that was never loaded supplies the new-object value.
    QCOMPARE(fieldValue(CProgramSettings(), field), newObject);

    // Loading must replace the value whatever the object held before.
    CProgramSettings loadedIntoNew;
    loadedIntoNew.load();
    QCOMPARE(fieldValue(loadedIntoNew, field), readDefault);
    // changedSettings holds a non-default value for every field, so this passes only if load
    // writes each field, even one absent from the store.
    CProgramSettings loadedIntoChanged = changedSettings();
    loadedIntoChanged.load();
    QCOMPARE(fieldValue(loadedIntoChanged, field), readDefault);
}

void TestProgramSettings::saveThenLoadReproducesEverySetting_data()
{
    QTest::addColumn<CProgramSettings>("saved");
    // A new object has the voice, speed and fuel flags on, which an empty store reads as off, so
    // this row fails if save skips them.
    QTest::newRow("changed") << changedSettings();
    QTest::newRow("new object") << CProgramSettings();
    QTest::newRow("compact, port above 32767") << compactSettings();
}

void TestProgramSettings::saveThenLoadReproducesEverySetting()
{
    QFETCH(CProgramSettings, saved);
    saved.save();

    CProgramSettings loaded;
    loaded.load();
    QCOMPARE(differences(saved, loaded), QStringList());
}

void TestProgramSettings::storeHoldsExactGroupsAndKeys()
{
    changedSettings().save();

    // Opens the file as INI text to check what save wrote, not what load makes of it.
    QSettings file(m_scope->settingsFilePath(), QSettings::IniFormat);
    QCOMPARE(file.childGroups(),
        QStringList({ "cars", "display", "network", "qr", "sound", "storage" }));
    // Every key sits in one of the six groups; none lives at the top level.
    QCOMPARE(file.childKeys(), QStringList());

    // The two qr keys begin in lower case, unlike the getter names; every other key after its
    // group matches its getter name.
    const QStringList expected {
        "cars/GuestCarsVisible",
        "sound/NewBestLapSound",
        "sound/NewAllTimeBestLapSound",
        "sound/DriveThroughSound",
        "sound/FuelReserveSound",
        "sound/FuelEmptySound",
        "sound/RedLightSound",
        "sound/GreenLightSound",
        "sound/YellowLightSound",
        "sound/RaceEndSound",
        "sound/SoundEnhanced",
        "sound/SoundVoiceOutputLaps",
        "sound/SoundVoiceOutputLapTime",
        "sound/SoundVoiceOutputBestLapTime",
        "sound/SoundVoiceOutputSectorTimes",
        "display/DisplayShowLaps",
        "display/DisplayShowLapTime",
        "display/DisplayShowBestLapTime",
        "display/DisplayShowStatus",
        "display/DisplayShowAverageLapTime",
        "display/DisplayShowSectorTimes",
        "display/DisplayShowIntermediateTimes",
        "display/DisplaySpeed",
        "display/SpeedDisplayType",
        "display/DisplayFuel",
        "display/ColorTrack1",
        "display/ColorTrack2",
        "display/ColorTrack3",
        "display/ColorTrack4",
        "display/ColorTrack5",
        "display/ColorTrack6",
        "display/ColorTrack7",
        "display/ColorTrack8",
        "display/DisplaySize",
        "display/ColorBestLapAndStatus",
        "display/DisplayType",
        "display/DisplayShowPosition",
        "display/WidgetSpacing",
        "storage/StorageApproach",
        "storage/StorageDefaultPath",
        "storage/StorageCsvTimeFormat",
        "network/Port",
        "network/SendShutdownToClients",
        "network/ShutdownWaitTime",
        "network/ClientsMuted",
        "qr/qrCodeHandlingEnabled",
        "qr/qrCodeHandlingCamera",
    };
    // Both lists are sorted, so only the set of keys is compared and not the order allKeys
    // returns.
    QStringList stored = file.allKeys();
    QStringList sortedExpected = expected;
    stored.sort();
    sortedExpected.sort();
    QCOMPARE(stored, sortedExpected);

    // INI holds values as text, so the port, the layout code, the last lane colour and the flag
    // are checked in their written form.
    QCOMPARE(file.value("network/Port").toString(), QStringLiteral("47625"));
    QCOMPARE(file.value("display/DisplayType").toString(), QStringLiteral("1"));
    QCOMPARE(file.value("display/ColorTrack8").toString(), QStringLiteral("#102037"));
    QCOMPARE(file.value("qr/qrCodeHandlingEnabled").toString(), QStringLiteral("true"));
}

void TestProgramSettings::storeKeysHoldTheirOwnSettings()
{
    // Save and load share one list of keys, so a key holding its neighbour's setting would
    // still read back; the file shows it. Compact settings keep neighbours apart.
    const CProgramSettings saved = compactSettings();
    saved.save();

    QSettings file(m_scope->settingsFilePath(), QSettings::IniFormat);
    const QStringList keys = file.allKeys();
    // One key per reader: the 39 named settings plus the lane colours.
    QCOMPARE(keys.size(), fieldReaders().size());
    for (const QString &key : keys) {
        // The part after the group with its first letter raised is the reader name:
        // qr/qrCodeHandlingEnabled becomes QrCodeHandlingEnabled.
        QString field = key.section(QLatin1Char('/'), 1);
        field[0] = field[0].toUpper();
        // Compared as text because the INI file reads every value back as a string; the failing
        // key is the message.
        QVERIFY2(
            file.value(key).toString() == fieldValue(saved, field).toString(), qPrintable(key));
    }
}

void TestProgramSettings::storedValuesAreConverted_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("expected");

    // 70000 - 65536 = 4464, the low 16 bits.
    QTest::newRow("port above 65535 keeps 16 bits")
        << "network/Port" << QVariant(70000) << "Port" << QVariant(70000 - 65536);
    QTest::newRow("text that is no number")
        << "display/WidgetSpacing" << QVariant("wide") << "WidgetSpacing" << QVariant(0);
    // Any stored layout other than 0 loads as 1, the same rule setDisplayType applies.
    QTest::newRow("layout 5 is table rows")
        << "display/DisplayType" << QVariant(5) << "DisplayType" << QVariant(1);
    QTest::newRow("layout -1 is table rows")
        << "display/DisplayType" << QVariant(-1) << "DisplayType" << QVariant(1);
}

void TestProgramSettings::storedValuesAreConverted()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QString, field);
    QFETCH(QVariant, expected);

    {
        // Writes the raw value straight into the store under the organisation and application
        // names, putting there a value the setters could not produce; the inner block ends the
        // QSettings object so the write is flushed before load reads it.
        QSettings store(QSettings::NativeFormat, QSettings::UserScope,
            TempovikSettings::organisationName(), TempovikSettings::applicationName());
        store.setValue(key, stored);
    }

    CProgramSettings loaded;
    loaded.load();
    QCOMPARE(fieldValue(loaded, field), expected);
}

void TestProgramSettings::layoutOtherThanSideBySideIsTableRows()
{
    CProgramSettings settings;
    // setDisplayType keeps 0 and turns every other value into 1, here 7 and then -1.
    settings.setDisplayType(7);
    QCOMPARE(settings.getDisplayType(), 1);
    settings.setDisplayType(0);
    QCOMPARE(settings.getDisplayType(), 0);
    settings.setDisplayType(-1);
    QCOMPARE(settings.getDisplayType(), 1);
}

void TestProgramSettings::laneColoursOutsideTheEightLanes_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("-1") << -1;
    QTest::newRow("8") << 8;
}

void TestProgramSettings::laneColoursOutsideTheEightLanes()
{
    QFETCH(int, index);
    // Changed lanes hold #102030 to #102037, so the #FFC80A returned for a bad index cannot have
    // come from any lane.
    const CProgramSettings before = changedSettings();

    CProgramSettings settings = before;
    QCOMPARE(settings.getColorTrack(index), QStringLiteral("#FFC80A"));
    // The write must be dropped; differences then shows that no lane colour and no other setting
    // moved.
    settings.setColorTrack(index, QStringLiteral("#000000"));
    QCOMPARE(differences(before, settings), QStringList());
}

void TestProgramSettings::copyAndAssignmentCarryEverySetting()
{
    const CProgramSettings changed = changedSettings();

    const CProgramSettings copy(changed);
    QCOMPARE(differences(changed, copy), QStringList());

    CProgramSettings received;
    received = changed;
    QCOMPARE(differences(changed, received), QStringList());

    CProgramSettings &same = received;
    // Assigns the object to itself through a reference; every value must survive it.
    received = same;
    QCOMPARE(differences(changed, received), QStringList());
}

void TestProgramSettings::dataStreamRoundTrip()
{
    const CProgramSettings sent = changedSettings();
    const QByteArray bytes = streamBytes(sent);

    CProgramSettings received;
    QDataStream in(bytes);
    in >> received;
    // Ok status and atEnd together show the reader takes exactly the bytes the writer gave, no
    // more and no fewer.
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(differences(sent, received), QStringList());
}

void TestProgramSettings::dataStreamBytes()
{
    // QString goes out as a 32-bit byte count and then UTF-16 big-endian code units, so "A" is
    // 00000002 0041; bools take one byte, ints four and the port two. fromHex skips the spaces,
    // and the stream order differs from the reader order, with the yellow light and all-time best
    // sounds written last.
    const QByteArray expected = QByteArray::fromHex("00000002 0041" // NewBestLapSound "A"
                                                    "00000002 0042" // DriveThroughSound "B"
                                                    "00000002 0043" // FuelReserveSound "C"
                                                    "00000002 0044" // FuelEmptySound "D"
                                                    "00000002 0045" // RedLightSound "E"
                                                    "00000002 0046" // GreenLightSound "F"
                                                    "00000002 0047" // RaceEndSound "G"
                                                    // DisplayShowLaps to DisplaySpeed
                                                    "00 01 00 01 01 00 01 00"
                                                    "00000002" // SpeedDisplayType
                                                    "00" // DisplayFuel
                                                    "00000001" // DisplayType
                                                    // SoundEnhanced and the four announcements
                                                    "00 01 00 01 00"
                                                    "00000002 0031" // ColorTrack1 "1"
                                                    "00000002 0032"
                                                    "00000002 0033"
                                                    "00000002 0034"
                                                    "00000002 0035"
                                                    "00000002 0036"
                                                    "00000002 0037"
                                                    "00000002 0038" // ColorTrack8 "8"
                                                    "00000001" // StorageApproach
                                                    "00000002 0050" // StorageDefaultPath "P"
                                                    "00000004" // StorageCsvTimeFormat
                                                    "00000003" // DisplaySize
                                                    "C350" // Port 50000 in 16 bits
                                                    "01" // SendShutdownToClients
                                                    "0000001E" // ShutdownWaitTime 30
                                                    "00" // ClientsMuted
                                                    "00000002 0051" // ColorBestLapAndStatus "Q"
                                                    "01" // qrCodeHandlingEnabled
                                                    "00000002 0052" // qrCodeHandlingCamera "R"
                                                    "01" // DisplayShowPosition
                                                    "01" // GuestCarsVisible
                                                    "00000002 0048" // YellowLightSound "H"
                                                    "00000002 0049" // NewAllTimeBestLapSound "I"
                                                    "00000007"); // WidgetSpacing
    const CProgramSettings compact = compactSettings();
    // Compared as hex text so a mismatch prints readable bytes.
    QCOMPARE(streamBytes(compact).toHex(), expected.toHex());

    CProgramSettings received;
    // Reading the fixture into a new object must rebuild every compact value.
    QDataStream in(expected);
    in >> received;
    QCOMPARE(differences(compact, received), QStringList());
}

void TestProgramSettings::defaultStreamCarriesPortAsSixteenBits()
{
    // Walks a default object's stream with reads of the matching types, in the fixture's order, up
    // to the port.
    QDataStream in(streamBytes(CProgramSettings()));
    QString text;
    bool flag = false;
    qint32 number = 0;
    for (int i = 0; i < 7; ++i)
        in >> text;
    for (int i = 0; i < 8; ++i)
        in >> flag;
    in >> number >> flag >> number;
    for (int i = 0; i < 5; ++i)
        in >> flag;
    for (int i = 0; i < 8; ++i)
        in >> text;
    in >> number >> text >> number >> number;

    // The default port 47624 is 0xBA08, written in two bytes.
    char port[2] = {};
    QCOMPARE(in.readRawData(port, 2), 2);
    QCOMPARE(QByteArray(port, 2).toHex(), QByteArray("ba08"));

    in >> flag >> number >> flag >> text >> flag >> text >> flag >> flag >> text >> text >> number;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(number, 5);
}

void TestProgramSettings::csvTimeFormatString_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("format");

    // Code 0's format is wrapped in double quotes and ends in a tab.
    QTest::newRow("0 quoted with a TAB") << 0 << QStringLiteral("\"mm:ss:zzz\t\"");
    QTest::newRow("1") << 1 << "s,zzz";
    QTest::newRow("2") << 2 << "mm:ss,zzz";
    QTest::newRow("3") << 3 << "ss:zzz";
    QTest::newRow("4") << 4 << "millisecOnly";
    // Unknown codes on either side fall back to the format of code 2.
    QTest::newRow("5 unknown") << 5 << "mm:ss,zzz";
    QTest::newRow("-1 unknown") << -1 << "mm:ss,zzz";
}

void TestProgramSettings::csvTimeFormatString()
{
    QFETCH(int, code);
    QFETCH(QString, format);
    QCOMPARE(CProgramSettings::csvTimeFormatString(code), format);
}

TEMPOVIK_TEST(TestProgramSettings)
#include "tst_programsettings.moc"
