/*
 * Implements the raceway's lane list, the creation of its hardware interface from the stored
 * configuration bytes, and three matching forms: JSON, a QDataStream form and equality. Every form
 * walks the same fields, apart from the id, which the stream leaves out. The lanes live in
 * m_tracks. m_detachedTrack is used only when getTrack is called on a raceway without lanes.
 * Reader and writer of each form must agree on keys or order, so a field added to one must be
 * added to its partner and to operator==.
 */
#include "CRaceway.h"

#include "CRacewayIoFactory.h"
#include "DetailLog.h"

#include <QDebug>
#include <QJsonArray>

namespace {
// These key strings are what existing JSON documents hold. Renaming one makes those documents read
// that field as 0, false or empty.
const QString kIdKey = QStringLiteral("id");
const QString kNameKey = QStringLiteral("Name");
const QString kScaleKey = QStringLiteral("Scale");
const QString kOpenMaskKey = QStringLiteral("OpenMask");
const QString kChaosButtonMaskKey = QStringLiteral("ChaosButtonMask");
const QString kChaosButtonAvailableKey = QStringLiteral("ChaosButtonAvailable");
const QString kChaosPhaseOutputAvailableKey = QStringLiteral("ChaosPhaseOutputAvailable");
const QString kRaceEndOutputAvailableKey = QStringLiteral("RaceEndOutputAvailable");
const QString kPwrOffFeatureAvailableKey = QStringLiteral("PwrOffFeatureAvailable");
const QString kExternalLightsAvailableKey = QStringLiteral("ExternalLightsAvailable");
const QString kInvertRedLightsKey = QStringLiteral("InvertRedLights");
const QString kFuelSensorsAvailableKey = QStringLiteral("FuelSensorsAvailable");
const QString kStartAndEndSensorSeparateKey = QStringLiteral("StartAndEndSensorSeparate");
const QString kMinLapTimeKey = QStringLiteral("minLapTime");
const QString kMaxLapTimeKey = QStringLiteral("maxLapTime");
const QString kRacewayFuelModeKey = QStringLiteral("racewayFuelMode");
const QString kNumberOfSectorsKey = QStringLiteral("numberOfSectors");
const QString kIoSettingsKey = QStringLiteral("ioSettings");
const QString kTracksKey = QStringLiteral("Tracks");

// A missing or non-numeric value gives 0. Numbers outside 0 to 65535 wrap through the cast, e.g.
// 70000 becomes 70000 - 65536 = 4464.
quint16 maskFromJson(const QJsonValue &value)
{
    return static_cast<quint16>(value.toInt());
}
} // namespace

// Delegates so that a default raceway has DefaultNumberOfTracks (2) default lanes and the
// parallel-port interface configuration.
CRaceway::CRaceway() : CRaceway(DefaultNumberOfTracks) { }

// A new raceway runs on the parallel port until the set-up wizard says otherwise.
CRaceway::CRaceway(int numberOfTracks)
    : m_ioSettings(CRacewayIoFactory::defaultParallelPortConfig())
{
    // The loop does not run for a count of 0 or less, which leaves the lane list empty.
    for (int i = 0; i < numberOfTracks; ++i)
        m_tracks.append(CTrack());
}

void CRaceway::addTrack(const CTrack &track)
{
    m_tracks.append(track);
}

CTrack &CRaceway::getTrack(int i)
{
    // The detached lane is reset on every call, so edits a caller made through an earlier
    // reference do not show up in the next one.
    if (m_tracks.isEmpty()) {
        qCWarning(detailLog,
            "CRaceway::getTrack: raceway \"%s\" has no lanes; lane %d is a detached default "
            "lane",
            qUtf8Printable(m_name), i);
        m_detachedTrack.track = CTrack();
        return m_detachedTrack.track;
    }
    // Any index outside the list falls back to lane 0. For example, getTrack(5) on a two-lane
    // raceway returns lane 0, and a write through that reference changes lane 0.
    return (i >= 0 && i < m_tracks.size()) ? m_tracks[i] : m_tracks[0];
}

void CRaceway::setTrack(int i, const CTrack &track)
{
    // An index outside the list is ignored without notice, so no lane is added this way.
    if (i >= 0 && i < m_tracks.size())
        m_tracks[i] = track;
}

void CRaceway::removeTrack(int i)
{
    // Same effect as removeTrackAt. An index outside the list removes nothing.
    removeTrackAt(i);
}

void CRaceway::removeTrackAt(int i)
{
    if (i >= 0 && i < m_tracks.size())
        m_tracks.removeAt(i);
}

void CRaceway::removeAllTracks()
{
    m_tracks.clear();
}

CRacewayIo *CRaceway::createRacewayIo() const
{
    // The kind of interface is chosen from m_ioSettings alone. No other raceway field takes part.
    return CRacewayIoFactory::createRacewayIo(m_ioSettings);
}

bool CRaceway::isCarreraCu() const
{
    // Decided from the configuration bytes alone, so changing the io settings can change the
    // answer.
    return isCarreraCuConfig(m_ioSettings);
}

// Lanes are written in list order. Unlike the stream form, the id is included here.
QJsonObject CRaceway::toJson() const
{
    QJsonArray tracks;
    for (const CTrack &track : m_tracks)
        tracks.append(track.toJson());

    QJsonObject object;
    object.insert(kIdKey, m_id);
    object.insert(kNameKey, m_name);
    object.insert(kScaleKey, m_scale);
    object.insert(kOpenMaskKey, m_openMask);
    object.insert(kChaosButtonMaskKey, m_chaosButtonMask);
    object.insert(kChaosButtonAvailableKey, m_chaosButtonAvailable);
    object.insert(kChaosPhaseOutputAvailableKey, m_chaosPhaseOutputAvailable);
    object.insert(kRaceEndOutputAvailableKey, m_raceEndOutputAvailable);
    object.insert(kPwrOffFeatureAvailableKey, m_pwrOffFeatureAvailable);
    object.insert(kExternalLightsAvailableKey, m_externalLightsAvailable);
    object.insert(kInvertRedLightsKey, m_invertRedLights);
    object.insert(kFuelSensorsAvailableKey, m_fuelSensorsAvailable);
    object.insert(kStartAndEndSensorSeparateKey, m_startAndEndSensorSeparate);
    object.insert(kMinLapTimeKey, m_minLapTime);
    object.insert(kMaxLapTimeKey, m_maxLapTime);
    object.insert(kRacewayFuelModeKey, m_racewayFuelMode);
    object.insert(kNumberOfSectorsKey, m_numberOfSectors);
    // The configuration bytes are arbitrary, so they travel as Base64 text. fromJson decodes them
    // with fromBase64.
    object.insert(kIoSettingsKey, QString::fromLatin1(m_ioSettings.toBase64()));
    object.insert(kTracksKey, tracks);
    return object;
}

CRaceway CRaceway::fromJson(const QJsonObject &object)
{
    // Starts from a default raceway, so the default name, scale and two lanes exist until each is
    // overwritten below.
    CRaceway raceway;
    raceway.m_id = object.value(kIdKey).toInt();
    raceway.m_name = object.value(kNameKey).toString();
    raceway.m_scale = object.value(kScaleKey).toInt();
    raceway.m_openMask = maskFromJson(object.value(kOpenMaskKey));
    raceway.m_chaosButtonMask = maskFromJson(object.value(kChaosButtonMaskKey));
    raceway.m_chaosButtonAvailable = object.value(kChaosButtonAvailableKey).toBool();
    raceway.m_chaosPhaseOutputAvailable = object.value(kChaosPhaseOutputAvailableKey).toBool();
    raceway.m_raceEndOutputAvailable = object.value(kRaceEndOutputAvailableKey).toBool();
    raceway.m_pwrOffFeatureAvailable = object.value(kPwrOffFeatureAvailableKey).toBool();
    raceway.m_externalLightsAvailable = object.value(kExternalLightsAvailableKey).toBool();
    raceway.m_invertRedLights = object.value(kInvertRedLightsKey).toBool();
    raceway.m_fuelSensorsAvailable = object.value(kFuelSensorsAvailableKey).toBool();
    raceway.m_startAndEndSensorSeparate = object.value(kStartAndEndSensorSeparateKey).toBool();
    raceway.m_minLapTime = object.value(kMinLapTimeKey).toInt();
    raceway.m_maxLapTime = object.value(kMaxLapTimeKey).toInt();
    raceway.m_racewayFuelMode = object.value(kRacewayFuelModeKey).toInt();
    raceway.m_numberOfSectors = object.value(kNumberOfSectorsKey).toInt();
    // A missing key gives empty configuration bytes, not the parallel-port configuration of the
    // constructor.
    raceway.m_ioSettings = QByteArray::fromBase64(object.value(kIoSettingsKey).toString().toUtf8());
    // Without this, the two default lanes from the constructor would stay in front of the lanes
    // read from "Tracks".
    raceway.m_tracks.clear();
    const QJsonArray tracks = object.value(kTracksKey).toArray();
    for (const QJsonValue &track : tracks)
        raceway.m_tracks.append(CTrack::fromJson(track.toObject()));
    return raceway;
}

QDataStream &operator<<(QDataStream &stream, const CRaceway &raceway)
{
    // The masks are written as qint16, so a value above 32767 travels as a negative number. The
    // lane count comes before the red-light flag, and the lanes follow last. The reader depends on
    // this exact order.
    stream << raceway.m_name << raceway.m_scale << static_cast<qint16>(raceway.m_openMask)
           << static_cast<qint16>(raceway.m_chaosButtonMask) << raceway.m_chaosButtonAvailable
           << raceway.m_chaosPhaseOutputAvailable << raceway.m_raceEndOutputAvailable
           << raceway.m_pwrOffFeatureAvailable << raceway.m_externalLightsAvailable
           << raceway.m_fuelSensorsAvailable << raceway.m_racewayFuelMode << raceway.m_ioSettings
           << raceway.m_minLapTime << raceway.m_maxLapTime << raceway.m_numberOfSectors
           << raceway.m_startAndEndSensorSeparate << static_cast<qint32>(raceway.m_tracks.size())
           << raceway.m_invertRedLights;
    for (const CTrack &track : raceway.m_tracks)
        stream << track;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, CRaceway &raceway)
{
    qint16 openMask = 0;
    qint16 chaosButtonMask = 0;
    qint32 numberOfTracks = 0;
    // Must mirror the writer's order field for field. m_id is not read, so the target keeps its
    // own id.
    stream >> raceway.m_name >> raceway.m_scale >> openMask >> chaosButtonMask
        >> raceway.m_chaosButtonAvailable >> raceway.m_chaosPhaseOutputAvailable
        >> raceway.m_raceEndOutputAvailable >> raceway.m_pwrOffFeatureAvailable
        >> raceway.m_externalLightsAvailable >> raceway.m_fuelSensorsAvailable
        >> raceway.m_racewayFuelMode >> raceway.m_ioSettings >> raceway.m_minLapTime
        >> raceway.m_maxLapTime >> raceway.m_numberOfSectors >> raceway.m_startAndEndSensorSeparate
        >> numberOfTracks >> raceway.m_invertRedLights;
    // Casting back restores the same bits, e.g. 0xFFFF written as -1 reads back as 65535.
    raceway.m_openMask = static_cast<quint16>(openMask);
    raceway.m_chaosButtonMask = static_cast<quint16>(chaosButtonMask);

    // The count may come from a network peer: the stream's own end bounds the loop, not the
    // number it announces, and a lane cut off by the end is not added.
    raceway.m_tracks.clear();
    // A negative count gives no lanes. So does a stream that has already failed before this loop,
    // since the list was cleared just above.
    for (qint32 i = 0; i < numberOfTracks && !stream.atEnd() && stream.status() == QDataStream::Ok;
         ++i) {
        // A fresh lane for each read, so a partly read lane never carries values from the one
        // before.
        CTrack track;
        stream >> track;
        if (stream.status() == QDataStream::Ok)
            raceway.m_tracks.append(track);
    }
    return stream;
}

bool operator==(const CRaceway &left, const CRaceway &right)
{
    // The id takes part in the comparison but is not streamed. A raceway read from a stream into
    // an object with a different id therefore compares unequal to its source. The detached lane is
    // not compared.
    return left.m_id == right.m_id && left.m_name == right.m_name && left.m_scale == right.m_scale
        && left.m_openMask == right.m_openMask && left.m_chaosButtonMask == right.m_chaosButtonMask
        && left.m_chaosButtonAvailable == right.m_chaosButtonAvailable
        && left.m_chaosPhaseOutputAvailable == right.m_chaosPhaseOutputAvailable
        && left.m_raceEndOutputAvailable == right.m_raceEndOutputAvailable
        && left.m_pwrOffFeatureAvailable == right.m_pwrOffFeatureAvailable
        && left.m_externalLightsAvailable == right.m_externalLightsAvailable
        && left.m_invertRedLights == right.m_invertRedLights
        && left.m_fuelSensorsAvailable == right.m_fuelSensorsAvailable
        && left.m_startAndEndSensorSeparate == right.m_startAndEndSensorSeparate
        && left.m_racewayFuelMode == right.m_racewayFuelMode
        && left.m_numberOfSectors == right.m_numberOfSectors
        && left.m_ioSettings == right.m_ioSettings && left.m_minLapTime == right.m_minLapTime
        && left.m_maxLapTime == right.m_maxLapTime && left.m_tracks == right.m_tracks;
}
