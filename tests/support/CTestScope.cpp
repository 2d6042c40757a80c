#include "CTestScope.h"

#include "TempovikSettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>

CTestScope::CTestScope()
    : m_previousWorkingDir(QDir::currentPath())
    , m_previousDataHome(qgetenv("XDG_DATA_HOME"))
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
    qputenv("XDG_DATA_HOME", QFile::encodeName(filePath(QStringLiteral("data"))));
}

CTestScope::~CTestScope()
{
    QDir::setCurrent(m_previousWorkingDir);
    qputenv("XDG_DATA_HOME", m_previousDataHome);
}

QString CTestScope::settingsFilePath() const
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope,
                    TempovikSettings::organisationName(), TempovikSettings::applicationName());
    return store.fileName();
}
