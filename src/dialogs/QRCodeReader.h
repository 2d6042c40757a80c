#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <atomic>

class QZXing;

// Decodes camera pictures in a worker thread of its own. A reading asks its frame source for one
// picture at a time: the next one only after the last is decoded, so the worker is idle between
// pictures instead of polling. The reading ends at the first code found or at stop().
class QRCodeReader : public QObject
{
    Q_OBJECT

public:
    QRCodeReader();

    // The text of the QR code in a still picture, or an empty text. Tries normal and inverted
    // pictures, scanning thoroughly and rotated.
    static QString decode(QZXing &decoder, const QImage &image);

signals:
    // Ask the frame source for the next picture.
    void frameWanted();
    void resultAvailable(const QString &text);

public slots:
    // Starts a reading.
    void captureQrCode();
    // Ends the reading; safe to call from any thread.
    void stop();
    // A picture of the frame source; ignored while no reading runs.
    void processImage(const QImage &image);

private:
    std::atomic_bool stopped { true };
    QZXing *decoder;
};
