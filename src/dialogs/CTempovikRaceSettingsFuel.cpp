// The "Tankfunktion" tab: the fuel function, the common tank settings and the reaction to an
// empty tank.

#include "CTempovikRaceSettings.h"

#include "RaceSettingsWidgets.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace RaceSettingsWidgets;

namespace {

// The two reactions that have extra controls; each id is also its button's grid row, so the time
// edit and the slider sit on the rows of the buttons they belong to.
constexpr int PenaltyReactionId = CFuelSettings::TimePenaltyPerLap;
constexpr int StutterReactionId = CFuelSettings::StutteringTrackPower;

// Time edit bounded by the fuel lap time range and starting at its minimum; used for both
// consumption lap times and the empty-tank penalty time.
QTimeEdit *lapTimeEdit(QWidget *parent, const QString &field)
{
    return timeEdit(
        parent, field, RaceSettingsBounds::FuelLapTime, RaceSettingsBounds::FuelLapTime.minimum);
}

// Word-wrapping label; the constructor's height-for-width pass gives pages holding such labels
// enough height.
QLabel *wrappedText(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

// Builds the function, tank and reaction groups, then connects the reactions and checks a starting
// button in each group, so enabled states match a checked choice before any settings are loaded.
QWidget *CTempovikRaceSettings::createFuelTab()
{
    auto *page = new QWidget(this);
    auto *pageLayout = new QVBoxLayout(page);

    auto *functionBox = new QGroupBox(tr("Tankfunktion"), page);
    QGridLayout *functionGrid = groupGrid(functionBox);
    fuelFunctionGroup = codeGroup(this, QStringLiteral("fuelFunction"));
    // Texts are indexed by id, so the ids from NoFuel to SameTankForAllCars must be 0 to 2 in the
    // order of these texts; each id is also its button's row.
    const QString functions[] = {
        tr("Keine Tankfunktion oder Tankfunktion durch Control Unit gesteuert"),
        tr("Fahrzeugspezifische Tankeinstellungen verwenden"),
        tr("Tankeinstellungen für alle gleich") };
    for (int id = CFuelSettings::NoFuel; id <= CFuelSettings::SameTankForAllCars; ++id)
        functionGrid->addWidget(codeButton(fuelFunctionGroup, id, functions[id], functionBox), id, 0);

    auto *tankBox = new QGroupBox(tr("Tankeinstellungen"), page);
    QGridLayout *tankGrid = groupGrid(tankBox);
    refuelIntervalEdit = timeEdit(tankBox, QStringLiteral("refuelInterval"),
        RaceSettingsBounds::RefuelInterval, RaceSettingsBounds::RefuelInterval.minimum);
    refuelAmountBox = amountBox(tankBox, QStringLiteral("refuelAmount"));
    minFuelUsageTimeEdit = lapTimeEdit(tankBox, QStringLiteral("minFuelUsageTime"));
    maxFuelUsageTimeEdit = lapTimeEdit(tankBox, QStringLiteral("maxFuelUsageTime"));
    minFuelUsageAmountBox = amountBox(tankBox, QStringLiteral("minFuelUsageAmount"));
    maxFuelUsageAmountBox = amountBox(tankBox, QStringLiteral("maxFuelUsageAmount"));
    tankSizeBox = amountBox(tankBox, QStringLiteral("tankSize"));
    reserveLevelBox = amountBox(tankBox, QStringLiteral("reserveLevel"));
    // The row order matters: tankRows is indexed by it, and the rows below CarSpecificTankRows
    // (refuel interval, refuel amount and the two consumption lap times) serve both functions,
    // while the consumption amounts, tank size and reserve level serve only the common one.
    const struct
    {
        QString caption;
        QWidget *input;
        QString unit;
    } rows[TankRows] = {
        { tr("Zeitintervall beim Tanken (im Format s:zzz): "), refuelIntervalEdit, tr("Sekunden") },
        { tr("Füllmenge pro Zeitintervall beim Tanken: "), refuelAmountBox, QString() },
        { tr("Rundenzeit für minimalen Verbrauch (im Format mm:ss:zzz): "), minFuelUsageTimeEdit,
            tr("Minuten") },
        { tr("Rundenzeit für maximalen Verbrauch (im Format mm:ss:zzz): "), maxFuelUsageTimeEdit,
            tr("Minuten") },
        { tr("Minimaler Verbrauch pro Runde: "), minFuelUsageAmountBox, QString() },
        { tr("Maximaler Verbrauch pro Runde: "), maxFuelUsageAmountBox, QString() },
        { tr("Größe des Tanks: "), tankSizeBox, QString() },
        { tr("Warnschwelle Tankreserve: "), reserveLevelBox, QString() },
    };
    // Each row's caption, input and, when its unit text is not empty, unit label go into tankRows,
    // so enabling a row reaches all of its widgets.
    for (int row = 0; row < TankRows; ++row) {
        auto *caption = new QLabel(rows[row].caption, tankBox);
        tankGrid->addWidget(caption, row, 0);
        tankGrid->addWidget(rows[row].input, row, 1);
        tankRows[row] = { caption, rows[row].input };
        if (!rows[row].unit.isEmpty()) {
            auto *unit = new QLabel(rows[row].unit, tankBox);
            tankGrid->addWidget(unit, row, 2);
            tankRows[row].append(unit);
        }
    }

    auto *reactionBox = new QGroupBox(tr("Reaktion bei leerem Tank"), page);
    QGridLayout *reactionGrid = groupGrid(reactionBox);
    emptyFuelReactionGroup = codeGroup(this, QStringLiteral("emptyFuelReaction"));
    // Indexed by id like the function texts, so the ids from LapsNotCounted to StutterReactionId
    // must be 0 to 3 in this order.
    const QString reactions[] = { tr("Runden nicht zählen"), tr("Spurabschaltung"),
        tr("Zeitstrafe pro Runde: "), tr("Stottern mit Frequenz: ") };
    for (int id = CFuelSettings::LapsNotCounted; id <= StutterReactionId; ++id) {
        reactionGrid->addWidget(
            codeButton(emptyFuelReactionGroup, id, reactions[id], reactionBox), id, 0);
    }
    emptyFuelPenaltyTimeEdit = lapTimeEdit(reactionBox, QStringLiteral("emptyFuelPenaltyTime"));
    emptyFuelPenaltyTimeUnit = new QLabel(tr("Minuten"), reactionBox);
    stutterFrequencySlider = new QSlider(Qt::Horizontal, reactionBox);
    stutterFrequencySlider->setObjectName(QStringLiteral("emptyFuelStutterFrequency"));
    // Range from the shared bounds; tracking makes valueChanged fire while dragging, so the label
    // follows the slider live.
    stutterFrequencySlider->setRange(
        RaceSettingsBounds::StutterFrequency.minimum, RaceSettingsBounds::StutterFrequency.maximum);
    stutterFrequencySlider->setSingleStep(1);
    stutterFrequencySlider->setTickInterval(1);
    stutterFrequencySlider->setTickPosition(QSlider::NoTicks);
    stutterFrequencySlider->setTracking(true);
    // Shows only the unit until loading puts the value in.
    stutterFrequencyLabel = new QLabel(tr("Hz"), reactionBox);
    stutterFrequencyLabel->setObjectName(QStringLiteral("stutterFrequencyLabel"));
    reactionGrid->addWidget(emptyFuelPenaltyTimeEdit, PenaltyReactionId, 1);
    reactionGrid->addWidget(emptyFuelPenaltyTimeUnit, PenaltyReactionId, 2);
    reactionGrid->addWidget(stutterFrequencySlider, StutterReactionId, 1);
    reactionGrid->addWidget(stutterFrequencyLabel, StutterReactionId, 2);
    // Column 4 holds nothing and takes the spare width, keeping the controls at the left.
    reactionGrid->setColumnStretch(4, 1);

    pageLayout->addWidget(functionBox);
    pageLayout->addWidget(tankBox);
    pageLayout->addWidget(reactionBox);
    pageLayout->addWidget(wrappedText(
        tr("Beim Nachtanken wird jeweils im oben angegebenen Zeitintervall die ebenfalls oben "
           "angegebene Menge nachgefüllt. Z.B. bei einem Zeitintervall von 100ms und einer "
           "Füllmenge von 10 würde es 1s dauern bis ein komplett leerer Tank der Größe 100 "
           "wieder voll wäre."),
        page));
    pageLayout->addWidget(wrappedText(
        tr("Der Verbrauch pro Runde wird zwischen dem minimalen Verbrauch bei Rundenzeiten "
           "größer oder gleich der oben angegebenen min. Verbrauchszeit und dem maximalen "
           "Verbrauch bei oben angegebener max. Verbrauchszeit anhand der tatsächlich "
           "gefahrenen Rundenzeit linear interpoliert. Z.B. würde bei den Einstellungen eines "
           "Verbrauchs von 1,0 bei 8s Rundenzeit (min. Verbrauch) und 2,0 bei 6s Rundenzeit "
           "(max. Verbrauch) bei einer tatsächlich gefahrenen Rundenzeit von 7s ein Verbrauch "
           "von 1,5 vom Tankinhalt abgezogen werden."),
        page));
    pageLayout->addStretch(1);

    // Each connectReaction first applies the unchecked state: the car-specific and common
    // reactions disable the tank rows and reactions, the no-fuel one does nothing; checking NoFuel
    // afterwards fires its reaction with true.
    connectReaction(fuelFunctionGroup->button(CFuelSettings::NoFuel),
        &CTempovikRaceSettings::actOnToggleNoFuelFunction);
    connectReaction(fuelFunctionGroup->button(CFuelSettings::OwnTankOfEachCar),
        &CTempovikRaceSettings::actOnToggleCarSpecificFuelFunction);
    connectReaction(fuelFunctionGroup->button(CFuelSettings::SameTankForAllCars),
        &CTempovikRaceSettings::actOnToggleCommonFuelFunction);
    fuelFunctionGroup->button(CFuelSettings::NoFuel)->setChecked(true);

    // Starting unchecked disables the penalty time and stutter controls; checking LapsNotCounted
    // then leaves both disabled.
    connectReaction(emptyFuelReactionGroup->button(PenaltyReactionId),
        &CTempovikRaceSettings::actOnToggleEmptyFuelPenaltyFunction);
    connectReaction(emptyFuelReactionGroup->button(StutterReactionId),
        &CTempovikRaceSettings::actOnToggleStutterTrackPowerWhenFuelEmpty);
    connect(stutterFrequencySlider, &QSlider::valueChanged, this,
        &CTempovikRaceSettings::actOnStutterFrequencySlider);
    emptyFuelReactionGroup->button(CFuelSettings::LapsNotCounted)->setChecked(true);
    return page;
}

void CTempovikRaceSettings::setTankRowsEnabled(int firstRow, int endRow, bool enable)
{
    // endRow is exclusive: (0, CarSpecificTankRows) covers rows 0 to 3.
    for (int row = firstRow; row < endRow; ++row)
        setAllEnabled(tankRows[row], enable);
}

void CTempovikRaceSettings::actOnToggleNoFuelFunction(bool on)
{
    // Off is ignored because the newly checked function's own reaction sets the rows and
    // reactions.
    if (!on)
        return;
    setTankRowsEnabled(0, TankRows, false);
    setEmptyFuelReactionEnabled(false);
}

void CTempovikRaceSettings::actOnToggleCarSpecificFuelFunction(bool on)
{
    // On enables rows 0 to 3 only, off disables them; rows 4 to 7 are left to the common
    // function's reaction.
    setTankRowsEnabled(0, CarSpecificTankRows, on);
    setEmptyFuelReactionEnabled(on);
}

void CTempovikRaceSettings::actOnToggleCommonFuelFunction(bool on)
{
    // Covers all eight rows, so turning the common function off also disables the rows the
    // car-specific function uses.
    setTankRowsEnabled(0, TankRows, on);
    setEmptyFuelReactionEnabled(on);
}

void CTempovikRaceSettings::actOnToggleEmptyFuelPenaltyFunction(bool on)
{
    // setEmptyFuelReactionEnabled calls this with whether the penalty reaction is both checked and
    // enabled.
    setAllEnabled({ emptyFuelPenaltyTimeEdit, emptyFuelPenaltyTimeUnit }, on);
}

void CTempovikRaceSettings::actOnToggleStutterTrackPowerWhenFuelEmpty(bool on)
{
    setAllEnabled({ stutterFrequencySlider, stutterFrequencyLabel }, on);
}

void CTempovikRaceSettings::actOnStutterFrequencySlider(int hertz)
{
    // For example 5 shows as 5Hz.
    stutterFrequencyLabel->setText(tr("%1Hz").arg(hertz));
}

// Reactions that switch track power are offered only on a raceway that can; a disabled
// reaction stays checked.
void CTempovikRaceSettings::setEmptyFuelReactionEnabled(bool enable)
{
    // The checked id is read before enabling changes; a disabled button keeps its check, so its
    // controls are disabled too. Example: stutter checked on a raceway without the power-off
    // feature leaves the slider and label disabled.
    const int checked = emptyFuelReactionGroup->checkedId();
    // Track power off and stutter need both an active fuel function and a raceway with the
    // power-off feature.
    const bool powerOff = enable && editedRaceway().isPwrOffFeatureAvailable();
    emptyFuelReactionGroup->button(CFuelSettings::LapsNotCounted)->setEnabled(enable);
    emptyFuelReactionGroup->button(PenaltyReactionId)->setEnabled(enable);
    emptyFuelReactionGroup->button(CFuelSettings::TrackPowerOff)->setEnabled(powerOff);
    emptyFuelReactionGroup->button(StutterReactionId)->setEnabled(powerOff);
    actOnToggleEmptyFuelPenaltyFunction(enable && checked == PenaltyReactionId);
    actOnToggleStutterTrackPowerWhenFuelEmpty(powerOff && checked == StutterReactionId);
}

void CTempovikRaceSettings::loadFuelSettings(const CFuelSettings &fuelSettings)
{
    // If this changes which function is checked, the toggle reactions enable or disable the tank
    // rows; if the code is already checked nothing fires and the rows keep their states.
    checkCode(fuelFunctionGroup, fuelSettings.getFuelFunction());
    refuelIntervalEdit->setTime(fuelSettings.getRefuelInterval());
    refuelAmountBox->setValue(fuelSettings.getRefuelAmount());
    minFuelUsageAmountBox->setValue(fuelSettings.getMinFuelUsageAmount());
    minFuelUsageTimeEdit->setTime(fuelSettings.getMinFuelUsageTime());
    maxFuelUsageAmountBox->setValue(fuelSettings.getMaxFuelUsageAmount());
    maxFuelUsageTimeEdit->setTime(fuelSettings.getMaxFuelUsageTime());
    tankSizeBox->setValue(fuelSettings.getTankSize());
    reserveLevelBox->setValue(fuelSettings.getReserveLevel());
    checkCode(emptyFuelReactionGroup, fuelSettings.getEmptyFuelReaction());
    emptyFuelPenaltyTimeEdit->setTime(fuelSettings.getEmptyFuelPenaltyTime());
    stutterFrequencySlider->setValue(fuelSettings.getEmptyFuelStutterFrequency());
    // setValue clamps to the slider's range and emits valueChanged only on a change, so the label
    // is set explicitly.
    actOnStutterFrequencySlider(stutterFrequencySlider->value());
    // Reapplied after the reaction code and its values are loaded, since the function's toggle
    // reaction ran while the previous reaction was still checked.
    setEmptyFuelReactionEnabled(fuelFunctionGroup->checkedId() != CFuelSettings::NoFuel);
}

void CTempovikRaceSettings::storeFuelSettings(CFuelSettings &fuelSettings) const
{
    // All fields are written whatever their enabled state, so values of disabled controls are kept
    // and stored.
    fuelSettings.setFuelFunction(fuelFunctionGroup->checkedId());
    fuelSettings.setRefuelInterval(refuelIntervalEdit->time());
    fuelSettings.setRefuelAmount(refuelAmountBox->value());
    fuelSettings.setMinFuelUsageAmount(minFuelUsageAmountBox->value());
    fuelSettings.setMinFuelUsageTime(minFuelUsageTimeEdit->time());
    fuelSettings.setMaxFuelUsageAmount(maxFuelUsageAmountBox->value());
    fuelSettings.setMaxFuelUsageTime(maxFuelUsageTimeEdit->time());
    fuelSettings.setTankSize(tankSizeBox->value());
    fuelSettings.setReserveLevel(reserveLevelBox->value());
    fuelSettings.setEmptyFuelReaction(emptyFuelReactionGroup->checkedId());
    fuelSettings.setEmptyFuelPenaltyTime(emptyFuelPenaltyTimeEdit->time());
    fuelSettings.setEmptyFuelStutterFrequency(stutterFrequencySlider->value());
}
