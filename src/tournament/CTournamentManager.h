#pragma once

#include "CTournamentList.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class CRace;
class CRaceway;
class CRacewayList;
class CTempovikTournament;
class CTournament;
class CTournamentHeatChangeDialog;
class QDialog;
class QJsonObject;
class QTimer;

// Runs the program's one tournament: lets the user configure it, starts its heats one after the
// other as races of the race engine, asks between two heats whether to continue, repeat or
// pause, keeps the tournament in the database as the temporary record (and a finished
// championship tournament as a row of its own), and writes and reads ".tournament" files. The
// tournament object stays the same for the whole run: loading and restoring assign into it.
class CTournamentManager : public QObject
{
    Q_OBJECT

public:
    // Starts with an empty tournament; loadStoredTournament reads the stored one.
    explicit CTournamentManager(QObject *parent = nullptr);
    // Stores nothing.
    ~CTournamentManager() override;

    CTournament *getTournament() const { return tournament.get(); }
    // Reads the temporary record stored last into the tournament, or without one the stored
    // tournament with the lowest id, when there is one and no tournament runs. When that one
    // is refused, the temporary record stored before it is read instead, and so on. Each other
    // temporary record that reads is written to a tournament file in the data folder, each state
    // the record reaches to a file of its own beside those of its earlier states, and the user
    // told what it holds and where, once for each state; a refused record is told of likewise,
    // with where it stays.
    // All of it is told as tellStartNotices says.
    void loadStoredTournament();
    // Does the same a part per pass of the event loop, so that the program takes its user's
    // keys meanwhile: a tournament of many heats takes a while to read. Every command of the
    // manager finishes the reading first, as finishReadingStoredTournament does.
    void startReadingStoredTournament();
    void finishReadingStoredTournament();
    // While a tournament is run in this program run; not stored.
    bool isRunning() const { return running; }
    // Whether a race runs on the race screen, asked before the start's notices are shown.
    void setRaceRunning(const std::function<bool()> &isRaceRunning) { raceRunning = isRaceRunning; }

    // Starts the tournament or continues it where it stands; true when a heat's race started.
    bool start();
    void stop();
    // Asks between two heats and acts on the answer; true when a race started.
    bool startNextHeat();
    void tournamentFinished();
    // The temporary record, and for a finished championship tournament also a row of its own.
    void storeTournament(bool finished);
    // A driver or car renamed since the tournament took it goes on under the name stored now:
    // each participant takes the record stored under its id, and the heats follow them, the
    // races of the heats run too, as a file written now names them. One whose id is no longer
    // stored stays as it is, whoever holds its name now. One lookup of the participants' ids.
    // Not while a heat's race runs: its lanes would change names under the race screen.
    void followStoredNames();

signals:
    void newDriversOrCarsCreated();
    // The race of the heat the next start runs, before the user is asked whether to run it;
    // owned by the heat.
    void heatAhead(CRace *race);
    // The race of a heat, owned by the heat.
    void startTournamentRace(CRace *race);
    void stopTournamentRace();
    void showTournamentResults();

public slots:
    // `qrReader` is the main window's QR code reader window.
    void showConfigureTournament(QDialog *qrReader);
    // The start and stop command.
    void tournamentTrigger();
    // The race engine's reports of the heat's race.
    void tournamentRaceFinished();
    void tournamentRaceCancelled();
    void storeTournamentAsJson(const QString &fileName);
    void loadTournamentFromJson(const QString &fileName);
    // Shows what the reading of the stored tournament has to tell, in one box per kind, unless
    // a race runs: a box would stand over it while it runs on beneath. To be called again once
    // the race ended. What a box the program's end closed told is told again at the next start.
    void tellStartNotices();

private:
    // A tournament kept apart from the one shown, as the start wrote it to a file or failed to.
    struct KeptApartFile
    {
        QString name;
        int participants;
        int heatsRun;
        int heats;
        QString fileName;
        bool written;
        // Why it was not written.
        QString cause;
    };
    // What the reading at a start has to tell, and the marks of the rows' states it tells of,
    // each recorded once the user answered the box that tells of its row.
    struct StartNotices
    {
        QStringList refusals;
        QStringList refusalMarks;
        bool carMissing = false;
        QList<KeptApartFile> keptApart;
        // Of the rows whose files were written.
        QStringList keptApartMarks;
    };

    // Gives the current heat a fresh race, named after the heat.
    CRace *prepareCurrentHeatRace();
    CRace *nameCurrentHeatRace();
    void startHeatRace(CRace *race);
    // Seconds of the automatic heat transition; -1 without one.
    int countdown() const;
    bool adoptCurrentRaceway();
    QString planAnewQuestion(const CRaceway &current, int lanesUsed) const;
    bool keepPlannedAnewApart();
    bool hasParticipantOnALane() const;
    void planHeatsAnew();
    void heatReported();
    void readStoredTournamentPart();
    void takeStoredTournament();
    void noteRefusal(const QString &mark, const QString &refusal);
    void writeOtherTemporaryRecords();
    static bool showKeptApart(const QList<KeptApartFile> &files);
    std::optional<QString> keepReplacedApart(
        const QString &fileToLoad, const QJsonObject &fileToLoadObject);
    // The championship of this PC the tournament loaded from the file belongs to, asked where
    // the file does not tell or names it otherwise; CTournament::NoChampionship for none.
    static int championshipOfFile(const CTournament &loaded, const QJsonObject &file,
        bool ofThisDatabase, const QString &fileName);
    // The id of this PC's raceway the tournament loaded from the file goes on on, asked where
    // the file does not tell; 0 for none stored here.
    int racewayOfFile(const CTournament &loaded, qint32 fileIdentity, bool ofThisDatabase,
        const QString &fileName) const;

    std::unique_ptr<CTournament> tournament;
    CTournamentList *tournamentList;
    std::unique_ptr<CTournamentList::Reading> storedTournamentReading;
    QTimer *storedTournamentTimer;
    // Why the stored tournament last read was refused.
    QString refusalRead;
    StartNotices startNotices;
    std::function<bool()> raceRunning;
    CRacewayList *racewayList;
    bool running = false;
    // The temporary record holds every heat but the current one as the tournament holds it, so
    // a store writes the current heat alone. Cleared whenever the heats or the participants
    // change otherwise: planning, loading a file, a confirmed configuration.
    bool otherHeatsStored = false;
    // Whether the file last written or read in this program run holds the tournament as it is,
    // its row's id aside, which a store changes. Cleared wherever the tournament changes
    // otherwise: a heat's race started or reported, the heats planned anew, a finish, a
    // confirmed configuration, the stored tournament read. A load over a tournament with heats
    // run that no file holds keeps it apart first: cleared once too often, a file too many is
    // written; once too few, heats would be lost.
    bool heldByFile = false;
    std::unique_ptr<CTempovikTournament> configurationDialog;
    std::unique_ptr<CTournamentHeatChangeDialog> heatChangeDialog;
};
