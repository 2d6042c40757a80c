#pragma once

#include "CCarEditorConfig.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;

// Which free fields of a car the car editor offers, under which captions, and whether it shows
// its fuel-tank and gear groups. The dialog edits a configuration its caller keeps and saves.
class CCarEditorConfigDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CCarEditorConfigDlg(QWidget *parent = nullptr);

    // Shows the configuration and runs the dialog: 1 after OK, the configuration then holding
    // every row as shown; 0 otherwise (also for a null configuration), leaving it untouched.
    int execWithConfig(CCarEditorConfig *config);

private slots:
    void updateFreeFields();

private:
    static constexpr int fieldCount = CCarEditorConfig::kNumberOfFreeFields;

    QPushButton *okButton;
    QPushButton *cancelButton;
    std::array<QCheckBox *, fieldCount> showFieldBoxes;
    std::array<QLineEdit *, fieldCount> titleEdits;
    QCheckBox *fuelTankBox;
    QCheckBox *gearBox;
};
