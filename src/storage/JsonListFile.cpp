#include "JsonListFile.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace JsonListFile {

std::optional<QJsonArray> read(const char *caller, const QString &fileName, const QString &key)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        qDebug().noquote() << QLatin1String(caller) << "Json Error:" << error.errorString();
        return std::nullopt;
    }
    const QJsonValue list = document.object().value(key);
    if (!document.isObject() || !list.isArray())
        return std::nullopt;
    return list.toArray();
}

bool write(const char *caller, const QString &fileName, const QString &key, const QJsonArray &list)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qWarning().noquote() << QLatin1String(caller) + QLatin1String(": cannot open") << fileName
                             << ":" << file.errorString();
        return false;
    }
    const QByteArray bytes = QJsonDocument(QJsonObject { { key, list } }).toJson();
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        qWarning().noquote() << QLatin1String(caller) + QLatin1String(": cannot write") << fileName
                             << ":" << file.errorString();
        return false;
    }
    return true;
}

} // namespace JsonListFile
