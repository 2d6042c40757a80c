/*
 * Shows one row per heat under a title row in a scrolling area, and saves the same rows as a CSV
 * sheet. Each showOverview rebuilds the rows from the tournament set at that moment. Every column
 * is then given the widest width any row asks for, so the columns line up across the rows. The CSV
 * button asks for a file name and writes the title text and one cell per lane of each row.
 */
#include "CTournamentHeatOverviewDialog.h"

#include "CCsvWriter.h"
#include "CHeatOverviewWidget.h"
#include "CResultFiles.h"
#include "CRowsScrollArea.h"
#include "CTournament.h"
#include "CUiPrompts.h"
#include "DataFolder.h"
#include "ElidedNames.h"
#include "ResultTables.h"
#include "ScreenRoom.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

CTournamentHeatOverviewDialog::CTournamentHeatOverviewDialog(QWidget *parent) : QDialog(parent)
{
    createWidgets();
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    connect(
        csvButton, &QPushButton::clicked, this, &CTournamentHeatOverviewDialog::triggerCSVStorage);
}

void CTournamentHeatOverviewDialog::createWidgets()
{
    setWindowTitle(tr("Übersicht der Läufe"));
    mainLayout = new QVBoxLayout;
    buttonRow = new QHBoxLayout;
    rowsArea = new CRowsScrollArea(this);
    namesApart = new CNamesApart(this);
    csvButton = new QPushButton(tr("Als &CSV-Datei speichern"), this);
    closeButton = new QPushButton(tr("&Schliessen"), this);
    mainLayout->addWidget(rowsArea);
    mainLayout->addLayout(buttonRow);
    buttonRow->addWidget(csvButton);
    buttonRow->addStretch(2);
    buttonRow->addWidget(closeButton);
    setLayout(mainLayout);
    ScreenRoom::fitOnOpening(this);
}

QSize CTournamentHeatOverviewDialog::sizeHint() const
{
    // The window's hint is its layout's, so the hints of the scroll area and the buttons decide
    // the size the window opens with.
    return mainLayout->sizeHint();
}

int CTournamentHeatOverviewDialog::showOverview()
{
    buildRows();
    return exec();
}

void CTournamentHeatOverviewDialog::clearRows()
{
    // Deleting a row widget also takes it out of the rows layout, so no gaps are left before the
    // new rows are appended.
    while (!rows.isEmpty())
        delete rows.takeFirst();
}

void CTournamentHeatOverviewDialog::appendRow(
    CHeatOverviewWidget *row, const QString &styleSheet, int laneCount)
{
    row->setStyleSheet(styleSheet);
    row->setVisibleColumns(laneCount);
    rows.append(row);
    rowsArea->rowsLayout()->addWidget(row);
}

int CTournamentHeatOverviewDialog::laneCount() const
{
    return tournament ? tournament->getRaceway().getNumberOfTracks() : 0;
}

void CTournamentHeatOverviewDialog::buildRows()
{
    clearRows();
    // A tournament without heats has them planned here, before the rows are built.
    if (tournament && !tournament->hasHeats())
        tournament->resetHeats();
    const int lanes = laneCount();
    // The title row is appended first at every build, so rows is never empty when
    // adaptColumnWidths reads rows.first().
    appendRow(new CHeatOverviewTitelWidget(rowsArea->rowContainer()), ResultTitleRowStyle, lanes);
    const int heats = tournament ? tournament->getHeatCount() : 0;
    for (int heat = 0; heat < heats; ++heat) {
        auto *row
            = new CHeatOverviewWidget(tournament->getHeat(heat), heat, rowsArea->rowContainer());
        row->addNamesTo(*namesApart);
        appendRow(row, ResultRowStyle, lanes);
    }
    adaptColumnWidths();
}

void CTournamentHeatOverviewDialog::adaptColumnWidths()
{
    int titleWidth = 0;
    // Two passes: the first takes, column by column, the largest whole width and the largest least
    // width of any row; the second gives those widths to every row. Example: a column whose names
    // need 60 and 90 pixels in two rows asks for 90 in both.
    std::array<int, 8> wholeWidths {};
    std::array<int, 8> leastWidths {};
    for (CHeatOverviewWidget *row : qAsConst(rows)) {
        titleWidth = std::max(titleWidth, row->getTitleWidth());
        for (int column = 0; column < row->getColumnCount(); ++column) {
            int &whole = wholeWidths.at(size_t(column));
            int &least = leastWidths.at(size_t(column));
            whole = std::max(whole, row->getColumnWidth(column));
            least = std::max(least, row->getLeastColumnWidth(column));
        }
    }
    for (CHeatOverviewWidget *row : qAsConst(rows)) {
        row->setTitleWidth(titleWidth);
        for (int column = 0; column < row->getColumnCount(); ++column) {
            row->setColumnWidth(leastWidths.at(size_t(column)), column);
            row->setWantedColumnWidth(wholeWidths.at(size_t(column)), column);
        }
    }
    // The rows ask for their names whole, give way down to the names' bounded width, and
    // scroll sideways only below that.
    rowsArea->fitToTitleWidth(rows.first()->minimumSizeHint().width());
}

void CTournamentHeatOverviewDialog::triggerCSVStorage()
{
    if (!tournament)
        return;
    // The suggested name is built by datedFileName from the window title and the tournament's
    // name. An empty answer means nothing is written.
    const QString fileName = CUiPrompts::askSaveFileName(this,
        tr("Übersicht über die Läufe speichern ..."),
        datedFileName({ windowTitle(), tournament->getName() }, QStringLiteral("csv")),
        tr("CSV-Datei (*.csv)"));
    if (!fileName.isEmpty())
        writeCsv(fileName);
}

void CTournamentHeatOverviewDialog::writeCsv(const QString &fileName)
{
    const int lanes = laneCount();
    CCsvWriter sheet;
    for (int line = 0; line < rows.size(); ++line) {
        const CHeatOverviewWidget *row = rows.at(line);
        sheet.setCell(0, line, row->getTitleText());
        for (int column = 0; column < lanes; ++column)
            sheet.setCell(column + 1, line, row->getColumnText(column));
    }
    CResultFiles::writeSheet(sheet, fileName, this);
}
