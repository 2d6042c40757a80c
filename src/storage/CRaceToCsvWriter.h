#pragma once

#include "CCsvWriter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

class CProgramSettings;
class CRace;

// A finished race laid out as a result sheet: raceway and conditions, start and duration,
// then one block of columns per lane with driver, car, average and fastest lap, the winner
// mark and every lap with its sector times. A writer lays out one race.
class CRaceToCsvWriter : public CCsvWriter
{
    // The sheet's labels have their own translation context, apart from the plain writer's.
    Q_DECLARE_TR_FUNCTIONS(CRaceToCsvWriter)

public:
    CRaceToCsvWriter();
    explicit CRaceToCsvWriter(CRace *race);

    void setRace(CRace *race) { this->race = race; }
    // A QTime format, or "millisecOnly" for plain milliseconds.
    void setTimeFormat(const QString &format) { timeFormat = format; }
    void fillFromRace(CRace *race);

    // Lays the race out in the CSV time format of the settings and writes it to the file.
    // False, and logged, when the sheet could not be written; the caller tells the user, of the
    // failure given to `failure` where asked for. The names it could not write whole go to
    // `namesNotWrittenWhole` where given.
    static bool writeResultSheet(CRace *race, const CProgramSettings &settings,
        const QString &fileName, QStringList *namesNotWrittenWhole = nullptr,
        FileWriteFailure *failure = nullptr);
    // Where a sheet written without asking went: its path, or, when no folder took it, each
    // folder with the reason it gave, joined by "; ".
    struct Placement
    {
        QString path;
        QString refusals;
    };
    // Writes the sheet under its default name at `now` into the first of the folders (created
    // when missing) that takes it whole, beside whatever is there and never over it. A folder
    // that fails on the way keeps no part of it.
    static Placement writeResultSheetIntoFirst(const QStringList &folders, CRace *race,
        const CProgramSettings &settings, const QDateTime &now = QDateTime::currentDateTime());
    // Where a sheet goes that nobody asked for: the data folder, the home folder, the
    // temporary folder.
    static QStringList fallbackFolders();
    // "yyyyMMdd_hhmmss_" and the drivers of the raceway's lanes joined by "_", then, from the
    // second copy of a name on, "_" and the copy's number, then ".csv" (datedFileName: names
    // that would make it too long for a file name are cut).
    static QString defaultFileName(
        const CRace &race, const QDateTime &now = QDateTime::currentDateTime(), int copy = 1);

private:
    // fillFromRace in the CSV time format of the settings.
    void fillInFormatOf(CRace *race, const CProgramSettings &settings);
    void writeHeader();
    void writeRaceInfo();
    void writeParticipants();
    void setTimeCell(int column, int row, const QTime &time);
    void setDurationCell(int column, int row, quint32 milliseconds);

    CRace *race = nullptr;
    QString timeFormat;
};
