/*
 * Lays a race out as cells of a CSV sheet and writes it. fillFromRace sets the race first, then
 * writes the header, the race information and the per-lane blocks, all of which read that race.
 * The row constants fix where each item goes, and the laps start below them. The static helpers
 * build a writer, apply the CSV time format from the program settings and fill it once. They then
 * write it either to a given file or, in writeResultSheetIntoFirst, into the first folder that
 * accepts it under a name that does not collide with an existing file.
 */
#include "CRaceToCsvWriter.h"

#include "CEndCondition.h"
#include "CProgramSettings.h"
#include "CRace.h"
#include "CRaceStart.h"
#include "CWinningCondition.h"
#include "DataFolder.h"
#include "DetailLog.h"
#include "TimeFormats.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <memory>

namespace {

// Rows 0 to 11 hold labels in column 0 and values in the lane columns. Lap n goes to row
// FirstLapRow + n - 1, so lap 1 is row 12.
constexpr int RacewayRow = 0;
constexpr int StartConditionRow = 1;
constexpr int EndConditionRow = 2;
constexpr int WinningConditionRow = 3;
constexpr int StartTimeRow = 4;
constexpr int DurationRow = 5;
constexpr int DriverRow = 6;
constexpr int CarRow = 7;
constexpr int AverageRow = 8;
constexpr int FastestLapRow = 9;
constexpr int StatusRow = 10;
constexpr int LapTimesRow = 11;
constexpr int FirstLapRow = 12;

// Quotes and a tab around the time, so that spreadsheets keep it as text.
const QString DefaultTimeFormat = QStringLiteral("\"mm:ss:zzz\t\"");

} // namespace

CRaceToCsvWriter::CRaceToCsvWriter() : timeFormat(DefaultTimeFormat) { }

CRaceToCsvWriter::CRaceToCsvWriter(CRace *race) : race(race), timeFormat(DefaultTimeFormat) { }

void CRaceToCsvWriter::fillFromRace(CRace *race)
{
    // setRace must come first, because each write step reads the race through this member.
    setRace(race);
    writeHeader();
    writeRaceInfo();
    writeParticipants();
}

void CRaceToCsvWriter::fillInFormatOf(CRace *race, const CProgramSettings &settings)
{
    // The format is set before filling, since time cells are formatted as they are set.
    setTimeFormat(CProgramSettings::csvTimeFormatString(settings.getStorageCsvTimeFormat()));
    fillFromRace(race);
}

bool CRaceToCsvWriter::writeResultSheet(CRace *race, const CProgramSettings &settings,
    const QString &fileName, QStringList *namesNotWrittenWhole, FileWriteFailure *failure)
{
    CRaceToCsvWriter writer;
    writer.fillInFormatOf(race, settings);
    // Taken after filling and before writing, so it lists the names met while laying out the
    // cells.
    if (namesNotWrittenWhole)
        *namesNotWrittenWhole = writer.cellsNotWrittenWhole();
    if (writer.write(fileName, failure))
        return true;
    qCWarning(detailLog).noquote()
        << "CRaceToCsvWriter::writeResultSheet: the result sheet could not be "
           "written to"
        << fileName;
    return false;
}

void CRaceToCsvWriter::writeHeader()
{
    setCell(0, RacewayRow, tr("Rennstrecke:"));
    setCell(1, RacewayRow, race->getRaceSettings().getRaceway().getName());
}

void CRaceToCsvWriter::writeRaceInfo()
{
    const CRaceSettings settings = race->getRaceSettings();
    // The condition objects are built from the settings only for their descriptions, and the
    // unique_ptrs delete them at the end of the method.
    const std::unique_ptr<CRaceStart> start(createRaceStart(settings));
    const std::unique_ptr<CEndCondition> end(createEndCondition(settings, nullptr));
    const std::unique_ptr<CWinningCondition> winning(createWinningCondition(settings, nullptr));

    setCell(0, StartConditionRow, tr("Startbedingung:"));
    setCell(1, StartConditionRow, start->description());
    setCell(0, EndConditionRow, tr("Endebedingung:"));
    setCell(1, EndConditionRow, end->description());
    setCell(0, WinningConditionRow, tr("Siegbedingung:"));
    setCell(1, WinningConditionRow, winning->description());
    setCell(0, StartTimeRow, tr("Startzeit:"));
    // Only the time of day of the start is written; the date is left out.
    setCell(1, StartTimeRow,
        race->getRaceStartTimeAndDate().time().toString(TimeFormats::HoursMinutesSeconds));
    setCell(0, DurationRow, tr("Renndauer:"));
    setCell(1, DurationRow, race->getRaceDuration().toString(TimeFormats::HoursMinutesSeconds));
}

void CRaceToCsvWriter::writeParticipants()
{
    setCell(0, DriverRow, tr("Fahrername:"));
    setCell(0, CarRow, tr("Fahrzeug:"));
    setCell(0, AverageRow, tr("Durchschnittszeit:"));
    setCell(0, FastestLapRow, tr("Schnellste Rundenzeit:"));
    setCell(0, StatusRow, tr("Status:"));
    setCell(0, LapTimesRow, tr("Rundenzeiten:"));

    const CRaceway raceway = race->getRaceSettings().getRaceway();
    const int sectors = raceway.getNumberOfSectors();
    const QString sectorLabels[] = { tr("Sektor 1"), tr("Sektor 2"), tr("Sektor 3") };
    // A single sector needs no columns of its own. A lap has at most three sectors: a larger
    // count, as an imported raceway may carry, must not push the blocks millions of columns
    // apart.
    const int sectorColumns = sectors < 2 ? 0 : std::min(sectors, 3);
    for (int lane = 0; lane < raceway.getNumberOfTracks(); ++lane) {
        // One column per lane, or a lap time column followed by one per sector.
        const int block = sectors < 2 ? lane : lane * (sectorColumns + 1);
        // Column 0 holds the labels, so lane blocks start at column 1. With three sectors,
        // sectorColumns is 3 and each lane takes four columns: lane 0 has its lap time in column 1
        // and sectors in 2 to 4, lane 1 its lap time in 5 and sectors in 6 to 8. With one sector,
        // lane n sits in column n + 1.
        const int column = block + 1;
        // Members are taken by lane index, one per lane of the raceway.
        const CRaceMember member = race->getRaceMember(lane);

        setCell(column, DriverRow, member.getDriver().getName());
        setCell(column, CarRow, member.getCar().getName());
        setTimeCell(column, AverageRow, member.getAverageLapTime());
        setTimeCell(column, FastestLapRow, member.getBestLapTime());
        if (member.getStatus() == CRaceMember::Winner)
            setCell(column, StatusRow, tr("Sieger"));
        setCell(column, LapTimesRow, tr("Rundenzeit"));
        for (int sector = 0; sector < sectorColumns; ++sector)
            setCell(block + 2 + sector, LapTimesRow, sectorLabels[sector]);

        for (int lap = 0; lap < member.getLapCount(); ++lap) {
            const int row = FirstLapRow + lap;
            const CLap driven = member.getLap(lap);
            // Every lane writes the same lap number into column 0 of the row, so that column runs
            // to the longest lap count of any member.
            setCell(0, row, lap + 1);
            setDurationCell(column, row, driven.getDuration());
            // Only the first sectorColumns entries are written, so the sector times a raceway with
            // fewer sectors does not use stay out of the sheet.
            const quint32 sectorTimes[] = { driven.getDurationSector1(),
                driven.getDurationSector2(), driven.getDurationSector3() };
            for (int sector = 0; sector < sectorColumns; ++sector)
                setDurationCell(block + 2 + sector, row, sectorTimes[sector]);
        }
    }
}

void CRaceToCsvWriter::setTimeCell(int column, int row, const QTime &time)
{
    setCell(column, row, time, timeFormat);
}

void CRaceToCsvWriter::setDurationCell(int column, int row, quint32 milliseconds)
{
    // The milliseconds become a time after midnight. For example, 83456 gives 00:01:23.456, which
    // the default format writes as 01:23:456 between the quotes and tab.
    setTimeCell(column, row, QTime(0, 0).addMSecs(int(milliseconds)));
}

CRaceToCsvWriter::Placement CRaceToCsvWriter::writeResultSheetIntoFirst(
    const QStringList &folders, CRace *race, const CProgramSettings &settings, const QDateTime &now)
{
    CRaceToCsvWriter writer;
    // Filled once, then written to each folder in turn until one accepts it.
    writer.fillInFormatOf(race, settings);
    const QString name = defaultFileName(*race, now);
    QStringList refusals;
    for (const QString &folder : folders) {
        const QDir dir(folder);
        std::optional<WriteFailure> failure
            = makeFolder(folder, "CRaceToCsvWriter::writeResultSheetIntoFirst");
        if (!failure) {
            QString path = dir.absoluteFilePath(name);
            // Counts up from 2 until a free name turns up: when the default name exists, copy 2 is
            // tried, then 3, and so on.
            for (int copy = 2; QFileInfo::exists(path); ++copy)
                path = dir.absoluteFilePath(defaultFileName(*race, now, copy));
            failure = writer.writeWhole(path);
            if (!failure)
                return { path, QString() };
        }
        // Reached when either creating the folder or writing the file failed; failure holds that
        // cause.
        refusals << QStringLiteral("%1: %2").arg(
            QDir::toNativeSeparators(dir.absolutePath()), failure->cause());
    }
    // An empty path tells the caller that no folder took the sheet.
    return { QString(), refusals.join(QStringLiteral("; ")) };
}

QStringList CRaceToCsvWriter::fallbackFolders()
{
    // writeResultSheetIntoFirst tries these folders in this order.
    return { defaultDataFolder(), QDir::homePath(), QDir::tempPath() };
}

QString CRaceToCsvWriter::defaultFileName(const CRace &race, const QDateTime &now, int copy)
{
    QStringList parts;
    // One name per lane of the raceway, taken from the member of that lane.
    const int lanes = race.getRaceSettings().getRaceway().getNumberOfTracks();
    for (int lane = 0; lane < lanes; ++lane)
        parts << race.getRaceMember(lane).getDriver().getName();
    if (copy > 1)
        parts << QString::number(copy);
    return datedFileName(parts, QStringLiteral("csv"), now);
}
