/*
 * Holds one slot car: texts about the real car and the model, speed class and scale, gear teeth
 * and tyre size, distance driven, ten free text fields, a guest flag and a fuel tank. A car counts
 * as stored once its id is not NotStoredId. The fuel calls only forward to the tank. Serialisation
 * goes through toJson and fromJson and the two stream operators, which cover every member.
 */
#pragma once

#include "CFuelTank.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QJsonObject>
#include <QString>

#include <array>

// The record of one slot car, with its simulated fuel tank held by value.
class CCar
{
public:
    // Marks a car that is not stored in the database.
    static constexpr qint32 NotStoredId = 0;
    // Sizes freeFields and bounds the JSON key loop and the numbered accessors. The stream writes
    // exactly this many strings, so changing it changes the stored stream layout.
    static constexpr int NumberOfFreeFields = 10;

    // Members take the initializers below: a translated placeholder name, unknown for the
    // descriptive texts, scale 24 and id NotStoredId.
    CCar() = default;

    QString getName() const { return name; }
    void setName(const QString &text) { name = text; }
    QString getOriginalManufacturer() const { return originalManufacturer; }
    void setOriginalManufacturer(const QString &text) { originalManufacturer = text; }
    QString getOriginalType() const { return originalType; }
    void setOriginalType(const QString &text) { originalType = text; }
    QString getStartNumber() const { return startNumber; }
    void setStartNumber(const QString &text) { startNumber = text; }
    QString getModelManufacturer() const { return modelManufacturer; }
    void setModelManufacturer(const QString &text) { modelManufacturer = text; }
    qint32 getClass() const { return carClass; }
    void setClass(qint32 value) { carClass = value; }
    qint32 getScale() const { return scale; }
    void setScale(qint32 value) { scale = value; }
    qint32 getId() const { return id; }
    void setId(qint32 value) { id = value; }
    // A default car is not valid. It becomes valid once setId, fromJson or operator>> gives it a
    // nonzero id.
    bool isValid() const { return id != NotStoredId; }
    QString getChassis() const { return chassis; }
    void setChassis(const QString &text) { chassis = text; }
    QString getComment() const { return comment; }
    void setComment(const QString &text) { comment = text; }
    CFuelTank getFuelTank() const { return fuelTank; }
    void setFuelTank(const CFuelTank &tank) { fuelTank = tank; }
    qint32 getDistanceDriven() const { return distanceDriven; }
    void setDistanceDriven(qint32 value) { distanceDriven = value; }
    // Each of these pairs reads or writes one slot of freeFields directly, with no range check,
    // unlike the numbered versions below.
    QString getFreeField0() const { return freeFields[0]; }
    void setFreeField0(const QString &text) { freeFields[0] = text; }
    QString getFreeField1() const { return freeFields[1]; }
    void setFreeField1(const QString &text) { freeFields[1] = text; }
    QString getFreeField2() const { return freeFields[2]; }
    void setFreeField2(const QString &text) { freeFields[2] = text; }
    QString getFreeField3() const { return freeFields[3]; }
    void setFreeField3(const QString &text) { freeFields[3] = text; }
    QString getFreeField4() const { return freeFields[4]; }
    void setFreeField4(const QString &text) { freeFields[4] = text; }
    QString getFreeField5() const { return freeFields[5]; }
    void setFreeField5(const QString &text) { freeFields[5] = text; }
    QString getFreeField6() const { return freeFields[6]; }
    void setFreeField6(const QString &text) { freeFields[6] = text; }
    QString getFreeField7() const { return freeFields[7]; }
    void setFreeField7(const QString &text) { freeFields[7] = text; }
    QString getFreeField8() const { return freeFields[8]; }
    void setFreeField8(const QString &text) { freeFields[8] = text; }
    QString getFreeField9() const { return freeFields[9]; }
    void setFreeField9(const QString &text) { freeFields[9] = text; }
    // Free fields by number; a number outside 0 to 9 reads as empty and changes nothing.
    QString getFreeField(int field) const
    {
        return isFreeField(field) ? freeFields[field] : QString();
    }
    void setFreeField(int field, const QString &text)
    {
        if (isFreeField(field))
            freeFields[field] = text;
    }
    bool isGuest() const { return guest; }
    void setGuest(bool value) { guest = value; }
    qint32 getPinionTeeth() const { return pinionTeeth; }
    void setPinionTeeth(qint32 value) { pinionTeeth = value; }
    qint32 getSpurGearTeeth() const { return spurGearTeeth; }
    void setSpurGearTeeth(qint32 value) { spurGearTeeth = value; }
    qint32 getTyreDiameter() const { return tyreDiameter; }
    void setTyreDiameter(qint32 value) { tyreDiameter = value; }

    // The percentage is read from and written to the tank; the car keeps no fuel state of its own.
    int getFuelPercent() const { return fuelTank.getLevelPercent(); }
    void setFuelPercent(int percent) { fuelTank.setLevelPercent(percent); }
    // A CFuelTank::State.
    int consumeFuel(quint32 lapTimeMs) { return fuelTank.consumeLap(lapTimeMs); }
    void addFuel(double amount) { fuelTank.addFuel(amount); }

    // Writes every member under a fixed key, with the free fields as freeField0 to freeField9.
    QJsonObject toJson() const;
    // A missing key reads as 0, an empty text or false, not as the default of a new car.
    static CCar fromJson(const QJsonObject &object);

    // Friends, so the stream operators can reach the private members in their fixed order.
    friend QDataStream &operator<<(QDataStream &stream, const CCar &car);
    friend QDataStream &operator>>(QDataStream &stream, CCar &car);

private:
    // For example, -1 and 10 both fail, since the array holds indices 0 to 9.
    static bool isFreeField(int field) { return field >= 0 && field < NumberOfFreeFields; }

    // Translated when the car is constructed, so a default car's name follows the interface
    // language in effect at that moment.
    QString name = QCoreApplication::translate("QObject", "---");
    QString originalManufacturer = QStringLiteral("unknown");
    QString originalType = QStringLiteral("unknown");
    QString startNumber;
    QString modelManufacturer = QStringLiteral("unknown");
    // Speed class: 1 very fast to 5 very slow, 0 not set.
    qint32 carClass = 0;
    // Denominator, 24 for 1:24.
    qint32 scale = 24;
    // Stays 0 until an id is set; see isValid.
    qint32 id = NotStoredId;
    QString chassis = QStringLiteral("unknown");
    QString comment;
    // Held by value, so every copy of a car has its own tank.
    CFuelTank fuelTank;
    // Centimetres, like the lane lengths.
    qint32 distanceDriven = 0;
    // Default-constructed, so all ten fields start empty.
    std::array<QString, NumberOfFreeFields> freeFields;
    bool guest = false;
    qint32 pinionTeeth = 0;
    qint32 spurGearTeeth = 0;
    // Hundredths of a millimetre.
    qint32 tyreDiameter = 0;
};
