/*
 * Plays one clip through a QSoundEffect and emits finished at most once per play, when the effect
 * stops playing or reports an error. A file without a valid WAV header gets no effect at all, so
 * play reports the end at once. stop clears the playing flag first, so a stopped clip never emits
 * finished.
 */
#include "CSoundEffectClipPlayer.h"

#include "WaveFile.h"

#include <QDebug>
#include <QSoundEffect>
#include <QUrl>

CSoundEffectClipPlayer::CSoundEffectClipPlayer(const QString &fileName)
{
    if (!readWaveHeader(fileName).valid) {
        qWarning().noquote() << silentSoundFileText(fileName);
        return;
    }
    m_effect = new QSoundEffect(this);
    // Fires for every end of playback, including the end of the last loop.
    connect(m_effect, &QSoundEffect::playingChanged, this, [this] {
        if (!m_effect->isPlaying())
            reportEnd();
    });
    // A clip that fails (no audio device, a format it cannot play) must not leave a queue
    // waiting.
    connect(m_effect, &QSoundEffect::statusChanged, this, [this, fileName] {
        if (m_effect->status() != QSoundEffect::Error)
            return;
        qWarning().noquote() << tr(
            "Die Tondatei \"%1\" lässt sich nicht abspielen: Dieser Ton bleibt stumm.")
                                    .arg(fileName);
        reportEnd();
    });
    m_effect->setSource(QUrl::fromLocalFile(fileName));
}

CClipPlayer::Factory CSoundEffectClipPlayer::factory()
{
    return [](const QString &fileName) -> std::unique_ptr<CClipPlayer> {
        return std::make_unique<CSoundEffectClipPlayer>(fileName);
    };
}

void CSoundEffectClipPlayer::setLoops(int loops)
{
    if (m_effect)
        m_effect->setLoopCount(loops);
}

void CSoundEffectClipPlayer::play()
{
    // Set before playing so that reportEnd, from either path, can emit.
    m_playing = true;
    if (m_effect && m_effect->status() != QSoundEffect::Error)
        m_effect->play();
    else
        reportEnd();
}

void CSoundEffectClipPlayer::stop()
{
    // Cleared first so the playingChanged that stopping causes does not emit finished.
    m_playing = false;
    if (m_effect)
        m_effect->stop();
}

void CSoundEffectClipPlayer::reportEnd()
{
    if (!m_playing)
        return;
    m_playing = false;
    emit finished();
}
