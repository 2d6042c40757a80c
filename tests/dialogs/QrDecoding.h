#pragma once

#include "QRCodeReader.h"

#include <QImage>
#include <QPainter>
#include <QString>
#include <QZXing.h>

// Reads a QR code the way the program's reader does. The picture gets a white margin first, as
// a printed code has paper around it.
inline QString decodeQrCode(const QImage &picture)
{
    const int margin = picture.width() / 4;
    QImage framed(picture.size() + QSize(2 * margin, 2 * margin), QImage::Format_RGB32);
    framed.fill(Qt::white);
    QPainter(&framed).drawImage(margin, margin, picture);
    QZXing decoder;
    return QRCodeReader::decode(decoder, framed);
}
