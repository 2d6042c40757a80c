#pragma once

#include "CCar.h"
#include "CDriver.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

class CTournament;

// This PC's drivers and cars, which the participants of a tournament read from a file are taken
// with. A file of this database names them by the ids they are stored under, but a copy of the
// database, or a backup put back, gives the same id to someone else: the record of a file's id
// is taken without a word only where it holds the name the file gives it, and the user is asked
// about the others (a rename since, or another person of a copy). A file of another PC's
// database gives the same people other ids, so each of its drivers and cars becomes the stored
// one of that very name, letter for letter, where it is stored once; an id never chooses
// between namesakes. So does a file of this database whose id is no longer stored. Only the
// drivers and cars the file names are read, so a load costs the same however many this PC
// stores.
class StoredDriversAndCars
{
    Q_DECLARE_TR_FUNCTIONS(StoredDriversAndCars)

public:
    // Looks up the drivers and cars of the tournament's participants; with
    // `idsOfThisDatabase` its ids are this database's.
    StoredDriversAndCars(const CTournament &named, bool idsOfThisDatabase);

    // Ids of this database stored under another name than the file gives them, which a
    // question names, "Nein" looking them up by name instead.
    bool hasNamedOtherwise() const
    {
        return !drivers.namedOtherwise.isEmpty() || !cars.namedOtherwise.isEmpty();
    }
    QString namedOtherwiseQuestion(const QString &shownFileName) const;
    QString namedOtherwiseDetails() const;
    // Takes those of ids stored under another name as the stored ones of their name in the
    // file, as for a file of another PC.
    void lookUpNamedOtherwiseByName();
    // A name stored several times here that no id of this database stands for, or one missing
    // here that the editors would not take: the load is refused, as refusal tells.
    bool isRefused() const
    {
        return !drivers.several.isEmpty() || !cars.several.isEmpty()
            || !drivers.beyondBounds.isEmpty() || !cars.beyondBounds.isEmpty();
    }
    // Names stored nowhere here, which storeMissing can store.
    bool hasMissing() const { return !drivers.missing.isEmpty() || !cars.missing.isEmpty(); }
    // Why the tournament in the file of that shown name is not loaded, naming a few of the
    // names; all of them are in details, empty where the text names them all.
    QString refusal(const QString &shownFileName) const;
    // Whether the load should store the missing ones, naming a few of them likewise.
    QString question(const QString &shownFileName) const;
    QString details() const;
    // Stores each missing driver by its name and each missing car as the file holds it (a car
    // of values the car editor would not take by its name alone), the file's id aside, all or
    // none; false when they could not be stored. For a tournament not refused.
    bool storeMissing();
    // Puts the stored drivers and cars into the tournament in place of those its participants
    // name, its heats following them; one never stored (an empty lane's) stays as it is. For a
    // tournament looked up here, not refused and without a name missing.
    void takeInto(CTournament &tournament) const;

    // A ".tournament" file of the tournament, which holds ids of this database: each participant
    // as it is stored now under its id, renamed or not (ParticipantsStoredNow), the database's
    // identity and the name its championship is stored under now.
    static QByteArray fileContent(const CTournament &tournament);

private:
    // The stored records of the drivers or of the cars: those of the file's ids and of its names.
    template<typename Record> struct Stored
    {
        // The participants' records in the file.
        QList<Record> named;
        QHash<int, Record> byId;
        QHash<QString, QList<Record>> byName;
        // The file's record and the one stored under its id, where their names differ; each id
        // once. Taken by id until lookUpNamedOtherwise.
        QList<QPair<Record, Record>> namedOtherwise;
        // Each name once, in the order the file names them; a missing one with the record
        // the file holds of it first. Those the editors would not take are beyond bounds.
        QList<Record> missing;
        QList<Record> beyondBounds;
        QStringList several;

        // The stored record that takes the named one's place: the one of its id where that is
        // taken, else the one stored under its name, none where none or several are, or for one
        // never stored.
        std::optional<Record> storedFor(const Record &named) const;
        template<typename ById, typename ByName>
        void lookUp(const QList<Record> &participants, bool idsOfThisDatabase, ById storedOfIds,
            ByName storedNamed);
        // Looks up the names of those no id stands for, and sorts out the names no one stored
        // record stands for.
        template<typename ByName> void lookUpNames(ByName storedNamed);
        // Those of ids stored under another name are looked up by their names in the file.
        template<typename ByName> void lookUpNamedOtherwise(ByName storedNamed);
        // After the missing ones were stored.
        template<typename ByName> void takeMissing(ByName storedNamed);
    };

    using NamesList = QPair<QString, QStringList>;
    // Each list of names with the words that lead it.
    QList<NamesList> headedLists() const;
    QList<NamesList> namedOtherwiseLists() const;

    Stored<CDriver> drivers;
    Stored<CCar> cars;
};

// The drivers and cars stored now under the ids a tournament of this database holds, by id
// alone: whoever is stored under a participant's name with another id is someone else, also
// where a deleted participant's name went to them, so one whose id is no longer stored stays as
// the tournament holds it. One lookup of the participants' ids.
class ParticipantsStoredNow
{
public:
    explicit ParticipantsStoredNow(const CTournament &tournament);

    // Whether a participant is stored under another name now than the tournament holds.
    bool renamesAParticipant() const { return drivers.renamed || cars.renamed; }
    // Puts each participant as stored now into the tournament, its heats following them.
    void takeInto(CTournament &tournament) const;

private:
    template<typename Record> struct UnderIds
    {
        QHash<int, Record> byId;
        bool renamed = false;

        // The held record as stored now; as it is where its id is no longer stored.
        Record operator()(const Record &held) const { return byId.value(held.getId(), held); }
        template<typename OfIds> void lookUp(const QList<Record> &held, OfIds storedOfIds);
    };

    UnderIds<CDriver> drivers;
    UnderIds<CCar> cars;
};
