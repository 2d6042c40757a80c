#pragma once

#include "CSpeechEngine.h"

#include <QList>
#include <QLocale>
#include <QObject>
#include <QSet>

#include <functional>
#include <memory>

// The one speech engine of the process, lent to one speaker at a time: announcements of
// several lanes follow each other instead of cutting each other off. The engine is made
// when the first text is to be spoken.
class CSpeechChannel : public QObject
{
    Q_OBJECT

public:
    class Speaker
    {
    public:
        virtual void turnGranted() = 0;
        // What `say` began has been spoken.
        virtual void speechFinished() = 0;

    protected:
        ~Speaker() = default;
    };

    // The factory may return null: then no text is spoken.
    using EngineFactory = std::function<std::unique_ptr<CSpeechEngine>()>;

    explicit CSpeechChannel(EngineFactory createEngine);
    ~CSpeechChannel() override;

    // The process's channel, speaking through Qt's text-to-speech module; each `get` is
    // matched by a `release`, and the last release ends the engine.
    static CSpeechChannel *get();
    static void release();

    // The speaker waits in line; `turnGranted` may come before this returns.
    void requestTurn(Speaker *speaker);
    // Ends the speaker's turn, cutting off its speech, or takes it out of the line.
    void endTurn(Speaker *speaker);
    // During its turn only; false when there is no engine. A text the engine cannot speak
    // (no voice for the language, a failure) ends at once; each cause is logged once.
    bool say(Speaker *speaker, const QLocale &locale, const QString &text);
    void stopSpeaking(Speaker *speaker);

private:
    void onEngineFinished(bool spoken);
    CSpeechEngine *engine();
    void grantNext();

    EngineFactory m_createEngine;
    std::unique_ptr<CSpeechEngine> m_engine;
    bool m_engineMade = false;
    Speaker *m_holder = nullptr;
    QList<Speaker *> m_waiting;
    bool m_speaking = false;
    QLocale::Language m_language = QLocale::AnyLanguage;
    bool m_noEngineReported = false;
    QSet<QLocale::Language> m_languagesReported;
};
