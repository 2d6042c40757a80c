#pragma once

#include "CRaceSettings.h"

#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>

class QDialog;
class QPushButton;
class QSettings;
class QWidget;

Q_DECLARE_METATYPE(CRaceSettings)

// Reaches the race settings dialog's controls by the name of the field they edit, as a user
// sees them. A key is either a field name ("numberOfLaps", the control of that name) or a
// code group with a code ("endType:2", the radio button of that code).
namespace RaceSettingsControls {

QWidget *control(const QDialog &dialog, const QString &key);
// A checked state as "true" or "false", a number, a time as "hh:mm:ss.zzz", an amount with
// two decimals, or a label's text.
QString shownValue(const QWidget *control);
// One edit: "key" checks a radio button or toggles a check box, "key=value" sets a value,
// "key<<text" types the text into the control and finishes with Enter. As a user, only an
// enabled control can be edited; otherwise the edit reaches the control whatever its state.
enum class Editing { AsUser, Direct };
void perform(QDialog &dialog, const QString &step, Editing editing = Editing::AsUser);
// Every named input's shown value and every code group's checked code.
QMap<QString, QString> snapshot(const QDialog &dialog);
QPushButton *button(const QDialog &dialog, const QString &text);

// Raceway features the dialog asks for.
enum RacewayFeature
{
    NoFeature = 0,
    ControlUnit = 1,
    PowerOff = 2,
    RaceEndOutput = 4,
};
CRaceway racewayWith(int features);

// A new settings object changed by `change`.
template<class Change> CRaceSettings settingsWith(Change change)
{
    CRaceSettings settings;
    change(settings);
    return settings;
}

template<class Change> CRaceSettings fuelWith(Change change)
{
    CRaceSettings settings;
    CFuelSettings fuel = settings.getFuelSettings();
    change(fuel);
    settings.setFuelSettings(fuel);
    return settings;
}

CRaceSettings onRaceway(int features, CRaceSettings settings = CRaceSettings());

// Checks that `store` (the program's store or a file) holds the group of the race settings
// with every subgroup, and leaves that group open.
void verifyRaceSettingsGroups(QSettings &store);

// Fails the current test with the first field in which two settings objects differ.
void verifySameSettings(const CRaceSettings &actual, const CRaceSettings &expected);

} // namespace RaceSettingsControls
