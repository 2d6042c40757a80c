#include "CRaceList.h"
#include "CRacewayList.h"
#include "CTempovikMain.h"
#include "CTestScope.h"
#include "CTournamentList.h"
#include "CallgrindCount.h"
#include "DatabaseSeed.h"
#include "RecordFixtures.h"
#include "TempovikSettings.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

// How long the program takes from its start to its first painted window (offscreen), and to
// the first key it handles, pressed the moment the window is painted, on a club's data, beside
// a bare Qt Widgets program that shows one window, measured in the same run and in turns. Each
// case runs the real program in a folder of its own with a database prepared before the clock
// runs: none yet, 1,000 stored races, 10,000 cars and drivers with 10,000 races, and a
// tournament of 64 heats stored. The program writes a marker on its first paint, presses the
// key and writes a marker once it has it, when the environment asks for it; the bare program
// always does. Not a test; run it by hand on a Release build.

namespace {

constexpr int Rounds = 15;
constexpr int Members = 4;
constexpr int LapsPerMember = 50;
constexpr int TimeoutMs = 120000;

// Stores the races without a sync per race: only the figures of the program count here.
bool storeRaces(int count)
{
    CRaceList races;
    QSqlQuery(QSqlDatabase::database()).exec(QStringLiteral("PRAGMA synchronous = OFF"));
    for (int number = 0; number < count; ++number) {
        const CRace race
            = raceWithLaps(QStringLiteral("Lauf %1").arg(number), Members, LapsPerMember);
        if (races.storeRace(&race) <= 0)
            return false;
    }
    return true;
}

QStringList numbered(const QString &text, int count)
{
    QStringList names;
    for (int number = 1; number <= count; ++number)
        names << text.arg(number);
    return names;
}

// A tournament of 64 drivers and cars on 8 lanes, every heat driven, stored as the
// tournament manager keeps it between two program runs: each heat with the race run for it.
bool storeTournament()
{
    constexpr int Participants = 64;
    if (!DatabaseSeed::addDriversAndCars(numbered(QStringLiteral("Fahrer %1"), Participants),
            numbered(QStringLiteral("Auto %1"), Participants)))
        return false;
    CRacewayList raceways;
    CRaceway raceway(8);
    raceway.setName(QStringLiteral("Vereinsbahn"));
    raceways.storeRaceway(raceway);
    CDriverList drivers;
    CCarList cars;
    CTournament tournament;
    tournament.setName(QStringLiteral("Vereinsmeisterschaft"));
    tournament.setRaceway(raceways.getRaceway(2));
    for (int row = 0; row < Participants; ++row) {
        tournament.addDriver(drivers.getDriver(row));
        tournament.addCar(cars.getCarByRow(row));
    }
    tournament.resetHeats();
    while (tournament.hasNextHeat()) {
        CRace *race = tournament.nextHeat()->getRace();
        race->setRaceDuration(QTime(0, 5));
        // Only a race that was started is stored with its heat.
        race->setRaceStartTimeAndDate(QDateTime(QDate(2024, 3, 2), QTime(10, 0)));
        for (int member = 0; member < race->getNumberOfRaceMembers(); ++member) {
            quint32 tick = 1000;
            for (int lap = 0; lap < LapsPerMember; ++lap) {
                CLap driven;
                driven.startLap(tick);
                tick += 4000 + quint32((member * 37 + lap * 11) % 500);
                driven.setEndTick(tick);
                race->getRaceMemberObject(member)->addLap(driven, tick - 1000);
            }
        }
    }
    return CTournamentList().storeAsTemporary(tournament) > 0 && tournament.getHeatCount() == 64;
}

// The lines a program writes on its first paint and on the key that follows it, and the
// function in which it writes the first.
struct Markers
{
    QByteArray paint;
    QByteArray key;
    QString paintFunction;
};

struct Times
{
    double paint = -1.0;
    double key = -1.0;
};

struct Case
{
    QString name;
    // Fills the database of the case; none for a program without a database yet.
    std::function<bool()> fill;
    QByteArray database;
};

// A folder with a home of its own, whose settings give the display server a port of its own.
class ProgramFolder
{
public:
    ProgramFolder()
    {
        const QString home = folder.filePath(QStringLiteral("home"));
        QDir().mkpath(home + QStringLiteral("/.config"));
        QDir().mkpath(home + QStringLiteral("/.local/share"));
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(
            QLatin1String(CTempovikMain::FirstPaintMarkerVariable), QStringLiteral("1"));
        QSettings settings(home + QStringLiteral("/.config/") + TempovikSettings::organisationName()
                + QLatin1Char('/') + TempovikSettings::applicationName() + QStringLiteral(".conf"),
            QSettings::IniFormat);
        settings.setValue(QStringLiteral("network/Port"), 0);
    }

    // The folder holds the case's database afresh, or none for a case without one.
    bool holdDatabaseOf(const Case &each)
    {
        QFile database(folder.filePath(DatabaseSeed::fileName));
        database.remove();
        return !each.fill
            || (database.open(QIODevice::WriteOnly)
                && database.write(each.database) == each.database.size());
    }

    // Milliseconds from starting the program to the lines on its standard output that say its
    // first window is painted and that it handled the key; -1 for a line that did not come.
    Times run(const QString &program, const Markers &markers)
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder.path());
        process.setStandardErrorFile(QProcess::nullDevice());
        QElapsedTimer clock;
        clock.start();
        process.start(program, QStringList());
        QByteArray output;
        Times times;
        while (times.key < 0.0 && process.waitForReadyRead(TimeoutMs)) {
            output += process.readAllStandardOutput();
            const double elapsed = double(clock.nsecsElapsed()) / 1e6;
            if (times.paint < 0.0 && output.contains(markers.paint))
                times.paint = elapsed;
            if (output.contains(markers.key))
                times.key = elapsed;
        }
        process.kill();
        process.waitForFinished(TimeoutMs);
        return times;
    }

    // Instructions from starting the program under callgrind to the function that reports its
    // first paint, where callgrind dumps its count; 0 when valgrind is missing or the run
    // failed.
    double instructionsToPaint(
        const QString &program, const QString &paintFunction, const QByteArray &marker)
    {
        const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
        if (valgrind.isEmpty())
            return 0.0;
        const QString output = folder.filePath(QStringLiteral("callgrind.out"));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder.path());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(valgrind,
            { QStringLiteral("--tool=callgrind"), QStringLiteral("--dump-before=") + paintFunction,
                QStringLiteral("--callgrind-out-file=") + output, program });
        // The marker comes after the dump of the count up to the paint, its first part.
        QByteArray written;
        while (!written.contains(marker) && process.waitForReadyRead(TimeoutMs))
            written += process.readAllStandardOutput();
        process.kill();
        process.waitForFinished(TimeoutMs);
        const double instructions = callgrindFileInstructions(output + QStringLiteral(".1"));
        for (const QString &part :
            QDir(folder.path()).entryList({ QStringLiteral("callgrind.out*") }))
            QFile::remove(folder.filePath(part));
        return instructions;
    }

private:
    QTemporaryDir folder;
    QProcessEnvironment environment;
};

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTextStream out(stdout);
    // Every raceway made on the way describes its port; only the figures are of interest.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtDebugMsg)
            QTextStream(stderr) << message << '\n';
    });

    QVector<Case> cases { { QStringLiteral("no database"), {}, {} },
        { QStringLiteral("1,000 races"), [] { return storeRaces(1000); }, {} },
        { QStringLiteral("10,000 cars + drivers + races"),
            [] {
                return DatabaseSeed::addDriversAndCars(numbered(QStringLiteral("Fahrer %1"), 10000),
                           numbered(QStringLiteral("Auto %1"), 10000))
                    && storeRaces(10000);
            },
            {} },
        { QStringLiteral("64-heat tournament"), storeTournament, {} } };
    for (Case &each : cases) {
        if (!each.fill)
            continue;
        QElapsedTimer seeding;
        seeding.start();
        bool filled = false;
        each.database = DatabaseSeed::build([&] { filled = each.fill(); });
        if (!filled || each.database.isEmpty()) {
            out << "seeding " << each.name << " failed\n";
            return 1;
        }
        out << "seeded " << each.name << " in " << seeding.elapsed() << " ms\n";
        out.flush();
    }

    const QString program = QStringLiteral(TEMPOVIK_PROGRAM);
    const QString bare = QStringLiteral(BARE_PROGRAM);
    const Markers programMarkers { CTempovikMain::FirstPaintMarker, CTempovikMain::FirstKeyMarker,
        QStringLiteral("CTempovikMain::firstPaintDone*") };
    const Markers bareMarkers { "painted", "key handled", QStringLiteral("*::firstPaintDone*") };
    out << "start to first painted window and to the first key handled, median of " << Rounds
        << " rounds:\n";
    // The bare program does the same in every case, so all its rounds make one baseline; a
    // case's own few rounds of it would let the noise of a shared machine swing the ratio. Each
    // round runs every case, so that a load that comes and goes meets all of them alike.
    QVector<QVector<double>> realPaint(cases.size());
    QVector<QVector<double>> realKey(cases.size());
    QVector<double> plainPaint;
    QVector<double> plainKey;
    std::vector<std::unique_ptr<ProgramFolder>> folders;
    for (int index = 0; index < cases.size(); ++index)
        folders.push_back(std::make_unique<ProgramFolder>());
    for (int round = 0; round < Rounds; ++round) {
        for (int index = 0; index < cases.size(); ++index) {
            const Case &each = cases.at(index);
            ProgramFolder &folder = *folders.at(std::size_t(index));
            if (!folder.holdDatabaseOf(each)) {
                out << "could not write the database of " << each.name << "\n";
                return 1;
            }
            const Times plain = folder.run(bare, bareMarkers);
            plainPaint << plain.paint;
            plainKey << plain.key;
            const Times real = folder.run(program, programMarkers);
            realPaint[index] << real.paint;
            realKey[index] << real.key;
        }
    }
    const double barePaintMs = median(plainPaint);
    const double bareKeyMs = median(plainKey);
    out << QString::asprintf("  %-30s paint %8.1f ms               key %8.1f ms\n",
        "bare window, all rounds", barePaintMs, bareKeyMs);
    bool allShown = barePaintMs > 0.0 && bareKeyMs > 0.0;
    for (int index = 0; index < cases.size(); ++index) {
        const double paintMs = median(realPaint.at(index));
        const double keyMs = median(realKey.at(index));
        allShown = allShown && paintMs > 0.0 && keyMs > 0.0;
        out << QString::asprintf("  %-30s paint %8.1f ms ratio %5.2f   key %8.1f ms ratio %5.2f\n",
            qPrintable(cases.at(index).name), paintMs, paintMs / barePaintMs, keyMs,
            keyMs / bareKeyMs);
    }
    out.flush();

    // As a figure free of a shared machine's noise, the instructions up to the first paint of
    // one run of each under callgrind.
    const auto counted = [&folders](int index, const QString &program, const Markers &markers) {
        return folders.at(std::size_t(index))
            ->instructionsToPaint(program, markers.paintFunction, markers.paint);
    };
    const double bareInstructions = counted(0, bare, bareMarkers);
    if (bareInstructions <= 0.0) {
        out << "instructions to the first paint: valgrind not found or its run failed\n";
        return allShown ? 0 : 1;
    }
    out << QString::asprintf("instructions from start to first paint under callgrind:\n  %-30s "
                             "%6.1f M\n",
        "bare window", bareInstructions / 1e6);
    for (int index = 0; index < cases.size(); ++index) {
        const Case &each = cases.at(index);
        const double instructions = folders.at(std::size_t(index))->holdDatabaseOf(each)
            ? counted(index, program, programMarkers)
            : 0.0;
        out << QString::asprintf("  %-30s %6.1f M   ratio %5.2f\n", qPrintable(each.name),
            instructions / 1e6, instructions / bareInstructions);
    }
    return allShown ? 0 : 1;
}
