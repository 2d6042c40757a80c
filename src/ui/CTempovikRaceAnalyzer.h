#pragma once

#include <QDialog>

class CCarList;
class CDriverList;
class CFastestLapList;
class CLapTimeDelegate;
class CProgramSettings;
class CQrCodeReaderDialog;
class CQrReaderButton;
class CRacewayList;
class QAction;
class QComboBox;
class QPushButton;
class QSortFilterProxyModel;

// The stored fastest laps of one raceway, narrowed by lane, driver and car (a QR code can pick
// the car or the driver), with single entries deleted and the shown list exported as a sheet.
class CTempovikRaceAnalyzer : public QDialog
{
    Q_OBJECT

public:
    explicit CTempovikRaceAnalyzer(QWidget *parent = nullptr);

    // Fills the filters afresh from the database (the current raceway, every other filter
    // "any") and runs the dialog. Settings and reader are not owned; either may be null.
    int execForRaceway(CProgramSettings *settings, CQrCodeReaderDialog *reader);
    // Everything execForRaceway does before running the dialog.
    void loadForRaceway(CProgramSettings *settings, CQrCodeReaderDialog *reader);

private slots:
    void racewayChanged(int row);
    void trackChanged(int entry);
    void driverChanged(int entry);
    void carChanged(int entry);
    void vExportFastestLapList();
    void showQrCodeDetectorDialog();
    void deleteClickedSlot();

private:
    class LapTable;

    void createWidgets();
    // Empties the combo down to its first entry, "<beliebig>", which lifts the filter.
    void restartFilter(QComboBox *combo);
    void fillRacewayComboBox();
    void fillTrackComboBox();
    void fillDriverComboBox();
    void fillCarComboBox();
    void updateLapList();
    int selectedEntryId() const;

    CFastestLapList *fastestLaps;
    CRacewayList *raceways;
    CDriverList *drivers;
    CCarList *cars;
    int racewayId = -1;
    int trackId = -1;
    int driverId = -1;
    int carId = -1;
    CProgramSettings *programSettings = nullptr;
    CQrCodeReaderDialog *qrReader = nullptr;

    QSortFilterProxyModel *sortModel;
    CLapTimeDelegate *lapTimeDelegate;
    LapTable *lapView = nullptr;
    QComboBox *racewayCombo = nullptr;
    QComboBox *driverCombo = nullptr;
    QComboBox *carCombo = nullptr;
    QComboBox *trackCombo = nullptr;
    CQrReaderButton *qrButton = nullptr;
    QPushButton *exportButton = nullptr;
    QPushButton *closeButton = nullptr;
    QAction *deleteAction = nullptr;
};
