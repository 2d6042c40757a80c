#pragma once

#include "CTournament.h"
#include "RecordFixtures.h"

#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

// A tournament of the named drivers, driver i with the car of the same place among `cars` or
// else "Wagen i" (ids from 1), planned by rotation on a raceway of that many lanes.
inline CTournament tournamentOfDrivers(
    const QStringList &drivers, int lanes, int winningCondition, const QStringList &cars = {})
{
    CTournament tournament;
    tournament.setRaceway(CRaceway(lanes));
    CRaceSettings raceSettings;
    raceSettings.setWinningCondition(winningCondition);
    tournament.setRaceSettings(raceSettings);
    for (int index = 0; index < drivers.size(); ++index) {
        tournament.addDriver(storedDriver(index + 1, drivers.at(index)));
        tournament.addCar(
            storedCar(index + 1, cars.value(index, QStringLiteral("Wagen %1").arg(index + 1))));
    }
    return tournament;
}

// A sheet's lines as its ISO 8859-1 bytes read.
inline QStringList sheetLines(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return { QStringLiteral("(no file)") };
    return QString::fromLatin1(file.readAll()).split('\n');
}

// The dialog's button of that text, shown or not.
inline QPushButton *buttonOf(QWidget &dialog, const QString &text)
{
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    qWarning("no button %s", qPrintable(text));
    return nullptr;
}

// Closes a modal dialog with its close button, or, when it has none of that text, as Escape
// would, so that a failing test never hangs in it.
inline bool closeWith(QWidget *modal, const QString &buttonText)
{
    for (QPushButton *button : modal->findChildren<QPushButton *>()) {
        if (button->text() == buttonText && button->isVisible()) {
            button->click();
            return true;
        }
    }
    qobject_cast<QDialog *>(modal)->reject();
    return false;
}
