/*
 * Implements a race member, whose state lives in one Fields aggregate, so copying and assignment
 * are a single aggregate copy. Durations are kept as millisecond counts and turned into QTime only
 * when read, through timeOfDuration. addLap appends a lap and adds its duration to a running sum,
 * which getRaceTimeAtLap works back from rather than summing the list afresh. Reading JSON bounds
 * the penalty and repairs the best lap index, so that it names an existing lap whenever there are
 * laps.
 */
#include "CRaceMember.h"

#include <QJsonArray>
#include <QJsonValue>

#include <algorithm>

namespace {

// 86,400,000, which fits both quint32 and int.
constexpr quint32 MillisecondsPerDay = 24 * 60 * 60 * 1000;
// More penalty laps than any race has laps; a file that holds more, or a negative number, is
// read within this range so that the lap count stays a defined number.
constexpr qint32 MaxLapPenaltyFromOutside = 1000000;

// Durations are times of day counted from midnight, starting again after 24 hours. Every
// race event carries nine of them, so they are built directly rather than by adding to
// midnight.
QTime timeOfDuration(quint32 milliseconds)
{
    // The remainder keeps the argument inside one day and inside int range: 90,000,000 ms leaves
    // 3,600,000, read as 01:00:00.
    return QTime::fromMSecsSinceStartOfDay(int(milliseconds % MillisecondsPerDay));
}

// The sector time of the lap under way once it has one, else that of the last closed lap.
quint32 sectorTime(quint32 current, quint32 last)
{
    // A sector time of 0 means the current lap has not yet timed that sector.
    return current != 0 ? current : last;
}

quint32 firstTwoSectors(const CLap &lap)
{
    return lap.getDurationSector1() + lap.getDurationSector2();
}

quint32 allThreeSectors(const CLap &lap)
{
    return firstTwoSectors(lap) + lap.getDurationSector3();
}

// Unsigned values travel as their 32 bits, so the integer reader takes back every value.
qint32 asJsonInteger(quint32 value)
{
    // For example 3,000,000,000 is written as -1,294,967,296, and the quint32 cast in fromJson
    // turns it back into 3,000,000,000.
    return static_cast<qint32>(value);
}

qint32 integerOf(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toInt();
}

QJsonObject objectOf(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toObject();
}

} // namespace

CRaceMember::CRaceMember(const CCar &car, const CDriver &driver)
{
    m_fields.car = car;
    m_fields.driver = driver;
}

// Only the fields are copied; the QObject base of the copy is new and has no parent.
CRaceMember::CRaceMember(const CRaceMember &other) : QObject(), m_fields(other.m_fields) { }

CRaceMember &CRaceMember::operator=(const CRaceMember &other)
{
    m_fields = other.m_fields;
    return *this;
}

void CRaceMember::addDistanceDriven(int centimetres)
{
    m_fields.car.setDistanceDriven(m_fields.car.getDistanceDriven() + centimetres);
}

void CRaceMember::repairBestLapIndex()
{
    const QVector<CLap> &laps = m_fields.laps;
    // An index inside the list is kept as it is. Otherwise the shortest lap is chosen, the first
    // one on a tie: with laps of 31,000, 29,000 and 29,000 ms and a stored index of 7, the index
    // becomes 1.
    if (m_fields.bestLapIndex >= 0 && m_fields.bestLapIndex < laps.size())
        return;
    const auto shortest = std::min_element(laps.cbegin(), laps.cend(),
        [](const CLap &a, const CLap &b) { return a.getDuration() < b.getDuration(); });
    // Without laps the search ends where it began, at index 0.
    m_fields.bestLapIndex = int(shortest - laps.cbegin());
}

// Neither the best lap index nor the current lap is changed here.
void CRaceMember::addLap(const CLap &lap, quint32 raceTime)
{
    m_fields.laps.append(lap);
    m_fields.averageDurationSum += lap.getDuration();
    m_fields.raceTimeOfLastLap = raceTime;
}

void CRaceMember::resetLaps()
{
    m_fields.laps.clear();
    // Index 0 with no laps is also what repairBestLapIndex gives an empty list.
    m_fields.bestLapIndex = 0;
    m_fields.currentLap.clear();
    m_fields.averageDurationSum = 0;
}

void CRaceMember::clearCurrentLapTicks()
{
    m_fields.currentLap.startLap(0);
    m_fields.currentLap.setStartTickSector2(0);
    m_fields.currentLap.setStartTickSector3(0);
}

CLap CRaceMember::getLap(int index) const
{
    // An index outside the list returns a default-constructed lap.
    return m_fields.laps.value(index);
}

const CLap &CRaceMember::getLastLap() const
{
    // A function-local static gives the returned reference an object that outlives the call when
    // there are no laps.
    static const CLap none;
    return m_fields.laps.isEmpty() ? none : m_fields.laps.constLast();
}

QTime CRaceMember::getAverageLapTime() const
{
    return timeOfDuration(getAverageLapDuration());
}

QTime CRaceMember::getBestLapTime() const
{
    return timeOfDuration(getBestLapDuration());
}

QTime CRaceMember::getLastLapTime() const
{
    return timeOfDuration(getLastLap().getDuration());
}

double CRaceMember::getSpeed() const
{
    // Speed comes from the last closed lap only; with no laps its duration is read from the empty
    // lap, and a zero duration gives 0 rather than a division by zero.
    const quint32 lapTime = getLastLap().getDuration();
    if (lapTime == 0)
        return 0.0;
    // Centimetres per millisecond, times ten, are metres per second.
    const quint32 scaledLength = quint32(m_fields.slot.getLength()) * 10u;
    // For example, a slot length of 1,200 over a 4,000 ms lap gives 12,000 / 4,000 = 3.0 metres
    // per second.
    return double(scaledLength) / double(lapTime);
}

QTime CRaceMember::getSector1Time() const
{
    return timeOfDuration(
        sectorTime(m_fields.currentLap.getDurationSector1(), getLastLap().getDurationSector1()));
}

QTime CRaceMember::getSector2Time() const
{
    return timeOfDuration(
        sectorTime(m_fields.currentLap.getDurationSector2(), getLastLap().getDurationSector2()));
}

QTime CRaceMember::getSector3Time() const
{
    return timeOfDuration(
        sectorTime(m_fields.currentLap.getDurationSector3(), getLastLap().getDurationSector3()));
}

QTime CRaceMember::getIntermediateTime1() const
{
    return getSector1Time();
}

QTime CRaceMember::getIntermediateTime2() const
{
    // The current lap is used only once its sector 2 has a time; before that, sectors 1 and 2 of
    // the last closed lap are added, so the two sectors summed always come from the same lap.
    const CLap &current = m_fields.currentLap;
    return timeOfDuration(
        firstTwoSectors(current.getDurationSector2() != 0 ? current : getLastLap()));
}

QTime CRaceMember::getIntermediateTime3() const
{
    const CLap &current = m_fields.currentLap;
    return timeOfDuration(
        allThreeSectors(current.getDurationSector3() != 0 ? current : getLastLap()));
}

QTime CRaceMember::getRaceTimeAtLap(int n) const
{
    const QVector<CLap> &laps = m_fields.laps;
    // n runs from 0 (no laps, time zero) to the lap count (every lap). Laps from n onward are
    // taken off the running sum: laps of 30,000, 31,000 and 29,000 ms sum to 90,000, and n = 1
    // leaves 30,000, read as 00:00:30. This holds only while the sum matches the listed laps, as
    // addLap and resetLaps keep it.
    if (n < 0 || n > laps.size())
        return QTime();
    quint32 sum = m_fields.averageDurationSum;
    for (int i = n; i < laps.size(); ++i)
        sum -= laps.at(i).getDuration();
    return timeOfDuration(sum);
}

QJsonObject CRaceMember::toJson() const
{
    QJsonArray laps;
    for (const CLap &lap : m_fields.laps)
        laps.append(lap.toJson());

    QJsonObject object;
    object.insert(QLatin1String("id"), m_fields.id);
    object.insert(QLatin1String("Status"), m_fields.status);
    object.insert(QLatin1String("Car"), m_fields.car.toJson());
    object.insert(QLatin1String("Driver"), m_fields.driver.toJson());
    object.insert(QLatin1String("BestLapIndex"), m_fields.bestLapIndex);
    object.insert(QLatin1String("CurrentLap"), m_fields.currentLap.toJson());
    // The three unsigned counts go through asJsonInteger so that values above the int range come
    // back unchanged.
    object.insert(QLatin1String("AverageDurationSum"), asJsonInteger(m_fields.averageDurationSum));
    object.insert(QLatin1String("raceTimeOfLastLap"), asJsonInteger(m_fields.raceTimeOfLastLap));
    object.insert(QLatin1String("bestLapTimeToBeat"), asJsonInteger(m_fields.bestLapTimeToBeat));
    object.insert(QLatin1String("slot"), m_fields.slot.toJson());
    object.insert(QLatin1String("result"), m_fields.result.toJson());
    object.insert(QLatin1String("lapPenalty"), m_fields.lapPenalty);
    object.insert(QLatin1String("Laps"), laps);
    return object;
}

CRaceMember CRaceMember::fromJson(const QJsonObject &object)
{
    CRaceMember member;
    Fields &fields = member.m_fields;
    fields.id = integerOf(object, "id");
    fields.status = integerOf(object, "Status");
    fields.car = CCar::fromJson(objectOf(object, "Car"));
    fields.driver = CDriver::fromJson(objectOf(object, "Driver"));
    fields.bestLapIndex = integerOf(object, "BestLapIndex");
    fields.currentLap = CLap::fromJson(objectOf(object, "CurrentLap"));
    fields.averageDurationSum = quint32(integerOf(object, "AverageDurationSum"));
    fields.raceTimeOfLastLap = quint32(integerOf(object, "raceTimeOfLastLap"));
    fields.bestLapTimeToBeat = quint32(integerOf(object, "bestLapTimeToBeat"));
    fields.slot = CSlot::fromJson(objectOf(object, "slot"));
    fields.result = CRaceMemberResult::fromJson(objectOf(object, "result"));
    // For example, -5 reads as 0 and 2,000,000 reads as 1,000,000.
    fields.lapPenalty = qBound(0, integerOf(object, "lapPenalty"), MaxLapPenaltyFromOutside);
    fields.laps.clear();
    for (const QJsonValue &lap : object.value(QLatin1String("Laps")).toArray())
        fields.laps.append(CLap::fromJson(lap.toObject()));
    // Runs after the laps are read, because whether the index is valid depends on the list.
    member.repairBestLapIndex();
    return member;
}
