/*
 * Runs the championship manager dialog over a CChampionshipList and a CTournamentList of its own.
 * The upper table lists championships by name with their ids hidden in column 0. Selecting one
 * loads it by id into shownChampionship, which feeds the tournaments table, the standings view and
 * the CSV export. Each change to the shown championship's tournaments is made on shownChampionship
 * (or a copy of it) and then written back whole through championshipList->update. showDialog fills
 * the list, shows the first row and sizes the buttons that setupUi created.
 */
#include "CChampionshipOverviewDialog.h"

#include "CChampionshipEditorDialog.h"
#include "CChampionshipList.h"
#include "CCsvWriter.h"
#include "CProgramSettings.h"
#include "CResultFiles.h"
#include "CStandingsView.h"
#include "CTournament.h"
#include "CTournamentList.h"
#include "CTournamentSummaryDialog.h"
#include "CUiPrompts.h"
#include "DataFolder.h"
#include "ElidedNames.h"
#include "ResultTables.h"
#include "ScreenRoom.h"
#include "TournamentStatusDisplayDelegate.h"

#include <QAction>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QJsonDocument>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The championships table shows the stored id (hidden) and the name.
constexpr int ChampionshipNameColumn = 1;

// Columns of the tournaments model in the order updateTournamentsTable fills them; PositionColumn
// holds no text, only the tournament's position within shownChampionship under Qt::UserRole.
enum TournamentColumn
{
    NameColumn = 0,
    ParticipantsColumn,
    StartColumn,
    StatusColumn,
    PositionColumn,
};

// The keys the import decides on: a file without them was not written as a tournament.
bool holdsTournament(const QJsonObject &object)
{
    // Any one missing key refuses the file; the rest of its contents is judged later by
    // CTournament::refusalOfFile and fromJson.
    for (const char *key : { "tournamentName", "startDateAndTime", "tournamentStatus" }) {
        if (!object.contains(QLatin1String(key)))
            return false;
    }
    return true;
}

} // namespace

// championshipList and tournamentList are children of the dialog, so Qt deletes them with it.
// setupUi must run before the connects below, since it creates csvButton and closeButton.
CChampionshipOverviewDialog::CChampionshipOverviewDialog(
    CProgramSettings *settings, QWidget *parent)
    : QDialog(parent)
    , championshipList(new CChampionshipList(this))
    , programSettings(settings)
    , tournamentList(new CTournamentList(this))
{
    setupUi();
    summaryDialog = new CTournamentSummaryDialog(settings, this);
    connect(
        csvButton, &QPushButton::clicked, this, &CChampionshipOverviewDialog::triggerCSVStorage);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
}

// Each command becomes both a context-menu action on the table, shown because of the
// ActionsContextMenu policy, and a button in the column at the right; both reach the same slot.
// The leading stretch in the button column pushes the buttons to the bottom of the group.
QWidget *CChampionshipOverviewDialog::createTableGroup(const QString &title, QTableView *table,
    const QList<TableCommand> &commands, QList<QPushButton *> &buttons)
{
    auto *group = new QGroupBox(title, this);
    auto *layout = new QHBoxLayout(group);
    table->setContextMenuPolicy(Qt::ActionsContextMenu);
    // A table that grows no taller than its rows stands at the top of its group.
    auto *tableColumn = new QVBoxLayout;
    tableColumn->addWidget(table);
    tableColumn->addStretch();
    layout->addLayout(tableColumn);
    auto *buttonColumn = new QVBoxLayout;
    buttonColumn->addStretch(1);
    for (const TableCommand &command : commands) {
        auto *action = new QAction(command.actionText, table);
        table->addAction(action);
        connect(action, &QAction::triggered, this, command.slot);
        auto *button = new QPushButton(command.buttonText, this);
        buttonColumn->addWidget(button);
        connect(button, &QPushButton::clicked, this, command.slot);
        buttons.append(button);
    }
    layout->addLayout(buttonColumn);
    return group;
}

void CChampionshipOverviewDialog::setupUi()
{
    setWindowTitle(tr("Meisterschaften verwalten"));
    mainLayout = new QVBoxLayout(this);

    championshipsTable = new QTableView(this);
    setUpResultTable(championshipsTable);
    ElidedNames::showInColumn(championshipsTable, ChampionshipNameColumn);
    mainLayout->addWidget(createTableGroup(tr("vorhandene Meisterschaften"), championshipsTable,
                              { { tr("hinzufügen"), tr("Neue Meisterschaft anlegen"),
                                    &CChampionshipOverviewDialog::addChampionship },
                                  { tr("bearbeiten"), tr("Meisterschaft bearbeiten"),
                                      &CChampionshipOverviewDialog::editChampionship },
                                  { tr("löschen"), tr("Meisterschaft löschen"),
                                      &CChampionshipOverviewDialog::deleteChampionship } },
                              championshipButtons),
        1);

    tournamentsTable = new CResultTable(this);
    tournamentsModel = new QStandardItemModel(this);
    tournamentsTable->setModel(tournamentsModel);
    // The status column gets a delegate because updateTournamentsTable stores each status as its
    // integer value.
    tournamentsTable->setItemDelegateForColumn(
        StatusColumn, new tournamentStatusDisplayDelegate(this));
    tournamentsTable->showNamesInColumn(NameColumn);
    tournamentsTable->showNamesInColumn(ParticipantsColumn);
    mainLayout->addWidget(createTableGroup(tr("durchgeführte Wettkämpfe"), tournamentsTable,
                              { { tr("importieren"), tr("Wettkampf importieren"),
                                    &CChampionshipOverviewDialog::importTournament },
                                  { tr("exportieren"), tr("Wettkampf exportieren"),
                                      &CChampionshipOverviewDialog::exportTournament },
                                  { tr("löschen"), tr("Wettkampf löschen"),
                                      &CChampionshipOverviewDialog::deleteTournament } },
                              tournamentButtons),
        1);

    auto *resultsGroup = new QGroupBox(tr("Ergebnisse"), this);
    auto *resultsLayout = new QVBoxLayout(resultsGroup);
    standingsView = new CStandingsView(this);
    resultsLayout->addWidget(standingsView);
    // The standings come first: the tables give way first in a lower window (the layout takes
    // a part given a stretch as asking for its least), and the tournaments grow no taller than
    // their rows.
    mainLayout->addWidget(resultsGroup);

    auto *bottomRow = new QHBoxLayout;
    csvButton = new QPushButton(tr("Ergebnisse als &CSV-Datei speichern"), this);
    closeButton = new QPushButton(tr("&Schliessen"), this);
    bottomRow->addWidget(csvButton);
    bottomRow->addStretch(2);
    bottomRow->addWidget(closeButton);
    mainLayout->addLayout(bottomRow);
    ScreenRoom::fitOnOpening(this);

    connect(championshipsTable, &QTableView::clicked, this,
        &CChampionshipOverviewDialog::onChampionshipRowDoubleClicked);
    connect(tournamentsTable, &QTableView::doubleClicked, this,
        &CChampionshipOverviewDialog::onTournamentRowDoubleClicked);
}

QSize CChampionshipOverviewDialog::sizeHint() const
{
    // The hint is the main layout's own, so the dialog asks for what its groups and buttons need.
    return mainLayout->sizeHint();
}

int CChampionshipOverviewDialog::showDialog()
{
    // The model is loaded before the count check, and showFirstChampionship reads row 0 of it;
    // with no championships nothing is shown and shownChampionship stays as constructed.
    updateChampionshipsList();
    if (championshipList->count() != 0)
        showFirstChampionship();
    equalizeButtonWidths();
    return exec();
}

void CChampionshipOverviewDialog::updateChampionshipsList()
{
    // setupListModel returns the same model each time, reloaded. Column 0 holds the id and is
    // hidden, while the code below still reads it through the model.
    championshipsTable->setModel(championshipList->setupListModel());
    championshipsTable->resizeColumnsToContents();
    championshipsTable->hideColumn(0);
}

void CChampionshipOverviewDialog::showFirstChampionship()
{
    // The row is both made current and selected, so keyboard moves start there and selectedRow
    // returns 0 for edit and delete.
    championshipsTable->setCurrentIndex(championshipsTable->model()->index(0, 0));
    championshipsTable->selectRow(0);
    showChampionshipOfRow(0);
}

void CChampionshipOverviewDialog::showChampionshipOfRow(int row)
{
    // The id, not the row, selects the championship: rows here are in name order, while positions
    // in the list are in id order.
    const int id = championshipsTable->model()->index(row, 0).data().toInt();
    shownChampionship = championshipList->getChampionshipById(id);
    updateStandings();
}

void CChampionshipOverviewDialog::onChampionshipRowDoubleClicked(const QModelIndex &index)
{
    if (index.isValid())
        showChampionshipOfRow(index.row());
}

void CChampionshipOverviewDialog::updateStandings()
{
    // Standings are calculated from the tournaments each time this runs, so after an import or
    // removal they follow the new list. An empty championship gives empty standings and an empty
    // tournaments table.
    shownChampionship.calculateStandings();
    const std::vector<CParticipantSummary> standings = standingsOf(shownChampionship);
    standingsView->showStandings(standings, false);
    updateTournamentsTable(shownChampionship);
    ScreenRoom::growWithContents(this);
}

void CChampionshipOverviewDialog::updateTournamentsTable(const CChampionship &championship)
{
    // clear() also drops the header labels, so they are set again after it.
    tournamentsModel->clear();
    tournamentsModel->setHorizontalHeaderLabels({ tr("Wettkampf"), tr("Teilnehmer"),
        tr("Startzeit"), tr("Status"), QStringLiteral("---") });
    // Rows are appended in position order, so the model row equals the tournament's position; the
    // textless PositionColumn carries it as well for the double-click handler.
    for (int position = 0; position < championship.getTournamentCount(); ++position) {
        const CTournament tournament = championship.getTournament(position);
        QStringList drivers;
        for (int driver = 0; driver < tournament.getDriverCount(); ++driver)
            drivers << tournament.getDriver(driver).getName();
        auto *positionItem = new QStandardItem;
        positionItem->setData(position, Qt::UserRole);
        // The status goes in as its integer for the delegate set in setupUi.
        appendReadOnlyRow(tournamentsModel,
            { new QStandardItem(tournament.getName()), new QStandardItem(drivers.join('\n')),
                new QStandardItem(tournament.getStartDateAndTime().toString(ResultStartFormat)),
                new QStandardItem(
                    QString::number(CTournament::statusToInt(tournament.getTournamentStatus()))),
                positionItem });
    }
    tournamentsTable->fitToContents();
}

void CChampionshipOverviewDialog::equalizeButtonWidths()
{
    // The widest of the three championship buttons and the first and last tournament buttons sets
    // the width. tournamentButtons must not be empty for first() and last(); setupUi gives it
    // three. The minimum then goes to the championship buttons and the first tournament button
    // only.
    const QList<QPushButton *> measured = championshipButtons
        + QList<QPushButton *> { tournamentButtons.first(), tournamentButtons.last() };
    int width = 0;
    for (const QPushButton *button : measured)
        width = std::max(width, button->sizeHint().width());
    for (QPushButton *button :
        championshipButtons + QList<QPushButton *> { tournamentButtons.first() })
        button->setMinimumWidth(width);
}

int CChampionshipOverviewDialog::selectedRow(const QTableView *table)
{
    const QModelIndexList rows
        = table->selectionModel() ? table->selectionModel()->selectedRows() : QModelIndexList();
    // Also -1 when the table has no selection model yet, as before a model is set.
    return rows.size() == 1 ? rows.first().row() : -1;
}

bool CChampionshipOverviewDialog::confirm(const QString &title, const QString &question)
{
    // Yes is the default for Enter and No the escape button; any close that does not click Yes
    // reads as No.
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::NoButton, this);
    QPushButton *yes = box.addButton(tr("&Ja"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(tr("&Nein"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

void CChampionshipOverviewDialog::addChampionship()
{
    CChampionship championship;
    CChampionshipEditorDialog editor;
    // A cancelled editor stores nothing. The list is reloaded whatever addChampionship returns,
    // and the shown championship stays as it was.
    if (editor.newChampionship(&championship) != QDialog::Accepted)
        return;
    championshipList->addChampionship(championship);
    updateChampionshipsList();
}

void CChampionshipOverviewDialog::editChampionship()
{
    const int row = selectedRow(championshipsTable);
    if (row < 0)
        return;
    // The id is read from the hidden column 0 of the selected row, and the championship is loaded
    // fresh from the database rather than taken from shownChampionship.
    const int id = championshipsTable->model()->index(row, 0).data().toInt();
    CChampionship championship = championshipList->getChampionshipById(id);
    CChampionshipEditorDialog editor;
    if (editor.editChampionship(&championship) != QDialog::Accepted)
        return;
    // The shown championship is written back by imports and removals, which must not bring
    // the old name back.
    if (championshipList->update(championship) && id == shownChampionship.getId())
        shownChampionship.setName(championship.getName());
    updateChampionshipsList();
}

void CChampionshipOverviewDialog::deleteChampionship()
{
    const int row = selectedRow(championshipsTable);
    if (row < 0)
        return;
    const QAbstractItemModel *model = championshipsTable->model();
    const QString name = model->index(row, ChampionshipNameColumn).data().toString();
    if (!confirm(tr("Meisterschaft löschen"),
            tr("Sind Sie sicher, dass Sie die Meisterschaft %1 und alle dazugehörigen "
               "Wettkämpfe löschen möchten?")
                .arg(name)))
        return;
    // The id is read from the model before updateChampionshipsList reloads it; deleteChampionship
    // also removes the championship's stored tournaments.
    championshipList->deleteChampionship(model->index(row, 0).data().toInt());
    updateChampionshipsList();
    // After a deletion, the first championship by name is shown, whichever one was shown before;
    // with none left, an empty championship clears the standings and tournaments.
    if (championshipList->count() == 0) {
        shownChampionship = CChampionship();
        updateStandings();
    } else {
        showFirstChampionship();
    }
}

void CChampionshipOverviewDialog::deleteTournament()
{
    const int row = selectedRow(tournamentsTable);
    if (row < 0)
        return;
    if (!confirm(tr("Wettkampf löschen"),
            tr("Sind Sie sicher, dass Sie den Wettkampf %1 aus der Meisterschaft entfernen "
               "möchten?")
                .arg(tournamentsModel->item(row, NameColumn)->text())))
        return;
    // The tournament is copied before removeTournament, since the row index then points at the
    // next one. The table row is its position in shownChampionship, as updateTournamentsTable
    // appends rows in position order.
    const CTournament removed = shownChampionship.getTournament(row);
    shownChampionship.removeTournament(row);
    // An imported tournament lives only in the championship's record.
    if (removed.getId() != CTournament::NotStoredId)
        tournamentList->deleteTournament(removed.getId());
    // The update rewrites the row's JSON from the remaining tournaments, which drops the removed
    // one if it was imported.
    championshipList->update(shownChampionship);
    updateStandings();
}

void CChampionshipOverviewDialog::refuseImport(const QString &title, const QString &text)
{
    QMessageBox::information(this, title, text, QMessageBox::Ok);
}

void CChampionshipOverviewDialog::importTournament()
{
    // An imported tournament is kept in its championship's row alone.
    if (shownChampionship.getId() == CChampionship::NotStoredId) {
        refuseImport(tr("Wettkampf importieren"),
            tr("Es ist keine Meisterschaft ausgewählt. Bitte zuerst die Meisterschaft anlegen "
               "oder auswählen, in die der Wettkampf importiert werden soll."));
        return;
    }
    // An empty name means the file dialog was cancelled.
    const QString fileName = CUiPrompts::instance().openFileName(
        this, tr("Wettkampf importieren ..."), QString(), tr("Wettkampf-Datei (*.tournament)"));
    if (fileName.isEmpty())
        return;
    const QString refused = tr("Wettkampf kann nicht geladen werden");
    const QString shownName = QDir::toNativeSeparators(fileName);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug() << "CChampionshipOverviewDialog::importTournament() could not open file:"
                 << fileName;
        refuseImport(refused, tr("Die Datei %1 konnte nicht gelesen werden.").arg(shownName));
        return;
    }
    // Reading one byte past the limit tells an oversized file from one exactly at it without
    // reading the whole file. With a limit of 1000, a 5000-byte file yields 1001 bytes and is
    // refused, while a 1000-byte file yields 1000 and goes on.
    const QByteArray content = file.read(CTournament::MaxFileBytes + 1);
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(content, &error);
    if (content.size() > CTournament::MaxFileBytes || error.error != QJsonParseError::NoError
        || !document.isObject() || !holdsTournament(document.object())) {
        qDebug() << "CChampionshipOverviewDialog::importTournament() no tournament in file:"
                 << fileName;
        refuseImport(refused, tr("Die Datei %1 ist keine Wettkampf-Datei.").arg(shownName));
        return;
    }
    // A non-empty text from refusalOfFile is shown as it stands; an empty one lets the import go
    // on.
    const QString beyondLimits = CTournament::refusalOfFile(shownName, document.object());
    if (!beyondLimits.isEmpty()) {
        refuseImport(refused, beyondLimits);
        return;
    }
    CTournament tournament = CTournament::fromJson(document.object());
    if (tournament.getTournamentStatus() != CTournament::Finished) {
        refuseImport(refused,
            tr("Der ausgewählte Wettkampf ist nicht abgeschlossen. Es können nur abgeschlossene "
               "Wettkämpfe in eine Meisterschaft importiert werden."));
        return;
    }
    // Name and start time together mark a duplicate, compared against every tournament shown,
    // imported or stored; the same name at another start is let through.
    for (int position = 0; position < shownChampionship.getTournamentCount(); ++position) {
        const CTournament present = shownChampionship.getTournament(position);
        if (present.getName() == tournament.getName()
            && present.getStartDateAndTime() == tournament.getStartDateAndTime()) {
            refuseImport(tr("Wettkampf existiert bereits"),
                tr("Ein Wettkampf mit demselben Namen und Startzeitpunkt existiert bereits in "
                   "dieser Meisterschaft. Der ausgewählte Wettkampf kann nicht importiert "
                   "werden."));
            return;
        }
    }
    // It gets no tournament record: the championship's record keeps it.
    tournament.setId(CTournament::NotStoredId);
    tournament.setChampionshipId(shownChampionship.getId());
    // The import goes into a copy, so a failed update leaves shownChampionship and the standings
    // untouched; only once the row is written does the copy become the shown championship.
    CChampionship withImport = shownChampionship;
    withImport.addTournament(tournament);
    if (!championshipList->update(withImport)) {
        refuseImport(refused,
            tr("Der Wettkampf %1 konnte nicht in der Meisterschaft %2 gespeichert werden und "
               "wurde nicht importiert.")
                .arg(tournament.getName(), shownChampionship.getName()));
        return;
    }
    shownChampionship = withImport;
    updateStandings();
}

void CChampionshipOverviewDialog::exportTournament()
{
    const int row = selectedRow(tournamentsTable);
    if (row < 0)
        return;
    const CTournament tournament = shownChampionship.getTournament(row);
    // A tournament's name may hold what no file name holds, or be too long for one.
    const QString suggested = datedFileName(
        { QStringLiteral("Tournament"), tournament.getName(),
            tournament.getStartDateAndTime().toString(QStringLiteral("yyyyMMdd_hhmmss")) },
        QStringLiteral("tournament"), QDateTime());
    const QString fileName = CUiPrompts::askSaveFileName(
        this, tr("Wettkampf speichern als ..."), suggested, tr("Wettkampf-Datei (*.tournament)"));
    if (!fileName.isEmpty())
        CResultFiles::writeFile(tournament.toFileContent(), fileName, this);
}

void CChampionshipOverviewDialog::onTournamentRowDoubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // The position comes from the PositionColumn item's UserRole data, not from the clicked
    // column, so a double-click on any cell of the row opens the same tournament; a row without
    // that item is ignored.
    const QStandardItem *positionItem = tournamentsModel->item(index.row(), PositionColumn);
    if (!positionItem)
        return;
    // The summary dialog gets a pointer to this local object, so nothing it changes reaches
    // shownChampionship.
    CTournament tournament
        = shownChampionship.getTournament(positionItem->data(Qt::UserRole).toInt());
    summaryDialog->showResults(&tournament);
}

void CChampionshipOverviewDialog::triggerCSVStorage()
{
    // The suggested file name is built from the shown championship's name with the csv extension.
    const QString fileName = CUiPrompts::askSaveFileName(this,
        tr("Meisterschaftsergebnisse speichern ..."),
        datedFileName({ shownChampionship.getName() }, QStringLiteral("csv")),
        tr("CSV-Datei (*.csv)"));
    if (!fileName.isEmpty())
        saveResultsToCsv(fileName);
}

void CChampionshipOverviewDialog::saveResultsToCsv(const QString &fileName)
{
    // The same standingsOf call as in updateStandings gives the rows, so the sheet holds the
    // standings the view shows.
    const std::vector<CParticipantSummary> standings = standingsOf(shownChampionship);
    CCsvWriter sheet;
    // Without settings, the time format passed is 0.
    CResultFiles::fillStandingsSheet(sheet,
        { tr("Position"), tr("Fahrer"), tr("Fahrzeug"), tr("Rundenzahl"), tr("Fahrzeit"),
            tr("Beste Rundenzeit"), tr("Durchschnittszeit"), tr("Punkte") },
        standings, programSettings ? programSettings->getStorageCsvTimeFormat() : 0);
    CResultFiles::writeSheet(sheet, fileName, this);
}
