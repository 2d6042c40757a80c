#include "Vocalis.h"

#include "CClipCache.h"
#include "SpokenForm.h"
#include "WaveFile.h"

#include <QDebug>

namespace {

// How long an item may sound beyond its own length before the queue goes on without it. The
// first text waits for the speech service to start, which takes seconds.
constexpr int ClipGraceMs = 2000;
constexpr int TextBaseMs = 15000;
constexpr int TextPerCharacterMs = 200;

} // namespace

Vocalis::Vocalis() : Vocalis(CSpeechChannel::get(), CClipCache::process())
{
    m_ownsChannelUse = true;
}

Vocalis::Vocalis(CSpeechChannel *channel, CClipCache *clips)
    : m_channel(channel), m_ownsChannelUse(false), m_clipCache(clips)
{
    m_overdue.setSingleShot(true);
    connect(&m_overdue, &QTimer::timeout, this, &Vocalis::itemOverdue);
}

Vocalis::~Vocalis()
{
    stop();
    if (m_ownsChannelUse)
        CSpeechChannel::release();
}

void Vocalis::setLocale(const char *language)
{
    if (language)
        m_locale = QLocale(QString::fromLatin1(language));
}

int Vocalis::load(const char *fileName)
{
    const QString name = QString::fromUtf8(fileName);
    const WaveHeader header = readWaveHeader(name);
    if (!header.valid) {
        // An empty name asks for no clip at all.
        if (!name.isEmpty() && !m_unloadableReported.contains(name))
            qWarning().noquote() << silentSoundFileText(name);
        m_unloadableReported.insert(name);
        return -1;
    }
    const int handle = m_nextHandle++;
    m_clips[handle] = Clip { m_clipCache->clip(name), header.durationMs };
    return handle;
}

void Vocalis::unloadAll()
{
    m_clips.clear();
    if (m_sounding == Sounding::Clip) {
        m_currentClip->stop();
        finishItem();
    }
}

void Vocalis::enqueue(int handle)
{
    m_queue.append(Item { false, handle, QString() });
}

void Vocalis::enqueue(const char *text)
{
    if (text)
        m_queue.append(Item { true, -1, QString::fromUtf8(text) });
}

void Vocalis::play()
{
    if (m_state != State::Idle || m_queue.isEmpty())
        return;
    m_state = State::Waiting;
    m_channel->requestTurn(this);
}

void Vocalis::stop()
{
    m_queue.clear();
    m_overdue.stop();
    if (m_sounding == Sounding::Clip)
        m_currentClip->stop();
    m_sounding = Sounding::Nothing;
    disconnect(m_currentClipEnd);
    m_currentClip = nullptr;
    if (m_state == State::Idle)
        return;
    m_state = State::Idle;
    m_channel->endTurn(this);
}

void Vocalis::itemOverdue()
{
    // Without a sound server no clip ever ends; the queue goes on, nothing for the user to do.
    qDebug() << "Vocalis::itemOverdue(): a clip or text did not end in time; going on";
    if (m_sounding == Sounding::Clip)
        m_currentClip->stop();
    else if (m_sounding == Sounding::Text)
        m_channel->stopSpeaking(this);
    finishItem();
}

void Vocalis::turnGranted()
{
    m_state = State::Running;
    advance();
}

void Vocalis::speechFinished()
{
    if (m_sounding == Sounding::Text)
        finishItem();
}

void Vocalis::onClipFinished()
{
    if (m_sounding == Sounding::Clip)
        finishItem();
}

void Vocalis::finishItem()
{
    m_overdue.stop();
    m_sounding = Sounding::Nothing;
    disconnect(m_currentClipEnd);
    m_currentClip = nullptr;
    advance();
}

// Items that end at once (a skipped text, a silent clip) report back while the next is being
// started; the loop takes them up instead of nesting ever deeper.
void Vocalis::advance()
{
    if (m_advancing) {
        m_advanceAgain = true;
        return;
    }
    m_advancing = true;
    do {
        m_advanceAgain = false;
        startNextItem();
    } while (m_advanceAgain);
    m_advancing = false;
}

void Vocalis::startNextItem()
{
    if (m_state != State::Running || m_sounding != Sounding::Nothing)
        return;
    if (m_queue.isEmpty()) {
        m_state = State::Idle;
        m_channel->endTurn(this);
        return;
    }
    const Item item = m_queue.takeFirst();
    if (item.isText)
        startText(item.text);
    else
        startClip(item.handle);
}

void Vocalis::startClip(int handle)
{
    const auto clip = m_clips.find(handle);
    if (clip == m_clips.end()) {
        qDebug() << "Vocalis::startClip(): no clip loaded for handle" << handle;
        m_advanceAgain = true;
        return;
    }
    m_sounding = Sounding::Clip;
    m_currentClip = clip->second.player;
    m_currentClipEnd = connect(m_currentClip, &CClipPlayer::finished, this, &Vocalis::onClipFinished);
    m_overdue.start(clip->second.durationMs + ClipGraceMs);
    m_currentClip->play();
}

void Vocalis::startText(const QString &text)
{
    const QString words = spokenForm(text, m_locale);
    m_sounding = Sounding::Text;
    m_overdue.start(TextBaseMs + TextPerCharacterMs * words.size());
    if (!m_channel->say(this, m_locale, words)) {
        m_overdue.stop();
        m_sounding = Sounding::Nothing;
        m_advanceAgain = true;
    }
}
