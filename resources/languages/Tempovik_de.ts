<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CEndConditionLapLimit</name>
    <message numerus="yes">
        <source>Ende nach %n Runden</source>
        <translation>
            <numerusform>Ende nach %n Runde</numerusform>
            <numerusform>Ende nach %n Runden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTrainingEndConditionLapLimit</name>
    <message numerus="yes">
        <source>Training endet nach %n Runden</source>
        <translation>
            <numerusform>Training endet nach %n Runde</numerusform>
            <numerusform>Training endet nach %n Runden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CQualifyingEndConditionLapLimit</name>
    <message numerus="yes">
        <source>Qualifying endet nach %n Runden</source>
        <translation>
            <numerusform>Qualifying endet nach %n Runde</numerusform>
            <numerusform>Qualifying endet nach %n Runden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CEndConditionTimeLimit</name>
    <message numerus="yes">
        <source>Ende nach %n Sekunden</source>
        <translation>
            <numerusform>Ende nach %n Sekunde</numerusform>
            <numerusform>Ende nach %n Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTrainingEndConditionTimeLimit</name>
    <message numerus="yes">
        <source>Training endet nach %n Sekunden</source>
        <translation>
            <numerusform>Training endet nach %n Sekunde</numerusform>
            <numerusform>Training endet nach %n Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CQualifyingEndConditionTimeLimit</name>
    <message numerus="yes">
        <source>Qualifying endet nach %n Sekunden</source>
        <translation>
            <numerusform>Qualifying endet nach %n Sekunde</numerusform>
            <numerusform>Qualifying endet nach %n Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CWinningCondition</name>
    <message numerus="yes">
        <source>, die schlechtesten %n Runden ignorieren</source>
        <translation>
            <numerusform>, die schlechteste %n Runde ignorieren</numerusform>
            <numerusform>, die schlechtesten %n Runden ignorieren</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CInfoFrame</name>
    <message numerus="yes">
        <source>Ende nach %n Runden</source>
        <translation>
            <numerusform>Ende nach %n Runde</numerusform>
            <numerusform>Ende nach %n Runden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CShutdownCountdown</name>
    <message numerus="yes">
        <source>Das System wird in %n Sekunden heruntergefahren</source>
        <translation>
            <numerusform>Das System wird in %n Sekunde heruntergefahren</numerusform>
            <numerusform>Das System wird in %n Sekunden heruntergefahren</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTempovikDataDialog</name>
    <message numerus="yes">
        <source>Es wurden %n Rennstrecken importiert.</source>
        <translation>
            <numerusform>Es wurde %n Rennstrecke importiert.</numerusform>
            <numerusform>Es wurden %n Rennstrecken importiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Es wurden %n Fahrzeuge importiert.</source>
        <translation>
            <numerusform>Es wurde %n Fahrzeug importiert.</numerusform>
            <numerusform>Es wurden %n Fahrzeuge importiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Es wurden %n Fahrer importiert.</source>
        <translation>
            <numerusform>Es wurde %n Fahrer importiert.</numerusform>
            <numerusform>Es wurden %n Fahrer importiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Die Zeilen %1 wurden nicht importiert: ihre Werte passen nicht.</source>
        <translation>
            <numerusform>Die Zeile %1 wurde nicht importiert: ihre Werte passen nicht.</numerusform>
            <numerusform>Die Zeilen %1 wurden nicht importiert: ihre Werte passen nicht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Die Einträge %1 wurden nicht importiert: ihre Werte passen nicht.</source>
        <translation>
            <numerusform>Der Eintrag %1 wurde nicht importiert: seine Werte passen nicht.</numerusform>
            <numerusform>Die Einträge %1 wurden nicht importiert: ihre Werte passen nicht.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTournament</name>
    <message numerus="yes">
        <source>Ein Wettkampf mit %n Teilnehmern hat höchstens %1 Läufe.</source>
        <translation>
            <numerusform>Ein Wettkampf mit %n Teilnehmer hat höchstens %1 Läufe.</numerusform>
            <numerusform>Ein Wettkampf mit %n Teilnehmern hat höchstens %1 Läufe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Teilnehmern</source>
        <translation>
            <numerusform>%n Teilnehmer</numerusform>
            <numerusform>%n Teilnehmern</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Läufen</source>
        <translation>
            <numerusform>%n Lauf</numerusform>
            <numerusform>%n Läufen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Teilnehmer</source>
        <translation>
            <numerusform>%n Teilnehmer</numerusform>
            <numerusform>%n Teilnehmer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gespeichert sind %n Läufe</source>
        <translation>
            <numerusform>Gespeichert ist %n Lauf</numerusform>
            <numerusform>Gespeichert sind %n Läufe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Der gespeicherte Wettkampf &quot;%1&quot; wird nicht geladen: Er steht beim %2. Lauf, gespeichert sind aber %n Läufe.</source>
        <translation>
            <numerusform>Der gespeicherte Wettkampf &quot;%1&quot; wird nicht geladen: Er steht beim %2. Lauf, gespeichert ist aber %n Lauf.</numerusform>
            <numerusform>Der gespeicherte Wettkampf &quot;%1&quot; wird nicht geladen: Er steht beim %2. Lauf, gespeichert sind aber %n Läufe.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTournamentManager</name>
    <message numerus="yes">
        <source>Auf der Rennstrecke &quot;%1&quot; werden seine Läufe neu geplant: Die %n schon gefahrenen Läufe werden dann noch einmal gefahren.</source>
        <translation>
            <numerusform>Auf der Rennstrecke &quot;%1&quot; werden seine Läufe neu geplant: Der %n schon gefahrene Lauf wird dann noch einmal gefahren.</numerusform>
            <numerusform>Auf der Rennstrecke &quot;%1&quot; werden seine Läufe neu geplant: Die %n schon gefahrenen Läufe werden dann noch einmal gefahren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Teilnehmer</source>
        <translation>
            <numerusform>%n Teilnehmer</numerusform>
            <numerusform>%n Teilnehmer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 von %n Läufen gefahren</source>
        <translation>
            <numerusform>%1 von %n Lauf gefahren</numerusform>
            <numerusform>%1 von %n Läufen gefahren</numerusform>
        </translation>
    </message>
</context>
</TS>
