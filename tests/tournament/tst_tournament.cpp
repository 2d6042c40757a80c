/*
 * Checks the tournament record and its heats with Qt Test, building each CTournament with
 * tournamentOf, runNextHeat and storedDriver and reading it back through toJson, fromJson or the
 * file content. The checks pin several things: the JSON keys written, the clamping applied while
 * reading, the defaults returned for indexes past the lists, and the size and settings limits
 * behind a refusal. runTournament is the shared fixture, with two heats run and the cursor left on
 * a third, prepared heat. Each _data table feeds the slot of the same name, which reads its
 * columns row by row with QFETCH.
 */
#include "TestRegistry.h"
#include "TournamentTestData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <limits>

namespace {

// Three participants on three lanes, three heats: the first two run, the third prepared but
// not run.
CTournament runTournament()
{
    CTournament tournament = tournamentOf(3, 3);
    tournament.setName(QStringLiteral("Winterpokal"));
    tournament.setId(12);
    tournament.setChampionshipId(4);
    tournament.setInProgress(true);
    tournament.setTournamentStatus(CTournament::Running);
    // The 250 milliseconds are set on purpose: the JSON form keeps whole seconds only, which the
    // round trip test checks by comparing against 09:30:15.
    tournament.setStartDateAndTime(QDateTime(QDate(2024, 1, 20), QTime(9, 30, 15, 250)));
    CRaceSettings raceSettings = tournament.getRaceSettings();
    raceSettings.setWinningCondition(1);
    tournament.setRaceSettings(raceSettings);
    // Heats are planned before any is run. The two runNextHeat calls fill the first two heats, and
    // the last nextHeat moves the cursor to index 2, which the JSON shows as currentHeat 2.
    tournament.resetHeats();
    runNextHeat(tournament, { { 20, 20, 90000, 4000, 4500 }, { 18, 18, 91000, 4100, 4700 } });
    runNextHeat(tournament, { { 19, 19, 92000, 4200, 4600 } });
    tournament.nextHeat();
    return tournament;
}

// Builds a heat object holding only the participant array, so a _data row can add a Race key of
// its own.
QJsonObject heatObject(const QJsonArray &participants)
{
    return { { "heatParticipants", participants } };
}

} // namespace

// The tournament and heat records: JSON and file forms, the heat cursor, copies, and indexes
// from outside that point past the lists.
class TestTournament : public QObject
{
    Q_OBJECT

private slots:
    void newTournamentIsNotStored();
    void jsonRoundTripKeepsEverythingButStandings();
    void fileIsIndentedJson();
    void heatReadsAtMostEightLanes_data();
    void heatReadsAtMostEightLanes();
    void readersBringTheCurrentHeatWithinTheHeats_data();
    void readersBringTheCurrentHeatWithinTheHeats();
    void participantsOutsideTheDriverListAreEmptyLanes();
    void cursorStopsAtBothEnds();
    void statusCodes_data();
    void statusCodes();
    void copiesOwnTheirRaces();
    void indexesOutsideTheListsGiveDefaults();
    void resetKeepsNameAndSettings();
    void sizesBeyondTheLimitsAreRefused_data();
    void sizesBeyondTheLimitsAreRefused();
    void raceSettingsBeyondTheBoundsAreRefused_data();
    void raceSettingsBeyondTheBoundsAreRefused();
};

void TestTournament::newTournamentIsNotStored()
{
    // A default-constructed tournament is the baseline that the reset and broken-file checks below
    // are measured against.
    const CTournament tournament;
    QCOMPARE(tournament.getId(), CTournament::NotStoredId);
    QCOMPARE(tournament.getChampionshipId(), -1);
    QCOMPARE(tournament.getCurrentHeatIndex(), -1);
    QCOMPARE(tournament.getTournamentStatus(), CTournament::New);
    QVERIFY(tournament.getStartDateAndTime().isNull());
    QVERIFY(!tournament.hasHeats());
}

void TestTournament::jsonRoundTripKeepsEverythingButStandings()
{
    CTournament tournament = runTournament();
    // Standings are calculated before writing, so reading 0 standings back shows that they are
    // never part of the JSON.
    tournament.calculateStandings();
    const QJsonObject object = tournament.toJson();
    // QJsonObject keeps its keys sorted, so the list is alphabetical, and the lack of any
    // standings key is part of the comparison.
    QStringList keys = object.keys();
    QCOMPARE(keys,
        QStringList({ "championshipId", "currentHeat", "heatVector", "id", "inProgress",
            "startDateAndTime", "tournamentCarList", "tournamentDriverList", "tournamentName",
            "tournamentRaceSettings", "tournamentRaceway", "tournamentSettings",
            "tournamentStatus" }));
    QCOMPARE(object.value("startDateAndTime").toString(), QStringLiteral("2024-01-20T09:30:15"));
    QCOMPARE(object.value("currentHeat").toInt(), 2);
    const QJsonArray heats = object.value("heatVector").toArray();
    QCOMPARE(heats.size(), 3);
    // Three participants fill lanes 0 to 2, and the array is padded with -1 to eight entries.
    QCOMPARE(heats.at(0).toObject().value("heatParticipants").toArray(),
        QJsonArray({ 0, 1, 2, -1, -1, -1, -1, -1 }));
    // The third heat was only reached by nextHeat, not run, yet it is written with a race.
    QVERIFY(heats.at(2).toObject().contains("Race"));

    const CTournament read = CTournament::fromJson(object);
    // Writing the read tournament must give the identical object, so every key survives the round
    // trip.
    QCOMPARE(read.toJson(), object);
    QCOMPARE(read.getStartDateAndTime(), QDateTime(QDate(2024, 1, 20), QTime(9, 30, 15)));
    QCOMPARE(read.getStandingsCount(), 0);
    // Member 1 of the first heat is the second result row given to runNextHeat, whose first value
    // is 18.
    QCOMPARE(read.getHeat(0)->getRace()->getRaceMember(1).getResult().getResult(), 18);

    // Without a race, the heat is written without the Race key rather than with null.
    tournament.getHeat(2)->setRace(nullptr);
    QVERIFY(!tournament.toJson().value("heatVector").toArray().at(2).toObject().contains("Race"));
}

void TestTournament::fileIsIndentedJson()
{
    const CTournament tournament = runTournament();
    const QByteArray content = tournament.toFileContent();
    // Four blanks after the opening brace show the indented form that QJsonDocument writes.
    QVERIFY(content.startsWith("{\n    \""));
    QCOMPARE(CTournament::fromFileContent(content).toJson(), tournament.toJson());
    // Content without a JSON object reads like an empty object.
    for (const QByteArray &broken :
        { QByteArray(), QByteArray("[1,2]"), QByteArray("{\"id\": ") }) {
        const CTournament read = CTournament::fromFileContent(broken);
        // Each broken input reads exactly like fromJson of an empty object, whose ids come out 0,
        // unlike the defaults of a new tournament.
        QCOMPARE(read.toJson(), CTournament::fromJson(QJsonObject()).toJson());
        QCOMPARE(read.getId(), 0);
        QCOMPARE(read.getChampionshipId(), 0);
    }
}

void TestTournament::heatReadsAtMostEightLanes_data()
{
    QTest::addColumn<QJsonObject>("object");
    QTest::addColumn<QList<int>>("participants");
    QTest::addColumn<bool>("hasRace");

    // Ten entries are cut to the first eight lanes.
    QTest::newRow("ten lanes") << heatObject({ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 })
                               << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7 } << false;
    // A short array is padded with -1 up to eight lanes.
    QTest::newRow("three lanes") << heatObject({ 2, -1, 0 })
                                 << QList<int> { 2, -1, 0, -1, -1, -1, -1, -1 } << false;
    // Entries that are not numbers, even null, read as participant 0 and not as an empty lane.
    QTest::newRow("no number reads as participant 0")
        << heatObject({ "x", QJsonValue::Null }) << QList<int> { 0, 0, -1, -1, -1, -1, -1, -1 }
        << false;
    // A Race key that is null or an array gives no race; only an object, even an empty one,
    // creates a race.
    QJsonObject nullRace = heatObject({ 1 });
    nullRace.insert("Race", QJsonValue::Null);
    QTest::newRow("race null") << nullRace << QList<int> { 1, -1, -1, -1, -1, -1, -1, -1 } << false;
    QJsonObject arrayRace = heatObject({});
    arrayRace.insert("Race", QJsonArray { 1 });
    QTest::newRow("race array") << arrayRace << QList<int>({ -1, -1, -1, -1, -1, -1, -1, -1 })
                                << false;
    QJsonObject objectRace = heatObject({});
    objectRace.insert("Race", QJsonObject());
    QTest::newRow("race object") << objectRace << QList<int>({ -1, -1, -1, -1, -1, -1, -1, -1 })
                                 << true;
}

void TestTournament::heatReadsAtMostEightLanes()
{
    QFETCH(QJsonObject, object);
    QFETCH(QList<int>, participants);
    QFETCH(bool, hasRace);

    // The driver array mixes a stored driver, a bare number and an empty object. Index 0 reads the
    // name, index 1 gives an empty name, and index 3, past the array, gives a default CDriver.
    object.insert("heatParticipantsDriver",
        QJsonArray { storedDriver(3, "Anna").toJson(), QJsonValue(5), QJsonObject() });
    const std::unique_ptr<CTournamentHeat> heat = CTournamentHeat::fromJson(object);
    QList<int> read;
    // The loop runs from -1 to MaxLanes so that both out-of-range lanes are read too; each must
    // give -1, which the expected list adds at both ends.
    for (int lane = -1; lane <= CTournamentHeat::MaxLanes; ++lane)
        read << heat->getParticipant(lane);
    QCOMPARE(read, QList<int> { -1 } + participants + QList<int> { -1 });
    QCOMPARE(heat->getRace() != nullptr, hasRace);
    QCOMPARE(heat->getDriver(0).getName(), QStringLiteral("Anna"));
    QCOMPARE(heat->getDriver(1).getName(), QString());
    QCOMPARE(heat->getDriver(3).getName(), CDriver().getName());
    // The car array is written with eight entries whatever the heat object held.
    QCOMPARE(heat->toJson().value("heatParticipantsCar").toArray().size(), 8);
}

void TestTournament::readersBringTheCurrentHeatWithinTheHeats_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("heats");
    QTest::addColumn<int>("current");

    QTest::newRow("within") << 1 << 3 << 1;
    // A stored index of 99 with three heats is pulled back to the last heat, 2; -7 is raised to
    // -1; with no heats any value ends at -1.
    QTest::newRow("past the last heat") << 99 << 3 << 2;
    QTest::newRow("below -1") << -7 << 3 << -1;
    QTest::newRow("no heats") << 0 << 0 << -1;
}

void TestTournament::readersBringTheCurrentHeatWithinTheHeats()
{
    QFETCH(int, stored);
    QFETCH(int, heats);
    QFETCH(int, current);

    CTournament tournament = tournamentOf(heats, heats);
    tournament.resetHeats();
    QJsonObject object = tournament.toJson();
    // Only currentHeat is overwritten in otherwise valid JSON, so the check isolates the clamping
    // done on read.
    object.insert("currentHeat", stored);
    CTournament read = CTournament::fromJson(object);
    QCOMPARE(read.getCurrentHeatIndex(), current);
    // For index -1, getHeat gives nullptr, so both sides are null in that case.
    QCOMPARE(read.getCurrentHeat(), read.getHeat(current));
    // Advancing from there reaches only heats that exist.
    while (read.nextHeat())
        QVERIFY(read.getCurrentHeat()->getRace());
    // The loop stops on the last heat, so the cursor ends at heats - 1, which is -1 when there are
    // none.
    QCOMPARE(read.getCurrentHeatIndex(), heats - 1);

    // The setter keeps what it is given, as loaders set the index before the heats.
    read.setCurrentHeatIndex(stored);
    QCOMPARE(read.getCurrentHeatIndex(), stored);
}

void TestTournament::participantsOutsideTheDriverListAreEmptyLanes()
{
    CTournament tournament = tournamentOf(2, 4);
    tournament.resetHeats();
    QJsonObject object = tournament.toJson();
    QJsonArray heats = object.value("heatVector").toArray();
    QJsonObject first = heats.at(0).toObject();
    // The entries 7 and -5 lie outside the two-entry driver list; 1 and 0 are valid.
    first.insert("heatParticipants", QJsonArray { 1, 7, -5, 0 });
    heats.replace(0, first);
    object.insert("heatVector", heats);

    CTournament read = CTournament::fromJson(object);
    // The invalid entries become empty lanes, shown as "-", which leaves two participants.
    QCOMPARE(heatText(read, *read.getHeat(0)), QStringLiteral("P2 - - P1"));
    QCOMPARE(read.getHeat(0)->getParticipantCount(), 2);
    // The first nextHeat returns heat 0. Its race skips the empty lanes, so member 1 is the
    // participant on the last lane.
    const CTournamentHeat *heat = read.nextHeat();
    QCOMPARE(heat->getRace()->getNumberOfRaceMembers(), 2);
    QCOMPARE(heat->getRace()->getRaceMember(1).getDriver().getName(), QStringLiteral("P1"));
}

void TestTournament::cursorStopsAtBothEnds()
{
    CTournament tournament = tournamentOf(2, 2, CTournamentSettings::Rotation);
    tournament.resetHeats();
    // Before the first nextHeat the cursor is -1, so there is no current heat.
    QCOMPARE(tournament.getCurrentHeat(), nullptr);
    QCOMPARE(tournament.nextHeat(), tournament.getHeat(0));
    QCOMPARE(tournament.nextHeat(), tournament.getHeat(1));
    // Advancing past the last heat returns nullptr but leaves the index on 1.
    QCOMPARE(tournament.nextHeat(), nullptr);
    QCOMPARE(tournament.getCurrentHeatIndex(), 1);
    QVERIFY(!tournament.hasNextHeat());
    tournament.goToPreviousHeat();
    tournament.goToPreviousHeat();
    QCOMPARE(tournament.getCurrentHeatIndex(), -1);
    QCOMPARE(tournament.getCurrentHeat(), nullptr);
    // Going back from -1 keeps the cursor at -1 instead of going lower.
    tournament.goToPreviousHeat();
    QCOMPARE(tournament.getCurrentHeatIndex(), -1);
    QVERIFY(tournament.hasNextHeat());
}

void TestTournament::statusCodes_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("written");

    QTest::newRow("new") << 0 << int(CTournament::New) << 0;
    QTest::newRow("running") << 1 << int(CTournament::Running) << 1;
    QTest::newRow("finished") << 2 << int(CTournament::Finished) << 2;
    // Codes outside 0 to 2, above or below, read as New and are written back as 0.
    QTest::newRow("7 reads as new") << 7 << int(CTournament::New) << 0;
    QTest::newRow("-1 reads as new") << -1 << int(CTournament::New) << 0;
}

void TestTournament::statusCodes()
{
    QFETCH(int, stored);
    QFETCH(int, status);
    QFETCH(int, written);

    QCOMPARE(int(CTournament::statusFromInt(stored)), status);
    // An object holding only the status key is enough for fromJson.
    const CTournament read = CTournament::fromJson({ { "tournamentStatus", stored } });
    QCOMPARE(int(read.getTournamentStatus()), status);
    QCOMPARE(read.toJson().value("tournamentStatus").toInt(), written);
}

void TestTournament::copiesOwnTheirRaces()
{
    const CTournament source = runTournament();
    const QJsonObject before = source.toJson();
    {
        // The copy lives in an inner scope, so its destruction, and that of the assigned
        // tournament, happen before the source is checked again.
        CTournament copy(source);
        QCOMPARE(copy.toJson(), before);
        // Different race pointers show that the copy holds races of its own, so the changes below
        // must not reach the source.
        QVERIFY(copy.getHeat(0)->getRace() != source.getHeat(0)->getRace());
        copy.getHeat(0)->getRace()->getRaceMemberObject(0)->setResult(CRaceMemberResult());
        copy.getHeat(1)->createRace(CRaceSettings());
        CTournament assigned = tournamentOf(1, 1);
        assigned.resetHeats();
        // Assigning over a tournament that has heats of its own, then assigning to itself through
        // a reference, must keep the three heats.
        assigned = copy;
        assigned.resetHeats();
        CTournament &alias = assigned;
        assigned = alias;
        QCOMPARE(assigned.getHeatCount(), 3);
    }
    QCOMPARE(source.toJson(), before);
}

void TestTournament::indexesOutsideTheListsGiveDefaults()
{
    const CTournament tournament = runTournament();
    // The indexes tested are -1, 3 (one past the three entries) and 1000.
    for (int index : { -1, 3, 1000 }) {
        QCOMPARE(tournament.getDriver(index).toJson(), CDriver().toJson());
        QCOMPARE(tournament.getCar(index).toJson(), CCar().toJson());
        QCOMPARE(tournament.getHeat(index), nullptr);
        // A default standings row has position 0.
        QCOMPARE(tournament.getStandingsRow(index).getPosition(), 0);
    }
    CTournamentHeat *heat = tournament.getHeat(0);
    // Writes at indexes outside the lists must leave every readable lane and driver as before, and
    // the participant array keeps eight entries.
    heat->setParticipant(2, 8);
    heat->setDriver(storedDriver(9, "Nobody"), -1);
    QCOMPARE(heat->getParticipant(8), -1);
    QCOMPARE(heat->getDriver(-1).getName(), CDriver().getName());
    QCOMPARE(heat->toJson().value("heatParticipants").toArray().size(), 8);
}

void TestTournament::resetKeepsNameAndSettings()
{
    CTournament tournament = runTournament();
    // reset keeps the name, the id, the race settings and the raceway. It clears the drivers,
    // cars, heats, cursor, championship, status and start time.
    tournament.reset();
    QCOMPARE(tournament.getName(), QStringLiteral("Winterpokal"));
    QCOMPARE(tournament.getId(), 12);
    QCOMPARE(tournament.getRaceSettings().getWinningCondition(), 1);
    QCOMPARE(tournament.getRaceway().getNumberOfTracks(), 3);
    QCOMPARE(tournament.getDriverCount(), 0);
    QCOMPARE(tournament.getCarCount(), 0);
    QVERIFY(!tournament.hasHeats());
    QVERIFY(!tournament.isInProgress());
    QCOMPARE(tournament.getCurrentHeatIndex(), -1);
    QCOMPARE(tournament.getChampionshipId(), -1);
    QCOMPARE(tournament.getTournamentStatus(), CTournament::New);
    QVERIFY(tournament.getStartDateAndTime().isNull());
}

void TestTournament::sizesBeyondTheLimitsAreRefused_data()
{
    QTest::addColumn<int>("participants");
    QTest::addColumn<int>("heats");
    // What a refused file and a refused stored tournament are told to hold, and the limit they
    // go beyond; empty when taken.
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("storedHeld");
    QTest::addColumn<QString>("limit");

    // With 0 or 1 participant, eight heats are accepted and nine are refused. With nine
    // participants, 16 are accepted and 17 refused. 1000 participants with 1007 heats are
    // accepted, and 1001 participants are refused whatever the heat count. Counts of one take the
    // singular words Teilnehmer and Lauf.
    QTest::newRow("no participants, a rotation on eight lanes")
        << 0 << 8 << QString() << QString() << QString();
    QTest::newRow("no participants, one heat more")
        << 0 << 9 << "mit 9 Läufen"
        << "mit 0 Teilnehmern und 9 Läufen"
        << "Ein Wettkampf mit 0 Teilnehmern hat höchstens 8 Läufe.";
    QTest::newRow("one participant, one heat more")
        << 1 << 9 << "mit 9 Läufen"
        << "mit 1 Teilnehmer und 9 Läufen"
        << "Ein Wettkampf mit 1 Teilnehmer hat höchstens 8 Läufe.";
    QTest::newRow("nine, group rotation on eight lanes")
        << 9 << 16 << QString() << QString() << QString();
    QTest::newRow("nine, one heat more")
        << 9 << 17 << "mit 17 Läufen"
        << "mit 9 Teilnehmern und 17 Läufen"
        << "Ein Wettkampf mit 9 Teilnehmern hat höchstens 16 Läufe.";
    QTest::newRow("the participant limit") << 1000 << 1007 << QString() << QString() << QString();
    QTest::newRow("beyond the participant limit")
        << 1001 << 0 << "mit 1001 Teilnehmern"
        << "mit 1001 Teilnehmern und 0 Läufen"
        << "Ein Wettkampf kann höchstens 1000 Teilnehmer haben.";
    QTest::newRow("beyond the participant limit, one heat")
        << 1001 << 1 << "mit 1001 Teilnehmern"
        << "mit 1001 Teilnehmern und 1 Lauf"
        << "Ein Wettkampf kann höchstens 1000 Teilnehmer haben.";
}

void TestTournament::sizesBeyondTheLimitsAreRefused()
{
    QFETCH(int, participants);
    QFETCH(int, heats);
    QFETCH(QString, held);
    QFETCH(QString, storedHeld);
    QFETCH(QString, limit);

    // Placeholders in a name stay as they are.
    const QString stored = CTournament::refusalOfStored(
        QStringLiteral("Cup %2"), participants, heats, CRaceSettings());
    // An empty expected limit means the tournament is taken, so refusalOfStored must return a null
    // string.
    QCOMPARE(stored,
        limit.isEmpty() ? QString()
                        : QStringLiteral("Der gespeicherte Wettkampf \"Cup %2\" ") + storedHeld
                + QStringLiteral(" wird nicht geladen. ") + limit);

    // The file form gets arrays of empty objects; only their sizes count toward the limits.
    QJsonArray drivers;
    for (int participant = 0; participant < participants; ++participant)
        drivers.append(QJsonObject());
    QJsonArray heatArray;
    for (int heat = 0; heat < heats; ++heat)
        heatArray.append(QJsonObject());
    // The file name also carries a placeholder, "%1", which must survive the same way.
    const QString file = CTournament::refusalOfFile(QStringLiteral("cup%1.tournament"),
        { { "tournamentDriverList", drivers }, { "heatVector", heatArray },
            { "tournamentRaceSettings", CRaceSettings().toJson() } });
    QCOMPARE(file,
        limit.isEmpty() ? QString()
                        : QStringLiteral("Die Datei cup%1.tournament enthält einen Wettkampf ")
                + held + QStringLiteral(". ") + limit);
}

void TestTournament::raceSettingsBeyondTheBoundsAreRefused_data()
{
    // The JSON key changed in the defaults, none for no race settings at all.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    // The key and the range a refusal names; empty when the settings are taken.
    QTest::addColumn<QString>("named");

    // The lap limit ranges over 1 to 9999 and the end time over 00:00:01 to 23:59:59. With no
    // settings at all, the refusal names startDelay.
    QTest::newRow("the defaults") << "NumberOfLaps" << QJsonValue(25) << QString();
    QTest::newRow("a lap limit of -5")
        << "NumberOfLaps" << QJsonValue(-5) << "numberOfLaps 1 bis 9999";
    QTest::newRow("a lap limit of 0")
        << "NumberOfLaps" << QJsonValue(0) << "numberOfLaps 1 bis 9999";
    QTest::newRow("a lap limit of 2^31 - 1")
        << "NumberOfLaps" << QJsonValue(std::numeric_limits<qint32>::max())
        << "numberOfLaps 1 bis 9999";
    QTest::newRow("the largest lap limit") << "NumberOfLaps" << QJsonValue(9999) << QString();
    QTest::newRow("an end time of 0")
        << "EndTime" << QJsonValue("00:00:00") << "endTime 00:00:01 bis 23:59:59";
    QTest::newRow("an invalid end time")
        << "EndTime" << QJsonValue("25:61:00") << "endTime 00:00:01 bis 23:59:59";
    QTest::newRow("no race settings at all")
        << QString() << QJsonValue() << "startDelay 00:05 bis 10:00";
}

// A file or a stored tournament whose race settings would end every heat as it starts, or
// never, is refused, naming the key and its range.
void TestTournament::raceSettingsBeyondTheBoundsAreRefused()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(QString, named);
    QJsonObject settings;
    // With no key, settings stay an empty object, which is the "no race settings at all" row.
    if (!key.isEmpty()) {
        settings = CRaceSettings().toJson();
        settings.insert(key, value);
    }
    // A value such as "numberOfLaps 1 bis 9999" splits at blanks: part 0 is the key, 1 the minimum
    // and 3 the maximum, while part 2 is the word "bis".
    const QString namedKey = named.section(' ', 0, 0);
    const QString minimum = named.section(' ', 1, 1);
    const QString maximum = named.section(' ', 3, 3);

    const QString file = CTournament::refusalOfFile(
        QStringLiteral("cup.tournament"), { { "tournamentRaceSettings", settings } });
    QCOMPARE(file,
        named.isEmpty() ? QString()
                        : QStringLiteral("Die Datei cup.tournament enthält einen Wettkampf, dessen "
                                         "Renneinstellungen für %1 einen Wert außerhalb von %2 bis "
                                         "%3 haben.")
                              .arg(namedKey, minimum, maximum));

    // The stored form of the same settings.
    CRaceSettings stored;
    // The stored form is tested by passing the settings through toText and fromText. Two
    // participants and two heats stay within the size limits, so only the settings decide.
    stored.fromText(CRaceSettings::fromJson(settings).toText());
    QCOMPARE(CTournament::refusalOfStored(QStringLiteral("Cup"), 2, 2, stored),
        named.isEmpty() ? QString()
                        : QStringLiteral("Der gespeicherte Wettkampf \"Cup\" wird nicht geladen: "
                                         "Seine Renneinstellungen enthalten für %1 einen Wert "
                                         "außerhalb von %2 bis %3.")
                              .arg(namedKey, minimum, maximum));
}

// Registers the class with the test registry; the moc include below supplies its meta-object code.
TEMPOVIK_TEST(TestTournament)
#include "tst_tournament.moc"
