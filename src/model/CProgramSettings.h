/*
 * Holds the settings that outlive a race as plain fields, each starting from the initialiser
 * written beside it, and hands them out through getter and setter pairs. Almost every setter
 * stores what it is given unchecked; setDisplayType alone folds its input to 0 or 1. The fields
 * are written to and read from the settings store by save and load, and sent to or taken from a
 * client by the two stream operators; both paths run through the private visitors, so a key or
 * stream position exists once for both directions. Until load runs, the object holds only these
 * start values.
 */
#pragma once

#include <QDataStream>
#include <QString>

#include <array>

// Everything the program remembers between runs that is not part of a race. One object
// is loaded at start-up and shared; a display client receives a copy over the network.
class CProgramSettings
{
public:
    // Start value of m_port; any port set later replaces it, and quint16 limits every port to the
    // range 0 to 65535.
    static constexpr quint16 kDefaultPort = 47624;
    // Start value of m_shutdownWaitTime.
    static constexpr int kDefaultShutdownWaitTime = 15;
    // Sizes m_colorTrack, so changing it changes both the number of stored lane colours and the
    // range of indexes the colour accessors accept.
    static constexpr int kNumberOfLanes = 8;

    CProgramSettings();

    // Each call opens and closes the settings store itself, so the file is written
    // through when save returns.
    void save() const;
    // Replaces the fields with what the settings store holds; the shared object is loaded once at
    // start-up, so anything read before that sees only the start values.
    void load();

    // The format text that the CSV sheet writer expects for a StorageCsvTimeFormat code.
    static QString csvTimeFormatString(int code);

    // Off by default.
    bool getGuestCarsVisible() const { return m_guestCarsVisible; }
    void setGuestCarsVisible(bool visible) { m_guestCarsVisible = visible; }

    // Each sound default is a path starting with "./", so it is relative to the working directory;
    // the setters keep any text as given and do not check that a file exists there.
    QString getNewBestLapSound() const { return m_newBestLapSound; }
    void setNewBestLapSound(const QString &file) { m_newBestLapSound = file; }
    QString getNewAllTimeBestLapSound() const { return m_newAllTimeBestLapSound; }
    void setNewAllTimeBestLapSound(const QString &file) { m_newAllTimeBestLapSound = file; }
    QString getDriveThroughSound() const { return m_driveThroughSound; }
    void setDriveThroughSound(const QString &file) { m_driveThroughSound = file; }
    QString getFuelReserveSound() const { return m_fuelReserveSound; }
    void setFuelReserveSound(const QString &file) { m_fuelReserveSound = file; }
    QString getFuelEmptySound() const { return m_fuelEmptySound; }
    void setFuelEmptySound(const QString &file) { m_fuelEmptySound = file; }
    QString getRedLightSound() const { return m_redLightSound; }
    void setRedLightSound(const QString &file) { m_redLightSound = file; }
    QString getGreenLightSound() const { return m_greenLightSound; }
    void setGreenLightSound(const QString &file) { m_greenLightSound = file; }
    QString getYellowLightSound() const { return m_yellowLightSound; }
    void setYellowLightSound(const QString &file) { m_yellowLightSound = file; }
    QString getRaceEndSound() const { return m_raceEndSound; }
    void setRaceEndSound(const QString &file) { m_raceEndSound = file; }

    // The display switches are independent of one another: turning one off changes no other field,
    // so, for example, clearing the speed switch leaves getSpeedDisplayType as it was.
    bool getDisplayShowLaps() const { return m_displayShowLaps; }
    void setDisplayShowLaps(bool show) { m_displayShowLaps = show; }
    bool getDisplayShowLapTime() const { return m_displayShowLapTime; }
    void setDisplayShowLapTime(bool show) { m_displayShowLapTime = show; }
    bool getDisplayShowBestLapTime() const { return m_displayShowBestLapTime; }
    void setDisplayShowBestLapTime(bool show) { m_displayShowBestLapTime = show; }
    bool getDisplayShowStatus() const { return m_displayShowStatus; }
    void setDisplayShowStatus(bool show) { m_displayShowStatus = show; }
    bool getDisplayShowAverageLapTime() const { return m_displayShowAverageLapTime; }
    void setDisplayShowAverageLapTime(bool show) { m_displayShowAverageLapTime = show; }
    bool getDisplayShowSectorTimes() const { return m_displayShowSectorTimes; }
    void setDisplayShowSectorTimes(bool show) { m_displayShowSectorTimes = show; }
    bool getDisplayShowIntermediateTimes() const { return m_displayShowIntermediateTimes; }
    void setDisplayShowIntermediateTimes(bool show) { m_displayShowIntermediateTimes = show; }
    bool getDisplaySpeed() const { return m_displaySpeed; }
    void setDisplaySpeed(bool show) { m_displaySpeed = show; }
    // Any integer is stored; the start value is 0.
    int getSpeedDisplayType() const { return m_speedDisplayType; }
    void setSpeedDisplayType(int unit) { m_speedDisplayType = unit; }
    bool getDisplayFuel() const { return m_displayFuel; }
    void setDisplayFuel(bool show) { m_displayFuel = show; }
    bool getDisplayShowPosition() const { return m_displayShowPosition; }
    void setDisplayShowPosition(bool show) { m_displayShowPosition = show; }

    // The sound switches are all on at the start and, like the display switches, are stored
    // without any check.
    bool getSoundEnhanced() const { return m_soundEnhanced; }
    void setSoundEnhanced(bool on) { m_soundEnhanced = on; }
    bool getSoundVoiceOutputLaps() const { return m_soundVoiceOutputLaps; }
    void setSoundVoiceOutputLaps(bool on) { m_soundVoiceOutputLaps = on; }
    bool getSoundVoiceOutputLapTime() const { return m_soundVoiceOutputLapTime; }
    void setSoundVoiceOutputLapTime(bool on) { m_soundVoiceOutputLapTime = on; }
    bool getSoundVoiceOutputBestLapTime() const { return m_soundVoiceOutputBestLapTime; }
    void setSoundVoiceOutputBestLapTime(bool on) { m_soundVoiceOutputBestLapTime = on; }
    bool getSoundVoiceOutputSectorTimes() const { return m_soundVoiceOutputSectorTimes; }
    void setSoundVoiceOutputSectorTimes(bool on) { m_soundVoiceOutputSectorTimes = on; }

    // Lane index 0 to 7; any other index reads the default colour and writes nothing.
    QString getColorTrack(const int &index) const;
    void setColorTrack(const int &index, const QString &colour);
    QString getColorBestLapAndStatus() const { return m_colorBestLapAndStatus; }
    void setColorBestLapAndStatus(const QString &colour) { m_colorBestLapAndStatus = colour; }
    // Starts at 5 pixels; a negative value is stored as it is.
    int getWidgetSpacing() const { return m_widgetSpacing; }
    void setWidgetSpacing(int pixels) { m_widgetSpacing = pixels; }

    // A code, 0 at the start, stored unchecked.
    int getStorageApproach() const { return m_storageApproach; }
    void setStorageApproach(int approach) { m_storageApproach = approach; }
    // Empty until set or loaded.
    QString getStorageDefaultPath() const { return m_storageDefaultPath; }
    void setStorageDefaultPath(const QString &folder) { m_storageDefaultPath = folder; }
    // This code, 0 at the start, is what csvTimeFormatString turns into the format text.
    int getStorageCsvTimeFormat() const { return m_storageCsvTimeFormat; }
    void setStorageCsvTimeFormat(int code) { m_storageCsvTimeFormat = code; }

    // Starts at 2; stored unchecked.
    int getDisplaySize() const { return m_displaySize; }
    void setDisplaySize(int size) { m_displaySize = size; }
    // Because the setter folds its input, 0 and 1 are the only values a setter call leaves here:
    // setDisplayType(5) and setDisplayType(-1) both store 1, and only setDisplayType(0) stores 0.
    int getDisplayType() const { return m_displayType; }
    // 0 lays the lanes out side by side; every other value, one stored by hand or by another
    // version included, lays them out as table rows and is kept as 1, so that the layout and
    // the lane lookup agree.
    void setDisplayType(int layout) { m_displayType = layout != 0 ? 1 : 0; }

    // The network settings start with the default port, no shutdown notice sent, a wait of
    // kDefaultShutdownWaitTime and clients muted.
    quint16 getPort() const { return m_port; }
    void setPort(const quint16 &port) { m_port = port; }
    // Off at the start.
    bool getSendShutdownToClients() const { return m_sendShutdownToClients; }
    void setSendShutdownToClients(const bool &send) { m_sendShutdownToClients = send; }
    // The unit follows the setter's parameter name; the start value is kDefaultShutdownWaitTime.
    int getShutdownWaitTime() const { return m_shutdownWaitTime; }
    void setShutdownWaitTime(const int &seconds) { m_shutdownWaitTime = seconds; }
    // On at the start.
    bool getClientsMuted() const { return m_clientsMuted; }
    void setClientsMuted(const bool &muted) { m_clientsMuted = muted; }

    // QR code handling starts off, with an empty camera name.
    bool getQrCodeHandlingEnabled() const { return m_qrCodeHandlingEnabled; }
    void setQrCodeHandlingEnabled(const bool &enabled) { m_qrCodeHandlingEnabled = enabled; }
    QString getQrCodeHandlingCamera() const { return m_qrCodeHandlingCamera; }
    void setQrCodeHandlingCamera(const QString &camera) { m_qrCodeHandlingCamera = camera; }

private:
    // One list of keys and read defaults serves save and load, and one list of values
    // serves both stream directions, so a reader can never drift from its writer.
    template<class Settings, class Visitor>
    static void visitStore(Settings &settings, Visitor &visitor);
    // The visitor is taken by forwarding reference, so a temporary visitor can be passed here,
    // which the plain reference of visitStore cannot bind.
    template<class Settings, class Visitor>
    static void visitStream(Settings &settings, Visitor &&visitor);

    // Made friends so that they can reach the private fields and visitStream.
    friend QDataStream &operator<<(QDataStream &out, const CProgramSettings &settings);
    friend QDataStream &operator>>(QDataStream &in, CProgramSettings &settings);

    // The initialisers below are the start values the setters and load overwrite.
    bool m_guestCarsVisible = false;
    QString m_newBestLapSound = QStringLiteral("./Sounds/newBestLap.wav");
    QString m_newAllTimeBestLapSound = QStringLiteral("./Sounds/newAllTimeBestLap.wav");
    QString m_driveThroughSound = QStringLiteral("./Sounds/driveThrough.wav");
    QString m_fuelReserveSound = QStringLiteral("./Sounds/fuelReserve.wav");
    QString m_fuelEmptySound = QStringLiteral("./Sounds/fuelEmpty.wav");
    QString m_redLightSound = QStringLiteral("./Sounds/redLight.wav");
    QString m_greenLightSound = QStringLiteral("./Sounds/greenLight.wav");
    QString m_yellowLightSound = QStringLiteral("./Sounds/yellowLight.wav");
    QString m_raceEndSound = QStringLiteral("./Sounds/raceEnd.wav");
    bool m_displayShowLaps = true;
    bool m_displayShowLapTime = true;
    bool m_displayShowBestLapTime = true;
    bool m_displayShowStatus = true;
    bool m_displayShowAverageLapTime = false;
    bool m_displayShowSectorTimes = false;
    bool m_displayShowIntermediateTimes = false;
    bool m_displaySpeed = true;
    // 0 at the start.
    int m_speedDisplayType = 0;
    bool m_displayFuel = true;
    bool m_displayShowPosition = false;
    bool m_soundEnhanced = true;
    bool m_soundVoiceOutputLaps = true;
    bool m_soundVoiceOutputLapTime = true;
    bool m_soundVoiceOutputBestLapTime = true;
    bool m_soundVoiceOutputSectorTimes = true;
    // A fixed-size array keeps exactly one colour per lane whatever is assigned or read.
    std::array<QString, kNumberOfLanes> m_colorTrack;
    // A colour given as hex text in "#RRGGBB" form.
    QString m_colorBestLapAndStatus = QStringLiteral("#FF3214");
    // Pixels, as the setter's parameter name says.
    int m_widgetSpacing = 5;
    int m_storageApproach = 0;
    // Empty by default.
    QString m_storageDefaultPath;
    int m_storageCsvTimeFormat = 0;
    // 2 at the start.
    int m_displaySize = 2;
    int m_displayType = 0;
    // Starts from kDefaultPort.
    quint16 m_port = kDefaultPort;
    bool m_sendShutdownToClients = false;
    // Starts from kDefaultShutdownWaitTime.
    int m_shutdownWaitTime = kDefaultShutdownWaitTime;
    bool m_clientsMuted = true;
    bool m_qrCodeHandlingEnabled = false;
    // Empty until a camera is chosen.
    QString m_qrCodeHandlingCamera;
};

// Declared again outside the class so that ordinary name lookup finds them; a friend declaration
// alone is visible only to argument-dependent lookup.
QDataStream &operator<<(QDataStream &out, const CProgramSettings &settings);
QDataStream &operator>>(QDataStream &in, CProgramSettings &settings);
