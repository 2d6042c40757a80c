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
    <name>CTempovikNetworkClient</name>
    <message>
        <source>Verbindung wurde unterbrochen.</source>
        <translation>The connection was interrupted.</translation>
    </message>
    <message>
        <source>Server nicht gefunden. Bitte überprüfen Sie die angegebene Adresse und den Port.</source>
        <translation>Server not found. Please check the address and the port.</translation>
    </message>
    <message>
        <source>Verbindungsanfrage wurde von der Gegenstelle abgelehnt. Stellen Sie sicher, dass der Server läuft und die Verbindungseinstellungen korrekt sind.</source>
        <translation>The host refused the connection. Make sure the server is running and the connection settings are correct.</translation>
    </message>
    <message>
        <source>Nicht Verbunden!</source>
        <translation>Not connected!</translation>
    </message>
    <message>
        <source>suche Host Namen ...</source>
        <translation>searching for hostname ...</translation>
    </message>
    <message>
        <source>suche Verbindung zum Server ...</source>
        <translation>searching connection to server ...</translation>
    </message>
    <message>
        <source>Verbunden</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Verbindung wird beendet ...</source>
        <translation>Connection is going to be terminated ...</translation>
    </message>
</context>
<context>
    <name>CShutdownCountdown</name>
    <message>
        <source>System herunterfahren</source>
        <translation>Shutdown</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Sofort herunterfahren</source>
        <translation>Shutdown immediately</translation>
    </message>
    <message>
        <source>Vorgang fortsetzen?</source>
        <translation>Continue shutdown?</translation>
    </message>
    <message>
        <source>Das System wird in %1 Sekunden heruntergefahren</source>
        <translation>The system will be shut down in %1 seconds</translation>
    </message>
    <message>
        <source>Der Renn-PC möchte diesen PC herunterfahren. Das ist hier nicht erlaubt (Option --allowRemoteShutdown).</source>
        <translation>The race PC asks to shut this PC down. That is not allowed here (option --allowRemoteShutdown).</translation>
    </message>
    <message>
        <source>Das System konnte nicht heruntergefahren werden: %1</source>
        <translation>The system could not be shut down: %1</translation>
    </message>
</context>
<context>
    <name>CTempovikSettings</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Töne</source>
        <translation>Sounds</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Storage</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>QR code</translation>
    </message>
    <message>
        <source>aktuelle Position anzeigen</source>
        <translation>show current position</translation>
    </message>
    <message>
        <source>Rundenanzahl anzeigen</source>
        <translation>Show lap number</translation>
    </message>
    <message>
        <source>Rundenzeit anzeigen</source>
        <translation>Show lap time</translation>
    </message>
    <message>
        <source>Beste Rundenzeit anzeigen</source>
        <translation>Show fastest lap time</translation>
    </message>
    <message>
        <source>Rennstatus</source>
        <translation>Show status text</translation>
    </message>
    <message>
        <source>Durchschnittliche Rundenzeit anzeigen</source>
        <translation>Show average lap time</translation>
    </message>
    <message>
        <source>Sektorenzeiten anzeigen</source>
        <translation>Show sector times</translation>
    </message>
    <message>
        <source>Zwischenzeiten anstelle von Sektorenzeiten anzeigen</source>
        <translation>Show intermediate lap times instead of sector times</translation>
    </message>
    <message>
        <source>Geschwindigkeit anzeigen</source>
        <translation>Show speed</translation>
    </message>
    <message>
        <source>in km/h</source>
        <translation>in km/h</translation>
    </message>
    <message>
        <source>in m/s</source>
        <translation>in m/s</translation>
    </message>
    <message>
        <source>in mph</source>
        <translation>in mph</translation>
    </message>
    <message>
        <source>Tankanzeige anzeigen</source>
        <translation>Show fuel indicator</translation>
    </message>
    <message>
        <source>Spuranzeige: </source>
        <translation>Display type: </translation>
    </message>
    <message>
        <source>Standard (Spuren nebeneinander)</source>
        <translation>Side by side</translation>
    </message>
    <message>
        <source>Tabellarisch (Spuren untereinander)</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Anzeigegröße: </source>
        <translation>Display size: </translation>
    </message>
    <message>
        <source>sehr groß</source>
        <translation>very big</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>big</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>small</translation>
    </message>
    <message>
        <source>Abstand zwischen Anzeigeelementen: </source>
        <translation>Spacing between display elements: </translation>
    </message>
    <message>
        <source>Farbe Slot </source>
        <translation>Colour slot </translation>
    </message>
    <message>
        <source>Farbe Bestzeit, Status, Tankreserve</source>
        <translation>Colour fastest lap, status, fuel reserve</translation>
    </message>
    <message>
        <source>Neue Bestzeit:</source>
        <translation>New fastest lap:</translation>
    </message>
    <message>
        <source>Sound für neue Beste Runde wählen</source>
        <translation>Select sound for new fastest lap</translation>
    </message>
    <message>
        <source>Neue Fahrzeugbestzeit:</source>
        <translation>New all time fastest lap for a car:</translation>
    </message>
    <message>
        <source>Sound für neue Beste Runde des Fahrzeugs auf dieser Strecke wählen</source>
        <translation>Select sound for new all time fastest lap of a car</translation>
    </message>
    <message>
        <source>Drive Through:</source>
        <translation>Drive through:</translation>
    </message>
    <message>
        <source>Sound für Drive Through wählen</source>
        <translation>Select sound for drive through event</translation>
    </message>
    <message>
        <source>Tank auf reserve:</source>
        <translation>Fuel on reserve:</translation>
    </message>
    <message>
        <source>Sound für Tank auf reserve wählen</source>
        <translation>Select sound file for fuel level on reserve</translation>
    </message>
    <message>
        <source>Tank leer:</source>
        <translation>Fuel empty:</translation>
    </message>
    <message>
        <source>Sound für Tank leer wählen</source>
        <translation>Select sound file for empty fuel tank</translation>
    </message>
    <message>
        <source>Rotes Ampellicht:</source>
        <translation>Red light:</translation>
    </message>
    <message>
        <source>Sound für rotes Ampellicht wählen</source>
        <translation>Select sound for red light</translation>
    </message>
    <message>
        <source>Grünes Ampellicht:</source>
        <translation>Green light:</translation>
    </message>
    <message>
        <source>Sound für grünes Ampellicht wählen</source>
        <translation>Select sound for green light</translation>
    </message>
    <message>
        <source>Gelbes Ampellicht/Chaos:</source>
        <translation>Yellow light/Chaos:</translation>
    </message>
    <message>
        <source>Sound für gelbes Ampellicht/Chaos wählen</source>
        <translation>Select sound for yellow light/Chaos</translation>
    </message>
    <message>
        <source>Rennende:</source>
        <translation>Race end:</translation>
    </message>
    <message>
        <source>Sound für Rennende wählen</source>
        <translation>Select sound file for end of race</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Sounds (*.wav)</source>
        <translation>Sounds (*.wav)</translation>
    </message>
    <message>
        <source>Sprachausgabe nutzen</source>
        <translation>Use voice output</translation>
    </message>
    <message>
        <source>Rundenanzahl ansagen</source>
        <translation>announce lap number</translation>
    </message>
    <message>
        <source>Rundenzeit ansagen</source>
        <translation>announce lap time</translation>
    </message>
    <message>
        <source>Nur neue Bestzeiten ansagen</source>
        <translation>announce only new fastest laps</translation>
    </message>
    <message>
        <source>Sektorenzeit ansagen</source>
        <translation>announce sector time</translation>
    </message>
    <message>
        <source>Wählen Sie die standard Aktion beim speichern eines Rennens:</source>
        <translation>Please select the default action when saving a race:</translation>
    </message>
    <message>
        <source>beim speichern immer nach Dateiname und Zielordner fragen</source>
        <translation>always ask for filename and folder</translation>
    </message>
    <message>
        <source>immer in folgenden Ordner speichern:</source>
        <translation>always save to this folder:</translation>
    </message>
    <message>
        <source>Zeitformat beim speichern</source>
        <translation>Format of time values when saving</translation>
    </message>
    <message>
        <source>Zeiten im Format mm:ss:zzz speichern (z.B. 0:08:531)</source>
        <translation>Use mm:ss:zzz format (e.g. 00:08:531)</translation>
    </message>
    <message>
        <source>Zeiten im Format s,zzz speichern (z.B. 8,531)</source>
        <translation>Use s,zzz format (e.g. 8,531)</translation>
    </message>
    <message>
        <source>Zeiten im Format mm:ss,zzz speichern (z.B. 0:08,531)</source>
        <translation>Use mm:ss,zzz format (e.g. 0:08,531)</translation>
    </message>
    <message>
        <source>Zeiten im Format ss:zzz speichern (z.B. 08:531)</source>
        <translation>Use ss:zzz format (e.g. 08:531)</translation>
    </message>
    <message>
        <source>Zeiten in Millisekunden speichern</source>
        <translation>Store times in milliseconds</translation>
    </message>
    <message>
        <source>Verzeichnis wählen</source>
        <translation>Select directory</translation>
    </message>
    <message>
        <source>Diese Einstellungen sind relevant wenn der Tempovik seine Anzeige auf einen &lt;br&gt;zweiten Rechner im Netzwerk übertragen soll.&lt;br&gt;</source>
        <translation>These settings matter when Tempovik is to show its display on a &lt;br&gt;second computer in the network.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Netzwerkanzeigen stumm schalten</source>
        <translation>Mute network displays</translation>
    </message>
    <message>
        <source>Netzwerkanzeigerechner bei Programmende auf Host automatisch herunterfahren</source>
        <translation>Shutdown remote display computer when exiting this program on the host</translation>
    </message>
    <message>
        <source>Wartezeit vor herunterfahren des Remote Rechners:</source>
        <translation>Waiting time before shutdown of remote computer:</translation>
    </message>
    <message>
        <source>Der Tempovik unterstütz das generieren und lesen von QR Codes. Es können für alle Fahrzeuge und Fahrer&lt;br&gt;                                                      QR Codes erzeugt werden und diese dann mittels Webcam gelesen werden. Somit können alle Fahrer und Fahrzeuge&lt;br&gt;                                                      komfortable über den Code identifiziert werden und müssen nicht manuell in der Liste ausgewählt werden.&lt;br&gt;                                                      Falls diese Option aktiviert wird, erscheint neben den Auswahlboxen für Fahrer und Fahrzeug eine kleine&lt;br&gt; Schaltfläche                                                      mit einem Kamerasymbol. Hiermit kann die Codeerkennung gestartet werden.&lt;br&gt;</source>
        <translation>Tempovik supports generating and reading QR codes. QR codes can be generated for all cars&lt;br&gt;and drivers and then read with a webcam, so that every driver and car can be identified&lt;br&gt;comfortably by its code instead of being chosen from the list by hand.&lt;br&gt;When this option is activated, a small button with a camera symbol appears next to the&lt;br&gt;selection boxes for driver and car. It starts the code detection.&lt;br&gt;</translation>
    </message>
    <message>
        <source>QR Code Erkennung aktivieren</source>
        <translation>Activate QR code detection</translation>
    </message>
    <message>
        <source>Kamera:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>%1 (nicht verbunden)</source>
        <translation>%1 (not connected)</translation>
    </message>
</context>
<context>
    <name>CQrCodeReaderDialog</name>
    <message>
        <source>Kamera Problem</source>
        <translation>Camera issue</translation>
    </message>
    <message>
        <source>Die konfigurierte Kamera konnte nicht gefunden werden.</source>
        <translation>The camera you configured could not be found.</translation>
    </message>
    <message>
        <source>Auf die Kamera konnte nicht zugegriffen werden.</source>
        <translation>The camera could not be accessed.</translation>
    </message>
</context>
<context>
    <name>CTempovikRaceSettings</name>
    <message>
        <source>Renneinstellungen</source>
        <translation>Race settings</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Standard laden</source>
        <translation>&amp;Load defaults</translation>
    </message>
    <message>
        <source>&amp;Exportiern</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <source>&amp;Importieren</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>Diese Einstellungen als Standardeinstellungen speichern</source>
        <translation>Store these settings as default</translation>
    </message>
    <message>
        <source>Start/Ende</source>
        <translation>Start/End</translation>
    </message>
    <message>
        <source>Training/Qualifying</source>
        <translation>Training/Qualifying</translation>
    </message>
    <message>
        <source>Strafen</source>
        <translation>Penalties</translation>
    </message>
    <message>
        <source>Tankfunktion</source>
        <translation>Fuel settings</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Renneinstellungen exportieren ...</source>
        <translation>Export race settings ...</translation>
    </message>
    <message>
        <source>Renneinstellungen (*.rsf)</source>
        <translation>Race settings (*.rsf)</translation>
    </message>
    <message>
        <source>Renneinstellungen exportieren</source>
        <translation>Export race settings</translation>
    </message>
    <message>
        <source>Die Renneinstellungen konnten nicht in die Datei %1 geschrieben werden.</source>
        <translation>The race settings could not be written to the file %1.</translation>
    </message>
    <message>
        <source>Renneinstellungen importieren ...</source>
        <translation>Import race settings ...</translation>
    </message>
    <message>
        <source>Renneinstellungen importieren</source>
        <translation>Import race settings</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht gelesen werden. Die Einstellungen bleiben unverändert.</source>
        <translation>The file %1 could not be read. The settings are left as they were.</translation>
    </message>
    <message>
        <source>Die Datei %1 enthält keine Renneinstellungen. Die Einstellungen bleiben unverändert.</source>
        <translation>The file %1 holds no race settings. The settings are left as they were.</translation>
    </message>
    <message>
        <source>Die Datei %1 gibt es schon. Soll sie ersetzt werden?</source>
        <translation>The file %1 already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Keine Tankfunktion oder Tankfunktion durch Control Unit gesteuert</source>
        <translation>No fuel simulation or fuel simulation managed by Control Unit</translation>
    </message>
    <message>
        <source>Fahrzeugspezifische Tankeinstellungen verwenden</source>
        <translation>use car specific fuel settings</translation>
    </message>
    <message>
        <source>Tankeinstellungen für alle gleich</source>
        <translation>use same fuel settings for all</translation>
    </message>
    <message>
        <source>Tankeinstellungen</source>
        <translation>Fuel tank settings</translation>
    </message>
    <message>
        <source>Zeitintervall beim Tanken (im Format s:zzz): </source>
        <translation>Refuel interval (format s:zzz): </translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Füllmenge pro Zeitintervall beim Tanken: </source>
        <translation>Amount refuelled per interval: </translation>
    </message>
    <message>
        <source>Rundenzeit für minimalen Verbrauch (im Format mm:ss:zzz): </source>
        <translation>Lap time of minimum consumption (format mm:ss:zzz): </translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Rundenzeit für maximalen Verbrauch (im Format mm:ss:zzz): </source>
        <translation>Lap time of maximum consumption (format mm:ss:zzz): </translation>
    </message>
    <message>
        <source>Minimaler Verbrauch pro Runde: </source>
        <translation>Minimum consumption per lap: </translation>
    </message>
    <message>
        <source>Maximaler Verbrauch pro Runde: </source>
        <translation>Maximum consumption per lap: </translation>
    </message>
    <message>
        <source>Größe des Tanks: </source>
        <translation>Tank size: </translation>
    </message>
    <message>
        <source>Warnschwelle Tankreserve: </source>
        <translation>Fuel reserve warning level: </translation>
    </message>
    <message>
        <source>Reaktion bei leerem Tank</source>
        <translation>Reaction on empty fueltank</translation>
    </message>
    <message>
        <source>Runden nicht zählen</source>
        <translation>don't count laps</translation>
    </message>
    <message>
        <source>Spurabschaltung</source>
        <translation>Switch off slot power</translation>
    </message>
    <message>
        <source>Zeitstrafe pro Runde: </source>
        <translation>time penalty per round: </translation>
    </message>
    <message>
        <source>Stottern mit Frequenz: </source>
        <translation>stuttering with frequency: </translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Beim Nachtanken wird jeweils im oben angegebenen Zeitinterval die ebenfalls oben angegebene Menge nachgefüllt. Z.B. bei einem Zeitinterval von 100ms und einer Füllmenge von 10 würde es 1s dauern bis ein komplett leerer Tank der Größe 100 wieder voll wäre.</source>
        <translation>While refuelling, the amount given above is added once per interval given above. E.g. with an interval of 100ms and an amount of 10, a completely empty tank of size 100 would be full again after 1s.</translation>
    </message>
    <message>
        <source>Der Verbrauch pro Runde wird zwischen dem minimalen Verbrauch bei Rundenzeiten größer oder gleich der oben angegebenen min. Verbrauchszeit und dem maximalen Verbrauch bei oben angegebener max. Verbrauchszeit anhand der tatsächlich gefahrenen Rundenzeit linear interpoliert. Z.B. würde bei den Einstellungen eines Verbrauchs von 1,0 bei 8s Rundenzeit (min. Verbrauch) und 2,0 bei 6s Rundenzeit (max. Verbrauch) bei einer tatsächlich gefahrenene Rundenzeit von 7s ein Verbrauch von 1,5 vom Tankinhalt abgezogen werden.</source>
        <translation>The consumption per lap is interpolated linearly from the lap time actually driven, between the minimum consumption for lap times at or above the lap time of minimum consumption and the maximum consumption at the lap time of maximum consumption. E.g. with a consumption of 1.0 at a lap time of 8s (minimum consumption) and 2.0 at 6s (maximum consumption), a lap of 7s would take 1.5 from the tank.</translation>
    </message>
    <message>
        <source>%1Hz</source>
        <translation>%1Hz</translation>
    </message>
    <message>
        <source>Rennende Signal auch während Chaosphase schalten</source>
        <translation>Trigger the race finished signal also during chaos phase</translation>
    </message>
    <message>
        <source>Nach Chaos mit Startbedingung starten</source>
        <translation>Use start condition to restart after chaos</translation>
    </message>
    <message>
        <source>Bahnstrom während Chaosphase ausschalten</source>
        <translation>Switch off track power during chaos phase</translation>
    </message>
    <message>
        <source>Chaos Phase</source>
        <translation>Chaos phase</translation>
    </message>
    <message>
        <source>Ampel auf rot schalten bei Rennende</source>
        <translation>switch start lights to red when the race is ended</translation>
    </message>
    <message>
        <source>Bahnstrom angeschaltet lassen bei Rennende</source>
        <translation>Leave track power on after race has ended</translation>
    </message>
    <message>
        <source>Rennende</source>
        <translation>End of race</translation>
    </message>
    <message>
        <source>Bei überschreiten der maximal erlaubten Rundenzeit für die aktuelle Rennstrecke folgendes Verhalten anwenden:</source>
        <translation>The following shall be done if the maximum lap time configured for the current raceway is exceeded:</translation>
    </message>
    <message>
        <source>Überschreiten der maximalen Rundenzeit</source>
        <translation>Exceeding the maximum lap time</translation>
    </message>
    <message>
        <source>Runde normal zählen</source>
        <translation>Count the lap normally</translation>
    </message>
    <message>
        <source>Runde nicht zählen</source>
        <translation>Do not count the lap</translation>
    </message>
    <message>
        <source>Chaos auslösen</source>
        <translation>Trigger chaos</translation>
    </message>
    <message>
        <source>gefahrene Strecke je Fahrzeug erfassen</source>
        <translation>register the distance driven per car</translation>
    </message>
    <message>
        <source>schnellste Rundenzeit erfassen</source>
        <translation>register the fastest lap times</translation>
    </message>
    <message>
        <source>Fahrzeugbezogene Datenerfassung</source>
        <translation>Car related data collection</translation>
    </message>
    <message>
        <source>Frühstart</source>
        <translation>Early start</translation>
    </message>
    <message>
        <source>Wähle die Reaktion im Falle eines Frühstarts durch einen Rennteilnehmer</source>
        <translation>Select the reaction in case of an early start by one of the race participants</translation>
    </message>
    <message>
        <source>Keine Reaktion</source>
        <translation>No reaction</translation>
    </message>
    <message>
        <source>Startabbruch</source>
        <translation>Stop race</translation>
    </message>
    <message>
        <source>eine Runde abziehen</source>
        <translation>Substract one lap</translation>
    </message>
    <message>
        <source>Erste Runde um </source>
        <translation>Add </translation>
    </message>
    <message>
        <source>Sekunden verlängern</source>
        <translation>seconds to the first lap</translation>
    </message>
    <message>
        <source>die erste Runde nicht zählen</source>
        <translation>don't count the first lap</translation>
    </message>
    <message>
        <source>Startbedingung</source>
        <translation>Start condition</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Start in </source>
        <translation>Start in </translation>
    </message>
    <message>
        <source>ms warten bevor die Ampel von Rot auf Grün umschaltet</source>
        <translation>ms wait time before the start lights switch from red to green</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Endebedingung</source>
        <translation>End condition</translation>
    </message>
    <message>
        <source>Ende nach </source>
        <translation>End after </translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>Runden</source>
        <translation>laps</translation>
    </message>
    <message>
        <source>auf allen Spuren</source>
        <translation>on all slots</translation>
    </message>
    <message>
        <source>bei erreichen der max. Runden Spurzähler anhalten</source>
        <translation>stop counting when max. number of laps is reached</translation>
    </message>
    <message>
        <source>Runden abwärts zählen</source>
        <translation>Count down</translation>
    </message>
    <message>
        <source>eine angefangene Runde darf noch beendet werden</source>
        <translation>an already started lap can be continued</translation>
    </message>
    <message>
        <source>Siegbedingung</source>
        <translation>Winning condition</translation>
    </message>
    <message>
        <source>die meisten gefahrenen Runden</source>
        <translation>the most laps</translation>
    </message>
    <message>
        <source>die schnellste Runde</source>
        <translation>the fastest lap</translation>
    </message>
    <message>
        <source>die beste Durchschnittszeit</source>
        <translation>the best average lap time</translation>
    </message>
    <message>
        <source>eine Rundenzeit möglichst nahe der Zielzeit</source>
        <translation>a lap time closest to the target time</translation>
    </message>
    <message>
        <source>die Durchschnittszeit möglichst nahe der Zielzeit</source>
        <translation>average lap time closest to the target time</translation>
    </message>
    <message>
        <source>die konsistentesten Rundenzeiten, ignoriere die schlechtesten </source>
        <translation>most consistent lap times, ignoring the worst </translation>
    </message>
    <message>
        <source>Zielzeit verwenden</source>
        <translation>use target time</translation>
    </message>
    <message>
        <source>verwendete Zielzeit (im Format mm:ss:zzz): </source>
        <translation>target time (format mm:ss:zzz): </translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Kein Training</source>
        <translation>No training</translation>
    </message>
    <message>
        <source>Training Dauer </source>
        <translation>Training duration </translation>
    </message>
    <message>
        <source>Training endet nach </source>
        <translation>Training ends after </translation>
    </message>
    <message>
        <source>Qualifying</source>
        <translation>Qualifying</translation>
    </message>
    <message>
        <source>Kein Qualifying</source>
        <translation>No qualifying</translation>
    </message>
    <message>
        <source>Qualifying Dauer </source>
        <translation>Qualifying duration </translation>
    </message>
    <message>
        <source>Qualifying endet nach </source>
        <translation>Qualifying ends after</translation>
    </message>
    <message>
        <source>Beim Qualifying darf jeder Fahrer die vorgegebene Anzahl Runden oder die vorgegebene Zeit nutzen um eine möglichst schnelle Rundenzeit zu erreichen. Die Startaufstellung für das Rennen wird dann gemäß der im Qualifying erreichten schnellsten Rundenzeiten festgelegt.</source>
        <translation>During the qualifying each driver can drive the given number of rounds or the given duration trying to achieve a particularly fast lap time. The start position is then determined by how fast the lap times were.</translation>
    </message>
</context>
<context>
    <name>CCountdownButton</name>
    <message>
        <source> in %1s</source>
        <translation> in %1s</translation>
    </message>
</context>
<context>
    <name>CInfoFrame</name>
    <message>
        <source> Renninformationen </source>
        <translation> Race information </translation>
    </message>
    <message>
        <source>Rennstrecke: </source>
        <translation>Raceway: </translation>
    </message>
    <message>
        <source>Startbedingung: </source>
        <translation>Start condition: </translation>
    </message>
    <message>
        <source>Endebedingung: </source>
        <translation>End condition: </translation>
    </message>
    <message>
        <source>Siegbedingung: </source>
        <translation>Winning condition: </translation>
    </message>
    <message>
        <source>Renndauer: </source>
        <translation>Race time: </translation>
    </message>
    <message>
        <source>fliegender Start</source>
        <translation>running start</translation>
    </message>
    <message>
        <source>Start in </source>
        <translation>Start in </translation>
    </message>
    <message>
        <source> Minuten</source>
        <translation> minutes</translation>
    </message>
    <message>
        <source>Unbekannt</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>keine Endebedingung</source>
        <translation>no end condition</translation>
    </message>
    <message>
        <source>Zeitlimit </source>
        <translation>Time limit </translation>
    </message>
    <message>
        <source>Ende nach </source>
        <translation>End after </translation>
    </message>
    <message>
        <source> Runden</source>
        <translation> laps</translation>
    </message>
    <message>
        <source>die meisten Runden</source>
        <translation>most laps driven</translation>
    </message>
    <message>
        <source>die schnellste Runde</source>
        <translation>fastest laptime</translation>
    </message>
    <message>
        <source>die beste Durchschnittszeit</source>
        <translation>fastest average laptime</translation>
    </message>
    <message>
        <source>die Zielzeit möglichst genau erreicht</source>
        <translation>closest to the target time</translation>
    </message>
    <message>
        <source>die Durchschnittszeit möglichst nahe an Zielzeit</source>
        <translation>average laptime closest to the target time</translation>
    </message>
    <message>
        <source>die konsistentesten Rundenzeiten</source>
        <translation>most consistent lap times</translation>
    </message>
</context>
<context>
    <name>CRaceSettings</name>
    <message>
        <source>Die Datei %1 enthält Daten, die keine Renneinstellungen sind. Sie wurde nicht geladen.</source>
        <translation>The file %1 holds data that are not race settings. It was not loaded.</translation>
    </message>
</context>
<context>
    <name>CRaceLogic</name>
    <message>
        <source>Training wurde beendet</source>
        <translation>Training ended</translation>
    </message>
    <message>
        <source>Qualifying wurde beendet</source>
        <translation>Qualifying ended</translation>
    </message>
    <message>
        <source>Rennen wurde abgeschlossen</source>
        <translation>Race is completed</translation>
    </message>
    <message>
        <source>Rennen wurde abgebrochen</source>
        <translation>Race was aborted</translation>
    </message>
    <message>
        <source>Rennen wurde beendet</source>
        <translation>Race is finished</translation>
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
<context>
    <name>CTrackDisplay</name>
    <message>
        <source>warten</source>
        <translation>wait</translation>
    </message>
    <message>
        <source>starten</source>
        <translation>go</translation>
    </message>
    <message>
        <source>läuft</source>
        <translation>running</translation>
    </message>
    <message>
        <source>frühstart</source>
        <translation>early start</translation>
    </message>
    <message>
        <source>beendet</source>
        <translation>ended</translation>
    </message>
    <message>
        <source>sieger</source>
        <translation>winner</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pause</translation>
    </message>
    <message>
        <source>Endspurt</source>
        <translation>final lap</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>SEC1</source>
        <translation>SEC1</translation>
    </message>
    <message>
        <source>SEC2</source>
        <translation>SEC2</translation>
    </message>
    <message>
        <source>SEC3</source>
        <translation>SEC3</translation>
    </message>
    <message>
        <source>INT1</source>
        <translation>INT1</translation>
    </message>
    <message>
        <source>INT2</source>
        <translation>INT2</translation>
    </message>
    <message>
        <source>INT3</source>
        <translation>INT3</translation>
    </message>
</context>
<context>
    <name>CTrackDisplayClassic</name>
    <message>
        <source>FUEL</source>
        <translation>FUEL</translation>
    </message>
    <message>
        <source>SLOT</source>
        <translation>SLOT</translation>
    </message>
    <message>
        <source>POS</source>
        <translation>POS</translation>
    </message>
    <message>
        <source>LAST</source>
        <translation>LAST</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>FAST</translation>
    </message>
    <message>
        <source>AVER</source>
        <translation>AVER</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>SPEED</translation>
    </message>
</context>
<context>
    <name>CTrackDisplayTableRow</name>
    <message>
        <source>SLOT</source>
        <translation>SLOT</translation>
    </message>
    <message>
        <source>POS</source>
        <translation>POS</translation>
    </message>
    <message>
        <source>LAP</source>
        <translation>LAP</translation>
    </message>
    <message>
        <source>LAST</source>
        <translation>LAST</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>FAST</translation>
    </message>
    <message>
        <source>AVER</source>
        <translation>AVER</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>SPEED</translation>
    </message>
    <message>
        <source>FUEL</source>
        <translation>FUEL</translation>
    </message>
    <message>
        <source>DRIVER</source>
        <translation>DRIVER</translation>
    </message>
    <message>
        <source>CAR</source>
        <translation>CAR</translation>
    </message>
</context>
<context>
    <name>CTempovikPortSimulator</name>
    <message>
        <source>Tanken &amp;</source>
        <translation>Refuel &amp;</translation>
    </message>
    <message>
        <source>Tanken Ende &amp;</source>
        <translation>Refuel end &amp;</translation>
    </message>
    <message>
        <source>Sektor2 Slot &amp;</source>
        <translation>Sector 2 slot &amp;</translation>
    </message>
    <message>
        <source>Sektor3 Slot &amp;</source>
        <translation>Sector 3 slot &amp;</translation>
    </message>
    <message>
        <source>Ende Slot &amp;</source>
        <translation>End slot &amp;</translation>
    </message>
    <message>
        <source>Alle Slots</source>
        <translation>All slots</translation>
    </message>
    <message>
        <source>Alle auftanken</source>
        <translation>Refuel all</translation>
    </message>
    <message>
        <source>Alle auftanken beenden</source>
        <translation>End refuel all</translation>
    </message>
    <message>
        <source>Alle Sektor 2</source>
        <translation>All sector 2</translation>
    </message>
    <message>
        <source>Alle Sektor 3</source>
        <translation>All sector 3</translation>
    </message>
    <message>
        <source>Alle Slots Ende</source>
        <translation>All slot end sensors</translation>
    </message>
    <message>
        <source>Chaostaste</source>
        <translation>Chaosbutton</translation>
    </message>
</context>
<context>
    <name>CParticipantSummaryWidget</name>
    <message>
        <source>Position</source>
        <translation>Position</translation>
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
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Rundenzahl</source>
        <translation>Number of Laps</translation>
    </message>
    <message>
        <source>Fahrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Beste Rundenzeit</source>
        <translation>Fastest lap time</translation>
    </message>
    <message>
        <source>Durchschnittszeit</source>
        <translation>Average lap time</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Points</translation>
    </message>
</context>
<context>
    <name>CHeatOverviewWidget</name>
    <message>
        <source>Teilnehmer %1</source>
        <translation>Participant %1</translation>
    </message>
</context>
<context>
    <name>CTournamentHeatOverviewDialog</name>
    <message>
        <source>Übersicht der Läufe</source>
        <translation>Heat overview</translation>
    </message>
    <message>
        <source>Als &amp;CSV-Datei speichern</source>
        <translation>Save as &amp;CSV-file</translation>
    </message>
    <message>
        <source>&amp;Schliessen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Übersicht über die Läufe speichern ...</source>
        <translation>Save heat overview ...</translation>
    </message>
    <message>
        <source>CSV-Datei (*.csv)</source>
        <translation>CSV-File (*.csv)</translation>
    </message>
</context>
<context>
    <name>CTournamentSummaryDialog</name>
    <message>
        <source>Wettkampfergebnisse</source>
        <translation>Tournament results</translation>
    </message>
    <message>
        <source>Ergebnisse</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>durchgeführte Rennen</source>
        <translation>races carried out</translation>
    </message>
    <message>
        <source>Ergebnisse als &amp;CSV-Datei speichern</source>
        <translation>Save results as &amp;CSV-file</translation>
    </message>
    <message>
        <source>&amp;Schliessen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Lauf</source>
        <translation>Heat</translation>
    </message>
    <message>
        <source>Teilnehmer</source>
        <translation>Participant</translation>
    </message>
    <message>
        <source>Startzeit</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Wettkampfergebnisse speichern ...</source>
        <translation>Save tournament results ...</translation>
    </message>
    <message>
        <source>CSV-Datei (*.csv)</source>
        <translation>CSV-File (*.csv)</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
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
        <source>Rundenzahl</source>
        <translation>number of laps</translation>
    </message>
    <message>
        <source>Fahrzeit</source>
        <translation>driving time</translation>
    </message>
    <message>
        <source>Beste Rundenzeit</source>
        <translation>Fastest lap</translation>
    </message>
    <message>
        <source>Durchschnittszeit</source>
        <translation>Average lap time</translation>
    </message>
</context>
<context>
    <name>CChampionshipOverviewDialog</name>
    <message>
        <source>Meisterschaften verwalten</source>
        <translation>Manage championships</translation>
    </message>
    <message>
        <source>vorhandene Meisterschaften</source>
        <translation>existing championships</translation>
    </message>
    <message>
        <source>hinzufügen</source>
        <translation>add</translation>
    </message>
    <message>
        <source>bearbeiten</source>
        <translation>edit</translation>
    </message>
    <message>
        <source>löschen</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>Neue Meisterschaft anlegen</source>
        <translation>Create new championship</translation>
    </message>
    <message>
        <source>Meisterschaft bearbeiten</source>
        <translation>Edit championship</translation>
    </message>
    <message>
        <source>Meisterschaft löschen</source>
        <translation>Delete championship</translation>
    </message>
    <message>
        <source>durchgeführte Wettkämpfe</source>
        <translation>tournaments carried out</translation>
    </message>
    <message>
        <source>importieren</source>
        <translation>import</translation>
    </message>
    <message>
        <source>exportieren</source>
        <translation>export</translation>
    </message>
    <message>
        <source>Wettkampf importieren</source>
        <translation>Import tournament</translation>
    </message>
    <message>
        <source>Wettkampf exportieren</source>
        <translation>Export tournament</translation>
    </message>
    <message>
        <source>Wettkampf löschen</source>
        <translation>Delete tournament</translation>
    </message>
    <message>
        <source>Ergebnisse</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Ergebniss als &amp;CSV-Datei speichern</source>
        <translation>Save results as &amp;CSV-file</translation>
    </message>
    <message>
        <source>&amp;Schliessen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Wettkampf</source>
        <translation>Tournament</translation>
    </message>
    <message>
        <source>Teilnehmer</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>Startzeit</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>State</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Sind Sie sicher, dass Sie die Meisterschaft %1 und alle dazugehörigen Wettkämpfe löschen möchten?</source>
        <translation>Are you sure you want to delete the championship %1 and all its tournaments?</translation>
    </message>
    <message>
        <source>Sind Sie sicher, dass Sie den Wettkampf %1 aus der Meisterschaft entfernen möchten?</source>
        <translation>Are you sure you want to remove the tournament %1 from the championship?</translation>
    </message>
    <message>
        <source>Wettkampf importieren ...</source>
        <translation>Import tournament ...</translation>
    </message>
    <message>
        <source>Wettkampf-Datei (*.tournament)</source>
        <translation>Tournament file (*.tournament)</translation>
    </message>
    <message>
        <source>Wettkampf kann nicht geladen werden</source>
        <translation>Tournament cannot be loaded</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht gelesen werden.</source>
        <translation>The file %1 could not be read.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist keine Wettkampf-Datei.</source>
        <translation>The file %1 is not a tournament file.</translation>
    </message>
    <message>
        <source>Der ausgewählte Wettkampf ist nicht abgeschlossen. Es können nur abgeschlossene Wettkämpfe in eine Meisterschaft importiert werden.</source>
        <translation>The selected tournament is not finished. Only finished tournaments can be imported into a championship.</translation>
    </message>
    <message>
        <source>Wettkampf existiert bereits</source>
        <translation>Tournament already exists</translation>
    </message>
    <message>
        <source>Ein Wettkampf mit demselben Namen und Startzeitpunkt existiert bereits in dieser Meisterschaft. Der ausgewählte Wettkampf kann nicht importiert werden.</source>
        <translation>A tournament with the same name and start time already exists in this championship. The selected tournament cannot be imported.</translation>
    </message>
    <message>
        <source>Wettkampf speichern als ...</source>
        <translation>Save tournament as ...</translation>
    </message>
    <message>
        <source>Meisterschaftsergebnisse speichern ...</source>
        <translation>Save championship results ...</translation>
    </message>
    <message>
        <source>CSV-Datei (*.csv)</source>
        <translation>CSV-File (*.csv)</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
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
        <source>Rundenzahl</source>
        <translation>Number of laps</translation>
    </message>
    <message>
        <source>Fahrzeit</source>
        <translation>Driving time</translation>
    </message>
    <message>
        <source>Beste Rundenzeit</source>
        <translation>Fastest lap</translation>
    </message>
    <message>
        <source>Durchschnittszeit</source>
        <translation>Average lap time</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Points</translation>
    </message>
</context>
<context>
    <name>CChampionshipEditorDialog</name>
    <message>
        <source>Meisterschaft</source>
        <translation>Championship</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>tournamentStatusDisplayDelegate</name>
    <message>
        <source>Nicht gestartet</source>
        <translation>Not started</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Abgeschlossen</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Unbekannt</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>CResultFiles</name>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
</context>
<context>
    <name>CCarEditorConfigDlg</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Tankeinstellungen anzeigen</source>
        <translation>Show fuel tank settings</translation>
    </message>
    <message>
        <source>Getriebeeinstellung anzeigen</source>
        <translation>Show gear settings</translation>
    </message>
    <message>
        <source>Konfiguration des Fahrzeug Editor</source>
        <translation>Car editor configuration</translation>
    </message>
    <message>
        <source>Freifeld %1</source>
        <translation>Free field %1</translation>
    </message>
</context>
<context>
    <name>CCarEditorDlg</name>
    <message>
        <source>sehr schnell</source>
        <translation>very fast</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>langsam</source>
        <translation>slow</translation>
    </message>
    <message>
        <source>sehr langsam</source>
        <translation>very slow</translation>
    </message>
    <message>
        <source>Fahrzeug Editor</source>
        <translation>Car editor</translation>
    </message>
    <message>
        <source>Fahrzeug Name</source>
        <translation>Slotcar name</translation>
    </message>
    <message>
        <source>Hersteller Original</source>
        <translation>Manufacturer original</translation>
    </message>
    <message>
        <source>z.B. Porsche</source>
        <translation>e.g. Porsche</translation>
    </message>
    <message>
        <source>Typenbezeichnung Original</source>
        <translation>Type original</translation>
    </message>
    <message>
        <source>z.B. 917k</source>
        <translation>e.g. 917k</translation>
    </message>
    <message>
        <source>Startnummer</source>
        <translation>Start number</translation>
    </message>
    <message>
        <source>Fahrzeug Maßstab 1/</source>
        <translation>Slotcar scale 1/</translation>
    </message>
    <message>
        <source>Fahrzeug Klasse</source>
        <translation>Slotcar class</translation>
    </message>
    <message>
        <source>Hersteller des Modell</source>
        <translation>Manufacturer slotcar</translation>
    </message>
    <message>
        <source>z.B. Carrera</source>
        <translation>e.g. Carrera</translation>
    </message>
    <message>
        <source>Fahrzeug Chassis</source>
        <translation>Slotcar chassis</translation>
    </message>
    <message>
        <source>z.B. Carrera D124</source>
        <translation>e.g. Carrera D124</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>gefahrene Strecke (m)</source>
        <translation>Distance driven (m)</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>Fuel tank</translation>
    </message>
    <message>
        <source>Getriebe</source>
        <translation>Gear</translation>
    </message>
    <message>
        <source>Gastauto</source>
        <translation>Guest car</translation>
    </message>
    <message>
        <source>Editor &amp;konfigurieren</source>
        <translation>&amp;Configure editor</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Tankgröße</source>
        <translation>Fuel tank size</translation>
    </message>
    <message>
        <source>Reservelevel</source>
        <translation>Reserve level</translation>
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
        <source>Ritzel</source>
        <translation>Pinion gear</translation>
    </message>
    <message>
        <source>Achszahnrad</source>
        <translation>Spur gear</translation>
    </message>
    <message>
        <source>Zähne</source>
        <translation>teeth</translation>
    </message>
    <message>
        <source>Raddurchmesser (in mm)</source>
        <translation>Wheel diameter (in mm)</translation>
    </message>
    <message>
        <source>xx.yy</source>
        <translation>xx.yy</translation>
    </message>
    <message>
        <source>Weg pro Umdrehung =</source>
        <translation>Distance per revolution =</translation>
    </message>
    <message>
        <source>Übersetzung =</source>
        <translation>Gear Ratio =</translation>
    </message>
</context>
<context>
    <name>CDriverEditorDlg</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Fahrer Editor</source>
        <translation>Driver editor</translation>
    </message>
    <message>
        <source>Fahrer Name: </source>
        <translation>Driver name: </translation>
    </message>
</context>
<context>
    <name>CTempovikDataDialog</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Daten verwalten</source>
        <translation>Manage data</translation>
    </message>
    <message>
        <source>Rennstrecken</source>
        <translation>Raceways</translation>
    </message>
    <message>
        <source>Fahrzeuge</source>
        <translation>Cars</translation>
    </message>
    <message>
        <source>Fahrer</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>Die Einrichtung von Rennstrecken ist noch nicht verfügbar.</source>
        <translation>Setting up raceways is not available yet.</translation>
    </message>
    <message>
        <source>vorhandene Strecken:</source>
        <translation>available raceways:</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Ben&amp;utzen</source>
        <translation>&amp;Use</translation>
    </message>
    <message>
        <source>&amp;Importieren</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>&amp;Exportieren</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Benutzen</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>%1 vorhandene Strecken:</source>
        <translation>%1 available Raceways:</translation>
    </message>
    <message>
        <source>Rennstrecke löschen</source>
        <translation>Delete raceway</translation>
    </message>
    <message>
        <source>Sind Sie sicher, dass Sie die Rennstrecke %1 löschen möchten?</source>
        <translation>Are you sure that you want to delete the raceway %1?</translation>
    </message>
    <message>
        <source>Datei mit Rennstreckenliste für Import wählen</source>
        <translation>Select the file containing the raceways for import</translation>
    </message>
    <message>
        <source>Json-Datei (*.json)</source>
        <translation>Json file (*.json)</translation>
    </message>
    <message>
        <source>Es wurden %1 Rennstrecken importiert.</source>
        <translation>%1 raceways imported.</translation>
    </message>
    <message>
        <source>Rennstreckenliste exportieren nach ...</source>
        <translation>Export raceways to ...</translation>
    </message>
    <message>
        <source>racewaysList.json</source>
        <translation>racewaysList.json</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>import erfolgreich</source>
        <translation>import successful</translation>
    </message>
    <message>
        <source>inkompatibles Dateiformat</source>
        <translation>incompatible file format</translation>
    </message>
    <message>
        <source>Die ausgewählte Datei entspricht keinem bekannten Format. </source>
        <translation>The format of the file you have selected is not known.</translation>
    </message>
    <message>
        <source>Datei nicht geschrieben</source>
        <translation>File not written</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
    <message>
        <source>QR &amp;Code</source>
        <translation>QR &amp;code</translation>
    </message>
    <message>
        <source>&amp;QR Code Liste</source>
        <translation>&amp;QR code list</translation>
    </message>
    <message>
        <source>Vorhandene Fahrzeuge:</source>
        <translation>Available cars:</translation>
    </message>
    <message>
        <source>Gastautos anzeigen</source>
        <translation>Show guest cars</translation>
    </message>
    <message>
        <source>vorhandene Fahrer:</source>
        <translation>available drivers:</translation>
    </message>
    <message>
        <source>%1 vorhandene Fahrzeuge:</source>
        <translation>%1 available Cars:</translation>
    </message>
    <message>
        <source>%1 vorhandene Fahrer:</source>
        <translation>%1 available Driver:</translation>
    </message>
    <message>
        <source>Sind Sie sicher, dass Sie das Fahrzeug %1 löschen möchten?</source>
        <translation>Are you sure that you want to delete the car %1?</translation>
    </message>
    <message>
        <source>Sind Sie sicher, dass Sie die Fahrzeuge %1 löschen möchten?</source>
        <translation>Are you sure that you want to delete the cars %1?</translation>
    </message>
    <message>
        <source>Fahrzeug löschen</source>
        <translation>Delete car</translation>
    </message>
    <message>
        <source>Datei mit Fahrzeugliste für Import wählen</source>
        <translation>Select file containing the car list for import</translation>
    </message>
    <message>
        <source>Es wurden %1 Fahrzeuge importiert.</source>
        <translation>%1 vehicles imported.</translation>
    </message>
    <message>
        <source>Fahrzeugliste exportieren nach ...</source>
        <translation>export car list to ...</translation>
    </message>
    <message>
        <source>QR Code Liste für Fahrzeuge erstellen ...</source>
        <translation>Generate QR code list for cars ...</translation>
    </message>
    <message>
        <source>QR Code für Fahrzeug erstellen ...</source>
        <translation>Generate QR code for a car ...</translation>
    </message>
    <message>
        <source>Sind Sie sicher, dass Sie den Fahrer %1 löschen möchten?</source>
        <translation>Are you sure that you want to delete the driver %1?</translation>
    </message>
    <message>
        <source>Sind Sie sicher, dass Sie die Fahrer %1 löschen möchten?</source>
        <translation>Are you sure that you want to delete the drivers %1?</translation>
    </message>
    <message>
        <source>Fahrer löschen</source>
        <translation>Delete driver</translation>
    </message>
    <message>
        <source>Datei mit Fahrerliste für Import wählen</source>
        <translation>Select file containing the driver list for import</translation>
    </message>
    <message>
        <source>Es wurden %1 Fahrer importiert.</source>
        <translation>%1 drivers imported.</translation>
    </message>
    <message>
        <source>Fahrerliste exportieren nach ...</source>
        <translation>Export driver list to ...</translation>
    </message>
    <message>
        <source>QR Code Liste für alle Fahrer erstellen ...</source>
        <translation>Generate QR code list for all drivers ...</translation>
    </message>
    <message>
        <source>QR Code für Fahrer erstellen ...</source>
        <translation>Generate QR code for a driver ...</translation>
    </message>
    <message>
        <source>CSV-Datei (*.csv);;Json-Datei (*.json)</source>
        <translation>CSV file (*.csv);;Json file (*.json)</translation>
    </message>
    <message>
        <source>PDF-Datei (*.pdf)</source>
        <translation>PDF-File (*.pdf)</translation>
    </message>
</context>
<context>
    <name>CRaceFiles</name>
    <message>
        <source>Rennen speichern als ...</source>
        <translation>Save race as ...</translation>
    </message>
    <message>
        <source>CSV-Datei (*.csv)</source>
        <translation>CSV-File (*.csv)</translation>
    </message>
    <message>
        <source>Wettkampf-Datei (*.tournament)</source>
        <translation>Tournament file (*.tournament)</translation>
    </message>
    <message>
        <source>Wettkampf speichern als ...</source>
        <translation>Save tournament as ...</translation>
    </message>
    <message>
        <source>Wettkampf Datei zum laden auswählen</source>
        <translation>Select tournament file</translation>
    </message>
    <message>
        <source>Datei nicht geschrieben</source>
        <translation>File not written</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
</context>
<context>
    <name>CProgramHelp</name>
    <message>
        <source>Über den Tempovik</source>
        <translation>About this lap counter</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Über den Tempovik&lt;/h1&gt;&lt;hr&gt;</source>
        <translation>&lt;h1&gt;About this lap counter&lt;/h1&gt;&lt;hr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Version:&lt;/b&gt; %1&lt;br&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Version:&lt;/b&gt; %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Autor:&lt;/b&gt; %1&lt;br&gt;</source>
        <translation>&lt;b&gt;Author:&lt;/b&gt; %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>das Tempovik-Projekt</source>
        <translation>the Tempovik project</translation>
    </message>
    <message>
        <source>&lt;b&gt;Weitere Informationen:&lt;/b&gt; %1&lt;/p&gt;</source>
        <translation>&lt;b&gt;More information:&lt;/b&gt; %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Eine ausführliche Bedienungsanleitung finden Sie in der Datei %1, welche diesem Programm beiliegt&lt;/p&gt;</source>
        <translation>&lt;p&gt;A detailed user manual is in the file %1, which comes with this program&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Diese Software basiert auf dem QT Framework in der Version %1. Nähere Informationen dazu finden Sie unter %2. Die QT Bibliotheken werden auf Basis der %3 verwendet.&lt;/p&gt;</source>
        <translation>&lt;p&gt;This software is based on the Qt framework version %1. More information on it is at %2. The Qt libraries are used under the terms of the %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LGPL Lizenz</source>
        <translation>LGPL license</translation>
    </message>
    <message>
        <source>&lt;p&gt;Die Parallelschnittstelle wird über den Parallelport-Treiber (ppdev) des Linux-Kernels angesprochen.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The parallel port is reached through the Linux kernel&apos;s parallel port driver (ppdev).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Zur QR Code Erstellung und Erkennung wird die QZXing Bibliothek verwendet. Diese steht unter der Apache Lizenz. Die Apache Lizenz liegt dieser Software unter dem Dateinamen %1 bei.&lt;/p&gt;</source>
        <translation>&lt;p&gt;QR codes are created and read with the QZXing library, which is under the Apache license. The Apache license comes with this software as the file %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Bedienungsanleitung.pdf</source>
        <translation>UserManual.pdf</translation>
    </message>
</context>
<context>
    <name>CTempovikRaceAnalyzer</name>
    <message>
        <source>Schnellsten Runden</source>
        <translation>Fastest laps</translation>
    </message>
    <message>
        <source>&lt;b&gt;Filter: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Filter: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rennstrecke&amp;nbsp;&lt;/b&gt;</source>
        <translation>&lt;b&gt;Raceway&amp;nbsp;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fahrer&amp;nbsp;&lt;/b&gt;</source>
        <translation>&lt;b&gt;Driver&amp;nbsp;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fahrzeug&amp;nbsp;&lt;/b&gt;</source>
        <translation>&lt;b&gt;Car&amp;nbsp;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fahrspur&amp;nbsp;&lt;/b&gt;</source>
        <translation>&lt;b&gt;Slot&amp;nbsp;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>E&amp;xportieren</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <source>&amp;Schliessen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&lt;beliebig&gt;</source>
        <translation>&lt;any&gt;</translation>
    </message>
    <message>
        <source>Spur %1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <source>Liste der schnellsten Runden exportieren nach ...</source>
        <translation>Export list of fastest laps to ...</translation>
    </message>
    <message>
        <source>CSV-Datei (*.csv)</source>
        <translation>CSV-File (*.csv)</translation>
    </message>
    <message>
        <source>Runde löschen</source>
        <translation>Delete lap</translation>
    </message>
    <message>
        <source>Das löschen einer schnellsten Runde kann nicht rückgängig gemacht werden. Bist Du sicher?</source>
        <translation>Deleting a fastest lap cannot be undone. Are you sure?</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>CTrackSummary</name>
    <message>
        <source> Spur </source>
        <translation> Slot </translation>
    </message>
    <message>
        <source>Spur %1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <source>Fahrer: </source>
        <translation>Driver: </translation>
    </message>
    <message>
        <source>Fahrzeug: </source>
        <translation>Car: </translation>
    </message>
    <message>
        <source>Durchschnittszeit: </source>
        <translation>Average lap time: </translation>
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
        <source>Zeit Sektor 1</source>
        <translation>Time sector 1</translation>
    </message>
    <message>
        <source>Zeit Sektor 2</source>
        <translation>Time sector 2</translation>
    </message>
    <message>
        <source>Zeit Sektor 3</source>
        <translation>Time sector 3</translation>
    </message>
</context>
<context>
    <name>CRaceSummaryDialog</name>
    <message>
        <source>Ergebnisübersicht</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Als &amp;CSV-Datei speichern</source>
        <translation>Save as &amp;CSV-file</translation>
    </message>
    <message>
        <source>&amp;Schliessen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Rennen speichern ...</source>
        <translation>Save race ...</translation>
    </message>
    <message>
        <source>CSV-Datei (*.csv)</source>
        <translation>CSV-File (*.csv)</translation>
    </message>
</context>
</TS>
