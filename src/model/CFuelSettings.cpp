/*
 * Carries the fuel rules in four forms: a QSettings group, a JSON object, a one-line text record
 * and a binary data stream. The readers of all four set the fuel function and the empty-fuel
 * reaction through the setters, which pass them through the two clamping helpers below, so any
 * stored code outside its enum becomes 0. Durations stay QTime values in QSettings and in the data
 * stream. In JSON and in the text record they become formatted text, and the reader must use the
 * same TimeFormats pattern as the writer. The text record and the data stream list the members in
 * different orders, and each reader mirrors its own writer.
 */
#include "CFuelSettings.h"

#include "TextToken.h"
#include "TimeFormats.h"

#include <QJsonValue>

namespace {

// Only the two tank modes pass; any other value, negative or large, becomes NoFuel. For example, 2
// stays 2 and 5 becomes 0.
int normalisedFuelFunction(int function)
{
    return function == CFuelSettings::OwnTankOfEachCar
            || function == CFuelSettings::SameTankForAllCars
        ? function
        : CFuelSettings::NoFuel;
}

// Keeps the range 1 to 3 and turns everything else into LapsNotCounted. For example, 3 stays 3,
// while -1 and 4 both become 0.
int normalisedEmptyFuelReaction(int reaction)
{
    return reaction >= CFuelSettings::TrackPowerOff
            && reaction <= CFuelSettings::StutteringTrackPower
        ? reaction
        : CFuelSettings::LapsNotCounted;
}

// A missing key gives an empty string, and an empty or non-matching string gives an invalid QTime,
// not midnight.
QTime timeFromJson(const QJsonObject &object, const QString &key, const QString &format)
{
    return QTime::fromString(object.value(key).toString(), format);
}

} // namespace

void CFuelSettings::setFuelFunction(int function)
{
    fuelFunction = normalisedFuelFunction(function);
}

// Clamps on read as well as on write. The text record writes through this getter, so its reaction
// token is always a code from 0 to 3.
int CFuelSettings::getEmptyFuelReaction() const
{
    return normalisedEmptyFuelReaction(emptyFuelReaction);
}

void CFuelSettings::setEmptyFuelReaction(int reaction)
{
    emptyFuelReaction = normalisedEmptyFuelReaction(reaction);
}

// Each of the twelve members goes under its own key, and load reads the same key names. The QTime
// members are stored as QTime values, which load turns back with toTime.
void CFuelSettings::save(QSettings &settings) const
{
    settings.beginGroup(QStringLiteral("DefaultFuelSettings"));
    settings.setValue(QStringLiteral("fuelFunction"), fuelFunction);
    settings.setValue(QStringLiteral("maxFuelUsageAmount"), maxFuelUsageAmount);
    settings.setValue(QStringLiteral("maxFuelUsageTime"), maxFuelUsageTime);
    settings.setValue(QStringLiteral("minFuelUsageAmount"), minFuelUsageAmount);
    settings.setValue(QStringLiteral("minFuelUsageTime"), minFuelUsageTime);
    settings.setValue(QStringLiteral("refuelAmount"), refuelAmount);
    settings.setValue(QStringLiteral("refuelInterval"), refuelInterval);
    settings.setValue(QStringLiteral("tankSize"), tankSize);
    settings.setValue(QStringLiteral("reserveLevel"), reserveLevel);
    settings.setValue(QStringLiteral("emptyFuelReaction"), emptyFuelReaction);
    settings.setValue(QStringLiteral("emptyFuelPenaltyTime"), emptyFuelPenaltyTime);
    settings.setValue(QStringLiteral("emptyFuelStutterFrequency"), emptyFuelStutterFrequency);
    settings.endGroup();
}

void CFuelSettings::load(QSettings &settings)
{
    settings.beginGroup(QStringLiteral("DefaultFuelSettings"));
    setFuelFunction(settings.value(QStringLiteral("fuelFunction"), NoFuel).toInt());
    maxFuelUsageAmount = settings.value(QStringLiteral("maxFuelUsageAmount"), 5.0).toDouble();
    maxFuelUsageTime
        = settings.value(QStringLiteral("maxFuelUsageTime"), QTime(0, 0, 4, 500)).toTime();
    minFuelUsageAmount = settings.value(QStringLiteral("minFuelUsageAmount"), 1.0).toDouble();
    minFuelUsageTime
        = settings.value(QStringLiteral("minFuelUsageTime"), QTime(0, 0, 7, 500)).toTime();
    refuelAmount = settings.value(QStringLiteral("refuelAmount"), 20.0).toDouble();
    refuelInterval = settings.value(QStringLiteral("refuelInterval"), QTime(0, 0, 0, 500)).toTime();
    tankSize = settings.value(QStringLiteral("tankSize"), 20.0).toDouble();
    reserveLevel = settings.value(QStringLiteral("reserveLevel"), 20.0).toDouble();
    setEmptyFuelReaction(
        settings.value(QStringLiteral("emptyFuelReaction"), LapsNotCounted).toInt());
    emptyFuelPenaltyTime
        = settings.value(QStringLiteral("emptyFuelPenaltyTime"), QTime(0, 0, 5)).toTime();
    // The stutter frequency is read as stored, 0 included; no range check applies to it.
    emptyFuelStutterFrequency
        = settings.value(QStringLiteral("emptyFuelStutterFrequency"), 5).toInt();
    settings.endGroup();
}

// The refuel interval is formatted with the RefuelInterval pattern and the other three durations
// with LapTime; fromJson must parse with the same patterns. Amounts and levels stay JSON numbers,
// and the codes are written as stored, which the setters keep in range.
QJsonObject CFuelSettings::toJson() const
{
    QJsonObject object;
    object.insert(QLatin1String("fuelFunction"), fuelFunction);
    object.insert(
        QLatin1String("refuelInterval"), refuelInterval.toString(TimeFormats::RefuelInterval));
    object.insert(QLatin1String("refuelAmount"), refuelAmount);
    object.insert(QLatin1String("minFuelUsageAmount"), minFuelUsageAmount);
    object.insert(
        QLatin1String("minFuelUsageTime"), minFuelUsageTime.toString(TimeFormats::LapTime));
    object.insert(QLatin1String("maxFuelUsageAmount"), maxFuelUsageAmount);
    object.insert(
        QLatin1String("maxFuelUsageTime"), maxFuelUsageTime.toString(TimeFormats::LapTime));
    object.insert(QLatin1String("tankSize"), tankSize);
    object.insert(QLatin1String("reserveLevel"), reserveLevel);
    object.insert(QLatin1String("emptyFuelReaction"), emptyFuelReaction);
    object.insert(
        QLatin1String("emptyFuelPenaltyTime"), emptyFuelPenaltyTime.toString(TimeFormats::LapTime));
    object.insert(QLatin1String("emptyFuelStutterFrequency"), emptyFuelStutterFrequency);
    return object;
}

// Each member is assigned from its key, and the two codes pass through the clamping setters. A
// time string that does not match the pattern toJson used comes back as an invalid QTime.
CFuelSettings CFuelSettings::fromJson(const QJsonObject &object)
{
    CFuelSettings read;
    // A missing fuelFunction gives 0, which the clamp keeps as NoFuel.
    read.setFuelFunction(object.value(QLatin1String("fuelFunction")).toInt());
    read.refuelInterval
        = timeFromJson(object, QStringLiteral("refuelInterval"), TimeFormats::RefuelInterval);
    read.refuelAmount = object.value(QLatin1String("refuelAmount")).toDouble();
    read.minFuelUsageAmount = object.value(QLatin1String("minFuelUsageAmount")).toDouble();
    read.minFuelUsageTime
        = timeFromJson(object, QStringLiteral("minFuelUsageTime"), TimeFormats::LapTime);
    read.maxFuelUsageAmount = object.value(QLatin1String("maxFuelUsageAmount")).toDouble();
    read.maxFuelUsageTime
        = timeFromJson(object, QStringLiteral("maxFuelUsageTime"), TimeFormats::LapTime);
    read.tankSize = object.value(QLatin1String("tankSize")).toDouble();
    read.reserveLevel = object.value(QLatin1String("reserveLevel")).toDouble();
    read.setEmptyFuelReaction(object.value(QLatin1String("emptyFuelReaction")).toInt());
    read.emptyFuelPenaltyTime
        = timeFromJson(object, QStringLiteral("emptyFuelPenaltyTime"), TimeFormats::LapTime);
    read.emptyFuelStutterFrequency
        = object.value(QLatin1String("emptyFuelStutterFrequency")).toInt();
    return read;
}

// Token order: function, max amount, max time, min amount, min time, refuel amount, refuel
// interval, tank size, reserve, reaction, penalty time, stutter frequency. operator>> reads
// exactly this order, so the two must change together. The order differs from the data stream's,
// which starts with the fuel function and then the refuel interval.
QTextStream &operator<<(QTextStream &stream, const CFuelSettings &settings)
{
    stream << settings.fuelFunction << ' ' << settings.maxFuelUsageAmount << ' ';
    TextToken::writeTime(stream, settings.maxFuelUsageTime, TimeFormats::LapTime);
    stream << ' ' << settings.minFuelUsageAmount << ' ';
    TextToken::writeTime(stream, settings.minFuelUsageTime, TimeFormats::LapTime);
    stream << ' ' << settings.refuelAmount << ' ';
    TextToken::writeTime(stream, settings.refuelInterval, TimeFormats::RefuelInterval);
    stream << ' ' << settings.tankSize << ' ' << settings.reserveLevel << ' '
           << settings.getEmptyFuelReaction() << ' ';
    TextToken::writeTime(stream, settings.emptyFuelPenaltyTime, TimeFormats::LapTime);
    return stream << ' ' << settings.emptyFuelStutterFrequency;
}

// Reads the tokens in the order operator<< wrote them, with the same time pattern for each
// duration. The two codes are clamped through the setters as they arrive.
QTextStream &operator>>(QTextStream &stream, CFuelSettings &settings)
{
    settings.setFuelFunction(TextToken::readInt(stream));
    settings.maxFuelUsageAmount = TextToken::readDouble(stream);
    settings.maxFuelUsageTime = TextToken::readTime(stream, TimeFormats::LapTime);
    settings.minFuelUsageAmount = TextToken::readDouble(stream);
    settings.minFuelUsageTime = TextToken::readTime(stream, TimeFormats::LapTime);
    settings.refuelAmount = TextToken::readDouble(stream);
    settings.refuelInterval = TextToken::readTime(stream, TimeFormats::RefuelInterval);
    settings.tankSize = TextToken::readDouble(stream);
    settings.reserveLevel = TextToken::readDouble(stream);
    settings.setEmptyFuelReaction(TextToken::readInt(stream));
    settings.emptyFuelPenaltyTime = TextToken::readTime(stream, TimeFormats::LapTime);
    settings.emptyFuelStutterFrequency = TextToken::readInt(stream);
    return stream;
}

// Both codes travel as 16-bit values. That loses nothing, because every setter keeps them between
// 0 and 3. The remaining members use QDataStream's own forms, and the reader on the other side
// depends on exactly this order.
QDataStream &operator<<(QDataStream &stream, const CFuelSettings &settings)
{
    return stream << static_cast<qint16>(settings.fuelFunction) << settings.refuelInterval
                  << settings.refuelAmount << settings.minFuelUsageAmount
                  << settings.minFuelUsageTime << settings.maxFuelUsageAmount
                  << settings.maxFuelUsageTime << settings.tankSize << settings.reserveLevel
                  << static_cast<qint16>(settings.emptyFuelReaction)
                  << settings.emptyFuelPenaltyTime << settings.emptyFuelStutterFrequency;
}

// The codes are read into 16-bit locals and only then widened through the setters, so even a
// corrupt stream cannot leave an out-of-range code in the object.
QDataStream &operator>>(QDataStream &stream, CFuelSettings &settings)
{
    qint16 fuelFunction = 0;
    qint16 emptyFuelReaction = 0;
    stream >> fuelFunction >> settings.refuelInterval >> settings.refuelAmount
        >> settings.minFuelUsageAmount >> settings.minFuelUsageTime >> settings.maxFuelUsageAmount
        >> settings.maxFuelUsageTime >> settings.tankSize >> settings.reserveLevel
        >> emptyFuelReaction >> settings.emptyFuelPenaltyTime >> settings.emptyFuelStutterFrequency;
    // These setters run after the whole record has been read, so the stream position is not
    // affected by the clamping.
    settings.setFuelFunction(fuelFunction);
    settings.setEmptyFuelReaction(emptyFuelReaction);
    return stream;
}
