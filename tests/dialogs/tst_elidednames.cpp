#include "DrawnTexts.h"
#include "ElidedNames.h"
#include "Screenshot.h"
#include "TestRegistry.h"

#include <QComboBox>
#include <QLabel>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QtTest>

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

// The lines a table's cell of names, one a line, draws in a column 200 pixels wide; none where
// the table does not show.
QVector<DrawnText> cellLinesDrawn(const QStringList &lines, const QString &screenshot)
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
    return drawnTexts(*view.viewport());
}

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
    void aNameCutApartNeverReadsAsAThird_data();
    void aNameCutApartNeverReadsAsAThird();
    void namesShareTheRoom_data();
    void namesShareTheRoom();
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

TEMPOVIK_TEST(TestElidedNames)
#include "tst_elidednames.moc"
