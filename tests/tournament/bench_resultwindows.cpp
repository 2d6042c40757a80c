#include "CChampionshipList.h"
#include "CChampionshipOverviewDialog.h"
#include "CProgramSettings.h"
#include "CTestScope.h"
#include "CTournamentSummaryDialog.h"
#include "CallgrindCount.h"
#include "ScreenSize.h"
#include "TournamentTestData.h"

#include <QApplication>
#include <QDialog>
#include <QTextStream>
#include <QTimer>

#include <valgrind/callgrind.h>

#include <functional>

// What the tournament results window and the championship window cost to open and to drag, in
// instructions under callgrind in a run of this program of its own: 32 and 128 participants
// raced in rotation on eight lanes, with ordinary names and with long names that differ only at
// their end; the championship holds three such tournaments. Each window opens on a screen of
// 1920 x 1080 and is then dragged from 900 to 1,700 pixels wide and back in steps of 100, laid
// out and painted at every step.
// Each figure is printed as its label, a tab and the number, so that
// tests/bench/against_release.sh can set it beside the same figure of another build. Not a
// test; run it on a Release build (offscreen unless QT_QPA_PLATFORM says otherwise).

namespace {

const QString CallgrindOption = QStringLiteral("--callgrind");

constexpr int Lanes = 8;
constexpr int ChampionshipTournaments = 3;
constexpr int DragFrom = 900;
constexpr int DragTo = 1700;
constexpr int DragStep = 100;
constexpr int DragSteps = 2 * (DragTo - DragFrom) / DragStep;

const QStringList FirstNames { "Anna", "Ben", "Carla", "Dieter", "Emil", "Frida", "Gustav",
    "Helga", "Ingo", "Jana", "Klaus", "Lena", "Moritz", "Nina", "Otto", "Paula" };
const QStringList LastNames { "Becker", "Schulz", "Wagner", "Hoffmann", "Koch", "Richter",
    "Neumann", "Schwarz" };
const QStringList CarNames { "Porsche 917 K", "Ford GT40", "BMW M1 Procar", "Ferrari 512 S" };

// Driver and car of the participant (from 0); the ordinary names of up to 128 participants all
// differ.
QString driverName(int participant, bool alike)
{
    if (alike)
        return QStringLiteral("Dietrich Konstantin Freiherr von Hohenstein-Ernsthausen %1")
            .arg(participant + 1, 3, 10, QLatin1Char('0'));
    return FirstNames.at(participant % FirstNames.size()) + ' '
        + LastNames.at(participant / FirstNames.size() % LastNames.size());
}

QString carName(int participant, bool alike)
{
    if (alike)
        return QStringLiteral("Alfa Romeo Tipo 33 TT12 Gruppe 5 Sportwagen mit Langheck %1")
            .arg(participant + 1, 3, 10, QLatin1Char('0'));
    return CarNames.at(participant % CarNames.size()) + ' ' + QString::number(participant + 1);
}

// Every heat run, the members of each heat ranked in their lanes' order.
CTournament racedTournament(int participants, bool alike, int number)
{
    CTournament tournament;
    tournament.setName(QStringLiteral("Vereinsmeisterschaft Lauf %1").arg(number));
    tournament.setStartDateAndTime(QDateTime(QDate(2024, 3 + number, 2), QTime(18, 0)));
    tournament.setRaceway(CRaceway(Lanes));
    for (int participant = 0; participant < participants; ++participant) {
        tournament.addDriver(storedDriver(participant + 1, driverName(participant, alike)));
        tournament.addCar(storedCar(participant + 1, carName(participant, alike)));
    }
    tournament.resetHeats();
    QVector<RaceResult> results;
    for (int lane = 0; lane < Lanes; ++lane) {
        const quint32 laps = quint32(30 - lane);
        results.append({ laps, laps, 600000, 28000 + 500 * quint32(lane), 30000 });
    }
    while (tournament.hasNextHeat())
        runNextHeat(tournament, results);
    tournament.setTournamentStatus(CTournament::Finished);
    return tournament;
}

void storeChampionship(int participants, bool alike)
{
    CChampionshipList championships;
    CChampionship championship;
    championship.setName(QStringLiteral("Saison 2024"));
    championship.setId(championships.addChampionship(championship));
    for (int number = 1; number <= ChampionshipTournaments; ++number) {
        CTournament tournament = racedTournament(participants, alike, number);
        tournament.setId(CTournament::NotStoredId);
        tournament.setChampionshipId(championship.getId());
        championship.addTournament(tournament);
    }
    championships.update(championship);
}

// What the event loop does between two steps of a user's drag: the events posted, among them
// the layouts' and the paints, and the timers that fire at once, such as the tables' headers
// wait for; each may post more.
void settle()
{
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
}

// Opens the window with `open`, which returns once the window is closed. With `countOpening`
// callgrind counts from there until the window has been laid out and painted for the first
// time, else the drag alone.
void measure(const std::function<void(const std::function<void(QDialog *)> &)> &open,
    bool countOpening)
{
    const auto shown = [countOpening](QDialog *window) {
        QTimer::singleShot(0, window, [window, countOpening] {
            settle();
            if (countOpening) {
                CALLGRIND_TOGGLE_COLLECT;
                window->reject();
                return;
            }
            const auto step = [window](int width) {
                window->resize(width, window->height());
                settle();
            };
            step(DragFrom);
            CALLGRIND_TOGGLE_COLLECT;
            for (int width = DragFrom + DragStep; width <= DragTo; width += DragStep)
                step(width);
            for (int width = DragTo - DragStep; width >= DragFrom; width -= DragStep)
                step(width);
            CALLGRIND_TOGGLE_COLLECT;
            window->reject();
        });
    };
    if (countOpening)
        CALLGRIND_TOGGLE_COLLECT;
    open(shown);
}

struct Case
{
    QString name;
    QString label;
    bool championship = false;
    int participants = 0;
    bool alike = false;
};

QVector<Case> cases()
{
    QVector<Case> all;
    for (const bool championship : { false, true }) {
        for (const int participants : { 32, 128 }) {
            for (const bool alike : { false, true }) {
                all.append({ QStringLiteral("%1-%2-%3")
                                 .arg(championship ? "championship" : "results")
                                 .arg(participants)
                                 .arg(alike ? "alike" : "ordinary"),
                    QStringLiteral("%1, %2 participants, %3")
                        .arg(championship ? "championship window" : "results window")
                        .arg(participants)
                        .arg(alike ? "names differing at their end" : "ordinary names"),
                    championship, participants, alike });
            }
        }
    }
    return all;
}

void run(const Case &measured, bool countOpening)
{
    const CQuietMessages quiet;
    const CTestScope scope;
    const CScreenSize screen(QSize(1920, 1080));
    CProgramSettings settings;
    if (measured.championship) {
        storeChampionship(measured.participants, measured.alike);
        measure(
            [&settings](const std::function<void(QDialog *)> &shown) {
                CChampionshipOverviewDialog window(&settings);
                shown(&window);
                window.showDialog();
            },
            countOpening);
    } else {
        CTournament tournament = racedTournament(measured.participants, measured.alike, 1);
        measure(
            [&settings, &tournament](const std::function<void(QDialog *)> &shown) {
                CTournamentSummaryDialog window(&settings);
                shown(&window);
                window.showResults(&tournament);
            },
            countOpening);
    }
}

const QString Opening = QStringLiteral("open");
const QString Dragging = QStringLiteral("drag");

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() == 4 && arguments.at(1) == CallgrindOption) {
        for (const Case &measured : cases()) {
            if (measured.name == arguments.at(2))
                run(measured, arguments.at(3) == Opening);
        }
        return 0;
    }

    QTextStream out(stdout);
    for (const Case &measured : cases()) {
        const double opening = callgrindInstructions({ CallgrindOption, measured.name, Opening });
        const double dragging
            = callgrindInstructions({ CallgrindOption, measured.name, Dragging }) / DragSteps;
        if (opening <= 0.0 || dragging <= 0.0) {
            out << "valgrind not found or its run failed\n";
            return 1;
        }
        out << measured.label << ": to open\t" << QString::number(opening, 'f', 0) << '\n';
        out << measured.label << ": per drag step\t" << QString::number(dragging, 'f', 0) << '\n';
        out.flush();
    }
    return 0;
}
