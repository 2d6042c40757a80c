#include "StoredDriversAndCars.h"

#include "CCarList.h"
#include "CChampionshipList.h"
#include "CDatabase.h"
#include "CDriverList.h"
#include "CTournament.h"
#include "CarBounds.h"
#include "SqlStatements.h"

#include <QSet>

#include <algorithm>

namespace {

// The names a text shows at most; its details list them all.
constexpr int NamesShownAtMost = 10;
// The most characters of a name either editor takes.
constexpr int LongestEditorName = std::max(CDriver::LongestName, CarBounds::LongestName);
// What a text shows of a longer name, which a file edited by hand may hold by the thousand.
constexpr int ShownOfALongerName = 40;

QString nameShown(const QString &name)
{
    if (name.size() <= LongestEditorName)
        return name;
    const int shown = name.at(ShownOfALongerName - 1).isHighSurrogate() ? ShownOfALongerName - 1
                                                                        : ShownOfALongerName;
    return name.left(shown) + QStringLiteral("…");
}

QStringList labelled(const QString &label, const QStringList &names)
{
    QStringList entries;
    for (const QString &name : names)
        entries << label.arg(nameShown(name));
    return entries;
}

// "Fahrer in der Datei: Carl – hier: Dora" of each pair of the file's record and the stored one.
template<typename Record>
QStringList labelledPairs(const QString &label, const QList<QPair<Record, Record>> &pairs)
{
    QStringList entries;
    for (const auto &[inTheFile, here] : pairs)
        entries << label.arg(nameShown(inTheFile.getName()), nameShown(here.getName()));
    return entries;
}

template<typename Record> QStringList namesOf(const QList<Record> &records)
{
    QStringList names;
    for (const Record &record : records)
        names << record.getName();
    return names;
}

// The first entries, and "…" where there are more.
QString shownEntries(const QStringList &entries, const QString &separator)
{
    QStringList shown = entries.mid(0, NamesShownAtMost);
    if (entries.size() > NamesShownAtMost)
        shown << QStringLiteral("…");
    return shown.join(separator);
}

// A text's paragraphs of the lists that hold names, between its lead and its advice: each
// heading with its first entries, in a line or, where each entry holds a pair of names, one a
// line below it.
QStringList namesParagraphs(const QList<QPair<QString, QStringList>> &lists, bool oneALine)
{
    QStringList paragraphs;
    for (const auto &[heading, entries] : lists) {
        if (!entries.isEmpty()) {
            paragraphs << heading + (oneALine ? QLatin1Char('\n') : QLatin1Char(' '))
                    + shownEntries(entries, oneALine ? QStringLiteral("\n") : QStringLiteral(", "));
        }
    }
    return paragraphs;
}

// All the names, one a line under their heading, where a text does not show them all.
QString detailsOf(const QList<QPair<QString, QStringList>> &lists)
{
    const bool allShown = std::all_of(lists.cbegin(), lists.cend(),
        [](const auto &list) { return list.second.size() <= NamesShownAtMost; });
    if (allShown)
        return QString();
    QStringList paragraphs;
    for (const auto &[heading, entries] : lists) {
        if (!entries.isEmpty())
            paragraphs << (QStringList { heading } + entries).join(QLatin1Char('\n'));
    }
    return paragraphs.join(QStringLiteral("\n\n"));
}

// The driver a load stores for a name missing here: by that name alone, where the driver editor
// would take it.
std::optional<CDriver> toStore(const CDriver &named)
{
    CDriver driver;
    driver.setName(named.getName());
    return CDriverList::isWithinEditorBounds(driver) ? std::optional(driver) : std::nullopt;
}

// A car as the file holds it where the car editor would take each of its values, as a list
// import takes it, and else by its name alone, where the editor would take that.
std::optional<CCar> toStore(const CCar &named)
{
    if (CCarList::isWithinEditorBounds(named))
        return named;
    CCar car;
    car.setName(named.getName());
    return CCarList::isWithinEditorBounds(car) ? std::optional(car) : std::nullopt;
}

// The drivers or cars of the participants, as getDriver or getCar gives them.
template<typename Record>
QList<Record> participantsOf(
    const CTournament &tournament, int count, Record (CTournament::*get)(int) const)
{
    QList<Record> records;
    for (int index = 0; index < count; ++index)
        records << (tournament.*get)(index);
    return records;
}

} // namespace

template<typename Record>
std::optional<Record> StoredDriversAndCars::Stored<Record>::storedFor(const Record &named) const
{
    if (!named.isValid())
        return std::nullopt;
    const auto ofId = byId.constFind(named.getId());
    if (ofId != byId.cend())
        return *ofId;
    // An id of another database, or one no longer stored, may be that of any namesake here.
    const QList<Record> candidates = byName.value(named.getName());
    return candidates.size() == 1 ? std::optional<Record>(candidates.first()) : std::nullopt;
}

// Two queries at most, each reading only the rows of the ids or names asked for.
template<typename Record>
template<typename ById, typename ByName>
void StoredDriversAndCars::Stored<Record>::lookUp(
    const QList<Record> &participants, bool idsOfThisDatabase, ById storedOfIds, ByName storedNamed)
{
    named = participants;
    if (idsOfThisDatabase) {
        QList<int> ids;
        for (const Record &record : named) {
            if (record.isValid())
                ids << record.getId();
        }
        for (const Record &record : storedOfIds(ids))
            byId.insert(record.getId(), record);
        QSet<int> noted;
        for (const Record &record : named) {
            const auto ofId = byId.constFind(record.getId());
            if (ofId != byId.cend() && ofId->getName() != record.getName()
                && !noted.contains(record.getId())) {
                noted.insert(record.getId());
                namedOtherwise << qMakePair(record, *ofId);
            }
        }
    }
    lookUpNames(storedNamed);
}

template<typename Record>
template<typename ByName>
void StoredDriversAndCars::Stored<Record>::lookUpNames(ByName storedNamed)
{
    QSet<QString> names;
    for (const Record &record : named) {
        if (record.isValid() && !byId.contains(record.getId())
            && !byName.contains(record.getName()))
            names.insert(record.getName());
    }
    for (const Record &record : storedNamed(names.values()))
        byName[record.getName()] << record;
    missing.clear();
    beyondBounds.clear();
    several.clear();
    QSet<QString> noted;
    for (const Record &record : named) {
        const QString name = record.getName();
        if (!record.isValid() || storedFor(record) || noted.contains(name))
            continue;
        noted.insert(name);
        if (byName.contains(name))
            several << name;
        else if (toStore(record))
            missing << record;
        else
            beyondBounds << record;
    }
}

template<typename Record>
template<typename ByName>
void StoredDriversAndCars::Stored<Record>::lookUpNamedOtherwise(ByName storedNamed)
{
    for (const auto &pair : qAsConst(namedOtherwise))
        byId.remove(pair.first.getId());
    namedOtherwise.clear();
    lookUpNames(storedNamed);
}

template<typename Record>
template<typename ByName>
void StoredDriversAndCars::Stored<Record>::takeMissing(ByName storedNamed)
{
    for (const Record &record : storedNamed(namesOf(missing)))
        byName[record.getName()] << record;
    missing.clear();
}

StoredDriversAndCars::StoredDriversAndCars(const CTournament &named, bool idsOfThisDatabase)
{
    CDriverList driverList;
    CCarList carList;
    drivers.lookUp(
        participantsOf(named, named.getDriverCount(), &CTournament::getDriver), idsOfThisDatabase,
        [&driverList](const QList<int> &ids) { return driverList.getDriversOfIds(ids); },
        [&driverList](const QStringList &names) { return driverList.getDriversNamed(names); });
    cars.lookUp(
        participantsOf(named, named.getCarCount(), &CTournament::getCar), idsOfThisDatabase,
        [&carList](const QList<int> &ids) { return carList.getCarsOfIds(ids); },
        [&carList](const QStringList &names) { return carList.getCarsNamed(names); });
}

void StoredDriversAndCars::lookUpNamedOtherwiseByName()
{
    CDriverList driverList;
    CCarList carList;
    drivers.lookUpNamedOtherwise(
        [&driverList](const QStringList &names) { return driverList.getDriversNamed(names); });
    cars.lookUpNamedOtherwise(
        [&carList](const QStringList &names) { return carList.getCarsNamed(names); });
}

bool StoredDriversAndCars::storeMissing()
{
    CDriverList driverList;
    CCarList carList;
    const bool stored = runInTransaction(
        [&] {
            for (const CDriver &named : qAsConst(drivers.missing)) {
                if (driverList.addDriver(*toStore(named)) == CDriver::NotStoredId)
                    return false;
            }
            for (const CCar &named : qAsConst(cars.missing)) {
                if (carList.addCar(*toStore(named)) == CCar::NotStoredId)
                    return false;
            }
            return true;
        },
        "StoredDriversAndCars::storeMissing");
    if (!stored)
        return false;
    drivers.takeMissing(
        [&driverList](const QStringList &names) { return driverList.getDriversNamed(names); });
    cars.takeMissing([&carList](const QStringList &names) { return carList.getCarsNamed(names); });
    return true;
}

void StoredDriversAndCars::takeInto(CTournament &tournament) const
{
    tournament.replaceDriversAndCars(
        [this](const CDriver &driver) { return drivers.storedFor(driver).value_or(driver); },
        [this](const CCar &car) { return cars.storedFor(car).value_or(car); });
}

// A copy of the tournament, its races with every lap, costs as much as writing it out: it is
// made only where a participant is stored under another name now.
QByteArray StoredDriversAndCars::fileContent(const CTournament &tournament)
{
    CDatabase *database = CDatabase::getInstance();
    const qint32 identity = database->getIdentity();
    CDatabase::releaseInstance();
    const QString championship = tournament.getChampionshipId() == CTournament::NoChampionship
        ? QString()
        : CChampionshipList().nameOfId(tournament.getChampionshipId()).value_or(QString());
    const ParticipantsStoredNow stored(tournament);
    if (!stored.renamesAParticipant())
        return tournament.toFileContent(identity, championship);
    CTournament asStored = tournament;
    stored.takeInto(asStored);
    return asStored.toFileContent(identity, championship);
}

template<typename Record>
template<typename OfIds>
void ParticipantsStoredNow::UnderIds<Record>::lookUp(const QList<Record> &held, OfIds storedOfIds)
{
    QList<int> ids;
    for (const Record &record : held)
        ids << record.getId();
    for (const Record &record : storedOfIds(ids))
        byId.insert(record.getId(), record);
    renamed = std::any_of(held.cbegin(), held.cend(),
        [this](const Record &record) { return (*this)(record).getName() != record.getName(); });
}

ParticipantsStoredNow::ParticipantsStoredNow(const CTournament &tournament)
{
    drivers.lookUp(participantsOf(tournament, tournament.getDriverCount(), &CTournament::getDriver),
        [](const QList<int> &ids) { return CDriverList().getDriversOfIds(ids); });
    cars.lookUp(participantsOf(tournament, tournament.getCarCount(), &CTournament::getCar),
        [](const QList<int> &ids) { return CCarList().getCarsOfIds(ids); });
}

void ParticipantsStoredNow::takeInto(CTournament &tournament) const
{
    tournament.replaceDriversAndCars(drivers, cars);
}

QString StoredDriversAndCars::refusal(const QString &shownFileName) const
{
    QStringList paragraphs { tr("Der Wettkampf in der Datei %1 wird nicht geladen: Nicht jeden "
                                "seiner Fahrer und nicht jedes seiner Fahrzeuge gibt es auf "
                                "diesem PC genau einmal unter seinem Namen.")
                                 .arg(shownFileName) };
    paragraphs << namesParagraphs(headedLists(), false);
    QStringList advice;
    // Importing the lists of the PC that wrote the file would store every name once more.
    if (!drivers.several.isEmpty() || !cars.several.isEmpty()) {
        advice << tr("Bitte unter \"Daten verwalten\" im Menü \"Programm\" von jedem mehrfach "
                     "gespeicherten Namen alle Einträge bis auf den gemeinten umbenennen, sodass "
                     "jeder Name nur einmal gespeichert ist, und den Wettkampf dann erneut "
                     "laden.");
    }
    if (!drivers.beyondBounds.isEmpty() || !cars.beyondBounds.isEmpty()) {
        advice << tr("Solche Namen nehmen auch der Fahrer- und der Fahrzeug-Editor nicht an: "
                     "Bitte sie dort ändern, wo die Datei geschrieben wurde, den Wettkampf dort "
                     "erneut speichern und dann hier laden.");
    }
    if (hasMissing())
        advice << tr("Die hier nicht gespeicherten bietet das Laden dann an anzulegen.");
    advice << tr("Der bisherige Wettkampf bleibt erhalten.");
    paragraphs << advice.join(QLatin1Char(' '));
    return paragraphs.join(QStringLiteral("\n\n"));
}

QString StoredDriversAndCars::question(const QString &shownFileName) const
{
    QStringList paragraphs { tr("Nicht jeden Fahrer und nicht jedes Fahrzeug des Wettkampfs in "
                                "der Datei %1 gibt es auf diesem PC.")
                                 .arg(shownFileName) };
    paragraphs << namesParagraphs(headedLists(), false)
               << tr("Sollen die fehlenden hier angelegt und der Wettkampf geladen werden? Bei "
                     "\"Nein\" bleibt alles, wie es ist.");
    return paragraphs.join(QStringLiteral("\n\n"));
}

QString StoredDriversAndCars::details() const
{
    return detailsOf(headedLists());
}

// "Fahrer "Anna"", "Fahrzeug "Capri"": drivers first, each once.
QList<StoredDriversAndCars::NamesList> StoredDriversAndCars::headedLists() const
{
    const QString driverLabel = tr("Fahrer \"%1\"");
    const QString carLabel = tr("Fahrzeug \"%1\"");
    return { { tr("Hier nicht gespeichert:"),
                 labelled(driverLabel, namesOf(drivers.missing))
                     + labelled(carLabel, namesOf(cars.missing)) },
        { tr("Hier mehrfach gespeichert:"),
            labelled(driverLabel, drivers.several) + labelled(carLabel, cars.several) },
        { tr("Hier nicht anzulegen, da leer oder länger als %1 Zeichen:").arg(LongestEditorName),
            labelled(driverLabel, namesOf(drivers.beyondBounds))
                + labelled(carLabel, namesOf(cars.beyondBounds)) } };
}

// A rename since the file was written is as likely as another person that a copy of the
// database stored under the same id, so "Ja" is no default.
QString StoredDriversAndCars::namedOtherwiseQuestion(const QString &shownFileName) const
{
    QStringList paragraphs { tr("Die Datei %1 stammt aus der Datenbank dieses PCs oder aus einer "
                                "Kopie von ihr, doch hier tragen nicht alle ihre Fahrer und "
                                "Fahrzeuge den Namen, den die Datei ihnen gibt. Das kann eine "
                                "Umbenennung sein, aber auch ein anderer Fahrer oder ein anderes "
                                "Fahrzeug, das eine Kopie der Datenbank unter derselben Nummer "
                                "angelegt hat.")
                                 .arg(shownFileName) };
    paragraphs << namesParagraphs(namedOtherwiseLists(), true)
               << tr("Sind es dieselben? Bei \"Ja\" erhalten die hier gespeicherten die Läufe, "
                     "Runden und Punkte aus der Datei. Bei \"Nein\" wird jeder von ihnen wie "
                     "bei der Datei eines anderen PCs unter seinem Namen in der Datei gesucht.");
    return paragraphs.join(QStringLiteral("\n\n"));
}

QString StoredDriversAndCars::namedOtherwiseDetails() const
{
    return detailsOf(namedOtherwiseLists());
}

// "Fahrer in der Datei: Carl – hier: Dora": drivers first.
QList<StoredDriversAndCars::NamesList> StoredDriversAndCars::namedOtherwiseLists() const
{
    return { { tr("Hier unter anderem Namen gespeichert:"),
        labelledPairs(tr("Fahrer in der Datei: %1 – hier: %2"), drivers.namedOtherwise)
            + labelledPairs(tr("Fahrzeug in der Datei: %1 – hier: %2"), cars.namedOtherwise) } };
}
