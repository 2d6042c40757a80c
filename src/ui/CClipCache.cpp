/*
 * Hands out one clip per file name from a map that owns them. While deferring, a DeferredClip
 * stands in and queues itself. makeNextDeferredClip then makes the queued clips in request order
 * through the factory, and each passes on its remembered loops and play.
 */
#include "CClipCache.h"

#include "CSoundEffectClipPlayer.h"

#include <optional>

// Stands for a clip until it is made, and passes everything on to it after.
class CClipCache::DeferredClip : public CClipPlayer
{
public:
    explicit DeferredClip(const QString &fileName) : m_fileName(fileName) { }

    void make(const CClipPlayer::Factory &createClip)
    {
        m_clip = createClip(m_fileName);
        connect(m_clip.get(), &CClipPlayer::finished, this, &CClipPlayer::finished);
        if (m_loops)
            m_clip->setLoops(*m_loops);
        // A play asked for earlier and not stopped since starts now, after the loops are set, so
        // it plays with them.
        if (m_playWanted)
            m_clip->play();
    }

    void setLoops(int loops) override
    {
        if (m_clip)
            m_clip->setLoops(loops);
        else
            m_loops = loops;
    }

    void play() override
    {
        if (m_clip)
            m_clip->play();
        else
            m_playWanted = true;
    }

    void stop() override
    {
        if (m_clip)
            m_clip->stop();
        else
            m_playWanted = false;
    }

private:
    QString m_fileName;
    std::unique_ptr<CClipPlayer> m_clip;
    std::optional<int> m_loops;
    bool m_playWanted = false;
};

CClipCache::CClipCache(CClipPlayer::Factory createClip) : m_createClip(std::move(createClip)) { }

CClipCache::~CClipCache() = default;

CClipCache *CClipCache::process()
{
    static CClipCache *const clips = new CClipCache(CSoundEffectClipPlayer::factory());
    return clips;
}

CClipPlayer *CClipCache::clip(const QString &fileName)
{
    // operator[] inserts an empty pointer for a new name, which is filled below, so a later
    // request for the name returns the same clip.
    std::unique_ptr<CClipPlayer> &clip = m_clips[fileName];
    if (clip)
        return clip.get();
    if (m_deferring) {
        auto deferred = std::make_unique<DeferredClip>(fileName);
        m_deferred.push_back(deferred.get());
        clip = std::move(deferred);
    } else {
        clip = m_createClip(fileName);
    }
    return clip.get();
}

void CClipCache::deferMaking()
{
    m_deferring = true;
}

bool CClipCache::makeNextDeferredClip()
{
    if (m_deferred.empty()) {
        m_deferring = false;
        return false;
    }
    DeferredClip *next = m_deferred.front();
    m_deferred.pop_front();
    next->make(m_createClip);
    return true;
}
