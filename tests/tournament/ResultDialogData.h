#pragma once

#include "CParticipantSummaryWidget.h"
#include "CStandingsView.h"
#include "CTournament.h"
#include "RecordFixtures.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QTextCodec>
#include <QWidget>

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

// A sheet's lines as its Windows-1252 bytes read.
inline QStringList sheetLines(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return { QStringLiteral("(no file)") };
    return QTextCodec::codecForName("Windows-1252")->toUnicode(file.readAll()).split('\n');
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

// How far the style keeps a table cell's text from either side of the cell.
inline int cellTextMargin(const QAbstractItemView &view)
{
    return view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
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
