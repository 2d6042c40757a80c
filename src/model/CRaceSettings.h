#pragma once

#include "CCar.h"
#include "CDriver.h"
#include "CFuelSettings.h"
#include "CRaceway.h"
#include "RaceSettingsBounds.h"

#include <QByteArray>
#include <QDataStream>
#include <QJsonObject>
#include <QSettings>
#include <QString>
#include <QTime>

#include <array>
#include <optional>

// Everything that defines how a race meeting is run, and who drives which car in each of
// the eight slots (slot i is lane i + 1). Setters store what they are given: the consumers
// treat codes outside their tables as documented there.
class CRaceSettings
{
public:
    static constexpr int NumberOfSlots = 8;

    enum StartType
    {
        FlyingStart = 0,
        TimedStart = 1,
    };
    enum EndType
    {
        NoEnd = 0,
        EndByTime = 1,
        EndByLaps = 2,
    };
    // Also the codes of trainingType and qualifyingType.
    enum PhaseType
    {
        NoPhase = 0,
        PhaseByTime = 1,
        PhaseByLaps = 2,
    };
    enum EarlyStartPenaltyType
    {
        NoEarlyStartPenalty = 0,
        AbortStart = 1,
        DeductOneLap = 2,
        LengthenFirstLap = 3,
        FirstLapNotCounted = 4,
    };
    enum MaxTimeExceedingBehaviour
    {
        CountLap = 0,
        DoNotCountLap = 1,
        TriggerChaosPhase = 2,
    };

    // Copies are deep: every member is held by value.
    CRaceSettings() = default;

    qint32 getStartType() const { return m_scalars.startType; }
    void setStartType(qint32 type) { m_scalars.startType = type; }
    QTime getStartDelay() const { return m_scalars.startDelay; }
    void setStartDelay(const QTime &delay) { m_scalars.startDelay = delay; }
    quint32 getStartLightsMinDelay() const { return m_scalars.startLightsMinDelay; }
    void setStartLightsMinDelay(const quint32 &milliseconds)
    {
        m_scalars.startLightsMinDelay = milliseconds;
    }
    quint32 getStartLightsMaxDelay() const { return m_scalars.startLightsMaxDelay; }
    void setStartLightsMaxDelay(const quint32 &milliseconds)
    {
        m_scalars.startLightsMaxDelay = milliseconds;
    }
    qint32 getEndType() const { return m_scalars.endType; }
    void setEndType(qint32 type) { m_scalars.endType = type; }
    QTime getEndTime() const { return m_scalars.endTime; }
    void setEndTime(const QTime &time) { m_scalars.endTime = time; }
    qint32 getNumberOfLaps() const { return m_scalars.numberOfLaps; }
    void setNumberOfLaps(qint32 laps) { m_scalars.numberOfLaps = laps; }
    bool getAllMaxRounds() const { return m_scalars.allMaxRounds; }
    void setAllMaxRounds(bool onAllSlots) { m_scalars.allMaxRounds = onAllSlots; }
    bool getMaxRoundsStopCounting() const { return m_scalars.maxRoundsStopCounting; }
    void setMaxRoundsStopCounting(bool stop) { m_scalars.maxRoundsStopCounting = stop; }
    bool getLapsCountDown() const { return m_scalars.lapsCountDown; }
    void setLapsCountDown(bool countDown) { m_scalars.lapsCountDown = countDown; }
    qint32 getWinningCondition() const { return m_scalars.winningCondition; }
    void setWinningCondition(qint32 condition) { m_scalars.winningCondition = condition; }
    QTime getWinningTargetTime() const { return m_scalars.winningTargetTime; }
    void setWinningTargetTime(const QTime &time) { m_scalars.winningTargetTime = time; }
    bool getUseTargetTime() const { return m_scalars.useTargetTime; }
    void setUseTargetTime(const bool &use) { m_scalars.useTargetTime = use; }
    qint32 getNumOfWorstLapsToIgnore() const { return m_scalars.numOfWorstLapsToIgnore; }
    void setNumOfWorstLapsToIgnore(const qint32 &laps) { m_scalars.numOfWorstLapsToIgnore = laps; }
    bool getMonitorDistanceDriven() const { return m_scalars.monitorDistanceDriven; }
    void setMonitorDistanceDriven(bool monitor) { m_scalars.monitorDistanceDriven = monitor; }
    bool getMonitorFastestLap() const { return m_scalars.monitorFastestLap; }
    void setMonitorFastestLap(bool monitor) { m_scalars.monitorFastestLap = monitor; }
    bool getRedLightsOnRaceStopped() const { return m_scalars.redLightsOnRaceStopped; }
    void setRedLightsOnRaceStopped(bool red) { m_scalars.redLightsOnRaceStopped = red; }
    bool getLeavePowerOnWhenRaceStopped() const { return m_scalars.leavePowerOnWhenRaceStopped; }
    void setLeavePowerOnWhenRaceStopped(bool leaveOn)
    {
        m_scalars.leavePowerOnWhenRaceStopped = leaveOn;
    }
    bool getRaceEndSignalAlsoOnChaos() const { return m_scalars.raceEndSignalAlsoOnChaos; }
    void setRaceEndSignalAlsoOnChaos(bool alsoOnChaos)
    {
        m_scalars.raceEndSignalAlsoOnChaos = alsoOnChaos;
    }
    bool getSwitchTrackPowerOffDuringChaos() const
    {
        return m_scalars.switchTrackPowerOffDuringChaos;
    }
    void setSwitchTrackPowerOffDuringChaos(bool off)
    {
        m_scalars.switchTrackPowerOffDuringChaos = off;
    }
    qint32 getTrainingType() const { return m_scalars.trainingType; }
    void setTrainingType(qint32 type) { m_scalars.trainingType = type; }
    QTime getTrainingTime() const { return m_scalars.trainingTime; }
    void setTrainingTime(const QTime &time) { m_scalars.trainingTime = time; }
    qint32 getTrainingNumberOfLaps() const { return m_scalars.trainingNumberOfLaps; }
    void setTrainingNumberOfLaps(qint32 laps) { m_scalars.trainingNumberOfLaps = laps; }
    qint32 getQualifyingType() const { return m_scalars.qualifyingType; }
    void setQualifyingType(qint32 type) { m_scalars.qualifyingType = type; }
    QTime getQualifyingTime() const { return m_scalars.qualifyingTime; }
    void setQualifyingTime(const QTime &time) { m_scalars.qualifyingTime = time; }
    qint32 getQualifyingNumberOfLaps() const { return m_scalars.qualifyingNumberOfLaps; }
    void setQualifyingNumberOfLaps(qint32 laps) { m_scalars.qualifyingNumberOfLaps = laps; }
    bool getCuKeyPressesOnPauseAndResume() const { return m_scalars.cuKeyPressesOnPauseAndResume; }
    void setCuKeyPressesOnPauseAndResume(bool press)
    {
        m_scalars.cuKeyPressesOnPauseAndResume = press;
    }
    bool getUseStartConditionToResume() const { return m_scalars.useStartConditionToResume; }
    void setUseStartConditionToResume(bool use) { m_scalars.useStartConditionToResume = use; }
    bool getAllowLapToBeFinished() const { return m_scalars.allowLapToBeFinished; }
    void setAllowLapToBeFinished(bool allow) { m_scalars.allowLapToBeFinished = allow; }
    qint32 getEarlyStartPenaltyType() const { return m_scalars.earlyStartPenaltyType; }
    void setEarlyStartPenaltyType(qint32 type) { m_scalars.earlyStartPenaltyType = type; }
    QTime getEarlyStartPitPenaltyTime() const { return m_scalars.earlyStartPitPenaltyTime; }
    void setEarlyStartPitPenaltyTime(const QTime &time)
    {
        m_scalars.earlyStartPitPenaltyTime = time;
    }
    qint32 getMaxTimeExceedingBehaviour() const { return m_scalars.maxTimeExceedingBehaviour; }
    void setMaxTimeExceedingBehaviour(qint32 behaviour)
    {
        m_scalars.maxTimeExceedingBehaviour = behaviour;
    }

    CRaceway getRaceway() const { return m_raceway; }
    void setRaceway(const CRaceway &raceway) { m_raceway = raceway; }
    CFuelSettings getFuelSettings() const { return m_fuelSettings; }
    void setFuelSettings(const CFuelSettings &fuelSettings) { m_fuelSettings = fuelSettings; }
    // A slot outside 0 to 7 reads as a default driver or car and ignores a setter.
    CDriver getDriverOfSlot(int slot) const;
    CCar getCarOfSlot(int slot) const;
    void setDriverOfSlot(const CDriver &driver, int slot);
    void setCarOfSlot(const CCar &car, int slot);

    // Into and out of whatever group the caller has open, in the group
    // "DefaultRaceSettings". Only the ids of the slots' drivers and cars are stored, and no
    // raceway; a missing key gives its read default, which for the number of laps is 10.
    void saveToSettings(QSettings &settings) const;
    void loadFromSettings(QSettings &settings);
    // The program's own settings store. Stored settings with a value outside the bounds of
    // the race settings dialog (RaceSettingsBounds) are refused: false, the settings stay as
    // they were, and refusal, when given, receives the message for the user naming the key.
    void saveAsDefault() const;
    bool loadDefault(QString *refusal = nullptr);
    // A race settings file (".rsf"), in INI format. False, with a log line, when the file
    // could not be written whole or read; a file that cannot be read still loads the read
    // defaults. A file holding serialized data other than times is refused unread, and one
    // with a value outside the dialog's bounds refused once read: the settings stay as they
    // were, and refusal, when given, receives the message for the user.
    bool saveToFile(const QString &fileName) const;
    bool loadFromFile(const QString &fileName, QString *refusal = nullptr);
    // The bytes of a race settings file of these settings, made and read back whole in a folder
    // of their own, for a writer that puts them whole under the user's name; none, logged, when
    // they could not be made.
    std::optional<QByteArray> toFileContent() const;
    // Whether the file holds race settings at all; a file without them loads only read
    // defaults, which loadFromFile does not report.
    static bool fileHoldsRaceSettings(const QString &fileName);

    QJsonObject toJson() const;
    // Starts from a new object; a missing key reads as 0, false or an invalid time, not as
    // the default of a new object.
    static CRaceSettings fromJson(const QJsonObject &object);

    // One line of 44 blank-separated tokens without drivers, cars and raceway. The reader
    // leaves those untouched and reads a missing token as 0, false or an invalid time.
    QString toText() const;
    void fromText(const QString &text);

    friend QDataStream &operator<<(QDataStream &stream, const CRaceSettings &settings);
    friend QDataStream &operator>>(QDataStream &stream, CRaceSettings &settings);

private:
    // The 32 fields every storage form carries, apart from drivers, cars, raceway and fuel
    // settings; a fresh set holds the defaults of a new object.
    struct Scalars
    {
        qint32 startType = FlyingStart;
        QTime startDelay { 0, 0, 5 };
        // Milliseconds after the last red light before green; the wait is drawn between.
        quint32 startLightsMinDelay = 500;
        quint32 startLightsMaxDelay = 2500;
        qint32 endType = NoEnd;
        QTime endTime { 0, 5, 0 };
        qint32 numberOfLaps = 25;
        bool allMaxRounds = false;
        bool maxRoundsStopCounting = false;
        bool lapsCountDown = false;
        qint32 winningCondition = 1;
        QTime winningTargetTime { 0, 0, 10 };
        bool useTargetTime = false;
        qint32 numOfWorstLapsToIgnore = 0;
        bool monitorDistanceDriven = false;
        bool monitorFastestLap = false;
        bool redLightsOnRaceStopped = false;
        bool leavePowerOnWhenRaceStopped = false;
        bool raceEndSignalAlsoOnChaos = false;
        bool switchTrackPowerOffDuringChaos = false;
        qint32 trainingType = NoPhase;
        QTime trainingTime { 0, 1, 0 };
        qint32 trainingNumberOfLaps = 5;
        qint32 qualifyingType = NoPhase;
        QTime qualifyingTime { 0, 1, 0 };
        qint32 qualifyingNumberOfLaps = 5;
        bool cuKeyPressesOnPauseAndResume = false;
        bool useStartConditionToResume = false;
        bool allowLapToBeFinished = true;
        qint32 earlyStartPenaltyType = AbortStart;
        QTime earlyStartPitPenaltyTime { 0, 0, 5 };
        qint32 maxTimeExceedingBehaviour = CountLap;
    };

    static bool isSlot(int slot) { return slot >= 0 && slot < NumberOfSlots; }
    // Reads the store and takes what it holds when every value lies within the dialog's
    // bounds; otherwise the first value outside, and the settings stay as they were.
    std::optional<RaceSettingsBounds::Violation> loadWithinBounds(QSettings &settings);

    // Each form is described once and walked by a writer and by a reader, so that the two
    // cannot disagree on a key, a token or the order.
    template<class Settings, class Visitor>
    static void visitStore(Settings &settings, Visitor &visitor);
    template<class Settings, class Visitor>
    static void visitJson(Settings &settings, Visitor &visitor);
    template<class Settings, class Visitor>
    static void visitText(Settings &settings, Visitor &visitor);
    template<class Settings, class Visitor>
    static void visitStream(Settings &settings, Visitor &&visit);

    Scalars m_scalars;
    std::array<CDriver, NumberOfSlots> m_drivers;
    std::array<CCar, NumberOfSlots> m_cars;
    CRaceway m_raceway;
    CFuelSettings m_fuelSettings;
};

QDataStream &operator<<(QDataStream &stream, const CRaceSettings &settings);
QDataStream &operator>>(QDataStream &stream, CRaceSettings &settings);
