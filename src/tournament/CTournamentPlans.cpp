// The heat plans of a tournament and the preparation of each heat's race.
#include "CTournament.h"
#include "DetailLog.h"

#include <QDebug>
#include <QSet>

#include <algorithm>
#include <bitset>

namespace {

// The heats the plan of the mode makes of that many participants on a lane set of that size.
int plannedHeats(int mode, int participants, int lanes)
{
    // Rounds up: 10 participants on 4 lanes make 3 groups, so GroupRotation plans 3 × 4 = 12
    // heats, Sprint 3 and rotation max(10, 4) = 10. `lanes` must be at least 1. Sprint counts one
    // heat even for no participants, as createSprintHeats seats an empty heat then.
    const int groups = (participants + lanes - 1) / lanes;
    switch (mode) {
    case CTournamentSettings::GroupRotation:
        return groups * lanes;
    case CTournamentSettings::Sprint:
        return std::max(groups, 1);
    default:
        return std::max(participants, lanes);
    }
}

// The fewest heats the plan of the mode gives that many participants on a raceway of
// `lanesUsed` lanes or more, eight at most: a plan puts participants on its own lanes only, but
// the raceway it was made for is not stored with it and may have been changed since.
int fewestPlannedHeats(int mode, int participants, int lanesUsed)
{
    // Heat counts grow with the lanes under rotation and shrink under Sprint, so every size from
    // `lanesUsed` up to MaxLanes is tried. Rotation of 5 participants with 3 lanes used gives 5,
    // 5, 5, 6, 7 and 8, so 5.
    int fewest = plannedHeats(mode, participants, CTournamentHeat::MaxLanes);
    for (int lanes = std::max(lanesUsed, 1); lanes < CTournamentHeat::MaxLanes; ++lanes)
        fewest = std::min(fewest, plannedHeats(mode, participants, lanes));
    return fewest;
}

} // namespace

int CTournament::getNumberOfLanes() const
{
    // A heat holds MaxLanes lanes at most, so a larger raceway's extra tracks are never planned on
    // or filled.
    return std::min(raceway.getNumberOfTracks(), int(CTournamentHeat::MaxLanes));
}

// Lane numbers are 1-based in the text and 0-based in the result. Entries that are not numbers or
// lie outside 1 to `numberOfLanes` are logged and skipped, and a repeated lane keeps its first
// place: "3, 1,3,9" on 4 lanes gives [2, 0] and a count of 2.
QList<int> CTournament::parseSlotShiftSequence(const QString &text, int &count, int numberOfLanes)
{
    QList<int> lanes;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool isNumber = false;
        const int laneNumber = part.trimmed().toInt(&isNumber, 10);
        if (!isNumber || laneNumber < 1 || laneNumber > numberOfLanes) {
            qCWarning(detailLog) << "Invalid slot shift sequence entry:" << part;
            continue;
        }
        if (!lanes.contains(laneNumber - 1))
            lanes.append(laneNumber - 1);
    }
    count = lanes.size();
    return lanes;
}

QList<int> CTournament::allLanes() const
{
    QList<int> lanes;
    for (int lane = 0; lane < getNumberOfLanes(); ++lane)
        lanes.append(lane);
    return lanes;
}

QList<int> CTournament::laneSet() const
{
    const QString sequence = settings.getSlotShiftSequence();
    // An empty sequence means the raceway's lanes in order. A sequence with no valid entry gives
    // an empty set, which createHeats refuses.
    if (sequence.isEmpty())
        return allLanes();
    int count = 0;
    return parseSlotShiftSequence(sequence, count, getNumberOfLanes());
}

// Index i of `participantOfLane` is lane i. Only that many lanes are set; Sprint passes only as
// many entries as the raceway has lanes.
void CTournament::appendHeat(const QVector<int> &participantOfLane)
{
    auto heat = std::make_unique<CTournamentHeat>();
    for (int lane = 0; lane < participantOfLane.size(); ++lane)
        heat->setParticipant(participantOfLane.at(lane), lane);
    heats.push_back(std::move(heat));
}

void CTournament::createHeats()
{
    // Cleared first, so a refused plan leaves the tournament with no heats rather than with those
    // of an earlier plan.
    heats.clear();
    if (hasTooManyParticipants()) {
        qDebug() << "CTournament::createHeats() - too many participants to plan heats for:"
                 << getDriverCount();
        return;
    }
    const int mode = settings.getTournamentMode();
    // Sprint reads no sequence: its lanes are the raceway's.
    const QList<int> lanes = mode == CTournamentSettings::Sprint ? allLanes() : laneSet();
    if (lanes.isEmpty()) {
        // Every plan divides the participants among the lanes: without a lane there is none.
        qDebug() << "CTournament::createHeats() - no lane to plan heats on, lanes of the raceway:"
                 << raceway.getNumberOfTracks();
        return;
    }
    switch (mode) {
    case CTournamentSettings::GroupRotation:
        createGroupRotationHeats(lanes);
        break;
    case CTournamentSettings::Sprint:
        createSprintHeats(int(lanes.size()));
        break;
    default:
        createRotationHeats(lanes);
        break;
    }
    // Runs after planning, so every new heat has its drivers and cars set.
    fillAllHeatLanes();
}

void CTournament::resetHeats()
{
    // The index is reset before the plan is made, so the next start begins at the first of the new
    // heats.
    currentHeatIndex = BeforeFirstHeat;
    createHeats();
}

// Collects every lane any sound heat seats someone on. Heats using lanes {0, 1} and {1, 2} give 3
// lanes. fewestPlannedHeats then gives the fewest heats any raceway with at least that many lanes
// would have planned. With no heats it gives 0, so an empty list is never refused for being short.
int CTournament::fewestHeatsOfItsPlan(const Heats &readHeats) const
{
    if (readHeats.empty())
        return 0;
    std::bitset<CTournamentHeat::MaxLanes> lanesUsed;
    for (const auto &heat : readHeats) {
        std::bitset<CTournamentHeat::MaxLanes> lanes;
        QSet<int> seated;
        for (int lane = 0; lane < CTournamentHeat::MaxLanes; ++lane) {
            const int participant = heat->getParticipant(lane);
            if (isParticipant(participant)) {
                lanes.set(size_t(lane));
                seated.insert(participant);
            }
        }
        // No plan seats a participant twice: a damaged heat's lanes tell nothing of the plan's.
        if (seated.size() == int(lanes.count()))
            lanesUsed |= lanes;
    }
    return fewestPlannedHeats(
        settings.getTournamentMode(), getDriverCount(), int(lanesUsed.count()));
}

QString CTournament::refusalOfStoredHeats(const Heats &readHeats) const
{
    const int count = int(readHeats.size());
    // Checked first: a tournament standing at its 5th heat with only 4 heats stored would point
    // past the end.
    if (currentHeatIndex >= count) {
        return tr("Der gespeicherte Wettkampf \"%1\" wird nicht geladen: Er steht beim %2. Lauf, "
                  "gespeichert sind aber %n Läufe.",
            nullptr, count)
            .arg(name, QString::number(currentHeatIndex + 1));
    }
    const int fewest = fewestHeatsOfItsPlan(readHeats);
    // An empty text means the stored heats are accepted.
    if (count >= fewest)
        return QString();
    return tr("Der gespeicherte Wettkampf \"%1\" wird nicht geladen: %2, sein Modus plant für %3 "
              "aber mindestens %4.")
        .arg(name, tr("Gespeichert sind %n Läufe", nullptr, count),
            tr("%n Teilnehmer", nullptr, getDriverCount()), QString::number(fewest));
}

QString CTournament::refusalOfFileHeats(const QString &shownFileName) const
{
    // Applies the same lower bound to heats already read into this tournament from a file.
    const int fewest = fewestHeatsOfItsPlan(heats);
    if (getHeatCount() >= fewest)
        return QString();
    return tr("Die Datei %1 enthält einen Wettkampf mit %2, sein Modus plant für %3 aber "
              "mindestens %4.")
        .arg(shownFileName, tr("%n Läufen", nullptr, getHeatCount()),
            tr("%n Teilnehmer", nullptr, getDriverCount()), QString::number(fewest));
}

void CTournament::createRotationHeats(const QList<int> &lanes)
{
    const int participants = getDriverCount();
    // Participant order along the lane set, with empty places when the lanes outnumber them.
    QList<int> rotation;
    // The rotation is as long as the larger of participants and lanes, and each rotation step
    // makes one heat. With 3 participants on lanes [0, 1, 2, 3] it is [0, 1, 2, E]. That gives 4
    // heats, and each participant meets each lane once.
    for (int participant = 0; participant < std::max(participants, int(lanes.size()));
         ++participant)
        rotation.append(participant < participants ? participant : CTournamentHeat::EmptyLane);
    for (int heat = 0; heat < rotation.size(); ++heat) {
        QVector<int> participantOfLane(CTournamentHeat::MaxLanes, CTournamentHeat::EmptyLane);
        // Place i of the rotation sits on the i-th lane of the set, so the set's order is the
        // order participants move through the lanes. When participants outnumber the lanes, only
        // the first lanes.size() places are seated in each heat.
        for (int place = 0; place < lanes.size(); ++place)
            participantOfLane[lanes.at(place)] = rotation.at(place);
        appendHeat(participantOfLane);
        // Moving the last entry to the front shifts everyone one place along the lane set: [0, 1,
        // 2, E] becomes [E, 0, 1, 2].
        rotation.prepend(rotation.takeLast());
    }
}

void CTournament::createGroupRotationHeats(const QList<int> &offsets)
{
    // The number of lanes is the size of the set; its values only shift the groups, and lanes 0 to
    // that size minus one are used.
    const int lanes = offsets.size();
    const int participants = getDriverCount();
    const int groups = (participants + lanes - 1) / lanes;
    // The places left over once every participant is seated; fewer than the lanes, since the
    // groups are rounded up.
    int emptyPlaces = groups * lanes - participants;
    int nextParticipant = 0;
    QVector<QVector<int>> places(groups, QVector<int>(lanes, CTournamentHeat::EmptyLane));
    for (QVector<int> &group : places) {
        for (int place = 0; place < lanes; ++place) {
            // The last place of the first groups is left free while free places remain, so that
            // the empty seats are spread over the groups. With 7 participants on 4 lanes: group 1
            // is 0, 1, 2, E and group 2 is 3, 4, 5, 6.
            if (place == lanes - 1 && emptyPlaces > 0)
                --emptyPlaces;
            else if (nextParticipant < participants)
                group[place] = nextParticipant++;
        }
    }
    // There is one round per entry of the set, and each group races once per round. This gives
    // groups × lanes heats, matching plannedHeats.
    for (int step = 0; step < lanes; ++step) {
        for (const QVector<int> &group : places) {
            QVector<int> participantOfLane(CTournamentHeat::MaxLanes, CTournamentHeat::EmptyLane);
            for (int place = 0; place < lanes; ++place)
                participantOfLane[(offsets.at(step) + place) % lanes] = group.at(place);
            QStringList laneTexts;
            for (int lane = 0; lane < lanes; ++lane) {
                const int participant = participantOfLane.at(lane);
                laneTexts << QStringLiteral("Lane %1: %2")
                                 .arg(lane + 1)
                                 .arg(participant == CTournamentHeat::EmptyLane
                                         ? QStringLiteral("-")
                                         : QString::number(participant + 1));
            }
            qDebug().noquote() << "Heat" << getHeatCount() + 1 << "|" << laneTexts.join(' ');
            appendHeat(participantOfLane);
        }
    }
}

void CTournament::createSprintHeats(int lanes)
{
    const int participants = getDriverCount();
    QVector<int> entries;
    // With fewer participants than lanes, all of them start in one heat and the remaining lanes
    // stay empty.
    if (participants < lanes) {
        for (int lane = 0; lane < lanes; ++lane)
            entries << (lane < participants ? lane : CTournamentHeat::EmptyLane);
    } else {
        const int remainder = participants % lanes;
        const int fullHeats = participants / lanes;
        const int heatCount = fullHeats + (remainder > 0 ? 1 : 0);
        // A full heat is never followed by a heat of one when half a raceway can start.
        const int secondToLast = remainder == 1 && lanes > 2 ? lanes / 2 + 1 : lanes;
        int nextParticipant = 0;
        for (int heat = 0; heat < heatCount; ++heat) {
            const int seats = heat == heatCount - 2 ? secondToLast : lanes;
            for (int lane = 0; lane < lanes; ++lane) {
                const bool seated = lane < seats && nextParticipant < participants;
                entries << (seated ? nextParticipant++ : CTournamentHeat::EmptyLane);
            }
        }
    }
    // `entries` holds one block of `lanes` entries per heat, laid on lanes 0 upward.
    for (int first = 0; first < entries.size(); first += lanes)
        appendHeat(entries.mid(first, lanes));
}

void CTournament::fillHeatLanes(int heatIndex)
{
    CTournamentHeat *heat = getHeat(heatIndex);
    // With no heat at that index, for example before the first heat, nothing is filled.
    if (!heat)
        return;
    dropUnknownParticipants(*heat);
    // Each lane up to the capped lane count is filled again, so the heat carries the drivers and
    // cars as they are now.
    for (int lane = 0; lane < getNumberOfLanes(); ++lane)
        fillLane(*heat, lane);
}

void CTournament::fillLane(CTournamentHeat &heat, int lane) const
{
    const int participant = heat.getParticipant(lane);
    CDriver driver;
    CCar car;
    // An empty lane gets a default driver and car, which overwrites whatever it held before.
    if (participant != CTournamentHeat::EmptyLane) {
        driver = getDriver(participant);
        // With fixed cars, car i belongs to lane i whoever drives there; otherwise each
        // participant keeps its own car.
        car = getCar(settings.getFixedCarPerSlot() ? lane : participant);
    }
    heat.setDriver(driver, lane);
    heat.setCar(car, lane);
}

void CTournament::fillAllHeatLanes()
{
    for (int heat = 0; heat < getHeatCount(); ++heat)
        fillHeatLanes(heat);
}

void CTournament::prepareCurrentHeatRace()
{
    // The lanes are filled again before the race is created, so the race is built from the current
    // driver and car records. Without a current heat no race is made.
    fillHeatLanes(currentHeatIndex);
    if (CTournamentHeat *heat = getCurrentHeat())
        heat->createRace(raceSettings);
}
