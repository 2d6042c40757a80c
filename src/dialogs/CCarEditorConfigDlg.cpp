/*
 * Builds one grid row per free field, with a check box to show the field and an edit for its
 * caption, followed by rows for the tank and gear options, and lays them out with OK and Cancel.
 * execWithConfig copies a configuration into the widgets, runs the dialog and copies the widgets
 * back only after OK. updateFreeFields keeps each caption edit enabled only while its box is
 * checked.
 */
#include "CCarEditorConfigDlg.h"

#include "EditorLayout.h"
#include "ScreenRoom.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

CCarEditorConfigDlg::CCarEditorConfigDlg(QWidget *parent)
    : QDialog(parent)
    , okButton(new QPushButton(tr("&Ok"), this))
    , cancelButton(new QPushButton(tr("&Abbrechen"), this))
    , fuelTankBox(new QCheckBox(tr("Tankeinstellungen anzeigen"), this))
    , gearBox(new QCheckBox(tr("Getriebeeinstellung anzeigen"), this))
{
    setWindowTitle(tr("Konfiguration des Fahrzeugeditors"));
    fuelTankBox->setObjectName(QStringLiteral("fuelTankBox"));
    gearBox->setObjectName(QStringLiteral("gearBox"));

    auto *grid = new QGridLayout;
    for (int field = 0; field < fieldCount; ++field) {
        showFieldBoxes[field] = new QCheckBox(this);
        // Object names carry the zero-based field index and placeholders the one-based number, so
        // field 0 shows "Freifeld 1".
        showFieldBoxes[field]->setObjectName(QStringLiteral("showFreeField%1").arg(field));
        titleEdits[field] = new QLineEdit(this);
        titleEdits[field]->setObjectName(QStringLiteral("titleFreeField%1").arg(field));
        titleEdits[field]->setPlaceholderText(tr("Freifeld %1").arg(field + 1));
        grid->addWidget(showFieldBoxes[field], field, 0);
        grid->addWidget(titleEdits[field], field, 1, 1, 2);
        connect(showFieldBoxes[field], &QCheckBox::stateChanged, this,
            &CCarEditorConfigDlg::updateFreeFields);
    }
    // The two option rows follow the last free-field row and span all three columns.
    grid->addWidget(fuelTankBox, fieldCount, 0, 1, 3);
    grid->addWidget(gearBox, fieldCount + 1, 0, 1, 3);

    // Its rows are narrow, its title long.
    setMinimumWidth(ScreenRoom::titleWidth(this));
    // The width that gives goes to the captions, not between a caption and its box.
    grid->setColumnStretch(1, 1);

    layOutEditor(this, grid, okButton, cancelButton);
}

int CCarEditorConfigDlg::execWithConfig(CCarEditorConfig *config)
{
    if (!config)
        return 0;
    for (int field = 0; field < fieldCount; ++field) {
        showFieldBoxes[field]->setChecked(config->getShowFreeField(field));
        titleEdits[field]->setText(config->getTitleFreeField(field));
    }
    fuelTankBox->setChecked(config->getShowFuelTankConfig());
    gearBox->setChecked(config->getShowGearConfig());
    // Called directly because setChecked emits stateChanged only when the state changes: a box
    // that stays unchecked would otherwise leave its edit enabled.
    updateFreeFields();

    const int result = exec();
    if (result != QDialog::Accepted)
        return result;
    // Every caption is written, unchecked fields included, so a hidden field keeps its caption.
    for (int field = 0; field < fieldCount; ++field) {
        config->setShowFreeField(field, showFieldBoxes[field]->isChecked());
        config->setTitleFreeField(field, titleEdits[field]->text());
    }
    config->setShowFuelTankConfig(fuelTankBox->isChecked());
    config->setShowGearConfig(gearBox->isChecked());
    return result;
}

void CCarEditorConfigDlg::updateFreeFields()
{
    for (int field = 0; field < fieldCount; ++field)
        titleEdits[field]->setEnabled(showFieldBoxes[field]->isChecked());
}
