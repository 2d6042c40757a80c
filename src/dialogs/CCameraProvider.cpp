/*
 * Lists the system's cameras by description and opens one by description as a CCameraFrameSource.
 * While a provider is installed, instance() returns it; otherwise it returns the built-in system
 * provider.
 */
#include "CCameraProvider.h"

#include "CCameraFrameSource.h"

#include <QCameraInfo>

namespace {

// Set by install and not owned; nullptr means the system's cameras.
CCameraProvider *installedProvider = nullptr;

} // namespace

QStringList CCameraProvider::cameraDescriptions()
{
    QStringList descriptions;
    const QList<QCameraInfo> cameras = QCameraInfo::availableCameras();
    for (const QCameraInfo &camera : cameras)
        descriptions << camera.description();
    return descriptions;
}

CQrFrameSource *CCameraProvider::createFrameSource(const QString &description)
{
    QCameraInfo match;
    const QList<QCameraInfo> cameras = QCameraInfo::availableCameras();
    for (const QCameraInfo &camera : cameras) {
        if (camera.description() == description)
            match = camera;
    }
    // A null match means that no camera had that description.
    return match.isNull() ? nullptr : new CCameraFrameSource(match);
}

CCameraProvider &CCameraProvider::instance()
{
    static CCameraProvider system;
    return installedProvider ? *installedProvider : system;
}

void CCameraProvider::install(CCameraProvider *provider)
{
    installedProvider = provider;
}
