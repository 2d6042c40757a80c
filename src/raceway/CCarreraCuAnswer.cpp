/*
 * Turns the text of one Control Unit answer into its meaning. The first character after '?'
 * chooses the kind: a digit starts a controller pass, whose sensor and time stamp are decoded, and
 * ':' starts a status answer, whose fuel and light nibbles are read. Any other text stays Ignored.
 */
#include "CCarreraCuAnswer.h"

#include "CCarreraCuFrame.h"
#include "CRacewayIo.h"

namespace {
constexpr int kControllerAt = 1;
constexpr int kFuelAt = 2;
constexpr int kSensorAt = 10;
// Both kinds read position 10, the sensor nibble in a pass and the light nibble in a status
// answer. ShortestAnswer makes sure this position exists.
constexpr int kLightAt = 10;
constexpr quint8 kSector2Sensor = 2;
constexpr quint8 kSector3Sensor = 3;

quint8 nibble(const QByteArray &bytes, int at)
{
    // Each character carries its value in the low bits, so the mask strips the offset that
    // valueCharacter adds.
    return static_cast<quint8>(bytes.at(at)) & CCarreraCuFrame::NibbleMask;
}

// The controller's lane is controller - 1; sensor nibbles other than the two sector sensors
// count as the lap sensor.
int sensorOfPass(int controller, quint8 sensorNibble)
{
    const int lane = controller - 1;
    if (sensorNibble == kSector2Sensor)
        return CRacewayIo::sector2SensorOfTrack(lane);
    if (sensorNibble == kSector3Sensor)
        return CRacewayIo::sector3SensorOfTrack(lane);
    return CRacewayIo::lapSensorOfTrack(lane);
}
} // namespace

CCarreraCuAnswer CCarreraCuAnswer::decode(const QString &text)
{
    CCarreraCuAnswer answer;
    const QByteArray bytes = text.toLatin1();
    if (bytes.size() < ShortestAnswer || bytes.at(0) != '?')
        return answer;
    const char kind = bytes.at(kControllerAt);
    if (kind >= '1' && kind <= '8') {
        answer.kind = ControllerPass;
        // The controller number is taken from the same character that chose the kind.
        answer.sensor = sensorOfPass(nibble(bytes, kControllerAt), nibble(bytes, kSensorAt));
        // The length check already guarantees the eight time nibbles at positions 2 to 9, so this
        // never returns the fallback 0 here.
        answer.time = timeStamp(bytes, TimeStampAt);
    } else if (kind == ':') {
        answer.kind = Status;
        for (int i = 0; i < CCarreraCuStatusEvent::NumberOfControllers; ++i)
            answer.fuel[static_cast<size_t>(i)] = nibble(bytes, kFuelAt + i);
        answer.light = nibble(bytes, kLightAt);
    }
    return answer;
}

quint32 CCarreraCuAnswer::timeStamp(const QByteArray &bytes, int from)
{
    if (from < 0 || bytes.size() < from + TimeStampLength)
        return 0;
    quint32 value = 0;
    for (int low = from; low < from + TimeStampLength; low += 2)
        value = (value << 8) | (quint32(nibble(bytes, low + 1)) << 4) | nibble(bytes, low);
    return value;
}
