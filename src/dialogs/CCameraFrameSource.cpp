/*
 * Turns one system camera into a source of single still frames for the QR code reader. start and
 * stop run the camera, and each requestFrame asks for one picture, which comes back through
 * frameCaptured as an in-memory image. A request waits in frameWanted until the capture object
 * says it is ready, so a request made while the camera is still starting is served later by
 * onReadyForCapture.
 */
#include "CCameraFrameSource.h"

#include "DetailLog.h"

#include <QCamera>
#include <QCameraImageCapture>
#include <QCameraViewfinder>

CCameraFrameSource::CCameraFrameSource(const QCameraInfo &info, QObject *parent)
    : CQrFrameSource(parent)
    , info(info)
    , camera(new QCamera(info, this))
    , capture(new QCameraImageCapture(camera, this))
{
    camera->setCaptureMode(QCamera::CaptureStillImage);
    capture->setCaptureDestination(QCameraImageCapture::CaptureToBuffer);
    connect(capture, &QCameraImageCapture::readyForCaptureChanged, this,
        &CCameraFrameSource::onReadyForCapture);
    // The capture id is dropped; the reader gets only the image.
    connect(capture, &QCameraImageCapture::imageCaptured, this,
        [this](int, const QImage &frame) { emit frameCaptured(frame); });
    connect(capture, QOverload<int, QCameraImageCapture::Error, const QString &>::of(
                         &QCameraImageCapture::error),
        this, &CCameraFrameSource::onCaptureError);
}

QString CCameraFrameSource::description() const
{
    return info.description();
}

bool CCameraFrameSource::isAvailable() const
{
    return camera->availability() == QMultimedia::Available;
}

void CCameraFrameSource::attachViewfinder(QCameraViewfinder *viewfinder)
{
    camera->setViewfinder(viewfinder);
}

void CCameraFrameSource::start()
{
    camera->start();
}

void CCameraFrameSource::stop()
{
    // Cleared first, so a readiness signal that arrives after stopping starts no capture.
    frameWanted = false;
    camera->stop();
}

void CCameraFrameSource::requestFrame()
{
    // When the capture is not ready yet, the request stays set and onReadyForCapture takes it once
    // readiness is reported.
    frameWanted = true;
    captureIfWanted();
}

void CCameraFrameSource::onReadyForCapture(bool ready)
{
    if (ready)
        captureIfWanted();
}

void CCameraFrameSource::onCaptureError(
    int id, QCameraImageCapture::Error error, const QString &text)
{
    qCWarning(detailLog, "CCameraFrameSource::onCaptureError: capture %d of %s failed (%d): %s", id,
        qPrintable(info.description()), int(error), qPrintable(text));
    // The reader still waits for a picture. The next try waits until the camera reports itself
    // ready again, so a camera that keeps failing is not asked in a tight loop.
    frameWanted = true;
}

void CCameraFrameSource::captureIfWanted()
{
    if (!frameWanted || !capture->isReadyForCapture())
        return;
    // Cleared before capturing, so one request gives one capture call even if readiness is
    // reported again before the picture arrives.
    frameWanted = false;
    capture->capture();
}
