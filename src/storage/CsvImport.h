#pragma once

#include "CsvRecords.h"
#include "DetailLog.h"
#include "ListImport.h"
#include "SqlStatements.h"

#include <QBuffer>
#include <QDebug>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace CsvImportSteps {

// Whether the header is the one an export writes from these texts (translated in `context`) in
// either language of the program: the exports write the running language's texts, and a list
// must still read after the user switched languages.
bool isExportedHeader(
    const QStringList &header, const char *context, const std::vector<const char *> &texts);

} // namespace CsvImportSteps

// The list in the file, taken line by line: `acceptsHeader` decides on its first line, `check`
// on each later line; a line without any text is passed over. A list is read in UTF-8 or in
// Windows-1252 as CsvRecords::encodingOf decides, one it leaves to the user in the encoding the
// import was given; one that reads in neither, or is left to a choice not given, is refused,
// the lines that show it kept in the import. Progress follows the bytes taken of all the list
// holds, which are read first, from a pipe as from a file.
// The number of rows stored; -1 for a file that cannot be read, is too large, reads in neither
// encoding (or is left to a choice not given) or has a header that is not accepted; 0 when the
// import was stopped or a row could not be stored.
template<typename Row>
int importCsvList(const QString &fileName, ListImport *import,
    const std::function<bool(const QStringList &header)> &acceptsHeader,
    const std::function<CheckedRecord<Row>(const QStringList &fields)> &check,
    const std::function<bool(const Row &row)> &store, const char *caller)
{
    ListImport unfollowed;
    ListImport &state = import ? *import : unfollowed;
    std::optional<QByteArray> bytes = ListImportSteps::readList(fileName, state, caller);
    if (!bytes)
        return -1;
    const CsvRecords::EncodingCheck found = CsvRecords::encodingOf(*bytes, state.chosenEncoding);
    if (!found.encoding) {
        const QString lineInDoubt = QStringLiteral("line %1 (\"%2\" or \"%3\")")
                                        .arg(QString::number(found.twoReadingsLine),
                                            found.twoReadings.utf8, found.twoReadings.windows1252);
        const QString where = found.twoReadingsLine > 0 && found.utf8Offered
            ? QStringLiteral("reads as UTF-8 and as Windows-1252 alike, first differing on %1, "
                             "and no encoding is chosen")
                  .arg(lineInDoubt)
            : found.twoReadingsLine > 0 && found.utf8ReadingSensible
            ? QStringLiteral("reads whole only as Windows-1252, but %1 reads sensibly as UTF-8 "
                             "too, and no encoding is chosen")
                  .arg(lineInDoubt)
            : found.twoReadingsLine > 0
            ? QStringLiteral("reads whole only as Windows-1252, which makes no sense of %1, and "
                             "no encoding is chosen")
                  .arg(lineInDoubt)
            : found.utf8Line > 0
            ? QStringLiteral("mixes UTF-8, first on line %1, with Windows-1252, first on line %2")
                  .arg(QString::number(found.utf8Line), QString::number(found.unreadableLine))
            : QStringLiteral("is neither UTF-8 nor Windows-1252 throughout, first on line %1")
                  .arg(found.unreadableLine);
        qCWarning(detailLog).noquote() << QStringLiteral("%1: %2 %3; it is not read")
                                              .arg(QLatin1String(caller), fileName, where);
        state.unreadableLine = found.unreadableLine;
        state.utf8Line = found.utf8Line;
        state.twoReadingsLine = found.twoReadingsLine;
        state.twoReadings = found.twoReadings;
        state.utf8Offered = found.utf8Offered;
        state.utf8ReadingSensible = found.utf8ReadingSensible;
        return -1;
    }
    QBuffer list(&*bytes);
    list.open(QIODevice::ReadOnly);
    CsvRecordReader reader(list, *found.encoding);
    const std::optional<QStringList> header = reader.next();
    if (!header || !acceptsHeader(*header))
        return -1;

    const int total = bytes->size();
    int stored = 0;
    const bool complete = runInTransaction(
        [&] {
            int line = 1;
            int linesChecked = 0;
            while (const std::optional<QStringList> fields = reader.next()) {
                ++line;
                if (std::all_of(fields->cbegin(), fields->cend(),
                        [](const QString &field) { return field.isEmpty(); }))
                    continue;
                if (!ListImportSteps::storeOrRefuse(check(*fields), line, store, state, stored))
                    return false;
                if (!ListImportSteps::goOn(state, ++linesChecked, int(reader.bytesRead()), total))
                    return false;
            }
            return true;
        },
        caller);
    return complete ? stored : 0;
}
