#include "DrawnTexts.h"
#include "ElidedNames.h"
#include "Screenshot.h"
#include "TestRegistry.h"

#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

const QString LongName
    = QStringLiteral("Annemarie-Luise von Hohenstein-Ernsthausen zu Sayn-Wittgenstein");

// The width a place that shows the text asks for: a name label or list, or a table's column
// shown as names, each beside its plain Qt counterpart.
int askedWidth(const QString &kind, const QString &text, bool asName)
{
    if (kind == QLatin1String("label")) {
        const QLabel plain(text);
        const CNameLabel name(text);
        return asName ? name.sizeHint().width() : plain.sizeHint().width();
    }
    if (kind == QLatin1String("list")) {
        QComboBox plain;
        CNameComboBox name;
        QComboBox &list = asName ? name : plain;
        list.addItem(text);
        return list.sizeHint().width();
    }
    QStandardItemModel model(1, 1);
    model.setItem(0, 0, new QStandardItem(text));
    QTableView view;
    view.setModel(&model);
    view.setWordWrap(false);
    if (asName)
        ElidedNames::showInColumn(&view, 0);
    const QAbstractItemView &cells = view;
    return cells.sizeHintForColumn(0);
}

// What the event loop does before a user sees a change: the layouts and the paints, and what
// those post in turn.
void settle()
{
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
}

// The lines a table's cell of names, one a line, draws in a column 200 pixels wide; none where
// the table does not show. Where the cell is refilled, the lines it draws after, at that width.
QVector<DrawnText> cellLinesDrawn(
    const QStringList &lines, const QString &screenshot, const QStringList &refilled = {})
{
    QStandardItemModel model(1, 1);
    model.setItem(0, 0, new QStandardItem(lines.join('\n')));
    QTableView view;
    view.setModel(&model);
    view.setWordWrap(false);
    ElidedNames::showInColumn(&view, 0);
    view.setColumnWidth(0, 200);
    view.resizeRowsToContents();
    view.resize(300, 200);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view) || !saveScreenshot(view, screenshot))
        return {};
    if (refilled.isEmpty())
        return drawnTexts(*view.viewport());
    drawnTexts(*view.viewport());
    model.item(0, 0)->setText(refilled.join('\n'));
    view.resizeRowsToContents();
    settle();
    if (!saveScreenshot(view, screenshot + QStringLiteral("_refilled")))
        return {};
    return drawnTexts(*view.viewport());
}

// Two names that read the same cut at their end.
const QStringList Partners { LongName.chopped(1) + 'A', LongName.chopped(1) + 'B' };

// A scrolled column of names read together, one a row of RowHeight pixels, as the heat plan
// lists its drivers: Shown rows in sight, each name as wide as the column. Each name lies in the
// column itself, or in a row of its own as a heat's drivers lie in theirs.
class NameColumn
{
public:
    static constexpr int RowHeight = 40;
    static constexpr int Shown = 6;

    NameColumn(const QStringList &names, int width, bool eachInARow = false)
    {
        auto *column = new QWidget;
        rows = new QVBoxLayout(column);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(0);
        for (const QString &name : names) {
            auto *label = new CNameLabel(name);
            label->setMinimumWidth(1);
            QWidget *line = label;
            if (eachInARow) {
                line = new QWidget;
                auto *row = new QHBoxLayout(line);
                row->setContentsMargins(0, 0, 0, 0);
                row->addWidget(label);
            }
            line->setFixedHeight(RowHeight);
            rows->addWidget(line);
            apart->add(label);
            labels << label;
        }
        area.setFrameShape(QFrame::NoFrame);
        area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area.setWidgetResizable(true);
        area.setWidget(column);
        area.resize(width, Shown * RowHeight);
    }

    void scrollToRow(int row) { area.verticalScrollBar()->setValue(row * RowHeight); }
    // The line that shows the label, in the column, moves below the line of the other.
    void moveBelow(CNameLabel *label, CNameLabel *other)
    {
        QWidget *line = lineOf(label);
        rows->removeWidget(line);
        rows->insertWidget(rows->indexOf(lineOf(other)) + 1, line);
    }

    QScrollArea area;
    CNamesApart *apart = new CNamesApart(&area);
    QList<CNameLabel *> labels;

private:
    QWidget *lineOf(CNameLabel *label) const
    {
        return label->parentWidget() == area.widget() ? label : label->parentWidget();
    }

    QVBoxLayout *rows;
};

// A list of names that counts how often its box reads it.
class CountedNames : public QStringListModel
{
public:
    using QStringListModel::QStringListModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        ++reads;
        return QStringListModel::data(index, role);
    }

    mutable int reads = 0;
};

} // namespace

// How wide the places that show names ask to be: a name that fits the bounded width as wide as
// it is, no wider; a longer one the bounded width, whatever its length; a cell of several short
// names, one a line, as wide as its widest line. And how a name label or list draws a name too
// long for it, how names of a cell are told apart, and how names beside each other share a room.
class TestElidedNames : public QObject
{
    Q_OBJECT

private slots:
    void asksForTheNameUpToTheBoundedWidth_data();
    void asksForTheNameUpToTheBoundedWidth();
    void drawsANameCutToTheRoomInside_data();
    void drawsANameCutToTheRoomInside();
    void linesOfACellReadApart_data();
    void linesOfACellReadApart();
    void aCellRefilledAtItsWidthShowsItsNewNames_data();
    void aCellRefilledAtItsWidthShowsItsNewNames();
    void aNameCutApartNeverReadsAsAThird_data();
    void aNameCutApartNeverReadsAsAThird();
    void namesShareTheRoom_data();
    void namesShareTheRoom();
    void namesInSightReadApartAfterAChange_data();
    void namesInSightReadApartAfterAChange();
    void aPaintReadsNoOtherName_data();
    void aPaintReadsNoOtherName();
};

void TestElidedNames::asksForTheNameUpToTheBoundedWidth_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bounded");

    for (const char *kind : { "label", "list", "column" }) {
        QTest::addRow("%s, a short name", kind) << kind << "Anna" << false;
        QTest::addRow("%s, a name of 60 characters", kind) << kind << LongName.left(60) << true;
    }
    QTest::newRow("column, short names on lines longer together")
        << "column"
        << "Anna\nBen\nCarla\nDieter\nEmil\nFrida\nGustav\nHelga" << false;
    QTest::newRow("column, a long name among short ones")
        << "column"
        << "Anna\n" + LongName.left(60) + "\nBen" << true;
}

void TestElidedNames::asksForTheNameUpToTheBoundedWidth()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(bool, bounded);

    const int plain = askedWidth(kind, text, false);
    const int asName = askedWidth(kind, text, true);
    if (!bounded) {
        QCOMPARE(asName, plain);
        return;
    }
    // Any name longer than the bound asks for the same width (but for the rounding of the text's
    // width), less than its own.
    QVERIFY2(asName < plain, qPrintable(QStringLiteral("%1 of %2").arg(asName).arg(plain)));
    QString otherLong = text;
    otherLong.replace(LongName.left(60), LongName.left(40));
    const int otherAsName = askedWidth(kind, otherLong, true);
    QVERIFY2(qAbs(otherAsName - asName) <= 1,
        qPrintable(QStringLiteral("%1 and %2").arg(otherAsName).arg(asName)));
}

void TestElidedNames::drawsANameCutToTheRoomInside_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("styleSheet");

    QTest::newRow("label") << "label"
                           << "";
    QTest::newRow("label with frame and margin") << "framed label"
                                                 << "";
    QTest::newRow("label with padding") << "label"
                                        << "QLabel { padding-left: 14px; padding-right: 14px; }";
    QTest::newRow("list") << "list"
                          << "";
}

// A name wider than its place is drawn cut to the room inside the place's padding, frame and
// margin, or beside a list's arrow, ending in "…": what the place says it shows.
void TestElidedNames::drawsANameCutToTheRoomInside()
{
    QFETCH(QString, kind);
    QFETCH(QString, styleSheet);

    QWidget window;
    window.setStyleSheet(styleSheet);
    CNameLabel label(LongName, &window);
    CNameComboBox list(&window);
    list.addItem(LongName);
    const bool isList = kind == QLatin1String("list");
    QWidget *place = isList ? static_cast<QWidget *>(&list) : &label;
    (isList ? static_cast<QWidget *>(&label) : &list)->hide();
    if (kind == QLatin1String("framed label")) {
        label.setFrameStyle(QFrame::Box | QFrame::Plain);
        label.setLineWidth(3);
        label.setMargin(5);
    }
    place->setFixedWidth(160);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Where the name may be drawn.
    int left = 0;
    int right = 0;
    QString shown;
    if (isList) {
        QStyleOptionComboBox option;
        option.initFrom(&list);
        option.subControls = QStyle::SC_All;
        right = list.style()
                    ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &list)
                    .left();
        shown = list.shownText();
    } else {
        const QRect inside = label.contentsRect().adjusted(label.margin(), 0, -label.margin(), 0);
        left = inside.left();
        right = inside.right() + 1;
        shown = label.shownText();
    }
    QVERIFY(saveScreenshot(window,
        QStringLiteral("cut_name_") + QString(QTest::currentDataTag()).replace(' ', '_')));

    const QVector<DrawnText> drawn = drawnTexts(*place);
    QCOMPARE(drawn.size(), 1);
    QCOMPARE(drawn.first().text, shown);
    QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
    QVERIFY2(drawn.first().left >= left && drawn.first().right <= right,
        qPrintable(QStringLiteral("drawn from %1 to %2, the room from %3 to %4")
                       .arg(drawn.first().left)
                       .arg(drawn.first().right)
                       .arg(left)
                       .arg(right)));
    // A label that has a frame draws it around the name.
    if (kind == QLatin1String("framed label")) {
        QCOMPARE(label.grab().toImage().pixelColor(1, label.height() / 2),
            label.palette().color(QPalette::WindowText));
    }
}

void TestElidedNames::linesOfACellReadApart_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("cutAtTheirEnd");

    const QStringList differingAtTheirEnd { LongName.chopped(1) + 'A', LongName.chopped(1) + 'B',
        QStringLiteral("Bert Adler") };
    QTest::newRow("differing in their last letter") << differingAtTheirEnd << QStringList {};
    QTest::newRow("reading apart anyway")
        << QStringList { LongName, QStringLiteral("Bert Adler"), LongName }
        << QStringList { LongName, LongName };
}

// A table's cell of names, one a line (the participants of a heat or a tournament), cut to its
// column: different names read apart where their cut can show it, the others end in "…".
void TestElidedNames::linesOfACellReadApart()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, cutAtTheirEnd);

    const QVector<DrawnText> drawn = cellLinesDrawn(
        lines, QStringLiteral("cut_lines_") + QString(QTest::currentDataTag()).replace(' ', '_'));
    QCOMPARE(drawn.size(), lines.size());
    QHash<QString, QString> nameRead;
    QStringList endCut;
    for (int line = 0; line < lines.size(); ++line) {
        const QString &read = drawn.at(line).text;
        QVERIFY2(nameRead.value(read, lines.at(line)) == lines.at(line), qPrintable(read));
        nameRead.insert(read, lines.at(line));
        if (read.endsWith(QChar(0x2026)) && lines.at(line).startsWith(read.chopped(1)))
            endCut << lines.at(line);
    }
    QCOMPARE(endCut, cutAtTheirEnd);
}

void TestElidedNames::aCellRefilledAtItsWidthShowsItsNewNames_data()
{
    QTest::addColumn<QStringList>("refilled");

    QTest::newRow("other names cut apart")
        << QStringList { LongName.chopped(1) + 'C', LongName.chopped(1) + 'D', "Bert Adler" };
    QTest::newRow("names that fit") << QStringList { "Anna Becker", "Ben Schulz" };
}

// A cell of names cut apart, refilled at the same width (another championship chosen in its
// window): it shows the names it holds now, not cuts of those it held.
void TestElidedNames::aCellRefilledAtItsWidthShowsItsNewNames()
{
    QFETCH(QStringList, refilled);

    const QVector<DrawnText> drawn = cellLinesDrawn(Partners + QStringList { "Bert Adler" },
        QStringLiteral("refilled_cell_") + QString(QTest::currentDataTag()).replace(' ', '_'),
        refilled);
    QCOMPARE(drawn.size(), refilled.size());
    for (int line = 0; line < refilled.size(); ++line) {
        const QString &read = drawn.at(line).text;
        const QStringList pieces = read.split(QChar(0x2026));
        for (const QString &piece : pieces)
            QVERIFY2(refilled.at(line).contains(piece),
                qPrintable(QStringLiteral("line %1 reads \"%2\"").arg(line).arg(read)));
        if (pieces.size() == 1)
            QCOMPARE(read, refilled.at(line));
    }
}

void TestElidedNames::aNameCutApartNeverReadsAsAThird_data()
{
    QTest::addColumn<QStringList>("pair");
    QTest::addColumn<bool>("readApart");

    // Cut in the middle, the two read apart; the third then takes what the first would read so,
    // and the start tells the two apart instead.
    QTest::newRow("the third reading as the first cut in the middle")
        << QStringList { LongName.chopped(1) + 'A', LongName.chopped(1) + 'B' } << true;
    // Only the start tells these two apart; the third then takes what the first would read so,
    // and the two stay cut at their end.
    QString other = LongName;
    other[LongName.size() - 13] = QLatin1Char('X');
    QTest::newRow("the third reading as the first cut at the start")
        << QStringList { LongName, other } << false;
}

// A heat of three: two participants that read the same cut at their end, and a third whose whole
// name reads as the first of them would when cut apart from the second. No one of them reads as
// another: the two are cut apart another way where one is left, else both stay cut at their end.
void TestElidedNames::aNameCutApartNeverReadsAsAThird()
{
    QFETCH(QStringList, pair);
    QFETCH(bool, readApart);

    const QString tag = QString(QTest::currentDataTag()).replace(' ', '_');
    const QVector<DrawnText> pairDrawn = cellLinesDrawn(pair, "cut_apart_pair_" + tag);
    QCOMPARE(pairDrawn.size(), pair.size());
    const QString third = pairDrawn.first().text;
    QVERIFY2(!third.endsWith(QChar(0x2026)), qPrintable(third));

    const QStringList heat = pair + QStringList { third };
    const QVector<DrawnText> drawn = cellLinesDrawn(heat, "cut_apart_third_" + tag);
    QCOMPARE(drawn.size(), heat.size());
    QCOMPARE(drawn.at(2).text, third);
    for (int line = 0; line < 2; ++line)
        QVERIFY2(drawn.at(line).text != third, qPrintable(drawn.at(line).text));
    QCOMPARE(drawn.at(0).text != drawn.at(1).text, readApart);
}

void TestElidedNames::namesShareTheRoom_data()
{
    QTest::addColumn<QVector<int>>("least");
    QTest::addColumn<QVector<int>>("wanted");
    QTest::addColumn<int>("room");
    QTest::addColumn<QVector<int>>("widths");

    const QVector<int> least { 60, 60 };
    QTest::newRow("room to spare") << least << QVector<int> { 150, 90 } << 300
                                   << QVector<int> { 150, 90 };
    QTest::newRow("whole widths filling the room exactly")
        << least << QVector<int> { 150, 90 } << 240 << QVector<int> { 150, 90 };
    QTest::newRow("a pixel short of that") << least << QVector<int> { 150, 90 } << 239
                                           << QVector<int> { 149, 90 };
    QTest::newRow("a short name leaving its share to a long one")
        << least << QVector<int> { 300, 70 } << 200 << QVector<int> { 130, 70 };
    QTest::newRow("long names cut to the same width")
        << least << QVector<int> { 300, 250 } << 200 << QVector<int> { 100, 100 };
    QTest::newRow("none narrower than its least")
        << QVector<int> { 130, 60 } << QVector<int> { 300, 250 } << 200
        << QVector<int> { 130, 70 };
    QTest::newRow("less room than the least") << QVector<int> { 130, 60 }
                                              << QVector<int> { 300, 250 } << 100
                                              << QVector<int> { 130, 60 };
}

// Names beside each other take their whole widths where the room holds them, to the last pixel;
// short of it, they are cut alike, down to their least.
void TestElidedNames::namesShareTheRoom()
{
    QFETCH(QVector<int>, least);
    QFETCH(QVector<int>, wanted);
    QFETCH(int, room);
    QFETCH(QVector<int>, widths);

    const std::vector<int> shared = ElidedNames::shareRoom(
        { least.cbegin(), least.cend() }, { wanted.cbegin(), wanted.cend() }, room);
    QCOMPARE(QVector<int>(shared.cbegin(), shared.cend()), widths);
}

void TestElidedNames::namesInSightReadApartAfterAChange_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    // The second's name before the change; none where it is its partner's.
    QTest::addColumn<QString>("secondBefore");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("change");
    // Where not, the second is out of sight and the first cut at its end.
    QTest::addColumn<bool>("bothInSight");
    QTest::addColumn<bool>("eachInARow");

    for (const bool eachInARow : { false, true }) {
        const char *lying = eachInARow ? ", each in a row" : "";
        QTest::addRow("the second scrolled into sight%s", lying)
            << 4 << 8 << "" << 160 << "scroll" << true << eachInARow;
        QTest::addRow("the second scrolled out of sight%s", lying)
            << 5 << 1 << "" << 160 << "scroll" << false << eachInARow;
        QTest::addRow("the second renamed as its partner%s", lying)
            << 1 << 2 << "Bert Adler" << 160 << "rename" << true << eachInARow;
        QTest::addRow("the second hidden%s", lying)
            << 1 << 2 << "" << 160 << "hide" << false << eachInARow;
        QTest::addRow("the second deleted%s", lying)
            << 1 << 2 << "" << 160 << "delete" << false << eachInARow;
        QTest::addRow("the second moved below the first from out of sight%s", lying)
            << 1 << 9 << "" << 160 << "move" << true << eachInARow;
        // Shown whole until then.
        QTest::addRow("the column narrowed%s", lying)
            << 1 << 2 << "" << 600 << "narrow" << true << eachInARow;
        QTest::addRow("a larger font%s", lying)
            << 1 << 2 << "" << 600 << "enlarge font" << true << eachInARow;
    }
}

// A column of names scrolled as the heat plan's: after each change that can make two names in
// sight read the same, they read apart, and a name whose partner left the sight is cut at its
// end again, as the user sees them once the window has painted the change.
void TestElidedNames::namesInSightReadApartAfterAChange()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, secondBefore);
    QFETCH(int, width);
    QFETCH(QString, change);
    QFETCH(bool, bothInSight);
    QFETCH(bool, eachInARow);

    QStringList names;
    for (int row = 1; row <= 12; ++row)
        names << QStringLiteral("Fahrer %1").arg(row);
    names[first] = Partners.first();
    names[second] = secondBefore.isEmpty() ? Partners.last() : secondBefore;
    NameColumn column(names, width, eachInARow);
    column.area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&column.area));
    settle();

    CNameLabel *secondLabel = column.labels.at(second);
    if (change == QLatin1String("scroll"))
        column.scrollToRow(3);
    else if (change == QLatin1String("rename"))
        secondLabel->setText(Partners.last());
    else if (change == QLatin1String("hide"))
        secondLabel->hide();
    else if (change == QLatin1String("delete"))
        delete secondLabel;
    else if (change == QLatin1String("move"))
        column.moveBelow(secondLabel, column.labels.at(first));
    else if (change == QLatin1String("narrow"))
        column.area.resize(160, column.area.height());
    else if (change == QLatin1String("enlarge font"))
        column.area.setFont(
            QFont(column.area.font().family(), 2 * QFontInfo(column.area.font()).pointSize()));
    settle();
    QVERIFY(saveScreenshot(column.area,
        QStringLiteral("names_apart_") + QString(QTest::currentDataTag()).replace(' ', '_')));

    const QVector<DrawnText> firstDrawn = drawnTexts(*column.labels.at(first));
    QCOMPARE(firstDrawn.size(), 1);
    const QString firstRead = firstDrawn.first().text;
    QVERIFY2(firstRead.contains(QChar(0x2026)), qPrintable(firstRead));
    if (!bothInSight) {
        QVERIFY2(Partners.first().startsWith(firstRead.chopped(1)), qPrintable(firstRead));
        return;
    }
    const QVector<DrawnText> secondDrawn = drawnTexts(*column.labels.at(second));
    QCOMPARE(secondDrawn.size(), 1);
    QVERIFY2(secondDrawn.first().text != firstRead, qPrintable(firstRead));
}

void TestElidedNames::aPaintReadsNoOtherName_data()
{
    QTest::addColumn<QStringList>("names");

    QTest::newRow("names that read apart anyway")
        << QStringList { "Anna Becker", "Ben Schulz", LongName, "Carla Wagner" };
    QTest::newRow("names cut apart") << Partners + QStringList { LongName, "Carla Wagner" };
}

// Names that are read together, each in a box of its own: painting one, where none has changed,
// reads none of the others, however many of them there are.
void TestElidedNames::aPaintReadsNoOtherName()
{
    QFETCH(QStringList, names);

    QWidget window;
    auto *rows = new QVBoxLayout(&window);
    auto *apart = new CNamesApart(&window);
    std::vector<std::unique_ptr<CountedNames>> lists;
    QList<CNameComboBox *> boxes;
    for (const QString &name : names) {
        lists.push_back(std::make_unique<CountedNames>(QStringList { name }));
        auto *box = new CNameComboBox(&window);
        box->setModel(lists.back().get());
        box->setFixedWidth(160);
        rows->addWidget(box);
        apart->add(box);
        boxes << box;
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    settle();

    for (int painted = 0; painted < boxes.size(); ++painted) {
        for (const auto &list : lists)
            list->reads = 0;
        boxes.at(painted)->repaint();
        for (int other = 0; other < boxes.size(); ++other) {
            if (other != painted)
                QCOMPARE(lists.at(std::size_t(other))->reads, 0);
        }
    }
}

TEMPOVIK_TEST(TestElidedNames)
#include "tst_elidednames.moc"
