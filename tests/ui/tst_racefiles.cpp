/*
 * Tests how race sheets and tournament files are named, placed and written, and what the user is
 * told when a sheet cannot be written whole. Default names are built from a fixed moment and the
 * lanes' drivers. With storage approach 1 a sheet goes into the storage folder without a prompt;
 * otherwise a save prompt asks for the name. Each test gets a fresh CTestScope folder and default
 * CProgramSettings from init. CScriptedPrompts answers file prompts from a queue and CModalDriver
 * answers modal boxes, and both record what was asked and shown. Saved sheets are compared byte
 * for byte with what CRaceToCsvWriter writes for the same race on its own.
 */
#include "CModalDriver.h"
#include "CProgramSettings.h"
#include "CRaceFiles.h"
#include "CRaceToCsvWriter.h"
#include "CScriptedPrompts.h"
#include "CTestScope.h"
#include "EnglishTexts.h"
#include "ResultRaces.h"
#include "ScreenSize.h"
#include "SheetRecords.h"
#include "Screenshot.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

#include <cerrno>
#include <memory>
#include <optional>

namespace {

// A fixed moment keeps the default names predictable: its date and time become the 8-digit and
// 6-digit prefix seen in the expected names of the data rows.
const QDateTime mayDay(QDate(2024, 5, 1), QTime(14, 30));

// What the sheet writer makes of the race on its own.
QByteArray sheetOf(CRace *race, const CProgramSettings &settings, const QString &fileName)
{
    // An empty array marks a failed write, so a saved sheet only matches when the writer succeeded
    // on both sides.
    return CRaceToCsvWriter::writeResultSheet(race, settings, fileName) ? bytesOf(fileName)
                                                                         : QByteArray();
}

} // namespace

// Result sheets and tournament files as the main window saves them: default names, the
// storage folder or a prompt, and a file that cannot be written told to the user.
class TestRaceFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void defaultNamesHoldDateDriversAndNoFolder_data();
    void defaultNamesHoldDateDriversAndNoFolder();
    void storesIntoTheStorageFolderWithoutAsking();
    void asksForTheFileNameOrSavesNothing();
    void nullRaceDoesNothing();
    void unwritableSheetIsReported_data();
    void unwritableSheetIsReported();
    void namesNotWrittenWholeAreTold_data();
    void namesNotWrittenWholeAreTold();
    void tournamentFilesFollowTheStorageSetting();

private:
    // Created in init and dropped in cleanup, so every test writes into its own folder and never
    // sees another test's files.
    std::unique_ptr<CTestScope> scope;
    // Reset to defaults in init; tests change the storage approach and path only on this copy.
    CProgramSettings settings;
};

void TestRaceFiles::init()
{
    scope = std::make_unique<CTestScope>();
    // With default settings, storing asks for a file name, which the prompt tests rely on.
    settings = CProgramSettings();
}

void TestRaceFiles::cleanup()
{
    scope.reset();
}

// Each row gives the lane count, the members' drivers and the expected name. A lane without a
// member is named "---", and members past the lane count are left out. Slashes, backslashes,
// colon, star, question mark, quote, angle brackets, pipe and tab each become one underscore while
// dots stay, so ..\c:d*e?"f<g>h|i<tab>j turns into .._c_d_e__f_g_h_i_j.
void TestRaceFiles::defaultNamesHoldDateDriversAndNoFolder_data()
{
    QTest::addColumn<int>("lanes");
    QTest::addColumn<QStringList>("drivers");
    QTest::addColumn<QString>("name");

    QTest::newRow("two lanes") << 2 << QStringList { "X", "Y" } << "20240501_143000_X_Y.csv";
    QTest::newRow("empty lane gets the default driver")
        << 3 << QStringList { "X", "Y" } << "20240501_143000_X_Y_---.csv";
    QTest::newRow("members beyond the lanes are left out")
        << 1 << QStringList { "X", "Y" } << "20240501_143000_X.csv";
    QTest::newRow("separators and refused characters")
        << 2 << QStringList { "a/b", "..\\c:d*e?\"f<g>h|i\tj" }
        << "20240501_143000_a_b_.._c_d_e__f_g_h_i_j.csv";
}

void TestRaceFiles::defaultNamesHoldDateDriversAndNoFolder()
{
    QFETCH(int, lanes);
    QFETCH(QStringList, drivers);
    QFETCH(QString, name);

    const auto race = finishedRace(lanes, 1, drivers);
    QCOMPARE(CRaceToCsvWriter::defaultFileName(*race, mayDay), name);
    // A name equal to its own fileName() part holds no folder, so the kept dots cannot point out
    // of the target folder.
    QCOMPARE(QFileInfo(name).fileName(), name);
    // Unlike the sheet names, the tournament name puts no underscore between the time and the
    // word.
    QCOMPARE(CRaceFiles::defaultTournamentFileName(mayDay),
        QString("20240501_143000Tournament_.tournament"));
}

void TestRaceFiles::storesIntoTheStorageFolderWithoutAsking()
{
    // The folder has to exist beforehand; unwritableSheetIsReported shows that storing does not
    // create a missing one.
    QVERIFY(QDir(scope->path()).mkdir("sheets"));
    const QString folder = QDir::fromNativeSeparators(scope->filePath("sheets"));
    // Without a trailing slash, the inStorageFolder check below proves the separator is added by
    // the code itself.
    QVERIFY(!folder.endsWith('/'));
    // Approach 1 stores straight into the default path without a prompt.
    settings.setStorageApproach(1);
    settings.setStorageDefaultPath(folder);
    // The reference sheet below is written with the same settings, so this time format reaches
    // both sheets alike.
    settings.setStorageCsvTimeFormat(3);
    const auto race = finishedRace(2, 3, { "Anna", "a/b" }, { { 4100, 3900 }, { 5000 } });
    // Both are created before storeRace, so any prompt or modal box it opens is caught and
    // recorded.
    CScriptedPrompts prompts;
    CModalDriver user;

    CRaceFiles::storeRace(race.get(), settings, nullptr);

    QVERIFY(prompts.requests().isEmpty());
    QVERIFY(user.unexpected().isEmpty());
    const QStringList written = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QCOMPARE(written.size(), 1);
    // The current time goes into the name here, so only its digit counts are matched; the slash in
    // the second driver has become an underscore.
    QVERIFY2(QRegularExpression("^\\d{8}_\\d{6}_Anna_a_b\\.csv$").match(written.first()).hasMatch(),
        qPrintable(written.first()));
    QCOMPARE(CRaceFiles::inStorageFolder(settings, "x.csv"), QDir::toNativeSeparators(folder + "/x.csv"));
    const QByteArray sheet = bytesOf(QDir(folder).filePath(written.first()));
    QVERIFY(!sheet.isEmpty());
    // The reference goes to the scope root after the folder was listed, so it cannot add to the
    // count of one.
    QCOMPARE(sheet, sheetOf(race.get(), settings, scope->filePath("reference.csv")));
}

void TestRaceFiles::asksForTheFileNameOrSavesNothing()
{
    const auto race = finishedRace(2, 1, { "Anna", "Bernd" }, { { 4100 }, { 5000 } });
    const QString chosen = scope->filePath("chosen.csv");
    CScriptedPrompts prompts;
    // The first storeRace gets this path and the second gets an empty string, which counts as a
    // cancelled prompt.
    prompts.queue(chosen);
    prompts.queue(QString());
    CModalDriver user;

    CRaceFiles::storeRace(race.get(), settings, nullptr);
    CRaceFiles::storeRace(race.get(), settings, nullptr);

    // Both calls asked, so a cancelled prompt does not stop the next one from being shown.
    QCOMPARE(prompts.requests().size(), 2);
    const CScriptedPrompts::Request request = prompts.requests().first();
    QCOMPARE(request.kind, QString("save"));
    QCOMPARE(request.caption, QString("Rennen speichern als ..."));
    // The proposal is the default sheet name inside the default data folder.
    QVERIFY(request.dir.endsWith("_Anna_Bernd.csv"));
    QCOMPARE(QFileInfo(request.dir).path(), defaultDataFolder());
    QCOMPARE(request.filter, QString("CSV-Datei (*.csv)"));
    QCOMPARE(bytesOf(chosen), sheetOf(race.get(), settings, scope->filePath("reference.csv")));
    // The cancelled prompt wrote nothing beside the two sheets.
    QCOMPARE(QDir(scope->path()).entryList({ "*.csv" }, QDir::Files).size(), 2);
    QVERIFY(user.unexpected().isEmpty());
}

// A null race returns before any prompt or write under either storage approach, and saveRaceToCsv
// reports false for it.
void TestRaceFiles::nullRaceDoesNothing()
{
    settings.setStorageApproach(1);
    settings.setStorageDefaultPath(scope->path());
    CScriptedPrompts prompts;
    CModalDriver user;

    CRaceFiles::storeRace(nullptr, settings, nullptr);
    settings.setStorageApproach(0);
    CRaceFiles::storeRace(nullptr, settings, nullptr);
    QVERIFY(!CRaceFiles::saveRaceToCsv(scope->filePath("none.csv"), nullptr, settings, nullptr));

    QVERIFY(prompts.requests().isEmpty());
    // No titles means no box was shown at all, not even an error message.
    QVERIFY(user.titles().isEmpty() && user.unexpected().isEmpty());
    QVERIFY(QDir(scope->path()).entryList({ "*.csv" }, QDir::Files).isEmpty());
}

// Each expected text keeps %1 for the file path, which holds the time and is matched later.
// arg("%1", missing) puts "%1" back in place of %1 and the system's text for a missing file or
// folder in place of %2.
void TestRaceFiles::unwritableSheetIsReported_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("message");

    // The system's words for a missing folder are its own in either language.
    const QString missing = qt_error_string(ENOENT);
    QTest::newRow("German")
        << false << QString("Die Datei %1 konnte nicht geschrieben werden: %2.").arg("%1", missing);
    QTest::newRow("English") << true
                             << QString("The file %1 could not be written: %2.").arg("%1", missing);
}

void TestRaceFiles::unwritableSheetIsReported()
{
    QFETCH(bool, english);
    QFETCH(QString, message);

    // Only the English row holds an EnglishTexts for the whole test; the German row does without
    // one and gets the default texts.
    std::optional<EnglishTexts> translation;
    if (english)
        translation.emplace();
    const QString missingFolder = scope->filePath("missing");
    settings.setStorageApproach(1);
    settings.setStorageDefaultPath(missingFolder);
    const auto race = finishedRace(2, 1, { "Anna", "Bernd" });
    CModalDriver user;
    // Queued before storeRace so the error box is answered instead of blocking; a pendingAnswers
    // of zero afterwards shows the box was shown and answered.
    user.clickButton("OK");

    CRaceFiles::storeRace(race.get(), settings, nullptr);

    QCOMPARE(user.pendingAnswers(), 0);
    QVERIFY(user.unexpected().isEmpty());
    // Splitting at %1 gives the text before and after the path. The path itself is matched by
    // pattern between the two escaped halves, because it holds the current time.
    const QStringList parts = message.split("%1");
    const QRegularExpression shown("^" + QRegularExpression::escape(parts.first() + missingFolder + "/")
        + "\\d{8}_\\d{6}_Anna_Bernd\\.csv" + QRegularExpression::escape(parts.last()) + "$");
    QVERIFY2(shown.match(user.texts().value(0)).hasMatch(), qPrintable(user.texts().value(0)));
    // Storing left the missing folder missing.
    QVERIFY(!QFileInfo::exists(missingFolder));
}

void TestRaceFiles::namesNotWrittenWholeAreTold_data()
{
    QTest::addColumn<bool>("english");
    // With the file as %1 and the names as %2.
    QTest::addColumn<QString>("message");

    QTest::newRow("German") << false
                            << "Die Datei %1 wurde geschrieben, doch bei %2 steht darin ein „?“ "
                               "für jedes unvollständige Zeichen (eine Hälfte eines "
                               "UTF-16-Paars), das keine Kodierung aufnimmt.";
    QTest::newRow("English") << true
                             << "The file %1 was written, but for %2 it holds a \"?\" in place "
                                "of each incomplete character (one half of a UTF-16 pair), which "
                                "no encoding holds.";
}

// Names beyond Windows-1252 put the sheet in UTF-8, where they read back letter for letter; the
// one with half of a UTF-16 pair, which no encoding holds, is told, and holds a "?" in its place.
void TestRaceFiles::namesNotWrittenWholeAreTold()
{
    QFETCH(bool, english);
    QFETCH(QString, message);

    std::optional<EnglishTexts> translation;
    if (english)
        translation.emplace();
    const CScreenSize screen(QSize(1280, 720));
    // A lone high surrogate after the name, so no encoding can hold that character.
    const QString halfAPair = QString("Anna") + QChar(0xd83d);
    const auto race = finishedRace(3, 1, { "Łukasz Nowak", halfAPair, "Дима" },
        { { 4100 }, { 5000 }, { 4500 } }, { "Škoda Octavia", "Łada Samara", "Škoda Octavia" });
    const QString chosen = scope->filePath("chosen.csv");
    CScriptedPrompts prompts;
    prompts.queue(chosen);
    CModalDriver user;
    bool saved = false;
    // The box is screenshotted under a name that includes the data tag, then closed with OK; saved
    // records whether the screenshot worked.
    user.answer([&](QWidget *modal) {
        saved = saveScreenshot(
            *modal, QStringLiteral("race_sheet_not_whole_%1").arg(QTest::currentDataTag()));
        CModalDriver::click(modal, "OK");
    });

    CRaceFiles::storeRace(race.get(), settings, nullptr);

    // Exactly one box is shown, with the native path and only the name that holds the broken
    // character.
    QCOMPARE(user.texts(), QStringList(message.arg(QDir::toNativeSeparators(chosen), halfAPair)));
    QVERIFY(user.unexpected().isEmpty());
    QVERIFY(saved);
    const QStringList records = sheetRecords(chosen);
    // In one record the lone surrogate reads back as "?", and the other drivers come back letter
    // for letter.
    QCOMPARE(records.filter(QRegularExpression(";Łukasz Nowak;Anna\\?;Дима$")).size(), 1);
    QCOMPARE(
        records.filter(QRegularExpression(";Škoda Octavia;Łada Samara;Škoda Octavia$")).size(), 1);
}

// With default settings, both storing and loading ask. With approach 1, storing takes a default
// name in the storage path without asking, while loading still asks.
void TestRaceFiles::tournamentFilesFollowTheStorageSetting()
{
    CScriptedPrompts prompts;
    prompts.queue(QString("asked.tournament"));
    prompts.queue(QString("loaded.tournament"));

    QCOMPARE(CRaceFiles::tournamentFileToStore(settings, nullptr), QString("asked.tournament"));
    QCOMPARE(CRaceFiles::tournamentFileToLoad(nullptr), QString("loaded.tournament"));
    settings.setStorageApproach(1);
    settings.setStorageDefaultPath("/data/races");
    const QString stored = CRaceFiles::tournamentFileToStore(settings, nullptr);
    // The result keeps the forward slashes of the configured path.
    QVERIFY2(QRegularExpression("^/data/races/\\d{8}_\\d{6}Tournament_\\.tournament$")
                 .match(stored)
                 .hasMatch(),
        qPrintable(stored));

    // Two requests for three calls confirms that the store under approach 1 did not prompt.
    QCOMPARE(prompts.requests().size(), 2);
    const CScriptedPrompts::Request store = prompts.requests().at(0);
    QCOMPARE(store.kind, QString("save"));
    QCOMPARE(store.caption, QString("Wettkampf speichern als ..."));
    QVERIFY(store.dir.endsWith("Tournament_.tournament"));
    QCOMPARE(store.filter, QString("Wettkampf-Datei (*.tournament)"));
    const CScriptedPrompts::Request load = prompts.requests().at(1);
    QCOMPARE(load.kind, QString("open"));
    QCOMPARE(load.caption, QString("Wettkampf-Datei zum Laden auswählen"));
    // Loading proposes no folder and no name.
    QCOMPARE(load.dir, QString());
    QCOMPARE(load.filter, QString("Wettkampf-Datei (*.tournament)"));
}

TEMPOVIK_TEST(TestRaceFiles)
#include "tst_racefiles.moc"
