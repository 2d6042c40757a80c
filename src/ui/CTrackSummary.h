#pragma once

#include <QWidget>

class CNamesApart;
class CRaceMember;
class CWholeNameLabel;
class QGroupBox;
class QLabel;
class QStandardItemModel;
class QTreeView;

// One participant's panel of the race summary: driver, car (a long name whole where the panel
// has the room, else cut), average lap time and a sortable table of every lap with its sector
// times, the best lap in red and bold.
class CTrackSummary : public QWidget
{
    Q_OBJECT

public:
    explicit CTrackSummary(QWidget *parent = nullptr);

    // Set before the participant: 2 and 3 sectors add their sector columns to the lap table.
    void setNumberOfSectors(int sectors) { numberOfSectors = sectors; }
    // 1-based, for the title.
    void setLaneNumber(int lane);
    void setRaceMember(const CRaceMember &member);

    QString title() const;
    const QStandardItemModel *lapModel() const { return laps; }
    QTreeView *lapTable() const { return lapView; }
    // The names read apart from the other panels' where they must be cut.
    void addNamesTo(CNamesApart &names) const;

private:
    void fillLapTable(const CRaceMember &member);

    QGroupBox *groupBox;
    CWholeNameLabel *driverLabel;
    CWholeNameLabel *carLabel;
    QLabel *averageLabel;
    QTreeView *lapView;
    QStandardItemModel *laps;
    int numberOfSectors = 0;
};
