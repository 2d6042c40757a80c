#include "CProgramSettings.h"
#include "CRacewayList.h"
#include "CTempovikRaceAnalyzer.h"
#include "CTestScope.h"
#include "CallgrindCount.h"
#include "DatabaseSeed.h"
#include "ScreenSize.h"
#include "SqlStatements.h"
#include "ThreadTime.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLocale>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>
#include <QVector>

#include <valgrind/callgrind.h>

#include <algorithm>
#include <functional>
#include <memory>

// What the fastest laps window costs to open beside a bare table of the same rows: 10,000 and
// then 100,000 laps stored on the raceway in use, driven by 300 drivers with 300 cars. The bare
// table is a QTableView in a dialog of the window's size over a QSqlQueryModel of the window's
// query, read whole as the window reads it. An opening runs from the call that opens the window
// until it has been laid out and painted. Counted in instructions under callgrind in a run of
// this program of its own, for the first opening and for the next, as the main window opens its
// one window again and again; and timed in processor time, the median of several openings.
// Each figure is printed as its label, a tab and the number, so that
// tests/bench/against_release.sh can set it beside the same figure of another build. Not a
// test; run it on a Release build (offscreen unless QT_QPA_PLATFORM says otherwise).

namespace {

const QString CallgrindOption = QStringLiteral("--callgrind");
const QString WindowKind = QStringLiteral("window");
const QString BareKind = QStringLiteral("bare");
const QString FirstOpening = QStringLiteral("first");
const QString NextOpening = QStringLiteral("next");

constexpr int Drivers = 300;
constexpr int Cars = 300;
constexpr int TimedRounds = 5;
const QSize Screen(1920, 1080);

const QString LapsStatement = QStringLiteral(
    "SELECT f.id, d.name, c.name, t.noOfTrack, f.time FROM fastestLapTimes f "
    "LEFT OUTER JOIN cars c ON c.id = f.carId LEFT OUTER JOIN driver d ON d.id = f.driverId "
    "LEFT OUTER JOIN tracks t ON t.id = f.trackId WHERE f.racewayId = ? "
    "ORDER BY f.time ASC, f.id ASC");

QStringList numberedNames(const QString &name, int count)
{
    QStringList names;
    for (int number = 1; number <= count; ++number)
        names << name.arg(number, 3, 10, QLatin1Char('0'));
    return names;
}

// The same laps at every run: as many on each lane of the raceway in use, each of a driver and a
// car of the stored ones or the default ones (id 1), the times spread from 3 to 8 s.
bool storeLaps(int laps)
{
    if (!DatabaseSeed::addDriversAndCars(numberedNames(QStringLiteral("Fahrer %1"), Drivers),
            numberedNames(QStringLiteral("Wagen %1"), Cars)))
        return false;
    // Keeps the database open for the statement.
    CRacewayList raceways;
    const CRaceway raceway = raceways.getCurrentRaceway();
    return executeStatement(
        QStringLiteral("INSERT INTO fastestLapTimes (carId, driverId, racewayId, trackId, time) "
                       "WITH RECURSIVE lap(number) AS (SELECT 0 UNION ALL SELECT number + 1 "
                       "FROM lap WHERE number + 1 < ?) "
                       "SELECT 1 + (number * 7 + t.noOfTrack) % ?, 1 + number % ?, t.racewayId, "
                       "t.id, 3000 + number * 7919 % 5000 "
                       "FROM lap CROSS JOIN tracks t WHERE t.racewayId = ?"),
        { laps / raceway.getNumberOfTracks(), Cars + 1, Drivers + 1, raceway.getId() },
        "bench_fastestlaps");
}

// What the event loop does before the user sees the window: the events posted, among them the
// layouts' and the paints, and the timers that fire at once; each may post more.
void settle()
{
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
}

// A dialog opened again and again, each time by `run`, which returns once it is closed.
class Opening
{
public:
    virtual ~Opening() = default;

    // Opens it and calls `shown` once it is laid out and painted, before closing it.
    void open(const std::function<void()> &shown)
    {
        QDialog *opened = &dialog();
        QTimer::singleShot(0, opened, [opened, shown] {
            settle();
            shown();
            opened->reject();
        });
        run();
    }

    virtual QDialog &dialog() = 0;

protected:
    virtual void run() = 0;
};

// The window as the main window holds it, with the settings it passes.
class WindowOpening : public Opening
{
public:
    QDialog &dialog() override { return window; }

protected:
    void run() override { window.execForRaceway(&settings, nullptr); }

private:
    CProgramSettings settings;
    CTempovikRaceAnalyzer window;
};

// The same rows, read whole, in a plain table of the window's size.
class BareOpening : public Opening
{
public:
    explicit BareOpening(const QSize &size) : table(new QTableView(&bare))
    {
        auto *layout = new QVBoxLayout(&bare);
        layout->addWidget(table);
        bare.resize(size);
        table->setModel(&laps);
    }

    QDialog &dialog() override { return bare; }

protected:
    void run() override
    {
        QSqlQuery query;
        query.prepare(LapsStatement);
        query.addBindValue(raceways.getCurrentRaceway().getId());
        query.exec();
        laps.setQuery(query);
        while (laps.canFetchMore())
            laps.fetchMore();
        bare.exec();
    }

private:
    // Keeps the database open.
    CRacewayList raceways;
    QSqlQueryModel laps;
    QDialog bare;
    QTableView *table;
};

// Counts the instructions of one opening in a run of this program under callgrind: the
// database is copied from `database` into a folder of its own.
int countOpening(const QStringList &arguments)
{
    const QString database = arguments.at(2);
    const CTestScope scope;
    if (!QFile::copy(database, DatabaseSeed::fileName))
        return 1;
    const CScreenSize screen(Screen);
    std::unique_ptr<Opening> opening;
    if (arguments.at(3) == WindowKind)
        opening = std::make_unique<WindowOpening>();
    else
        opening = std::make_unique<BareOpening>(
            QSize(arguments.at(5).toInt(), arguments.at(6).toInt()));
    if (arguments.at(4) == NextOpening)
        opening->open([] {});
    CALLGRIND_TOGGLE_COLLECT;
    opening->open([] { CALLGRIND_TOGGLE_COLLECT; });
    return 0;
}

double median(QVector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.at(samples.size() / 2);
}

// Of the window, then of the bare table.
struct Costs
{
    double window = 0.0;
    double bare = 0.0;
};

// The median processor time of several openings of each, taken in turns.
Costs timeOpenings(const QSize &windowSize)
{
    WindowOpening window;
    BareOpening bare(windowSize);
    QVector<double> windowMs;
    QVector<double> bareMs;
    const auto timed = [](Opening &opening, QVector<double> &samples) {
        const qint64 start = threadNanoseconds();
        opening.open([start, &samples] { samples << double(threadNanoseconds() - start) / 1e6; });
    };
    for (int round = 0; round < TimedRounds; ++round) {
        timed(window, windowMs);
        timed(bare, bareMs);
    }
    return { median(windowMs), median(bareMs) };
}

void print(QTextStream &out, const QString &what, const Costs &costs, int decimals)
{
    out << what << ", window\t" << QString::number(costs.window, 'f', decimals) << '\n';
    out << what << ", bare table\t" << QString::number(costs.bare, 'f', decimals) << '\n';
    out << what << ", window in bare tables\t" << QString::number(costs.window / costs.bare, 'f', 2)
        << '\n';
    out.flush();
}

// Every figure on a database of its own in a fresh folder; false when it could not be filled
// or counted.
bool measure(int laps, QTextStream &out)
{
    const CTestScope scope;
    if (!storeLaps(laps))
        return false;
    const CScreenSize screen(Screen);
    QSize windowSize;
    {
        WindowOpening window;
        window.open([] {});
        windowSize = window.dialog().size();
    }
    const QString stored = QLocale(QLocale::English).toString(laps) + QStringLiteral(" laps: ");
    for (const QString &which : { FirstOpening, NextOpening }) {
        const auto instructions = [&](const QString &kind) {
            return callgrindInstructions(
                { CallgrindOption, scope.filePath(DatabaseSeed::fileName), kind, which,
                    QString::number(windowSize.width()), QString::number(windowSize.height()) });
        };
        const Costs counted { instructions(WindowKind), instructions(BareKind) };
        if (counted.window <= 0.0 || counted.bare <= 0.0)
            return false;
        print(
            out, stored + QStringLiteral("instructions of the %1 opening").arg(which), counted, 0);
    }
    print(out, stored + QStringLiteral("ms to open, median of %1").arg(TimedRounds),
        timeOpenings(windowSize), 1);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The raceway made for a new database describes its port; only the figures are of interest.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        // The offscreen platform cannot pass size hints on; that says nothing of the windows.
        if (type != QtDebugMsg && type != QtInfoMsg
            && !message.contains(QLatin1String("propagateSizeHints")))
            QTextStream(stderr) << message << '\n';
    });
    const QStringList arguments = application.arguments();
    if (arguments.size() == 7 && arguments.at(1) == CallgrindOption)
        return countOpening(arguments);

    QTextStream out(stdout);
    for (const int laps : { 10000, 100000 }) {
        if (!measure(laps, out)) {
            out << "the database could not be filled, or valgrind not found or its run failed\n";
            return 1;
        }
    }
    out << "target: the window opens at 2 times a bare table's cost at most\n";
    return 0;
}
