#pragma once

#include "CClipPlayer.h"

#include <QObject>
#include <QString>

#include <array>

class CClipCache;

// The clips the race screen plays on race events and start-light changes. A clip whose
// setter has not run, or whose file is no playable clip, stays silent.
class CSoundHandler : public QObject
{
    Q_OBJECT

public:
    // The process's clips.
    CSoundHandler();
    // Not owned.
    explicit CSoundHandler(CClipCache *clips);
    ~CSoundHandler() override;

    // Each takes the shared clip of its file and prepares it, unless the name is the one it
    // has; the name is used as given, relative to the working folder.
    void setNewBestLapSound(const QString &fileName);
    void setDriveThroughSound(const QString &fileName);
    void setRedLightSound(const QString &fileName);
    void setGreenLightSound(const QString &fileName);
    void setYellowLightSound(const QString &fileName);
    void setFuelReserveSound(const QString &fileName);
    void setRaceEndSound(const QString &fileName);

public slots:
    // Each starts its clip and returns at once.
    void playNewBestLap();
    void playDriveThrough();
    void playRedLightSound();
    void playGreenLightSound();
    void playYellowLightSound();
    void playFuelOnReserve();
    void playRaceEnd();

private:
    enum Clip
    {
        NewBestLap,
        DriveThrough,
        RedLight,
        GreenLight,
        YellowLight,
        FuelReserve,
        RaceEnd,
        ClipCount
    };

    void setClip(Clip clip, const QString &fileName);
    void playClip(Clip clip);

    CClipCache *m_clipCache;
    std::array<QString, ClipCount> m_fileNames;
    // Null until set.
    std::array<CClipPlayer *, ClipCount> m_clips {};
};
