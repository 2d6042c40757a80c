/*
 * Points the working directory, the data folder ($XDG_DATA_HOME) and every QSettings path at a
 * fresh temporary folder for the scope's life, then puts the earlier ones back. The current
 * settings folder is also kept in a file-wide variable, so a scope made inside another scope can
 * hand the outer scope's settings paths back when it ends.
 */
#include "CTestScope.h"

#include "TempovikSettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace {

// The settings folder of the innermost scope alive: QSettings cannot be asked for its paths.
QString scopeSettingsDir;

void useSettingsDir(const QString &settingsDir)
{
    // Both formats and both scopes are redirected, so no settings store, user or system, reaches
    // outside the scope; system stores go into a "system" subfolder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir);
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, settingsDir + "/system");
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, settingsDir + "/system");
    scopeSettingsDir = settingsDir;
}

} // namespace

CTestScope::CTestScope()
    : m_previousWorkingDir(QDir::currentPath())
    , m_previousDataHome(qgetenv("XDG_DATA_HOME"))
    , m_previousSettingsDir(scopeSettingsDir)
{
    if (!m_dir.isValid())
        qFatal("CTestScope: cannot create a temporary directory");
    QDir().mkpath(filePath(QStringLiteral("settings")));
    useSettingsDir(filePath(QStringLiteral("settings")));
    QDir::setCurrent(m_dir.path());
    qputenv("XDG_DATA_HOME", QFile::encodeName(filePath(QStringLiteral("data"))));
}

CTestScope::~CTestScope()
{
    QDir::setCurrent(m_previousWorkingDir);
    qputenv("XDG_DATA_HOME", m_previousDataHome);
    // A scope inside another (a database seed built within a test) hands the settings back.
    if (m_previousSettingsDir.isEmpty())
        scopeSettingsDir.clear();
    else
        useSettingsDir(m_previousSettingsDir);
}

QString CTestScope::settingsFilePath() const
{
    // The store is opened only to ask where it writes, under the names the program itself uses.
    QSettings store(QSettings::NativeFormat, QSettings::UserScope,
                    TempovikSettings::organisationName(), TempovikSettings::applicationName());
    return store.fileName();
}
