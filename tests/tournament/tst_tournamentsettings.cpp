/*
 * Checks how CTournamentSettings is written to and read from a QJsonObject. A helper fills every
 * field with a value that differs from the defaults. The tests then compare the exact JSON text,
 * the round trip through fromJson, the defaults, and what an empty or wrongly typed object reads
 * as.
 */
#include "CTournamentSettings.h"
#include "TestRegistry.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

// Gives each field a value other than its default. The sequence strings hold spaces, empty entries
// and a non-number, so the test shows they are stored as given, not parsed.
CTournamentSettings settingsWithEveryFieldSet()
{
    CTournamentSettings settings;
    settings.setTournamentMode(CTournamentSettings::Sprint);
    settings.setSlotShiftSequence(QStringLiteral(" 1, 3,x,,2 "));
    settings.setFixedCarPerSlot(true);
    settings.setPointDistribution(QStringLiteral("10, 8,,0,6"));
    settings.setExtraPointsLowestAverage(3);
    settings.setExtraPointsFastestLapTime(4);
    settings.setExtraPointsMostConsistentLapTimes(5);
    settings.setUseAutomaticHeatTransition(true);
    // A time of 1 minute 40 seconds, which must appear in the JSON as "01:40".
    settings.setAutomaticHeatTransitionTime(QTime(0, 1, 40));
    return settings;
}

} // namespace

// The tournament settings' JSON form: its keys, defaults, and what a missing or mistyped key
// reads as.
class TestTournamentSettings : public QObject
{
    Q_OBJECT

private slots:
    void jsonHoldsEveryFieldUnderItsKey();
    void defaultsSurviveTheRoundTrip();
    void missingOrMistypedKeysReadAsZero();
    void transitionTimeKeepsMinutesAndSeconds();
};

void TestTournamentSettings::jsonHoldsEveryFieldUnderItsKey()
{
    const QJsonObject object = settingsWithEveryFieldSet().toJson();
    // The keys come out in alphabetical order in the compact text. The Sprint mode is written as
    // the number 3, and the strings appear exactly as they were set.
    QCOMPARE(QJsonDocument(object).toJson(QJsonDocument::Compact),
        QByteArray("{\"automaticHeatTransitionTime\":\"01:40\",\"extraPointsFastestLapTime\":4,"
                   "\"extraPointsLowestAverage\":3,\"extraPointsMostConsistentLapTimes\":5,"
                   "\"fixedCarPerSlot\":true,\"pointDistribution\":\"10, 8,,0,6\","
                   "\"slotShiftSequence\":\" 1, 3,x,,2 \",\"tournamentMode\":3,"
                   "\"useAutomaticHeatTransition\":true}"));
    // Reading the object back and writing it again must give the same object.
    QCOMPARE(CTournamentSettings::fromJson(object).toJson(), object);
}

void TestTournamentSettings::defaultsSurviveTheRoundTrip()
{
    CTournamentSettings changed = settingsWithEveryFieldSet();
    // setDefaults must undo every change the helper made, so that the JSON matches a freshly
    // constructed object.
    changed.setDefaults();
    const QJsonObject defaults = CTournamentSettings().toJson();
    QCOMPARE(changed.toJson(), defaults);
    const CTournamentSettings read = CTournamentSettings::fromJson(defaults);
    QCOMPARE(read.toJson(), defaults);
    QCOMPARE(read.getPointDistribution(), QStringLiteral("25,18,15,12,10,8,6,4,2,1"));
    QCOMPARE(read.getAutomaticHeatTransitionTime(), QTime(0, 0, 30));
}

void TestTournamentSettings::missingOrMistypedKeysReadAsZero()
{
    const CTournamentSettings empty = CTournamentSettings::fromJson(QJsonObject());
    QCOMPARE(empty.getTournamentMode(), 0);
    QCOMPARE(empty.getSlotShiftSequence(), QString());
    QCOMPARE(empty.getFixedCarPerSlot(), false);
    QCOMPARE(empty.getUseAutomaticHeatTransition(), false);
    QVERIFY(!empty.getAutomaticHeatTransitionTime().isValid());
    QCOMPARE(empty.getPointDistribution(), QString());
    QCOMPARE(empty.getExtraPointsLowestAverage(), 0);
    QCOMPARE(empty.getExtraPointsFastestLapTime(), 0);
    QCOMPARE(empty.getExtraPointsMostConsistentLapTimes(), 0);

    // Each value has the wrong JSON type or form for its key: "3" is a string, 1 is not a bool,
    // and "1:5" has single digits. None of them is converted; each reads as 0, false or an invalid
    // time.
    const CTournamentSettings mistyped = CTournamentSettings::fromJson({ { "tournamentMode", "3" },
        { "fixedCarPerSlot", 1 }, { "automaticHeatTransitionTime", "1:5" } });
    QCOMPARE(mistyped.getTournamentMode(), 0);
    QCOMPARE(mistyped.getFixedCarPerSlot(), false);
    QVERIFY(!mistyped.getAutomaticHeatTransitionTime().isValid());
}

void TestTournamentSettings::transitionTimeKeepsMinutesAndSeconds()
{
    CTournamentSettings settings;
    // The hour is dropped: 1:02:03 is written as "02:03" and read back as 0:02:03.
    settings.setAutomaticHeatTransitionTime(QTime(1, 2, 3));
    const QJsonObject object = settings.toJson();
    QCOMPARE(object.value("automaticHeatTransitionTime").toString(), QStringLiteral("02:03"));
    QCOMPARE(
        CTournamentSettings::fromJson(object).getAutomaticHeatTransitionTime(), QTime(0, 2, 3));
}

TEMPOVIK_TEST(TestTournamentSettings)
#include "tst_tournamentsettings.moc"
