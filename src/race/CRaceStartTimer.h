#pragma once

#include "CRaceStart.h"

#include <QTime>

#include <functional>

class QTimer;

// The timed start: counts the start delay down in seconds, lights the five red lights one
// per second during the last five, waits a random time and then gives go with green.
class CRaceStartTimer : public CRaceStart
{
    Q_OBJECT

public:
    // Uniform over 0 to RandomMaximum.
    using RandomSource = std::function<int()>;
    static constexpr int RandomMaximum = 32767;
    // Never fewer seconds than there are red lights.
    static constexpr int MinimumSecondsToStart = 5;

    // Minutes and seconds of the start delay are used. The wait between the last red light
    // and green is drawn from the random source between the two delays (ms).
    CRaceStartTimer(const QTime &startDelay, int minimumDelay, int maximumDelay,
        RandomSource random = systemRandom());

    // The wait before green for a random value of 0 to RandomMaximum: between the smaller
    // and the larger delay, whichever way round a settings file gives them, and never
    // negative, so that green always comes.
    static int delayToGreen(int minimumDelay, int maximumDelay, int random);
    static RandomSource systemRandom();

public slots:
    void setup() override;
    void stop() override;
    QString description() const override;

private slots:
    void vStartTimerEventOccured();

private:
    QTime m_startDelay;
    QTimer *m_timer;
    int iSecondsToStart = 0;
    int m_minimumDelay;
    int m_maximumDelay;
    RandomSource m_random;
};
