/*
 * Shows a parentless information box saying a tournament's configured car is missing from the
 * database and asking the user to check the tournament settings.
 */
#include "MissingCarMessage.h"

#include "CTournamentList.h"

#include <QMessageBox>

void showMissingCarMessage()
{
    QMessageBox::information(nullptr, CTournamentList::tr("Fahrzeug nicht in Datenbank"),
        CTournamentList::tr(
            "Das in einer Wettkampfkonfiguration angegebene Fahrzeug konnte nicht in der "
            "Datenbank gefunden werden. Bitte überprüfe Deine Wettkampfeinstellungen."),
        QMessageBox::Ok);
}
