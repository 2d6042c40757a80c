#pragma once

#include "CParticipantSummary.h"
#include "CParticipantSummaryWidget.h"

#include "CRowsScrollArea.h"

#include <QList>

#include <array>
#include <vector>

// The rows of a tournament's or a championship's last calculated standings, first place first.
template<class Ranked> std::vector<CParticipantSummary> standingsOf(const Ranked &ranked)
{
    std::vector<CParticipantSummary> rows;
    for (int row = 0; row < ranked.getStandingsCount(); ++row)
        rows.push_back(ranked.getStandingsRow(row));
    return rows;
}

// Standings as a table of rows: a title row, then one row per standings row, their columns
// lined up. The rows fit the width of the view: where their columns ask for more, the names of
// drivers and cars give way first, down to the width of their titles, then the columns a user
// needs least are left out; place, driver and points always show. Two different names of a
// column read apart where their cut texts can show the difference. It asks for the width its
// columns want, up to the whole screen.
class CStandingsView : public CRowsScrollArea
{
    Q_OBJECT

public:
    explicit CStandingsView(QWidget *parent = nullptr);

    QSize sizeHint() const override;

    // Replaces the rows.
    void showStandings(const std::vector<CParticipantSummary> &standings, bool resultIsTime);
    // The title row first.
    const QList<CParticipantSummaryWidget *> &getRows() const { return rows; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    using Column = CParticipantSummaryWidget::Column;
    using Row = CParticipantSummaryWidget;
    using Widths = std::array<int, CParticipantSummaryWidget::ColumnCount>;

    void clearRows();
    void appendRow(CParticipantSummaryWidget *row, const QString &styleSheet);
    void measureColumns();
    // The width the rows take with their columns so wide, the hidden ones (width 0) left out.
    int rowWidth(const Widths &widths) const;
    // The names of drivers and cars take what the other columns leave of the room: as much as
    // they want where it is enough, else each is cut to the same width, a name that wants less
    // leaving the other the rest; none gets less than it keeps at least.
    void shareNameRoom(Widths &fitted, int room) const;
    void fitColumns();
    // Different names of the rows in sight that would read the same cut at their end are cut
    // another way that tells them apart.
    void cutNamesApartInSight();
    void cutNamesApart(const QList<const Row *> &inSight, Column column, int width) const;

    QList<CParticipantSummaryWidget *> rows;
    bool resultIsTime = false;
    // What each column asks for in its widest row, what a name's column keeps at least, and the
    // widths the rows have.
    Widths wanted {};
    Widths least {};
    Widths applied {};
    // The width of the view the rows were fitted to last.
    int fittedRoom = -1;
    // The rows in sight and the widths their names were last told apart at.
    struct NamesCutApart
    {
        QList<const Row *> rows;
        Widths widths {};
    } namesCutApart;
};
