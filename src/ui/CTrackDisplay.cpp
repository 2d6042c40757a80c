/*
 * Shows one lane's race values, or the caption row above the lanes, as fitted labels plus a fuel
 * bar, and announces race events by voice or clip. buildDisplay picks lane or caption fields;
 * their pixel and point sizes come from tables indexed by the display-size setting, scaled by
 * screen zoom and a fit share. Only fields whose size changed are queued and refitted. The value
 * setters format their input and skip texts already shown, applySettings shows or hides fields and
 * reapplies colours, sounds and sizes, and a layout given by setDisplayLayout carries size changes
 * to the window.
 */
#include "CTrackDisplay.h"

#include "CCar.h"
#include "CDriver.h"
#include "CProgramSettings.h"
#include "CRichLabel.h"
#include "CRichProgressBar.h"
#include "CSoundOutput.h"
#include "DetailLog.h"
#include "DurationText.h"
#include "TimeFormats.h"

#include <QDebug>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QtMath>

#include <utility>

namespace {

const QString ValueColor = QStringLiteral("#FFC80A");
const QString BestLapColor = QStringLiteral("#FF3214");
const QString CaptionColor = QStringLiteral("#999999");
// Placeholder time shown in a lane's time fields from their creation until real values or
// resetValues replace it.
const QString SampleTime = QStringLiteral("00:05:734");
const QString NoTime = QStringLiteral("00:00:000");

// Pixel sizes are laid out for 96 dots per inch.
constexpr double BaseDotsPerInch = 96.0;
// Used when the display-size setting lies outside 1 to NumberOfSizes; sizeIndex turns it into
// table index 1.
constexpr int DefaultDisplaySize = 2;
// Below this share of its field's point size a name would be hard to read beside the lane's
// other texts, which all scale with the field sizes.
constexpr double ReadableNameShare = 0.6;

// Values of the speed-display setting as setSpeed matches them.
enum SpeedUnit
{
    KilometresPerHour = 0,
    MetresPerSecond = 1,
    MilesPerHour = 2,
};

// Event kinds announceUpdate receives; Refresh announces nothing.
enum UpdateType
{
    Refresh = 0,
    LapCompleted = 1,
    NewBestLap = 2,
    FuelReserve = 3,
    Sector1Completed = 4,
    Sector2Completed = 5,
    FuelEmpty = 6,
    NewAllTimeBestLap = 7,
};

double screenZoom()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen the zoom stays 1; a screen of 144 logical dots per inch gives 1.5.
    return screen ? screen->logicalDotsPerInch() / BaseDotsPerInch : 1.0;
}

// Every text shows fitted, in its field's point size or smaller where it would not fit, so that
// it is never cut: the sizes are made for one font, and a system that draws it, or stands in
// for it, a little wider would otherwise lose a lap time's last digits. Race events repeat
// most values of a lane: one that stands as shown is not fitted again.
void showValue(CRichLabel *label, const QString &text)
{
    if (label->text() != text)
        label->showFitted(text);
}

} // namespace

CTrackDisplay::CTrackDisplay(int displayKind, CProgramSettings *settings, QWidget *parent,
    int numberOfSectors, int slotNumber, std::unique_ptr<Vocalis> voice)
    : QWidget(parent)
    , m_displayKind(displayKind == LaneDisplay ? LaneDisplay : CaptionDisplay)
    , m_numberOfSectors(numberOfSectors)
    , m_slotNumber(slotNumber)
    , m_settings(settings)
    , m_soundOutput(voice ? std::make_unique<CSoundOutput>(std::move(voice))
                          : std::make_unique<CSoundOutput>())
    , m_zoom(screenZoom())
{
    // m_settings then points at defaults the display owns in m_defaultSettings, kept for the
    // display's whole life.
    if (!m_settings) {
        qCWarning(detailLog)
            << "CTrackDisplay::CTrackDisplay(): no program settings; the defaults are used";
        m_defaultSettings = std::make_unique<CProgramSettings>();
        m_settings = m_defaultSettings.get();
    }
}

CTrackDisplay::~CTrackDisplay() = default;

void CTrackDisplay::buildDisplay()
{
    // The kind was fixed in the constructor; lane and caption fields differ in colours, texts and
    // sizes.
    if (isLaneDisplay())
        vCreateValueWidgets();
    else
        vCreateCaptionWidgets();
}

CRichLabel *CTrackDisplay::makeLabel(const char *name, const QString &color, const QString &text)
{
    auto *label = new CRichLabel(this);
    label->setObjectName(QLatin1String(name));
    label->setColor(color);
    label->setText(text);
    return label;
}

void CTrackDisplay::makeFuelBar()
{
    m_fuelBar = new CRichProgressBar(this);
    m_fuelBar->setObjectName(QStringLiteral("fuelBar"));
    m_fuelBar->setRange(0, 100);
}

void CTrackDisplay::createLaneFields(const LaneTexts &texts)
{
    // Order matters: setSpeed writes into the speed label, so it follows that label's creation;
    // sizes come before the single fit of every text, and the layout comes last.
    m_slotLabel = makeLabel("slotLabel", ValueColor, QString::number(m_slotNumber));
    m_positionLabel = makeLabel("positionLabel", ValueColor, texts.position);
    m_lapsLabel = makeLabel("lapsLabel", ValueColor, QStringLiteral("123"));
    m_lastLapLabel = makeLabel("lastLapLabel", ValueColor, SampleTime);
    m_bestLapLabel = makeLabel("bestLapLabel", BestLapColor, QStringLiteral("00:05:421"));
    m_statusLabel = makeLabel("statusLabel", BestLapColor, tr("---"));
    m_averageLapLabel = makeLabel("averageLapLabel", ValueColor, SampleTime);
    m_sectorLabel1 = makeLabel("sectorLabel1", ValueColor, SampleTime);
    m_sectorLabel2 = makeLabel("sectorLabel2", ValueColor, SampleTime);
    m_sectorLabel3 = makeLabel("sectorLabel3", ValueColor, SampleTime);
    m_speedLabel = makeLabel("speedLabel", ValueColor, QString());
    setSpeed(0);
    m_fuelCaptionLabel = makeLabel("fuelCaptionLabel", CaptionColor, texts.fuelCaption);
    m_driverLabel = makeLabel("driverLabel", CaptionColor, QStringLiteral("<DRIVER>"));
    m_carLabel = makeLabel("carLabel", CaptionColor, QStringLiteral("<CAR>"));
    makeFuelBar();
    // Sizing queues only changed labels; refitTexts then fits every text field, changed or not.
    vAdaptValueSizes();
    refitTexts();
    vCreateLayout();
}

void CTrackDisplay::createCaptionFields(const CaptionTexts &texts)
{
    m_slotLabel = makeLabel("slotLabel", CaptionColor, texts.slot);
    m_positionLabel = makeLabel("positionLabel", CaptionColor, texts.position);
    m_lapsLabel = makeLabel("lapsLabel", CaptionColor, texts.laps);
    m_lastLapLabel = makeLabel("lastLapLabel", CaptionColor, texts.lastLap);
    m_bestLapLabel = makeLabel("bestLapLabel", CaptionColor, texts.bestLap);
    m_statusLabel = makeLabel("statusLabel", CaptionColor, QString());
    m_averageLapLabel = makeLabel("averageLapLabel", CaptionColor, texts.averageLap);
    // The sector captions follow the settings (sector or intermediate times).
    m_sectorLabel1 = makeLabel("sectorLabel1", CaptionColor, QString());
    m_sectorLabel2 = makeLabel("sectorLabel2", CaptionColor, QString());
    m_sectorLabel3 = makeLabel("sectorLabel3", CaptionColor, QString());
    m_speedLabel = makeLabel("speedLabel", CaptionColor, texts.speed);
    m_fuelCaptionLabel = makeLabel("fuelCaptionLabel", CaptionColor, texts.fuel);
    m_driverLabel = makeLabel("driverLabel", CaptionColor, texts.driver);
    m_carLabel = makeLabel("carLabel", CaptionColor, texts.car);
    makeFuelBar();
    // In the caption row the fuel caption stands where the lane's bar would be.
    m_fuelBar->hide();
    vAdaptCaptionSizes();
    refitTexts();
    vCreateLayout();
}

QList<QWidget *> CTrackDisplay::fields() const
{
    // Both kinds' widgets, fuel bar included; driver and car labels are here, but not in
    // switchableLabels.
    return { m_slotLabel, m_positionLabel, m_lapsLabel, m_lastLapLabel, m_bestLapLabel,
        m_statusLabel, m_averageLapLabel, m_sectorLabel1, m_sectorLabel2, m_sectorLabel3,
        m_speedLabel, m_driverLabel, m_carLabel, m_fuelCaptionLabel, m_fuelBar };
}

QList<CRichLabel *> CTrackDisplay::switchableLabels() const
{
    // Every label but the driver and car names.
    return { m_slotLabel, m_positionLabel, m_lapsLabel, m_lastLapLabel, m_bestLapLabel,
        m_statusLabel, m_averageLapLabel, m_sectorLabel1, m_sectorLabel2, m_sectorLabel3,
        m_speedLabel, m_fuelCaptionLabel };
}

void CTrackDisplay::hideSwitchableLabels()
{
    for (CRichLabel *label : switchableLabels())
        label->hide();
}

// A field whose box and size stay keeps its text as fitted: measuring a text costs far more
// than the rest of sizing a display.
void CTrackDisplay::sizeLabel(CRichLabel *label, int width, int height, int pointSize)
{
    if (label->sizeHint() == QSize(width, height) && label->fontSize() == pointSize)
        return;
    label->setWidth(width);
    label->setHeight(height);
    label->setFontSize(pointSize);
    // Fitting a text measures the field, and the layout caches what a field asked for: both
    // take the new box now rather than at the next paint.
    label->resize(width, height);
    label->updateGeometry();
    // A label is queued once, however many sizes it passes through before fitResizedTexts runs.
    if (!m_labelsToFit.contains(label))
        m_labelsToFit << label;
}

int CTrackDisplay::sizeIndex() const
{
    const int size = settings().getDisplaySize();
    // Setting 3 gives index 2; setting 0, or one above NumberOfSizes, falls back to 2, index 1.
    return (size >= 1 && size <= NumberOfSizes ? size : DefaultDisplaySize) - 1;
}

void CTrackDisplay::applyValueSizes(const std::array<ValueSizes, NumberOfSizes> &table,
    PositionField position, FuelBarWidth fuelBarWidth)
{
    const ValueSizes &base = table[sizeIndex()];
    // Pixel sizes follow the screen zoom and the fit share, point sizes only the fit share.
    const double zoom = m_zoom * m_fitScale;
    const auto points = [this](int basePoints) { return scaledPoints(basePoints, m_fitScale); };
    // E.g. a base width of 100 at zoom 1.5 and share 0.8 is scaled by 1.2, to about 120 pixels.
    const int width = scaledPixels(base.width, zoom);
    const int tall = scaledPixels(base.tallHeight, zoom);
    const int normal = scaledPixels(base.normalHeight, zoom);

    // Slot and position take the narrower width sevenTenths gives.
    sizeLabel(m_slotLabel, sevenTenths(width), tall, points(base.bigPoints));
    // A tall position field matches the slot field in height and point size; otherwise it matches
    // the time fields.
    if (position == PositionField::Tall)
        sizeLabel(m_positionLabel, sevenTenths(width), tall, points(base.bigPoints));
    else
        sizeLabel(m_positionLabel, sevenTenths(width), normal, points(base.normalPoints));
    sizeLabel(m_lapsLabel, width, tall, points(base.bigPoints));
    for (CRichLabel *label : { m_lastLapLabel, m_bestLapLabel, m_averageLapLabel, m_sectorLabel1,
             m_sectorLabel2, m_sectorLabel3 })
        sizeLabel(label, width, normal, points(base.normalPoints));
    sizeLabel(m_statusLabel, width, scaledPixels(base.statusHeight, zoom), points(base.statusPoints));
    sizeLabel(m_speedLabel, width, normal, points(base.statusPoints));
    sizeLabel(m_fuelCaptionLabel, scaledPixels(base.fuelWidth, zoom), normal,
        points(base.fuelCaptionPoints));
    const int nameHeight = scaledPixels(base.nameHeight, zoom);
    // The names alone get the extra width set through setExtraNameWidth.
    sizeLabel(m_driverLabel, width + m_extraNameWidth, nameHeight, points(base.namePoints));
    sizeLabel(m_carLabel, width + m_extraNameWidth, nameHeight, points(base.namePoints));

    m_fuelBar->vSetHeight(scaledPixels(base.fuelBarHeight, zoom));
    m_fuelBar->vSetSize(points(base.fuelBarPoints));
    // Minimum lets the bar grow past this width; otherwise the width is its limit.
    if (fuelBarWidth == FuelBarWidth::Minimum)
        m_fuelBar->setMinimumWidth(scaledPixels(base.fuelWidth, zoom));
    else
        m_fuelBar->setMaximumWidth(scaledPixels(base.fuelWidth, zoom));
}

void CTrackDisplay::applyCaptionSizes(const std::array<CaptionSizes, NumberOfSizes> &table)
{
    const CaptionSizes &base = table[sizeIndex()];
    const double zoom = m_zoom * m_fitScale;
    const auto points = [this](int basePoints) { return scaledPoints(basePoints, m_fitScale); };
    const int width = scaledPixels(base.width, zoom);
    const int normal = scaledPixels(base.normalHeight, zoom);

    sizeLabel(m_slotLabel, sevenTenths(width), normal, points(base.captionPoints));
    sizeLabel(m_positionLabel, sevenTenths(width), normal, points(base.captionPoints));
    sizeLabel(m_lapsLabel, width, scaledPixels(base.tallHeight, zoom), points(base.lapsPoints));
    for (CRichLabel *label : { m_lastLapLabel, m_bestLapLabel, m_averageLapLabel, m_sectorLabel1,
             m_sectorLabel2, m_sectorLabel3 })
        sizeLabel(label, width, normal, points(base.captionPoints));
    sizeLabel(m_statusLabel, width, scaledPixels(base.statusHeight, zoom), points(base.smallPoints));
    sizeLabel(m_speedLabel, width, normal, points(base.smallPoints));
    sizeLabel(m_fuelCaptionLabel, width, normal, points(base.smallPoints));
    const int nameHeight = scaledPixels(base.nameHeight, zoom);
    sizeLabel(m_driverLabel, width + m_extraNameWidth, nameHeight, points(base.namePoints));
    sizeLabel(m_carLabel, width + m_extraNameWidth, nameHeight, points(base.namePoints));
}

void CTrackDisplay::refitTexts()
{
    // Every text field is fitted, not only resized ones, with driver and car routed through
    // showName.
    m_labelsToFit = switchableLabels();
    m_labelsToFit << m_driverLabel << m_carLabel;
    fitResizedTexts();
}

void CTrackDisplay::fitResizedTexts()
{
    // The queue is taken and left empty, so the next sizing starts a fresh one.
    for (CRichLabel *label : std::exchange(m_labelsToFit, {})) {
        // Names get a readable lower limit on their size; every other text shrinks as far as it
        // needs to fit.
        if (label == m_driverLabel || label == m_carLabel)
            showName(label, label->text());
        else
            label->showFitted(label->text());
    }
}

// A name is the user's own, of any length: drawn in its field's size where it fits, smaller
// where it does not, but no smaller than a readable share of that size; beyond that it is cut
// with "…". The race screen first widens the fields into the width it has free.
void CTrackDisplay::showName(CRichLabel *label, const QString &name)
{
    // E.g. a 20-point field lets its name shrink to 12 points; a 13-point field allows 8, since
    // 7.8 rounds up.
    label->setSmallestFit(qCeil(label->fontSize() * ReadableNameShare));
    label->showFitted(name);
}

QString CTrackDisplay::caption(const QString &word)
{
    // "SEC1" becomes "<SEC1>".
    return QLatin1Char('<') + word + QLatin1Char('>');
}

QString CTrackDisplay::timeText(int milliseconds)
{
    // As the summary and the fastest-lap list show it: minutes carry the hours, and a negative
    // time shows as none.
    return DurationText::format(milliseconds, TimeFormats::LapTime);
}

void CTrackDisplay::setPosition(int position)
{
    // Zero or below, as resetValues sets, shows "-".
    showValue(m_positionLabel, position < 1 ? QStringLiteral("-") : QString::number(position));
}

void CTrackDisplay::setLaps(int laps)
{
    // 7 shows as "007" and 42 as "042"; -5 becomes " -5"; 123 and -12 stay as they are.
    QString text = QString::number(laps);
    if (text.size() == 1)
        text.prepend(QStringLiteral("00"));
    else if (text.size() == 2)
        text.prepend(laps < 0 ? QLatin1Char(' ') : QLatin1Char('0'));
    // Long races pass 9,999 laps: the count keeps every digit and the font shrinks to fit.
    showValue(m_lapsLabel, text);
}

void CTrackDisplay::setLastLapTime(int milliseconds)
{
    showValue(m_lastLapLabel, timeText(milliseconds));
}

void CTrackDisplay::setBestLapTime(int milliseconds)
{
    showValue(m_bestLapLabel, timeText(milliseconds));
}

void CTrackDisplay::setAverageLapTime(int milliseconds)
{
    showValue(m_averageLapLabel, timeText(milliseconds));
}

void CTrackDisplay::setSectorTime1(int milliseconds)
{
    showValue(m_sectorLabel1, timeText(milliseconds));
}

void CTrackDisplay::setSectorTime2(int milliseconds)
{
    showValue(m_sectorLabel2, timeText(milliseconds));
}

void CTrackDisplay::setSectorTime3(int milliseconds)
{
    showValue(m_sectorLabel3, timeText(milliseconds));
}

void CTrackDisplay::setStatus(int status)
{
    // Statuses 2 to 9 have words; 0, 1 and every other value show "---".
    QString word;
    switch (status) {
    case 2:
        word = tr("warten");
        break;
    case 3:
        word = tr("starten");
        break;
    case 4:
        word = tr("läuft");
        break;
    case 5:
        word = tr("frühstart");
        break;
    case 6:
        word = tr("beendet");
        break;
    case 7:
        word = tr("sieger");
        break;
    case 8:
        word = tr("pause");
        break;
    case 9:
        word = tr("Endspurt");
        break;
    default:
        word = tr("---");
        break;
    }
    showValue(m_statusLabel, word);
}

void CTrackDisplay::setSpeed(double metresPerSecond)
{
    // The caption row's speed label holds its caption, which a value must not replace.
    if (!isLaneDisplay())
        return;
    // km/h is metres per second × 3.6 × m_carScale: 2 m/s at a scale of 1 shows "7.2 km/h". Metres
    // per second stay unscaled, with two decimals; mph use 2.23693629 in place of 3.6.
    double shown = metresPerSecond;
    int decimals = 1;
    QString unit = QStringLiteral(" km/h");
    switch (settings().getSpeedDisplayType()) {
    case KilometresPerHour:
        shown = metresPerSecond * 3.6 * m_carScale;
        break;
    case MetresPerSecond:
        decimals = 2;
        unit = QStringLiteral(" m/s");
        break;
    case MilesPerHour:
        shown = metresPerSecond * 2.23693629 * m_carScale;
        unit = QStringLiteral(" mph");
        break;
    default:
        break;
    }
    showValue(m_speedLabel, QString::number(shown, 'f', decimals) + unit);
}

void CTrackDisplay::setFuelLevel(int percent)
{
    // The bar ignores a value outside its range and would keep showing the previous level.
    m_fuelBar->setValue(qBound(0, percent, 100));
}

void CTrackDisplay::setDriver(const CDriver &driver)
{
    // Whether the name changed is not needed here.
    setDriverName(driver.getName());
}

void CTrackDisplay::setCar(const CCar &car)
{
    setCarName(car.getName());
}

// The names are the user's own, of any length; every race event repeats them, and a new size
// fits them anew (fitResizedTexts).
bool CTrackDisplay::setDriverName(const QString &name)
{
    // Returns whether the shown name changed; an unchanged name skips the costly fitting.
    if (m_driverLabel->text() == name)
        return false;
    showName(m_driverLabel, name);
    return true;
}

bool CTrackDisplay::setCarName(const QString &name)
{
    if (m_carLabel->text() == name)
        return false;
    showName(m_carLabel, name);
    return true;
}

void CTrackDisplay::setSettings(CProgramSettings *settings)
{
    // A null pointer leaves the current settings, given or the display's own, and nothing is
    // reapplied.
    if (!settings) {
        qCWarning(detailLog)
            << "CTrackDisplay::setSettings(): no program settings; the display keeps its own";
        return;
    }
    m_settings = settings;
    applySettings();
}

void CTrackDisplay::applySettings()
{
    const CProgramSettings &current = settings();
    // The slot number shows only for display type 1.
    m_slotLabel->setVisible(current.getDisplayType() == 1);
    m_positionLabel->setVisible(current.getDisplayShowPosition());
    m_lapsLabel->setVisible(current.getDisplayShowLaps());
    m_lastLapLabel->setVisible(current.getDisplayShowLapTime());
    m_bestLapLabel->setVisible(current.getDisplayShowBestLapTime());
    m_statusLabel->setVisible(current.getDisplayShowStatus());
    m_averageLapLabel->setVisible(current.getDisplayShowAverageLapTime());
    // Only a lane takes the settings' best-lap and status colour; the caption row keeps its
    // caption colour.
    if (isLaneDisplay()) {
        m_bestLapLabel->setColor(current.getColorBestLapAndStatus());
        m_statusLabel->setColor(current.getColorBestLapAndStatus());
    }

    if (!current.getDisplayShowSectorTimes()) {
        m_sectorLabel1->hide();
        m_sectorLabel2->hide();
        m_sectorLabel3->hide();
    } else {
        // Sectors the raceway lacks stay as they are: hidden since the fields were made.
        const QList<CRichLabel *> sectors { m_sectorLabel1, m_sectorLabel2, m_sectorLabel3 };
        // With two sectors, fields 1 and 2 are shown and field 3 is left as it was.
        for (int sector = 1; sector <= sectors.size(); ++sector) {
            if (m_numberOfSectors >= sector)
                sectors.at(sector - 1)->show();
        }
    }
    // The caption row rewrites its sector captions each time, since the intermediate-times setting
    // may have changed.
    updateSectorCaptions();
    m_speedLabel->setVisible(current.getDisplaySpeed());

    if (isLaneDisplay()) {
        m_fuelBar->setVisible(current.getDisplayFuel());
        m_fuelCaptionLabel->hide();
        m_fuelBar->setWarningColor(current.getColorBestLapAndStatus());
        // Reshows the speed in a unit that may just have changed.
        setSpeed(0);
        m_soundOutput->setDriveThroughSound(current.getDriveThroughSound());
        m_soundOutput->setNewBestLapSound(current.getNewBestLapSound());
        m_soundOutput->setNewAllTimeBestLapSound(current.getNewAllTimeBestLapSound());
        m_soundOutput->setFuelReserveSound(current.getFuelReserveSound());
        m_soundOutput->setFuelEmptySound(current.getFuelEmptySound());
    } else {
        m_fuelCaptionLabel->setVisible(current.getDisplayFuel());
        m_fuelBar->hide();
    }
    // Resizes for a changed display size and refits; repaint paints at once rather than at the
    // next event.
    adaptSizes();
    repaint();
}

std::optional<double> CTrackDisplay::shareOf(double scale)
{
    // Zero or negative shares are refused with a warning; shares above 1 are cut: 1.5 becomes 1.0,
    // while 0.7 stays.
    if (scale <= 0.0) {
        qCWarning(detailLog) << "CTrackDisplay: a share of" << scale << "is ignored";
        return std::nullopt;
    }
    return qMin(scale, 1.0);
}

void CTrackDisplay::setExtraNameWidth(int pixels)
{
    // Negatives count as 0; an unchanged width does nothing, sparing a resize.
    const int extra = qMax(0, pixels);
    if (extra == m_extraNameWidth)
        return;
    m_extraNameWidth = extra;
    adaptSizes();
}

int CTrackDisplay::extraNameWidthWanted() const
{
    int wanted = 0;
    for (const CRichLabel *name : { m_driverLabel, m_carLabel }) {
        // E.g. a field hinted at 180 pixels with 30 extra has a base of 150; a name needing 200
        // wants 50. The larger of the two names' wants is returned, 0 when both fit.
        const int field = name->sizeHint().width() - m_extraNameWidth;
        wanted = qMax(wanted, name->wholeTextWidth() - field);
    }
    return wanted;
}

void CTrackDisplay::setFitScale(double scale)
{
    const std::optional<double> share = shareOf(scale);
    if (!share)
        return;
    // A new share resizes and fits everything; the share trySizesAt already set only fits the
    // labels it queued, so trying and then keeping a share sizes once and fits once.
    if (*share != m_fitScale) {
        m_fitScale = *share;
        adaptSizes();
    } else {
        fitResizedTexts();
    }
}

// Measuring a text loads its font at every point size it is measured in: only the share that
// is kept has its texts fitted.
void CTrackDisplay::trySizesAt(double scale)
{
    const std::optional<double> share = shareOf(scale);
    // Already at that share, nothing is resized.
    if (!share || *share == m_fitScale)
        return;
    m_fitScale = *share;
    // Resized labels stay queued in m_labelsToFit until a fit runs.
    adaptSizes(Texts::LeftAsTheyAre);
}

void CTrackDisplay::adaptSizes(Texts texts)
{
    if (isLaneDisplay())
        vAdaptValueSizes();
    else
        vAdaptCaptionSizes();
    if (texts == Texts::Fitted)
        fitResizedTexts();
    // The layout gives the fields' holder its minimum at once, not at its next request, so that
    // the window can measure the display now; the window's layout keeps the size a display
    // asked for until the display says it changed.
    if (m_layout) {
        // Gaps are scaled from the values kept at setDisplayLayout, so successive shares do not
        // compound.
        scaleLayoutGaps();
        m_layout->invalidate();
        m_layout->activate();
    }
    updateGeometry();
}

void CTrackDisplay::setDisplayLayout(QLayout *layout)
{
    m_layout = layout;
    // The layout's own gaps are kept as the base every later share scales.
    m_layoutSpacing = layout->spacing();
    m_layoutMargins = layout->contentsMargins();
    scaleLayoutGaps();
}

void CTrackDisplay::scaleLayoutGaps()
{
    const auto scaled = [this](int gap) { return scaledPixels(gap, m_fitScale); };
    m_layout->setSpacing(scaled(m_layoutSpacing));
    m_layout->setContentsMargins(scaled(m_layoutMargins.left()), scaled(m_layoutMargins.top()),
        scaled(m_layoutMargins.right()), scaled(m_layoutMargins.bottom()));
}

void CTrackDisplay::resetValues()
{
    if (!isLaneDisplay())
        return;
    // The slot and time fields go straight to showFitted; the status falls back to "---" and the
    // fuel to full.
    m_slotLabel->showFitted(QString::number(m_slotNumber));
    setPosition(0);
    setLaps(0);
    for (CRichLabel *label : { m_lastLapLabel, m_bestLapLabel, m_averageLapLabel, m_sectorLabel1,
             m_sectorLabel2, m_sectorLabel3 })
        label->showFitted(NoTime);
    setStatus(0);
    setSpeed(0);
    setFuelLevel(100);
}

void CTrackDisplay::setTrackColor(const QString &colorName)
{
    if (!isLaneDisplay())
        return;
    // Best lap and status keep the colour applySettings gave them.
    for (CRichLabel *label : { m_slotLabel, m_positionLabel, m_lapsLabel, m_lastLapLabel,
             m_averageLapLabel, m_sectorLabel1, m_sectorLabel2, m_sectorLabel3, m_speedLabel,
             m_driverLabel, m_carLabel })
        label->setColor(colorName);
    m_fuelBar->setColor(colorName);
}

void CTrackDisplay::updateSectorCaptions()
{
    if (isLaneDisplay())
        return;
    const bool intermediate = settings().getDisplayShowIntermediateTimes();
    // The intermediate-times setting picks INT or SEC captions for all three fields.
    m_sectorLabel1->showFitted(caption(intermediate ? tr("INT1") : tr("SEC1")));
    m_sectorLabel2->showFitted(caption(intermediate ? tr("INT2") : tr("SEC2")));
    m_sectorLabel3->showFitted(caption(intermediate ? tr("INT3") : tr("SEC3")));
}

void CTrackDisplay::announceUpdate(int updateType)
{
    // Refresh and the caption row announce nothing.
    if (updateType == Refresh || !isLaneDisplay())
        return;
    // An announcement still sounding is cut off by the newer one.
    m_soundOutput->stop();
    const CProgramSettings &current = settings();
    bool spoken = false;
    // With lap voice on, every update but a sector's speaks the lap count, which also stops its
    // clip from sounding below.
    if (current.getSoundEnhanced()) {
        const bool sectorUpdate = updateType == Sector1Completed || updateType == Sector2Completed;
        if (current.getSoundVoiceOutputLaps() && !sectorUpdate) {
            m_soundOutput->enqueueText(m_lapsLabel->text());
            spoken = true;
        }
        if (current.getSoundVoiceOutputLapTime()) {
            const bool sectorTimes = current.getSoundVoiceOutputSectorTimes();
            QString time;
            // A completed lap speaks its time only with the best-lap-time voice setting off; a
            // sector time only with sector voice on.
            if (updateType == NewBestLap)
                time = QStringLiteral("B") + m_lastLapLabel->text();
            else if (updateType == Sector1Completed && sectorTimes)
                time = QStringLiteral("S1") + m_sectorLabel1->text();
            else if (updateType == Sector2Completed && sectorTimes)
                time = QStringLiteral("S2") + m_sectorLabel2->text();
            else if (updateType == LapCompleted && !current.getSoundVoiceOutputBestLapTime())
                time = m_lastLapLabel->text();
            if (!time.isEmpty()) {
                m_soundOutput->enqueueText(time);
                spoken = true;
            }
        }
    }
    // A clip sounds only for an update of which nothing was said.
    if (!spoken) {
        switch (updateType) {
        case LapCompleted:
            m_soundOutput->enqueueDriveThroughSound();
            break;
        case NewBestLap:
            m_soundOutput->enqueueNewBestLapSound();
            break;
        case FuelReserve:
            m_soundOutput->enqueueFuelReserveSound();
            break;
        case FuelEmpty:
            m_soundOutput->enqueueFuelEmptySound();
            break;
        case NewAllTimeBestLap:
            m_soundOutput->enqueueNewAllTimeBestLapSound();
            break;
        default:
            break;
        }
    }
    // Starts whatever was queued above.
    m_soundOutput->play();
}

QSize CTrackDisplay::sizeHint() const
{
    // Without a layout the plain widget hint applies; minimumSizeHint returns the same, so a
    // parent layout gives the display no less than its fields' layout asks for.
    return m_layout ? m_layout->sizeHint() : QWidget::sizeHint();
}

QSize CTrackDisplay::minimumSizeHint() const
{
    return sizeHint();
}
