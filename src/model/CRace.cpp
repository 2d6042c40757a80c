/*
 * Implements the race, whose members are held one per unique pointer in lane order. Copying
 * rebuilds that list member by member from the source, and JSON conversion writes the id, name,
 * settings, times and member list, then reads them back through the settings' and members' own
 * converters.
 */
#include "CRace.h"

#include "RaceSettingsBounds.h"
#include "TimeFormats.h"

#include <QJsonArray>
#include <QJsonValue>

CRace::CRace(const CRaceSettings &settings) : m_raceSettings(settings) { }

// QObject cannot be copied, so the base is built fresh: the copy has no parent and its own object
// identity, and only the race data is copied.
CRace::CRace(const CRace &other) : QObject()
{
    copy(other);
}

CRace &CRace::operator=(const CRace &other)
{
    // copy starts by clearing the member list, so self-assignment without this guard would empty
    // the list before reading it.
    if (this != &other)
        copy(other);
    return *this;
}

void CRace::copy(const CRace &source)
{
    // The old members are dropped first, so assignment replaces the list rather than appending the
    // source's members to it.
    clearRaceMembers();
    for (const auto &member : source.m_raceMembers)
        addRaceMember(*member);
    m_raceSettings = source.m_raceSettings;
    m_raceStartTimeAndDate = source.m_raceStartTimeAndDate;
    m_id = source.m_id;
    m_name = source.m_name;
    m_raceDuration = source.m_raceDuration;
}

CRaceMember CRace::getRaceMember(int index) const
{
    return isMemberIndex(index) ? *m_raceMembers[index] : CRaceMember();
}

CRaceMember *CRace::getRaceMemberObject(int index)
{
    // The pointer stays valid while members are added, because growing the vector moves only the
    // owning pointers; clearRaceMembers, assignment and destruction end it.
    return isMemberIndex(index) ? m_raceMembers[index].get() : nullptr;
}

void CRace::addRaceMember(const CRaceMember &member)
{
    m_raceMembers.push_back(std::make_unique<CRaceMember>(member));
}

void CRace::addRaceMember(const CDriver &driver, const CCar &car)
{
    m_raceMembers.push_back(std::make_unique<CRaceMember>(car, driver));
}

void CRace::clearRaceMembers()
{
    m_raceMembers.clear();
}

void CRace::setStatusOfAllRaceMembers(int status)
{
    for (const auto &member : m_raceMembers)
        member->setStatus(status);
}

void CRace::resetRace()
{
    for (const auto &member : m_raceMembers)
        member->resetLaps();
    // QTime(0, 0) is a valid zero time, unlike the null time a default QTime holds.
    m_raceDuration = QTime(0, 0);
}

QJsonObject CRace::toJson() const
{
    QJsonArray members;
    for (const auto &member : m_raceMembers)
        members.append(member->toJson());

    QJsonObject object;
    object.insert(QLatin1String("id"), m_id);
    object.insert(QLatin1String("name"), m_name);
    object.insert(QLatin1String("raceSettings"), m_raceSettings.toJson());
    object.insert(
        QLatin1String("raceDuration"), m_raceDuration.toString(TimeFormats::RaceDuration));
    object.insert(
        QLatin1String("raceStartTimeAndDate"), m_raceStartTimeAndDate.toString(Qt::ISODate));
    object.insert(QLatin1String("rmRaceMember"), members);
    return object;
}

CRace CRace::fromJson(const QJsonObject &object)
{
    CRace race;
    race.m_id = object.value(QLatin1String("id")).toInt();
    race.m_name = object.value(QLatin1String("name")).toString();
    race.m_raceSettings
        = CRaceSettings::fromJson(object.value(QLatin1String("raceSettings")).toObject());
    RaceSettingsBounds::noteStoredRaceSettings(race.m_raceSettings, "CRace::fromJson");
    race.m_raceDuration = QTime::fromString(
        object.value(QLatin1String("raceDuration")).toString(), TimeFormats::RaceDuration);
    race.m_raceStartTimeAndDate = QDateTime::fromString(
        object.value(QLatin1String("raceStartTimeAndDate")).toString(), TimeFormats::StartDateTime);
    // Members are added in array order, so lane i gets the i-th stored member.
    for (const QJsonValue &member : object.value(QLatin1String("rmRaceMember")).toArray())
        race.addRaceMember(CRaceMember::fromJson(member.toObject()));
    return race;
}
