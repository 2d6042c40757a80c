#pragma once

#include "CCar.h"
#include "CDriver.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class CTournament;

// This PC's drivers and cars, which a tournament read from a file is taken with: the file may
// come from another PC, whose database gives the same people other ids. Each driver and car
// the file names becomes the stored one of that very name, letter for letter. The file's id
// decides only between several stored ones of the name, and only where it is the id of one of
// them.
class StoredDriversAndCars
{
    Q_DECLARE_TR_FUNCTIONS(StoredDriversAndCars)

public:
    // Every driver and car stored when it is made.
    StoredDriversAndCars();

    // Puts the stored drivers and cars into the tournament, in place of those it names; one
    // never stored (an empty lane's) stays as it is. False when a name has no stored driver or
    // car, or several without the file's id; the tournament is then partly changed, and
    // refusal tells which names.
    bool takeInto(CTournament &tournament);
    // Why the tournament in the file of that shown name was not taken, naming a few of the
    // names; all of them are in refusalDetails, empty where the text names them all.
    QString refusal(const QString &shownFileName) const;
    QString refusalDetails() const;

private:
    // Each list of names with the words that lead it.
    QList<QPair<QString, QStringList>> headedLists() const;

    QList<CDriver> drivers;
    QList<CCar> cars;
    // "Fahrer "Anna"", "Fahrzeug "Capri"": drivers first, each once.
    QStringList missing;
    QStringList several;
};
