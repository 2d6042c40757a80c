#include "CsvImport.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTranslator>

bool CsvImportSteps::isExportedHeader(
    const QStringList &header, const char *context, const std::vector<const char *> &texts)
{
    if (header.size() != int(texts.size()))
        return false;
    const auto readsAs = [&](const std::function<QString(const char *)> &translate) {
        for (size_t column = 0; column < texts.size(); ++column) {
            if (header.at(int(column)) != translate(texts[column]))
                return false;
        }
        return true;
    };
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
        return translated.isEmpty() ? QString::fromUtf8(text) : translated;
    });
}
