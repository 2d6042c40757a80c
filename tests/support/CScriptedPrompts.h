#pragma once

#include "CUiPrompts.h"
#include "DataFolder.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QVariant>

#include <deque>

// Answers the program's file, folder and colour prompts from a script while it lives, and
// records every request. A request with nothing queued is answered as a cancel.
// Suites that use it link tempovik_dialogs and tempovik_storage.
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
    // The filter the next save prompt answers as the one the user chose; without one the
    // filter chosen first stays.
    void chooseFilter(const QString &filter) { m_chosenFilters.push_back(filter); }

    const QList<Request> &requests() const { return m_requests; }
    // Where a save prompt proposes the file of that name: in the program's data folder.
    static QString proposed(const QString &name) { return QDir(defaultDataFolder()).filePath(name); }
    // Whether a save prompt proposed a file in the data folder named by the date and time
    // ("yyyyMMdd_hhmmss") and then `rest`.
    static bool proposedDated(const QString &dir, const QString &rest)
    {
        static const QRegularExpression dated(QStringLiteral("^\\d{8}_\\d{6}$"));
        const QString name = QFileInfo(dir).fileName();
        return dir == proposed(name) && dated.match(name.left(15)).hasMatch()
            && name.mid(15) == rest;
    }
    int pendingAnswers() const { return static_cast<int>(m_answers.size()); }

    QString openFileName(QWidget *, const QString &caption, const QString &dir,
                         const QString &filter) override
    {
        return next({ QStringLiteral("open"), caption, dir, filter }).toString();
    }
    QString saveFileName(QWidget *, const QString &caption, const QString &dir,
                         const QString &filter, QString *selectedFilter) override
    {
        if (!m_chosenFilters.empty()) {
            *selectedFilter = m_chosenFilters.front();
            m_chosenFilters.pop_front();
        }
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
    std::deque<QString> m_chosenFilters;
    QList<Request> m_requests;
};
