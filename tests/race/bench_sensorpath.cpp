#include "CRaceLogicHarness.h"
#include "CRacewayIoEvent.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <numeric>

// How long a sensor set takes from the hardware to the screen: a race on eight lanes of the
// parallel port, the field crossing the line again and again as bursts of eight raw input words
// posted back to back, one lane's sensor in each. Each set's time runs from posting its raw
// word to the race event of its last lane, so a set late in a burst waits for those before it.
// Beside it, the median time per burst of each stage: posting the eight raw words, decoding them
// (which posts the sensor sets), and the race logic's handling of the sets. Posting wakes the
// event dispatcher each time, which with the GLib dispatcher is a system call per event; run it
// with QT_NO_GLIB=1 to compare. Not a test; run it by hand on a Release build.

namespace {

constexpr int Lanes = 8;
constexpr int Sets = 100000;
constexpr int Bursts = Sets / Lanes;
// Each lane passes once per burst, far above any minimum lap time.
constexpr quint32 BurstInterval = 4000;
constexpr quint32 CarInterval = 7;

// Sorts the samples; the value below which the given percentage of them lie, in us.
double percentile(QVector<qint64> &samples, int percent)
{
    std::sort(samples.begin(), samples.end());
    return samples.at(samples.size() * percent / 100) / 1000.0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);

    CRaceLogicHarness harness(CRaceLogicHarness::raceway(Lanes, CRaceLogicHarness::NoFeatures));
    CRaceLogic &logic = harness.logic();
    logic.vStartQuickRace(&harness.race());
    CRacewayIo *port = harness.racewayIo();

    QElapsedTimer clock;
    clock.start();
    QVector<qint64> postedAt(Sets);
    QVector<qint64> latencies;
    latencies.reserve(Sets);
    QVector<qint64> posting;
    QVector<qint64> decoding;
    QVector<qint64> handling;
    int measuredSet = 0;
    int eventsOfSet = 0;
    qint64 events = 0;
    bool measuring = false;
    QObject::connect(&logic, &CRaceLogic::RaceEventHappened, [&](const CRaceEvent &) {
        if (!measuring)
            return;
        ++events;
        if (++eventsOfSet < Lanes)
            return;
        eventsOfSet = 0;
        latencies << clock.nsecsElapsed() - postedAt.at(measuredSet++);
    });

    const auto burst = [&](int number, bool measured) {
        const qint64 start = clock.nsecsElapsed();
        for (int lane = 0; lane < Lanes; ++lane) {
            auto *event = new CRacewayIoEvent;
            event->raw = 1u << lane;
            event->time = quint32(number + 1) * BurstInterval + quint32(lane) * CarInterval;
            if (measured)
                postedAt[(number - 1) * Lanes + lane] = clock.nsecsElapsed();
            QCoreApplication::postEvent(port, event);
        }
        // The interface decodes the raw words and posts the sensor sets, which the race
        // logic then takes in the order they came. Delivered as the event loop does, all at
        // once, so that the queue is cleared of what was delivered.
        const qint64 posted = clock.nsecsElapsed();
        QCoreApplication::sendPostedEvents();
        const qint64 decoded = clock.nsecsElapsed();
        QCoreApplication::sendPostedEvents();
        if (measured) {
            posting << posted - start;
            decoding << decoded - posted;
            handling << clock.nsecsElapsed() - decoded;
        }
    };

    // Every lane starts its first lap and runs: from then on each set yields one race event per
    // lane and no more.
    burst(0, false);
    measuring = true;
    for (int number = 1; number <= Bursts; ++number)
        burst(number, true);
    measuring = false;

    int lost = 0;
    for (int lane = 0; lane < Lanes; ++lane)
        lost += Bursts - harness.race().getRaceMember(lane).getLapCount();
    logic.vStop();

    const double mean
        = std::accumulate(latencies.cbegin(), latencies.cend(), 0.0) / latencies.size() / 1000.0;
    out << "sets: " << latencies.size() << " of " << Sets << ", race events: " << events
        << ", laps lost: " << lost << "\n";
    out << "posting a raw input word to the last lane's race event of its set:\n";
    out << QString::asprintf("  mean %.2f us, median %.2f us, p90 %.2f us, p99 %.2f us\n", mean,
        percentile(latencies, 50), percentile(latencies, 90), percentile(latencies, 99));
    out << QString::asprintf("median per burst of eight: posting %.2f us, decoding %.2f us, "
                             "race logic %.2f us\n",
        percentile(posting, 50), percentile(decoding, 50), percentile(handling, 50));
    return latencies.size() == Sets && events == qint64(Sets) * Lanes && lost == 0 ? 0 : 1;
}
