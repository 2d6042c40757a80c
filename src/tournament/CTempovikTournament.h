#pragma once

#include "CProgramSettings.h"
#include "CRaceSettings.h"

#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QStringList>
#include <QValidator>

class CCarList;
class CChampionshipList;
class CNamesApart;
class CDriverList;
class CParticipantWidget;
class CQrCodeReaderDialog;
class CTempovikRaceSettings;
class CTournament;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTimeEdit;
class QVBoxLayout;
class QWidget;

// Accepts a comma-separated list of different whole numbers from 1 to maxValue, at most
// maxCount of them; an empty list or an empty part is still being typed.
class CTournamentListOfUniqueNumbersValidator : public QValidator
{
public:
    CTournamentListOfUniqueNumbersValidator(int maxCount, int maxValue, QObject *parent = nullptr);

    State validate(QString &input, int &position) const override;
    void setLimits(int count, int value);

private:
    int maxCount;
    int maxValue;
};

// "Wettkampfkonfiguration": name and championship of a tournament, its mode and lane order,
// fixed cars per lane, race settings, automatic next heat, participants and points. Built once
// on the tournament it edits; each opening loads the tournament, and only a confirmation
// rebuilds it, participants and heat plan included. A confirmation that would discard heats
// run asks first; any answer but "Ja" leaves the window open as the user left it. Drivers and
// cars created here are stored at once.
class CTempovikTournament : public QDialog
{
    Q_OBJECT

public:
    // The tournament is not owned.
    explicit CTempovikTournament(CTournament *tournament);
    ~CTempovikTournament() override;

    // `qrReader` is the reader window (not owned) that the rows pick drivers and cars with.
    // Returns 1 once confirmed.
    int execForTournament(QDialog *qrReader);
    // Whether a driver or car was created since the last opening.
    bool isNewDataCreated() const { return newDataCreated; }
    // Whether the results of a finished tournament may go, as planning its heats anew discards
    // them: asked, naming the tournament.
    static bool mayDiscardResults(const CTournament &tournament, QWidget *parent);
    // A question of the tournament whose "Ja" changes or discards something: "Nein" is the answer
    // of Return and Escape. `details` go under the box's details button. Where "Ja" keeps what
    // the user had and "Nein" gives it up, `returnAnswer` makes "Ja" the answer of Return;
    // Escape stays "Nein".
    static bool isAnsweredYes(const QString &title, const QString &text, QWidget *parent,
        const QString &details = QString(),
        QMessageBox::StandardButton returnAnswer = QMessageBox::No);

private slots:
    void openRaceSettings();
    void onOkButtonPressed();
    void onAddRaceParticipantButtonPressed();
    void updateRaceParticipantsListWidget();
    void removeRaceParticipant(int index);
    void removeAllParticipants();
    void addNewCar();
    void addNewDriver();
    void updateDriverModelForAll();
    void updateCarModelForAll();
    void updateTournamentModel();
    void updateQrCodeDetectionDialogForAll();
    void onTournamentModeButtonClicked(int id);
    void toggleFixedCarPerSlot();
    void onTabChanged(int index);
    void debugWidgetAtCursor();

private:
    // Button ids of the modes.
    enum ModeButton
    {
        RotationButton = 0,
        SprintButton = 1,
        GroupRotationButton = 2,
    };

    QWidget *createSettingsTab();
    QWidget *createParticipantsTab();
    QWidget *createFixedCarsPage();
    QWidget *createPointsTab();
    void createFixedCarRows();

    // Tournament to widgets; the lines of what could not be selected.
    QStringList loadTournament();
    void storeTournament();
    CParticipantWidget *addParticipantRow();
    void updateFixedCarRowVisibility();
    // The window asks anew for the room of its rows' names, and grows to it while open.
    void fitToNames();
    void updateFixedCarsListWidget();
    // Puts the rows back into the layout in list order, followed by a stretch.
    static void relayRows(QVBoxLayout *layout, const QList<CParticipantWidget *> &rows);
    int numberOfLanes() const;
    CTournament *tournament;
    CQrCodeReaderDialog *qrReaderDialog = nullptr;
    CProgramSettings programSettings;
    CRaceSettings raceSettings;
    CTempovikRaceSettings *raceSettingsDialog;
    CChampionshipList *championshipList;
    CCarList *carList;
    CDriverList *driverList;
    // The names of the participants' and the lanes' rows.
    CNamesApart *namesApart;
    QList<CParticipantWidget *> participantRows;
    QList<CParticipantWidget *> fixedCarRows;
    bool newDataCreated = false;

    QTabWidget *tabs = nullptr;
    QLineEdit *nameEdit = nullptr;
    QComboBox *championshipBox = nullptr;
    QButtonGroup *modeGroup = nullptr;
    QLabel *slotShiftHelp = nullptr;
    QLabel *slotShiftLabel = nullptr;
    QLineEdit *slotShiftEdit = nullptr;
    CTournamentListOfUniqueNumbersValidator *slotShiftValidator = nullptr;
    QCheckBox *fixedCarBox = nullptr;
    QCheckBox *automaticTransitionBox = nullptr;
    QTimeEdit *automaticTransitionTime = nullptr;
    QVBoxLayout *participantLayout = nullptr;
    QPushButton *newCarButton = nullptr;
    QCheckBox *guestCarBox = nullptr;
    // The tab of the cars fixed per lane, there only while cars stay on their lanes.
    QWidget *fixedCarsPage = nullptr;
    QVBoxLayout *fixedCarLayout = nullptr;
    QCheckBox *fixedGuestCarBox = nullptr;
    QLineEdit *pointsEdit = nullptr;
    QSpinBox *extraPointsAverage = nullptr;
    QSpinBox *extraPointsFastestLap = nullptr;
};
