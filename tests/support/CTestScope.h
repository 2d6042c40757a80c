#pragma once

#include <QString>
#include <QTemporaryDir>

// One per test case (create in init(), destroy in cleanup()): a fresh temporary working
// directory, and a settings store and a data folder ($XDG_DATA_HOME) that live inside it, so
// no test sees another test's files or settings, nor the user's.
class CTestScope
{
public:
    CTestScope();
    ~CTestScope();
    CTestScope(const CTestScope &) = delete;
    CTestScope &operator=(const CTestScope &) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    // The file the program's own settings store writes to inside this scope.
    QString settingsFilePath() const;

private:
    QTemporaryDir m_dir;
    QString m_previousWorkingDir;
    QByteArray m_previousDataHome;
    QString m_previousSettingsDir;
};
