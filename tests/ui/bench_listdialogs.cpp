#include "CProgramSettings.h"
#include "CRacewayList.h"
#include "CTempovikDataDialog.h"
#include "CTempovikRaceAnalyzer.h"
#include "CTestScope.h"
#include "DatabaseSeed.h"
#include "SqlStatements.h"
#include "ThreadTime.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>
#include <QTimer>
#include <QVector>

#include <algorithm>
#include <functional>

// How long the fastest-lap analyser and the data management dialog take to open with a club's
// lists: 1,000 and then 4,000 cars and as many drivers, and 100,000 fastest laps on the raceway
// in use. Each opening is the processor time from the call that opens the dialog to its event
// loop, where it is closed at once. Beside each, in the same run and on the same file, the bare
// cost: the rows it shows read with plain queries (for the analyser the ids and names of cars
// and drivers and the raceway's laps with their names, shortest first; for the data dialog
// every car and the drivers' ids and names) and a bare dialog opened and closed the same way.
// Each figure is the median of several openings. Not a test; run it by hand on a Release build
// (offscreen unless QT_QPA_PLATFORM says otherwise).

namespace {

constexpr int FastestLaps = 100000;
constexpr int Rounds = 5;

struct Openings
{
    double bareAnalyzerMs;
    double analyzerMs;
    double bareDataDialogMs;
    double dataDialogMs;
};

QStringList numberedNames(const QString &name, int count)
{
    QStringList names;
    for (int number = 0; number < count; ++number)
        names << name.arg(count - number, 5, 10, QLatin1Char('0'));
    return names;
}

// Spread over the raceway's lanes and over every car and driver (the default ones have id 1,
// the stored ones follow).
bool addFastestLaps(int cars, int drivers)
{
    CRacewayList raceways;
    CRaceway raceway = raceways.getCurrentRaceway();
    CPreparedStatement insert(QStringLiteral("INSERT INTO fastestLapTimes (carId, driverId, "
                                             "racewayId, trackId, time) VALUES (?, ?, ?, ?, ?)"),
        "bench_listdialogs");
    QRandomGenerator random(36);
    return runInTransaction(
        [&] {
            for (int lap = 0; lap < FastestLaps; ++lap) {
                if (!insert.run({ 1 + random.bounded(cars + 1), 1 + random.bounded(drivers + 1),
                        raceway.getId(),
                        raceway.getTrack(lap % raceway.getNumberOfTracks()).getId(),
                        random.bounded(3000, 8000) }))
                    return false;
            }
            return true;
        },
        "bench_listdialogs");
}

// The processor time in ms from the call to the dialog's event loop, which closes the dialog
// at once.
double openingMs(QDialog &dialog, const std::function<void()> &open)
{
    QTimer::singleShot(0, &dialog, &QDialog::reject);
    const qint64 start = threadNanoseconds();
    open();
    return double(threadNanoseconds() - start) / 1e6;
}

// Reads every value of every row, as a view of them would.
void readAll(const QString &statement, const QVariantList &values)
{
    QSqlQuery query;
    query.setForwardOnly(true);
    if (!executeStatement(query, statement, values, "bench_listdialogs"))
        return;
    const int columns = query.record().count();
    while (query.next()) {
        for (int column = 0; column < columns; ++column)
            query.value(column);
    }
}

// A bare dialog opened after reading the rows a dialog shows.
double bareOpening(const std::function<void()> &readRows)
{
    QDialog bare;
    return openingMs(bare, [&bare, &readRows] {
        readRows();
        bare.exec();
    });
}

void readCarsAndDrivers(const QString &carColumns)
{
    readAll(QStringLiteral("SELECT %1 FROM cars ORDER BY name, id").arg(carColumns), {});
    readAll(QStringLiteral("SELECT id, name FROM driver ORDER BY name, id"), {});
}

// The analyser's filters and its list of the raceway's laps.
void readAnalyzerRows(int racewayId)
{
    readCarsAndDrivers(QStringLiteral("id, name"));
    readAll(QStringLiteral("SELECT f.id, d.name, c.name, t.noOfTrack, f.time "
                           "FROM fastestLapTimes f LEFT OUTER JOIN cars c ON c.id = f.carId "
                           "LEFT OUTER JOIN driver d ON d.id = f.driverId "
                           "LEFT OUTER JOIN tracks t ON t.id = f.trackId "
                           "WHERE f.racewayId = ? ORDER BY f.time, f.id"),
        { racewayId });
}

double median(QVector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.at(samples.size() / 2);
}

// Every figure on a database of its own in a fresh folder; false when it could not be filled.
bool measure(int entries, Openings &openings)
{
    CTestScope scope;
    QElapsedTimer filling;
    filling.start();
    if (!DatabaseSeed::addDriversAndCars(numberedNames(QStringLiteral("Fahrer %1"), entries),
            numberedNames(QStringLiteral("Wagen %1"), entries))
        || !addFastestLaps(entries, entries))
        return false;
    QTextStream(stdout) << entries << " cars and drivers, " << FastestLaps
                        << " fastest laps stored in " << filling.elapsed() << " ms\n";

    CProgramSettings settings;
    CTempovikRaceAnalyzer analyzer;
    CTempovikDataDialog dataDialog(&settings);
    const int racewayId = CRacewayList().getCurrentRaceway().getId();
    QVector<double> bareAnalyzer;
    QVector<double> analyzerOpenings;
    QVector<double> bareDataDialog;
    QVector<double> dataDialogOpenings;
    for (int round = 0; round < Rounds; ++round) {
        bareAnalyzer << bareOpening([racewayId] { readAnalyzerRows(racewayId); });
        analyzerOpenings << openingMs(
            analyzer, [&analyzer, &settings] { analyzer.execForRaceway(&settings, nullptr); });
        bareDataDialog << bareOpening([] { readCarsAndDrivers(QStringLiteral("*")); });
        dataDialogOpenings << openingMs(dataDialog, [&dataDialog] { dataDialog.showDialog(); });
    }
    openings = { median(bareAnalyzer), median(analyzerOpenings), median(bareDataDialog),
        median(dataDialogOpenings) };
    return true;
}

QString figure(double ms, double bareMs)
{
    return QString::asprintf("%7.1f ms (%.2f x bare)", ms, ms / bareMs);
}

QString line(const char *what, double few, double fewBare, double many, double manyBare)
{
    return QString::asprintf("%-28s", what) + figure(few, fewBare) + "  " + figure(many, manyBare)
        + QString::asprintf("  %.2f\n", many / few);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The raceway made for a new database describes its port; only the figures are of interest.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        // The offscreen platform cannot pass size hints on; that says nothing of the dialogs.
        if (type != QtDebugMsg && type != QtInfoMsg
            && !message.contains(QLatin1String("propagateSizeHints")))
            QTextStream(stderr) << message << '\n';
    });
    QTextStream out(stdout);
    Openings few {};
    Openings many {};
    if (!measure(1000, few) || !measure(4000, many)) {
        out << "the database could not be filled\n";
        return 1;
    }
    out << "median of " << Rounds
        << " openings      1,000 each                4,000 each                growth\n";
    out << line("bare: analyser's rows", few.bareAnalyzerMs, few.bareAnalyzerMs,
        many.bareAnalyzerMs, many.bareAnalyzerMs);
    out << line("fastest-lap analyser", few.analyzerMs, few.bareAnalyzerMs, many.analyzerMs,
        many.bareAnalyzerMs);
    out << line("bare: cars and drivers", few.bareDataDialogMs, few.bareDataDialogMs,
        many.bareDataDialogMs, many.bareDataDialogMs);
    out << line("data management dialog", few.dataDialogMs, few.bareDataDialogMs, many.dataDialogMs,
        many.bareDataDialogMs);
    out << "targets: growth for 4x the cars and drivers at most 5; each opens in under 1 s with "
           "4,000 each\n";
    return 0;
}
