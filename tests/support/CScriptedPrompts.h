#pragma once

#include "CUiPrompts.h"

#include <QColor>
#include <QStringList>
#include <QVariant>

#include <deque>

// Answers the program's file, folder and colour prompts from a script while it lives, and
// records every request. A request with nothing queued is answered as a cancel.
// Suites that use it link tempovik_dialogs.
class CScriptedPrompts : public CUiPrompts
{
public:
    struct Request
    {
        QString kind; // "open", "save", "folder" or "color"
        QString caption;
        QString dir;
        QString filter;
    };

    CScriptedPrompts() { CUiPrompts::install(this); }
    ~CScriptedPrompts() override { CUiPrompts::install(nullptr); }
    CScriptedPrompts(const CScriptedPrompts &) = delete;
    CScriptedPrompts &operator=(const CScriptedPrompts &) = delete;

    // A file or folder name to answer with; an empty one plays a cancel.
    void queue(const QString &answer) { m_answers.push_back(answer); }
    void queue(const QColor &answer) { m_answers.push_back(answer); }

    const QList<Request> &requests() const { return m_requests; }
    int pendingAnswers() const { return static_cast<int>(m_answers.size()); }

    QString openFileName(QWidget *, const QString &caption, const QString &dir,
                         const QString &filter) override
    {
        return next({ QStringLiteral("open"), caption, dir, filter }).toString();
    }
    QString saveFileName(QWidget *, const QString &caption, const QString &dir,
                         const QString &filter) override
    {
        return next({ QStringLiteral("save"), caption, dir, filter }).toString();
    }
    QString existingDirectory(QWidget *, const QString &caption, const QString &dir) override
    {
        return next({ QStringLiteral("folder"), caption, dir, QString() }).toString();
    }
    QColor color(QWidget *, const QColor &, const QString &title) override
    {
        const QVariant answer = next({ QStringLiteral("color"), title, QString(), QString() });
        return answer.canConvert<QColor>() ? answer.value<QColor>() : QColor();
    }

private:
    QVariant next(const Request &request)
    {
        m_requests.append(request);
        if (m_answers.empty())
            return QVariant();
        const QVariant answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }

    std::deque<QVariant> m_answers;
    QList<Request> m_requests;
};
