/*
 * Keeps one tournament as a value and moves it between its JSON form, a file, and the checks that
 * refuse a file or a stored row before anything is built. The heats are owned through unique
 * pointers, so copying goes through copyFrom, which clones each heat together with its race;
 * standings are computed elsewhere and never copied. Heats read from outside must come after the
 * drivers, because setHeats empties every lane whose index is not in the driver list and clamps
 * the current heat index. Heat names are matched against every embedded translation catalogue, so
 * a name stored in one language can show in another.
 */
#include "CTournament.h"

#include "RaceSettingsBounds.h"
#include "TimeFormats.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTranslator>

#include <algorithm>

namespace {

// toJson, fromJson and the refusal checks all use these keys; the checks only count the arrays
// under them.
const QLatin1String TournamentDriversKey("tournamentDriverList");
const QLatin1String TournamentHeatsKey("heatVector");
const QLatin1String TournamentRaceSettingsKey("tournamentRaceSettings");
// Added after the file format was first released: readers before it pass over it.
const QLatin1String DatabaseIdentityKey("databaseIdentity");
const QLatin1String ChampionshipNameKey("championshipName");

// Each element's own toJson supplies the entry, in list order.
template<typename T> QJsonArray arrayOf(const QList<T> &values)
{
    QJsonArray array;
    for (const T &value : values)
        array.append(value.toJson());
    return array;
}

// The text of the limit that a tournament of that many participants and heats goes beyond,
// or an empty one.
QString exceededTournamentLimit(int participants, int heats)
{
    // The participant limit is checked first, so a tournament over both limits is told only the
    // participant one.
    if (participants > CTournament::MaxParticipants)
        return CTournament::participantLimitText();
    // The heat bound depends on the participants alone. If MaxLanes were 8, 10 participants would
    // allow 17 heats.
    const int maxHeats = CTournament::maxHeats(participants);
    if (heats > maxHeats)
        return CTournament::tr(
            "Ein Wettkampf mit %n Teilnehmern hat höchstens %1 Läufe.", nullptr, participants)
            .arg(maxHeats);
    return QString();
}

// Reverses arrayOf. A value that is not an array gives an empty list, and each element that is not
// an object reaches T::fromJson as an empty object.
template<typename T> QList<T> listOf(const QJsonValue &array)
{
    QList<T> values;
    for (const QJsonValue &value : array.toArray())
        values.append(T::fromJson(value.toObject()));
    return values;
}

// Every heat's name, as tr() and the catalogues know it.
const char *const HeatNameText = QT_TRANSLATE_NOOP("CTournament", "%1. Lauf");

// The heat name as each language of the program writes it: the German source and its
// translation in every catalogue embedded. Read once, as the catalogues never change.
const QStringList &heatNamePatterns()
{
    // A function-local static is built on first use, so every later call shares the same list.
    static const QStringList patterns = [] {
        // The untranslated source comes first. A catalogue that fails to load or has no entry adds
        // nothing, and a translation already in the list is not added twice.
        QStringList all { QString::fromUtf8(HeatNameText) };
        const QString folder = QStringLiteral(":/languages/");
        for (const QString &file : QDir(folder).entryList({ QStringLiteral("*.qm") })) {
            QTranslator catalogue;
            const QString translated = catalogue.load(file, folder)
                ? catalogue.translate("CTournament", HeatNameText)
                : QString();
            if (!translated.isEmpty() && !all.contains(translated))
                all << translated;
        }
        return all;
    }();
    return patterns;
}

} // namespace

CTournament::CTournament()
{
    reset();
}

CTournament::CTournament(const CTournament &other)
{
    copyFrom(other);
}

// Self-assignment is skipped because copyFrom clears its own heats before iterating the other's,
// which would leave an object assigned to itself without heats.
CTournament &CTournament::operator=(const CTournament &other)
{
    if (this != &other)
        copyFrom(other);
    return *this;
}

CTournament::~CTournament() = default;

// Every member but standings is assigned. The heats are rebuilt through CTournamentHeat's copy
// constructor, so the copy shares no heat or race with the original.
void CTournament::copyFrom(const CTournament &other)
{
    id = other.id;
    name = other.name;
    settings = other.settings;
    raceSettings = other.raceSettings;
    raceway = other.raceway;
    drivers = other.drivers;
    cars = other.cars;
    inProgress = other.inProgress;
    currentHeatIndex = other.currentHeatIndex;
    championshipId = other.championshipId;
    tournamentStatus = other.tournamentStatus;
    startDateAndTime = other.startDateAndTime;
    heats.clear();
    for (const auto &heat : other.heats)
        heats.push_back(std::make_unique<CTournamentHeat>(*heat));
}

void CTournament::reset()
{
    heats.clear();
    drivers.clear();
    cars.clear();
    inProgress = false;
    currentHeatIndex = BeforeFirstHeat;
    championshipId = NoChampionship;
    tournamentStatus = New;
    startDateAndTime = QDateTime();
}

// Each heat's race is built from the race settings, which carry their own raceway, so both are set
// together. setRaceSettings alone can leave the two different.
void CTournament::setRaceway(const CRaceway &value)
{
    raceway = value;
    raceSettings.setRaceway(value);
}

// New and any unlisted value give 0, which statusFromInt reads back as New. Running goes to 1 and
// back to Running.
int CTournament::statusToInt(Status status)
{
    switch (status) {
    case Running:
        return 1;
    case Finished:
        return 2;
    case New:
        break;
    }
    return 0;
}

CTournament::Status CTournament::statusFromInt(int value)
{
    switch (value) {
    case 1:
        return Running;
    case 2:
        return Finished;
    default:
        return New;
    }
}

CDriver CTournament::getDriver(int index) const
{
    return isParticipant(index) ? drivers.at(index) : CDriver();
}

CCar CTournament::getCar(int index) const
{
    // Cars are bounded by their own list, which need not be as long as the driver list.
    return index >= 0 && index < cars.size() ? cars.at(index) : CCar();
}

QString CTournament::participantLimitText()
{
    return tr("Ein Wettkampf kann höchstens %1 Teilnehmer haben.").arg(MaxParticipants);
}

int CTournament::maxHeats(int participants)
{
    // The bound is participants plus one less than the lane count, but never below the lane count.
    // If MaxLanes were 8, 3 participants give max(10, 8) = 10 and 0 participants give 8.
    return std::max(participants + CTournamentHeat::MaxLanes - 1, int(CTournamentHeat::MaxLanes));
}

QString CTournament::refusalOfFile(const QString &shownFileName, const QJsonObject &object)
{
    // Only array sizes are read; a missing or non-array key counts as 0.
    const int participants = object.value(TournamentDriversKey).toArray().size();
    const int heats = object.value(TournamentHeatsKey).toArray().size();
    const QString limit = exceededTournamentLimit(participants, heats);
    if (!limit.isEmpty()) {
        // The first sentence names whichever count broke a limit, and the limit text follows. A
        // file with 1200 participants gets the participant sentence and then participantLimitText.
        const QString held = participants > MaxParticipants
            ? tr("Die Datei %1 enthält einen Wettkampf mit %2 Teilnehmern.")
                  .arg(shownFileName, QString::number(participants))
            : tr("Die Datei %1 enthält einen Wettkampf mit %2 Läufen.")
                  .arg(shownFileName, QString::number(heats));
        return held + QLatin1Char(' ') + limit;
    }
    // The race settings are checked only once both counts pass, and the first value out of bounds
    // decides the message.
    const std::optional<RaceSettingsBounds::Violation> violation
        = RaceSettingsBounds::firstViolation(
            CRaceSettings::fromJson(object.value(TournamentRaceSettingsKey).toObject()));
    if (!violation)
        return QString();
    return tr("Die Datei %1 enthält einen Wettkampf, dessen Renneinstellungen für %2 einen Wert "
              "außerhalb von %3 bis %4 haben.")
        .arg(shownFileName, violation->key, violation->minimum, violation->maximum);
}

QString CTournament::refusalOfStored(
    const QString &name, int participants, int heats, const CRaceSettings &raceSettings)
{
    // Same order as refusalOfFile, using counts the caller already has; %n picks the plural form
    // of each count.
    const QString limit = exceededTournamentLimit(participants, heats);
    if (!limit.isEmpty()) {
        return tr("Der gespeicherte Wettkampf \"%1\" mit %2 und %3 wird nicht geladen.")
                   .arg(name, tr("%n Teilnehmern", nullptr, participants),
                       tr("%n Läufen", nullptr, heats))
            + QLatin1Char(' ') + limit;
    }
    const std::optional<RaceSettingsBounds::Violation> violation
        = RaceSettingsBounds::firstViolation(raceSettings);
    if (!violation)
        return QString();
    return tr("Der gespeicherte Wettkampf \"%1\" wird nicht geladen: Seine Renneinstellungen "
              "enthalten für %2 einen Wert außerhalb von %3 bis %4.")
        .arg(name, violation->key, violation->minimum, violation->maximum);
}

QString CTournament::heatName(int heatIndex)
{
    // Heat indexes start at 0 and the shown numbers at 1, so index 2 gives 3.
    return tr(HeatNameText).arg(heatIndex + 1);
}

QString CTournament::shownHeatName(int heatIndex) const
{
    const CTournamentHeat *heat = getHeat(heatIndex);
    const QString stored = heat && heat->getRace() ? heat->getRace()->getName() : QString();
    // Only the very name of this heat is ours: "Heat 5" stored for the second heat is not.
    const bool givenByTheProgram
        = std::any_of(heatNamePatterns().cbegin(), heatNamePatterns().cend(),
            [&](const QString &pattern) { return stored == pattern.arg(heatIndex + 1); });
    return stored.isEmpty() || givenByTheProgram ? heatName(heatIndex) : stored;
}

CTournamentHeat *CTournament::getHeat(int index) const
{
    // The bounds check comes before the size_t cast, so a negative index never wraps to a large
    // one.
    return index >= 0 && index < getHeatCount() ? heats[size_t(index)].get() : nullptr;
}

CTournamentHeat *CTournament::nextHeat()
{
    if (!hasNextHeat())
        return nullptr;
    // The index moves first because prepareCurrentHeatRace works on the current heat.
    ++currentHeatIndex;
    prepareCurrentHeatRace();
    return getCurrentHeat();
}

void CTournament::goToPreviousHeat()
{
    // Only the index changes; the race of the heat left behind keeps its state.
    currentHeatIndex = std::max(currentHeatIndex - 1, int(BeforeFirstHeat));
}

void CTournament::setHeats(Heats readHeats)
{
    // The previous heats are released here, so pointers from getHeat taken before this call
    // dangle.
    heats = std::move(readHeats);
    // This needs the final driver list, which is why fromJson sets the drivers before calling it.
    for (const auto &heat : heats)
        dropUnknownParticipants(*heat);
    // getHeatCount() - 1 is never below BeforeFirstHeat, so the range holds even without heats.
    // currentHeat 5 with 3 heats becomes 2; with no heats it becomes -1.
    currentHeatIndex = std::clamp(currentHeatIndex, int(BeforeFirstHeat), getHeatCount() - 1);
}

void CTournament::dropUnknownParticipants(CTournamentHeat &heat) const
{
    // Every lane up to MaxLanes is checked, whether or not the raceway has that many lanes.
    for (int lane = 0; lane < CTournamentHeat::MaxLanes; ++lane) {
        if (!isParticipant(heat.getParticipant(lane)))
            heat.setParticipant(CTournamentHeat::EmptyLane, lane);
    }
}

CParticipantSummary CTournament::getStandingsRow(int index) const
{
    // Only calculateStandings fills standings; until then every index gives a default row.
    return index >= 0 && index < getStandingsCount() ? standings[size_t(index)]
                                                     : CParticipantSummary();
}

void CTournament::replaceDriversAndCars(const std::function<CDriver(const CDriver &)> &driverFor,
    const std::function<CCar(const CCar &)> &carFor)
{
    // Replacing in place keeps each index the same, so the heats' participant indexes still name
    // the same participant.
    for (CDriver &driver : drivers)
        driver = driverFor(driver);
    for (CCar &car : cars)
        car = carFor(car);
    for (const auto &heat : heats) {
        // Lanes are refilled before the races, so heat->getDriver below already returns the
        // replaced driver.
        for (int lane = 0; lane < CTournamentHeat::MaxLanes; ++lane)
            fillLane(*heat, lane);
        CRace *race = heat->getRace();
        if (!race)
            continue;
        // Member j of the race drove the j-th occupied lane, as the standings count it.
        const QVector<int> lanes = heat->getOccupiedLanes();
        for (int index = 0; index < race->getNumberOfRaceMembers(); ++index) {
            CRaceMember *member = race->getRaceMemberObject(index);
            CDriver driver = member->getDriver();
            CCar raced = member->getCar();
            if (index < lanes.size()) {
                const int lane = lanes.at(index);
                driver = heat->getDriver(lane);
                raced.setId(heat->getCar(lane).getId());
            } else {
                // A member past the occupied lanes matches no participant, so it keeps its names
                // but loses both ids.
                driver.setId(CDriver::NotStoredId);
                raced.setId(CCar::NotStoredId);
            }
            member->setDriver(driver);
            member->setCar(raced);
        }
    }
}

QJsonObject CTournament::toJson() const
{
    // Heats are written in running order, so the stored currentHeat index still points at the same
    // heat once read back.
    QJsonArray heatArray;
    for (const auto &heat : heats)
        heatArray.append(heat->toJson());
    return {
        { QStringLiteral("id"), id },
        { QStringLiteral("tournamentName"), name },
        { QStringLiteral("tournamentRaceway"), raceway.toJson() },
        { QStringLiteral("tournamentSettings"), settings.toJson() },
        { TournamentRaceSettingsKey, raceSettings.toJson() },
        { QStringLiteral("inProgress"), inProgress },
        { QStringLiteral("currentHeat"), currentHeatIndex },
        { QStringLiteral("championshipId"), championshipId },
        { QStringLiteral("tournamentStatus"), statusToInt(tournamentStatus) },
        { QStringLiteral("startDateAndTime"), startDateAndTime.toString(Qt::ISODate) },
        { TournamentDriversKey, arrayOf(drivers) },
        { QStringLiteral("tournamentCarList"), arrayOf(cars) },
        { TournamentHeatsKey, heatArray },
    };
}

CTournament CTournament::fromJson(const QJsonObject &object)
{
    // An absent key gives an undefined value, and each conversion's argument is what that key
    // reads as.
    const auto value = [&object](const char *key) { return object.value(QLatin1String(key)); };
    CTournament tournament;
    // A missing id reads as 0, not NotStoredId.
    tournament.id = value("id").toInt(0);
    tournament.name = value("tournamentName").toString();
    tournament.raceway = CRaceway::fromJson(value("tournamentRaceway").toObject());
    tournament.settings = CTournamentSettings::fromJson(value("tournamentSettings").toObject());
    tournament.raceSettings
        = CRaceSettings::fromJson(object.value(TournamentRaceSettingsKey).toObject());
    tournament.inProgress = value("inProgress").toBool(false);
    // Stored as read; setHeats below brings it within the heats.
    tournament.currentHeatIndex = value("currentHeat").toInt(0);
    tournament.championshipId = value("championshipId").toInt(0);
    tournament.tournamentStatus = statusFromInt(value("tournamentStatus").toInt(0));
    tournament.startDateAndTime
        = QDateTime::fromString(value("startDateAndTime").toString(), TimeFormats::StartDateTime);
    // The drivers come before setHeats so that lanes naming an index past this list are emptied.
    tournament.drivers = listOf<CDriver>(object.value(TournamentDriversKey));
    tournament.cars = listOf<CCar>(value("tournamentCarList"));
    Heats readHeats;
    for (const QJsonValue &heat : object.value(TournamentHeatsKey).toArray())
        readHeats.push_back(CTournamentHeat::fromJson(heat.toObject()));
    tournament.setHeats(std::move(readHeats));
    return tournament;
}

QByteArray CTournament::toFileContent(
    qint32 databaseIdentity, const QString &championshipName) const
{
    QJsonObject content = toJson();
    // Both extra keys are left out when they hold nothing, so such a file is exactly the toJson
    // form.
    if (databaseIdentity != 0)
        content.insert(DatabaseIdentityKey, databaseIdentity);
    if (!championshipName.isEmpty())
        content.insert(ChampionshipNameKey, championshipName);
    return QJsonDocument(content).toJson();
}

qint32 CTournament::databaseIdentityOfFile(const QJsonObject &object)
{
    // A missing or non-number value reads as 0, the same value toFileContent leaves unwritten.
    return object.value(DatabaseIdentityKey).toInt(0);
}

std::optional<QString> CTournament::championshipNameOfFile(const QJsonObject &object)
{
    const QJsonValue name = object.value(ChampionshipNameKey);
    // A key holding anything but a string counts as absent.
    return name.isString() ? std::optional<QString>(name.toString()) : std::nullopt;
}

CTournament CTournament::fromFileContent(const QByteArray &content)
{
    // Content that does not parse, or that parses to an array, gives an empty object. The result
    // is a default tournament with no heats and current index -1.
    return fromJson(QJsonDocument::fromJson(content).object());
}
