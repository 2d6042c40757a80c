#pragma once

#include "CDriveThroughEvent.h"
#include "CStopWatch.h"

#include <QBitArray>
#include <QByteArray>
#include <QDataStream>
#include <QObject>
#include <QPointer>

#include <array>
#include <functional>
#include <optional>

class CDeviceLinkEvent;

// The one abstraction through which the program talks to track hardware; every device family
// derives from it. It maps raw device input to the 50 logical sensors and the 16 logical
// outputs to device pins, and turns the raw events that polling threads and serial readers
// post to it into sensor events for its receiver.
//
// Logical sensors: 0 idle, 1+i lap, 9 chaos key, 10+i refuel begin, 18+i refuel end,
// 26+i sector 2, 34+i sector 3, 42+i lap end (lane i from 0 to 7).
// Logical outputs: 1+i track power of lane i, 9..13 red start lights 1 to 5, 14 green start
// light, 15 chaos-phase signal, 16 race-end signal; 0 is never used.
class CRacewayIo : public QObject
{
    Q_OBJECT

public:
    // The first field of every configuration stream.
    enum InterfaceType
    {
        ParallelPortType = 1,
        IoWarrior24Type = 2,
        IoWarrior40Type = 3,
        RaceControlType = 4,
        CarreraCuType = 5,
        IoWarrior28Type = 6,
        IoWarrior56Type = 7,
        IoWarrior100Type = 8,
        LtAt2560Type = 9,
        RaceCoordinatorType = 10,
    };

    static constexpr int NumberOfSensors = CDriveThroughEvent::NumberOfSensors;
    static constexpr int NumberOfOutputs = 17;
    static constexpr int NumberOfTracks = 8;
    static constexpr int NumberOfStartLights = 5;

    // Markers of the current configuration layout; the old layout has none.
    static constexpr quint32 InputMarker = 0xF102031F;
    static constexpr quint32 TypeSpecificMarker = 0xF202032F;
    static constexpr quint32 EndMarker = 0xF902039F;

    struct OutputPin
    {
        quint32 mask = 0; // 0 and 0xFFFFFFFF both drive no pin
        bool inverted = false;
    };

    explicit CRacewayIo(QObject *parent = nullptr);
    ~CRacewayIo() override;

    virtual QBitArray getInputs() = 0;
    virtual void setOutput(int output, bool on) = 0;
    // Reads the raw input now and keeps it as the pattern of that sensor.
    virtual quint32 scanInput(int sensor) = 0;
    // Whether a scan reads a device now: false where no port or board answers, whose scan
    // would give the word of a missing device.
    virtual bool canScanInput() { return true; }
    virtual void start() = 0;
    // Asks acquisition to stop and returns at once.
    virtual void stop() = 0;
    virtual bool isRunning() = 0;
    virtual void setConfig(const QByteArray &config) = 0;
    virtual QByteArray getConfig() = 0;
    virtual void connectDevice();
    virtual void processIoEvent(QEvent *event) = 0;

    int getType() const { return m_type; }
    // Pattern 0 is the idle word, which is also the output word of boards whose pins are
    // both inputs and outputs.
    quint32 setInputPattern(int index, quint32 word);
    quint32 getInputPattern(int index) const;
    void setOutputPin(int index, quint32 mask, bool inverted);
    quint32 getOutputMask(int index) const;
    bool isOutputInverted(int index) const;
    void setReceiver(QObject *receiver);
    // True when some bit in which the pattern differs from the idle word also differs in raw.
    bool patternMatches(quint32 raw, quint32 pattern) const
    {
        return patternMatches(raw, pattern, m_inputPattern[0]);
    }
    static bool patternMatches(quint32 raw, quint32 pattern, quint32 idle)
    {
        return ((raw ^ idle) & (pattern ^ idle)) != 0;
    }
    // The logical sensors whose patterns match a raw word, pattern 0 being the idle word, found
    // by the bits in which the word differs from the idle word: each such bit stands for the
    // sensors whose patterns differ from the idle word in it.
    class SensorDecoding
    {
    public:
        explicit SensorDecoding(const std::array<quint32, NumberOfSensors> &patterns);
        QBitArray sensorsOf(quint32 raw) const;

    private:
        quint32 idle;
        std::array<quint64, 32> sensorsOfBit {};
    };

    // Lane and light indexes to logical sensors and outputs; 0 outside lanes 0..7 and
    // lights 0..4.
    static int lapSensorOfTrack(int track);
    static int refuelBeginSensorOfTrack(int track);
    static int refuelEndSensorOfTrack(int track);
    static int sector2SensorOfTrack(int track);
    static int sector3SensorOfTrack(int track);
    static int endSensorOfTrack(int track);
    static int powerOutputOfTrack(int track);
    static int startLightOutput(int light);

    // True for the layout with markers, whose second field is the input marker.
    static bool isCurrentConfigFormat(const QByteArray &config);

    // The program's own steady clock, which measures the time that passes while a device's
    // clock starts again during a run; a test sets one that it moves itself, before the
    // device's first reading.
    void setSteadyClock(CStopWatch::Clock clock);

signals:
    // A line for the user about the device's link: not opened, lost, not answering, back
    // again.
    void deviceStatusText(const QString &text);

protected:
    void customEvent(QEvent *event) override;
    // The line for the user about a change in the device's link; a serial port's by default.
    virtual QString deviceStatusTextOf(const CDeviceLinkEvent &event) const;

    // Shared by the polled families: raw word to sensor set, output switching, and a raw
    // event turned into a sensor event for the receiver.
    QBitArray decodeSensors(quint32 raw) const { return m_decoding.sensorsOf(raw); }
    void updateOutputWord(int output, bool on);
    void postRawEventAsDriveThrough(QEvent *event);
    // The families that report sensors instead of raw words keep their last set here.
    QBitArray clearSensors();
    QBitArray setSensors(const QBitArray &sensors);
    // Every logical sensor whose pattern is the device's sensor code; the code for "none"
    // matches nothing.
    QBitArray sensorsWithPattern(quint32 code) const;
    // Every pattern (the idle word with it) and every output pin set to that value, no pin
    // inverted.
    void fillTables(quint32 value);
    // Posts to the receiver; without one the event is dropped.
    void postToReceiver(QEvent *event);
    // The sensor event time stamp of a reading of the device's own clock (ms since the device
    // started). A device clock that starts again during a run (the device says so, the reading
    // lies more than a second behind the latest, or it is the first reading since the link
    // came back) never moves the stamps back: they go on from the latest one plus the time
    // that passed on the steady clock since it, so a lap that spans the restart keeps about its
    // real time. A reading less far behind is a record that came late and keeps its own time.
    quint32 stampOfDeviceTime(quint64 deviceMs, bool deviceRestarted = false);

    void writeTypeToStream(QDataStream &stream) const;
    void readTypeFromStream(QDataStream &stream);
    void writeInputPatternsToStream(QDataStream &stream) const;
    void readInputPatternsFromStream(QDataStream &stream);
    void writeOutputPinsToStream(QDataStream &stream) const;
    void readOutputPinsFromStream(QDataStream &stream);
    void writeEndMarkerToStream(QDataStream &stream) const;
    void readEndMarkerFromStream(QDataStream &stream);
    void readOldInputPatterns(QDataStream &stream);
    void readOldOutputPins(QDataStream &stream);
    void readOldRemainingPatterns(QDataStream &stream);
    using FamilyFields = std::function<void(QDataStream &)>;
    // Reads either layout for the families whose own fields stand in the old layout right
    // after the type: `current` reads them in the current layout, `old` in the old one.
    void readConfigWithFields(
        const QByteArray &config, const FamilyFields &current, const FamilyFields &old);
    QByteArray configWithFields(const FamilyFields &fields) const;
    // The serial families keep their port name as their only field of their own.
    void readConfigWithPortName(const QByteArray &config, QString &portName);
    QByteArray configWithPortName(const QString &portName) const;

    void setType(int type) { m_type = type; }
    quint32 getOutputWord() const { return m_outputWord; }

private:
    // A device that is back (or found) may have been plugged in again and then knows nothing
    // of what it was told: it is connected and, during a run, started again.
    void handleDeviceLink(const CDeviceLinkEvent &event);
    void patternsChanged() { m_decoding = SensorDecoding(m_inputPattern); }

    // Not owned; a receiver that goes away first is simply no longer posted to.
    QPointer<QObject> m_receiver;
    int m_type = 0;
    quint32 m_outputWord = 0;
    std::array<quint32, NumberOfSensors> m_inputPattern {};
    // Built anew whenever a pattern changes.
    SensorDecoding m_decoding { m_inputPattern };
    std::array<OutputPin, NumberOfOutputs> m_outputPin {};
    QBitArray m_sensors { NumberOfSensors };
    CStopWatch m_steadyClock;
    // Stamps are the device's time plus this offset, which a restart during a run moves.
    qint64 m_deviceTimeOffset = 0;
    std::optional<quint64> m_lastDeviceMs;
    // The steady clock's reading at the device's last reading.
    quint32 m_lastDeviceReadingAt = 0;
    bool m_deviceLinkCameBack = false;
};
