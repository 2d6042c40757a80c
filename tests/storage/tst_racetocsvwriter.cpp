/*
 * Tests the writer that turns a CRace into a semicolon-separated result sheet. A fixture race of
 * two lanes is built by fillRace from laps whose sector lengths are known. The expected sheets are
 * a fixed header followed by per-lane rows whose time cells are filled per time format. Each test
 * writes a sheet, either by filling a CRaceToCsvWriter and calling write or through the static
 * writeResultSheet calls, then reads the file back byte for byte or cell by cell. The fallback
 * tests also inspect every folder tried, to check where the file landed and what each refusal
 * says.
 */
#include "CFileSizeLimit.h"
#include "CProgramSettings.h"
#include "CRace.h"
#include "CRaceToCsvWriter.h"
#include "CTestScope.h"
#include "DamagedDatabases.h"
#include "EnglishTexts.h"
#include "RecordFixtures.h"
#include "SheetRecords.h"
#include "StorageTestHelpers.h"
#include "TestRegistry.h"
#include "WholeFile.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QTimeZone>
#include <QtTest>

#include <limits>
#include <memory>

namespace {

// A lap from its start tick and the length of each sector in ms.
CLap lapOfSectors(quint32 start, quint32 sector1, quint32 sector2, quint32 sector3)
{
    CLap lap;
    // Each boundary tick is the running sum of the earlier sectors: start 1000 with sectors 20000,
    // 20000 and 25432 gives sector starts 21000 and 41000 and an end of 66432, a lap of 65432 ms.
    lap.startLap(start);
    lap.setStartTickSector2(start + sector1);
    lap.setStartTickSector3(start + sector1 + sector2);
    lap.setEndTick(start + sector1 + sector2 + sector3);
    return lap;
}

// Two lanes: Anna won with two laps of 65.432 s, Bert drove one lap of 70.001 s. The sector
// times are 20.000, 20.000 and 25.432 s for Anna, 20.000, 25.432 and 24.569 s for Bert.
void fillRace(CRace &race, int lanes, int sectors)
{
    // The lane count goes to the raceway and decides how many lane columns the sheet gets,
    // whatever number of members is added below.
    CRaceway raceway(lanes);
    raceway.setName(QStringLiteral("Teststrecke"));
    raceway.setNumberOfSectors(sectors);
    CRaceSettings settings;
    settings.setRaceway(raceway);
    // These settings become the header's condition texts: a two-minute start delay reads "Start
    // nach 02:00 Minuten" and three laps with all max rounds reads "Ende nach 3 Runden auf allen
    // Spuren".
    settings.setStartType(1);
    settings.setStartDelay(QTime(0, 2, 0));
    settings.setEndType(2);
    settings.setNumberOfLaps(3);
    settings.setAllMaxRounds(true);
    settings.setWinningCondition(2);
    race.setRaceSettings(settings);
    race.setRaceStartTimeAndDate(QDateTime(QDate(2024, 5, 17), QTime(14, 3, 9)));
    // The 250 ms are not in the expected "Renndauer:;00:05:07", so the duration is written to the
    // whole second.
    race.setRaceDuration(QTime(0, 5, 7, 250));

    race.addRaceMember(
        storedDriver(1, QStringLiteral("Anna")), storedCar(1, QStringLiteral("Flitzer")));
    CRaceMember *anna = race.getRaceMemberObject(0);
    // The second value passed equals each lap's end tick, 66432 and then 66432 + 65432 = 131864,
    // so both laps are 65432 ms.
    anna->addLap(lapOfSectors(1000, 20000, 20000, 25432), 66432);
    anna->addLap(lapOfSectors(66432, 20000, 20000, 25432), 131864);
    anna->setStatus(CRaceMember::Winner);

    race.addRaceMember(
        storedDriver(2, QStringLiteral("Bert")), storedCar(2, QStringLiteral("Renner")));
    CRaceMember *bert = race.getRaceMemberObject(1);
    // 1000 + 20000 + 25432 + 24569 = 71001, one lap of 70001 ms.
    bert->addLap(lapOfSectors(1000, 20000, 25432, 24569), 71001);
    bert->setStatus(CRaceMember::Finished);
}

// The header is the same for every layout and time format; its labels are the German ones the
// writer uses unless English texts are loaded.
const QString header = QStringLiteral("Rennstrecke:;Teststrecke\n"
                                      "Startbedingung:;Start nach 02:00 Minuten\n"
                                      "Endebedingung:;Ende nach 3 Runden auf allen Spuren\n"
                                      "Siegbedingung:;schnellste Runde\n"
                                      "Startzeit:;14:03:09\n"
                                      "Renndauer:;00:05:07\n");

// %1 65.432 s, %2 70.001 s, %3 20.000 s, %4 25.432 s, %5 24.569 s.
const QString oneSectorSheet = header
    + QStringLiteral("Fahrername:;Anna;Bert\n"
                     "Fahrzeug:;Flitzer;Renner\n"
                     "Durchschnittszeit:;%1;%2\n"
                     "Schnellste Rundenzeit:;%1;%2\n"
                     "Status:;Sieger\n"
                     "Rundenzeiten:;Rundenzeit;Rundenzeit\n"
                     "1;%1;%2\n"
                     "2;%1\n");

// With sectors, each lane takes a block of four columns, the lap time and then sectors 1 to 3.
// Rows with one value per lane pad the rest of the block with " " cells. Row 2 ends after the
// first lane's block, since the second lane has only one lap.
const QString threeSectorSheet = header
    + QStringLiteral("Fahrername:;Anna; ; ; ;Bert\n"
                     "Fahrzeug:;Flitzer; ; ; ;Renner\n"
                     "Durchschnittszeit:;%1; ; ; ;%2\n"
                     "Schnellste Rundenzeit:;%1; ; ; ;%2\n"
                     "Status:;Sieger\n"
                     "Rundenzeiten:;Rundenzeit;Sektor 1;Sektor 2;Sektor 3;Rundenzeit;Sektor 1;"
                     "Sektor 2;Sektor 3\n"
                     "1;%1;%3;%3;%4;%2;%3;%4;%5\n"
                     "2;%1;%3;%3;%4\n");

// The sheet ends with a newline, so splitting leaves one empty last piece, which is removed; lines
// then count only written rows.
QStringList linesOf(const QByteArray &sheet)
{
    QStringList lines = QString::fromLatin1(sheet).split(QLatin1Char('\n'));
    lines.removeLast();
    return lines;
}

} // namespace

// The result sheet of a race: its layout for one to three sectors, its time formats, its
// labels in English, and a sheet that cannot be written.
class TestRaceToCsvWriter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void laysOutTheRace_data();
    void laysOutTheRace();
    void labelsTranslateToEnglish();
    void spreadsheetShowsEachCellAsStored();
    void showsLapsWithoutPenaltyLaps();
    void raceWayWithoutLanesGivesLabelsOnly();
    void writesInTheSettingsTimeFormat();
    void reportsASheetItCannotWrite();
    void fallbackSheetGoesToTheFirstFolderThatTakesItWhole_data();
    void fallbackSheetGoesToTheFirstFolderThatTakesItWhole();
    void sheetOfLongNamesIsWrittenAndCopiedUnderItsNames_data();
    void sheetOfLongNamesIsWrittenAndCopiedUnderItsNames();

private:
    // Made in init and deleted in cleanup, so each test function runs in a scope of its own.
    CTestScope *scope = nullptr;
};

void TestRaceToCsvWriter::init()
{
    scope = new CTestScope;
}

void TestRaceToCsvWriter::cleanup()
{
    delete scope;
    scope = nullptr;
}

void TestRaceToCsvWriter::laysOutTheRace_data()
{
    // sectors picks the expected layout, formatCode the time format, and times holds the texts
    // that replace %1 to %5 in that layout.
    QTest::addColumn<int>("sectors");
    QTest::addColumn<int>("formatCode");
    QTest::addColumn<QStringList>("times");

    // code is the number CProgramSettings::csvTimeFormatString turns into the writer's format
    // string, as the program's settings store it.
    const struct
    {
        const char *name;
        int code;
        QStringList times;
    } formats[] = {
        { "quoted with tab", 0,
            { "\"01:05:432\t\"", "\"01:10:001\t\"", "\"00:20:000\t\"", "\"00:25:432\t\"",
                "\"00:24:569\t\"" } },
        // A comma is quoted: spreadsheet programs split lines at it by default.
        { "seconds", 1, { "\"5,432\"", "\"10,001\"", "\"20,000\"", "\"25,432\"", "\"24,569\"" } },
        { "minutes with comma", 2,
            { "\"01:05,432\"", "\"01:10,001\"", "\"00:20,000\"", "\"00:25,432\"",
                "\"00:24,569\"" } },
        { "seconds with colon", 3, { "05:432", "10:001", "20:000", "25:432", "24:569" } },
        { "milliseconds", 4, { "65432", "70001", "20000", "25432", "24569" } },
    };
    // Ten rows: each of the five formats once with one sector and once with three.
    for (int sectors : { 1, 3 }) {
        for (const auto &format : formats) {
            QTest::addRow("%d sector(s), %s", sectors, format.name)
                << sectors << format.code << format.times;
        }
    }
    // A lap has no more than three sectors, whatever an imported raceway claims.
    QTest::newRow("more sectors than a lap has")
        << std::numeric_limits<int>::max() << 4 << formats[4].times;
}

void TestRaceToCsvWriter::laysOutTheRace()
{
    QFETCH(int, sectors);
    QFETCH(int, formatCode);
    QFETCH(QStringList, times);

    CRace race;
    fillRace(race, 2, sectors);
    CRaceToCsvWriter sheet;
    // The writer takes a format string, not a code; the code is turned into that string first.
    sheet.setTimeFormat(CProgramSettings::csvTimeFormatString(formatCode));
    sheet.fillFromRace(&race);
    QVERIFY(sheet.write(QStringLiteral("race.csv")));

    // Every sector count other than 1, the INT_MAX row included, expects the three-sector layout.
    QString expected = sectors == 1 ? oneSectorSheet : threeSectorSheet;
    // QStringLiteral("%%1").arg(1) yields "%1", so i = 0 replaces every %1 with the lap time of
    // 65.432 s in the row's format, then %2 and on up to %5.
    for (int i = 0; i < times.size(); ++i)
        expected.replace(QStringLiteral("%%1").arg(i + 1), times.at(i));
    // The file is compared as Latin-1 bytes, so any extra quote, space or line end shows as a
    // mismatch.
    QCOMPARE(fileBytes(QStringLiteral("race.csv")), expected.toLatin1());
}

void TestRaceToCsvWriter::labelsTranslateToEnglish()
{
    CRace race;
    // Two sectors are used here, a count neither layout table covers, so the English lap-time row
    // also shows that layout.
    fillRace(race, 2, 2);
    // The English texts are used only while this object lives; isLoaded guards against comparing
    // German labels.
    EnglishTexts inEnglish;
    QVERIFY(inEnglish.isLoaded());
    CRaceToCsvWriter sheet;
    sheet.fillFromRace(&race);
    QVERIFY(sheet.write(QStringLiteral("race.csv")));

    const QStringList lines = linesOf(fileBytes(QStringLiteral("race.csv")));
    QStringList labels;
    // Twelve label rows: six of the header and six per-lane rows up to "Lap times:". Each label is
    // the text before the first ';'.
    for (int row = 0; row < 12; ++row)
        labels << lines.at(row).section(QLatin1Char(';'), 0, 0);
    QCOMPARE(labels,
        QStringList({ "Raceway: ", "Start condition:", "End condition:", "Winning condition:",
            "Start time:", "Duration:", "Driver name:", "Car:", "Average lap time:", "Fastest lap:",
            "Status: ", "Lap times:" }));
    // The second lane's Finished status writes no cell, so the row ends after the winner's.
    QCOMPARE(lines.at(10), QStringLiteral("Status: ;Winner"));
    // Two sectors: blocks of three columns, no third sector.
    QCOMPARE(lines.at(11),
        QStringLiteral("Lap times:;Lap time;Sector 1;Sector 2;Lap time;Sector 1;Sector 2"));
}

// Names that a spreadsheet program would split at a comma or run on into the next cells from
// their first quote, were they written as they stand; the default time format's quotes make
// each time a quoted text.
void TestRaceToCsvWriter::spreadsheetShowsEachCellAsStored()
{
    CRace race;
    fillRace(race, 2, 1);
    // A name with quotes, a car with quotes and a name with a comma; the writer must quote and
    // escape them so each stays one cell.
    race.getRaceMemberObject(0)->setDriver(storedDriver(1, QStringLiteral("\"Blitz\" Schulz")));
    race.getRaceMemberObject(0)->setCar(storedCar(1, QStringLiteral("BMW \"M1\"")));
    race.getRaceMemberObject(1)->setDriver(storedDriver(2, QStringLiteral("Meier, Hans")));
    CProgramSettings settings;
    // A default CProgramSettings gives the default time format, whose cells are expected as
    // "01:05:432" with a tab inside quotes.
    QVERIFY(CRaceToCsvWriter::writeResultSheet(&race, settings, QStringLiteral("race.csv")));

    // sheetCells splits the file the way a spreadsheet program reads it, removing the quoting, so
    // cells come back as stored.
    const std::optional<QVector<QStringList>> cells = sheetCells(QStringLiteral("race.csv"));
    QVERIFY(cells);
    // Rows 6 to 8 are the driver, car and average rows after the six header rows.
    QCOMPARE(cells->mid(6, 3),
        (QVector<QStringList> { { "Fahrername:", "\"Blitz\" Schulz", "Meier, Hans" },
            { "Fahrzeug:", "BMW \"M1\"", "Renner" },
            { "Durchschnittszeit:", "01:05:432\t", "01:10:001\t" } }));
}

void TestRaceToCsvWriter::showsLapsWithoutPenaltyLaps()
{
    CRace race;
    fillRace(race, 2, 1);
    CRaceMember *bert = race.getRaceMemberObject(1);
    // Eleven laps of 1000 ms in sector 1 follow the 70001 ms lap, twelve laps in all.
    for (int lap = 0; lap < 11; ++lap)
        bert->addLap(lapOfSectors(1000, 1000, 0, 0), 0);
    bert->addLapPenalty(2);
    CRaceToCsvWriter sheet;
    // A format string can also be set directly, without going through a settings code.
    sheet.setTimeFormat(QStringLiteral("millisecOnly"));
    sheet.fillFromRace(&race);
    QVERIFY(sheet.write(QStringLiteral("race.csv")));

    // Twelve laps less two penalty laps: lap rows 1 to 10.
    const QStringList lines = linesOf(fileBytes(QStringLiteral("race.csv")));
    QCOMPARE(lines.size(), 12 + 10);
    // The first lane's column in row 10 is " ", since that lane has only two laps.
    QCOMPARE(lines.last(), QStringLiteral("10; ;1000"));
}

void TestRaceToCsvWriter::raceWayWithoutLanesGivesLabelsOnly()
{
    CRace race;
    // With no lanes, both members are still added, but no lane columns are laid out.
    fillRace(race, 0, 1);
    // The race is given to both the constructor and fillFromRace; the test checks only the written
    // result.
    CRaceToCsvWriter sheet(&race);
    sheet.fillFromRace(&race);
    QVERIFY(sheet.write(QStringLiteral("race.csv")));

    // Only the labels are written, one per line, with no separator and no cells after them.
    QCOMPARE(fileBytes(QStringLiteral("race.csv")),
        (header
            + QStringLiteral("Fahrername:\nFahrzeug:\nDurchschnittszeit:\n"
                             "Schnellste Rundenzeit:\nStatus:\nRundenzeiten:\n"))
            .toLatin1());
}

void TestRaceToCsvWriter::writesInTheSettingsTimeFormat()
{
    CRace race;
    fillRace(race, 2, 1);
    CProgramSettings settings;
    settings.setStorageCsvTimeFormat(4);
    QVERIFY(CRaceToCsvWriter::writeResultSheet(&race, settings, QStringLiteral("race.csv")));
    QCOMPARE(
        linesOf(fileBytes(QStringLiteral("race.csv"))).at(12), QStringLiteral("1;65432;70001"));
}

void TestRaceToCsvWriter::reportsASheetItCannotWrite()
{
    CRace race;
    fillRace(race, 2, 1);
    // The failure is logged twice, first by the CSV writer that cannot open the file and then by
    // writeResultSheet naming the path.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^CCsvWriter::write: cannot"));
    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression("^CRaceToCsvWriter::writeResultSheet: the result "
                           "sheet could not be written to no/such/folder/"));
    // The folder is not created, so the sheet goes nowhere and the call returns false.
    QVERIFY(!CRaceToCsvWriter::writeResultSheet(
        &race, CProgramSettings(), QStringLiteral("no/such/folder/race.csv")));
}

void TestRaceToCsvWriter::fallbackSheetGoesToTheFirstFolderThatTakesItWhole_data()
{
    // folders are tried in order, diskFull limits written file size during the write, taking is
    // the index of the folder expected to hold the sheet or -1 for none, and reasons are the
    // expected refusal texts.
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<int>("taking");
    QTest::addColumn<QStringList>("reasons");

    const QString noSpace = QStringLiteral("kein Platz frei");
    const QString noPermission = QStringLiteral("keine Berechtigung zum Schreiben");
    QTest::newRow("the first") << QStringList { "data", "home" } << false << 0 << QStringList {};
    QTest::newRow("the first, made as it is missing")
        << QStringList { "data/Tempovik", "home" } << false << 0 << QStringList {};
    // "blocker" is made as a plain file below, so no folder of that name can be made or written.
    QTest::newRow("the next where a file has the first one's name")
        << QStringList { "blocker", "home" } << false << 1 << QStringList {};
    QTest::newRow("the next where the first refuses writing")
        << QStringList { "readonly", "home" } << false << 1 << QStringList {};
    // In this row every folder fails: the read-only one for lack of permission, and the others for
    // lack of space under the size limit.
    QTest::newRow("none, each with its reason")
        << QStringList { "readonly", "home", "tmp" } << true << -1
        << QStringList { noPermission, noSpace, noSpace };
}

// Each folder is tried in turn; no folder keeps a part of the sheet, and when none takes it,
// each one tried is named with its reason.
void TestRaceToCsvWriter::fallbackSheetGoesToTheFirstFolderThatTakesItWhole()
{
    QFETCH(QStringList, folders);
    QFETCH(bool, diskFull);
    QFETCH(int, taking);
    QFETCH(QStringList, reasons);
    CRace race;
    fillRace(race, 2, 1);
    QStringList paths;
    // Absolute paths, since the refusals name them and placement.path is built from them.
    for (const QString &folder : qAsConst(folders))
        paths << QDir::current().absoluteFilePath(folder);
    // "data/Tempovik" is left missing on purpose, so its row checks that a missing folder is made.
    for (const char *folder : { "data", "home", "tmp", "readonly" })
        QVERIFY(QDir().mkpath(folder));
    // The temporary QFile creates an empty file named "blocker" and closes it when destroyed at
    // the end of the statement.
    QVERIFY(QFile("blocker").open(QIODevice::WriteOnly));
    const QString readOnly = QDir::current().absoluteFilePath("readonly");
    // The guard makes the folder writable again on every exit, including QSKIP and failed checks,
    // so it can be removed afterwards.
    const auto writableAgain
        = qScopeGuard([&readOnly] { DamagedDatabases::makeWritable(readOnly); });
    if (!DamagedDatabases::makeReadOnly(readOnly))
        QSKIP("this user writes into read-only folders and cannot make one immutable");
    // Each folder that fails says so in the log.
    for (int failed = 0; failed < (taking == -1 ? folders.size() : taking); ++failed)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^C\\w+::write\\w*: cannot"));

    // The name holds the second of the write, which may turn while the folders are tried.
    const QString nameBefore = CRaceToCsvWriter::defaultFileName(race);
    CRaceToCsvWriter::Placement placement;
    {
        // The size limit lives only inside this block, so it covers the write attempts and nothing
        // the checks below do.
        std::unique_ptr<CFileSizeLimit> full;
        if (diskFull)
            full = std::make_unique<CFileSizeLimit>(100);
        // No time is passed here, so the file name is stamped with the current second at the time
        // of the write.
        placement = CRaceToCsvWriter::writeResultSheetIntoFirst(paths, &race, CProgramSettings());
    }

    // With no placement there is no name to read back, so the name taken before the write is used
    // to check that every folder stays empty.
    const QString name
        = placement.path.isEmpty() ? nameBefore : QFileInfo(placement.path).fileName();
    QVERIFY2(name == nameBefore || name == CRaceToCsvWriter::defaultFileName(race),
        qPrintable(name));
    // The "blocker" entry is skipped: it is a file, not a folder to list.
    for (int folder = 0; folder < folders.size(); ++folder) {
        if (folders.at(folder) == "blocker")
            continue;
        const QStringList left
            = QDir(paths.at(folder)).entryList(QDir::Files | QDir::Hidden | QDir::System);
        // Hidden and system entries are listed too, so a leftover temporary or partial file in any
        // folder fails the test.
        QCOMPARE(left, folder == taking ? QStringList { name } : QStringList {});
    }
    QStringList refusals;
    // Refusals are expected only where reasons are given; in rows where a folder takes the sheet,
    // earlier failures leave placement.refusals empty.
    for (int folder = 0; folder < reasons.size(); ++folder)
        refusals << QDir::toNativeSeparators(paths.at(folder)) + QStringLiteral(": ")
                + reasons.at(folder);
    QCOMPARE(placement.refusals, refusals.join(QStringLiteral("; ")));
    if (taking == -1) {
        QCOMPARE(placement.path, QString());
        return;
    }
    // The sheet must sit in the taking folder under the checked name, with the same bytes as a
    // sheet written to a path given directly.
    QCOMPARE(placement.path, QDir(paths.at(taking)).filePath(name));
    QVERIFY(CRaceToCsvWriter::writeResultSheet(&race, CProgramSettings(), "asked.csv"));
    QCOMPARE(fileBytes(placement.path), fileBytes("asked.csv"));
}

void TestRaceToCsvWriter::sheetOfLongNamesIsWrittenAndCopiedUnderItsNames_data()
{
    QTest::addColumn<QDateTime>("first");
    QTest::addColumn<QDateTime>("second");
    const QDateTime afternoon(QDate(2024, 5, 17), QTime(14, 3, 9));
    // Both writes get the same stamp, so the second needs a numbered name.
    QTest::newRow("a second sheet in the same second") << afternoon << afternoon;
    // 02:30 of summer time, and an hour later 02:30 again, of winter time.
    const QTimeZone berlin("Europe/Berlin");
    // The two times are an hour apart in UTC but both show the same local clock time in Berlin, so
    // the name stamp repeats.
    const QDateTime summerTime(QDate(2024, 10, 27), QTime(0, 30), Qt::UTC);
    QTest::newRow("a second sheet in the hour repeated as summer time ends")
        << summerTime.toTimeZone(berlin) << summerTime.addSecs(3600).toTimeZone(berlin);
}

// Eight drivers of long names would give a file name beyond what a file system takes, and
// the sheet of a race the database refuses would be written nowhere: each name is cut as far as
// needed, and a second sheet of the same name stamp keeps its number, within a name that leaves
// room for the temporary file of a later save.
void TestRaceToCsvWriter::sheetOfLongNamesIsWrittenAndCopiedUnderItsNames()
{
    QFETCH(QDateTime, first);
    QFETCH(QDateTime, second);
    CRace race;
    // fillRace adds two members; the loop adds eight more, each with a name of three repeats, long
    // enough to force cutting.
    fillRace(race, 8, 1);
    for (int lane = 0; lane < 8; ++lane) {
        const QString name = QStringLiteral("Großvater Müller-Lüdenscheidt der %1.").arg(lane);
        race.addRaceMember(storedDriver(lane + 1, name.repeated(3)),
            storedCar(lane + 1, QStringLiteral("Flitzer")));
    }
    const QString folder = QDir::current().absoluteFilePath("data");

    QStringList written;
    // Each write gets its time passed in, so the name stamp does not depend on the clock.
    for (const QDateTime &now : { first, second }) {
        const CRaceToCsvWriter::Placement placement = CRaceToCsvWriter::writeResultSheetIntoFirst(
            { folder }, &race, CProgramSettings(), now);
        QCOMPARE(placement.refusals, QString());
        written << QFileInfo(placement.path).fileName();
    }
    // The second sheet gets the same stamp with number 2.
    QCOMPARE(written,
        (QStringList { CRaceToCsvWriter::defaultFileName(race, first),
            CRaceToCsvWriter::defaultFileName(race, second, 2) }));
    // Sorted listing against both written names: no third file, such as a leftover temporary file,
    // may remain.
    QStringList listed = QDir(folder).entryList(QDir::Files);
    listed.sort();
    QStringList expected = written;
    expected.sort();
    QCOMPARE(listed, expected);
    for (const QString &name : qAsConst(written)) {
        // The limit is in UTF-8 bytes, where the umlauts and ß take two bytes each. The name must
        // still begin with the member names joined by underscores, the long one cut.
        QVERIFY2(name.toUtf8().size() <= LongestRewritableFileName
                && name.contains("_Anna_Bert_Großvater Müller-"),
            qPrintable(name));
    }
    QVERIFY(written.last().endsWith("_2.csv"));
}

TEMPOVIK_TEST(TestRaceToCsvWriter)
#include "tst_racetocsvwriter.moc"
