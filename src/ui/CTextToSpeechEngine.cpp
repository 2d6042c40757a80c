#include "CTextToSpeechEngine.h"

#include <QDebug>

CTextToSpeechEngine::CTextToSpeechEngine() : m_speech(new QTextToSpeech(this))
{
    connect(m_speech, &QTextToSpeech::stateChanged, this, &CTextToSpeechEngine::onStateChanged);
    if (m_speech->state() == QTextToSpeech::BackendError)
        qWarning() << "CTextToSpeechEngine::CTextToSpeechEngine(): no speech engine could be started";
}

bool CTextToSpeechEngine::setLanguage(const QLocale &locale)
{
    if (m_speech->state() == QTextToSpeech::BackendError)
        return false;
    if (m_speech->locale().language() == locale.language())
        return true;
    const QVector<QLocale> available = m_speech->availableLocales();
    for (const QLocale &candidate : available) {
        if (candidate.language() == locale.language()) {
            m_speech->setLocale(candidate);
            return true;
        }
    }
    return false;
}

void CTextToSpeechEngine::say(const QString &text)
{
    m_saying = true;
    m_started = false;
    m_speech->say(text);
}

void CTextToSpeechEngine::stop()
{
    m_saying = false;
    m_speech->stop();
}

void CTextToSpeechEngine::onStateChanged(QTextToSpeech::State state)
{
    if (!m_saying)
        return;
    if (state == QTextToSpeech::Speaking) {
        m_started = true;
        return;
    }
    if ((state == QTextToSpeech::Ready && m_started) || state == QTextToSpeech::BackendError) {
        m_saying = false;
        emit finished();
    }
}
