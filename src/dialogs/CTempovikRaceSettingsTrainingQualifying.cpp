// The "Training/Qualifying" tab: whether each phase before the race takes place and how it
// ends.

#include "CTempovikRaceSettings.h"

#include "RaceSettingsWidgets.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>

using namespace RaceSettingsWidgets;

// Builds one phase box: rows 0 to 2 hold the radios for no phase, duration and laps, with the time
// edit beside row 1 and the lap box beside row 2. The widgets are parented to the box and the box
// to the dialog; the returned PhaseControls only holds pointers to them.
CTempovikRaceSettings::PhaseControls CTempovikRaceSettings::createPhaseGroup(
    const QString &title, const QString &noPhase, const QString &byDuration,
    const QString &byLaps, const QString &fieldPrefix)
{
    PhaseControls phase;
    phase.box = new QGroupBox(title, this);
    phase.box->setObjectName(fieldPrefix);
    phase.grid = groupGrid(phase.box);
    // Object names derive from the prefix, e.g. "trainingType", "trainingTime" and
    // "trainingNumberOfLaps".
    phase.type = codeGroup(this, fieldPrefix + QStringLiteral("Type"));
    const int codes[] = { CRaceSettings::NoPhase, CRaceSettings::PhaseByTime,
        CRaceSettings::PhaseByLaps };
    const QString captions[] = { noPhase, byDuration, byLaps };
    // The row index pairs each code with its caption, so PhaseByTime lands on row 1 next to the
    // time edit.
    for (int row = 0; row < 3; ++row)
        phase.grid->addWidget(codeButton(phase.type, codes[row], captions[row], phase.box), row, 0);
    phase.time = timeEdit(phase.box, fieldPrefix + QStringLiteral("Time"),
        RaceSettingsBounds::PhaseTime, RaceSettingsBounds::PhaseTime.minimum);
    phase.timeUnit = new QLabel(tr("Minuten"), phase.box);
    phase.laps = spinBox(
        phase.box, fieldPrefix + QStringLiteral("NumberOfLaps"), RaceSettingsBounds::PhaseLaps);
    phase.lapsUnit = new QLabel(tr("Runden"), phase.box);
    phase.grid->addWidget(phase.time, 1, 1);
    phase.grid->addWidget(phase.timeUnit, 1, 2);
    phase.grid->addWidget(phase.laps, 2, 1);
    phase.grid->addWidget(phase.lapsUnit, 2, 2);
    // Column 3 takes the spare width, so the fields stay next to their captions.
    phase.grid->setColumnStretch(3, 1);
    return phase;
}

QWidget *CTempovikRaceSettings::createTrainingQualifyingTab()
{
    auto *page = new QWidget(this);
    auto *pageLayout = new QVBoxLayout(page);

    training = createPhaseGroup(tr("Training"), tr("Kein Training"), tr("Training Dauer "),
        tr("Training endet nach "), QStringLiteral("training"));
    pageLayout->addWidget(training.box);
    // Only the two limits have reactions; checking the no-phase radio toggles the checked limit
    // off, which disables its field.
    connectReaction(training.type->button(CRaceSettings::PhaseByTime),
        &CTempovikRaceSettings::actOnToggleOfTrainingDurationLimit);
    connectReaction(training.type->button(CRaceSettings::PhaseByLaps),
        &CTempovikRaceSettings::actOnToggleOfTrainingLaplimit);

    qualifying = createPhaseGroup(tr("Qualifying"), tr("Kein Qualifying"),
        tr("Qualifying Dauer "), tr("Qualifying endet nach "), QStringLiteral("qualifying"));
    // A fixed 10-pixel gap on row 3 separates the radios from the explanation.
    qualifying.grid->addItem(
        new QSpacerItem(0, 10, QSizePolicy::Minimum, QSizePolicy::Fixed), 3, 0);
    auto *explanation = new QLabel(
        tr("Beim Qualifying darf jeder Fahrer die vorgegebene Anzahl Runden oder die vorgegebene "
           "Zeit nutzen um eine möglichst schnelle Rundenzeit zu erreichen. Die Startaufstellung "
           "für das Rennen wird dann gemäß der im Qualifying erreichten schnellsten Rundenzeiten "
           "festgelegt."),
        qualifying.box);
    explanation->setWordWrap(true);
    // Across the stretch column too: the wrapped text must not widen the caption column.
    qualifying.grid->addWidget(explanation, 4, 0, 1, 4);
    pageLayout->addWidget(qualifying.box);
    connectReaction(qualifying.type->button(CRaceSettings::PhaseByTime),
        &CTempovikRaceSettings::actOnToggleOfQualifyingDurationLimit);
    connectReaction(qualifying.type->button(CRaceSettings::PhaseByLaps),
        &CTempovikRaceSettings::actOnToggleOfQualifyingLaplimit);

    // The time and lap fields of both phases stand in one column.
    int captionWidth = 0;
    // captionWidth becomes the widest size hint among the six radios; giving both grids that
    // column-0 minimum puts the fields of both boxes at the same horizontal position.
    for (const PhaseControls *phase : { &training, &qualifying }) {
        for (const QAbstractButton *button : phase->type->buttons())
            captionWidth = std::max(captionWidth, button->sizeHint().width());
    }
    for (const PhaseControls *phase : { &training, &qualifying })
        phase->grid->setColumnMinimumWidth(0, captionWidth);

    pageLayout->addStretch(1);
    return page;
}

void CTempovikRaceSettings::actOnToggleOfTrainingDurationLimit(bool on)
{
    setAllEnabled({ training.time, training.timeUnit }, on);
}

void CTempovikRaceSettings::actOnToggleOfTrainingLaplimit(bool on)
{
    setAllEnabled({ training.laps, training.lapsUnit }, on);
}

void CTempovikRaceSettings::actOnToggleOfQualifyingDurationLimit(bool on)
{
    setAllEnabled({ qualifying.time, qualifying.timeUnit }, on);
}

void CTempovikRaceSettings::actOnToggleOfQualifyingLaplimit(bool on)
{
    setAllEnabled({ qualifying.laps, qualifying.lapsUnit }, on);
}

// Only the Control Unit runs a qualifying.
void CTempovikRaceSettings::setQualifyingAvailability(bool available)
{
    // Disabling the box disables every child with it, but storeTrainingQualifyingSettings still
    // writes the qualifying values as shown.
    qualifying.box->setEnabled(available);
}

void CTempovikRaceSettings::loadTrainingQualifyingSettings(const CRaceSettings *source)
{
    checkCode(training.type, source->getTrainingType());
    training.time->setTime(source->getTrainingTime());
    training.laps->setValue(source->getTrainingNumberOfLaps());
    checkCode(qualifying.type, source->getQualifyingType());
    qualifying.time->setTime(source->getQualifyingTime());
    qualifying.laps->setValue(source->getQualifyingNumberOfLaps());
    // Availability is decided on every load from the raceway being edited, after the values are
    // filled in.
    setQualifyingAvailability(editedRaceway().isCarreraCu());
}

void CTempovikRaceSettings::storeTrainingQualifyingSettings(CRaceSettings *target) const
{
    // checkedId is -1 with no radio checked; that value is stored as is.
    target->setTrainingType(training.type->checkedId());
    target->setTrainingTime(training.time->time());
    target->setTrainingNumberOfLaps(training.laps->value());
    target->setQualifyingType(qualifying.type->checkedId());
    target->setQualifyingTime(qualifying.time->time());
    target->setQualifyingNumberOfLaps(qualifying.laps->value());
}
