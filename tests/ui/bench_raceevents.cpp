#include "CRaceLogicHarness.h"
#include "CRacewayIoEvent.h"
#include "CallgrindCount.h"
#include "MainDialogFixture.h"

#include <QApplication>
#include <QTest>
#include <QTextStream>

#include <valgrind/callgrind.h>

// What it costs to show a race event on the race screen: a race on eight lanes of the parallel
// port, the field crossing the line again and again as bursts of eight raw input words, one
// lane's sensor in each, each set answered by the race events of its lanes. The race screen is
// shown (offscreen) and takes every race event as the program wires it; the baseline is the same
// engine on the same sets with no screen. Both are counted in instructions under callgrind, in
// a run of this program of their own; what the screen adds, divided by the race events, is what
// one displayed event costs. Painting is left out: the window paints once per pass of the event
// loop, whatever the number of events before it. Not a test; run it by hand on a Release build.

namespace {

constexpr int Lanes = 8;
constexpr int Sets = 4000;
constexpr quint32 BurstInterval = 4000;
constexpr quint32 CarInterval = 7;

const QString CallgrindOption = QStringLiteral("--callgrind");
const QString WithScreen = QStringLiteral("screen");
const QString EngineAlone = QStringLiteral("engine");

// The race engine in a quick race, with or without the race screen wired to it.
class Traffic
{
public:
    explicit Traffic(bool shown)
        : fixture(CRaceLogicHarness::raceway(Lanes, CRaceLogicHarness::NoFeatures))
    {
        if (shown) {
            fixture.connectRaceLogic();
            fixture.window->show();
            if (!QTest::qWaitForWindowExposed(fixture.window.get()))
                qWarning("bench_raceevents: the race screen did not show");
        }
        QObject::connect(&fixture.harness.logic(), &CRaceLogic::RaceEventHappened,
            [this](const CRaceEvent &) { ++events; });
        fixture.harness.logic().vStartQuickRace(&fixture.harness.race());
        // Every lane starts its first lap.
        burst();
        // Shown, the screen paints no more while the sets are counted.
        fixture.window->setUpdatesEnabled(false);
    }

    void run(int sets)
    {
        for (int set = 0; set < sets; set += Lanes)
            burst();
    }

    qint64 events = 0;

private:
    void burst()
    {
        CRacewayIo *port = fixture.harness.racewayIo();
        ++bursts;
        for (int lane = 0; lane < Lanes; ++lane) {
            auto *event = new CRacewayIoEvent;
            event->raw = 1u << lane;
            event->time = quint32(bursts) * BurstInterval + quint32(lane) * CarInterval;
            QCoreApplication::postEvent(port, event);
        }
        // The raw words, then the sets their decoding posted.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
    }

    MainDialogFixture fixture;
    int bursts = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Every raceway made on the way describes its port; only the figures are of interest.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtDebugMsg)
            QTextStream(stderr) << message << '\n';
    });
    const QStringList arguments = application.arguments();
    if (arguments.size() == 3 && arguments.at(1) == CallgrindOption) {
        Traffic traffic(arguments.at(2) == WithScreen);
        traffic.run(Lanes * 16);
        CALLGRIND_TOGGLE_COLLECT;
        traffic.run(Sets);
        CALLGRIND_TOGGLE_COLLECT;
        return 0;
    }

    QTextStream out(stdout);
    qint64 events = 0;
    {
        Traffic counted(false);
        const qint64 before = counted.events;
        counted.run(Sets);
        events = counted.events - before;
    }
    const double shown = callgrindInstructions({ CallgrindOption, WithScreen });
    const double alone = callgrindInstructions({ CallgrindOption, EngineAlone });
    if (shown <= 0.0 || alone <= 0.0 || events == 0) {
        out << "valgrind not found or its run failed\n";
        return 1;
    }
    out << QString::asprintf(
        "%d sets of %d lanes, %lld race events, instructions under callgrind:\n", Sets, Lanes,
        events);
    out << QString::asprintf("  engine alone        %10.0f per event\n", alone / events);
    out << QString::asprintf("  race screen shown   %10.0f per event\n", shown / events);
    out << QString::asprintf(
        "  a displayed event   %10.0f (the screen's share, ratio to the engine's %.2f)\n",
        (shown - alone) / events, (shown - alone) / alone);
    return 0;
}
