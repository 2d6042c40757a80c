#pragma once

#include <QImage>
#include <QObject>
#include <QString>

class QCameraViewfinder;

// Still pictures from one camera for the QR code reader. It lives in the GUI thread and takes a
// picture only when asked, so the reader decides the pace and no picture queues up unread.
class CQrFrameSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The camera's description, the name the program settings keep.
    virtual QString description() const = 0;
    virtual bool isAvailable() const = 0;
    // The live picture is shown there; call before start().
    virtual void attachViewfinder(QCameraViewfinder *viewfinder) = 0;

public slots:
    virtual void start() = 0;
    virtual void stop() = 0;
    // Takes one picture as soon as the camera can and hands it over by frameCaptured.
    virtual void requestFrame() = 0;

signals:
    void frameCaptured(const QImage &frame);
};
