/*
 * Holds the program's user settings and moves them through two templated walks. visitStore goes
 * through groups and keys, each with a default, and save and load use it with the store writer and
 * reader. visitStream goes through the members in a fixed order for the binary stream that display
 * clients read. Both templates take the settings type as a parameter, so one walk serves writing
 * from a const object and reading into a non-const one. Lane colours sit in an array of
 * kNumberOfLanes entries that all start with one default colour. An index outside the lanes gives
 * that default on reading and is ignored on writing.
 */
#include "CProgramSettings.h"

#include "SettingsStoreAccess.h"

namespace {

// The colour of every lane in a new object, and the answer for a lane index that is out of range.
QString defaultLaneColour()
{
    return QStringLiteral("#FFC80A");
}

// Valid lanes run from 0 to kNumberOfLanes - 1.
bool isLaneIndex(int index)
{
    return index >= 0 && index < CProgramSettings::kNumberOfLanes;
}

// Display clients read the port as 16 signed bits, so 47624 travels as -17912.
template<class Port> struct PortAsQint16
{
    Port &port;
};

// Deduces Port from the argument: a const port gives the writer's wrapper and a non-const one
// gives the reader's.
template<class Port> PortAsQint16<Port> portAsQint16(Port &port)
{
    return { port };
}

QDataStream &operator<<(QDataStream &out, const PortAsQint16<const quint16> &wire)
{
    return out << static_cast<qint16>(wire.port);
}

// Takes the wrapper by const reference because it arrives as a temporary. The reference inside
// still points at the member, so the assignment below changes the setting.
QDataStream &operator>>(QDataStream &in, const PortAsQint16<quint16> &wire)
{
    qint16 port = 0;
    in >> port;
    // For example, -17912 cast back to quint16 gives 47624 again.
    wire.port = static_cast<quint16>(port);
    return in;
}

} // namespace

CProgramSettings::CProgramSettings()
{
    // Gives every lane the default colour until load or setColorTrack replaces it.
    m_colorTrack.fill(defaultLaneColour());
}

template<class Settings, class Visitor>
void CProgramSettings::visitStore(Settings &settings, Visitor &visitor)
{
    // fresh supplies each key's default, so the defaults follow the member initialisers and the
    // constructor without being repeated here.
    const CProgramSettings fresh;
    // Voice output and the speed and fuel displays read as off when their keys are
    // missing, although a new object has them on: a first start stays quiet and plain.
    const bool offWhenMissing = false;

    // The group and key names form the stored layout. Renaming one makes load miss the old key and
    // use that key's default.
    visitor.beginGroup(QStringLiteral("cars"));
    visitor.field(
        QStringLiteral("GuestCarsVisible"), settings.m_guestCarsVisible, fresh.m_guestCarsVisible);
    visitor.endGroup();

    visitor.beginGroup(QStringLiteral("sound"));
    visitor.field(
        QStringLiteral("NewBestLapSound"), settings.m_newBestLapSound, fresh.m_newBestLapSound);
    visitor.field(QStringLiteral("NewAllTimeBestLapSound"), settings.m_newAllTimeBestLapSound,
        fresh.m_newAllTimeBestLapSound);
    visitor.field(QStringLiteral("DriveThroughSound"), settings.m_driveThroughSound,
        fresh.m_driveThroughSound);
    visitor.field(
        QStringLiteral("FuelReserveSound"), settings.m_fuelReserveSound, fresh.m_fuelReserveSound);
    visitor.field(
        QStringLiteral("FuelEmptySound"), settings.m_fuelEmptySound, fresh.m_fuelEmptySound);
    visitor.field(QStringLiteral("RedLightSound"), settings.m_redLightSound, fresh.m_redLightSound);
    visitor.field(
        QStringLiteral("GreenLightSound"), settings.m_greenLightSound, fresh.m_greenLightSound);
    visitor.field(
        QStringLiteral("YellowLightSound"), settings.m_yellowLightSound, fresh.m_yellowLightSound);
    visitor.field(QStringLiteral("RaceEndSound"), settings.m_raceEndSound, fresh.m_raceEndSound);
    visitor.field(QStringLiteral("SoundEnhanced"), settings.m_soundEnhanced, offWhenMissing);
    visitor.field(
        QStringLiteral("SoundVoiceOutputLaps"), settings.m_soundVoiceOutputLaps, offWhenMissing);
    visitor.field(QStringLiteral("SoundVoiceOutputLapTime"), settings.m_soundVoiceOutputLapTime,
        offWhenMissing);
    visitor.field(QStringLiteral("SoundVoiceOutputBestLapTime"),
        settings.m_soundVoiceOutputBestLapTime, offWhenMissing);
    visitor.field(QStringLiteral("SoundVoiceOutputSectorTimes"),
        settings.m_soundVoiceOutputSectorTimes, offWhenMissing);
    visitor.endGroup();

    visitor.beginGroup(QStringLiteral("display"));
    visitor.field(
        QStringLiteral("DisplayShowLaps"), settings.m_displayShowLaps, fresh.m_displayShowLaps);
    visitor.field(QStringLiteral("DisplayShowLapTime"), settings.m_displayShowLapTime,
        fresh.m_displayShowLapTime);
    visitor.field(QStringLiteral("DisplayShowBestLapTime"), settings.m_displayShowBestLapTime,
        fresh.m_displayShowBestLapTime);
    visitor.field(QStringLiteral("DisplayShowStatus"), settings.m_displayShowStatus,
        fresh.m_displayShowStatus);
    visitor.field(QStringLiteral("DisplayShowAverageLapTime"), settings.m_displayShowAverageLapTime,
        fresh.m_displayShowAverageLapTime);
    visitor.field(QStringLiteral("DisplayShowSectorTimes"), settings.m_displayShowSectorTimes,
        fresh.m_displayShowSectorTimes);
    visitor.field(QStringLiteral("DisplayShowIntermediateTimes"),
        settings.m_displayShowIntermediateTimes, fresh.m_displayShowIntermediateTimes);
    visitor.field(QStringLiteral("DisplaySpeed"), settings.m_displaySpeed, offWhenMissing);
    visitor.field(
        QStringLiteral("SpeedDisplayType"), settings.m_speedDisplayType, fresh.m_speedDisplayType);
    visitor.field(QStringLiteral("DisplayFuel"), settings.m_displayFuel, offWhenMissing);
    // The keys are ColorTrack1, ColorTrack2 and so on, numbered from 1 while the array index
    // starts at 0.
    for (int lane = 0; lane < kNumberOfLanes; ++lane) {
        visitor.field(QStringLiteral("ColorTrack%1").arg(lane + 1), settings.m_colorTrack[lane],
            fresh.m_colorTrack[lane]);
    }
    visitor.field(QStringLiteral("DisplaySize"), settings.m_displaySize, fresh.m_displaySize);
    visitor.field(QStringLiteral("ColorBestLapAndStatus"), settings.m_colorBestLapAndStatus,
        fresh.m_colorBestLapAndStatus);
    visitor.unsignedField(
        QStringLiteral("DisplayType"), settings.m_displayType, fresh.m_displayType);
    visitor.field(QStringLiteral("DisplayShowPosition"), settings.m_displayShowPosition,
        fresh.m_displayShowPosition);
    visitor.field(QStringLiteral("WidgetSpacing"), settings.m_widgetSpacing, fresh.m_widgetSpacing);
    visitor.endGroup();

    visitor.beginGroup(QStringLiteral("storage"));
    visitor.field(
        QStringLiteral("StorageApproach"), settings.m_storageApproach, fresh.m_storageApproach);
    visitor.field(QStringLiteral("StorageDefaultPath"), settings.m_storageDefaultPath,
        fresh.m_storageDefaultPath);
    visitor.field(QStringLiteral("StorageCsvTimeFormat"), settings.m_storageCsvTimeFormat,
        fresh.m_storageCsvTimeFormat);
    visitor.endGroup();

    visitor.beginGroup(QStringLiteral("network"));
    // The store keeps the port as its unsigned value. Only the client stream uses the 16-bit
    // signed form.
    visitor.field(QStringLiteral("Port"), settings.m_port, fresh.m_port);
    visitor.field(QStringLiteral("SendShutdownToClients"), settings.m_sendShutdownToClients,
        fresh.m_sendShutdownToClients);
    visitor.field(
        QStringLiteral("ShutdownWaitTime"), settings.m_shutdownWaitTime, fresh.m_shutdownWaitTime);
    visitor.field(QStringLiteral("ClientsMuted"), settings.m_clientsMuted, fresh.m_clientsMuted);
    visitor.endGroup();

    visitor.beginGroup(QStringLiteral("qr"));
    visitor.field(QStringLiteral("qrCodeHandlingEnabled"), settings.m_qrCodeHandlingEnabled,
        fresh.m_qrCodeHandlingEnabled);
    visitor.field(QStringLiteral("qrCodeHandlingCamera"), settings.m_qrCodeHandlingCamera,
        fresh.m_qrCodeHandlingCamera);
    visitor.endGroup();
}

// Display clients read exactly this sequence, which is why it follows neither the
// declaration nor the store.
template<class Settings, class Visitor>
void CProgramSettings::visitStream(Settings &settings, Visitor &&visitor)
{
    // Each member goes out or in with QDataStream's own operator for its type, so changing a
    // member's type also changes the wire format the clients read.
    visitor(settings.m_newBestLapSound);
    visitor(settings.m_driveThroughSound);
    visitor(settings.m_fuelReserveSound);
    visitor(settings.m_fuelEmptySound);
    visitor(settings.m_redLightSound);
    visitor(settings.m_greenLightSound);
    visitor(settings.m_raceEndSound);
    visitor(settings.m_displayShowLaps);
    visitor(settings.m_displayShowLapTime);
    visitor(settings.m_displayShowBestLapTime);
    visitor(settings.m_displayShowStatus);
    visitor(settings.m_displayShowAverageLapTime);
    visitor(settings.m_displayShowSectorTimes);
    visitor(settings.m_displayShowIntermediateTimes);
    visitor(settings.m_displaySpeed);
    visitor(settings.m_speedDisplayType);
    visitor(settings.m_displayFuel);
    visitor(settings.m_displayType);
    visitor(settings.m_soundEnhanced);
    visitor(settings.m_soundVoiceOutputLaps);
    visitor(settings.m_soundVoiceOutputLapTime);
    visitor(settings.m_soundVoiceOutputBestLapTime);
    visitor(settings.m_soundVoiceOutputSectorTimes);
    // All lane colours follow in lane order with no count before them, so the clients must expect
    // exactly kNumberOfLanes colours.
    for (auto &colour : settings.m_colorTrack)
        visitor(colour);
    visitor(settings.m_storageApproach);
    visitor(settings.m_storageDefaultPath);
    visitor(settings.m_storageCsvTimeFormat);
    visitor(settings.m_displaySize);
    // The wrapper makes the port travel as 16 signed bits.
    visitor(portAsQint16(settings.m_port));
    visitor(settings.m_sendShutdownToClients);
    visitor(settings.m_shutdownWaitTime);
    visitor(settings.m_clientsMuted);
    visitor(settings.m_colorBestLapAndStatus);
    visitor(settings.m_qrCodeHandlingEnabled);
    visitor(settings.m_qrCodeHandlingCamera);
    visitor(settings.m_displayShowPosition);
    visitor(settings.m_guestCarsVisible);
    visitor(settings.m_yellowLightSound);
    visitor(settings.m_newAllTimeBestLapSound);
    visitor(settings.m_widgetSpacing);
}

void CProgramSettings::save() const
{
    // The writer gets the const object, so visitStore only reads the members.
    CSettingsStoreWriter writer;
    visitStore(*this, writer);
}

void CProgramSettings::load()
{
    CSettingsStoreReader reader;
    visitStore(*this, reader);
    // Feeds the display type just read back through setDisplayType, so whatever that setter
    // enforces also holds for a stored value.
    setDisplayType(m_displayType);
}

// Maps the stored CSV time format code to its pattern. Code 2, negative codes and codes above 4
// all give the "mm:ss,zzz" default.
QString CProgramSettings::csvTimeFormatString(int code)
{
    switch (code) {
    case 0:
        // The quotes and the TAB keep spreadsheet programs from reading the time as a number.
        return QStringLiteral("\"mm:ss:zzz\t\"");
    case 1:
        return QStringLiteral("s,zzz");
    case 3:
        return QStringLiteral("ss:zzz");
    case 4:
        return QStringLiteral("millisecOnly");
    default:
        return QStringLiteral("mm:ss,zzz");
    }
}

// An out-of-range index such as -1 or kNumberOfLanes gives the default colour instead of touching
// the array.
QString CProgramSettings::getColorTrack(const int &index) const
{
    if (!isLaneIndex(index))
        return defaultLaneColour();
    return m_colorTrack[static_cast<size_t>(index)];
}

// An out-of-range index changes nothing and reports nothing.
void CProgramSettings::setColorTrack(const int &index, const QString &colour)
{
    if (isLaneIndex(index))
        m_colorTrack[static_cast<size_t>(index)] = colour;
}

QDataStream &operator<<(QDataStream &out, const CProgramSettings &settings)
{
    // Given a const object, the generic lambda receives const references, including the const
    // wrapper built for the port.
    CProgramSettings::visitStream(settings, [&out](const auto &value) { out << value; });
    return out;
}

QDataStream &operator>>(QDataStream &in, CProgramSettings &settings)
{
    // auto&& binds both the member lvalues and the temporary port wrapper, so one lambda reads
    // every field.
    CProgramSettings::visitStream(settings, [&in](auto &&value) { in >> value; });
    return in;
}
