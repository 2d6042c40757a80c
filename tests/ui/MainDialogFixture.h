#pragma once

#include "CInfoFrame.h"
#include "CKeepAwake.h"
#include "CLights.h"
#include "CRaceLogicHarness.h"
#include "CRaceSettings.h"
#include "CRichLabel.h"
#include "CTempovikMainDialog.h"
#include "CTempovikPortSimulator.h"
#include "CTrackDisplay.h"
#include "FakeSound.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QRect>
#include <QScreen>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>

// Writes down every request: "awake" while a race runs, "may sleep" when it stops.
class CRecordingKeepAwake : public CKeepAwake
{
public:
    explicit CRecordingKeepAwake(QStringList *log) : m_log(log) { }
    void setDisplayRequired(bool required) override
    {
        m_log->append(required ? QStringLiteral("awake") : QStringLiteral("may sleep"));
    }

private:
    QStringList *m_log;
};

// The race screen on a raceway of its own, as the controller builds it: a database in a
// temporary folder whose current raceway is the given one (filled by `seed` before the window
// reads it), the engine of CRaceLogicHarness
// (not yet connected), fake clips named after their purpose ("red.wav", "green.wav", ...),
// lane voices and the display's keep-awake writing into logs.
// A result dialog the test built, handed to the window as the source of it; none gives none.
template <class Dialog> CTempovikMainDialog::DialogSource<Dialog> givenDialog(Dialog *dialog)
{
    if (!dialog)
        return nullptr;
    return [dialog] { return dialog; };
}

class MainDialogFixture
{
public:
    explicit MainDialogFixture(const CRaceway &raceway, const CProgramSettings &base = {},
        const CRaceSettings &raceSettings = {}, const std::function<void()> &seed = {})
        : harness(raceway, raceSettings), settings(base)
    {
        if (seed)
            seed();
        settings.setRedLightSound(QStringLiteral("red.wav"));
        settings.setGreenLightSound(QStringLiteral("green.wav"));
        settings.setYellowLightSound(QStringLiteral("yellow.wav"));
        settings.setRaceEndSound(QStringLiteral("end.wav"));
        settings.setDriveThroughSound(QStringLiteral("drive.wav"));
        currentRaceSettings = harness.race().getRaceSettings();
        CTempovikMainDialog::Outputs outputs;
        outputs.clips = &sound.clips;
        outputs.laneVoice = [this] { return std::make_unique<CRecordingVocalis>(&voices); };
        outputs.keepAwake = std::make_unique<CRecordingKeepAwake>(&keepAwake);
        outputs.screenArea = [this] { return screenArea; };
        window = std::make_unique<CTempovikMainDialog>(
            &settings, &currentRaceSettings, &harness.race(), std::move(outputs));
        sound.takeLog();
        voices.clear();
    }

    // A raceway of that many lanes with two sector sensors, refuel begin and end sensors, separate
    // finish sensors and a chaos key: the simulator shows every row of buttons.
    static CRaceway everySensor(int lanes)
    {
        CRaceway raceway = CRaceLogicHarness::lapRaceway(lanes);
        raceway.setNumberOfSectors(3);
        raceway.setRacewayFuelMode(4);
        raceway.setStartAndEndSensorSeparate(true);
        raceway.setChaosButtonAvailable(true);
        return raceway;
    }

    // The raceway becomes the current one and the window adopts it, as after the data dialog.
    void adopt(const CRaceway &raceway, int displayType = 0)
    {
        settings.setDisplayType(displayType);
        harness.setCurrentRaceway(raceway);
        QMetaObject::invokeMethod(window.get(), "newRacewaySelected");
    }

    // The connections the controller makes between the race logic and the window.
    void connectRaceLogic()
    {
        CRaceLogic *logic = &harness.logic();
        CTempovikMainDialog *w = window.get();
        QObject::connect(logic, &CRaceLogic::RaceEventHappened, w, &CTempovikMainDialog::HandleEventRace);
        QObject::connect(logic, &CRaceLogic::RaceStarted, w, &CTempovikMainDialog::vSetUiRaceStarted);
        QObject::connect(logic, &CRaceLogic::RecordedRaceStarted, w,
            &CTempovikMainDialog::vSetUiRecordedRaceStarted);
        QObject::connect(logic, &CRaceLogic::RaceStopped, w, &CTempovikMainDialog::vSetUiRaceStopped);
        QObject::connect(logic, &CRaceLogic::RaceCancelled, w, &CTempovikMainDialog::vSetUiRaceStopped);
        QObject::connect(logic, &CRaceLogic::RacePaused, w, &CTempovikMainDialog::vSetUiRacePaused);
        QObject::connect(logic, &CRaceLogic::RaceResumed, w, &CTempovikMainDialog::vSetUiRaceResumed);
        QObject::connect(logic, &CRaceLogic::UpdateLights, w, &CTempovikMainDialog::updateLightsDisplay);
        QObject::connect(logic, &CRaceLogic::UpdateRaceTime, w, &CTempovikMainDialog::setRaceTime);
        QObject::connect(logic, &CRaceLogic::raceInfoText, w, &CTempovikMainDialog::setAdditionalInfo);
        QObject::connect(logic, &CRaceLogic::trackPowerStateChanged, w,
            &CTempovikMainDialog::trackPowerNotification);
        QObject::connect(logic, &CRaceLogic::tournamentRaceStarted, w,
            &CTempovikMainDialog::setUiTournamentRaceStarted);
        QObject::connect(logic, &CRaceLogic::emitRaceManagementEvent, w,
            &CTempovikMainDialog::HandleRaceManagementEvent);
        QObject::connect(w, &CTempovikMainDialog::raceStartQuickRace, logic, &CRaceLogic::vStartQuickRace);
        QObject::connect(w, &CTempovikMainDialog::raceStop, logic, &CRaceLogic::vStop);
        QObject::connect(w, &CTempovikMainDialog::racePause, logic, &CRaceLogic::vPause);
        QObject::connect(w, &CTempovikMainDialog::raceResume, logic, &CRaceLogic::resumeTriggered);
        QObject::connect(w, &CTempovikMainDialog::raceTrackPowerToggle, logic,
            &CRaceLogic::trackPowerToggle);
        QObject::connect(w, &CTempovikMainDialog::raceTrackPowerSwitch, logic, &CRaceLogic::allTracksPower);
        QObject::connect(w, &CTempovikMainDialog::emitRaceManagementCommand, logic,
            &CRaceLogic::handleRaceManagementCommand);
        QObject::connect(w, &CTempovikMainDialog::racewayChanged, logic, &CRaceLogic::adaptToRaceway);
        w->getPortSimulator()->setEventReceiver(logic);
    }

    QAction *action(const QString &objectName) const
    {
        return window->findChild<QAction *>(objectName);
    }
    // The track displays in list order.
    QList<CTrackDisplay *> displays() const { return window->findChildren<CTrackDisplay *>(); }
    static QString text(const CTrackDisplay *display, const char *label)
    {
        return display->findChild<CRichLabel *>(QLatin1String(label))->text();
    }
    // Where the widget lies, in global coordinates.
    static QRect onScreen(const QWidget *widget)
    {
        return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    }
    // What a track display shows, its fields, in global coordinates: a lane alone in its row may
    // be given the row's width, of which it fills the middle.
    static QRect fieldsOnScreen(const QWidget *display)
    {
        QRect fields;
        for (const QWidget *field :
            display->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (field->isVisible())
                fields |= QRect(field->mapToGlobal(QPoint()), field->size());
        }
        return fields;
    }
    // What the race screen shows that the area (global coordinates) meets, each under a name for
    // a message: the lamps of the start lights, the fields of a track display (its lap counters
    // or captions), the information panel.
    QStringList contentsUnder(const QRect &area) const
    {
        // The lights carry no meta-object of their own: a search by type would take any widget.
        const CLights *lights = nullptr;
        for (const QWidget *child : window->findChildren<QWidget *>()) {
            if (!lights)
                lights = dynamic_cast<const CLights *>(child);
        }
        QStringList met;
        if (area.intersects(QRect(lights->mapToGlobal(QPoint()), lights->sizeHint())))
            met << QStringLiteral("the start lights");
        const QList<CTrackDisplay *> shown = displays();
        for (int index = 0; index < shown.size(); ++index) {
            const CTrackDisplay *display = shown.at(index);
            if (display->isVisible() && area.intersects(fieldsOnScreen(display)))
                met << QStringLiteral("display %1").arg(index);
        }
        if (area.intersects(onScreen(window->findChild<CInfoFrame *>())))
            met << QStringLiteral("the information");
        return met;
    }
    // The window on its screen area as a newcomer without a parallel port sees it: simulator
    // mode on and the information line saying why. False when it does not show.
    bool showWithoutParallelPort()
    {
        action(QStringLiteral("simulatorMode"))->setChecked(true);
        window->setAdditionalInfo(QCoreApplication::translate(
            "CTempovikMain", "Kein Parallelport gefunden: der Simulator Modus ist eingeschaltet."));
        window->setGeometry(screenArea);
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }
    // The titles of the menu bar's menus that show.
    QStringList shownMenus() const
    {
        QStringList titles;
        for (QAction *menu : window->findChild<QMenuBar *>()->actions()) {
            if (menu->isVisible())
                titles << menu->text();
        }
        return titles;
    }
    // The texts of the menu's actions that show.
    static QStringList shownEntries(const QMenu *menu)
    {
        QStringList texts;
        for (QAction *entry : menu->actions()) {
            if (entry->isVisible() && !entry->isSeparator())
                texts << entry->text();
        }
        return texts;
    }
    QMenu *menu(const QString &title) const
    {
        for (QMenu *candidate : window->findChildren<QMenu *>()) {
            if (candidate->title() == title)
                return candidate;
        }
        return nullptr;
    }

    CRaceLogicHarness harness;
    FakeSound sound;
    QStringList voices;
    QStringList keepAwake;
    CProgramSettings settings;
    CRaceSettings currentRaceSettings;
    // The screen the window stands for; the test platform's own unless a test sets another.
    QRect screenArea = QGuiApplication::primaryScreen()->availableGeometry();
    std::unique_ptr<CTempovikMainDialog> window;
};
