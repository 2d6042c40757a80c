#pragma once

#include <QScrollArea>

class QVBoxLayout;

// A scrolled column of rows that line up as one table (standings, the heat plan). It takes the
// height of its rows, up to half the screen in whole rows, and asks for the width of its title
// row, up to the whole screen.
class CRowsScrollArea : public QScrollArea
{
public:
    explicit CRowsScrollArea(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The rows are children of the container, in the layout.
    QWidget *rowContainer() const { return container; }
    QVBoxLayout *rowsLayout() const { return layout; }
    // After the rows changed: as wide as the title row with its margins and the scroll bar.
    void fitToTitleWidth(int titleWidth);

private:
    // The height of the rows from the first on that fit into the room whole, the first always.
    int wholeRowsHeight(int room) const;

    QWidget *container;
    QVBoxLayout *layout;
};
