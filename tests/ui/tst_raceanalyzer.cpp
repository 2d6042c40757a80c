/*
 * Tests the fastest-lap window CTempovikRaceAnalyzer on a database seeded fresh for each test: its
 * filter combos, header sorting, the delete action, the CSV export and the QR code button. init
 * builds a new CTestScope, seeds two drivers, a car, a raceway and five laps, then makes the
 * analyser and loads it with fresh CProgramSettings and no QR reader. The helpers read the window
 * back: combo() finds a filter by its grid column, shownIds() reads the hidden id column in shown
 * order, and lookOf() collects what the view draws. Modal boxes are answered through CModalDriver,
 * file prompts through CScriptedPrompts and cameras through CScriptedCameras, each queued before
 * the action that needs them.
 */
#include "CCarList.h"
#include "CDriverList.h"
#include "CFastestLapList.h"
#include "CModalDriver.h"
#include "CProgramSettings.h"
#include "CQrCodeReaderDialog.h"
#include "CQrReaderButton.h"
#include "CRacewayList.h"
#include "CScriptedCameras.h"
#include "CScriptedPrompts.h"
#include "CTempovikRaceAnalyzer.h"
#include "CTestScope.h"
#include "DrawnTexts.h"
#include "EnglishTexts.h"
#include "RecordFixtures.h"
#include "ScreenSize.h"
#include "SheetRecords.h"
#include "Screenshot.h"
#include "TestRegistry.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QStyledItemDelegate>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <cerrno>
#include <memory>
#include <optional>

namespace {

// One name for both the scripted camera and the setting that picks it, so the reader asks for the
// camera that holds the frames.
const QString camera = QStringLiteral("USB Camera");

// The fresh database holds raceway "DEFAULT" (lanes 1 and 2, current), car "Default" and the
// driver "---"; the seed adds raceway "Alpha-Ring" (lanes 3 to 5), which comes first by name.
enum : int
{
    // Ids as stored; names share values because they count in different tables, so Anna is 2 after
    // "---" and Ferrari 2 after "Default".
    DefaultRaceway = 1,
    AlphaRing = 2,
    LaneOne = 1,
    LaneTwo = 2,
    AlphaLaneOne = 3,
    DefaultCar = 1,
    Ferrari = 2,
    Anna = 2,
    Bernd = 3,
};

QStringList entriesOf(const QComboBox *combo)
{
    // Item texts in combo order, used to compare whole filter lists at once.
    QStringList entries;
    for (int entry = 0; entry < combo->count(); ++entry)
        entries << combo->itemText(entry);
    return entries;
}

// What the table of laps shows: the titles and widths of its columns in sight, and its rows as
// drawn, top first, the texts of a row's cells joined.
struct TableLook
{
    QStringList titles;
    QList<int> widths;
    QStringList lines;

    // Needed for QCOMPARE on two TableLook values; toString below gives the text printed when they
    // differ.
    bool operator==(const TableLook &other) const
    {
        return titles == other.titles && widths == other.widths && lines == other.lines;
    }
};

TableLook lookOf(QTreeView *view)
{
    TableLook look;
    const QHeaderView *header = view->header();
    // Hidden sections are skipped, so the hidden id column adds neither a title nor a width.
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section))
            continue;
        look.titles << view->model()->headerData(section, Qt::Horizontal).toString();
        look.widths << header->sectionSize(section);
    }
    // The lines come from what was painted on the viewport, so only laps in sight and drawn are
    // listed.
    for (const DrawnText &line : drawnTexts(*view->viewport()))
        look.lines << line.text;
    return look;
}

QString describedTable(const TableLook &look)
{
    QStringList widths;
    for (const int width : look.widths)
        widths << QString::number(width);
    return QStringLiteral("columns %1 of widths %2; lines %3")
        .arg(look.titles.join(", "), widths.join(", "), look.lines.join(" | "));
}

char *toString(const TableLook &look)
{
    // Found by QCOMPARE for TableLook; QTest::toString returns a new string that QTest deletes
    // after printing it.
    return QTest::toString(describedTable(look));
}

QStringList readLines(const QString &fileName)
{
    QFile file(fileName);
    // An unreadable file gives an empty list, which then fails the line comparisons.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Latin-1 maps each byte to one character; skipping empty parts drops the empty piece after
    // the final newline.
    return QString::fromLatin1(file.readAll()).split("\n", Qt::SkipEmptyParts);
}

} // namespace

// The fastest-lap analyser on a seeded database: filters, sorting, deleting, the sheet and the
// QR code filters.
class TestRaceAnalyzer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensOnTheCurrentRacewayWithEveryLap();
    void filtersNarrowTheList_data();
    void filtersNarrowTheList();
    void racewayChangeResetsOnlyTheLane();
    void headerClickSortsByThatColumn();
    void sortedLapsStayAsShownAndAreActedOn_data();
    void sortedLapsStayAsShownAndAreActedOn();
    void everyLapShowsWhole();
    void deletesTheSelectedLapAfterAsking_data();
    void deletesTheSelectedLapAfterAsking();
    void deletingWithNothingSelectedAsksNothing();
    void exportsTheShownLapsInTheSheetTimeFormat_data();
    void exportsTheShownLapsInTheSheetTimeFormat();
    void exportCancelledOrUnwritable();
    void exportWritesEveryNameWhole();
    void exportLeavesTheTableAsItWas_data();
    void exportLeavesTheTableAsItWas();
    void qrCodePicksTheCarOrDriver_data();
    void qrCodePicksTheCarOrDriver();
    void speaksEnglish();

private:
    void seed();
    QComboBox *combo(int column) const;
    QList<int> shownIds() const;
    void choose(int racewayRow, int lane, int driver, int car);

    std::unique_ptr<CTestScope> scope;
    // Rebuilt in each init after the seed, so it loads the seeded laps.
    std::unique_ptr<CTempovikRaceAnalyzer> analyzer;
    CProgramSettings settings;
    // Points into analyzer, so it is valid only while that lives; found again in each init.
    QTreeView *view = nullptr;
};

void TestRaceAnalyzer::init()
{
    // The scope comes first, since the seed and the analyser both work in it.
    scope = std::make_unique<CTestScope>();
    // Reset so that a setting changed by one test, such as the sheet time format, does not reach
    // the next.
    settings = CProgramSettings();
    seed();
    analyzer = std::make_unique<CTempovikRaceAnalyzer>();
    view = analyzer->findChild<QTreeView *>();
    // A null reader keeps the QR button hidden until a test loads again with one.
    analyzer->loadForRaceway(&settings, nullptr);
}

void TestRaceAnalyzer::cleanup()
{
    // The analyser goes before the scope it was built in.
    analyzer.reset();
    scope.reset();
}

void TestRaceAnalyzer::seed()
{
    // Anna and Bernd get ids 2 and 3 after "---"; a failed QVERIFY here ends only seed, but the
    // test still fails.
    CDriverList drivers;
    for (const char *name : { "Anna", "Bernd" }) {
        CDriver driver;
        driver.setName(name);
        QVERIFY(drivers.addDriver(driver) != CDriver::NotStoredId);
    }
    CCarList cars;
    CCar ferrari;
    ferrari.setName("Ferrari");
    // Ferrari must come out as id 2, which the laps below and the filter rows rely on.
    QCOMPARE(cars.addCar(ferrari), Ferrari);
    CRaceway alpha(3);
    alpha.setName("Alpha-Ring");
    CRacewayList raceways;
    QVERIFY(raceways.storeRaceway(alpha));
    CFastestLapList laps;
    // The five laps get ids 1 to 5 in this order; lap 4 takes 3723456 ms, which is 62 min 3 s 456
    // ms and shows as "62:03:456".
    laps.addFastestLap(fastestLapEntry(DefaultRaceway, LaneOne, DefaultCar, Anna, 5000));
    laps.addFastestLap(fastestLapEntry(DefaultRaceway, LaneTwo, Ferrari, Anna, 4500));
    laps.addFastestLap(fastestLapEntry(DefaultRaceway, LaneOne, Ferrari, Bernd, 4000));
    laps.addFastestLap(fastestLapEntry(DefaultRaceway, LaneTwo, DefaultCar, Bernd, 3723456));
    laps.addFastestLap(fastestLapEntry(AlphaRing, AlphaLaneOne, Ferrari, Anna, 3000));
}

// The combos by their grid column: raceway 1, driver 2, car 3, lane 4.
QComboBox *TestRaceAnalyzer::combo(int column) const
{
    auto *grid = analyzer->findChild<QGridLayout *>();
    // Row 1 of the grid holds the combos; a column with no widget there would give a null item and
    // crash.
    return qobject_cast<QComboBox *>(grid->itemAtPosition(1, column)->widget());
}

QList<int> TestRaceAnalyzer::shownIds() const
{
    QList<int> ids;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        ids << view->model()->index(row, 0).data().toInt();
    return ids;
}

void TestRaceAnalyzer::choose(int racewayRow, int lane, int driver, int car)
{
    // Raceway first, because changing the raceway resets the lane filter; the lane after it, then
    // driver and car.
    combo(1)->setCurrentIndex(racewayRow);
    combo(4)->setCurrentIndex(lane);
    combo(2)->setCurrentIndex(driver);
    combo(3)->setCurrentIndex(car);
}

void TestRaceAnalyzer::opensOnTheCurrentRacewayWithEveryLap()
{
    QCOMPARE(analyzer->windowTitle(), QString("Schnellste Runden"));
    QCOMPARE(entriesOf(combo(1)), QStringList({ "Alpha-Ring", "DEFAULT" }));
    QCOMPARE(combo(1)->currentText(), QString("DEFAULT"));
    QCOMPARE(entriesOf(combo(4)), QStringList({ "<beliebig>", "Spur 1", "Spur 2" }));
    QCOMPARE(entriesOf(combo(2)), QStringList({ "<beliebig>", "---", "Anna", "Bernd" }));
    QCOMPARE(entriesOf(combo(3)), QStringList({ "<beliebig>", "Default", "Ferrari" }));
    for (int column = 2; column <= 4; ++column)
        QCOMPARE(combo(column)->currentIndex(), 0);

    // Shortest first: lap 3 (4000), 2 (4500), 1 (5000), 4 (3723456); lap 5 is on Alpha-Ring and
    // not shown.
    QCOMPARE(shownIds(), QList<int>({ 3, 2, 1, 4 }));
    QVERIFY(view->isColumnHidden(0));
    QVERIFY(!view->isColumnHidden(4));
    QAbstractItemDelegate *times = view->itemDelegateForColumn(4);
    QVERIFY(times);
    const auto *delegate = qobject_cast<QStyledItemDelegate *>(times);
    // Row 0 is lap 3 with 4000 ms, written as minutes, seconds and milliseconds.
    QCOMPARE(
        delegate->displayText(view->model()->index(0, 4).data(), QLocale()), QString("00:04:000"));
    // An hour-long lap keeps its hours in the minutes.
    QCOMPARE(
        delegate->displayText(view->model()->index(3, 4).data(), QLocale()), QString("62:03:456"));
    QCOMPARE(view->model()->headerData(1, Qt::Horizontal).toString(), QString("Fahrer"));

    // Each opening starts over with the current raceway and no filter.
    choose(0, 1, 2, 2);
    analyzer->loadForRaceway(&settings, nullptr);
    QCOMPARE(combo(1)->currentText(), QString("DEFAULT"));
    QCOMPARE(shownIds(), QList<int>({ 3, 2, 1, 4 }));
    analyzer->resize(640, 300);
    QVERIFY(saveScreenshot(*analyzer, "race_analyzer"));
}

void TestRaceAnalyzer::filtersNarrowTheList_data()
{
    QTest::addColumn<int>("lane");
    QTest::addColumn<int>("driver");
    QTest::addColumn<int>("car");
    QTest::addColumn<QList<int>>("ids");

    // Index 0 of each filter is "<beliebig>"; lane 1 is "Spur 1", driver 2 Anna, driver 3 Bernd,
    // car 1 Default, car 2 Ferrari.
    QTest::newRow("lane 1") << 1 << 0 << 0 << QList<int> { 3, 1 };
    QTest::newRow("driver Anna") << 0 << 2 << 0 << QList<int> { 2, 1 };
    QTest::newRow("car Ferrari") << 0 << 0 << 2 << QList<int> { 3, 2 };
    QTest::newRow("lane 2, Bernd, default car") << 2 << 3 << 1 << QList<int> { 4 };
    // No seeded lap has the driver "---", so with lane 2 the list is empty.
    QTest::newRow("nothing matches") << 2 << 1 << 0 << QList<int> {};
}

void TestRaceAnalyzer::filtersNarrowTheList()
{
    QFETCH(int, lane);
    QFETCH(int, driver);
    QFETCH(int, car);
    QFETCH(QList<int>, ids);

    // Row 1 is DEFAULT, since Alpha-Ring sorts before it.
    choose(1, lane, driver, car);
    QCOMPARE(shownIds(), ids);
    // "<beliebig>" lifts each filter again.
    choose(1, 0, 0, 0);
    QCOMPARE(shownIds(), QList<int>({ 3, 2, 1, 4 }));
}

void TestRaceAnalyzer::racewayChangeResetsOnlyTheLane()
{
    // DEFAULT, lane 1, Anna, Ferrari: Anna's Ferrari lap is on lane 2, so nothing shows.
    choose(1, 1, 2, 2);
    QCOMPARE(shownIds(), QList<int> {});

    combo(1)->setCurrentIndex(0);

    QCOMPARE(entriesOf(combo(4)), QStringList({ "<beliebig>", "Spur 1", "Spur 2", "Spur 3" }));
    QCOMPARE(combo(4)->currentIndex(), 0);
    QCOMPARE(combo(2)->currentText(), QString("Anna"));
    QCOMPARE(combo(3)->currentText(), QString("Ferrari"));
    // On Alpha-Ring, with the lane back to any, the kept Anna and Ferrari filters leave only lap
    // 5.
    QCOMPARE(shownIds(), QList<int> { 5 });
}

void TestRaceAnalyzer::headerClickSortsByThatColumn()
{
    // Shown so that the header has a geometry to click in.
    analyzer->show();
    QHeaderView *header = view->header();
    const auto clickHeader = [header](int column) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    };

    clickHeader(1);
    QCOMPARE(header->sortIndicatorSection(), 1);
    const Qt::SortOrder first = header->sortIndicatorOrder();
    // Both orders are accepted, since the direction of the first click is read back from the
    // header. Equal drivers keep the time order: ascending gives Anna's laps 2 (4500) and 1
    // (5000), then Bernd's 3 and 4.
    const QList<int> byDriver
        = first == Qt::AscendingOrder ? QList<int>({ 2, 1, 3, 4 }) : QList<int>({ 3, 4, 2, 1 });
    QCOMPARE(shownIds(), byDriver);
    clickHeader(4);
    // The second click on the same column reverses the first.
    clickHeader(4);
    QCOMPARE(header->sortIndicatorSection(), 4);
    const QList<int> byTime = header->sortIndicatorOrder() == Qt::DescendingOrder
        ? QList<int>({ 4, 1, 2, 3 })
        : QList<int>({ 3, 2, 1, 4 });
    QCOMPARE(shownIds(), byTime);
    // A refresh keeps the order the header shows.
    const QList<int> sorted = shownIds();
    // Switching the lane filter away and back refills the list.
    combo(4)->setCurrentIndex(1);
    combo(4)->setCurrentIndex(0);
    QCOMPARE(shownIds(), sorted);
}

void TestRaceAnalyzer::sortedLapsStayAsShownAndAreActedOn_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QList<int>>("ids");

    // Lap 6 ("---", Ferrari, lane 2) is as fast as lap 3 and stored after it.
    const int none = -1;
    // none leaves the header alone before the sort; columns are 1 driver, 2 car, 3 lane, 4 time,
    // and orders go in as int and are turned back into Qt::SortOrder.
    const int ascending = Qt::AscendingOrder;
    const int descending = Qt::DescendingOrder;
    QTest::newRow("time, as opened") << none << 4 << ascending << QList<int> { 3, 6, 2, 1, 4 };
    QTest::newRow("time descending") << none << 4 << descending << QList<int> { 4, 1, 2, 3, 6 };
    QTest::newRow("driver") << none << 1 << ascending << QList<int> { 6, 2, 1, 3, 4 };
    QTest::newRow("driver descending") << none << 1 << descending << QList<int> { 3, 4, 2, 1, 6 };
    // The Default laps 1 and 4 come before the Ferrari laps, and each group keeps the time order
    // 3, 6, 2, 1, 4.
    QTest::newRow("car") << none << 2 << ascending << QList<int> { 1, 4, 3, 6, 2 };
    QTest::newRow("lane descending") << none << 3 << descending << QList<int> { 6, 2, 4, 3, 1 };
    // Back to the time, the laps as fast as one another come as stored again, as at opening.
    QTest::newRow("time after the driver") << 1 << 4 << ascending << QList<int> { 3, 6, 2, 1, 4 };
}

// The order a header gives holds through a filter's refill and a new opening; "Löschen" deletes
// the lap shown first, and "Exportieren" writes the laps shown, shortest first.
void TestRaceAnalyzer::sortedLapsStayAsShownAndAreActedOn()
{
    QFETCH(int, before);
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QList<int>, ids);

    // Stored with driver id 1, "---", this becomes lap 6.
    CFastestLapList().addFastestLap(fastestLapEntry(DefaultRaceway, LaneTwo, Ferrari, 1, 4000));
    // Format 4 writes times as plain milliseconds, as the sheet lines below show.
    settings.setStorageCsvTimeFormat(4);
    analyzer->loadForRaceway(&settings, nullptr);
    analyzer->show();
    QHeaderView *header = view->header();
    // For the last row the header is first sorted by driver, so the time sort starts from another
    // order.
    if (before >= 0)
        header->setSortIndicator(before, Qt::AscendingOrder);
    header->setSortIndicator(column, Qt::SortOrder(order));
    QCOMPARE(shownIds(), ids);
    combo(4)->setCurrentIndex(1);
    combo(4)->setCurrentIndex(0);
    QCOMPARE(shownIds(), ids);
    // A new opening keeps both the order and the header's sort indicator.
    analyzer->loadForRaceway(&settings, nullptr);
    QCOMPARE(shownIds(), ids);
    QCOMPARE(header->sortIndicatorSection(), column);
    QCOMPARE(int(header->sortIndicatorOrder()), order);

    const QString sheet = scope->filePath("laps.csv");
    CScriptedPrompts prompts;
    prompts.queue(sheet);
    // The export button is the first push button found.
    analyzer->findChild<QPushButton *>()->click();
    QCOMPARE(readLines(sheet),
        QStringList({ "Rennstrecke;Fahrer;Fahrzeug;Spur;Bestzeit", "DEFAULT;Bernd;Ferrari;1;4000",
            "DEFAULT;---;Ferrari;2;4000", "DEFAULT;Anna;Ferrari;2;4500",
            "DEFAULT;Anna;Default;1;5000", "DEFAULT;Bernd;Default;2;3723456" }));

    // Selects the first lap shown; the delete action then works on it and is confirmed with "&Ja".
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
        view->visualRect(view->model()->index(0, 1)).center());
    CModalDriver user;
    user.clickButton("&Ja");
    view->actions().value(0)->trigger();
    QCOMPARE(user.pendingAnswers(), 0);
    CFastestLap deleted;
    deleted.setId(ids.first());
    // -1 means the store no longer holds a lap with that id.
    QCOMPARE(CFastestLapList().getFastestLapIndex(deleted), -1);
    // The rest stays in the shown order, without the deleted lap.
    QCOMPARE(shownIds(), ids.mid(1));
}

// Each column is as wide as its widest text, wherever it stands among the laps: on a screen
// with the room, every lap reads whole.
void TestRaceAnalyzer::everyLapShowsWhole()
{
    const QString longDriver = QStringLiteral("Karl-Theodor Maria Nikolaus Johann");
    const QString longCar = QStringLiteral("Alfa Romeo Tipo 33 Stradale Prototipo");
    CDriver driver;
    driver.setName(longDriver);
    // The long names get new ids, which are used below in place of the enum's.
    const int driverId = CDriverList().addDriver(driver);
    CCar car;
    car.setName(longCar);
    const int carId = CCarList().addCar(car);
    CFastestLapList laps;
    laps.addFastestLap(fastestLapEntry(DefaultRaceway, LaneOne, carId, Anna, 4200));
    laps.addFastestLap(fastestLapEntry(DefaultRaceway, LaneTwo, DefaultCar, driverId, 7000));
    // Kept to the end of the test, so the window lays out on a 1920 by 1080 screen.
    const CScreenSize screen(QSize(1920, 1080));
    analyzer->loadForRaceway(&settings, nullptr);
    analyzer->show();
    QVERIFY(QTest::qWaitForWindowExposed(analyzer.get()));

    // Each line joins driver, car, lane and time; the long car is on the second line and the long
    // driver on the fifth, so the columns must fit laps past the first.
    QCOMPARE(lookOf(view).lines,
        QStringList({ "BerndFerrari100:04:000", "Anna" + longCar + "100:04:200",
            "AnnaFerrari200:04:500", "AnnaDefault100:05:000", longDriver + "Default200:07:000",
            "BerndDefault262:03:456" }));
    QVERIFY(saveScreenshot(*analyzer, "fastest_laps_whole"));
}

void TestRaceAnalyzer::deletesTheSelectedLapAfterAsking_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QList<int>>("left");

    QTest::newRow("yes") << "&Ja" << QList<int> { 1, 2, 3 };
    QTest::newRow("no") << "&Nein" << QList<int> { 4, 1, 2, 3 };
    // An empty answer rejects the box without a button; "yes" removes lap 4, the lap shown first.
    QTest::newRow("escape") << QString() << QList<int> { 4, 1, 2, 3 };
}

void TestRaceAnalyzer::deletesTheSelectedLapAfterAsking()
{
    QFETCH(QString, answer);
    QFETCH(QList<int>, left);

    analyzer->show();
    // Sorted away from the stored order, so that the shown row is not the stored one.
    view->header()->setSortIndicator(4, Qt::DescendingOrder);
    // Lap 4, the slowest, comes first, while lap 1 is stored first.
    QCOMPARE(shownIds(), QList<int>({ 4, 1, 2, 3 }));
    const QRect driverCell = view->visualRect(view->model()->index(0, 1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, driverCell.center());
    // The delete action is the view's first action.
    QAction *remove = view->actions().value(0);
    QVERIFY(remove);
    QCOMPARE(remove->text(), QString("Löschen"));
    // The action is offered through the view's context menu; the test triggers it directly.
    QCOMPARE(view->contextMenuPolicy(), Qt::ActionsContextMenu);
    CModalDriver user;
    if (answer.isEmpty())
        user.reject();
    else
        user.clickButton(answer);

    remove->trigger();

    QCOMPARE(user.pendingAnswers(), 0);
    QCOMPARE(user.titles(), QStringList { "Runde löschen" });
    QCOMPARE(user.texts(),
        QStringList { "Das Löschen einer schnellsten Runde kann nicht rückgängig gemacht werden. "
                      "Bist Du sicher?" });
    QCOMPARE(shownIds(), left);
    // The store also holds lap 5 on Alpha-Ring, so "yes" leaves 3 + 1 = 4 laps and "no" leaves 5.
    QCOMPARE(CFastestLapList().count(), left.size() + 1);
}

void TestRaceAnalyzer::deletingWithNothingSelectedAsksNothing()
{
    // No answer is queued, so any box would show up in unexpected().
    CModalDriver user;
    // Stored after loading, with 100 ms, as lap 6.
    CFastestLapList().addFastestLap(
        fastestLapEntry(DefaultRaceway, LaneOne, DefaultCar, Anna, 100));

    // Nothing was clicked, so no lap is selected.
    view->actions().value(0)->trigger();

    QVERIFY(user.titles().isEmpty() && user.unexpected().isEmpty());
    // Refreshed: the lap stored meanwhile shows.
    QCOMPARE(shownIds(), QList<int>({ 6, 3, 2, 1, 4 }));
}

void TestRaceAnalyzer::exportsTheShownLapsInTheSheetTimeFormat_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("time");

    // Format 0 is quoted, with a tab before the closing quote.
    QTest::newRow("0") << 0 << "\"00:04:000\t\"";
    // Quoted for its comma, which spreadsheet programs split lines at by default.
    QTest::newRow("1") << 1 << "\"4,000\"";
    QTest::newRow("2") << 2 << "\"00:04,000\"";
    QTest::newRow("3") << 3 << "04:000";
    QTest::newRow("4") << 4 << "4000";
    // -1 loads with null settings, which writes like format 0.
    QTest::newRow("no settings") << -1 << "\"00:04:000\t\"";
}

void TestRaceAnalyzer::exportsTheShownLapsInTheSheetTimeFormat()
{
    QFETCH(int, format);
    QFETCH(QString, time);

    settings.setStorageCsvTimeFormat(format);
    analyzer->loadForRaceway(format < 0 ? nullptr : &settings, nullptr);
    // DEFAULT and lane 1 only: laps 3 (Bernd, Ferrari, 4000) and 1 (Anna, Default, 5000), which
    // with the header line makes three lines.
    choose(1, 1, 0, 0);
    const QString sheet = scope->filePath("laps.csv");
    CScriptedPrompts prompts;
    prompts.queue(sheet);
    CModalDriver user;

    analyzer->findChild<QPushButton *>()->click();

    QCOMPARE(prompts.requests().size(), 1);
    const CScriptedPrompts::Request request = prompts.requests().first();
    QCOMPARE(request.caption, QString("Liste der schnellsten Runden exportieren nach ..."));
    // The prompt proposes fastestLapList.csv.
    QCOMPARE(request.dir, CScriptedPrompts::proposed("fastestLapList.csv"));
    QCOMPARE(request.filter, QString("CSV-Datei (*.csv)"));
    const QStringList lines = readLines(sheet);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), QString("Rennstrecke;Fahrer;Fahrzeug;Spur;Bestzeit"));
    QVERIFY2(lines.at(1).startsWith("DEFAULT;Bernd;Ferrari;1;"), qPrintable(lines.at(1)));
    // section(';', 4) takes the fifth field, the time, through to the end of the line.
    QCOMPARE(lines.at(1).section(';', 4), time);
    QVERIFY(lines.at(2).startsWith("DEFAULT;Anna;Default;1;"));
    QVERIFY(user.titles().isEmpty() && user.unexpected().isEmpty());
}

void TestRaceAnalyzer::exportCancelledOrUnwritable()
{
    CScriptedPrompts prompts;
    // An empty name is a cancelled prompt, which must write nothing and say nothing.
    prompts.queue(QString());
    // A folder that does not exist in the scope, so writing fails with ENOENT.
    prompts.queue(scope->filePath("missing/laps.csv"));
    CModalDriver user;
    // One OK only: if the cancel raised a box it would take this OK, and the failure's box would
    // come up unexpected.
    user.clickButton("OK");
    QPushButton *exportButton = analyzer->findChild<QPushButton *>();
    QCOMPARE(exportButton->text(), QString("E&xportieren"));

    exportButton->click();
    exportButton->click();

    QCOMPARE(prompts.requests().size(), 2);
    QCOMPARE(user.texts(),
        QStringList { QString("Die Datei %1 konnte nicht geschrieben werden: %2.")
                          .arg(scope->filePath("missing/laps.csv"), qt_error_string(ENOENT)) });
    // Neither click left a CSV file in the scope's folder.
    QVERIFY(QDir(scope->path()).entryList({ "*.csv" }, QDir::Files).isEmpty());
}

// "Łukasz" puts the sheet in UTF-8, where it reads back letter for letter beside "Škoda
// Octavia"; nothing is missing, so nothing is told.
void TestRaceAnalyzer::exportWritesEveryNameWhole()
{
    CDriverList drivers;
    CDriver lukasz;
    lukasz.setName("Łukasz");
    const int driverId = drivers.addDriver(lukasz);
    CCarList cars;
    CCar skoda;
    skoda.setName("Škoda Octavia");
    const int carId = cars.addCar(skoda);
    CFastestLapList().addFastestLap(
        fastestLapEntry(DefaultRaceway, LaneOne, carId, driverId, 3500));
    analyzer->loadForRaceway(&settings, nullptr);
    const QString sheet = scope->filePath("laps.csv");
    CScriptedPrompts prompts;
    prompts.queue(sheet);
    CModalDriver user;

    analyzer->findChild<QPushButton *>()->click();

    QCOMPARE(user.unexpected(), QStringList());
    // Exactly one record carries both names as they were stored.
    QCOMPARE(sheetRecords(sheet).filter(";Łukasz;Škoda Octavia;1;").size(), 1);
}

void TestRaceAnalyzer::exportLeavesTheTableAsItWas_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("driver");
    QTest::addColumn<QString>("message");

    const QString longDriver = QStringLiteral(
        "A Karl-Theodor Maria Nikolaus Johann Jacob Philipp Franz Joseph Sylvester")
                                   .left(62);
    QTest::newRow("written") << "laps.csv" << longDriver << QString();
    QTest::newRow("written, a name beyond Windows-1252")
        << "laps.csv" << QStringLiteral("Łukasz ") + longDriver.mid(7) << QString();
    // The message is the title the failure's box must carry.
    QTest::newRow("not written") << "missing/laps.csv" << longDriver << "Datei nicht geschrieben";
}

// Behind the message that follows an export, and after it, the table shows the same columns,
// as wide, and the same names as before.
void TestRaceAnalyzer::exportLeavesTheTableAsItWas()
{
    QFETCH(QString, sheet);
    QFETCH(QString, driver);
    QFETCH(QString, message);

    CDriver named;
    named.setName(driver);
    const int driverId = CDriverList().addDriver(named);
    CFastestLapList().addFastestLap(
        fastestLapEntry(DefaultRaceway, LaneOne, Ferrari, driverId, 3500));
    // Kept to the end of the test, so the window lays out on a 1366 by 768 screen.
    const CScreenSize screen(QSize(1366, 768));
    analyzer->loadForRaceway(&settings, nullptr);
    analyzer->show();
    QVERIFY(QTest::qWaitForWindowExposed(analyzer.get()));
    const TableLook before = lookOf(view);
    // The id column is hidden, so four titles show.
    QCOMPARE(before.titles, QStringList({ "Fahrer", "Fahrzeug", "Spur", "Zeit" }));
    // The shortest lap first, its driver whole before the car.
    QVERIFY2(
        before.lines.value(0).startsWith(driver + "Ferrari"), qPrintable(describedTable(before)));
    CScriptedPrompts prompts;
    prompts.queue(scope->filePath(sheet));
    CModalDriver user;
    std::optional<TableLook> behindTheMessage;
    if (!message.isEmpty()) {
        // Runs while the message is up: the table is read and the screen saved behind it, then OK
        // closes the box.
        user.answer([this, &behindTheMessage](QWidget *modal) {
            behindTheMessage = lookOf(view);
            QVERIFY(saveScreenshotOfScreen(QRect(0, 0, 1366, 768), { analyzer.get(), modal },
                QStringLiteral("fastest_laps_export_")
                    + QString(QTest::currentDataTag()).replace(", ", "_").replace(' ', '_')));
            CModalDriver::click(modal, "OK");
        });
    }

    analyzer->findChild<QPushButton *>()->click();

    QCOMPARE(user.pendingAnswers(), 0);
    QCOMPARE(user.unexpected(), QStringList());
    if (!message.isEmpty()) {
        QCOMPARE(user.titles(), QStringList(message));
        QVERIFY(behindTheMessage);
        QCOMPARE(*behindTheMessage, before);
    }
    // After the export, written or not, the table must still look as it did before.
    QCOMPARE(lookOf(view), before);
}

void TestRaceAnalyzer::qrCodePicksTheCarOrDriver_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("driver");
    QTest::addColumn<QString>("car");
    QTest::addColumn<QList<int>>("ids");

    // "<car>" names a car and "<drv>" a driver; a name not in the list, or a code with neither
    // prefix, leaves both filters on "<beliebig>" and all four laps shown.
    QTest::newRow("car") << "<car>Ferrari"
                         << "<beliebig>"
                         << "Ferrari" << QList<int> { 3, 2 };
    QTest::newRow("driver") << "<drv>Bernd"
                            << "Bernd"
                            << "<beliebig>" << QList<int> { 3, 4 };
    QTest::newRow("unknown car") << "<car>Porsche"
                                 << "<beliebig>"
                                 << "<beliebig>" << QList<int> { 3, 2, 1, 4 };
    QTest::newRow("unknown driver") << "<drv>Carla"
                                    << "<beliebig>"
                                    << "<beliebig>" << QList<int> { 3, 2, 1, 4 };
    QTest::newRow("neither") << "Ferrari"
                             << "<beliebig>"
                             << "<beliebig>" << QList<int> { 3, 2, 1, 4 };
}

void TestRaceAnalyzer::qrCodePicksTheCarOrDriver()
{
    QFETCH(QString, code);
    QFETCH(QString, driver);
    QFETCH(QString, car);
    QFETCH(QList<int>, ids);

    CScriptedCameras cameras;
    cameras.addCamera(camera);
    // One frame only, so framesLeft tells whether the button read it.
    cameras.queueFrames(camera, { CScriptedCameras::codeFrame(code) });
    settings.setQrCodeHandlingCamera(camera);
    auto *qrButton = analyzer->findChild<CQrReaderButton *>();
    // Without a reader, or with QR codes switched off, the button does nothing or is hidden.
    QVERIFY(qrButton->isHidden());
    qrButton->click();
    // The hidden button read no frame.
    QCOMPARE(cameras.framesLeft(camera), 1);

    settings.setQrCodeHandlingEnabled(true);
    // A reader built on the same settings, which now have QR codes on and the camera set.
    CQrCodeReaderDialog reader(&settings);
    // Loading again with the reader brings the button into sight.
    analyzer->loadForRaceway(&settings, &reader);
    QVERIFY(!qrButton->isHidden());
    ReadingWatchdog watchdog(&reader);
    qrButton->click();

    // The one frame was taken.
    QCOMPARE(cameras.framesLeft(camera), 0);
    QCOMPARE(combo(2)->currentText(), driver);
    QCOMPARE(combo(3)->currentText(), car);
    QCOMPARE(shownIds(), ids);
}

void TestRaceAnalyzer::speaksEnglish()
{
    // Loaded before the second analyser is built, so that one comes up in English; the analyser
    // made in init stays German.
    EnglishTexts english;
    QVERIFY(english.isLoaded());
    CTempovikRaceAnalyzer translated;
    translated.loadForRaceway(&settings, nullptr);

    QCOMPARE(translated.windowTitle(), QString("Fastest laps"));
    QStringList labels;
    for (const QLabel *label : translated.findChildren<QLabel *>())
        labels << label->text();
    QCOMPARE(labels,
        QStringList({ "<b>Filter: </b>", "<b>Raceway&nbsp;</b>", "<b>Driver&nbsp;</b>",
            "<b>Car&nbsp;</b>", "<b>Slot&nbsp;</b>" }));
    const QList<QComboBox *> combos = translated.findChildren<QComboBox *>();
    // The indexes follow findChildren's order: index 1 is a filter whose first entry is "<any>",
    // index 3 the slot filter.
    QCOMPARE(combos.at(1)->itemText(0), QString("<any>"));
    QCOMPARE(combos.at(3)->itemText(1), QString("Slot 1"));
    QCOMPARE(translated.findChild<QTreeView *>()->actions().value(0)->text(), QString("Delete"));
}

TEMPOVIK_TEST(TestRaceAnalyzer)
#include "tst_raceanalyzer.moc"
