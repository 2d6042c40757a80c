#include "CTestScope.h"
#include "CTournamentHeatOverviewDialog.h"
#include "CallgrindCount.h"
#include "ScreenSize.h"
#include "ThreadTime.h"
#include "TournamentTestData.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <array>

#include <valgrind/callgrind.h>

// What a step of a scroll costs in the heat plan: a line of the scroll bar, a notch of the mouse
// wheel and a page, down and as many up again, each laid out and painted, in plans of 64, 128 and
// 256 heats, a participant a heat raced in rotation on eight lanes, with ordinary names and with
// long names that differ only at their end. The plan opens on a screen of 1920 x 1080. Each
// step is counted in instructions under callgrind, in a run of this program of its own, and
// timed in processor time as the median of many rounds in this run; neither should grow with
// the plan.
// Each figure is printed as its label, a tab and the number, so that
// tests/bench/against_release.sh can set it beside the same figure of another build; given
// --time and a case's name (as "line-128-alike"), it times that case alone. Not a test; run it
// on a Release build (offscreen unless QT_QPA_PLATFORM says otherwise).

namespace {

const QString CallgrindOption = QStringLiteral("--callgrind");
// Times one case alone, so that runs of two builds can take turns on a busy machine.
const QString TimeOption = QStringLiteral("--time");

constexpr int Lanes = 8;
// Rounds timed, after one that warms the caches up.
constexpr int TimedRounds = 25;

enum class Step
{
    Line,
    Wheel,
    Page
};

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

// What the event loop does between two of a user's steps: the events posted, among them the
// layouts' and the paints, and the timers that fire at once; each may post more.
void settle()
{
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
}

// Steps down and as many up again make a round; the smallest plan holds them.
int stepsDown(Step kind)
{
    return kind == Step::Page ? 3 : 8;
}

// How far a step scrolls, in pixels.
int stepLength(const QScrollBar &bar, Step kind)
{
    switch (kind) {
    case Step::Line:
        return bar.singleStep();
    case Step::Wheel:
        return QApplication::wheelScrollLines() * bar.singleStep();
    case Step::Page:
        return bar.pageStep();
    }
    return 0;
}

void takeStep(QScrollArea *area, Step kind, bool down)
{
    QScrollBar *bar = area->verticalScrollBar();
    switch (kind) {
    case Step::Line:
        bar->triggerAction(
            down ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
        break;
    case Step::Wheel: {
        const QPoint at = area->viewport()->rect().center();
        QWheelEvent notch(at, area->viewport()->mapToGlobal(at), QPoint(),
            QPoint(
                0, down ? -QWheelEvent::DefaultDeltasPerStep : QWheelEvent::DefaultDeltasPerStep),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(area->viewport(), &notch);
        break;
    }
    case Step::Page:
        bar->triggerAction(
            down ? QAbstractSlider::SliderPageStepAdd : QAbstractSlider::SliderPageStepSub);
        break;
    }
    settle();
}

// Scrolls the plan down and up again, false where it did not show or is too short for the
// steps. Each way, a first round warms the caches up, as the cuts of the names it brings into
// sight; counted, the next round of steps is counted under callgrind, else each step's processor
// time, in ns, is added to `times` for many rounds.
bool scrollDownAndUp(QDialog *plan, Step kind, bool counted, QVector<double> &times)
{
    // A plan not yet on the screen would paint nothing. What its opening posts lands before the
    // steps: the repaints it asks for after its first paint among them.
    const bool shown = QTest::qWaitForWindowExposed(plan);
    for (int round = 0; round < 3; ++round)
        settle();
    auto *area = plan->findChild<QScrollArea *>();
    QScrollBar *bar = area ? area->verticalScrollBar() : nullptr;
    const int eachWay = stepsDown(kind);
    const bool scrolled = shown && bar && bar->maximum() >= eachWay * stepLength(*bar, kind);
    for (int round = 0; scrolled && round < (counted ? 2 : 1 + TimedRounds); ++round) {
        if (counted && round == 1)
            CALLGRIND_TOGGLE_COLLECT;
        for (int step = 0; step < 2 * eachWay; ++step) {
            const qint64 start = threadNanoseconds();
            takeStep(area, kind, step < eachWay);
            if (!counted && round > 0)
                times.append(double(threadNanoseconds() - start));
        }
        if (counted && round == 1)
            CALLGRIND_TOGGLE_COLLECT;
    }
    plan->reject();
    return scrolled;
}

struct Case
{
    QString name;
    QString label;
    int heats = 0;
    bool alike = false;
    Step step = Step::Page;
};

QVector<Case> cases()
{
    const std::array<std::pair<Step, const char *>, 3> steps { { { Step::Line, "line" },
        { Step::Wheel, "wheel" }, { Step::Page, "page" } } };
    QVector<Case> all;
    for (const auto &step : steps) {
        for (const int heats : { 64, 128, 256 }) {
            for (const bool alike : { false, true }) {
                all.append({ QStringLiteral("%1-%2-%3")
                                 .arg(step.second)
                                 .arg(heats)
                                 .arg(alike ? "alike" : "ordinary"),
                    QStringLiteral("heat plan of %1 heats, %2, per %3 step")
                        .arg(heats)
                        .arg(alike ? "names differing at their end" : "ordinary names")
                        .arg(step.second),
                    heats, alike, step.first });
            }
        }
    }
    return all;
}

bool run(const Case &measured, bool counted, QVector<double> &times)
{
    const CQuietMessages quiet;
    const CTestScope scope;
    const CScreenSize screen(QSize(1920, 1080));
    CTournament tournament = plannedTournament(measured.heats, measured.alike);
    CTournamentHeatOverviewDialog plan;
    plan.setTournament(&tournament);
    bool scrolled = false;
    QTimer::singleShot(
        0, &plan, [&] { scrolled = scrollDownAndUp(&plan, measured.step, counted, times); });
    plan.showOverview();
    return scrolled;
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
        out << measured.label << ", microseconds (median)\t"
            << QString::number(median(times) / 1000, 'f', 1) << '\n';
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
        const double step = callgrindInstructions({ CallgrindOption, measured.name })
            / (2 * stepsDown(measured.step));
        QVector<double> times;
        if (step <= 0.0 || !run(measured, false, times)) {
            out << "valgrind not found, or its run failed or found no plan to scroll\n";
            return 1;
        }
        out << measured.label << ", instructions\t" << QString::number(step, 'f', 0) << '\n';
        printTime(measured, times);
    }
    return 0;
}
