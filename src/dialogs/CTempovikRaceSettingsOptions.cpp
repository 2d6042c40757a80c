// The "Optionen" tab: chaos phase, race end, an exceeded maximum lap time and the data
// collected per car.

#include "CTempovikRaceSettings.h"

#include "RaceSettingsWidgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace RaceSettingsWidgets;

// Builds four groups top to bottom, chaos phase, race end, maximum lap time and per-car data, with
// a stretch below them so they stay at the top.
QWidget *CTempovikRaceSettings::createOptionsTab()
{
    auto *page = new QWidget(this);
    auto *pageLayout = new QVBoxLayout(page);
    // One control per row of a group, in column 0.
    const auto addGroup = [page, pageLayout](const QString &title, const QList<QWidget *> &rows) {
        auto *box = new QGroupBox(title, page);
        QGridLayout *grid = groupGrid(box);
        for (int row = 0; row < rows.size(); ++row) {
            rows.at(row)->setParent(box);
            grid->addWidget(rows.at(row), row, 0);
        }
        pageLayout->addWidget(box);
        return grid;
    };

    raceEndSignalAlsoOnChaosBox = flagBox(tr("Rennende Signal auch während Chaosphase schalten"),
        QStringLiteral("raceEndSignalAlsoOnChaos"), page);
    useStartConditionToResumeBox = flagBox(tr("Nach Chaos mit Startbedingung starten"),
        QStringLiteral("useStartConditionToResume"), page);
    switchTrackPowerOffDuringChaosBox = flagBox(tr("Bahnstrom während Chaosphase ausschalten"),
        QStringLiteral("switchTrackPowerOffDuringChaos"), page);
    // Column 1 stays empty and takes the spare width, so the check boxes keep their natural width.
    addGroup(tr("Chaos Phase"),
        { raceEndSignalAlsoOnChaosBox, useStartConditionToResumeBox,
            switchTrackPowerOffDuringChaosBox })
        ->setColumnStretch(1, 1);

    redLightsOnRaceStoppedBox = flagBox(tr("Ampel auf rot schalten bei Rennende"),
        QStringLiteral("redLightsOnRaceStopped"), page);
    leavePowerOnWhenRaceStoppedBox = flagBox(tr("Bahnstrom angeschaltet lassen bei Rennende"),
        QStringLiteral("leavePowerOnWhenRaceStopped"), page);
    addGroup(tr("Rennende"), { redLightsOnRaceStoppedBox, leavePowerOnWhenRaceStoppedBox })
        ->setColumnStretch(1, 1);

    auto *behaviourText = new QLabel(
        tr("Bei Überschreiten der maximal erlaubten Rundenzeit für die aktuelle Rennstrecke "
           "folgendes Verhalten anwenden:"),
        page);
    behaviourText->setWordWrap(true);
    // Button ids are the CRaceSettings behaviour codes; loadFromRace checks one with checkCode and
    // storeOptionFlags stores the checked id.
    maxTimeExceedingGroup = codeGroup(this, QStringLiteral("maxTimeExceedingBehaviour"));
    // Column 0 stretches here so the word-wrapped text above the buttons uses the full width.
    addGroup(tr("Überschreiten der maximalen Rundenzeit"),
        { behaviourText,
            codeButton(maxTimeExceedingGroup, CRaceSettings::CountLap, tr("Runde normal zählen"),
                page),
            codeButton(maxTimeExceedingGroup, CRaceSettings::DoNotCountLap,
                tr("Runde nicht zählen"), page),
            codeButton(maxTimeExceedingGroup, CRaceSettings::TriggerChaosPhase,
                tr("Chaos auslösen"), page) })
        ->setColumnStretch(0, 1);

    monitorDistanceDrivenBox = flagBox(tr("gefahrene Strecke je Fahrzeug erfassen"),
        QStringLiteral("monitorDistanceDriven"), page);
    monitorFastestLapBox = flagBox(
        tr("schnellste Rundenzeit erfassen"), QStringLiteral("monitorFastestLap"), page);
    addGroup(tr("Fahrzeugbezogene Datenerfassung"), { monitorDistanceDrivenBox, monitorFastestLapBox });

    pageLayout->addStretch(1);
    return page;
}

void CTempovikRaceSettings::loadOptionFlags(const CRaceSettings *source)
{
    // Loads only the check boxes; the maximum-time behaviour is checked separately at the end of
    // loadFromRace, although storeOptionFlags stores it.
    redLightsOnRaceStoppedBox->setChecked(source->getRedLightsOnRaceStopped());
    raceEndSignalAlsoOnChaosBox->setChecked(source->getRaceEndSignalAlsoOnChaos());
    switchTrackPowerOffDuringChaosBox->setChecked(source->getSwitchTrackPowerOffDuringChaos());
    useStartConditionToResumeBox->setChecked(source->getUseStartConditionToResume());
    leavePowerOnWhenRaceStoppedBox->setChecked(source->getLeavePowerOnWhenRaceStopped());
}

void CTempovikRaceSettings::loadMonitorOptions(const CRaceSettings *source)
{
    // Monitoring flags are loaded and stored with no dependence on the raceway.
    monitorDistanceDrivenBox->setChecked(source->getMonitorDistanceDriven());
    monitorFastestLapBox->setChecked(source->getMonitorFastestLap());
}

// Options that drive raceway outputs are offered only where the raceway has them; a disabled
// box keeps, shows and stores its state.
void CTempovikRaceSettings::loadRacewayFeatures()
{
    // Reads the edited object's raceway, not the loaded source's, so loaded defaults or imports do
    // not change what is offered.
    const CRaceway raceway = editedRaceway();
    // Example: on a raceway without the power-off feature both power boxes are disabled but still
    // stored as checked if they were.
    setAllEnabled({ leavePowerOnWhenRaceStoppedBox, switchTrackPowerOffDuringChaosBox },
        raceway.isPwrOffFeatureAvailable());
    raceEndSignalAlsoOnChaosBox->setEnabled(raceway.isRaceEndOutputAvailable());
}

void CTempovikRaceSettings::storeOptionFlags(CRaceSettings *target) const
{
    // Stores every box's checked state, including boxes disabled by loadRacewayFeatures.
    target->setRedLightsOnRaceStopped(redLightsOnRaceStoppedBox->isChecked());
    target->setRaceEndSignalAlsoOnChaos(raceEndSignalAlsoOnChaosBox->isChecked());
    target->setUseStartConditionToResume(useStartConditionToResumeBox->isChecked());
    target->setLeavePowerOnWhenRaceStopped(leavePowerOnWhenRaceStoppedBox->isChecked());
    target->setSwitchTrackPowerOffDuringChaos(switchTrackPowerOffDuringChaosBox->isChecked());
    target->setMaxTimeExceedingBehaviour(maxTimeExceedingGroup->checkedId());
}

void CTempovikRaceSettings::storeMonitorOptions(CRaceSettings *target) const
{
    target->setMonitorDistanceDriven(monitorDistanceDrivenBox->isChecked());
    target->setMonitorFastestLap(monitorFastestLapBox->isChecked());
}
