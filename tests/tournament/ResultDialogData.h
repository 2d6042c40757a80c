#pragma once

#include "CParticipantSummaryWidget.h"
#include "CStandingsView.h"
#include "CTournament.h"
#include "DrawnTexts.h"
#include "ElidedNames.h"
#include "RecordFixtures.h"
#include "SheetRecords.h"
#include "TournamentTestData.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QDialog>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QTableView>
#include <QWidget>
#include <QtTest>

#include <algorithm>

// A tournament of the named drivers, driver i with the car of the same place among `cars` or
// else "Wagen i" (ids from 1), planned by rotation on a raceway of that many lanes.
inline CTournament tournamentOfDrivers(
    const QStringList &drivers, int lanes, int winningCondition, const QStringList &cars = {})
{
    CTournament tournament;
    tournament.setRaceway(CRaceway(lanes));
    CRaceSettings raceSettings;
    raceSettings.setWinningCondition(winningCondition);
    tournament.setRaceSettings(raceSettings);
    for (int index = 0; index < drivers.size(); ++index) {
        tournament.addDriver(storedDriver(index + 1, drivers.at(index)));
        tournament.addCar(
            storedCar(index + 1, cars.value(index, QStringLiteral("Wagen %1").arg(index + 1))));
    }
    return tournament;
}

// The name of 60 characters that begins as the stem and ends in the letter of its index (from
// 0): where names of one stem are cut, they read the same.
inline QString longName(const QString &stem, int index)
{
    return stem.leftJustified(58, QLatin1Char('-'), true) + ' ' + QChar('A' + index);
}

// A tournament of six drivers with names of 60 characters in their cars of such names, raced on
// six lanes: its first three heats run.
inline CTournament longNamedTournament()
{
    QStringList drivers;
    QStringList cars;
    for (int index = 0; index < 6; ++index) {
        drivers << longName(
            QStringLiteral("Dietrich Konstantin Freiherr von Hohenstein-Ernsthausen"), index);
        cars << longName(
            QStringLiteral("Alfa Romeo Tipo 33 TT12 Gruppe 5 Sportwagen mit Langheck"), index);
    }
    CTournament tournament = tournamentOfDrivers(drivers, 6, 1, cars);
    tournament.setName(
        longName(QStringLiteral("Großer Preis der Vereinsbahn im Herbst, Endlauf"), 0));
    tournament.setStartDateAndTime(QDateTime(QDate(2024, 10, 5), QTime(18, 0)));
    tournament.setTournamentStatus(CTournament::Finished);
    tournament.resetHeats();
    for (int heat = 0; heat < 3; ++heat) {
        runNextHeat(tournament,
            { { 20, 20, 600000, 29000, 30000 }, { 19, 19, 600000, 30000, 31000 },
                { 18, 18, 600000, 31000, 32000 }, { 17, 17, 600000, 32000, 33000 },
                { 16, 16, 600000, 33000, 34000 }, { 15, 15, 600000, 34000, 35000 } });
    }
    return tournament;
}

// The dialog's button of that text, shown or not.
inline QPushButton *buttonOf(QWidget &dialog, const QString &text)
{
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    qWarning("no button %s", qPrintable(text));
    return nullptr;
}

// Closes a modal dialog with its close button, or, when it has none of that text, as Escape
// would, so that a failing test never hangs in it.
inline bool closeWith(QWidget *modal, const QString &buttonText)
{
    for (QPushButton *button : modal->findChildren<QPushButton *>()) {
        if (button->text() == buttonText && button->isVisible()) {
            button->click();
            return true;
        }
    }
    qobject_cast<QDialog *>(modal)->reject();
    return false;
}

// The heats the tournament results window lists, by the names it shows them by.
inline QStringList heatsListed(QWidget *resultsWindow)
{
    const QAbstractItemModel *races = resultsWindow->findChild<QTableView *>()->model();
    QStringList heats;
    for (int row = 0; row < races->rowCount(); ++row)
        heats << races->index(row, 0).data().toString();
    return heats;
}

// How far the style keeps a table cell's text from either side of the cell.
inline int cellTextMargin(const QAbstractItemView &view)
{
    return view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
}

// The standings rows of a results window as the user reads them, without the title row: the
// texts of the columns named, "driver;laps;…".
inline QStringList standingsCells(QWidget *window, const QList<const char *> &columns)
{
    QStringList rows;
    const QList<CParticipantSummaryWidget *> shown
        = window->findChild<CStandingsView *>()->getRows();
    for (const CParticipantSummaryWidget *row : shown.mid(1)) {
        QStringList cells;
        for (const char *column : columns)
            cells << row->findChild<QLabel *>(QLatin1String(column))->text();
        rows << cells.join(';');
    }
    return rows;
}

// What of the standings a user does not see without scrolling sideways: the place, driver and
// points of each row, each shown and lying whole in the view's width, the place and points
// whole (a long name may be cut to its column), and a view that scrolls sideways at all.
inline QStringList standingsOutOfSight(const CStandingsView &view)
{
    QStringList out;
    if (view.horizontalScrollBar()->maximum() > 0)
        out << QStringLiteral("scrolls sideways by %1").arg(view.horizontalScrollBar()->maximum());
    const int width = view.viewport()->width();
    for (const CParticipantSummaryWidget *row : view.getRows()) {
        for (const char *column : { "position", "driver", "points" }) {
            const QLabel *label = row->findChild<QLabel *>(column);
            const int left = label->mapTo(view.viewport(), QPoint(0, 0)).x();
            const bool cut = qstrcmp(column, "driver") != 0
                && label->width() < label->minimumSizeHint().width();
            if (!label->isVisibleTo(row) || left < 0 || left + label->width() > width || cut)
                out << QStringLiteral("%1 \"%2\" at %3 to %4 of %5")
                           .arg(column, label->text())
                           .arg(left)
                           .arg(left + label->width())
                           .arg(width);
        }
    }
    return out;
}

// The standings rows that do not lie whole in the view's height, by their drivers.
inline QStringList standingsRowsOutOfSight(const CStandingsView &view)
{
    QStringList out;
    for (const CParticipantSummaryWidget *row : view.getRows()) {
        const int top = row->mapTo(view.viewport(), QPoint(0, 0)).y();
        if (top < 0 || top + row->height() > view.viewport()->height())
            out << QStringLiteral("%1 at %2 to %3 of %4")
                       .arg(row->findChild<QLabel *>("driver")->text())
                       .arg(top)
                       .arg(top + row->height())
                       .arg(view.viewport()->height());
    }
    return out;
}

// A column of names as a user sees it: its width, and the names it shows cut.
struct NameColumn
{
    QString name;
    int width = 0;
    QStringList cut;
};

// The columns of drivers and cars of the standings, then the given columns of names of the table.
inline QList<NameColumn> nameColumns(
    const CStandingsView &standings, const QTableView &table, const QList<int> &tableColumns)
{
    QList<NameColumn> columns;
    for (const char *column : { "driver", "car" }) {
        NameColumn shown { QString::fromLatin1(column), 0, {} };
        for (const CParticipantSummaryWidget *row : standings.getRows()) {
            const auto *name = row->findChild<CNameLabel *>(column);
            shown.width = name->width();
            if (name->isVisibleTo(row) && name->shownText() != name->text())
                shown.cut
                    << QStringLiteral("\"%1\" as \"%2\"").arg(name->text(), name->shownText());
        }
        columns << shown;
    }
    const QFontMetrics metrics(table.font());
    const int grid = table.showGrid() ? 1 : 0;
    for (const int column : tableColumns) {
        NameColumn shown { table.model()->headerData(column, Qt::Horizontal).toString(),
            table.columnWidth(column), {} };
        const int room = shown.width - grid - 2 * cellTextMargin(table);
        for (int row = 0; row < table.model()->rowCount(); ++row) {
            const QString text = table.model()->index(row, column).data().toString();
            for (const QString &line : text.split('\n')) {
                if (metrics.horizontalAdvance(line) > room)
                    shown.cut << QStringLiteral("\"%1\" in %2 px").arg(line).arg(room);
            }
        }
        columns << shown;
    }
    return columns;
}

// The names of a column of the standings as drawn, one per row (the title row first); empty for
// a row that does not show the column.
inline QStringList namesAsDrawn(const CStandingsView &standings, const char *column)
{
    QStringList drawn;
    for (const CParticipantSummaryWidget *row : standings.getRows()) {
        auto *name = row->findChild<CNameLabel *>(column);
        const QVector<DrawnText> lines
            = name->isVisibleTo(row) ? drawnTexts(*name) : QVector<DrawnText>();
        drawn << (lines.isEmpty() ? QString() : lines.first().text);
    }
    return drawn;
}

// Different names of one column of the standings that read the same as drawn.
inline QStringList namesReadAlike(const CStandingsView &standings)
{
    QStringList alike;
    for (const char *column : { "driver", "car" }) {
        const QStringList drawn = namesAsDrawn(standings, column);
        // The name each drawn text was first seen for.
        QHash<QString, QString> nameRead;
        for (int row = 0; row < drawn.size(); ++row) {
            if (drawn.at(row).isEmpty())
                continue;
            const QString name = standings.getRows().at(row)->findChild<QLabel *>(column)->text();
            const QString first = nameRead.value(drawn.at(row), name);
            if (first != name)
                alike << QStringLiteral("\"%1\" and \"%2\" as \"%3\"")
                             .arg(first, name, drawn.at(row));
            nameRead.insert(drawn.at(row), first);
        }
    }
    return alike;
}

// Rows of a screen's size and the width a user adds to the window: a large screen, and a
// smaller one where names are cut, its window widened by 400 pixels; in both languages.
inline void addWideningRows()
{
    QTest::addColumn<QSize>("screenSize");
    QTest::addColumn<int>("widening");
    QTest::addColumn<bool>("english");

    for (const bool english : { false, true }) {
        const char *language = english ? "en" : "de";
        QTest::addRow("1920x1080_%s", language) << QSize(1920, 1080) << 0 << english;
        QTest::addRow("1366x768_widened_%s", language) << QSize(1366, 768) << 400 << english;
    }
}

// What falls short in the columns of names as a window opened and after it was widened by the
// width given (none: on a large screen): opened unwidened, a name cut; widened, a column that
// cut names at first and is no wider. Empty where nothing does.
inline QStringList namesShortOfRoom(
    const QList<NameColumn> &opened, const QList<NameColumn> &widened, int widening)
{
    QStringList lacking;
    for (int column = 0; column < opened.size(); ++column) {
        const NameColumn &first = opened.at(column);
        if (first.cut.isEmpty())
            continue;
        if (widening == 0)
            lacking << first.name + ": " + first.cut.join(", ");
        else if (widened.at(column).width <= first.width)
            lacking << QStringLiteral("%1 cut at %2 px, then %3 px")
                           .arg(first.name)
                           .arg(first.width)
                           .arg(widened.at(column).width);
    }
    // Else a widened window's row would show nothing.
    const bool anyCut = std::any_of(opened.cbegin(), opened.cend(),
        [](const NameColumn &column) { return !column.cut.isEmpty(); });
    if (widening > 0 && !anyCut)
        lacking << QStringLiteral("no name cut before the window was widened");
    return lacking;
}

// The rows of the table that do not lie whole in its sight.
inline QStringList rowsOutOfSight(const QTableView &table)
{
    QStringList out;
    for (int row = 0; row < table.model()->rowCount(); ++row) {
        const int top = table.rowViewportPosition(row);
        if (top < 0 || top + table.rowHeight(row) > table.viewport()->height())
            out << QStringLiteral("row %1 at %2 to %3 of %4")
                       .arg(row)
                       .arg(top)
                       .arg(top + table.rowHeight(row))
                       .arg(table.viewport()->height());
    }
    return out;
}

// Where the view's vertical scroll bar shows though nothing scrolls, or scrolls without one.
inline QString scrollingAmiss(const QString &view, const QAbstractScrollArea &area)
{
    const QScrollBar *bar = area.verticalScrollBar();
    if (bar->isVisible() == (bar->maximum() > 0))
        return QString();
    return bar->isVisible()
        ? view + QStringLiteral(": a scroll bar with nothing to scroll")
        : view + QStringLiteral(": %1 px to scroll, no scroll bar").arg(bar->maximum());
}
