#pragma once

#include <QString>

class CCar;
class CDriver;

// The text a printed QR code carries: a prefix naming the kind, directly followed by the name of
// the car or driver. Sheets write it and every window that reads codes interprets it here, so
// writer and readers cannot drift apart.
inline const QString qrCodeCarPrefix = QStringLiteral("<car>");
inline const QString qrCodeDriverPrefix = QStringLiteral("<drv>");

struct QrPayload
{
    enum class Kind
    {
        None, // nothing the program can use: ignore it without a message
        Car,
        Driver,
    };

    Kind kind = Kind::None;
    QString name;
};

QString carQrPayload(const CCar &car);
QString driverQrPayload(const CDriver &driver);

// Prefixes are case-sensitive. A prefix without a name names nothing and gives Kind::None.
QrPayload parseQrPayload(const QString &text);
