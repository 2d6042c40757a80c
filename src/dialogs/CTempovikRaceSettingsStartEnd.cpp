// The "Start/Ende" tab: start condition with start-light delays, end condition and winning
// condition.

#include "CTempovikRaceSettings.h"

#include "RaceSettingsWidgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace RaceSettingsWidgets;

namespace {

// Button ids of the winning conditions are their codes minus 1.
constexpr int TargetLapTimeId = 3;
// With the loop in createStartEndTab these ids are the fourth, fifth and sixth captions: the two
// target-time conditions and the consistent-times one, stored as codes 4, 5 and 6.
constexpr int TargetAverageTimeId = 4;
constexpr int ConsistentTimesId = 5;

// Puts a coded radio into column 0 of the given row, parented to the widget the grid lays out, and
// returns it for callers that wire a reaction to it.
QRadioButton *addRadio(QButtonGroup *group, int id, const QString &caption, QGridLayout *grid,
    int row)
{
    QRadioButton *radio = codeButton(group, id, caption, grid->parentWidget());
    grid->addWidget(radio, row, 0);
    return radio;
}

// Start-light delays: the keep-in-order reactions answer a finished entry, not every digit
// on the way (typing 5000 would otherwise pass through 500 and snap back).
QSpinBox *delayBox(QWidget *parent, const QString &field)
{
    // Both delay boxes share the StartLightsDelay bounds, so either can be pulled to the other's
    // value without leaving its range.
    QSpinBox *box = spinBox(parent, field, RaceSettingsBounds::StartLightsDelay);
    box->setKeyboardTracking(false);
    return box;
}

} // namespace

// Builds three group boxes in a column: start, end and winning condition. Each reaction is
// connected only after every widget it touches exists; the enabled states follow once radios
// toggle or the load methods call the reactions.
QWidget *CTempovikRaceSettings::createStartEndTab()
{
    auto *page = new QWidget(this);
    auto *pageLayout = new QVBoxLayout(page);

    auto *startBox = new QGroupBox(tr("Startbedingung"), page);
    QGridLayout *startGrid = groupGrid(startBox);
    startTypeGroup = codeGroup(this, QStringLiteral("startType"));
    addRadio(startTypeGroup, CRaceSettings::FlyingStart, tr("Keine"), startGrid, 0);
    QRadioButton *timedStart
        = addRadio(startTypeGroup, CRaceSettings::TimedStart, tr("Start in "), startGrid, 1);
    // One text serves both rows, but each row gets its own label, since a widget can sit in one
    // place only.
    const QString delayText = tr("ms warten bevor die Ampel von Rot auf Grün umschaltet");
    auto *minimumCaption = new QLabel(tr("Minimum"), startBox);
    auto *minimumUnit = new QLabel(delayText, startBox);
    startLightsMinDelayBox = delayBox(startBox, QStringLiteral("startLightsMinDelay"));
    // Each delay box corrects itself against the other: with the maximum at 3000 ms, entering 4000
    // as minimum sets the minimum back to 3000.
    connect(startLightsMinDelayBox, qOverload<int>(&QSpinBox::valueChanged), this,
        &CTempovikRaceSettings::actOnStartLightsMinDelayBox);
    auto *maximumCaption = new QLabel(tr("Maximum"), startBox);
    startLightsMaxDelayBox = delayBox(startBox, QStringLiteral("startLightsMaxDelay"));
    connect(startLightsMaxDelayBox, qOverload<int>(&QSpinBox::valueChanged), this,
        &CTempovikRaceSettings::actOnStartLightsMaxDelayBox);
    auto *maximumUnit = new QLabel(delayText, startBox);
    startDelayEdit = timeEdit(startBox, QStringLiteral("startDelay"),
        RaceSettingsBounds::StartDelay, RaceSettingsBounds::StartDelay.minimum);
    auto *startDelayUnit = new QLabel(tr("Minuten"), startBox);
    startGrid->addWidget(startDelayEdit, 1, 1);
    startGrid->addWidget(startDelayUnit, 1, 2);
    startGrid->addWidget(minimumCaption, 2, 1);
    startGrid->addWidget(startLightsMinDelayBox, 2, 2);
    startGrid->addWidget(minimumUnit, 2, 3);
    startGrid->addWidget(maximumCaption, 3, 1);
    startGrid->addWidget(startLightsMaxDelayBox, 3, 2);
    startGrid->addWidget(maximumUnit, 3, 3);
    startGrid->setColumnStretch(3, 1);
    // Everything beside and below the "Start in " radio, switched on and off together by
    // actOnToggleOfStartCondition.
    startDelayControls = { startDelayEdit, startDelayUnit, minimumCaption, maximumCaption,
        startLightsMinDelayBox, startLightsMaxDelayBox, minimumUnit, maximumUnit };
    pageLayout->addWidget(startBox);
    // Only this radio needs a reaction: its toggled state alone says whether the timed start is
    // chosen, and it fires false when "Keine" is checked.
    connectReaction(timedStart, &CTempovikRaceSettings::actOnToggleOfStartCondition);

    auto *endBox = new QGroupBox(tr("Endebedingung"), page);
    QGridLayout *endGrid = groupGrid(endBox);
    endTypeGroup = codeGroup(this, QStringLiteral("endType"));
    addRadio(endTypeGroup, CRaceSettings::NoEnd, tr("Keine"), endGrid, 0);
    QRadioButton *endByTime
        = addRadio(endTypeGroup, CRaceSettings::EndByTime, tr("Ende nach "), endGrid, 1);
    endTimeEdit = timeEdit(endBox, QStringLiteral("endTime"), RaceSettingsBounds::EndTime,
        RaceSettingsBounds::EndTime.minimum);
    endTimeUnit = new QLabel(tr("Stunden"), endBox);
    endGrid->addWidget(endTimeEdit, 1, 1);
    endGrid->addWidget(endTimeUnit, 1, 2);
    QRadioButton *endByLaps
        = addRadio(endTypeGroup, CRaceSettings::EndByLaps, tr("Ende nach "), endGrid, 3);
    numberOfLapsBox
        = spinBox(endBox, QStringLiteral("numberOfLaps"), RaceSettingsBounds::NumberOfLaps);
    numberOfLapsUnit = new QLabel(tr("Runden"), endBox);
    allMaxRoundsBox = flagBox(tr("auf allen Spuren"), QStringLiteral("allMaxRounds"), endBox);
    maxRoundsStopCountingBox
        = flagBox(tr("bei Erreichen der max. Runden Spurzähler anhalten"),
            QStringLiteral("maxRoundsStopCounting"), endBox);
    lapsCountDownBox
        = flagBox(tr("Runden abwärts zählen"), QStringLiteral("lapsCountDown"), endBox);
    allowLapToBeFinishedBox = flagBox(tr("eine angefangene Runde darf noch beendet werden"),
        QStringLiteral("allowLapToBeFinished"), endBox);
    endGrid->addWidget(numberOfLapsBox, 3, 1);
    endGrid->addWidget(numberOfLapsUnit, 3, 2);
    endGrid->addWidget(allMaxRoundsBox, 4, 1, 1, 2);
    endGrid->addWidget(maxRoundsStopCountingBox, 5, 1, 1, 2);
    endGrid->addWidget(lapsCountDownBox, 6, 1, 1, 2);
    // Spans from column 0 because both the time limit and the lap limit enable it, so it cannot
    // sit under either one alone.
    endGrid->addWidget(allowLapToBeFinishedBox, 7, 0, 1, 3);
    endGrid->setColumnStretch(3, 2);
    pageLayout->addWidget(endBox);
    connectReaction(endByTime, &CTempovikRaceSettings::actOnToggleOfEndConditionTimelimit);
    connectReaction(endByLaps, &CTempovikRaceSettings::actOnToggleOfEndConditionLaplimit);
    connect(allMaxRoundsBox, &QCheckBox::toggled, this,
        &CTempovikRaceSettings::actOnToggleAllMaxRounds);
    connect(allowLapToBeFinishedBox, &QCheckBox::toggled, this,
        &CTempovikRaceSettings::actOnToggleAllowLapToBeFinished);

    auto *winningBox = new QGroupBox(tr("Siegbedingung"), page);
    QGridLayout *winningGrid = groupGrid(winningBox);
    winningConditionGroup = codeGroup(this, QStringLiteral("winningCondition"));
    const QStringList conditions = { tr("die meisten gefahrenen Runden"),
        tr("die schnellste Runde"), tr("die beste Durchschnittszeit"),
        tr("eine Rundenzeit möglichst nahe der Zielzeit"),
        tr("die Durchschnittszeit möglichst nahe der Zielzeit"),
        tr("die konsistentesten Rundenzeiten, ignoriere die schlechtesten ") };
    // Ids are the list positions 0 to 5; storing adds 1, so the first caption is code 1.
    for (int id = 0; id < conditions.size(); ++id)
        addRadio(winningConditionGroup, id, conditions.at(id), winningGrid, id);
    numOfWorstLapsToIgnoreBox = spinBox(winningBox, QStringLiteral("numOfWorstLapsToIgnore"),
        RaceSettingsBounds::WorstLapsToIgnore);
    worstLapsUnit = new QLabel(tr("Runden"), winningBox);
    useTargetTimeBox
        = flagBox(tr("Zielzeit verwenden"), QStringLiteral("useTargetTime"), winningBox);
    targetTimeCaption = new QLabel(tr("verwendete Zielzeit (im Format mm:ss:zzz): "), winningBox);
    winningTargetTimeEdit = timeEdit(winningBox, QStringLiteral("winningTargetTime"),
        RaceSettingsBounds::WinningTargetTime, RaceSettingsBounds::WinningTargetTime.minimum);
    targetTimeUnit = new QLabel(tr("Minuten"), winningBox);
    // The worst-laps box sits on row 5, the consistent-times radio's row, whose caption it
    // finishes.
    winningGrid->addWidget(numOfWorstLapsToIgnoreBox, ConsistentTimesId, 1);
    winningGrid->addWidget(worstLapsUnit, ConsistentTimesId, 2);
    winningGrid->addWidget(useTargetTimeBox, 6, 1, 1, 2);
    // Row 7 stays empty but at least 15 pixels high, setting the target-time row apart from the
    // conditions.
    winningGrid->setRowMinimumHeight(7, 15);
    winningGrid->addWidget(targetTimeCaption, 8, 0);
    winningGrid->addWidget(winningTargetTimeEdit, 8, 1);
    winningGrid->addWidget(targetTimeUnit, 8, 2);
    winningGrid->setColumnStretch(1, 1);
    // Three choices drive the target-time row: the two target conditions and the flag; the cast
    // gives the list one element type. Each toggle sets the row to its own state, so the last
    // signal to arrive decides.
    for (QAbstractButton *targetTimeChoice : { winningConditionGroup->button(TargetLapTimeId),
             winningConditionGroup->button(TargetAverageTimeId),
             static_cast<QAbstractButton *>(useTargetTimeBox) }) {
        connectReaction(targetTimeChoice, &CTempovikRaceSettings::actOnToggleOfWinningCondition);
    }
    // This reaction handles the worst-laps row and the flag, and the target-time row while the
    // flag is ticked.
    connectReaction(winningConditionGroup->button(ConsistentTimesId),
        &CTempovikRaceSettings::actOnToggleOfWinningConditionConsistentTimes);
    pageLayout->addWidget(winningBox);
    pageLayout->addStretch(1);
    return page;
}

void CTempovikRaceSettings::actOnToggleOfStartCondition(bool on)
{
    setAllEnabled(startDelayControls, on);
}

void CTempovikRaceSettings::actOnStartLightsMinDelayBox(int milliseconds)
{
    // Pulls the minimum down to the maximum. setValue fires valueChanged again, but the value then
    // equals the maximum and nothing more changes.
    if (startLightsMaxDelayBox->value() < milliseconds)
        startLightsMinDelayBox->setValue(startLightsMaxDelayBox->value());
}

void CTempovikRaceSettings::actOnStartLightsMaxDelayBox(int milliseconds)
{
    // Mirrors the check above: with the minimum at 2000, entering 1500 as maximum raises the
    // maximum to 2000.
    if (startLightsMinDelayBox->value() > milliseconds)
        startLightsMaxDelayBox->setValue(startLightsMinDelayBox->value());
}

void CTempovikRaceSettings::actOnToggleOfEndConditionTimelimit(bool on)
{
    // The finish-a-lap box is also in the lap-limit list, so whichever of the two reactions runs
    // last sets its state.
    setAllEnabled({ endTimeEdit, endTimeUnit, allowLapToBeFinishedBox }, on);
}

void CTempovikRaceSettings::actOnToggleOfEndConditionLaplimit(bool on)
{
    setAllEnabled({ numberOfLapsBox, numberOfLapsUnit, allMaxRoundsBox, maxRoundsStopCountingBox,
                   lapsCountDownBox, allowLapToBeFinishedBox },
        on);
    // Entering the lap limit with both boxes ticked, which the time limit allows, keeps "auf allen
    // Spuren" and unticks the other.
    if (on && allMaxRoundsBox->isChecked() && allowLapToBeFinishedBox->isChecked())
        allowLapToBeFinishedBox->setChecked(false);
}

// Under a lap limit a lap on all lanes and a lap allowed to be finished exclude each other:
// the box ticked last wins.
void CTempovikRaceSettings::actOnToggleAllMaxRounds(bool checked)
{
    // Under a time limit or none both boxes may stay ticked; the exclusion is applied only while
    // the lap limit is chosen.
    if (checked && endTypeGroup->checkedId() == CRaceSettings::EndByLaps)
        allowLapToBeFinishedBox->setChecked(false);
}

void CTempovikRaceSettings::actOnToggleAllowLapToBeFinished(bool checked)
{
    if (checked && endTypeGroup->checkedId() == CRaceSettings::EndByLaps)
        allMaxRoundsBox->setChecked(false);
}

void CTempovikRaceSettings::actOnToggleOfWinningCondition(bool on)
{
    setAllEnabled({ targetTimeCaption, winningTargetTimeEdit, targetTimeUnit }, on);
}

void CTempovikRaceSettings::actOnToggleOfWinningConditionConsistentTimes(bool on)
{
    // The worst-laps count and the flag belong to consistent times only. When on is false the
    // target-time row is switched off whatever the flag shows; when on is true it follows the flag
    // only if the flag is ticked, and is otherwise left as it was.
    setAllEnabled({ numOfWorstLapsToIgnoreBox, worstLapsUnit, useTargetTimeBox }, on);
    if (useTargetTimeBox->isChecked())
        actOnToggleOfWinningCondition(on);
    if (!on)
        actOnToggleOfWinningCondition(false);
}

void CTempovikRaceSettings::loadStartEndSettings(const CRaceSettings *source)
{
    // The condition radios are checked before their values are filled in; every value is loaded
    // whatever condition is chosen, so a greyed-out field still shows its stored value.
    checkCode(startTypeGroup, source->getStartType());
    startDelayEdit->setTime(source->getStartDelay());
    {
        // Stored delays are shown as stored, even a minimum above the maximum.
        const QSignalBlocker minimumBlocker(startLightsMinDelayBox);
        const QSignalBlocker maximumBlocker(startLightsMaxDelayBox);
        // Without the blockers the first setValue would be checked against the maximum still in
        // the box: with 2000 there and a stored pair of 3000 and 5000, the minimum would snap to
        // 2000.
        startLightsMinDelayBox->setValue(int(source->getStartLightsMinDelay()));
        startLightsMaxDelayBox->setValue(int(source->getStartLightsMaxDelay()));
    }
    checkCode(endTypeGroup, source->getEndType());
    endTimeEdit->setTime(source->getEndTime());
    // Set before "auf allen Spuren": under a lap limit with both stored ticked, ticking that box
    // below, if it was unticked, fires actOnToggleAllMaxRounds, which unticks this one again.
    allowLapToBeFinishedBox->setChecked(source->getAllowLapToBeFinished());
    numberOfLapsBox->setValue(source->getNumberOfLaps());
    allMaxRoundsBox->setChecked(source->getAllMaxRounds());
    maxRoundsStopCountingBox->setChecked(source->getMaxRoundsStopCounting());
    lapsCountDownBox->setChecked(source->getLapsCountDown());
    winningTargetTimeEdit->setTime(source->getWinningTargetTime());
    numOfWorstLapsToIgnoreBox->setValue(source->getNumOfWorstLapsToIgnore());
    useTargetTimeBox->setChecked(source->getUseTargetTime());
}

void CTempovikRaceSettings::loadWinningCondition(const CRaceSettings *source)
{
    // Stored codes start at 1 while ids start at 0, so code 4 checks id 3, "eine Rundenzeit
    // möglichst nahe der Zielzeit".
    checkCode(winningConditionGroup, source->getWinningCondition() - 1);
    // "Zielzeit verwenden" was loaded before the condition and its reaction may have turned
    // the target-time row against a condition that stayed checked; settle both rows on the
    // condition now shown.
    const int id = winningConditionGroup->checkedId();
    // The reactions are also called directly because checking a radio that is already checked
    // emits no toggled signal.
    const bool consistentTimes = id == ConsistentTimesId;
    actOnToggleOfWinningConditionConsistentTimes(consistentTimes);
    // Example: id 5 with the flag unticked enables the worst-laps row and disables the target-time
    // row; id 3 disables the worst-laps row and flag, then enables the target-time row.
    actOnToggleOfWinningCondition(id == TargetLapTimeId || id == TargetAverageTimeId
        || (consistentTimes && useTargetTimeBox->isChecked()));
}

void CTempovikRaceSettings::storeStartEndSettings(CRaceSettings *target) const
{
    // Start and end ids are the stored codes, so they are written without conversion; -1 goes out
    // if none is checked.
    target->setStartType(startTypeGroup->checkedId());
    target->setStartDelay(startDelayEdit->time());
    target->setStartLightsMinDelay(quint32(startLightsMinDelayBox->value()));
    target->setStartLightsMaxDelay(quint32(startLightsMaxDelayBox->value()));
    target->setEndType(endTypeGroup->checkedId());
    target->setEndTime(endTimeEdit->time());
    target->setAllowLapToBeFinished(allowLapToBeFinishedBox->isChecked());
    target->setNumberOfLaps(numberOfLapsBox->value());
    target->setLapsCountDown(lapsCountDownBox->isChecked());
    target->setAllMaxRounds(allMaxRoundsBox->isChecked());
    target->setMaxRoundsStopCounting(maxRoundsStopCountingBox->isChecked());
    target->setWinningTargetTime(winningTargetTimeEdit->time());
    target->setNumOfWorstLapsToIgnore(numOfWorstLapsToIgnoreBox->value());
    target->setUseTargetTime(useTargetTimeBox->isChecked());
    // No condition checked stores 0.
    target->setWinningCondition(winningConditionGroup->checkedId() + 1);
}
