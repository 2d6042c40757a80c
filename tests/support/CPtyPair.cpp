#include "CPtyPair.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>

CPtyPair::CPtyPair() = default;

CPtyPair::~CPtyPair()
{
    stop();
}

void CPtyPair::stop()
{
    if (m_socat.state() != QProcess::NotRunning) {
        m_socat.terminate();
        if (!m_socat.waitForFinished(3000)) {
            m_socat.kill();
            m_socat.waitForFinished(3000);
        }
    }
    // A socat that was killed leaves its links behind, and a new one would not make them.
    QFile::remove(programEnd());
    QFile::remove(deviceEnd());
}

QString CPtyPair::programEnd() const
{
    return m_dir.filePath(QStringLiteral("program"));
}

QString CPtyPair::deviceEnd() const
{
    return m_dir.filePath(QStringLiteral("device"));
}

bool CPtyPair::start(int timeoutMs)
{
    if (!m_dir.isValid())
        return false;
    m_socat.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_socat.start(QStringLiteral("socat"),
                  { QStringLiteral("pty,raw,echo=0,link=%1").arg(programEnd()),
                    QStringLiteral("pty,raw,echo=0,link=%1").arg(deviceEnd()) });
    if (!m_socat.waitForStarted(timeoutMs))
        return false;
    // socat prints nothing when it is ready; the links appear once both ends are open.
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (QFileInfo::exists(programEnd()) && QFileInfo::exists(deviceEnd()))
            return true;
        if (m_socat.waitForFinished(20))
            return false;
    }
    return false;
}
