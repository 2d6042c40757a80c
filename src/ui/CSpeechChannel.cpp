#include "CSpeechChannel.h"

#include "CTextToSpeechEngine.h"

#include <QDebug>

namespace {

CSpeechChannel *processChannel = nullptr;
int processChannelUsers = 0;

} // namespace

CSpeechChannel::CSpeechChannel(EngineFactory createEngine)
    : m_createEngine(std::move(createEngine))
{
}

CSpeechChannel::~CSpeechChannel() = default;

CSpeechChannel *CSpeechChannel::get()
{
    if (!processChannel) {
        processChannel = new CSpeechChannel(
            []() -> std::unique_ptr<CSpeechEngine> { return std::make_unique<CTextToSpeechEngine>(); });
    }
    ++processChannelUsers;
    return processChannel;
}

void CSpeechChannel::release()
{
    if (processChannelUsers == 0)
        return;
    if (--processChannelUsers == 0) {
        delete processChannel;
        processChannel = nullptr;
    }
}

void CSpeechChannel::requestTurn(Speaker *speaker)
{
    if (speaker == m_holder || m_waiting.contains(speaker))
        return;
    m_waiting.append(speaker);
    grantNext();
}

void CSpeechChannel::endTurn(Speaker *speaker)
{
    m_waiting.removeAll(speaker);
    if (speaker != m_holder)
        return;
    stopSpeaking(speaker);
    m_holder = nullptr;
    grantNext();
}

bool CSpeechChannel::say(Speaker *speaker, const QLocale &locale, const QString &text)
{
    if (speaker != m_holder)
        return false;
    CSpeechEngine *speech = engine();
    const bool reported = m_languagesReported.contains(locale.language());
    if (!speech) {
        if (!reported)
            qWarning() << "CSpeechChannel::say(): no speech engine; texts are not spoken";
        m_languagesReported.insert(locale.language());
        return false;
    }
    if (!speech->setLanguage(locale)) {
        if (!reported) {
            qWarning().nospace() << "CSpeechChannel::say(): the speech engine has no voice for "
                                 << QLocale::languageToString(locale.language())
                                 << " or has failed; texts in it are not spoken";
        }
        m_languagesReported.insert(locale.language());
        return false;
    }
    m_speaking = true;
    speech->say(text);
    return true;
}

void CSpeechChannel::stopSpeaking(Speaker *speaker)
{
    if (speaker != m_holder || !m_speaking)
        return;
    m_speaking = false;
    m_engine->stop();
}

void CSpeechChannel::onEngineFinished()
{
    if (!m_speaking)
        return;
    m_speaking = false;
    m_holder->speechFinished();
}

CSpeechEngine *CSpeechChannel::engine()
{
    if (!m_engineMade) {
        m_engineMade = true;
        m_engine = m_createEngine();
        if (m_engine)
            connect(m_engine.get(), &CSpeechEngine::finished, this, &CSpeechChannel::onEngineFinished);
    }
    return m_engine.get();
}

void CSpeechChannel::grantNext()
{
    if (m_holder || m_waiting.isEmpty())
        return;
    m_holder = m_waiting.takeFirst();
    m_holder->turnGranted();
}
