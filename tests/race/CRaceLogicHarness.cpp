/*
 * Builds a race setup without hardware for tests: raceway and port configurations, a race engine
 * whose clock reads a field that only the test moves, and helpers that inject sensor sets or raw
 * port words and deliver them at once. The recorder connects to the engine's signals and turns
 * each emission into one text line, so a test can compare the sequence with expected lines. take()
 * hands over the lines gathered so far and starts a new batch.
 */
#include "CRaceLogicHarness.h"

#include "CDriveThroughEvent.h"
#include "CParallelPortIo.h"
#include "CRaceStart.h"
#include "CRaceStartTimer.h"
#include "CRacewayIoEvent.h"
#include "CRacewayList.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QMetaObject>
#include <QSqlQueryModel>
#include <QTimer>

namespace {

// This table is indexed by a bool, so false gives "off" and true gives "on".
const char *const OnOff[] = { "off", "on" };

// The wiring's configuration stream with the type code in its first field.
QByteArray configOfType(CRacewayIo &wiring, int interfaceType)
{
    QByteArray type;
    // The type code is written as a 4-byte qint32 and overwrites only that many leading bytes of
    // the wiring's stream. The rest of the configuration stays as the wiring produced it.
    QDataStream(&type, QIODevice::WriteOnly) << qint32(interfaceType);
    return wiring.getConfig().replace(0, type.size(), type);
}

QString seconds(const QTime &time)
{
    // Milliseconds since midnight are shown as seconds with three decimals, so 4100 ms gives
    // "4.100".
    return QString::number(time.msecsSinceStartOfDay() / 1000.0, 'f', 3);
}

} // namespace

QByteArray CRaceLogicHarness::portConfig(int interfaceType, int address)
{
    CParallelPortIo port(address, 1, 0);
    // Logical output k maps to data bit k - 1, so output 1 drives bit 0 and output 9 drives bit 8.
    // This matches how isOn reads the register back.
    for (int output = 1; output < CRacewayIo::NumberOfOutputs; ++output)
        port.setOutputPin(output, 1u << (output - 1), false);
    // Pattern 0 holds the idle word, and here every input bit is low at rest.
    port.setInputPattern(0, 0);
    // The lap sensor of lane i is input bit i, so lane 2 gets mask 0x4.
    for (int lane = 0; lane < CRacewayIo::NumberOfTracks; ++lane)
        port.setInputPattern(CRacewayIo::lapSensorOfTrack(lane), 1u << lane);
    port.setInputPattern(ChaosKey, RawChaosKey);
    return configOfType(port, interfaceType);
}

QByteArray CRaceLogicHarness::ioWarriorConfig()
{
    CParallelPortIo wiring(DataRegister, 1, 0);
    for (int output = 1; output < CRacewayIo::NumberOfOutputs; ++output)
        wiring.setOutputPin(output, 1u << (output + 7), false);
    // The idle word is all ones, and each sensor is that word with its lane's bit cleared, so lane
    // 0 reads 0xFFFFFFFE.
    wiring.setInputPattern(0, 0xFFFFFFFF);
    for (int lane = 0; lane < CRacewayIo::NumberOfTracks; ++lane)
        wiring.setInputPattern(CRacewayIo::lapSensorOfTrack(lane), ~(1u << lane));
    return configOfType(wiring, CRacewayIo::IoWarrior40Type);
}

CRaceway CRaceLogicHarness::raceway(int lanes, int features)
{
    CRaceway raceway(lanes);
    raceway.setName(QStringLiteral("Testbahn"));
    raceway.setIoSettings(portConfig());
    // Each feature flag switches on one optional output. A flag missing from features leaves that
    // output set to false.
    raceway.setExternalLightsAvailable(features & StartLights);
    raceway.setInvertRedLights(features & ReversedRedLights);
    raceway.setPwrOffFeatureAvailable(features & PowerSwitching);
    raceway.setChaosPhaseOutputAvailable(features & ChaosOutput);
    raceway.setRaceEndOutputAvailable(features & RaceEndOutput);
    return raceway;
}

CRaceway CRaceLogicHarness::lapRaceway(int lanes, int features)
{
    CRaceway lapRaceway = raceway(lanes, features);
    lapRaceway.setMinLapTime(MinimumLapTime);
    for (int lane = 0; lane < lanes; ++lane)
        lapRaceway.getTrack(lane).setLength(LaneLength);
    return lapRaceway;
}

CRaceSettings CRaceLogicHarness::lapLimit(int laps)
{
    CRaceSettings settings;
    settings.setEndType(CRaceSettings::EndByLaps);
    settings.setNumberOfLaps(laps);
    settings.setAllowLapToBeFinished(false);
    return settings;
}

CRaceLogicHarness::CRaceLogicHarness(const CRaceway &raceway, const CRaceSettings &settings)
{
    // The raceway is stored before the settings are built, so that currentRaceway() returns it
    // with the ids the database assigned.
    setCurrentRaceway(raceway);
    // As the program hands it over: the race runs on the current raceway.
    CRaceSettings onCurrentRaceway = settings;
    onCurrentRaceway.setRaceway(currentRaceway());
    currentRace.setRaceSettings(onCurrentRaceway);
    // The clock lambda reads clockReading through this, so engine time moves only through
    // advance(). The engine is the last member declared, so it is destroyed before the fields it
    // refers to.
    engine = std::make_unique<CRaceLogic>(
        &programSettings, &currentRace, nullptr, [this] { return clockReading; });
}

CRaceLogicHarness::~CRaceLogicHarness() = default;

void CRaceLogicHarness::setCurrentRaceway(const CRaceway &raceway)
{
    CRacewayList raceways;
    QSqlQueryModel *model = raceways.setupShortModel();
    // The row the list reports as current is overwritten with the given raceway.
    raceways.updateRaceway(model->index(raceways.getCurrentRacewayRow(), 0), raceway);
}

CRaceway CRaceLogicHarness::currentRaceway()
{
    return CRacewayList().getCurrentRaceway();
}

quint16 CRaceLogicHarness::dataRegister() const
{
    quint16 value = 0;
    // The loop walks every recorded write in order, so the last write to DataRegister wins. Writes
    // to other addresses are skipped, and only the low 16 bits of the value are kept.
    for (const auto &write : port.writes()) {
        if (write.first == DataRegister)
            value = quint16(write.second);
    }
    return value;
}

int CRaceLogicHarness::dataRegisterWrites() const
{
    int writes = 0;
    for (const auto &write : port.writes())
        writes += write.first == DataRegister;
    return writes;
}

bool CRaceLogicHarness::invoke(const char *method)
{
    // invokeMethod returns false when the engine has no invocable member of that name and
    // signature.
    return QMetaObject::invokeMethod(engine.get(), method);
}

bool CRaceLogicHarness::invoke(const char *method, int argument)
{
    return QMetaObject::invokeMethod(engine.get(), method, Q_ARG(int, argument));
}

bool CRaceLogicHarness::countDownToGo()
{
    // Without a CRaceStartTimer child the current phase has no timed start.
    auto *start = engine->findChild<CRaceStartTimer *>();
    if (!start)
        return false;
    // The timer keeps its last interval: the random wait before green.
    QTimer *timer = start->findChild<QTimer *>();
    // Each call fires one tick by hand instead of waiting. The loop ends only when the slot itself
    // stops the timer.
    while (timer->isActive()) {
        if (!QMetaObject::invokeMethod(start, "vStartTimerEventOccured"))
            return false;
    }
    // This reports whether the countdown actually gave go.
    return start->isStarted();
}

QString CRaceLogicHarness::statuses() const
{
    QStringList codes;
    for (int member = 0; member < currentRace.getNumberOfRaceMembers(); ++member)
        codes << QString::number(currentRace.getRaceMember(member).getStatus());
    return codes.join(',');
}

void CRaceLogicHarness::releaseRetired()
{
    // Objects scheduled with deleteLater on any receiver are deleted here, without running the
    // event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void CRaceLogicHarness::sensorSet(const QList<int> &sensors, quint32 tick)
{
    // The event carries one bit per logical sensor: the listed sensors are set and all others stay
    // clear. Posting gives the event to Qt, and flushing just this event type delivers it before
    // the call returns.
    auto *event = new CDriveThroughEvent;
    event->sensors = QBitArray(CDriveThroughEvent::NumberOfSensors);
    for (int sensor : sensors)
        event->sensors.setBit(sensor);
    event->timeStamp = tick;
    QCoreApplication::postEvent(engine.get(), event);
    QCoreApplication::sendPostedEvents(engine.get(), CDriveThroughEvent::EventType);
}

void CRaceLogicHarness::rawInput(quint32 raw, quint32 tick)
{
    auto *event = new CRacewayIoEvent;
    event->raw = raw;
    event->time = tick;
    QCoreApplication::postEvent(racewayIo(), event);
    QCoreApplication::sendPostedEvents(racewayIo(), CRacewayIoEvent::EventType);
    // Decoding the raw word yields a drive-through event for the engine, and this second flush
    // delivers it before the call returns.
    QCoreApplication::sendPostedEvents(engine.get(), CDriveThroughEvent::EventType);
}

CRaceLogicRecorder::CRaceLogicRecorder(CRaceLogicHarness &harness, LaneEvents laneEvents)
    : harness(harness)
{
    CRaceLogic *logic = &harness.logic();
    QObject::connect(logic, &CRaceLogic::UpdateLights, [this](int light) {
        // Only the green-lights line gets the class of the start condition that gave go.
        lines << QStringLiteral("lights %1").arg(light)
                + (light == CRaceEvent::greenLights ? startedCondition() : QString());
    });
    // Each parameterless signal becomes a line with its name and the members' statuses at the
    // moment it fired.
    const auto named = [this, logic](void (CRaceLogic::*signal)(), const char *name) {
        QObject::connect(logic, signal,
            [this, name] { lines << QString::fromLatin1(name) + ' ' + this->harness.statuses(); });
    };
    named(&CRaceLogic::RaceStarted, "RaceStarted");
    named(&CRaceLogic::RecordedRaceStarted, "RecordedRaceStarted");
    named(&CRaceLogic::tournamentRaceStarted, "tournamentRaceStarted");
    named(&CRaceLogic::RaceStopped, "RaceStopped");
    named(&CRaceLogic::RaceCancelled, "RaceCancelled");
    named(&CRaceLogic::tournamentRaceFinished, "tournamentRaceFinished");
    named(&CRaceLogic::RacePaused, "RacePaused");
    named(&CRaceLogic::RaceResumed, "RaceResumed");
    QObject::connect(logic, &CRaceLogic::UpdateRaceTime, [this](const QTime &time) {
        lines << QStringLiteral("time ") + time.toString(QStringLiteral("hh:mm:ss.zzz"));
    });
    QObject::connect(
        logic, &CRaceLogic::RaceEventHappened, [this, laneEvents](const CRaceEvent &event) {
            // Race end and every other non-lane event are always recorded, while lane updates are
            // recorded only with LaneEvents::Recorded.
            if (event.getType() == CRaceEvent::RaceEnd)
                lines << QStringLiteral("raceEnd");
            else if (event.getType() != CRaceEvent::RaceMemberUpdate)
                lines << QStringLiteral("event %1").arg(event.getType());
            else if (laneEvents == LaneEvents::Recorded)
                lines << QStringLiteral("lane %1 type %2 laps %3 last %4 best %5 avg %6 pos %7 "
                                        "status %8%9")
                             .arg(event.getTrack())
                             .arg(event.getUpdateType())
                             .arg(event.getLaps())
                             .arg(seconds(event.getLastLapTime()), seconds(event.getBestLapTime()),
                                 seconds(event.getAverageLapTime()))
                             .arg(event.getPosition())
                             .arg(event.getStatus())
                             .arg(event.isRaceRunning() ? QString() : QStringLiteral(" stopped"));
        });
    QObject::connect(logic, &CRaceLogic::raceInfoText,
        [this](const QString &text) { lines << QStringLiteral("info ") + text; });
    QObject::connect(logic, &CRaceLogic::trackPowerStateChanged, [this](int lane, bool on) {
        lines << QStringLiteral("power %1 %2").arg(lane).arg(QLatin1String(OnOff[on]));
    });
    QObject::connect(logic, &CRaceLogic::emitRaceManagementEvent,
        [this](const CRaceManagementProgress &progress) {
            // A progress for any race other than the harness's own gets " other race" appended.
            lines << QStringLiteral("progress %1").arg(progress.getPhase())
                    + (progress.getRace() == &this->harness.race() ? QString()
                                                                   : QStringLiteral(" other race"));
        });
}

QStringList CRaceLogicRecorder::take()
{
    // The lines are copied before clearing, so the next take() starts from an empty list.
    const QStringList taken = lines;
    lines.clear();
    return taken;
}


QString CRaceLogicRecorder::startedCondition() const
{
    // The first started CRaceStart child is named. If none has started, the result is empty and
    // the lights line stays plain.
    for (const CRaceStart *start : harness.logic().findChildren<CRaceStart *>()) {
        if (start->isStarted())
            return QLatin1Char(' ') + QLatin1String(start->metaObject()->className());
    }
    return QString();
}
