#pragma once

#include "CsvRecords.h"

#include <QBuffer>
#include <QFile>
#include <QStringList>

#include <optional>

// A sheet's records as the program's list import reads its bytes, in whichever encoding it finds
// them, each with its fields joined by ";" again; "(no file)" or "(in no one encoding)" where none
// is read. The suite must link the storage library.
inline QStringList sheetRecords(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return { QStringLiteral("(no file)") };
    QByteArray bytes = file.readAll();
    const std::optional<CsvRecords::Encoding> encoding = CsvRecords::encodingOf(bytes).encoding;
    if (!encoding)
        return { QStringLiteral("(in no one encoding)") };
    QBuffer sheet(&bytes);
    sheet.open(QIODevice::ReadOnly);
    CsvRecordReader reader(sheet, *encoding);
    QStringList records;
    while (const std::optional<QStringList> record = reader.next())
        records << record->join(QLatin1Char(';'));
    return records;
}
