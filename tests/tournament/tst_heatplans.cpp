/*
 * Checks how CTournament plans heats in its three modes and what the planned heats carry into
 * their races. Each case builds a tournament with tournamentOf and plans it with resetHeats.
 * planText then gives one string per plan: heats are split by " | ", lanes by spaces, and "-"
 * marks an empty lane. Other cases parse lane sequences on their own, walk through the heats with
 * nextHeat, and check that every plan made stays within maxHeats and passes the refusal checks
 * used when reading heats. Expected sequence warnings must be announced with QTest::ignoreMessage
 * before the call that plans, or the test fails.
 */
#include "TestRegistry.h"
#include "TournamentTestData.h"

#include <QtTest>

namespace {

constexpr int Rotation = CTournamentSettings::Rotation;
constexpr int GroupRotation = CTournamentSettings::GroupRotation;
constexpr int Sprint = CTournamentSettings::Sprint;

// Builds the exact warning text for one rejected sequence entry, with the entry in double quotes.
// QTest::ignoreMessage compares the whole message, so this must match the parser's text character
// for character.
QByteArray sequenceWarning(const char *entry)
{
    return QByteArray("Invalid slot shift sequence entry: \"") + entry + '"';
}

} // namespace

// The heat plans of the three modes, the lanes they may use, and what the lanes of a planned
// heat carry into its race.
class TestHeatPlans : public QObject
{
    Q_OBJECT

private slots:
    void plans_data();
    void plans();
    void parsesSequences_data();
    void parsesSequences();
    void fixedCarsStayOnTheirLanes_data();
    void fixedCarsStayOnTheirLanes();
    void raceMembersKnowTheirPlannedLanes();
    void nextHeatFillsLanesWithTodaysParticipants();
    void resetStartsBeforeTheFirstHeat();
    void noPlanHasMoreHeatsThanTheBound();
    void noWholePlanFallsShort();
};

// Each row gives the mode, the participant and lane counts, the lane sequence text, and the
// sequence entries expected to draw a warning. The last column is the whole plan as planText
// writes it, or "" when no heat is planned.
void TestHeatPlans::plans_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("participants");
    QTest::addColumn<int>("lanes");
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QString>("plan");

    // With fewer participants than lanes, rotation still plans one heat per lane. The pair moves
    // one lane to the right each heat, and the last participant wraps round to lane 1.
    const QString twoOnFour = "P1 P2 - - | - P1 P2 - | - - P1 P2 | P2 - - P1";
    QTest::newRow("rotation, 4 on 4") << Rotation << 4 << 4 << "" << QStringList()
                                      << "P1 P2 P3 P4 | P4 P1 P2 P3 | P3 P4 P1 P2 | P2 P3 P4 P1";
    QTest::newRow("rotation, 2 on 4") << Rotation << 2 << 4 << "" << QStringList() << twoOnFour;
    QTest::newRow("mode 1 is rotation") << 1 << 2 << 4 << "" << QStringList() << twoOnFour;
    QTest::newRow("mode 7 is rotation") << 7 << 2 << 4 << "" << QStringList() << twoOnFour;
    // Heats number the larger of participants and lanes. Here five on four lanes gives five heats,
    // and each heat one participant waits.
    QTest::newRow("rotation, 5 on 4, one sits out")
        << Rotation << 5 << 4 << "" << QStringList()
        << "P1 P2 P3 P4 | P5 P1 P2 P3 | P4 P5 P1 P2 | P3 P4 P5 P1 | P2 P3 P4 P5";
    // Each heat moves every participant to the next lane of the sequence. In heat 1, P1 is on lane
    // 1, P2 on lane 3 and P3 on lane 2. In heat 2, P5 enters lane 1, P1 moves on to lane 3 and P2
    // to lane 2, giving "P5 P2 P1 P3".
    QTest::newRow("rotation along 1,3,2,4")
        << Rotation << 5 << 4 << "1,3,2,4" << QStringList()
        << "P1 P3 P2 P4 | P5 P2 P1 P3 | P4 P1 P5 P2 | P3 P5 P4 P1 | P2 P4 P3 P5";
    // Only the listed lanes are used, in the listed order. P1 starts on lane 3 and P2 on lane 1;
    // lanes 2 and 4 stay empty in every heat.
    QTest::newRow("rotation on lanes 3 and 1")
        << Rotation << 3 << 4 << "3,1" << QStringList() << "P2 - P1 - | P1 - P3 - | P3 - P2 -";
    // Blanks are trimmed and the empty part is skipped. The second 2 is dropped without a warning,
    // and only 9 warns because it is outside the raceway. The result is lanes 2 and 1 in that
    // order.
    QTest::newRow("sequence with a gap, a repeat and a 9")
        << Rotation << 2 << 4 << "2, 1,,9,2" << QStringList { "9" } << "P2 P1 - - | P1 P2 - -";
    // When no entry names a usable lane, no heat is planned at all, not even an empty one.
    QTest::newRow("5 on a 4-lane raceway is no lane")
        << Rotation << 3 << 4 << "5" << QStringList { "5" } << "";
    QTest::newRow("5 dropped, 1 kept")
        << Rotation << 2 << 4 << "5,1" << QStringList { "5" } << "P1 - - - | P2 - - -";
    // Rotation without participants still plans one empty heat per lane, unlike group rotation
    // below, which plans nothing.
    QTest::newRow("rotation without participants")
        << Rotation << 0 << 3 << "" << QStringList() << "- - - | - - - | - - -";
    // Ten lanes are cut to eight, so 9 warns as if it were beyond the raceway. One participant on
    // the one usable lane gives a single heat of eight lanes.
    QTest::newRow("rotation on 10 lanes uses 8")
        << Rotation << 1 << 10 << "9,1" << QStringList { "9" } << "P1 - - - - - - -";

    // Sprint uses as few heats as fit everyone and spreads the participants evenly, earlier heats
    // first. Nine on eight lanes gives two heats of five and four, not eight and one.
    QTest::newRow("sprint, 9 on 8")
        << Sprint << 9 << 8 << "" << QStringList() << "P1 P2 P3 P4 P5 - - - | P6 P7 P8 P9 - - - -";
    // Seven on three lanes needs three heats: 7 = 3 + 2 + 2.
    QTest::newRow("sprint, 7 on 3")
        << Sprint << 7 << 3 << "" << QStringList() << "P1 P2 P3 | P4 P5 - | P6 P7 -";
    QTest::newRow("sprint, 5 on 4")
        << Sprint << 5 << 4 << "" << QStringList() << "P1 P2 P3 - | P4 P5 - -";
    QTest::newRow("sprint, 6 on 4")
        << Sprint << 6 << 4 << "" << QStringList() << "P1 P2 P3 P4 | P5 P6 - -";
    QTest::newRow("sprint, 9 on 4")
        << Sprint << 9 << 4 << "" << QStringList() << "P1 P2 P3 P4 | P5 P6 P7 - | P8 P9 - -";
    QTest::newRow("sprint, 8 on 4")
        << Sprint << 8 << 4 << "" << QStringList() << "P1 P2 P3 P4 | P5 P6 P7 P8";
    QTest::newRow("sprint, 3 on 4") << Sprint << 3 << 4 << "" << QStringList() << "P1 P2 P3 -";
    QTest::newRow("sprint, 3 on 2") << Sprint << 3 << 2 << "" << QStringList() << "P1 P2 | P3 -";
    // Sprint ignores the sequence, so an out-of-range entry neither warns nor moves anyone.
    QTest::newRow("sprint reads no sequence")
        << Sprint << 2 << 2 << "9" << QStringList() << "P1 P2";
    // Sprint without participants gives one empty heat.
    QTest::newRow("sprint without participants")
        << Sprint << 0 << 2 << "" << QStringList() << "- -";
    QTest::newRow("sprint on 10 lanes uses 8")
        << Sprint << 9 << 10 << "" << QStringList() << "P1 P2 P3 P4 P5 - - - | P6 P7 P8 P9 - - - -";

    // The five are split into groups of three and two, as sprint would split them. Each round
    // turns both groups one lane to the right, and four rounds on four lanes make eight heats.
    QTest::newRow("group rotation, 5 on 4")
        << GroupRotation << 5 << 4 << "" << QStringList()
        << "P1 P2 P3 - | P4 P5 - - | - P1 P2 P3 | - P4 P5 - | P3 - P1 P2 | - - P4 P5 | "
           "P2 P3 - P1 | P5 - - P4";
    QTest::newRow("group rotation, 8 on 4")
        << GroupRotation << 8 << 4 << "" << QStringList()
        << "P1 P2 P3 P4 | P5 P6 P7 P8 | P4 P1 P2 P3 | P8 P5 P6 P7 | P3 P4 P1 P2 | P7 P8 P5 P6 | "
           "P2 P3 P4 P1 | P6 P7 P8 P5";
    QTest::newRow("group rotation, 6 on 4")
        << GroupRotation << 6 << 4 << "" << QStringList()
        << "P1 P2 P3 - | P4 P5 P6 - | - P1 P2 P3 | - P4 P5 P6 | P3 - P1 P2 | P6 - P4 P5 | "
           "P2 P3 - P1 | P5 P6 - P4";
    QTest::newRow("group rotation, offsets 2,1")
        << GroupRotation << 3 << 4 << "2,1" << QStringList()
        << "- P1 - - | P3 P2 - - | P1 - - - | P2 P3 - -";
    // Group rotation without participants plans no heat.
    QTest::newRow("group rotation without participants")
        << GroupRotation << 0 << 4 << "" << QStringList() << "";
    // Both "0" and "x" warn. Without any valid lane, group rotation plans nothing.
    QTest::newRow("group rotation without a valid lane")
        << GroupRotation << 3 << 4 << "0,x" << QStringList { "0", "x" } << "";

    // Without lanes, every mode plans nothing, whatever the participant count.
    for (int mode : { Rotation, GroupRotation, Sprint })
        QTest::addRow("mode %d without lanes", mode) << mode << 3 << 0 << "" << QStringList() << "";
}

// Announces the expected warnings, plans, and compares the plan text. Planning must leave no heat
// current. Every lane of every heat, empty ones included, must name the same driver as the
// tournament's driver for the participant planned there.
void TestHeatPlans::plans()
{
    QFETCH(int, mode);
    QFETCH(int, participants);
    QFETCH(int, lanes);
    QFETCH(QString, sequence);
    QFETCH(QStringList, warnings);
    QFETCH(QString, plan);

    CTournament tournament = tournamentOf(participants, lanes, mode, sequence);
    // Announced before resetHeats because the warnings come while planning. An announced warning
    // that never comes fails the test too.
    for (const QString &entry : warnings)
        QTest::ignoreMessage(QtWarningMsg, sequenceWarning(entry.toUtf8().constData()).constData());
    tournament.resetHeats();
    QCOMPARE(planText(tournament), plan);
    QCOMPARE(tournament.getCurrentHeatIndex(), -1);
    for (int heat = 0; heat < tournament.getHeatCount(); ++heat) {
        for (int lane = 0; lane < CTournamentHeat::MaxLanes; ++lane) {
            const int participant = tournament.getHeat(heat)->getParticipant(lane);
            QCOMPARE(tournament.getHeat(heat)->getDriver(lane).getName(),
                tournament.getDriver(participant).getName());
        }
    }
}

// Lanes come back zero-based. A sequence of " 2 ,1,, 4" gives 1, 0 and 3.
void TestHeatPlans::parsesSequences_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("numberOfLanes");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QList<int>>("lanes");

    QTest::newRow("blanks and empty parts")
        << " 2 ,1,, 4" << 8 << QStringList() << QList<int> { 1, 0, 3 };
    // Only the first 3 counts; the later 3s are dropped without a warning.
    QTest::newRow("repeats are skipped quietly")
        << "3,3,1,3" << 8 << QStringList() << QList<int> { 2, 0 };
    QTest::newRow("outside 1..8") << "0,9,-1,8" << 8 << QStringList { "0", "9", "-1" }
                                  << QList<int> { 7 };
    // Only plain decimal integers are read, so "2.5" and "0x2" warn like letters.
    QTest::newRow("no number") << "a,2.5,0x2,2" << 8 << QStringList { "a", "2.5", "0x2" }
                               << QList<int> { 1 };
    // Entries above numberOfLanes warn even though they lie within 1..8.
    QTest::newRow("beyond the raceway")
        << "4,5,1" << 4 << QStringList { "5" } << QList<int> { 3, 0 };
    QTest::newRow("empty") << "" << 8 << QStringList() << QList<int>();
}

void TestHeatPlans::parsesSequences()
{
    QFETCH(QString, text);
    QFETCH(int, numberOfLanes);
    QFETCH(QStringList, warnings);
    QFETCH(QList<int>, lanes);

    for (const QString &entry : warnings)
        QTest::ignoreMessage(QtWarningMsg, sequenceWarning(entry.toUtf8().constData()).constData());
    // Starts at -1 so the comparison below shows that the parser sets count, and sets it to the
    // number of lanes it kept.
    int count = -1;
    QCOMPARE(CTournament::parseSlotShiftSequence(text, count, numberOfLanes), lanes);
    QCOMPARE(count, lanes.size());
}

void TestHeatPlans::fixedCarsStayOnTheirLanes_data()
{
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<int>("cars");
    QTest::addColumn<QStringList>("firstHeat");
    QTest::addColumn<QStringList>("secondHeat");

    QTest::newRow("car moves with its driver")
        << false << 2 << QStringList { "Car 1", "Car 2", "---", "---" }
        << QStringList { "---", "Car 1", "Car 2", "---" };
    QTest::newRow("car stays on its lane")
        << true << 4 << QStringList { "Car 1", "Car 2", "---", "---" }
        << QStringList { "---", "Car 2", "Car 3", "---" };
    QTest::newRow("lane without a car gets the default car")
        << true << 2 << QStringList { "Car 1", "Car 2", "---", "---" }
        << QStringList { "---", "Car 2", "---", "---" };
}

// Plans two participants on four lanes and reads the car on each lane of the first two heats. Heat
// 2 puts P1 on lane 2 and P2 on lane 3, so the rows show whether a car follows its driver or its
// lane.
void TestHeatPlans::fixedCarsStayOnTheirLanes()
{
    QFETCH(bool, fixed);
    QFETCH(int, cars);
    QFETCH(QStringList, firstHeat);
    QFETCH(QStringList, secondHeat);

    CTournament tournament = tournamentOf(2, 4);
    CTournamentSettings settings = tournament.getSettings();
    settings.setFixedCarPerSlot(fixed);
    tournament.setSettings(settings);
    // The tournament already has Car 1 and Car 2, so only cars from 3 upward are added. The ids
    // start above 100.
    for (int car = 3; car <= cars; ++car)
        tournament.addCar(storedCar(100 + car, QStringLiteral("Car %1").arg(car)));
    tournament.resetHeats();
    // The car is read back through the heat, the same way the race will take it.
    const auto carsOf = [&tournament](int heat) {
        QStringList names;
        for (int lane = 0; lane < 4; ++lane)
            names << tournament.getHeat(heat)->getCar(lane).getName();
        return names;
    };
    QCOMPARE(carsOf(0), firstHeat);
    QCOMPARE(carsOf(1), secondHeat);
}

// In the second heat, P1 is on lane 2 and P2 on lane 3. The race gets a member only for each
// occupied lane, and each member keeps its zero-based planned lane.
void TestHeatPlans::raceMembersKnowTheirPlannedLanes()
{
    CTournament tournament = tournamentOf(2, 4);
    tournament.resetHeats();
    tournament.nextHeat();
    const CTournamentHeat *heat = tournament.nextHeat();
    QVERIFY(heat);
    QCOMPARE(heatText(tournament, *heat), QStringLiteral("- P1 P2 -"));
    const CRace *race = heat->getRace();
    QCOMPARE(race->getNumberOfRaceMembers(), 2);
    QCOMPARE(race->getRaceMember(0).getDriver().getName(), QStringLiteral("P1"));
    QCOMPARE(race->getRaceMember(0).getCar().getName(), QStringLiteral("Car 1"));
    QCOMPARE(race->getRaceMember(0).getPlannedLane(), 1);
    QCOMPARE(race->getRaceMember(1).getPlannedLane(), 2);

    // The planned lane travels with copies but is not part of the stored forms.
    const CRace copy(*race);
    QCOMPARE(copy.getRaceMember(1).getPlannedLane(), 2);
    // Setting the planned lane to -1 on a copy must leave its JSON unchanged. Reading that JSON
    // back gives -1, so a stored race has no planned lane.
    CRaceMember unplanned = race->getRaceMember(1);
    unplanned.setPlannedLane(-1);
    QCOMPARE(race->getRaceMember(1).toJson(), unplanned.toJson());
    QCOMPARE(CRaceMember::fromJson(unplanned.toJson()).getPlannedLane(), -1);
}

// The heats of one tournament are copied into another whose drivers have other names. nextHeat
// takes the drivers and cars from the tournament as it is when the heat starts, not as it was when
// planned.
void TestHeatPlans::nextHeatFillsLanesWithTodaysParticipants()
{
    CTournament tournament = tournamentOf(2, 2);
    tournament.resetHeats();
    // A driver renamed after planning reaches the race; the plan stays.
    CTournament renamed = tournamentOf(0, 2);
    renamed.addDriver(storedDriver(1, "Anna"));
    renamed.addDriver(storedDriver(2, "Bernd"));
    renamed.addCar(storedCar(7, "Ferrari"));
    renamed.setSettings(tournament.getSettings());
    CTournament::Heats heats;
    heats.push_back(std::make_unique<CTournamentHeat>(*tournament.getHeat(0)));
    heats.push_back(std::make_unique<CTournamentHeat>(*tournament.getHeat(1)));
    renamed.setHeats(std::move(heats));

    const CTournamentHeat *first = renamed.nextHeat();
    QVERIFY(first);
    QCOMPARE(first->getDriver(0).getName(), QStringLiteral("Anna"));
    QCOMPARE(first->getCar(0).getName(), QStringLiteral("Ferrari"));
    // Bernd has no car of his own: he drives a default car rather than someone else's.
    QCOMPARE(first->getCar(1).getName(), CCar().getName());
    QCOMPARE(first->getRace()->getRaceMember(1).getDriver().getName(), QStringLiteral("Bernd"));
    // Two heats are planned. After the second, nextHeat returns null, stays on the last heat, and
    // hasNextHeat reports false.
    QVERIFY(renamed.nextHeat());
    QCOMPARE(renamed.nextHeat(), nullptr);
    QCOMPARE(renamed.getCurrentHeatIndex(), 1);
    QVERIFY(!renamed.hasNextHeat());
}

// Two steps leave heat 1 current. createHeats replans but keeps that index, and the heat now
// current has no race yet. Only resetHeats returns to -1.
void TestHeatPlans::resetStartsBeforeTheFirstHeat()
{
    CTournament tournament = tournamentOf(3, 3);
    tournament.resetHeats();
    tournament.nextHeat();
    tournament.nextHeat();
    tournament.createHeats();
    QCOMPARE(tournament.getCurrentHeatIndex(), 1);
    QCOMPARE(tournament.getCurrentHeat()->getRace(), nullptr);
    tournament.resetHeats();
    QCOMPARE(tournament.getCurrentHeatIndex(), -1);
    QCOMPARE(tournament.getHeatCount(), 3);
}

// Tournaments read with more heats are refused: every plan must stay within the bound, on
// any raceway, or the program would refuse what it made itself.
void TestHeatPlans::noPlanHasMoreHeatsThanTheBound()
{
    CQuietMessages quiet;
    // Checks MaxParticipants as well as 0 to 17 on every lane count and in every mode. Only the
    // largest heat count per participant count is compared with the bound.
    QList<int> participantCounts { CTournament::MaxParticipants };
    for (int participants = 0; participants <= 17; ++participants)
        participantCounts << participants;
    for (int participants : participantCounts) {
        int most = 0;
        for (int lanes = 1; lanes <= CTournamentHeat::MaxLanes; ++lanes) {
            for (int mode : { Rotation, GroupRotation, Sprint }) {
                CTournament tournament = tournamentOf(participants, lanes, mode);
                tournament.resetHeats();
                most = std::max(most, tournament.getHeatCount());
            }
        }
        QVERIFY2(most <= CTournament::maxHeats(participants),
            qPrintable(QStringLiteral("%1 participants: %2 heats").arg(participants).arg(most)));
    }
    // Group rotation of nine on eight lanes reaches it.
    QCOMPARE(CTournament::maxHeats(9), 16);
}

// A stored tournament or a tournament file whose heats fall short of its plan is refused: no
// plan the program makes may look short, standing before its first heat or at its last, on any
// raceway and lane sequence, and after its raceway was given other lanes since.
void TestHeatPlans::noWholePlanFallsShort()
{
    CQuietMessages quiet;
    for (int mode : { Rotation, GroupRotation, Sprint }) {
        for (const char *sequence : { "", "2,1", "4,1,3", "8,6,4,2,1" }) {
            for (int lanes = 1; lanes <= CTournamentHeat::MaxLanes; ++lanes) {
                for (int participants = 0; participants <= 17; ++participants) {
                    CTournament tournament
                        = tournamentOf(participants, lanes, mode, QLatin1String(sequence));
                    tournament.resetHeats();
                    const QString plan = QStringLiteral("mode %1, sequence \"%2\", %3 on %4 lanes")
                                             .arg(mode)
                                             .arg(QLatin1String(sequence))
                                             .arg(participants)
                                             .arg(lanes);
                    // An empty refusal text means the heats would be accepted when read from a
                    // file with this name.
                    QVERIFY2(
                        tournament.refusalOfFileHeats(QStringLiteral("plan.tournament")).isEmpty(),
                        qPrintable(plan));
                    // The heats are copied as planned, before the raceway changes. The stored-heat
                    // check then compares this fixed plan with the raceway as it is now.
                    CTournament::Heats heats;
                    for (int heat = 0; heat < tournament.getHeatCount(); ++heat)
                        heats.push_back(
                            std::make_unique<CTournamentHeat>(*tournament.getHeat(heat)));
                    // The lanes are set to the planned count, then to one lane, then to the most
                    // lanes. Each time the plan must be accepted both before its first heat and at
                    // its last.
                    for (int lanesNow : { lanes, 1, int(CTournamentHeat::MaxLanes) }) {
                        tournament.setRaceway(CRaceway(lanesNow));
                        for (int current : { -1, tournament.getHeatCount() - 1 }) {
                            tournament.setCurrentHeatIndex(current);
                            QVERIFY2(tournament.refusalOfStoredHeats(heats).isEmpty(),
                                qPrintable(plan
                                    + QStringLiteral(", now %1, at heat %2")
                                          .arg(lanesNow)
                                          .arg(current)));
                        }
                    }
                }
            }
        }
    }
}

TEMPOVIK_TEST(TestHeatPlans)
#include "tst_heatplans.moc"
