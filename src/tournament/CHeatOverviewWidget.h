#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class CNamesApart;
class CTournamentHeat;
class QLabel;

// One row of the heat plan: the heat's number and the driver on each of the eight lanes, a
// long name whole where the row has the room, else cut. Columns are lanes 0 to 7; every other
// column is ignored, and reads as empty or 0.
class CHeatOverviewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CHeatOverviewWidget(QWidget *parent = nullptr);
    CHeatOverviewWidget(const CTournamentHeat *heat, int heatIndex, QWidget *parent = nullptr);

    // Shows the lanes below n and hides the others.
    void setVisibleColumns(int n);
    int getColumnCount() const { return laneLabels.size(); }
    int getHeatIndex() const { return heatIndex; }

    QString getTitleText() const;
    QString getColumnText(int column) const;
    void setTitleText(const QString &text);
    void setColumnText(const QString &text, int column);

    // Each getter first lets its label take its preferred size, then returns its width: a
    // lane's is its whole name.
    int getTitleWidth();
    int getColumnWidth(int column);
    // The width the lane's name gives way to where the row has less room.
    int getLeastColumnWidth(int column) const;
    // Each setter sets its label's minimum width.
    void setTitleWidth(int width);
    void setColumnWidth(int width, int column);
    // The width the lane's label asks for in place of its own, the same in every row so that
    // the rows line up at whatever width they share; the heat's number takes none of the room
    // a row gains.
    void setWantedColumnWidth(int width, int column);

    void setLabelStyleSheet(const QString &styleSheet);
    // The lanes' names read apart from the other rows' where they must be cut.
    void addNamesTo(CNamesApart &names) const;

private:
    void createLabels();
    void showHeat(const CTournamentHeat &heat);
    bool isColumn(int column) const { return column >= 0 && column < laneLabels.size(); }

    QLabel *titleLabel = nullptr;
    QList<QLabel *> laneLabels;
    int heatIndex = 0;
};

// The title row: "Rennen" and "Slot 1" to "Slot 8".
class CHeatOverviewTitelWidget : public CHeatOverviewWidget
{
public:
    explicit CHeatOverviewTitelWidget(QWidget *parent = nullptr);
};
