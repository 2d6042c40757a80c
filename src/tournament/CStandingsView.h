#pragma once

#include "CParticipantSummary.h"

#include "CRowsScrollArea.h"

#include <QList>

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

// Standings as a table of rows: a title row, then one row per standings row, their columns
// lined up.
class CStandingsView : public CRowsScrollArea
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

    QList<CParticipantSummaryWidget *> rows;
};
