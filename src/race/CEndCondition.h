#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class CRaceMemberLogic;
class CRaceSettings;

// Milliseconds on a clock that never goes back; the time limits measure with it.
using MonotonicClock = std::function<qint64()>;
MonotonicClock systemMonotonicClock();

// Decides when a phase of a race meeting is over, reading the lap counts of all lanes
// through the race logic's lane logics. Built per phase by the factories below; the caller
// owns the object. Without lanes (a description is all that is wanted) every lane check
// sees no lanes.
class CEndCondition : public QObject
{
    Q_OBJECT

public:
    // Not owned; one lane logic per lane in lane order.
    void setRaceMemberLogics(QList<CRaceMemberLogic *> *lanes) { m_lanes = lanes; }

public slots:
    virtual void start() { }
    virtual void pause() { }
    virtual void resume() { }
    virtual void stop() { }
    virtual void checkAfterLap() { }
    virtual QString description() const = 0;

signals:
    void endConditionReached();
    // The limit is reached and every lane may still finish the lap it has begun.
    void endConditionPreFinish();

protected:
    int numberOfLanes() const;
    // Laps driven less penalty laps.
    int lapCount(int lane) const;
    QList<int> lapCounts() const;
    // Whether the end waits for the lane: a lane without a participant is not waited for
    // while nobody has driven on it in this phase, unless no lane has a participant.
    bool isAwaited(int lane) const;
    // Of the awaited lanes; also true without lanes.
    bool allLanesReached(int lapLimit) const;

private:
    bool hasParticipant(int lane) const;

    QList<CRaceMemberLogic *> *m_lanes = nullptr;
};

// End type 1 is a time limit, 2 a lap limit; every other type never ends the race. A time
// limit measures with the given clock.
CEndCondition *createEndCondition(const CRaceSettings &settings, QList<CRaceMemberLogic *> *lanes,
    const MonotonicClock &clock = systemMonotonicClock());
// Phase type 1 is a time limit, 2 a lap limit on all lanes; any other type has none.
CEndCondition *createTrainingEndCondition(const CRaceSettings &settings,
    QList<CRaceMemberLogic *> *lanes, const MonotonicClock &clock = systemMonotonicClock());
CEndCondition *createQualifyingEndCondition(const CRaceSettings &settings,
    QList<CRaceMemberLogic *> *lanes, const MonotonicClock &clock = systemMonotonicClock());
