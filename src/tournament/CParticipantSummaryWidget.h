#pragma once

#include "CParticipantSummary.h"

#include <QWidget>

#include <array>

class CNameLabel;
class QLabel;

// One standings row: position, driver, car, result, laps, driving time, best lap, average lap
// time and points, side by side; a long name of a driver or car is cut. The view that shows
// standings lines the rows up by giving every row the same width of each column but the
// points, which take the rest of the row, and shows or hides the same columns in every row.
class CParticipantSummaryWidget : public QWidget
{
    Q_OBJECT

public:
    enum Column
    {
        Position,
        Driver,
        Car,
        Result,
        Laps,
        DrivingTime,
        BestLap,
        Average,
        Points,
    };
    static constexpr int ColumnCount = Points + 1;

    // resultIsTime writes the result as a lap time, else as a count.
    CParticipantSummaryWidget(
        const CParticipantSummary &row, bool resultIsTime, QWidget *parent = nullptr);

    // The width the column's label asks for with its whole text.
    int preferredWidth(Column column) const;
    // The column takes that width, whatever its text asks for.
    void setColumnWidth(Column column, int width);
    void setColumnShown(Column column, bool shown);
    // The label of the driver's or the car's name.
    CNameLabel *nameLabel(Column column) const;
    // The space the row's layout puts around its labels and between two of them.
    int marginsWidth() const;
    int spacing() const;

protected:
    // The title row: the column titles only.
    CParticipantSummaryWidget(bool resultIsTime, QWidget *parent);

private:
    void createLabels();
    void showRow(const CParticipantSummary &row);
    QLabel *label(Column column) const { return labels.at(std::size_t(column)); }

    bool resultIsTime;
    std::array<QLabel *, ColumnCount> labels {};
};

// The title row above standings rows.
class CParticipantSummaryTitleWidget : public CParticipantSummaryWidget
{
public:
    explicit CParticipantSummaryTitleWidget(bool resultIsTime, QWidget *parent = nullptr);
};
