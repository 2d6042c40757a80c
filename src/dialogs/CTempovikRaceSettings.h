#pragma once

#include "CFuelSettings.h"
#include "CRaceSettings.h"

#include <QDialog>
#include <QList>

#include <array>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QDoubleSpinBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QTabWidget;
class QTimeEdit;
class QWidget;

// Edits everything that defines a race apart from the raceway and the participants. The
// owner keeps the settings object and the dialog; nothing reaches the object before "&Ok".
// Every input and button group is named after the settings field it edits.
class CTempovikRaceSettings : public QDialog
{
    Q_OBJECT

public:
    explicit CTempovikRaceSettings(CRaceSettings *settings, QWidget *parent = nullptr);
    ~CTempovikRaceSettings() override;

    // Shows the edited object's values and runs the dialog: 1 after "&Ok", when the object
    // already holds the new values, else 0.
    int execForRace();
    // Edits `settings` (not owned) from now on and shows its values.
    void setRace(CRaceSettings *settings);
    CRaceSettings getRaceSettings() const;

private slots:
    void storeSettings();
    void setDefaultSettings();
    void actOnToggleOfStartCondition(bool on);
    void actOnToggleOfEndConditionTimelimit(bool on);
    void actOnToggleOfEndConditionLaplimit(bool on);
    void actOnToggleOfWinningCondition(bool on);
    void actOnToggleOfWinningConditionConsistentTimes(bool on);
    void actOnToggleOfTrainingDurationLimit(bool on);
    void actOnToggleOfTrainingLaplimit(bool on);
    void actOnToggleOfQualifyingDurationLimit(bool on);
    void actOnToggleOfQualifyingLaplimit(bool on);
    void setQualifyingAvailability(bool available);
    void actOnToggleNoFuelFunction(bool on);
    void actOnToggleCarSpecificFuelFunction(bool on);
    void actOnToggleCommonFuelFunction(bool on);
    void actOnToggleEmptyFuelPenaltyFunction(bool on);
    void actOnToggleStutterTrackPowerWhenFuelEmpty(bool on);
    void actOnStutterFrequencySlider(int hertz);
    void exportSettings();
    void importSettings();
    void actOnStartLightsMinDelayBox(int milliseconds);
    void actOnStartLightsMaxDelayBox(int milliseconds);
    void actOnToggleAllMaxRounds(bool checked);
    void actOnToggleAllowLapToBeFinished(bool checked);

private:
    // The controls of one phase (training or qualifying); both tabs' groups look alike.
    struct PhaseControls
    {
        QGroupBox *box = nullptr;
        QGridLayout *grid = nullptr;
        QButtonGroup *type = nullptr;
        QTimeEdit *time = nullptr;
        QLabel *timeUnit = nullptr;
        QSpinBox *laps = nullptr;
        QLabel *lapsUnit = nullptr;
    };

    static constexpr int TankRows = 8;
    // Rows 0 to 3 of the tank settings serve both fuel functions, the rest only the common one.
    static constexpr int CarSpecificTankRows = 4;

    void storeToRace(CRaceSettings *target) const;
    void loadFromRace(const CRaceSettings *source);

    QWidget *createStartEndTab();
    QWidget *createTrainingQualifyingTab();
    QWidget *createPenaltiesTab();
    QWidget *createFuelTab();
    QWidget *createOptionsTab();

    // Each tab's share of loading and storing; loadFromRace and storeToRace call them in
    // the order in which the fields are set.
    void loadStartEndSettings(const CRaceSettings *source);
    void loadWinningCondition(const CRaceSettings *source);
    void loadOptionFlags(const CRaceSettings *source);
    void loadRacewayFeatures();
    void loadTrainingQualifyingSettings(const CRaceSettings *source);
    void loadMonitorOptions(const CRaceSettings *source);
    void loadPenaltySettings(const CRaceSettings *source);
    void loadFuelSettings(const CFuelSettings &fuelSettings);
    void storeStartEndSettings(CRaceSettings *target) const;
    void storeOptionFlags(CRaceSettings *target) const;
    void storeTrainingQualifyingSettings(CRaceSettings *target) const;
    void storeFuelSettings(CFuelSettings &fuelSettings) const;
    void storeMonitorOptions(CRaceSettings *target) const;
    void storePenaltySettings(CRaceSettings *target) const;
    void setEmptyFuelReactionEnabled(bool enable);
    void setTankRowsEnabled(int firstRow, int endRow, bool enable);

    // Connects a radio button or check box to the reaction that enables what depends on it,
    // and starts with the state in which it is not checked.
    void connectReaction(QAbstractButton *button, void (CTempovikRaceSettings::*reaction)(bool));
    PhaseControls createPhaseGroup(const QString &title, const QString &noPhase,
        const QString &byDuration, const QString &byLaps, const QString &fieldPrefix);
    // The raceway of the edited object: it alone decides what the raceway-dependent controls
    // offer, wherever the shown values came from.
    CRaceway editedRaceway() const;
    // Reports a file that could not be used; the controls stay as they were.
    void warnAboutFile(const QString &title, const QString &text, const QString &fileName);

    CRaceSettings *settings = nullptr;

    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *defaultsButton = nullptr;
    QPushButton *exportButton = nullptr;
    QPushButton *importButton = nullptr;
    QCheckBox *saveAsDefaultBox = nullptr;
    QTabWidget *tabs = nullptr;

    // Start and end.
    QButtonGroup *startTypeGroup = nullptr;
    QTimeEdit *startDelayEdit = nullptr;
    QSpinBox *startLightsMinDelayBox = nullptr;
    QSpinBox *startLightsMaxDelayBox = nullptr;
    QList<QWidget *> startDelayControls;
    QButtonGroup *endTypeGroup = nullptr;
    QTimeEdit *endTimeEdit = nullptr;
    QLabel *endTimeUnit = nullptr;
    QSpinBox *numberOfLapsBox = nullptr;
    QLabel *numberOfLapsUnit = nullptr;
    QCheckBox *allMaxRoundsBox = nullptr;
    QCheckBox *maxRoundsStopCountingBox = nullptr;
    QCheckBox *lapsCountDownBox = nullptr;
    QCheckBox *allowLapToBeFinishedBox = nullptr;
    QButtonGroup *winningConditionGroup = nullptr;
    QSpinBox *numOfWorstLapsToIgnoreBox = nullptr;
    QLabel *worstLapsUnit = nullptr;
    QCheckBox *useTargetTimeBox = nullptr;
    QLabel *targetTimeCaption = nullptr;
    QTimeEdit *winningTargetTimeEdit = nullptr;
    QLabel *targetTimeUnit = nullptr;

    // Training and qualifying.
    PhaseControls training;
    PhaseControls qualifying;

    // Penalties.
    QButtonGroup *earlyStartPenaltyGroup = nullptr;
    QTimeEdit *earlyStartPitPenaltyTimeEdit = nullptr;

    // Fuel.
    QButtonGroup *fuelFunctionGroup = nullptr;
    QTimeEdit *refuelIntervalEdit = nullptr;
    QDoubleSpinBox *refuelAmountBox = nullptr;
    QTimeEdit *minFuelUsageTimeEdit = nullptr;
    QTimeEdit *maxFuelUsageTimeEdit = nullptr;
    QDoubleSpinBox *minFuelUsageAmountBox = nullptr;
    QDoubleSpinBox *maxFuelUsageAmountBox = nullptr;
    QDoubleSpinBox *tankSizeBox = nullptr;
    QDoubleSpinBox *reserveLevelBox = nullptr;
    // Caption, input and unit label of each tank settings row.
    std::array<QList<QWidget *>, TankRows> tankRows;
    QButtonGroup *emptyFuelReactionGroup = nullptr;
    QTimeEdit *emptyFuelPenaltyTimeEdit = nullptr;
    QLabel *emptyFuelPenaltyTimeUnit = nullptr;
    QSlider *stutterFrequencySlider = nullptr;
    QLabel *stutterFrequencyLabel = nullptr;

    // Options.
    QCheckBox *raceEndSignalAlsoOnChaosBox = nullptr;
    QCheckBox *useStartConditionToResumeBox = nullptr;
    QCheckBox *switchTrackPowerOffDuringChaosBox = nullptr;
    QCheckBox *redLightsOnRaceStoppedBox = nullptr;
    QCheckBox *leavePowerOnWhenRaceStoppedBox = nullptr;
    QButtonGroup *maxTimeExceedingGroup = nullptr;
    QCheckBox *monitorDistanceDrivenBox = nullptr;
    QCheckBox *monitorFastestLapBox = nullptr;
};
