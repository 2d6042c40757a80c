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
#include "CTempovikRaceMembersDialog.h"
#include "CTempovikRaceSettings.h"
#include "CTempovikSettings.h"
#include "QrPayload.h"

#include <QAction>
#include <QLayout>
#include <QShortcut>

void CTempovikMainDialog::createDialogs()
{
    carList = new CCarList(this);
    driverList = new CDriverList(this);
    raceSettingsDialog = new CTempovikRaceSettings(raceSettings);
    raceSettingsDialog->setModal(true);
    settingsDialog = new CTempovikSettings(settings);
    settingsDialog->setModal(true);
    dataDialog = new CTempovikDataDialog(settings);
    dataDialog->setModal(true);
    settingsDialog->layout()->activate();
    settingsDialog->adjustSize();
    dataDialog->setMinimumSize(settingsDialog->size());
    qrReaderDialog = new CQrCodeReaderDialog(settings);
    participantsDialog = new CTempovikRaceMembersDialog(qrReaderDialog);
}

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
    // The raceway in use may change while the data dialog is still open.
    connect(dataDialog, &CTempovikDataDialog::raceTrackChanged, this,
        &CTempovikMainDialog::newRacewaySelected);
}

void CTempovikMainDialog::setupQrCodeShortcuts()
{
    using Shortcut = void (CTempovikMainDialog::*)();
    const Shortcut shortcuts[MaximumLanes] = { &CTempovikMainDialog::qrCodeShortcutTrack1,
        &CTempovikMainDialog::qrCodeShortcutTrack2, &CTempovikMainDialog::qrCodeShortcutTrack3,
        &CTempovikMainDialog::qrCodeShortcutTrack4, &CTempovikMainDialog::qrCodeShortcutTrack5,
        &CTempovikMainDialog::qrCodeShortcutTrack6, &CTempovikMainDialog::qrCodeShortcutTrack7,
        &CTempovikMainDialog::qrCodeShortcutTrack8 };
    for (int lane = 0; lane < MaximumLanes; ++lane) {
        auto *shortcut = new QShortcut(
            QKeySequence(Qt::ALT + Qt::Key_1 + lane), this, nullptr, nullptr, Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, shortcuts[lane]);
    }
}

void CTempovikMainDialog::applyChangedSettings()
{
    onSettingsChanged();
    onRaceSettingsChanged();
    emit settingsChanged();
    emit raceSettingsChanged();
}

void CTempovikMainDialog::showSettings()
{
    if (settingsDialog->loadSettings() == 1)
        applyChangedSettings();
}

void CTempovikMainDialog::showDataDialog()
{
    if (dataDialog->showDialog() == 1)
        applyChangedSettings();
}

void CTempovikMainDialog::showRaceSettings()
{
    const CRaceway racewayBefore = raceSettings->getRaceway();
    if (raceSettingsDialog->execForRace() != 1)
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
    participantsDialog->setRace(raceSettings);
    if (participantsDialog->execForLanes(numberOfLanes()) != 1)
        return;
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
    showQrCodeDetectorDialog(lane);
}

void CTempovikMainDialog::showQrCodeDetectorDialog(int lane)
{
    const QString text = qrReaderDialog->readQrCode();
    if (text.isEmpty())
        return;
    const QrPayload payload = parseQrPayload(text);
    if (payload.kind == QrPayload::Kind::Car) {
        const int row = carList->getCarNameIndex(payload.name);
        if (row != -1 && row < carList->count())
            raceSettings->setCarOfSlot(carList->getCarByRow(row), lane);
    } else if (payload.kind == QrPayload::Kind::Driver) {
        const int row = driverList->getDriverNameIndex(payload.name);
        if (row != -1 && row < driverList->count())
            raceSettings->setDriverOfSlot(driverList->getDriver(row), lane);
    }
    vPublishDriversAndCarsToTrackDisplays();
}

void CTempovikMainDialog::showTournamentConfiguration()
{
    emit configureTournament(qrReaderDialog);
}

void CTempovikMainDialog::startTournamentTrigger()
{
    emit tournamentTriggered();
}

void CTempovikMainDialog::showStoreTournament()
{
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
