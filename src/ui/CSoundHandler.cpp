/*
 * Gives each of seven race events a clip player taken from a clip cache. The setters record a file
 * name and its player and prepare the player once; the play slots start the recorded player, or do
 * nothing while none is set. The handler keeps raw pointers into the cache and never deletes them.
 */
#include "CSoundHandler.h"

#include "CClipCache.h"

// Uses the process-wide cache, so handlers asking for the same file share one player.
CSoundHandler::CSoundHandler() : CSoundHandler(CClipCache::process()) { }

CSoundHandler::CSoundHandler(CClipCache *clips) : m_clipCache(clips) { }

CSoundHandler::~CSoundHandler() = default;

void CSoundHandler::setNewBestLapSound(const QString &fileName)
{
    setClip(NewBestLap, fileName);
}

void CSoundHandler::setDriveThroughSound(const QString &fileName)
{
    setClip(DriveThrough, fileName);
}

void CSoundHandler::setRedLightSound(const QString &fileName)
{
    setClip(RedLight, fileName);
}

void CSoundHandler::setGreenLightSound(const QString &fileName)
{
    setClip(GreenLight, fileName);
}

void CSoundHandler::setYellowLightSound(const QString &fileName)
{
    setClip(YellowLight, fileName);
}

void CSoundHandler::setFuelReserveSound(const QString &fileName)
{
    setClip(FuelReserve, fileName);
}

void CSoundHandler::setRaceEndSound(const QString &fileName)
{
    setClip(RaceEnd, fileName);
}

void CSoundHandler::playNewBestLap()
{
    playClip(NewBestLap);
}

void CSoundHandler::playDriveThrough()
{
    playClip(DriveThrough);
}

void CSoundHandler::playRedLightSound()
{
    playClip(RedLight);
}

void CSoundHandler::playGreenLightSound()
{
    playClip(GreenLight);
}

void CSoundHandler::playYellowLightSound()
{
    playClip(YellowLight);
}

void CSoundHandler::playFuelOnReserve()
{
    playClip(FuelReserve);
}

void CSoundHandler::playRaceEnd()
{
    playClip(RaceEnd);
}

void CSoundHandler::setClip(Clip clip, const QString &fileName)
{
    // The window sets every clip again on each change of any setting.
    if (m_clips[clip] && fileName == m_fileNames[clip])
        return;
    m_fileNames[clip] = fileName;
    // A clip set for the first time is always fetched, even for an empty name, because m_clips is
    // still null.
    CClipPlayer *player = m_clipCache->clip(fileName);
    m_clips[clip] = player;
    // Played and stopped once, so the clip is loaded before the race needs it.
    player->setLoops(0);
    player->play();
    player->stop();
    // Set back to one loop so each later play sounds once.
    player->setLoops(1);
}

void CSoundHandler::playClip(Clip clip)
{
    // Null until the clip's setter has run, so that event stays silent.
    if (m_clips[clip])
        m_clips[clip]->play();
}
