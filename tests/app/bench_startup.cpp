#include "CInputWaitProbe.h"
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

#include <unistd.h>

// How long the program, started as run.sh starts it, takes from its start to its first painted
// window (offscreen) and to the first key it handles, pressed the moment the window is painted,
// and how long at most a key waits that is pressed every 2 ms during the 2 s after the paint;
// on a club's data, beside a bare Qt Widgets program that shows one window and is measured the
// same way, in the same run and in turns. Each case runs the real program in a folder of its
// own, with the checkout's Sounds linked in and a database prepared before the clock runs: none
// yet, 1,000 stored races, 10,000 cars and drivers with 10,000 races, and a tournament of 64
// heats stored with their races. Its raceway is on the parallel port, which the program finds
// missing and so switches its simulator on (checked before the clock runs); each case starts
// once without options and once with --quickRace, whose race shows the simulator. The programs
// write their markers when the environment asks for them. Then, under callgrind, one run of
// each: the instructions up to the paint and from the paint to the first key. Not a test; run
// it by hand on a Release build, pinned to two cores.

namespace {

constexpr int Rounds = 15;
constexpr int Members = 4;
constexpr int LapsPerMember = 50;
constexpr int TimeoutMs = 120000;
// The goals: ratios to the bare window measured in the same run, and absolute ones.
constexpr double PaintGoalRatio = 2.3;
constexpr double KeyGoalRatio = 2.5;
constexpr double InputWaitGoalMs = 16.0;
constexpr double PaintToKeyGoalInstructions = 30e6;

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

// The lines a program writes on its first paint, on the key that follows it and with the
// longest wait of the keys pressed after the paint, and the functions in which it writes the
// first two.
struct Markers
{
    QByteArray paint;
    QByteArray key;
    // Followed by the wait in milliseconds.
    QByteArray inputWait;
    QString paintFunction;
    QString keyFunction;
};

struct Times
{
    double paint = -1.0;
    double key = -1.0;
    double inputWait = -1.0;
};

struct Instructions
{
    double toPaint = 0.0;
    double paintToKey = 0.0;
};

struct Case
{
    QString name;
    // Fills the database of the case; none for a program without a database yet.
    std::function<bool()> fill;
    QByteArray database;
};

// How a case starts the program.
struct Start
{
    QString name;
    QStringList arguments;
    // The quick race shows the simulator: the goal of the instructions from the paint to the
    // first key holds for these starts.
    bool showsSimulator;
};

// A folder laid out as run.sh lays out the program's data folder, with a home of its own,
// whose settings give the display server a port of its own.
class ProgramFolder
{
public:
    ProgramFolder()
    {
        const QString home = folder.filePath(QStringLiteral("home"));
        QDir().mkpath(home + QStringLiteral("/.config"));
        QDir().mkpath(home + QStringLiteral("/.local/share"));
        QFile::link(QStringLiteral(SOUNDS_FOLDER), folder.filePath(QStringLiteral("Sounds")));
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
        // On the disk before the clock runs: the write-back of the 80 MB of the largest case
        // would otherwise run into the start timed next.
        return !each.fill
            || (database.open(QIODevice::WriteOnly)
                && database.write(each.database) == each.database.size() && database.flush()
                && ::fdatasync(database.handle()) == 0);
    }

    // Whether the program, started in the folder, tells on its terminal that it switched its
    // simulator on.
    bool switchesSimulatorOn(const QString &program)
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder.path());
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, { QStringLiteral("--debug") });
        QByteArray output;
        while (!output.contains(CTempovikMain::FirstPaintMarker)
            && process.waitForReadyRead(TimeoutMs))
            output += process.readAll();
        process.kill();
        process.waitForFinished(TimeoutMs);
        return output.contains("simulator mode is on");
    }

    // Milliseconds from starting the program to the lines on its standard output that say its
    // first window is painted and that it handled the key, and the longest wait of the keys
    // pressed after the paint that it writes; -1 for a line that did not come.
    Times run(const QString &program, const QStringList &arguments, const Markers &markers)
    {
        QProcessEnvironment probed = environment;
        probed.insert(QLatin1String(CInputWaitProbe::Variable), QStringLiteral("1"));
        QProcess process;
        process.setProcessEnvironment(probed);
        process.setWorkingDirectory(folder.path());
        process.setStandardErrorFile(QProcess::nullDevice());
        QElapsedTimer clock;
        clock.start();
        process.start(program, arguments);
        QByteArray output;
        Times times;
        while (times.inputWait < 0.0 && process.waitForReadyRead(TimeoutMs)) {
            output += process.readAllStandardOutput();
            const double elapsed = double(clock.nsecsElapsed()) / 1e6;
            if (times.paint < 0.0 && output.contains(markers.paint))
                times.paint = elapsed;
            if (times.key < 0.0 && output.contains(markers.key))
                times.key = elapsed;
            const int wait = output.indexOf(markers.inputWait);
            const int end = wait < 0 ? -1 : output.indexOf('\n', wait);
            if (end > wait) {
                const int from = wait + markers.inputWait.size();
                times.inputWait = output.mid(from, end - from).trimmed().toDouble();
            }
        }
        process.kill();
        process.waitForFinished(TimeoutMs);
        return times;
    }

    // The instructions of the program under callgrind from its start to the function that
    // reports its first paint, and from there to the function that reports the key, where
    // callgrind dumps its counts; none when valgrind is missing or the run failed. No keys are
    // pressed after the paint but the first.
    Instructions count(const QString &program, const QStringList &arguments, const Markers &markers)
    {
        const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
        if (valgrind.isEmpty())
            return {};
        const QString output = folder.filePath(QStringLiteral("callgrind.out"));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder.path());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(valgrind,
            QStringList { QStringLiteral("--tool=callgrind"),
                QStringLiteral("--dump-before=") + markers.paintFunction,
                QStringLiteral("--dump-before=") + markers.keyFunction,
                QStringLiteral("--callgrind-out-file=") + output, program }
                + arguments);
        // The key's marker comes after the dump of the count up to it, the second part.
        QByteArray written;
        while (!written.contains(markers.key) && process.waitForReadyRead(TimeoutMs))
            written += process.readAllStandardOutput();
        process.kill();
        process.waitForFinished(TimeoutMs);
        const Instructions counted { callgrindFileInstructions(output + QStringLiteral(".1")),
            callgrindFileInstructions(output + QStringLiteral(".2")) };
        for (const QString &part :
            QDir(folder.path()).entryList({ QStringLiteral("callgrind.out*") }))
            QFile::remove(folder.filePath(part));
        return counted;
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

double worst(const QVector<double> &values)
{
    return *std::max_element(values.begin(), values.end());
}

const char *verdict(bool met)
{
    return met ? "met" : "MISSED";
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTextStream out(stdout);
    out.setCodec("UTF-8");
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
    const QVector<Start> starts { { QString(), {}, false },
        { QStringLiteral(", --quickRace"), { QStringLiteral("--quickRace") }, true } };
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
        CTempovikMain::LongestInputWaitMarker, QStringLiteral("CTempovikMain::firstPaintDone*"),
        QStringLiteral("CTempovikMain::firstKeyHandled*") };
    const Markers bareMarkers { "painted", "key handled", "longest input wait in ms:",
        QStringLiteral("*::firstPaintDone*"), QStringLiteral("*::firstKeyHandled*") };
    std::vector<std::unique_ptr<ProgramFolder>> folders;
    for (const Case &each : cases) {
        folders.push_back(std::make_unique<ProgramFolder>());
        if (!folders.back()->holdDatabaseOf(each)) {
            out << "could not write the database of " << each.name << "\n";
            return 1;
        }
        if (!folders.back()->switchesSimulatorOn(program)) {
            out << "the program did not switch its simulator on for " << each.name << "\n";
            return 1;
        }
    }

    // The bare program does the same in every case, so all its rounds make one baseline; a
    // case's own few rounds of it would let the noise of a shared machine swing the ratio. Each
    // round runs every case, so that a load that comes and goes meets all of them alike.
    const int runs = cases.size() * starts.size();
    QVector<QVector<double>> realPaint(runs);
    QVector<QVector<double>> realKey(runs);
    QVector<QVector<double>> realWait(runs);
    QVector<double> plainPaint;
    QVector<double> plainKey;
    QVector<double> plainWait;
    for (int round = 0; round < Rounds; ++round) {
        for (int index = 0; index < cases.size(); ++index) {
            ProgramFolder &folder = *folders.at(std::size_t(index));
            const Times plain = folder.run(bare, {}, bareMarkers);
            plainPaint << plain.paint;
            plainKey << plain.key;
            plainWait << plain.inputWait;
            for (int start = 0; start < starts.size(); ++start) {
                // A run may have stored something; each starts on the case's database.
                if (!folder.holdDatabaseOf(cases.at(index))) {
                    out << "could not write the database of " << cases.at(index).name << "\n";
                    return 1;
                }
                const Times real = folder.run(program, starts.at(start).arguments, programMarkers);
                const int run = index * starts.size() + start;
                realPaint[run] << real.paint;
                realKey[run] << real.key;
                realWait[run] << real.inputWait;
            }
        }
    }

    const double barePaintMs = median(plainPaint);
    const double bareKeyMs = median(plainKey);
    out << "Started as run.sh starts the program (Sounds linked, simulator mode on), medians of "
        << Rounds << " rounds; the bare window measured in the same rounds is the baseline.\n"
        << QString::asprintf("Goals: first paint ≤ %.2f× the bare window's, first key ≤ %.2f× "
                             "the bare window's, longest input wait after the paint ≤ %.0f ms.\n",
               PaintGoalRatio, KeyGoalRatio, InputWaitGoalMs)
        << QString::asprintf("  %-44s %-25s %-25s %s\n", "", "exec → first paint",
               "exec → first key", "longest input wait (worst round)")
        << QString::asprintf("  %-44s %8.1f ms %14s %8.1f ms %14s %7.2f ms (%.2f)\n",
               "bare window (baseline)", barePaintMs, "", bareKeyMs, "", median(plainWait),
               worst(plainWait));
    bool allShown = barePaintMs > 0.0 && bareKeyMs > 0.0 && worst(plainWait) >= 0.0;
    for (int run = 0; run < runs; ++run) {
        const QString name = cases.at(run / starts.size()).name + starts.at(run % starts.size()).name;
        const double paintRatio = median(realPaint.at(run)) / barePaintMs;
        const double keyRatio = median(realKey.at(run)) / bareKeyMs;
        const double waitMs = median(realWait.at(run));
        allShown = allShown && median(realPaint.at(run)) > 0.0 && median(realKey.at(run)) > 0.0
            && *std::min_element(realWait.at(run).begin(), realWait.at(run).end()) >= 0.0;
        out << QString::asprintf(
            "  %-44s %8.1f ms %5.2f× %-6s %8.1f ms %5.2f× %-6s %7.2f ms (%.2f) %s\n",
            qPrintable(name), median(realPaint.at(run)), paintRatio,
            verdict(paintRatio <= PaintGoalRatio), median(realKey.at(run)), keyRatio,
            verdict(keyRatio <= KeyGoalRatio), waitMs, worst(realWait.at(run)),
            verdict(waitMs <= InputWaitGoalMs));
    }
    out.flush();

    // As figures free of a shared machine's noise, the instructions of one run of each under
    // callgrind.
    const Instructions bareInstructions = folders.front()->count(bare, {}, bareMarkers);
    if (bareInstructions.toPaint <= 0.0) {
        out << "instructions under callgrind: valgrind not found or its run failed\n";
        return allShown ? 0 : 1;
    }
    out << QString::asprintf("Instructions under callgrind, one run each (goal from the paint "
                             "to the first key with the simulator shown ≤ %.0f M):\n",
               PaintToKeyGoalInstructions / 1e6)
        << QString::asprintf("  %-44s %-22s %s\n", "", "exec → first paint",
               "first paint → first key")
        << QString::asprintf("  %-44s %8.1f M %11s %8.1f M\n", "bare window (baseline)",
               bareInstructions.toPaint / 1e6, "", bareInstructions.paintToKey / 1e6);
    for (int run = 0; run < runs; ++run) {
        const int index = run / starts.size();
        const Start &start = starts.at(run % starts.size());
        ProgramFolder &folder = *folders.at(std::size_t(index));
        const Instructions counted = folder.holdDatabaseOf(cases.at(index))
            ? folder.count(program, start.arguments, programMarkers)
            : Instructions();
        const QString goal = start.showsSimulator
            ? QLatin1String(verdict(counted.paintToKey > 0.0
                  && counted.paintToKey <= PaintToKeyGoalInstructions))
            : QString();
        out << QString::asprintf("  %-44s %8.1f M ratio %5.2f %8.1f M %s\n",
            qPrintable(cases.at(index).name + start.name), counted.toPaint / 1e6,
            counted.toPaint / bareInstructions.toPaint, counted.paintToKey / 1e6,
            qPrintable(goal));
        out.flush();
    }
    return allShown ? 0 : 1;
}
