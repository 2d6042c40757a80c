/*
 * Converts a car record to and from JSON and to and from a binary data stream. The JSON form
 * writes named keys, so a reader can take them in any order. The stream form writes bare values
 * with no keys, so operator<< and operator>> must list the members in exactly the same order. In
 * both forms the ten free fields sit between the distance driven and the guest flag.
 */
#include "CCar.h"

#include <QJsonValue>

namespace {

// Index 3 gives freeField3; the keys run from freeField0 to freeField9 with no padding, bounded by
// NumberOfFreeFields.
QString freeFieldKey(int index)
{
    return QStringLiteral("freeField%1").arg(index);
}

} // namespace

// The fuel tank is nested as its own JSON object under the key fueltank, so its keys live apart
// from the car's.
QJsonObject CCar::toJson() const
{
    QJsonObject object;
    object.insert(QLatin1String("id"), id);
    object.insert(QLatin1String("name"), name);
    object.insert(QLatin1String("originalManufacturer"), originalManufacturer);
    object.insert(QLatin1String("originalType"), originalType);
    object.insert(QLatin1String("startNumber"), startNumber);
    object.insert(QLatin1String("modelManufacturer"), modelManufacturer);
    // The member carClass is stored under the key class.
    object.insert(QLatin1String("class"), carClass);
    object.insert(QLatin1String("scale"), scale);
    object.insert(QLatin1String("chassis"), chassis);
    object.insert(QLatin1String("comment"), comment);
    object.insert(QLatin1String("fueltank"), fuelTank.toJson());
    object.insert(QLatin1String("distanceDriven"), distanceDriven);
    for (int i = 0; i < NumberOfFreeFields; ++i)
        object.insert(freeFieldKey(i), freeFields[i]);
    object.insert(QLatin1String("isGuest"), guest);
    object.insert(QLatin1String("pinionTeeth"), pinionTeeth);
    object.insert(QLatin1String("spurGearTeeth"), spurGearTeeth);
    object.insert(QLatin1String("tyreDiameter"), tyreDiameter);
    return object;
}

// QJsonValue::toObject gives an empty object when fueltank is absent or is not an object, and that
// empty object is still handed to CFuelTank::fromJson.
CCar CCar::fromJson(const QJsonObject &object)
{
    CCar car;
    car.id = object.value(QLatin1String("id")).toInt();
    car.name = object.value(QLatin1String("name")).toString();
    car.originalManufacturer = object.value(QLatin1String("originalManufacturer")).toString();
    car.originalType = object.value(QLatin1String("originalType")).toString();
    car.startNumber = object.value(QLatin1String("startNumber")).toString();
    car.modelManufacturer = object.value(QLatin1String("modelManufacturer")).toString();
    car.carClass = object.value(QLatin1String("class")).toInt();
    car.scale = object.value(QLatin1String("scale")).toInt();
    car.chassis = object.value(QLatin1String("chassis")).toString();
    car.comment = object.value(QLatin1String("comment")).toString();
    car.fuelTank = CFuelTank::fromJson(object.value(QLatin1String("fueltank")).toObject());
    car.distanceDriven = object.value(QLatin1String("distanceDriven")).toInt();
    for (int i = 0; i < NumberOfFreeFields; ++i)
        car.freeFields[i] = object.value(freeFieldKey(i)).toString();
    car.guest = object.value(QLatin1String("isGuest")).toBool();
    car.pinionTeeth = object.value(QLatin1String("pinionTeeth")).toInt();
    car.spurGearTeeth = object.value(QLatin1String("spurGearTeeth")).toInt();
    car.tyreDiameter = object.value(QLatin1String("tyreDiameter")).toInt();
    return car;
}

// Scale precedes class here, unlike the JSON form; stored streams rely on this order.
QDataStream &operator<<(QDataStream &stream, const CCar &car)
{
    // operator>> reads these same values in this same sequence. Moving a member on one side only
    // would misassign every value after it.
    stream << car.name << car.originalManufacturer << car.originalType << car.startNumber
           << car.modelManufacturer << car.scale << car.carClass << car.id << car.chassis
           << car.comment << car.fuelTank << car.distanceDriven;
    // The free fields go out as ten strings in a row with no count, so the reader relies on the
    // fixed array size.
    for (const QString &field : car.freeFields)
        stream << field;
    return stream << car.guest << car.pinionTeeth << car.spurGearTeeth << car.tyreDiameter;
}

// Overwrites every member of the existing car. The stream's status is not checked here, so the
// caller must look at it after reading.
QDataStream &operator>>(QDataStream &stream, CCar &car)
{
    stream >> car.name >> car.originalManufacturer >> car.originalType >> car.startNumber
        >> car.modelManufacturer >> car.scale >> car.carClass >> car.id >> car.chassis
        >> car.comment >> car.fuelTank >> car.distanceDriven;
    // Bound by reference, so each string is filled in place, fields 0 to 9 in order.
    for (QString &field : car.freeFields)
        stream >> field;
    return stream >> car.guest >> car.pinionTeeth >> car.spurGearTeeth >> car.tyreDiameter;
}
