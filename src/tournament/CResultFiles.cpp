/*
 * Writes result sheets and files, and tells the user when writing fails. fillStandingsSheet puts
 * the headers in row 0 and one participant per row below, with times in the chosen sheet format.
 * writeSheet and writeFile both pass the write's outcome to toldIfNotWritten, which shows a
 * warning titled after the dialog and returns false when the write failed.
 */
#include "CResultFiles.h"

#include "CCsvWriter.h"
#include "CProgramSettings.h"
#include "CSheetMessages.h"
#include "DurationText.h"
#include "WholeFile.h"

#include <QWidget>

namespace {

// The column of the points cell, which is written only when the headers reach this far.
constexpr int PointsColumn = 7;

} // namespace

void CResultFiles::fillStandingsSheet(CCsvWriter &sheet, const QStringList &headers,
    const std::vector<CParticipantSummary> &rows, int csvTimeFormat)
{
    for (int column = 0; column < headers.size(); ++column)
        sheet.setCell(column, 0, headers.at(column));
    const QString timeFormat = CProgramSettings::csvTimeFormatString(csvTimeFormat);
    const auto time = [&timeFormat](quint32 milliseconds) {
        return DurationText::format(milliseconds, timeFormat);
    };
    // A best or average lap time of 0 is none: its cell stays empty, as the window shows it.
    const auto lapTime = [&time](quint32 milliseconds) {
        return milliseconds == 0 ? QString() : time(milliseconds);
    };
    // Example: seven headers give a size of 7, not above 7, so no points are written; eight
    // headers write the points in column 7.
    const bool withPoints = headers.size() > PointsColumn;
    int line = 1;
    for (const CParticipantSummary &row : rows) {
        sheet.setCell(0, line, row.getPosition());
        sheet.setCell(1, line, row.getDriver().getName());
        sheet.setCell(2, line, row.getCar().getName());
        sheet.setCell(3, line, QString::number(row.getLaps()));
        sheet.setTimeText(4, line, time(row.getDrivingTime()));
        sheet.setTimeText(5, line, lapTime(row.getBestLapTime()));
        sheet.setTimeText(6, line, lapTime(row.getAverageTime()));
        if (withPoints)
            sheet.setCell(PointsColumn, line, QString::number(row.getPoints()));
        ++line;
    }
}

bool CResultFiles::writeSheet(CCsvWriter &sheet, const QString &fileName, QWidget *dialog)
{
    // The warning about names not written whole comes only after a successful write; a failed
    // write returns before it.
    if (!toldIfNotWritten(sheet.writeWhole(fileName), fileName, dialog))
        return false;
    const QStringList notWrittenWhole = sheet.cellsNotWrittenWhole();
    if (!notWrittenWhole.isEmpty())
        CSheetMessages::warnNamesNotWrittenWhole(dialog, fileName, notWrittenWhole);
    return true;
}

bool CResultFiles::writeFile(const QByteArray &content, const QString &fileName, QWidget *dialog)
{
    return toldIfNotWritten(
        writeWholeFile(fileName, content, "CResultFiles::writeFile"), fileName, dialog);
}

// Whether the file was written; the user is told why not.
bool CResultFiles::toldIfNotWritten(
    const std::optional<FileWriteFailure> &failure, const QString &fileName, QWidget *dialog)
{
    if (!failure)
        return true;
    // Without a dialog, the warning box gets an empty title.
    CSheetMessages::warnNotWritten(
        dialog, fileName, *failure, dialog ? dialog->windowTitle() : QString());
    return false;
}
