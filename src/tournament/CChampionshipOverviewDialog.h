#pragma once

#include "CChampionship.h"

#include <QDialog>
#include <QModelIndex>

class CChampionshipList;
class CProgramSettings;
class CResultTable;
class CStandingsView;
class CTournamentList;
class CTournamentSummaryDialog;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QVBoxLayout;

// Manages the championships: lists the stored ones, shows one of them with its tournaments
// and standings, and adds, renames and deletes championships, imports finished tournaments
// from files into the shown one, exports and removes its tournaments, and saves its
// standings as a sheet. Every change is stored when it is made.
class CChampionshipOverviewDialog : public QDialog
{
    Q_OBJECT

public:
    // The settings (not owned) give the sheet's time format.
    explicit CChampionshipOverviewDialog(CProgramSettings *settings, QWidget *parent = nullptr);

    QSize sizeHint() const override;

    // Lists the championships, shows the first by name, and runs the dialog.
    int showDialog();

    // The championship whose tournaments and standings are shown; empty (id -1) until one is.
    CChampionship getShownChampionship() const { return shownChampionship; }

public slots:
    void triggerCSVStorage();
    void saveResultsToCsv(const QString &fileName);
    void onTournamentRowDoubleClicked(const QModelIndex &index);
    void addChampionship();
    void editChampionship();
    void deleteChampionship();
    // Reached by a single click on a championship.
    void onChampionshipRowDoubleClicked(const QModelIndex &index);
    void updateChampionshipsList();
    void importTournament();
    void exportTournament();
    void deleteTournament();

private:
    void setupUi();
    // What a table offers in its context menu and on a button beside it.
    struct TableCommand
    {
        QString actionText;
        QString buttonText;
        void (CChampionshipOverviewDialog::*slot)();
    };
    // A group of the table with its commands; their buttons are appended to the list.
    QWidget *createTableGroup(const QString &title, QTableView *table,
        const QList<TableCommand> &commands, QList<QPushButton *> &buttons);
    void showFirstChampionship();
    void showChampionshipOfRow(int row);
    void updateTournamentsTable(const CChampionship &championship);
    void updateStandings();
    void equalizeButtonWidths();
    // The row of the single selected row; -1 when not exactly one row is selected.
    static int selectedRow(const QTableView *table);
    bool confirm(const QString &title, const QString &question);
    void refuseImport(const QString &title, const QString &text);

    QVBoxLayout *mainLayout = nullptr;
    QPushButton *closeButton = nullptr;
    QPushButton *csvButton = nullptr;
    QTableView *championshipsTable = nullptr;
    CChampionshipList *championshipList;
    QList<QPushButton *> championshipButtons;
    CChampionship shownChampionship;
    CStandingsView *standingsView = nullptr;
    CResultTable *tournamentsTable = nullptr;
    QStandardItemModel *tournamentsModel = nullptr;
    CTournamentSummaryDialog *summaryDialog = nullptr;
    QList<QPushButton *> tournamentButtons;
    CProgramSettings *programSettings;
    CTournamentList *tournamentList;
};
