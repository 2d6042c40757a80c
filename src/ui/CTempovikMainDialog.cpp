#include "CTempovikMainDialog.h"

#include "CCarList.h"
#include "CChampionshipOverviewDialog.h"
#include "CDriverList.h"
#include "CInfoFrame.h"
#include "CLights.h"
#include "CProgramSettings.h"
#include "CQrCodeReaderDialog.h"
#include "CRace.h"
#include "CRaceManagementDialog.h"
#include "CRaceSettings.h"
#include "CRacewayList.h"
#include "CSoundHandler.h"
#include "CTempovikDataDialog.h"
#include "CTempovikPortSimulator.h"
#include "CTempovikRaceMembersDialog.h"
#include "CTempovikRaceSettings.h"
#include "CTempovikSettings.h"
#include "CTournamentHeatOverviewDialog.h"
#include "CTournamentSummaryDialog.h"
#include "CTrackDisplayClassic.h"
#include "CTrackDisplayTableRow.h"
#include "DetailLog.h"
#include "ElidedNames.h"
#include "ScreenRoom.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <vector>

namespace {

const QString StyleSheet = QStringLiteral(
    "QWidget {color: #646464; background-color: black;  selection-background-color: transparent; "
    "alternate-background-color: transparent; } QMenuBar { background-color: transparent; } "
    "QMenuBar::item {background: transparent; } QMenu { border-style: outset; border-width: 1px; "
    "border-radius: 0px; border-color: darkgray;} QMenu::item:selected { background: rgba(100, "
    "100, 100, 150); color: white;} QComboBox QAbstractItemView { border: 2px solid darkgray; "
    "selection-background-color: rgba(100, 100, 100, 150); } QPushButton { background-color: "
    "transparent; border-style: outset; border-width: 1px; border-radius: 0px; border-color: "
    "darkgray; padding: 5px; min-width: 5em;} QPushButton:pressed { background-color: "
    "transparent; border-style: inset;}"
    // Scroll bars drawn by the style would be white and chequered on the black background.
    "QScrollBar { background: black; border: 1px solid #3c3c3c; } "
    "QScrollBar::handle { background: #646464; min-width: 20px; min-height: 20px; } "
    "QScrollBar::add-line, QScrollBar::sub-line { background: black; border: none; } "
    "QScrollBar::add-page, QScrollBar::sub-page { background: black; } "
    "QMenu::item:disabled { color: #303030; } "
    // Message boxes, the about box among them, read in light grey.
    "QMessageBox QLabel { color: #c8c8c8; } "
    // A file dialog is a form to fill in, not part of the race screen: it keeps light colours.
    "QFileDialog, QFileDialog QWidget { color: black; background-color: #efefef; "
    "selection-background-color: #308cc6; selection-color: white; "
    "alternate-background-color: #f7f7f7; } "
    "QFileDialog QPushButton { border: 1px solid gray; padding: 3px; background-color: #e0e0e0; } "
    "QFileDialog QScrollBar, QFileDialog QScrollBar::add-page, QFileDialog QScrollBar::sub-page "
    "{ background: #efefef; } QFileDialog QScrollBar::handle { background: #a0a0a0; }");

const QString Stars = QString(44, QLatin1Char('*'));

// The classic layout puts at most this many widgets into its first row; the caption column
// after them stays hidden, since nothing stands to its right.
constexpr int FirstRowWidgets = 5;
constexpr int FirstRowWidgetsOfManyLanes = 7;
constexpr int ManyLanesWidgets = 12;

// Below this share of their size the lane displays would be unreadable; a window that does not
// fit even so is as small as it gets.
constexpr double MinimumDisplayShare = 0.2;
// Where the first estimate of the share does not fit, it is tried smaller by this factor; the
// share found is within this much of the largest that fits.
constexpr double DisplayShareStep = 0.95;
constexpr double DisplaySharePrecision = 0.01;

} // namespace

CTempovikMainDialog::CTempovikMainDialog(
    CProgramSettings *settings, CRaceSettings *raceSettings, CRace *race, QWidget *parent)
    : CTempovikMainDialog(settings, raceSettings, race, Outputs(), parent)
{ }

CTempovikMainDialog::CTempovikMainDialog(CProgramSettings *settings, CRaceSettings *raceSettings,
    CRace *race, Outputs givenOutputs, QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint)
    , settings(settings)
    , raceSettings(raceSettings)
    , race(race)
    , outputs(std::move(givenOutputs))
{
    logStartUpBanner();
    if (!outputs.keepAwake)
        outputs.keepAwake = CKeepAwake::create();
    racewayList = new CRacewayList(this);
    setupUi();
    setupResultWindows();
    newRacewaySelected();
    // Every lane starts without a driver or car, whatever the stored settings name.
    for (int lane = 0; lane < CRaceSettings::NumberOfSlots; ++lane) {
        raceSettings->setDriverOfSlot(CDriver(), lane);
        raceSettings->setCarOfSlot(CCar(), lane);
    }
    applyRaceParticipants();
    soundHandler = outputs.clips ? std::make_unique<CSoundHandler>(outputs.clips)
                                 : std::make_unique<CSoundHandler>();
    applySoundFiles();
    setFocusPolicy(Qt::WheelFocus);
}

CTempovikMainDialog::~CTempovikMainDialog()
{
    clearTrackDisplays();
    soundHandler.reset();
    delete settingsDialog;
    delete dataDialog;
    delete raceSettingsDialog;
    delete qrReaderDialog;
    delete participantsDialog;
    delete simulator;
    delete driverList;
    delete carList;
    delete racewayList;
    outputs.keepAwake.reset();
}

void CTempovikMainDialog::logStartUpBanner() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    qDebug().noquote() << Stars;
    qDebug().noquote() << "Tempovik Version:" << QStringLiteral("2.8.0");
    qDebug().noquote() << "******** Screen related debug data *********";
    qDebug() << "DPI:" << qApp->devicePixelRatio();
    qDebug() << "Font:" << QApplication::font();
    qDebug() << "Style:" << QApplication::style()->objectName();
    qDebug() << "Screen DPI:" << (screen ? screen->logicalDotsPerInch() : 0.0);
    qDebug().noquote() << Stars;
    qDebug().noquote() << Stars;
}

void CTempovikMainDialog::setupUi()
{
    setStyleSheet(StyleSheet);
    setAutoFillBackground(true);
    setWindowTitle(tr("Ilvo's Tempovik"));
    setupMenus();

    mainLayout = new QVBoxLayout(this);
    lightsRow = new QHBoxLayout;
    lights = new CLights(NumberOfLamps, this);
    lightsRow->addStretch(1);
    lightsRow->addWidget(lights);
    lightsRow->addStretch(1);
    displayRow = new QHBoxLayout;
    displayColumn = new QVBoxLayout;
    displayRow->addStretch(1);
    displayRow->addLayout(displayColumn);
    displayRow->addStretch(1);
    // The lane displays, and the raceway in the information frame, come with the raceway in
    // use (newRacewaySelected): laid out here as well, they would be built twice.

    auto *infoRow = new QHBoxLayout;
    auto *infoInner = new QHBoxLayout;
    infoFrame = new CInfoFrame(this);
    infoFrame->installEventFilter(this);
    infoInner->addWidget(infoFrame);
    infoRow->addStretch(1);
    infoRow->addLayout(infoInner);
    infoRow->addStretch(1);
    infoFrame->setFramePalette(palette());
    infoFrame->setRaceTime(tr("00:00:00"));
    showAdditionalInfo();

    mainLayout->addWidget(menuBar);
    mainLayout->addLayout(lightsRow);
    mainLayout->addLayout(displayRow);
    mainLayout->addLayout(infoRow);
    setupQrCodeShortcuts();
    connectDialogActions();
}

void CTempovikMainDialog::clearTrackDisplays()
{
    qDeleteAll(trackDisplays);
    trackDisplays.clear();
    // The rows and the stretch below them go together, so a rebuild starts from an empty
    // column.
    if (displayColumn) {
        while (QLayoutItem *item = displayColumn->takeAt(0))
            delete item;
    }
    firstDisplayRow = nullptr;
    secondDisplayRow = nullptr;
}

void CTempovikMainDialog::layoutTrackDisplays(int numberOfLanes, int numberOfSectors)
{
    clearTrackDisplays();
    if (showsTableRows())
        layoutTableRows(numberOfLanes, numberOfSectors);
    else
        layoutClassic(numberOfLanes, numberOfSectors);
    applySettingsToTrackDisplays();
    vPublishDriversAndCarsToTrackDisplays();
}

std::unique_ptr<Vocalis> CTempovikMainDialog::laneVoice() const
{
    return outputs.laneVoice ? outputs.laneVoice() : nullptr;
}

void CTempovikMainDialog::layoutClassic(int numberOfLanes, int numberOfSectors)
{
    firstDisplayRow = new QHBoxLayout;
    secondDisplayRow = new QHBoxLayout;
    displayColumn->insertLayout(0, firstDisplayRow);
    displayColumn->insertLayout(1, secondDisplayRow);
    displayColumn->insertStretch(2, 1);

    const int widgets = numberOfLanes <= 1 ? 2 : 2 * numberOfLanes - 1;
    for (int k = 0; k < widgets; ++k) {
        const int kind = k % 2 == 0 ? CTrackDisplay::LaneDisplay : CTrackDisplay::CaptionDisplay;
        trackDisplays << new CTrackDisplayClassic(
            kind, settings, this, numberOfSectors, laneVoice());
    }
    const int firstRow = widgets < ManyLanesWidgets ? FirstRowWidgets : FirstRowWidgetsOfManyLanes;
    for (int k = 0; k < widgets; ++k) {
        CTrackDisplay *display = trackDisplays.at(k);
        display->resetValues();
        if (k == firstRow) {
            display->hide();
            continue;
        }
        (k < firstRow ? firstDisplayRow : secondDisplayRow)->addWidget(display);
        display->show();
    }
}

void CTempovikMainDialog::layoutTableRows(int numberOfLanes, int numberOfSectors)
{
    auto *rows = new QVBoxLayout;
    rows->setSpacing(0);
    rows->setContentsMargins(0, 0, 0, 0);
    firstDisplayRow = rows;
    displayColumn->insertLayout(0, rows);
    displayColumn->insertStretch(1, 1);
    for (int row = 0; row <= numberOfLanes; ++row) {
        const int kind = row == 0 ? CTrackDisplay::CaptionDisplay : CTrackDisplay::LaneDisplay;
        auto *display = new CTrackDisplayTableRow(
            kind, settings, this, numberOfSectors, row, laneVoice());
        trackDisplays << display;
        rows->addWidget(display);
        display->resetValues();
        display->show();
    }
}

void CTempovikMainDialog::applySettingsToTrackDisplays()
{
    int lane = 0;
    for (CTrackDisplay *display : qAsConst(trackDisplays)) {
        display->setSettings(settings);
        if (display->getDisplayKind() == CTrackDisplay::LaneDisplay)
            display->setTrackColor(settings->getColorTrack(lane++));
    }
    if (isVisible())
        fitTrackDisplaysToScreen();
}

void CTempovikMainDialog::setVisible(bool visible)
{
    if (visible)
        fitTrackDisplaysToScreen();
    QDialog::setVisible(visible);
}

QRect CTempovikMainDialog::screenArea() const
{
    return ScreenRoom::screenArea(this, outputs.screenArea);
}

void CTempovikMainDialog::fitTrackDisplaysToScreen()
{
    // The style sheet gives the fonts, and before the first show it has not been applied yet.
    ensurePolished();
    const QSize room = ScreenRoom::forContents(this, screenArea());
    fittedRoom = room;
    // The panel has its own width unless the lanes would shrink for its height (widenInfoFrame).
    infoFrame->setPreferredWidth(0);
    // Names take the width the lanes leave free (fitNamesToFreeWidth), never the lanes' own.
    for (CTrackDisplay *display : qAsConst(trackDisplays))
        display->setExtraNameWidth(0);
    QSize needed;
    const auto fitsAt = [&](double share) {
        for (CTrackDisplay *display : qAsConst(trackDisplays))
            display->trySizesAt(share);
        needed = ScreenRoom::neededSize(mainLayout, room.width());
        return needed.width() <= room.width() && needed.height() <= room.height();
    };
    const QMargins margins = mainLayout->contentsMargins();
    double kept = 1.0;
    const bool whole = fitsAt(kept)
        || (widenInfoFrame(room.width() - margins.left() - margins.right()) && fitsAt(kept));
    const QSize displays = whole ? QSize() : displayColumn->minimumSize();
    if (!displays.isEmpty()) {
        // The fields shrink about in proportion to the share, what lies around them does not:
        // a first guess, made smaller until it fits, then the largest share between that fits.
        const double heightShare
            = double(room.height() - (needed.height() - displays.height())) / displays.height();
        const double widthShare
            = double(room.width() - margins.left() - margins.right()) / displays.width();
        double fitting = qBound(MinimumDisplayShare, qMin(heightShare, widthShare), 1.0);
        double tooLarge = 1.0;
        while (!fitsAt(fitting) && fitting > MinimumDisplayShare) {
            tooLarge = fitting;
            fitting = qMax(MinimumDisplayShare, fitting * DisplayShareStep);
        }
        while (tooLarge - fitting > DisplaySharePrecision) {
            const double middle = (fitting + tooLarge) / 2;
            (fitsAt(middle) ? fitting : tooLarge) = middle;
        }
        kept = fitting;
    }
    for (CTrackDisplay *display : qAsConst(trackDisplays))
        display->setFitScale(kept);
    fitNamesToFreeWidth();
    fittedInfoSize = infoFrameNeeds();
    // The window takes its new minimum now, and a window the screen does not size (neither
    // full screen nor maximised) gives back what it took before.
    mainLayout->activate();
    if (!(windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized))
        && (width() > room.width() || height() > room.height()))
        resize(size().boundedTo(room));
}

bool CTempovikMainDialog::widenInfoFrame(int widest)
{
    int tooNarrow = infoFrame->sizeHint().width();
    const int lowest = infoFrame->heightForWidth(widest);
    if (tooNarrow >= widest || infoFrame->heightForWidth(tooNarrow) <= lowest)
        return false;
    // No wider than the lowest height needs: a wider panel would only take the spot beside the
    // lanes that the simulator may need.
    int wideEnough = widest;
    while (wideEnough - tooNarrow > 1) {
        const int middle = (tooNarrow + wideEnough) / 2;
        (infoFrame->heightForWidth(middle) <= lowest ? wideEnough : tooNarrow) = middle;
    }
    infoFrame->setPreferredWidth(wideEnough);
    return true;
}

QSize CTempovikMainDialog::infoFrameNeeds() const
{
    const int width = infoFrame->sizeHint().width();
    return QSize(width, infoFrame->heightForWidth(width));
}

void CTempovikMainDialog::fitNamesToFreeWidth()
{
    bool named = false;
    for (const CTrackDisplay *display : qAsConst(trackDisplays)) {
        if (display->getDisplayKind() == CTrackDisplay::LaneDisplay)
            named = named || display->extraNameWidthWanted() > 0 || display->extraNameWidth() > 0;
    }
    if (!named)
        return;
    const QMargins margins = mainLayout->contentsMargins();
    const int roomWidth = fittedRoom.width() - margins.left() - margins.right();
    // The rows of the table share one name column, the caption row's with them.
    if (showsTableRows()) {
        int wanted = 0;
        int given = 0;
        for (const CTrackDisplay *display : qAsConst(trackDisplays)) {
            wanted = qMax(wanted, display->extraNameWidthWanted());
            given = display->extraNameWidth();
        }
        const int free
            = roomWidth - ScreenRoom::neededSize(displayColumn, fittedRoom.width()).width() + given;
        for (CTrackDisplay *display : qAsConst(trackDisplays))
            display->setExtraNameWidth(qMin(wanted, free));
        return;
    }
    // Lanes side by side share the width their row leaves free: widened name fields are the
    // widest of their columns, so without what they were given, the row is that much narrower.
    for (QBoxLayout *row : { firstDisplayRow, secondDisplayRow }) {
        if (!row)
            continue;
        QList<CTrackDisplay *> lanes;
        std::vector<int> wanted;
        int given = 0;
        for (int index = 0; index < row->count(); ++index) {
            auto *display = qobject_cast<CTrackDisplay *>(row->itemAt(index)->widget());
            if (display && display->getDisplayKind() == CTrackDisplay::LaneDisplay) {
                lanes << display;
                wanted.push_back(display->extraNameWidthWanted());
                given += display->extraNameWidth();
            }
        }
        const int free = roomWidth - ScreenRoom::neededSize(row, fittedRoom.width()).width() + given;
        // A lane with a short name leaves what it does not need to a long one.
        const std::vector<int> extras
            = ElidedNames::shareRoom(std::vector<int>(wanted.size(), 0), wanted, free);
        for (int lane = 0; lane < lanes.size(); ++lane)
            lanes.at(lane)->setExtraNameWidth(extras.at(std::size_t(lane)));
    }
}

void CTempovikMainDialog::refitWhenRoomChanged()
{
    if (isVisible() && ScreenRoom::forContents(this, screenArea()) != fittedRoom)
        refit();
}

void CTempovikMainDialog::refitWhenInfoChanged()
{
    if (isVisible() && infoFrameNeeds() != fittedInfoSize)
        refit();
}

void CTempovikMainDialog::refit()
{
    fitTrackDisplaysToScreen();
    // Lanes that grew may now lie under the simulator.
    if (simulator && simulator->isVisible())
        placeSimulator();
}

void CTempovikMainDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    refitWhenRoomChanged();
}

void CTempovikMainDialog::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    refitWhenRoomChanged();
}

bool CTempovikMainDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The panel asks for its new size after its texts changed; it has its size once it has
    // taken the request.
    if (watched == infoFrame && event->type() == QEvent::LayoutRequest)
        QMetaObject::invokeMethod(
            this, &CTempovikMainDialog::refitWhenInfoChanged, Qt::QueuedConnection);
    return QDialog::eventFilter(watched, event);
}

CTrackDisplay *CTempovikMainDialog::displayOfLane(int lane) const
{
    // The bound comes first: the element arithmetic below must never see a lane that could
    // overflow it.
    if (!isLane(lane))
        return nullptr;
    // The same choice as the layout, so that no value of the setting puts a lane on a caption.
    const int element = showsTableRows() ? lane + 1 : lane * 2;
    return element < trackDisplays.size() ? trackDisplays.at(element) : nullptr;
}

bool CTempovikMainDialog::showsTableRows() const
{
    return settings->getDisplayType() != 0;
}

int CTempovikMainDialog::numberOfLanes() const
{
    return raceSettings->getRaceway().getNumberOfTracks();
}

bool CTempovikMainDialog::isLane(int lane) const
{
    return lane >= 0 && lane < qMin(numberOfLanes(), int(MaximumLanes));
}

bool CTempovikMainDialog::isLaneOfRaceway(int lane, const char *source)
{
    if (isLane(lane))
        return true;
    // A peer that sends one bad lane usually sends many: the first one is enough to log.
    if (!badLaneLogged) {
        qCWarning(detailLog).nospace() << "CTempovikMainDialog::" << source << "(): lane " << lane
                                       << " is no lane of the raceway; such lanes are ignored";
        badLaneLogged = true;
    }
    return false;
}

void CTempovikMainDialog::vPublishDriversAndCarsToTrackDisplays()
{
    for (int lane = 0; lane < CRaceSettings::NumberOfSlots; ++lane) {
        CTrackDisplay *display = displayOfLane(lane);
        if (!display)
            break;
        display->setDriver(raceSettings->getDriverOfSlot(lane));
        display->setCar(raceSettings->getCarOfSlot(lane));
    }
    fitNamesAnew();
}

void CTempovikMainDialog::fitNamesAnew()
{
    // Before the window shows, fitting it to the screen gives the names their width.
    if (!isVisible())
        return;
    fitNamesToFreeWidth();
    mainLayout->activate();
    // Lanes that grew may now lie under the simulator.
    if (simulator && simulator->isVisible())
        placeSimulator();
}

void CTempovikMainDialog::applyRaceway(const CRaceway &raceway)
{
    layoutTrackDisplays(raceway.getNumberOfTracks(), raceway.getNumberOfSectors());
    if (simulator)
        simulator->setRaceway(raceway);
    // A display client keeps its track-power menu hidden for good.
    const bool powerSwitching = raceway.isPwrOffFeatureAvailable() && !clientMode;
    showMenu(trackPowerMenu, powerSwitching);
    // The F-keys switch power only while their entries show: a hidden action has no shortcut.
    for (int lane = 0; lane < trackPowerActions.size(); ++lane)
        trackPowerActions.at(lane)->setVisible(powerSwitching && lane < raceway.getNumberOfTracks());
    allTracksOnAction->setVisible(powerSwitching);
    allTracksOffAction->setVisible(powerSwitching);
    emit racewayChanged();
}

CTempovikPortSimulator *CTempovikMainDialog::getPortSimulator()
{
    if (!simulator) {
        simulator = new CTempovikPortSimulator(this);
        simulator->setRaceway(raceSettings->getRaceway());
        simulator->setEventReceiver(simulatorReceiver);
    }
    return simulator;
}

void CTempovikMainDialog::setSimulatorEventReceiver(QObject *receiver)
{
    simulatorReceiver = receiver;
    if (simulator)
        simulator->setEventReceiver(receiver);
}

void CTempovikMainDialog::newRacewaySelected()
{
    raceSettings->setRaceway(racewayList->getCurrentRaceway());
    onRaceSettingsChanged();
}

void CTempovikMainDialog::onRaceSettingsChanged()
{
    const CRaceway raceway = raceSettings->getRaceway();
    applyRaceway(raceway);
    infoFrame->setRacewayName(raceway.getName());
    infoFrame->setRaceInfo(raceSettings);
}

void CTempovikMainDialog::applySoundFiles()
{
    soundHandler->setNewBestLapSound(settings->getNewBestLapSound());
    soundHandler->setDriveThroughSound(settings->getDriveThroughSound());
    soundHandler->setRedLightSound(settings->getRedLightSound());
    soundHandler->setGreenLightSound(settings->getGreenLightSound());
    soundHandler->setYellowLightSound(settings->getYellowLightSound());
    soundHandler->setFuelReserveSound(settings->getFuelReserveSound());
    soundHandler->setRaceEndSound(settings->getRaceEndSound());
}

void CTempovikMainDialog::onSettingsChanged()
{
    applySoundFiles();
    applySettingsToTrackDisplays();
    vPublishDriversAndCarsToTrackDisplays();
    if (qrReaderDialog)
        qrReaderDialog->setSettings(settings);
}

void CTempovikMainDialog::setRaceSummaryDialog(DialogSource<CRaceSummaryDialog> source)
{
    raceSummaryDialog = std::move(source);
    setAvailable(summaryAction, bool(raceSummaryDialog));
}

void CTempovikMainDialog::setTournamentSummaryDialog(DialogSource<CTournamentSummaryDialog> source)
{
    tournamentSummaryDialog = std::move(source);
    setAvailable(tournamentResultsAction, bool(tournamentSummaryDialog));
}

void CTempovikMainDialog::setTournamentHeatOverviewDialog(
    DialogSource<CTournamentHeatOverviewDialog> source)
{
    tournamentHeatOverviewDialog = std::move(source);
    setAvailable(heatsAction, bool(tournamentHeatOverviewDialog));
}

void CTempovikMainDialog::setChampionshipOverviewDialog(
    DialogSource<CChampionshipOverviewDialog> source)
{
    championshipOverviewDialog = std::move(source);
    setAvailable(championshipsAction, bool(championshipOverviewDialog));
}

// The controller sets the overview dialogs after building the window; until it has, their
// triggers have nothing to show.

void CTempovikMainDialog::tournamentSummaryDialogTrigger()
{
    if (!tournamentSummaryDialog) {
        qCWarning(detailLog)
            << "CTempovikMainDialog::tournamentSummaryDialogTrigger(): no dialog set";
        return;
    }
    tournamentSummaryDialog()->showResults();
}

void CTempovikMainDialog::tournamentHeatOverviewDialogTrigger()
{
    if (!tournamentHeatOverviewDialog) {
        qCWarning(detailLog)
            << "CTempovikMainDialog::tournamentHeatOverviewDialogTrigger(): no dialog set";
        return;
    }
    tournamentHeatOverviewDialog()->showOverview();
}

void CTempovikMainDialog::championshipOverviewDialogTrigger()
{
    if (!championshipOverviewDialog) {
        qCWarning(detailLog)
            << "CTempovikMainDialog::championshipOverviewDialogTrigger(): no dialog set";
        return;
    }
    championshipOverviewDialog()->showDialog();
}
