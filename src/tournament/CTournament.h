#pragma once

#include "CCar.h"
#include "CDriver.h"
#include "CParticipantSummary.h"
#include "CRaceMemberResult.h"
#include "CRaceSettings.h"
#include "CRaceway.h"
#include "CTournamentHeat.h"
#include "CTournamentSettings.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// One tournament: its participants (driver i with car i, or with fixed cars per lane the car
// of the lane), the heats that put them on the lanes, how far the heats have got, and the
// standings summed from the heats' races. A plain value: copies carry deep copies of the heats
// and their races.
class CTournament
{
    Q_DECLARE_TR_FUNCTIONS(CTournament)

public:
    // More than any club runs.
    static constexpr int MaxParticipants = 1000;
    // Far above any tournament file a club writes; a larger file is no tournament file.
    static constexpr qint64 MaxFileBytes = 64 * 1024 * 1024;
    // The id of a tournament that has no row in the database.
    static constexpr int NotStoredId = -1;
    static constexpr int NoChampionship = -1;
    static constexpr int BeforeFirstHeat = -1;

    enum Status
    {
        New = 0,
        Running = 1,
        Finished = 2,
    };

    using Heats = std::vector<std::unique_ptr<CTournamentHeat>>;

    CTournament();
    // The standings are not copied: a copy starts without them, an assigned tournament keeps
    // its own until it calculates them again.
    CTournament(const CTournament &other);
    CTournament &operator=(const CTournament &other);
    ~CTournament();

    // Back to a new tournament without participants and heats; name, id, settings, race
    // settings, raceway and standings stay.
    void reset();

    CTournamentSettings getSettings() const { return settings; }
    void setSettings(const CTournamentSettings &value) { settings = value; }
    // The raceway inside is the one the heats' races get.
    CRaceSettings getRaceSettings() const { return raceSettings; }
    // Replaces the race settings whole; the tournament's own raceway stays.
    void setRaceSettings(const CRaceSettings &value) { raceSettings = value; }
    CRaceway getRaceway() const { return raceway; }
    // Also the raceway of the race settings.
    void setRaceway(const CRaceway &value);
    QString getName() const { return name; }
    void setName(const QString &value) { name = value; }
    QDateTime getStartDateAndTime() const { return startDateAndTime; }
    void setStartDateAndTime(const QDateTime &value) { startDateAndTime = value; }
    int getId() const { return id; }
    void setId(int value) { id = value; }
    bool isInProgress() const { return inProgress; }
    void setInProgress(bool value) { inProgress = value; }
    Status getTournamentStatus() const { return tournamentStatus; }
    void setTournamentStatus(Status value) { tournamentStatus = value; }
    // Stored as it is given: readers bring it within the heats once these are read.
    int getCurrentHeatIndex() const { return currentHeatIndex; }
    void setCurrentHeatIndex(int value) { currentHeatIndex = value; }
    int getChampionshipId() const { return championshipId; }
    void setChampionshipId(int value) { championshipId = value; }

    static int statusToInt(Status status);
    // Any number other than 1 and 2 is a new tournament.
    static Status statusFromInt(int value);

    // Participants.
    void addDriver(const CDriver &driver) { drivers.append(driver); }
    void addCar(const CCar &car) { cars.append(car); }
    int getDriverCount() const { return drivers.size(); }
    int getCarCount() const { return cars.size(); }
    // Copies; a default driver or car for an index outside the list.
    CDriver getDriver(int index) const;
    CCar getCar(int index) const;
    // An index of the driver list: every other index in a heat is an empty lane.
    bool isParticipant(int index) const { return index >= 0 && index < drivers.size(); }
    bool hasTooManyParticipants() const { return getDriverCount() > MaxParticipants; }
    // The text that tells the most participants a tournament takes.
    static QString participantLimitText();
    // The most heats any plan gives that many participants, whatever the mode and the raceway
    // (eight lanes at most): rotation max(participants, lanes), group rotation fewer than
    // participants + lanes, sprint no more than the participants. No plan of this program
    // makes more, so a tournament read with more is refused before its heats are built.
    static int maxHeats(int participants);
    // Why the content of a tournament file is not taken: more participants than a tournament
    // can have, more heats than any plan of them has, or race settings with a value outside
    // the race settings dialog's bounds (RaceSettingsBounds), which would end every heat as it
    // starts or never; empty when it is taken. The lists are only counted, so nothing is built
    // for a refused file.
    static QString refusalOfFile(const QString &shownFileName, const QJsonObject &object);
    // The same for a stored tournament of that many participants and heats and these race
    // settings, told before its participants and heats are read.
    static QString refusalOfStored(
        const QString &name, int participants, int heats, const CRaceSettings &raceSettings);
    // "3. Lauf" for the heat of index 2, in the language shown.
    static QString heatName(int heatIndex);
    // The name the heat of that index is shown by. Its race keeps the name it was given when it
    // was run, in the language of that session: a name this program gives that heat, in any of
    // its languages, reads in the language shown; a name the program never gives it (from a file
    // written by hand or by another tool) reads as it is stored; a heat without a name reads as
    // the program names it.
    QString shownHeatName(int heatIndex) const;

    // Heats, in running order. Pointers stay owned by the tournament and valid until the
    // heats are replaced.
    bool hasHeats() const { return !heats.empty(); }
    int getHeatCount() const { return int(heats.size()); }
    // Null for an index outside the heats.
    CTournamentHeat *getHeat(int index) const;
    CTournamentHeat *getCurrentHeat() const { return getHeat(currentHeatIndex); }
    bool hasNextHeat() const { return currentHeatIndex + 1 < getHeatCount(); }
    // Moves on to the next heat and prepares its race; null, changing nothing, after the last.
    CTournamentHeat *nextHeat();
    // Takes one advance back; stops before the first heat.
    void goToPreviousHeat();
    // Replaces the heats with ones read from outside, after the participants: an index
    // outside the driver list becomes an empty lane, and the current heat index is brought
    // within -1 and the last heat.
    void setHeats(Heats readHeats);

    // Heat plans: the plan of the mode on the raceway's lanes (eight at most), with the lanes
    // filled; none for too many participants. The current heat index stays. resetHeats starts
    // again before the first heat.
    void createHeats();
    void resetHeats();
    // Why the stored tournament is not loaded with the heats read for it, for its participants,
    // settings and current heat index as stored: too few to reach its current heat, or fewer
    // than the plan of its mode gives its participants on the lanes these heats use. No heat at
    // all before the first one is a tournament not planned yet. Empty when they can be its whole
    // plan. A heat's row gone and a tournament stored with fewer heats look alike: the text
    // tells what was read, not why.
    QString refusalOfStoredHeats(const Heats &readHeats) const;
    // Why this tournament, read from the file, is not taken: its heats fall short of its plan as
    // a stored tournament's would, and a start would refuse it once it is stored. Empty when it
    // is taken.
    QString refusalOfFileHeats(const QString &shownFileName) const;
    // The lane indexes of a sequence of lane numbers; entries that are no number from 1 to
    // numberOfLanes are logged and skipped, repeated ones skipped.
    static QList<int> parseSlotShiftSequence(
        const QString &text, int &count, int numberOfLanes = CTournamentHeat::MaxLanes);
    // Puts each participant's driver and car on its lanes of the raceway.
    void fillHeatLanes(int heatIndex);
    void fillAllHeatLanes();
    // Fills the current heat's lanes and gives it a fresh race from the race settings.
    void prepareCurrentHeatRace();

    // Standings: one row per participant from the results of the heats' races, ordered by
    // the winning condition, numbered and given points.
    void calculateStandings();
    // A race without a counted lap adds no lap time: under a time-based winning condition it
    // adds only its driving time, giving no result and counting as no race; under "most laps"
    // it counts with its laps and driving time.
    static void addRaceResult(
        int winningCondition, const CRaceMemberResult &result, CParticipantSummary &row);
    void sortStandings(int winningCondition);
    void assignPoints();
    // The points per position; entries that are no number from 1 to 100 are logged and
    // skipped, so the later ones move up.
    static QList<int> parsePointDistribution(const QString &text);
    int getStandingsCount() const { return int(standings.size()); }
    // A default row for an index outside the rows.
    CParticipantSummary getStandingsRow(int index) const;

    // Each participant's driver and car become what driverFor and carFor give for them (with
    // fixed cars per lane, each lane's car); the heats' lanes and the members of their races
    // follow the participant they hold, whatever names they had on the day they raced. A race
    // keeps its members' cars as they raced and takes the id of the participant's car alone; a
    // member of no participant keeps its names without ids.
    void replaceDriversAndCars(const std::function<CDriver(const CDriver &)> &driverFor,
        const std::function<CCar(const CCar &)> &carFor);

    QJsonObject toJson() const;
    // Missing keys read as 0, false, empty texts or lists, or an invalid date and time.
    static CTournament fromJson(const QJsonObject &object);
    // A ".tournament" file: the JSON form as an indented UTF-8 document, with the identity of
    // the database whose ids it holds (CDatabase::getIdentity) unless that is 0, and the name its
    // championship has there unless that is empty.
    QByteArray toFileContent(
        qint32 databaseIdentity = 0, const QString &championshipName = QString()) const;
    // The database identity a file's object names; 0 for a file without one, as the programs
    // before it wrote.
    static qint32 databaseIdentityOfFile(const QJsonObject &object);
    // The name a file's object gives its championship; none in a file without one.
    static std::optional<QString> championshipNameOfFile(const QJsonObject &object);
    // Content that holds no JSON object reads as an empty object does.
    static CTournament fromFileContent(const QByteArray &content);

private:
    // The raceway's lanes, eight at most.
    int getNumberOfLanes() const;
    QList<int> allLanes() const;
    // The lanes the participants move through, in the order of the sequence when there is one;
    // empty when there is none to use.
    QList<int> laneSet() const;
    void appendHeat(const QVector<int> &participantOfLane);
    void createRotationHeats(const QList<int> &lanes);
    // The lanes of a group heat are the first ones; the lane set gives each step's offset.
    void createGroupRotationHeats(const QList<int> &offsets);
    void createSprintHeats(int lanes);
    void dropUnknownParticipants(CTournamentHeat &heat) const;
    // Puts the driver and car of the lane's participant on it; default ones on an empty lane.
    void fillLane(CTournamentHeat &heat, int lane) const;
    // The fewest heats the plan of its mode gives its participants on the lanes these heats
    // use; none for no heats.
    int fewestHeatsOfItsPlan(const Heats &readHeats) const;
    void copyFrom(const CTournament &other);

    CTournamentSettings settings;
    CRaceSettings raceSettings;
    CRaceway raceway;
    QString name;
    QDateTime startDateAndTime;
    int id = NotStoredId;
    bool inProgress = false;
    Status tournamentStatus = New;
    QList<CDriver> drivers;
    QList<CCar> cars;
    Heats heats;
    int currentHeatIndex = BeforeFirstHeat;
    int championshipId = NoChampionship;
    std::vector<CParticipantSummary> standings;
};
