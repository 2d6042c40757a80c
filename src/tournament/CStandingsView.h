#pragma once

#include "CParticipantSummary.h"

#include <QList>
#include <QScrollArea>

#include <vector>

class CParticipantSummaryWidget;

// The rows of a tournament's or a championship's last calculated standings, first place first.
template<class Ranked> std::vector<CParticipantSummary> standingsOf(const Ranked &ranked)
{
    std::vector<CParticipantSummary> rows;
    for (int row = 0; row < ranked.getStandingsCount(); ++row)
        rows.push_back(ranked.getStandingsRow(row));
    return rows;
}

class QVBoxLayout;

// Standings as a table of rows: a title row, then one row per standings row, their columns
// lined up. The area is as wide as the rows, but never wider than its screen.
class CStandingsView : public QScrollArea
{
public:
    explicit CStandingsView(QWidget *parent = nullptr);

    // Replaces the rows.
    void showStandings(const std::vector<CParticipantSummary> &standings, bool resultIsTime);
    // The title row first.
    const QList<CParticipantSummaryWidget *> &getRows() const { return rows; }

private:
    void clearRows();
    void appendRow(CParticipantSummaryWidget *row, const QString &styleSheet);
    void alignColumns();

    QWidget *container;
    QVBoxLayout *rowsLayout;
    QList<CParticipantSummaryWidget *> rows;
};
