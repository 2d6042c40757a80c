#pragma once

#include "CClipPlayer.h"

#include <QString>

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

private:
    CClipPlayer::Factory m_createClip;
    std::map<QString, std::unique_ptr<CClipPlayer>> m_clips;
};
