#include "JsonListFile.h"

#include "DetailLog.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringList>

#include <cmath>
#include <limits>

bool writeJsonList(
    const QString &fileName, const QString &key, const QJsonArray &list, const char *caller)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        qCWarning(detailLog).noquote()
            << QStringLiteral("%1: cannot open").arg(QLatin1String(caller)) << fileName << ":"
            << file.errorString();
        return false;
    }
    QJsonObject document;
    document.insert(key, list);
    const QByteArray bytes = QJsonDocument(document).toJson(QJsonDocument::Indented);
    if (file.write(bytes) == bytes.size() && file.flush())
        return true;
    qCWarning(detailLog).noquote() << QStringLiteral("%1: cannot write").arg(QLatin1String(caller))
                                   << fileName << ":" << file.errorString();
    return false;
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
        return std::trunc(number) == number && number >= std::numeric_limits<int>::min()
            && number <= std::numeric_limits<int>::max();
    }
    case ListValueKind::Number:
        return value.isDouble();
    case ListValueKind::Flag:
        return value.isBool();
    }
    return false;
}

QString keyOfValueOfOtherKind(
    const QJsonObject &entry, const std::vector<std::pair<QString, ListValueKind>> &keys)
{
    for (const auto &key : keys) {
        const QStringList path = key.first.split(QLatin1Char('.'));
        const QJsonValue value = path.size() == 2
            ? entry.value(path.first()).toObject().value(path.last())
            : entry.value(key.first);
        if (!value.isUndefined() && !isJsonValueOfKind(value, key.second))
            return key.first;
    }
    return QString();
}
