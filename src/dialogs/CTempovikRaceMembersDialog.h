#pragma once

#include "CCar.h"
#include "CDriver.h"

#include <QDialog>
#include <QList>

#include <array>
#include <optional>

class CCarList;
class CDriverList;
class CNamesApart;
class CParticipantWidget;
class CQrCodeReaderDialog;
class CRaceSettings;
class QCheckBox;
class QPushButton;
class QScrollArea;

// Who drives which lane of a single race, with which car: one row per lane with a driver box
// and a car box, both starting with "---" for none. The window checks nothing; its owner reads
// the choice back by lane once it was confirmed. Built once and reused, so the rows keep their
// choice between runs.
class CTempovikRaceMembersDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int NumberOfRows = 8;

    // The reader (not owned) lets each row pick its driver and car by QR code.
    explicit CTempovikRaceMembersDialog(CQrCodeReaderDialog *qrReader);

    // Selects each lane's driver and car of the settings by id; one not stored selects "---".
    void setRace(const CRaceSettings *settings);
    // Shows the first `lanes` rows (at most eight) and runs the window: 1 when confirmed.
    int execForLanes(int lanes);

    // The chosen driver's or car's id, CParticipantWidget::NoChoiceId for "---" or a lane
    // outside 0..7.
    int getDriverId(int slot) const;
    int getCarId(int slot) const;
    bool isNewDataCreated() const { return newDataCreated; }

private slots:
    void addNewCar();
    void addNewDriver();
    void updateDriverModelForAll();
    void updateCarModelForAll();
    void updateSettingsForAll();
    void onMoveAllUpPressed();
    void onMoveAllDownPressed();

private:
    // What setRace asked a lane for, until the next run has tried to show it.
    struct Wish
    {
        CDriver driver;
        CCar car;
    };

    void setupUi();
    void createParticipantRows();
    void fitRowsToLanes();
    // Selects what was asked; the lines of the lanes in use that could not be selected.
    QStringList selectWishes();
    CParticipantWidget *row(int slot) const;
    // Gives row `to` the driver and car of row `from`.
    void copyChoice(int from, int to);

    QPushButton *okButton;
    QPushButton *cancelButton;
    QPushButton *moveUpButton;
    QPushButton *moveDownButton;
    QList<CParticipantWidget *> rows;
    QWidget *rowContainer;
    QScrollArea *scrollArea;
    CNamesApart *namesApart;
    QPushButton *newDriverButton;
    QPushButton *newCarButton;
    QCheckBox *guestCarBox;
    bool newDataCreated = false;
    int laneCount = 0;
    CCarList *carList;
    CDriverList *driverList;
    CQrCodeReaderDialog *qrReader;
    std::array<std::optional<Wish>, NumberOfRows> wishes;
};
