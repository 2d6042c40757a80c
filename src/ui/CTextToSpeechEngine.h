#pragma once

#include "CSpeechEngine.h"

#include <QThread>

class CTextToSpeechWorker;

// Speech through Qt's text-to-speech module and the system's speech service. The service is
// started and asked on a thread of its own: starting it takes seconds, which the race screen
// must not stand still for.
class CTextToSpeechEngine : public CSpeechEngine
{
    Q_OBJECT

public:
    CTextToSpeechEngine();
    ~CTextToSpeechEngine() override;

    void say(const QLocale &locale, const QString &text) override;
    void stop() override;

signals:
    void sayRequested(int id, const QLocale &locale, const QString &text);
    void stopRequested();

private:
    void onSpoken(int id, bool spoken);

    QThread m_thread;
    CTextToSpeechWorker *m_worker;
    // Ends that arrive for a text already cut off are not taken for the next one's.
    int m_currentId = 0;
    bool m_waiting = false;
};
