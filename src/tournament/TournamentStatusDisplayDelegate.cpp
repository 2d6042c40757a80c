/*
 * Maps the stored status number to a translated word; any number outside the three states reads as
 * unknown.
 */
#include "TournamentStatusDisplayDelegate.h"

#include "CTournament.h"

QString tournamentStatusDisplayDelegate::displayText(const QVariant &value, const QLocale &) const
{
    switch (value.toInt()) {
    case CTournament::New:
        return tr("Nicht gestartet");
    case CTournament::Running:
        return tr("Aktiv");
    case CTournament::Finished:
        return tr("Abgeschlossen");
    default:
        return tr("Unbekannt");
    }
}
