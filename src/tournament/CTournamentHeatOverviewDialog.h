#pragma once

#include <QDialog>
#include <QList>

class CHeatOverviewWidget;
class CNamesApart;
class CRowsScrollArea;
class CTournament;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// The heat plan of the tournament: one row per heat with the driver on each lane of the
// tournament's raceway, which can be saved as a sheet.
class CTournamentHeatOverviewDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CTournamentHeatOverviewDialog(QWidget *parent = nullptr);

    // The tournament shown (not owned); the dialog reads it at every showing.
    void setTournament(CTournament *tournament) { this->tournament = tournament; }
    // Plans the heats of a tournament that has none, shows the plan and runs the dialog.
    int showOverview();

    QSize sizeHint() const override;

private slots:
    void triggerCSVStorage();

private:
    void createWidgets();
    void clearRows();
    void appendRow(CHeatOverviewWidget *row, const QString &styleSheet, int laneCount);
    void buildRows();
    void adaptColumnWidths();
    int laneCount() const;
    void writeCsv(const QString &fileName);

    QVBoxLayout *mainLayout = nullptr;
    QHBoxLayout *buttonRow = nullptr;
    QPushButton *closeButton = nullptr;
    QPushButton *csvButton = nullptr;
    CTournament *tournament = nullptr;
    // The title row first.
    QList<CHeatOverviewWidget *> rows;
    CRowsScrollArea *rowsArea = nullptr;
    // The drivers of the heats.
    CNamesApart *namesApart = nullptr;
};
