#pragma once

#include <QJsonArray>
#include <QString>

#include <optional>

// The list files of cars, drivers and raceways: one JSON object whose single key holds the
// array of records.

// False, and logged under the caller's name, when the file cannot be written.
bool writeJsonList(
    const QString &fileName, const QString &key, const QJsonArray &list, const char *caller);
// Nothing for a file that cannot be read, is no JSON (logged as "<caller> Json Error: ...") or
// holds no array under the key.
std::optional<QJsonArray> readJsonList(
    const QString &fileName, const QString &key, const char *caller);
