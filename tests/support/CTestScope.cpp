#include "CTestScope.h"

#include "TempovikSettings.h"

#include <QDir>
#include <QSettings>

CTestScope::CTestScope()
    : m_previousWorkingDir(QDir::currentPath())
{
    if (!m_dir.isValid())
        qFatal("CTestScope: cannot create a temporary directory");
    QDir().mkpath(filePath(QStringLiteral("settings")));
    const QString settingsDir = filePath(QStringLiteral("settings"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir);
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, settingsDir + "/system");
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, settingsDir + "/system");
    QDir::setCurrent(m_dir.path());
}

CTestScope::~CTestScope()
{
    QDir::setCurrent(m_previousWorkingDir);
}

QString CTestScope::settingsFilePath() const
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope,
                    TempovikSettings::organisationName(), TempovikSettings::applicationName());
    return store.fileName();
}
