/*
 * Converts a driver to and from JSON and a binary data stream. The stream writes the name before
 * the id, and operator>> must read them back in that order.
 */
#include "CDriver.h"

#include <QJsonValue>

QJsonObject CDriver::toJson() const
{
    QJsonObject object;
    object.insert(QLatin1String("id"), id);
    object.insert(QLatin1String("name"), name);
    return object;
}

CDriver CDriver::fromJson(const QJsonObject &object)
{
    CDriver driver;
    // A missing or non-numeric id reads as 0, which is NotStoredId, so such a driver counts as not
    // stored.
    driver.id = object.value(QLatin1String("id")).toInt();
    driver.name = object.value(QLatin1String("name")).toString();
    return driver;
}

QDataStream &operator<<(QDataStream &stream, const CDriver &driver)
{
    return stream << driver.name << driver.id;
}

QDataStream &operator>>(QDataStream &stream, CDriver &driver)
{
    return stream >> driver.name >> driver.id;
}
