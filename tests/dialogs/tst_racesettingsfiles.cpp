/*
 * Tests exporting and importing race settings files through the race settings dialog, with every
 * file name fed in from a CScriptedPrompts queue instead of a user. init builds a new CTestScope
 * and prompt script before each test function, and cleanup drops them again, so each test starts
 * from new ones. A test queues a name, clicks the dialog's export or import button, then checks
 * the written bytes, the dialog's snapshot of its controls, the recorded prompt requests and the
 * message boxes that a CModalDriver answered. Failure cases cap how much a write may take with
 * CFileSizeLimit, or lower the rights with COrdinaryUserRights, for the span of a single click.
 */
#include "CFileSizeLimit.h"
#include "CModalDriver.h"
#include "COrdinaryUserRights.h"
#include "CScriptedPrompts.h"
#include "CTempovikRaceSettings.h"
#include "CTestScope.h"
#include "CWritePlace.h"
#include "RaceSettingsControls.h"
#include "RecordFixtures.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

#include <memory>
#include <optional>

using namespace RaceSettingsControls;

namespace {

// Labels passed to button() to find the dialog's buttons, with the mnemonic ampersand included.
const QString ExportButton = QStringLiteral("&Exportieren");
const QString ImportButton = QStringLiteral("&Importieren");

// QVERIFY in this helper returns only from the helper: a failed open marks the test failed, but
// the calling test goes on. The QFile destructor closes the file, so the content is on disk before
// the caller reads it.
void writeFile(const QString &fileName, const QByteArray &content)
{
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A file that cannot be opened gives an empty array, so a missing file compares equal to an empty
// one.
QByteArray settingsFileBytes(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads the key back in INI format. toInt gives 0 when the group or key is absent, so a failed
// write cannot pass for 3 or 25.
int storedLaps(const QString &fileName)
{
    return QSettings(fileName, QSettings::IniFormat)
        .value(QStringLiteral("DefaultRaceSettings/numberOfLaps"))
        .toInt();
}

} // namespace

// Race settings files (".rsf") written and read through the dialog, with file names from
// the program's prompts.
class TestRaceSettingsFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void exportThenImportReproducesEveryControl();
    void exportedFileHoldsTheControlsAndANewObjectsRecords();
    void typedNameWithoutSuffixGainsRsf_data();
    void typedNameWithoutSuffixGainsRsf();
    void existingFileBehindTheAddedSuffixIsReplacedOnlyWhenConfirmed_data();
    void existingFileBehindTheAddedSuffixIsReplacedOnlyWhenConfirmed();
    void exportIsWrittenOrToldWhyNot_data();
    void exportIsWrittenOrToldWhyNot();
    void exportNotTakenWholeLeavesTheOlderFile_data();
    void exportNotTakenWholeLeavesTheOlderFile();
    void failedImportWarnsAndKeepsTheControls_data();
    void failedImportWarnsAndKeepsTheControls();
    void keysMissingFromAFileTakeTheirReadDefaults();
    void cancelledPromptsChangeNothing();

private:
    // Made anew in init for each test function; every file a test writes is named through its
    // filePath.
    std::unique_ptr<CTestScope> scope;
    // Holds the names handed to the file prompts and records each prompt request.
    std::unique_ptr<CScriptedPrompts> prompts;
};

void TestRaceSettingsFiles::init()
{
    scope = std::make_unique<CTestScope>();
    prompts = std::make_unique<CScriptedPrompts>();
}

void TestRaceSettingsFiles::cleanup()
{
    // Released in the reverse order of their creation in init.
    prompts.reset();
    scope.reset();
}

void TestRaceSettingsFiles::exportThenImportReproducesEveryControl()
{
    // Feature flags are combined as bits. The same set is used again for the second settings
    // object, so the dialog offers the same controls both times.
    const int features = ControlUnit | PowerOff | RaceEndOutput;
    CRaceSettings settings = onRaceway(features, raceSettingsWithEveryFieldApart());
    CTempovikRaceSettings dialog(&settings);
    // Taken before the export: this is what the import must restore.
    const QMap<QString, QString> exported = snapshot(dialog);
    const QString fileName = scope->filePath(QStringLiteral("meeting.rsf"));
    prompts->queue(fileName);
    button(dialog, ExportButton)->click();

    CRaceSettings other = onRaceway(features);
    dialog.setRace(&other);
    // Makes sure the final comparison cannot pass just because the controls never changed.
    QVERIFY(snapshot(dialog) != exported);
    // The same name is queued again, this time for the open prompt.
    prompts->queue(fileName);
    button(dialog, ImportButton)->click();
    QCOMPARE(snapshot(dialog), exported);

    // The export and the import each ask exactly once, save first and open second.
    QCOMPARE(prompts->requests().size(), 2);
    const CScriptedPrompts::Request save = prompts->requests().at(0);
    const CScriptedPrompts::Request open = prompts->requests().at(1);
    QCOMPARE(save.kind, QStringLiteral("save"));
    QCOMPARE(save.caption, QStringLiteral("Renneinstellungen exportieren ..."));
    QCOMPARE(open.kind, QStringLiteral("open"));
    QCOMPARE(open.caption, QStringLiteral("Renneinstellungen importieren ..."));
    for (const CScriptedPrompts::Request &request : prompts->requests())
        QCOMPARE(request.filter, QStringLiteral("Renneinstellungen (*.rsf)"));
    // The save prompt proposes a dated name ending in "_Renneinstellungen.rsf". The proposal is
    // printed when it does not match.
    QVERIFY2(CScriptedPrompts::proposedDated(save.dir, "_Renneinstellungen.rsf"),
        qPrintable(save.dir));
    // The open prompt gets no proposed folder or name.
    QVERIFY(open.dir.isEmpty());
}

void TestRaceSettingsFiles::exportedFileHoldsTheControlsAndANewObjectsRecords()
{
    CRaceSettings settings = raceSettingsWithEveryFieldApart();
    // Each slot gets a stored driver with ID 50 plus its slot, so the file's default driver ID can
    // only match a new CDriver if the object's drivers are left out.
    for (int slot = 0; slot < CRaceSettings::NumberOfSlots; ++slot)
        settings.setDriverOfSlot(storedDriver(50 + slot, QStringLiteral("Fahrer")), slot);
    CTempovikRaceSettings dialog(&settings);
    // Changes only the control. The settings object keeps its own lap count.
    perform(dialog, QStringLiteral("numberOfLaps=44"));
    const QString fileName = scope->filePath(QStringLiteral("meeting.rsf"));
    prompts->queue(fileName);
    button(dialog, ExportButton)->click();

    QSettings file(fileName, QSettings::IniFormat);
    // Exactly one top-level group, with no stray keys or sections beside it.
    QCOMPARE(file.childGroups(), QStringList { "DefaultRaceSettings" });
    verifyRaceSettingsGroups(file);
    // The shown value, not the object's; fields without a control as a new object has them.
    QCOMPARE(file.value(QStringLiteral("numberOfLaps")).toInt(), 44);
    QCOMPARE(file.value(QStringLiteral("cuKeyPressesOnPauseAndResume")).toBool(), false);
    QCOMPARE(file.value(QStringLiteral("DefaultDriverList/Driver1ID")).toInt(),
        CDriver().getId());
    // The object still holds 37 after exporting 44, so an export does not write the controls back
    // into the settings.
    QCOMPARE(settings.getNumberOfLaps(), 37);
}

void TestRaceSettingsFiles::typedNameWithoutSuffixGainsRsf_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");

    // A suffix is added only when the typed name has none. "heat.ini" keeps its own suffix, and in
    // "club.v2/heat" only the folder has a dot, so it still gains ".rsf".
    QTest::newRow("no suffix") << "heat"
                               << "heat.rsf";
    QTest::newRow("the suffix") << "heat.rsf"
                                << "heat.rsf";
    QTest::newRow("another suffix") << "heat.ini"
                                    << "heat.ini";
    QTest::newRow("a dot in the folder only") << "club.v2/heat"
                                              << "club.v2/heat.rsf";
}

void TestRaceSettingsFiles::typedNameWithoutSuffixGainsRsf()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);

    // Creates the folder for the "club.v2" row; the export writes into it but does not create it.
    QVERIFY(QDir(scope->path()).mkpath(QStringLiteral("club.v2")));
    CRaceSettings settings;
    CTempovikRaceSettings dialog(&settings);
    prompts->queue(scope->filePath(typed));
    button(dialog, ExportButton)->click();
    QVERIFY(QFile::exists(scope->filePath(written)));
    // The typed name exists on its own only when nothing was appended. Otherwise only the ".rsf"
    // file was made.
    QCOMPARE(QFile::exists(scope->filePath(typed)), typed == written);
}

void TestRaceSettingsFiles::existingFileBehindTheAddedSuffixIsReplacedOnlyWhenConfirmed_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("laps");

    QTest::newRow("replace") << "heat"
                             << "&Ja" << 25;
    QTest::newRow("keep") << "heat"
                          << "&Nein" << 3;
    // An empty answer means the box is closed without pressing a button.
    QTest::newRow("closed without an answer") << "heat" << QString() << 3;
    // The file dialog has asked for the name as typed.
    QTest::newRow("typed with the suffix") << "heat.rsf" << QString() << 25;
}

void TestRaceSettingsFiles::existingFileBehindTheAddedSuffixIsReplacedOnlyWhenConfirmed()
{
    QFETCH(QString, typed);
    QFETCH(QString, answer);
    QFETCH(int, laps);

    // The older file holds 3 laps, so 3 afterwards means it was kept, and 25 means the export of
    // these new settings replaced it.
    const QString existing = scope->filePath(QStringLiteral("heat.rsf"));
    writeFile(existing, "[DefaultRaceSettings]\nnumberOfLaps=3\n");
    CRaceSettings settings;
    CTempovikRaceSettings dialog(&settings);
    CModalDriver driver;
    // The dialog asks only when it appended the suffix itself. A name typed with ".rsf" is
    // replaced without a second question.
    const bool asked = typed != QStringLiteral("heat.rsf");
    // Answers are queued before the click, because the box is modal and would otherwise wait
    // inside click().
    if (asked && answer.isEmpty())
        driver.reject();
    else if (asked)
        driver.clickButton(answer);
    prompts->queue(scope->filePath(typed));
    button(dialog, ExportButton)->click();

    // No box appeared beyond those scripted, and every queued answer was used.
    QVERIFY(driver.unexpected().isEmpty());
    QCOMPARE(driver.pendingAnswers(), 0);
    if (asked) {
        // The question names the file with the suffix added, in native separators.
        QCOMPARE(driver.texts(),
            QStringList { QStringLiteral("Die Datei %1 gibt es schon. Soll sie ersetzt werden?")
                              .arg(QDir::toNativeSeparators(existing)) });
    }
    QCOMPARE(storedLaps(existing), laps);
}

void TestRaceSettingsFiles::exportIsWrittenOrToldWhyNot_data()
{
    // The place and cause columns come from CWritePlace::addRows. It is given, as text, the cause
    // that names the temporary folder in native separators.
    CWritePlace::addRows(
        QStringLiteral("der Ordner für temporäre Dateien %1 nahm die Daten nicht auf")
            .arg(QDir::toNativeSeparators(QDir::tempPath())));
}

// As an ordinary user: the settings are written wherever the user may write their file, and a
// box names why they were not.
void TestRaceSettingsFiles::exportIsWrittenOrToldWhyNot()
{
    QFETCH(WritePlace, place);
    QFETCH(QString, cause);

    CRaceSettings settings = raceSettingsWithEveryFieldApart();
    CTempovikRaceSettings dialog(&settings);
    // A reference export made before any restriction: when the write succeeds, the target must
    // hold exactly these bytes.
    const QString whole = scope->filePath(QStringLiteral("whole.rsf"));
    prompts->queue(whole);
    button(dialog, ExportButton)->click();
    // Sets up the target in the given place with "[Club]\n" as its older content, and skips the
    // row when that place cannot be made on this system.
    const CWritePlace target(scope->path(), place, QStringLiteral("heat.rsf"), "[Club]\n");
    if (!target.isReady())
        QSKIP("this system has no /dev/full");

    CModalDriver driver;
    // The warning box is answered with OK, in case the export fails.
    driver.clickButton(QStringLiteral("OK"));
    prompts->queue(target.fileName());
    {
        // Lowered rights last only until the end of this block, so the assertions below run with
        // the usual rights.
        const COrdinaryUserRights ordinary;
        if (!ordinary.failed().isEmpty())
            QSKIP(qPrintable("root cannot be held to the permissions: " + ordinary.failed()));
        // A full medium takes no settings into the temporary folder either.
        if (!cause.isEmpty()) {
            // Warnings are expected only for rows with a cause. The pattern accepts either of the
            // two sources that may log it.
            QTest::ignoreMessage(QtWarningMsg,
                QRegularExpression(QStringLiteral("^(CTempovikRaceSettings::exportSettings: "
                                                  "cannot|CRaceSettings::saveToFile: )")));
        }
        // The size cap is set only when the place reports positive room, and it ends with the
        // block like the lowered rights.
        std::optional<CFileSizeLimit> medium;
        if (target.room() > 0)
            medium.emplace(target.room());
        button(dialog, ExportButton)->click();
    }

    // Success or failure, no file is left beside the target.
    QCOMPARE(target.filesAdded(), QStringList());
    // On success no box is shown and the bytes equal the reference export.
    if (cause.isEmpty()) {
        QCOMPARE(driver.texts(), QStringList());
        QCOMPARE(target.bytes(), settingsFileBytes(whole));
        return;
    }
    QCOMPARE(driver.titles(), QStringList { QStringLiteral("Renneinstellungen exportieren") });
    QCOMPARE(driver.texts(),
        QStringList { QStringLiteral(
            "Die Renneinstellungen konnten nicht in die Datei %1 geschrieben werden: %2.")
                          .arg(QDir::toNativeSeparators(target.fileName()), cause) });
    // On failure the target keeps the content it had before the click.
    QCOMPARE(target.bytes(), target.older());
}

void TestRaceSettingsFiles::exportNotTakenWholeLeavesTheOlderFile_data()
{
    QTest::addColumn<MediumRoom>("room");

    // Every value whole: only the missing line break tells.
    QTest::newRow("all but its last byte") << MediumRoom::AllButTheLastByte;
    // Every line whole: only the missing key tells.
    QTest::newRow("all but its last line") << MediumRoom::AllButTheLastLine;
    // Each row caps the medium at a share of the reference bytes, measured by bytesTaken.
    QTest::newRow("half of it") << MediumRoom::Half;
    QTest::newRow("none of it") << MediumRoom::None;
}

// Settings exported again under the name of an older file, onto a medium that takes only part of
// them: the user is told, and the older file stays as it was, with no part of the new one beside
// it. Once the medium has room, the file holds the settings alone, no key of the older file.
void TestRaceSettingsFiles::exportNotTakenWholeLeavesTheOlderFile()
{
    QFETCH(MediumRoom, room);

    CRaceSettings settings = raceSettingsWithEveryFieldApart();
    CTempovikRaceSettings dialog(&settings);
    const QString whole = scope->filePath(QStringLiteral("whole.rsf"));
    prompts->queue(whole);
    button(dialog, ExportButton)->click();
    // The settings as a complete write gives them. The cap for this row is derived from these
    // bytes.
    const QByteArray wholeBytes = settingsFileBytes(whole);
    QVERIFY(!wholeBytes.isEmpty());
    const QString fileName = scope->filePath(QStringLiteral("heat.rsf"));
    // The foreign [Club] group lets the final check tell a replaced file from one merged with the
    // older keys.
    const QByteArray older("[Club]\nname=Ringtal\n\n[DefaultRaceSettings]\nnumberOfLaps=3\n");
    writeFile(fileName, older);
    // Hidden files are listed too, so a temporary file left behind by the failed export would show
    // up in the comparison below.
    const QStringList files = QDir(scope->path()).entryList(QDir::Files | QDir::Hidden);

    CModalDriver driver;
    driver.clickButton(QStringLiteral("OK"));
    prompts->queue(fileName);
    // Expected once for the capped export. The later export without a cap must log nothing.
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("^CRaceSettings::saveToFile: .*")));
    {
        // The cap lasts only for this one click.
        const CFileSizeLimit medium(bytesTaken(wholeBytes, room));
        button(dialog, ExportButton)->click();
    }
    QCOMPARE(driver.titles(), QStringList { QStringLiteral("Renneinstellungen exportieren") });
    // The settings are made in a file of the temporary folder first, on a medium as full.
    QCOMPARE(driver.texts(),
        QStringList { QStringLiteral("Die Renneinstellungen konnten nicht in die Datei %1 "
                                     "geschrieben werden: der Ordner für temporäre Dateien %2 "
                                     "nahm die Daten nicht auf.")
                          .arg(QDir::toNativeSeparators(fileName),
                              QDir::toNativeSeparators(QDir::tempPath())) });
    // The older file keeps all its bytes, including the [Club] group.
    QCOMPARE(settingsFileBytes(fileName), older);
    // The same entries as before the export: no partial or temporary file was left.
    QCOMPARE(QDir(scope->path()).entryList(QDir::Files | QDir::Hidden), files);

    // The same name again, without a cap. No box is queued, so any box would count as unexpected.
    prompts->queue(fileName);
    button(dialog, ExportButton)->click();
    QVERIFY(driver.unexpected().isEmpty());
    // Exactly the reference bytes, so nothing of the older file survives.
    QCOMPARE(settingsFileBytes(fileName), wholeBytes);
}

void TestRaceSettingsFiles::failedImportWarnsAndKeepsTheControls_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("message");

    // An empty content means no file is written at all (see the test body), so the named file does
    // not exist.
    QTest::newRow("missing file")
        << QByteArray() << "^CRaceSettings::loadFromFile: .*"
        << "Die Datei %1 konnte nicht gelesen werden. Die Einstellungen bleiben unverändert.";
    QTest::newRow("file without race settings")
        << QByteArray("[display]\nDisplayType=1\n")
        << "^CTempovikRaceSettings::importSettings: .* holds no race settings$"
        << "Die Datei %1 enthält keine Renneinstellungen. Die Einstellungen bleiben unverändert.";
    QTest::newRow("crafted file")
        << QByteArray("[DefaultRaceSettings]\nx=@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)\n")
        << "^CRaceSettings::loadFromFile: refused"
        << "Die Datei %1 enthält Daten, die keine Renneinstellungen sind. Sie wurde nicht geladen.";
    const QString outside = QStringLiteral(
        "Die Datei %1 enthält für %2 einen Wert außerhalb von %3. Sie wurde nicht geladen.");
    // The multi-argument arg fills all three markers in one pass, so the inserted "%1" is kept for
    // the file name that the test body fills in.
    const QString laps = outside.arg("%1", "numberOfLaps", "1 bis 9999");
    const QString endTime = outside.arg("%1", "endTime", "00:00:01 bis 23:59:59");
    // With a lap limit (endType 2), both -5 and 0 lie outside 1 to 9999.
    QTest::newRow("-5 laps") << QByteArray("[DefaultRaceSettings]\nendType=2\nnumberOfLaps=-5\n")
                             << "^CRaceSettings: refused" << laps;
    QTest::newRow("no laps") << QByteArray("[DefaultRaceSettings]\nendType=2\nnumberOfLaps=0\n")
                             << "^CRaceSettings: refused" << laps;
    // A time as the store writes it: its type, then milliseconds since midnight.
    QTest::newRow("an end time of nothing")
        << QByteArray("[DefaultRaceSettings]\nendType=1\n"
                      "endTime=@Variant(\\0\\0\\0\\xf\\0\\0\\0\\0)\n")
        << "^CRaceSettings: refused" << endTime;
    // Hour 25 and minute 61 make no valid time, so the value counts as outside the allowed range.
    QTest::newRow("an invalid end time")
        << QByteArray("[DefaultRaceSettings]\nendType=1\nendTime=25:61:00\n")
        << "^CRaceSettings: refused" << endTime;
}

void TestRaceSettingsFiles::failedImportWarnsAndKeepsTheControls()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, log);
    QFETCH(QString, message);

    const QString fileName = scope->filePath(QStringLiteral("picked.rsf"));
    // Rows with content write it first. The "missing file" row leaves the name unused.
    if (!content.isEmpty())
        writeFile(fileName, content);
    CRaceSettings settings = onRaceway(PowerOff, raceSettingsWithEveryFieldApart());
    CTempovikRaceSettings dialog(&settings);
    // The control values that every failed import must leave as they were.
    const QMap<QString, QString> before = snapshot(dialog);
    CModalDriver driver;
    // Each failure shows exactly one box, answered with OK.
    driver.clickButton(QStringLiteral("OK"));
    prompts->queue(fileName);
    // Each row must log a warning that matches its own pattern.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(log));
    button(dialog, ImportButton)->click();

    QCOMPARE(driver.titles(), QStringList { QStringLiteral("Renneinstellungen importieren") });
    QCOMPARE(driver.texts(), QStringList { message.arg(QDir::toNativeSeparators(fileName)) });
    QCOMPARE(snapshot(dialog), before);
}

void TestRaceSettingsFiles::keysMissingFromAFileTakeTheirReadDefaults()
{
    const QString fileName = scope->filePath(QStringLiteral("short.rsf"));
    // Only two keys are given. In the INI text, "Training\\trainingType" is the key trainingType
    // in the Training subgroup of DefaultRaceSettings.
    writeFile(fileName, "[DefaultRaceSettings]\nendType=2\nTraining\\trainingType=1\n");
    CRaceSettings settings = raceSettingsWithEveryFieldApart();
    CTempovikRaceSettings dialog(&settings);
    CModalDriver driver;
    prompts->queue(fileName);
    button(dialog, ImportButton)->click();
    QVERIFY(driver.unexpected().isEmpty());

    // Pressing Ok writes the controls into the settings object, which is what is compared below.
    button(dialog, QStringLiteral("&Ok"))->click();
    // Expected values: a new object plus the two read keys, plus the fields where reading a
    // missing key gives a different value from a new object, such as 10 laps, a 20.0 tank and
    // pause key presses set to true.
    CRaceSettings expected;
    expected.setEndType(2);
    expected.setTrainingType(1);
    expected.setNumberOfLaps(10);
    CFuelSettings fuel;
    fuel.setTankSize(20.0);
    expected.setFuelSettings(fuel);
    expected.setCuKeyPressesOnPauseAndResume(true);
    verifySameSettings(settings, expected);
}

void TestRaceSettingsFiles::cancelledPromptsChangeNothing()
{
    CRaceSettings settings = raceSettingsWithEveryFieldApart();
    CTempovikRaceSettings dialog(&settings);
    const QMap<QString, QString> before = snapshot(dialog);
    // Any box shown while both prompts end without a name is recorded as unexpected.
    CModalDriver driver;
    button(dialog, ExportButton)->click();
    button(dialog, ImportButton)->click();
    // Both prompts were still requested, even with no name queued.
    QCOMPARE(prompts->requests().size(), 2);
    QCOMPARE(snapshot(dialog), before);
    // No ".rsf" file was written into the test folder.
    QVERIFY(QDir(scope->path()).entryList(QStringList { "*.rsf" }, QDir::Files).isEmpty());
    QVERIFY(driver.unexpected().isEmpty());
}

TEMPOVIK_TEST(TestRaceSettingsFiles)
#include "tst_racesettingsfiles.moc"
