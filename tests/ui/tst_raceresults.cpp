/*
 * Tests the result windows reached from the main race screen. A simulated two-lane race is run and
 * its sheet is stored by shortcut into the storage folder. Then the summary and fastest-laps
 * dialogs are read and screenshotted as they open. MainDialogFixture supplies the window, its
 * settings and a race logic harness. CModalDriver answers each modal box with a queued callback or
 * button and records titles and texts. Further tests cover when a click on the information label
 * opens the summary, the help menu's about box and manual, and the text shown when a race could
 * not be stored in the database.
 */
#include "CCarList.h"
#include "CClickableLabel.h"
#include "CDriverList.h"
#include "CLapTimeDelegate.h"
#include "CModalDriver.h"
#include "CRaceSummaryDialog.h"
#include "CRaceToCsvWriter.h"
#include "CTempovikRaceAnalyzer.h"
#include "CTrackSummary.h"
#include "MainDialogFixture.h"
#include "RecordFixtures.h"
#include "ResultRaces.h"
#include "RecordingOpener.h"
#include "Screenshot.h"
#include "SimulatorHand.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>

#include <memory>

namespace {

// The rows a view shows, each as its shown cells joined by " ".
QStringList shownRows(const QTreeView *view)
{
    // Hidden columns are skipped, so each row holds just what the user sees.
    QStringList rows;
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column) {
            if (view->isColumnHidden(column))
                continue;
            const QModelIndex index = model->index(row, column);
            // The time column shows through its delegate.
            cells << (column == 4 ? CLapTimeDelegate::lapTimeText(index.data().toLongLong())
                                  : index.data().toString());
        }
        rows << cells.join(' ');
    }
    return rows;
}

} // namespace

// The result windows reached from the race screen after a race: the sheet, the summary and
// the fastest laps, the information panel's click and the help menu.
class TestRaceResults : public QObject
{
    Q_OBJECT

private slots:
    void twoLaneRaceIsSavedSummedUpAndListed();
    void panelClickOpensTheSummaryWhereTheActionWould();
    void helpMenuShowsAboutBoxAndOpensTheManual();
    void raceNotStoredTellsWhereItsSheetIs_data();
    void raceNotStoredTellsWhereItsSheetIs();
};

void TestRaceResults::twoLaneRaceIsSavedSummedUpAndListed()
{
    CRaceSettings fastestLapsKept;
    // Turned on so the race keeps fastest laps for the list read at the end.
    fastestLapsKept.setMonitorFastestLap(true);
    MainDialogFixture fixture(CRaceLogicHarness::lapRaceway(2), {}, fastestLapsKept);
    fixture.connectRaceLogic();
    // mkdir fails on an existing folder, so the folder starts new and the count of one below
    // holds.
    QVERIFY(QDir::current().mkdir("sheets"));
    fixture.settings.setStorageApproach(1);
    fixture.settings.setStorageDefaultPath(QDir::current().filePath("sheets"));
    CRaceSummaryDialog summary(&fixture.settings);
    CTempovikMainDialog *window = fixture.window.get();
    window->setRaceSummaryDialog(givenDialog(&summary));

    CRace &race = fixture.harness.race();
    race.clearRaceMembers();
    const char *names[][2] = { { "Anna", "Ferrari" }, { "Bernd", "Porsche" } };
    for (const auto &name : names) {
        CDriver driver = storedDriver(0, name[0]);
        // Each driver and car is first added to its list and takes the returned id before joining
        // the race.
        driver.setId(CDriverList().addDriver(driver));
        CCar car = storedCar(0, name[1]);
        car.setId(CCarList().addCar(car));
        race.addRaceMember(driver, car);
    }

    // Simulator mode lets SimulatorHand feed lap passes through the window's port simulator.
    fixture.action("simulatorMode")->setChecked(true);
    window->resize(1024, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    SimulatorHand hand(*window->getPortSimulator(), fixture.harness.logic());
    fixture.harness.logic().vStartQuickRace(&race);
    QVERIFY(fixture.harness.logic().isRaceRunning());
    // Lane 1 passes at 1000, 5100 and 9000, lane 2 at 1200, 5600 and 9700. That gives laps of 4100
    // and 3900 on lane 1 and of 4400 and 4100 on lane 2, as the summary shows below.
    for (const auto &pass : { std::make_pair(1, 1000), std::make_pair(2, 1200), std::make_pair(1, 5100),
             std::make_pair(2, 5600), std::make_pair(1, 9000), std::make_pair(2, 9700) })
        hand.lap(pass.first, pass.second);
    // Return ends the race, which the next check confirms.
    QTest::keyClick(window, Qt::Key_Return);
    QVERIFY(!fixture.harness.logic().isRaceRunning());

    CModalDriver user;
    // Ctrl+E saves the sheet; with storage approach 1 it goes into the folder without a prompt.
    QTest::keyClick(window, Qt::Key_E, Qt::ControlModifier);
    const QDir sheets(QDir::current().filePath("sheets"));
    const QStringList written = sheets.entryList(QDir::Files);
    QCOMPARE(written.size(), 1);
    QVERIFY2(written.first().endsWith("_Anna_Bernd.csv"), qPrintable(written.first()));
    QVERIFY(CRaceToCsvWriter::writeResultSheet(&race, fixture.settings, "reference.csv"));
    QCOMPARE(bytesOf(sheets.filePath(written.first())), bytesOf("reference.csv"));

    QStringList laps;
    // Queued before Ctrl+Z opens the summary; it reads the lap column of each visible lane panel
    // and closes the dialog so the key press returns.
    user.answer([&laps](QWidget *modal) {
        auto *shown = qobject_cast<CRaceSummaryDialog *>(modal);
        for (int panel = 0; shown && panel < CRaceSummaryDialog::MaxPanels; ++panel) {
            const CTrackSummary *lane = shown->trackSummary(panel);
            if (lane->isHidden())
                continue;
            for (int row = 0; row < lane->lapModel()->rowCount(); ++row)
                laps << lane->title() + ' ' + lane->lapModel()->index(row, 1).data().toString();
        }
        QVERIFY(saveScreenshot(*modal, "race_results_summary"));
        modal->close();
    });
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(laps,
        QStringList({ "Spur 1 00:04:100", "Spur 1 00:03:900", "Spur 2 00:04:400",
            "Spur 2 00:04:100" }));

    QStringList fastest;
    user.answer([&fastest](QWidget *modal) {
        const auto *view = modal->findChild<QTreeView *>();
        fastest = shownRows(view);
        QVERIFY(saveScreenshot(*modal, "race_results_fastest_laps"));
        modal->close();
    });
    // The summary, a window of its own, took the activation with it.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    // Each lane's best lap is listed once with driver, car and lane: 3900 for lane 1 and 4100 for
    // lane 2.
    QCOMPARE(fastest, QStringList({ "Anna Ferrari 1 00:03:900", "Bernd Porsche 2 00:04:100" }));
    // One title per dialog, in the order they opened.
    QCOMPARE(user.titles(), QStringList({ "Ergebnisübersicht", "Schnellste Runden" }));
    QVERIFY(user.unexpected().isEmpty());
}

void TestRaceResults::panelClickOpensTheSummaryWhereTheActionWould()
{
    MainDialogFixture fixture(CRaceLogicHarness::lapRaceway(2));
    CTempovikMainDialog *window = fixture.window.get();
    window->setAdditionalInfo("Klick mich");
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *info = window->findChild<CClickableLabel *>();
    QVERIFY(info);
    CModalDriver user;

    // Without the summary dialog, and while a race runs, the click opens nothing.
    QTest::mouseClick(info, Qt::LeftButton);
    CRaceSummaryDialog summary(&fixture.settings);
    window->setRaceSummaryDialog(givenDialog(&summary));
    window->vSetUiRaceStarted();
    QTest::mouseClick(info, Qt::LeftButton);
    // Neither click opened anything: the first had no summary dialog set, and the second came
    // while a race ran.
    QVERIFY(user.titles().isEmpty());

    window->vSetUiRaceStopped();
    // The summary is rejected as soon as it opens.
    user.reject();
    QTest::mouseClick(info, Qt::LeftButton);
    QCOMPARE(user.titles(), QStringList { "Ergebnisübersicht" });
    QVERIFY(user.unexpected().isEmpty());
}

void TestRaceResults::helpMenuShowsAboutBoxAndOpensTheManual()
{
    MainDialogFixture fixture(CRaceLogicHarness::lapRaceway(2));
    // An empty manual file in the current folder, which the menu action opens.
    QVERIFY(QFile("Bedienungsanleitung.pdf").open(QIODevice::WriteOnly));
    // Records the URLs the program asks to open, so the test can read them instead of a viewer
    // launching.
    CRecordingOpener opener(true);
    CModalDriver user;
    // OK closes the about box so the next action can run.
    user.clickButton("OK");

    fixture.action("about")->trigger();
    fixture.action("userManual")->trigger();

    QCOMPARE(user.titles(), QStringList { "Über den Tempovik" });
    QVERIFY(user.texts().value(0).contains("<p><b>Version:</b> 2.8.0<br>"));
    // The manual is opened by its absolute local path.
    QCOMPARE(opener.opened,
        QList<QUrl> { QUrl::fromLocalFile(QDir::current().absoluteFilePath("Bedienungsanleitung.pdf")) });
}

// In one row a sheet path is given and named with native separators. In the other the path is
// empty, and the refusal texts are quoted along with a hint to save the race elsewhere.
void TestRaceResults::raceNotStoredTellsWhereItsSheetIs_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("refusals");
    QTest::addColumn<QString>("told");

    const QString notStored
        = QStringLiteral("Das Rennen konnte nicht in der Datenbank gespeichert werden. ");
    QTest::newRow("its sheet in a folder")
        << "/home/anna/20240501_143000_Anna_Ben.csv" << ""
        << notStored + "Seine Ergebnisliste steht in der Datei "
            + QDir::toNativeSeparators("/home/anna/20240501_143000_Anna_Ben.csv") + ".";
    QTest::newRow("no folder took it")
        << "" << "/data: kein Platz frei; /tmp: keine Berechtigung zum Schreiben"
        << notStored
            + "Auch seine Ergebnisliste konnte nicht geschrieben werden (/data: kein Platz frei; "
              "/tmp: keine Berechtigung zum Schreiben). Bitte speichern Sie sie jetzt mit "
              "\"Rennen speichern\" an einem anderen Ort.";
}

void TestRaceResults::raceNotStoredTellsWhereItsSheetIs()
{
    QFETCH(QString, sheet);
    QFETCH(QString, refusals);
    QFETCH(QString, told);
    MainDialogFixture fixture(CRaceLogicHarness::lapRaceway(2));
    CModalDriver user;
    user.clickButton("OK");

    fixture.window->showRaceNotStored(sheet, refusals);

    // QTRY_COMPARE retries for a while, so the check holds even if the box opens after the call
    // returns.
    QTRY_COMPARE(user.titles(), QStringList { "Rennen nicht gespeichert" });
    QCOMPARE(user.texts(), QStringList { told });
}

TEMPOVIK_TEST(TestRaceResults)
#include "tst_raceresults.moc"
