/*
 * Builds one participant's panel: a titled group box with caption and value lines for driver, car
 * and average lap time, above a tree view of a standard item model. setRaceMember fills the labels
 * and rebuilds the table, so the sector count must be set before it is called. Every cell keeps
 * its number under a custom role that the model sorts by. The view's minimum width is raised so
 * that all columns fit.
 */
#include "CTrackSummary.h"

#include "CLapTimeDelegate.h"
#include "CRaceMember.h"
#include "ElidedNames.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Every cell carries its number here, so that laps and times sort by value.
constexpr int SortRole = Qt::UserRole;
constexpr int MinimumWidth = 240;

// Named for the labels alone: a rule without a selector would colour their tooltips as well.
const QString Highlighted = QStringLiteral("QLabel { color: #FF9933; font-weight: bold; }");

// Builds a read-only cell with its sort value stored beside its text; sorting by that value puts
// lap 9 before lap 10, where the texts would put "10" first.
QStandardItem *cell(const QString &text, qint64 sortValue)
{
    auto *item = new QStandardItem(text);
    item->setData(sortValue, SortRole);
    item->setEditable(false);
    return item;
}

QStandardItem *timeCell(quint32 milliseconds)
{
    return cell(CLapTimeDelegate::lapTimeText(milliseconds), milliseconds);
}

} // namespace

// The title holds a placeholder until setLaneNumber is called; each fill clears and resizes the
// model.
CTrackSummary::CTrackSummary(QWidget *parent)
    : QWidget(parent)
    , groupBox(new QGroupBox(tr(" Spur "), this))
    , driverLabel(new CWholeNameLabel(QString(), groupBox))
    , carLabel(new CWholeNameLabel(QString(), groupBox))
    , averageLabel(new QLabel(groupBox))
    , lapView(new QTreeView(groupBox))
    , laps(new QStandardItemModel(1, 2, this))
{
    groupBox->setAlignment(Qt::AlignHCenter);
    groupBox->setMinimumWidth(MinimumWidth);
    auto *boxLayout = new QVBoxLayout(groupBox);
    boxLayout->setContentsMargins(5, 5, 5, 5);
    boxLayout->setSpacing(0);
    // Each value follows its caption, the name whole where the panel has the room, else cut.
    const QList<QPair<QString, QLabel *>> lines { { tr("Fahrer: "), driverLabel },
        { tr("Fahrzeug: "), carLabel }, { tr("Durchschnittszeit: "), averageLabel } };
    for (const auto &[caption, value] : lines) {
        auto *captionLabel = new QLabel(caption, groupBox);
        captionLabel->setContentsMargins(5, 5, 0, 5);
        // The fixed caption width leaves the rest of each line to the value label.
        captionLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        value->setContentsMargins(0, 5, 5, 5);
        value->setStyleSheet(Highlighted);
        auto *line = new QHBoxLayout;
        line->setSpacing(0);
        line->addWidget(captionLabel);
        line->addWidget(value);
        boxLayout->addLayout(line);
    }
    lapView->setRootIsDecorated(false);
    lapView->setModel(laps);
    // Columns take the width of their contents; the minimum width set after filling sums those
    // widths.
    lapView->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    boxLayout->addWidget(lapView);
    auto *panelLayout = new QVBoxLayout(this);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(groupBox);
}

void CTrackSummary::setLaneNumber(int lane)
{
    groupBox->setTitle(tr("Spur %1").arg(lane));
}

void CTrackSummary::addNamesTo(CNamesApart &names) const
{
    names.add(driverLabel);
    names.add(carLabel);
}

QString CTrackSummary::title() const
{
    return groupBox->title();
}

void CTrackSummary::setRaceMember(const CRaceMember &member)
{
    driverLabel->setText(member.getDriver().getName());
    carLabel->setText(member.getCar().getName());
    averageLabel->setText(CLapTimeDelegate::lapTimeText(member.getAverageLapDuration()));
    fillLapTable(member);
    // A minimum of its own would let the panel cut the labels short, and names before their
    // bound.
    groupBox->setMinimumWidth(qMax(MinimumWidth, groupBox->minimumSizeHint().width()));
}

void CTrackSummary::fillLapTable(const CRaceMember &member)
{
    // Sorting stays off while the model is rebuilt and is turned on again only after the sort role
    // and indicator are set.
    lapView->setSortingEnabled(false);
    laps->clear();
    QStringList headers = { tr("Runde"), tr("Zeit") };
    // One sector gives two columns, two sectors give four, and three give five.
    if (numberOfSectors > 1)
        headers << tr("Zeit Sektor 1") << tr("Zeit Sektor 2");
    if (numberOfSectors > 2)
        headers << tr("Zeit Sektor 3");
    laps->setColumnCount(headers.size());
    laps->setHorizontalHeaderLabels(headers);
    // Every lap driven is listed: penalty laps take nothing off the table.
    const int lapCount = member.getNumberOfStoredLaps();
    for (int index = 0; index < lapCount; ++index) {
        const CLap lap = member.getLap(index);
        QList<QStandardItem *> row
            = { cell(QString::number(index + 1), index + 1), timeCell(lap.getDuration()) };
        if (numberOfSectors > 1)
            row << timeCell(lap.getDurationSector1()) << timeCell(lap.getDurationSector2());
        if (numberOfSectors > 2)
            row << timeCell(lap.getDurationSector3());
        // The best-lap index is compared with the 0-based index, not with the lap number shown.
        if (index == member.getBestLapIndex()) {
            for (QStandardItem *item : row) {
                item->setForeground(Qt::red);
                QFont bold = item->font();
                bold.setWeight(QFont::Bold);
                item->setFont(bold);
            }
        }
        laps->appendRow(row);
    }
    // Without this the model would sort by the display text.
    laps->setSortRole(SortRole);
    lapView->header()->setSortIndicatorShown(true);
    lapView->header()->setSectionsClickable(true);
    lapView->sortByColumn(0, Qt::AscendingOrder);
    lapView->setSortingEnabled(true);
    // Wide enough for every column, so that no sector time hides behind a scroll bar.
    const QAbstractItemView *view = lapView;
    int columnsWidth = 0;
    for (int column = 0; column < laps->columnCount(); ++column)
        columnsWidth
            += qMax(lapView->header()->sectionSizeHint(column), view->sizeHintForColumn(column));
    // For example, columns of 50 and 80 pixels, a 1-pixel frame and a 15-pixel scroll bar give a
    // minimum of 147.
    lapView->setMinimumWidth(columnsWidth + 2 * lapView->frameWidth()
        + lapView->verticalScrollBar()->sizeHint().width());
}
