#include "CClipCache.h"

#include "CSoundEffectClipPlayer.h"

CClipCache::CClipCache(CClipPlayer::Factory createClip) : m_createClip(std::move(createClip)) { }

CClipCache::~CClipCache() = default;

CClipCache *CClipCache::process()
{
    static CClipCache *const clips = new CClipCache(CSoundEffectClipPlayer::factory());
    return clips;
}

CClipPlayer *CClipCache::clip(const QString &fileName)
{
    std::unique_ptr<CClipPlayer> &clip = m_clips[fileName];
    if (!clip)
        clip = m_createClip(fileName);
    return clip.get();
}
