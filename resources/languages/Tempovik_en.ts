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
    <name>FileWriteFailure</name>
    <message>
        <source>kein Platz frei</source>
        <translation>no space left</translation>
    </message>
    <message>
        <source>keine Berechtigung zum Schreiben</source>
        <translation>no permission to write</translation>
    </message>
    <message>
        <source>Name zu lang für das Dateisystem</source>
        <translation>name too long for the file system</translation>
    </message>
    <message>
        <source>der Ordner für temporäre Dateien %1 nahm die Daten nicht auf</source>
        <translation>the folder for temporary files %1 did not take the data</translation>
    </message>
    <message>
        <source>der Ordner nimmt keine neue Datei auf, und ihr bisheriger Inhalt lässt sich nicht lesen, um ihn bis zum Ende des Schreibens aufzubewahren</source>
        <translation>the folder takes no new file, and its previous content cannot be read to keep it until the write is done</translation>
    </message>
    <message>
        <source>der Ordner nimmt keine neue Datei auf, und ihr bisheriger Inhalt ließ sich nicht in %1 aufbewahren: %2</source>
        <translation>the folder takes no new file, and its previous content could not be kept in %1: %2</translation>
    </message>
    <message>
        <source>%1; ihr bisheriger Inhalt steht in %2</source>
        <translation>%1; its previous content is in %2</translation>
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
    <message>
        <source>Bis dahin wird nichts gespeichert.</source>
        <translation>Until then nothing is stored.</translation>
    </message>
    <message>
        <source>Bitte sorgen Sie für freien Platz im Ordner %1 und starten Sie das Programm neu.</source>
        <translation>Please free some space in the folder %1 and restart the program.</translation>
    </message>
    <message>
        <source>Bitte geben Sie die Datei und den Ordner %1 zum Schreiben frei und starten Sie das Programm neu.</source>
        <translation>Please allow writing to the file and the folder %1 and restart the program.</translation>
    </message>
    <message>
        <source>Sie ist beschädigt oder keine Datenbank dieses Programms. Bitte verschieben Sie sie aus dem Ordner %1 oder ersetzen Sie sie durch eine Sicherungskopie und starten Sie das Programm neu.</source>
        <translation>It is damaged or not a database of this program. Please move it out of the folder %1 or replace it with a backup copy and restart the program.</translation>
    </message>
    <message>
        <source>Die Datenbank %1 konnte nicht angelegt werden.</source>
        <translation>The database %1 could not be created.</translation>
    </message>
    <message>
        <source>Die Datenbank %1 ist schreibgeschützt.</source>
        <translation>The database %1 is write-protected.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger der Datenbank %1 ist kein Platz frei.</source>
        <translation>There is no space left on the disk of the database %1.</translation>
    </message>
    <message>
        <source>Die Datenbank %1 stammt von einer neueren Version des Programms. Diese Version kann sie nur lesen; die Datei bleibt unverändert.</source>
        <translation>The database %1 comes from a newer version of the program. This version can only read it; the file is left unchanged.</translation>
    </message>
    <message>
        <source>Bitte verwenden Sie die neuere Version des Programms.</source>
        <translation>Please use the newer version of the program.</translation>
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
    <message numerus="yes">
        <source>, die schlechtesten %n Runden ignorieren</source>
        <translation>
            <numerusform>, ignoring the worst %n lap</numerusform>
            <numerusform>, ignoring the worst %n laps</numerusform>
        </translation>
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
    <message numerus="yes">
        <source>Ende nach %n Runden</source>
        <translation>
            <numerusform>End after %n lap</numerusform>
            <numerusform>End after %n laps</numerusform>
        </translation>
    </message>
    <message>
        <source> auf allen Spuren</source>
        <translation> on all slots</translation>
    </message>
</context>
<context>
    <name>CTrainingEndConditionLapLimit</name>
    <message numerus="yes">
        <source>Training endet nach %n Runden</source>
        <translation>
            <numerusform>Training ends after %n lap</numerusform>
            <numerusform>Training ends after %n laps</numerusform>
        </translation>
    </message>
    <message>
        <source> auf allen Spuren</source>
        <translation> on all slots</translation>
    </message>
</context>
<context>
    <name>CQualifyingEndConditionLapLimit</name>
    <message numerus="yes">
        <source>Qualifying endet nach %n Runden</source>
        <translation>
            <numerusform>Qualifying ends after %n lap</numerusform>
            <numerusform>Qualifying ends after %n laps</numerusform>
        </translation>
    </message>
    <message>
        <source> auf allen Spuren</source>
        <translation> on all slots</translation>
    </message>
</context>
<context>
    <name>CEndConditionTimeLimit</name>
    <message numerus="yes">
        <source>Ende nach %n Sekunden</source>
        <translation>
            <numerusform>End after %n second</numerusform>
            <numerusform>End after %n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTrainingEndConditionTimeLimit</name>
    <message numerus="yes">
        <source>Training endet nach %n Sekunden</source>
        <translation>
            <numerusform>Training ends after %n second</numerusform>
            <numerusform>Training ends after %n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CQualifyingEndConditionTimeLimit</name>
    <message numerus="yes">
        <source>Qualifying endet nach %n Sekunden</source>
        <translation>
            <numerusform>Qualifying ends after %n second</numerusform>
            <numerusform>Qualifying ends after %n seconds</numerusform>
        </translation>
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
        <source>Verbinde mit %1 ...</source>
        <translation>Connecting to %1 ...</translation>
    </message>
    <message>
        <source>Die Verbindung wurde abgewiesen: Läuft Tempovik dort, mit diesem Port?</source>
        <translation>The connection was refused: is Tempovik running there, on this port?</translation>
    </message>
    <message>
        <source>Diese Adresse ist unbekannt: Bitte prüfen Sie den Namen oder die IP-Adresse.</source>
        <translation>This address is unknown: please check the name or the IP address.</translation>
    </message>
    <message>
        <source>Der Rechner ist im Netz nicht erreichbar (keine Route): Bitte prüfen Sie Adresse, Kabel und WLAN.</source>
        <translation>The computer cannot be reached on the network (no route): please check the address, the cable and the wireless network.</translation>
    </message>
    <message>
        <source>Keine Antwort (Zeitüberschreitung): Ist der Rechner eingeschaltet und im selben Netz, lässt seine Firewall den Port durch?</source>
        <translation>No answer (timed out): is the computer switched on and on the same network, does its firewall let the port through?</translation>
    </message>
    <message>
        <source>Der Renn-PC hat die Verbindung beendet.</source>
        <translation>The race PC ended the connection.</translation>
    </message>
    <message>
        <source>Nicht verbunden mit %1. %2</source>
        <translation>Not connected to %1. %2</translation>
    </message>
    <message>
        <source>Verbunden mit %1</source>
        <translation>Connected to %1</translation>
    </message>
</context>
<context>
    <name>CTempovikNetworkServer</name>
    <message>
        <source>Anzeige-PCs können sich nicht verbinden: Port %1 ist schon belegt, wohl von einem zweiten laufenden Tempovik. Beenden Sie es, oder starten Sie dieses Programm mit --port und einer anderen Portnummer (auf den Anzeige-PCs dann --connect Adresse:Port).</source>
        <translation>Display PCs cannot connect: port %1 is already in use, probably by a second Tempovik that is running. End it, or start this program with --port and another port number (then --connect address:port on the display PCs).</translation>
    </message>
    <message>
        <source>Anzeige-PCs können sich nicht verbinden: auf Port %1 kann nicht gewartet werden (%2). Starten Sie das Programm mit --port und einer anderen Portnummer.</source>
        <translation>Display PCs cannot connect: the program cannot listen on port %1 (%2). Start the program with --port and another port number.</translation>
    </message>
</context>
<context>
    <name>CTempovikMain</name>
    <message>
        <source>Kein Parallelport gefunden: der Simulator Modus ist eingeschaltet.</source>
        <translation>No parallel port found: simulator mode is switched on.</translation>
    </message>
    <message>
        <source>Tempovik wurde beendet, während es die Datei %1 schrieb; ihr bisheriger Inhalt steht in der Datei %2.</source>
        <translation>Tempovik was ended while it wrote the file %1; its previous content is in the file %2.</translation>
    </message>
    <message>
        <source>Wo eine Datei nun unvollständig ist, lässt sie sich durch ihre Kopie ersetzen. Diese Meldung erscheint bei jedem Programmstart wieder, solange eine Kopie dort liegt.</source>
        <translation>Where a file is now incomplete, it can be replaced by its copy. This message appears again at every program start as long as a copy is there.</translation>
    </message>
    <message>
        <source>Datei nicht fertig geschrieben</source>
        <translation>File not completely written</translation>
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
    <message numerus="yes">
        <source>Das System wird in %n Sekunden heruntergefahren</source>
        <translation>
            <numerusform>The system will be shut down in %n second</numerusform>
            <numerusform>The system will be shut down in %n seconds</numerusform>
        </translation>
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
    <name>TerminalEcho</name>
    <message>
        <source>Kein Tonserver erreicht: Das Programm läuft ohne Ton.</source>
        <translation>No sound server reached: the program runs without sound.</translation>
    </message>
</context>
<context>
    <name>DebugLog</name>
    <message>
        <source>Das Debug-Protokoll lässt sich weder in %1 noch in %2 schreiben: Seine Meldungen werden nicht aufbewahrt.</source>
        <translation>The debug log can be written neither to %1 nor to %2: its messages are not kept.</translation>
    </message>
    <message>
        <source>Das Debug-Protokoll geht nach %1: %2 lässt sich nicht schreiben.</source>
        <translation>The debug log goes to %1: %2 cannot be written.</translation>
    </message>
</context>
<context>
    <name>CTerminationSignals</name>
    <message>
        <source>Auf Strg+C und das Beenden als Dienst kann nicht gewartet werden (%1): Sie beenden das Programm sofort.</source>
        <translation>Ctrl+C and a service stop cannot be awaited (%1): they end the program at once.</translation>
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
        <translation>Show current position</translation>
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
        <source>Sound für neue beste Runde wählen</source>
        <translation>Select sound for new fastest lap</translation>
    </message>
    <message>
        <source>Neue Fahrzeugbestzeit:</source>
        <translation>New all time fastest lap for a car:</translation>
    </message>
    <message>
        <source>Sound für neue beste Runde des Fahrzeugs auf dieser Strecke wählen</source>
        <translation>Select sound for new all time fastest lap of a car</translation>
    </message>
    <message>
        <source>Durchfahrt:</source>
        <translation>Lap completed:</translation>
    </message>
    <message>
        <source>Sound für Durchfahrt wählen</source>
        <translation>Select sound for a completed lap</translation>
    </message>
    <message>
        <source>Tank auf Reserve:</source>
        <translation>Fuel on reserve:</translation>
    </message>
    <message>
        <source>Sound für Tank auf Reserve wählen</source>
        <translation>Select sound for fuel level on reserve</translation>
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
        <source>Durchsuchen</source>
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
        <source>Wählen Sie die Standardaktion beim Speichern eines Rennens:</source>
        <translation>Please select the default action when saving a race:</translation>
    </message>
    <message>
        <source>beim Speichern immer nach Dateiname und Zielordner fragen</source>
        <translation>always ask for filename and folder</translation>
    </message>
    <message>
        <source>immer in folgenden Ordner speichern:</source>
        <translation>always save to this folder:</translation>
    </message>
    <message>
        <source>Zeitformat beim Speichern</source>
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
        <source>Wartezeit vor dem Herunterfahren des Remote-Rechners:</source>
        <translation>Waiting time before shutdown of remote computer:</translation>
    </message>
    <message>
        <source>Der Tempovik unterstützt das Generieren und Lesen von QR Codes. Es können für alle Fahrzeuge und Fahrer&lt;br&gt;QR Codes erzeugt werden und diese dann mittels Webcam gelesen werden. Somit können alle Fahrer und Fahrzeuge&lt;br&gt;komfortabel über den Code identifiziert werden und müssen nicht manuell in der Liste ausgewählt werden.&lt;br&gt;Falls diese Option aktiviert wird, erscheint neben den Auswahlboxen für Fahrer und Fahrzeug eine kleine&lt;br&gt;Schaltfläche mit einem Kamerasymbol. Hiermit kann die Codeerkennung gestartet werden.&lt;br&gt;</source>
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
    <name>CUiPrompts</name>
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
        <source>&amp;Exportieren</source>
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
        <source>Die Renneinstellungen konnten nicht in die Datei %1 geschrieben werden: %2.</source>
        <translation>The race settings could not be written to the file %1: %2.</translation>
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
        <translation>Reaction to an empty fuel tank</translation>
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
        <source>Beim Nachtanken wird jeweils im oben angegebenen Zeitintervall die ebenfalls oben angegebene Menge nachgefüllt. Z.B. bei einem Zeitintervall von 100ms und einer Füllmenge von 10 würde es 1s dauern bis ein komplett leerer Tank der Größe 100 wieder voll wäre.</source>
        <translation>While refuelling, the amount given above is added once per interval given above. E.g. with an interval of 100ms and an amount of 10, a completely empty tank of size 100 would be full again after 1s.</translation>
    </message>
    <message>
        <source>Der Verbrauch pro Runde wird zwischen dem minimalen Verbrauch bei Rundenzeiten größer oder gleich der oben angegebenen min. Verbrauchszeit und dem maximalen Verbrauch bei oben angegebener max. Verbrauchszeit anhand der tatsächlich gefahrenen Rundenzeit linear interpoliert. Z.B. würde bei den Einstellungen eines Verbrauchs von 1,0 bei 8s Rundenzeit (min. Verbrauch) und 2,0 bei 6s Rundenzeit (max. Verbrauch) bei einer tatsächlich gefahrenen Rundenzeit von 7s ein Verbrauch von 1,5 vom Tankinhalt abgezogen werden.</source>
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
        <source>Bei Überschreiten der maximal erlaubten Rundenzeit für die aktuelle Rennstrecke folgendes Verhalten anwenden:</source>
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
        <translation>Subtract one lap</translation>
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
        <source>bei Erreichen der max. Runden Spurzähler anhalten</source>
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
    <message numerus="yes">
        <source>Ende nach %n Runden</source>
        <translation>
            <numerusform>End after %n lap</numerusform>
            <numerusform>End after %n laps</numerusform>
        </translation>
    </message>
    <message>
        <source>die meisten Runden</source>
        <translation>most laps driven</translation>
    </message>
    <message>
        <source>die schnellste Runde</source>
        <translation>fastest lap time</translation>
    </message>
    <message>
        <source>die beste Durchschnittszeit</source>
        <translation>fastest average lap time</translation>
    </message>
    <message>
        <source>die Zielzeit möglichst genau erreicht</source>
        <translation>closest to the target time</translation>
    </message>
    <message>
        <source>die Durchschnittszeit möglichst nahe an Zielzeit</source>
        <translation>average lap time closest to the target time</translation>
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
    <message>
        <source>Die Datei %1 enthält für %2 einen Wert außerhalb von %3 bis %4. Sie wurde nicht geladen.</source>
        <translation>The file %1 holds a value for %2 outside %3 to %4. It was not loaded.</translation>
    </message>
    <message>
        <source>Die gespeicherten Standard-Renneinstellungen enthalten für %1 einen Wert außerhalb von %2 bis %3. Sie werden nicht verwendet.</source>
        <translation>The stored default race settings hold a value for %1 outside %2 to %3. They are not used.</translation>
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
    <name>CIoWarriorIo</name>
    <message>
        <source>Das IO-Warrior-Board mit der Produkt-ID 0x%1 wird nicht unterstützt (unterstützt: IO-Warrior24, 28, 40, 56 und 100)</source>
        <translation>The IO-Warrior board with product id 0x%1 is not supported (supported: IO-Warrior24, 28, 40, 56 and 100)</translation>
    </message>
    <message>
        <source>Verbindung zum IO-Warrior-Board verloren – sie wird wiederhergestellt, sobald es zurück ist</source>
        <translation>Connection to the IO-Warrior board lost – it is restored as soon as the board is back</translation>
    </message>
    <message>
        <source>Das IO-Warrior-Board ist wieder verbunden</source>
        <translation>The IO-Warrior board is connected again</translation>
    </message>
    <message>
        <source>Kein IO-Warrior-Board gefunden – es wird gesucht, solange ein Rennen läuft</source>
        <translation>No IO-Warrior board found – it is looked for while a race runs</translation>
    </message>
    <message>
        <source>Das IO-Warrior-Board ist gefunden und verbunden</source>
        <translation>The IO-Warrior board has been found and is connected</translation>
    </message>
</context>
<context>
    <name>CIoWarriorKernel</name>
    <message>
        <source>Nehmen Sie den Benutzer in die Gruppe &quot;%1&quot; auf und melden Sie sich neu an.</source>
        <translation>Add the user to the group &quot;%1&quot; and log in again.</translation>
    </message>
    <message>
        <source>Geben Sie die Boards mit einer udev-Regel einer Gruppe des Benutzers (README, &quot;IO-Warrior boards&quot;).</source>
        <translation>Give the boards to a group of the user with a udev rule (README, &quot;IO-Warrior boards&quot;).</translation>
    </message>
    <message>
        <source>Ein IO-Warrior-Board ist angeschlossen, aber dieser Benutzer darf %1 nicht lesen und schreiben. %2</source>
        <translation>An IO-Warrior board is attached, but this user may not read and write %1. %2</translation>
    </message>
    <message>
        <source>Das IO-Warrior-Board %1 lässt sich nicht öffnen: %2</source>
        <translation>The IO-Warrior board %1 cannot be opened: %2</translation>
    </message>
</context>
<context>
    <name>CRaceControlLibrary</name>
    <message>
        <source>RaceControl-Boxen werden auf diesem System nicht unterstützt: Für sie eingerichtete Rennbahnen behalten ihre Einstellungen, melden aber keinen Sensor.</source>
        <translation>RaceControl boxes are not supported on this system: raceways set up for them keep their settings but report no sensor.</translation>
    </message>
</context>
<context>
    <name>CRacewayIo</name>
    <message>
        <source>Verbindung zum Gerät an %1 verloren – sie wird wiederhergestellt, sobald es zurück ist</source>
        <translation>Connection to the device on %1 lost – it is restored as soon as the device is back</translation>
    </message>
    <message>
        <source>Das Gerät an %1 antwortet nicht</source>
        <translation>The device on %1 does not answer</translation>
    </message>
    <message>
        <source>Das Gerät an %1 meldet seine Version nicht – es wird trotzdem eingerichtet</source>
        <translation>The device on %1 does not report its version – it is set up all the same</translation>
    </message>
    <message>
        <source>Das Gerät an %1 ist wieder verbunden</source>
        <translation>The device on %1 is connected again</translation>
    </message>
    <message>
        <source>Für die Rennstrecke ist keine serielle Schnittstelle eingestellt – bitte im Rennstrecken Wizard eine wählen</source>
        <translation>No serial port is set for the raceway – choose one in the raceway wizard</translation>
    </message>
    <message>
        <source>Die Schnittstelle %1 gibt es nicht – bitte das Kabel und die Schnittstelle der Rennstrecke prüfen</source>
        <translation>The port %1 does not exist – check the cable and the raceway&apos;s port</translation>
    </message>
    <message>
        <source>Keine Berechtigung für die Schnittstelle %1 – den Benutzer in die Gruppe &quot;dialout&quot; aufnehmen und neu anmelden</source>
        <translation>No permission for the port %1 – add the user to the group &quot;dialout&quot; and log in again</translation>
    </message>
    <message>
        <source>Die Schnittstelle %1 wird von einem anderen Programm benutzt – bitte das andere Programm beenden</source>
        <translation>The port %1 is in use by another program – close the other program</translation>
    </message>
    <message>
        <source>Die Schnittstelle %1 lässt sich nicht öffnen: %2</source>
        <translation>The port %1 cannot be opened: %2</translation>
    </message>
</context>
<context>
    <name>CTournamentList</name>
    <message>
        <source>Wettkampf laden</source>
        <translation>Load tournament</translation>
    </message>
    <message>
        <source>Der gespeicherte Wettkampf &quot;%1&quot; wird nicht geladen: Nicht alle seine Läufe ließen sich lesen.</source>
        <translation>The stored tournament &quot;%1&quot; is not loaded: not all of its heats could be read.</translation>
    </message>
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
    <name>WaveFile</name>
    <message>
        <source>Die Tondatei &quot;%1&quot; fehlt oder ist keine WAV-Datei: Dieser Ton bleibt stumm.</source>
        <translation>The sound file &quot;%1&quot; is missing or no WAV file: that sound stays silent.</translation>
    </message>
</context>
<context>
    <name>CSoundEffectClipPlayer</name>
    <message>
        <source>Die Tondatei &quot;%1&quot; lässt sich nicht abspielen: Dieser Ton bleibt stumm.</source>
        <translation>The sound file &quot;%1&quot; cannot be played: that sound stays silent.</translation>
    </message>
</context>
<context>
    <name>CSpeechEngine</name>
    <message>
        <source>Keine Sprachausgabe: Rundenzahlen und Zeiten werden nicht angesagt.</source>
        <translation>No speech engine: lap counts and times are not spoken.</translation>
    </message>
</context>
<context>
    <name>CSpeechChannel</name>
    <message>
        <source>Die Sprachausgabe kann kein %1 sprechen (keine Stimme dafür, oder sie versagte): Texte in dieser Sprache werden nicht angesagt.</source>
        <translation>The speech engine cannot speak %1 (no voice for it, or it failed): texts in it are not spoken.</translation>
    </message>
</context>
<context>
    <name>CKeepAwake</name>
    <message>
        <source>Der Bildschirmschoner lässt sich während eines Rennens nicht aufhalten: %1</source>
        <translation>The screen saver cannot be held off while a race runs: %1</translation>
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
        <translation>Chaos button</translation>
    </message>
    <message>
        <source>Simulator</source>
        <translation>Simulator</translation>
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
        <translation>Number of laps</translation>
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
        <source>Rennen</source>
        <translation>Heat</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Lane %1</translation>
    </message>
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
        <source>Ergebnisse als &amp;CSV-Datei speichern</source>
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
        <source>Es ist keine Meisterschaft ausgewählt. Bitte zuerst die Meisterschaft anlegen oder auswählen, in die der Wettkampf importiert werden soll.</source>
        <translation>No championship is selected. Please first create or choose the championship to import the tournament into.</translation>
    </message>
    <message>
        <source>Der Wettkampf %1 konnte nicht in der Meisterschaft %2 gespeichert werden und wurde nicht importiert.</source>
        <translation>The tournament %1 could not be stored in the championship %2 and was not imported.</translation>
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
        <source>Konfiguration des Fahrzeugeditors</source>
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
        <source>Hersteller des Modells</source>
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
        <translation>Gear ratio =</translation>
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
        <translation>Drivers</translation>
    </message>
    <message>
        <source>Vorhandene Strecken:</source>
        <translation>Available raceways:</translation>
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
        <source>Vorhandene Strecken: %1</source>
        <translation>Available raceways: %1</translation>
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
    <message numerus="yes">
        <source>Es wurden %n Rennstrecken importiert.</source>
        <translation>
            <numerusform>%n raceway imported.</numerusform>
            <numerusform>%n raceways imported.</numerusform>
        </translation>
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
        <source>Import erfolgreich</source>
        <translation>Import successful</translation>
    </message>
    <message>
        <source>Inkompatibles Dateiformat</source>
        <translation>Incompatible file format</translation>
    </message>
    <message>
        <source>Die ausgewählte Datei entspricht keinem bekannten Format. </source>
        <translation>The format of the file you have selected is not known.</translation>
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
        <source>Vorhandene Fahrer:</source>
        <translation>Available drivers:</translation>
    </message>
    <message>
        <source>Vorhandene Fahrzeuge: %1</source>
        <translation>Available cars: %1</translation>
    </message>
    <message>
        <source>Vorhandene Fahrer: %1</source>
        <translation>Available drivers: %1</translation>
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
    <message numerus="yes">
        <source>Es wurden %n Fahrzeuge importiert.</source>
        <translation>
            <numerusform>%n car imported.</numerusform>
            <numerusform>%n cars imported.</numerusform>
        </translation>
    </message>
    <message>
        <source>Fahrzeugliste exportieren nach ...</source>
        <translation>Export car list to ...</translation>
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
    <message numerus="yes">
        <source>Es wurden %n Fahrer importiert.</source>
        <translation>
            <numerusform>%n driver imported.</numerusform>
            <numerusform>%n drivers imported.</numerusform>
        </translation>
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
    <message>
        <source>Die Liste wird importiert ...</source>
        <translation>Importing the list ...</translation>
    </message>
    <message>
        <source>Import abgebrochen</source>
        <translation>Import cancelled</translation>
    </message>
    <message>
        <source>Der Import wurde abgebrochen. Es wurde nichts importiert.</source>
        <translation>The import was cancelled. Nothing was imported.</translation>
    </message>
    <message>
        <source>Liste zu groß</source>
        <translation>List too large</translation>
    </message>
    <message>
        <source>Die Datei %1 ist %2 groß, eine Liste höchstens %3. Sie wurde nicht importiert.</source>
        <translation>The file %1 is %2 in size, a list at most %3. It was not imported.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist größer als eine Liste, höchstens %2. Sie wurde nicht importiert.</source>
        <translation>The file %1 is larger than a list, at most %2. It was not imported.</translation>
    </message>
    <message>
        <source>Der Export als Json-Datei behält alle Zeichen.</source>
        <translation>The export as a JSON file keeps every character.</translation>
    </message>
    <message>
        <source>Liste nicht gelesen</source>
        <translation>List not read</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht bis zu ihrem Ende gelesen werden (%2). Es wurde nichts importiert.</source>
        <translation>The file %1 could not be read to its end (%2). Nothing was imported.</translation>
    </message>
    <message>
        <source>Die Datei %1 mischt zwei Kodierungen: Zeile %2 enthält Zeichen in UTF-8, Zeile %3 Zeichen in Windows-1252. Es wurde nichts importiert. Speichern Sie die ganze Liste in einer dieser Kodierungen und importieren Sie sie erneut.</source>
        <translation>The file %1 mixes two encodings: line %2 holds characters in UTF-8, line %3 characters in Windows-1252. Nothing was imported. Save the whole list in one of these encodings and import it again.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist weder durchgehend in UTF-8 noch in Windows-1252 gespeichert (zuerst in Zeile %2). Es wurde nichts importiert. Speichern Sie die Liste in einer dieser Kodierungen und importieren Sie sie erneut.</source>
        <translation>The file %1 is saved neither in UTF-8 nor in Windows-1252 throughout (first on line %2). Nothing was imported. Save the list in one of these encodings and import it again.</translation>
    </message>
    <message>
        <source>Kodierung der Liste</source>
        <translation>Encoding of the list</translation>
    </message>
    <message>
        <source>Die Datei %1 lässt sich in UTF-8 wie in Windows-1252 lesen, mit verschiedenem Text, zuerst in Zeile %2: in UTF-8 „%3“, in Windows-1252 „%4“. In welcher Kodierung ist sie gespeichert? Bis Sie wählen, wird nichts importiert.</source>
        <translation>The file %1 reads in UTF-8 as well as in Windows-1252, with different texts, first on line %2: in UTF-8 &quot;%3&quot;, in Windows-1252 &quot;%4&quot;. In which encoding was it saved? Nothing is imported until you choose.</translation>
    </message>
    <message>
        <source>Die Datei %1 lässt sich ganz nur in Windows-1252 lesen, doch Zeile %2 ergibt auch in UTF-8 sinnvollen Text: in UTF-8 „%3“, in Windows-1252 „%4“. Ist diese Zeile in UTF-8 gespeichert, mischt die Liste zwei Kodierungen; speichern Sie sie dann ganz in einer davon. Soll die Liste so in Windows-1252 importiert werden? Bis Sie wählen, wird nichts importiert.</source>
        <translation>The file %1 reads whole only in Windows-1252, but line %2 gives a sensible text in UTF-8 too: in UTF-8 &quot;%3&quot;, in Windows-1252 &quot;%4&quot;. If that line was saved in UTF-8, the list mixes two encodings; then save it whole in one of them. Import the list so in Windows-1252? Nothing is imported until you choose.</translation>
    </message>
    <message>
        <source>Die Datei %1 lässt sich ganz nur in Windows-1252 lesen, doch Zeile %2 ergibt darin einen Text, den kaum jemand so schreibt: „%3“. Soll sie so in Windows-1252 importiert werden? Bis Sie wählen, wird nichts importiert.</source>
        <translation>The file %1 reads whole only in Windows-1252, but there line %2 gives a text hardly anyone writes: &quot;%3&quot;. Import it so in Windows-1252? Nothing is imported until you choose.</translation>
    </message>
    <message>
        <source>&amp;UTF-8</source>
        <translation>&amp;UTF-8</translation>
    </message>
    <message>
        <source>&amp;Windows-1252</source>
        <translation>&amp;Windows-1252</translation>
    </message>
    <message numerus="yes">
        <source>Die Zeilen %1 wurden nicht importiert: ihre Werte passen nicht.</source>
        <translation>
            <numerusform>Line %1 was not imported: its values do not fit.</numerusform>
            <numerusform>Lines %1 were not imported: their values do not fit.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Die Einträge %1 wurden nicht importiert: ihre Werte passen nicht.</source>
        <translation>
            <numerusform>Entry %1 was not imported: its values do not fit.</numerusform>
            <numerusform>Entries %1 were not imported: their values do not fit.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (Spalte „%2“)</source>
        <translation>%1 (column “%2”)</translation>
    </message>
    <message>
        <source>%1 (Schlüssel „%2“)</source>
        <translation>%1 (key “%2”)</translation>
    </message>
</context>
<context>
    <name>CSheetMessages</name>
    <message>
        <source>Datei nicht geschrieben</source>
        <translation>File not written</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden: %2.</source>
        <translation>The file %1 could not be written: %2.</translation>
    </message>
    <message>
        <source>%1 und %2 weiteren</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>Nicht jedes Zeichen exportiert</source>
        <translation>Not every character exported</translation>
    </message>
    <message>
        <source>Die Datei %1 wurde geschrieben, doch bei %2 steht darin ein „?“ für jedes unvollständige Zeichen (eine Hälfte eines UTF-16-Paars), das keine Kodierung aufnimmt.</source>
        <translation>The file %1 was written, but for %2 it holds a &quot;?&quot; in place of each incomplete character (one half of a UTF-16 pair), which no encoding holds.</translation>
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
        <source>Wettkampf-Datei zum Laden auswählen</source>
        <translation>Select tournament file</translation>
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
        <source>README.md im Quellverzeichnis des Tempovik-Projekts</source>
        <translation>README.md in the Tempovik project&apos;s source folder</translation>
    </message>
    <message>
        <source>&lt;p&gt;Eine ausführliche Bedienungsanleitung finden Sie in der Datei %1, welche diesem Programm beiliegt&lt;/p&gt;</source>
        <translation>&lt;p&gt;A detailed user manual is in the file %1, which comes with this program&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Diese Software basiert auf dem Qt Framework in der Version %1. Nähere Informationen dazu finden Sie unter %2. Die Qt Bibliotheken werden auf Basis der %3 verwendet.&lt;/p&gt;</source>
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
        <source>&lt;p&gt;Zur QR Code Erstellung und Erkennung wird die QZXing Bibliothek verwendet. Diese steht unter der %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;QR codes are created and read with the QZXing library, which is under the %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Apache Lizenz</source>
        <translation>Apache license</translation>
    </message>
    <message>
        <source>Bedienungsanleitung.pdf</source>
        <translation>UserManual.pdf</translation>
    </message>
    <message>
        <source>Nicht geöffnet</source>
        <translation>Not opened</translation>
    </message>
    <message>
        <source>Die Bedienungsanleitung %1 wurde nicht gefunden.</source>
        <translation>The user manual %1 was not found.</translation>
    </message>
    <message>
        <source>Die Bedienungsanleitung %1 lässt sich nicht anzeigen: Es wurde kein Programm zum Anzeigen von PDF-Dateien gefunden.</source>
        <translation>The user manual %1 cannot be shown: no program to show PDF files was found.</translation>
    </message>
    <message>
        <source>%1 lässt sich nicht öffnen: Es wurde kein Programm dafür gefunden.</source>
        <translation>%1 cannot be opened: no program for it was found.</translation>
    </message>
</context>
<context>
    <name>CTempovikRaceAnalyzer</name>
    <message>
        <source>Schnellste Runden</source>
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
        <source>Das Löschen einer schnellsten Runde kann nicht rückgängig gemacht werden. Bist Du sicher?</source>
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
<context>
    <name>CParticipantWidget</name>
    <message>
        <source>Teilnehmer entfernen</source>
        <translation>Remove participant</translation>
    </message>
    <message>
        <source>QR Code scannen</source>
        <translation>Scan QR code</translation>
    </message>
    <message>
        <source>Teilnehmer nicht auswählbar</source>
        <translation>Participants not selectable</translation>
    </message>
    <message>
        <source>Diese Fahrer und Fahrzeuge sind nicht mehr gespeichert und können nicht ausgewählt werden. Ihre Zeilen zeigen eine andere Auswahl; bitte vor dem Bestätigen prüfen.</source>
        <translation>These drivers and cars are no longer stored and cannot be selected. Their rows show another choice; please check them before confirming.</translation>
    </message>
    <message>
        <source>%1: Fahrer "%2"</source>
        <translation>%1: driver "%2"</translation>
    </message>
    <message>
        <source>%1: Fahrzeug "%2"</source>
        <translation>%1: car "%2"</translation>
    </message>
</context>
<context>
    <name>CTempovikRaceMembersDialog</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>neuen Fahrer anlegen</source>
        <translation>create new driver</translation>
    </message>
    <message>
        <source>neues Fahrzeug anlegen</source>
        <translation>create new car</translation>
    </message>
    <message>
        <source>Gastautos anzeigen</source>
        <translation>Show guest cars</translation>
    </message>
    <message>
        <source>Rennteilnehmer konfigurieren</source>
        <translation>Configure race participants</translation>
    </message>
    <message>
        <source>Teilnehmer um eine Spur nach oben verschieben</source>
        <translation>Move participant up by one lane</translation>
    </message>
    <message>
        <source>Teilnehmer um eine Spur nach unten verschieben</source>
        <translation>Move participant down by one lane</translation>
    </message>
    <message>
        <source>Konfiguriere hier für jeden Slot die Fahrer und Fahrzeuge.</source>
        <translation>Configure the drivers and cars for each slot.</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Slot %1</translation>
    </message>
</context>
<context>
    <name>CTournamentHeatChangeDialog</name>
    <message>
        <source>Lauf starten</source>
        <translation>Start heat</translation>
    </message>
    <message>
        <source>Fortfahren</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>mit nächstem Rennen des Wettkampfes fortfahren</source>
        <translation>continue with the next heat</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>das Rennen wiederholen</source>
        <translation>repeat the race</translation>
    </message>
    <message>
        <source>Unterbrechen</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>den Wettkampf unterbrechen (kann später fortgesetzt werden)</source>
        <translation>pause the tournament (can be continued later)</translation>
    </message>
    <message>
        <source>Ergebnisse des Rennens</source>
        <translation>Results of the race</translation>
    </message>
    <message>
        <source>Startaufstellung für das nächste Rennen</source>
        <translation>Starting grid for the next heat</translation>
    </message>
    <message>
        <source>Spur %1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <source>Ergebnisse: %1</source>
        <translation>Results: %1</translation>
    </message>
    <message>
        <source>Startaufstellung: %1</source>
        <translation>Starting grid: %1</translation>
    </message>
</context>
<context>
    <name>CTempovikTournament</name>
    <message>
        <source>Wettkampfkonfiguration</source>
        <translation>Tournament configuration</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Teilnehmer</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>Fahrzeuge</source>
        <translation>Cars</translation>
    </message>
    <message>
        <source>Wertung</source>
        <translation>Scoring</translation>
    </message>
    <message>
        <source>Fahrzeuge je Slot</source>
        <translation>Cars per slot</translation>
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
        <source>Wähle hier die generellen Wettkampfparameter.</source>
        <translation>Choose the general tournament parameters here.</translation>
    </message>
    <message>
        <source>Meisterschaft</source>
        <translation>Championship</translation>
    </message>
    <message>
        <source>Name des Wettkampfes:</source>
        <translation>Name of the tournament:</translation>
    </message>
    <message>
        <source>Teil folgender Meisterschaft:</source>
        <translation>Part of the championship:</translation>
    </message>
    <message>
        <source>Wettkampfmodus</source>
        <translation>Tournament mode</translation>
    </message>
    <message>
        <source>Rotationsrennen</source>
        <translation>Rotation race</translation>
    </message>
    <message>
        <source>jeder Fahrer fährt jede Spur einmal, Spuren werden gemäß Wechselreihenfolge nach jedem Lauf durchgetauscht</source>
        <translation>every driver drives every lane once; the lanes are swapped after each heat in the shift order</translation>
    </message>
    <message>
        <source>Sprintrennen</source>
        <translation>Sprint race</translation>
    </message>
    <message>
        <source>jeder Fahrer fährt nur ein Rennen, Spuren werden nach Reihenfolge in der Teilnehmerliste vergeben</source>
        <translation>every driver drives only one race; the lanes are given in the order of the participant list</translation>
    </message>
    <message>
        <source>Gruppenrotationsrennen</source>
        <translation>Group rotation race</translation>
    </message>
    <message>
        <source>jeder Fahrer fährt jede Spur einmal, dabei werden aber die Teilnehmer in Gruppen eingeteilt und die Gruppen werden durchgewechselt.</source>
        <translation>every driver drives every lane once, but the participants are divided into groups and the groups take turns.</translation>
    </message>
    <message>
        <source>Du kannst hier noch die Slot-Wechselreihenfolge festlegen. Gib dazu durch Komma getrennt die Nummern der Slots in der Reihenfolge an in der die Fahrer die Slots durchwechseln sollen. Wenn Du die Wechselreihenfolge leer lässt, wird einfach der Reihe nach 1,2,3,... durchgewechselt. Nicht genannte Slots werden ausgelassen.</source>
        <translation>You can also set the slot shift order here. Enter the numbers of the slots, separated by commas, in the order in which the drivers move through the slots. If you leave the shift order empty, the slots are taken in turn 1,2,3,... Slots not named are left out.</translation>
    </message>
    <message>
        <source>Wechselreihenfolge: </source>
        <translation>Shift order: </translation>
    </message>
    <message>
        <source>Fahrzeuge verbleiben auf Spur</source>
        <translation>Cars stay on lane</translation>
    </message>
    <message>
        <source>Wenn ausgewählt, werden die Fahrzeuge fest den Slots zugeordnet und wechseln nicht mit den Fahrern mit.</source>
        <translation>If selected, the cars belong to their slots and do not move with the drivers.</translation>
    </message>
    <message>
        <source>Renneinstellungen</source>
        <translation>Race settings</translation>
    </message>
    <message>
        <source>Die hier gewählten Renneinstellungen sind für alle Läufe dieses Wettkampfes gültig.</source>
        <translation>The race settings chosen here apply to all heats of this tournament.</translation>
    </message>
    <message>
        <source>Weitere Einstellungen</source>
        <translation>Further settings</translation>
    </message>
    <message>
        <source>nächsten Lauf automatisch starten in</source>
        <translation>start the next heat automatically in</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Konfiguriere hier die Rennteilnehmer.</source>
        <translation>Configure the race participants here.</translation>
    </message>
    <message>
        <source>neuen Fahrer anlegen</source>
        <translation>create new driver</translation>
    </message>
    <message>
        <source>neues Fahrzeug anlegen</source>
        <translation>create new car</translation>
    </message>
    <message>
        <source>Teilnehmer hinzufügen</source>
        <translation>Add participant</translation>
    </message>
    <message>
        <source>Gastautos anzeigen</source>
        <translation>Show guest cars</translation>
    </message>
    <message>
        <source>Konfiguriere hier die Fahrzeuge für die jeweiligen Slots.</source>
        <translation>Configure the car of each slot here.</translation>
    </message>
    <message>
        <source>Soll der Wettkampf Teil einer Meisterschaft sein, dann kann hier festgelegt werden wie die Punkte am Ende des Wettkampfes vergeben werden.</source>
        <translation>If the tournament is part of a championship, set here how the points are given at the end of the tournament.</translation>
    </message>
    <message>
        <source>Siegpunkte</source>
        <translation>Points for positions</translation>
    </message>
    <message>
        <source>Hier kannst Du eine durch Komma separierte Liste von Punkten angeben welche am Ende für die jeweilige Position im Wettkampf vergeben werden. Die Liste startet mit den Punkten für den ersten Platz, dann für den zweiten Platz, usw. Die Liste kann maximal 10 Positionen enthalten. Die Punkteanzahl muss zwischen 1 und 100 liegen. Es können nicht für zwei Positionen gleich viele Punkte vergeben werden.</source>
        <translation>Enter a comma-separated list of the points given at the end for each position in the tournament. The list starts with the points for first place, then for second place, and so on. It can hold at most 10 positions. Points must be between 1 and 100. No two positions can get the same number of points.</translation>
    </message>
    <message>
        <source>Punkteliste: </source>
        <translation>Point list: </translation>
    </message>
    <message>
        <source>Extra Punkte</source>
        <translation>Extra points</translation>
    </message>
    <message>
        <source>Hier können Punkte für verschiedene Einzelereignisse konfiguriert werden. Diese Punkte werden zusätzlich zu den normalen Siegpunkten vergeben.</source>
        <translation>Points for single achievements can be set here. They are given in addition to the points for positions.</translation>
    </message>
    <message>
        <source>niedrigste Durchschnittszeit: </source>
        <translation>lowest average time: </translation>
    </message>
    <message>
        <source>schnellste Runde: </source>
        <translation>fastest lap: </translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <source>Keine Meisterschaft</source>
        <translation>No championship</translation>
    </message>
    <message>
        <source>Teilnehmer %1</source>
        <translation>Participant %1</translation>
    </message>
    <message>
        <source>Laufenden Wettkampf abbrechen?</source>
        <translation>Abort the running tournament?</translation>
    </message>
    <message>
        <source>Ein Wettkampf wurde gestartet, aber noch nicht beendet. Wenn die Konfiguration während eines noch nicht beendeten Wettkampfes geändert wird, wird der Wettkampf abgebrochen. &lt;b&gt;Dabei gehen alle bisherigen Rennen verloren.&lt;/b&gt; Dieser Vorgang kann nicht rückgängig gemacht werden. &lt;p&gt;Willst Du wirklich den laufenden Wettkampf abbrechen und mit den aktuellen Einstellungen einen neuen starten?&lt;/p&gt;</source>
        <translation>A tournament was started but has not finished. Changing the configuration of an unfinished tournament aborts it. &lt;b&gt;All races run so far are lost.&lt;/b&gt; This cannot be undone. &lt;p&gt;Do you really want to abort the running tournament and start a new one with the current settings?&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Der Wettkampf ist beendet.</source>
        <translation>The tournament is finished.</translation>
    </message>
    <message>
        <source>Der Wettkampf &quot;%1&quot; ist beendet.</source>
        <translation>The tournament &quot;%1&quot; is finished.</translation>
    </message>
    <message>
        <source>Ergebnisse verwerfen?</source>
        <translation>Discard the results?</translation>
    </message>
    <message>
        <source>Damit beginnt er von vorn: Seine Läufe werden neu geplant, und ihre Ergebnisse gehen verloren. Wer sie behalten will, speichert den Wettkampf vorher mit &quot;Wettkampf speichern&quot; im Menü &quot;Wettkampf&quot; in eine Datei.</source>
        <translation>Doing so starts it over: its heats are planned anew, and their results are lost. To keep them, first save the tournament to a file with &quot;Save Tournament&quot; in the menu &quot;Tournament&quot;.</translation>
    </message>
    <message>
        <source>Sollen die Ergebnisse verworfen werden?</source>
        <translation>Discard the results?</translation>
    </message>
</context>
<context>
    <name>CTournament</name>
    <message>
        <source>Die Datei %1 enthält einen Wettkampf mit %2 Teilnehmern.</source>
        <translation>The file %1 holds a tournament of %2 participants.</translation>
    </message>
    <message>
        <source>Die Datei %1 enthält einen Wettkampf, dessen Renneinstellungen für %2 einen Wert außerhalb von %3 bis %4 haben.</source>
        <translation>The file %1 holds a tournament whose race settings hold a value for %2 outside %3 to %4.</translation>
    </message>
    <message>
        <source>Der gespeicherte Wettkampf &quot;%1&quot; wird nicht geladen: Seine Renneinstellungen enthalten für %2 einen Wert außerhalb von %3 bis %4.</source>
        <translation>The stored tournament &quot;%1&quot; is not loaded: its race settings hold a value for %2 outside %3 to %4.</translation>
    </message>
    <message>
        <source>%1. Lauf</source>
        <translation>Heat %1</translation>
    </message>
    <message>
        <source>Ein Wettkampf kann höchstens %1 Teilnehmer haben.</source>
        <translation>A tournament can have at most %1 participants.</translation>
    </message>
    <message numerus="yes">
        <source>Ein Wettkampf mit %n Teilnehmern hat höchstens %1 Läufe.</source>
        <translation>
            <numerusform>A tournament of %n participant has at most %1 heats.</numerusform>
            <numerusform>A tournament of %n participants has at most %1 heats.</numerusform>
        </translation>
    </message>
    <message>
        <source>Die Datei %1 enthält einen Wettkampf mit %2 Läufen.</source>
        <translation>The file %1 holds a tournament of %2 heats.</translation>
    </message>
    <message>
        <source>Der gespeicherte Wettkampf &quot;%1&quot; mit %2 und %3 wird nicht geladen.</source>
        <translation>The stored tournament &quot;%1&quot; of %2 and %3 is not loaded.</translation>
    </message>
    <message numerus="yes">
        <source>Der gespeicherte Wettkampf &quot;%1&quot; wird nicht geladen: Er steht beim %2. Lauf, gespeichert sind aber %n Läufe.</source>
        <translation>
            <numerusform>The stored tournament &quot;%1&quot; is not loaded: it stands at heat %2, but %n heat is stored.</numerusform>
            <numerusform>The stored tournament &quot;%1&quot; is not loaded: it stands at heat %2, but %n heats are stored.</numerusform>
        </translation>
    </message>
    <message>
        <source>Der gespeicherte Wettkampf &quot;%1&quot; wird nicht geladen: %2, sein Modus plant für %3 aber mindestens %4.</source>
        <translation>The stored tournament &quot;%1&quot; is not loaded: %2, but its mode plans at least %4 for %3.</translation>
    </message>
    <message>
        <source>Die Datei %1 enthält einen Wettkampf mit %2, sein Modus plant für %3 aber mindestens %4.</source>
        <translation>The file %1 holds a tournament of %2, but its mode plans at least %4 for %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n Teilnehmern</source>
        <translation>
            <numerusform>%n participant</numerusform>
            <numerusform>%n participants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Läufen</source>
        <translation>
            <numerusform>%n heat</numerusform>
            <numerusform>%n heats</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Teilnehmer</source>
        <translation>
            <numerusform>%n participant</numerusform>
            <numerusform>%n participants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gespeichert sind %n Läufe</source>
        <translation>
            <numerusform>%n heat is stored</numerusform>
            <numerusform>%n heats are stored</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoredDriversAndCars</name>
    <message>
        <source>Fahrer &quot;%1&quot;</source>
        <translation>driver &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Fahrzeug &quot;%1&quot;</source>
        <translation>car &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Der Wettkampf in der Datei %1 wird nicht geladen: Nicht jeden seiner Fahrer und nicht jedes seiner Fahrzeuge gibt es auf diesem PC genau einmal unter seinem Namen.</source>
        <translation>The tournament in the file %1 is not loaded: not each of its drivers and cars is stored on this PC exactly once under its name.</translation>
    </message>
    <message>
        <source>Bitte unter &quot;Daten verwalten&quot; im Menü &quot;Programm&quot; von jedem mehrfach gespeicherten Namen alle Einträge bis auf den gemeinten umbenennen, sodass jeder Name nur einmal gespeichert ist, und den Wettkampf dann erneut laden.</source>
        <translation>Please rename, under &quot;Data Management&quot; in the &quot;Program&quot; menu, every entry of each name stored more than once except the one meant, so that each name is stored once, and then load the tournament again.</translation>
    </message>
    <message>
        <source>Die hier nicht gespeicherten bietet das Laden dann an anzulegen.</source>
        <translation>The load then offers to create those not stored here.</translation>
    </message>
    <message>
        <source>Der bisherige Wettkampf bleibt erhalten.</source>
        <translation>The current tournament is kept.</translation>
    </message>
    <message>
        <source>Nicht jeden Fahrer und nicht jedes Fahrzeug des Wettkampfs in der Datei %1 gibt es auf diesem PC.</source>
        <translation>Not each driver and car of the tournament in the file %1 is stored on this PC.</translation>
    </message>
    <message>
        <source>Sollen die fehlenden hier angelegt und der Wettkampf geladen werden? Bei &quot;Nein&quot; bleibt alles, wie es ist.</source>
        <translation>Shall the missing ones be created here and the tournament be loaded? &quot;No&quot; leaves everything as it is.</translation>
    </message>
    <message>
        <source>Hier nicht gespeichert:</source>
        <translation>Not stored here:</translation>
    </message>
    <message>
        <source>Hier mehrfach gespeichert:</source>
        <translation>Stored here more than once:</translation>
    </message>
    <message>
        <source>Hier nicht anzulegen, da leer oder länger als %1 Zeichen:</source>
        <translation>Not to be created here, being empty or longer than %1 characters:</translation>
    </message>
    <message>
        <source>Solche Namen nehmen auch der Fahrer- und der Fahrzeug-Editor nicht an: Bitte sie dort ändern, wo die Datei geschrieben wurde, den Wettkampf dort erneut speichern und dann hier laden.</source>
        <translation>The driver and car editors do not take such names either: please change them where the file was written, save the tournament there again and then load it here.</translation>
    </message>
    <message>
        <source>Die Datei %1 stammt aus der Datenbank dieses PCs oder aus einer Kopie von ihr, doch hier tragen nicht alle ihre Fahrer und Fahrzeuge den Namen, den die Datei ihnen gibt. Das kann eine Umbenennung sein, aber auch ein anderer Fahrer oder ein anderes Fahrzeug, das eine Kopie der Datenbank unter derselben Nummer angelegt hat.</source>
        <translation>The file %1 comes from this PC's database or from a copy of it, but here not all its drivers and cars bear the name the file gives them. That may be a rename, but also another driver or car that a copy of the database stored under the same number.</translation>
    </message>
    <message>
        <source>Sind es dieselben? Bei &quot;Ja&quot; erhalten die hier gespeicherten die Läufe, Runden und Punkte aus der Datei. Bei &quot;Nein&quot; wird jeder von ihnen wie bei der Datei eines anderen PCs unter seinem Namen in der Datei gesucht.</source>
        <translation>Are they the same? &quot;Yes&quot; gives those stored here the heats, laps and points from the file. &quot;No&quot; looks each of them up by its name in the file, as for another PC's file.</translation>
    </message>
    <message>
        <source>Hier unter anderem Namen gespeichert:</source>
        <translation>Stored here under another name:</translation>
    </message>
    <message>
        <source>Fahrer in der Datei: %1 – hier: %2</source>
        <translation>driver in the file: %1 – here: %2</translation>
    </message>
    <message>
        <source>Fahrzeug in der Datei: %1 – hier: %2</source>
        <translation>car in the file: %1 – here: %2</translation>
    </message>
</context>
<context>
    <name>CTournamentManager</name>
    <message>
        <source>Wettkampf auf aktuelle Rennstrecke anpassen?</source>
        <translation>Adapt tournament to the current raceway?</translation>
    </message>
    <message>
        <source>Die Läufe des Wettkampfs nutzen %1 Spuren, seine Rennstrecke &quot;%2&quot; hat nur %3.</source>
        <translation>The tournament's heats use %1 lanes, its raceway &quot;%2&quot; has only %3.</translation>
    </message>
    <message>
        <source>Um ihn stattdessen fortzusetzen, wo er steht, braucht er eine Rennstrecke mit %1 Spuren: &quot;Nein&quot; wählen und unter &quot;Daten verwalten&quot; im Menü &quot;Programm&quot; der Rennstrecke &quot;%2&quot; mit &quot;Bearbeiten&quot; so viele Spuren geben oder, kommt er aus der Datei eines anderen PCs, einer Rennstrecke mit so vielen Spuren den Namen &quot;%2&quot; und der bisherigen einen anderen geben und ihn erneut aus der Datei laden.</source>
        <translation>To go on with it where it stands instead, it needs a raceway of %1 lanes: choose &quot;No&quot; and, under &quot;Data Management&quot; in the &quot;Program&quot; menu, give the raceway &quot;%2&quot; that many lanes with &quot;Edit&quot; or, where it comes from another PC's file, give a raceway of that many lanes the name &quot;%2&quot; and the present one another name, and load it from the file again.</translation>
    </message>
    <message>
        <source>Der Wettkampf läuft auf der Rennstrecke &quot;%1&quot;, gewählt ist die Rennstrecke &quot;%2&quot;.</source>
        <translation>The tournament runs on the raceway &quot;%1&quot;, the raceway chosen is &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Um ihn stattdessen dort fortzusetzen, wo er steht: &quot;Nein&quot; wählen, unter &quot;Daten verwalten&quot; im Menü &quot;Programm&quot; auf der Seite &quot;Rennstrecken&quot; die Rennstrecke &quot;%1&quot; mit &quot;Benutzen&quot; wählen und den Wettkampf erneut starten.</source>
        <translation>To go on with it there, where it stands, instead: choose &quot;No&quot;, choose the raceway &quot;%1&quot; with &quot;Use&quot; on the &quot;Raceways&quot; page under &quot;Data Management&quot; in the &quot;Program&quot; menu, and start the tournament again.</translation>
    </message>
    <message>
        <source>Die Rennstrecke, auf der der Wettkampf gestartet wurde, gibt es auf diesem PC nicht oder mehrfach.</source>
        <translation>The raceway the tournament was started on is stored on this PC not at all or more than once.</translation>
    </message>
    <message>
        <source>Um ihn stattdessen fortzusetzen, wo er steht: &quot;Nein&quot; wählen, unter &quot;Daten verwalten&quot; im Menü &quot;Programm&quot; der Rennstrecke, auf der er lief, mit &quot;Bearbeiten&quot; den Namen geben, den seine Datei ihr gibt, und jeder anderen dieses Namens einen anderen, und ihn erneut aus der Datei laden.</source>
        <translation>To go on with it where it stands instead: choose &quot;No&quot;, under &quot;Data Management&quot; in the &quot;Program&quot; menu give the raceway it ran on the name its file gives it with &quot;Edit&quot;, and every other one of that name another, and load it from the file again.</translation>
    </message>
    <message>
        <source>Die Rennstrecke &quot;%1&quot;, auf der der Wettkampf gestartet wurde, gibt es auf diesem PC nicht oder mehrfach.</source>
        <translation>The raceway &quot;%1&quot; the tournament was started on is stored on this PC not at all or more than once.</translation>
    </message>
    <message>
        <source>Um ihn stattdessen fortzusetzen, wo er steht: &quot;Nein&quot; wählen, unter &quot;Daten verwalten&quot; im Menü &quot;Programm&quot; der Rennstrecke, auf der er lief, mit &quot;Bearbeiten&quot; den Namen &quot;%1&quot; geben und jeder anderen dieses Namens einen anderen, und ihn erneut aus seiner Datei laden.</source>
        <translation>To go on with it where it stands instead: choose &quot;No&quot;, under &quot;Data Management&quot; in the &quot;Program&quot; menu give the raceway it ran on the name &quot;%1&quot; with &quot;Edit&quot;, and every other one of that name another, and load it from its file again.</translation>
    </message>
    <message>
        <source>Auf der Rennstrecke &quot;%1&quot; werden seine Läufe neu geplant; gefahren ist noch keiner.</source>
        <translation>On the raceway &quot;%1&quot; its heats are planned anew; none has been run yet.</translation>
    </message>
    <message numerus="yes">
        <source>Auf der Rennstrecke &quot;%1&quot; werden seine Läufe neu geplant: Die %n schon gefahrenen Läufe werden dann noch einmal gefahren.</source>
        <translation>
            <numerusform>On the raceway &quot;%1&quot; its heats are planned anew: the %n heat run already is then run again.</numerusform>
            <numerusform>On the raceway &quot;%1&quot; its heats are planned anew: the %n heats run already are then run again.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sollen seine Läufe auf der Rennstrecke &quot;%1&quot; neu geplant werden?</source>
        <translation>Shall its heats be planned anew on the raceway &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Die Läufe des Wettkampfs werden nicht neu geplant: Er ließ sich mit seinen gefahrenen Läufen nicht in die Datei %1 schreiben (%2), und diese gingen sonst verloren. Bitte ihn zuerst mit &quot;Wettkampf speichern&quot; sichern.</source>
        <translation>The tournament's heats are not planned anew: it could not be written with its heats run to the file %1 (%2), and these would be lost otherwise. Please save it first with &quot;Save Tournament&quot;.</translation>
    </message>
    <message>
        <source>Vor dem neuen Planen seiner Läufe wurde der Wettkampf mit seinen gefahrenen Läufen in die Datei %1 geschrieben, aus der ihn &quot;Wettkampf laden&quot; im Menü &quot;Wettkampf&quot; wieder lädt.</source>
        <translation>Before its heats were planned anew, the tournament was written with its heats run to the file %1, from which &quot;Load Tournament&quot; in the &quot;Tournament&quot; menu loads it again.</translation>
    </message>
    <message>
        <source>Wettkampf starten</source>
        <translation>Start tournament</translation>
    </message>
    <message>
        <source>Für diesen Wettkampf lassen sich keine Läufe planen: Es sind keine Teilnehmer eingetragen, oder Rennstrecke und Wechselreihenfolge lassen keine Spur frei. Bitte die Wettkampfkonfiguration prüfen.</source>
        <translation>No heats can be planned for this tournament: there are no participants, or the raceway and the shift order leave no lane. Please check the tournament configuration.</translation>
    </message>
    <message>
        <source>Wettkampf speichern</source>
        <translation>Save tournament</translation>
    </message>
    <message>
        <source>Der Wettkampf konnte nicht in die Datei %1 geschrieben werden: %2.</source>
        <translation>The tournament could not be written to the file %1: %2.</translation>
    </message>
    <message>
        <source>Wettkampf laden</source>
        <translation>Load tournament</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geöffnet werden.</source>
        <translation>The file %1 could not be opened.</translation>
    </message>
    <message>
        <source>Die Datei %1 enthält keinen Wettkampf. Der bisherige Wettkampf bleibt erhalten.</source>
        <translation>The file %1 holds no tournament. The current tournament is kept.</translation>
    </message>
    <message>
        <source>Der Wettkampf in der Datei %1 wird nicht geladen: Seine Fahrer und Fahrzeuge ließen sich auf diesem PC nicht speichern. Der bisherige Wettkampf bleibt erhalten.</source>
        <translation>The tournament in the file %1 is not loaded: its drivers and cars could not be stored on this PC. The current tournament is kept.</translation>
    </message>
    <message>
        <source>Der Wettkampf &quot;%1&quot; in der Datei %2 gehört zur Meisterschaft &quot;%3&quot;, doch unter ihrer Nummer ist auf diesem PC die Meisterschaft &quot;%4&quot; gespeichert. Das kann sie sein, umbenannt, aber auch eine andere, die eine Kopie der Datenbank unter derselben Nummer angelegt hat. Gehört er zur Meisterschaft &quot;%4&quot;? Nur dann zählt er in ihrer Wertung.</source>
        <translation>The tournament &quot;%1&quot; in the file %2 belongs to the championship &quot;%3&quot;, but the championship stored under its number on this PC is &quot;%4&quot;. That may be it, renamed, but also another one that a copy of the database created under the same number. Does it belong to the championship &quot;%4&quot;? Only then does it count in its standings.</translation>
    </message>
    <message>
        <source>Der Wettkampf &quot;%1&quot; in der Datei %2 gehört zu einer Meisterschaft, doch die Datei sagt nicht, ob zu einer dieses PCs oder eines anderen. Gehört er zur Meisterschaft &quot;%3&quot; dieses PCs? Nur dann zählt er in ihrer Wertung.</source>
        <translation>The tournament &quot;%1&quot; in the file %2 belongs to a championship, but the file does not say whether to one of this PC or of another. Does it belong to this PC's championship &quot;%3&quot;? Only then does it count in its standings.</translation>
    </message>
    <message>
        <source>Die Rennstrecke &quot;%1&quot; des Wettkampfs in der Datei %2 heißt auf diesem PC anders: Unter ihrer Nummer ist die Rennstrecke &quot;%3&quot; gespeichert. Das kann sie sein, umbenannt, aber auch eine andere, die eine Kopie der Datenbank unter derselben Nummer angelegt hat. Ist &quot;%3&quot; die Rennstrecke, auf der er lief? Nur dann geht der Wettkampf auf ihr weiter, wo er steht.</source>
        <translation>The raceway &quot;%1&quot; of the tournament in the file %2 has another name on this PC: the raceway stored under its number is &quot;%3&quot;. That may be it, renamed, but also another one that a copy of the database created under the same number. Is &quot;%3&quot; the raceway it ran on? Only then does the tournament go on on it where it stands.</translation>
    </message>
    <message>
        <source>Die Rennstrecke &quot;%1&quot; des Wettkampfs in der Datei %2 gibt es auf diesem PC nicht, doch die Datei sagt nicht, ob sie von diesem PC ist oder von einem anderen. Ist sie die Rennstrecke &quot;%3&quot; dieses PCs, die unter derselben Nummer gespeichert ist? Nur dann geht der Wettkampf auf ihr weiter, wo er steht.</source>
        <translation>The raceway &quot;%1&quot; of the tournament in the file %2 is not stored on this PC, but the file does not say whether it is of this PC or of another. Is it this PC's raceway &quot;%3&quot;, stored under the same number? Only then does the tournament go on on it where it stands.</translation>
    </message>
    <message>
        <source>Der bisherige Wettkampf &quot;%1&quot; wurde mit seinen gefahrenen Läufen in die Datei %2 geschrieben, aus der ihn &quot;Wettkampf laden&quot; im Menü &quot;Wettkampf&quot; wieder lädt.</source>
        <translation>The previous tournament &quot;%1&quot; was written with its heats run to the file %2, from which &quot;Load Tournament&quot; in the &quot;Tournament&quot; menu loads it again.</translation>
    </message>
    <message>
        <source>Der Wettkampf in der Datei %1 wird nicht geladen: Der bisherige Wettkampf &quot;%2&quot; ließ sich mit seinen gefahrenen Läufen nicht in die Datei %3 schreiben (%4) und ginge sonst verloren. Bitte ihn zuerst mit &quot;Wettkampf speichern&quot; sichern.</source>
        <translation>The tournament in the file %1 is not loaded: the previous tournament &quot;%2&quot; could not be written with its heats run to the file %3 (%4) and would be lost otherwise. Please save it first with &quot;Save Tournament&quot;.</translation>
    </message>
    <message>
        <source>Er bleibt in der Datenbank %1 gespeichert, wie er ist; der Wettkampf, den Sie jetzt bearbeiten, wird getrennt davon gespeichert. Diese Meldung erscheint erst wieder, wenn er sich ändert.</source>
        <translation>It stays stored in the database %1 as it is; the tournament you work on now is stored apart from it. This message appears again only once it changes.</translation>
    </message>
    <message>
        <source>Neben dem geladenen Wettkampf ist der Wettkampf &quot;%1&quot; gespeichert: %2, %3.</source>
        <translation>Besides the tournament loaded, the tournament &quot;%1&quot; is stored: %2, %3.</translation>
    </message>
    <message>
        <source>Weiterer Wettkampf gespeichert</source>
        <translation>Another tournament stored</translation>
    </message>
    <message>
        <source>Die Datei %1, aus der er sich laden ließe, konnte nicht geschrieben werden (%2); der nächste Programmstart versucht es wieder.</source>
        <translation>The file %1 to load it from could not be written (%2); the next program start tries again.</translation>
    </message>
    <message>
        <source>Er wurde in die Datei %1 geschrieben, aus der ihn &quot;Wettkampf laden&quot; im Menü &quot;Wettkampf&quot; lädt. Diese Meldung erscheint nur einmal.</source>
        <translation>It was written to the file %1, from which &quot;Load Tournament&quot; in the &quot;Tournament&quot; menu loads it. This message appears only once.</translation>
    </message>
    <message>
        <source>Weitere Wettkämpfe gespeichert</source>
        <translation>Other tournaments stored</translation>
    </message>
    <message>
        <source>Neben dem geladenen Wettkampf sind %1 weitere Wettkämpfe gespeichert.</source>
        <translation>Besides the tournament loaded, %1 other tournaments are stored.</translation>
    </message>
    <message>
        <source>Jeder wurde in eine Datei im Ordner %1 geschrieben, aus der ihn &quot;Wettkampf laden&quot; im Menü &quot;Wettkampf&quot; lädt; die Details nennen die Dateien. Diese Meldung erscheint nur einmal.</source>
        <translation>Each was written to a file in the folder %1, from which &quot;Load Tournament&quot; in the &quot;Tournament&quot; menu loads it; the details name the files. This message appears only once.</translation>
    </message>
    <message>
        <source>Nicht jede Datei im Ordner %1, aus der sie sich laden ließen, konnte geschrieben werden; die Details nennen die Dateien. Der nächste Programmstart versucht es wieder.</source>
        <translation>Not every file in the folder %1 to load them from could be written; the details name the files. The next program start tries again.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2, %3.</source>
        <translation>&quot;%1&quot;: %2, %3.</translation>
    </message>
    <message>
        <source>Datei %1</source>
        <translation>File %1</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden: %2.</source>
        <translation>The file %1 could not be written: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n Teilnehmer</source>
        <translation>
            <numerusform>%n participant</numerusform>
            <numerusform>%n participants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 von %n Läufen gefahren</source>
        <translation>
            <numerusform>%1 of %n heat run</numerusform>
            <numerusform>%1 of %n heats run</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ComplexWizard</name>
    <message>
        <source>Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&lt; &amp;Zurück</source>
        <translation>&lt; &amp;Back</translation>
    </message>
    <message>
        <source>Weiter &gt;</source>
        <translation>&amp;Next &gt;</translation>
    </message>
    <message>
        <source>&amp;Fertigstellen</source>
        <translation>&amp;Finish</translation>
    </message>
</context>
<context>
    <name>CPortStatusWidget</name>
    <message>
        <source>Ermitteln</source>
        <translation>Detect</translation>
    </message>
</context>
<context>
    <name>CRacewayWizard</name>
    <message>
        <source>Rennstrecken Wizard</source>
        <translation>Raceway wizard</translation>
    </message>
    <message>
        <source>Spur %1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <source>Spuren ohne Rundensensor</source>
        <translation>Slots without lap sensor</translation>
    </message>
    <message>
        <source>Für %1 ist kein Rundensensor eingerichtet: dort wird keine Runde gezählt. Mit &quot;Zurück&quot; lässt er sich noch erfassen.</source>
        <translation>No lap sensor is set up for %1: no lap is counted there. &quot;Back&quot; leaves time to capture it.</translation>
    </message>
    <message>
        <source>&amp;Zurück</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>&amp;Trotzdem fertigstellen</source>
        <translation>&amp;Finish anyway</translation>
    </message>
</context>
<context>
    <name>CRwWizardStartPage</name>
    <message>
        <source>&lt;b&gt;Name und Anzahl der Slots&lt;/b&gt;</source>
        <translation>&lt;b&gt;Name and number of slots&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Bitte den Namen der Rennstrecke (maximal 32 Zeichen), die Anzahl der Slots (1-8) und den Maßstab (optional, 0 = kein Maßstab) eingeben.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Please enter the name of the raceway (at most 32 characters), the number of slots (1-8) and the scale (optional, 0 = no scale).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Name der Rennstrecke: </source>
        <translation>Name of the raceway: </translation>
    </message>
    <message>
        <source>Anzahl der Slots: </source>
        <translation>Number of slots: </translation>
    </message>
    <message>
        <source>Maßstab (optional): &lt;b&gt;1/&lt;/b&gt;</source>
        <translation>Scale (optional): &lt;b&gt;1/&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>CRwWizardOpenPage</name>
    <message>
        <source>&lt;b&gt;Zustand &quot;offen&quot; eingeben&lt;/b&gt;</source>
        <translation>&lt;b&gt;Configure &quot;open&quot; state&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Bitte versetzen Sie die Impulsfahrbahn und alle anderen Sensoren (z.B. Chaostaste falls vorhanden) in den Zustand &quot;offen&quot; und drücken Sie die Schaltfläche &quot;Ermitteln&quot;.</source>
        <translation>Please put the lap sensors and all other sensors (e.g. the chaos button, if present) into the &quot;open&quot; state and press the &quot;Detect&quot; button.</translation>
    </message>
    <message>
        <source>Zustand &quot;offen&quot;:</source>
        <translation>&quot;Open&quot; state:</translation>
    </message>
</context>
<context>
    <name>CRwWizardIoInterfacePage</name>
    <message>
        <source>IO-Warrior24</source>
        <translation>IO-Warrior24</translation>
    </message>
    <message>
        <source>IO-Warrior40</source>
        <translation>IO-Warrior40</translation>
    </message>
    <message>
        <source>IO-Warrior56</source>
        <translation>IO-Warrior56</translation>
    </message>
    <message>
        <source>IO-Warrior28</source>
        <translation>IO-Warrior28</translation>
    </message>
    <message>
        <source>IO-Warrior100</source>
        <translation>IO-Warrior100</translation>
    </message>
    <message>
        <source>RaceControl</source>
        <translation>RaceControl</translation>
    </message>
    <message>
        <source>RaceCoordinator</source>
        <translation>RaceCoordinator</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Die RaceCoordinator Arduino Hardware wird über eine virtuelle serielle Schnittstelle verbunden.</source>
        <translation>The RaceCoordinator Arduino hardware is connected through a virtual serial port.</translation>
    </message>
    <message>
        <source>Es werden bis zu vier RaceControl Geräte unterstützt. &lt;br&gt;Bitte wählen Sie die seriellen Schnittstellen für Ihre RaceControl &lt;br&gt;Hardware.                                                 Starten Sie mit dem ersten Gerät. Für die nicht &lt;br&gt;vorhandenen Geräte wählen Sie bitte &quot;nicht vorhanden&quot; aus.</source>
        <translation>Up to four RaceControl devices are supported. &lt;br&gt;Please choose the serial ports of your RaceControl &lt;br&gt;hardware. Start with the first device. For devices that are not &lt;br&gt;present please choose &quot;not present&quot;.</translation>
    </message>
    <message>
        <source>Anschluss: </source>
        <translation>Port: </translation>
    </message>
    <message>
        <source>Sensoren 1 und 2 vertauschen</source>
        <translation>Swap sensors 1 and 2</translation>
    </message>
    <message>
        <source>Sensoren 3 und 4 vertauschen</source>
        <translation>Swap sensors 3 and 4</translation>
    </message>
    <message>
        <source>Empfindlichkeit: </source>
        <translation>Sensitivity: </translation>
    </message>
    <message>
        <source>Verzögerung: </source>
        <translation>Delay: </translation>
    </message>
    <message>
        <source>Nachlauf: </source>
        <translation>Post delay: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Hardware Interface konfigurieren&lt;/b&gt;</source>
        <translation>&lt;b&gt;Configure hardware interface&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Bitte wählen Sie die Hardware Schnittstelle über welche Ihre Bahn mit dem Computer verbunden ist und geben Sie ggf. die notwendigen Konfigurationsdaten an.</source>
        <translation>Please choose the hardware interface through which your raceway is connected to the computer and enter the configuration data it needs, if any.</translation>
    </message>
    <message>
        <source>Hardware Schnittstelle:</source>
        <translation>Hardware interface:</translation>
    </message>
    <message>
        <source>Parallel Port</source>
        <translation>Parallel Port</translation>
    </message>
    <message>
        <source>Carrera CU</source>
        <translation>Carrera CU</translation>
    </message>
    <message>
        <source>L&amp;T AT2560</source>
        <translation>L&amp;T AT2560</translation>
    </message>
    <message>
        <source>Data Register</source>
        <translation>Data Register</translation>
    </message>
    <message>
        <source>Status Register</source>
        <translation>Status Register</translation>
    </message>
    <message>
        <source>Control Register</source>
        <translation>Control Register</translation>
    </message>
    <message>
        <source>Port Adresse:</source>
        <translation>Port address:</translation>
    </message>
    <message>
        <source>Register für Sensoren:</source>
        <translation>Register for sensors:</translation>
    </message>
    <message>
        <source>Register für Ausgänge:</source>
        <translation>Register for outputs:</translation>
    </message>
    <message>
        <source>Der Parallel Port ist auf diesem System das Gerät /dev/parport0 (Kernelmodul ppdev). Benutzen darf es, wer zur Gruppe &quot;lp&quot; gehört: &lt;i&gt;sudo adduser &amp;lt;Benutzer&amp;gt; lp&lt;/i&gt;, danach neu anmelden. Die Port Adresse steht in /proc/sys/dev/parport/parport0/base-addr, meist 0x378.&lt;br&gt;Der Parallel Port wird über drei Register angesteuert. Alle relevanten Port Pins sind in diesen drei Registern repräsentiert. Die Zuordnung ist folgende:&lt;ul&gt;&lt;li&gt;Data Register - Pin 2 bis Pin 9&lt;/li&gt;&lt;li&gt;Status Register - Pin 10 bis Pin 13 und Pin 15&lt;/li&gt;&lt;li&gt;Control Register - Pins 1, 14, 16 und 17&lt;/li&gt;&lt;/ul&gt;Die Ausgabe von Signalen (z.B. Ampel Ansteuerung) erfolgt grundsätzlich über das Data Register.</source>
        <translation>On this system the parallel port is the device /dev/parport0 (kernel module ppdev). Members of the group &quot;lp&quot; may use it: &lt;i&gt;sudo adduser &amp;lt;user&amp;gt; lp&lt;/i&gt;, then log in again. The port address is in /proc/sys/dev/parport/parport0/base-addr, usually 0x378.&lt;br&gt;The parallel port is driven through three registers. All relevant port pins are represented in these three registers. They are assigned as follows: &lt;ul&gt;&lt;li&gt;Data Register - pin 2 to pin 9&lt;/li&gt;&lt;li&gt;Status Register - pin 10 to pin 13 and pin 15&lt;/li&gt;&lt;li&gt;Control Register - pins 1, 14, 16 and 17&lt;/li&gt;&lt;/ul&gt;Signals (e.g. for the start lights) are always put out through the Data Register.</translation>
    </message>
    <message>
        <source>Serielle Schnittstelle</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>Zur Verbindung mit einer Carrera Control Unit wird ein Datenkabel benötigt, welches die Verbindung mittels serieller Schnittstelle herstellt.</source>
        <translation>A Carrera Control Unit is connected through a data cable that uses a serial port.</translation>
    </message>
    <message>
        <source>Die Light &amp; Time AT2560 Hardware wird über eine virtuelle serielle Schnittstelle verbunden.</source>
        <translation>The Light &amp; Time AT2560 hardware is connected through a virtual serial port.</translation>
    </message>
</context>
<context>
    <name>CRwWizardAvailableFeaturesPage</name>
    <message>
        <source>Chaostaste vorhanden</source>
        <translation>Chaos button available</translation>
    </message>
    <message>
        <source>Externes Signal für Chaosphase vorhanden</source>
        <translation>External signal for chaos phase available</translation>
    </message>
    <message>
        <source>Externes Signal für Rennende vorhanden</source>
        <translation>External signal for race end available</translation>
    </message>
    <message>
        <source>Bahnstromabschaltung vorhanden</source>
        <translation>Slot power control available</translation>
    </message>
    <message>
        <source>Externe Startampel vorhanden</source>
        <translation>External start lights available</translation>
    </message>
    <message>
        <source>Separate Start- und Zielsensoren (z.B. Dragstrip oder Bergrennstrecke)</source>
        <translation>Separate start and finish sensors (e.g. drag strip or hill climb)</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Die ganze Bahn wird als ein Sektor betrachtet der zwischen Start und Ziel liegt.</source>
        <translation>The whole track is one sector between start and finish.</translation>
    </message>
    <message>
        <source>Ein Sektorsensor (zwei Sektoren)</source>
        <translation>One sector sensor (two sectors)</translation>
    </message>
    <message>
        <source>Die Bahn ist in zwei Sektoren unterteilt.&lt;br&gt;Sektor 1: Start -&gt; Sektorsensor&lt;br&gt;Sektor 2: Sektorsensor -&gt; Ziel</source>
        <translation>The track is divided into two sectors.&lt;br&gt;Sector 1: start -&gt; sector sensor&lt;br&gt;Sector 2: sector sensor -&gt; finish</translation>
    </message>
    <message>
        <source>Zwei Sektorsensoren (drei Sektoren)</source>
        <translation>Two sector sensors (three sectors)</translation>
    </message>
    <message>
        <source>Die Bahn ist in drei Sektoren unterteilt.&lt;br&gt;Sektor 1: Start -&gt; Sektorsensor 1&lt;br&gt;Sektor 2: Sektorsensor 1 -&gt; Sektorsensor 2&lt;br&gt;Sektor 3: Sektorsensor 2 -&gt; Ziel</source>
        <translation>The track is divided into three sectors.&lt;br&gt;Sector 1: start -&gt; sector sensor 1&lt;br&gt;Sector 2: sector sensor 1 -&gt; sector sensor 2&lt;br&gt;Sector 3: sector sensor 2 -&gt; finish</translation>
    </message>
    <message>
        <source>Die Bahn hat keine separaten Sensoren für die Tankfunktion.&lt;BR&gt; In diesem Fall kann die Tankfunktion nur mit dem Start/Ziel Sensor genutzt werden.</source>
        <translation>The track has no separate sensors for refuelling.&lt;BR&gt; Refuelling can then only use the start/finish sensor.</translation>
    </message>
    <message>
        <source>ein Tanksensor</source>
        <translation>one refuel sensor</translation>
    </message>
    <message>
        <source>Die Bahn besitzt einen separaten Tanksensor je Spur.&lt;BR&gt; Solange der Sensor aktiv ist wird getankt. Wird der Sensor inaktiv endet der Tankvorgang.</source>
        <translation>The track has a separate refuel sensor per slot.&lt;BR&gt; The car refuels while the sensor is active; refuelling ends when the sensor turns inactive.</translation>
    </message>
    <message>
        <source>Zone mit Start/Ziel als Beginnsensor und Endesensor</source>
        <translation>Zone with start/finish as begin sensor and an end sensor</translation>
    </message>
    <message>
        <source>Jede Spur hat eine Tankzone nach dem Start/Ziel Sensor.&lt;BR&gt; Der Tankvorgang startet wenn der Start/Ziel Sensor detektiert wurde und endet, wenn der Endesensor detektiert wurde.</source>
        <translation>Each slot has a refuel zone after the start/finish sensor.&lt;BR&gt; Refuelling starts when the start/finish sensor detects the car and ends when the end sensor detects it.</translation>
    </message>
    <message>
        <source>Zone mit Beginnsensor und Start/Ziel als Endesensor</source>
        <translation>Zone with a begin sensor and start/finish as end sensor</translation>
    </message>
    <message>
        <source>Jede Spur hat eine Tankzone vor dem Start/Ziel Sensor.&lt;BR&gt; Der Tankvorgang startet wenn der Beginnsensor detektiert wurde und endet, wenn der Start/Ziel Sensor detektiert wurde.</source>
        <translation>Each slot has a refuel zone before the start/finish sensor.&lt;BR&gt; Refuelling starts when the begin sensor detects the car and ends when the start/finish sensor detects it.</translation>
    </message>
    <message>
        <source>Zone mit Beginn- und Endesensor</source>
        <translation>Zone with begin and end sensors</translation>
    </message>
    <message>
        <source>Jede Spur hat eine Tankzone mit separaten Sensoren für den Beginn und das Ende der Zone.&lt;BR&gt; Der Tankvorgang startet wenn der Beginnsensor detektiert wurde und endet, wenn der Endesensor detektiert wurde.</source>
        <translation>Each slot has a refuel zone with separate sensors for its begin and its end.&lt;BR&gt; Refuelling starts when the begin sensor detects the car and ends when the end sensor detects it.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Zusatzfunktionen&lt;/b&gt;</source>
        <translation>&lt;b&gt;Additional features&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Bitte auswählen welche Zusatzfunktionen an der Bahn vorhanden sind und angesteuert werden sollen.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Please select which additional features the raceway has and which are to be controlled.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sektorensensoren je Spur:</source>
        <translation>Sector sensors per slot:</translation>
    </message>
    <message>
        <source>Tanksensoren je Spur:</source>
        <translation>Refuel sensors per slot:</translation>
    </message>
</context>
<context>
    <name>CRwWizardDebounceTimePage</name>
    <message>
        <source>&lt;b&gt;Minimale und maximale Rundenzeiten angeben&lt;/b&gt;</source>
        <translation>&lt;b&gt;Configure minimum and maximum lap times&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Bitte geben Sie die minimal und maximal möglichen Rundenzeiten in ms an. Rundenzeiten die kleiner sind als die minimale Rundenzeit, werden als Fehlmessung interpretiert und verworfen. Für Rundenzeiten die größer sind als die maximale Rundenzeit, kann konfiguriert werden ob die Runde ebenfalls verworfen werden soll oder, ob automatisch Chaos ausgelöst werden soll.&lt;/p&gt;&lt;p&gt;Der Wert für die minimale Rundenzeit sollte deutlich unter der bisherigen schnellsten Runde mit dem schnellsten Fahrzeug gewählt werden. Sind z.B. bisher bestenfalls Zeiten knapp über 6s gefahren worden, wären 5800ms ein guter Wert.&lt;/p&gt;&lt;p&gt;Der Wert für die maximale gültige Rundenzeit sollte größer sein als eine wirklich schlecht gefahrene Runde, aber ohne den Slot verlassen zu haben. Wird die maximale gültige Rundenzeit auf den Wert 0 konfiguriert, dann findet keine Überwachung der maximalen Rundenzeit statt.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Please enter the minimum and maximum lap times in ms. Lap times shorter than the minimum lap time are taken as false readings and discarded. For lap times longer than the maximum lap time, the race settings say whether the lap is discarded as well or a chaos phase is triggered.&lt;/p&gt;&lt;p&gt;Choose the minimum lap time well below the fastest lap driven so far with the fastest car. If, for example, the best laps so far took just over 6 s, 5800 ms would be a good value.&lt;/p&gt;&lt;p&gt;The maximum valid lap time should be longer than a really badly driven lap without leaving the slot. A maximum valid lap time of 0 switches the maximum lap time check off.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Minimale gültige Rundenzeit:</source>
        <translation>Minimum valid lap time:</translation>
    </message>
    <message>
        <source>Maximale gültige Rundenzeit:</source>
        <translation>Maximum valid lap time:</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
</context>
<context>
    <name>CRwWizardFinishPage</name>
    <message>
        <source>&lt;b&gt;Fertigstellen&lt;/b&gt;</source>
        <translation>&lt;b&gt;Finish&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Sie haben nun alle erforderlichen Daten zum Erstellen einer neuen Rennstrecke eingegeben. Drücken Sie jetzt &quot;Fertigstellen&quot; um die Rennstrecke mit den von Ihnen gemachten Einstellungen zu speichern.</source>
        <translation>You have now entered all the data needed for the setup of the raceway. Please press &quot;Finish&quot; now to store the settings for this raceway.</translation>
    </message>
</context>
<context>
    <name>CTempovikMainDialog</name>
    <message>
        <source>Rennen nicht gestartet</source>
        <translation>Race not started</translation>
    </message>
    <message>
        <source>Diese Fahrer und Fahrzeuge sind nicht mehr gespeichert. Ihre Spuren fahren nun ohne sie (&quot;---&quot;): Ein neuer Start beginnt das Rennen so, unter &quot;Teilnehmer konfigurieren&quot; lassen sich andere wählen.</source>
        <translation>These drivers and cars are no longer stored. Their lanes now race without them (&quot;---&quot;): start again to race so, or choose others under &quot;Configure Participants&quot;.</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <source>Ilvo&apos;s Tempovik</source>
        <translation>Ilvo&apos;s lap counter</translation>
    </message>
    <message>
        <source>Rennen &amp;starten</source>
        <translation>&amp;Start Race</translation>
    </message>
    <message>
        <source>Ein Rennen starten oder anhalten</source>
        <translation>Start or stop a race</translation>
    </message>
    <message>
        <source>Rennen &amp;pausieren</source>
        <translation>&amp;Pause Race</translation>
    </message>
    <message>
        <source>Ein laufendes Rennen pausieren</source>
        <translation>Pause the ongoing race</translation>
    </message>
    <message>
        <source>Rennen sp&amp;eichern</source>
        <translation>Stor&amp;e Race</translation>
    </message>
    <message>
        <source>Das abgeschlossene Rennen abspeichern</source>
        <translation>Store the finished race</translation>
    </message>
    <message>
        <source>&amp;Zusammenfassung anzeigen</source>
        <translation>Show Summar&amp;y</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Daten des abgeschlossenen Rennens anzeigen</source>
        <translation>Show the data of the last race</translation>
    </message>
    <message>
        <source>Rennen &amp;konfigurieren</source>
        <translation>Configure Race</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Einstellungen für ein Rennen vornehmen</source>
        <translation>Configure settings for a race</translation>
    </message>
    <message>
        <source>&amp;Teilnehmer konfigurieren</source>
        <translation>Configure Par&amp;ticipants</translation>
    </message>
    <message>
        <source>Rennteilnehmer festlegen</source>
        <translation>Define the race participants</translation>
    </message>
    <message>
        <source>&amp;Wettkampf erstellen</source>
        <translation>&amp;Create Tournament</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Einen Wettkampf anlegen und konfigurieren</source>
        <translation>Create and configure a tournament</translation>
    </message>
    <message>
        <source>Wettkampf starten</source>
        <translation>Start Tournament</translation>
    </message>
    <message>
        <source>Ctrl+ALT+S</source>
        <translation>Ctrl+Alt+T</translation>
    </message>
    <message>
        <source>Den Wettkampf starten oder anhalten</source>
        <translation>Start or stop the tournament</translation>
    </message>
    <message>
        <source>&amp;Ergebnisse anzeigen</source>
        <translation>Show R&amp;esults</translation>
    </message>
    <message>
        <source>Ergebnisse des Wettkampfes anzeigen</source>
        <translation>Show results of the tournament</translation>
    </message>
    <message>
        <source>&amp;Läufe anzeigen</source>
        <translation>Show Heats</translation>
    </message>
    <message>
        <source>Übersicht der geplanten Läufe des Wettkampfes anzeigen</source>
        <translation>Show an overview of the heats planned for the tournament</translation>
    </message>
    <message>
        <source>Wettkampf speichern</source>
        <translation>Save Tournament</translation>
    </message>
    <message>
        <source>Den aktuellen Wettkampf abspeichern</source>
        <translation>Save the current tournament</translation>
    </message>
    <message>
        <source>Wettkampf laden</source>
        <translation>Load Tournament</translation>
    </message>
    <message>
        <source>Einen gespeicherten Wettkampf laden</source>
        <translation>Load a tournament from a file</translation>
    </message>
    <message>
        <source>Meisterschaften &amp;verwalten</source>
        <translation>&amp;Manage Championships</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Meisterschaften anlegen, ansehen und löschen</source>
        <translation>Create, view and delete championships</translation>
    </message>
    <message>
        <source>&amp;Grundeinstellungen</source>
        <translation>Settin&amp;gs</translation>
    </message>
    <message>
        <source>Grundeinstellungen vornehmen</source>
        <translation>Configure program settings</translation>
    </message>
    <message>
        <source>&amp;Daten verwalten</source>
        <translation>&amp;Data Management</translation>
    </message>
    <message>
        <source>Daten verwalten</source>
        <translation>Data management</translation>
    </message>
    <message>
        <source>&amp;Anzeige schnellste Runden</source>
        <translation>Show &amp;Fastest Laps</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Anschauen von schnellsten Runden</source>
        <translation>Show a dialog with the fastest lap times stored</translation>
    </message>
    <message>
        <source>Simu&amp;lator Modus</source>
        <translation>Simu&amp;lator Mode</translation>
    </message>
    <message>
        <source>Schaltet den Simulator Modus an/aus</source>
        <translation>Switch the simulator mode on and off</translation>
    </message>
    <message>
        <source>Client &amp;herunterfahren</source>
        <translation>S&amp;hut Down Client</translation>
    </message>
    <message>
        <source>Über Netzwerk verbundenen Anzeige Client herunterfahren</source>
        <translation>Shut down the display clients connected to this host via network</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Tempovik beenden</source>
        <translation>Exit this lap counter program</translation>
    </message>
    <message>
        <source>&amp;Über</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Infos über diesen Tempovik</source>
        <translation>Show about dialog for this program</translation>
    </message>
    <message>
        <source>&amp;Bedienungsanleitung</source>
        <translation>&amp;User Manual</translation>
    </message>
    <message>
        <source>Öffnet die Bedienungsanleitung</source>
        <translation>Opens the user manual with the default application for PDF viewing</translation>
    </message>
    <message>
        <source>Spur &amp;%1</source>
        <translation>Slot &amp;%1</translation>
    </message>
    <message>
        <source>Spannungsversorgung Spur %1 schalten</source>
        <translation>Switch power supply for slot %1</translation>
    </message>
    <message>
        <source>Alle Spuren an</source>
        <translation>All Slots On</translation>
    </message>
    <message>
        <source>Spannungsversorgung alle Spuren an</source>
        <translation>Power supply for all slots on</translation>
    </message>
    <message>
        <source>Alle Spuren aus</source>
        <translation>All Slots Off</translation>
    </message>
    <message>
        <source>Spannungsversorgung alle Spuren aus</source>
        <translation>Power supply for all slots off</translation>
    </message>
    <message>
        <source>Einzel&amp;rennen</source>
        <translation>Single &amp;Race</translation>
    </message>
    <message>
        <source>Spurstr&amp;om</source>
        <translation>Slo&amp;t Power</translation>
    </message>
    <message>
        <source>&amp;Wettkampf</source>
        <translation>&amp;Tournament</translation>
    </message>
    <message>
        <source>&amp;Meisterschaft</source>
        <translation>&amp;Championship</translation>
    </message>
    <message>
        <source>&amp;Programm</source>
        <translation>&amp;Program</translation>
    </message>
    <message>
        <source>%1 (noch nicht verfügbar)</source>
        <translation>%1 (not available yet)</translation>
    </message>
    <message>
        <source>Spur &amp;%1 %2</source>
        <translation>Switch Slot &amp;%1 %2</translation>
    </message>
    <message>
        <source>ausschalten</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>einschalten</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Programm beenden?</source>
        <translation>Exit program?</translation>
    </message>
    <message>
        <source>Sind Sie sicher, dass Sie das Programm beenden möchten?</source>
        <translation>Are you sure that you want to exit the program?</translation>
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
        <source>Rennen beenden</source>
        <translation>Stop Race</translation>
    </message>
    <message>
        <source>Wettkampf anhalten</source>
        <translation>Stop Tournament</translation>
    </message>
    <message>
        <source>&amp;Pausiertes Rennen fortsetzen</source>
        <translation>Continue &amp;Paused Race</translation>
    </message>
    <message>
        <source>Fortfahren</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>Rennen abbrechen</source>
        <translation>Abort race</translation>
    </message>
    <message>
        <source>Training beendet</source>
        <translation>Training finished</translation>
    </message>
    <message>
        <source>Der Trainingslauf ist beendet. Möchtest Du ihn wiederholen oder mit dem Rennen fortfahren?</source>
        <translation>The training is finished. Do you want to repeat the training or do you want to continue with the race?</translation>
    </message>
    <message>
        <source>Qualifying beendet</source>
        <translation>Qualifying finished</translation>
    </message>
    <message>
        <source>Das Qualifying ist beendet. Möchtest Du es wiederholen oder mit dem Rennen fortfahren?</source>
        <translation>The qualifying is finished. Do you want to repeat the qualifying or do you want to continue with the race?</translation>
    </message>
    <message>
        <source>Die Datenbank ist nicht verfügbar: es wird nichts gespeichert.</source>
        <translation>The database is not available: nothing is stored.</translation>
    </message>
    <message>
        <source>Datenbank nicht verfügbar</source>
        <translation>Database not available</translation>
    </message>
    <message>
        <source>Das Rennen konnte nicht in der Datenbank gespeichert werden.</source>
        <translation>The race could not be stored in the database.</translation>
    </message>
    <message>
        <source>Rennen nicht gespeichert</source>
        <translation>Race not stored</translation>
    </message>
    <message>
        <source>Standard-Renneinstellungen nicht verwendet</source>
        <translation>Default race settings not used</translation>
    </message>
    <message>
        <source>Auch seine Ergebnisliste konnte nicht geschrieben werden (%1). Bitte speichern Sie sie jetzt mit &quot;Rennen speichern&quot; an einem anderen Ort.</source>
        <translation>Its result sheet could not be written either (%1). Please save it now elsewhere with &quot;Save race&quot;.</translation>
    </message>
    <message>
        <source>Seine Ergebnisliste steht in der Datei %1.</source>
        <translation>Its result sheet is in the file %1.</translation>
    </message>
    <message>
        <source>Return startet ein Rennen. Teilnehmer und Renneinstellungen im Menü &quot;Einzelrennen&quot;, Grundeinstellungen im Menü &quot;Programm&quot;.</source>
        <translation>Return starts a race. Participants and race settings are in the menu &quot;Single Race&quot;, the program settings in the menu &quot;Program&quot;.</translation>
    </message>
</context>
<context>
    <name>CPortOutputWidget</name>
    <message>
        <source> ---</source>
        <translation> ---</translation>
    </message>
    <message>
        <source>invers</source>
        <translation>invert</translation>
    </message>
</context>
<context>
    <name>CRwWizardChaosButtonPage</name>
    <message>
        <source>&lt;b&gt;Zustand &quot;Chaostaste gedrückt&quot; eingeben&lt;/b&gt;</source>
        <translation>&lt;b&gt;Enter &quot;chaos button pressed&quot; state&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Zustand &quot;Chaostaste gedrückt&quot;:</source>
        <translation>State &quot;chaos button pressed&quot;:</translation>
    </message>
    <message>
        <source>Bitte halten Sie jetzt die Chaostaste gedrückt und drücken Sie die Schaltfläche &quot;Ermitteln&quot;.</source>
        <translation>Please hold the chaos button down now and press the &quot;Detect&quot; button.</translation>
    </message>
    <message>
        <source>Pin für Chaostaste:</source>
        <translation>Pin for the chaos button:</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Eingang an Ihrem Light &amp; Time AT2560 an dem die Chaostaste angeschlossen ist.</source>
        <translation>Please select the input pin of your Light &amp; Time AT-2560 that the chaos button is connected to.</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Eingang an Ihrem RaceCoordinator Arduino an dem die Chaostaste angeschlossen ist.</source>
        <translation>Please select the input pin of your RaceCoordinator Arduino that the chaos button is connected to.</translation>
    </message>
</context>
<context>
    <name>CRwWizardSensorPage</name>
    <message>
        <source>Kein Gerät gefunden</source>
        <translation>No device found</translation>
    </message>
    <message>
        <source>%1 Der Wert wurde nicht ermittelt und bleibt, wie er war.</source>
        <translation>%1 The value was not detected and stays as it was.</translation>
    </message>
    <message>
        <source>Kein Parallelport gefunden: /dev/parport0 fehlt oder darf nicht benutzt werden (Gruppe &quot;lp&quot;).</source>
        <translation>No parallel port found: /dev/parport0 is missing or may not be used (group &quot;lp&quot;).</translation>
    </message>
    <message>
        <source>Keine RaceControl-Box verbunden.</source>
        <translation>No RaceControl box connected.</translation>
    </message>
    <message>
        <source>Kein IO-Warrior-Board gefunden.</source>
        <translation>No IO-Warrior board found.</translation>
    </message>
</context>
<context>
    <name>CRwWizardSlotPage</name>
    <message>
        <source>&lt;b&gt;Einstellungen Spur %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Configuration slot %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Zustand &quot;Spur %1 aktiviert&quot;:</source>
        <translation>Status &quot;slot %1 activated&quot;:</translation>
    </message>
    <message>
        <source>Bitte aktivieren Sie jetzt die Impulsfahrbahn für die Spur %1 und drücken Sie die Schaltfläche &quot;Ermitteln&quot; oder geben Sie den hexadezimalen Wert der den Zustand &quot;Spur %1 aktiviert&quot; repräsentiert in das Eingabefeld ein. Geben Sie bitte auch die Spurlänge in cm an (0 = keine Längenangabe). </source>
        <translation>Please activate now the sensor for slot %1 and press the &quot;Detect&quot; button. Please also enter the length in cm (0 equals &quot;no length&quot;) for slot %1.</translation>
    </message>
    <message>
        <source>Pin für Spur %1:</source>
        <translation>Pin for sensor slot %1:</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Eingang an Ihrem Light &amp; Time AT2560 an dem der Sensor für Spur %1 angeschlossen ist. Geben Sie bitte auch die Spurlänge in cm an (0 = keine Längenangabe). </source>
        <translation>Please select the input pin of your Light &amp; Time AT-2560 that the sensor for slot %1 is connected to. Please also enter the length in cm (0 equals &quot;no length&quot;) for slot %1.</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Eingang an Ihrem RaceCoordinator Arduino an dem der Sensor für Spur %1 angeschlossen ist. Geben Sie bitte auch die Spurlänge in cm an (0 = keine Längenangabe). </source>
        <translation>Please select the input pin of your RaceCoordinator Arduino that the sensor for slot %1 is connected to. Please also enter the length in cm (0 equals &quot;no length&quot;) for slot %1.</translation>
    </message>
    <message>
        <source>Spurlänge in cm:</source>
        <translation>Slot length in cm:</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
</context>
<context>
    <name>CRwWizardFuelSensorPage</name>
    <message>
        <source>&lt;b&gt;Tanksensor Spur %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Refuel sensor slot %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Zustand &quot;Tanksensor Spur %1 aktiviert&quot;:</source>
        <translation>Status &quot;refuel sensor slot %1 activated&quot;:</translation>
    </message>
    <message>
        <source>Bitte aktivieren Sie jetzt den Tanksensor für die Spur %1 und drücken Sie die Schaltfläche &quot;Ermitteln&quot; oder geben Sie den hexadezimalen Wert der den Zustand &quot;Tanksensor Spur %1 aktiviert&quot; repräsentiert in das Eingabefeld ein.</source>
        <translation>Please activate now the refuel sensor for slot %1 and press the button &quot;Detect&quot;.</translation>
    </message>
    <message>
        <source>Pin für Tanksensor Spur %1:</source>
        <translation>Pin refuel sensor slot %1:</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Eingang an Ihrem Light &amp; Time AT2560 an dem der Tanksensor für Spur %1 angeschlossen ist.</source>
        <translation>Please select the input pin of your Light &amp; Time AT-2560 that the refuel sensor for slot %1 is connected to.</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Eingang an Ihrem RaceCoordinator Arduino an dem der Tanksensor für Spur %1 angeschlossen ist.</source>
        <translation>Please select the input pin of your RaceCoordinator Arduino that the refuel sensor for slot %1 is connected to.</translation>
    </message>
</context>
<context>
    <name>CRwWizardFuelFinishedSensorPage</name>
    <message>
        <source>&lt;b&gt;Endesensor Tankzone Spur %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sensor for end of refuel zone slot %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Zustand &quot;Ende Tankzone Spur %1 aktiviert&quot;:</source>
        <translation>Status &quot;refuel end sensor slot %1 activated&quot;:</translation>
    </message>
    <message>
        <source>Bitte aktivieren Sie jetzt den Sensor der das Ende der Tankzone für die Spur %1 darstellt und drücken Sie die Schaltfläche &quot;Ermitteln&quot; oder geben Sie den hexadezimalen Wert der den Zustand &quot;Tankzonen Endesensor Spur %1 aktiviert&quot; repräsentiert in das Eingabefeld ein.</source>
        <translation>Please activate now the sensor that marks the end of the refuel zone for slot %1 and press the button &quot;Detect&quot;.</translation>
    </message>
    <message>
        <source>Pin für Ende Tankzone Spur %1:</source>
        <translation>Pin refuel zone end sensor slot %1:</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Eingang an Ihrem Light &amp; Time AT2560 der das Ende der Tankzone für die Spur %1 detektiert.</source>
        <translation>Please select the input pin of your Light &amp; Time AT-2560 that the refuel zone end sensor for slot %1 is connected to.</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Eingang an Ihrem RaceCoordinator Arduino der das Ende der Tankzone für die Spur %1 detektiert.</source>
        <translation>Please select the input pin of your RaceCoordinator Arduino that the refuel zone end sensor for slot %1 is connected to.</translation>
    </message>
</context>
<context>
    <name>CRwWizardSector2SensorPage</name>
    <message>
        <source>&lt;b&gt;Sektor zwei Beginnsensor Spur %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Begin sensor for sector two on slot %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Zustand &quot;Sektor 2 Beginnsensor Spur %1 aktiviert&quot;:</source>
        <translation>Status &quot;sector two begin sensor slot %1 activated&quot;:</translation>
    </message>
    <message>
        <source>Bitte aktivieren Sie jetzt den Sektorsensor der den Beginn des zweiten Sektors für die Spur %1 erkennen soll und drücken Sie die Schaltfläche &quot;Ermitteln&quot;.</source>
        <translation>Please activate now the sector begin sensor for sector two of slot %1 and press the button &quot;Detect&quot;.</translation>
    </message>
    <message>
        <source>Pin für Sektor 2 Beginnsensor Spur %1:</source>
        <translation>Pin sector 2 begin sensor slot %1:</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Eingang an Ihrem Light &amp; Time AT2560 für den Sektorsensor der den Beginn des zweiten Sektors für die Spur %1 detektiert.</source>
        <translation>Please select the input pin of your Light &amp; Time AT-2560 that the sector two begin sensor for slot %1 is connected to.</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Eingang an Ihrem RaceCoordinator Arduino für den Sektorsensor der den Beginn des zweiten Sektors für die Spur %1 detektiert.</source>
        <translation>Please select the input pin of your RaceCoordinator Arduino that the sector two begin sensor for slot %1 is connected to.</translation>
    </message>
</context>
<context>
    <name>CRwWizardSector3SensorPage</name>
    <message>
        <source>&lt;b&gt;Sektor drei Beginnsensor Spur %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Begin sensor for sector three on slot %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Zustand &quot;Sektor 3 Beginnsensor Spur %1 aktiviert&quot;:</source>
        <translation>Status &quot;sector three begin sensor slot %1 activated&quot;:</translation>
    </message>
    <message>
        <source>Bitte aktivieren Sie jetzt den Sektorsensor der den Beginn des dritten Sektors für die Spur %1 erkennen soll und drücken Sie die Schaltfläche &quot;Ermitteln&quot;.</source>
        <translation>Please activate now the sector begin sensor for sector three of slot %1 and press the button &quot;Detect&quot;.</translation>
    </message>
    <message>
        <source>Pin für Sektor 3 Beginnsensor Spur %1:</source>
        <translation>Pin sector 3 begin sensor slot %1:</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Eingang an Ihrem Light &amp; Time AT2560 für den Sektorsensor der den Beginn des dritten Sektors für die Spur %1 detektiert.</source>
        <translation>Please select the input pin of your Light &amp; Time AT-2560 that the sector three begin sensor for slot %1 is connected to.</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Eingang an Ihrem RaceCoordinator Arduino für den Sektorsensor der den Beginn des dritten Sektors für die Spur %1 detektiert.</source>
        <translation>Please select the input pin of your RaceCoordinator Arduino that the sector three begin sensor for slot %1 is connected to.</translation>
    </message>
</context>
<context>
    <name>CRwWizardEndSensorPage</name>
    <message>
        <source>&lt;b&gt;Rundenende Sensor Spur %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Lap finish sensor slot %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Zustand &quot;Rundenende Spur %1 aktiviert&quot;:</source>
        <translation>Status &quot;lap finish sensor slot %1 activated&quot;:</translation>
    </message>
    <message>
        <source>Bitte aktivieren Sie jetzt den Sensor der das Rundenende für die Spur %1 erkennen soll und drücken Sie die Schaltfläche &quot;Ermitteln&quot;.</source>
        <translation>Please activate now the sensor that marks the end of a lap for slot %1 and press the button &quot;Detect&quot;.</translation>
    </message>
    <message>
        <source>Pin für Rundenende Spur %1:</source>
        <translation>Pin lap end sensor slot %1:</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Eingang an Ihrem Light &amp; Time AT2560 der das Rundenende für die Spur %1 erkennen soll.</source>
        <translation>Please select the input pin of your Light &amp; Time AT-2560 that the lap end sensor for slot %1 is connected to.</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Eingang an Ihrem RaceCoordinator Arduino der das Rundenende für die Spur %1 erkennen soll.</source>
        <translation>Please select the input pin of your RaceCoordinator Arduino that the lap end sensor for slot %1 is connected to.</translation>
    </message>
</context>
<context>
    <name>CRwWizardChaosPhaseOutputPage</name>
    <message>
        <source>Signal(e) während Chaosphase:</source>
        <translation>Signal(s) chaos phase active:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Portpin für &quot;Signal während Chaosphase&quot; angeben&lt;/b&gt;</source>
        <translation>&lt;b&gt;Enter the port pin for signal &quot;chaos phase active&quot;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Anschluss über den eine aktive Chaosphase signalisiert werden soll. </source>
        <translation>Please select the output pin for signaling an active chaos phase.</translation>
    </message>
</context>
<context>
    <name>CRwWizardRaceEndOutputPage</name>
    <message>
        <source>Signal(e) bei Rennende:</source>
        <translation>Signal(s) at end of race:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Portpin für &quot;Signal bei Rennende&quot; angeben&lt;/b&gt;</source>
        <translation>&lt;b&gt;Port pin to signal &quot;race end&quot;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Anschluss über den das Ende eines Rennens signalisiert werden soll. Der Anschluss ist immer aktiv wenn kein Rennen läuft.</source>
        <translation>Please select the output pin for signaling the end of a race. This output is always activated when no race is running.</translation>
    </message>
</context>
<context>
    <name>CRwWizardPowerOffFeaturePage</name>
    <message>
        <source>&lt;b&gt;Portpin für &quot;Bahnstromabschaltung&quot; angeben&lt;/b&gt;</source>
        <translation>&lt;b&gt;Configure port pin for slot power control&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Bitte wählen Sie für jede Spur den Anschluss über den die Bahnstromabschaltung gesteuert wird.</source>
        <translation>Please select for each slot the port pin that controls the slot power.</translation>
    </message>
    <message>
        <source>Bahnstromabschaltung für Spur </source>
        <translation>Slot power for slot </translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
</context>
<context>
    <name>CRwWizardLightsPage</name>
    <message>
        <source>Rotlicht Reihenfolge umkehren</source>
        <translation>Reverse red lights</translation>
    </message>
    <message>
        <source>&lt;b&gt;Portpins für &quot;Externe Startampel&quot; angeben&lt;/b&gt;</source>
        <translation>&lt;b&gt;Define port pins for &quot;external start lights&quot;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Bitte wählen Sie die jeweiligen Ausgänge um die Rotlichter und das Grünlicht anzusteuern. Die Rotlichter werden der Reihenfolge nach angesteuert, also Rotlicht 1 zuerst, dann Rotlicht 2 usw. Diese Reihenfolge kann umgekehrt werden indem &quot;Rotlicht Reihenfolge umkehren&quot; angewählt wird.&lt;/p&gt;&lt;p&gt;Bei weniger als 5 Rotlichtern an der externen Startampel müssen die vorderen Rotlichter auf &quot;---&quot; gestellt werden. Also z.B. falls die externe Startampel nur 4 Rotlichter besitzt, muß hier für Rotlicht 1 &quot;---&quot; gewählt werden.&lt;br&gt;Falls kein Grünlicht vorhanden ist, muß dieser Ausgang ebenfalls auf &quot;---&quot; konfiguriert werden.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Please configure the respective output pins for controlling the red lights and the green light. The red lights are switched on in order: red light 1 first, then red light 2 and so on. This order can be reversed by ticking &quot;Reverse red lights&quot;.&lt;/p&gt;&lt;p&gt;If the external start light has fewer than 5 red lights, the first red lights must be set to &quot;---&quot;. For example, if the external start light has only 4 red lights, choose &quot;---&quot; here for red light 1.&lt;br&gt;If there is no green light, set its output to &quot;---&quot; as well.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Rotlicht </source>
        <translation>Red light </translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Grünlicht:</source>
        <translation>Green light:</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Tempovik erreicht keine Anzeige: Starten Sie es in einer Desktop-Sitzung, oder setzen Sie DISPLAY auf eine Anzeige, die es erreicht (etwa DISPLAY=:0).</source>
        <translation>Tempovik reaches no display: start it in a desktop session, or set DISPLAY to a display it can reach (such as DISPLAY=:0).</translation>
    </message>
    <message>
        <source>Unbekanntes Argument: %1</source>
        <translation>Unknown argument: %1</translation>
    </message>
    <message>
        <source>Ungültiger Port für --%1: &quot;%2&quot;. Ein Port ist eine Zahl von 1 bis 65535.</source>
        <translation>Invalid port for --%1: &quot;%2&quot;. A port is a number from 1 to 65535.</translation>
    </message>
    <message>
        <source>startet direkt ein schnelles Rennen mit Default Einstellungen</source>
        <translation>immediately starts a quick race with default settings</translation>
    </message>
    <message>
        <source>startet das Programm als Fenster anstelle von Vollbild Modus.</source>
        <translation>opens the program in windowed mode rather than full screen mode.</translation>
    </message>
    <message>
        <source>Startet als Anzeige für Daten von &lt;server_adresse&gt;. &lt;server_adresse&gt; muß die ip-Adresse oder der Hostname sein auf dem der Tempovik ausgeführt wird. Alternativ kann auch &lt;server_adresse&gt;:&lt;server_port&gt; verwendet werden um auch den Port gezielt auswählen zu können.</source>
        <translation>Starts the program as a remote display of &lt;server_address&gt;. &lt;server_address&gt; has to be the IP address or the host name of the computer running the lap counter. The format &lt;server_address&gt;:&lt;server_port&gt; can be used if a specific port needs to be used.</translation>
    </message>
    <message>
        <source>server_adresse</source>
        <translation>server_address</translation>
    </message>
    <message>
        <source>Wartet auf &lt;server_port&gt; auf Verbindungen von zusätzlichen Anzeige Clients.</source>
        <translation>Listens at &lt;server_port&gt; for connecting remote display clients.</translation>
    </message>
    <message>
        <source>server_port</source>
        <translation>server_port</translation>
    </message>
    <message>
        <source>Setzt die Sprache der Anwendung auf &lt;locale&gt; (zur Zeit werden nur &quot;de&quot; für Deutsch und &quot;en&quot; für Englisch unterstützt)</source>
        <translation>Force the program language to &lt;locale&gt; (currently only &quot;de&quot; for German and &quot;en&quot; for English are supported)</translation>
    </message>
    <message>
        <source>locale</source>
        <translation>locale</translation>
    </message>
    <message>
        <source>Zeigt alle Meldungen, auch die Debuginformationen, im Terminal, aus dem das Programm gestartet wurde.</source>
        <translation>Shows every message, debug information included, on the terminal the program was started from.</translation>
    </message>
    <message>
        <source>Speichert Debug-Informationen in die Datei &quot;Tempovik_Debug.log&quot;</source>
        <translation>Stores debug data into the file &quot;Tempovik_Debug.log&quot;</translation>
    </message>
    <message>
        <source>Erlaubt dem Renn-PC, diesen PC als Anzeige (--connect) herunterzufahren.</source>
        <translation>Lets the race PC shut this PC down while it is a display (--connect).</translation>
    </message>
</context>
</TS>
