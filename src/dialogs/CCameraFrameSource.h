/*
 * Declares a frame source over one QCamera and its still-image capture, both created as children
 * of the source. requestFrame only records a wish; the picture is taken once the capture is ready
 * and is delivered through the frameCaptured signal of CQrFrameSource.
 */
#pragma once

#include "CQrFrameSource.h"

#include <QCameraImageCapture>
#include <QCameraInfo>

class QCamera;

// A system camera in still-image mode whose pictures stay in memory, never written to files.
class CCameraFrameSource : public CQrFrameSource
{
    Q_OBJECT

public:
    explicit CCameraFrameSource(const QCameraInfo &info, QObject *parent = nullptr);

    QString description() const override;
    bool isAvailable() const override;
    void attachViewfinder(QCameraViewfinder *viewfinder) override;

public slots:
    void start() override;
    void stop() override;
    void requestFrame() override;

private slots:
    void onReadyForCapture(bool ready);
    void onCaptureError(int id, QCameraImageCapture::Error error, const QString &text);

private:
    void captureIfWanted();

    QCameraInfo info;
    QCamera *camera;
    QCameraImageCapture *capture;
    // True while a requested frame has not yet been handed to the capture.
    bool frameWanted = false;
};
