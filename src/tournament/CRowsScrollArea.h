#pragma once

#include <QScrollArea>

class QVBoxLayout;

// A scrolled column of rows that line up as one table (standings, the heat plan). It asks for
// the height of its rows, up to half the screen, and for the width of its title row, up to the
// whole screen.
class CRowsScrollArea : public QScrollArea
{
public:
    explicit CRowsScrollArea(QWidget *parent = nullptr);

    QSize sizeHint() const override;

    // The rows are children of the container, in the layout.
    QWidget *rowContainer() const { return container; }
    QVBoxLayout *rowsLayout() const { return layout; }
    // After the rows changed: as wide as the title row with its margins and the scroll bar.
    void fitToTitleWidth(int titleWidth);

private:
    QWidget *container;
    QVBoxLayout *layout;
};
