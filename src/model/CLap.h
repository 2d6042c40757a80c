#pragma once

#include <QDataStream>
#include <QJsonObject>
#include <QtGlobal>

// One lap of one participant. Ticks are milliseconds on the time base of the sensor
// events, 0 meaning "not set". Every difference is taken in unsigned 32-bit arithmetic,
// so a lap across the wrap of the tick counter still yields its true length.
class CLap
{
public:
    CLap() = default;

    // A lap known by its durations alone, as a stored race keeps it: its ticks stay 0.
    static CLap ofDurations(quint32 duration, quint32 sector1, quint32 sector2, quint32 sector3);

    void clear();

    // Opens a lap. End tick and duration keep the previous lap's values until this lap
    // is closed.
    void startLap(quint32 tick);
    void setStartTickSector2(quint32 tick);
    void setStartTickSector3(quint32 tick);
    // Closes the lap and the sector still open.
    void setEndTick(quint32 tick);

    quint32 calcDuration();
    quint32 calcDurationSector1(quint32 tick);
    quint32 calcDurationSector2(quint32 tick);
    quint32 calcDurationSector3(quint32 tick);

    quint32 getEndTick() const { return dwEndTick; }
    quint32 getDuration() const { return dwDuration; }
    quint32 getDurationSector1() const { return dwDurationSector1; }
    quint32 getDurationSector2() const { return dwDurationSector2; }
    quint32 getDurationSector3() const { return dwDurationSector3; }
    quint32 getStartTick() const { return dwStartTick; }
    quint32 getStartTickSector2() const { return dwStartTickSector2; }
    quint32 getStartTickSector3() const { return dwStartTickSector3; }

    QJsonObject toJson() const;
    static CLap fromJson(const QJsonObject &object);

    friend QDataStream &operator<<(QDataStream &stream, const CLap &lap);
    friend QDataStream &operator>>(QDataStream &stream, CLap &lap);

private:
    struct Field
    {
        const char *key;
        quint32 CLap::*member;
    };
    static const Field fields[8];

    quint32 dwEndTick = 0;
    quint32 dwDuration = 0;
    quint32 dwDurationSector1 = 0;
    quint32 dwDurationSector2 = 0;
    quint32 dwDurationSector3 = 0;
    quint32 dwStartTick = 0;
    quint32 dwStartTickSector2 = 0;
    quint32 dwStartTickSector3 = 0;
};

// Plain numbers only: lap lists grow and copy by moving memory.
Q_DECLARE_TYPEINFO(CLap, Q_PRIMITIVE_TYPE);
