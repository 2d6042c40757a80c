#include "ElidedNames.h"
#include "TestRegistry.h"

#include <QComboBox>
#include <QLabel>
#include <QStandardItemModel>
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

} // namespace

// How wide the places that show names ask to be: a name that fits the bounded width as wide as
// it is, no wider; a longer one the bounded width, whatever its length; a cell of several short
// names, one a line, as wide as its widest line.
class TestElidedNames : public QObject
{
    Q_OBJECT

private slots:
    void asksForTheNameUpToTheBoundedWidth_data();
    void asksForTheNameUpToTheBoundedWidth();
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

TEMPOVIK_TEST(TestElidedNames)
#include "tst_elidednames.moc"
