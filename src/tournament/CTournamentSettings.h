#pragma once

#include <QJsonObject>
#include <QString>
#include <QTime>

// How a tournament is run beyond its race settings: the heat plan, the order in which the
// participants move through the lanes, whether the cars stay on their lanes, the automatic
// start of the next heat, and how the final standings turn into points.
class CTournamentSettings
{
public:
    enum Mode
    {
        Rotation = 0,
        GroupRotation = 2,
        Sprint = 3,
    };

    CTournamentSettings() = default;

    void setDefaults() { *this = CTournamentSettings(); }

    // Any code other than GroupRotation and Sprint plans as rotation.
    qint32 getTournamentMode() const { return tournamentMode; }
    void setTournamentMode(qint32 mode) { tournamentMode = mode; }
    // Lane numbers 1 to 8, comma-separated; empty for the raceway's lanes in order. Checked
    // only where the plans read it.
    QString getSlotShiftSequence() const { return slotShiftSequence; }
    void setSlotShiftSequence(const QString &sequence) { slotShiftSequence = sequence; }
    // Car i belongs to lane i, and every participant drives the car of its lane.
    bool getFixedCarPerSlot() const { return fixedCarPerSlot; }
    void setFixedCarPerSlot(bool fixed) { fixedCarPerSlot = fixed; }
    // Points for positions 1, 2, 3, ..., comma-separated; checked where points are given.
    QString getPointDistribution() const { return pointDistribution; }
    void setPointDistribution(const QString &distribution) { pointDistribution = distribution; }
    qint32 getExtraPointsLowestAverage() const { return extraPointsLowestAverage; }
    void setExtraPointsLowestAverage(qint32 points) { extraPointsLowestAverage = points; }
    qint32 getExtraPointsFastestLapTime() const { return extraPointsFastestLapTime; }
    void setExtraPointsFastestLapTime(qint32 points) { extraPointsFastestLapTime = points; }
    // Carried along for the files; no standings give them.
    qint32 getExtraPointsMostConsistentLapTimes() const
    {
        return extraPointsMostConsistentLapTimes;
    }
    void setExtraPointsMostConsistentLapTimes(qint32 points)
    {
        extraPointsMostConsistentLapTimes = points;
    }
    bool getUseAutomaticHeatTransition() const { return useAutomaticHeatTransition; }
    void setUseAutomaticHeatTransition(bool use) { useAutomaticHeatTransition = use; }
    // Kept in minutes and seconds only.
    QTime getAutomaticHeatTransitionTime() const { return automaticHeatTransitionTime; }
    void setAutomaticHeatTransitionTime(const QTime &time) { automaticHeatTransitionTime = time; }

    QJsonObject toJson() const;
    // A key that is missing or of another type reads as 0, false, an empty text or an invalid
    // time, not as the field's default.
    static CTournamentSettings fromJson(const QJsonObject &object);

private:
    qint32 tournamentMode = Rotation;
    QString slotShiftSequence;
    bool fixedCarPerSlot = false;
    QString pointDistribution = QStringLiteral("25,18,15,12,10,8,6,4,2,1");
    qint32 extraPointsLowestAverage = 0;
    qint32 extraPointsFastestLapTime = 0;
    qint32 extraPointsMostConsistentLapTimes = 0;
    bool useAutomaticHeatTransition = false;
    QTime automaticHeatTransitionTime = QTime(0, 0, 30);
};
