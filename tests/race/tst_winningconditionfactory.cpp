/*
 * Checks that each WinningConditionChoice creates a condition that describes itself in German and,
 * while an EnglishTexts object exists, in English. Also checks that the time texts used in result
 * texts write milliseconds as minutes, seconds and milliseconds. The description cases create the
 * condition without lanes and require it to have no parent. The time cases reach durationText and
 * timeText of CWinningCondition through a subclass whose using declarations make them public. When
 * the duration fits within one day, both functions are compared against the same expected text.
 */
#include "EnglishTexts.h"
#include "TestRegistry.h"
#include "WinningConditionChoice.h"

#include <QtTest>

// The race settings choose the race's condition; training and qualifying have fixed ones. Each
// names itself for the race information and the result sheet.
class TestWinningConditionFactory : public QObject
{
    Q_OBJECT

private slots:
    void describesTheChosenCondition_data();
    void describesTheChosenCondition();
};

void TestWinningConditionFactory::describesTheChosenCondition_data()
{
    QTest::addColumn<WinningConditionChoice>("choice");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("english");

    QTest::newRow("0") << raceCondition(0) << "Keine Siegbedingung"
                       << "No winning condition";
    QTest::newRow("1") << raceCondition(1)
                       << "Die meisten gefahrenen Runden bzw. Rundenlimit als erster erreicht"
                       << "Most laps driven or first to reach the lap limit";
    QTest::newRow("2") << raceCondition(2) << "schnellste Runde"
                       << "fastest lap";
    QTest::newRow("3") << raceCondition(3) << "geringste Durchschnittszeit"
                       << "lowest average lap time";
    // The target is written as minutes, seconds and milliseconds: 10000 ms reads 00:10:000, and
    // 61234 ms reads 01:01:234.
    QTest::newRow("4") << raceCondition(4, 10000) << "am nächsten an Zielzeit 00:10:000"
                       << "closest to target time 00:10:000";
    QTest::newRow("5") << raceCondition(5, 61234)
                       << "Durchschnittszeit am nächsten an Zielzeit 01:01:234"
                       << "average lap time closest to target time 01:01:234";
    // With a target, the text names only the target and not the two laps to ignore.
    QTest::newRow("6 with target")
        << raceCondition(6, 10000, 2, true) << "Rundenzeit möglichst nahe an der Zielzeit 00:10:000"
        << "Lap times as close as possible to the target time 00:10:000";
    QTest::newRow("6 ignoring laps") << raceCondition(6, 10000, 2)
                                     << "Konstanteste Rundenzeit, die schlechtesten 2 Runden "
                                        "ignorieren"
                                     << "Most consistent lap times, ignoring the worst 2 laps";
    // One lap to ignore takes the singular wording, and zero laps drops the clause altogether.
    QTest::newRow("6 ignoring a lap")
        << raceCondition(6, 10000, 1)
        << "Konstanteste Rundenzeit, die schlechteste 1 Runde ignorieren"
        << "Most consistent lap times, ignoring the worst 1 lap";
    QTest::newRow("6 keeping every lap") << raceCondition(6, 10000, 0) << "Konstanteste Rundenzeit"
                                         << "Most consistent lap times";
    // Codes outside the known range, such as 7 and -1, fall back to no winning condition, as code
    // 0 does.
    QTest::newRow("7 is none") << raceCondition(7) << "Keine Siegbedingung"
                               << "No winning condition";
    QTest::newRow("-1 is none") << raceCondition(-1) << "Keine Siegbedingung"
                                << "No winning condition";
    QTest::newRow("training") << phaseCondition(WinningConditionChoice::Training)
                              << "Keine Siegbedingung"
                              << "No winning condition";
    QTest::newRow("qualifying") << phaseCondition(WinningConditionChoice::Qualifying)
                                << "schnellste Runde"
                                << "fastest lap";
}

// The description is read once in German and once while inEnglish exists.
void TestWinningConditionFactory::describesTheChosenCondition()
{
    QFETCH(WinningConditionChoice, choice);
    QFETCH(QString, description);
    QFETCH(QString, english);

    const auto condition = choice.create();
    QCOMPARE(condition->description(), description);
    QCOMPARE(condition->parent(), nullptr);

    EnglishTexts inEnglish;
    QVERIFY(inEnglish.isLoaded());
    QCOMPARE(condition->description(), english);
}

TEMPOVIK_TEST(TestWinningConditionFactory)

namespace {

// Opens the family's time texts to the test.
class TimeTexts : public CWinningCondition
{
public:
    using CWinningCondition::durationText;
    using CWinningCondition::timeText;
    // Empty overrides; only the two static time functions opened by the using declarations are
    // called.
    void update() override { }
    QString description() const override { return QString(); }
};

} // namespace

// Result texts write lap times as the lane displays, the summary and the fastest-lap list do.
class TestWinningConditionTimes : public QObject
{
    Q_OBJECT

private slots:
    void readAsOnTheLaneDisplays_data();
    void readAsOnTheLaneDisplays();
};

// Each row pairs a duration in milliseconds with the text expected from both functions.
void TestWinningConditionTimes::readAsOnTheLaneDisplays_data()
{
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << qint64(0) << "00:00:000";
    QTest::newRow("a minute and more") << qint64(61234) << "01:01:234";
    // Minutes are not wrapped into hours: 3725000 ms is 62 minutes and 5 seconds.
    QTest::newRow("an hour and more: minutes carry the hour") << qint64(3725000) << "62:05:000";
    // 90000001 ms is 1500 minutes and 1 ms, beyond the one day a QTime can hold, so only
    // durationText is checked.
    QTest::newRow("beyond a day") << qint64(90000001) << "1500:00:001";
    // A negative duration reads as zero.
    QTest::newRow("negative") << qint64(-1000) << "00:00:000";
}

void TestWinningConditionTimes::readAsOnTheLaneDisplays()
{
    QFETCH(qint64, milliseconds);
    QFETCH(QString, text);

    QCOMPARE(TimeTexts::durationText(milliseconds), text);
    // The same time held as a time of day, as the lanes keep best and average laps.
    if (milliseconds >= 0 && milliseconds < 24 * 3600 * 1000)
        QCOMPARE(TimeTexts::timeText(QTime::fromMSecsSinceStartOfDay(int(milliseconds))), text);
}

TEMPOVIK_TEST(TestWinningConditionTimes)
#include "tst_winningconditionfactory.moc"
