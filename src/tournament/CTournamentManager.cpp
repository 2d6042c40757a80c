#include "CTournamentManager.h"

#include "CChampionshipList.h"
#include "CDatabase.h"
#include "CRace.h"
#include "CRacewayList.h"
#include "CTempovikTournament.h"
#include "CTournament.h"
#include "CTournamentHeatChangeDialog.h"
#include "CTournamentList.h"
#include "DataFolder.h"
#include "DetailLog.h"
#include "MissingCarMessage.h"
#include "StoredDriversAndCars.h"
#include "TempovikSettings.h"
#include "WholeFile.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QDebug>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// The states of stored tournaments the user was told of, one per row, in the program's settings
// store.
const QString toldOfKey = QStringLiteral("tournament/OtherTemporaryRecordsToldOf");

// A row's id and what it holds (CTournamentList::getStateOfRow): a database begun anew gives
// its rows the ids of the earlier one's again, and a row worked on holds something else.
QString toldOfMark(int id, const QString &state)
{
    return QString::number(id) + QLatin1Char('|') + state;
}

// How the row was marked by a program that marked each row once, whatever it then held.
QString markOfEveryState(const CTournamentList::TemporaryRecord &record)
{
    return QStringLiteral("%1|%2|%3").arg(QString::number(record.id), record.name, record.start);
}

std::unique_ptr<QSettings> toldOfStore()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
        TempovikSettings::organisationName(), TempovikSettings::applicationName());
}

QStringList toldOfMarks()
{
    return toldOfStore()->value(toldOfKey).toStringList();
}

// Each mark takes the place of its row's earlier one.
void recordToldOf(const QStringList &marks)
{
    if (marks.isEmpty())
        return;
    const std::unique_ptr<QSettings> store = toldOfStore();
    QStringList toldOf = store->value(toldOfKey).toStringList();
    for (const QString &mark : marks) {
        const QString ofItsRow = mark.section(QLatin1Char('|'), 0, 0) + QLatin1Char('|');
        toldOf.erase(std::remove_if(toldOf.begin(), toldOf.end(),
                         [&ofItsRow](const QString &told) { return told.startsWith(ofItsRow); }),
            toldOf.end());
        toldOf << mark;
    }
    store->setValue(toldOfKey, toldOf);
    store->sync();
}

// A click, Escape or closing the box's window answer it with a button. The program's end (Ctrl+C,
// a service stop) ends its event loop with none, before the user read it, and keeps every later
// box from showing.
bool isAnswered(QMessageBox &box)
{
    box.exec();
    if (box.clickedButton())
        return true;
    qDebug() << "CTournamentManager: the message" << box.windowTitle()
             << "was closed unanswered; the next start shows it again";
    return false;
}

QString shownName(const QString &fileName)
{
    return QDir::toNativeSeparators(fileName);
}

// Named by what the row holds that changes least, so that its copies stand side by side: the
// tournament's start, when it has one, its name and the row's id, which keeps two rows of one
// name apart, then from the second copy on the copy's number. The file is in the data folder.
QString keptApartFilePath(const CTournament &tournament, int id, int copy)
{
    QStringList parts { tournament.getName(), QString::number(id) };
    if (copy > 1)
        parts << QString::number(copy);
    return QDir(defaultDataFolder())
        .filePath(
            datedFileName(parts, QStringLiteral("tournament"), tournament.getStartDateAndTime()));
}

bool holdsBytes(const QString &filePath, const QByteArray &bytes)
{
    QFile file(filePath);
    return file.size() == bytes.size() && file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
}

// Where a tournament kept apart is, and why not every byte of it is there, where not.
struct KeptApartCopy
{
    QString filePath;
    std::optional<FileWriteFailure> failure;
};

// A copy of `content`, the tournament's file, takes the place of no other file, a copy of another
// state of the row included: it goes to the first of the row's names that is free, unless a file
// of an earlier name holds this very state, which is then left as it is. The copy has its name
// only once it holds every byte, so that no file another program gives that name meanwhile is
// written over and a crash leaves no part of a copy under it. A failure is logged.
KeptApartCopy writeKeptApart(
    const CTournament &tournament, int id, const QByteArray &content, const char *caller)
{
    QString filePath = keptApartFilePath(tournament, id, 1);
    if (std::optional<FileWriteFailure> failure = makeFolder(QFileInfo(filePath).path(), caller))
        return { filePath, failure };
    for (int copy = 2;; ++copy) {
        const std::optional<FileWriteFailure> failure = writeNewFile(filePath, content, caller);
        if (!failure || failure->systemError != EEXIST)
            return { filePath, failure };
        if (holdsBytes(filePath, content))
            return { filePath, std::nullopt };
        filePath = keptApartFilePath(tournament, id, copy);
    }
}

int heatsRun(const CTournament &tournament)
{
    int run = 0;
    for (int heat = 0; heat < tournament.getHeatCount(); ++heat) {
        if (tournament.getHeat(heat)->hasRunRace())
            ++run;
    }
    return run;
}

// The lanes a raceway needs for every participant of the heats to get laps: up to the highest
// lane a heat puts one on.
int lanesOfTheHeats(const CTournament &tournament)
{
    int lanes = 0;
    for (int heat = 0; heat < tournament.getHeatCount(); ++heat) {
        const QVector<int> occupied = tournament.getHeat(heat)->getOccupiedLanes();
        if (!occupied.isEmpty())
            lanes = std::max(lanes, occupied.constLast() + 1);
    }
    return lanes;
}

bool isStoredHere(const CRaceway &raceway)
{
    return raceway.getId() != CRaceway().getId();
}

} // namespace

CTournamentManager::CTournamentManager(QObject *parent)
    : QObject(parent)
    , tournament(std::make_unique<CTournament>())
    , tournamentList(new CTournamentList(this))
    , storedTournamentTimer(new QTimer(this))
    , racewayList(new CRacewayList(this))
{
    // Told with the rest of what the start read, once no race runs.
    tournamentList->setRefusalNotice([this](const QString &text) { refusalRead = text; });
    tournamentList->setMissingCarNotice([this] { startNotices.carMissing = true; });
    // Each pass of the event loop reads a part, after what the window system brought.
    storedTournamentTimer->setInterval(0);
    connect(storedTournamentTimer, &QTimer::timeout, this,
        &CTournamentManager::readStoredTournamentPart);
}

CTournamentManager::~CTournamentManager() = default;

void CTournamentManager::loadStoredTournament()
{
    startReadingStoredTournament();
    finishReadingStoredTournament();
}

// A tournament started before the stored one is read (the program reads it once the race
// screen is painted) is the user's: reading over it would free the race its heat is running.
void CTournamentManager::startReadingStoredTournament()
{
    if (running || storedTournamentReading || tournamentList->count() == 0)
        return;
    const int temporaryRecord = tournamentList->getPositionOfTemporaryRecord();
    storedTournamentReading = tournamentList->startReading(std::max(temporaryRecord, 0));
    storedTournamentTimer->start();
}

void CTournamentManager::readStoredTournamentPart()
{
    if (!storedTournamentReading)
        return;
    storedTournamentReading->readNext();
    if (storedTournamentReading->isDone())
        takeStoredTournament();
}

void CTournamentManager::finishReadingStoredTournament()
{
    while (storedTournamentReading) {
        while (!storedTournamentReading->isDone())
            storedTournamentReading->readNext();
        takeStoredTournament();
    }
}

// A refused row is followed by the temporary row the next store rewrites, so that no store goes
// over a tournament the user was not shown. Why it was refused came with the tournament taken,
// through the list's notice.
void CTournamentManager::takeStoredTournament()
{
    storedTournamentTimer->stop();
    const std::unique_ptr<CTournamentList::Reading> reading = std::move(storedTournamentReading);
    *tournament = reading->takeTournament();
    heldByFile = false;
    if (!reading->isRefused()) {
        writeOtherTemporaryRecords();
        tellStartNotices();
        return;
    }
    const int id = reading->getRowId();
    noteRefusal(toldOfMark(id, tournamentList->getStateOfRow(id)), refusalRead);
    const int temporaryRecord = tournamentList->getPositionOfTemporaryRecord();
    if (temporaryRecord < 0) {
        tellStartNotices();
        return;
    }
    storedTournamentReading = tournamentList->startReading(temporaryRecord);
    storedTournamentTimer->start();
}

// A refused row stays as it is until its cause is mended: told of once, and again when it holds
// something else.
void CTournamentManager::noteRefusal(const QString &mark, const QString &refusal)
{
    if (toldOfMarks().contains(mark) || startNotices.refusalMarks.contains(mark))
        return;
    const QString database = QDir::toNativeSeparators(CDatabase::getInstance()->getFilePath());
    CDatabase::releaseInstance();
    startNotices.refusals << refusal + ' '
            + tr("Er bleibt in der Datenbank %1 gespeichert, wie er ist; der Wettkampf, den Sie "
                 "jetzt bearbeiten, wird getrennt davon gespeichert. Diese Meldung erscheint "
                 "erst wieder, wenn er sich ändert.")
                  .arg(database);
    startNotices.refusalMarks << mark;
}

// Another temporary record that reads holds a tournament the user set up, which no window
// shows: written to a tournament file, it loads as any other. Each state of a record is written
// and told of once, also across starts; a record whose file cannot be written waits for a
// later start.
void CTournamentManager::writeOtherTemporaryRecords()
{
    const QList<CTournamentList::TemporaryRecord> others
        = tournamentList->getOtherTemporaryRecords();
    if (others.isEmpty())
        return;
    const QStringList toldOf
        = toldOfMarks() + startNotices.refusalMarks + startNotices.keptApartMarks;
    QStringList toldBefore;
    // Its missing cars concern no tournament the user sees; a refusal is told of with the rest.
    CTournamentList quiet;
    QString refusal;
    quiet.setRefusalNotice([&refusal](const QString &text) { refusal = text; });
    quiet.setMissingCarNotice({});
    for (const CTournamentList::TemporaryRecord &record : others) {
        const QString mark = toldOfMark(record.id, quiet.getStateOfRow(record.id));
        if (toldOf.contains(mark))
            continue;
        // Whatever it held then, it is most likely what it holds now.
        if (toldOf.contains(markOfEveryState(record))) {
            toldBefore << mark;
            continue;
        }
        const std::unique_ptr<CTournamentList::Reading> reading
            = quiet.startReading(quiet.getPositionOfId(record.id));
        while (!reading->isDone())
            reading->readNext();
        const CTournament other = reading->takeTournament();
        if (reading->isRefused()) {
            noteRefusal(mark, refusal);
            continue;
        }
        // Without participants it holds nothing to go on with.
        if (other.getDriverCount() == 0)
            continue;
        const KeptApartCopy copy
            = writeKeptApart(other, record.id, StoredDriversAndCars::fileContent(other),
                "CTournamentManager::writeOtherTemporaryRecords");
        if (!copy.failure)
            startNotices.keptApartMarks << mark;
        startNotices.keptApart.append(
            { other.getName(), other.getDriverCount(), heatsRun(other), other.getHeatCount(),
                copy.filePath, !copy.failure, copy.failure ? copy.failure->cause() : QString() });
    }
    recordToldOf(toldBefore);
}

// The rows a box tells of are marked as told once the user answered it, so that a program ended
// while a box waits tells of them, and of those of the boxes after it, at the next start.
void CTournamentManager::tellStartNotices()
{
    if (raceRunning && raceRunning())
        return;
    const StartNotices notices = std::exchange(startNotices, StartNotices());
    if (!notices.refusals.isEmpty()) {
        qDebug() << "CTournamentManager::tellStartNotices() - telling of refused tournaments:"
                 << notices.refusalMarks.size();
        QMessageBox box(QMessageBox::Warning, tr("Wettkampf laden"),
            notices.refusals.join(QStringLiteral("\n\n")), QMessageBox::Ok);
        if (!isAnswered(box))
            return;
        recordToldOf(notices.refusalMarks);
    }
    if (notices.carMissing)
        showMissingCarMessage();
    if (notices.keptApart.isEmpty())
        return;
    qDebug() << "CTournamentManager::tellStartNotices() - telling of tournaments kept apart:"
             << notices.keptApart.size();
    if (showKeptApart(notices.keptApart))
        recordToldOf(notices.keptApartMarks);
}

// One box for all of a start's tournaments, so that a database of many keeps the user for one
// answer; with several, the box names each in its details. Whether the user answered it.
bool CTournamentManager::showKeptApart(const QList<KeptApartFile> &files)
{
    const bool allWritten = std::all_of(
        files.begin(), files.end(), [](const KeptApartFile &file) { return file.written; });
    QMessageBox box(allWritten ? QMessageBox::Information : QMessageBox::Warning, QString(),
        QString(), QMessageBox::Ok);
    if (files.size() == 1) {
        const KeptApartFile &file = files.first();
        box.setWindowTitle(tr("Weiterer Wettkampf gespeichert"));
        const QString held
            = tr("Neben dem geladenen Wettkampf ist der Wettkampf \"%1\" gespeichert: %2, %3.")
                  .arg(file.name, tr("%n Teilnehmer", nullptr, file.participants),
                      tr("%1 von %n Läufen gefahren", nullptr, file.heats).arg(file.heatsRun));
        box.setText(held + ' '
            + (file.written
                    ? tr("Er wurde in die Datei %1 geschrieben, aus der ihn \"Wettkampf laden\" "
                         "im Menü \"Wettkampf\" lädt. Diese Meldung erscheint nur einmal.")
                          .arg(shownName(file.fileName))
                    : tr("Die Datei %1, aus der er sich laden ließe, konnte nicht geschrieben "
                         "werden (%2); der nächste Programmstart versucht es wieder.")
                          .arg(shownName(file.fileName), file.cause)));
    } else {
        box.setWindowTitle(tr("Weitere Wettkämpfe gespeichert"));
        const QString folder = shownName(QFileInfo(files.first().fileName).path());
        box.setText(tr("Neben dem geladenen Wettkampf sind %1 weitere Wettkämpfe gespeichert.")
                        .arg(files.size())
            + ' '
            + (allWritten ? tr("Jeder wurde in eine Datei im Ordner %1 geschrieben, aus der ihn "
                               "\"Wettkampf laden\" im Menü \"Wettkampf\" lädt; die Details "
                               "nennen die Dateien. Diese Meldung erscheint nur einmal.")
                          : tr("Nicht jede Datei im Ordner %1, aus der sie sich laden ließen, "
                               "konnte geschrieben werden; die Details nennen die Dateien. Der "
                               "nächste Programmstart versucht es wieder."))
                  .arg(folder));
        QStringList details;
        for (const KeptApartFile &file : files) {
            const QString shownFile = QFileInfo(file.fileName).fileName();
            details
                << tr("\"%1\": %2, %3.")
                        .arg(file.name, tr("%n Teilnehmer", nullptr, file.participants),
                            tr("%1 von %n Läufen gefahren", nullptr, file.heats).arg(file.heatsRun))
                    + ' '
                    + (file.written ? tr("Datei %1").arg(shownFile)
                                    : tr("Die Datei %1 konnte nicht geschrieben werden: %2.")
                                          .arg(shownFile, file.cause));
        }
        box.setDetailedText(details.join(QLatin1Char('\n')));
    }
    return isAnswered(box);
}

bool CTournamentManager::start()
{
    finishReadingStoredTournament();
    if (tournament->hasTooManyParticipants()) {
        QMessageBox::warning(nullptr, tr("Wettkampf starten"), CTournament::participantLimitText());
        return false;
    }
    const bool resumed = tournament->isInProgress();
    if (!resumed) {
        // Declined, nothing was begun: tournamentTrigger then has nothing to stop or store.
        if (!CTempovikTournament::mayDiscardResults(*tournament, nullptr)) {
            running = false;
            return false;
        }
        tournament->setRaceway(racewayList->getCurrentRaceway());
        planHeatsAnew();
    } else if (!adoptCurrentRaceway()) {
        return false;
    }
    if (!hasParticipantOnALane()) {
        QMessageBox::warning(nullptr, tr("Wettkampf starten"),
            tr("Für diesen Wettkampf lassen sich keine Läufe planen: Es sind keine Teilnehmer "
               "eingetragen, oder Rennstrecke und Wechselreihenfolge lassen keine Spur frei. "
               "Bitte die Wettkampfkonfiguration prüfen."));
        return false;
    }
    if (!resumed) {
        tournament->setInProgress(true);
        tournament->setTournamentStatus(CTournament::Running);
        tournament->setStartDateAndTime(QDateTime::currentDateTime());
    }
    qDebug() << "CTournamentManager::start() - the tournament was started";
    return startNextHeat();
}

// Without participants the plans still give heats, of empty lanes only; a participant of
// the default driver and car ("---" and "---") is nobody either.
bool CTournamentManager::hasParticipantOnALane() const
{
    for (int index = 0; index < tournament->getHeatCount(); ++index) {
        const CTournamentHeat *heat = tournament->getHeat(index);
        for (int lane : heat->getOccupiedLanes()) {
            if (heat->getDriver(lane).isValid() || heat->getCar(lane).isValid())
                return true;
        }
    }
    return false;
}

// A tournament in progress goes on where it stands on its own raceway while that has every lane
// its heats use: on fewer, the participants planned on the lanes it lacks would never get a lap.
// Elsewhere it goes on only with its heats planned anew on the current raceway, which runs the
// heats run again: asked, saying how to go on where it stands instead, and only once the heats
// run are kept.
bool CTournamentManager::adoptCurrentRaceway()
{
    const CRaceway current = racewayList->getCurrentRaceway();
    const bool onItsRaceway = current.getId() == tournament->getRaceway().getId();
    const int lanes = lanesOfTheHeats(*tournament);
    if (onItsRaceway && current.getNumberOfTracks() >= lanes) {
        if (!tournament->hasHeats())
            planHeatsAnew();
        return true;
    }
    if (!CTempovikTournament::isAnsweredYes(tr("Wettkampf auf aktuelle Rennstrecke anpassen?"),
            planAnewQuestion(current, lanes), nullptr)
        || !keepPlannedAnewApart())
        return false;
    tournament->setRaceway(current);
    planHeatsAnew();
    return true;
}

// Why the tournament does not go on where it stands, what planning it anew on the current
// raceway costs, how to go on where it stands instead, and the question. Its heats use
// `lanesUsed` lanes.
QString CTournamentManager::planAnewQuestion(const CRaceway &current, int lanesUsed) const
{
    const CRaceway own = tournament->getRaceway();
    const CRaceway ownHere = racewayList->getRaceway(own.getId());
    QString why;
    QString instead;
    if (isStoredHere(ownHere) && ownHere.getNumberOfTracks() < lanesUsed) {
        why = tr("Die Läufe des Wettkampfs nutzen %1 Spuren, seine Rennstrecke \"%2\" hat nur %3.")
                  .arg(QString::number(lanesUsed), ownHere.getName(),
                      QString::number(ownHere.getNumberOfTracks()));
        instead
            = tr("Um ihn stattdessen fortzusetzen, wo er steht, braucht er eine Rennstrecke mit "
                 "%1 Spuren: \"Nein\" wählen und unter \"Daten verwalten\" im Menü "
                 "\"Programm\" der Rennstrecke \"%2\" mit \"Bearbeiten\" so viele Spuren "
                 "geben oder, kommt er aus der Datei eines anderen PCs, einer Rennstrecke mit "
                 "so vielen Spuren den Namen \"%2\" und der bisherigen einen anderen geben und "
                 "ihn erneut aus der Datei laden.")
                  .arg(QString::number(lanesUsed), ownHere.getName());
    } else if (isStoredHere(ownHere)) {
        why = tr("Der Wettkampf läuft auf der Rennstrecke \"%1\", gewählt ist die Rennstrecke "
                 "\"%2\".")
                  .arg(ownHere.getName(), current.getName());
        instead = tr("Um ihn stattdessen dort fortzusetzen, wo er steht: \"Nein\" wählen, unter "
                     "\"Daten verwalten\" im Menü \"Programm\" auf der Seite \"Rennstrecken\" "
                     "die Rennstrecke \"%1\" mit \"Benutzen\" wählen und den Wettkampf erneut "
                     "starten.")
                      .arg(ownHere.getName());
    } else if (own.getName().isEmpty()) {
        // Read at a program start: a raceway stored nowhere here leaves no name in the database.
        why = tr("Die Rennstrecke, auf der der Wettkampf gestartet wurde, gibt es auf diesem PC "
                 "nicht oder mehrfach.");
        instead = tr("Um ihn stattdessen fortzusetzen, wo er steht: \"Nein\" wählen, unter "
                     "\"Daten verwalten\" im Menü \"Programm\" der Rennstrecke, auf der er lief, "
                     "mit \"Bearbeiten\" den Namen geben, den seine Datei ihr gibt, und jeder "
                     "anderen dieses Namens einen anderen, und ihn erneut aus der Datei laden.");
    } else {
        why = tr("Die Rennstrecke \"%1\", auf der der Wettkampf gestartet wurde, gibt es auf "
                 "diesem PC nicht oder mehrfach.")
                  .arg(own.getName());
        instead = tr("Um ihn stattdessen fortzusetzen, wo er steht: \"Nein\" wählen, unter "
                     "\"Daten verwalten\" im Menü \"Programm\" der Rennstrecke, auf der er lief, "
                     "mit \"Bearbeiten\" den Namen \"%1\" geben und jeder anderen dieses Namens "
                     "einen anderen, und ihn erneut aus seiner Datei laden.")
                      .arg(own.getName());
    }
    const int run = heatsRun(*tournament);
    const QString cost = run == 0
        ? tr("Auf der Rennstrecke \"%1\" werden seine Läufe neu geplant; gefahren ist noch "
             "keiner.")
              .arg(current.getName())
        : tr("Auf der Rennstrecke \"%1\" werden seine Läufe neu geplant: Die %n schon "
             "gefahrenen Läufe werden dann noch einmal gefahren.",
            nullptr, run)
              .arg(current.getName());
    return why + ' ' + cost + ' ' + instead + QStringLiteral("\n\n")
        + tr("Sollen seine Läufe auf der Rennstrecke \"%1\" neu geplant werden?")
              .arg(current.getName());
}

// Planned anew, the tournament holds its heats run no longer: where no file holds them as they
// are, they go to a file of their own first, as before a load over them. False, once the user
// was told why, where they could not be kept.
bool CTournamentManager::keepPlannedAnewApart()
{
    if (heldByFile || heatsRun(*tournament) == 0)
        return true;
    const KeptApartCopy copy = writeKeptApart(*tournament, tournament->getId(),
        StoredDriversAndCars::fileContent(*tournament), "CTournamentManager::keepPlannedAnewApart");
    if (copy.failure) {
        QMessageBox::warning(nullptr, tr("Wettkampf starten"),
            tr("Die Läufe des Wettkampfs werden nicht neu geplant: Er ließ sich mit seinen "
               "gefahrenen Läufen nicht in die Datei %1 schreiben (%2), und diese gingen sonst "
               "verloren. Bitte ihn zuerst mit \"Wettkampf speichern\" sichern.")
                .arg(shownName(copy.filePath), copy.failure->cause()));
        return false;
    }
    QMessageBox::information(nullptr, tr("Wettkampf starten"),
        tr("Vor dem neuen Planen seiner Läufe wurde der Wettkampf mit seinen gefahrenen Läufen in "
           "die Datei %1 geschrieben, aus der ihn \"Wettkampf laden\" im Menü \"Wettkampf\" "
           "wieder lädt.")
            .arg(shownName(copy.filePath)));
    return true;
}

void CTournamentManager::planHeatsAnew()
{
    tournament->resetHeats();
    otherHeatsStored = false;
    heldByFile = false;
}

bool CTournamentManager::startNextHeat()
{
    // A heat runs under the names stored now; its race is built below, never while another
    // heat's race runs.
    followStoredNames();
    const int lastHeatIndex = tournament->getCurrentHeatIndex();
    CTournamentHeat *current = tournament->getCurrentHeat();
    CRace *lastRace = current ? current->getRace() : nullptr;
    const bool hasNextHeat = tournament->hasNextHeat();
    // After the last heat was cancelled only repeating it or pausing is left.
    if (!hasNextHeat && !lastRace)
        return false;
    CRace *nextRace = nullptr;
    if (hasNextHeat) {
        tournament->nextHeat();
        nextRace = nameCurrentHeatRace();
    }
    emit heatAhead(nextRace ? nextRace : lastRace);

    // Built when the first heat ends, not at the program's start.
    if (!heatChangeDialog)
        heatChangeDialog = std::make_unique<CTournamentHeatChangeDialog>();
    heatChangeDialog->setCountdown(hasNextHeat ? countdown() : -1);
    const int answer
        = heatChangeDialog->execForHeats({ lastRace, tournament->shownHeatName(lastHeatIndex) },
            { nextRace, tournament->shownHeatName(lastHeatIndex + 1) });
    if (answer == QMessageBox::Yes && nextRace) {
        startHeatRace(nextRace);
        return true;
    }
    if (hasNextHeat)
        tournament->goToPreviousHeat();
    if (answer == QMessageBox::No && lastRace) {
        // Run afresh from the heat's plan: a race read back after a restart lacks its lanes.
        startHeatRace(prepareCurrentHeatRace());
        return true;
    }
    stop();
    return false;
}

// The race writes its results into the heat as it runs.
void CTournamentManager::startHeatRace(CRace *race)
{
    heldByFile = false;
    emit startTournamentRace(race);
}

CRace *CTournamentManager::prepareCurrentHeatRace()
{
    tournament->prepareCurrentHeatRace();
    return nameCurrentHeatRace();
}

CRace *CTournamentManager::nameCurrentHeatRace()
{
    CRace *race = tournament->getCurrentHeat()->getRace();
    race->setName(CTournament::heatName(tournament->getCurrentHeatIndex()));
    return race;
}

int CTournamentManager::countdown() const
{
    const CTournamentSettings settings = tournament->getSettings();
    if (!settings.getUseAutomaticHeatTransition())
        return -1;
    const QTime time = settings.getAutomaticHeatTransitionTime();
    return time.minute() * 60 + time.second();
}

void CTournamentManager::storeTournament(bool finished)
{
    // Never an empty tournament over the stored one still being read.
    finishReadingStoredTournament();
    const int idToStore = tournament->getId();
    const int idUsed = otherHeatsStored
        ? tournamentList->storeHeatAsTemporary(*tournament, tournament->getCurrentHeatIndex())
        : tournamentList->storeAsTemporary(*tournament);
    otherHeatsStored = idUsed != CTournament::NotStoredId;
    if (idUsed != idToStore) {
        qDebug() << "CTournamentManager::storeTournament() - tournament id mismatch: "
                    "tournamentIdToStore:"
                 << idToStore << "tournamentIdUsedToStore:" << idUsed;
        // A failed store keeps the row the tournament had.
        if (idUsed != CTournament::NotStoredId)
            tournament->setId(idUsed);
    }
    if (finished && tournament->getChampionshipId() != CTournament::NoChampionship) {
        const int permanentId = tournamentList->addTournament(*tournament, false);
        if (permanentId != CTournament::NotStoredId)
            tournament->setId(permanentId);
    }
}

void CTournamentManager::stop()
{
    running = false;
    qDebug() << "CTournamentManager::stop() - the tournament was stopped";
    storeTournament(false);
    emit stopTournamentRace();
}

void CTournamentManager::tournamentFinished()
{
    tournament->setInProgress(false);
    tournament->setTournamentStatus(CTournament::Finished);
    heldByFile = false;
    running = false;
    qDebug() << "CTournamentManager::tournamentFinished() - the tournament was finished";
    storeTournament(true);
    emit stopTournamentRace();
    emit showTournamentResults();
}

void CTournamentManager::tournamentTrigger()
{
    finishReadingStoredTournament();
    if (running) {
        stop();
        return;
    }
    // Running before the first race starts: the race engine may report its end at once.
    running = true;
    if (!start() && running)
        stop();
}

// Even where the tournament stopped first, the race ran into its heat.
void CTournamentManager::tournamentRaceFinished()
{
    heldByFile = false;
    if (!running)
        return;
    if (!tournament->hasNextHeat()) {
        tournamentFinished();
        return;
    }
    heatReported();
}

void CTournamentManager::tournamentRaceCancelled()
{
    heldByFile = false;
    if (running)
        heatReported();
}

// Kept before asking, so that nothing of the heat is lost if the program ends meanwhile.
void CTournamentManager::heatReported()
{
    storeTournament(false);
    if (!startNextHeat() && running)
        stop();
}

void CTournamentManager::showConfigureTournament(QDialog *qrReader)
{
    finishReadingStoredTournament();
    // The window offers the lanes of the current raceway; a tournament it leaves as it was keeps
    // the raceway its heats were run on.
    const CRaceway raceway = tournament->getRaceway();
    const CRaceSettings raceSettings = tournament->getRaceSettings();
    if (!tournament->isInProgress())
        tournament->setRaceway(racewayList->getCurrentRaceway());
    // Built when first opened: it lists every stored car and driver.
    if (!configurationDialog)
        configurationDialog = std::make_unique<CTempovikTournament>(tournament.get());
    if (configurationDialog->execForTournament(qrReader) != QDialog::Accepted) {
        tournament->setRaceway(raceway);
        tournament->setRaceSettings(raceSettings);
        return;
    }
    if (configurationDialog->isNewDataCreated())
        emit newDriversOrCarsCreated();
    tournament->setRaceway(racewayList->getCurrentRaceway());
    otherHeatsStored = false;
    heldByFile = false;
    storeTournament(false);
}

void CTournamentManager::storeTournamentAsJson(const QString &fileName)
{
    finishReadingStoredTournament();
    const std::optional<FileWriteFailure> failure
        = writeWholeFile(fileName, StoredDriversAndCars::fileContent(*tournament),
            "CTournamentManager::storeTournamentAsJson");
    if (!failure) {
        heldByFile = true;
        return;
    }
    QMessageBox::warning(nullptr, tr("Wettkampf speichern"),
        tr("Der Wettkampf konnte nicht in die Datei %1 geschrieben werden: %2.")
            .arg(shownName(fileName), failure->cause()));
}

void CTournamentManager::loadTournamentFromJson(const QString &fileName)
{
    finishReadingStoredTournament();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "CTournamentManager::loadTournamentFromJson() could not open file:" << fileName;
        QMessageBox::warning(nullptr, tr("Wettkampf laden"),
            tr("Die Datei %1 konnte nicht geöffnet werden.").arg(shownName(fileName)));
        return;
    }
    const QByteArray content = file.read(CTournament::MaxFileBytes + 1);
    QJsonObject object;
    if (content.size() <= CTournament::MaxFileBytes)
        object = QJsonDocument::fromJson(content).object();
    if (!object.contains(QLatin1String("tournamentSettings"))
        && !object.contains(QLatin1String("heatVector"))) {
        qDebug() << "CTournamentManager::loadTournamentFromJson() no tournament in file:"
                 << fileName;
        QMessageBox::warning(nullptr, tr("Wettkampf laden"),
            tr("Die Datei %1 enthält keinen Wettkampf. Der bisherige Wettkampf bleibt erhalten.")
                .arg(shownName(fileName)));
        return;
    }
    // Nothing is built of a file beyond the limits.
    QString refusal = CTournament::refusalOfFile(shownName(fileName), object);
    CTournament loaded = refusal.isEmpty() ? CTournament::fromJson(object) : CTournament();
    // Taken, it would run and be stored, and the next start would refuse the row it was stored
    // in.
    if (refusal.isEmpty())
        refusal = loaded.refusalOfFileHeats(shownName(fileName));
    if (!refusal.isEmpty()) {
        qDebug() << "CTournamentManager::loadTournamentFromJson() tournament refused in file:"
                 << fileName;
        QMessageBox::warning(nullptr, tr("Wettkampf laden"), refusal);
        return;
    }
    // The tournament is stored by its drivers' and cars' ids, which only name the same people
    // on the PC that wrote the file, and only while its database is the one it wrote.
    const qint32 fileIdentity = CTournament::databaseIdentityOfFile(object);
    CDatabase *database = CDatabase::getInstance();
    const bool ofThisDatabase = fileIdentity != 0 && fileIdentity == database->getIdentity();
    CDatabase::releaseInstance();
    StoredDriversAndCars stored(loaded, ofThisDatabase);
    // Asked only where the answer may decide the load.
    if (!stored.isRefused() && stored.hasNamedOtherwise()
        && !CTempovikTournament::isAnsweredYes(tr("Wettkampf laden"),
            stored.namedOtherwiseQuestion(shownName(fileName)), nullptr,
            stored.namedOtherwiseDetails()))
        stored.lookUpNamedOtherwiseByName();
    if (stored.isRefused()) {
        qDebug() << "CTournamentManager::loadTournamentFromJson() drivers or cars stored here "
                    "more than once, or not to be stored, file:"
                 << fileName;
        QMessageBox box(QMessageBox::Warning, tr("Wettkampf laden"),
            stored.refusal(shownName(fileName)), QMessageBox::Ok);
        box.setDetailedText(stored.details());
        box.exec();
        return;
    }
    if (stored.hasMissing()
        && !CTempovikTournament::isAnsweredYes(
            tr("Wettkampf laden"), stored.question(shownName(fileName)), nullptr, stored.details()))
        return;
    const int championship = championshipOfFile(loaded, object, ofThisDatabase, fileName);
    const int raceway = racewayOfFile(loaded, fileIdentity, ofThisDatabase, fileName);
    const std::optional<QString> keptApart = keepReplacedApart(fileName, object);
    if (!keptApart)
        return;
    // Stored only now that nothing keeps the load from going ahead.
    if (stored.hasMissing() && !stored.storeMissing()) {
        QMessageBox::warning(nullptr, tr("Wettkampf laden"),
            tr("Der Wettkampf in der Datei %1 wird nicht geladen: Seine Fahrer und Fahrzeuge "
               "ließen sich auf diesem PC nicht speichern. Der bisherige Wettkampf bleibt "
               "erhalten.")
                .arg(shownName(fileName)));
        return;
    }
    stored.takeInto(loaded);
    loaded.setChampionshipId(championship);
    CRaceway racewayHere = loaded.getRaceway();
    racewayHere.setId(raceway);
    loaded.setRaceway(racewayHere);
    *tournament = loaded;
    otherHeatsStored = false;
    heldByFile = true;
    if (!keptApart->isEmpty())
        QMessageBox::information(nullptr, tr("Wettkampf laden"), *keptApart);
}

// A tournament joins a championship of this PC only where it was run in it on this PC: the
// championship a file of another PC's database names is one of that database, whose id here is
// another championship or none. A file written before the database identity may be either, so
// the user decides, "Nein" keeping it out. So does he where a file of this database names its
// championship otherwise than it is stored under its id: renamed since, or another championship
// that a copy of the database, or a backup put back, gave the id.
int CTournamentManager::championshipOfFile(const CTournament &loaded, const QJsonObject &file,
    bool ofThisDatabase, const QString &fileName)
{
    const int named = loaded.getChampionshipId();
    if (named == CTournament::NoChampionship
        || (CTournament::databaseIdentityOfFile(file) != 0 && !ofThisDatabase))
        return CTournament::NoChampionship;
    const std::optional<QString> championship = CChampionshipList().nameOfId(named);
    if (!championship)
        return CTournament::NoChampionship;
    const std::optional<QString> nameInFile = CTournament::championshipNameOfFile(file);
    if (ofThisDatabase && nameInFile.value_or(*championship) == *championship)
        return named;
    const QString question = ofThisDatabase
        ? tr("Der Wettkampf \"%1\" in der Datei %2 gehört zur Meisterschaft \"%3\", doch unter "
             "ihrer Nummer ist auf diesem PC die Meisterschaft \"%4\" gespeichert. Das kann sie "
             "sein, umbenannt, aber auch eine andere, die eine Kopie der Datenbank unter derselben "
             "Nummer angelegt hat. Gehört er zur Meisterschaft \"%4\"? Nur dann zählt er in ihrer "
             "Wertung.")
              .arg(loaded.getName(), shownName(fileName), nameInFile.value_or(QString()),
                  *championship)
        : tr("Der Wettkampf \"%1\" in der Datei %2 gehört zu einer Meisterschaft, doch die Datei "
             "sagt nicht, ob zu einer dieses PCs oder eines anderen. Gehört er zur Meisterschaft "
             "\"%3\" dieses PCs? Nur dann zählt er in ihrer Wertung.")
              .arg(loaded.getName(), shownName(fileName), *championship);
    return CTempovikTournament::isAnsweredYes(tr("Wettkampf laden"), question, nullptr)
        ? named
        : CTournament::NoChampionship;
}

// A raceway's id names it only in the database that gave it, and a copy of that database, or a
// backup put back, may have given it to another raceway since. A file of this database, or of none
// (written before the database identity, maybe on this PC), keeps the raceway of its id where that
// has the file's raceway name. Where it has another name, the user is asked whether it is the
// file's raceway all the same, "Ja" the default, which goes on where it ran after a rename: for a
// file of this database always, for one of none only where no raceway has the file's name, since
// it may be another PC's. Else the raceway is this PC's of the file's raceway name, letter for
// letter, where it holds one alone. None stored here reads as id 0, which a start offers to replace
// by the current raceway, as for a tournament of another raceway. A tournament not in progress is
// planned on the current raceway at its start, whatever raceway it names, and asks nothing.
int CTournamentManager::racewayOfFile(const CTournament &loaded, qint32 fileIdentity,
    bool ofThisDatabase, const QString &fileName) const
{
    const CRaceway named = loaded.getRaceway();
    const QList<int> ofItsName = CRacewayList::getIdsOfRacewaysNamed(named.getName());
    const bool idsMayBeThisPcs = ofThisDatabase || fileIdentity == 0;
    if (idsMayBeThisPcs && ofItsName.contains(named.getId()))
        return named.getId();
    const int ofItsNameAlone = ofItsName.size() == 1 ? ofItsName.first() : CRaceway().getId();
    const CRaceway ofItsId = racewayList->getRaceway(named.getId());
    if (!idsMayBeThisPcs || !isStoredHere(ofItsId) || !loaded.isInProgress()
        || (!ofThisDatabase && !ofItsName.isEmpty()))
        return ofItsNameAlone;
    const QString question = ofThisDatabase
        ? tr("Die Rennstrecke \"%1\" des Wettkampfs in der Datei %2 heißt auf diesem PC anders: "
             "Unter ihrer Nummer ist die Rennstrecke \"%3\" gespeichert. Das kann sie sein, "
             "umbenannt, aber auch eine andere, die eine Kopie der Datenbank unter derselben "
             "Nummer angelegt hat. Ist \"%3\" die Rennstrecke, auf der er lief? Nur dann geht der "
             "Wettkampf auf ihr weiter, wo er steht.")
        : tr("Die Rennstrecke \"%1\" des Wettkampfs in der Datei %2 gibt es auf diesem PC nicht, "
             "doch die Datei sagt nicht, ob sie von diesem PC ist oder von einem anderen. Ist sie "
             "die Rennstrecke \"%3\" dieses PCs, die unter derselben Nummer gespeichert ist? Nur "
             "dann geht der Wettkampf auf ihr weiter, wo er steht.");
    return CTempovikTournament::isAnsweredYes(tr("Wettkampf laden"),
               question.arg(named.getName(), shownName(fileName), ofItsId.getName()), nullptr,
               QString(), QMessageBox::Yes)
        ? ofItsId.getId()
        : ofItsNameAlone;
}

// The next store writes the tournament loaded over the row of the one it replaces: heats run
// that no file holds as they are now go to a file of their own first, named as the start names
// the files of the tournaments it keeps apart. Nothing is kept where the file being loaded holds
// exactly what that copy would, its row's id aside, as after a load of it, a store and a program
// start. What to tell of it, empty when nothing needed keeping; none when it could not be kept,
// which the user was told.
std::optional<QString> CTournamentManager::keepReplacedApart(
    const QString &fileToLoad, const QJsonObject &fileToLoadObject)
{
    const CTournament &replaced = *tournament;
    if (heldByFile || heatsRun(replaced) == 0)
        return QString();
    const QByteArray content = StoredDriversAndCars::fileContent(replaced);
    QJsonObject asItsRow = fileToLoadObject;
    asItsRow.insert(QLatin1String("id"), replaced.getId());
    if (QJsonDocument(asItsRow).toJson() == content)
        return QString();
    const KeptApartCopy copy = writeKeptApart(
        replaced, replaced.getId(), content, "CTournamentManager::keepReplacedApart");
    if (!copy.failure) {
        return tr("Der bisherige Wettkampf \"%1\" wurde mit seinen gefahrenen Läufen in die "
                  "Datei %2 geschrieben, aus der ihn \"Wettkampf laden\" im Menü \"Wettkampf\" "
                  "wieder lädt.")
            .arg(replaced.getName(), shownName(copy.filePath));
    }
    QMessageBox::warning(nullptr, tr("Wettkampf laden"),
        tr("Der Wettkampf in der Datei %1 wird nicht geladen: Der bisherige Wettkampf \"%2\" "
           "ließ sich mit seinen gefahrenen Läufen nicht in die Datei %3 schreiben (%4) und "
           "ginge sonst verloren. Bitte ihn zuerst mit \"Wettkampf speichern\" sichern.")
            .arg(shownName(fileToLoad), replaced.getName(), shownName(copy.filePath),
                copy.failure->cause()));
    return std::nullopt;
}

void CTournamentManager::followStoredNames()
{
    finishReadingStoredTournament();
    const ParticipantsStoredNow stored(*tournament);
    if (stored.renamesAParticipant())
        stored.takeInto(*tournament);
}
