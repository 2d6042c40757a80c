#include "CTempovikPortSimulator.h"

#include "CDriveThroughEvent.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLayoutItem>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

struct RowDescription
{
    // A lane button's text is this prefix and the lane number, which so becomes its mnemonic.
    const char *lanePrefix;
    // The slot of a lane's button, with %1 for the lane number.
    const char *laneSlot;
    // Logical sensor of lane 1; lane n has the one n - 1 above.
    int firstSensor;
    const char *allText;
    const char *allSlot;
};

// By row, in the order of the rows' enumeration.
const RowDescription Rows[] = {
    { QT_TRANSLATE_NOOP("CTempovikPortSimulator", "Slot &"), "slot%1Pressed()", 1,
        QT_TRANSLATE_NOOP("CTempovikPortSimulator", "Alle Slots"), SLOT(allPressed()) },
    { QT_TRANSLATE_NOOP("CTempovikPortSimulator", "Tanken &"), "slot%1FuelPressed()", 10,
        QT_TRANSLATE_NOOP("CTempovikPortSimulator", "Alle auftanken"), SLOT(allRefuelPressed()) },
    { QT_TRANSLATE_NOOP("CTempovikPortSimulator", "Tanken Ende &"), "slot%1FuelEndPressed()", 18,
        QT_TRANSLATE_NOOP("CTempovikPortSimulator", "Alle auftanken beenden"),
        SLOT(allRefuelEndPressed()) },
    { QT_TRANSLATE_NOOP("CTempovikPortSimulator", "Sektor2 Slot &"), "slot%1Sector2BeginPressed()",
        26, QT_TRANSLATE_NOOP("CTempovikPortSimulator", "Alle Sektor 2"),
        SLOT(allSector2BeginPressed()) },
    { QT_TRANSLATE_NOOP("CTempovikPortSimulator", "Sektor3 Slot &"), "slot%1Sector3BeginPressed()",
        34, QT_TRANSLATE_NOOP("CTempovikPortSimulator", "Alle Sektor 3"),
        SLOT(allSector3BeginPressed()) },
    { QT_TRANSLATE_NOOP("CTempovikPortSimulator", "Ende Slot &"), "slot%1EndSensorPressed()", 42,
        QT_TRANSLATE_NOOP("CTempovikPortSimulator", "Alle Slots Ende"),
        SLOT(allEndSensorsPressed()) },
};

constexpr int ChaosKeySensor = 9;

// Pixels of screen between the window and the lap counters it goes beside.
constexpr int PlacementGap = 8;
// The pixels between small buttons.
constexpr int SmallButtonSpacing = 2;

int coveredArea(const QRect &window, const QList<QRect> &contents)
{
    int area = 0;
    for (const QRect &content : contents) {
        const QRect covered = window & content;
        area += covered.width() * covered.height();
    }
    return area;
}

// What a grid sees of a button, kept as measured: a grid of these has the size that a grid of
// the buttons would have, while the buttons stay in their own grid and style.
class ButtonStandIn : public QLayoutItem
{
public:
    explicit ButtonStandIn(const QWidgetItem &button)
        : hint(button.sizeHint())
        , minimum(button.minimumSize())
        , maximum(button.maximumSize())
        , expanding(button.expandingDirections())
        , types(button.controlTypes())
    { }

    QSize sizeHint() const override { return hint; }
    QSize minimumSize() const override { return minimum; }
    QSize maximumSize() const override { return maximum; }
    Qt::Orientations expandingDirections() const override { return expanding; }
    QSizePolicy::ControlTypes controlTypes() const override { return types; }
    bool isEmpty() const override { return false; }
    void setGeometry(const QRect &rect) override { area = rect; }
    QRect geometry() const override { return area; }

private:
    QSize hint;
    QSize minimum;
    QSize maximum;
    Qt::Orientations expanding;
    QSizePolicy::ControlTypes types;
    QRect area;
};

} // namespace

CTempovikPortSimulator::CTempovikPortSimulator(QWidget *parent)
    : QDialog(parent), m_sensorState(CDriveThroughEvent::NumberOfSensors)
{
    // Return, Space and Escape steer the race on the race screen, also right after a click here.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    m_buttonPanel = new QWidget(this);
    auto *window = new QVBoxLayout(this);
    // The window takes the size its shown buttons ask for: left to the window system, a first
    // opening keeps to two thirds of the screen and cuts the captions of a wide raceway.
    window->setSizeConstraint(QLayout::SetFixedSize);
    window->addWidget(m_buttonPanel);
    m_measuringBoard = new QWidget(this);
    m_measuringBoard->hide();
    for (const bool small : { false, true }) {
        auto *probe = new QPushButton(m_measuringBoard);
        // Hidden, it would have no size for a grid.
        QSizePolicy policy = probe->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        probe->setSizePolicy(policy);
        probe->hide();
        m_sizeProbes[small] = probe;
    }
    for (int row = LapRow; row < RowCount; ++row)
        createRow(Row(row));
    m_chaosButton = createButton(tr("Chaostaste"));
    connect(
        m_chaosButton, &QPushButton::pressed, this, &CTempovikPortSimulator::chaosButtonPressed);
    // Measured when placed or shown: by then a raceway has hidden most of the buttons.
    buildGrid(arrangements().first());
    setWindowTitle(tr("Simulator"));
}

void CTempovikPortSimulator::createRow(Row row)
{
    const RowDescription &description = Rows[row];
    for (int lane = 1; lane <= MaximumLanes; ++lane) {
        QPushButton *button = createButton(tr(description.lanePrefix) + QString::number(lane));
        // Connected by name: the slot names carry the lane number.
        const QByteArray slot = QByteArray::number(QSLOT_CODE)
            + QString::fromLatin1(description.laneSlot).arg(lane).toLatin1();
        connect(button, SIGNAL(pressed()), this, slot.constData());
        m_laneButtons[row][lane - 1] = button;
    }
    QPushButton *all = createButton(tr(description.allText));
    connect(all, SIGNAL(pressed()), this, description.allSlot);
    m_allButtons[row] = all;
}

const QList<CTempovikPortSimulator::Arrangement> &CTempovikPortSimulator::arrangements()
{
    static const QList<Arrangement> all { { 8, false }, { 4, false }, { 2, false }, { 8, true },
        { 4, true }, { 2, true } };
    return all;
}

void CTempovikPortSimulator::arrange(const Arrangement &arrangement)
{
    if (m_arrangement != arrangement)
        buildGrid(arrangement);
    // The window takes its size now, also that of buttons the raceway has just shown.
    m_buttonPanel->layout()->activate();
    layout()->activate();
}

void CTempovikPortSimulator::buildGrid(const Arrangement &arrangement)
{
    m_arrangement = arrangement;
    // The buttons stay; only the grid that holds them is made anew.
    delete m_buttonPanel->layout();
    auto *grid = new QGridLayout(m_buttonPanel);
    // Sized as the grid activates (arrange, or the first show), the panel places its buttons
    // before it first shows: a press there hits them.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    setUpGrid(*grid, arrangement);
    layOut(arrangement, [grid](QPushButton *button, int line, int column, int columns) {
        grid->addWidget(button, line, column, 1, columns);
    });
    styleShownButtons();
}

// Each new style sheet polishes its button anew: a hidden one takes the style when it shows.
void CTempovikPortSimulator::styleShownButtons()
{
    const QString style = styleSheetOf(*m_arrangement);
    layOut(*m_arrangement, [&style](QPushButton *button, int, int, int) {
        if (!button->isHidden() && button->styleSheet() != style)
            button->setStyleSheet(style);
    });
}

QSize CTempovikPortSimulator::frameSizeIn(const Arrangement &arrangement)
{
    // The sizes measured are those of the race screen's style, which comes with polishing.
    ensurePolished();
    // The buttons measure themselves in the style they have, a probe in the other.
    const bool inTheirStyle
        = m_arrangement && m_arrangement->smallButtons == arrangement.smallButtons;
    QPushButton *probe = m_sizeProbes[arrangement.smallButtons];
    const QString style = styleSheetOf(arrangement);
    if (!inTheirStyle && style != probe->styleSheet())
        probe->setStyleSheet(style);
    // On a widget of the window, the grid spaces the stand-ins as the style spaces buttons.
    QGridLayout grid(m_measuringBoard);
    setUpGrid(grid, arrangement);
    layOut(arrangement, [&](QPushButton *button, int line, int column, int columns) {
        if (button->isHidden())
            return;
        if (!inTheirStyle)
            probe->setText(button->text());
        grid.addItem(new ButtonStandIn(QWidgetItem(inTheirStyle ? button : probe)), line, column,
            1, columns);
    });
    // Only the window's buttons answer to their captions.
    probe->setText(QString());
    return grid.sizeHint().grownBy(layout()->contentsMargins()) + frameSize() - size();
}

template<class Put>
void CTempovikPortSimulator::layOut(const Arrangement &arrangement, Put put) const
{
    const int perLine = arrangement.lanesPerLine;
    const int linesPerRow = (MaximumLanes + perLine - 1) / perLine;
    int line = 0;
    for (Row row : { LapRow, Sector2Row, Sector3Row, EndRow, RefuelRow, RefuelEndRow }) {
        for (int lane = 0; lane < MaximumLanes; ++lane)
            put(m_laneButtons[row][lane], line + lane / perLine, lane % perLine, 1);
        line += linesPerRow;
        put(m_allButtons[row], line++, 0, perLine);
    }
    put(m_chaosButton, line, 0, perLine);
}

void CTempovikPortSimulator::setUpGrid(QGridLayout &grid, const Arrangement &arrangement)
{
    // The window's margins lie around the grid.
    grid.setContentsMargins(0, 0, 0, 0);
    if (arrangement.smallButtons)
        grid.setSpacing(SmallButtonSpacing);
}

QString CTempovikPortSimulator::styleSheetOf(const Arrangement &arrangement)
{
    // The race screen's style gives its buttons wide padding and a width of five letters at
    // least; small buttons keep their captions whole in less, in the dialogs' font all the same:
    // a smaller one is hard to read at a glance during a race.
    return arrangement.smallButtons
        ? QStringLiteral("QPushButton { padding: 1px 2px; min-width: 0px; }")
        : QString();
}

// A button with the keyboard focus would take Return and Space for a press.
QPushButton *CTempovikPortSimulator::createButton(const QString &text)
{
    auto *button = new QPushButton(text, m_buttonPanel);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::released, this, &CTempovikPortSimulator::slotReleased);
    return button;
}

// Where a window manager gives the window the keyboard all the same.
void CTempovikPortSimulator::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool raceKey = key == Qt::Key_Return || key == Qt::Key_Space || key == Qt::Key_Escape;
    if (raceKey && parentWidget())
        QCoreApplication::sendEvent(parentWidget(), event);
    else
        QDialog::keyPressEvent(event);
}

void CTempovikPortSimulator::startSimulation()
{
    m_stopWatch.start();
    show();
}

bool CTempovikPortSimulator::placeBeside(
    const QList<QRect> &lapCounters, const QList<QRect> &otherContents, const QRect &screen)
{
    // The frame around the window is known once the window is made, and may change once it
    // shows.
    create();
    const QSize frame = frameSize() - size();
    // Measuring and arranging anew would only find the same again.
    if (!m_placement || m_placement->lapCounters != lapCounters
        || m_placement->otherContents != otherContents || m_placement->screen != screen
        || m_placement->frame != frame) {
        m_placement = Placement { lapCounters, otherContents, screen, frame,
            arrangeBeside(lapCounters, otherContents, screen) };
    }
    if (m_placement->spot)
        move(*m_placement->spot);
    return m_placement->spot.has_value();
}

std::optional<QPoint> CTempovikPortSimulator::arrangeBeside(
    const QList<QRect> &lapCounters, const QList<QRect> &otherContents, const QRect &screen)
{
    const QList<QRect> raceScreen = lapCounters + otherContents;
    QList<QSize> sizes;
    for (const Arrangement &arrangement : arrangements()) {
        const QSize size = frameSizeIn(arrangement);
        const QRect spot(placement(size, lapCounters, otherContents, screen), size);
        if (screen.contains(spot) && coveredArea(spot, raceScreen) == 0) {
            arrange(arrangement);
            return spot.topLeft();
        }
        sizes << size;
    }
    // The narrowest arrangement that the screen's height takes, else the lowest.
    const auto fitsHeight = [&screen](const QSize &size) { return size.height() <= screen.height(); };
    int chosen = 0;
    for (int index = 1; index < sizes.size(); ++index) {
        const QSize &best = sizes.at(chosen);
        const QSize &candidate = sizes.at(index);
        if (fitsHeight(candidate) ? !fitsHeight(best) || candidate.width() < best.width()
                                  : !fitsHeight(best) && candidate.height() < best.height())
            chosen = index;
    }
    arrange(arrangements().at(chosen));
    return std::nullopt;
}

QPoint CTempovikPortSimulator::placement(const QSize &size, const QList<QRect> &lapCounters,
    const QList<QRect> &otherContents, const QRect &screen)
{
    QRect lanes;
    for (const QRect &counter : lapCounters)
        lanes |= counter;
    const int right = screen.right() + 1 - size.width();
    const int bottom = screen.bottom() + 1 - size.height();
    // A window bigger than the screen keeps its top left corner on it.
    const auto windowAt = [&](int x, int y) {
        return QRect(QPoint(qBound(screen.left(), x, right), qBound(screen.top(), y, bottom)), size);
    };
    QList<QRect> windows;
    if (!lanes.isNull()) {
        const int belowLanes = lanes.bottom() + 1 + PlacementGap;
        windows << windowAt(lanes.right() + 1 + PlacementGap, lanes.top())
                << windowAt(lanes.left() - PlacementGap - size.width(), lanes.top())
                << windowAt(right, belowLanes) << windowAt(screen.left(), belowLanes);
    }
    windows << windowAt(right, bottom) << windowAt(screen.left(), bottom)
            << windowAt(right, screen.top()) << windowAt(screen.left(), screen.top());

    const QList<QRect> raceScreen = lapCounters + otherContents;
    for (const QRect &window : qAsConst(windows)) {
        if (coveredArea(window, raceScreen) == 0)
            return window.topLeft();
    }
    // The first that covers least of the lap counters: none, where one can.
    return std::min_element(windows.cbegin(), windows.cend(),
        [&lapCounters](const QRect &one, const QRect &other) {
            return coveredArea(one, lapCounters) < coveredArea(other, lapCounters);
        })
        ->topLeft();
}

bool CTempovikPortSimulator::stopSimulation()
{
    return close();
}

void CTempovikPortSimulator::setEventReceiver(QObject *receiver)
{
    m_receiver = receiver;
}

void CTempovikPortSimulator::setClock(CStopWatch::Clock clock)
{
    m_stopWatch = CStopWatch(std::move(clock));
}

void CTempovikPortSimulator::setRaceway(CRaceway raceway)
{
    m_raceway = raceway;
    // Other buttons make another window.
    m_placement.reset();
    for (const LaneButtons &buttons : m_laneButtons) {
        for (QPushButton *button : buttons)
            button->hide();
    }
    // "All slots" stays: it is the one button every raceway can use.
    for (int row = LapRow + 1; row < RowCount; ++row)
        m_allButtons[row]->hide();
    m_chaosButton->hide();

    const int lanes = qMin(m_raceway.getNumberOfTracks(), MaximumLanes);
    if (lanes <= 0)
        return;
    const int fuelSetUp = m_raceway.getRacewayFuelMode();
    std::array<bool, RowCount> shown;
    shown[LapRow] = true;
    shown[RefuelRow] = fuelSetUp == 1 || fuelSetUp == 3 || fuelSetUp == 4;
    shown[RefuelEndRow] = fuelSetUp == 2 || fuelSetUp == 4;
    shown[Sector2Row] = m_raceway.getNumberOfSectors() > 1;
    shown[Sector3Row] = m_raceway.getNumberOfSectors() > 2;
    shown[EndRow] = m_raceway.isStartAndEndSensorSeparate();
    for (int row = LapRow; row < RowCount; ++row) {
        for (int lane = 0; lane < lanes; ++lane)
            m_laneButtons[row][lane]->setVisible(shown[row]);
    }
    // Buttons for all lanes and the chaos key only make sense with more than one lane.
    if (lanes >= 2) {
        m_chaosButton->setVisible(m_raceway.isChaosButtonAvailable());
        for (int row = LapRow + 1; row < RowCount; ++row)
            m_allButtons[row]->setVisible(shown[row]);
    }
    styleShownButtons();
}

void CTempovikPortSimulator::pressLane(Row row, int lane)
{
    post({ Rows[row].firstSensor + lane - 1 });
}

void CTempovikPortSimulator::pressRow(Row row)
{
    QList<int> bits;
    for (int lane = 1; lane <= MaximumLanes; ++lane)
        bits << Rows[row].firstSensor + lane - 1;
    post(bits);
}

void CTempovikPortSimulator::post(const QList<int> &bits)
{
    // A press carries only its own sensors, never those of one not yet released.
    m_sensorState = QBitArray(CDriveThroughEvent::NumberOfSensors);
    for (int bit : bits)
        m_sensorState.setBit(bit);
    if (!m_receiver)
        return;
    auto *event = new CDriveThroughEvent;
    event->sensors = m_sensorState;
    event->timeStamp = m_stopWatch.elapsed();
    QCoreApplication::postEvent(m_receiver, event);
}

void CTempovikPortSimulator::slotReleased()
{
    post({});
}

void CTempovikPortSimulator::allPressed()
{
    pressRow(LapRow);
}

void CTempovikPortSimulator::allRefuelPressed()
{
    pressRow(RefuelRow);
}

void CTempovikPortSimulator::allRefuelEndPressed()
{
    pressRow(RefuelEndRow);
}

void CTempovikPortSimulator::allSector2BeginPressed()
{
    pressRow(Sector2Row);
}

void CTempovikPortSimulator::allSector3BeginPressed()
{
    pressRow(Sector3Row);
}

void CTempovikPortSimulator::allEndSensorsPressed()
{
    pressRow(EndRow);
}

void CTempovikPortSimulator::chaosButtonPressed()
{
    post({ ChaosKeySensor });
}

void CTempovikPortSimulator::slot1Pressed()
{
    pressLane(LapRow, 1);
}

void CTempovikPortSimulator::slot2Pressed()
{
    pressLane(LapRow, 2);
}

void CTempovikPortSimulator::slot3Pressed()
{
    pressLane(LapRow, 3);
}

void CTempovikPortSimulator::slot4Pressed()
{
    pressLane(LapRow, 4);
}

void CTempovikPortSimulator::slot5Pressed()
{
    pressLane(LapRow, 5);
}

void CTempovikPortSimulator::slot6Pressed()
{
    pressLane(LapRow, 6);
}

void CTempovikPortSimulator::slot7Pressed()
{
    pressLane(LapRow, 7);
}

void CTempovikPortSimulator::slot8Pressed()
{
    pressLane(LapRow, 8);
}

void CTempovikPortSimulator::slot1FuelPressed()
{
    pressLane(RefuelRow, 1);
}

void CTempovikPortSimulator::slot2FuelPressed()
{
    pressLane(RefuelRow, 2);
}

void CTempovikPortSimulator::slot3FuelPressed()
{
    pressLane(RefuelRow, 3);
}

void CTempovikPortSimulator::slot4FuelPressed()
{
    pressLane(RefuelRow, 4);
}

void CTempovikPortSimulator::slot5FuelPressed()
{
    pressLane(RefuelRow, 5);
}

void CTempovikPortSimulator::slot6FuelPressed()
{
    pressLane(RefuelRow, 6);
}

void CTempovikPortSimulator::slot7FuelPressed()
{
    pressLane(RefuelRow, 7);
}

void CTempovikPortSimulator::slot8FuelPressed()
{
    pressLane(RefuelRow, 8);
}

void CTempovikPortSimulator::slot1FuelEndPressed()
{
    pressLane(RefuelEndRow, 1);
}

void CTempovikPortSimulator::slot2FuelEndPressed()
{
    pressLane(RefuelEndRow, 2);
}

void CTempovikPortSimulator::slot3FuelEndPressed()
{
    pressLane(RefuelEndRow, 3);
}

void CTempovikPortSimulator::slot4FuelEndPressed()
{
    pressLane(RefuelEndRow, 4);
}

void CTempovikPortSimulator::slot5FuelEndPressed()
{
    pressLane(RefuelEndRow, 5);
}

void CTempovikPortSimulator::slot6FuelEndPressed()
{
    pressLane(RefuelEndRow, 6);
}

void CTempovikPortSimulator::slot7FuelEndPressed()
{
    pressLane(RefuelEndRow, 7);
}

void CTempovikPortSimulator::slot8FuelEndPressed()
{
    pressLane(RefuelEndRow, 8);
}

void CTempovikPortSimulator::slot1Sector2BeginPressed()
{
    pressLane(Sector2Row, 1);
}

void CTempovikPortSimulator::slot2Sector2BeginPressed()
{
    pressLane(Sector2Row, 2);
}

void CTempovikPortSimulator::slot3Sector2BeginPressed()
{
    pressLane(Sector2Row, 3);
}

void CTempovikPortSimulator::slot4Sector2BeginPressed()
{
    pressLane(Sector2Row, 4);
}

void CTempovikPortSimulator::slot5Sector2BeginPressed()
{
    pressLane(Sector2Row, 5);
}

void CTempovikPortSimulator::slot6Sector2BeginPressed()
{
    pressLane(Sector2Row, 6);
}

void CTempovikPortSimulator::slot7Sector2BeginPressed()
{
    pressLane(Sector2Row, 7);
}

void CTempovikPortSimulator::slot8Sector2BeginPressed()
{
    pressLane(Sector2Row, 8);
}

void CTempovikPortSimulator::slot1Sector3BeginPressed()
{
    pressLane(Sector3Row, 1);
}

void CTempovikPortSimulator::slot2Sector3BeginPressed()
{
    pressLane(Sector3Row, 2);
}

void CTempovikPortSimulator::slot3Sector3BeginPressed()
{
    pressLane(Sector3Row, 3);
}

void CTempovikPortSimulator::slot4Sector3BeginPressed()
{
    pressLane(Sector3Row, 4);
}

void CTempovikPortSimulator::slot5Sector3BeginPressed()
{
    pressLane(Sector3Row, 5);
}

void CTempovikPortSimulator::slot6Sector3BeginPressed()
{
    pressLane(Sector3Row, 6);
}

void CTempovikPortSimulator::slot7Sector3BeginPressed()
{
    pressLane(Sector3Row, 7);
}

void CTempovikPortSimulator::slot8Sector3BeginPressed()
{
    pressLane(Sector3Row, 8);
}

void CTempovikPortSimulator::slot1EndSensorPressed()
{
    pressLane(EndRow, 1);
}

void CTempovikPortSimulator::slot2EndSensorPressed()
{
    pressLane(EndRow, 2);
}

void CTempovikPortSimulator::slot3EndSensorPressed()
{
    pressLane(EndRow, 3);
}

void CTempovikPortSimulator::slot4EndSensorPressed()
{
    pressLane(EndRow, 4);
}

void CTempovikPortSimulator::slot5EndSensorPressed()
{
    pressLane(EndRow, 5);
}

void CTempovikPortSimulator::slot6EndSensorPressed()
{
    pressLane(EndRow, 6);
}

void CTempovikPortSimulator::slot7EndSensorPressed()
{
    pressLane(EndRow, 7);
}

void CTempovikPortSimulator::slot8EndSensorPressed()
{
    pressLane(EndRow, 8);
}
