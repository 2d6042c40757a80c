#pragma once

#include "CSpeechEngine.h"

#include <QTextToSpeech>

// Speech through Qt's text-to-speech module and the system's speech service.
class CTextToSpeechEngine : public CSpeechEngine
{
    Q_OBJECT

public:
    CTextToSpeechEngine();

    bool setLanguage(const QLocale &locale) override;
    void say(const QString &text) override;
    void stop() override;

private:
    void onStateChanged(QTextToSpeech::State state);

    QTextToSpeech *m_speech;
    bool m_saying = false;
    // A stop's late return to Ready must not end the text said after it.
    bool m_started = false;
};
