/*
 * Writes and reads list files that are a JSON object holding one array under a key, and checks the
 * entries' values against the kinds the lists expect. readJsonList gets the bytes from
 * ListImportSteps::readList, which may refuse them, and parses them only after that.
 * isJsonValueOfKind is the single test that keyOfValueOfOtherKind applies to each key's value.
 */
#include "JsonListFile.h"

#include "WholeFile.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringList>

#include <cmath>
#include <limits>

bool writeJsonList(const QString &fileName, const QString &key, const QJsonArray &list,
    const char *caller, FileWriteFailure *failure)
{
    QJsonObject document;
    document.insert(key, list);
    return wasWritten(
        writeWholeFile(fileName, QJsonDocument(document).toJson(QJsonDocument::Indented), caller),
        failure);
}

std::optional<QJsonArray> readJsonList(
    const QString &fileName, const QString &key, ListImport &import, const char *caller)
{
    const std::optional<QByteArray> bytes = ListImportSteps::readList(fileName, import, caller);
    if (!bytes)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        qDebug().noquote() << QStringLiteral("%1 Json Error:").arg(QLatin1String(caller))
                           << error.errorString();
        return std::nullopt;
    }
    const QJsonValue list = document.object().value(key);
    // For a document that is no object, object() is empty, so the key reads as undefined and fails
    // the array test.
    if (!document.isObject() || !list.isArray())
        return std::nullopt;
    return list.toArray();
}

bool isJsonValueOfKind(const QJsonValue &value, ListValueKind kind)
{
    switch (kind) {
    case ListValueKind::Text:
        return value.isString();
    case ListValueKind::Integer: {
        if (!value.isDouble())
            return false;
        const double number = value.toDouble();
        // A fraction fails the truncation test (3.5), NaN never equals itself, and 3e10 or
        // infinity fail the range.
        return std::trunc(number) == number && number >= std::numeric_limits<int>::min()
            && number <= std::numeric_limits<int>::max();
    }
    case ListValueKind::Number:
        return value.isDouble();
    case ListValueKind::Flag:
        return value.isBool();
    }
    // Reached only for a kind value outside the enumerators.
    return false;
}

QString keyOfValueOfOtherKind(
    const QJsonObject &entry, const std::vector<std::pair<QString, ListValueKind>> &keys)
{
    for (const auto &key : keys) {
        const QStringList path = key.first.split(QLatin1Char('.'));
        // Only a key with exactly one dot looks inside a nested object; a non-object under "outer"
        // reads as undefined, and so does its inner key.
        const QJsonValue value = path.size() == 2
            ? entry.value(path.first()).toObject().value(path.last())
            : entry.value(key.first);
        // Undefined means the key is absent, which is accepted rather than reported.
        if (!value.isUndefined() && !isJsonValueOfKind(value, key.second))
            return key.first;
    }
    return QString();
}
