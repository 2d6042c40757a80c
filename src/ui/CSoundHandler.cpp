#include "CSoundHandler.h"

#include "CSoundEffectClipPlayer.h"

CSoundHandler::CSoundHandler() : CSoundHandler(CSoundEffectClipPlayer::factory()) { }

CSoundHandler::CSoundHandler(CClipPlayer::Factory createClip) : m_createClip(std::move(createClip))
{
}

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
    m_clips[clip].reset();
    m_clips[clip] = m_createClip(fileName);
    // Played and stopped once, so the clip is loaded before the race needs it.
    m_clips[clip]->setLoops(0);
    m_clips[clip]->play();
    m_clips[clip]->stop();
    m_clips[clip]->setLoops(1);
}

void CSoundHandler::playClip(Clip clip)
{
    if (m_clips[clip])
        m_clips[clip]->play();
}
