#pragma once

#include <QDialog>
#include <QModelIndex>

class CProgramSettings;
class CRace;
class CRaceSummaryDialog;
class CResultTable;
class CStandingsView;
class CTournament;
class QHBoxLayout;
class QPushButton;
class QStandardItemModel;
class QVBoxLayout;

// The results of a tournament: its standings, the heats that have been raced, and the
// standings as a sheet.
class CTournamentSummaryDialog : public QDialog
{
    Q_OBJECT

public:
    // The settings (not owned) give the sheet's time format.
    explicit CTournamentSummaryDialog(CProgramSettings *settings, QWidget *parent = nullptr);

    QSize sizeHint() const override;

    // The tournament shown when showResults is given none; not owned.
    void setTournament(CTournament *tournament) { this->tournament = tournament; }
    // Shows the results of the tournament, or of the set one when given none, and runs the
    // dialog; the set tournament stays set. Returns the dialog's result, 0 when there is
    // nothing to show.
    int showResults(CTournament *shown = nullptr);

    // The race of the heat in that row of the races table; null when the row names no heat
    // with a race. A double-click on a row shows it in the race summary.
    CRace *getRaceOfRow(const QModelIndex &index) const;

private slots:
    void showRaceOfRow(const QModelIndex &index);
    void triggerCSVStorage();
    void saveResultsToCsv(const QString &fileName);

private:
    void createWidgets();
    void fillResultsTable(CTournament *shown);
    void fillRacesTable(CTournament *shown);

    QVBoxLayout *mainLayout = nullptr;
    QHBoxLayout *buttonLayout = nullptr;
    QPushButton *closeButton = nullptr;
    QPushButton *csvButton = nullptr;
    CTournament *tournament = nullptr;
    CStandingsView *resultsView = nullptr;
    CResultTable *racesTable = nullptr;
    QStandardItemModel *racesModel = nullptr;
    CRaceSummaryDialog *raceSummaryDialog = nullptr;
    CProgramSettings *programSettings;
};
