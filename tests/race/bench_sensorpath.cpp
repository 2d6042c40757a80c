#include "CRaceLogicHarness.h"
#include "CRacewayIoEvent.h"
#include "CallgrindCount.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QVector>

#include <valgrind/callgrind.h>

#include <algorithm>
#include <functional>

// How long a sensor set takes from the hardware to the screen: a race on eight lanes of the
// parallel port, the field crossing the line again and again as bursts of eight raw input words
// posted back to back, one lane's sensor in each. Each set's time runs from posting its raw
// word to its lane's race event, so a set late in a burst waits for those before it.
//
// The baseline is what the event loop alone costs for the same traffic: per set, an empty
// event posted to a first object and dispatched, which posts a second empty event to another
// object, dispatched as well (as the interface posts the decoded set to the race logic). Both
// run in the same process, in turns, so the ratios hold on a loaded machine. Posting wakes the
// event dispatcher each time, which with the GLib dispatcher is a system call per event; run it
// with QT_NO_GLIB=1 to compare.
//
// As a figure free of noise, the program runs itself under callgrind, when valgrind is
// installed, and prints the instructions per set of both. Not a test; run it by hand on a
// Release build.

namespace {

constexpr int Lanes = 8;
constexpr int Sets = 100000;
constexpr int CallgrindSets = 4000;
constexpr int Rounds = 5;
// Each lane passes once per burst, far above any minimum lap time.
constexpr quint32 BurstInterval = 4000;
constexpr quint32 CarInterval = 7;

const QString CallgrindOption = QStringLiteral("--callgrind");

// Sorts the samples; the value below which the given percentage of them lie, in us.
double percentile(QVector<qint64> &samples, int percent)
{
    std::sort(samples.begin(), samples.end());
    return samples.at(samples.size() * percent / 100) / 1000.0;
}

// Times from posting each set to its end, measured over bursts of Lanes sets. post(set,
// number, lane) posts the set; the traffic marks a set's end by calling done().
class Latencies
{
public:
    explicit Latencies(int sets) : postedAt(sets)
    {
        samples.reserve(sets);
        clock.start();
    }

    void post(int set) { postedAt[set] = clock.nsecsElapsed(); }
    void done() { samples << clock.nsecsElapsed() - postedAt.at(samples.size()); }
    int count() const { return samples.size(); }
    double p50() { return percentile(samples, 50); }
    double p99() { return percentile(samples, 99); }

private:
    QElapsedTimer clock;
    QVector<qint64> postedAt;
    QVector<qint64> samples;
};

// Delivers the posted events as the event loop does, all at once, so that the queue is
// cleared of what was delivered: first the raw words, then what their handling posted.
void deliver()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
}

// The real path: raw words to the parallel port interface, decoded sensor sets to the race
// logic, race events out of it.
class SensorPath
{
public:
    SensorPath()
        : harness(CRaceLogicHarness::raceway(Lanes, CRaceLogicHarness::NoFeatures))
    {
        harness.logic().vStartQuickRace(&harness.race());
        QObject::connect(&harness.logic(), &CRaceLogic::RaceEventHappened,
            [this](const CRaceEvent &event) {
                ++events;
                // A set ends with its lane's lap; other lanes may follow with a new position.
                if (latencies && event.getType() == CRaceEvent::RaceMemberUpdate
                    && event.getUpdateType() != CRaceLogic::Refresh
                    && event.getTrack() == latencies->count() % Lanes)
                    latencies->done();
            });
        // Every lane starts its first lap.
        burst(0);
    }

    void run(int sets, Latencies *measured)
    {
        latencies = measured;
        for (int set = 0; set < sets; set += Lanes)
            burst(++bursts, set);
        latencies = nullptr;
    }

    // Laps not counted over all bursts; 0 when every pass counted.
    int lost()
    {
        int lost = 0;
        for (int lane = 0; lane < Lanes; ++lane)
            lost += bursts - harness.race().getRaceMember(lane).getLapCount();
        return lost;
    }

    qint64 events = 0;

private:
    void burst(int number, int firstSet = 0)
    {
        CRacewayIo *port = harness.racewayIo();
        for (int lane = 0; lane < Lanes; ++lane) {
            auto *event = new CRacewayIoEvent;
            event->raw = 1u << lane;
            event->time = quint32(number + 1) * BurstInterval + quint32(lane) * CarInterval;
            if (latencies)
                latencies->post(firstSet + lane);
            QCoreApplication::postEvent(port, event);
        }
        deliver();
    }

    CRaceLogicHarness harness;
    Latencies *latencies = nullptr;
    int bursts = 0;
};

// The baseline: the same posts and dispatches of empty events.
class EmptyEvents
{
public:
    EmptyEvents() : first([this] { QCoreApplication::postEvent(&second, new QEvent(Type)); }),
                    second([this] {
                        if (latencies)
                            latencies->done();
                    })
    {
    }

    void run(int sets, Latencies *measured)
    {
        latencies = measured;
        for (int set = 0; set < sets; set += Lanes) {
            for (int lane = 0; lane < Lanes; ++lane) {
                if (latencies)
                    latencies->post(set + lane);
                QCoreApplication::postEvent(&first, new QEvent(Type));
            }
            deliver();
        }
        latencies = nullptr;
    }

private:
    static constexpr QEvent::Type Type = QEvent::User;

    class Receiver : public QObject
    {
    public:
        explicit Receiver(std::function<void()> onEvent) : onEvent(std::move(onEvent)) { }
        bool event(QEvent *event) override
        {
            if (event->type() != Type)
                return QObject::event(event);
            onEvent();
            return true;
        }

    private:
        std::function<void()> onEvent;
    };

    Latencies *latencies = nullptr;
    Receiver first;
    Receiver second;
};

struct Figures
{
    double p50 = 0.0;
    double p99 = 0.0;
};

template <typename Traffic>
Figures timed(Traffic &traffic, int sets)
{
    Latencies latencies(sets);
    traffic.run(sets, &latencies);
    if (latencies.count() != sets)
        return {};
    return { latencies.p50(), latencies.p99() };
}

// Run under callgrind with collection off: collects over the measured sets of one traffic.
template <typename Traffic>
void collected(Traffic &traffic)
{
    traffic.run(Lanes * 16, nullptr);
    CALLGRIND_TOGGLE_COLLECT;
    traffic.run(CallgrindSets, nullptr);
    CALLGRIND_TOGGLE_COLLECT;
}

// The instructions per set of the traffic named, as this program run under callgrind counts
// them; 0 when valgrind is missing or the run failed.
double instructionsPerSet(const QString &traffic)
{
    return callgrindInstructions({ CallgrindOption, traffic }) / CallgrindSets;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() == 3 && arguments.at(1) == CallgrindOption) {
        if (arguments.at(2) == QLatin1String("path")) {
            SensorPath path;
            collected(path);
        } else {
            EmptyEvents baseline;
            collected(baseline);
        }
        return 0;
    }

    QTextStream out(stdout);
    SensorPath path;
    EmptyEvents baseline;
    // In turns, so that both see the same load; the medians of the rounds count.
    QVector<qint64> pathP50, pathP99, baseP50, baseP99;
    const auto add = [](QVector<qint64> &to, double us) { to << qint64(us * 1000.0); };
    bool complete = true;
    for (int round = 0; round < Rounds; ++round) {
        const Figures real = timed(path, Sets / Rounds);
        const Figures bare = timed(baseline, Sets / Rounds);
        complete = complete && real.p50 > 0.0 && bare.p50 > 0.0;
        add(pathP50, real.p50);
        add(pathP99, real.p99);
        add(baseP50, bare.p50);
        add(baseP99, bare.p99);
    }
    const int lost = path.lost();
    out << "sets: " << Sets << " in " << Rounds << " rounds, race events: " << path.events
        << ", laps lost: " << lost << (complete ? "" : ", sets without their event!") << "\n";

    const double p50 = percentile(pathP50, 50), p99 = percentile(pathP99, 50);
    const double bareP50 = percentile(baseP50, 50), bareP99 = percentile(baseP99, 50);
    out << "posting a raw input word to its lane's race event (median of the rounds):\n";
    out << QString::asprintf("  sensor path  p50 %8.2f us   p99 %8.2f us\n", p50, p99);
    out << QString::asprintf("  empty events p50 %8.2f us   p99 %8.2f us\n", bareP50, bareP99);
    out << QString::asprintf("  ratio        p50 %8.2f      p99 %8.2f\n", p50 / bareP50,
        p99 / bareP99);
    out.flush();

    const double instructions = instructionsPerSet(QStringLiteral("path"));
    const double bareInstructions = instructionsPerSet(QStringLiteral("baseline"));
    if (instructions > 0.0 && bareInstructions > 0.0)
        out << QString::asprintf("instructions per set under callgrind (%d sets of %d lanes): "
                                 "sensor path %.0f, empty events %.0f, ratio %.2f\n",
            CallgrindSets, Lanes, instructions, bareInstructions,
            instructions / bareInstructions);
    else
        out << "instructions per set: valgrind not found or its run failed\n";
    return complete && lost == 0 ? 0 : 1;
}
