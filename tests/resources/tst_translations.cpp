#include "TestRegistry.h"

#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

// The catalogues are embedded at build time; a text missing from the English one
// would show German to English users.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void germanCatalogueIsEmbedded();
    void englishTextsTranslate_data();
    void englishTextsTranslate();
    void englishTextsNameAThingAsItIsShown_data();
    void englishTextsNameAThingAsItIsShown();
};

void TestTranslations::germanCatalogueIsEmbedded()
{
    QTranslator german;
    QVERIFY(german.load(QStringLiteral("Tempovik_de"), QStringLiteral(":/languages/")));
}

void TestTranslations::englishTextsTranslate_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("english");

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
    QTest::newRow("backup failed")
        << "CDatabase"
        << "Die Sicherungskopie der Datenbank %1 konnte nicht angelegt werden. Die Datenbank "
           "wurde nicht aktualisiert."
        << "The backup copy of the database %1 could not be made. The database was not updated.";
    QTest::newRow("refused race settings file")
        << "CRaceSettings"
        << "Die Datei %1 enthält Daten, die keine Renneinstellungen sind. Sie wurde nicht geladen."
        << "The file %1 holds data that are not race settings. It was not loaded.";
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
    QTest::newRow("sheet not written for want of space") << "CCsvWriter"
                                                         << "kein Platz frei"
                                                         << "no space left";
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
    QTest::newRow("refused entries of a JSON list")
        << "CTempovikDataDialog"
        << "Die Einträge %1 wurden nicht importiert: ihre Werte passen nicht."
        << "Entries %1 were not imported: their values do not fit.";
    QTest::newRow("list file larger than any list, of no size told")
        << "CTempovikDataDialog"
        << "Die Datei %1 ist größer als eine Liste, höchstens %2. Sie wurde nicht importiert."
        << "The file %1 is larger than a list, at most %2. It was not imported.";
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
    QTest::newRow("flying start") << "CRaceStartNoCondition"
                                  << "fliegender Start"
                                  << "running start";
    QTest::newRow("heat name") << "CTournament"
                               << "%1. Lauf"
                               << "Heat %1";
    QTest::newRow("participant limit") << "CTournament"
                                       << "Ein Wettkampf kann höchstens %1 Teilnehmer haben."
                                       << "A tournament can have at most %1 participants.";
    QTest::newRow("heat limit") << "CTournament"
                                << "Ein Wettkampf mit %1 Teilnehmern hat höchstens %2 Läufe."
                                << "A tournament of %1 participants has at most %2 heats.";
    QTest::newRow("refused stored tournament")
        << "CTournament"
        << "Der gespeicherte Wettkampf \"%1\" mit %2 Teilnehmern und %3 Läufen wird nicht "
           "geladen."
        << "The stored tournament \"%1\" of %2 participants and %3 heats is not loaded.";
    QTest::newRow("refused stored tournament kept apart")
        << "CTournamentManager"
        << "Er bleibt gespeichert, wie er ist; der Wettkampf, den Sie jetzt bearbeiten, wird "
           "getrennt davon gespeichert."
        << "It stays stored as it is; the tournament you work on now is stored apart from it.";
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
    QTest::newRow("heats short of the plan in a file")
        << "CTournament"
        << "Die Datei %1 enthält einen Wettkampf mit %2 Läufen, sein Modus plant für %3 "
           "Teilnehmer aber mindestens %4."
        << "The file %1 holds a tournament of %2 heats, but its mode plans at least %4 for %3 "
           "participants.";
    QTest::newRow("stored heats short of the plan")
        << "CTournament"
        << "Der gespeicherte Wettkampf \"%1\" wird nicht geladen: Gespeichert sind %2 Läufe, sein "
           "Modus plant für %3 Teilnehmer aber mindestens %4."
        << "The stored tournament \"%1\" is not loaded: %2 heats are stored, but its mode plans "
           "at least %4 for %3 participants.";
    QTest::newRow("stored heats short of the current heat")
        << "CTournament"
        << "Der gespeicherte Wettkampf \"%1\" wird nicht geladen: Er steht beim %2. Lauf, "
           "gespeichert sind aber %3 Läufe."
        << "The stored tournament \"%1\" is not loaded: it stands at heat %2, but %3 heats are "
           "stored.";
    QTest::newRow("heat overview lane header") << "CHeatOverviewWidget"
                                               << "Slot %1"
                                               << "Lane %1";
    QTest::newRow("lap limit on all lanes") << "CEndConditionLapLimit"
                                            << " auf allen Spuren"
                                            << " on all slots";
    QTest::newRow("file behind the added extension") << "CUiPrompts"
        << "Die Datei %1 gibt es schon. Soll sie ersetzt werden?"
        << "The file %1 already exists. Do you want to replace it?";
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

void TestTranslations::englishTextsTranslate()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, english);

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("Tempovik_en"), QStringLiteral(":/languages/")));
    QCOMPARE(
        translator.translate(context.toUtf8().constData(), source.toUtf8().constData()), english);
}

void TestTranslations::englishTextsNameAThingAsItIsShown_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    // The menu or tab the text names, and whether the text quotes it as it reads.
    QTest::addColumn<QString>("named");
    QTest::addColumn<bool>("quoted");

    const QString firstRaceHint = "Return startet ein Rennen. Teilnehmer und Renneinstellungen "
                                  "im Menü \"Einzelrennen\", Grundeinstellungen im Menü "
                                  "\"Programm\".";
    QTest::newRow("first race hint, race menu")
        << "CTempovikMainDialog" << firstRaceHint << "Einzel&rennen" << true;
    QTest::newRow("first race hint, program menu")
        << "CTempovikMainDialog" << firstRaceHint << "&Programm" << true;
    QTest::newRow("raceway import, its tab")
        << "CTempovikDataDialog" << "Es wurden %1 Rennstrecken importiert." << "Rennstrecken"
        << false;
    QTest::newRow("car import, its tab")
        << "CTempovikDataDialog" << "Es wurden %1 Fahrzeuge importiert." << "Fahrzeuge" << false;
    QTest::newRow("driver import, its tab")
        << "CTempovikDataDialog" << "Es wurden %1 Fahrer importiert." << "Fahrer" << false;
}

// A message that names a menu or a tab names it with the words the menu or tab shows.
void TestTranslations::englishTextsNameAThingAsItIsShown()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, named);
    QFETCH(bool, quoted);

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("Tempovik_en"), QStringLiteral(":/languages/")));
    const QByteArray scope = context.toUtf8();
    const QString text = translator.translate(scope.constData(), source.toUtf8().constData());
    const QString shown
        = translator.translate(scope.constData(), named.toUtf8().constData()).remove('&');
    QVERIFY(!text.isEmpty() && !shown.isEmpty());
    const QRegularExpression naming(quoted
            ? '"' + QRegularExpression::escape(shown) + '"'
            : "\\b" + QRegularExpression::escape(shown) + "\\b",
        quoted ? QRegularExpression::NoPatternOption : QRegularExpression::CaseInsensitiveOption);
    QVERIFY2(text.contains(naming), qPrintable(text + " does not name " + shown));
}

TEMPOVIK_TEST(TestTranslations)
#include "tst_translations.moc"
