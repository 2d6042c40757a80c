#pragma once

#include "CClipPlayer.h"

#include <QString>

#include <deque>
#include <map>
#include <memory>

// Sound clips by file name, each made (and so loaded) once and shared by everyone who plays
// it: the race screen's clips and every lane's voice. A clip is kept as long as the cache:
// Qt's sample cache lets the destructor of a clip wait for its loader, which a clip that never
// finishes loading (no sound server) keeps busy for good.
class CClipCache
{
public:
    explicit CClipCache(CClipPlayer::Factory createClip);
    ~CClipCache();
    CClipCache(const CClipCache &) = delete;
    CClipCache &operator=(const CClipCache &) = delete;

    // The process's clips, through Qt Multimedia. Never destroyed, so no clip of the running
    // program ever is.
    static CClipCache *process();

    // The clip of the file, made at the first request for its name.
    CClipPlayer *clip(const QString &fileName);

    // Clips first asked for from now on are made later, one per call of makeNextDeferredClip:
    // making a clip reaches for the sound server, which takes longer than a bare window's
    // whole start. Until then such a clip keeps what it is asked: its loops, and a play not
    // stopped since, which it sounds once it is made.
    void deferMaking();
    // Makes the deferred clip asked for first; false when none is left, and from then on
    // clips are made at once again.
    bool makeNextDeferredClip();

private:
    class DeferredClip;

    CClipPlayer::Factory m_createClip;
    std::map<QString, std::unique_ptr<CClipPlayer>> m_clips;
    bool m_deferring = false;
    // Owned by m_clips.
    std::deque<DeferredClip *> m_deferred;
};
