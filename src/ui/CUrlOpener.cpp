/*
 * Opening goes through instance(), which gives an installed opener if one is set, else a
 * function-local system one that calls QDesktopServices.
 */
#include "CUrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

CUrlOpener *installedOpener = nullptr;

} // namespace

bool CUrlOpener::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

CUrlOpener &CUrlOpener::instance()
{
    static CUrlOpener system;
    return installedOpener ? *installedOpener : system;
}

void CUrlOpener::install(CUrlOpener *opener)
{
    installedOpener = opener;
}
