#pragma once

#include "CTempovikMainDialog.h"

#include <QHostAddress>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class CChampionshipOverviewDialog;
class CCommandLineOptions;
class CInputWaitProbe;
class CProgramSettings;
class CRace;
class CRaceLogic;
class CRaceSettings;
class CRaceSummaryDialog;
class CShutdownCountdown;
class CSystemShutdown;
class CTempovikNetworkClient;
class CTempovikNetworkServer;
class CTournamentManager;
class CTournamentHeatOverviewDialog;
class CTournamentSummaryDialog;

// Builds every long-lived part of the program in a fixed order, wires them for race mode or
// for display-client mode (option --connect), shows the race screen and, on request, starts
// a quick race. Destroying it disconnects and destroys everything in reverse order.
class CTempovikMain : public QObject
{
    Q_OBJECT

public:
    // What the controller takes from the system unless a test puts something else in.
    struct Environment
    {
        // The main window's sound, voices and hold on the display; real ones when empty.
        std::function<CTempovikMainDialog::Outputs()> mainWindowOutputs;
        // Where the display server listens: every IPv4 address of the machine.
        QHostAddress listenAddress { QHostAddress::AnyIPv4 };
        // Powers the display PC off; the system's login manager when empty.
        std::function<std::unique_ptr<CSystemShutdown>()> systemShutdown;
    };

    CTempovikMain(QObject *parent, const CCommandLineOptions &options);
    CTempovikMain(QObject *parent, const CCommandLineOptions &options, Environment environment);
    ~CTempovikMain() override;

    CTempovikMainDialog *getMainWindow() const { return mainWindow.get(); }
    CRace *getRace() const { return race.get(); }
    CTournamentManager *getTournamentManager() const { return tournamentManager.get(); }
    CRaceLogic *getRaceLogic() const { return raceLogic.get(); }
    CTempovikNetworkServer *getNetworkServer() const { return networkServer.get(); }
    CTempovikNetworkClient *getNetworkClient() const { return networkClient.get(); }
    CShutdownCountdown *getShutdownCountdown() const { return shutdownCountdown.get(); }

    // Set in the environment, the program writes FirstPaintMarker to its standard output
    // once its first window is painted. It then presses a key of its own on the window, as a
    // user would at that moment, and writes FirstKeyMarker once the window has it.
    static constexpr const char *FirstPaintMarkerVariable = "TEMPOVIK_FIRST_PAINT_MARKER";
    static constexpr const char *FirstPaintMarker = "tempovik: first window painted";
    static constexpr const char *FirstKeyMarker = "tempovik: first key handled";
    // Asked for in the environment (CInputWaitProbe), the program presses keys on the window
    // from its first paint on and writes this, followed by the longest wait of a press.
    static constexpr const char *LongestInputWaitMarker = "tempovik: longest input wait in ms:";

public slots:
    // Shows a status text of the network server or client in the race screen.
    void debugMessage(const QString &text);

signals:
    // The event loop has made its first pass and the raceway's interface is built.
    void firstLoopPassDone();

protected:
    // Watches the main window for its first paint, and for the marker's key.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reportDatabaseFault();
    void tellOlderBytesLeftKept();
    // The race screen is up: what the start does not need to show it comes now.
    void firstPaintDone();
    void firstKeyHandled();
    void makeNextClip();
    void adaptToRacewayOnFirstLoopPass();
    void offerResultDialogs();
    void buildShutdownCountdown();
    void buildRaceMode(const CCommandLineOptions &options);
    void buildClientMode(const CCommandLineOptions &options);
    // Race mode, in this order: the race engine to the main window, then to the server;
    // the main window's commands to the race engine; the server and the main window.
    void connectRaceLogicToMainWindow();
    void connectRaceLogicToServer();
    void connectMainWindowToRaceLogic();
    void connectServerAndMainWindow();
    // Last, so that a heat that ends reaches the main window and the server first.
    void connectTournamentManager();
    void connectClient();
    void showMainWindow(bool windowed);
    // A newcomer without track hardware races on the port simulator at once.
    void switchSimulatorOnWithoutParallelPort();
    // Whether the raceway in use is set up for the parallel port and no port device answers.
    bool lacksParallelPort() const;
    void showSimulatorHint();
    void keepSimulatorHint();

    Environment environment;
    std::unique_ptr<CTournamentManager> tournamentManager;
    std::unique_ptr<CProgramSettings> programSettings;
    std::unique_ptr<CRaceSettings> raceSettings;
    std::unique_ptr<CRace> race;
    std::unique_ptr<CTempovikMainDialog> mainWindow;
    std::unique_ptr<CRaceLogic> raceLogic;
    std::unique_ptr<CRaceSummaryDialog> raceSummaryDialog;
    std::unique_ptr<CTournamentSummaryDialog> tournamentSummaryDialog;
    std::unique_ptr<CTournamentHeatOverviewDialog> heatOverviewDialog;
    std::unique_ptr<CChampionshipOverviewDialog> championshipOverviewDialog;
    std::unique_ptr<CTempovikNetworkServer> networkServer;
    std::unique_ptr<CTempovikNetworkClient> networkClient;
    std::unique_ptr<CSystemShutdown> systemShutdown;
    std::unique_ptr<CShutdownCountdown> shutdownCountdown;
    std::unique_ptr<CInputWaitProbe> inputWaitProbe;
    // The race screen's and the lane voices' clips; not owned.
    CClipCache *clips = nullptr;
    bool firstPaintSeen = false;
};
