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
// with. A file of this database names them by the ids they are stored under, whatever they were
// renamed to since. A file of another PC's database gives the same people other ids, so each
// of its drivers and cars becomes the stored one of that very name, letter for letter; its id
// decides only between several stored ones of the name, and only where it is the id of one of
// them. So does a file of this database whose id is no longer stored. Only the drivers and
// cars the file names are read, so a load costs the same however many this PC stores.
class StoredDriversAndCars
{
    Q_DECLARE_TR_FUNCTIONS(StoredDriversAndCars)

public:
    // Looks up the drivers and cars of the tournament's participants; with
    // `idsOfThisDatabase` its ids are this database's.
    StoredDriversAndCars(const CTournament &named, bool idsOfThisDatabase);

    // A name stored several times here that the file's id does not tell apart: the load is
    // refused, as refusal tells.
    bool isAmbiguous() const { return !drivers.several.isEmpty() || !cars.several.isEmpty(); }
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
    // none; false when they could not be stored.
    bool storeMissing();
    // Puts the stored drivers and cars into the tournament in place of those its participants
    // name, its heats following them; one never stored (an empty lane's) stays as it is. For a
    // tournament looked up here, without a name missing or ambiguous.
    void takeInto(CTournament &tournament) const;

    // A ".tournament" file of the tournament, which holds ids of this database: each participant
    // as it is stored now, renamed or not, and the database's identity.
    static QByteArray fileContent(const CTournament &tournament);

private:
    // The stored records of the drivers or of the cars: those of the file's ids and of its names.
    template<typename Record> struct Stored
    {
        QHash<int, Record> byId;
        QHash<QString, QList<Record>> byName;
        // Each name once, in the order the file names them; a missing one with the record
        // the file holds of it first.
        QList<Record> missing;
        QStringList several;

        // The stored record that takes the named one's place: none where none or several
        // without its id are stored, or for one never stored.
        std::optional<Record> storedFor(const Record &named) const;
        template<typename ById, typename ByName>
        void lookUp(const QList<Record> &named, bool idsOfThisDatabase, ById storedOfIds,
            ByName storedNamed);
        // After the missing ones were stored.
        template<typename ByName> void takeMissing(ByName storedNamed);
    };

    // Whether a participant of the tournament is stored under another name or id than it
    // names.
    bool renamesAParticipantOf(const CTournament &tournament) const;
    // Each list of names with the words that lead it.
    QList<QPair<QString, QStringList>> headedLists() const;
    // A text's paragraphs of names, between its lead and its advice.
    QStringList namesParagraphs() const;

    Stored<CDriver> drivers;
    Stored<CCar> cars;
};
