/*
 * Benchmark program: a CTempovikNetworkServer and a CTempovikNetworkClient run in one process on
 * the loopback address, and each race event's travel time is measured with one QElapsedTimer. Each
 * event carries its sequence number in its lap count, which indexes its send time in `sentAt`. On
 * arrival, the client's handler subtracts that send time and quits a QEventLoop. run() re-enters
 * the loop until every event sent so far has arrived.
 */
#include "CProgramSettings.h"
#include "CRaceEvent.h"
#include "CRaceSettings.h"
#include "CTempovikNetworkClient.h"
#include "CTempovikNetworkServer.h"
#include "CTestScope.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpSocket>
#include <QTextStream>

#include <algorithm>
#include <vector>

// How long a race event takes from the race PC's server to the display's client on the
// loopback address, sent one at a time and in bursts of eight. Not a test; run it by hand
// on a Release build.
namespace {

struct Latencies
{
    std::vector<qint64> microseconds;

    void print(const QString &title) const
    {
        std::vector<qint64> sorted = microseconds;
        std::sort(sorted.begin(), sorted.end());
        const auto at = [&sorted](double share) {
            // The percentile is the entry at share × size, clamped to the last one: of 10000
            // sorted times, the median is index 5000 and the 99th percentile index 9900.
            return sorted[std::min(sorted.size() - 1, size_t(share * double(sorted.size())))];
        };
        QTextStream(stdout) << title << ": " << sorted.size() << " events, median " << at(0.5)
                            << " us, 99th percentile " << at(0.99) << " us, maximum "
                            << sorted.back() << " us\n";
    }
};

// A free port, never the one a running race program listens on.
CProgramSettings settingsOnAnyPort()
{
    CProgramSettings settings;
    settings.setPort(0);
    return settings;
}

class CBench
{
public:
    CBench()
        : programSettings(settingsOnAnyPort())
        , server(&programSettings, &raceSettings, 0, QHostAddress(QHostAddress::LocalHost))
        , client(QStringLiteral("127.0.0.1:%1").arg(server.serverPort()), &displaySettings,
              &displayRace)
    {
        QObject::connect(
            &client, &CTempovikNetworkClient::RaceEventHappened, [this](const CRaceEvent &event) {
                // The lap count is the event's sequence number, which picks its send time.
                latencies.microseconds.push_back(
                    clock.nsecsElapsed() / 1000 - sentAt[size_t(event.getLaps())]);
                loop.quit();
            });
        QObject::connect(
            &client, &CTempovikNetworkClient::raceSettingsChanged, &loop, &QEventLoop::quit);
        // Blocks until the client's first raceSettingsChanged or race event quits the loop, so no
        // timing starts before the client has heard from the server.
        loop.exec();
        // The clock starts only after that wait, so no setup time enters a measurement.
        clock.start();
    }

    // A QTcpSocket child of the server is taken as the sign that a display connected.
    bool isConnected() const { return server.findChild<QTcpSocket *>() != nullptr; }

    Latencies run(int events, int burst)
    {
        latencies = Latencies();
        // One send time per event, indexed by sequence number.
        sentAt.assign(size_t(events), 0);
        CRaceEvent event(CRaceEvent::RaceMemberUpdate);
        event.setDriverName(QStringLiteral("Fahrer"));
        event.setCarName(QStringLiteral("Fahrzeug"));
        for (int next = 0; next < events;) {
            for (int i = 0; i < burst && next < events; ++i, ++next) {
                event.setLaps(next);
                sentAt[size_t(next)] = clock.nsecsElapsed() / 1000;
                server.HandleEventRace(event);
            }
            // Each loop.exec() returns after one arriving event, so this runs until every event
            // sent so far is in; with a burst of 8, eight are sent before any is awaited.
            while (latencies.microseconds.size() < size_t(next))
                loop.exec();
        }
        return latencies;
    }

private:
    CProgramSettings programSettings;
    CRaceSettings raceSettings;
    CProgramSettings displaySettings;
    CRaceSettings displayRace;
    CTempovikNetworkServer server;
    CTempovikNetworkClient client;
    QEventLoop loop;
    QElapsedTimer clock;
    std::vector<qint64> sentAt;
    Latencies latencies;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    CTestScope scope;
    CBench bench;
    // Without a connection no event would arrive and run() would wait forever, so the program ends
    // with exit code 1.
    if (!bench.isConnected())
        return 1;
    bench.run(10000, 1).print(QStringLiteral("singly"));
    bench.run(10000, 8).print(QStringLiteral("bursts of 8"));
    return 0;
}
