/*
 * Turns a race member's result to and from a flat JSON object of seven integers. Both directions
 * walk one table that pairs each key with a member pointer, so a key is written and read under the
 * same spelling.
 */
#include "CRaceMemberResult.h"

#include <QJsonValue>

// A new result field needs an entry here and a larger count in the declaration; toJson and
// fromJson then take it up without other changes.
const CRaceMemberResult::Field CRaceMemberResult::fields[7] = {
    { "position", &CRaceMemberResult::position },
    { "result", &CRaceMemberResult::result },
    { "winningCondition", &CRaceMemberResult::winningCondition },
    { "lapsDriven", &CRaceMemberResult::lapsDriven },
    { "totalTimeDriven", &CRaceMemberResult::totalTimeDriven },
    { "fastestLap", &CRaceMemberResult::fastestLap },
    { "averageLapTime", &CRaceMemberResult::averageLapTime },
};

QJsonObject CRaceMemberResult::toJson() const
{
    QJsonObject object;
    for (const Field &field : fields)
        object.insert(QLatin1String(field.key), this->*field.member);
    return object;
}

CRaceMemberResult CRaceMemberResult::fromJson(const QJsonObject &object)
{
    CRaceMemberResult read;
    for (const Field &field : fields)
        read.*field.member = object.value(QLatin1String(field.key)).toInt();
    return read;
}
