#include "CTournamentManager.h"

#include "CRace.h"
#include "CRacewayList.h"
#include "CTempovikTournament.h"
#include "CTournament.h"
#include "CTournamentHeatChangeDialog.h"
#include "CTournamentList.h"
#include "DataFolder.h"
#include "TempovikSettings.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QDebug>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QSaveFile>
#include <QSettings>
#include <QTimer>

#include <algorithm>

namespace {

// The temporary records the user was told of, in the program's settings store.
const QString toldOfKey = QStringLiteral("tournament/OtherTemporaryRecordsToldOf");

// A database begun anew gives its rows the ids of the earlier one's again: the name and start
// of the tournament tell them apart.
QString toldOfMark(const CTournamentList::TemporaryRecord &record)
{
    return QStringLiteral("%1|%2|%3").arg(QString::number(record.id), record.name, record.start);
}

QString shownName(const QString &fileName)
{
    return QDir::toNativeSeparators(fileName);
}

bool writeTournamentFile(const CTournament &tournament, const QString &fileName)
{
    QSaveFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(tournament.toFileContent()) >= 0
        && file.commit();
}

int heatsRun(const CTournament &tournament)
{
    int run = 0;
    for (int heat = 0; heat < tournament.getHeatCount(); ++heat) {
        if (tournament.getHeat(heat)->getRace())
            ++run;
    }
    return run;
}

} // namespace

CTournamentManager::CTournamentManager(QObject *parent)
    : QObject(parent)
    , tournament(std::make_unique<CTournament>())
    , tournamentList(new CTournamentList(this))
    , storedTournamentTimer(new QTimer(this))
    , racewayList(new CRacewayList(this))
{
    tournamentList->setRefusalNotice([](const QString &text) {
        QMessageBox::warning(nullptr, tr("Wettkampf laden"),
            text + ' '
                + tr("Er bleibt gespeichert, wie er ist; der Wettkampf, den Sie jetzt "
                     "bearbeiten, wird getrennt davon gespeichert."));
    });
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

// The notices of what the reading met may wait in a dialog of their own: the reading is over
// before they come. A refused row is followed by the temporary row the next store rewrites, so
// that no store goes over a tournament the user was not shown.
void CTournamentManager::takeStoredTournament()
{
    storedTournamentTimer->stop();
    const std::unique_ptr<CTournamentList::Reading> reading = std::move(storedTournamentReading);
    *tournament = reading->takeTournament();
    const int temporaryRecord
        = reading->isRefused() ? tournamentList->getPositionOfTemporaryRecord() : -1;
    if (temporaryRecord < 0) {
        tellOfOtherTemporaryRecords();
        return;
    }
    storedTournamentReading = tournamentList->startReading(temporaryRecord);
    storedTournamentTimer->start();
}

// Another temporary record that reads holds a tournament the user set up, which no window
// shows: written to a tournament file, it loads as any other. Told once per record, also
// across starts; one that does not read now, or whose file cannot be written, waits for a
// later start.
void CTournamentManager::tellOfOtherTemporaryRecords()
{
    const QList<CTournamentList::TemporaryRecord> others
        = tournamentList->getOtherTemporaryRecords();
    if (others.isEmpty())
        return;
    QSettings store(QSettings::NativeFormat, QSettings::UserScope,
        TempovikSettings::organisationName(), TempovikSettings::applicationName());
    QStringList toldOf = store.value(toldOfKey).toStringList();
    // Its refusals and missing cars concern no tournament the user sees.
    CTournamentList quiet;
    quiet.setRefusalNotice({});
    quiet.setMissingCarNotice({});
    for (const CTournamentList::TemporaryRecord &record : others) {
        if (toldOf.contains(toldOfMark(record)))
            continue;
        const std::unique_ptr<CTournamentList::Reading> reading
            = quiet.startReading(quiet.getPositionOfId(record.id));
        while (!reading->isDone())
            reading->readNext();
        const CTournament other = reading->takeTournament();
        // Without participants it holds nothing to go on with.
        if (reading->isRefused() || other.getDriverCount() == 0)
            continue;
        const QString folder = defaultDataFolder();
        // The id keeps two records of one name apart.
        const QString fileName = QDir(folder).filePath(datedFileName(
            { other.getName(), QString::number(record.id) }, QStringLiteral("tournament")));
        const QString held
            = tr("Neben dem geladenen Wettkampf ist der Wettkampf \"%1\" gespeichert: %2 "
                 "Teilnehmer, %3 von %4 Läufen gefahren.")
                  .arg(other.getName(), QString::number(other.getDriverCount()),
                      QString::number(heatsRun(other)), QString::number(other.getHeatCount()));
        if (!QDir().mkpath(folder) || !writeTournamentFile(other, fileName)) {
            qDebug() << "CTournamentManager::tellOfOtherTemporaryRecords() could not write file:"
                     << fileName;
            QMessageBox::warning(nullptr, tr("Weiterer Wettkampf gespeichert"),
                held + ' '
                    + tr("Die Datei %1, aus der er sich laden ließe, konnte nicht geschrieben "
                         "werden; der nächste Programmstart versucht es wieder.")
                          .arg(shownName(fileName)));
            continue;
        }
        QMessageBox::information(nullptr, tr("Weiterer Wettkampf gespeichert"),
            held + ' '
                + tr("Er wurde in die Datei %1 geschrieben, aus der ihn \"Wettkampf laden\" im "
                     "Menü \"Wettkampf\" lädt. Diese Meldung erscheint nur einmal.")
                      .arg(shownName(fileName)));
        toldOf << toldOfMark(record);
        store.setValue(toldOfKey, toldOf);
        store.sync();
    }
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

// A tournament in progress goes on where it stands, or from its first heat on another raceway.
bool CTournamentManager::adoptCurrentRaceway()
{
    const CRaceway current = racewayList->getCurrentRaceway();
    if (current.getId() != tournament->getRaceway().getId()) {
        QMessageBox question(QMessageBox::Question,
            tr("Wettkampf auf aktuelle Rennstrecke anpassen?"),
            tr("Der Wettkampf wurde für eine andere als die aktuell ausgewählte Rennstrecke "
               "gestartet. Soll der Wettkampf auf der aktuell gewählten Strecke fortgesetzt "
               "werden?"),
            QMessageBox::Yes | QMessageBox::No);
        question.button(QMessageBox::Yes)->setText(tr("Ja"));
        question.button(QMessageBox::No)->setText(tr("Nein"));
        if (question.exec() != QMessageBox::Yes)
            return false;
        tournament->setRaceway(current);
        planHeatsAnew();
    } else if (!tournament->hasHeats()) {
        planHeatsAnew();
    }
    return true;
}

void CTournamentManager::planHeatsAnew()
{
    tournament->resetHeats();
    otherHeatsStored = false;
}

bool CTournamentManager::startNextHeat()
{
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
        emit startTournamentRace(nextRace);
        return true;
    }
    if (hasNextHeat)
        tournament->goToPreviousHeat();
    if (answer == QMessageBox::No && lastRace) {
        // Run afresh from the heat's plan: a race read back after a restart lacks its lanes.
        emit startTournamentRace(prepareCurrentHeatRace());
        return true;
    }
    stop();
    return false;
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

void CTournamentManager::tournamentRaceFinished()
{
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
    if (!tournament->isInProgress())
        tournament->setRaceway(racewayList->getCurrentRaceway());
    // Built when first opened: it lists every stored car and driver.
    if (!configurationDialog)
        configurationDialog = std::make_unique<CTempovikTournament>(tournament.get());
    if (configurationDialog->execForTournament(qrReader) != QDialog::Accepted)
        return;
    if (configurationDialog->isNewDataCreated())
        emit newDriversOrCarsCreated();
    tournament->setRaceway(racewayList->getCurrentRaceway());
    otherHeatsStored = false;
    storeTournament(false);
}

void CTournamentManager::storeTournamentAsJson(const QString &fileName)
{
    finishReadingStoredTournament();
    if (writeTournamentFile(*tournament, fileName))
        return;
    qDebug() << "CTournamentManager::storeTournamentAsJson() could not write file:" << fileName;
    QMessageBox::warning(nullptr, tr("Wettkampf speichern"),
        tr("Der Wettkampf konnte nicht in die Datei %1 geschrieben werden.")
            .arg(shownName(fileName)));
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
    const CTournament loaded = refusal.isEmpty() ? CTournament::fromJson(object) : CTournament();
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
    *tournament = loaded;
    otherHeatsStored = false;
}
