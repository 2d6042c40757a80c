/*
 * Shares one speech engine between speakers through a process-wide channel counted by get and
 * release. Speakers queue with requestTurn and are granted turns in order; only the holder may say
 * a text or stop speaking. The engine is created on the first say and its finished signal goes
 * back to the holder. endTurn stops any speech of the holder and grants the next waiting speaker.
 */
#include "CSpeechChannel.h"

#include "CTextToSpeechEngine.h"

#include <QDebug>

namespace {

// The channel shared by all callers of get, and how many get calls are not yet released.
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
        // The first user creates the channel with a text-to-speech engine.
        processChannel = new CSpeechChannel(
            []() -> std::unique_ptr<CSpeechEngine> { return std::make_unique<CTextToSpeechEngine>(); });
    }
    ++processChannelUsers;
    return processChannel;
}

void CSpeechChannel::release()
{
    // A release without a matching get is ignored, so the count never goes below zero.
    if (processChannelUsers == 0)
        return;
    if (--processChannelUsers == 0) {
        // The last release deletes the channel; the next get creates a new one.
        delete processChannel;
        processChannel = nullptr;
    }
}

void CSpeechChannel::requestTurn(Speaker *speaker)
{
    // The holder or a speaker already waiting is not queued twice.
    if (speaker == m_holder || m_waiting.contains(speaker))
        return;
    m_waiting.append(speaker);
    // With no holder, the speaker just queued is granted at once if it is first.
    grantNext();
}

void CSpeechChannel::endTurn(Speaker *speaker)
{
    // A waiting speaker can withdraw here without ever getting its turn.
    m_waiting.removeAll(speaker);
    if (speaker != m_holder)
        return;
    stopSpeaking(speaker);
    m_holder = nullptr;
    grantNext();
}

bool CSpeechChannel::say(Speaker *speaker, const QLocale &locale, const QString &text)
{
    // A speaker without the turn gets false and nothing is said.
    if (speaker != m_holder)
        return false;
    CSpeechEngine *speech = engine();
    if (!speech) {
        // A missing engine is reported once per channel.
        if (!m_noEngineReported)
            qWarning().noquote() << CSpeechEngine::noEngineText();
        m_noEngineReported = true;
        return false;
    }
    // Set before saying, so onEngineFinished accepts a finished that arrives during the call.
    m_speaking = true;
    m_language = locale.language();
    speech->say(locale, text);
    return true;
}

void CSpeechChannel::stopSpeaking(Speaker *speaker)
{
    if (speaker != m_holder || !m_speaking)
        return;
    // Cleared before stopping, so a finished signal from the stop is ignored and the holder is not
    // told.
    m_speaking = false;
    m_engine->stop();
}

void CSpeechChannel::onEngineFinished(bool spoken)
{
    if (!m_speaking)
        return;
    m_speaking = false;
    // Each language that failed is reported once.
    if (!spoken && !m_languagesReported.contains(m_language)) {
        m_languagesReported.insert(m_language);
        // The language by its own name, which a user of either interface reads.
        qWarning().noquote() << tr("Die Sprachausgabe kann kein %1 sprechen (keine Stimme "
                                   "dafür, oder sie versagte): Texte in dieser Sprache werden "
                                   "nicht angesagt.")
                                    .arg(QLocale(m_language).nativeLanguageName());
    }
    m_holder->speechFinished();
}

CSpeechEngine *CSpeechChannel::engine()
{
    // A factory that returns null is not called again; every later say fails.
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
    // Only one holder at a time; the next is granted when endTurn frees the turn.
    if (m_holder || m_waiting.isEmpty())
        return;
    m_holder = m_waiting.takeFirst();
    m_holder->turnGranted();
}
