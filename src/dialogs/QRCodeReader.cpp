#include "QRCodeReader.h"

#include <QZXing.h>

QRCodeReader::QRCodeReader()
    // A child, so that it moves into the worker thread with the reader.
    : decoder(new QZXing(this))
{
}

QString QRCodeReader::decode(QZXing &decoder, const QImage &image)
{
    decoder.setDecoder(QZXing::DecoderFormat_QR_CODE);
    decoder.setTryHarderBehaviour(
        QZXing::TryHarderBehaviour_ThoroughScanning | QZXing::TryHarderBehaviour_Rotate);
    // Without try-harder the library finds not even a clean code, and asked for normal and
    // inverted pictures at once it reads only inverted ones: so one pass for each.
    decoder.setTryHarder(true);
    for (const auto filter : { QZXing::SourceFilter_ImageNormal, QZXing::SourceFilter_ImageInverted }) {
        decoder.setSourceFilterType(filter);
        const QString text = decoder.decodeImage(image, -1, -1, false);
        if (!text.isEmpty())
            return text;
    }
    return QString();
}

void QRCodeReader::captureQrCode()
{
    stopped = false;
    emit frameWanted();
}

void QRCodeReader::stop()
{
    stopped = true;
}

void QRCodeReader::processImage(const QImage &image)
{
    // Pictures still on their way when a reading ended belong to no reading.
    if (stopped)
        return;
    const QString text = decode(*decoder, image);
    if (text.isEmpty()) {
        if (!stopped)
            emit frameWanted();
        return;
    }
    // A reading the user ended while this picture was decoded reports nothing, so its code
    // cannot end the next reading.
    if (!stopped.exchange(true))
        emit resultAvailable(text);
}
