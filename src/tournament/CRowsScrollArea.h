#pragma once

#include <QScrollArea>

class QVBoxLayout;

// A scrolled column of rows that line up as one table (standings, the heat plan). It asks for
// the height of its rows, up to half the screen in whole rows, and takes at least a quarter of
// the screen in whole rows; it asks for the width of its title row, up to the whole screen, and
// where its window leaves it less, the rows scroll sideways.
class CRowsScrollArea : public QScrollArea
{
public:
    explicit CRowsScrollArea(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The rows are children of the container, in the layout.
    QWidget *rowContainer() const { return container; }
    QVBoxLayout *rowsLayout() const { return layout; }
    // After the rows changed: the rows as wide as the title row with its margins.
    void fitToTitleWidth(int titleWidth);

private:
    // The area's height around the rows, from the first on, that fit whole into one of that
    // many parts of the screen's height; the first row always.
    int heightOfWholeRows(int screenParts) const;

    QWidget *container;
    QVBoxLayout *layout;
};
