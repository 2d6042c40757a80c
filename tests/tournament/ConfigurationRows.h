#pragma once

#include "CParticipantWidget.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <algorithm>

// The participant rows of the tournament configuration in their order, or the eight rows of the
// cars per slot.
inline QList<CParticipantWidget *> rowsOf(QWidget *dialog, bool fixedCars = false)
{
    QList<CParticipantWidget *> rows;
    // A removed participant row is hidden until it is deleted.
    for (CParticipantWidget *row : dialog->findChildren<CParticipantWidget *>()) {
        const bool participant = row->getLabelText().isEmpty();
        if (fixedCars ? !participant : participant && !row->isHidden())
            rows << row;
    }
    std::sort(rows.begin(), rows.end(),
        [](CParticipantWidget *a, CParticipantWidget *b) { return a->getIndex() < b->getIndex(); });
    return rows;
}

// Each row's choice as "driver/car".
inline QStringList choicesOf(const QList<CParticipantWidget *> &rows)
{
    QStringList choices;
    for (const CParticipantWidget *row : rows)
        choices << row->getDriverName() + "/" + row->getCarName();
    return choices;
}
