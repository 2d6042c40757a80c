<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>QObject</name>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
</context>
<context>
    <name>CCsvWriter</name>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
</context>
<context>
    <name>CDatabase</name>
    <message>
        <source>Die Datenbank %1 konnte nicht geöffnet werden.</source>
        <translation>The database %1 could not be opened.</translation>
    </message>
    <message>
        <source>Die Version der Datenbank %1 ist nicht lesbar. Die Datei bleibt unverändert.</source>
        <translation>The version of the database %1 cannot be read. The file is left unchanged.</translation>
    </message>
    <message>
        <source>Die Sicherungskopie der Datenbank %1 konnte nicht angelegt werden. Die Datenbank wurde nicht aktualisiert.</source>
        <translation>The backup copy of the database %1 could not be made. The database was not updated.</translation>
    </message>
    <message>
        <source>Die Datenbank %1 konnte nicht auf den aktuellen Stand gebracht werden.</source>
        <translation>The database %1 could not be brought up to date.</translation>
    </message>
</context>
<context>
    <name>CRaceManagementDialog</name>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>empty</translation>
    </message>
</context>
<context>
    <name>CWinningCondition</name>
    <message>
        <source>Keine Siegbedingung</source>
        <translation>No winning condition</translation>
    </message>
    <message>
        <source>Rennen beendet</source>
        <translation>Race finished</translation>
    </message>
    <message>
        <source>Training beendet</source>
        <translation>Training finished</translation>
    </message>
    <message>
        <source>Qualifying beendet</source>
        <translation>Qualifying finished</translation>
    </message>
    <message>
        <source>Die meisten gefahrenen Runden bzw. Rundenlimit als erster erreicht</source>
        <translation>Most laps driven or first to reach the lap limit</translation>
    </message>
    <message>
        <source>Die meisten Runden gefahren hat %1.</source>
        <translation>%1 drove the most laps.</translation>
    </message>
    <message>
        <source>schnellste Runde</source>
        <translation>fastest lap</translation>
    </message>
    <message>
        <source>Die schnellste Runde war die %1. Runde von %2 mit einer Zeit von %3.</source>
        <translation>The fastest lap was lap %1 by %2 with a time of %3.</translation>
    </message>
    <message>
        <source>geringste Durchschnittszeit</source>
        <translation>lowest average lap time</translation>
    </message>
    <message>
        <source>Die beste Durchschnittszeit hatte %1 mit einer Zeit von %2.</source>
        <translation>%1 had the best average lap time with a time of %2.</translation>
    </message>
    <message>
        <source>Durchschnittszeit am nächsten an Zielzeit %1</source>
        <translation>average lap time closest to target time %1</translation>
    </message>
    <message>
        <source>Fahrer %1 lag mit einer Durchschnittszeit von %2 am nächsten an der Zielzeit %3.</source>
        <translation>Driver %1 came closest to the target time %3 with an average lap time of %2.</translation>
    </message>
    <message>
        <source>am nächsten an Zielzeit %1</source>
        <translation>closest to target time %1</translation>
    </message>
    <message>
        <source>Die siegreiche Runde war die %1. Runde mit einer Zeit von %2.</source>
        <translation>The winning lap was lap %1 with a time of %2.</translation>
    </message>
    <message>
        <source>Konstanteste Rundenzeit</source>
        <translation>Most consistent lap times</translation>
    </message>
    <message>
        <source>, die schlechtesten %1 Runden ignorieren</source>
        <translation>, ignoring the worst %1 laps</translation>
    </message>
    <message>
        <source>Fahrer %1 hat mit einer max. Abweichung von %2 gewonnen. Die schnellste Rundenzeit war %3, die langsamste %4.</source>
        <translation>Driver %1 won with a max. deviation of %2. The fastest lap time was %3, the slowest %4.</translation>
    </message>
    <message>
        <source>Rundenzeit möglichst nahe an der Zielzeit %1</source>
        <translation>Lap times as close as possible to the target time %1</translation>
    </message>
    <message>
        <source>Fehler: Diese Siegbedingung kann nicht auf mehr als %1 Rennteilnehmer angewendet werden.</source>
        <translation>Error: This winning condition cannot be applied to more than %1 race participants.</translation>
    </message>
</context>
<context>
    <name>CRaceToCsvWriter</name>
    <message>
        <source>Rennstrecke:</source>
        <translation>Raceway: </translation>
    </message>
    <message>
        <source>Startbedingung:</source>
        <translation>Start condition:</translation>
    </message>
    <message>
        <source>Endebedingung:</source>
        <translation>End condition:</translation>
    </message>
    <message>
        <source>Siegbedingung:</source>
        <translation>Winning condition:</translation>
    </message>
    <message>
        <source>Startzeit:</source>
        <translation>Start time:</translation>
    </message>
    <message>
        <source>Renndauer:</source>
        <translation>Duration:</translation>
    </message>
    <message>
        <source>Fahrername:</source>
        <translation>Driver name:</translation>
    </message>
    <message>
        <source>Fahrzeug:</source>
        <translation>Car:</translation>
    </message>
    <message>
        <source>Durchschnittszeit:</source>
        <translation>Average lap time:</translation>
    </message>
    <message>
        <source>Schnellste Rundenzeit:</source>
        <translation>Fastest lap:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status: </translation>
    </message>
    <message>
        <source>Rundenzeiten:</source>
        <translation>Lap times:</translation>
    </message>
    <message>
        <source>Sieger</source>
        <translation>Winner</translation>
    </message>
    <message>
        <source>Rundenzeit</source>
        <translation>Lap time</translation>
    </message>
    <message>
        <source>Sektor 1</source>
        <translation>Sector 1</translation>
    </message>
    <message>
        <source>Sektor 2</source>
        <translation>Sector 2</translation>
    </message>
    <message>
        <source>Sektor 3</source>
        <translation>Sector 3</translation>
    </message>
</context>
<context>
    <name>CCarList</name>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Maßstab (1/X)</source>
        <translation>Scale (1/X)</translation>
    </message>
    <message>
        <source>Startnummer</source>
        <translation>Startnumber</translation>
    </message>
    <message>
        <source>Hersteller Original</source>
        <translation>Manufacturer original</translation>
    </message>
    <message>
        <source>Typ Original</source>
        <translation>Type original</translation>
    </message>
    <message>
        <source>Hersteller Model</source>
        <translation>Manufacturer slotcar</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Chassis</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Tankgröße</source>
        <translation>fuel tank size</translation>
    </message>
    <message>
        <source>Reserveanzeige</source>
        <translation>Reservetank level</translation>
    </message>
    <message>
        <source>Min. Verbrauch</source>
        <translation>Min. fuel consumption</translation>
    </message>
    <message>
        <source>Max. Verbrauch</source>
        <translation>Max. fuel consumption</translation>
    </message>
    <message>
        <source>gefahrene Strecke (m)</source>
        <translation>Distance driven (m)</translation>
    </message>
    <message>
        <source>gefahrene Strecke (cm)</source>
        <translation>Distance driven (cm)</translation>
    </message>
    <message>
        <source>Fahrzeug Name</source>
        <translation>Slotcar name</translation>
    </message>
    <message>
        <source>Klassifizierung</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Massstab 1/X</source>
        <translation>Scale 1/X</translation>
    </message>
    <message>
        <source>Tankgroesse</source>
        <translation>fuel tank size</translation>
    </message>
    <message>
        <source>Reservelevel</source>
        <translation>Reservetank level</translation>
    </message>
    <message>
        <source>Freifeld 0</source>
        <translation>free field 0</translation>
    </message>
    <message>
        <source>Freifeld 1</source>
        <translation>free field 1</translation>
    </message>
    <message>
        <source>Freifeld 2</source>
        <translation>free field 2</translation>
    </message>
    <message>
        <source>Freifeld 3</source>
        <translation>free field 3</translation>
    </message>
    <message>
        <source>Freifeld 4</source>
        <translation>free field 4</translation>
    </message>
    <message>
        <source>Freifeld 5</source>
        <translation>free field 5</translation>
    </message>
    <message>
        <source>Freifeld 6</source>
        <translation>free field 6</translation>
    </message>
    <message>
        <source>Freifeld 7</source>
        <translation>free field 7</translation>
    </message>
    <message>
        <source>Freifeld 8</source>
        <translation>free field 8</translation>
    </message>
    <message>
        <source>Freifeld 9</source>
        <translation>free field 9</translation>
    </message>
    <message>
        <source>Gastfahrzeug</source>
        <translation>Guest car</translation>
    </message>
    <message>
        <source>Ritzel</source>
        <translation>Pinion gear</translation>
    </message>
    <message>
        <source>Achszahnrad</source>
        <translation>Spur gear</translation>
    </message>
    <message>
        <source>Raddurchmesser</source>
        <translation>Wheel diameter</translation>
    </message>
</context>
<context>
    <name>CRacewayList</name>
    <message>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Slots</translation>
    </message>
    <message>
        <source>Maßstab (1/X)</source>
        <translation>Scale (1/X)</translation>
    </message>
    <message>
        <source>Maske &quot;offen&quot;</source>
        <translation>mask &quot;open&quot;</translation>
    </message>
    <message>
        <source>Maske Chaostaste</source>
        <translation>Mask Chaos button</translation>
    </message>
    <message>
        <source>Chaostaste verfügbar</source>
        <translation>Chaos button available</translation>
    </message>
    <message>
        <source>Externes Signal für Chaosphase verfügbar</source>
        <translation>External signal for chaos phase available</translation>
    </message>
    <message>
        <source>Externes Signal für Rennende verfügbar</source>
        <translation>External signal for race end available</translation>
    </message>
    <message>
        <source>Bahnstromabschaltung verfügbar</source>
        <translation>Slot power control available</translation>
    </message>
    <message>
        <source>Externe Startampel verfügbar</source>
        <translation>External start lights available</translation>
    </message>
    <message>
        <source>Tanksensor Setup</source>
        <translation>Fuel sensor setup</translation>
    </message>
    <message>
        <source>Anzahl Sektoren</source>
        <translation>Number of sectors</translation>
    </message>
    <message>
        <source>IOSettings</source>
        <translation>IOSettings</translation>
    </message>
    <message>
        <source>Min. Rundenzeit</source>
        <translation>min. lap time</translation>
    </message>
    <message>
        <source>Max. Rundenzeit</source>
        <translation>max. lap time</translation>
    </message>
    <message>
        <source>Start- und Endesensor separat</source>
        <translation>Start and end sensor separate</translation>
    </message>
    <message>
        <source>Rotlicht Reihenfolge umkehren</source>
        <translation>Red lights reversed</translation>
    </message>
</context>
<context>
    <name>CRaceStartNoCondition</name>
    <message>
        <source>fliegender Start</source>
        <translation>running start</translation>
    </message>
</context>
<context>
    <name>CTrainingStartNoCondition</name>
    <message>
        <source>fliegender Start</source>
        <translation>running start</translation>
    </message>
</context>
<context>
    <name>CQualifyingStartNoCondition</name>
    <message>
        <source>fliegender Start</source>
        <translation>running start</translation>
    </message>
</context>
<context>
    <name>CRaceStartTimer</name>
    <message>
        <source>Start nach %1 Minuten</source>
        <translation>Start after %1 minutes</translation>
    </message>
</context>
<context>
    <name>CEndConditionNone</name>
    <message>
        <source>Keine Endebedingung</source>
        <translation>No end condition</translation>
    </message>
</context>
<context>
    <name>CTrainingEndConditionNone</name>
    <message>
        <source>Kein Training</source>
        <translation>No training</translation>
    </message>
</context>
<context>
    <name>CQualifyingEndConditionNone</name>
    <message>
        <source>Kein Qualifying</source>
        <translation>No qualifying</translation>
    </message>
</context>
<context>
    <name>CEndConditionLapLimit</name>
    <message>
        <source>Ende nach %1 Runden</source>
        <translation>End after %1 laps</translation>
    </message>
    <message>
        <source> auf allen Spuren</source>
        <translation> on all slots</translation>
    </message>
</context>
<context>
    <name>CTrainingEndConditionLapLimit</name>
    <message>
        <source>Training endet nach %1 Runden</source>
        <translation>Training ends after %1 laps</translation>
    </message>
    <message>
        <source> auf allen Spuren</source>
        <translation> on all slots</translation>
    </message>
</context>
<context>
    <name>CQualifyingEndConditionLapLimit</name>
    <message>
        <source>Qualifying endet nach %1 Runden</source>
        <translation>Qualifying ends after %1 laps</translation>
    </message>
    <message>
        <source> auf allen Spuren</source>
        <translation> on all slots</translation>
    </message>
</context>
<context>
    <name>CEndConditionTimeLimit</name>
    <message>
        <source>Ende nach %1 Sekunden</source>
        <translation>End after %1 seconds</translation>
    </message>
</context>
<context>
    <name>CTrainingEndConditionTimeLimit</name>
    <message>
        <source>Training endet nach %1 Sekunden</source>
        <translation>Training ends after %1 seconds</translation>
    </message>
</context>
<context>
    <name>CQualifyingEndConditionTimeLimit</name>
    <message>
        <source>Qualifying endet nach %1 Sekunden</source>
        <translation>Qualifying ends after %1 seconds</translation>
    </message>
</context>
<context>
    <name>CDriverList</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Fahrer Name</source>
        <translation>Driver name</translation>
    </message>
</context>
<context>
    <name>CFastestLapList</name>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Fahrer</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>Fahrzeug</source>
        <translation>Car</translation>
    </message>
    <message>
        <source>Spur</source>
        <translation>Slot</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>carId</source>
        <translation>carId</translation>
    </message>
    <message>
        <source>driverId</source>
        <translation>driverId</translation>
    </message>
    <message>
        <source>racewayId</source>
        <translation>racewayId</translation>
    </message>
    <message>
        <source>trackId</source>
        <translation>trackId</translation>
    </message>
    <message>
        <source>time</source>
        <translation>time</translation>
    </message>
    <message>
        <source>Rennstrecke</source>
        <translation>Raceway</translation>
    </message>
    <message>
        <source>Bestzeit</source>
        <translation>Fastest laptime</translation>
    </message>
</context>
<context>
    <name>CRaceList</name>
    <message>
        <source>Spur</source>
        <translation>Slot</translation>
    </message>
    <message>
        <source>Fahrer</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>Fahrzeug</source>
        <translation>Car</translation>
    </message>
    <message>
        <source>Runde</source>
        <translation>Lap</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Sektor 1</source>
        <translation>Sector 1</translation>
    </message>
    <message>
        <source>Sektor 2</source>
        <translation>Sector 2</translation>
    </message>
    <message>
        <source>Sektor 3</source>
        <translation>Sector 3</translation>
    </message>
</context>
<context>
    <name>CTournamentList</name>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Startdatum</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>Laufend</source>
        <translation>Ongoing</translation>
    </message>
    <message>
        <source>Wettkampf Status</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Fahrzeug nicht in Datenbank</source>
        <translation>Car not in database</translation>
    </message>
    <message>
        <source>Das in einer Wettkampfkonfiguration angegebene Fahrzeug konnte nicht in der Datenbank gefunden werden. Bitte überprüfe Deine Wettkampfeinstellungen.</source>
        <translation>The car selected in the tournament configuration was not found in the database. Please check your tournament configuration.</translation>
    </message>
</context>
<context>
    <name>CChampionshipList</name>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
</TS>
