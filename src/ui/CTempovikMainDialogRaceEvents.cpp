#include "CTempovikMainDialog.h"

#include "CInfoFrame.h"
#include "CLights.h"
#include "CProgramSettings.h"
#include "CSoundHandler.h"
#include "CTrackDisplay.h"
#include "TimeFormats.h"

#include <QDebug>

namespace {

// Race events carry durations as times of day counted from midnight.
int milliseconds(const QTime &duration)
{
    return duration.isValid() ? duration.msecsSinceStartOfDay() : 0;
}

} // namespace

void CTempovikMainDialog::HandleEventRace(const CRaceEvent &event)
{
    if (event.getType() == CRaceEvent::RaceEnd) {
        if (!isMuted())
            soundHandler->playRaceEnd();
        return;
    }
    if (event.getType() != CRaceEvent::RaceMemberUpdate
        || !isLaneOfRaceway(event.getTrack(), "HandleEventRace"))
        return;
    CTrackDisplay *display = displayOfLane(event.getTrack());
    if (!display)
        return;
    display->setLaps(event.getLaps());
    display->setLastLapTime(milliseconds(event.getLastLapTime()));
    display->setBestLapTime(milliseconds(event.getBestLapTime()));
    display->setStatus(event.getStatus());
    display->setAverageLapTime(milliseconds(event.getAverageLapTime()));
    if (settings->getDisplayShowIntermediateTimes()) {
        display->setSectorTime1(milliseconds(event.getIntermediateTime1()));
        display->setSectorTime2(milliseconds(event.getIntermediateTime2()));
        display->setSectorTime3(milliseconds(event.getIntermediateTime3()));
    } else {
        display->setSectorTime1(milliseconds(event.getSector1Time()));
        display->setSectorTime2(milliseconds(event.getSector2Time()));
        display->setSectorTime3(milliseconds(event.getSector3Time()));
    }
    // The speed is converted with the scale of its own event.
    display->setCarScale(event.getCarScale());
    display->setSpeed(event.getSpeed());
    display->setFuelLevel(event.getFuelLevel());
    display->setPosition(event.getPosition());
    if (!isMuted())
        display->announceUpdate(event.getUpdateType());
    // A heat's drivers and cars reach the lanes with its race's first events, as do those of a
    // display client's races: other names take the room beside the other lanes anew.
    const bool driverRenamed = display->setDriverName(event.getDriverName());
    const bool carRenamed = display->setCarName(event.getCarName());
    if (driverRenamed || carRenamed)
        fitNamesAnew();
}

void CTempovikMainDialog::updateLightsDisplay(int state)
{
    switch (state) {
    case CRaceEvent::AllLightsOff:
        lights->setAllOff();
        qDebug() << "CTempovikMainDialog::updateLightsDisplay(CRaceEvent::AllLightsOff)";
        return;
    case CRaceEvent::NextLightOn:
        lights->nextLightOn();
        qDebug() << "CTempovikMainDialog::updateLightsDisplay(CRaceEvent::NextLightOn)";
        // The green clip only follows red lamps that were heard.
        if (!isMuted()) {
            soundHandler->playRedLightSound();
            greenSoundArmed = true;
        }
        return;
    case CRaceEvent::greenLights:
        lights->setAllGreen();
        qDebug() << "CTempovikMainDialog::updateLightsDisplay(CRaceEvent::greenLights)";
        if (greenSoundArmed && !isMuted())
            soundHandler->playGreenLightSound();
        break;
    case CRaceEvent::redLights:
        lights->setAllRed();
        qDebug() << "CTempovikMainDialog::updateLightsDisplay(CRaceEvent::redLights)";
        break;
    case CRaceEvent::yellowLights:
        lights->setAllYellow();
        qDebug() << "CTempovikMainDialog::updateLightsDisplay(CRaceEvent::yellowLights)";
        if (!isMuted())
            soundHandler->playYellowLightSound();
        break;
    default:
        lights->setAllOff();
        qDebug() << "CTempovikMainDialog::updateLightsDisplay(default)";
        break;
    }
    greenSoundArmed = false;
}

void CTempovikMainDialog::setRaceTime(const QTime &time)
{
    infoFrame->setRaceTime(time.toString(TimeFormats::HoursMinutesSeconds));
}

void CTempovikMainDialog::setAdditionalInfo(const QString &info)
{
    additionalInfo = info;
    showAdditionalInfo();
}

void CTempovikMainDialog::omitFirstStartText()
{
    raceBegun = true;
    showAdditionalInfo();
}

void CTempovikMainDialog::showAdditionalInfo()
{
    // Until the first race a newcomer learns from the line how to begin; a display client
    // starts no race.
    QStringList lines;
    if (!additionalInfo.isEmpty())
        lines << additionalInfo;
    if (!raceBegun && !clientMode)
        lines << tr("Return startet ein Rennen. Teilnehmer und Renneinstellungen im Menü "
                    "\"Einzelrennen\", Grundeinstellungen im Menü \"Programm\".");
    infoFrame->setAdditionalInfo(lines.join(QLatin1Char('\n')));
}
