#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>

// Keeps the log lines written while it lives, from any thread; they still reach the test log.
// One at a time; threads that log into it must have ended before it goes.
class LogCapture
{
public:
    LogCapture() : m_previous(qInstallMessageHandler(&LogCapture::keep)) { s_capture = this; }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        s_capture = nullptr;
    }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    bool contains(const QString &text) const
    {
        QMutexLocker locker(&m_mutex);
        return std::any_of(m_lines.cbegin(), m_lines.cend(),
            [&](const QString &line) { return line.contains(text); });
    }

private:
    static void keep(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        {
            QMutexLocker locker(&s_capture->m_mutex);
            s_capture->m_lines.append(message);
        }
        s_capture->m_previous(type, context, message);
    }

    static inline LogCapture *s_capture = nullptr;
    QtMessageHandler m_previous;
    mutable QMutex m_mutex;
    QStringList m_lines;
};
