/*
 * Two Qt Test classes check the translation catalogues that the build embeds under the resource
 * folder :/languages/. TestTranslations loads the German and English catalogues straight into a
 * QTranslator. It checks that each listed pair of context and German source text has the English
 * text expected, and that messages naming a menu or tab use the label that menu or tab shows.
 * TestCountedTexts loads both catalogues by locale and installs each in turn into QCoreApplication
 * to check the forms chosen for the counts 1 and 2. Every test slot loads its own translator, so
 * rows share no state; the only shared thing is the application's list of installed translators,
 * which nounsFollowTheCount leaves as it found it.
 */
#include "TestRegistry.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

#include <utility>

// The catalogues are embedded at build time; a text missing from the English one
// would show German to English users.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void germanCatalogueIsEmbedded();
    // Qt Test runs each private slot as a test; a slot ending in _data fills the row table for the
    // slot of the same name, which then runs once per row.
    void englishTextsTranslate_data();
    void englishTextsTranslate();
    void englishTextsNameAThingAsItIsShown_data();
    void englishTextsNameAThingAsItIsShown();
};

// Passes only if a catalogue file for Tempovik_de can be found and read from the resources; no
// text in it is checked.
void TestTranslations::germanCatalogueIsEmbedded()
{
    QTranslator german;
    // QTranslator::load(filename, directory) also tries the name with the .qm suffix, so this
    // finds Tempovik_de.qm under :/languages/ and returns false if it is absent or not a valid
    // catalogue.
    QVERIFY(german.load(QStringLiteral("Tempovik_de"), QStringLiteral(":/languages/")));
}

// Each row names the context a text is translated in, its German source exactly as the code writes
// it, and the English text the English catalogue must return for it.
void TestTranslations::englishTextsTranslate_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("english");

    // The English matches the source here, yet the row still tests something:
    // QTranslator::translate returns an empty string for a text the catalogue lacks, so this fails
    // unless "---" is in the catalogue.
    QTest::newRow("default name") << "QObject"
                                  << "---"
                                  << "---";
    QTest::newRow("simulator note on the information line")
        << "CTempovikMain"
        << "Kein Parallelport gefunden: der Simulator Modus ist eingeschaltet."
        << "No parallel port found: simulator mode is switched on.";
    QTest::newRow("sheet yes") << "CCsvWriter"
                               << "ja"
                               << "yes";
    // Placeholders such as %1 are compared as raw text, because they are filled in only after the
    // translation is looked up, so the English must keep every one of them.
    QTest::newRow("backup failed")
        << "CDatabase"
        << "Die Sicherungskopie der Datenbank %1 konnte nicht angelegt werden. Die Datenbank "
           "wurde nicht aktualisiert."
        << "The backup copy of the database %1 could not be made. The database was not updated.";
    QTest::newRow("refused race settings file")
        << "CRaceSettings"
        << "Die Datei %1 enthält Daten, die keine Renneinstellungen sind. Sie wurde nicht geladen."
        << "The file %1 holds data that are not race settings. It was not loaded.";
    // Four placeholders filled in order; a translation that dropped or renumbered one would fill
    // the wrong value into the sentence.
    QTest::newRow("race settings file beyond the bounds")
        << "CRaceSettings"
        << "Die Datei %1 enthält für %2 einen Wert außerhalb von %3 bis %4. Sie wurde nicht "
           "geladen."
        << "The file %1 holds a value for %2 outside %3 to %4. It was not loaded.";
    QTest::newRow("refused default race settings")
        << "CRaceSettings"
        << "Die gespeicherten Standard-Renneinstellungen enthalten für %1 einen Wert außerhalb "
           "von %2 bis %3. Sie werden nicht verwendet."
        << "The stored default race settings hold a value for %1 outside %2 to %3. They are not "
           "used.";
    // The escaped quotes are part of the source text, and a lookup matches the source byte for
    // byte, so the quotes here must match the ones the code translates.
    QTest::newRow("lanes whose choice is no longer stored")
        << "CTempovikMainDialog"
        << "Diese Fahrer und Fahrzeuge sind nicht mehr gespeichert. Ihre Spuren fahren nun ohne "
           "sie (\"---\"): Ein neuer Start beginnt das Rennen so, unter \"Teilnehmer "
           "konfigurieren\" lassen sich andere wählen."
        << "These drivers and cars are no longer stored. Their lanes now race without them "
           "(\"---\"): start again to race so, or choose others under \"Configure "
           "Participants\".";
    QTest::newRow("refused default race settings title")
        << "CTempovikMainDialog"
        << "Standard-Renneinstellungen nicht verwendet"
        << "Default race settings not used";
    // The context is matched only as a string against the catalogue, so any name the code
    // translates under works here, whether or not it names a class.
    QTest::newRow("file not written for want of space") << "FileWriteFailure"
                                                        << "kein Platz frei"
                                                        << "no space left";
    QTest::newRow("file not written for a name too long") << "FileWriteFailure"
                                                          << "Name zu lang für das Dateisystem"
                                                          << "name too long for the file system";
    QTest::newRow("tournament file with race settings beyond the bounds")
        << "CTournament"
        << "Die Datei %1 enthält einen Wettkampf, dessen Renneinstellungen für %2 einen Wert "
           "außerhalb von %3 bis %4 haben."
        << "The file %1 holds a tournament whose race settings hold a value for %2 outside %3 "
           "to %4.";
    QTest::newRow("stored tournament with race settings beyond the bounds")
        << "CTournament"
        << "Der gespeicherte Wettkampf \"%1\" wird nicht geladen: Seine Renneinstellungen "
           "enthalten für %2 einen Wert außerhalb von %3 bis %4."
        << "The stored tournament \"%1\" is not loaded: its race settings hold a value for %2 "
           "outside %3 to %4.";
    QTest::newRow("list file larger than any list, of no size told")
        << "CTempovikDataDialog"
        << "Die Datei %1 ist größer als eine Liste, höchstens %2. Sie wurde nicht importiert."
        << "The file %1 is larger than a list, at most %2. It was not imported.";
    // The typographic quotes „“ and “” are non-ASCII, so they match only because the source goes
    // through UTF-8 on its way to translate().
    QTest::newRow("refused line named by its column") << "CTempovikDataDialog"
                                                      << "%1 (Spalte „%2“)"
                                                      << "%1 (column “%2”)";
    QTest::newRow("driver sheet header") << "CDriverList"
                                         << "Fahrer Name"
                                         << "Driver name";
    QTest::newRow("fastest-lap sheet header") << "CFastestLapList"
                                              << "Bestzeit"
                                              << "Fastest laptime";
    QTest::newRow("stored race lap header") << "CRaceList"
                                            << "Sektor 1"
                                            << "Sector 1";
    QTest::newRow("winner by consistency")
        << "CWinningCondition"
        << "Fahrer %1 hat mit einer max. Abweichung von %2 gewonnen. Die schnellste Rundenzeit "
           "war %3, die langsamste %4."
        << "Driver %1 won with a max. deviation of %2. The fastest lap time was %3, the slowest "
           "%4.";
    // The comparison is exact, so the trailing space in the English is part of what the catalogue
    // must hold.
    QTest::newRow("sheet raceway label") << "CRaceToCsvWriter"
                                         << "Rennstrecke:"
                                         << "Raceway: ";
    QTest::newRow("phase dialog cancel") << "CRaceManagementDialog"
                                         << "Abbrechen"
                                         << "Cancel";
    QTest::newRow("list file too large")
        << "CTempovikDataDialog"
        << "Die Datei %1 ist %2 groß, eine Liste höchstens %3. Sie wurde nicht importiert."
        << "The file %1 is %2 in size, a list at most %3. It was not imported.";
    QTest::newRow("car sheet header") << "CCarList"
                                      << "Fahrzeug Name"
                                      << "Slotcar name";
    QTest::newRow("car table caption") << "CCarList"
                                       << "gefahrene Strecke (m)"
                                       << "Distance driven (m)";
    QTest::newRow("raceway caption") << "CRacewayList"
                                     << "Maske \"offen\""
                                     << "mask \"open\"";
    QTest::newRow("device lost")
        << "CRacewayIo"
        << "Verbindung zum Gerät an %1 verloren – sie wird wiederhergestellt, sobald es zurück ist"
        << "Connection to the device on %1 lost – it is restored as soon as the device is back";
    QTest::newRow("device without its version")
        << "CRacewayIo"
        << "Das Gerät an %1 meldet seine Version nicht – es wird trotzdem eingerichtet"
        << "The device on %1 does not report its version – it is set up all the same";
    QTest::newRow("port without rights")
        << "CRacewayIo"
        << "Keine Berechtigung für die Schnittstelle %1 – den Benutzer in die Gruppe \"dialout\" "
           "aufnehmen und neu anmelden"
        << "No permission for the port %1 – add the user to the group \"dialout\" and log in "
           "again";
    QTest::newRow("board not supported")
        << "CIoWarriorIo"
        << "Das IO-Warrior-Board mit der Produkt-ID 0x%1 wird nicht unterstützt (unterstützt: "
           "IO-Warrior24, 28, 40, 56 und 100)"
        << "The IO-Warrior board with product id 0x%1 is not supported (supported: IO-Warrior24, "
           "28, 40, 56 and 100)";
    QTest::newRow("no board found")
        << "CIoWarriorIo"
        << "Kein IO-Warrior-Board gefunden – es wird gesucht, solange ein Rennen läuft"
        << "No IO-Warrior board found – it is looked for while a race runs";
    // Short phrases are checked too, since the same German word could carry a different English
    // text in another context.
    QTest::newRow("flying start") << "CRaceStartNoCondition"
                                  << "fliegender Start"
                                  << "running start";
    QTest::newRow("heat name") << "CTournament"
                               << "%1. Lauf"
                               << "Heat %1";
    QTest::newRow("participant limit") << "CTournament"
                                       << "Ein Wettkampf kann höchstens %1 Teilnehmer haben."
                                       << "A tournament can have at most %1 participants.";
    QTest::newRow("refused stored tournament")
        << "CTournament"
        << "Der gespeicherte Wettkampf \"%1\" mit %2 und %3 wird nicht geladen."
        << "The stored tournament \"%1\" of %2 and %3 is not loaded.";
    QTest::newRow("refused stored tournament kept apart")
        << "CTournamentManager"
        << "Er bleibt in der Datenbank %1 gespeichert, wie er ist; der Wettkampf, den Sie jetzt "
           "bearbeiten, wird getrennt davon gespeichert. Diese Meldung erscheint erst wieder, "
           "wenn er sich ändert."
        << "It stays stored in the database %1 as it is; the tournament you work on now is "
           "stored apart from it. This message appears again only once it changes.";
    QTest::newRow("several tournaments kept apart, title") << "CTournamentManager"
                                                           << "Weitere Wettkämpfe gespeichert"
                                                           << "Other tournaments stored";
    QTest::newRow("several tournaments kept apart")
        << "CTournamentManager"
        << "Neben dem geladenen Wettkampf sind %1 weitere Wettkämpfe gespeichert."
        << "Besides the tournament loaded, %1 other tournaments are stored.";
    QTest::newRow("several tournaments kept apart, written")
        << "CTournamentManager"
        << "Jeder wurde in eine Datei im Ordner %1 geschrieben, aus der ihn \"Wettkampf laden\" "
           "im Menü \"Wettkampf\" lädt; die Details nennen die Dateien. Diese Meldung erscheint "
           "nur einmal."
        << "Each was written to a file in the folder %1, from which \"Load Tournament\" in the "
           "\"Tournament\" menu loads it; the details name the files. This message appears only "
           "once.";
    QTest::newRow("several tournaments kept apart, not all written")
        << "CTournamentManager"
        << "Nicht jede Datei im Ordner %1, aus der sie sich laden ließen, konnte geschrieben "
           "werden; die Details nennen die Dateien. Der nächste Programmstart versucht es wieder."
        << "Not every file in the folder %1 to load them from could be written; the details name "
           "the files. The next program start tries again.";
    QTest::newRow("tournament kept apart")
        << "CTournamentManager"
        << "Neben dem geladenen Wettkampf ist der Wettkampf \"%1\" gespeichert: %2, %3."
        << "Besides the tournament loaded, the tournament \"%1\" is stored: %2, %3.";
    // This source and its English are the same, and the row exists only to prove the catalogue
    // holds the entry, as the empty result for a missing text would otherwise go unnoticed.
    QTest::newRow("tournament kept apart in the details") << "CTournamentManager"
                                                          << "\"%1\": %2, %3."
                                                          << "\"%1\": %2, %3.";
    QTest::newRow("its file not written, in the details")
        << "CTournamentManager"
        << "Die Datei %1 konnte nicht geschrieben werden: %2."
        << "The file %1 could not be written: %2.";
    QTest::newRow("import without a championship")
        << "CChampionshipOverviewDialog"
        << "Es ist keine Meisterschaft ausgewählt. Bitte zuerst die Meisterschaft anlegen oder "
           "auswählen, in die der Wettkampf importiert werden soll."
        << "No championship is selected. Please first create or choose the championship to "
           "import the tournament into.";
    QTest::newRow("import not stored")
        << "CChampionshipOverviewDialog"
        << "Der Wettkampf %1 konnte nicht in der Meisterschaft %2 gespeichert werden und wurde "
           "nicht importiert."
        << "The tournament %1 could not be stored in the championship %2 and was not imported.";
    QTest::newRow("heats beyond the plan in a file")
        << "CTournament"
        << "Die Datei %1 enthält einen Wettkampf mit %2 Läufen."
        << "The file %1 holds a tournament of %2 heats.";
    // The English puts %4 before %3; placeholders are filled by number, not by position, so the
    // reordering keeps each value in its place.
    QTest::newRow("heats short of the plan in a file")
        << "CTournament"
        << "Die Datei %1 enthält einen Wettkampf mit %2, sein Modus plant für %3 aber mindestens "
           "%4."
        << "The file %1 holds a tournament of %2, but its mode plans at least %4 for %3.";
    QTest::newRow("stored heats short of the plan")
        << "CTournament"
        << "Der gespeicherte Wettkampf \"%1\" wird nicht geladen: %2, sein Modus plant für %3 "
           "aber mindestens %4."
        << "The stored tournament \"%1\" is not loaded: %2, but its mode plans at least %4 for "
           "%3.";
    QTest::newRow("heat overview lane header") << "CHeatOverviewWidget"
                                               << "Slot %1"
                                               << "Lane %1";
    // The leading space is kept in both texts because this piece is appended to another text.
    QTest::newRow("lap limit on all lanes") << "CEndConditionLapLimit"
                                            << " auf allen Spuren"
                                            << " on all slots";
    QTest::newRow("file behind the added extension") << "CUiPrompts"
        << "Die Datei %1 gibt es schon. Soll sie ersetzt werden?"
        << "The file %1 already exists. Do you want to replace it?";
    // The %1 here receives a value when the message is shown; the catalogue holds it unfilled.
    QTest::newRow("manual without a PDF viewer")
        << "CProgramHelp"
        << "Die Bedienungsanleitung %1 lässt sich nicht anzeigen: Es wurde kein Programm zum "
           "Anzeigen von PDF-Dateien gefunden."
        << "The user manual %1 cannot be shown: no program to show PDF files was found.";
    QTest::newRow("lanes without lap sensor") << "CRacewayWizard"
                                              << "Spuren ohne Rundensensor"
                                              << "Slots without lap sensor";
    QTest::newRow("detection without a device")
        << "CRwWizardSensorPage" << "%1 Der Wert wurde nicht ermittelt und bleibt, wie er war."
        << "%1 The value was not detected and stays as it was.";
    QTest::newRow("heat window's pause button") << "CTournamentHeatChangeDialog"
                                                << "Unterbrechen"
                                                << "Pause";
    // Terminal lines of failures no test brings about.
    QTest::newRow("sound file Qt cannot play")
        << "CSoundEffectClipPlayer"
        << "Die Tondatei \"%1\" lässt sich nicht abspielen: Dieser Ton bleibt stumm."
        << "The sound file \"%1\" cannot be played: that sound stays silent.";
    // Like the rows after the comment above, these texts are checked here only, because no other
    // test brings about the failure that shows them.
    QTest::newRow("screen saver not held off")
        << "CKeepAwake"
        << "Der Bildschirmschoner lässt sich während eines Rennens nicht aufhalten: %1"
        << "The screen saver cannot be held off while a race runs: %1";
    QTest::newRow("signals not awaited")
        << "CTerminationSignals"
        << "Auf Strg+C und das Beenden als Dienst kann nicht gewartet werden (%1): Sie beenden "
           "das Programm sofort."
        << "Ctrl+C and a service stop cannot be awaited (%1): they end the program at once.";
    QTest::newRow("debug log nowhere")
        << "DebugLog"
        << "Das Debug-Protokoll lässt sich weder in %1 noch in %2 schreiben: Seine Meldungen "
           "werden nicht aufbewahrt."
        << "The debug log can be written neither to %1 nor to %2: its messages are not kept.";
    QTest::newRow("IO-Warrior board that does not open")
        << "CIoWarriorKernel"
        << "Das IO-Warrior-Board %1 lässt sich nicht öffnen: %2"
        << "The IO-Warrior board %1 cannot be opened: %2";
}

// Runs once per row: it looks the German source up in the English catalogue and requires the exact
// English text of that row.
void TestTranslations::englishTextsTranslate()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, english);

    QTranslator translator;
    // The catalogue is loaded afresh for every row, so no row depends on state left behind by
    // another.
    QVERIFY(translator.load(QStringLiteral("Tempovik_en"), QStringLiteral(":/languages/")));
    QCOMPARE(
        translator.translate(context.toUtf8().constData(), source.toUtf8().constData()), english);
}

// Each row pairs a message with the source of the menu or tab label it mentions, so both are
// translated and compared in the English catalogue.
void TestTranslations::englishTextsNameAThingAsItIsShown_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    // The menu or tab the text names, and whether the text quotes it as it reads.
    QTest::addColumn<QString>("named");
    // When quoted is true the English must show the label inside double quotes, case kept; when
    // false it must contain the label as a whole word in any case.
    QTest::addColumn<bool>("quoted");
    // The count a text is read with, -1 for a text without one.
    QTest::addColumn<int>("count");

    // Shared by two rows, because this one hint names two menus and each must be checked.
    const QString firstRaceHint = "Return startet ein Rennen. Teilnehmer und Renneinstellungen "
                                  "im Menü \"Einzelrennen\", Grundeinstellungen im Menü "
                                  "\"Programm\".";
    // The named source keeps its & shortcut marker, since the catalogue entry for the menu title
    // is looked up with it.
    QTest::newRow("first race hint, race menu")
        << "CTempovikMainDialog" << firstRaceHint << "Einzel&rennen" << true << -1;
    QTest::newRow("first race hint, program menu")
        << "CTempovikMainDialog" << firstRaceHint << "&Programm" << true << -1;
    // Count 2 asks the catalogue for the plural form, which is the form a tab listing many entries
    // would be compared against.
    QTest::newRow("raceway import, its tab") << "CTempovikDataDialog"
                                             << "Es wurden %n Rennstrecken importiert."
                                             << "Rennstrecken" << false << 2;
    QTest::newRow("car import, its tab") << "CTempovikDataDialog"
                                         << "Es wurden %n Fahrzeuge importiert."
                                         << "Fahrzeuge" << false << 2;
    QTest::newRow("driver import, its tab") << "CTempovikDataDialog"
                                            << "Es wurden %n Fahrer importiert."
                                            << "Fahrer" << false << 2;
}

// A message that names a menu or a tab names it with the words the menu or tab shows.
void TestTranslations::englishTextsNameAThingAsItIsShown()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, named);
    QFETCH(bool, quoted);
    QFETCH(int, count);

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("Tempovik_en"), QStringLiteral(":/languages/")));
    // Kept in a variable because it serves two translate() calls, each of which needs a pointer
    // that stays valid.
    const QByteArray scope = context.toUtf8();
    const QString text
        = translator.translate(scope.constData(), source.toUtf8().constData(), nullptr, count);
    const QString shown
        = translator.translate(scope.constData(), named.toUtf8().constData()).remove('&');
    // Guards the regular expression below: an empty label would make the unquoted pattern "\b\b"
    // match almost any text, and an empty message means the entry is missing from the catalogue.
    QVERIFY(!text.isEmpty() && !shown.isEmpty());
    // escape() makes the label match literally even if it holds regex characters such as a dot or
    // a bracket.
    const QRegularExpression naming(quoted
            ? '"' + QRegularExpression::escape(shown) + '"'
            : "\\b" + QRegularExpression::escape(shown) + "\\b",
        quoted ? QRegularExpression::NoPatternOption : QRegularExpression::CaseInsensitiveOption);
    // The failure message shows the translated sentence and the label it failed to contain.
    QVERIFY2(text.contains(naming), qPrintable(text + " does not name " + shown));
}

// A text a count fills reads its noun, and its verb, in the count's number, in German as in
// English: German, the source language, needs its own catalogue for that.
class TestCountedTexts : public QObject
{
    Q_OBJECT

private slots:
    void nounsFollowTheCount_data();
    void nounsFollowTheCount();
};

// The rows carry the text each language's catalogue must give for count 1 and for count 2, after
// %n has been replaced by the count.
void TestCountedTexts::nounsFollowTheCount_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");

    // A row for one and a row for two; each pair of texts is German, then English.
    const auto counted = [](const char *name, const char *context, const char *source,
                             const QStringList &one, const QStringList &two) {
        // QTest::addRow formats the row name printf-style, so every text gives two rows whose
        // names differ only in their count; each QStringList must hold at least two entries,
        // German then English, or at() goes out of range.
        QTest::addRow("%s, 1", name) << context << source << 1 << one.at(0) << one.at(1);
        QTest::addRow("%s, 2", name) << context << source << 2 << two.at(0) << two.at(1);
    };
    // The same source is listed under several contexts below, because each context needs its own
    // catalogue entry.
    counted("race lap limit", "CEndConditionLapLimit", "Ende nach %n Runden",
        { "Ende nach 1 Runde", "End after 1 lap" }, { "Ende nach 2 Runden", "End after 2 laps" });
    counted("training lap limit", "CTrainingEndConditionLapLimit", "Training endet nach %n Runden",
        { "Training endet nach 1 Runde", "Training ends after 1 lap" },
        { "Training endet nach 2 Runden", "Training ends after 2 laps" });
    counted("qualifying lap limit", "CQualifyingEndConditionLapLimit",
        "Qualifying endet nach %n Runden",
        { "Qualifying endet nach 1 Runde", "Qualifying ends after 1 lap" },
        { "Qualifying endet nach 2 Runden", "Qualifying ends after 2 laps" });
    counted("race time limit", "CEndConditionTimeLimit", "Ende nach %n Sekunden",
        { "Ende nach 1 Sekunde", "End after 1 second" },
        { "Ende nach 2 Sekunden", "End after 2 seconds" });
    counted("training time limit", "CTrainingEndConditionTimeLimit",
        "Training endet nach %n Sekunden",
        { "Training endet nach 1 Sekunde", "Training ends after 1 second" },
        { "Training endet nach 2 Sekunden", "Training ends after 2 seconds" });
    counted("qualifying time limit", "CQualifyingEndConditionTimeLimit",
        "Qualifying endet nach %n Sekunden",
        { "Qualifying endet nach 1 Sekunde", "Qualifying ends after 1 second" },
        { "Qualifying endet nach 2 Sekunden", "Qualifying ends after 2 seconds" });
    counted("worst laps ignored", "CWinningCondition", ", die schlechtesten %n Runden ignorieren",
        { ", die schlechteste 1 Runde ignorieren", ", ignoring the worst 1 lap" },
        { ", die schlechtesten 2 Runden ignorieren", ", ignoring the worst 2 laps" });
    counted("race information's lap limit", "CInfoFrame", "Ende nach %n Runden",
        { "Ende nach 1 Runde", "End after 1 lap" }, { "Ende nach 2 Runden", "End after 2 laps" });
    counted("shutdown countdown", "CShutdownCountdown",
        "Das System wird in %n Sekunden heruntergefahren",
        { "Das System wird in 1 Sekunde heruntergefahren",
            "The system will be shut down in 1 second" },
        { "Das System wird in 2 Sekunden heruntergefahren",
            "The system will be shut down in 2 seconds" });
    counted("raceways imported", "CTempovikDataDialog", "Es wurden %n Rennstrecken importiert.",
        { "Es wurde 1 Rennstrecke importiert.", "1 raceway imported." },
        { "Es wurden 2 Rennstrecken importiert.", "2 raceways imported." });
    counted("cars imported", "CTempovikDataDialog", "Es wurden %n Fahrzeuge importiert.",
        { "Es wurde 1 Fahrzeug importiert.", "1 car imported." },
        { "Es wurden 2 Fahrzeuge importiert.", "2 cars imported." });
    counted("drivers imported", "CTempovikDataDialog", "Es wurden %n Fahrer importiert.",
        { "Es wurde 1 Fahrer importiert.", "1 driver imported." },
        { "Es wurden 2 Fahrer importiert.", "2 drivers imported." });
    // The refused lines or entries fill in as %1 afterwards.
    counted("lines refused", "CTempovikDataDialog",
        "Die Zeilen %1 wurden nicht importiert: ihre Werte passen nicht.",
        { "Die Zeile %1 wurde nicht importiert: ihre Werte passen nicht.",
            "Line %1 was not imported: its values do not fit." },
        { "Die Zeilen %1 wurden nicht importiert: ihre Werte passen nicht.",
            "Lines %1 were not imported: their values do not fit." });
    counted("entries refused", "CTempovikDataDialog",
        "Die Einträge %1 wurden nicht importiert: ihre Werte passen nicht.",
        { "Der Eintrag %1 wurde nicht importiert: seine Werte passen nicht.",
            "Entry %1 was not imported: its values do not fit." },
        { "Die Einträge %1 wurden nicht importiert: ihre Werte passen nicht.",
            "Entries %1 were not imported: their values do not fit." });
    // %n is replaced by the count, but %1 stays in the expected text, because
    // QCoreApplication::translate fills in only %n.
    counted("heat limit", "CTournament", "Ein Wettkampf mit %n Teilnehmern hat höchstens %1 Läufe.",
        { "Ein Wettkampf mit 1 Teilnehmer hat höchstens %1 Läufe.",
            "A tournament of 1 participant has at most %1 heats." },
        { "Ein Wettkampf mit 2 Teilnehmern hat höchstens %1 Läufe.",
            "A tournament of 2 participants has at most %1 heats." });
    counted("stored heats short of the current heat", "CTournament",
        "Der gespeicherte Wettkampf \"%1\" wird nicht geladen: Er steht beim %2. Lauf, "
        "gespeichert sind aber %n Läufe.",
        { "Der gespeicherte Wettkampf \"%1\" wird nicht geladen: Er steht beim %2. Lauf, "
          "gespeichert ist aber 1 Lauf.",
            "The stored tournament \"%1\" is not loaded: it stands at heat %2, but 1 heat is "
            "stored." },
        { "Der gespeicherte Wettkampf \"%1\" wird nicht geladen: Er steht beim %2. Lauf, "
          "gespeichert sind aber 2 Läufe.",
            "The stored tournament \"%1\" is not loaded: it stands at heat %2, but 2 heats are "
            "stored." });
    // Pieces of a sentence that holds two counts.
    counted("participants held", "CTournament", "%n Teilnehmern",
        { "1 Teilnehmer", "1 participant" }, { "2 Teilnehmern", "2 participants" });
    // Each piece is translated on its own and then set into a larger sentence, so the German case
    // ending (Teilnehmern, Läufen) comes from the catalogue entry.
    counted("heats held", "CTournament", "%n Läufen", { "1 Lauf", "1 heat" },
        { "2 Läufen", "2 heats" });
    counted("participants planned for", "CTournament", "%n Teilnehmer",
        { "1 Teilnehmer", "1 participant" }, { "2 Teilnehmer", "2 participants" });
    counted("heats stored", "CTournament", "Gespeichert sind %n Läufe",
        { "Gespeichert ist 1 Lauf", "1 heat is stored" },
        { "Gespeichert sind 2 Läufe", "2 heats are stored" });
    counted("participants of a tournament kept apart", "CTournamentManager", "%n Teilnehmer",
        { "1 Teilnehmer", "1 participant" }, { "2 Teilnehmer", "2 participants" });
    counted("heats run of a tournament kept apart", "CTournamentManager",
        "%1 von %n Läufen gefahren", { "%1 von 1 Lauf gefahren", "%1 of 1 heat run" },
        { "%1 von 2 Läufen gefahren", "%1 of 2 heats run" });
    counted("heats run again on another raceway", "CTournamentManager",
        "Auf der Rennstrecke \"%1\" werden seine Läufe neu geplant: Die %n schon gefahrenen Läufe "
        "werden dann noch einmal gefahren.",
        { "Auf der Rennstrecke \"%1\" werden seine Läufe neu geplant: Der 1 schon gefahrene Lauf "
          "wird dann noch einmal gefahren.",
            "On the raceway \"%1\" its heats are planned anew: the 1 heat run already is then run "
            "again." },
        { "Auf der Rennstrecke \"%1\" werden seine Läufe neu geplant: Die 2 schon gefahrenen "
          "Läufe werden dann noch einmal gefahren.",
            "On the raceway \"%1\" its heats are planned anew: the 2 heats run already are then "
            "run again." });
}

// For each language in turn it loads that catalogue, requires it to hold the text, installs it
// alone and compares the application-level translation with the row's column for that language.
void TestCountedTexts::nounsFollowTheCount()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(int, count);

    const QByteArray scope = context.toUtf8();
    const QByteArray text = source.toUtf8();
    // The second member of each pair names the data column holding that language's expected text
    // and must match the names given to addColumn.
    const std::pair<QLocale::Language, const char *> languages[]
        = { { QLocale::German, "german" }, { QLocale::English, "english" } };
    for (const auto &[language, column] : languages) {
        // Loaded as the program loads the interface's catalogue.
        QTranslator catalogue;
        // The locale overload builds names such as Tempovik_de from the locale's UI languages, as
        // the program does, so this also checks that the file name fits that lookup.
        QVERIFY(catalogue.load(QLocale(language), QStringLiteral("Tempovik"), QStringLiteral("_"),
            QStringLiteral(":/languages/")));
        // Needed for German above all: without an entry, QCoreApplication::translate returns the
        // source with %n replaced, and for count 2 that gives "Ende nach 2 Runden", which would
        // match the expected text and pass.
        QVERIFY2(
            !catalogue.translate(scope.constData(), text.constData(), nullptr, count).isEmpty(),
            QByteArray("not in the ") + column + " catalogue");
        // Installing the catalogue makes QCoreApplication::translate use it; that call also
        // replaces %n with the count, which QTranslator::translate does not do.
        QCoreApplication::installTranslator(&catalogue);
        const QString shown
            = QCoreApplication::translate(scope.constData(), text.constData(), nullptr, count);
        // Removed before the comparison so that only one catalogue is installed at a time, and so
        // that a failed QTEST, which returns from the function, leaves none installed.
        QCoreApplication::removeTranslator(&catalogue);
        // QTEST looks up the expected value by column name in the current row, here "german" or
        // "english".
        QTEST(shown, column);
    }
}

// Both classes are declared in this .cpp with Q_OBJECT, so the moc output included below must come
// after them.
TEMPOVIK_TEST(TestTranslations)
TEMPOVIK_TEST(TestCountedTexts)
#include "tst_translations.moc"
