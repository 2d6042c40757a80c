#pragma once

#include <QObject>
#include <QString>

class CRaceSettings;

// Decides when a phase of a race meeting begins and drives the start lights on the way
// there. It owns no lights and no clock: it only announces light states (the start-light
// codes of CRaceEvent) and gives go. Built per phase by the factories below; the caller
// owns the object.
class CRaceStart : public QObject
{
    Q_OBJECT

public:
    // True from go until stop.
    bool isStarted() const { return m_started; }

public slots:
    virtual void setup() = 0;
    virtual void stop() = 0;
    virtual QString description() const = 0;

signals:
    void go();
    void UpdateLights(int lightState);

protected:
    void setStarted(bool started) { m_started = started; }
    // The last step of every start: lights off, go, green. Receivers of go already find
    // the phase started.
    void giveGo();

private:
    bool m_started = false;
};

// Start type 1 counts down the race settings' start delay; every other type starts at once.
CRaceStart *createRaceStart(const CRaceSettings &settings);
CRaceStart *createTrainingStart();
CRaceStart *createQualifyingStart();
