/*
 * Builds the main dialog's secondary windows and lists on first use, and wires the menu actions
 * and QR-code shortcuts that open them. Each get method keeps its object in a member and creates
 * it only while that member is null, so every caller shares one instance. The modal dialogs work
 * on the shared settings and race settings objects they are given. The show methods open a dialog
 * and act only on a result of 1, then update the main dialog and emit the matching change signals.
 * QR shortcuts and scans write the chosen driver or car into a race slot and republish the lane
 * displays, while tournament commands are only passed on as signals.
 */
#include "CTempovikMainDialog.h"

#include "CCarList.h"
#include "CDriverList.h"
#include "CInfoFrame.h"
#include "CProgramSettings.h"
#include "CQrCodeReaderDialog.h"
#include "CRaceFiles.h"
#include "CRaceSettings.h"
#include "CRacewayList.h"
#include "CTempovikDataDialog.h"
#include "CTempovikRaceAnalyzer.h"
#include "CTempovikRaceMembersDialog.h"
#include "CTempovikRaceSettings.h"
#include "CTempovikSettings.h"
#include "QrPayload.h"

#include <QAction>
#include <QShortcut>

// The dialogs and lists are built when they are first asked for: with a club's thousands of
// cars and drivers they would hold up the race screen's start.
CCarList *CTempovikMainDialog::getCarList()
{
    if (!carList)
        carList = new CCarList(this);
    return carList;
}

CDriverList *CTempovikMainDialog::getDriverList()
{
    if (!driverList)
        driverList = new CDriverList(this);
    return driverList;
}

CTempovikRaceSettings *CTempovikMainDialog::getRaceSettingsDialog()
{
    if (!raceSettingsDialog) {
        // The dialog is handed the shared race settings, and showRaceSettings reads the outcome
        // back from raceSettings itself rather than from the dialog.
        raceSettingsDialog = new CTempovikRaceSettings(raceSettings);
        raceSettingsDialog->setModal(true);
    }
    return raceSettingsDialog;
}

CTempovikSettings *CTempovikMainDialog::getSettingsDialog()
{
    if (!settingsDialog) {
        settingsDialog = new CTempovikSettings(settings);
        settingsDialog->setModal(true);
    }
    return settingsDialog;
}

CTempovikDataDialog *CTempovikMainDialog::getDataDialog()
{
    if (!dataDialog) {
        dataDialog = new CTempovikDataDialog(settings);
        dataDialog->setModal(true);
        // The raceway in use may change while the data dialog is still open.
        connect(dataDialog, &CTempovikDataDialog::raceTrackChanged, this,
            &CTempovikMainDialog::newRacewaySelected);
    }
    return dataDialog;
}

CQrCodeReaderDialog *CTempovikMainDialog::getQrReaderDialog()
{
    if (!qrReaderDialog)
        qrReaderDialog = new CQrCodeReaderDialog(settings);
    return qrReaderDialog;
}

CTempovikRaceAnalyzer *CTempovikMainDialog::getRaceAnalyzer()
{
    if (!analyzer)
        analyzer = new CTempovikRaceAnalyzer(this);
    return analyzer;
}

CTempovikRaceMembersDialog *CTempovikMainDialog::getParticipantsDialog()
{
    if (!participantsDialog)
        participantsDialog = new CTempovikRaceMembersDialog(getQrReaderDialog());
    return participantsDialog;
}

// Connects the action members as they stand, so it must run after setupMenus has created them.
void CTempovikMainDialog::connectDialogActions()
{
    connect(raceSettingsAction, &QAction::triggered, this, &CTempovikMainDialog::showRaceSettings);
    connect(participantsAction, &QAction::triggered, this,
        &CTempovikMainDialog::showRaceParticipantsDialog);
    connect(settingsAction, &QAction::triggered, this, &CTempovikMainDialog::showSettings);
    connect(dataAction, &QAction::triggered, this, &CTempovikMainDialog::showDataDialog);
    connect(createTournamentAction, &QAction::triggered, this,
        &CTempovikMainDialog::showTournamentConfiguration);
    connect(startStopTournamentAction, &QAction::triggered, this,
        &CTempovikMainDialog::startTournamentTrigger);
    connect(storeTournamentAction, &QAction::triggered, this,
        &CTempovikMainDialog::showStoreTournament);
    connect(loadTournamentAction, &QAction::triggered, this,
        &CTempovikMainDialog::showLoadTournament);
}

void CTempovikMainDialog::setupQrCodeShortcuts()
{
    using Shortcut = void (CTempovikMainDialog::*)();
    // Entry i is the handler for lane i. The array is sized by MaximumLanes, and any entry left
    // out of the list would be a null member pointer.
    const Shortcut shortcuts[MaximumLanes] = { &CTempovikMainDialog::qrCodeShortcutTrack1,
        &CTempovikMainDialog::qrCodeShortcutTrack2, &CTempovikMainDialog::qrCodeShortcutTrack3,
        &CTempovikMainDialog::qrCodeShortcutTrack4, &CTempovikMainDialog::qrCodeShortcutTrack5,
        &CTempovikMainDialog::qrCodeShortcutTrack6, &CTempovikMainDialog::qrCodeShortcutTrack7,
        &CTempovikMainDialog::qrCodeShortcutTrack8 };
    for (int lane = 0; lane < MaximumLanes; ++lane) {
        // Qt::Key_1 to Qt::Key_8 are consecutive key codes, so lane 0 gets Alt+1 and lane 7 gets
        // Alt+8. WindowShortcut makes each fire while any widget of this window has focus.
        auto *shortcut = new QShortcut(
            QKeySequence(Qt::ALT + Qt::Key_1 + lane), this, nullptr, nullptr, Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, shortcuts[lane]);
    }
}

void CTempovikMainDialog::applyChangedSettings()
{
    // The dialog's own handlers run first, then the signals reach other listeners. Both pairs run
    // whatever kind of setting was changed.
    onSettingsChanged();
    onRaceSettingsChanged();
    emit settingsChanged();
    emit raceSettingsChanged();
}

void CTempovikMainDialog::showSettings()
{
    // Only a result of 1 applies the changes; any other result leaves the main dialog as it was.
    if (getSettingsDialog()->loadSettings() == 1)
        applyChangedSettings();
}

void CTempovikMainDialog::showDataDialog()
{
    if (getDataDialog()->showDialog() == 1)
        applyChangedSettings();
}

void CTempovikMainDialog::showRaceSettings()
{
    // A copy taken before the dialog can change the raceway, to compare with afterwards.
    const CRaceway racewayBefore = raceSettings->getRaceway();
    if (getRaceSettingsDialog()->execForRace() != 1)
        return;
    // Rebuilding the lane displays would clear what they show; only a new raceway needs it.
    if (raceSettings->getRaceway() == racewayBefore)
        infoFrame->setRaceInfo(raceSettings);
    else
        onRaceSettingsChanged();
    emit raceSettingsChanged();
}

void CTempovikMainDialog::showRaceParticipantsDialog()
{
    CTempovikRaceMembersDialog *dialog = getParticipantsDialog();
    dialog->setRace(raceSettings);
    // The dialog is sized to the current raceway's lane count, and on any result other than 1 no
    // slot is touched.
    if (dialog->execForLanes(numberOfLanes()) != 1)
        return;
    // "---" reads as no stored driver or car: the lane's default one.
    const int lanes = qMin(numberOfLanes(), int(CRaceSettings::NumberOfSlots));
    for (int lane = 0; lane < lanes; ++lane) {
        raceSettings->setDriverOfSlot(
            getDriverList()->getDriverById(dialog->getDriverId(lane)), lane);
        raceSettings->setCarOfSlot(getCarList()->getCar(dialog->getCarId(lane)), lane);
    }
    // All slots are written before the lanes are refreshed and the displays are sent the new
    // drivers and cars.
    applyRaceParticipants();
    vPublishDriversAndCarsToTrackDisplays();
    emit raceSettingsChanged();
}

void CTempovikMainDialog::qrCodeShortcutTrack1() { qrCodeShortcutTrack(0); }
void CTempovikMainDialog::qrCodeShortcutTrack2() { qrCodeShortcutTrack(1); }
void CTempovikMainDialog::qrCodeShortcutTrack3() { qrCodeShortcutTrack(2); }
void CTempovikMainDialog::qrCodeShortcutTrack4() { qrCodeShortcutTrack(3); }
void CTempovikMainDialog::qrCodeShortcutTrack5() { qrCodeShortcutTrack(4); }
void CTempovikMainDialog::qrCodeShortcutTrack6() { qrCodeShortcutTrack(5); }
void CTempovikMainDialog::qrCodeShortcutTrack7() { qrCodeShortcutTrack(6); }
void CTempovikMainDialog::qrCodeShortcutTrack8() { qrCodeShortcutTrack(7); }

void CTempovikMainDialog::qrCodeShortcutTrack(int lane)
{
    // A display client's participants are the race PC's to choose.
    if (clientMode || racing || !settings->getQrCodeHandlingEnabled() || lane >= numberOfLanes())
        return;
    // Lanes are zero-based: on a four-lane raceway Alt+5 to Alt+8 ask for lanes 4 to 7 and stop at
    // the lane check above.
    showQrCodeDetectorDialog(lane);
}

void CTempovikMainDialog::showQrCodeDetectorDialog(int lane)
{
    // An empty text changes no slot and publishes nothing.
    const QString text = getQrReaderDialog()->readQrCode();
    if (text.isEmpty())
        return;
    const QrPayload payload = parseQrPayload(text);
    if (payload.kind == QrPayload::Kind::Car) {
        CCarList &cars = *getCarList();
        // A name not in the list gives -1, and the upper bound also rejects any row past the
        // list's end.
        const int row = cars.getCarNameIndex(payload.name);
        if (row != -1 && row < cars.count())
            raceSettings->setCarOfSlot(cars.getCarByRow(row), lane);
    } else if (payload.kind == QrPayload::Kind::Driver) {
        CDriverList &drivers = *getDriverList();
        const int row = drivers.getDriverNameIndex(payload.name);
        if (row != -1 && row < drivers.count())
            raceSettings->setDriverOfSlot(drivers.getDriver(row), lane);
    }
    // Runs after every nonempty scan, even when the name was unknown or the payload was of another
    // kind.
    vPublishDriversAndCarsToTrackDisplays();
}

void CTempovikMainDialog::showTournamentConfiguration()
{
    // The tournament side is handed the shared QR reader, which is created here if it does not
    // exist yet.
    emit configureTournament(getQrReaderDialog());
}

void CTempovikMainDialog::startTournamentTrigger()
{
    emit tournamentTriggered();
}

void CTempovikMainDialog::showStoreTournament()
{
    // An empty file name emits nothing.
    const QString fileName = CRaceFiles::tournamentFileToStore(*settings, this);
    if (!fileName.isEmpty())
        emit storeTournament(fileName);
}

void CTempovikMainDialog::showLoadTournament()
{
    const QString fileName = CRaceFiles::tournamentFileToLoad(this);
    if (!fileName.isEmpty())
        emit loadTournament(fileName);
}
