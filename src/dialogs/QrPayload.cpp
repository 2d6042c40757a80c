/*
 * Writes and reads the QR code text of cars and drivers: the kind's prefix followed by the name,
 * and parsing checks the car prefix before the driver prefix.
 */
#include "QrPayload.h"

#include "CCar.h"
#include "CDriver.h"

QString carQrPayload(const CCar &car)
{
    return qrCodeCarPrefix + car.getName();
}

QString driverQrPayload(const CDriver &driver)
{
    return qrCodeDriverPrefix + driver.getName();
}

QrPayload parseQrPayload(const QString &text)
{
    QrPayload payload;
    if (text.startsWith(qrCodeCarPrefix))
        payload = { QrPayload::Kind::Car, text.mid(qrCodeCarPrefix.size()) };
    else if (text.startsWith(qrCodeDriverPrefix))
        payload = { QrPayload::Kind::Driver, text.mid(qrCodeDriverPrefix.size()) };
    // "<car>" alone leaves an empty name, so it becomes None; text without either prefix keeps the
    // default empty name and None.
    if (payload.name.isEmpty())
        payload.kind = QrPayload::Kind::None;
    return payload;
}
