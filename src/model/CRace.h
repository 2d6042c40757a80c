#pragma once

#include "CRaceMember.h"
#include "CRaceSettings.h"

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QTime>

#include <memory>
#include <vector>

// One race: its settings, its members in lane order (member i drives lane i), its running
// time and start, and once stored its database id and name. The race owns its members;
// copies are deep, so a copy never shares a member with its source.
class CRace : public QObject
{
    Q_OBJECT

public:
    CRace() = default;
    explicit CRace(const CRaceSettings &settings);
    CRace(const CRace &other);
    CRace &operator=(const CRace &other);

    const CRaceSettings &getRaceSettings() const { return m_raceSettings; }
    void setRaceSettings(const CRaceSettings &settings) { m_raceSettings = settings; }

    int getNumberOfRaceMembers() const { return int(m_raceMembers.size()); }
    // A copy; a default member for an index that is not one of the members.
    CRaceMember getRaceMember(int index) const;
    // The race's own member, for the race engine to bind to lane index; null for an index
    // that is not one of the members.
    CRaceMember *getRaceMemberObject(int index);
    void addRaceMember(const CRaceMember &member);
    void addRaceMember(const CDriver &driver, const CCar &car);
    void clearRaceMembers();
    void setStatusOfAllRaceMembers(int status);
    // Every member's laps start over and the running time is zero; the members stay.
    void resetRace();

    // Null until the race is reset or its running time is set.
    QTime getRaceDuration() const { return m_raceDuration; }
    void setRaceDuration(const QTime &duration) { m_raceDuration = duration; }
    QDateTime getRaceStartTimeAndDate() const { return m_raceStartTimeAndDate; }
    void setRaceStartTimeAndDate(const QDateTime &start) { m_raceStartTimeAndDate = start; }
    qint32 getId() const { return m_id; }
    void setId(int id) { m_id = id; }
    QString getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    QJsonObject toJson() const;
    // A missing "id" reads as 0; a start that is not exactly "yyyy-MM-ddTHH:mm:ss" (a zone
    // or a fraction of a second) reads as null.
    static CRace fromJson(const QJsonObject &object);

private:
    bool isMemberIndex(int index) const { return index >= 0 && index < getNumberOfRaceMembers(); }
    void copy(const CRace &source);

    std::vector<std::unique_ptr<CRaceMember>> m_raceMembers;
    CRaceSettings m_raceSettings;
    // Counted from 00:00:00.000.
    QTime m_raceDuration;
    // Local time at which the current phase started.
    QDateTime m_raceStartTimeAndDate;
    // -1 = not stored.
    qint32 m_id = -1;
    QString m_name;
};
