/*
 * Checks, in one data-driven test, which controls of the race settings dialog are enabled or
 * disabled and what they show. The check is made after some settings are loaded and a list of
 * edits is applied in order. Each row builds its loaded settings with onRaceway feature flags,
 * settingsWith or fuelWith, gives edits for perform, and names controls as control() looks them
 * up. The "shown" entries are "key=value" texts, compared against shownValue of that control. The
 * rows cover keeping the start light delays in order, the rule that a lap limit does not allow
 * both "all lanes" and "finish the lap", and the fuel and raceway-output groups that depend on the
 * raceway's features.
 */
#include "CTempovikRaceSettings.h"
#include "RaceSettingsControls.h"
#include "TestRegistry.h"

#include <QtTest>

using namespace RaceSettingsControls;

// What the dialog offers and shows after loaded settings and the user's edits: enabled and
// disabled controls, and values that the keep-in-order and exclusion reactions change.
class TestRaceSettingsReactions : public QObject
{
    Q_OBJECT

private slots:
    void controlsFollowTheChoices_data();
    void controlsFollowTheChoices();
};

void TestRaceSettingsReactions::controlsFollowTheChoices_data()
{
    QTest::addColumn<CRaceSettings>("loaded");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("disabled");
    QTest::addColumn<QStringList>("shown");

    // A raceway with no feature flags. Most rows start from it.
    const CRaceSettings plain = onRaceway(NoFeature);
    // With no edits, this row checks the dialog's first state. The stutter frequency label already
    // reads 5Hz even though its group is disabled.
    QTest::newRow("new settings on a plain raceway")
        << plain << QStringList()
        << QStringList { "startType:1", "endType:2", "winningCondition:5", "trainingType:2",
               "earlyStartPitPenaltyTime", "fuelFunction:2", "useStartConditionToResume",
               "redLightsOnRaceStopped", "maxTimeExceedingBehaviour:2", "monitorFastestLap" }
        << QStringList { "startDelay", "startLightsMinDelay", "startLightsMaxDelay", "endTime",
               "numberOfLaps", "allMaxRounds", "allowLapToBeFinished", "numOfWorstLapsToIgnore",
               "useTargetTime", "winningTargetTime", "trainingTime", "trainingNumberOfLaps",
               "qualifying", "qualifyingType:0", "refuelInterval", "reserveLevel",
               "emptyFuelReaction:0", "emptyFuelReaction:2", "emptyFuelPenaltyTime",
               "emptyFuelStutterFrequency", "raceEndSignalAlsoOnChaos",
               "switchTrackPowerOffDuringChaos", "leavePowerOnWhenRaceStopped" }
        << QStringList { "stutterFrequencyLabel=5Hz" };

    // Start and end.
    QTest::newRow("start after a delay")
        << plain << QStringList { "startType:1" }
        << QStringList { "startDelay", "startLightsMinDelay", "startLightsMaxDelay" }
        << QStringList() << QStringList();
    // Raising the minimum to 3000 past the maximum of 2500 pulls the minimum back to 2500, and the
    // maximum keeps its value.
    QTest::newRow("raised minimum delay snaps back to the maximum")
        << plain << QStringList { "startType:1", "startLightsMinDelay=3000" } << QStringList()
        << QStringList()
        << QStringList { "startLightsMinDelay=2500", "startLightsMaxDelay=2500" };
    // Lowering the maximum to 1000 below the minimum of 1500 raises it back to 1500, and the
    // minimum keeps its value.
    QTest::newRow("lowered maximum delay snaps back to the minimum")
        << settingsWith([](CRaceSettings &s) { s.setStartLightsMinDelay(1500); })
        << QStringList { "startType:1", "startLightsMaxDelay=1000" } << QStringList()
        << QStringList()
        << QStringList { "startLightsMinDelay=1500", "startLightsMaxDelay=1500" };
    // Typing 5000 must not be judged at "5", which lies below the minimum of 700 and would snap
    // the maximum to 700.
    QTest::newRow("typed maximum is taken whole, not digit by digit")
        << settingsWith([](CRaceSettings &s) { s.setStartLightsMinDelay(700); })
        << QStringList { "startType:1", "startLightsMaxDelay<<5000" } << QStringList()
        << QStringList()
        << QStringList { "startLightsMinDelay=700", "startLightsMaxDelay=5000" };
    QTest::newRow("time limit")
        << plain << QStringList { "endType:1" }
        << QStringList { "endTime", "allowLapToBeFinished" }
        << QStringList { "numberOfLaps", "allMaxRounds", "maxRoundsStopCounting", "lapsCountDown" }
        << QStringList();
    QTest::newRow("lap limit")
        << plain << QStringList { "endType:2" }
        << QStringList { "numberOfLaps", "allMaxRounds", "maxRoundsStopCounting",
               "lapsCountDown", "allowLapToBeFinished" }
        << QStringList { "endTime" } << QStringList();
    // Returning to no end type disables both the lap and the time controls again.
    QTest::newRow("lap limit, then none")
        << plain << QStringList { "endType:2", "endType:0" } << QStringList()
        << QStringList { "numberOfLaps", "allMaxRounds", "allowLapToBeFinished", "endTime" }
        << QStringList();
    // Under a lap limit, "all max rounds" and "allow lap to be finished" exclude each other:
    // ticking one unticks the other.
    QTest::newRow("all lanes unticks finishing the lap under a lap limit")
        << plain << QStringList { "endType:2", "allMaxRounds" } << QStringList()
        << QStringList() << QStringList { "allMaxRounds=true", "allowLapToBeFinished=false" };
    QTest::newRow("finishing the lap unticks all lanes under a lap limit")
        << settingsWith([](CRaceSettings &s) {
               s.setEndType(2);
               s.setAllMaxRounds(true);
               s.setAllowLapToBeFinished(false);
           })
        << QStringList { "allowLapToBeFinished" } << QStringList() << QStringList()
        << QStringList { "allMaxRounds=false", "allowLapToBeFinished=true" };
    // Under a time limit (endType 1) the exclusion does not apply, so both stay ticked.
    QTest::newRow("both stay ticked under a time limit")
        << settingsWith([](CRaceSettings &s) {
               s.setEndType(1);
               s.setAllMaxRounds(true);
               s.setAllowLapToBeFinished(false);
           })
        << QStringList { "allowLapToBeFinished" } << QStringList() << QStringList()
        << QStringList { "allMaxRounds=true", "allowLapToBeFinished=true" };
    // Switching to a lap limit while both are ticked unticks "allow lap to be finished" and keeps
    // "all max rounds".
    QTest::newRow("switching to a lap limit with both ticked unticks finishing the lap")
        << settingsWith([](CRaceSettings &s) {
               s.setEndType(1);
               s.setAllMaxRounds(true);
           })
        << QStringList { "endType:2" } << QStringList() << QStringList()
        << QStringList { "allMaxRounds=true", "allowLapToBeFinished=false" };
    // The exclusion is also applied to loaded values, with no edit at all.
    QTest::newRow("both loaded under a lap limit")
        << settingsWith([](CRaceSettings &s) {
               s.setEndType(2);
               s.setAllMaxRounds(true);
           })
        << QStringList() << QStringList() << QStringList()
        << QStringList { "allMaxRounds=true", "allowLapToBeFinished=false" };

    // Winning conditions.
    QTest::newRow("lap time closest to the target")
        << plain << QStringList { "winningCondition:3" } << QStringList { "winningTargetTime" }
        << QStringList { "numOfWorstLapsToIgnore", "useTargetTime" } << QStringList();
    QTest::newRow("most consistent times without the target")
        << plain << QStringList { "winningCondition:5" }
        << QStringList { "numOfWorstLapsToIgnore", "useTargetTime" }
        << QStringList { "winningTargetTime" } << QStringList();
    QTest::newRow("most consistent times with the target")
        << plain << QStringList { "winningCondition:5", "useTargetTime" }
        << QStringList { "winningTargetTime" } << QStringList() << QStringList();
    // Leaving condition 4 for condition 1 disables the target time again.
    QTest::newRow("leaving the target average time")
        << plain << QStringList { "winningCondition:4", "winningCondition:1" } << QStringList()
        << QStringList { "winningTargetTime" } << QStringList();

    // Training and qualifying.
    QTest::newRow("training by laps")
        << plain << QStringList { "trainingType:2" } << QStringList { "trainingNumberOfLaps" }
        << QStringList { "trainingTime" } << QStringList();
    QTest::newRow("qualifying on a Control Unit")
        << onRaceway(ControlUnit) << QStringList { "qualifyingType:1" }
        << QStringList { "qualifying", "qualifyingType:2", "qualifyingTime" }
        << QStringList { "qualifyingNumberOfLaps" } << QStringList();
    // On a power-off raceway the qualifying controls are disabled, yet the loaded type and lap
    // count are still shown.
    QTest::newRow("qualifying loaded on another raceway keeps its values")
        << onRaceway(PowerOff, settingsWith([](CRaceSettings &s) {
               s.setQualifyingType(2);
               s.setQualifyingNumberOfLaps(12);
           }))
        << QStringList() << QStringList() << QStringList { "qualifying", "qualifyingType:2" }
        << QStringList { "qualifyingType:2=true", "qualifyingNumberOfLaps=12" };

    // Fuel.
    QTest::newRow("own tanks without power-off")
        << plain << QStringList { "fuelFunction:1" }
        << QStringList { "refuelInterval", "refuelAmount", "minFuelUsageTime", "maxFuelUsageTime",
               "emptyFuelReaction:0", "emptyFuelReaction:2" }
        << QStringList { "minFuelUsageAmount", "maxFuelUsageAmount", "tankSize", "reserveLevel",
               "emptyFuelReaction:1", "emptyFuelReaction:3", "emptyFuelPenaltyTime",
               "emptyFuelStutterFrequency", "stutterFrequencyLabel" }
        << QStringList();
    QTest::newRow("common tank with a time penalty")
        << plain << QStringList { "fuelFunction:2", "emptyFuelReaction:2" }
        << QStringList { "minFuelUsageAmount", "tankSize", "reserveLevel", "emptyFuelPenaltyTime" }
        << QStringList { "emptyFuelStutterFrequency" } << QStringList();
    // With power-off, reaction 1 and the stutter frequency are offered, while the time penalty is
    // not.
    QTest::newRow("stuttering with power-off")
        << onRaceway(PowerOff) << QStringList { "fuelFunction:2", "emptyFuelReaction:3" }
        << QStringList { "emptyFuelReaction:1", "emptyFuelStutterFrequency",
               "stutterFrequencyLabel" }
        << QStringList { "emptyFuelPenaltyTime" } << QStringList();
    // Going from a common tank back to own tanks keeps the stutter frequency enabled and disables
    // the tank size.
    QTest::newRow("stuttering kept from common to own tanks")
        << onRaceway(PowerOff)
        << QStringList { "fuelFunction:2", "emptyFuelReaction:3", "fuelFunction:1" }
        << QStringList { "emptyFuelStutterFrequency" } << QStringList { "tankSize" }
        << QStringList();
    // With no fuel function every fuel control is disabled, but the chosen reaction 3 stays
    // checked.
    QTest::newRow("no fuel function disables both fuel groups")
        << onRaceway(PowerOff)
        << QStringList { "fuelFunction:2", "emptyFuelReaction:3", "fuelFunction:0" }
        << QStringList()
        << QStringList { "refuelInterval", "refuelAmount", "minFuelUsageTime", "maxFuelUsageTime",
               "minFuelUsageAmount", "maxFuelUsageAmount", "tankSize", "reserveLevel",
               "emptyFuelReaction:0", "emptyFuelReaction:1", "emptyFuelReaction:2",
               "emptyFuelReaction:3", "emptyFuelPenaltyTime", "emptyFuelStutterFrequency" }
        << QStringList { "emptyFuelReaction:3=true" };
    // Loaded without the power-off feature, the stuttering reaction stays checked while its slider
    // and label are disabled. The label still reads the loaded 8Hz.
    QTest::newRow("loaded stuttering without power-off stays checked, slider off")
        << fuelWith([](CFuelSettings &f) {
               f.setFuelFunction(CFuelSettings::SameTankForAllCars);
               f.setEmptyFuelReaction(CFuelSettings::StutteringTrackPower);
               f.setEmptyFuelStutterFrequency(8);
           })
        << QStringList()
        << QStringList { "emptyFuelReaction:0", "emptyFuelReaction:2" }
        << QStringList { "emptyFuelReaction:1", "emptyFuelReaction:3",
               "emptyFuelStutterFrequency", "stutterFrequencyLabel" }
        << QStringList { "emptyFuelReaction:3=true", "stutterFrequencyLabel=8Hz" };
    // Moving the slider to 5 replaces the loaded 9, and the label follows it.
    QTest::newRow("slider 5 shows 5Hz")
        << onRaceway(PowerOff, fuelWith([](CFuelSettings &f) {
               f.setFuelFunction(CFuelSettings::OwnTankOfEachCar);
               f.setEmptyFuelReaction(CFuelSettings::StutteringTrackPower);
               f.setEmptyFuelStutterFrequency(9);
           }))
        << QStringList { "emptyFuelStutterFrequency=5" } << QStringList() << QStringList()
        << QStringList { "stutterFrequencyLabel=5Hz" };

    // Options that drive raceway outputs.
    QTest::newRow("raceway with power-off and race-end output")
        << onRaceway(PowerOff | RaceEndOutput) << QStringList()
        << QStringList { "raceEndSignalAlsoOnChaos", "switchTrackPowerOffDuringChaos",
               "leavePowerOnWhenRaceStopped" }
        << QStringList() << QStringList();
    // With only a race-end output, "leave power on" is disabled but keeps the loaded true.
    QTest::newRow("raceway with a race-end output only")
        << onRaceway(RaceEndOutput, settingsWith([](CRaceSettings &s) {
               s.setLeavePowerOnWhenRaceStopped(true);
           }))
        << QStringList() << QStringList { "raceEndSignalAlsoOnChaos" }
        << QStringList { "switchTrackPowerOffDuringChaos", "leavePowerOnWhenRaceStopped" }
        << QStringList { "leavePowerOnWhenRaceStopped=true" };
}

void TestRaceSettingsReactions::controlsFollowTheChoices()
{
    QFETCH(CRaceSettings, loaded);
    QFETCH(QStringList, edits);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, disabled);
    QFETCH(QStringList, shown);

    // The dialog is given a copy, so the row's data stays unchanged.
    CRaceSettings settings = loaded;
    CTempovikRaceSettings dialog(&settings);
    // Edits run in the given order, because later reactions depend on earlier choices. The test
    // stops at the first failed edit, since checks after it would only report follow-on errors.
    for (const QString &edit : edits) {
        perform(dialog, edit);
        if (QTest::currentTestFailed())
            return;
    }
    for (const QString &key : enabled) {
        // QVERIFY2 returns on a missing control, so the next line never dereferences null.
        QVERIFY2(control(dialog, key), qPrintable(key));
        QVERIFY2(control(dialog, key)->isEnabled(), qPrintable(key + " is disabled"));
    }
    for (const QString &key : disabled) {
        QVERIFY2(control(dialog, key), qPrintable(key));
        QVERIFY2(!control(dialog, key)->isEnabled(), qPrintable(key + " is enabled"));
    }
    for (const QString &expected : shown) {
        // The key is the text before the first '=', for example "qualifyingType:2" from
        // "qualifyingType:2=true".
        const QString key = expected.section(QLatin1Char('='), 0, 0);
        QVERIFY2(control(dialog, key), qPrintable(key));
        // The "key=value" text is rebuilt and compared as a whole, so a failure shows both
        // complete entries.
        QCOMPARE(key + QLatin1Char('=') + shownValue(control(dialog, key)), expected);
    }
}

TEMPOVIK_TEST(TestRaceSettingsReactions)
#include "tst_racesettingsreactions.moc"
