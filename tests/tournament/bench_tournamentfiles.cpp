#include "CTestScope.h"
#include "CTournamentManager.h"
#include "CallgrindCount.h"
#include "DatabaseSeed.h"
#include "ThreadTime.h"
#include "TournamentTestData.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <memory>

#include <valgrind/callgrind.h>

// What a ".tournament" file costs to load and to save through the tournament manager's commands:
// files of 25, 50 and 200 participants, of 1.6, 3.2 and 13 MB, every heat of their plan run with
// a result for every member, in a database that stores their drivers and cars and 26 or 2,000
// more cars. Three steps: a load by a manager that holds no tournament yet, the same file loaded
// again over the tournament it holds, and a save. Each step is counted in instructions under
// callgrind, in a run of this program of its own, and timed in processor time as the median of
// several rounds in this run; both should grow with the file, not with the cars stored.
// Each figure is printed as its label, a tab and the number, so that
// tests/bench/against_release.sh can set it beside the same figure of another build; it uses
// only the commands both have. Given --time and a case's name (as "load-again-50-2000"), it
// times that case alone, so that runs of two builds can take turns on a busy machine. Not a
// test; run it on a Release build (offscreen unless QT_QPA_PLATFORM says otherwise).

namespace {

const QString CallgrindOption = QStringLiteral("--callgrind");
const QString TimeOption = QStringLiteral("--time");

constexpr int Lanes = 8;
// Rounds timed, after one that warms the caches up.
constexpr int TimedRounds = 7;

enum class Step
{
    Load,
    LoadAgain,
    Save
};

struct Case
{
    QString name;
    QString label;
    int participants = 0;
    int moreCars = 0;
    Step step = Step::Load;
};

QVector<Case> cases()
{
    const std::array<std::pair<Step, const char *>, 3> steps { { { Step::Load, "load" },
        { Step::LoadAgain, "load again" }, { Step::Save, "save" } } };
    QVector<Case> all;
    for (const int participants : { 25, 50, 200 }) {
        for (const int moreCars : { 26, 2000 }) {
            for (const auto &step : steps) {
                all.append({ QStringLiteral("%1-%2-%3")
                                 .arg(QString::fromLatin1(step.second).replace(' ', '-'))
                                 .arg(participants)
                                 .arg(moreCars),
                    QStringLiteral("file of %1 participants, %2 more cars stored, %3")
                        .arg(participants)
                        .arg(moreCars)
                        .arg(step.second),
                    participants, moreCars, step.first });
            }
        }
    }
    return all;
}

// Stores the participants' drivers and cars and the cars more, and writes the file of a
// tournament of them run to its end into the working directory: its name.
QString writeRunTournament(int participants, int moreCars)
{
    QStringList driverNames;
    QStringList carNames;
    for (int participant = 1; participant <= participants; ++participant) {
        driverNames << QStringLiteral("Fahrer %1").arg(participant);
        carNames << QStringLiteral("Wagen %1").arg(participant);
    }
    for (int car = 1; car <= moreCars; ++car)
        carNames << QStringLiteral("Sammlung %1").arg(car);
    if (!DatabaseSeed::addDriversAndCars(driverNames, carNames))
        return QString();
    const QList<CDriver> drivers = CDriverList().getAllDrivers();
    const QList<CCar> cars = CCarList().getAllCars();
    CTournament tournament;
    tournament.setName(QStringLiteral("Vereinsmeisterschaft"));
    tournament.setRaceway(CRaceway(Lanes));
    for (int participant = 0; participant < participants; ++participant) {
        for (const CDriver &driver : drivers) {
            if (driver.getName() == driverNames.at(participant))
                tournament.addDriver(driver);
        }
        for (const CCar &car : cars) {
            if (car.getName() == carNames.at(participant))
                tournament.addCar(car);
        }
    }
    tournament.resetHeats();
    tournament.setInProgress(true);
    tournament.setTournamentStatus(CTournament::Running);
    tournament.setStartDateAndTime(QDateTime(QDate(2024, 10, 5), QTime(13, 30)));
    QVector<RaceResult> results;
    for (quint32 lane = 0; lane < Lanes; ++lane)
        results.append(
            { lane + 1, 20 - lane, 300000 + 900 * lane, 4000 + 10 * lane, 4200 + 20 * lane });
    while (tournament.hasNextHeat())
        runNextHeat(tournament, results);
    const QString fileName = QStringLiteral("Vereinsmeisterschaft.tournament");
    QFile file(fileName);
    const QByteArray content = tournament.toFileContent();
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    return fileName;
}

// A message a step shows, which would wait for an answer nobody gives, is named and closed.
class CMessagesClosed : public QObject
{
public:
    CMessagesClosed() { qApp->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (event->type() == QEvent::Show && dialog) {
            QTextStream(stdout) << "a message was shown: " << dialog->windowTitle() << '\n';
            QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
        }
        return false;
    }
};

// A first round warms the caches up; counted, the step of the next round is counted under
// callgrind, else the processor time of each later round's step, in ns, is added to `times`.
// False where the file could not be made.
bool run(const Case &measured, bool counted, QVector<double> &times)
{
    const CTestScope scope;
    const CMessagesClosed closed;
    const QString fileName = writeRunTournament(measured.participants, measured.moreCars);
    if (fileName.isEmpty())
        return false;
    const QString savedName = QStringLiteral("Gespeichert.tournament");
    std::unique_ptr<CTournamentManager> manager;
    for (int round = 0; round < (counted ? 2 : 1 + TimedRounds); ++round) {
        if (measured.step == Step::Load || !manager) {
            manager = std::make_unique<CTournamentManager>();
            if (measured.step != Step::Load)
                manager->loadTournamentFromJson(fileName);
        }
        if (counted && round == 1)
            CALLGRIND_TOGGLE_COLLECT;
        const qint64 start = threadNanoseconds();
        if (measured.step == Step::Save)
            manager->storeTournamentAsJson(savedName);
        else
            manager->loadTournamentFromJson(fileName);
        const qint64 spent = threadNanoseconds() - start;
        if (counted && round == 1)
            CALLGRIND_TOGGLE_COLLECT;
        if (!counted && round > 0)
            times.append(double(spent));
    }
    return true;
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0.0 : values.at(values.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    QTextStream out(stdout);
    const auto printTime = [&out](const Case &measured, const QVector<double> &times) {
        out << measured.label << ", milliseconds (median)\t"
            << QString::number(median(times) / 1e6, 'f', 1) << '\n';
        out.flush();
    };
    if (arguments.size() == 3
        && (arguments.at(1) == CallgrindOption || arguments.at(1) == TimeOption)) {
        const bool counted = arguments.at(1) == CallgrindOption;
        for (const Case &measured : cases()) {
            if (measured.name != arguments.at(2))
                continue;
            QVector<double> times;
            if (!run(measured, counted, times))
                return 1;
            if (!counted)
                printTime(measured, times);
            return 0;
        }
        return 1;
    }

    for (const Case &measured : cases()) {
        if (measured.step == Step::Load && measured.moreCars == 26) {
            const CTestScope scope;
            out << "file of " << measured.participants << " participants, bytes\t"
                << QFileInfo(writeRunTournament(measured.participants, 0)).size() << '\n';
        }
        const double instructions = callgrindInstructions({ CallgrindOption, measured.name });
        QVector<double> times;
        if (instructions <= 0.0 || !run(measured, false, times)) {
            out << "valgrind not found, or its run failed or made no file\n";
            return 1;
        }
        out << measured.label << ", instructions\t" << QString::number(instructions, 'f', 0)
            << '\n';
        printTime(measured, times);
    }
    return 0;
}
