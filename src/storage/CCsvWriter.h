#pragma once

#include "WholeFile.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

// A sheet of text cells, filled in any order and written as ";"-separated lines in Windows-1252:
// each character of ISO 8859-1 as that writes it, and beside them the signs and letters of
// Western Europe that ISO 8859-1 lacks (€, „, Š, Œ …). A sheet with a character Windows-1252
// lacks, or whose bytes in Windows-1252 the list import would not read back as written, is
// written whole in UTF-8 after a byte-order mark instead (CsvRecords::sheetBytes), so that every
// list comes back as it was written.
// A cell is quoted (inner quotes doubled) where it holds ";", ",", a tab, a quote or a line break
// (CsvRecords::encodeField), so that the list import and a spreadsheet program opening the sheet
// with its default separators show it as one cell, as it is. Every other cell is written exactly
// as it is, so sheets without such cells stay byte for byte what they always were.
class CCsvWriter : public QObject
{
    Q_OBJECT

public:
    CCsvWriter();
    ~CCsvWriter() override;

    void setCell(int column, int row, const QString &text);
    // Without it a string literal would pick the bool overload.
    void setCell(int column, int row, const char *text);
    void setCell(int column, int row, int value);
    void setCell(int column, int row, double value);
    void setCell(int column, int row, bool value);
    // The format "millisecOnly" writes the milliseconds since midnight; any other is a QTime
    // format, and the time in it is set as setTimeText sets it.
    void setCell(int column, int row, const QTime &time, const QString &format);
    // A time as a sheet time format (CProgramSettings::csvTimeFormatString) writes it. The
    // default format frames the time in quotes, with a tab before the closing one, so that
    // spreadsheet programs keep it as text: those quotes are the cell's quoting, not its text, and
    // the cell is written as the format framed it.
    void setTimeText(int column, int row, const QString &text);

    bool hasRow(int row) const;
    bool hasCell(int row, int column) const;
    // The cells in the column of each row that holds half of a UTF-16 pair, which no encoding
    // holds and the sheet holds as "?": given the column of names, the names of the records not
    // written whole.
    QStringList cellsOfRowsNotWrittenWhole(int column) const;
    // Each cell that holds such a half, once, row by row: in a sheet whose only texts
    // beside its labels are names, the names not written whole.
    QStringList cellsNotWrittenWhole() const;

    void setFileName(const QString &fileName);
    // Both write as writeWhole does; false when the file was not written, and the failure goes
    // to `failure` where given.
    bool write(const QString &fileName, FileWriteFailure *failure = nullptr);
    bool write();

    using WriteFailure = FileWriteFailure;
    // Writes the sheet whole or not at all, as writeWholeFile does: an older file of the name
    // stays as it was when the sheet cannot be written. Nothing when it was written; otherwise
    // logged, and no part of the sheet is left behind.
    std::optional<WriteFailure> writeWhole(const QString &fileName) const;

private:
    // The lines of the sheet in the bytes CsvRecords::sheetBytes gives.
    QByteArray encodedSheet() const;
    void addRows(int count);
    void fillRow(int row, int cellCount);

    QList<QStringList> rows;
    QString fileName;
};
