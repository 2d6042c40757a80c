#pragma once

#include "CParticipantSummary.h"

#include <QWidget>

class QLabel;

// One standings row: position, driver, car, result, laps, driving time, best lap, average lap
// time and points, side by side; a long name of a driver or car is cut. The dialogs that show
// standings line the rows up by giving every row the widest width of each of the first eight
// columns.
class CParticipantSummaryWidget : public QWidget
{
    Q_OBJECT

public:
    // resultIsTime writes the result as a lap time, else as a count; it also decides whether
    // the result column is shown once the widths are set.
    CParticipantSummaryWidget(
        const CParticipantSummary &row, bool resultIsTime, QWidget *parent = nullptr);

    // Each getter first lets its label take its preferred size, then returns its width.
    int getPositionWidth();
    int getDriverWidth();
    int getCarWidth();
    int getResultWidth();
    int getLapsWidth();
    int getTimeWidth();
    int getBestLapWidth();
    int getAverageWidth();

    // Each setter sets its label's minimum width.
    void setPositionWidth(int width);
    void setDriverWidth(int width);
    void setCarWidth(int width);
    // Also shows the result label for a time result and hides it for a count.
    void setResultWidth(int width);
    void setLapsWidth(int width);
    void setTimeWidth(int width);
    void setBestLapWidth(int width);
    void setAverageWidth(int width);

protected:
    // The title row: the column titles only.
    CParticipantSummaryWidget(bool resultIsTime, QWidget *parent);

private:
    void createLabels();
    void showRow(const CParticipantSummary &row);
    static int preferredWidth(QLabel *label);

    bool resultIsTime;
    QLabel *position = nullptr;
    QLabel *driver = nullptr;
    QLabel *car = nullptr;
    QLabel *result = nullptr;
    QLabel *laps = nullptr;
    QLabel *drivingTime = nullptr;
    QLabel *bestLap = nullptr;
    QLabel *average = nullptr;
    QLabel *points = nullptr;
};

// The title row above standings rows.
class CParticipantSummaryTitleWidget : public CParticipantSummaryWidget
{
public:
    explicit CParticipantSummaryTitleWidget(bool resultIsTime, QWidget *parent = nullptr);
};
