#include "CModalDriver.h"
#include "CParticipantSummaryWidget.h"
#include "CProgramSettings.h"
#include "CRaceSummaryDialog.h"
#include "CScriptedPrompts.h"
#include "CStandingsView.h"
#include "CTestScope.h"
#include "CTournamentSummaryDialog.h"
#include "CTrackSummary.h"
#include "EnglishTexts.h"
#include "ResultDialogData.h"
#include "ScreenRoom.h"
#include "ScreenSize.h"
#include "Screenshot.h"
#include "TestRegistry.h"
#include "ToolTips.h"
#include "TournamentTestData.h"
#include "WindowOnScreen.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

namespace {

// Anna and Jürgen, two heats on two lanes, most laps: Jürgen wins with 40 laps in 20 minutes,
// Anna drives 38 laps in more than an hour.
CTournament racedTournament(int winningCondition = 1)
{
    CTournament tournament = tournamentOfDrivers({ "Anna", "Jürgen" }, 2, winningCondition);
    tournament.resetHeats();
    runNextHeat(
        tournament, { { 20, 20, 3723456, 83456, 90000 }, { 19, 19, 600000, 30000, 31000 } });
    runNextHeat(tournament, { { 21, 21, 600000, 29000, 30000 }, { 18, 18, 100000, 85000, 88000 } });
    for (int heat = 0; heat < tournament.getHeatCount(); ++heat)
        tournament.getHeat(heat)->getRace()->setName(QStringLiteral("%1. Lauf").arg(heat + 1));
    return tournament;
}

// Six participants, as a club's evening has, each name shorter than a name may be, one wider
// than the title of the heats' drivers; their first heat run.
CTournament clubEvening()
{
    CTournament tournament = tournamentOfDrivers(
        { "Anna", "Ben", "Carla", "Dieter", "Emil", "Friederike-Maximiliane" }, 6, 1);
    tournament.resetHeats();
    runNextHeat(tournament,
        { { 20, 20, 600000, 29000, 30000 }, { 19, 19, 600000, 30000, 31000 },
            { 18, 18, 600000, 31000, 32000 }, { 17, 17, 600000, 32000, 33000 },
            { 16, 16, 600000, 33000, 34000 }, { 15, 15, 600000, 34000, 35000 } });
    return tournament;
}

// Twenty drivers, the first heat run: more standings than a window shows at once.
CTournament crowdedTournament()
{
    QStringList drivers;
    for (int number = 1; number <= 20; ++number)
        drivers << QStringLiteral("Fahrer %1").arg(number);
    CTournament tournament = tournamentOfDrivers(drivers, 4, 1);
    tournament.resetHeats();
    runNextHeat(tournament, {});
    return tournament;
}

// The tournaments the results window is laid out for, by their rows of the test's table.
enum LaidOutTournament
{
    TwoDrivers,
    SixLongNames,
    TwentyDrivers
};

QStringList driversShown(QWidget *dialog)
{
    QStringList drivers;
    for (CParticipantSummaryWidget *row : dialog->findChildren<CParticipantSummaryWidget *>())
        drivers << row->findChild<QLabel *>("driver")->text();
    return drivers;
}

QStringList tableRow(const QAbstractItemModel *model, int row)
{
    QStringList cells;
    for (int column = 0; column < model->columnCount(); ++column)
        cells << model->index(row, column).data().toString();
    cells << model->index(row, 4).data(Qt::UserRole).toString();
    return cells;
}

} // namespace

// The results of one tournament: its standings, the heats raced, and its sheet.
class TestTournamentSummary : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsStandingsAndRacedHeats();
    void everyStandingsRowIsWhole();
    void heatListsItsShortNamesWholeOneALine();
    void namesTakeTheWidthOfTheScreenAndOfTheWindow_data();
    void namesTakeTheWidthOfTheScreenAndOfTheWindow();
    void shownAgainFitsWhatItShowsNow_data();
    void shownAgainFitsWhatItShowsNow();
    void keepsTheSizeGivenByHandWithinTheScreen();
    void tablesStandAtTheTopAndScrollOnlyWhereTheyMust_data();
    void tablesStandAtTheTopAndScrollOnlyWhereTheyMust();
    void onlyHeatsRunAreListedUnderTheirHeat();
    void heatsListedByTheNameShown_data();
    void heatsListedByTheNameShown();
    void doubleClickedHeatOpensItsRace();
    void heatSummaryFitsTheScreenWithoutTheEmptyLane();
    void resultColumnFollowsTheWinningCondition_data();
    void resultColumnFollowsTheWinningCondition();
    void givenTournamentIsShownOnceThenTheSetOneAgain();
    void sheetInEachFormatAndLanguage_data();
    void sheetInEachFormatAndLanguage();
    void windowAndSheetShowTheLapTimesDriven();
    void unwritableSheetWarnsNamingTheFile();
    void sheetTellsOnlyOfWhatNoEncodingHolds();

private:
    // Opens the tournament's results, double-clicks the heat's row and looks at the race
    // summary it opens before closing both.
    void inspectHeatSummary(CTournament &tournament, int heatRow,
        const std::function<void(CRaceSummaryDialog *)> &inspect);
    // Runs showResults, looks at the dialog while it is open and closes it.
    int showAndInspect(CTournamentSummaryDialog &dialog, CTournament *shown,
        const std::function<void(QWidget *)> &inspect, const QString &closeText = "&Schliessen");

    std::unique_ptr<CTestScope> scope;
    std::unique_ptr<CScriptedPrompts> prompts;
    std::unique_ptr<CModalDriver> driver;
    CProgramSettings settings;
};

void TestTournamentSummary::init()
{
    scope = std::make_unique<CTestScope>();
    prompts = std::make_unique<CScriptedPrompts>();
    driver = std::make_unique<CModalDriver>();
    settings = CProgramSettings();
}

void TestTournamentSummary::cleanup()
{
    QVERIFY2(driver->unexpected().isEmpty(), qPrintable(driver->unexpected().join(", ")));
    driver.reset();
    prompts.reset();
    scope.reset();
}

int TestTournamentSummary::showAndInspect(CTournamentSummaryDialog &dialog, CTournament *shown,
    const std::function<void(QWidget *)> &inspect, const QString &closeText)
{
    bool closed = false;
    driver->answer([&](QWidget *modal) {
        inspect(modal);
        closed = closeWith(modal, closeText);
    });
    const int result = dialog.showResults(shown);
    [&] { QVERIFY(closed); }();
    return result;
}

void TestTournamentSummary::showsStandingsAndRacedHeats()
{
    CTournament tournament = racedTournament();
    CTournamentSummaryDialog dialog(&settings);
    dialog.setTournament(&tournament);
    showAndInspect(dialog, nullptr, [](QWidget *modal) {
        QVERIFY(saveScreenshot(*modal, "tournament_summary"));
        QCOMPARE(modal->windowTitle(), QStringLiteral("Wettkampfergebnisse"));
        QCOMPARE(driversShown(modal), QStringList({ "Fahrer", "Jürgen", "Anna" }));
        const QAbstractItemModel *races = modal->findChild<QTableView *>()->model();
        QCOMPARE(races->rowCount(), 2);
        QCOMPARE(races->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Teilnehmer"));
        QCOMPARE(tableRow(races, 0),
            QStringList({ "1. Lauf", "Anna\nJürgen", "01.06.2024 10:00:00", "00:05:00", "", "0" }));
        QCOMPARE(tableRow(races, 1),
            QStringList({ "2. Lauf", "Jürgen\nAnna", "01.06.2024 10:01:00", "00:05:00", "", "1" }));
    });
}

// No standings row is cut by the table's edge.
void TestTournamentSummary::everyStandingsRowIsWhole()
{
    CTournament tournament = clubEvening();
    CTournamentSummaryDialog dialog(&settings);
    QStringList cut;
    showAndInspect(dialog, &tournament, [&cut](QWidget *modal) {
        QVERIFY(saveScreenshot(*modal, "tournament_summary_six"));
        const auto *standings = modal->findChild<CStandingsView *>();
        const QRect shown = standings->viewport()->rect();
        for (CParticipantSummaryWidget *row : standings->getRows()) {
            const QRect onView(row->mapTo(standings->viewport(), QPoint(0, 0)), row->size());
            if (onView.top() < shown.top() || onView.bottom() > shown.bottom())
                cut << row->findChild<QLabel *>("driver")->text();
        }
        QCOMPARE(standings->getRows().size(), 7);
    });
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
}

// The heat's six drivers stand one a line, each whole with no tooltip, though they are longer
// together than a name may be.
void TestTournamentSummary::heatListsItsShortNamesWholeOneALine()
{
    CTournament tournament = clubEvening();
    CTournamentSummaryDialog dialog(&settings);
    showAndInspect(dialog, &tournament, [](QWidget *modal) {
        auto *races = modal->findChild<QTableView *>();
        const QModelIndex drivers = races->model()->index(0, 1);
        const QStringList lines = drivers.data().toString().split('\n');
        QCOMPARE(lines.size(), 6);
        const QFontMetrics metrics(races->font());
        const int margin = cellTextMargin(*races);
        int widest = 0;
        for (const QString &line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        QVERIFY2(races->columnWidth(1) >= widest + 2 * margin,
            qPrintable(QStringLiteral("%1 for %2").arg(races->columnWidth(1)).arg(widest)));
        QVERIFY(races->rowHeight(0) >= lines.size() * metrics.lineSpacing());
        QCOMPARE(toolTipAt(races->viewport(), races->visualRect(drivers).center()).text, QString());
    });
}

void TestTournamentSummary::namesTakeTheWidthOfTheScreenAndOfTheWindow_data()
{
    addWideningRows();
}

// Names of 60 characters that differ in their last letter only: on a large screen the window
// opens showing each whole and every heat run in sight; on a smaller one, where names are cut, a
// window widened by hand gives the width it gains to the names that are cut, and the standings'
// names, cut or not, read apart.
void TestTournamentSummary::namesTakeTheWidthOfTheScreenAndOfTheWindow()
{
    QFETCH(QSize, screenSize);
    QFETCH(int, widening);
    QFETCH(bool, english);

    std::optional<EnglishTexts> inEnglish;
    if (english)
        inEnglish.emplace();
    const CScreenSize screen(screenSize);
    CTournament tournament = longNamedTournament();
    CTournamentSummaryDialog dialog(&settings);
    QList<NameColumn> opened;
    QList<NameColumn> widened;
    QStringList readAlike;
    QStringList heatsOutOfSight;
    showAndInspect(
        dialog, &tournament,
        [&](QWidget *modal) {
            const auto *standings = modal->findChild<CStandingsView *>();
            const auto *heats = modal->findChild<QTableView *>();
            opened = nameColumns(*standings, *heats, { 1 });
            readAlike = namesReadAlike(*standings);
            if (widening > 0)
                QVERIFY(saveScreenshot(*modal,
                    QStringLiteral("tournament_summary_long_names_opened_")
                        + QTest::currentDataTag()));
            heatsOutOfSight = rowsOutOfSight(*heats);
            modal->resize(modal->width() + widening, modal->height());
            QCoreApplication::processEvents();
            widened = nameColumns(*standings, *heats, { 1 });
            readAlike << namesReadAlike(*standings);
            QVERIFY(saveScreenshot(*modal,
                QStringLiteral("tournament_summary_long_names_") + QTest::currentDataTag()));
        },
        english ? "&Close" : "&Schliessen");

    const QStringList shortOfRoom = namesShortOfRoom(opened, widened, widening);
    QVERIFY2(shortOfRoom.isEmpty(), qPrintable(shortOfRoom.join(" / ")));
    QVERIFY2(readAlike.isEmpty(), qPrintable(readAlike.join(" / ")));
    QVERIFY2(widening > 0 || heatsOutOfSight.isEmpty(), qPrintable(heatsOutOfSight.join(" / ")));
}

void TestTournamentSummary::shownAgainFitsWhatItShowsNow_data()
{
    QTest::addColumn<QSize>("screenSize");
    QTest::addColumn<bool>("english");

    for (const QSize &size : { QSize(1280, 720), QSize(1920, 1080) }) {
        for (const bool english : { false, true })
            QTest::addRow("%dx%d_%s", size.width(), size.height(), english ? "en" : "de")
                << size << english;
    }
}

// The window kept for the session shows two short names, then six of 60 characters, then the
// two again: each time it shows what a window opened for the first time on the same
// tournament shows, of the same size, names cut and rows out of sight alike, whole on the
// screen with its buttons. A name is cut only where the window takes the screen's width.
void TestTournamentSummary::shownAgainFitsWhatItShowsNow()
{
    QFETCH(QSize, screenSize);
    QFETCH(bool, english);

    std::optional<EnglishTexts> inEnglish;
    if (english)
        inEnglish.emplace();
    const CScreenSize screen(screenSize);
    const QRect area(QPoint(0, 0), screenSize);
    CTournament shortNamed = racedTournament();
    CTournament longNamed = longNamedTournament();
    QStringList offScreen;
    QStringList cutWithRoomLeft;
    bool screenshotsSaved = true;
    // What the open window shows a user, its screenshot saved under the name given (none:
    // not saved).
    const auto seenIn = [&](QWidget *modal, const QString &screenshot) {
        const auto *standings = modal->findChild<CStandingsView *>();
        const auto *heats = modal->findChild<QTableView *>();
        QStringList cut;
        for (const NameColumn &column : nameColumns(*standings, *heats, { 1 }))
            cut << column.cut;
        offScreen << offTheArea(modal, area);
        const int room = ScreenRoom::forContents(modal, area).width();
        if (!cut.isEmpty() && modal->width() < room)
            cutWithRoomLeft << QStringLiteral("%1 cut at %2 of %3 px")
                                   .arg(cut.size())
                                   .arg(modal->width())
                                   .arg(room);
        if (!screenshot.isEmpty())
            screenshotsSaved = screenshotsSaved
                && saveScreenshotOfScreen(area, { modal },
                    QStringLiteral("tournament_summary_shown_again_%1_%2")
                        .arg(QTest::currentDataTag(), screenshot));
        QStringList seen { QStringLiteral("%1x%2").arg(modal->width()).arg(modal->height()) };
        seen << cut << standingsRowsOutOfSight(*standings) << rowsOutOfSight(*heats);
        return seen;
    };
    const auto shows = [&](CTournamentSummaryDialog &dialog, CTournament *shown,
                           const QString &screenshot) {
        QStringList seen;
        showAndInspect(
            dialog, shown, [&](QWidget *modal) { seen = seenIn(modal, screenshot); },
            english ? "&Close" : "&Schliessen");
        return seen.join(" / ");
    };

    QString firstLong;
    {
        CTournamentSummaryDialog fresh(&settings);
        firstLong = shows(fresh, &longNamed, QString());
    }
    CTournamentSummaryDialog dialog(&settings);
    const QString firstShort = shows(dialog, &shortNamed, "1_short");
    QCOMPARE(shows(dialog, &longNamed, "2_long"), firstLong);
    QCOMPARE(shows(dialog, &shortNamed, "3_short"), firstShort);
    QVERIFY2(offScreen.isEmpty(), qPrintable(offScreen.join(" / ")));
    QVERIFY2(cutWithRoomLeft.isEmpty(), qPrintable(cutWithRoomLeft.join(" / ")));
    QVERIFY(screenshotsSaved);
}

// Enlarged by hand, the window keeps that size whatever it shows later; on a smaller screen it
// takes what the screen has room for, and on the larger one the size given by hand again.
void TestTournamentSummary::keepsTheSizeGivenByHandWithinTheScreen()
{
    std::optional<CScreenSize> screen(QSize(1920, 1080));
    CTournament shortNamed = racedTournament();
    CTournament longNamed = longNamedTournament();
    CTournamentSummaryDialog dialog(&settings);
    QStringList sizes;
    const auto open = [&](CTournament *shown, const QSize &byHand) {
        showAndInspect(dialog, shown, [&](QWidget *modal) {
            if (byHand.isValid()) {
                modal->resize(byHand);
                QCoreApplication::processEvents();
            }
            sizes << QStringLiteral("%1x%2").arg(modal->width()).arg(modal->height());
        });
    };
    open(&shortNamed, QSize(1500, 900));
    open(&longNamed, QSize());
    open(&shortNamed, QSize());
    screen.emplace(QSize(1280, 720));
    const QSize room = ScreenRoom::forContents(&dialog, QRect(0, 0, 1280, 720));
    open(&shortNamed, QSize());
    screen.emplace(QSize(1920, 1080));
    open(&longNamed, QSize());

    const QString bounded = QStringLiteral("%1x%2").arg(room.width()).arg(room.height());
    QCOMPARE(sizes, QStringList({ "1500x900", "1500x900", "1500x900", bounded, "1500x900" }));
}

void TestTournamentSummary::tablesStandAtTheTopAndScrollOnlyWhereTheyMust_data()
{
    QTest::addColumn<QSize>("screenSize");
    // The size the user gives the window by hand; none where it stays as it opened.
    QTest::addColumn<QSize>("byHand");
    QTest::addColumn<int>("tournament");
    QTest::addColumn<bool>("english");

    for (const bool english : { false, true }) {
        const char *language = english ? "en" : "de";
        QTest::addRow("two_drivers_enlarged_to_1900x1000_%s", language)
            << QSize(1920, 1080) << QSize(1900, 1000) << int(TwoDrivers) << english;
        QTest::addRow("six_long_names_1280x720_%s", language)
            << QSize(1280, 720) << QSize() << int(SixLongNames) << english;
        QTest::addRow("twenty_drivers_1366x768_%s", language)
            << QSize(1366, 768) << QSize() << int(TwentyDrivers) << english;
        QTest::addRow("six_long_names_enlarged_to_1900x1000_%s", language)
            << QSize(1920, 1080) << QSize(1900, 1000) << int(SixLongNames) << english;
    }
}

// The heats table stands at the top of its box, however much room the window leaves below its
// rows; the standings and the heats show a vertical scroll bar where they scroll, and only there.
void TestTournamentSummary::tablesStandAtTheTopAndScrollOnlyWhereTheyMust()
{
    QFETCH(QSize, screenSize);
    QFETCH(QSize, byHand);
    QFETCH(int, tournament);
    QFETCH(bool, english);

    std::optional<EnglishTexts> inEnglish;
    if (english)
        inEnglish.emplace();
    const CScreenSize screen(screenSize);
    CTournament shown = tournament == TwoDrivers ? racedTournament()
        : tournament == SixLongNames             ? longNamedTournament()
                                                 : crowdedTournament();
    CTournamentSummaryDialog dialog(&settings);
    QStringList amiss;
    int belowTop = 0;
    showAndInspect(
        dialog, &shown,
        [&](QWidget *modal) {
            if (byHand.isValid()) {
                modal->resize(byHand);
                QCoreApplication::processEvents();
            }
            QVERIFY(saveScreenshot(
                *modal, QStringLiteral("tournament_summary_tables_") + QTest::currentDataTag()));
            const auto *heats = modal->findChild<QTableView *>();
            belowTop = heats->y() - heats->parentWidget()->layout()->contentsRect().top();
            amiss << scrollingAmiss("standings", *modal->findChild<CStandingsView *>())
                  << scrollingAmiss("heats", *heats);
        },
        english ? "&Close" : "&Schliessen");

    amiss.removeAll(QString());
    QVERIFY2(amiss.isEmpty(), qPrintable(amiss.join(" / ")));
    QVERIFY2(belowTop <= 2, qPrintable(QStringLiteral("%1 px below the top").arg(belowTop)));
}

// Only heats that were run count as carried out: not the next heat, whose race is prepared
// while the user is asked whether to run it, nor a heat paused before its start.
void TestTournamentSummary::onlyHeatsRunAreListedUnderTheirHeat()
{
    CTournament tournament = tournamentOfDrivers({ "Anna", "Ben", "Cem" }, 2, 2);
    tournament.resetHeats();
    runNextHeat(tournament, {});
    runNextHeat(tournament, {});
    tournament.getHeat(0)->setRace(nullptr);
    CRace *second = tournament.getHeat(1)->getRace();
    QVERIFY(tournament.nextHeat() && tournament.getHeat(2)->getRace());
    tournament.goToPreviousHeat();
    CTournamentSummaryDialog dialog(&settings);
    dialog.setTournament(&tournament);
    QAbstractItemModel *races = nullptr;
    showAndInspect(dialog, nullptr, [&races](QWidget *modal) {
        QCOMPARE(driversShown(modal).size(), 4);
        races = modal->findChild<QTableView *>()->model();
        QCOMPARE(races->rowCount(), 1);
        QCOMPARE(tableRow(races, 0).mid(1),
            QStringList({ "Cem\nAnna", "01.06.2024 10:01:00", "00:05:00", "", "1" }));
    });
    QCOMPARE(dialog.getRaceOfRow(races->index(0, 2)), second);
    QCOMPARE(dialog.getRaceOfRow(races->index(1, 0)), nullptr);
    QCOMPARE(dialog.getRaceOfRow(QModelIndex()), nullptr);
}

void TestTournamentSummary::heatsListedByTheNameShown_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("listed");

    // The names this program gives, in either language, read in the language shown.
    QTest::newRow("run in German, shown in English")
        << QStringList { "1. Lauf", "2. Lauf" } << true << QStringList { "Heat 1", "Heat 2" };
    QTest::newRow("run in each language, shown in German")
        << QStringList { "1. Lauf", "Heat 2" } << false << QStringList { "1. Lauf", "2. Lauf" };
    QTest::newRow("without a name")
        << QStringList { "", "" } << true << QStringList { "Heat 1", "Heat 2" };
    // Names from a file of another tool or edited by hand read as they are stored: also those
    // that read like ours but not as this program writes them, or as it names another heat.
    QTest::newRow("names of their own")
        << QStringList { "Vorlauf", "Finale" } << false << QStringList { "Vorlauf", "Finale" };
    QTest::newRow("another heat's name")
        << QStringList { "2. Lauf", "Heat 1" } << true << QStringList { "2. Lauf", "Heat 1" };
    QTest::newRow("ours written otherwise")
        << QStringList { "1. lauf", "Heat 2 " } << false << QStringList { "1. lauf", "Heat 2 " };
    QTest::newRow("ours with more") << QStringList { "1. Lauf Nord", "Heat 2b" } << true
                                    << QStringList { "1. Lauf Nord", "Heat 2b" };
}

void TestTournamentSummary::heatsListedByTheNameShown()
{
    QFETCH(QStringList, stored);
    QFETCH(bool, english);
    QFETCH(QStringList, listed);

    CTournament tournament = racedTournament();
    for (int heat = 0; heat < stored.size(); ++heat)
        tournament.getHeat(heat)->getRace()->setName(stored.at(heat));
    std::optional<EnglishTexts> inEnglish;
    if (english)
        inEnglish.emplace();
    CTournamentSummaryDialog dialog(&settings);
    QStringList shown;
    showAndInspect(
        dialog, &tournament, [&shown](QWidget *modal) { shown = heatsListed(modal); },
        english ? "&Close" : "&Schliessen");
    QCOMPARE(shown, listed);
}

void TestTournamentSummary::inspectHeatSummary(
    CTournament &tournament, int heatRow, const std::function<void(CRaceSummaryDialog *)> &inspect)
{
    CTournamentSummaryDialog dialog(&settings);
    dialog.setTournament(&tournament);
    driver->answer([heatRow](QWidget *modal) {
        auto *races = modal->findChild<QTableView *>();
        // Once the answer has returned, so that the driver answers the race summary as well.
        QTimer::singleShot(0, modal, [modal, races, heatRow] {
            const QModelIndex heatIndex = races->model()->index(heatRow, 1);
            races->scrollTo(heatIndex);
            const QRect heat = races->visualRect(heatIndex);
            // A double-click begins with the press of a single one.
            QTest::mouseClick(races->viewport(), Qt::LeftButton, {}, heat.center());
            QTest::mouseDClick(races->viewport(), Qt::LeftButton, {}, heat.center());
            closeWith(modal, "&Schliessen");
        });
    });
    driver->answer([&inspect](QWidget *modal) {
        inspect(qobject_cast<CRaceSummaryDialog *>(modal));
        closeWith(modal, "&Schliessen");
    });

    dialog.showResults();

    QCOMPARE(driver->titles(), QStringList({ "Wettkampfergebnisse", "Ergebnisübersicht" }));
}

void TestTournamentSummary::doubleClickedHeatOpensItsRace()
{
    CTournament tournament = racedTournament();
    QStringList shown;
    inspectHeatSummary(tournament, 1, [&shown](CRaceSummaryDialog *summary) {
        for (int panel = 0; summary && panel < CRaceSummaryDialog::MaxPanels; ++panel) {
            if (!summary->trackSummary(panel)->isHidden())
                shown << summary->trackSummary(panel)->title()
                      << summary->trackSummary(panel)->findChild<QLabel *>()->text();
        }
    });
    QCOMPARE(shown, QStringList({ "Spur 1", "Jürgen", "Spur 2", "Anna" }));
}

// A heat of three drivers on four lanes: its summary leaves out the lane nobody drove and
// fits the screen, close button included.
void TestTournamentSummary::heatSummaryFitsTheScreenWithoutTheEmptyLane()
{
    CTournament tournament = tournamentOfDrivers({ "Anna", "Jürgen", "Mia" }, 4, 1);
    tournament.resetHeats();
    runNextHeat(tournament, {});
    // As the race engine runs the heat: the lane nobody drives gets the default pair.
    tournament.getHeat(0)->getRace()->addRaceMember(CDriver(), CCar());
    QStringList titles;
    inspectHeatSummary(tournament, 0, [&titles](CRaceSummaryDialog *summary) {
        QVERIFY(summary);
        for (int panel = 0; panel < CRaceSummaryDialog::MaxPanels; ++panel) {
            if (!summary->trackSummary(panel)->isHidden())
                titles << summary->trackSummary(panel)->title();
        }
        QVERIFY(saveScreenshot(*summary, "tournament_heat_summary"));
        const QRect screen = summary->screen()->availableGeometry();
        QVERIFY2(screen.contains(summary->frameGeometry()),
            qPrintable(QStringLiteral("%1x%2").arg(summary->width()).arg(summary->height())));
        QPushButton *close = buttonOf(*summary, "&Schliessen");
        QVERIFY(close->isVisible());
        QVERIFY(screen.contains(QRect(close->mapToGlobal(QPoint(0, 0)), close->size())));
    });
    QCOMPARE(titles, QStringList({ "Spur 1", "Spur 2", "Spur 3" }));
}

void TestTournamentSummary::resultColumnFollowsTheWinningCondition_data()
{
    QTest::addColumn<int>("winningCondition");
    QTest::addColumn<bool>("shown");

    QTest::newRow("most laps") << 1 << false;
    QTest::newRow("fastest lap") << 2 << true;
    QTest::newRow("closest to target") << 4 << true;
}

void TestTournamentSummary::resultColumnFollowsTheWinningCondition()
{
    QFETCH(int, winningCondition);
    QFETCH(bool, shown);

    CTournament tournament = racedTournament(winningCondition);
    CTournamentSummaryDialog dialog(&settings);
    showAndInspect(dialog, &tournament, [shown](QWidget *modal) {
        const QList<CParticipantSummaryWidget *> rows
            = modal->findChildren<CParticipantSummaryWidget *>();
        QCOMPARE(rows.size(), 3);
        for (CParticipantSummaryWidget *row : rows)
            QCOMPARE(row->findChild<QLabel *>("result")->isVisible(), shown);
    });
}

void TestTournamentSummary::givenTournamentIsShownOnceThenTheSetOneAgain()
{
    CTournamentSummaryDialog dialog(&settings);
    // With no tournament there is nothing to show.
    QCOMPARE(dialog.showResults(), 0);

    CTournament set = racedTournament();
    CTournament other = tournamentOfDrivers({ "Dora" }, 2, 1);
    dialog.setTournament(&set);
    showAndInspect(dialog, &other, [](QWidget *modal) {
        QCOMPARE(driversShown(modal), QStringList({ "Fahrer", "Dora" }));
        QCOMPARE(modal->findChild<QTableView *>()->model()->rowCount(), 0);
    });
    showAndInspect(dialog, nullptr, [](QWidget *modal) {
        QCOMPARE(driversShown(modal), QStringList({ "Fahrer", "Jürgen", "Anna" }));
    });
}

void TestTournamentSummary::sheetInEachFormatAndLanguage_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("winner");
    QTest::addColumn<QStringList>("second");

    const QStringList winner { "1", "Jürgen", "Wagen 2", "40" };
    const QStringList second { "2", "Anna", "Wagen 1", "38" };
    const struct
    {
        int format;
        QStringList winnerTimes;
        QStringList secondTimes;
    } formats[] = {
        // Its quotes make each time a quoted text for spreadsheet programs.
        { 0, { "20:00:000\t", "00:29:000\t", "00:30:500\t" },
            { "63:43:456\t", "01:23:456\t", "01:29:000\t" } },
        { 1, { "1200,000", "29,000", "30,500" }, { "3823,456", "83,456", "89,000" } },
        { 2, { "20:00,000", "00:29,000", "00:30,500" }, { "63:43,456", "01:23,456", "01:29,000" } },
        { 3, { "1200:000", "29:000", "30:500" }, { "3823:456", "83:456", "89:000" } },
        { 4, { "1200000", "29000", "30500" }, { "3823456", "83456", "89000" } },
    };
    for (const bool english : { false, true }) {
        for (const auto &format : formats) {
            QTest::addRow("format %d, %s", format.format, english ? "English" : "German")
                << format.format << english << winner + format.winnerTimes
                << second + format.secondTimes;
        }
    }
}

void TestTournamentSummary::sheetInEachFormatAndLanguage()
{
    QFETCH(int, format);
    QFETCH(bool, english);
    QFETCH(QStringList, winner);
    QFETCH(QStringList, second);

    std::unique_ptr<EnglishTexts> translation;
    if (english)
        translation = std::make_unique<EnglishTexts>();
    settings.setStorageCsvTimeFormat(format);
    CTournament tournament = racedTournament();
    tournament.setName("Pokal");
    CTournamentSummaryDialog dialog(&settings);
    dialog.setTournament(&tournament);
    // The heats are named in the language shown, whatever the one they were run in.
    showAndInspect(
        dialog, nullptr,
        [english](QWidget *modal) {
            const QAbstractItemModel *races = modal->findChild<QTableView *>()->model();
            QCOMPARE(races->index(1, 0).data().toString(), english ? "Heat 2" : "2. Lauf");
        },
        english ? "&Close" : "&Schliessen");

    // Typed without an extension, with the CSV filter chosen.
    const QString fileName = scope->filePath("wintercup.csv");
    prompts->queue(scope->filePath("wintercup"));
    buttonOf(dialog, english ? "Save results as &CSV-file" : "Ergebnisse als &CSV-Datei speichern")
        ->click();
    QVERIFY(!QFile::exists(scope->filePath("wintercup")));
    const QString header = english
        ? "Position;Driver;Car;number of laps;driving time;Fastest lap;Average lap time"
        : "Position;Fahrer;Fahrzeug;Rundenzahl;Fahrzeit;Beste Rundenzeit;Durchschnittszeit";
    QCOMPARE(sheetRecords(fileName), QStringList({ header, winner.join(';'), second.join(';') }));
    QCOMPARE(prompts->requests().first().caption,
        english ? "Save tournament results ..." : "Wettkampfergebnisse speichern ...");
    QCOMPARE(
        prompts->requests().first().filter, english ? "CSV-File (*.csv)" : "CSV-Datei (*.csv)");
    QVERIFY2(CScriptedPrompts::proposedDated(prompts->requests().first().dir,
                 english ? "_Tournament results_Pokal.csv" : "_Wettkampfergebnisse_Pokal.csv"),
        qPrintable(prompts->requests().first().dir));
}

// "Most laps" after two heats: Jürgen drove both, Anna one lap in the first and none in the
// second, Mia none at all. Window and sheet show the same lap times: Anna's average is her
// lap's, and Mia has neither a best lap nor an average. A spreadsheet program shows their names
// as they are, though one holds a comma and another begins with a quote.
void TestTournamentSummary::windowAndSheetShowTheLapTimesDriven()
{
    CTournament tournament
        = tournamentOfDrivers({ "Meier, Anna", "Jürgen", "\"Blitz\" Mia" }, 3, 1);
    tournament.resetHeats();
    const QHash<QString, RaceResult> heats[] = {
        { { "Jürgen", { 20, 20, 600000, 29000, 30000 } },
            { "Meier, Anna", { 1, 1, 31000, 31000, 31000 } } },
        { { "Jürgen", { 21, 21, 600000, 28000, 29000 } } },
    };
    for (const auto &results : heats) {
        CRace *race = tournament.nextHeat()->getRace();
        race->setRaceStartTimeAndDate(QDateTime(QDate(2024, 6, 1), QTime(10, 0)));
        for (int member = 0; member < race->getNumberOfRaceMembers(); ++member) {
            CRaceMember *raced = race->getRaceMemberObject(member);
            raced->setResult(memberResult(results.value(raced->getDriver().getName()), 1));
        }
    }
    settings.setStorageCsvTimeFormat(4);
    CTournamentSummaryDialog dialog(&settings);
    dialog.setTournament(&tournament);
    QStringList rows;
    showAndInspect(dialog, nullptr, [&rows](QWidget *modal) {
        rows = standingsCells(modal, { "driver", "laps", "bestLap", "average" });
        QVERIFY(saveScreenshot(*modal, "tournament_summary_without_a_lap"));
    });
    QCOMPARE(rows,
        QStringList({ "Jürgen;41;00:28:000;00:29:500", "Meier, Anna;1;00:31:000;00:31:000",
            "\"Blitz\" Mia;0;;" }));

    const QString fileName = scope->filePath("results.csv");
    prompts->queue(fileName);
    buttonOf(dialog, "Ergebnisse als &CSV-Datei speichern")->click();
    QCOMPARE(sheetRecords(fileName).mid(1),
        QStringList({ "1;Jürgen;Wagen 2;41;1200000;28000;29500",
            "2;Meier, Anna;Wagen 1;1;31000;31000;31000", "3;\"Blitz\" Mia;Wagen 3;0;0;;" }));
}

void TestTournamentSummary::unwritableSheetWarnsNamingTheFile()
{
    CTournament tournament = racedTournament();
    CTournamentSummaryDialog dialog(&settings);
    dialog.setTournament(&tournament);
    showAndInspect(dialog, nullptr, [](QWidget *) {});

    const QString fileName = scope->filePath("missing/results.csv");
    prompts->queue(fileName);
    driver->clickButton("OK");
    buttonOf(dialog, "Ergebnisse als &CSV-Datei speichern")->click();
    QCOMPARE(driver->titles().last(), QStringLiteral("Wettkampfergebnisse"));
    QVERIFY2(driver->texts().last().contains(fileName), qPrintable(driver->texts().last()));
}

// "Łukasz" is written whole, in a sheet in UTF-8; "Šárka" with half of a UTF-16 pair after her
// name, which no encoding holds, with a "?" in its place, which the user is told.
void TestTournamentSummary::sheetTellsOnlyOfWhatNoEncodingHolds()
{
    const CScreenSize screen(QSize(1280, 720));
    const QString halfAPair = QString("Šárka") + QChar(0xd83d);
    CTournament tournament = tournamentOfDrivers({ "Łukasz", halfAPair }, 2, 1);
    tournament.resetHeats();
    runNextHeat(tournament, { { 20, 20, 60000, 2900, 3000 }, { 18, 18, 60000, 3100, 3300 } });
    CTournamentSummaryDialog dialog(&settings);
    dialog.setTournament(&tournament);
    showAndInspect(dialog, nullptr, [](QWidget *) {});

    const QString fileName = scope->filePath("results.csv");
    prompts->queue(fileName);
    bool saved = false;
    driver->answer([&saved](QWidget *modal) {
        saved = saveScreenshot(*modal, "tournament_sheet_not_whole");
        CModalDriver::click(modal, "OK");
    });
    buttonOf(dialog, "Ergebnisse als &CSV-Datei speichern")->click();

    // After the results window itself.
    QCOMPARE(driver->texts().size(), 2);
    QCOMPARE(driver->texts().last(),
        QString("Die Datei %1 wurde geschrieben, doch bei %2 steht darin ein „?“ für jedes "
                "unvollständige Zeichen (eine Hälfte eines UTF-16-Paars), das keine Kodierung "
                "aufnimmt.")
            .arg(QDir::toNativeSeparators(fileName), halfAPair));
    QVERIFY(saved);
    const QStringList lines = sheetRecords(fileName);
    QCOMPARE(lines.filter(";Łukasz;").size(), 1);
    QCOMPARE(lines.filter(";Šárka?;").size(), 1);
}

TEMPOVIK_TEST(TestTournamentSummary)
#include "tst_tournamentsummary.moc"
