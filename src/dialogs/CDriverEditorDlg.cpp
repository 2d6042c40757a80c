/*
 * Builds the driver editor from one name field, capped at CDriver::LongestName characters, with OK
 * and Cancel laid out by layOutEditor. editDriver and newDriver fill the field and hand over to
 * runAndWrite, which runs the dialog modally and writes the field's text into the driver only when
 * it is accepted.
 */
#include "CDriverEditorDlg.h"

#include "CDriver.h"
#include "EditorLayout.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CDriverEditorDlg::CDriverEditorDlg(QWidget *parent)
    : QDialog(parent)
    , okButton(new QPushButton(tr("&Ok"), this))
    , cancelButton(new QPushButton(tr("&Abbrechen"), this))
    , nameEdit(new QLineEdit(this))
{
    setWindowTitle(tr("Fahrer Editor"));
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    nameEdit->setMaxLength(CDriver::LongestName);
    nameEdit->setMinimumWidth(200);
    nameEdit->setMaximumWidth(256);

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Fahrer Name: "), this), 0, 0);
    grid->addWidget(nameEdit, 0, 1);

    layOutEditor(this, grid, okButton, cancelButton);
}

int CDriverEditorDlg::editDriver(CDriver *driver)
{
    if (!driver)
        return 0;
    nameEdit->setText(driver->getName());
    return runAndWrite(driver);
}

int CDriverEditorDlg::newDriver(CDriver *driver)
{
    nameEdit->clear();
    if (!driver)
        return 0;
    return runAndWrite(driver);
}

void CDriverEditorDlg::storeDriver()
{
    emit accepted();
}

int CDriverEditorDlg::runAndWrite(CDriver *driver)
{
    nameEdit->setFocus();
    const int result = exec();
    // exec() gives QDialog::Accepted, which is 1, after OK; for any other result the driver keeps
    // its old name.
    if (result == QDialog::Accepted)
        driver->setName(nameEdit->text());
    return result;
}
