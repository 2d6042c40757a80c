/*
 * Keeps the sheet as a list of rows of cell texts that grows on demand as cells are set, then
 * encodes each row into one ";"-joined line and hands the whole byte block to writeWholeFile in a
 * single call. Every typed setCell overload ends in the QString one, which pads missing rows and
 * cells before storing the text. The scans for cells not written whole read the same rows, so they
 * see whatever was set before they are called.
 */
#include "CCsvWriter.h"

#include "CsvRecords.h"
#include "WholeFile.h"

#include <algorithm>

// The sheet starts with one empty row, so a writer nobody filled still writes a single line break.
CCsvWriter::CCsvWriter() : rows { QStringList() } { }

CCsvWriter::~CCsvWriter() = default;

void CCsvWriter::setCell(int column, int row, const QString &text)
{
    // Negative coordinates are dropped without growing the sheet.
    if (column < 0 || row < 0)
        return;
    // Example: setting row 3 of a sheet with one row adds 3 + 1 - 1 = 3 rows, so the sheet then
    // has 4.
    if (row >= rows.size())
        addRows(row + 1 - rows.size());
    // Cells left of the one being set are padded by fillRow with a single space each, not left
    // empty.
    if (rows.at(row).size() <= column)
        fillRow(row, column + 1);
    rows[row][column] = text;
}

void CCsvWriter::setCell(int column, int row, const char *text)
{
    setCell(column, row, QString::fromUtf8(text));
}

void CCsvWriter::setCell(int column, int row, int value)
{
    setCell(column, row, QString::number(value));
}

void CCsvWriter::setCell(int column, int row, double value)
{
    // Six significant digits: 1234567.0 is written as "1.23457e+06", while 0.1 stays "0.1".
    setCell(column, row, QString::number(value, 'g', 6));
}

void CCsvWriter::setCell(int column, int row, bool value)
{
    // The words pass through tr, so the text written follows the language that is loaded.
    setCell(column, row, value ? tr("ja") : tr("nein"));
}

void CCsvWriter::setCell(int column, int row, const QTime &time, const QString &format)
{
    // An invalid time writes 0 in the millisecond format; in any other format QTime::toString
    // gives an empty text for it.
    if (format == QLatin1String("millisecOnly"))
        setCell(column, row, time.isValid() ? time.msecsSinceStartOfDay() : 0);
    else
        setTimeText(column, row, time.toString(format));
}

void CCsvWriter::setTimeText(int column, int row, const QString &text)
{
    // Only a frame that is exactly how the sheet quotes its inside is taken for the quoting; a
    // time in any other quotes keeps them as text.
    const QString framed = text.mid(1, text.size() - 2);
    // The size check keeps a text shorter than two characters from being unwrapped. Example: a
    // format that gives a quote, "12:30", a tab and a quote has an inside holding a tab, which
    // encodeField quotes back to exactly that text, so the inside is stored and quoted again on
    // writing.
    const bool quotedByFormat = text.size() >= 2 && CsvRecords::encodeField(framed) == text;
    setCell(column, row, quotedByFormat ? framed : text);
}

bool CCsvWriter::hasRow(int row) const
{
    return row >= 0 && row < rows.size();
}

bool CCsvWriter::hasCell(int row, int column) const
{
    return hasRow(row) && column >= 0 && column < rows.at(row).size();
}

QStringList CCsvWriter::cellsOfRowsNotWrittenWhole(int column) const
{
    QStringList cells;
    for (const QStringList &row : rows) {
        // A row counts once, however many of its cells are not whole; a row shorter than the
        // column gives an empty string through value.
        if (!std::all_of(row.cbegin(), row.cend(), CsvRecords::isWrittenWhole))
            cells << row.value(column);
    }
    return cells;
}

QStringList CCsvWriter::cellsNotWrittenWhole() const
{
    QStringList cells;
    for (const QStringList &row : rows) {
        for (const QString &cell : row) {
            // Duplicates are dropped, and the first-seen order is kept.
            if (!CsvRecords::isWrittenWhole(cell) && !cells.contains(cell))
                cells << cell;
        }
    }
    return cells;
}

void CCsvWriter::setFileName(const QString &fileName)
{
    this->fileName = fileName;
}

// The name is remembered, so a later write() without arguments goes to the same file.
bool CCsvWriter::write(const QString &fileName, FileWriteFailure *failure)
{
    setFileName(fileName);
    return wasWritten(writeWhole(fileName), failure);
}

// Writes to the name of the last setFileName or write(name); the failure itself is not passed on,
// only logged.
bool CCsvWriter::write()
{
    return !writeWhole(fileName);
}

std::optional<CCsvWriter::WriteFailure> CCsvWriter::writeWhole(const QString &fileName) const
{
    return writeWholeFile(fileName, encodedSheet(), "CCsvWriter::write");
}

QByteArray CCsvWriter::encodedSheet() const
{
    QStringList lines;
    for (const QStringList &row : qAsConst(rows)) {
        QStringList cells;
        for (const QString &cell : row)
            cells << CsvRecords::encodeField(cell);
        // Every line, the last one included, ends in "\n"; a row with no cells gives a bare line
        // break.
        lines << cells.join(QLatin1Char(';')) + QLatin1Char('\n');
    }
    return CsvRecords::sheetBytes(lines.join(QString()));
}

void CCsvWriter::addRows(int count)
{
    for (int added = 0; added < count; ++added)
        rows.append(QStringList());
}

void CCsvWriter::fillRow(int row, int cellCount)
{
    // Only grows: a row already longer than cellCount is left as it is.
    while (rows.at(row).size() < cellCount)
        rows[row].append(QStringLiteral(" "));
}
