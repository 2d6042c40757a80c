#pragma once

#include <QDialog>
#include <QString>

#include <array>

class CProgramSettings;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTimeEdit;
class QWidget;

// The program settings: lane displays and colours, sounds and voice output, how races are saved,
// the display client and QR code reading. It edits the program's one settings object, which it
// does not own; nothing reaches that object before OK.
class CTempovikSettings : public QDialog
{
    Q_OBJECT

public:
    CTempovikSettings(CProgramSettings *settings, QWidget *parent = nullptr);

    // Reloads the settings from the store, shows them and runs the dialog: 1 after OK, when the
    // settings are stored and saved, else 0.
    int loadSettings();

public slots:
    void storeSettings();

private slots:
    void vUpdateDisplayShowIntermediateTimes(int state);
    void vUpdateDisplaySpeedType(int state);
    void vSelectColorSlotX(int lane);
    void vSelectColorSlot1();
    void vSelectColorSlot2();
    void vSelectColorSlot3();
    void vSelectColorSlot4();
    void vSelectColorSlot5();
    void vSelectColorSlot6();
    void vSelectColorSlot7();
    void vSelectColorSlot8();
    void vSelectColorBestLapAndStatus();
    void vSelectNewBestLapSound();
    void vSelectNewAllTimeBestLapSound();
    void vSelectDriveThroughSound();
    void vSelectFuelReserveSound();
    void vSelectFuelEmptySound();
    void vSelectRedLightSound();
    void vSelectGreenLightSound();
    void vSelectYellowLightSound();
    void vSelectRaceEndSound();
    void vSoundUpdateStates(int state);
    void vSoundLapTimeUpdateStates(int state);
    void vSelectStorageDefaultPath();
    void vStorageUpdateStates();
    void vNetworkUpdateStates();
    void vQrCodeUpdateStates();

private:
    static constexpr int soundCount = 9;
    static constexpr int displayFlagCount = 10;
    static constexpr int voiceFlagCount = 5;
    static constexpr int laneCount = 8;

    void createDisplayPage();
    void createSoundPage();
    void createStoragePage();
    void createNetworkPage();
    void createQrCodePage();

    void loadDisplayPage();
    void loadSoundPage();
    void loadStorageAndNetworkPages();
    void loadQrCodePage();
    void storeDisplayPage();
    void storeSoundPage();
    void storeStorageAndNetworkPages();
    void storeQrCodePage();

    void selectSound(int row);
    void enableAnnouncementBoxes(bool enable);
    // Colour index 0 to 7 are the lanes, 8 the best-lap colour.
    void readColours();
    void showColour(int index);
    void selectColour(int index);

    CProgramSettings *settings;

    QPushButton *okButton;
    QPushButton *cancelButton;
    QTabWidget *tabWidget;
    QWidget *displayPage = nullptr;
    QWidget *soundPage = nullptr;
    QWidget *storagePage = nullptr;
    QWidget *networkPage = nullptr;
    QWidget *qrCodePage = nullptr;

    // Display page: the check boxes in the order of the display flags.
    std::array<QCheckBox *, displayFlagCount> displayBoxes {};
    QRadioButton *speedKmhButton = nullptr;
    QRadioButton *speedMsButton = nullptr;
    QRadioButton *speedMphButton = nullptr;
    QComboBox *displayTypeBox = nullptr;
    QComboBox *displaySizeBox = nullptr;
    QSpinBox *widgetSpacingBox = nullptr;
    // The colour buttons and the colours they show, by colour index. A picked colour stays
    // here until OK, so Cancel leaves the settings object as it was.
    std::array<QPushButton *, laneCount + 1> colourButtons {};
    std::array<QString, laneCount + 1> colours;

    // Sound page.
    std::array<QLineEdit *, soundCount> soundPathEdits {};
    std::array<QCheckBox *, voiceFlagCount> voiceBoxes {};

    // Storage page.
    QRadioButton *askEachTimeButton = nullptr;
    QRadioButton *alwaysToFolderButton = nullptr;
    QLineEdit *storagePathEdit = nullptr;
    QPushButton *storagePathButton = nullptr;
    QButtonGroup *storageApproachGroup = nullptr;
    QButtonGroup *timeFormatGroup = nullptr;

    // Network page.
    QLineEdit *portEdit = nullptr;
    QCheckBox *clientsMutedBox = nullptr;
    QCheckBox *sendShutdownBox = nullptr;
    QLabel *waitTimeLabel = nullptr;
    QTimeEdit *waitTimeEdit = nullptr;

    // QR code page.
    QCheckBox *qrCodeEnabledBox = nullptr;
    QLabel *cameraLabel = nullptr;
    QComboBox *cameraBox = nullptr;
};
