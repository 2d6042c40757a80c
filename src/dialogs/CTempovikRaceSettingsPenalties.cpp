// The "Strafen" tab: the reaction to an early start.

#include "CTempovikRaceSettings.h"

#include "RaceSettingsWidgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace RaceSettingsWidgets;

// Builds the page from one group box; the radio ids are the CRaceSettings penalty codes, so
// loading and storing pass codes straight between the settings and the group.
QWidget *CTempovikRaceSettings::createPenaltiesTab()
{
    auto *page = new QWidget(this);
    auto *pageLayout = new QVBoxLayout(page);
    auto *box = new QGroupBox(tr("Frühstart"), page);
    QGridLayout *grid = groupGrid(box);
    grid->setColumnStretch(1, 1);

    grid->addWidget(
        new QLabel(tr("Wähle die Reaktion im Falle eines Frühstarts durch einen Rennteilnehmer"),
            box),
        0, 0, 1, 3);
    earlyStartPenaltyGroup = codeGroup(this, QStringLiteral("earlyStartPenaltyType"));
    // Binds the group and the box, so each row below only names its code and caption.
    const auto addRadio = [this, box](int id, const QString &caption) {
        return codeButton(earlyStartPenaltyGroup, id, caption, box);
    };
    grid->addWidget(addRadio(CRaceSettings::NoEarlyStartPenalty, tr("Keine Reaktion")), 1, 0, 1, 3);
    grid->addWidget(addRadio(CRaceSettings::AbortStart, tr("Startabbruch")), 2, 0, 1, 3);
    grid->addWidget(addRadio(CRaceSettings::DeductOneLap, tr("eine Runde abziehen")), 3, 0, 1, 3);
    // This radio keeps to column 0 so that the time edit and the trailing label finish its caption
    // in columns 1 and 2; every other radio spans all three columns.
    grid->addWidget(addRadio(CRaceSettings::LengthenFirstLap, tr("Erste Runde um ")), 4, 0);
    // Always enabled: it only matters under "Erste Runde um ", whose sentence it completes.
    earlyStartPitPenaltyTimeEdit = timeEdit(box, QStringLiteral("earlyStartPitPenaltyTime"),
        RaceSettingsBounds::EarlyStartPitPenaltyTime, QTime(0, 0, 5));
    grid->addWidget(earlyStartPitPenaltyTimeEdit, 4, 1);
    grid->addWidget(new QLabel(tr("Sekunden verlängern"), box), 4, 2);
    grid->addWidget(
        addRadio(CRaceSettings::FirstLapNotCounted, tr("die erste Runde nicht zählen")), 5, 0, 1, 3);
    // Spare width is shared 1 to 9 between columns 1 and 2, so the time edit stays narrow and most
    // of the rest falls behind the closing label.
    grid->setColumnStretch(2, 9);

    pageLayout->addWidget(box);
    pageLayout->addStretch(1);
    return page;
}

void CTempovikRaceSettings::loadPenaltySettings(const CRaceSettings *source)
{
    checkCode(earlyStartPenaltyGroup, source->getEarlyStartPenaltyType());
    earlyStartPitPenaltyTimeEdit->setTime(source->getEarlyStartPitPenaltyTime());
}

void CTempovikRaceSettings::storePenaltySettings(CRaceSettings *target) const
{
    // With no radio checked, checkedId gives -1 and that is what the settings receive.
    target->setEarlyStartPenaltyType(earlyStartPenaltyGroup->checkedId());
    target->setEarlyStartPitPenaltyTime(earlyStartPitPenaltyTimeEdit->time());
}
