#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <memory>

class Vocalis;

// The voice of one lane display: five recorded clips and spoken texts, queued and then
// played. It decides nothing about when to speak; the display does.
class CSoundOutput : public QObject
{
    Q_OBJECT

public:
    // Speaks in the language of the default locale.
    CSoundOutput();
    explicit CSoundOutput(std::unique_ptr<Vocalis> output);
    ~CSoundOutput() override;

    // Loads all five clips again; a clip that does not load is skipped when queued.
    void reloadSounds();
    // Each stores its file name; a name that differs from the one stored reloads all five
    // clips.
    void setDriveThroughSound(const QString &fileName);
    void setNewBestLapSound(const QString &fileName);
    void setNewAllTimeBestLapSound(const QString &fileName);
    void setFuelReserveSound(const QString &fileName);
    void setFuelEmptySound(const QString &fileName);

    // Queue without playing.
    void enqueueDriveThroughSound();
    void enqueueNewBestLapSound();
    void enqueueNewAllTimeBestLapSound();
    void enqueueFuelReserveSound();
    void enqueueFuelEmptySound();
    void enqueueText(const QString &text);

    void stop();
    void play();

private:
    // In the order of loading.
    enum Clip
    {
        DriveThrough,
        NewBestLap,
        NewAllTimeBestLap,
        FuelReserve,
        FuelEmpty,
        ClipCount
    };
    static constexpr int NoHandle = -1;

    void setSound(Clip clip, const QString &fileName);
    void enqueueSound(Clip clip);

    std::unique_ptr<Vocalis> m_output;
    std::array<QString, ClipCount> m_fileNames;
    std::array<int, ClipCount> m_handles;
};
