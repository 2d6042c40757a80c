/*
 * Lays out a lane or the caption row as one row of a grid inside a frame, while the base class
 * supplies the fields, formatting and sizes. Slot, position, laps and status fill the full height.
 * Last, best and average lap stack in thirds, as do the three sector times. Speed sits over the
 * fuel field, and driver over car. Each vCreateLayout call replaces the frame and grid and carries
 * the fields and their visibility across.
 */
#include "CTrackDisplayTableRow.h"

#include "CProgramSettings.h"
#include "CRichLabel.h"
#include "CRichProgressBar.h"

#include <QFrame>
#include <QGridLayout>
#include <QVBoxLayout>

namespace {

constexpr int GridMargin = 6;

} // namespace

CTrackDisplayTableRow::CTrackDisplayTableRow(int displayKind, CProgramSettings *settings,
    QWidget *parent, int numberOfSectors, int slotNumber, std::unique_ptr<Vocalis> voice)
    : CTrackDisplay(displayKind, settings, parent, numberOfSectors, slotNumber, std::move(voice))
{
    buildDisplay();
}

void CTrackDisplayTableRow::vCreateValueWidgets()
{
    createLaneFields({ QStringLiteral("0"), QStringLiteral("<FUEL>") });
}

void CTrackDisplayTableRow::vCreateCaptionWidgets()
{
    CaptionTexts texts;
    texts.slot = caption(tr("SLOT"));
    texts.position = caption(tr("POS"));
    texts.laps = caption(tr("LAP"));
    texts.lastLap = caption(tr("LAST"));
    texts.bestLap = caption(tr("FAST"));
    texts.averageLap = caption(tr("AVER"));
    texts.speed = caption(tr("SPEED"));
    texts.fuel = caption(tr("FUEL"));
    texts.driver = caption(tr("DRIVER"));
    texts.car = caption(tr("CAR"));
    createCaptionFields(texts);
}

void CTrackDisplayTableRow::vCreateLayout()
{
    // The fields live in the old frame; they move back to the display before it goes.
    const QList<QWidget *> all = fields();
    // Reparenting hides a widget, so each field's hidden state is recorded here and restored once
    // the grid is built.
    QList<bool> hidden;
    for (QWidget *field : all) {
        hidden << field->isHidden();
        field->setParent(this);
    }
    // Deleting the frame deletes its children, which is why the fields were moved to the display
    // first.
    delete m_frame;
    delete layout();

    auto *outer = new QVBoxLayout(this);
    // The display is as large as the grid asks (sizeHint): a margin around the frame would push
    // the grid's last row and column out of it.
    outer->setContentsMargins(0, 0, 0, 0);
    m_frame = new QFrame(this);
    if (getDisplayKind() == LaneDisplay) {
        // The ID selector keeps the dotted border on the frame; a bare rule would reach every
        // label inside it.
        m_frame->setObjectName(QStringLiteral("Foo"));
        m_frame->setStyleSheet(QStringLiteral("#Foo { border-top: 1px dotted #999999; }"));
    }
    outer->addWidget(m_frame);
    // A child added to a widget that is already shown stays hidden until it is shown itself.
    m_frame->show();

    auto *grid = new QGridLayout(m_frame);
    grid->setContentsMargins(GridMargin, GridMargin, GridMargin, GridMargin);
    grid->setSpacing(settings().getWidgetSpacing());
    struct Cell
    {
        QWidget *field;
        int row;
        int column;
        int rowSpan;
    };
    // The grid has six rows: a span of 6 fills the height, spans of 2 give thirds (last lap rows
    // 0–1, best 2–3, average 4–5) and spans of 3 give halves.
    const Cell cells[] = {
        { m_slotLabel, 0, 0, 6 },
        { m_positionLabel, 0, 1, 6 },
        { m_lapsLabel, 0, 2, 6 },
        { m_lastLapLabel, 0, 3, 2 },
        { m_bestLapLabel, 2, 3, 2 },
        { m_averageLapLabel, 4, 3, 2 },
        { m_sectorLabel1, 0, 4, 2 },
        { m_sectorLabel2, 2, 4, 2 },
        { m_sectorLabel3, 4, 4, 2 },
        { m_statusLabel, 0, 5, 6 },
        { m_speedLabel, 0, 6, 3 },
        // Bar and caption share a cell: only one of them is ever shown.
        { m_fuelBar, 3, 6, 3 },
        { m_fuelCaptionLabel, 3, 6, 3 },
        { m_driverLabel, 0, 7, 3 },
        { m_carLabel, 3, 7, 3 },
    };
    for (const Cell &cell : cells)
        grid->addWidget(cell.field, cell.row, cell.column, cell.rowSpan, 1, Qt::AlignHCenter);
    grid->setAlignment(Qt::AlignHCenter);
    // The display's minimum size follows the grid's, so the fields are never squeezed below their
    // own.
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    for (int index = 0; index < all.size(); ++index)
        all.at(index)->setHidden(hidden.at(index));
    setDisplayLayout(grid);
    hideSwitchableLabels();
}

void CTrackDisplayTableRow::vAdaptValueSizes()
{
    static const std::array<ValueSizes, NumberOfSizes> sizes { {
        { 320, 180, 60, 150, 320, 40, 50, 143, 52, 46, 40, 25, 25 },
        { 182, 85, 35, 55, 180, 30, 30, 80, 30, 25, 20, 15, 14 },
        { 135, 63, 26, 41, 135, 22, 22, 60, 22, 19, 15, 11, 10 },
        { 91, 42, 17, 27, 90, 15, 15, 40, 15, 12, 10, 7, 7 },
    } };
    // Unlike the classic column, the position field takes the tall height and the fuel bar its
    // minimum width.
    applyValueSizes(sizes, PositionField::Tall, FuelBarWidth::Minimum);
}

void CTrackDisplayTableRow::vAdaptCaptionSizes()
{
    // Every caption of a row takes the same point size.
    static const std::array<CaptionSizes, NumberOfSizes> sizes { {
        { 320, 180, 60, 150, 40, 40, 40, 40, 40 },
        { 180, 85, 35, 55, 30, 25, 25, 25, 25 },
        { 135, 63, 26, 41, 22, 18, 18, 18, 18 },
        { 90, 42, 17, 27, 15, 12, 12, 12, 12 },
    } };
    applyCaptionSizes(sizes);
}
