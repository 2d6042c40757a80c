#pragma once

#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QStringList>
#include <QWidget>

// What the heat change window shows: the visible buttons and part titles, and each visible label row
// as "first|driver|car", results first.
struct Look
{
    QStringList parts;
    QStringList rows;
};

// The window's layout holds, top to bottom: results title, results grid, start grid title,
// start grid, buttons.
inline Look lookOf(QWidget *dialog)
{
    Look look;
    for (const char *name : { "continueButton", "repeatButton", "abortButton" }) {
        if (dialog->findChild<QWidget *>(QLatin1String(name))->isVisible())
            look.parts << QLatin1String(name);
    }
    QLayout *layout = dialog->layout();
    for (int part : { 0, 2 }) {
        QWidget *title = layout->itemAt(part)->widget();
        if (title->isVisible())
            look.parts << static_cast<QLabel *>(title)->text();
        auto *grid = static_cast<QGridLayout *>(layout->itemAt(part + 1)->layout());
        for (int row = 0; row < grid->rowCount(); ++row) {
            const auto text = [grid, row](int column) {
                return static_cast<QLabel *>(grid->itemAtPosition(row, column)->widget())->text();
            };
            if (grid->itemAtPosition(row, 0)->widget()->isVisible())
                look.rows << text(0) + "|" + text(1) + "|" + text(2);
        }
    }
    return look;
}
