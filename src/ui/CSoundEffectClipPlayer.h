#pragma once

#include "CClipPlayer.h"

class QSoundEffect;

// A clip played by Qt Multimedia. A file that is no WAV clip is logged once and stays silent.
class CSoundEffectClipPlayer : public CClipPlayer
{
    Q_OBJECT

public:
    explicit CSoundEffectClipPlayer(const QString &fileName);

    static Factory factory();

    void setLoops(int loops) override;
    void play() override;
    void stop() override;

private:
    void reportEnd();

    // Null for a file that cannot be played.
    QSoundEffect *m_effect = nullptr;
    bool m_playing = false;
};
