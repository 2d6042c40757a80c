#pragma once

#include <QComboBox>
#include <QLabel>

class QAbstractItemView;
class QFontMetrics;

// Names of drivers, cars and participants where windows list them: a name takes at most a
// bounded width, so that no name pushes a window's columns and buttons off the screen; a longer
// one ends in "…" and shows whole as its tooltip.
namespace ElidedNames {

// The widest a name is shown in the font: room for about 26 characters.
int widest(const QFontMetrics &metrics);
// The name cut to that width, for a message that lists names; whole where it fits.
QString cutToWidest(const QString &name, const QFontMetrics &metrics);
// How much wider than that the text's widest line is; 0 where every line fits.
int excess(const QString &text, const QFontMetrics &metrics);
// The column of the view shows its names so, each line of a cell on its own: a column fitted to
// its contents takes at most the bounded width, and a column narrower than a name cuts it.
void showInColumn(QAbstractItemView *view, int column);

} // namespace ElidedNames

// A label that shows a name (as plain text) in that way. Its text stays the whole name; the
// label asks for no more than the bounded width and cuts the name to the width it is given.
class CNameLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CNameLabel(const QString &name = QString(), QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The name as the label draws it at its present width.
    QString shownText() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textRect() const;
};

// A combo box of names in that way: as wide as its names up to the bounded width, the chosen
// name cut to the box; its list opens as wide as the names.
class CNameComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CNameComboBox(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The chosen name as the box draws it at its present width.
    QString shownText() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QSize bounded(QSize hint) const;
    QRect textRect() const;
};
