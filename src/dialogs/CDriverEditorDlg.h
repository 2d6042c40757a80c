#pragma once

#include <QDialog>

class CDriver;
class QLineEdit;
class QPushButton;

// Names a new driver or renames one. The dialog writes the name into the caller's driver and
// stores nothing: the caller adds or updates the driver when the result is 1.
class CDriverEditorDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CDriverEditorDlg(QWidget *parent = nullptr);

    // Show the driver's name, or an empty field for a new driver, and run the dialog: 1 after
    // OK, the field's text then being the driver's name; otherwise 0 (also for a null driver),
    // the driver untouched.
    int editDriver(CDriver *driver);
    int newDriver(CDriver *driver);

public slots:
    // Announces acceptance without ending the dialog.
    void storeDriver();

private:
    int runAndWrite(CDriver *driver);

    QPushButton *okButton;
    QPushButton *cancelButton;
    QLineEdit *nameEdit;
};
