/*
 * Checks the start phase objects. A start with no condition (flying start, an unknown start type,
 * training, qualifying) goes straight to green on setup. The timed start CRaceStartTimer counts
 * seconds on a one-second QTimer, lights five reds before the end of the count, then waits a
 * random delay to green. CStartRecorder turns UpdateLights and go into an ordered string list,
 * which each step takes and compares. Tests drive the countdown by invoking the timer slot
 * directly through tick() and read the current wait from the object's QTimer child, so no real
 * time passes. delayToGreen is checked as a function of its bounds and a random draw.
 */
#include "CRaceSettings.h"
#include "CRaceStart.h"
#include "CRaceStartTimer.h"
#include "TestRegistry.h"

#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Light states as the UpdateLights signal carries them, kept as strings so a whole recorded
// sequence compares as one QStringList; Go marks the go signal among them.
const QString Off = QStringLiteral("7");
const QString Red = QStringLiteral("8");
const QString Green = QStringLiteral("9");
const QString Go = QStringLiteral("go");

// Light states and go in the order the start condition gives them.
class CStartRecorder
{
public:
    // Events are appended in emission order. The go entry is judged at the moment of emission, so
    // a go sent before isStarted() turns true is recorded as a different string and fails the
    // comparison.
    explicit CStartRecorder(CRaceStart *start)
    {
        QObject::connect(start, &CRaceStart::UpdateLights,
            [this](int state) { events << QString::number(state); });
        // Receivers of go must already find the phase started.
        QObject::connect(start, &CRaceStart::go, [this, start] {
            events << (start->isStarted() ? Go : QStringLiteral("go while not started"));
        });
    }

    // Returns everything recorded since the last take and empties the list, so each comparison
    // sees only the events of the step just done.
    QStringList take()
    {
        const QStringList taken = events;
        events.clear();
        return taken;
    }

private:
    QStringList events;
};

// Settings that createRaceStart turns into a CRaceStartTimer with the given count and the bounds
// of the random delay to green.
CRaceSettings timedStartSettings(
    const QTime &startDelay, quint32 minimumDelay, quint32 maximumDelay)
{
    CRaceSettings settings;
    settings.setStartType(CRaceSettings::TimedStart);
    settings.setStartDelay(startDelay);
    settings.setStartLightsMinDelay(minimumDelay);
    settings.setStartLightsMaxDelay(maximumDelay);
    return settings;
}

// findChild returns the first QTimer child, so the helpers rely on the countdown timer being the
// only one. Its interval shows the current wait: 1000 while counting, the drawn delay on the last
// second.
QTimer *countdownTimer(CRaceStart *start)
{
    return start->findChild<QTimer *>();
}

// Calls the timer slot by name through the meta-object, so a test steps the countdown without
// waiting real seconds. QVERIFY fails the test if no such invokable method exists.
void tick(CRaceStart *start)
{
    QVERIFY(QMetaObject::invokeMethod(start, "vStartTimerEventOccured"));
}

} // namespace

using RaceStartFactory = std::function<CRaceStart *()>;
// QTest can store the std::function factory column only once it is a registered metatype.
Q_DECLARE_METATYPE(RaceStartFactory)

class TestRaceStart : public QObject
{
    Q_OBJECT

private slots:
    void flyingStarts_data();
    void flyingStarts();
    void timedStartLightSequence_data();
    void timedStartLightSequence();
    void timedStartLogsItsCountdown();
    void delayToGreen_data();
    void delayToGreen();
    void delayToGreenFromImportedSettings_data();
    void delayToGreenFromImportedSettings();
    void stopEndsTheCountdown();
    void timedStartDescription();
};

void TestRaceStart::flyingStarts_data()
{
    QTest::addColumn<RaceStartFactory>("factory");
    QTest::addColumn<QString>("className");

    CRaceSettings flying;
    flying.setStartType(CRaceSettings::FlyingStart);
    CRaceSettings unknownType;
    // 7 is none of the named start types; its row expects the same no-condition start as a flying
    // start.
    unknownType.setStartType(7);
    QTest::newRow("race, flying start")
        << RaceStartFactory([flying] { return createRaceStart(flying); })
        << "CRaceStartNoCondition";
    QTest::newRow("race, unknown start type")
        << RaceStartFactory([unknownType] { return createRaceStart(unknownType); })
        << "CRaceStartNoCondition";
    QTest::newRow("training") << RaceStartFactory(createTrainingStart)
                              << "CTrainingStartNoCondition";
    QTest::newRow("qualifying") << RaceStartFactory(createQualifyingStart)
                                << "CQualifyingStartNoCondition";
}

void TestRaceStart::flyingStarts()
{
    QFETCH(RaceStartFactory, factory);
    QFETCH(QString, className);

    std::unique_ptr<CRaceStart> start(factory());
    QCOMPARE(start->metaObject()->className(), className);
    QCOMPARE(start->description(), QStringLiteral("fliegender Start"));
    QVERIFY(!start->isStarted());

    CStartRecorder recorder(start.get());
    // Without a condition, setup alone starts the phase: Off, then go, then Green, with no tick
    // needed.
    start->setup();
    QCOMPARE(recorder.take(), (QStringList { Off, Go, Green }));
    QVERIFY(start->isStarted());
    start->stop();
    QVERIFY(!start->isStarted());
    // After stop the same object can be set up again and gives the identical sequence.
    start->setup();
    QCOMPARE(recorder.take(), (QStringList { Off, Go, Green }));
}

void TestRaceStart::timedStartLightSequence_data()
{
    QTest::addColumn<QTime>("startDelay");
    QTest::addColumn<int>("secondsToStart");

    // The count is the delay's minutes and seconds with 5 as the floor: 3 s and an invalid time
    // both give 5, one minute gives 60, and 2:01:05.900 gives 65 because hours and milliseconds
    // drop out.
    QTest::newRow("no delay gives the five red lights") << QTime(0, 0) << 5;
    QTest::newRow("invalid delay") << QTime() << 5;
    QTest::newRow("3 s") << QTime(0, 0, 3) << 5;
    QTest::newRow("5 s") << QTime(0, 0, 5) << 5;
    QTest::newRow("6 s") << QTime(0, 0, 6) << 6;
    QTest::newRow("10 s") << QTime(0, 0, 10) << 10;
    QTest::newRow("one minute") << QTime(0, 1, 0) << 60;
    QTest::newRow("hours and milliseconds are ignored") << QTime(2, 1, 5, 900) << 65;
}

void TestRaceStart::timedStartLightSequence()
{
    QFETCH(QTime, startDelay);
    QFETCH(int, secondsToStart);

    // Equal bounds of 2000 fix the delay to green, so the random source's 12345 cannot change the
    // interval checked below.
    CRaceStartTimer start(startDelay, 2000, 2000, [] { return 12345; });
    CStartRecorder recorder(&start);
    start.setup();
    QTimer *timer = countdownTimer(&start);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    // Only a count of five or less shows its first red at setup, so every row ends with five reds:
    // with 5, one at setup and four on ticks; with 6, none at setup and five on ticks.
    QStringList atSetup { Off };
    if (secondsToStart <= 5)
        atSetup << Red;
    QCOMPARE(recorder.take(), atSetup);

    // One tick per second; the red lights fill the last five seconds before the wait.
    for (int second = 1; second < secondsToStart; ++second) {
        tick(&start);
        const int left = secondsToStart - second;
        QCOMPARE(recorder.take(), left <= 5 ? QStringList { Red } : QStringList {});
        // On the tick that leaves one second, the interval switches from 1000 to the delay to
        // green, here 2000.
        QCOMPARE(timer->interval(), left == 1 ? 2000 : 1000);
        QVERIFY(!start.isStarted());
    }
    // The tick after that wait ends the countdown: lights off, go, green, and the timer stops.
    tick(&start);
    QCOMPARE(recorder.take(), (QStringList { Off, Go, Green }));
    QVERIFY(start.isStarted());
    QVERIFY(!timer->isActive());
}

void TestRaceStart::timedStartLogsItsCountdown()
{
    // Random 0 picks the lower bound, so the logged time to green is 500.
    CRaceStartTimer start(QTime(0, 0, 6), 500, 2500, [] { return 0; });
    // QTest fails the test if an expected message never arrives, so these calls check that each
    // countdown step is logged with its remaining seconds.
    QTest::ignoreMessage(QtDebugMsg, "CRaceStartTimer::setup(): iSecondsToStart 6");
    start.setup();
    for (int left = 5; left >= 1; --left) {
        QTest::ignoreMessage(QtDebugMsg,
            qPrintable(
                QStringLiteral("CRaceStartTimer::vStartTimerEventOccured(): iSecondsToStart %1")
                    .arg(left)));
        if (left == 1)
            QTest::ignoreMessage(QtDebugMsg,
                "CRaceStartTimer::vStartTimerEventOccured(): Random time to green: 500");
        tick(&start);
    }
}

void TestRaceStart::delayToGreen_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("random");
    QTest::addColumn<int>("delay");

    // The rows fit min + random × (max − min) / 32767, truncated, with swapped bounds reordered
    // and a negative result raised to 0. Middle draw: 500 + 16384 × 2000 / 32767 = 1500.03 → 1500.
    // Two minutes: 16384 × 120000 / 32767 = 60001.8 → 60001. With −500..2500, 5461 gives −500 +
    // 499.99 → 0.
    QTest::newRow("lowest draw") << 500 << 2500 << 0 << 500;
    QTest::newRow("highest draw") << 500 << 2500 << 32767 << 2500;
    QTest::newRow("middle draw truncates") << 500 << 2500 << 16384 << 1500;
    QTest::newRow("equal bounds") << 2000 << 2000 << 20000 << 2000;
    QTest::newRow("swapped bounds, lowest") << 2500 << 500 << 0 << 500;
    QTest::newRow("swapped bounds, highest") << 2500 << 500 << 32767 << 2500;
    QTest::newRow("two minutes, highest") << 0 << 120000 << 32767 << 120000;
    QTest::newRow("two minutes, middle") << 0 << 120000 << 16384 << 60001;
    // The highest draw must reach INT_MAX exactly, so the scaling cannot be done in plain int
    // arithmetic without overflowing.
    QTest::newRow("largest bounds")
        << 0 << std::numeric_limits<int>::max() << 32767 << std::numeric_limits<int>::max();
    QTest::newRow("negative minimum, lowest") << -500 << 2500 << 0 << 0;
    QTest::newRow("negative minimum, just below zero") << -500 << 2500 << 5461 << 0;
    QTest::newRow("negative minimum, highest") << -500 << 2500 << 32767 << 2500;
    QTest::newRow("both negative") << -3000 << -1000 << 32767 << 0;
}

void TestRaceStart::delayToGreen()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, random);
    QFETCH(int, delay);

    // delayToGreen is static and takes the draw as a parameter, so the mapping is checked without
    // a timer or a random source.
    QCOMPARE(CRaceStartTimer::delayToGreen(minimum, maximum, random), delay);
}

void TestRaceStart::delayToGreenFromImportedSettings_data()
{
    QTest::addColumn<quint32>("minimum");
    QTest::addColumn<quint32>("maximum");
    QTest::addColumn<int>("shortest");
    QTest::addColumn<int>("longest");

    // With real random draws only a range can be checked: the shortest and longest delays the
    // reordered bounds allow.
    QTest::newRow("minimum above the maximum") << 3000u << 1000u << 1000 << 3000;
    // A settings file written with a negative delay reads back as a huge unsigned one.
    QTest::newRow("negative minimum") << quint32(-500) << 2500u << 0 << 2500;
}

void TestRaceStart::delayToGreenFromImportedSettings()
{
    QFETCH(quint32, minimum);
    QFETCH(quint32, maximum);
    QFETCH(int, shortest);
    QFETCH(int, longest);

    std::unique_ptr<CRaceStart> start(
        createRaceStart(timedStartSettings(QTime(0, 0), minimum, maximum)));
    QCOMPARE(start->metaObject()->className(), "CRaceStartTimer");
    // A zero start delay counts 5 seconds, so four ticks reach the last second, where the timer's
    // interval holds the drawn delay to green.
    start->setup();
    for (int left = 4; left >= 1; --left)
        tick(start.get());
    const int delay = countdownTimer(start.get())->interval();
    QVERIFY2(delay >= shortest && delay <= longest, qPrintable(QString::number(delay)));
}

void TestRaceStart::stopEndsTheCountdown()
{
    CRaceStartTimer start(QTime(0, 0, 10), 500, 2500, [] { return 0; });
    CStartRecorder recorder(&start);
    start.setup();
    tick(&start);
    tick(&start);
    // Stopping two seconds into a 10 s count must halt the timer and leave the phase not started.
    start.stop();
    QVERIFY(!countdownTimer(&start)->isActive());
    QVERIFY(!start.isStarted());

    // A new setup counts the whole delay again.
    recorder.take();
    start.setup();
    // A 10 s count shows no red at setup. Four ticks leave 9 to 6 seconds with no events, and the
    // fifth, at 5 left, brings the first red. That shows the count restarted from 10 rather than
    // going on from 8.
    QCOMPARE(recorder.take(), QStringList { Off });
    for (int second = 1; second < 5; ++second)
        tick(&start);
    QCOMPARE(recorder.take(), QStringList {});
    tick(&start);
    QCOMPARE(recorder.take(), QStringList { Red });
}

void TestRaceStart::timedStartDescription()
{
    std::unique_ptr<CRaceStart> start(
        createRaceStart(timedStartSettings(QTime(0, 1, 30), 500, 2500)));
    // A delay of one minute thirty is shown as mm:ss inside the description text.
    QCOMPARE(start->description(), QStringLiteral("Start nach 01:30 Minuten"));
}

TEMPOVIK_TEST(TestRaceStart)
#include "tst_racestart.moc"
