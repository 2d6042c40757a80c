#include "CParticipantSummaryWidget.h"
#include "CStandingsView.h"
#include "ElidedNames.h"
#include "EnglishTexts.h"
#include "RecordFixtures.h"
#include "ResultDialogData.h"
#include "ScreenSize.h"
#include "Screenshot.h"
#include "TestRegistry.h"
#include "ToolTips.h"

#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

#include <limits>

namespace {

const QStringList AlignedColumns { "position", "driver", "car", "result", "laps", "drivingTime",
    "bestLap", "average" };

QLabel *column(QWidget *row, const QString &name)
{
    return row->findChild<QLabel *>(name);
}

CParticipantSummary standing(int position, const QString &driver, quint32 result, quint32 races)
{
    CParticipantSummary row;
    row.setPosition(position);
    row.setDriver(storedDriver(position, driver));
    row.setCar(storedCar(position, QStringLiteral("Wagen %1").arg(position)));
    row.setResult(result);
    row.setRaceCount(races);
    row.setLappedRaceCount(races);
    row.setLaps(races * 20);
    row.setDrivingTime(races * 3723000);
    row.setBestLapTime(races == 0 ? 0 : 83456);
    row.setAverageTimeSum(races * 90000);
    row.setPoints(quint32(100 / position));
    return row;
}

// A driver's name of 80 characters, the same for every letter but the one at the index given.
QString nameDifferingAt(int index, char letter)
{
    QString name = QStringLiteral(
        "Dietrich Konstantin Freiherr von Hohenstein-Ernsthausen zu Sayn-Wittgenstein-Berleburg")
                       .left(80);
    name[index] = QLatin1Char(letter);
    return name;
}

} // namespace

Q_DECLARE_METATYPE(CParticipantSummary)

// Standings rows: what each column says, and rows that line up as one table under their
// title row.
class TestStandingsRows : public QObject
{
    Q_OBJECT

private slots:
    void rowTexts_data();
    void rowTexts();
    void titleTexts_data();
    void titleTexts();
    void columnsLineUpUnderTheTitle_data();
    void columnsLineUpUnderTheTitle();
    void neverWiderThanTheScreen();
    void narrowerNamesGiveWayFirstThenTheLeastNeededColumns_data();
    void narrowerNamesGiveWayFirstThenTheLeastNeededColumns();
    void differentNamesReadApartWhereCut_data();
    void differentNamesReadApartWhereCut();
    void namesScrolledIntoSightReadApart();
};

void TestStandingsRows::rowTexts_data()
{
    QTest::addColumn<CParticipantSummary>("row");
    QTest::addColumn<bool>("resultIsTime");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("time result") << standing(2, "Anna", 83456, 2) << true
                                 << QStringList { "2", "Anna", "Wagen 2", "01:23:456", "40",
                                        "124:06:000", "01:23:456", "01:30:000", "50" };
    QTest::newRow("laps") << standing(1, "Ben", 63, 3) << false
                          << QStringList { "1", "Ben", "Wagen 1", "63", "60", "186:09:000",
                                 "01:23:456", "01:30:000", "100" };
    // Without a lap there is no best lap and no average, rather than times of 0.
    QTest::newRow("no race, closest to target")
        << standing(3, "Cem", std::numeric_limits<quint32>::max(), 0) << true
        << QStringList { "3", "Cem", "Wagen 3", "", "0", "00:00:000", "", "", "33" };
    QTest::newRow("no race, laps")
        << standing(4, "Dora", 0, 0) << false
        << QStringList { "4", "Dora", "Wagen 4", "", "0", "00:00:000", "", "", "25" };
    // Under "most laps" two heats without a lap are a result of 0 laps, with no lap time.
    CParticipantSummary lapless = standing(5, "Emil", 0, 0);
    lapless.setRaceCount(2);
    QTest::newRow("two races without a lap, laps")
        << lapless << false
        << QStringList { "5", "Emil", "Wagen 5", "0", "0", "00:00:000", "", "", "20" };
}

void TestStandingsRows::rowTexts()
{
    QFETCH(CParticipantSummary, row);
    QFETCH(bool, resultIsTime);
    QFETCH(QStringList, texts);

    CParticipantSummaryWidget widget(row, resultIsTime);
    QStringList shown;
    for (QLabel *label : widget.findChildren<QLabel *>())
        shown << label->text();
    QCOMPARE(shown, texts);
}

void TestStandingsRows::titleTexts_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("German") << false
                            << QStringList { "Position", "Fahrer", "Fahrzeug", "Ergebnis",
                                   "Rundenzahl", "Fahrzeit", "Beste Rundenzeit",
                                   "Durchschnittszeit", "Punkte" };
    QTest::newRow("English") << true
                             << QStringList { "Position", "Driver", "Car", "Result",
                                    "Number of laps", "Time", "Fastest lap time",
                                    "Average lap time", "Points" };
}

void TestStandingsRows::titleTexts()
{
    QFETCH(bool, english);
    QFETCH(QStringList, texts);

    std::unique_ptr<EnglishTexts> translation;
    if (english)
        translation = std::make_unique<EnglishTexts>();
    CParticipantSummaryTitleWidget title(true);
    QStringList shown;
    for (QLabel *label : title.findChildren<QLabel *>())
        shown << label->text();
    QCOMPARE(shown, texts);
}

void TestStandingsRows::columnsLineUpUnderTheTitle_data()
{
    QTest::addColumn<bool>("resultIsTime");
    QTest::addColumn<bool>("shownAgain");

    QTest::newRow("result as time") << true << false;
    QTest::newRow("most laps") << false << false;
    QTest::newRow("the same shown again") << true << true;
}

void TestStandingsRows::columnsLineUpUnderTheTitle()
{
    QFETCH(bool, resultIsTime);
    QFETCH(bool, shownAgain);

    CStandingsView view;
    const std::vector<CParticipantSummary> standings { standing(1, "Alexandra-Josephine", 63, 3),
        standing(2, "Bo", 5, 1), standing(3, "Cem", std::numeric_limits<quint32>::max(), 0) };
    view.showStandings(standings, resultIsTime);
    view.resize(1600, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // New rows, whose columns fit as the last ones did.
    if (shownAgain) {
        view.showStandings(standings, resultIsTime);
        QCoreApplication::processEvents();
    }

    const QList<CParticipantSummaryWidget *> rows = view.getRows();
    QCOMPARE(rows.size(), 4);
    CParticipantSummaryWidget *title = rows.first();
    for (CParticipantSummaryWidget *row : rows) {
        // Laid out, every column starts where the title's does.
        for (const QString &name : AlignedColumns)
            QCOMPARE(column(row, name)->x(), column(title, name)->x());
        QCOMPARE(column(row, "result")->isVisible(), resultIsTime);
    }
    for (CParticipantSummaryWidget *row : rows) {
        for (const QString &name : AlignedColumns)
            QCOMPARE(column(row, name)->width(), column(title, name)->width());
    }
}

void TestStandingsRows::neverWiderThanTheScreen()
{
    CStandingsView view;
    const int screenWidth = view.screen()->availableGeometry().width();
    view.showStandings({ standing(1, QString(200, 'W'), 63, 3) }, true);
    QCOMPARE(view.sizeHint().width(), screenWidth);
    // Its window may leave it less: the rows scroll sideways.
    QVERIFY(qMax(view.minimumWidth(), view.minimumSizeHint().width()) < screenWidth / 2);
}

void TestStandingsRows::narrowerNamesGiveWayFirstThenTheLeastNeededColumns_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("namesCut");

    const QStringList all { "position", "driver", "car", "result", "laps", "drivingTime", "bestLap",
        "average", "points" };
    QTest::newRow("as wide as it asks") << "asked" << all << false;
    QTest::newRow("the names at their titles' width") << "names least" << all << true;
    QTest::newRow("a pixel less") << "names least - 1"
                                  << QStringList { "position", "driver", "car", "result", "laps",
                                         "drivingTime", "bestLap", "points" }
                                  << true;
    QTest::newRow("without the average, a pixel less")
        << "without 1 - 1"
        << QStringList { "position", "driver", "car", "result", "laps", "bestLap", "points" }
        << true;
    QTest::newRow("without the driving time, a pixel less")
        << "without 2 - 1"
        << QStringList { "position", "driver", "car", "result", "laps", "points" } << true;
    QTest::newRow("without the best lap, a pixel less")
        << "without 3 - 1" << QStringList { "position", "driver", "result", "laps", "points" }
        << true;
    QTest::newRow("narrow") << "450" << QStringList { "position", "driver", "result", "points" }
                            << true;
}

// Where the view is narrower than its rows ask, the names give up their width down to that of
// their titles, then average, driving time, best lap, car and laps leave in turn.
void TestStandingsRows::narrowerNamesGiveWayFirstThenTheLeastNeededColumns()
{
    QFETCH(QString, width);
    QFETCH(QStringList, shown);
    QFETCH(bool, namesCut);

    // A screen that has room for all the view asks.
    const CScreenSize screen(QSize(1920, 1080));
    // Names that show whole where the view has the room.
    const QString driver = QStringLiteral("Annemarie-Luise von Hohe");
    CParticipantSummary first = standing(1, driver, 63, 3);
    first.setCar(storedCar(1, QStringLiteral("Alfa Romeo Tipo 33 TT12")));
    CStandingsView view;
    view.showStandings({ first, standing(2, "Bo", 5, 1) }, true);
    const QList<CParticipantSummaryWidget *> rows = view.getRows();
    const auto spare = [&rows](CParticipantSummaryWidget::Column name) {
        return std::max(rows.at(1)->preferredWidth(name), rows.at(2)->preferredWidth(name))
            - rows.at(0)->preferredWidth(name);
    };
    const int asked = view.sizeHint().width();
    // It asks for room for a vertical scroll bar, which shows only where its rows scroll: two
    // rows do not, and have that room as well.
    const int rowsRoom = asked - view.verticalScrollBar()->sizeHint().width();
    const int namesLeast = rowsRoom - spare(CParticipantSummaryWidget::Driver)
        - spare(CParticipantSummaryWidget::Car);
    QHash<QString, int> widths { { "asked", asked }, { "names least", namesLeast },
        { "names least - 1", namesLeast - 1 }, { "450", 450 } };
    // The width of the rows without the first columns to leave, the names at their least.
    int without = namesLeast;
    const QList<CParticipantSummaryWidget::Column> leaving { CParticipantSummaryWidget::Average,
        CParticipantSummaryWidget::DrivingTime, CParticipantSummaryWidget::BestLap };
    for (int count = 1; count <= leaving.size(); ++count) {
        const CParticipantSummaryWidget::Column gone = leaving.at(count - 1);
        without -= std::max({ rows.at(0)->preferredWidth(gone), rows.at(1)->preferredWidth(gone),
                       rows.at(2)->preferredWidth(gone) })
            + rows.first()->spacing();
        widths.insert(QStringLiteral("without %1 - 1").arg(count), without - 1);
    }
    view.resize(widths.value(width), 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(saveScreenshot(view, QStringLiteral("standings_") + QTest::currentDataTag()));

    for (CParticipantSummaryWidget *row : rows) {
        QStringList visible;
        for (QLabel *label : row->findChildren<QLabel *>()) {
            if (label->isVisibleTo(row))
                visible << label->objectName();
        }
        QCOMPARE(visible, shown);
        // Lined up under the title, however long a name.
        for (const QString &name : shown) {
            QCOMPARE(column(row, name)->x(), column(rows.first(), name)->x());
            QCOMPARE(column(row, name)->width(), column(rows.first(), name)->width());
        }
    }
    const auto *name = qobject_cast<CNameLabel *>(column(rows.at(1), "driver"));
    QCOMPARE(name->shownText() != driver, namesCut);
    // Names shown whole have all the width they ask for, to the last pixel of the view.
    for (const char *named : { "driver", "car" }) {
        const QLabel *label = column(rows.at(1), named);
        QVERIFY2(namesCut || label->width() >= label->sizeHint().width(),
            qPrintable(QStringLiteral("%1 of %2").arg(label->width()).arg(label->sizeHint().width())));
    }
    QCOMPARE(standingsOutOfSight(view).join(" / "), QString());
}

void TestStandingsRows::differentNamesReadApartWhereCut_data()
{
    QTest::addColumn<QStringList>("drivers");
    QTest::addColumn<QStringList>("cutAtTheirEnd");
    QTest::addColumn<bool>("readApart");

    const QString other = QStringLiteral(
        "Annemarie-Luise von Hohenstein-Ernsthausen zu Sayn-Wittgenstein-Berleburg und Hohe");
    const QStringList atTheirEnd { nameDifferingAt(79, 'A'), nameDifferingAt(79, 'B'), other,
        nameDifferingAt(79, 'C') };
    const QStringList beforeTheirEnd { nameDifferingAt(60, 'A'), nameDifferingAt(60, 'B'),
        nameDifferingAt(60, 'C') };
    const QStringList inTheirMiddle { nameDifferingAt(40, 'A'), nameDifferingAt(40, 'B') };
    QTest::newRow("differing in their last letter, beside another name")
        << atTheirEnd << QStringList { other } << true;
    QTest::newRow("differing a fourth before their end")
        << beforeTheirEnd << QStringList {} << true;
    QTest::newRow("differing in their middle, out of sight any way they are cut")
        << inTheirMiddle << inTheirMiddle << false;
}

// Names cut to a third of their width read apart where they differ at their end or shortly
// before it: those that would read the same are cut where what tells them apart shows, and still
// show whole as their tooltip. A name that reads apart anyway is cut at its end, as are names
// that differ where no cut that keeps their start or end shows.
void TestStandingsRows::differentNamesReadApartWhereCut()
{
    QFETCH(QStringList, drivers);
    QFETCH(QStringList, cutAtTheirEnd);
    QFETCH(bool, readApart);

    const CScreenSize screen(QSize(1920, 1080));
    std::vector<CParticipantSummary> standings;
    for (const QString &driver : drivers)
        standings.push_back(standing(int(standings.size()) + 1, driver, 83456, 2));
    CStandingsView view;
    view.showStandings(standings, true);
    const QList<CParticipantSummaryWidget *> rows = view.getRows();
    int wanted = 0;
    for (const CParticipantSummaryWidget *row : rows)
        wanted = std::max(wanted, row->preferredWidth(CParticipantSummaryWidget::Driver));
    view.resize(view.sizeHint().width() - 2 * wanted / 3, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(saveScreenshot(view,
        QStringLiteral("standings_apart_")
            + QString(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "_")));

    const QStringList drawn = namesAsDrawn(view, "driver");
    QStringList cutAtEnd;
    for (int row = 1; row < rows.size(); ++row) {
        const QString &read = drawn.at(row);
        if (read.endsWith(QChar(0x2026)) && drivers.at(row - 1).startsWith(read.chopped(1)))
            cutAtEnd << drivers.at(row - 1);
    }
    const QStringList alike = namesReadAlike(view);
    QVERIFY2(alike.isEmpty() == readApart, qPrintable(alike.join(" / ")));
    QCOMPARE(cutAtEnd, cutAtTheirEnd);
    for (int row = 1; row < rows.size(); ++row) {
        QLabel *name = column(rows.at(row), "driver");
        QVERIFY2(drawn.at(row) != name->text(), qPrintable(drawn.at(row)));
        QCOMPARE(toolTipAt(name, name->rect().center()).text, name->text());
    }
}

// Long standings are told apart where they are read: the rows in sight, also those scrolled to
// after the window was narrowed.
void TestStandingsRows::namesScrolledIntoSightReadApart()
{
    const CScreenSize screen(QSize(1920, 1080));
    std::vector<CParticipantSummary> standings;
    for (int driver = 0; driver < 40; ++driver) {
        const char letter = char(driver < 26 ? 'A' + driver : 'a' + driver - 26);
        standings.push_back(standing(driver + 1, nameDifferingAt(79, letter), 83456, 2));
    }
    CStandingsView view;
    view.showStandings(standings, true);
    int wanted = 0;
    for (const CParticipantSummaryWidget *row : view.getRows())
        wanted = std::max(wanted, row->preferredWidth(CParticipantSummaryWidget::Driver));
    // Shown whole first, then narrowed by the user: the names clash from then on.
    view.resize(view.sizeHint().width(), 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.resize(view.sizeHint().width() - 2 * wanted / 3, 300);
    QCoreApplication::processEvents();
    const auto alikeInSight = [&view] {
        const QRect sight(
            view.widget()->mapFrom(view.viewport(), QPoint(0, 0)), view.viewport()->size());
        const QStringList drawn = namesAsDrawn(view, "driver");
        QHash<QString, QString> nameRead;
        QStringList alike;
        int inSight = 0;
        for (int row = 1; row < drawn.size(); ++row) {
            CParticipantSummaryWidget *shown = view.getRows().at(row);
            if (!shown->geometry().intersects(sight))
                continue;
            ++inSight;
            const QString name = column(shown, "driver")->text();
            if (nameRead.value(drawn.at(row), name) != name)
                alike << drawn.at(row);
            nameRead.insert(drawn.at(row), name);
        }
        return inSight > 1 ? alike : QStringList { "no rows in sight" };
    };
    QCOMPARE(alikeInSight(), QStringList());
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    QVERIFY(saveScreenshot(view, QStringLiteral("standings_apart_scrolled_to_the_end")));
    QCOMPARE(alikeInSight(), QStringList());
}

TEMPOVIK_TEST(TestStandingsRows)
#include "tst_standingsrows.moc"
