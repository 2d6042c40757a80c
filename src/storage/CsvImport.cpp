/*
 * Opens a list file for import, refusing one larger than any list before reading it, and tells
 * whether a CSV header is one an export writes. The header is compared column by column against
 * the given texts, read untranslated, translated in the running language, and through the embedded
 * English catalogue.
 */
#include "CsvImport.h"

#include "DetailLog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTranslator>

bool CsvImportSteps::openList(QFile &file, CsvImport &import, const char *caller)
{
    const QString name = QLatin1String(caller);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(detailLog).noquote() << QStringLiteral("%1: cannot open").arg(name)
                                       << file.fileName() << ":" << file.errorString();
        return false;
    }
    // Known before a byte is read, so a file of any size is refused at once.
    if (file.size() > LargestListFileBytes) {
        qCWarning(detailLog).noquote()
            << QStringLiteral("%1:").arg(name) << file.fileName() << "holds" << file.size()
            << "bytes, more than any list; it is not read";
        import.oversizedFileBytes = file.size();
        return false;
    }
    return true;
}

bool CsvImportSteps::isExportedHeader(
    const QStringList &header, const char *context, const std::vector<const char *> &texts)
{
    // A header with another number of columns matches none of the readings, so no translation is
    // tried.
    if (header.size() != int(texts.size()))
        return false;
    const auto readsAs = [&](const std::function<QString(const char *)> &translate) {
        for (size_t column = 0; column < texts.size(); ++column) {
            if (header.at(int(column)) != translate(texts[column]))
                return false;
        }
        return true;
    };
    // The untranslated texts come first, then the running language; the catalogue is loaded only
    // when both fail.
    if (readsAs([](const char *text) { return QString::fromUtf8(text); })
        || readsAs([context](const char *text) {
               return QCoreApplication::translate(context, text);
           }))
        return true;
    // The English catalogue embedded in the program, whatever language runs.
    QTranslator english;
    if (!english.load(QStringLiteral("Tempovik_en"), QStringLiteral(":/languages/"))) {
        qDebug() << "CsvImportSteps::isExportedHeader: no English catalogue embedded";
        return false;
    }
    return readsAs([&english, context](const char *text) {
        const QString translated = english.translate(context, text);
        // An empty translation means the catalogue lacks that text, which then counts as its own
        // English reading.
        return translated.isEmpty() ? QString::fromUtf8(text) : translated;
    });
}
