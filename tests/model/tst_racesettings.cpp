/*
 * Tests the race settings record in each of its forms: the defaults of a new object, deep copies,
 * the stored defaults, INI race settings files, JSON, the space-separated text line and the binary
 * data stream. Fixtures in the anonymous namespace build settings of three kinds. One moves every
 * scalar off its default, one gives neighbouring fields distinct values, and one also fills all
 * eight driver and car slots and a raceway. Each form can then be checked byte for byte through
 * streamBytes. init and cleanup create and delete a CTestScope around each test function, and the
 * file tests take their paths from it. Loading tests check the result and the refusal text, and
 * they declare the expected warnings beforehand through QTest::ignoreMessage.
 */
#include "CRaceSettings.h"
#include "CTestScope.h"
#include "DataStreamBytes.h"
#include "RecordFixtures.h"
#include "TempovikSettings.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QtTest>

class TestRaceSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newObjectHoldsTheDefaults();
    void slotsOutsideTheEightAreIgnored();
    void copiesAreDeep();
    void defaultStoreKeepsScalarsAndSlotIds();
    void emptyStoreGivesReadDefaults();
    void raceSettingsFileLayout();
    void raceSettingsFileHoldsExactKeys();
    void raceSettingsFileFailuresAreReported();
    void fileFailureIsLoggedByTheFileName_data();
    void fileFailureIsLoggedByTheFileName();
    void onlyAFileWithTheGroupHoldsRaceSettings_data();
    void onlyAFileWithTheGroupHoldsRaceSettings();
    void foreignDataInAFileIsRefusedUnread_data();
    void foreignDataInAFileIsRefusedUnread();
    void timesOfEveryByteStillLoad();
    void valuesOutsideTheDialogsBoundsAreRefused_data();
    void valuesOutsideTheDialogsBoundsAreRefused();
    void jsonRoundTrip();
    void jsonNamesEveryScalar();
    void jsonWithMissingKeysReadsZero();
    void jsonSlotListsFillTheFirstEightSlots_data();
    void jsonSlotListsFillTheFirstEightSlots();
    void minuteTimesDropHoursAndMilliseconds_data();
    void minuteTimesDropHoursAndMilliseconds();
    void textLineOfANewObject();
    void textRoundTripLeavesRecordsAlone();
    void textLinePutsEveryScalarInItsPlace();
    void textLineKeepsItsTokensWithInvalidTimes();
    void shortOrBrokenTextLine();
    void dataStreamBytesOfANewObject();
    void dataStreamPutsEveryScalarInItsPlace();
    void dataStreamRoundTrip();

private:
    // Created in init and deleted in cleanup, so each test function works with a scope of its own;
    // it is null between tests.
    CTestScope *m_scope = nullptr;
};

namespace {

// The text line of a constructed object: 44 space-separated tokens. Tests compare against it to
// fix both the defaults and the order of the tokens.
const QString NewObjectLine
    = QStringLiteral("0 00:05 500 2500 0 00:05:00 25 0 0 0 1 00:10:000 0 0 "
                     "0 5 00:04:500 1 00:07:500 20 0:500 100 20 0 00:05:000 5 "
                     "0 0 0 0 0 0 5 01:00 0 5 01:00 0 0 1 1 00:05 0 0");

// Gives each track a distinct length, 1200 plus the lane index, so four lanes get 1200 to 1203. A
// swap or a loss of tracks then shows in the stream bytes; the id 7 and the minimum lap time 1500
// give those fields set values too.
CRaceway raceway(const QString &name, int lanes)
{
    CRaceway raceway(lanes);
    raceway.setName(name);
    raceway.setId(7);
    raceway.setMinLapTime(1500);
    for (int lane = 0; lane < lanes; ++lane)
        raceway.getTrack(lane).setLength(1200 + lane);
    return raceway;
}

// Every field away from its default, with times that every form carries unchanged: minutes
// and seconds where a form keeps only those.
CRaceSettings settingsWithEveryFieldSet()
{
    CRaceSettings settings;
    settings.setStartType(1);
    settings.setStartDelay(QTime(0, 1, 30));
    settings.setStartLightsMinDelay(700);
    settings.setStartLightsMaxDelay(3100);
    settings.setEndType(2);
    settings.setEndTime(QTime(1, 10, 20));
    settings.setNumberOfLaps(40);
    settings.setAllMaxRounds(true);
    settings.setMaxRoundsStopCounting(true);
    settings.setLapsCountDown(true);
    settings.setWinningCondition(6);
    settings.setWinningTargetTime(QTime(0, 0, 8, 250));
    settings.setUseTargetTime(true);
    settings.setNumOfWorstLapsToIgnore(3);
    settings.setMonitorDistanceDriven(true);
    settings.setMonitorFastestLap(true);
    settings.setRedLightsOnRaceStopped(true);
    settings.setLeavePowerOnWhenRaceStopped(true);
    settings.setRaceEndSignalAlsoOnChaos(true);
    settings.setSwitchTrackPowerOffDuringChaos(true);
    settings.setTrainingType(2);
    settings.setTrainingTime(QTime(0, 3, 0));
    settings.setTrainingNumberOfLaps(8);
    settings.setQualifyingType(1);
    settings.setQualifyingTime(QTime(0, 4, 15));
    settings.setQualifyingNumberOfLaps(9);
    settings.setCuKeyPressesOnPauseAndResume(true);
    settings.setUseStartConditionToResume(true);
    // The constructor sets this flag to true, so clearing it is what moves it away from its
    // default.
    settings.setAllowLapToBeFinished(false);
    settings.setEarlyStartPenaltyType(3);
    settings.setEarlyStartPitPenaltyTime(QTime(0, 0, 12));
    settings.setMaxTimeExceedingBehaviour(2);

    // settingsWithNeighboursApart replaces this fuel record with a new one again, because its byte
    // tests fix the records at those of a new object.
    CFuelSettings fuel;
    fuel.setFuelFunction(CFuelSettings::OwnTankOfEachCar);
    fuel.setTankSize(60.0);
    fuel.setEmptyFuelReaction(CFuelSettings::TimePenaltyPerLap);
    settings.setFuelSettings(fuel);
    return settings;
}

// Neighbours of one type, in every form, hold different values, so that two of them
// trading places show: the flags of every field set, some of them cleared again. Drivers,
// cars, raceway and fuel settings are those of a new object.
CRaceSettings settingsWithNeighboursApart()
{
    CRaceSettings settings = settingsWithEveryFieldSet();
    settings.setMaxRoundsStopCounting(false);
    settings.setLapsCountDown(false);
    settings.setMonitorDistanceDriven(false);
    settings.setRedLightsOnRaceStopped(false);
    settings.setUseStartConditionToResume(false);
    settings.setFuelSettings(CFuelSettings());
    return settings;
}

// The stream of settings whose drivers, cars, raceway and fuel settings are those of a new
// object, from the scalars before and after those records.
QByteArray withNewRecordsBetween(const QByteArray &head, const QByteArray &tail)
{
    // Head and tail hold raw scalar bytes. Between them come eight default drivers, then eight
    // default cars, then a default raceway and fuel settings, in that order.
    QByteArray bytes = head;
    for (int slot = 0; slot < CRaceSettings::NumberOfSlots; ++slot)
        bytes += streamBytes(CDriver());
    for (int slot = 0; slot < CRaceSettings::NumberOfSlots; ++slot)
        bytes += streamBytes(CCar());
    return bytes + streamBytes(CRaceway()) + streamBytes(CFuelSettings()) + tail;
}

// The fields that the settings store carries of the slots: their ids.
void setSlotIds(CRaceSettings &settings)
{
    for (int slot = 0; slot < CRaceSettings::NumberOfSlots; ++slot) {
        CDriver slotDriver = settings.getDriverOfSlot(slot);
        slotDriver.setId(10 + slot);
        settings.setDriverOfSlot(slotDriver, slot);
        CCar slotCar = settings.getCarOfSlot(slot);
        slotCar.setId(20 + slot);
        settings.setCarOfSlot(slotCar, slot);
    }
}

// Takes its argument by value and leaves its scalars alone. Every slot gets a named record whose
// ids match those setSlotIds gives (drivers 10 to 17, cars 20 to 27), and the raceway gets four
// lanes.
CRaceSettings withEveryRecordSet(CRaceSettings settings)
{
    for (int slot = 0; slot < CRaceSettings::NumberOfSlots; ++slot) {
        settings.setDriverOfSlot(
            storedDriver(10 + slot, QStringLiteral("Driver %1").arg(slot)), slot);
        settings.setCarOfSlot(storedCar(20 + slot, QStringLiteral("Car %1").arg(slot)), slot);
    }
    settings.setRaceway(raceway(QStringLiteral("Garage"), 4));
    return settings;
}

// Every scalar off its default and every record filled: the fullest object the tests build.
CRaceSettings settingsWithEveryRecordSet()
{
    return withEveryRecordSet(settingsWithEveryFieldSet());
}

} // namespace

void TestRaceSettings::init()
{
    // init runs before each test function and cleanup after it, so no file path is shared between
    // tests.
    m_scope = new CTestScope;
}

void TestRaceSettings::cleanup()
{
    delete m_scope;
    m_scope = nullptr;
}

void TestRaceSettings::newObjectHoldsTheDefaults()
{
    const CRaceSettings settings;
    QCOMPARE(settings.getStartType(), 0);
    QCOMPARE(settings.getStartDelay(), QTime(0, 0, 5));
    QCOMPARE(settings.getStartLightsMinDelay(), 500u);
    QCOMPARE(settings.getStartLightsMaxDelay(), 2500u);
    QCOMPARE(settings.getEndType(), 0);
    QCOMPARE(settings.getEndTime(), QTime(0, 5, 0));
    QCOMPARE(settings.getNumberOfLaps(), 25);
    QCOMPARE(settings.getWinningCondition(), 1);
    QCOMPARE(settings.getWinningTargetTime(), QTime(0, 0, 10));
    QCOMPARE(settings.getTrainingTime(), QTime(0, 1, 0));
    QCOMPARE(settings.getTrainingNumberOfLaps(), 5);
    QCOMPARE(settings.getQualifyingTime(), QTime(0, 1, 0));
    QCOMPARE(settings.getQualifyingNumberOfLaps(), 5);
    QCOMPARE(settings.getAllowLapToBeFinished(), true);
    QCOMPARE(settings.getEarlyStartPenaltyType(), 1);
    QCOMPARE(settings.getEarlyStartPitPenaltyTime(), QTime(0, 0, 5));
    QCOMPARE(settings.getMaxTimeExceedingBehaviour(), 0);
    // Records are compared by their stream bytes against freshly constructed ones.
    QCOMPARE(streamBytes(settings.getRaceway()), streamBytes(CRaceway()));
    QCOMPARE(streamBytes(settings.getFuelSettings()), streamBytes(CFuelSettings()));
    for (int slot = 0; slot < CRaceSettings::NumberOfSlots; ++slot) {
        QCOMPARE(streamBytes(settings.getDriverOfSlot(slot)), streamBytes(CDriver()));
        QCOMPARE(streamBytes(settings.getCarOfSlot(slot)), streamBytes(CCar()));
    }
    // Every other scalar is 0 or false; the text line shows them all.
    QCOMPARE(settings.toText(), NewObjectLine);
}

void TestRaceSettings::slotsOutsideTheEightAreIgnored()
{
    CRaceSettings settings = settingsWithEveryRecordSet();
    // The bytes are taken before the out-of-range writes and must match afterwards, so neither
    // slot -1 nor slot 8 can spill into a real slot.
    const QByteArray before = streamBytes(settings);

    // -1 and 8 lie just below and just above the valid slots 0 to 7. Reads there give default
    // records, and writes there are dropped.
    for (int slot : { -1, 8 }) {
        QCOMPARE(streamBytes(settings.getDriverOfSlot(slot)), streamBytes(CDriver()));
        QCOMPARE(streamBytes(settings.getCarOfSlot(slot)), streamBytes(CCar()));
        settings.setDriverOfSlot(storedDriver(99, "Nobody"), slot);
        settings.setCarOfSlot(storedCar(99, "Nothing"), slot);
    }
    QCOMPARE(streamBytes(settings), before);
    // Slot 7, the last valid one, still holds its own car after the write to slot 8.
    QCOMPARE(settings.getCarOfSlot(7).getName(), QString("Car 7"));
}

void TestRaceSettings::copiesAreDeep()
{
    const CRaceSettings source = settingsWithEveryRecordSet();
    const QByteArray sourceBytes = streamBytes(source);

    // Both the copy constructor and copy assignment are checked against the source bytes.
    CRaceSettings copy(source);
    CRaceSettings assigned;
    assigned = source;
    QCOMPARE(streamBytes(copy), sourceBytes);
    QCOMPARE(streamBytes(assigned), sourceBytes);
    QCOMPARE(copy.toText(), source.toText());

    // A changed slot and a changed raceway track in the copy must leave the source bytes as they
    // were, which shows the records are not shared.
    copy.setDriverOfSlot(storedDriver(42, "Changed"), 3);
    CRaceway otherRaceway = copy.getRaceway();
    otherRaceway.getTrack(0).setLength(1);
    copy.setRaceway(otherRaceway);
    QCOMPARE(streamBytes(source), sourceBytes);
    QCOMPARE(source.getDriverOfSlot(3).getName(), QString("Driver 3"));

    // Assigning an object to itself through a reference must keep its contents.
    CRaceSettings &alias = assigned;
    assigned = alias;
    QCOMPARE(streamBytes(assigned), sourceBytes);
}

void TestRaceSettings::defaultStoreKeepsScalarsAndSlotIds()
{
    CRaceSettings saved = settingsWithEveryFieldSet();
    // The store keeps only the slot ids, so these ids (10 to 17, 20 to 27) are all it can carry of
    // the slots.
    setSlotIds(saved);
    saved.setRaceway(raceway(QStringLiteral("Garage"), 4));
    saved.saveAsDefault();

    // The loading object's names, other car fields and raceway are not in the store.
    CRaceSettings loaded;
    // The loading object starts with a driver in slot 2, a car in slot 5 and a three-lane raceway.
    // loadDefault must replace only what the store holds.
    loaded.setDriverOfSlot(storedDriver(1, "Anna"), 2);
    loaded.setCarOfSlot(storedCar(1, "Blitz"), 5);
    loaded.setRaceway(raceway(QStringLiteral("Keller"), 3));
    loaded.loadDefault();

    // Worked example: slot 2 keeps the name Anna but takes the stored id 10 + 2 = 12. Slot 5 keeps
    // the car Blitz but takes id 20 + 5 = 25. The raceway stays Keller with three lanes, and every
    // scalar comes from saved.
    CRaceSettings expected = saved;
    expected.setDriverOfSlot(storedDriver(12, "Anna"), 2);
    CCar expectedCar = storedCar(1, "Blitz");
    expectedCar.setId(25);
    expected.setCarOfSlot(expectedCar, 5);
    expected.setRaceway(raceway(QStringLiteral("Keller"), 3));
    QCOMPARE(streamBytes(loaded), streamBytes(expected));
}

void TestRaceSettings::emptyStoreGivesReadDefaults()
{
    // Nothing was saved in this test, so loadDefault finds no values. Setting every field first
    // shows that each one is overwritten rather than left alone.
    CRaceSettings loaded = settingsWithEveryFieldSet();
    setSlotIds(loaded);
    loaded.loadDefault();

    // The read defaults differ from the constructor's: 10 laps instead of 25, a fuel tank of 20.0,
    // and id -1 in every driver and car slot.
    CRaceSettings expected;
    expected.setNumberOfLaps(10);
    CFuelSettings fuelReadDefaults;
    fuelReadDefaults.setTankSize(20.0);
    expected.setFuelSettings(fuelReadDefaults);
    for (int slot = 0; slot < CRaceSettings::NumberOfSlots; ++slot) {
        CDriver slotDriver;
        slotDriver.setId(-1);
        expected.setDriverOfSlot(slotDriver, slot);
        CCar slotCar;
        slotCar.setId(-1);
        expected.setCarOfSlot(slotCar, slot);
    }
    QCOMPARE(streamBytes(loaded), streamBytes(expected));
}

void TestRaceSettings::raceSettingsFileLayout()
{
    const QString fileName = m_scope->filePath("heat.rsf");
    CRaceSettings saved = settingsWithEveryFieldSet();
    // Slot ids are set so the driver and car lists in the file hold values other than the
    // defaults.
    setSlotIds(saved);
    QVERIFY(saved.saveToFile(fileName));

    // A plain QSettings in INI format reads the file, so the layout is checked without going
    // through CRaceSettings.
    QSettings file(fileName, QSettings::IniFormat);
    // Only the group DefaultRaceSettings sits at the root, and no key lies outside it.
    QCOMPARE(file.childGroups(), QStringList { "DefaultRaceSettings" });
    QCOMPARE(file.childKeys(), QStringList());
    file.beginGroup("DefaultRaceSettings");
    // The group holds 22 scalar keys directly; the rest sit in the seven subgroups checked below.
    QCOMPARE(file.childKeys().size(), 22);
    QStringList groups = file.childGroups();
    groups.sort();
    QCOMPARE(groups,
        QStringList({ "DefaultCarList", "DefaultDataStorage", "DefaultDriverList",
            "DefaultFuelSettings", "Penalties", "Qualifying", "Training" }));
    QCOMPARE(file.value("startLightsMinDelay").toUInt(), 700u);
    QCOMPARE(file.value("endTime").toTime(), QTime(1, 10, 20));
    // Slot numbers in key names count from 1. Driver1ID holds slot 0's id 10, and Car8ID holds
    // slot 7's id 20 + 7 = 27.
    QCOMPARE(file.value("DefaultDriverList/Driver1ID").toInt(), 10);
    QCOMPARE(file.value("DefaultCarList/Car8ID").toInt(), 27);
    QCOMPARE(file.value("DefaultFuelSettings/tankSize").toDouble(), 60.0);
    QCOMPARE(file.value("DefaultDataStorage/monitorFastestLap").toBool(), true);
    QCOMPARE(file.value("Training/trainingType").toInt(), 2);
    QCOMPARE(file.value("Qualifying/qualifyingTime").toTime(), QTime(0, 4, 15));
    QCOMPARE(file.value("Penalties/earlyStartPitPenaltyTime").toTime(), QTime(0, 0, 12));
    file.endGroup();

    CRaceSettings loaded;
    // Loading the file back must reproduce every byte of the saved object.
    QVERIFY(loaded.loadFromFile(fileName));
    QCOMPARE(streamBytes(loaded), streamBytes(saved));
}

void TestRaceSettings::raceSettingsFileHoldsExactKeys()
{
    // Files are swapped between clubs: every key must be spelt as every reader expects and
    // hold its own field, which a file read back by the same program would never show.
    CRaceSettings settings = settingsWithNeighboursApart();
    setSlotIds(settings);
    // A fuel record with every field set replaces the default one, so each fuel key carries a
    // value of its own.
    settings.setFuelSettings(fuelSettingsWithEveryFieldSet());
    const QString fileName = m_scope->filePath("keys.rsf");
    QVERIFY(settings.saveToFile(fileName));

    // Keys are given relative to the group; a key in a subgroup carries the subgroup name and a
    // slash in front.
    QVariantMap expected { { "startType", 1 }, { "startDelay", QTime(0, 1, 30) },
        { "startLightsMinDelay", 700 }, { "startLightsMaxDelay", 3100 }, { "endType", 2 },
        { "endTime", QTime(1, 10, 20) }, { "numberOfLaps", 40 }, { "allMaxRounds", true },
        { "maxRoundsStopCounting", false }, { "lapsCountDown", false }, { "winningCondition", 6 },
        { "winningTargetTime", QTime(0, 0, 8, 250) }, { "numOfWorstLapsToIgnore", 3 },
        { "useTargetTime", true }, { "redLightsOnRaceStopped", false },
        { "leavePowerOnWhenRaceStopped", true }, { "raceEndSignalAlsoOnChaos", true },
        { "cuKeyPressesOnPauseAndResume", true }, { "useStartConditionToResume", false },
        { "allowLapToBeFinished", false }, { "switchTrackPowerOffDuringChaos", true },
        { "maxTimeExceedingBehaviour", 2 }, { "DefaultFuelSettings/fuelFunction", 2 },
        { "DefaultFuelSettings/maxFuelUsageAmount", 4.25 },
        { "DefaultFuelSettings/maxFuelUsageTime", QTime(0, 0, 3, 999) },
        { "DefaultFuelSettings/minFuelUsageAmount", 0.5 },
        { "DefaultFuelSettings/minFuelUsageTime", QTime(0, 0, 9, 1) },
        { "DefaultFuelSettings/refuelAmount", 7.5 },
        { "DefaultFuelSettings/refuelInterval", QTime(0, 0, 1, 250) },
        { "DefaultFuelSettings/tankSize", 80.0 }, { "DefaultFuelSettings/reserveLevel", 12.0 },
        { "DefaultFuelSettings/emptyFuelReaction", 3 },
        { "DefaultFuelSettings/emptyFuelPenaltyTime", QTime(0, 0, 2) },
        { "DefaultFuelSettings/emptyFuelStutterFrequency", 8 },
        { "DefaultDataStorage/monitorDistanceDriven", false },
        { "DefaultDataStorage/monitorFastestLap", true }, { "Training/trainingType", 2 },
        { "Training/trainingNumberOfLaps", 8 }, { "Training/trainingTime", QTime(0, 3, 0) },
        { "Qualifying/qualifyingType", 1 }, { "Qualifying/qualifyingNumberOfLaps", 9 },
        { "Qualifying/qualifyingTime", QTime(0, 4, 15) }, { "Penalties/earlyStartPenaltyType", 3 },
        { "Penalties/earlyStartPitPenaltyTime", QTime(0, 0, 12) } };
    // Key names number the slots from 1, while slot indexes start at 0.
    for (int slot = 0; slot < CRaceSettings::NumberOfSlots; ++slot) {
        expected.insert(QStringLiteral("DefaultDriverList/Driver%1ID").arg(slot + 1), 10 + slot);
        expected.insert(QStringLiteral("DefaultCarList/Car%1ID").arg(slot + 1), 20 + slot);
    }

    QSettings file(fileName, QSettings::IniFormat);
    QCOMPARE(file.childGroups(), QStringList { "DefaultRaceSettings" });
    file.beginGroup("DefaultRaceSettings");
    // allKeys also lists the keys of subgroups. A QVariantMap returns its keys sorted, so equal
    // lists mean no key is missing and none is extra.
    QStringList stored = file.allKeys();
    stored.sort();
    QCOMPARE(stored, expected.keys());
    // The file holds text; a value compares by the text it reads back as.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(file.value(it.key()).toString() == it.value().toString(), qPrintable(it.key()));
}

void TestRaceSettings::raceSettingsFileFailuresAreReported()
{
    const CRaceSettings settings = settingsWithEveryFieldSet();
    // A plain file named blocker stands where a directory would have to be, so no path below it
    // can be created.
    QFile blocker(m_scope->filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString unwritable = m_scope->filePath("blocker/heat.rsf");
    // The warning is declared before the call, so QtTest swallows it and fails the test if it
    // never comes.
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression("^CRaceSettings::saveToFile: cannot use the file .*"));
    QVERIFY(!settings.saveToFile(unwritable));
    // A failed save leaves no file behind.
    QVERIFY(!QFileInfo::exists(unwritable));

    // A file that cannot be read gives the read defaults, as an empty store does.
    CRaceSettings loaded = settings;
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression("^CRaceSettings::loadFromFile: cannot use the file .*"));
    QVERIFY(!loaded.loadFromFile(m_scope->filePath("absent.rsf")));
    // The settings held 40 laps before the call; 10 laps and id -1 are the read defaults, as from
    // an empty store.
    QCOMPARE(loaded.getNumberOfLaps(), 10);
    QCOMPARE(loaded.getDriverOfSlot(0).getId(), -1);
    // Loading does not create the missing file.
    QVERIFY(!QFileInfo::exists(m_scope->filePath("absent.rsf")));
}

void TestRaceSettings::fileFailureIsLoggedByTheFileName_data()
{
    // Each name holds a placeholder of the kind QString::arg replaces, so the warning must show
    // the name as it stands.
    QTest::addColumn<QString>("name");

    QTest::newRow("%1") << "100%1 Racing.rsf";
    QTest::newRow("%2") << "Team %2.rsf";
    QTest::newRow("%L1") << "%L1 Speed.rsf";
}

void TestRaceSettings::fileFailureIsLoggedByTheFileName()
{
    QFETCH(QString, name);
    const QString absent = m_scope->filePath(name);
    // The expected text inserts the path with a single arg call, and QString::arg does not rescan
    // the text it inserts. A placeholder inside the path therefore stays as written.
    QTest::ignoreMessage(QtWarningMsg,
        qPrintable(QStringLiteral("CRaceSettings::loadFromFile: cannot use the file %1 (status 0)")
                       .arg(absent)));
    CRaceSettings loaded;
    QVERIFY(!loaded.loadFromFile(absent));
}

void TestRaceSettings::onlyAFileWithTheGroupHoldsRaceSettings_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("holds");

    // One key inside the group is enough.
    QTest::newRow("one key of the group") << QByteArray("[DefaultRaceSettings]\nendType=2\n")
                                          << true;
    // A key only in a subgroup still marks the group as present; QSettings writes the subgroup
    // separator in INI files as a backslash.
    QTest::newRow("a nested group only")
        << QByteArray("[DefaultRaceSettings]\nTraining\\trainingType=1\n") << true;
    // Other groups alone do not count.
    QTest::newRow("other groups") << QByteArray("[display]\nDisplayType=1\n[cars]\nx=1\n")
                                  << false;
    // Keys at the root do not count, even when their names are race settings keys.
    QTest::newRow("keys outside any group") << QByteArray("endType=2\n") << false;
    QTest::newRow("empty file") << QByteArray() << false;
}

void TestRaceSettings::onlyAFileWithTheGroupHoldsRaceSettings()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, holds);

    const QString fileName = m_scope->filePath("picked.rsf");
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    QCOMPARE(CRaceSettings::fileHoldsRaceSettings(fileName), holds);
    // A file that does not exist never holds race settings.
    QVERIFY(!CRaceSettings::fileHoldsRaceSettings(m_scope->filePath("absent.rsf")));

    // What saveToFile writes is recognised.
    QVERIFY(settingsWithEveryFieldSet().saveToFile(fileName));
    QVERIFY(CRaceSettings::fileHoldsRaceSettings(fileName));
}

void TestRaceSettings::foreignDataInAFileIsRefusedUnread_data()
{
    QTest::addColumn<QByteArray>("lines");

    // The settings store reserves room for as many entries as a list announces, before it
    // finds the data missing.
    const QByteArray hugeList = R"(@Variant(\0\0\0\t\x7f\xff\xff\xff))";
    QTest::newRow("list of 2^31-1 entries") << "x=" + hugeList;
    QTest::newRow("list of text of 2^28 entries")
        << QByteArray(R"(x=@Variant(\0\0\0\v\x10\0\0\0))");
    QTest::newRow("list of bytes of 2^28 entries")
        << QByteArray(R"(x=@Variant(\0\0\0\x31\x10\0\0\0))");
    QTest::newRow("list of 2^24 entries") << QByteArray(R"(x=@Variant(\0\0\0\t\x1\0\0\0))");
    // A serialized value whose type is not the one the key expects.
    QTest::newRow("a date where a time belongs")
        << QByteArray(R"(startDelay=@Variant(\0\0\0\xe\0\0\0\0\0\0\0\0))");
    QTest::newRow("date and time") << QByteArray(R"(x=@DateTime(\0\0\0\0\0%\x3d\x1a\0\0\0\0\x1))");
    // The store unescapes, joins quoted parts and splits lists before it decodes.
    QTest::newRow("at sign as a hex escape") << "x=\\x40" + hugeList.mid(1);
    QTest::newRow("at sign as an octal escape") << "x=\\100" + hugeList.mid(1);
    // mid(8) drops the eight characters of the marker, which the two quoted parts rebuild once
    // they are joined.
    QTest::newRow("marker split by quotes") << R"(x="@Var"iant)" + hugeList.mid(8);
    // mid(5) drops the part of the marker written before the continuation, so the marker is only
    // whole after the lines are joined.
    QTest::newRow("marker across a line continuation") << "x=@Vari\\\n" + hugeList.mid(5);
    // The marker need not start the value; it may follow a comma as a later element of a list.
    QTest::newRow("second value of a list") << "x=1, " + hugeList;
    // Data in a section that holds no race settings still makes the file refused.
    QTest::newRow("a section nobody reads") << "[Other]\ny=" + hugeList;
}

void TestRaceSettings::foreignDataInAFileIsRefusedUnread()
{
    QFETCH(QByteArray, lines);
    const QString fileName = m_scope->filePath("crafted.rsf");
    // numberOfLaps=33 comes before the foreign line. A load that applied any value before it
    // refused would change the laps, and the change would show in the bytes.
    const QByteArray content = "[DefaultRaceSettings]\nnumberOfLaps=33\n" + lines + "\n";
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    CRaceSettings settings = settingsWithEveryFieldSet();
    const QByteArray before = streamBytes(settings);
    QString refusal;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^CRaceSettings::loadFromFile: refused"));
    // The refusal text reaches the caller through the optional out-parameter, besides the warning
    // in the log.
    QVERIFY(!settings.loadFromFile(fileName, &refusal));
    // A refused file is not partly applied; the object keeps every byte.
    QCOMPARE(streamBytes(settings), before);
    QCOMPARE(refusal,
        QStringLiteral("Die Datei %1 enthält Daten, die keine Renneinstellungen sind. Sie wurde "
                       "nicht geladen.")
            .arg(QDir::toNativeSeparators(fileName)));
    // The file itself stays byte for byte as it was written.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content);
}

void TestRaceSettings::timesOfEveryByteStillLoad()
{
    // Times whose bytes the store writes as an at sign, a quote and a backslash.
    CRaceSettings saved = settingsWithEveryFieldSet();
    saved.setStartDelay(QTime::fromMSecsSinceStartOfDay(0x00054022));
    saved.setEndTime(QTime::fromMSecsSinceStartOfDay(0x005C4040));
    const QString fileName = m_scope->filePath("times.rsf");
    QVERIFY(saved.saveToFile(fileName));
    // Text that merely holds an at sign is no serialized value.
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::Append));
    file.write("[Notes]\nclub=\"timing@club\"\n");
    file.close();

    CRaceSettings loaded;
    // Neither these times nor the appended note may cause a refusal, and both times come back
    // exactly.
    QVERIFY(loaded.loadFromFile(fileName));
    QCOMPARE(loaded.getStartDelay(), saved.getStartDelay());
    QCOMPARE(loaded.getEndTime(), saved.getEndTime());
    QCOMPARE(streamBytes(loaded), streamBytes(saved));
}

void TestRaceSettings::valuesOutsideTheDialogsBoundsAreRefused_data()
{
    // The key inside the group "DefaultRaceSettings", and what is written for it.
    QTest::addColumn<QString>("key");
    // A QVariant column lets one row write a number, a time or text that is no number at all.
    QTest::addColumn<QVariant>("value");
    // The range the refusal names; empty when the value is taken.
    QTest::addColumn<QString>("range");

    // The bounds are inclusive: 1 and 9999 laps load, while 0 and 10000 do not. Text that is no
    // number is refused like a value out of range.
    const QString laps = QStringLiteral("1 bis 9999");
    QTest::newRow("-5 laps") << "numberOfLaps" << QVariant(-5) << laps;
    QTest::newRow("no laps") << "numberOfLaps" << QVariant(0) << laps;
    QTest::newRow("laps that are no number") << "numberOfLaps" << QVariant("viele") << laps;
    QTest::newRow("one lap") << "numberOfLaps" << QVariant(1) << QString();
    QTest::newRow("9999 laps") << "numberOfLaps" << QVariant(9999) << QString();
    QTest::newRow("10000 laps") << "numberOfLaps" << QVariant(10000) << laps;
    // An end time must be at least one second; QTime(0, 0) is a race of no time.
    const QString endTimes = QStringLiteral("00:00:01 bis 23:59:59");
    QTest::newRow("an end time of nothing") << "endTime" << QVariant(QTime(0, 0)) << endTimes;
    QTest::newRow("an invalid end time") << "endTime" << QVariant("kaputt") << endTimes;
    QTest::newRow("an end time of a second") << "endTime" << QVariant(QTime(0, 0, 1)) << QString();
    QTest::newRow("the longest end time") << "endTime" << QVariant(QTime(23, 59, 59)) << QString();
    QTest::newRow("a training of no laps")
        << "Training/trainingNumberOfLaps" << QVariant(0) << laps;
    // Start delays run from 5 seconds to 10 minutes, so 4 s falls one second short.
    QTest::newRow("a start delay of 4 s")
        << "startDelay" << QVariant(QTime(0, 0, 4)) << "00:05 bis 10:00";
    QTest::newRow("a negative start-light wait")
        << "startLightsMinDelay" << QVariant(-1) << "500 bis 5000";
    QTest::newRow("a start-light wait of 5001 ms")
        << "startLightsMaxDelay" << QVariant(5001) << "500 bis 5000";
    // The refuel interval must stay below 10 seconds.
    QTest::newRow("refuelling every 10 s")
        << "DefaultFuelSettings/refuelInterval" << QVariant(QTime(0, 0, 10)) << "0:000 bis 9:999";
    // Decimal bounds are printed through the default QLocale, so the expected range follows the
    // locale the test runs under.
    const QString amounts = QLocale().toString(0.1) + " bis " + QLocale().toString(999.99);
    QTest::newRow("an empty tank") << "DefaultFuelSettings/tankSize" << QVariant(0.0) << amounts;
    QTest::newRow("a tank of no number")
        << "DefaultFuelSettings/tankSize" << QVariant("nan") << amounts;
    QTest::newRow("stuttering at 0 Hz")
        << "DefaultFuelSettings/emptyFuelStutterFrequency" << QVariant(0) << "1 bis 10";
}

// A race settings file and the stored defaults are held to the race settings dialog's bounds:
// a lap limit of no laps or a time limit of no time would end the race as it starts.
void TestRaceSettings::valuesOutsideTheDialogsBoundsAreRefused()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(QString, range);

    // Valid settings go both to a file and to the stored defaults. The single key under test is
    // then overwritten in each with the row's value.
    const CRaceSettings saved = settingsWithEveryFieldSet();
    const QString fileName = m_scope->filePath("bounds.rsf");
    QVERIFY(saved.saveToFile(fileName));
    saved.saveAsDefault();
    const QString path = QStringLiteral("DefaultRaceSettings/") + key;
    // Each temporary QSettings writes its change when it is destroyed at the end of the statement,
    // before either load reads it.
    QSettings(fileName, QSettings::IniFormat).setValue(path, value);
    QSettings(QSettings::NativeFormat, QSettings::UserScope, TempovikSettings::organisationName(),
        TempovikSettings::applicationName())
        .setValue(path, value);

    // The refusal names only the last part of the key, so Training/trainingNumberOfLaps is
    // reported as trainingNumberOfLaps.
    const QString name = key.section('/', -1);
    if (!range.isEmpty()) {
        // Two warnings are expected, one from loadFromFile and one from loadDefault.
        for (int load = 0; load < 2; ++load) {
            QTest::ignoreMessage(QtWarningMsg,
                QRegularExpression(
                    "^CRaceSettings: refused .* the value of " + name + " lies outside"));
        }
    }
    CRaceSettings fromFile;
    QString fileRefusal;
    CRaceSettings fromStore;
    QString storeRefusal;
    // Both loads succeed exactly when the value lies inside its range.
    QCOMPARE(fromFile.loadFromFile(fileName, &fileRefusal), range.isEmpty());
    QCOMPARE(fromStore.loadDefault(&storeRefusal), range.isEmpty());
    if (range.isEmpty()) {
        QCOMPARE(fileRefusal, QString());
        QCOMPARE(storeRefusal, QString());
        // An accepted value gives the same object from either source.
        QCOMPARE(streamBytes(fromFile), streamBytes(fromStore));
        return;
    }
    QCOMPARE(fileRefusal,
        QStringLiteral("Die Datei %1 enthält für %2 einen Wert außerhalb von %3. Sie wurde nicht "
                       "geladen.")
            .arg(QDir::toNativeSeparators(fileName), name, range));
    QCOMPARE(storeRefusal,
        QStringLiteral("Die gespeicherten Standard-Renneinstellungen enthalten für %1 einen Wert "
                       "außerhalb von %2. Sie werden nicht verwendet.")
            .arg(name, range));
    // A refused load leaves the freshly constructed objects exactly as they were.
    QCOMPARE(streamBytes(fromFile), streamBytes(CRaceSettings()));
    QCOMPARE(streamBytes(fromStore), streamBytes(CRaceSettings()));
}

void TestRaceSettings::jsonRoundTrip()
{
    const CRaceSettings settings = settingsWithEveryRecordSet();
    const QJsonObject object = settings.toJson();

    // Key names are compared exactly as listed, mixed initials included; sorting both lists makes
    // the comparison ignore order.
    QStringList keys = object.keys();
    QStringList expectedKeys = { "StartType", "StartDelay", "startLightsMinDelay",
        "startLightsMaxDelay", "EndType", "EndTime", "NumberOfLaps", "AllMaxRounds",
        "MaxRoundsStopCounting", "Countdown", "WinningCondition", "winningTargetTime",
        "useTargetTime", "numOfWorstLapsToIgnore", "DriverList", "CarList", "raceway",
        "fuelSettings", "monitorDistanceDriven", "monitorFastestLap", "RedLightsOnRaceStopped",
        "LeavePowerOnWhenRaceStopped", "RaceEndSignalAlsoOnChaos", "TrainingType",
        "TrainingNumberOfLaps", "TrainingTime", "QualifyingType", "QualifyingNumberOfLaps",
        "QualifyingTime", "CuKeyPressesOnPausAndResume", "useStartConditionToResume",
        "allowLapToBeFinished", "earlyStartPenaltyType", "EarlyStartPitPenaltyTime",
        "switchTrackPowerOffDuringChaos", "maxTimeExceedingBehaviour" };
    keys.sort();
    expectedKeys.sort();
    QCOMPARE(keys, expectedKeys);
    // Times have forms of their own: the start delay as minutes and seconds, the end time with
    // hours, and the target time with milliseconds.
    QCOMPARE(object.value("StartDelay").toString(), QString("01:30"));
    QCOMPARE(object.value("EndTime").toString(), QString("01:10:20"));
    QCOMPARE(object.value("winningTargetTime").toString(), QString("00:08:250"));
    QCOMPARE(object.value("Countdown").toBool(), true);
    QCOMPARE(object.value("startLightsMaxDelay").toInt(), 3100);
    QCOMPARE(object.value("DriverList").toArray().size(), 8);
    QCOMPARE(object.value("CarList").toArray().at(7).toObject().value("name").toString(),
        QString("Car 7"));
    // The raceway is nested as the object its own toJson gives.
    QCOMPARE(object.value("raceway").toObject(), settings.getRaceway().toJson());

    // Compared as JSON: a car's null texts come back as empty ones.
    QCOMPARE(CRaceSettings::fromJson(object).toJson(), object);
}

void TestRaceSettings::jsonNamesEveryScalar()
{
    // Neighbouring fields hold different values, so a value written under a neighbour's key fails
    // its own check.
    const QJsonObject object = settingsWithNeighboursApart().toJson();
    const QJsonObject expected { { "StartType", 1 }, { "StartDelay", "01:30" },
        { "startLightsMinDelay", 700 }, { "startLightsMaxDelay", 3100 }, { "EndType", 2 },
        { "EndTime", "01:10:20" }, { "NumberOfLaps", 40 }, { "AllMaxRounds", true },
        { "MaxRoundsStopCounting", false }, { "Countdown", false }, { "WinningCondition", 6 },
        { "winningTargetTime", "00:08:250" }, { "useTargetTime", true },
        { "numOfWorstLapsToIgnore", 3 }, { "monitorDistanceDriven", false },
        { "monitorFastestLap", true }, { "RedLightsOnRaceStopped", false },
        { "LeavePowerOnWhenRaceStopped", true }, { "RaceEndSignalAlsoOnChaos", true },
        { "TrainingType", 2 }, { "TrainingNumberOfLaps", 8 }, { "TrainingTime", "03:00" },
        { "QualifyingType", 1 }, { "QualifyingNumberOfLaps", 9 }, { "QualifyingTime", "04:15" },
        { "CuKeyPressesOnPausAndResume", true }, { "useStartConditionToResume", false },
        { "allowLapToBeFinished", false }, { "earlyStartPenaltyType", 3 },
        { "EarlyStartPitPenaltyTime", "00:12" }, { "switchTrackPowerOffDuringChaos", true },
        { "maxTimeExceedingBehaviour", 2 } };
    // Each key is checked on its own, with its name in the failure message; the slot lists,
    // raceway and fuel settings are left to jsonRoundTrip.
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QVERIFY2(object.value(it.key()) == it.value(), qPrintable(it.key()));

    // Compared as JSON: a car's null texts come back as empty ones.
    QCOMPARE(CRaceSettings::fromJson(object).toJson(), object);
}

void TestRaceSettings::jsonWithMissingKeysReadsZero()
{
    // An empty object reads as zeros, false and invalid times, not as the constructor defaults.
    // allowLapToBeFinished comes back false and the winning condition 0, where a new object has
    // true and 1.
    const CRaceSettings read = CRaceSettings::fromJson(QJsonObject());
    QCOMPARE(read.getAllowLapToBeFinished(), false);
    QCOMPARE(read.getNumberOfLaps(), 0);
    QCOMPARE(read.getWinningCondition(), 0);
    QCOMPARE(read.getEarlyStartPenaltyType(), 0);
    QCOMPARE(read.getStartLightsMaxDelay(), 0u);
    QVERIFY(!read.getStartDelay().isValid());
    QVERIFY(!read.getWinningTargetTime().isValid());
    QVERIFY(!read.getEarlyStartPitPenaltyTime().isValid());
    QCOMPARE(streamBytes(read.getDriverOfSlot(0)), streamBytes(CDriver()));
    QCOMPARE(streamBytes(read.getCarOfSlot(7)), streamBytes(CCar()));
    // No raceway key gives a raceway without tracks.
    QCOMPARE(read.getRaceway().getNumberOfTracks(), 0);
    // The fuel settings are whatever CFuelSettings::fromJson reads from an empty object.
    QCOMPARE(streamBytes(read.getFuelSettings()), streamBytes(CFuelSettings::fromJson({})));
}

void TestRaceSettings::jsonSlotListsFillTheFirstEightSlots_data()
{
    QTest::addColumn<int>("entries");
    QTest::newRow("three entries") << 3;
    // Ten entries exceed the eight slots, and the last two are dropped. Three entries fill slots 0
    // to 2 and leave slots 3 to 7 as new records.
    QTest::newRow("ten entries") << 10;
}

void TestRaceSettings::jsonSlotListsFillTheFirstEightSlots()
{
    QFETCH(int, entries);
    QJsonArray drivers;
    QJsonArray cars;
    for (int i = 0; i < entries; ++i) {
        drivers.append(storedDriver(100 + i, QStringLiteral("D%1").arg(i)).toJson());
        cars.append(storedCar(200 + i, QStringLiteral("C%1").arg(i)).toJson());
    }
    const CRaceSettings read
        = CRaceSettings::fromJson(QJsonObject { { "DriverList", drivers }, { "CarList", cars } });

    for (int slot = 0; slot < CRaceSettings::NumberOfSlots; ++slot) {
        if (slot < entries) {
            QCOMPARE(read.getDriverOfSlot(slot).getId(), 100 + slot);
            QCOMPARE(read.getCarOfSlot(slot).getName(), QStringLiteral("C%1").arg(slot));
        } else {
            QCOMPARE(streamBytes(read.getDriverOfSlot(slot)), streamBytes(CDriver()));
            QCOMPARE(streamBytes(read.getCarOfSlot(slot)), streamBytes(CCar()));
        }
    }
}

void TestRaceSettings::minuteTimesDropHoursAndMilliseconds_data()
{
    QTest::addColumn<bool>("throughJson");
    QTest::newRow("JSON") << true;
    QTest::newRow("text line") << false;
}

void TestRaceSettings::minuteTimesDropHoursAndMilliseconds()
{
    QFETCH(bool, throughJson);
    // Worked example: 1:02:03.456 written as minutes and seconds comes back as 0:02:03. The end
    // time keeps the hours but not the milliseconds, giving 1:02:03; the target time keeps the
    // milliseconds but not the hours, giving 0:02:03.456.
    const QTime longTime(1, 2, 3, 456);
    CRaceSettings settings;
    settings.setStartDelay(longTime);
    settings.setTrainingTime(longTime);
    settings.setQualifyingTime(longTime);
    settings.setEarlyStartPitPenaltyTime(longTime);
    settings.setEndTime(longTime);
    settings.setWinningTargetTime(longTime);

    CRaceSettings read;
    // JSON and the text line are checked through the same expectations, since both forms drop the
    // same parts.
    if (throughJson)
        read = CRaceSettings::fromJson(settings.toJson());
    else
        read.fromText(settings.toText());

    QCOMPARE(read.getStartDelay(), QTime(0, 2, 3));
    QCOMPARE(read.getTrainingTime(), QTime(0, 2, 3));
    QCOMPARE(read.getQualifyingTime(), QTime(0, 2, 3));
    QCOMPARE(read.getEarlyStartPitPenaltyTime(), QTime(0, 2, 3));
    QCOMPARE(read.getEndTime(), QTime(1, 2, 3));
    QCOMPARE(read.getWinningTargetTime(), QTime(0, 2, 3, 456));
}

void TestRaceSettings::textLineOfANewObject()
{
    const QString line = CRaceSettings().toText();
    QCOMPARE(line, NewObjectLine);
    // The line always has 44 tokens, whatever the values.
    QCOMPARE(line.split(' ').size(), 44);
}

void TestRaceSettings::textRoundTripLeavesRecordsAlone()
{
    const CRaceSettings source = settingsWithEveryFieldSet();
    // Records are filled before fromText. The line carries no drivers, cars or raceway, so these
    // must come through unchanged.
    CRaceSettings read = withEveryRecordSet(CRaceSettings());
    read.fromText(source.toText());

    // The fuel settings do travel in the line: read starts with a new fuel record and ends with
    // the tank size of 60 from the source.
    QCOMPARE(streamBytes(read), streamBytes(settingsWithEveryRecordSet()));
    QCOMPARE(read.toText(),
        QStringLiteral("1 01:30 700 3100 2 01:10:20 40 1 1 1 6 00:08:250 3 1 "
                       "1 5 00:04:500 1 00:07:500 20 0:500 60 20 2 00:05:000 5 "
                       "1 1 1 1 1 2 8 03:00 1 9 04:15 1 1 0 3 00:12 1 2"));
}

void TestRaceSettings::textLinePutsEveryScalarInItsPlace()
{
    // Stored races keep this line in the database: the order of its tokens is fixed.
    const QString line = settingsWithNeighboursApart().toText();
    QCOMPARE(line,
        QStringLiteral("1 01:30 700 3100 2 01:10:20 40 1 0 0 6 00:08:250 3 1 "
                       "0 5 00:04:500 1 00:07:500 20 0:500 100 20 0 00:05:000 5 "
                       "0 1 0 1 1 2 8 03:00 1 9 04:15 1 0 0 3 00:12 1 2"));

    // Reading the line back must rebuild every byte, so no two tokens can trade places.
    CRaceSettings read;
    read.fromText(line);
    QCOMPARE(streamBytes(read), streamBytes(settingsWithNeighboursApart()));
}

void TestRaceSettings::textLineKeepsItsTokensWithInvalidTimes()
{
    CRaceSettings settings = settingsWithEveryFieldSet();
    // Each invalid time is written as a single dash, so the line keeps 44 tokens and every later
    // token keeps its position.
    settings.setStartDelay(QTime());
    settings.setEndTime(QTime());
    settings.setWinningTargetTime(QTime());
    settings.setEarlyStartPitPenaltyTime(QTime());

    const QString line = settings.toText();
    const QStringList tokens = line.split(' ');
    QCOMPARE(tokens.size(), 44);
    // Indexes 1, 5, 11 and 41 hold the start delay, the end time, the winning target time and the
    // pit penalty time.
    QCOMPARE(tokens.at(1), QString("-"));
    QCOMPARE(tokens.at(5), QString("-"));
    QCOMPARE(tokens.at(11), QString("-"));
    QCOMPARE(tokens.at(41), QString("-"));

    CRaceSettings read;
    read.fromText(line);
    QVERIFY(!read.getStartDelay().isValid());
    QVERIFY(!read.getEndTime().isValid());
    QVERIFY(!read.getWinningTargetTime().isValid());
    QVERIFY(!read.getEarlyStartPitPenaltyTime().isValid());
    // The dashes read back as invalid times and are written as dashes again.
    QCOMPARE(read.toText(), line);
    // The last token is still read in its place after the dashes.
    QCOMPARE(read.getMaxTimeExceedingBehaviour(), 2);
}

void TestRaceSettings::shortOrBrokenTextLine()
{
    CRaceSettings read = settingsWithEveryRecordSet();
    // Four tokens only. The token x is no number and reads 0, while the token after it is still
    // read in its place; every missing token reads as 0, false or an invalid time.
    read.fromText(QStringLiteral("1 00:07 x 900"));
    QCOMPARE(read.getStartType(), 1);
    QCOMPARE(read.getStartDelay(), QTime(0, 0, 7));
    QCOMPARE(read.getStartLightsMinDelay(), 0u);
    QCOMPARE(read.getStartLightsMaxDelay(), 900u);
    QCOMPARE(read.getEndType(), 0);
    QVERIFY(!read.getEndTime().isValid());
    QCOMPARE(read.getAllowLapToBeFinished(), false);
    QCOMPARE(read.getEarlyStartPenaltyType(), 0);
    QVERIFY(!read.getQualifyingTime().isValid());
    // The tank size travels in the line, so with its token missing it falls to 0.
    QCOMPARE(read.getFuelSettings().getTankSize(), 0.0);
    // Drivers and the raceway are not in the line and stay as they were.
    QCOMPARE(read.getDriverOfSlot(4).getName(), QString("Driver 4"));
    QCOMPARE(read.getRaceway().getName(), QString("Garage"));
}

void TestRaceSettings::dataStreamBytesOfANewObject()
{
    // The scalars of a new object, in stream order and big-endian. Each time is a count of
    // milliseconds, and each flag takes a single byte.
    const QByteArray head = QByteArray::fromHex("00000000" // start type
                                                "00001388" // start delay 5 s
                                                "000001F4" // start lights min 500 ms
                                                "000009C4" // start lights max 2500 ms
                                                "00000000" // end type
                                                "000493E0" // end time 5 min
                                                "00000019" // 25 laps
                                                "000000" // all max rounds, stop, count down
                                                "00000001" // winning condition
                                                "00002710" // target time 10 s
                                                "00" // use target time
                                                "00000000"); // worst laps to ignore
    const QByteArray tail = QByteArray::fromHex("0000000000" // storage and end-of-race flags
                                                "00000000" // training type
                                                "00000005" // training laps
                                                "0000EA60" // training time 1 min
                                                "00000000" // qualifying type
                                                "00000005" // qualifying laps
                                                "0000EA60" // qualifying time 1 min
                                                "000001" // CU keys, resume, finish lap
                                                "00000001" // early start: abort
                                                "00001388" // pit penalty 5 s
                                                "00" // power off during chaos
                                                "00000000"); // max time exceeding
    // The expected stream places these scalars around the default records.
    const QByteArray expected = withNewRecordsBetween(head, tail);
    QCOMPARE(streamBytes(CRaceSettings()).toHex(), expected.toHex());
}

void TestRaceSettings::dataStreamPutsEveryScalarInItsPlace()
{
    // The records are those of a new object, whose bytes their own suites fix.
    const CRaceSettings settings = settingsWithNeighboursApart();

    // Each value matches the field set in settingsWithEveryFieldSet; for instance 0x15F90 = 90000
    // ms, the start delay of 1:30.
    const QByteArray head = QByteArray::fromHex("00000001" // start type: timed
                                                "00015F90" // start delay 1:30
                                                "000002BC" // start lights min 700 ms
                                                "00000C1C" // start lights max 3100 ms
                                                "00000002" // end type: laps
                                                "00406460" // end time 1:10:20
                                                "00000028" // 40 laps
                                                "01" // all max rounds
                                                "00" // stop counting
                                                "00" // count down
                                                "00000006" // winning condition
                                                "0000203A" // target time 8.250 s
                                                "01" // use target time
                                                "00000003"); // worst laps to ignore
    const QByteArray tail = QByteArray::fromHex("00" // monitor distance driven
                                                "01" // monitor fastest lap
                                                "00" // red lights on race stopped
                                                "01" // leave power on
                                                "01" // race-end signal on chaos
                                                "00000002" // training type: laps
                                                "00000008" // training laps
                                                "0002BF20" // training time 3 min
                                                "00000001" // qualifying type: time
                                                "00000009" // qualifying laps
                                                "0003E418" // qualifying time 4:15
                                                "01" // CU key presses
                                                "00" // resume through the start condition
                                                "00" // finish a begun lap
                                                "00000003" // early start: longer first lap
                                                "00002EE0" // pit penalty 12 s
                                                "01" // power off during chaos
                                                "00000002"); // max time exceeding: chaos
    const QByteArray expected = withNewRecordsBetween(head, tail);
    QCOMPARE(streamBytes(settings).toHex(), expected.toHex());

    CRaceSettings read;
    // Reading the expected bytes and streaming them again must give the same bytes.
    QVERIFY(readStreamBytes(expected, read));
    QCOMPARE(read.getQualifyingType(), 1);
    QCOMPARE(read.getLeavePowerOnWhenRaceStopped(), true);
    QCOMPARE(streamBytes(read), expected);
}

void TestRaceSettings::dataStreamRoundTrip()
{
    CRaceSettings settings = settingsWithEveryRecordSet();
    // The stream keeps both hours and milliseconds, unlike the minute forms of JSON and the text
    // line.
    settings.setStartDelay(QTime(2, 3, 4, 5));
    // An invalid time survives the stream as invalid.
    settings.setTrainingTime(QTime());
    // 4000000000 exceeds the largest int but fits in 32 unsigned bits, so the delay must be
    // streamed unsigned.
    settings.setStartLightsMaxDelay(4000000000u);

    CRaceSettings read;
    QVERIFY(readStreamBytes(streamBytes(settings), read));
    QCOMPARE(read.getStartDelay(), QTime(2, 3, 4, 5));
    QVERIFY(!read.getTrainingTime().isValid());
    QCOMPARE(read.getStartLightsMaxDelay(), 4000000000u);
    QCOMPARE(read.getCarOfSlot(6).getName(), QString("Car 6"));
    QCOMPARE(read.getRaceway().getNumberOfTracks(), 4);
    QCOMPARE(streamBytes(read), streamBytes(settings));
}

TEMPOVIK_TEST(TestRaceSettings)
#include "tst_racesettings.moc"
