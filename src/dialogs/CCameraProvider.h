#pragma once

#include <QStringList>

class CQrFrameSource;

// The cameras of the system, as the settings list them and the QR code reader opens them.
// Tests install a provider of their own in place of the system's cameras.
class CCameraProvider
{
public:
    virtual ~CCameraProvider() = default;

    // The descriptions of the cameras present, in the system's order.
    virtual QStringList cameraDescriptions();
    // A source for the camera of that description (the last one when several share it), owned
    // by the caller; nullptr when none has it.
    virtual CQrFrameSource *createFrameSource(const QString &description);

    // The provider in use: the system's cameras unless another is installed.
    static CCameraProvider &instance();
    // Installs `provider` (not owned) in place of the system's cameras; nullptr restores them.
    static void install(CCameraProvider *provider);
};
