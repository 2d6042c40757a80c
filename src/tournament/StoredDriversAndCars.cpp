#include "StoredDriversAndCars.h"

#include "CCarList.h"
#include "CDatabase.h"
#include "CDriverList.h"
#include "CTournament.h"
#include "SqlStatements.h"

#include <QSet>

#include <algorithm>

namespace {

// The names a text shows at most; its details list them all.
constexpr int NamesShownAtMost = 10;

QStringList labelled(const QString &label, const QStringList &names)
{
    QStringList entries;
    for (const QString &name : names)
        entries << label.arg(name);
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
QString shownEntries(const QStringList &entries)
{
    QStringList shown = entries.mid(0, NamesShownAtMost);
    if (entries.size() > NamesShownAtMost)
        shown << QStringLiteral("…");
    return shown.join(QStringLiteral(", "));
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
    const QList<Record> candidates = byName.value(named.getName());
    for (const Record &candidate : candidates) {
        if (candidate.getId() == named.getId())
            return candidate;
    }
    return candidates.size() == 1 ? std::optional<Record>(candidates.first()) : std::nullopt;
}

// Two queries at most, each reading only the rows of the ids or names asked for.
template<typename Record>
template<typename ById, typename ByName>
void StoredDriversAndCars::Stored<Record>::lookUp(
    const QList<Record> &named, bool idsOfThisDatabase, ById storedOfIds, ByName storedNamed)
{
    if (idsOfThisDatabase) {
        QList<int> ids;
        for (const Record &record : named) {
            if (record.isValid())
                ids << record.getId();
        }
        for (const Record &record : storedOfIds(ids))
            byId.insert(record.getId(), record);
    }
    QSet<QString> names;
    for (const Record &record : named) {
        if (record.isValid() && !byId.contains(record.getId()))
            names.insert(record.getName());
    }
    for (const Record &record : storedNamed(names.values()))
        byName[record.getName()] << record;
    QSet<QString> noted;
    for (const Record &record : named) {
        const QString name = record.getName();
        if (!record.isValid() || storedFor(record) || noted.contains(name))
            continue;
        noted.insert(name);
        if (byName.contains(name))
            several << name;
        else
            missing << record;
    }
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

bool StoredDriversAndCars::storeMissing()
{
    CDriverList driverList;
    CCarList carList;
    const bool stored = runInTransaction(
        [&] {
            for (const CDriver &named : qAsConst(drivers.missing)) {
                CDriver driver;
                driver.setName(named.getName());
                if (driverList.addDriver(driver) == CDriver::NotStoredId)
                    return false;
            }
            for (const CCar &named : qAsConst(cars.missing)) {
                CCar car;
                if (CCarList::isWithinEditorBounds(named))
                    car = named;
                car.setName(named.getName());
                if (carList.addCar(car) == CCar::NotStoredId)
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
    const StoredDriversAndCars stored(tournament, true);
    if (!stored.renamesAParticipantOf(tournament))
        return tournament.toFileContent(identity);
    CTournament asStored = tournament;
    stored.takeInto(asStored);
    return asStored.toFileContent(identity);
}

bool StoredDriversAndCars::renamesAParticipantOf(const CTournament &tournament) const
{
    const auto renames = [](const auto &stored, const auto &named) {
        const auto now = stored.storedFor(named);
        return now && (now->getId() != named.getId() || now->getName() != named.getName());
    };
    for (int index = 0; index < tournament.getDriverCount(); ++index) {
        if (renames(drivers, tournament.getDriver(index)))
            return true;
    }
    for (int index = 0; index < tournament.getCarCount(); ++index) {
        if (renames(cars, tournament.getCar(index)))
            return true;
    }
    return false;
}

QString StoredDriversAndCars::refusal(const QString &shownFileName) const
{
    QStringList paragraphs { tr("Der Wettkampf in der Datei %1 wird nicht geladen: Nicht jeden "
                                "seiner Fahrer und nicht jedes seiner Fahrzeuge gibt es auf "
                                "diesem PC genau einmal unter seinem Namen.")
                                 .arg(shownFileName) };
    paragraphs << namesParagraphs();
    // Importing the lists of the PC that wrote the file would store every name once more.
    QString advice
        = tr("Bitte unter \"Daten verwalten\" im Menü \"Programm\" von jedem mehrfach "
             "gespeicherten Namen alle Einträge bis auf den gemeinten umbenennen, sodass "
             "jeder Name nur einmal gespeichert ist, und den Wettkampf dann erneut "
             "laden.");
    if (hasMissing())
        advice += QLatin1Char(' ')
            + tr("Die hier nicht gespeicherten bietet das Laden dann an anzulegen.");
    paragraphs << advice + QLatin1Char(' ') + tr("Der bisherige Wettkampf bleibt erhalten.");
    return paragraphs.join(QStringLiteral("\n\n"));
}

QString StoredDriversAndCars::question(const QString &shownFileName) const
{
    QStringList paragraphs { tr("Nicht jeden Fahrer und nicht jedes Fahrzeug des Wettkampfs in "
                                "der Datei %1 gibt es auf diesem PC.")
                                 .arg(shownFileName) };
    paragraphs << namesParagraphs()
               << tr("Sollen die fehlenden hier angelegt und der Wettkampf geladen werden? Bei "
                     "\"Nein\" bleibt alles, wie es ist.");
    return paragraphs.join(QStringLiteral("\n\n"));
}

QString StoredDriversAndCars::details() const
{
    const QList<QPair<QString, QStringList>> lists = headedLists();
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

QStringList StoredDriversAndCars::namesParagraphs() const
{
    QStringList paragraphs;
    for (const auto &[heading, entries] : headedLists()) {
        if (!entries.isEmpty())
            paragraphs << heading + QLatin1Char(' ') + shownEntries(entries);
    }
    return paragraphs;
}

// "Fahrer "Anna"", "Fahrzeug "Capri"": drivers first, each once.
QList<QPair<QString, QStringList>> StoredDriversAndCars::headedLists() const
{
    const QString driverLabel = tr("Fahrer \"%1\"");
    const QString carLabel = tr("Fahrzeug \"%1\"");
    return { { tr("Hier nicht gespeichert:"),
                 labelled(driverLabel, namesOf(drivers.missing))
                     + labelled(carLabel, namesOf(cars.missing)) },
        { tr("Hier mehrfach gespeichert:"),
            labelled(driverLabel, drivers.several) + labelled(carLabel, cars.several) } };
}
