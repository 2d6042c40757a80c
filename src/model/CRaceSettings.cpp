/*
 * Saves and loads race settings in four forms: the program's settings store or an INI file, a JSON
 * object, one line of space-separated text, and a QDataStream. Each form has one visit template
 * (visitStore, visitJson, visitText, visitStream) that names the fields in order; it runs once
 * with a writer and once with a reader over the same settings, so both directions share keys,
 * order and time formats. Store and file loads go through loadWithinBounds, which reads into a
 * copy and keeps it only when RaceSettingsBounds finds no violation. A saved file counts as
 * written only once its bytes, read back under another name, give every key and value again.
 */
#include "CRaceSettings.h"

#include "DetailLog.h"
#include "SettingsFileScreening.h"
#include "TempovikSettings.h"
#include "TextToken.h"
#include "TimeFormats.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonValue>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTextStream>
#include <QtDebug>

#include <algorithm>

namespace {

// The group that holds every stored field, in the program's store and in a file.
const QString StoreGroup = QStringLiteral("DefaultRaceSettings");

// A settings-store key relative to the open group.
QString storeKey(const char *name)
{
    // For example "startType" becomes "/startType"; inside the open group DefaultRaceSettings this
    // names DefaultRaceSettings/startType.
    return QLatin1Char('/') + QLatin1String(name);
}

// The writing side of visitStore. The third argument of field, the value a reader takes for a
// missing key, is ignored here so that writer and reader take the same calls.
class StoreWriter
{
public:
    explicit StoreWriter(QSettings &settings) : m_settings(settings) { }

    void beginGroup(const QString &group) { m_settings.beginGroup(group); }
    void endGroup() { m_settings.endGroup(); }
    template<class T> void field(const char *key, const T &value, const T &)
    {
        m_settings.setValue(storeKey(key), value);
    }
    template<class Record> void slotId(const QString &key, const Record &record)
    {
        m_settings.setValue(key, record.getId());
    }
    void fuelSettings(const CFuelSettings &fuelSettings) { fuelSettings.save(m_settings); }

private:
    QSettings &m_settings;
};

class StoreReader
{
public:
    explicit StoreReader(QSettings &settings) : m_settings(settings) { }

    void beginGroup(const QString &group) { m_settings.beginGroup(group); }
    void endGroup() { m_settings.endGroup(); }
    template<class T> void field(const char *key, T &value, const T &readDefault)
    {
        // The default travels as a QVariant of the field's own type, so a missing key gives it
        // back unchanged; a stored value converts through QVariant, e.g. the text "10" to a qint32
        // of 10.
        value
            = m_settings.value(storeKey(key), QVariant::fromValue(readDefault)).template value<T>();
    }
    // Only the id: name and every other field keep what this object held.
    template<class Record> void slotId(const QString &key, Record &record)
    {
        // A missing key gives the id -1.
        record.setId(m_settings.value(key, -1).toInt());
    }
    void fuelSettings(CFuelSettings &fuelSettings) { fuelSettings.load(m_settings); }

private:
    QSettings &m_settings;
};

// Collects the fields into object, which the caller takes once visitJson has run.
class JsonWriter
{
public:
    QJsonObject object;

    // Every number as its 32 bits, so that the reader's integer conversion takes back any
    // unsigned value too.
    template<class T> void number(const char *key, const T &value)
    {
        // Example: a quint32 of 4294967295 is written as -1; JsonReader's toInt gives -1, and the
        // cast back to quint32 gives 4294967295 again.
        object.insert(QLatin1String(key), static_cast<qint32>(value));
    }
    void flag(const char *key, bool value) { object.insert(QLatin1String(key), value); }
    void time(const char *key, const QTime &time, const QString &format)
    {
        // The reader must parse with the same format; visitJson passes one format per key to both
        // sides.
        object.insert(QLatin1String(key), time.toString(format));
    }
    template<class Record> void record(const char *key, const Record &record)
    {
        object.insert(QLatin1String(key), record.toJson());
    }
    template<class Record, std::size_t N>
    void records(const char *key, const std::array<Record, N> &records)
    {
        // One JSON object per slot, in slot order, so array index i belongs to slot i.
        QJsonArray array;
        for (const Record &record : records)
            array.append(record.toJson());
        object.insert(QLatin1String(key), array);
    }
};

// Holds only a reference to the object, so it must not outlive it; fromJson keeps both in one
// scope.
class JsonReader
{
public:
    explicit JsonReader(const QJsonObject &object) : m_object(object) { }

    template<class T> void number(const char *key, T &value)
    {
        // A missing or non-numeric key reads as 0, not as the field's default.
        value = static_cast<T>(m_object.value(QLatin1String(key)).toInt());
    }
    // A missing key reads as false.
    void flag(const char *key, bool &value) { value = m_object.value(QLatin1String(key)).toBool(); }
    void time(const char *key, QTime &time, const QString &format)
    {
        // A missing key or a text that does not match the format gives an invalid QTime.
        time = QTime::fromString(m_object.value(QLatin1String(key)).toString(), format);
    }
    template<class Record> void record(const char *key, Record &record)
    {
        // A missing key hands fromJson an empty object, so the record takes whatever its own
        // reader makes of no keys.
        record = Record::fromJson(m_object.value(QLatin1String(key)).toObject());
    }
    // Entries beyond the slots are ignored; slots without an entry keep their record.
    template<class Record, std::size_t N>
    void records(const char *key, std::array<Record, N> &records)
    {
        const QJsonArray array = m_object.value(QLatin1String(key)).toArray();
        // Example with N = 4: an array of 6 entries fills slots 0 to 3, an array of 2 fills only
        // slots 0 and 1.
        const int count = qMin(array.size(), int(N));
        for (int i = 0; i < count; ++i)
            records[i] = Record::fromJson(array.at(i).toObject());
    }

private:
    const QJsonObject &m_object;
};

// Writes the fields onto one line in the caller's QString. QTextStream may hold text back until it
// is destroyed, which is why toText closes the writer's scope before it returns the line.
class TextWriter
{
public:
    explicit TextWriter(QString *line) : m_stream(line) { }

    template<class T> void number(const T &value)
    {
        separate();
        m_stream << value;
    }
    // Flags travel as the numbers 1 and 0.
    void flag(bool value) { number(value ? 1 : 0); }
    void time(const QTime &time, const QString &format)
    {
        separate();
        TextToken::writeTime(m_stream, time, format);
    }
    void fuelSettings(const CFuelSettings &fuelSettings)
    {
        separate();
        m_stream << fuelSettings;
    }

private:
    void separate()
    {
        // A space goes before every token but the first, so the line has no leading or trailing
        // space.
        if (m_started)
            m_stream << ' ';
        m_started = true;
    }

    QTextStream m_stream;
    bool m_started = false;
};

// Reads the tokens in the order TextWriter wrote them; the line is opened read-only.
class TextReader
{
public:
    explicit TextReader(QString *line) : m_stream(line, QIODevice::ReadOnly) { }

    void number(qint32 &value) { value = TextToken::readInt(m_stream); }
    // Read as a word and converted without sign, so "4000000000" comes back whole; a word that is
    // no unsigned number gives 0.
    void number(quint32 &value)
    {
        QString word;
        m_stream >> word;
        value = word.toUInt();
    }
    // Any nonzero number reads as true.
    void flag(bool &value) { value = TextToken::readInt(m_stream) != 0; }
    void time(QTime &time, const QString &format) { time = TextToken::readTime(m_stream, format); }
    void fuelSettings(CFuelSettings &fuelSettings) { m_stream >> fuelSettings; }

private:
    QTextStream m_stream;
};

// Whether a race settings file holds what was just written, or could be read at all.
bool isSettingsFileUsable(QSettings &file, const char *operation)
{
    // Writes pending changes out and refreshes the status, so the check below reflects the file
    // and not only the values held in memory.
    file.sync();
    // Both conditions must hold: no QSettings error, and a file that can be opened for reading.
    const bool usable
        = file.status() == QSettings::NoError && QFileInfo(file.fileName()).isReadable();
    if (!usable) {
        const QString message
            = QStringLiteral("CRaceSettings::%1: cannot use the file %2 (status %3)")
                  .arg(QLatin1String(operation), file.fileName(), QString::number(file.status()));
        qCWarning(detailLog).noquote() << message;
    }
    return usable;
}

// Whether the file holds every key just written with its value, and its last line whole
// (QSettings ends each line with a line break). A medium that takes only part of a file leaves
// it cut short without an error, and QSettings answers for a file it has written from what it
// meant to write, not from the file: the file's bytes are read under a name of their own.
bool readsBackAsWritten(const QSettings &written)
{
    // The copy gets a name of its own so that QSettings parses it afresh instead of answering from
    // the values held for the written file's name.
    QFile file(written.fileName());
    QTemporaryFile copy;
    // A file or copy that cannot be opened counts as not read back.
    if (!file.open(QIODevice::ReadOnly) || !copy.open())
        return false;
    const QByteArray bytes = file.readAll();
    // A short read changes the size, and a file cut in the middle of a line lacks the final line
    // break; either one fails the check.
    if (bytes.size() != file.size() || !bytes.endsWith('\n') || copy.write(bytes) != bytes.size()
        || !copy.flush())
        return false;
    const QSettings read(copy.fileName(), QSettings::IniFormat);
    const QStringList keys = written.allKeys();
    // Read back, every value is text, apart from the times: compared as text, a value cut
    // short differs.
    return read.allKeys() == keys
        && std::all_of(keys.cbegin(), keys.cend(), [&read, &written](const QString &key) {
               return read.value(key).toString() == written.value(key).toString();
           });
}

} // namespace

// A slot number outside the slots gives a default-constructed driver instead of failing.
CDriver CRaceSettings::getDriverOfSlot(int slot) const
{
    return isSlot(slot) ? m_drivers[slot] : CDriver();
}

CCar CRaceSettings::getCarOfSlot(int slot) const
{
    return isSlot(slot) ? m_cars[slot] : CCar();
}

// A slot number outside the slots is ignored and nothing changes.
void CRaceSettings::setDriverOfSlot(const CDriver &driver, int slot)
{
    if (isSlot(slot))
        m_drivers[slot] = driver;
}

void CRaceSettings::setCarOfSlot(const CCar &car, int slot)
{
    if (isSlot(slot))
        m_cars[slot] = car;
}

// Every subgroup is opened while the outer group is still open, so e.g. driver ids sit under
// DefaultRaceSettings/DefaultDriverList; beginGroup and endGroup calls must stay paired.
template<class Settings, class Visitor>
void CRaceSettings::visitStore(Settings &settings, Visitor &visitor)
{
    auto &scalars = settings.m_scalars;
    // A freshly constructed set of scalars supplies each key's value on reading, so a store
    // written before a field existed loads that field with today's default.
    const Scalars fresh;
    // An old store without this key predates the lap limit of 25.
    const qint32 numberOfLapsWhenMissing = 10;

    visitor.beginGroup(StoreGroup);
    visitor.field("startType", scalars.startType, fresh.startType);
    visitor.field("startDelay", scalars.startDelay, fresh.startDelay);
    visitor.field("startLightsMinDelay", scalars.startLightsMinDelay, fresh.startLightsMinDelay);
    visitor.field("startLightsMaxDelay", scalars.startLightsMaxDelay, fresh.startLightsMaxDelay);
    visitor.field("endType", scalars.endType, fresh.endType);
    visitor.field("endTime", scalars.endTime, fresh.endTime);
    // Unlike the other fields, a missing lap count takes 10 and not the fresh default.
    visitor.field("numberOfLaps", scalars.numberOfLaps, numberOfLapsWhenMissing);
    visitor.field("allMaxRounds", scalars.allMaxRounds, fresh.allMaxRounds);
    visitor.field(
        "maxRoundsStopCounting", scalars.maxRoundsStopCounting, fresh.maxRoundsStopCounting);
    visitor.field("lapsCountDown", scalars.lapsCountDown, fresh.lapsCountDown);
    visitor.field("winningCondition", scalars.winningCondition, fresh.winningCondition);
    visitor.field("winningTargetTime", scalars.winningTargetTime, fresh.winningTargetTime);
    visitor.field(
        "numOfWorstLapsToIgnore", scalars.numOfWorstLapsToIgnore, fresh.numOfWorstLapsToIgnore);
    visitor.field("useTargetTime", scalars.useTargetTime, fresh.useTargetTime);
    visitor.field(
        "redLightsOnRaceStopped", scalars.redLightsOnRaceStopped, fresh.redLightsOnRaceStopped);
    visitor.field("leavePowerOnWhenRaceStopped", scalars.leavePowerOnWhenRaceStopped,
        fresh.leavePowerOnWhenRaceStopped);
    visitor.field("raceEndSignalAlsoOnChaos", scalars.raceEndSignalAlsoOnChaos,
        fresh.raceEndSignalAlsoOnChaos);
    visitor.field("cuKeyPressesOnPauseAndResume", scalars.cuKeyPressesOnPauseAndResume,
        fresh.cuKeyPressesOnPauseAndResume);
    visitor.field("useStartConditionToResume", scalars.useStartConditionToResume,
        fresh.useStartConditionToResume);
    visitor.field("allowLapToBeFinished", scalars.allowLapToBeFinished, fresh.allowLapToBeFinished);
    visitor.field("switchTrackPowerOffDuringChaos", scalars.switchTrackPowerOffDuringChaos,
        fresh.switchTrackPowerOffDuringChaos);
    visitor.field("maxTimeExceedingBehaviour", scalars.maxTimeExceedingBehaviour,
        fresh.maxTimeExceedingBehaviour);

    visitor.beginGroup(QStringLiteral("DefaultDriverList"));
    // Keys count from 1: slot 0 is stored as Driver1ID. Only ids are stored; names and other
    // fields are not.
    for (int slot = 0; slot < NumberOfSlots; ++slot)
        visitor.slotId(QStringLiteral("/Driver%1ID").arg(slot + 1), settings.m_drivers[slot]);
    visitor.endGroup();

    visitor.beginGroup(QStringLiteral("DefaultCarList"));
    for (int slot = 0; slot < NumberOfSlots; ++slot)
        visitor.slotId(QStringLiteral("/Car%1ID").arg(slot + 1), settings.m_cars[slot]);
    visitor.endGroup();

    // The fuel settings save and load their own keys while the outer group is open.
    visitor.fuelSettings(settings.m_fuelSettings);

    visitor.beginGroup(QStringLiteral("DefaultDataStorage"));
    visitor.field(
        "monitorDistanceDriven", scalars.monitorDistanceDriven, fresh.monitorDistanceDriven);
    visitor.field("monitorFastestLap", scalars.monitorFastestLap, fresh.monitorFastestLap);
    visitor.endGroup();

    visitor.beginGroup(QStringLiteral("Training"));
    visitor.field("trainingType", scalars.trainingType, fresh.trainingType);
    visitor.field("trainingNumberOfLaps", scalars.trainingNumberOfLaps, fresh.trainingNumberOfLaps);
    visitor.field("trainingTime", scalars.trainingTime, fresh.trainingTime);
    visitor.endGroup();

    visitor.beginGroup(QStringLiteral("Qualifying"));
    visitor.field("qualifyingType", scalars.qualifyingType, fresh.qualifyingType);
    visitor.field(
        "qualifyingNumberOfLaps", scalars.qualifyingNumberOfLaps, fresh.qualifyingNumberOfLaps);
    visitor.field("qualifyingTime", scalars.qualifyingTime, fresh.qualifyingTime);
    visitor.endGroup();

    visitor.beginGroup(QStringLiteral("Penalties"));
    visitor.field(
        "earlyStartPenaltyType", scalars.earlyStartPenaltyType, fresh.earlyStartPenaltyType);
    visitor.field("earlyStartPitPenaltyTime", scalars.earlyStartPitPenaltyTime,
        fresh.earlyStartPitPenaltyTime);
    visitor.endGroup();

    // Closes the outer group opened at the start, leaving the caller's QSettings at the group
    // level it had before.
    visitor.endGroup();
}

// Unlike the store, the JSON carries drivers, cars and raceway as whole records rather than ids;
// the reader zeroes a missing number and clears a missing flag instead of using the defaults.
template<class Settings, class Visitor>
void CRaceSettings::visitJson(Settings &settings, Visitor &visitor)
{
    auto &scalars = settings.m_scalars;
    // The key spellings, capitals and "PausAndResume" included, are those of stored races
    // and tournament files.
    visitor.number("StartType", scalars.startType);
    visitor.time("StartDelay", scalars.startDelay, TimeFormats::MinutesSeconds);
    visitor.number("startLightsMinDelay", scalars.startLightsMinDelay);
    visitor.number("startLightsMaxDelay", scalars.startLightsMaxDelay);
    visitor.number("EndType", scalars.endType);
    visitor.time("EndTime", scalars.endTime, TimeFormats::HoursMinutesSeconds);
    visitor.number("NumberOfLaps", scalars.numberOfLaps);
    visitor.flag("AllMaxRounds", scalars.allMaxRounds);
    visitor.flag("MaxRoundsStopCounting", scalars.maxRoundsStopCounting);
    visitor.flag("Countdown", scalars.lapsCountDown);
    visitor.number("WinningCondition", scalars.winningCondition);
    visitor.time("winningTargetTime", scalars.winningTargetTime, TimeFormats::LapTime);
    visitor.flag("useTargetTime", scalars.useTargetTime);
    visitor.number("numOfWorstLapsToIgnore", scalars.numOfWorstLapsToIgnore);
    // The driver and car arrays have one entry per slot; the reader fills only as many slots as
    // the array has entries.
    visitor.records("DriverList", settings.m_drivers);
    visitor.records("CarList", settings.m_cars);
    visitor.record("raceway", settings.m_raceway);
    visitor.record("fuelSettings", settings.m_fuelSettings);
    visitor.flag("monitorDistanceDriven", scalars.monitorDistanceDriven);
    visitor.flag("monitorFastestLap", scalars.monitorFastestLap);
    visitor.flag("RedLightsOnRaceStopped", scalars.redLightsOnRaceStopped);
    visitor.flag("LeavePowerOnWhenRaceStopped", scalars.leavePowerOnWhenRaceStopped);
    visitor.flag("RaceEndSignalAlsoOnChaos", scalars.raceEndSignalAlsoOnChaos);
    visitor.number("TrainingType", scalars.trainingType);
    visitor.number("TrainingNumberOfLaps", scalars.trainingNumberOfLaps);
    visitor.time("TrainingTime", scalars.trainingTime, TimeFormats::MinutesSeconds);
    visitor.number("QualifyingType", scalars.qualifyingType);
    visitor.number("QualifyingNumberOfLaps", scalars.qualifyingNumberOfLaps);
    visitor.time("QualifyingTime", scalars.qualifyingTime, TimeFormats::MinutesSeconds);
    visitor.flag("CuKeyPressesOnPausAndResume", scalars.cuKeyPressesOnPauseAndResume);
    visitor.flag("useStartConditionToResume", scalars.useStartConditionToResume);
    visitor.flag("allowLapToBeFinished", scalars.allowLapToBeFinished);
    visitor.number("earlyStartPenaltyType", scalars.earlyStartPenaltyType);
    visitor.time(
        "EarlyStartPitPenaltyTime", scalars.earlyStartPitPenaltyTime, TimeFormats::MinutesSeconds);
    visitor.flag("switchTrackPowerOffDuringChaos", scalars.switchTrackPowerOffDuringChaos);
    visitor.number("maxTimeExceedingBehaviour", scalars.maxTimeExceedingBehaviour);
}

// The text line carries neither drivers, cars nor raceway, and takes numOfWorstLapsToIgnore before
// useTargetTime, unlike the JSON; the reader reads by position, so the order here is its format.
template<class Settings, class Visitor>
void CRaceSettings::visitText(Settings &settings, Visitor &visitor)
{
    auto &scalars = settings.m_scalars;
    visitor.number(scalars.startType);
    visitor.time(scalars.startDelay, TimeFormats::MinutesSeconds);
    visitor.number(scalars.startLightsMinDelay);
    visitor.number(scalars.startLightsMaxDelay);
    visitor.number(scalars.endType);
    visitor.time(scalars.endTime, TimeFormats::HoursMinutesSeconds);
    visitor.number(scalars.numberOfLaps);
    visitor.flag(scalars.allMaxRounds);
    visitor.flag(scalars.maxRoundsStopCounting);
    visitor.flag(scalars.lapsCountDown);
    visitor.number(scalars.winningCondition);
    visitor.time(scalars.winningTargetTime, TimeFormats::LapTime);
    visitor.number(scalars.numOfWorstLapsToIgnore);
    visitor.flag(scalars.useTargetTime);
    // The fuel settings sit in the middle of the line as their own tokens, so the tokens after
    // them are read only if the fuel settings read back the same number of tokens they wrote.
    visitor.fuelSettings(settings.m_fuelSettings);
    visitor.flag(scalars.monitorDistanceDriven);
    visitor.flag(scalars.monitorFastestLap);
    visitor.flag(scalars.redLightsOnRaceStopped);
    visitor.flag(scalars.leavePowerOnWhenRaceStopped);
    visitor.flag(scalars.raceEndSignalAlsoOnChaos);
    visitor.number(scalars.trainingType);
    visitor.number(scalars.trainingNumberOfLaps);
    visitor.time(scalars.trainingTime, TimeFormats::MinutesSeconds);
    visitor.number(scalars.qualifyingType);
    visitor.number(scalars.qualifyingNumberOfLaps);
    visitor.time(scalars.qualifyingTime, TimeFormats::MinutesSeconds);
    visitor.flag(scalars.cuKeyPressesOnPauseAndResume);
    visitor.flag(scalars.useStartConditionToResume);
    visitor.flag(scalars.allowLapToBeFinished);
    visitor.number(scalars.earlyStartPenaltyType);
    visitor.time(scalars.earlyStartPitPenaltyTime, TimeFormats::MinutesSeconds);
    visitor.flag(scalars.switchTrackPowerOffDuringChaos);
    visitor.number(scalars.maxTimeExceedingBehaviour);
}

// Display clients and tournament files read exactly this sequence. The start-light delays
// travel as their 32 bits, which is what a signed reader expects.
template<class Settings, class Visitor>
void CRaceSettings::visitStream(Settings &settings, Visitor &&visit)
{
    auto &scalars = settings.m_scalars;
    // Each field goes through its own QDataStream operator, so the byte layout follows the field
    // types; changing a type or the order changes what every reader of the stream receives.
    visit(scalars.startType);
    visit(scalars.startDelay);
    visit(scalars.startLightsMinDelay);
    visit(scalars.startLightsMaxDelay);
    visit(scalars.endType);
    visit(scalars.endTime);
    visit(scalars.numberOfLaps);
    visit(scalars.allMaxRounds);
    visit(scalars.maxRoundsStopCounting);
    visit(scalars.lapsCountDown);
    visit(scalars.winningCondition);
    visit(scalars.winningTargetTime);
    visit(scalars.useTargetTime);
    visit(scalars.numOfWorstLapsToIgnore);
    // Every slot is streamed, drivers first and then cars, as whole records.
    for (auto &driver : settings.m_drivers)
        visit(driver);
    for (auto &car : settings.m_cars)
        visit(car);
    visit(settings.m_raceway);
    visit(settings.m_fuelSettings);
    visit(scalars.monitorDistanceDriven);
    visit(scalars.monitorFastestLap);
    visit(scalars.redLightsOnRaceStopped);
    visit(scalars.leavePowerOnWhenRaceStopped);
    visit(scalars.raceEndSignalAlsoOnChaos);
    visit(scalars.trainingType);
    visit(scalars.trainingNumberOfLaps);
    visit(scalars.trainingTime);
    visit(scalars.qualifyingType);
    visit(scalars.qualifyingNumberOfLaps);
    visit(scalars.qualifyingTime);
    visit(scalars.cuKeyPressesOnPauseAndResume);
    visit(scalars.useStartConditionToResume);
    visit(scalars.allowLapToBeFinished);
    visit(scalars.earlyStartPenaltyType);
    visit(scalars.earlyStartPitPenaltyTime);
    visit(scalars.switchTrackPowerOffDuringChaos);
    visit(scalars.maxTimeExceedingBehaviour);
}

// Writes every store key, inside DefaultRaceSettings, into whatever group the caller's settings
// have open.
void CRaceSettings::saveToSettings(QSettings &settings) const
{
    StoreWriter writer(settings);
    visitStore(*this, writer);
}

void CRaceSettings::loadFromSettings(QSettings &settings)
{
    StoreReader reader(settings);
    visitStore(*this, reader);
}

// The program's own store in the user scope, under the organisation and application names;
// loadDefault reads from the same place.
void CRaceSettings::saveAsDefault() const
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope,
        TempovikSettings::organisationName(), TempovikSettings::applicationName());
    saveToSettings(store);
}

// Reads into a copy of this object, so a refused store leaves every field as it was. The copy
// starts from this object: the store carries only ids for drivers and cars, so their other fields,
// and the raceway, come from the object being loaded.
std::optional<RaceSettingsBounds::Violation> CRaceSettings::loadWithinBounds(QSettings &settings)
{
    CRaceSettings read = *this;
    read.loadFromSettings(settings);
    const std::optional<RaceSettingsBounds::Violation> violation
        = RaceSettingsBounds::firstViolation(read);
    if (violation) {
        qCWarning(detailLog).noquote()
            << "CRaceSettings: refused" << settings.fileName() << "- the value of" << violation->key
            << "lies outside" << violation->minimum << "to" << violation->maximum;
    } else {
        *this = read;
    }
    // Returns the first violation, or no value when the copy was taken over.
    return violation;
}

bool CRaceSettings::loadDefault(QString *refusal)
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope,
        TempovikSettings::organisationName(), TempovikSettings::applicationName());
    const std::optional<RaceSettingsBounds::Violation> violation = loadWithinBounds(store);
    // The refusal text is filled only when the caller passes a place for it and a value is out of
    // bounds.
    if (violation && refusal) {
        *refusal = QCoreApplication::translate("CRaceSettings",
            "Die gespeicherten Standard-Renneinstellungen enthalten für %1 einen Wert außerhalb "
            "von %2 bis %3. Sie werden nicht verwendet.")
                       .arg(violation->key, violation->minimum, violation->maximum);
    }
    return !violation;
}

// Fails with a log if the file has an error status or cannot be read, or if its bytes do not give
// every key and value back.
bool CRaceSettings::saveToFile(const QString &fileName) const
{
    QSettings file(fileName, QSettings::IniFormat);
    saveToSettings(file);
    if (!isSettingsFileUsable(file, "saveToFile"))
        return false;
    if (!readsBackAsWritten(file)) {
        qCWarning(detailLog).noquote()
            << "CRaceSettings::saveToFile: the file" << fileName << "does not read back as written";
        return false;
    }
    return true;
}

std::optional<QByteArray> CRaceSettings::toFileContent() const
{
    // QSettings writes only into a file, and over an older one of the name, whose keys it keeps:
    // the file is made in a folder of its own, where a medium that takes part of it harms none of
    // the user's.
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        qCWarning(detailLog).noquote() << "CRaceSettings::toFileContent: cannot make a folder in"
                                       << QDir::tempPath() << ":" << folder.errorString();
        return std::nullopt;
    }
    // The folder and the file in it are removed when folder goes out of scope, after the bytes
    // have been read.
    const QString fileName = folder.filePath(QStringLiteral("settings.rsf"));
    if (!saveToFile(fileName))
        return std::nullopt;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(detailLog).noquote()
            << "CRaceSettings::toFileContent: cannot read" << fileName << ":" << file.errorString();
        return std::nullopt;
    }
    return file.readAll();
}

// Three checks in order: the raw bytes are screened, the values must lie within bounds, and the
// file must be usable. A file that cannot be opened skips the screening and is judged by the later
// checks.
bool CRaceSettings::loadFromFile(const QString &fileName, QString *refusal)
{
    QFile raw(fileName);
    if (raw.open(QIODevice::ReadOnly)
        && !SettingsFileScreening::holdsOnlyTimePayloads(raw.readAll())) {
        qCWarning(detailLog).noquote() << "CRaceSettings::loadFromFile: refused" << fileName
                                       << "- it holds serialized data other than times";
        if (refusal) {
            *refusal = QCoreApplication::translate("CRaceSettings",
                "Die Datei %1 enthält Daten, die keine Renneinstellungen sind. Sie wurde nicht "
                "geladen.")
                           .arg(QDir::toNativeSeparators(fileName));
        }
        return false;
    }
    QSettings file(fileName, QSettings::IniFormat);
    const std::optional<RaceSettingsBounds::Violation> violation = loadWithinBounds(file);
    if (violation) {
        if (refusal) {
            *refusal = QCoreApplication::translate("CRaceSettings",
                "Die Datei %1 enthält für %2 einen Wert außerhalb von %3 bis %4. Sie wurde nicht "
                "geladen.")
                           .arg(QDir::toNativeSeparators(fileName), violation->key,
                               violation->minimum, violation->maximum);
        }
        return false;
    }
    // Values within bounds have already been taken over at this point; the result reports only
    // whether the file was usable.
    return isSettingsFileUsable(file, "loadFromFile");
}

// True when the file parses as INI and has a top-level DefaultRaceSettings group; the values
// inside are not checked.
bool CRaceSettings::fileHoldsRaceSettings(const QString &fileName)
{
    QSettings file(fileName, QSettings::IniFormat);
    return file.status() == QSettings::NoError && file.childGroups().contains(StoreGroup);
}

QJsonObject CRaceSettings::toJson() const
{
    JsonWriter writer;
    visitJson(*this, writer);
    return writer.object;
}

// Starts from a default-constructed object, so an empty JSON object gives zeros, false flags and
// invalid times for the scalars.
CRaceSettings CRaceSettings::fromJson(const QJsonObject &object)
{
    CRaceSettings settings;
    JsonReader reader(object);
    visitJson(settings, reader);
    return settings;
}

QString CRaceSettings::toText() const
{
    QString line;
    {
        // The braces destroy the writer, and with it the stream, before the line is returned.
        TextWriter writer(&line);
        visitText(*this, writer);
    }
    return line;
}

void CRaceSettings::fromText(const QString &text)
{
    // QTextStream needs a modifiable QString, so the text is copied first; the fields are read
    // into this object in place, in visitText's order.
    QString line = text;
    TextReader reader(&line);
    visitText(*this, reader);
}

QDataStream &operator<<(QDataStream &stream, const CRaceSettings &settings)
{
    // settings is const here, so visitStream's Settings is deduced const and the generic lambda
    // receives each field by const reference.
    CRaceSettings::visitStream(settings, [&stream](const auto &field) { stream << field; });
    return stream;
}

QDataStream &operator>>(QDataStream &stream, CRaceSettings &settings)
{
    // Reads in exactly the order operator<< wrote, overwriting each field in place.
    CRaceSettings::visitStream(settings, [&stream](auto &field) { stream >> field; });
    return stream;
}
