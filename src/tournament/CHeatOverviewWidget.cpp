/*
 * Shows one heat as a row of labels: a title with the heat's one-based number, then one name label
 * per lane up to CTournamentHeat::MaxLanes. CHeatOverviewTitelWidget reuses the row as a header
 * with "Rennen" and slot numbers. The width methods let whoever lays out several rows line them
 * up. getTitleWidth and getColumnWidth measure a label at its text's size, the setters set
 * minimums, and setWantedColumnWidth makes a lane label ask for a given width. Out-of-range
 * columns are ignored, giving no text or width 0.
 */
#include "CHeatOverviewWidget.h"

#include "CTournamentHeat.h"
#include "ElidedNames.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

// A lane's name, which asks for the width its column wants once the plan knows it.
class LaneNameLabel : public CWholeNameLabel
{
public:
    using CWholeNameLabel::CWholeNameLabel;

    // With wantedWidth 0 or less the label asks for its own width; a positive value replaces only
    // the width, and the height stays the label's own. A label needing 80 pixels with wantedWidth
    // 120 asks for 120.
    QSize sizeHint() const override
    {
        QSize hint = CWholeNameLabel::sizeHint();
        if (wantedWidth > 0)
            hint.setWidth(wantedWidth);
        return hint;
    }

    int wantedWidth = 0;
};

} // namespace

CHeatOverviewWidget::CHeatOverviewWidget(QWidget *parent) : QWidget(parent)
{
    createLabels();
}

CHeatOverviewWidget::CHeatOverviewWidget(
    const CTournamentHeat *heat, int heatIndex, QWidget *parent)
    : QWidget(parent), heatIndex(heatIndex)
{
    createLabels();
    // A null heat leaves the placeholder texts from createLabels.
    if (heat)
        showHeat(*heat);
}

CHeatOverviewTitelWidget::CHeatOverviewTitelWidget(QWidget *parent) : CHeatOverviewWidget(parent)
{
    setTitleText(tr("Rennen"));
    for (int column = 0; column < getColumnCount(); ++column)
        setColumnText(tr("Slot %1").arg(column + 1), column);
}

void CHeatOverviewWidget::createLabels()
{
    auto *layout = new QHBoxLayout(this);
    // The placeholder is replaced by showHeat or setTitleText; the fixed horizontal policy keeps
    // the title at its hint width while the lanes share the rest.
    titleLabel = new QLabel(QStringLiteral("0"), this);
    titleLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    layout->addWidget(titleLabel);
    // Every lane up to MaxLanes gets a label whether or not a heat uses it; setVisibleColumns
    // hides the surplus.
    for (int lane = 0; lane < CTournamentHeat::MaxLanes; ++lane) {
        auto *label = new LaneNameLabel(tr("Teilnehmer %1").arg(lane + 1), this);
        layout->addWidget(label);
        laneLabels.append(label);
    }
}

void CHeatOverviewWidget::showHeat(const CTournamentHeat &heat)
{
    // The title is heatIndex + 1, so heat 0 shows as 1.
    setTitleText(QString::number(heatIndex + 1));
    // An empty lane holds the default driver, whose name marks it.
    for (int lane = 0; lane < laneLabels.size(); ++lane)
        setColumnText(heat.getDriver(lane).getName(), lane);
}

void CHeatOverviewWidget::setVisibleColumns(int n)
{
    // Columns below n are shown: n = 2 shows lanes 0 and 1 and hides the rest, and n of 0 or less
    // hides all.
    for (int column = 0; column < laneLabels.size(); ++column)
        laneLabels.at(column)->setVisible(column < n);
}

QString CHeatOverviewWidget::getTitleText() const
{
    return titleLabel->text();
}

QString CHeatOverviewWidget::getColumnText(int column) const
{
    return isColumn(column) ? laneLabels.at(column)->text() : QString();
}

void CHeatOverviewWidget::setTitleText(const QString &text)
{
    titleLabel->setText(text);
}

void CHeatOverviewWidget::setColumnText(const QString &text, int column)
{
    if (isColumn(column))
        laneLabels.at(column)->setText(text);
}

int CHeatOverviewWidget::getTitleWidth()
{
    // adjustSize first resizes the label to its hint, so the width read after it follows the
    // current text rather than a size the layout gave.
    titleLabel->adjustSize();
    return titleLabel->frameGeometry().width();
}

int CHeatOverviewWidget::getColumnWidth(int column)
{
    if (!isColumn(column))
        return 0;
    QLabel *label = laneLabels.at(column);
    label->adjustSize();
    return label->frameGeometry().width();
}

int CHeatOverviewWidget::getLeastColumnWidth(int column) const
{
    return isColumn(column) ? laneLabels.at(column)->minimumSizeHint().width() : 0;
}

void CHeatOverviewWidget::setTitleWidth(int width)
{
    titleLabel->setMinimumWidth(width);
}

void CHeatOverviewWidget::setColumnWidth(int width, int column)
{
    if (isColumn(column))
        laneLabels.at(column)->setMinimumWidth(width);
}

void CHeatOverviewWidget::setWantedColumnWidth(int width, int column)
{
    if (!isColumn(column))
        return;
    // The cast holds because createLabels makes every lane label a LaneNameLabel; updateGeometry
    // tells the layout that the size hint has changed.
    static_cast<LaneNameLabel *>(laneLabels.at(column))->wantedWidth = width;
    laneLabels.at(column)->updateGeometry();
}

void CHeatOverviewWidget::addNamesTo(CNamesApart &names) const
{
    // As in setWantedColumnWidth, the cast rests on every lane label coming from createLabels.
    for (QLabel *label : laneLabels)
        names.add(static_cast<CNameLabel *>(label));
}

void CHeatOverviewWidget::setLabelStyleSheet(const QString &styleSheet)
{
    titleLabel->setStyleSheet(styleSheet);
    for (QLabel *label : qAsConst(laneLabels))
        label->setStyleSheet(styleSheet);
}
