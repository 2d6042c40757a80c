#pragma once

#include <QDialog>

class CChampionship;
class QLineEdit;
class QPushButton;

// Asks for the name of a new championship, or a new name for one.
class CChampionshipEditorDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MaxNameLength = 120;

    explicit CChampionshipEditorDialog(QWidget *parent = nullptr);

    // Each runs the dialog and, when it is confirmed, gives the championship the name entered;
    // both return the dialog's result, 0 at once for no championship. A new championship
    // starts from an empty name, a rename from its current one.
    int newChampionship(CChampionship *championship);
    int editChampionship(CChampionship *championship);

private:
    int runFor(CChampionship *championship);

    QPushButton *okButton;
    QPushButton *cancelButton;
    QLineEdit *nameEdit;
};
