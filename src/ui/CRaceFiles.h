#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

class CProgramSettings;
class CRace;
class QWidget;

// The files the main window saves around a race: the result sheet of a race and the names of
// tournament files, asked for or put straight into the storage folder as the settings say.
class CRaceFiles
{
    Q_DECLARE_TR_FUNCTIONS(CRaceFiles)

public:
    // "yyyyMMdd_hhmmss" directly followed by "Tournament_.tournament".
    static QString defaultTournamentFileName(const QDateTime &now = QDateTime::currentDateTime());
    // The file in the storage folder of the settings, in native separators.
    static QString inStorageFolder(const CProgramSettings &settings, const QString &fileName);

    // Saves the race's result sheet, asking for the file when the settings say so; nothing for
    // a null race or a cancelled prompt.
    static void storeRace(CRace *race, const CProgramSettings &settings, QWidget *parent);
    // Writes the race's result sheet to the file and warns the user when it could not be
    // written, or not with every name whole. False for a null race, which writes nothing.
    static bool saveRaceToCsv(
        const QString &fileName, CRace *race, const CProgramSettings &settings, QWidget *parent);

    // The tournament file to store to: asked for or in the storage folder as the settings say;
    // empty when the user cancels.
    static QString tournamentFileToStore(const CProgramSettings &settings, QWidget *parent);
    // The tournament file the user picks to load; empty when cancelled.
    static QString tournamentFileToLoad(QWidget *parent);
};
