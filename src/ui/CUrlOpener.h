#pragma once

class QUrl;

// Hands documents to the system's default application. Replaceable, so that tests record what
// would be opened instead of starting a viewer.
class CUrlOpener
{
public:
    virtual ~CUrlOpener() = default;

    // Whether an application took the document; a missing file or application gives false.
    virtual bool openUrl(const QUrl &url);

    // The opener in use: the system's unless another is installed.
    static CUrlOpener &instance();
    // Installs `opener` (not owned) in place of the system's; nullptr restores it.
    static void install(CUrlOpener *opener);
};
