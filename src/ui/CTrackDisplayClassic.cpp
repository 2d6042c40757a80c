/*
 * Builds a lane or caption display as one centred column of fields on top of the base class's
 * shared logic. The base constructor stores the kind, settings and voice. buildDisplay then calls
 * back into these overrides to create the fields of the display's kind, size them from the tables
 * here and lay them out. vCreateLayout can run again later and replace the column while the fields
 * stay.
 */
#include "CTrackDisplayClassic.h"

#include "CProgramSettings.h"
#include "CRichLabel.h"
#include "CRichProgressBar.h"

#include <QVBoxLayout>

CTrackDisplayClassic::CTrackDisplayClassic(int displayKind, CProgramSettings *settings,
    QWidget *parent, int numberOfSectors, std::unique_ptr<Vocalis> voice)
    : CTrackDisplay(displayKind, settings, parent, numberOfSectors, 0, std::move(voice))
{
    // Called here rather than in the base constructor, because during that constructor the virtual
    // create, size and layout calls would not reach these overrides.
    buildDisplay();
}

void CTrackDisplayClassic::vCreateValueWidgets()
{
    createLaneFields({ QStringLiteral("-"), caption(tr("FUEL")) });
}

void CTrackDisplayClassic::vCreateCaptionWidgets()
{
    // The laps caption is left as an empty string here, and driver and car use fixed texts that tr
    // does not translate.
    CaptionTexts texts;
    texts.slot = caption(tr("SLOT"));
    texts.position = caption(tr("POS"));
    texts.lastLap = caption(tr("LAST"));
    texts.bestLap = caption(tr("FAST"));
    texts.averageLap = caption(tr("AVER"));
    texts.speed = caption(tr("SPEED"));
    texts.fuel = caption(tr("FUEL"));
    texts.driver = QStringLiteral("<DRIVER>");
    texts.car = QStringLiteral("<CAR>");
    createCaptionFields(texts);
}

void CTrackDisplayClassic::vCreateLayout()
{
    // A widget takes one layout at a time, so the old one goes first; deleting a layout leaves its
    // widgets alive.
    delete layout();
    auto *column = new QVBoxLayout(this);
    column->setSpacing(settings().getWidgetSpacing());
    for (CRichLabel *field :
        { m_positionLabel, m_lapsLabel, m_sectorLabel1, m_sectorLabel2, m_sectorLabel3,
            m_lastLapLabel, m_bestLapLabel, m_statusLabel, m_averageLapLabel, m_speedLabel })
        column->addWidget(field, 0, Qt::AlignHCenter);
    // The bar takes the column's width up to its own maximum.
    column->addWidget(m_fuelBar);
    for (CRichLabel *field : { m_fuelCaptionLabel, m_driverLabel, m_carLabel })
        column->addWidget(field, 0, Qt::AlignHCenter);
    column->setAlignment(Qt::AlignHCenter);
    // The stretch keeps the fields at the top when the column is taller than they need.
    column->addStretch(1);
    column->setSizeConstraint(QLayout::SetMinimumSize);
    setDisplayLayout(column);
    hideSwitchableLabels();
}

void CTrackDisplayClassic::vAdaptValueSizes()
{
    // One row per display size, very large to small, with the values in the order of the
    // ValueSizes fields.
    static const std::array<ValueSizes, NumberOfSizes> sizes { {
        { 320, 180, 60, 150, 318, 40, 50, 140, 52, 43, 40, 25, 25 },
        { 182, 85, 35, 55, 180, 30, 30, 80, 30, 25, 20, 15, 14 },
        { 135, 63, 26, 41, 135, 22, 22, 60, 22, 19, 15, 11, 10 },
        { 91, 42, 17, 27, 90, 15, 15, 40, 15, 12, 10, 7, 7 },
    } };
    applyValueSizes(sizes, PositionField::Normal, FuelBarWidth::Maximum);
}

void CTrackDisplayClassic::vAdaptCaptionSizes()
{
    static const std::array<CaptionSizes, NumberOfSizes> sizes { {
        { 320, 180, 60, 150, 40, 40, 150, 33, 23 },
        { 180, 85, 35, 55, 30, 25, 75, 20, 15 },
        { 135, 63, 26, 41, 22, 18, 56, 15, 11 },
        { 90, 42, 17, 27, 15, 12, 37, 10, 7 },
    } };
    applyCaptionSizes(sizes);
}
