#pragma once

#include <QList>
#include <QString>
#include <QTableView>

#include <vector>

class QStandardItem;
class QStandardItemModel;

// The rows of the standings and of the heat plan: the title row, and the rows under it. The
// rules name the labels they style: a rule without a selector would style the tooltips the
// labels show as well, the rows' yellow on the tooltip's pale background.
inline const QString ResultTitleRowStyle = QStringLiteral(
    "QLabel { font-size: 14px; font-weight: bold; padding-right: 10px; padding-left: 10px; }");
inline const QString ResultRowStyle = QStringLiteral(
    "QLabel { color: #FFC80A; font-size: 14px; padding-right: 10px; padding-left: 10px; }");

// How the result dialogs show when a race or tournament started.
inline const QString ResultStartFormat = QStringLiteral("dd.MM.yyyy hh:mm:ss");

// The look of the read-only tables of the result dialogs: whole rows, one at a time, rows as
// tall as their lines, the last column taking the width left over.
void setUpResultTable(QTableView *table);

// Such a table whose columns are as wide as their widest cell and rows as tall as their lines,
// some columns listing names as ElidedNames::showInColumn shows them. It asks for the width that
// shows every name whole and the height of its rows, up to the screen's width and half its
// height, and grows no taller than its rows. The width it has beyond its other columns goes to
// the names, up to their whole width; where it has less, the names are cut down to the bounded
// width before the table scrolls sideways.
class CResultTable : public QTableView
{
public:
    explicit CResultTable(QWidget *parent = nullptr);

    QSize sizeHint() const override;

    // Before the rows are filled.
    void showNamesInColumn(int column);
    // After a refill.
    void fitToContents();

protected:
    bool viewportEvent(QEvent *event) override;

private:
    // Rows fitted to their contents would all be measured again at every step of a window
    // dragged wider, though only a column that wraps lines changes their heights: the table
    // measures them after a refill, and again where such a column changed its width.
    void measureRows();
    // The width of each column as far as it wraps lines: none for the columns of names, which
    // never wrap, and up to the width of its widest cell for any other.
    std::vector<int> wrappingWidths() const;
    bool isNameColumn(int column) const;
    // The width of the column's widest cell with its names whole.
    int wholeWidth(int column) const;
    void shareNameRoom();

    std::vector<int> nameColumns;
    // The width each column's cells ask for, names cut to the bounded width, and with them whole.
    std::vector<int> bounded;
    std::vector<int> whole;
    // The wrapping widths the rows were last measured at; none before the rows are filled.
    std::vector<int> rowsMeasuredAt;
};

// Appends the items as one row that cannot be edited.
void appendReadOnlyRow(QStandardItemModel *model, QList<QStandardItem *> items);
