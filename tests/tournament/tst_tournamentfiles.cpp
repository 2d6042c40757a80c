#include "CChampionship.h"
#include "TestRegistry.h"
#include "TournamentTestData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QVariantList>
#include <QtTest>

#include <functional>

namespace {

// A tournament of five on four lanes in lane order 1,3,2,4, two heats run and the third
// prepared, as a ".tournament" file.
QByteArray makeValidFile()
{
    CTournament tournament = tournamentOf(5, 4, CTournamentSettings::Rotation, "1,3,2,4");
    tournament.setName(QStringLiteral("Herbstcup"));
    tournament.setInProgress(true);
    tournament.setTournamentStatus(CTournament::Running);
    tournament.setStartDateAndTime(QDateTime(QDate(2024, 10, 5), QTime(14, 0)));
    tournament.resetHeats();
    runNextHeat(tournament,
        { { 20, 20, 90000, 4000, 4500 }, { 21, 21, 88000, 3900, 4200 },
            { 18, 18, 91000, 4300, 4800 }, { 19, 19, 90500, 4100, 4600 } });
    runNextHeat(tournament, { { 22, 22, 87000, 3800, 4000 }, { 17, 17, 93000, 4400, 4900 } });
    tournament.nextHeat();
    return tournament.toFileContent();
}

const QByteArray &validFile()
{
    static const QByteArray file = makeValidFile();
    return file;
}

const QVector<QJsonValue> &hostileValues()
{
    static const QVector<QJsonValue> values { QJsonValue(-1), QJsonValue(2147483647),
        QJsonValue(-2147483647 - 1), QJsonValue(1e300), QJsonValue(-0.5), QJsonValue("x"),
        QJsonValue("9,0,-3,,8"), QJsonValue(QJsonValue::Null), QJsonValue(true), QJsonArray(),
        QJsonObject(), QJsonArray { 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7 } };
    return values;
}

// Where a value stands in the tree: object keys and array indexes from the root down.
using Path = QVariantList;

void collectPaths(const QJsonValue &value, const Path &path, QVector<Path> &paths)
{
    paths << path;
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto member = object.begin(); member != object.end(); ++member)
            collectPaths(member.value(), path + Path { member.key() }, paths);
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (int index = 0; index < array.size(); ++index)
            collectPaths(array.at(index), path + Path { index }, paths);
    }
}

// The tree with the value at the path handed to change.
QJsonValue changedAt(const QJsonValue &value, const Path &path, int depth,
    const std::function<QJsonValue(const QJsonValue &)> &change)
{
    if (depth == path.size())
        return change(value);
    const QVariant step = path.at(depth);
    if (step.type() == QVariant::String) {
        QJsonObject object = value.toObject();
        object.insert(
            step.toString(), changedAt(object.value(step.toString()), path, depth + 1, change));
        return object;
    }
    QJsonArray array = value.toArray();
    array.replace(step.toInt(), changedAt(array.at(step.toInt()), path, depth + 1, change));
    return array;
}

// A few values anywhere in the tree become hostile ones; a list may lose an element or
// repeat a few.
QJsonObject mutated(const QJsonObject &root, const QVector<Path> &paths, QRandomGenerator &random)
{
    QJsonValue tree = root;
    for (int change = int(random.bounded(6)); change >= 0; --change) {
        const Path &path = paths.at(int(random.bounded(paths.size())));
        tree = changedAt(tree, path, 0, [&random](const QJsonValue &value) -> QJsonValue {
            QJsonArray array = value.toArray();
            if (!value.isArray() || array.isEmpty() || random.bounded(3) == 0)
                return hostileValues().at(int(random.bounded(hostileValues().size())));
            if (random.bounded(2) == 0) {
                array.removeAt(int(random.bounded(array.size())));
                return array;
            }
            for (int copy = int(random.bounded(3)); copy >= 0; --copy)
                array.append(array.at(int(random.bounded(array.size()))));
            return array;
        });
    }
    return tree.toObject();
}

// Cuts, repeats, flips or plants text somewhere in the bytes.
QByteArray damaged(QByteArray bytes, QRandomGenerator &random)
{
    static const QVector<QByteArray> planted { "-2147483648", "99999999999", "1e308", "null", "[",
        "{", "\"", ",", "]}", "-1" };
    for (int damage = int(random.bounded(4)); damage >= 0 && !bytes.isEmpty(); --damage) {
        const int at = int(random.bounded(bytes.size()));
        const int length = int(random.bounded(std::min(64, bytes.size() - at))) + 1;
        switch (random.bounded(4)) {
        case 0:
            bytes.remove(at, length);
            break;
        case 1:
            bytes.insert(at, bytes.mid(at, length));
            break;
        case 2:
            bytes[at] = char(random.bounded(256));
            break;
        default:
            bytes.insert(at, planted.at(int(random.bounded(planted.size()))));
            break;
        }
    }
    return bytes;
}

// Whatever a file held, the tournament read from it keeps its heats within bounds.
void checkBounds(const CTournament &tournament)
{
    QVERIFY(tournament.getCurrentHeatIndex() >= -1);
    QVERIFY(tournament.getCurrentHeatIndex() < std::max(tournament.getHeatCount(), 1));
    for (int heat = 0; heat < tournament.getHeatCount(); ++heat) {
        const CTournamentHeat *read = tournament.getHeat(heat);
        for (int lane = 0; lane < CTournamentHeat::MaxLanes; ++lane) {
            const int participant = read->getParticipant(lane);
            QVERIFY(
                participant == CTournamentHeat::EmptyLane || tournament.isParticipant(participant));
        }
    }
}

// What the program does with a tournament read from a file: run it to the end, rank it, plan
// it anew and put it into a championship.
void useTournament(CTournament tournament)
{
    checkBounds(tournament);
    while (tournament.nextHeat()) { }
    checkBounds(tournament);
    tournament.calculateStandings();
    for (int row = -1; row <= tournament.getStandingsCount(); ++row)
        tournament.getStandingsRow(row).getAverageTime();
    tournament.goToPreviousHeat();
    const CTournament copy = tournament;
    tournament.resetHeats();
    checkBounds(tournament);
    tournament.nextHeat();
    CChampionship championship;
    championship.addTournament(copy);
    championship.addTournament(tournament);
    championship.calculateStandings();
    QVERIFY(
        championship.getStandingsCount() <= copy.getDriverCount() + tournament.getDriverCount());
}

} // namespace

// Tournament files damaged in many seeded ways are read, run, ranked and planned without any
// read beyond a list.
class TestTournamentFiles : public QObject
{
    Q_OBJECT

private slots:
    void validFileRunsToTheEnd();
    void mutatedFiles_data();
    void mutatedFiles();
};

void TestTournamentFiles::validFileRunsToTheEnd()
{
    CTournament tournament = CTournament::fromFileContent(validFile());
    QCOMPARE(tournament.getCurrentHeatIndex(), 2);
    QCOMPARE(tournament.getHeatCount(), 5);
    useTournament(tournament);
}

void TestTournamentFiles::mutatedFiles_data()
{
    QTest::addColumn<bool>("structural");
    QTest::addColumn<quint32>("firstSeed");
    // Rows of 50 seeds each, so a failing seed is found in its row.
    for (quint32 first = 0; first < 150; first += 50) {
        QTest::addRow("values, seeds %u-%u", first, first + 49) << true << first;
        QTest::addRow("bytes, seeds %u-%u", first, first + 49) << false << first;
    }
}

void TestTournamentFiles::mutatedFiles()
{
    QFETCH(bool, structural);
    QFETCH(quint32, firstSeed);

    const QByteArray &file = validFile();
    const QJsonObject object = QJsonDocument::fromJson(file).object();
    QVector<Path> paths;
    collectPaths(object, {}, paths);
    CQuietMessages quiet;
    for (quint32 seed = firstSeed; seed < firstSeed + 50; ++seed) {
        QRandomGenerator random(seed);
        const QByteArray content = structural
            ? QJsonDocument(mutated(object, paths, random)).toJson()
            : damaged(file, random);
        useTournament(CTournament::fromFileContent(content));
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("seed %1").arg(seed)));
    }
}

TEMPOVIK_TEST(TestTournamentFiles)
#include "tst_tournamentfiles.moc"
