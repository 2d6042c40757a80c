/*
 * Tests the championship overview dialog. Each test stores championships through a
 * CChampionshipList and opens the dialog through `open()`. That helper hands a callback to a
 * CModalDriver, which runs it while the dialog is modal and then closes the dialog by a button
 * text. Afterwards the test checks the tables, the standings widgets, the stored records and the
 * titles and texts the driver collected. File prompts are answered from a queue in
 * CScriptedPrompts, so the import, export and CSV clicks need their answer queued before the
 * click. `init` builds every helper anew; `cleanup` checks the driver's list of unexpected entries
 * is empty, then destroys the helpers in the reverse order.
 */
#include "CChampionshipList.h"
#include "CChampionshipOverviewDialog.h"
#include "CDatabaseFixture.h"
#include "CModalDriver.h"
#include "CParticipantSummaryWidget.h"
#include "CProgramSettings.h"
#include "CScriptedPrompts.h"
#include "CTestScope.h"
#include "CTournamentList.h"
#include "EnglishTexts.h"
#include "ResultDialogData.h"
#include "ScreenSize.h"
#include "Screenshot.h"
#include "StorageTestHelpers.h"
#include "TestRegistry.h"
#include "TournamentStorageData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

namespace {

// Two fixed start times, Spring before Summer. Tests that order tournaments by their start rely on
// that order, and the expected sheet and table texts show these dates.
const QDateTime Spring(QDate(2024, 4, 6), QTime(9, 0));
const QDateTime Summer(QDate(2024, 7, 13), QTime(14, 30));

// A finished tournament of two drivers, the first of them winning its one heat, as a file
// from another club would bring it.
CTournament finishedTournament(const QString &name, const QDateTime &start, const QString &winner,
    const QString &second, int status = CTournament::Finished, int winningCondition = 1)
{
    // The two drivers are passed in order, winner first, so the first row of results below goes to
    // the winner. `winningCondition` is passed on unchanged; the standings test sets it to 1 or 2
    // to change who ranks where.
    CTournament tournament = tournamentOfDrivers({ winner, second }, 2, winningCondition);
    tournament.setName(name);
    tournament.setStartDateAndTime(start);
    tournament.setTournamentStatus(CTournament::statusFromInt(status));
    // A stored-looking id, as a file from elsewhere carries one. `addChampionship` overwrites it
    // with NotStoredId, and the import test checks the imported tournament also ends with
    // NotStoredId.
    tournament.setId(17);
    // Heats are cleared first so that exactly one heat is run. In that heat the winner gets 20
    // laps in 60000 ms with a fastest lap of 2900 and an average of 3000, which the sheet shows as
    // `20;01:00:000;00:02:900;00:03:000`. The second driver gets 18 laps, 3100 and 3300.
    tournament.resetHeats();
    runNextHeat(tournament, { { 20, 20, 60000, 2900, 3000 }, { 18, 18, 60000, 3100, 3300 } });
    return tournament;
}

// Reads, from each row, the label with the given object name. The result of `findChild` is
// dereferenced unchecked, so every row must have that label. The first row is the standings
// header, whose driver label reads "Fahrer", which is why callers drop it with `mid(1)`.
QStringList columnTexts(const QList<CParticipantSummaryWidget *> &rows, const char *column)
{
    QStringList texts;
    for (CParticipantSummaryWidget *row : rows)
        texts << row->findChild<QLabel *>(column)->text();
    return texts;
}

} // namespace

// Championships managed in their dialog: listed, shown with tournaments and standings, added,
// renamed and deleted, and tournaments imported, exported and removed, each stored at once.
class TestChampionshipOverview : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensOnTheFirstChampionshipByName_data();
    void opensOnTheFirstChampionshipByName();
    void standingsSumThePointsOfTheTournaments_data();
    void standingsSumThePointsOfTheTournaments();
    void clicksShowAChampionshipAndOpenATournamentsResults();
    void addsRenamesAndDeletesChampionships();
    void renamingTheShownChampionshipKeepsTheNewName();
    void importsAFinishedTournamentIntoTheChampionshipsRecord();
    void refusesFilesThatCannotBeImported_data();
    void refusesFilesThatCannotBeImported();
    void importsAFileOfTheLargestSize();
    void importWithoutAStoredChampionshipIsRefused_data();
    void importWithoutAStoredChampionshipIsRefused();
    void exportsTheSelectedTournament();
    void removalDeletesOnlyATournamentsOwnRecord();
    void growsToShowATournamentImportedAfterOpeningEmpty_data();
    void growsToShowATournamentImportedAfterOpeningEmpty();
    void sheetHoldsEveryNameWhole();
    void namesTakeTheWidthOfTheScreenAndOfTheWindow_data();
    void namesTakeTheWidthOfTheScreenAndOfTheWindow();
    void keepsTheSizeTheUserGaveItWhenOtherStandingsShow();
    void grownWithItsContentsOpensAgainAsTheyAsk();

private:
    // Stores a championship and its tournaments and returns its id. In a fresh scope the first
    // call gets 1 and the next 2, which later checks such as `getChampionshipById(1)` and the rows
    // "1|Sommer", "2|Winter" depend on.
    int addChampionship(const QString &name, const QVector<CTournament> &tournaments = {});
    // Opens the dialog, looks at it and closes it; the dialog keeps what it showed.
    void open(const std::function<void(QWidget *)> &inspect = {},
        const QString &closeText = QStringLiteral("&Schliessen"));
    // Writes the bytes into the test scope and returns the full path, ready to be queued as a
    // prompt answer.
    QString writeTournamentFile(const QString &name, const QByteArray &content);
    // All standings rows under the dialog, header included.
    QList<CParticipantSummaryWidget *> standingsRows() const;
    // Returns null for an index beyond the tables found, since it uses `value()`.
    QTableView *table(int index) const;
    // Clicks the dialog's button with exactly this text; German texts unless the dialog was
    // rebuilt under EnglishTexts.
    void click(const QString &button) const;

    // Made first in `init` and destroyed last in `cleanup`, so the files and the database each
    // test touches belong to this scope.
    std::unique_ptr<CTestScope> scope;
    std::unique_ptr<CScriptedPrompts> prompts;
    // Answers modal windows as tests arm it, and records their titles and texts and anything it
    // did not expect.
    std::unique_ptr<CModalDriver> driver;
    std::unique_ptr<CChampionshipList> championships;
    // Not rebuilt in `init`. It is declared before `dialog`, so it outlives the dialog, which
    // holds its address.
    CProgramSettings settings;
    // Kept across the modal run, so a test can inspect it after `open()` returns and can show it
    // again non-modally.
    std::unique_ptr<CChampionshipOverviewDialog> dialog;
};

// Every test starts with new helpers and a new dialog; tests that need English replace `dialog`
// after creating their translation.
void TestChampionshipOverview::init()
{
    scope = std::make_unique<CTestScope>();
    prompts = std::make_unique<CScriptedPrompts>();
    driver = std::make_unique<CModalDriver>();
    championships = std::make_unique<CChampionshipList>();
    dialog = std::make_unique<CChampionshipOverviewDialog>(&settings);
}

void TestChampionshipOverview::cleanup()
{
    // Checked before anything is destroyed; the message lists what the driver met unasked, so a
    // test cannot pass while a stray message box went unanswered.
    QVERIFY2(driver->unexpected().isEmpty(), qPrintable(driver->unexpected().join(", ")));
    // Reverse order of `init`: the dialog goes before the list, the driver and the scope it was
    // built among.
    dialog.reset();
    championships.reset();
    driver.reset();
    prompts.reset();
    scope.reset();
}

int TestChampionshipOverview::addChampionship(
    const QString &name, const QVector<CTournament> &tournaments)
{
    // The empty championship is stored first only to obtain its id, which each tournament below
    // must carry.
    CChampionship championship;
    championship.setName(name);
    championship.setId(championships->addChampionship(championship));
    // The loop variable is a copy, so the caller's tournaments keep their own ids and championship
    // ids.
    for (CTournament tournament : tournaments) {
        // NotStoredId marks the tournament as one held inside the championship's record rather
        // than as a row of its own.
        tournament.setId(CTournament::NotStoredId);
        tournament.setChampionshipId(championship.getId());
        championship.addTournament(tournament);
    }
    // A second write, because the tournaments could only be given the id after the first insert
    // returned it.
    championships->update(championship);
    return championship.getId();
}

void TestChampionshipOverview::open(
    const std::function<void(QWidget *)> &inspect, const QString &closeText)
{
    // Set only when `closeWith` reports the dialog closed by that button, so a dialog that stayed
    // open fails the test below.
    bool closed = false;
    // Must be armed before `showDialog`, which blocks until the modal dialog ends. The inspection
    // therefore runs while the dialog is open and before the closing click.
    driver->answer([&](QWidget *modal) {
        if (inspect)
            inspect(modal);
        closed = closeWith(modal, closeText);
    });
    dialog->showDialog();
    QVERIFY(closed);
}

QString TestChampionshipOverview::writeTournamentFile(
    const QString &name, const QByteArray &content)
{
    // Each file lives inside the test scope, so nothing outlasts the test.
    const QString fileName = scope->filePath(name);
    writeFile(fileName, content);
    return fileName;
}

QList<CParticipantSummaryWidget *> TestChampionshipOverview::standingsRows() const
{
    // A dialog that opened with no championship has no rows at all. After its last championship is
    // deleted, the header row stays, as the delete and removal tests expect one row.
    return dialog->findChildren<CParticipantSummaryWidget *>();
}

// 0 the championships, 1 the shown championship's tournaments.
QTableView *TestChampionshipOverview::table(int index) const
{
    // Relies on `findChildren` returning the championship table before the tournament table.
    return dialog->findChildren<QTableView *>().value(index);
}

void TestChampionshipOverview::click(const QString &button) const
{
    buttonOf(*dialog, button)->click();
}

void TestChampionshipOverview::opensOnTheFirstChampionshipByName_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("listed");

    // No championships: the list is empty and nothing is shown.
    QTest::newRow("none") << QStringList() << QStringList();
    QTest::newRow("one") << QStringList { "Sommer" } << QStringList { "Sommer" };
    // Stored as Sommer then Herbst but listed by name, so Herbst comes first and is the one shown.
    QTest::newRow("two") << QStringList { "Sommer", "Herbst" }
                         << QStringList { "Herbst", "Sommer" };
}

void TestChampionshipOverview::opensOnTheFirstChampionshipByName()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, listed);

    for (const QString &name : stored)
        addChampionship(name, { finishedTournament(name + " Cup", Spring, name + " 1", "Ben") });
    open([&](QWidget *modal) {
        QCOMPARE(modal->windowTitle(), QStringLiteral("Meisterschaften verwalten"));
        // Column 0 holds the id and is hidden, column 1 the name, as the rows "1|Sommer" elsewhere
        // show.
        QCOMPARE(modelRows(*table(0)->model()).size(), listed.size());
        for (int row = 0; row < listed.size(); ++row)
            QCOMPARE(table(0)->model()->index(row, 1).data().toString(), listed.at(row));
        QVERIFY(table(0)->isColumnHidden(0));
    });
    // With nothing stored, nothing is selected and both the tournament table and the standings
    // stay empty.
    if (listed.isEmpty()) {
        QCOMPARE(dialog->getShownChampionship().getId(), CChampionship::NotStoredId);
        QCOMPARE(table(0)->selectionModel()->selectedRows().size(), 0);
        QCOMPARE(table(1)->model()->rowCount(), 0);
        QCOMPARE(standingsRows().size(), 0);
        return;
    }
    // The first listed name is the one shown, and its row is the one selected.
    QCOMPARE(dialog->getShownChampionship().getName(), listed.first());
    QCOMPARE(table(0)->selectionModel()->selectedRows().value(0).row(), 0);
    QCOMPARE(table(1)->model()->index(0, 0).data().toString(), listed.first() + " Cup");
    // Header first, then the winner and Ben in the order of their one tournament.
    QCOMPARE(columnTexts(standingsRows(), "driver"),
        QStringList({ "Fahrer", listed.first() + " 1", "Ben" }));
}

void TestChampionshipOverview::standingsSumThePointsOfTheTournaments_data()
{
    // True rebuilds the dialog under EnglishTexts, so labels, buttons and the sheet header come
    // out in English.
    QTest::addColumn<bool>("english");
    // Passed to each tournament; 1 in the German and English rows, 2 in the "fastest lap" row.
    QTest::addColumn<int>("winningCondition");
    // The sheet's lines after its header, which show the standings as the dialog does.
    QTest::addColumn<QStringList>("standings");
    QTest::addColumn<QString>("header");

    const QString german = "Position;Fahrer;Fahrzeug;Rundenzahl;Fahrzeit;Beste Rundenzeit;"
                           "Durchschnittszeit;Punkte";
    // Ben's line sums his two tournaments: 18 + 20 = 38 laps, 60000 + 60000 ms = 02:00:000, the
    // better fastest lap 2900, and 25 + 18 = 43 points. The expected average 00:03:150 equals the
    // mean of his two averages, 3000 and 3300.
    const QStringList byLaps { "1;Ben;Wagen 2;38;02:00:000\t;00:02:900\t;00:03:150\t;43",
        "2;Anna;Wagen 1;20;01:00:000\t;00:02:900\t;00:03:000\t;25",
        "3;Cem;Wagen 2;18;01:00:000\t;00:03:100\t;00:03:300\t;18" };
    // Anna won Frühjahr and Cem was second in Sommer, so they rank 25 and 18 below Ben's 43.
    QTest::newRow("German") << false << 1 << byLaps << german;
    QTest::newRow("English") << true << 1 << byLaps
                             << "Position;Driver;Car;Number of laps;Driving time;Fastest lap;"
                                "Average lap time;Points";
    // The lower result wins each tournament, so the results sort against the points.
    QTest::newRow("fastest lap")
        << false << 2
        << QStringList { "1;Ben;Wagen 2;38;02:00:000\t;00:02:900\t;00:03:150\t;43",
               "2;Cem;Wagen 2;18;01:00:000\t;00:03:100\t;00:03:300\t;25",
               "3;Anna;Wagen 1;20;01:00:000\t;00:02:900\t;00:03:000\t;18" }
        << german;
}

void TestChampionshipOverview::standingsSumThePointsOfTheTournaments()
{
    QFETCH(bool, english);
    QFETCH(int, winningCondition);
    QFETCH(QStringList, standings);
    QFETCH(QString, header);

    // Created before the dialog is rebuilt so that the new dialog takes its texts in English; it
    // stays alive until the test ends.
    std::unique_ptr<EnglishTexts> translation;
    if (english) {
        translation = std::make_unique<EnglishTexts>();
        dialog = std::make_unique<CChampionshipOverviewDialog>(&settings);
    }
    const int finished = CTournament::Finished;
    addChampionship("Saison",
        { finishedTournament("Frühjahr", Spring, "Anna", "Ben", finished, winningCondition),
            finishedTournament("Sommer", Summer, "Ben", "Cem", finished, winningCondition) });
    bool closed = false;
    driver->answer([&](QWidget *modal) {
        // Only the German default row stores a screenshot, so the image is made once and not
        // overwritten by the other rows.
        if (!english && winningCondition == 1)
            QVERIFY(saveScreenshot(*modal, "championship_overview"));
        closed = closeWith(modal, english ? "&Close" : "&Schliessen");
    });
    dialog->showDialog();
    QVERIFY(closed);

    const QList<CParticipantSummaryWidget *> rows = standingsRows();
    // Splits each expected line at ';' and takes one field. Field 0 is the position, 1 the driver
    // and 7 the points, matching the labels checked below.
    const auto column = [&standings](int field) {
        QStringList texts;
        for (const QString &line : standings)
            texts << line.section(';', field, field);
        return texts;
    };
    // `mid(1)` drops the header row before comparing with the expected lines.
    QCOMPARE(columnTexts(rows, "driver").mid(1), column(1));
    QCOMPARE(columnTexts(rows, "points").mid(1), column(7));
    QCOMPARE(columnTexts(rows, "position").mid(1), column(0));
    // Championship standings keep the per-row result label hidden.
    for (CParticipantSummaryWidget *row : rows)
        QVERIFY(!row->findChild<QLabel *>("result")->isVisibleTo(row));

    const QAbstractItemModel *tournaments = table(1)->model();
    // Rows are joined with '|': name, the drivers separated by a newline, the start, the raw
    // status, and an empty column. Column 3 holds the raw value that the delegate below turns into
    // text.
    QCOMPARE(modelRows(*tournaments),
        QStringList({ "Frühjahr|Anna\nBen|06.04.2024 09:00:00|2|",
            "Sommer|Ben\nCem|13.07.2024 14:30:00|2|" }));
    // Column 4 shows no text but carries its value under `Qt::UserRole`.
    QCOMPARE(tournaments->index(1, 4).data(Qt::UserRole).toInt(), 1);
    auto *status = qobject_cast<QStyledItemDelegate *>(table(1)->itemDelegateForColumn(3));
    QCOMPARE(status->displayText(tournaments->index(0, 3).data(), QLocale()),
        english ? "Finished" : "Abgeschlossen");

    const QString fileName = scope->filePath("saison.csv");
    // Queued before the click, because the save prompt is answered from this queue while the click
    // runs.
    prompts->queue(fileName);
    click(english ? "Save results as &CSV-file" : "Ergebnisse als &CSV-Datei speichern");
    // The prompt's caption shows whose results are saved, in the language of the dialog.
    QCOMPARE(prompts->requests().first().caption,
        english ? "Save championship results ..." : "Meisterschaftsergebnisse speichern ...");
    // The sheet is the header line followed by exactly the expected standings, in the same order
    // as the dialog shows them.
    QCOMPARE(sheetRecords(fileName), QStringList { header } + standings);
}

void TestChampionshipOverview::clicksShowAChampionshipAndOpenATournamentsResults()
{
    addChampionship("Herbst", { finishedTournament("Herbstpreis", Spring, "Anna", "Ben") });
    addChampionship("Sommer",
        { finishedTournament("Frühjahr", Spring, "Dora", "Emil"),
            finishedTournament("Sommerpreis", Summer, "Cem", "Ben") });
    // The modal run leaves the dialog with its state. Showing it again non-modally lets real mouse
    // events reach it.
    open();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

    QTableView *list = table(0);
    // Row 1 of the name-sorted list is Sommer, after Herbst.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
        list->visualRect(list->model()->index(1, 1)).center());
    QCOMPARE(dialog->getShownChampionship().getName(), QStringLiteral("Sommer"));
    QCOMPARE(table(1)->model()->rowCount(), 2);

    QStringList shown;
    // Armed for the results window that the double click below opens; it records the driver names
    // that window shows.
    driver->answer([&shown](QWidget *modal) {
        QVERIFY(saveScreenshot(*modal, "championship_tournament_results"));
        for (CParticipantSummaryWidget *row : modal->findChildren<CParticipantSummaryWidget *>())
            shown << row->findChild<QLabel *>("driver")->text();
        closeWith(modal, "&Schliessen");
    });
    QTableView *tournaments = table(1);
    // Row 1 of the Sommer championship is Sommerpreis, the later start, so the window must show
    // Cem and Ben.
    const QPoint cell = tournaments->visualRect(tournaments->model()->index(1, 2)).center();
    // A double click as the window system sends it: a click, then the double click.
    QTest::mouseClick(tournaments->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(tournaments->viewport(), Qt::LeftButton, {}, cell);
    QCOMPARE(shown, QStringList({ "Fahrer", "Cem", "Ben" }));
}

void TestChampionshipOverview::addsRenamesAndDeletesChampionships()
{
    addChampionship("Sommer");
    open();

    // Rename and delete need a selected row.
    table(0)->clearSelection();
    click("Meisterschaft bearbeiten");
    click("Meisterschaft löschen");
    // Only the overview's own title was seen, so neither click opened an editor or a question.
    QCOMPARE(driver->titles().size(), 1);

    driver->answer([](QWidget *modal) {
        QVERIFY(saveScreenshot(*modal, "championship_editor"));
        // The editor limits names to 120 characters.
        QCOMPARE(modal->findChild<QLineEdit *>("name")->maxLength(), 120);
        QVERIFY(CModalDriver::fill(modal, "name", "Winter"));
        QVERIFY(CModalDriver::click(modal, "&Ok"));
    });
    click("Neue Meisterschaft anlegen");
    // The new championship is listed but neither selected nor shown, so Sommer stays on display.
    QCOMPARE(modelRows(*table(0)->model()), QStringList({ "1|Sommer", "2|Winter" }));
    QCOMPARE(table(0)->selectionModel()->selectedRows().size(), 0);
    QCOMPARE(dialog->getShownChampionship().getName(), QStringLiteral("Sommer"));

    // A cancelled editor changes nothing.
    driver->reject();
    click("Neue Meisterschaft anlegen");
    // A rejected editor stores nothing: the count is still two.
    QCOMPARE(championships->count(), 2);

    table(0)->selectRow(1);
    driver->answer([](QWidget *modal) {
        QCOMPARE(modal->findChild<QLineEdit *>("name")->text(), QStringLiteral("Winter"));
        QVERIFY(CModalDriver::fill(modal, "name", "Winterpokal"));
        QVERIFY(CModalDriver::click(modal, "&Ok"));
    });
    click("Meisterschaft bearbeiten");
    // The edit writes to the row that was selected, id 2, and not to the shown Sommer.
    QCOMPARE(championships->getChampionshipById(2).getName(), QStringLiteral("Winterpokal"));

    table(0)->selectRow(0);
    driver->answer([](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        // Ja is the default and Nein the escape button, so Enter deletes and Escape keeps.
        QCOMPARE(box->defaultButton()->text(), QStringLiteral("&Ja"));
        QCOMPARE(box->escapeButton()->text(), QStringLiteral("&Nein"));
        QVERIFY(CModalDriver::click(modal, "&Nein"));
    });
    click("Meisterschaft löschen");
    QCOMPARE(driver->titles().last(), QStringLiteral("Meisterschaft löschen"));
    QCOMPARE(driver->texts().last(),
        QStringLiteral("Sind Sie sicher, dass Sie die Meisterschaft Sommer und alle "
                       "dazugehörigen Wettkämpfe löschen möchten?"));
    QCOMPARE(championships->count(), 2);

    // Arms the answer to the next question before the click that asks it.
    driver->clickButton("&Ja");
    click("Meisterschaft löschen");
    QCOMPARE(modelRows(*table(0)->model()), QStringList({ "2|Winterpokal" }));
    // Deleting the shown championship shows and selects the one that remains.
    QCOMPARE(dialog->getShownChampionship().getId(), 2);
    QCOMPARE(table(0)->selectionModel()->selectedRows().value(0).row(), 0);

    // Deleting the last one leaves nothing shown: the header is the only standings row and the
    // tournament table is empty.
    driver->clickButton("&Ja");
    click("Meisterschaft löschen");
    QCOMPARE(championships->count(), 0);
    QCOMPARE(dialog->getShownChampionship().getId(), CChampionship::NotStoredId);
    QCOMPARE(standingsRows().size(), 1);
    QCOMPARE(table(1)->model()->rowCount(), 0);
}

void TestChampionshipOverview::renamingTheShownChampionshipKeepsTheNewName()
{
    addChampionship("Sommer");
    open();
    // Renames the shown championship, which stays selected from opening.
    driver->answer([](QWidget *modal) {
        QVERIFY(CModalDriver::fill(modal, "name", "Sommerpokal"));
        QVERIFY(CModalDriver::click(modal, "&Ok"));
    });
    click("Meisterschaft bearbeiten");
    QCOMPARE(dialog->getShownChampionship().getName(), QStringLiteral("Sommerpokal"));

    // Importing after the rename writes the whole record again. The check below shows that the
    // write keeps the new name and does not bring back the old one.
    prompts->queue(writeTournamentFile(
        "cup.tournament", finishedTournament("Cup", Spring, "Anna", "Ben").toFileContent()));
    click("Wettkampf importieren");
    QCOMPARE(championships->getChampionshipById(1).getName(), QStringLiteral("Sommerpokal"));
    QCOMPARE(championships->getChampionshipById(1).getTournamentCount(), 1);
}

void TestChampionshipOverview::importsAFinishedTournamentIntoTheChampionshipsRecord()
{
    const int first
        = addChampionship("Herbst", { finishedTournament("Cup", Summer, "Anna", "Ben") });
    const int second = addChampionship("Sommer");
    open();
    const QString cup = writeTournamentFile(
        "cup.tournament", finishedTournament("Cup", Spring, "Cem", "Dora").toFileContent());
    prompts->queue(cup);
    // The prompt's caption and filter are checked, since they limit the choice to tournament
    // files.
    click("Wettkampf importieren");
    QCOMPARE(prompts->requests().last().caption, QStringLiteral("Wettkampf importieren ..."));
    QCOMPARE(prompts->requests().last().filter, QStringLiteral("Wettkampf-Datei (*.tournament)"));

    // Appended to the shown championship and kept in its record.
    QCOMPARE(table(1)->model()->index(1, 1).data().toString(), QStringLiteral("Cem\nDora"));
    const CChampionship stored = championships->getChampionshipById(first);
    QCOMPARE(stored.getTournamentCount(), 2);
    const CTournament imported = stored.getTournament(0);
    QCOMPARE(imported.getStartDateAndTime(), Spring);
    // Imported tournaments keep no id of their own but carry the championship's id.
    QCOMPARE(imported.getId(), CTournament::NotStoredId);
    QCOMPARE(imported.getChampionshipId(), first);
    CDatabaseFixture file(QStringLiteral("tempovik.db"));
    // The `tournaments` table stays empty; the import lives only in the championship's
    // `tournamentData` JSON, whose `tournamentList` now has two entries.
    QCOMPARE(file.rows("SELECT COUNT(*) FROM tournaments"), QStringList { "0" });
    const QStringList record = file.rows(
        QStringLiteral("SELECT tournamentData FROM championships WHERE id = %1").arg(first));
    QCOMPARE(QJsonDocument::fromJson(record.value(0).toUtf8())
                 .object()
                 .value("tournamentList")
                 .toArray()
                 .size(),
        2);
    // Header plus Anna, Ben, Cem and Dora.
    QCOMPARE(columnTexts(standingsRows(), "driver").size(), 5);

    // The same file goes into another championship.
    table(0)->selectRow(1);
    // The double-click slot is called directly to show the second championship, Sommer.
    dialog->onChampionshipRowDoubleClicked(table(0)->model()->index(1, 1));
    QCOMPARE(dialog->getShownChampionship().getId(), second);
    prompts->queue(cup);
    click("Wettkampf importieren");
    // The same file is accepted into another championship, because the duplicate check looks only
    // within one championship.
    QCOMPARE(championships->getChampionshipById(second).getTournamentCount(), 1);
    // No message box was shown for either import; the only title is the overview's.
    QCOMPARE(driver->titles().size(), 1);
}

void TestChampionshipOverview::refusesFilesThatCannotBeImported_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    const QString refused = QStringLiteral("Wettkampf kann nicht geladen werden");
    const QString notAFile = QStringLiteral("ist keine Wettkampf-Datei");
    const QByteArray finished = finishedTournament("Cup", Spring, "Anna", "Ben").toFileContent();
    // A status of 1 or 0 is refused as not finished, as the expected texts show.
    QTest::newRow("running") << finishedTournament("Cup", Summer, "Anna", "Ben", 1).toFileContent()
                             << refused << "nicht abgeschlossen";
    QTest::newRow("new") << finishedTournament("Cup", Summer, "Anna", "Ben", 0).toFileContent()
                         << refused << "nicht abgeschlossen";
    // Same name and start as the Cup the championship already holds, so it counts as a duplicate.
    QTest::newRow("same name and start") << finished << "Wettkampf existiert bereits"
                                         << "existiert bereits in dieser Meisterschaft";
    QTest::newRow("not JSON") << QByteArray("Rennen;Slot 1\n1;Anna\n") << refused << notAFile;
    // Half a valid file is broken JSON.
    QTest::newRow("cut off") << finished.left(finished.size() / 2) << refused << notAFile;
    QTest::newRow("an array") << QByteArray("[{\"tournamentStatus\": 2}]") << refused << notAFile;
    QTest::newRow("other keys") << QByteArray("{\"name\": \"Cup\", \"status\": 2}") << refused
                                << notAFile;
    // A valid tournament padded with blanks past 64 MiB is refused as a whole, unlike the file of
    // exactly the largest size.
    QTest::newRow("larger than 64 MiB")
        << finished + QByteArray(64 * 1024 * 1024, ' ') << refused << notAFile;
    CTournament crowded = finishedTournament("Cup", Summer, "Anna", "Ben");
    // Adds numbered guest drivers until the tournament reports too many; the expected text shows
    // that point is 1001 participants.
    while (!crowded.hasTooManyParticipants())
        crowded.addDriver(storedDriver(crowded.getDriverCount() + 1, "Gast"));
    QTest::newRow("beyond the participant limit")
        << crowded.toFileContent() << refused
        << "mit 1001 Teilnehmern. Ein Wettkampf kann höchstens 1000 Teilnehmer haben.";
    // Ten heats where two participants allow at most nine.
    QTest::newRow("more heats than any plan of its participants")
        << fileWithHeats(finishedTournament("Cup", Summer, "Anna", "Ben"), 10) << refused
        << "mit 10 Läufen. Ein Wettkampf mit 2 Teilnehmern hat höchstens 9 Läufe.";
    // A lap limit of -5 falls outside the range 1 to 9999 that the message names.
    QTest::newRow("race settings whose heats end at their start")
        << withLapLimit(finishedTournament("Cup", Summer, "Anna", "Ben"), -5).toFileContent()
        << refused
        << "dessen Renneinstellungen für numberOfLaps einen Wert außerhalb von 1 bis 9999 haben.";
    // Empty content writes no file, so the prompt returns a path that does not exist.
    QTest::newRow("unreadable") << QByteArray() << refused << "konnte nicht gelesen werden";
}

void TestChampionshipOverview::refusesFilesThatCannotBeImported()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, title);
    QFETCH(QString, text);

    addChampionship("Saison", { finishedTournament("Cup", Spring, "Anna", "Ben") });
    open();
    CDatabaseFixture file(QStringLiteral("tempovik.db"));
    // The whole championships table is read before the import, so any changed column fails the
    // comparison afterwards.
    const QStringList before = file.rows("SELECT * FROM championships");
    const QString fileName = content.isEmpty() ? scope->filePath("missing.tournament")
                                               : writeTournamentFile("import.tournament", content);
    prompts->queue(fileName);
    // Arms the answer for the message box the refused import shows.
    driver->clickButton("OK");
    click("Wettkampf importieren");
    QCOMPARE(driver->titles().last(), title);
    // The message is matched by a part only; the failure report prints the whole text.
    QVERIFY2(driver->texts().last().contains(text), qPrintable(driver->texts().last()));
    QCOMPARE(file.rows("SELECT * FROM championships"), before);
    // The shown championship still holds only its first tournament.
    QCOMPARE(dialog->getShownChampionship().getTournamentCount(), 1);
}

// Blanks after the tournament's object fill the file up to the largest size a tournament file
// may have; it is taken.
void TestChampionshipOverview::importsAFileOfTheLargestSize()
{
    addChampionship("Saison");
    open();
    QByteArray content = finishedTournament("Cup", Spring, "Anna", "Ben").toFileContent();
    // Blanks fill the file to exactly `CTournament::MaxFileBytes`. This is the size just beside
    // the refused case of more than 64 MiB.
    content.append(QByteArray(int(CTournament::MaxFileBytes - content.size()), ' '));
    prompts->queue(writeTournamentFile("large.tournament", content));
    // The padded buffer is no longer needed once the file is written.
    content.clear();
    click("Wettkampf importieren");
    // The dialog's own title, no message.
    QCOMPARE(driver->titles().size(), 1);
    // The blank padding is accepted and the tournament is stored.
    QCOMPARE(championships->getChampionshipById(1).getTournamentCount(), 1);
}

void TestChampionshipOverview::importWithoutAStoredChampionshipIsRefused_data()
{
    QTest::addColumn<bool>("championshipShown");
    QTest::addColumn<QString>("text");

    QTest::newRow("none created yet")
        << false
        << "Es ist keine Meisterschaft ausgewählt. Bitte zuerst die Meisterschaft anlegen oder "
           "auswählen, in die der Wettkampf importiert werden soll.";
    QTest::newRow("the shown one's row gone")
        << true
        << "Der Wettkampf Cup konnte nicht in der Meisterschaft Saison gespeichert werden und "
           "wurde nicht importiert.";
}

// A tournament imported is kept in its championship's row: where there is none, the import is
// refused and nothing is shown as imported, rather than shown and lost with the window.
void TestChampionshipOverview::importWithoutAStoredChampionshipIsRefused()
{
    QFETCH(bool, championshipShown);
    QFETCH(QString, text);

    // In the "none created yet" row, nothing is stored, so no championship is shown.
    if (championshipShown)
        addChampionship("Saison");
    open();
    CDatabaseFixture file(QStringLiteral("tempovik.db"));
    // Another program on the same database file removed it.
    QVERIFY(file.execute("DELETE FROM championships"));
    prompts->queue(writeTournamentFile(
        "cup.tournament", finishedTournament("Cup", Spring, "Anna", "Ben").toFileContent()));
    driver->clickButton("OK");
    click("Wettkampf importieren");
    // The refused tournament is not added to the table or to the shown championship, and no row is
    // created for it.
    QCOMPARE(table(1)->model()->rowCount(), 0);
    QCOMPARE(driver->texts().last(), text);
    QCOMPARE(dialog->getShownChampionship().getTournamentCount(), 0);
    QCOMPARE(file.rows("SELECT COUNT(*) FROM championships"), QStringList { "0" });
}

void TestChampionshipOverview::exportsTheSelectedTournament()
{
    const CTournament cup
        = finishedTournament("Cup", QDateTime(QDate(2021, 3, 5), QTime(14, 7, 9)), "Anna", "Ben");
    // A 301-character name with a slash, longer than a file name can hold.
    const QString half(150, QLatin1Char('H'));
    const CTournament longNamed = finishedTournament(
        half + "/" + half, QDateTime(QDate(2021, 3, 6), QTime(9, 0)), "Anna", "Ben");
    addChampionship("Saison", { cup, longNamed });
    open();

    // Nothing selected, nothing asked.
    click("Wettkampf exportieren");
    // With no tournament selected, export asks for no file name.
    QCOMPARE(prompts->requests().size(), 0);

    table(1)->selectRow(0);
    const QString fileName = scope->filePath("export.tournament");
    prompts->queue(fileName);
    click("Wettkampf exportieren");
    const CScriptedPrompts::Request request = prompts->requests().last();
    // The proposed name is "Tournament_", the name and the start as yyyyMMdd_hhmmss: Cup starting
    // 2021-03-05 14:07:09 gives `Tournament_Cup_20210305_140709.tournament`.
    QCOMPARE(request.dir, CScriptedPrompts::proposed("Tournament_Cup_20210305_140709.tournament"));
    QCOMPARE(request.caption, QStringLiteral("Wettkampf speichern als ..."));
    QCOMPARE(request.filter, QStringLiteral("Wettkampf-Datei (*.tournament)"));
    CTournament exported = dialog->getShownChampionship().getTournament(0);
    // The file holds the shown tournament's own file content byte for byte, and it reads back to
    // the same name.
    QCOMPARE(fileBytes(fileName), exported.toFileContent());
    QCOMPARE(CTournament::fromFileContent(fileBytes(fileName)).getName(), QStringLiteral("Cup"));

    // A folder that does not exist makes the save fail; the message, titled with the dialog's own
    // title, names the full path.
    prompts->queue(scope->filePath("missing/export.tournament"));
    driver->clickButton("OK");
    click("Wettkampf exportieren");
    QCOMPARE(driver->titles().last(), QStringLiteral("Meisterschaften verwalten"));
    QVERIFY(driver->texts().last().contains(scope->filePath("missing/export.tournament")));

    // Of a name no file name holds, the file proposed stays in the folder and leaves room for the
    // temporary file of a later save.
    table(1)->selectRow(1);
    // An empty answer is queued because only the name proposed for the long-named tournament is
    // checked.
    prompts->queue(QString());
    click("Wettkampf exportieren");
    QCOMPARE(prompts->requests().last().dir,
        CScriptedPrompts::proposed(
            "Tournament_" + half + "_" + QString(59, 'H') + "_20210306_090000.tournament"));
}

void TestChampionshipOverview::removalDeletesOnlyATournamentsOwnRecord()
{
    // The sample drivers and car must be stored before `CStoredParts` can build a tournament of
    // its own from them.
    QVERIFY(storeSampleDriversAndCar());
    CStoredParts parts;
    const int id
        = addChampionship("Saison", { finishedTournament("Importiert", Summer, "Cem", "Dora") });
    CTournament own = parts.tournament("Eigener");
    own.setStartDateAndTime(Spring);
    own.setChampionshipId(id);
    own.setTournamentStatus(CTournament::Finished);
    CTournamentList tournaments;
    // This tournament has its own row in `tournaments` and names the championship by id, so the
    // dialog lists it beside the imported one.
    const int ownId = tournaments.addTournament(own, false);
    QVERIFY(ownId > 0);
    open();
    QCOMPARE(modelRows(*table(1)->model()).size(), 2);

    // In order of their start: the own tournament first, then the imported one.
    table(1)->selectRow(1);
    driver->clickButton("&Ja");
    click("Wettkampf löschen");
    QCOMPARE(driver->titles().last(), QStringLiteral("Wettkampf löschen"));
    QCOMPARE(driver->texts().last(),
        QStringLiteral("Sind Sie sicher, dass Sie den Wettkampf Importiert aus der "
                       "Meisterschaft entfernen möchten?"));
    // Removing the imported tournament changes only the championship's record; the own row
    // survives.
    QVERIFY(tournaments.tournamentExists(ownId));
    QCOMPARE(championships->getChampionshipById(id).getTournamentCount(), 1);

    table(1)->selectRow(0);
    driver->clickButton("&Ja");
    click("Wettkampf löschen");
    // Removing the own tournament deletes its row, and the championship is left with none.
    QVERIFY(!tournaments.tournamentExists(ownId));
    QCOMPARE(championships->getChampionshipById(id).getTournamentCount(), 0);
    QCOMPARE(table(1)->model()->rowCount(), 0);
    QCOMPARE(standingsRows().size(), 1);
}

void TestChampionshipOverview::growsToShowATournamentImportedAfterOpeningEmpty_data()
{
    QTest::addColumn<int>("nameLength");
    QTest::addColumn<bool>("english");

    // Length 0 keeps the usual short names; 40 and 60 take that many characters of a long numbered
    // name. Each length runs in German and English.
    for (const int nameLength : { 0, 40, 60 }) {
        for (const bool english : { false, true }) {
            QTest::addRow("names %d, %s", nameLength, english ? "English" : "German")
                << nameLength << english;
        }
    }
}

// On a 1280 × 720 screen, the dialog first opened while no championship exists is narrow: a
// championship created in it and a tournament imported, it grows to show the tournament's
// status whole and the standings' places, names and points without scrolling sideways, and
// stays on the screen.
void TestChampionshipOverview::growsToShowATournamentImportedAfterOpeningEmpty()
{
    QFETCH(int, nameLength);
    QFETCH(bool, english);

    std::unique_ptr<EnglishTexts> translation;
    if (english) {
        translation = std::make_unique<EnglishTexts>();
        dialog = std::make_unique<CChampionshipOverviewDialog>(&settings);
    }
    // The grown window's frame must lie inside this rectangle.
    const QRect screenLeft(0, 0, 1280, 680);
    const CScreenSize screen(QSize(1280, 720), screenLeft);
    // `name("Anna", 1)` at length 40 gives the first 40 characters of "1 Annemarie-Luise von …".
    // The leading number keeps the two drivers' names apart.
    const auto name = [nameLength](const QString &usual, int number) {
        return nameLength == 0
            ? usual
            : (QString::number(number)
                + " Annemarie-Luise von Hohenstein-Ernsthausen zu Sayn-Wittgenstein")
                  .left(nameLength);
    };
    // Queued before opening, since the import is clicked inside the modal callback.
    prompts->queue(writeTournamentFile("cup.tournament",
        finishedTournament("Cup", Spring, name("Anna", 1), name("Ben", 2)).toFileContent()));
    QRect opened;
    QRect grown;
    QStringList standingsOff;
    QString status;
    int statusWidth = 0;
    int statusWanted = 0;
    int statusRight = 0;
    int tableRight = 0;
    open(
        [&](QWidget *modal) {
            opened = modal->frameGeometry();
            // A nested answer for the editor that the next click opens while the overview is still
            // modal.
            driver->answer([](QWidget *editor) {
                QVERIFY(CModalDriver::fill(editor, "name", "Saison"));
                QVERIFY(CModalDriver::click(editor, "&Ok"));
            });
            click(english ? "Create new championship" : "Neue Meisterschaft anlegen");
            QTableView *championshipTable = table(0);
            // Clicking the new championship makes it the shown one, so the import has a
            // championship to go into.
            QTest::mouseClick(championshipTable->viewport(), Qt::LeftButton, {},
                championshipTable->visualRect(championshipTable->model()->index(0, 1)).center());
            click(english ? "Import tournament" : "Wettkampf importieren");
            // The new rows show and take their places once the program waits for the user again.
            QCoreApplication::processEvents();

            grown = modal->frameGeometry();
            standingsOff = standingsOutOfSight(*modal->findChild<CStandingsView *>());
            QTableView *tournaments = table(1);
            const auto *statusShown
                = qobject_cast<QStyledItemDelegate *>(tournaments->itemDelegateForColumn(3));
            status = statusShown->displayText(tournaments->model()->index(0, 3).data(), QLocale());
            const int margin = cellTextMargin(*tournaments);
            // The status text needs its advance plus the cell margin on both sides.
            statusWanted = tournaments->fontMetrics().horizontalAdvance(status) + 2 * margin;
            statusWidth = tournaments->columnWidth(3);
            // The status column's right edge must not pass the viewport's width; otherwise the
            // status would need scrolling sideways.
            statusRight = tournaments->columnViewportPosition(3) + statusWidth;
            tableRight = tournaments->viewport()->width();
            QVERIFY(saveScreenshotOfScreen(QRect(QPoint(0, 0), QSize(1280, 720)), { modal },
                QStringLiteral("championship_grown_1280x720_%1_%2")
                    .arg(nameLength)
                    .arg(english ? "en" : "de")));
        },
        english ? QStringLiteral("&Close") : QStringLiteral("&Schliessen"));

    // Two titles: the overview and the championship editor. No message box appeared.
    QCOMPARE(driver->titles().size(), 2);
    QCOMPARE(status, english ? QStringLiteral("Finished") : QStringLiteral("Abgeschlossen"));
    // The failure report gives the grown frame and the width the window opened with.
    QVERIFY2(screenLeft.contains(grown),
        qPrintable(QStringLiteral("%1,%2 %3x%4, opened %5 wide")
                       .arg(grown.x())
                       .arg(grown.y())
                       .arg(grown.width())
                       .arg(grown.height())
                       .arg(opened.width())));
    QVERIFY2(standingsOff.isEmpty(), qPrintable(standingsOff.join(" / ")));
    QVERIFY2(statusWidth >= statusWanted && statusRight <= tableRight,
        qPrintable(QStringLiteral("%1 wants %2, has %3, ends at %4 of %5")
                       .arg(status)
                       .arg(statusWanted)
                       .arg(statusWidth)
                       .arg(statusRight)
                       .arg(tableRight)));
}

// Names beyond Windows-1252 put the sheet in UTF-8, where they read back letter for letter
// beside those of Windows-1252; nothing is missing, so nothing is told.
void TestChampionshipOverview::sheetHoldsEveryNameWhole()
{
    // Names whose letters lie beyond Windows-1252.
    addChampionship("Saison", { finishedTournament("Frühjahr", Spring, "Łukasz", "Šárka") });
    open({}, "&Schliessen");

    const QString fileName = scope->filePath("saison.csv");
    prompts->queue(fileName);
    click("Ergebnisse als &CSV-Datei speichern");

    // The results window itself alone.
    QCOMPARE(driver->texts().size(), 1);
    const QStringList lines = sheetRecords(fileName);
    // Each name is found once, letter for letter, between the sheet's separators.
    QCOMPARE(lines.filter(";Łukasz;").size(), 1);
    QCOMPARE(lines.filter(";Šárka;").size(), 1);
}

void TestChampionshipOverview::namesTakeTheWidthOfTheScreenAndOfTheWindow_data()
{
    // Supplies the `screenSize`, `widening` and `english` columns read below.
    addWideningRows();
}

// Names of 60 characters that differ in their last letter only, of drivers, cars and a
// tournament: on a large screen the window opens showing each whole; on a smaller one, where
// names are cut, a window widened by hand gives the width it gains to the names that are cut, and
// the standings' names, cut or not, read apart.
void TestChampionshipOverview::namesTakeTheWidthOfTheScreenAndOfTheWindow()
{
    QFETCH(QSize, screenSize);
    QFETCH(int, widening);
    QFETCH(bool, english);

    std::optional<EnglishTexts> inEnglish;
    if (english) {
        inEnglish.emplace();
        // Rebuilt after the translation exists, so the dialog's texts are English.
        dialog = std::make_unique<CChampionshipOverviewDialog>(&settings);
    }
    // The screen size is set before the dialog opens, so the opening size is judged against it.
    const CScreenSize screen(screenSize);
    addChampionship("Saison", { longNamedTournament() });
    QList<NameColumn> opened;
    QList<NameColumn> widened;
    QStringList readAlike;
    open(
        [&](QWidget *modal) {
            const auto *standings = modal->findChild<CStandingsView *>();
            // Columns 0 and 1 of the tournament table are measured together with the standings'
            // name columns.
            opened = nameColumns(*standings, *table(1), { 0, 1 });
            readAlike = namesReadAlike(*standings);
            // The opened state is photographed only where the window is then widened, so the two
            // images can be compared.
            if (widening > 0)
                QVERIFY(saveScreenshot(*modal,
                    QStringLiteral("championship_long_names_opened_") + QTest::currentDataTag()));
            // A widening of 0 leaves the size unchanged; events are processed so the layout takes
            // the new width before it is measured again.
            modal->resize(modal->width() + widening, modal->height());
            QCoreApplication::processEvents();
            widened = nameColumns(*standings, *table(1), { 0, 1 });
            readAlike << namesReadAlike(*standings);
            QVERIFY(saveScreenshot(
                *modal, QStringLiteral("championship_long_names_") + QTest::currentDataTag()));
        },
        english ? QStringLiteral("&Close") : QStringLiteral("&Schliessen"));

    // Compares the name widths before and after with the widening, and lists the names that did
    // not gain enough room.
    const QStringList shortOfRoom = namesShortOfRoom(opened, widened, widening);
    QVERIFY2(shortOfRoom.isEmpty(), qPrintable(shortOfRoom.join(" / ")));
    QVERIFY2(readAlike.isEmpty(), qPrintable(readAlike.join(" / ")));
}

// A window the user enlarged keeps its size when a click shows another championship's
// standings, which ask for less, and shows their rows whole.
void TestChampionshipOverview::keepsTheSizeTheUserGaveItWhenOtherStandingsShow()
{
    const CScreenSize screen(QSize(1920, 1080));
    addChampionship("Herbst", { finishedTournament("Herbst Cup", Spring, "Anna", "Ben") });
    addChampionship("Sommer", { finishedTournament("Sommer Cup", Summer, "Cem", "Dora") });
    QSize enlarged;
    QSize afterClick;
    QStringList rowsOff;
    open([&](QWidget *modal) {
        // The window is enlarged by 300 × 200 beyond the size it opened with, as a user would drag
        // it.
        enlarged = modal->size() + QSize(300, 200);
        modal->resize(enlarged);
        QCoreApplication::processEvents();
        QTableView *championshipTable = table(0);
        QTest::mouseClick(championshipTable->viewport(), Qt::LeftButton, {},
            championshipTable->visualRect(championshipTable->model()->index(1, 1)).center());
        QCoreApplication::processEvents();
        // The click changed the standings to Sommer's drivers before the size is read.
        QCOMPARE(columnTexts(standingsRows(), "driver").mid(1), QStringList({ "Cem", "Dora" }));
        afterClick = modal->size();
        rowsOff = standingsRowsOutOfSight(*modal->findChild<CStandingsView *>());
        QVERIFY(saveScreenshot(*modal, "championship_enlarged_other_standings"));
    });
    // The user's size survives the change of standings.
    QCOMPARE(afterClick, enlarged);
    QVERIFY2(rowsOff.isEmpty(), qPrintable(rowsOff.join(" / ")));
}

// The window grown for a tournament of long names imported into it was sized by the program,
// not by the user: with the tournament removed, it opens again as it did before.
void TestChampionshipOverview::grownWithItsContentsOpensAgainAsTheyAsk()
{
    const CScreenSize screen(QSize(1280, 720));
    // Saison starts with one tournament of short names, and the window's first size is taken with
    // that tournament alone.
    const int id = addChampionship("Saison", { finishedTournament("Cup", Spring, "Anna", "Ben") });
    const QString longName
        = QStringLiteral("Annemarie-Luise von Hohenstein-Ernsthausen zu Sayn-Wittgenstein %1");
    prompts->queue(writeTournamentFile("herbst.tournament",
        finishedTournament("Herbst", Summer, longName.arg(1), longName.arg(2)).toFileContent()));
    QSize first;
    QSize grown;
    open([&](QWidget *modal) {
        first = modal->size();
        // Importing the long-named tournament makes the program grow the window.
        click("Wettkampf importieren");
        QCoreApplication::processEvents();
        grown = modal->size();
    });
    CChampionship championship = championships->getChampionshipById(id);
    QCOMPARE(championship.getTournamentCount(), 2);
    // The record is changed outside the dialog, back to one tournament, before the dialog opens
    // again.
    championship.removeTournament(1);
    QVERIFY(championships->update(championship));
    QSize again;
    open([&](QWidget *modal) {
        again = modal->size();
        QVERIFY(saveScreenshot(*modal, "championship_opened_again_after_growing"));
    });

    // Growth must have happened; otherwise the equality below would not show that a grown size is
    // not kept.
    QVERIFY2(
        grown != first, qPrintable(QStringLiteral("%1x%2").arg(grown.width()).arg(grown.height())));
    QCOMPARE(again, first);
}

TEMPOVIK_TEST(TestChampionshipOverview)
#include "tst_championshipoverview.moc"
