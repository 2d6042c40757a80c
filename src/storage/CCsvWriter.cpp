#include "CCsvWriter.h"

#include "CsvRecords.h"

#include <QDebug>
#include <QFile>
#include <QTextStream>

CCsvWriter::CCsvWriter() : rows { QStringList() } { }

CCsvWriter::~CCsvWriter() = default;

void CCsvWriter::setCell(int column, int row, const QString &text)
{
    if (column < 0 || row < 0)
        return;
    if (row >= rows.size())
        addRows(row + 1 - rows.size());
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
    setCell(column, row, QString::number(value, 'g', 6));
}

void CCsvWriter::setCell(int column, int row, bool value)
{
    setCell(column, row, value ? tr("ja") : tr("nein"));
}

void CCsvWriter::setCell(int column, int row, const QTime &time, const QString &format)
{
    if (format == QLatin1String("millisecOnly"))
        setCell(column, row, time.isValid() ? time.msecsSinceStartOfDay() : 0);
    else
        setCell(column, row, time.toString(format));
}

bool CCsvWriter::hasRow(int row) const
{
    return row >= 0 && row < rows.size();
}

bool CCsvWriter::hasCell(int row, int column) const
{
    return hasRow(row) && column >= 0 && column < rows.at(row).size();
}

void CCsvWriter::setFileName(const QString &fileName)
{
    this->fileName = fileName;
}

bool CCsvWriter::write(const QString &fileName)
{
    setFileName(fileName);
    return write();
}

bool CCsvWriter::write()
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        qWarning().noquote() << "CCsvWriter::write: cannot open" << fileName << ":"
                             << file.errorString();
        return false;
    }
    QTextStream stream(&file);
    stream.setCodec("ISO 8859-1");
    for (const QStringList &row : qAsConst(rows)) {
        QStringList cells;
        for (const QString &cell : row)
            cells << CsvRecords::encodeField(cell);
        stream << cells.join(QLatin1Char(';')) << '\n';
    }
    stream.flush();
    file.close();
    if (stream.status() == QTextStream::Ok && file.error() == QFileDevice::NoError)
        return true;
    qWarning().noquote() << "CCsvWriter::write: cannot write" << fileName << ":"
                         << file.errorString();
    return false;
}

void CCsvWriter::addRows(int count)
{
    for (int added = 0; added < count; ++added)
        rows.append(QStringList());
}

void CCsvWriter::fillRow(int row, int cellCount)
{
    while (rows.at(row).size() < cellCount)
        rows[row].append(QStringLiteral(" "));
}
