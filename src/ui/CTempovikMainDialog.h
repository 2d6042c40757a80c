#pragma once

#include "CClipCache.h"
#include "CKeepAwake.h"
#include "CRaceEvent.h"
#include "CRaceManagementCommand.h"
#include "CRaceManagementProgress.h"
#include "CRaceway.h"
#include "Vocalis.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTime>

#include <functional>
#include <memory>

class CCarList;
class CChampionshipOverviewDialog;
class CDriverList;
class CInfoFrame;
class CLights;
class CProgramSettings;
class CQrCodeReaderDialog;
class CRace;
class CRaceManagementDialog;
class CRaceSettings;
class CRaceSummaryDialog;
class CRacewayList;
class CSoundHandler;
class CTempovikDataDialog;
class CTempovikPortSimulator;
class CTempovikRaceAnalyzer;
class CTempovikRaceMembersDialog;
class CTempovikRaceSettings;
class CTempovikSettings;
class CTournamentHeatOverviewDialog;
class CTournamentSummaryDialog;
class CTrackDisplay;
class QAction;
class QBoxLayout;
class QHBoxLayout;
class QMenu;
class QMenuBar;
class QVBoxLayout;

// The race screen: menus, start lights, one display per lane and the information panel. It
// runs no race itself: it asks the race logic by signal and follows the race logic's signals.
class CTempovikMainDialog : public QDialog
{
    Q_OBJECT

public:
    // Where the window's sound and its hold on the display go; each empty member takes the
    // real thing.
    struct Outputs
    {
        // The start-light, lap and race-end clips (not owned).
        CClipCache *clips = nullptr;
        // One voice per lane display.
        std::function<std::unique_ptr<Vocalis>()> laneVoice;
        std::unique_ptr<CKeepAwake> keepAwake;
        // Where on the screen the race screen's windows may go, in global coordinates; without
        // it, the available area of the screen the window is on.
        std::function<QRect()> screenArea;
    };

    // None of the three is owned; they must outlive the window.
    CTempovikMainDialog(CProgramSettings *settings, CRaceSettings *raceSettings, CRace *race,
        QWidget *parent = nullptr);
    CTempovikMainDialog(CProgramSettings *settings, CRaceSettings *raceSettings, CRace *race,
        Outputs outputs, QWidget *parent = nullptr);
    ~CTempovikMainDialog() override;

    // Gives a result dialog when its action first asks for it, so that the giver can build it
    // then; the window does not own it.
    template <class Dialog> using DialogSource = std::function<Dialog *()>;

    // Each dialog's source makes its action available once it is given.
    void setRaceSummaryDialog(DialogSource<CRaceSummaryDialog> source);
    void setTournamentSummaryDialog(DialogSource<CTournamentSummaryDialog> source);
    void setTournamentHeatOverviewDialog(DialogSource<CTournamentHeatOverviewDialog> source);
    void setChampionshipOverviewDialog(DialogSource<CChampionshipOverviewDialog> source);
    // Built when first asked for or needed: its buttons take a noticeable part of the start.
    CTempovikPortSimulator *getPortSimulator();
    // The simulator posts its sensor events to the receiver, also one built later; the
    // controller makes the race logic the receiver.
    void setSimulatorEventReceiver(QObject *receiver);

    // The window never asks for more than the screen has: before it shows, the lane displays
    // take the largest share of their size at which it fits.
    void setVisible(bool visible) override;

public slots:
    void onRaceSettingsChanged();
    void onSettingsChanged();
    void vPublishDriversAndCarsToTrackDisplays();

    void trackPowerNotification(int lane, bool on);
    void enableClientMode();
    void vSetUiRemoteClientConnected();
    void vSetUiRemoteClientDisconnected();

    void quickRaceTrigger();
    // A race starts as the program does: the screen never shows how to begin one, and its
    // lanes are fitted to the information the race keeps.
    void omitFirstStartText();
    void vSetUiRaceStarted();
    void vSetUiRecordedRaceStarted();
    void setUiTournamentRaceStarted();
    // A tournament heat runs with its own settings: the info frame shows its conditions as
    // long as the tournament runs, between its heats too, since the next start is a heat.
    void showTournamentRaceInfo(CRace *race);
    // The tournament stopped or ended: the info frame shows the race settings' conditions
    // again.
    void vSetUiTournamentStopped();
    void vSetUiRaceStopped();
    void vSetUiRacePaused();
    void vSetUiRaceResumed();
    // Each lane's chosen driver and car (the race settings' slots, where the participants dialog
    // and the lanes' QR codes put them), read afresh by id, become the race's members; a lane
    // whose choice is no longer stored gets the default one, and its line (as the participants
    // dialog words it) is returned.
    QStringList applyRaceParticipants();

    void HandleEventRace(const CRaceEvent &event);
    void updateLightsDisplay(int state);
    void setRaceTime(const QTime &time);
    void setAdditionalInfo(const QString &info);

    void HandleRaceManagementEvent(const CRaceManagementProgress &progress);

    // The database cannot take what the program stores: told once, and the information line
    // keeps saying that nothing is stored.
    void showDatabaseFault(const QString &fault);
    // A race the database did not take; its result sheet went to that file, or nowhere when
    // the name is empty, for the reasons the refusals give.
    void showRaceNotStored(const QString &sheetFileName, const QString &sheetRefusals);
    // No display PC can connect, for the reason given: the information line keeps saying so.
    void showDisplayServerFault(const QString &fault);
    // The stored default race settings were not taken, for the reason given.
    void showRefusedRaceSettings(const QString &refusal);

    // Saves the race's result sheet as the storage settings say; nothing for a null race.
    void raceDefaultStoreTrigger();
    void raceStoreTrigger(CRace *race);

    void tournamentSummaryDialogTrigger();
    void tournamentHeatOverviewDialogTrigger();
    void championshipOverviewDialogTrigger();

signals:
    void racewayChanged();
    void settingsChanged();
    void raceSettingsChanged();

    void raceTrackPowerToggle(int lane);
    void raceTrackPowerSwitch(bool on);
    void remoteClientShutdownTrigger();

    void raceStartQuickRace(CRace *race);
    void raceStartRecordedRace(CRace *race, const QString &name);
    void raceStop();
    void racePause();
    void raceResume();
    void raceStoreToDatabase(const QString &name);
    void raceStoreToCsv(const QString &fileName);

    void emitRaceManagementCommand(const CRaceManagementCommand &command);

    // For the tournament manager: the QR reader lets the configuration pick participants.
    void configureTournament(QDialog *qrReader);
    void tournamentTriggered();
    void storeTournament(const QString &fileName);
    void loadTournament(const QString &fileName);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // A window moved to another screen, or given another frame, fits its lane displays anew.
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    // Texts that make the information panel taller or lower give room to the lane displays
    // or take it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void newRacewaySelected();

    void trackPowerToggleTrack1();
    void trackPowerToggleTrack2();
    void trackPowerToggleTrack3();
    void trackPowerToggleTrack4();
    void trackPowerToggleTrack5();
    void trackPowerToggleTrack6();
    void trackPowerToggleTrack7();
    void trackPowerToggleTrack8();
    void trackPowerTriggerAllOn();
    void trackPowerTriggerAllOff();
    void remoteShutdownTriggered();

    void racePauseTrigger();

    void showSettings();
    void showDataDialog();
    void showRaceSettings();
    void showRaceParticipantsDialog();

    void qrCodeShortcutTrack1();
    void qrCodeShortcutTrack2();
    void qrCodeShortcutTrack3();
    void qrCodeShortcutTrack4();
    void qrCodeShortcutTrack5();
    void qrCodeShortcutTrack6();
    void qrCodeShortcutTrack7();
    void qrCodeShortcutTrack8();
    void qrCodeShortcutTrack(int lane);
    void showQrCodeDetectorDialog(int lane);

    void showTournamentConfiguration();
    void startTournamentTrigger();
    void showStoreTournament();
    void showLoadTournament();

    void raceSummaryDialogTrigger();
    void showRaceAnalyzer();
    void showAboutDialog();
    void showUserManual();

private:
    static constexpr int MaximumLanes = 8;
    static constexpr int NumberOfLamps = 5;

    // The race screen (one file per concern).
    void logStartUpBanner() const;
    void setupUi();
    void layoutTrackDisplays(int numberOfLanes, int numberOfSectors);
    void clearTrackDisplays();
    void layoutClassic(int numberOfLanes, int numberOfSectors);
    void layoutTableRows(int numberOfLanes, int numberOfSectors);
    std::unique_ptr<Vocalis> laneVoice() const;
    void applySettingsToTrackDisplays();
    // Where the window may lie, in global coordinates.
    QRect screenArea() const;
    // The lane displays at the largest share of their size (at most all of it) at which the
    // window's contents fit the room the screen gives them.
    void fitTrackDisplaysToScreen();
    // A text that wraps into many lines makes the information panel tall: before the lanes give
    // up height for it, the panel widens (to at most the widest width given) as far as that
    // makes it lower. False where widening makes it no lower.
    bool widenInfoFrame(int widest);
    // The width the information panel asks for, and its height at that width.
    QSize infoFrameNeeds() const;
    // Long names take the width the lanes leave free on the screen before they shrink: the
    // table's name column grows as far as the longest name needs; lanes side by side share
    // their row's free width, each name field as far as its names need.
    void fitNamesToFreeWidth();
    // The same for names given while the window shows, which keeps the simulator clear of the
    // lanes.
    void fitNamesAnew();
    void refitWhenRoomChanged();
    void refitWhenInfoChanged();
    // Fits anew, and keeps the simulator clear of the lanes.
    void refit();
    void applyRaceway(const CRaceway &raceway);
    void applySoundFiles();
    // The list element that shows the lane, nullptr when there is none.
    CTrackDisplay *displayOfLane(int lane) const;
    bool showsTableRows() const;
    int numberOfLanes() const;
    // Whether the lane index is one of the raceway's lanes that the window can show.
    bool isLane(int lane) const;
    // The same for a lane index from the race logic or the race PC; the first one that is
    // not a lane is logged, naming the slot it came to.
    bool isLaneOfRaceway(int lane, const char *source);

    void setupMenus();
    QAction *createAction(const char *objectName, const QString &text, const QString &shortcut,
        const QString &statusTip);
    void createTrackPowerActions();
    void fillMenus();
    // Actions whose dialog or peer the program does not have yet stay disabled, and say so.
    void markUnavailableActions();
    void setAvailable(QAction *action, bool available);
    // The state rule's answer, held back while the action is not available.
    void enableAction(QAction *action, bool enabled);
    void showMenu(QMenu *menu, bool shown);
    // The menu and each of its actions, by the state rule's answer.
    void enableMenu(QMenu *menu, bool enabled);
    bool isMuted() const;

    // The settings, data, race settings, QR reader, participants and fastest-lap dialogs and
    // the car and driver lists, owned by the window and built when first asked for.
    CCarList *getCarList();
    CDriverList *getDriverList();
    CTempovikRaceSettings *getRaceSettingsDialog();
    CTempovikSettings *getSettingsDialog();
    CTempovikDataDialog *getDataDialog();
    CQrCodeReaderDialog *getQrReaderDialog();
    CTempovikRaceMembersDialog *getParticipantsDialog();
    CTempovikRaceAnalyzer *getRaceAnalyzer();
    void connectDialogActions();
    void setupQrCodeShortcuts();
    // After the settings or the data dialog was accepted.
    void applyChangedSettings();
    // The actions and the panel click that open the result windows.
    void setupResultWindows();

    // The question at the end of training (phase 1) or qualifying (phase 2), built when the
    // phase first ends: under the race screen's style its buttons take a noticeable part of
    // the start.
    CRaceManagementDialog *phaseEndDialog(int phase);
    CRaceManagementDialog *createPhaseEndDialog(const QString &title, const QString &message,
        bool showStandings);
    // What every race start does: the race runs, nothing may change it, the display stays on.
    void applyStartedState();
    // Beside the lane displays, covering none of them nor the start lights and the information
    // panel: where the screen has no such spot, the race screen keeps a strip at its right free
    // for it.
    void placeSimulator();
    // The race screen's contents leave so many pixels free at the screen's right.
    void keepSimulatorStrip(int width);
    void showAdditionalInfo();
    // The conditions of what the next start runs: the tournament's heat while one runs, else
    // the race settings.
    void showNextStartConditions();

    // None until getPortSimulator builds it.
    CTempovikPortSimulator *simulator = nullptr;
    QPointer<QObject> simulatorReceiver;
    CRaceManagementDialog *trainingFinishedDialog = nullptr;
    CRaceManagementDialog *qualifyingFinishedDialog = nullptr;
    CLights *lights = nullptr;
    CRacewayList *racewayList = nullptr;
    CCarList *carList = nullptr;
    CDriverList *driverList = nullptr;
    CTempovikRaceSettings *raceSettingsDialog = nullptr;
    CTempovikSettings *settingsDialog = nullptr;
    CTempovikDataDialog *dataDialog = nullptr;
    CQrCodeReaderDialog *qrReaderDialog = nullptr;
    CTempovikRaceMembersDialog *participantsDialog = nullptr;
    CTempovikRaceAnalyzer *analyzer = nullptr;
    CProgramSettings *settings;
    CRaceSettings *raceSettings;
    CRace *race;
    QList<CTrackDisplay *> trackDisplays;
    QVBoxLayout *mainLayout = nullptr;
    QBoxLayout *firstDisplayRow = nullptr;
    QBoxLayout *secondDisplayRow = nullptr;
    QHBoxLayout *lightsRow = nullptr;
    QHBoxLayout *displayRow = nullptr;
    QVBoxLayout *displayColumn = nullptr;
    CInfoFrame *infoFrame = nullptr;
    DialogSource<CRaceSummaryDialog> raceSummaryDialog;
    DialogSource<CTournamentSummaryDialog> tournamentSummaryDialog;
    DialogSource<CTournamentHeatOverviewDialog> tournamentHeatOverviewDialog;
    DialogSource<CChampionshipOverviewDialog> championshipOverviewDialog;
    std::unique_ptr<CSoundHandler> soundHandler;
    bool racing = false;
    bool paused = false;
    bool clientMode = false;
    // No race has started in this run yet.
    bool raceBegun = false;
    // The race information's extra line as last given, without the newcomer's hint.
    QString additionalInfo;
    // The settings of the tournament's heats while a tournament runs.
    std::unique_ptr<CRaceSettings> tournamentHeatSettings;
    bool badLaneLogged = false;
    bool greenSoundArmed = false;
    // What the lane displays were last fitted to (infoFrameNeeds).
    QSize fittedRoom;
    QSize fittedInfoSize;
    // The width the race screen keeps free for the simulator while a race shows it.
    int simulatorStrip = 0;
    Outputs outputs;

    QMenuBar *menuBar = nullptr;
    QMenu *raceMenu = nullptr;
    QMenu *trackPowerMenu = nullptr;
    QMenu *tournamentMenu = nullptr;
    QMenu *championshipMenu = nullptr;
    QMenu *programMenu = nullptr;
    QMenu *helpMenu = nullptr;
    QAction *startStopRaceAction = nullptr;
    QAction *pauseAction = nullptr;
    QAction *storeRaceAction = nullptr;
    QAction *summaryAction = nullptr;
    QAction *raceSettingsAction = nullptr;
    QAction *participantsAction = nullptr;
    QAction *createTournamentAction = nullptr;
    QAction *startStopTournamentAction = nullptr;
    QAction *tournamentResultsAction = nullptr;
    QAction *heatsAction = nullptr;
    QAction *storeTournamentAction = nullptr;
    QAction *loadTournamentAction = nullptr;
    QAction *championshipsAction = nullptr;
    QAction *settingsAction = nullptr;
    QAction *dataAction = nullptr;
    QAction *fastestLapsAction = nullptr;
    QAction *simulatorModeAction = nullptr;
    QAction *shutdownClientAction = nullptr;
    QAction *quitAction = nullptr;
    QAction *aboutAction = nullptr;
    QAction *manualAction = nullptr;
    QAction *allTracksOnAction = nullptr;
    QAction *allTracksOffAction = nullptr;
    QList<QAction *> trackPowerActions;
    // An action not yet available keeps its status tip and what the state rules ask of it
    // for the moment it becomes available.
    struct Unavailable
    {
        QString statusTip;
        bool enabledByState;
    };
    QHash<QAction *, Unavailable> unavailableActions;
};
