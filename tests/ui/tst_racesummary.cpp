/*
 * Tests of the race summary dialog, each built from a finished race that a helper makes with a
 * given count of lanes, sectors, drivers and lap times. A test fills the dialog or shows it, then
 * reads its panels, lap models, labels, grid, scroll area and buttons. A modal driver closes or
 * answers whatever window opens, and scripted prompts hand out the file names a save asks for.
 * Each test gets its own scope for files and default settings from init, so that nothing one test
 * sets or writes reaches the next. Texts are German unless an English translation is loaded for
 * the test.
 */
#include "CModalDriver.h"
#include "CProgramSettings.h"
#include "CRaceSummaryDialog.h"
#include "CRaceToCsvWriter.h"
#include "CScriptedPrompts.h"
#include "CTestScope.h"
#include "CTrackSummary.h"
#include "EnglishTexts.h"
#include "ResultRaces.h"
#include "Screenshot.h"
#include "TestRegistry.h"

#include <QFile>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>

#include <cerrno>
#include <memory>
#include <optional>

namespace {

// Collects the horizontal header text of every column, left to right, so that a whole header row
// can be compared in one step.
QStringList headersOf(const QStandardItemModel *model)
{
    QStringList headers;
    for (int column = 0; column < model->columnCount(); ++column)
        headers << model->headerData(column, Qt::Horizontal).toString();
    return headers;
}

// The texts of one column as the table shows them, top to bottom.
QStringList shownColumn(const QTreeView *table, int column)
{
    QStringList texts;
    // Reads through the view's own model, so the rows come in the order the table sorts them, not
    // the order in which they were filled.
    const QAbstractItemModel *model = table->model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts;
}

// Every label of the panel, nested ones included, in the order findChildren gives them; the tests
// compare against that order.
QStringList labelTexts(const CTrackSummary *summary)
{
    QStringList texts;
    for (const QLabel *label : summary->findChildren<QLabel *>())
        texts << label->text();
    return texts;
}

// Matches the text exactly, mnemonic ampersand included, and returns the first match or nullptr if
// no button has that text.
QPushButton *button(const QDialog &dialog, const QString &text)
{
    for (QPushButton *candidate : dialog.findChildren<QPushButton *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

} // namespace

// The race summary: a panel per participant with labels and a sortable lap table, run only
// for a race with participants, and its result sheet.
class TestRaceSummary : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsOnePanelPerParticipant_data();
    void showsOnePanelPerParticipant();
    void panelsOfAHeatNameTheLanesPlanned();
    void lapTableHasTheSectorColumnsOfTheRaceway_data();
    void lapTableHasTheSectorColumnsOfTheRaceway();
    void bestLapIsRedAndBoldAndLapsSortByNumber();
    void participantWithoutLapsShowsZeroAverage();
    void runsOnlyForARaceWithParticipants();
    void fitsTheScreenWithoutTheLanesNobodyDrove_data();
    void fitsTheScreenWithoutTheLanesNobodyDrove();
    void savesTheSheetOrReportsItsFailure();
    void speaksEnglish();
    void screenshot();

private:
    std::unique_ptr<CTestScope> scope;
    CProgramSettings settings;
};

void TestRaceSummary::init()
{
    // Renewed before every test, because a test changes the settings (the CSV time format) and
    // writes files that must not survive into the next one.
    scope = std::make_unique<CTestScope>();
    settings = CProgramSettings();
}

void TestRaceSummary::cleanup()
{
    scope.reset();
}

void TestRaceSummary::showsOnePanelPerParticipant_data()
{
    // Counts chosen around four panels per row: a single panel, one partly filled row, five
    // wrapping into a second row, and eight filling two rows.
    QTest::addColumn<int>("members");

    QTest::newRow("one") << 1;
    QTest::newRow("three in the top row") << 3;
    QTest::newRow("five over two rows") << 5;
    QTest::newRow("eight") << 8;
}

void TestRaceSummary::showsOnePanelPerParticipant()
{
    QFETCH(int, members);

    QStringList drivers;
    for (int member = 0; member < members; ++member)
        drivers << QString("Fahrer %1").arg(member + 1);
    CRaceSummaryDialog dialog(&settings);
    // A screen wide enough for four panels in a row.
    dialog.setScreenArea([] { return QRect(0, 0, 1920, 1080); });
    // A race with more participants first: the later race hides the panels it does not use.
    QCOMPARE(dialog.fillFromRace(
                 finishedRace(8, 1, QStringList({ "A", "B", "C", "D", "E", "F", "G", "H" })).get()),
        8);
    // Eight lanes but only `members` drivers, so the race has fewer participants than the one
    // before it.
    const auto race = finishedRace(8, 1, drivers);

    QCOMPARE(dialog.fillFromRace(race.get()), members);

    auto *grid = dialog.findChild<QGridLayout *>();
    for (int panel = 0; panel < CRaceSummaryDialog::MaxPanels; ++panel) {
        CTrackSummary *summary = dialog.trackSummary(panel);
        // A panel is hidden exactly when its index is at or past the participant count.
        QCOMPARE(summary->isHidden(), panel >= members);
        if (panel < members)
            QCOMPARE(grid->itemAtPosition(panel / 4, panel % 4)->widget(), summary);
        else
            QCOMPARE(grid->indexOf(summary), -1);
        if (panel < members) {
            QCOMPARE(summary->title(), QString("Spur %1").arg(panel + 1));
            QVERIFY(labelTexts(summary).first().contains(QString("Fahrer %1").arg(panel + 1)));
        }
    }
}

// A heat's members stand in the order of its plan, not of the lanes they drove on.
void TestRaceSummary::panelsOfAHeatNameTheLanesPlanned()
{
    CRaceSummaryDialog dialog(&settings);
    dialog.setScreenArea([] { return QRect(0, 0, 1920, 1080); });
    const auto heat = finishedRace(3, 1, QStringList({ "Anna", "Ben", "Carla" }));
    // Member 0 drove from planned lane 2, member 1 from lane 0, member 2 from lane 1.
    const QList<int> planned { 2, 0, 1 };
    for (int member = 0; member < planned.size(); ++member)
        heat->getRaceMemberObject(member)->setPlannedLane(planned.at(member));

    QCOMPARE(dialog.fillFromRace(heat.get()), 3);

    for (int panel = 0; panel < planned.size(); ++panel) {
        // Panel 0 shows Anna under "Spur 3", because the title adds one to the planned lane 2.
        QCOMPARE(
            dialog.trackSummary(panel)->title(), QString("Spur %1").arg(planned.at(panel) + 1));
        QVERIFY(labelTexts(dialog.trackSummary(panel))
                    .first()
                    .contains(heat->getRaceMember(panel).getDriver().getName()));
    }
}

void TestRaceSummary::lapTableHasTheSectorColumnsOfTheRaceway_data()
{
    QTest::addColumn<int>("sectors");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QStringList>("firstLap");

    // Headers are lap and time, plus one "Zeit Sektor n" column for each sector only when the
    // raceway has more than one sector.
    QTest::newRow("one sector") << 1 << QStringList { "Runde", "Zeit" }
                                << QStringList { "1", "00:04:200" };
    QTest::newRow("two sectors") << 2
                                 << QStringList { "Runde", "Zeit", "Zeit Sektor 1",
                                        "Zeit Sektor 2" }
                                 << QStringList { "1", "00:04:200", "00:01:400", "00:01:400" };
    QTest::newRow("three sectors")
        << 3 << QStringList { "Runde", "Zeit", "Zeit Sektor 1", "Zeit Sektor 2", "Zeit Sektor 3" }
        << QStringList { "1", "00:04:200", "00:01:400", "00:01:400", "00:01:400" };
}

void TestRaceSummary::lapTableHasTheSectorColumnsOfTheRaceway()
{
    QFETCH(int, sectors);
    QFETCH(QStringList, headers);
    QFETCH(QStringList, firstLap);

    CRaceSummaryDialog dialog(&settings);
    // Two lanes, only one driver, with two laps of 4200 and 4300 ms.
    const auto race = finishedRace(2, sectors, { "Anna" }, { { 4200, 4300 } });
    dialog.fillFromRace(race.get());

    const QStandardItemModel *laps = dialog.trackSummary(0)->lapModel();
    QCOMPARE(headersOf(laps), headers);
    // One row for each lap, so two rows.
    QCOMPARE(laps->rowCount(), 2);
    QStringList shown;
    for (int column = 0; column < laps->columnCount(); ++column) {
        shown << laps->index(0, column).data().toString();
        // The summary is read-only: no cell of the first lap can be edited.
        QVERIFY(!laps->item(0, column)->isEditable());
    }
    QCOMPARE(shown, firstLap);
}

void TestRaceSummary::bestLapIsRedAndBoldAndLapsSortByNumber()
{
    // Lap 4 is the best; lap 12 is an hour long and keeps its hours in the minutes.
    const QList<quint32> times
        = { 5000, 5100, 4900, 4000, 5200, 5300, 5400, 5500, 5600, 5700, 5800, 3723456 };
    CRaceSummaryDialog dialog(&settings);
    const auto race = finishedRace(1, 1, { "Anna" }, { times });
    // The index counts from zero: index 3 is lap 4, the 4000 ms lap.
    QCOMPARE(race->getRaceMember(0).getBestLapIndex(), 3);
    dialog.fillFromRace(race.get());
    CTrackSummary *summary = dialog.trackSummary(0);
    const QStandardItemModel *laps = summary->lapModel();
    QTreeView *table = summary->lapTable();

    for (int row = 0; row < laps->rowCount(); ++row) {
        for (int column = 0; column < laps->columnCount(); ++column) {
            const QStandardItem *item = laps->item(row, column);
            // Every cell of the best lap's row is red and bold, and no cell of any other row is.
            QCOMPARE(item->foreground().color() == Qt::red, row == 3);
            QCOMPARE(item->font().bold(), row == 3);
        }
    }
    // 3723456 ms is 3723 s and 456 ms, and 3723 s is 62 min 3 s, hence "62:03:456" rather than a
    // rollover into hours.
    QCOMPARE(laps->item(11, 1)->text(), QString("62:03:456"));
    // Without any click, the table is sorted by the lap number column, ascending.
    QCOMPARE(table->header()->sortIndicatorSection(), 0);
    QCOMPARE(table->header()->sortIndicatorOrder(), Qt::AscendingOrder);
    QVERIFY(table->isSortingEnabled());

    const QStringList ascending = { "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12" };
    // Rows 10 to 12 follow 9, so lap numbers sort as numbers; sorting them as text would put "10"
    // right after "1".
    QCOMPARE(shownColumn(table, 0), ascending);
    table->header()->setSortIndicator(0, Qt::DescendingOrder);
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());
    QCOMPARE(shownColumn(table, 0), descending);
    table->header()->setSortIndicator(1, Qt::AscendingOrder);
    // Sorted by time, the 4000 ms lap 4 comes first and the hour-long lap 12 last.
    QCOMPARE(shownColumn(table, 0).first(), QString("4"));
    QCOMPARE(shownColumn(table, 0).last(), QString("12"));
}

void TestRaceSummary::participantWithoutLapsShowsZeroAverage()
{
    CRaceSummaryDialog dialog(&settings);
    // Filled first with a race where Anna has a lap, then again where she has none; the second
    // fill must not keep any row from the first.
    dialog.fillFromRace(finishedRace(2, 3, { "Anna <b>", "Bernd" }, { { 4000 } }).get());
    dialog.fillFromRace(finishedRace(2, 3, { "Anna <b>" }).get());

    const CTrackSummary *summary = dialog.trackSummary(0);
    // No rows but five columns: lap, time and one for each of the three sectors.
    QCOMPARE(summary->lapModel()->rowCount(), 0);
    QCOMPARE(summary->lapModel()->columnCount(), 5);
    const QStringList labels = labelTexts(summary);
    // The values, a name as it is written, then their captions.
    QCOMPARE(labels,
        QStringList({ "Anna <b>", "Wagen 1", "00:00:000",
            "Fahrer: ", "Fahrzeug: ", "Durchschnittszeit: " }));
}

void TestRaceSummary::runsOnlyForARaceWithParticipants()
{
    CRaceSummaryDialog dialog(&settings);
    CModalDriver user;

    // Neither a missing race nor a race without drivers opens a window: both return 0 and the
    // driver sees no window at all.
    QCOMPARE(dialog.showRace(nullptr), 0);
    QCOMPARE(dialog.showRace(finishedRace(4, 1, {}).get()), 0);
    QVERIFY(user.titles().isEmpty() && user.unexpected().isEmpty());

    // Queued before the call, because showRace blocks until its window closes; closing with this
    // button makes it return Rejected.
    user.clickButton("&Schliessen");
    const auto race = finishedRace(2, 1, { "Anna", "Bernd" });
    QCOMPARE(dialog.showRace(race.get()), int(QDialog::Rejected));
    QCOMPARE(user.titles(), QStringList { "Ergebnisübersicht" });
}

void TestRaceSummary::fitsTheScreenWithoutTheLanesNobodyDrove_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("lanes");
    QTest::addColumn<bool>("english");

    // Two screens, two lane counts and two languages give eight rows, and each row's tag also
    // names its screenshot, as in "1280x720_4_lanes_de".
    for (const QSize &screen : { QSize(1280, 720), QSize(1600, 1000) }) {
        for (const int lanes : { 4, 8 }) {
            for (const bool english : { false, true }) {
                QTest::newRow(qPrintable(QStringLiteral("%1x%2_%3_lanes_%4")
                                             .arg(screen.width())
                                             .arg(screen.height())
                                             .arg(lanes)
                                             .arg(english ? "en" : "de")))
                    << screen << lanes << english;
            }
        }
    }
}

// The panels wrap into rows that fit the screen and scroll beyond it, the buttons below them
// always show, and a lane nobody drove (the default driver and car, no lap) has no panel; a
// guest who drove with the default pair keeps his.
void TestRaceSummary::fitsTheScreenWithoutTheLanesNobodyDrove()
{
    QFETCH(QSize, screen);
    QFETCH(int, lanes);
    QFETCH(bool, english);
    // Held for the whole test, so that the dialog is built and shown while the English texts are
    // loaded.
    std::optional<EnglishTexts> inEnglish;
    if (english)
        inEnglish.emplace();
    const QRect area(QPoint(0, 0), screen);
    QStringList drivers;
    QList<QList<quint32>> laps;
    for (int lane = 0; lane < lanes; ++lane) {
        drivers << QStringLiteral("Fahrer %1").arg(lane + 1);
        // Six laps per lane, the second one differing by lane (4100, 4110, …) so the panels do not
        // all show the same times.
        laps << QList<quint32> { 4200, 4100 + 10 * quint32(lane), 4350, 3990, 4010, 4120 };
    }
    // Lane 2 (index 1) drives no lap; together with the default driver and car set below, it
    // counts as nobody.
    laps[1].clear();
    const auto race = finishedRace(lanes, 3, drivers, laps);
    // Lane 2: nobody; lane 3: a guest with the default pair, who drove.
    for (const int lane : { 1, 2 }) {
        race->getRaceMemberObject(lane)->setDriver(CDriver());
        race->getRaceMemberObject(lane)->setCar(CCar());
    }

    CRaceSummaryDialog dialog(&settings);
    dialog.setScreenArea([area] { return area; });
    // With eight lanes, for example, seven panels are filled: every lane but lane 2.
    QCOMPARE(dialog.fillFromRace(race.get()), lanes - 1);
    QStringList titles;
    for (int panel = 0; panel < CRaceSummaryDialog::MaxPanels; ++panel) {
        if (!dialog.trackSummary(panel)->isHidden())
            titles << dialog.trackSummary(panel)->title();
    }
    QCOMPARE(titles.size(), lanes - 1);
    QVERIFY(!titles.contains(QString(english ? "Slot 2" : "Spur 2")));
    // The second visible panel belongs to lane 3, because lane 2 is skipped instead of leaving a
    // gap.
    QCOMPARE(titles.at(1), QString(english ? "Slot 3" : "Spur 3"));

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(saveScreenshotOfScreen(area, { &dialog },
        QStringLiteral("race_summary_") + QString::fromLatin1(QTest::currentDataTag())));
    // The whole frame, title bar included, must lie inside the screen area; on failure the message
    // gives the dialog's size.
    QVERIFY2(area.contains(dialog.frameGeometry()),
        qPrintable(QStringLiteral("%1x%2").arg(dialog.width()).arg(dialog.height())));
    QPushButton *close = button(dialog, english ? "&Close" : "&Schliessen");
    QVERIFY(close->isVisible());
    // Checked in screen coordinates and again inside the dialog, so the button is neither off the
    // screen nor clipped by the dialog's own edge.
    const QRect closeArea(close->mapToGlobal(QPoint(0, 0)), close->size());
    QVERIFY(area.contains(closeArea));
    QVERIFY(dialog.rect().contains(QRect(close->mapTo(&dialog, QPoint(0, 0)), close->size())));
    // Rows, not columns, go beyond the screen: every panel is whole across.
    const QScrollArea *panels = dialog.findChild<QScrollArea *>();
    QVERIFY(!panels->horizontalScrollBar()->isVisible());
    for (int panel = 0; panel < CRaceSummaryDialog::MaxPanels; ++panel) {
        const CTrackSummary *summary = dialog.trackSummary(panel);
        // The right edge of each visible panel stays within the viewport's width, so no panel is
        // cut off at the side.
        if (!summary->isHidden())
            QVERIFY(summary->mapTo(panels->viewport(), QPoint(summary->width(), 0)).x()
                <= panels->viewport()->width());
    }
    close->click();
    QVERIFY(!dialog.isVisible());
}

void TestRaceSummary::savesTheSheetOrReportsItsFailure()
{
    // The dialog and the reference writer read the same settings, so both sheets use this time
    // format.
    settings.setStorageCsvTimeFormat(1);
    CRaceSummaryDialog dialog(&settings);
    QPushButton *csv = button(dialog, "Als &CSV-Datei speichern");
    QVERIFY(csv);
    CScriptedPrompts prompts;
    CModalDriver user;
    // Without a race nothing is asked.
    csv->click();
    // Clicking before any race is filled asks for no file name.
    QVERIFY(prompts.requests().isEmpty());

    const auto race = finishedRace(2, 2, { "Anna", "Bernd" }, { { 4200 }, { 4300, 4100 } });
    dialog.fillFromRace(race.get());
    // Typed without an extension, with the CSV filter chosen.
    const QString sheet = scope->filePath("wintercup.csv");
    // Three answers for three clicks: a name without an extension, then a cancel (the empty name),
    // then a path in a directory that does not exist.
    prompts.queue(scope->filePath("wintercup"));
    prompts.queue(QString());
    prompts.queue(scope->filePath("missing/sheet.csv"));
    // Answers the error box that the third save opens.
    user.clickButton("OK");
    csv->click();
    csv->click();
    csv->click();

    // Each click after the fill asks once, the cancelled one included.
    QCOMPARE(prompts.requests().size(), 3);
    QCOMPARE(prompts.requests().first().caption, QString("Rennen speichern ..."));
    // The proposed name carries a date and ends with the participants' names joined by
    // underscores.
    QVERIFY2(CScriptedPrompts::proposedDated(prompts.requests().first().dir, "_Anna_Bernd.csv"),
        qPrintable(prompts.requests().first().dir));
    // The CSV filter adds the ".csv" extension to the typed name, so no file is written under the
    // bare name.
    QVERIFY(!QFile::exists(scope->filePath("wintercup")));
    QCOMPARE(prompts.requests().first().filter, QString("CSV-Datei (*.csv)"));
    QVERIFY(CRaceToCsvWriter::writeResultSheet(race.get(), settings, scope->filePath("ref.csv")));
    // The sheet saved through the dialog must match, byte for byte, one written straight by the
    // CSV writer.
    QCOMPARE(bytesOf(sheet), bytesOf(scope->filePath("ref.csv")));
    // Only the failing save reports, with its path and the system's text for a missing directory;
    // the cancel reports nothing.
    QCOMPARE(user.texts(),
        QStringList { QString("Die Datei %1 konnte nicht geschrieben werden: %2.")
                          .arg(scope->filePath("missing/sheet.csv"), qt_error_string(ENOENT)) });
    // No window opened beyond the error box that was answered.
    QVERIFY(user.unexpected().isEmpty());
}

void TestRaceSummary::speaksEnglish()
{
    EnglishTexts english;
    // Verified first, because every comparison below expects the English texts.
    QVERIFY(english.isLoaded());
    CRaceSummaryDialog dialog(&settings);
    dialog.fillFromRace(finishedRace(2, 2, { "Anna" }, { { 4200 } }).get());

    QCOMPARE(dialog.windowTitle(), QString("Overview"));
    QVERIFY(button(dialog, "Save as &CSV-file"));
    QVERIFY(button(dialog, "&Close"));
    const CTrackSummary *summary = dialog.trackSummary(0);
    QCOMPARE(summary->title(), QString("Slot 1"));
    // Two sectors give two sector columns after lap and time.
    QCOMPARE(headersOf(summary->lapModel()),
        QStringList({ "Lap", "Time", "Time sector 1", "Time sector 2" }));
    QVERIFY(labelTexts(summary).contains("Driver: "));
    QVERIFY(labelTexts(summary).contains("Car: "));
    QVERIFY(labelTexts(summary).contains("Average lap time: "));
}

void TestRaceSummary::screenshot()
{
    CRaceSummaryDialog dialog(&settings);
    // Four lanes, one participant without laps and one long name, so the screenshot shows these
    // cases too.
    const auto race = finishedRace(4, 3, { "Anna", "Bernd", "Carla", "Dieter Langname" },
        { { 4200, 4100, 4350, 3990, 4010 }, { 5000, 4800 }, { 4400, 4500, 4300 }, {} });
    dialog.fillFromRace(race.get());
    dialog.resize(dialog.sizeHint());
    QVERIFY(saveScreenshot(dialog, "race_summary"));

    // Shown as showRace shows it, with narrow tables: every label keeps its whole text.
    CRaceSummaryDialog narrow(&settings);
    narrow.fillFromRace(
        finishedRace(2, 1, { "Anna", "Bernd" }, { { 4100, 3900 }, { 4400 } }).get());
    narrow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&narrow));
    // Each label is at least as wide as its size hint, so no text is cut off.
    for (const QLabel *label : narrow.trackSummary(0)->findChildren<QLabel *>())
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
    QVERIFY(saveScreenshot(narrow, "race_summary_two_lanes"));
}

TEMPOVIK_TEST(TestRaceSummary)
#include "tst_racesummary.moc"
