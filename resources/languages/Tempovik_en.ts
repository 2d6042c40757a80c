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
</TS>
