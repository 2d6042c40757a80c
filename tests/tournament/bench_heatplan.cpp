#include "CTestScope.h"
#include "CTournamentHeatOverviewDialog.h"
#include "CallgrindCount.h"
#include "ScreenSize.h"
#include "TournamentTestData.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <valgrind/callgrind.h>

// What a page step costs in the heat plan, in instructions under callgrind in a run of this
// program of its own: plans of 128 and 256 heats, a participant a heat raced in rotation on
// eight lanes, with ordinary names and with long names that differ only at their end. The plan
// opens on a screen of 1920 x 1080 and is paged down and up again, laid out and painted at
// every step; a step's cost should not grow with the plan.
// Each figure is printed as its label, a tab and the number, so that
// tests/bench/against_release.sh can set it beside the same figure of another build. Not a
// test; run it on a Release build (offscreen unless QT_QPA_PLATFORM says otherwise).

namespace {

const QString CallgrindOption = QStringLiteral("--callgrind");

constexpr int Lanes = 8;
// Down and as many up again: the smaller plan holds that many pages below its first.
constexpr int PagesDown = 4;
constexpr int Steps = 2 * PagesDown;

// Alike, the names are cut where they differ, at their end.
QString driverName(int participant, bool alike)
{
    return (alike ? QStringLiteral("Dietrich Konstantin Freiherr von Hohenstein-Ernsthausen %1")
                  : QStringLiteral("Fahrer %1"))
        .arg(participant + 1, 3, 10, QLatin1Char('0'));
}

// As many heats as participants.
CTournament plannedTournament(int participants, bool alike)
{
    CTournament tournament;
    tournament.setName(QStringLiteral("Vereinsmeisterschaft"));
    tournament.setRaceway(CRaceway(Lanes));
    for (int participant = 0; participant < participants; ++participant) {
        tournament.addDriver(storedDriver(participant + 1, driverName(participant, alike)));
        tournament.addCar(storedCar(participant + 1, QStringLiteral("Wagen %1").arg(participant)));
    }
    tournament.resetHeats();
    return tournament;
}

// What the event loop does between two of a user's page steps: the events posted, among them
// the layouts' and the paints, and the timers that fire at once; each may post more.
void settle()
{
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
}

// False where the plan did not show or has fewer pages than the steps need.
bool pageDownAndUp(QDialog *plan)
{
    // A plan not yet on the screen would paint nothing.
    const bool shown = QTest::qWaitForWindowExposed(plan);
    settle();
    auto *area = plan->findChild<QScrollArea *>();
    QScrollBar *bar = area ? area->verticalScrollBar() : nullptr;
    const bool paged = shown && bar && bar->maximum() >= PagesDown * bar->pageStep();
    if (paged) {
        CALLGRIND_TOGGLE_COLLECT;
        for (int step = 0; step < Steps; ++step) {
            bar->triggerAction(step < PagesDown ? QAbstractSlider::SliderPageStepAdd
                                                : QAbstractSlider::SliderPageStepSub);
            settle();
        }
        CALLGRIND_TOGGLE_COLLECT;
    }
    plan->reject();
    return paged;
}

struct Case
{
    QString name;
    QString label;
    int heats = 0;
    bool alike = false;
};

QVector<Case> cases()
{
    QVector<Case> all;
    for (const int heats : { 128, 256 }) {
        for (const bool alike : { false, true }) {
            all.append({ QStringLiteral("%1-%2").arg(heats).arg(alike ? "alike" : "ordinary"),
                QStringLiteral("heat plan of %1 heats, %2, per page step")
                    .arg(heats)
                    .arg(alike ? "names differing at their end" : "ordinary names"),
                heats, alike });
        }
    }
    return all;
}

bool run(const Case &measured)
{
    const CQuietMessages quiet;
    const CTestScope scope;
    const CScreenSize screen(QSize(1920, 1080));
    CTournament tournament = plannedTournament(measured.heats, measured.alike);
    CTournamentHeatOverviewDialog plan;
    plan.setTournament(&tournament);
    bool paged = false;
    QTimer::singleShot(0, &plan, [&plan, &paged] { paged = pageDownAndUp(&plan); });
    plan.showOverview();
    return paged;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() == 3 && arguments.at(1) == CallgrindOption) {
        for (const Case &measured : cases()) {
            if (measured.name == arguments.at(2))
                return run(measured) ? 0 : 1;
        }
        return 1;
    }

    QTextStream out(stdout);
    for (const Case &measured : cases()) {
        const double step = callgrindInstructions({ CallgrindOption, measured.name }) / Steps;
        if (step <= 0.0) {
            out << "valgrind not found, or its run failed or found no plan to page\n";
            return 1;
        }
        out << measured.label << '\t' << QString::number(step, 'f', 0) << '\n';
        out.flush();
    }
    return 0;
}
