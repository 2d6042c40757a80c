/*
 * Decides where race result sheets and tournament files go, and writes the result sheet. The
 * storage approach setting chooses: at 0 a save prompt offers the default name, and any other
 * value builds the path in the storage folder without asking. saveRaceToCsv is the shared writing
 * step, also used by the summary dialog; it turns a writer failure, or names not written whole,
 * into warnings for the user.
 */
#include "CRaceFiles.h"

#include "CProgramSettings.h"
#include "CRace.h"
#include "CRaceToCsvWriter.h"
#include "CSheetMessages.h"
#include "CUiPrompts.h"
#include "WholeFile.h"

#include <QDir>

namespace {

// Qt pattern with zero-padded fields running from year to second, with an underscore between date
// and time, so names sort in time order.
const QString fileDateTime = QStringLiteral("yyyyMMdd_hhmmss");
// Asking for a file name is setting 0; every other value saves into the storage folder.
constexpr int AskForFileName = 0;

QString tournamentFilter()
{
    return CRaceFiles::tr("Wettkampf-Datei (*.tournament)");
}

} // namespace

QString CRaceFiles::defaultTournamentFileName(const QDateTime &now)
{
    return now.toString(fileDateTime) + QStringLiteral("Tournament_.tournament");
}

QString CRaceFiles::inStorageFolder(const CProgramSettings &settings, const QString &fileName)
{
    QString folder = QDir::toNativeSeparators(settings.getStorageDefaultPath());
    // A separator is added only when it is missing, so a folder set with or without a trailing one
    // yields exactly one.
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    return folder + fileName;
}

void CRaceFiles::storeRace(CRace *race, const CProgramSettings &settings, QWidget *parent)
{
    if (!race)
        return;
    const QString defaultName = CRaceToCsvWriter::defaultFileName(*race);
    // Any non-zero approach skips the prompt entirely; an existing file of that name is left to
    // the writer.
    if (settings.getStorageApproach() != AskForFileName) {
        saveRaceToCsv(inStorageFolder(settings, defaultName), race, settings, parent);
        return;
    }
    const QString fileName = CUiPrompts::askSaveFileName(
        parent, tr("Rennen speichern als ..."), defaultName, tr("CSV-Datei (*.csv)"));
    if (!fileName.isEmpty())
        saveRaceToCsv(fileName, race, settings, parent);
}

bool CRaceFiles::saveRaceToCsv(
    const QString &fileName, CRace *race, const CProgramSettings &settings, QWidget *parent)
{
    if (!race)
        return false;
    // Names the writer could not write whole; it fills this list even when the write succeeds.
    QStringList notWrittenWhole;
    FileWriteFailure failure;
    if (!CRaceToCsvWriter::writeResultSheet(race, settings, fileName, &notWrittenWhole, &failure)) {
        CSheetMessages::warnNotWritten(parent, fileName, failure);
        return false;
    }
    // A file written with some names cut still counts as success; the user just gets a second
    // warning.
    if (!notWrittenWhole.isEmpty())
        CSheetMessages::warnNamesNotWrittenWhole(parent, fileName, notWrittenWhole);
    return true;
}

QString CRaceFiles::tournamentFileToStore(const CProgramSettings &settings, QWidget *parent)
{
    const QString defaultName = defaultTournamentFileName();
    // Same rule as for races: only approach 0 asks, and a cancelled prompt yields an empty name
    // for the caller to check.
    if (settings.getStorageApproach() != AskForFileName)
        return inStorageFolder(settings, defaultName);
    return CUiPrompts::askSaveFileName(
        parent, tr("Wettkampf speichern als ..."), defaultName, tournamentFilter());
}

QString CRaceFiles::tournamentFileToLoad(QWidget *parent)
{
    return CUiPrompts::instance().openFileName(
        parent, tr("Wettkampf-Datei zum Laden auswählen"), QString(), tournamentFilter());
}
