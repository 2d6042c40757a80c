#pragma once

#include "CParticipantSummary.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class CCsvWriter;
struct FileWriteFailure;
class QWidget;

// The files the result dialogs write: standings sheets, the heat plan sheet and tournament
// files. A file that cannot be written is reported to the user by name and cause, in a box
// titled as the dialog that wrote it.
class CResultFiles
{
    Q_DECLARE_TR_FUNCTIONS(CResultFiles)

public:
    // Row 0 the headers; then one row per standings row: position, driver, car, laps, driving
    // time, best lap and average time in the sheet time format (StorageCsvTimeFormat), a best
    // lap or average of none left empty, and the points when the headers name an eighth
    // column.
    static void fillStandingsSheet(CCsvWriter &sheet, const QStringList &headers,
        const std::vector<CParticipantSummary> &rows, int csvTimeFormat);

    // Each returns whether the file was written, and warns the user when it was not. The user
    // also hears of names a sheet could not write whole.
    static bool writeSheet(CCsvWriter &sheet, const QString &fileName, QWidget *dialog);
    // Replaces the file only once the whole content is written.
    static bool writeFile(const QByteArray &content, const QString &fileName, QWidget *dialog);

private:
    static bool toldIfNotWritten(
        const std::optional<FileWriteFailure> &failure, const QString &fileName, QWidget *dialog);
};
