#include "DrawnTexts.h"
#include "ResultTables.h"
#include "ScreenSize.h"
#include "Screenshot.h"
#include "TestRegistry.h"

#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QtTest>

#include <algorithm>

namespace {

const QString LongParticipant = QStringLiteral("Annemarie-Luise von Hohenstein-Ernsthausen");

// Heats as the results window lists them: the heat, its participants one a line, its start, and
// the empty column that takes what is left of the row.
void fillHeats(CResultTable &table, QStandardItemModel &model, const QStringList &participants)
{
    table.setModel(&model);
    table.showNamesInColumn(1);
    model.setHorizontalHeaderLabels({ "Lauf", "Teilnehmer", "Startzeit", QString() });
    for (int heat = 0; heat < 2; ++heat) {
        QStringList lines = participants;
        std::rotate(lines.begin(), lines.begin() + heat % lines.size(), lines.end());
        appendReadOnlyRow(&model,
            { new QStandardItem(QStringLiteral("%1. Lauf").arg(heat + 1)),
                new QStandardItem(lines.join('\n')),
                new QStandardItem(QStringLiteral("01.06.2024 10:0%1:00").arg(heat)),
                new QStandardItem });
    }
    table.fitToContents();
}

// Counts how often a view asks its cells for their sizes.
class CCountingDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        ++asked;
        return QStyledItemDelegate::sizeHint(option, index);
    }

    mutable int asked = 0;
};

// What the table draws, a row's cells of one line joined.
QStringList textsDrawn(CResultTable &table)
{
    QStringList texts;
    for (const DrawnText &line : drawnTexts(*table.viewport()))
        texts << line.text;
    return texts;
}

} // namespace

// The tables of the result windows: the room names take, and rows as tall as their lines.
class TestResultTables : public QObject
{
    Q_OBJECT

private slots:
    void namesFillingTheTableExactlyShowWhole_data();
    void namesFillingTheTableExactlyShowWhole();
    void rowsFollowAColumnThatWrapsItsLines();
    void aTableDraggedWiderMeasuresNoRowAgain();
};

void TestResultTables::namesFillingTheTableExactlyShowWhole_data()
{
    QTest::addColumn<int>("narrower");
    QTest::addColumn<bool>("cut");

    QTest::newRow("as wide as its columns with whole names") << 0 << false;
    QTest::newRow("a pixel narrower") << 1 << true;
}

// A table exactly as wide as its columns with whole names shows every name whole; a pixel less,
// and the longest is cut.
void TestResultTables::namesFillingTheTableExactlyShowWhole()
{
    QFETCH(int, narrower);
    QFETCH(bool, cut);

    const CScreenSize screen(QSize(1920, 1080));
    CResultTable table;
    QStandardItemModel model;
    fillHeats(table, model, { LongParticipant, QStringLiteral("Ben Becker") });
    // It asks for room for a scroll bar beside its rows, which none of its two rows needs.
    table.resize(table.sizeHint().width() - table.verticalScrollBar()->sizeHint().width() - narrower,
        300);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QCoreApplication::processEvents();
    QVERIFY(saveScreenshot(table,
        QStringLiteral("result_table_") + QString(QTest::currentDataTag()).replace(' ', '_')));

    const QStringList drawn = textsDrawn(table);
    QCOMPARE(table.horizontalScrollBar()->maximum(), 0);
    QCOMPARE(drawn.filter(LongParticipant).size(), cut ? 0 : 2);
    QCOMPARE(drawn.filter(QChar(0x2026)).size(), cut ? 2 : 0);
}

// A column dragged narrower than its text wraps it: its row grows to show the lines, and shrinks
// back once the column is wide again.
void TestResultTables::rowsFollowAColumnThatWrapsItsLines()
{
    CResultTable table;
    QStandardItemModel model;
    fillHeats(table, model, { QStringLiteral("Anna") });
    // Its rows growing taller than the table, a scroll bar that comes would narrow it, and the
    // table would give its columns their widths again.
    table.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table.resize(600, 300);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    const int oneLine = table.rowHeight(0);
    const int startWidth = table.columnWidth(2);

    table.setColumnWidth(2, startWidth / 2);
    QCoreApplication::processEvents();
    QVERIFY(saveScreenshot(table, QStringLiteral("result_table_start_wrapped")));
    QVERIFY2(table.rowHeight(0) >= 2 * table.fontMetrics().lineSpacing(),
        qPrintable(QStringLiteral("%1 for a line of %2")
                       .arg(table.rowHeight(0))
                       .arg(table.fontMetrics().lineSpacing())));

    table.setColumnWidth(2, startWidth);
    QCoreApplication::processEvents();
    QCOMPARE(table.rowHeight(0), oneLine);
}

// Dragged wider, a table whose names are cut gives them the width, but no line of it wraps
// otherwise: its rows keep their heights unmeasured, however many there are.
void TestResultTables::aTableDraggedWiderMeasuresNoRowAgain()
{
    const CScreenSize screen(QSize(1920, 1080));
    CResultTable table;
    QStandardItemModel model;
    auto *heats = new CCountingDelegate(&table);
    table.setItemDelegateForColumn(0, heats);
    fillHeats(table, model, { LongParticipant, QStringLiteral("Ben Becker") });
    const int whole = table.sizeHint().width();
    table.resize(whole - 100, 300);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QCoreApplication::processEvents();
    const int heightsBefore = table.rowHeight(0) + table.rowHeight(1);

    heats->asked = 0;
    for (int width = whole - 90; width <= whole; width += 10) {
        table.resize(width, 300);
        QCoreApplication::processEvents();
    }
    QVERIFY(saveScreenshot(table, QStringLiteral("result_table_dragged_wider")));
    QCOMPARE(textsDrawn(table).filter(LongParticipant).size(), 2);
    QCOMPARE(table.rowHeight(0) + table.rowHeight(1), heightsBefore);
    QCOMPARE(heats->asked, 0);
}

TEMPOVIK_TEST(TestResultTables)
#include "tst_resulttables.moc"
