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
</TS>
