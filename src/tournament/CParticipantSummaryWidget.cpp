#include "CParticipantSummaryWidget.h"

#include "DurationText.h"
#include "ElidedNames.h"
#include "TimeFormats.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

QString lapTime(quint32 milliseconds)
{
    return DurationText::format(milliseconds, TimeFormats::LapTime);
}

// A best or average lap time of 0 is none: a participant without a lap shows no time.
QString lapTimeOrNone(quint32 milliseconds)
{
    return milliseconds == 0 ? QString() : lapTime(milliseconds);
}

} // namespace

CParticipantSummaryWidget::CParticipantSummaryWidget(
    const CParticipantSummary &row, bool resultIsTime, QWidget *parent)
    : CParticipantSummaryWidget(resultIsTime, parent)
{
    showRow(row);
}

CParticipantSummaryWidget::CParticipantSummaryWidget(bool resultIsTime, QWidget *parent)
    : QWidget(parent), resultIsTime(resultIsTime)
{
    createLabels();
}

CParticipantSummaryTitleWidget::CParticipantSummaryTitleWidget(bool resultIsTime, QWidget *parent)
    : CParticipantSummaryWidget(resultIsTime, parent)
{ }

void CParticipantSummaryWidget::createLabels()
{
    auto *layout = new QHBoxLayout(this);
    const auto add = [this, layout](Column column, const char *name, QLabel *label) {
        label->setObjectName(QLatin1String(name));
        layout->addWidget(label);
        labels.at(std::size_t(column)) = label;
    };
    add(Position, "position", new QLabel(tr("Position"), this));
    add(Driver, "driver", new CNameLabel(tr("Fahrer"), this));
    add(Car, "car", new CNameLabel(tr("Fahrzeug"), this));
    add(Result, "result", new QLabel(tr("Ergebnis"), this));
    add(Laps, "laps", new QLabel(tr("Rundenzahl"), this));
    add(DrivingTime, "drivingTime", new QLabel(tr("Fahrzeit"), this));
    add(BestLap, "bestLap", new QLabel(tr("Beste Rundenzeit"), this));
    add(Average, "average", new QLabel(tr("Durchschnittszeit"), this));
    add(Points, "points", new QLabel(tr("Punkte"), this));
}

void CParticipantSummaryWidget::showRow(const CParticipantSummary &row)
{
    label(Position)->setText(QString::number(row.getPosition()));
    label(Driver)->setText(row.getDriver().getName());
    label(Car)->setText(row.getCar().getName());
    // A participant without a counted race has no result; under "lap closest to the target"
    // its result is a marker value that no race gives, not a time.
    if (row.getRaceCount() == 0)
        label(Result)->clear();
    else
        label(Result)->setText(
            resultIsTime ? lapTime(row.getResult()) : QString::number(row.getResult()));
    label(Laps)->setText(QString::number(row.getLaps()));
    label(DrivingTime)->setText(lapTime(row.getDrivingTime()));
    label(BestLap)->setText(lapTimeOrNone(row.getBestLapTime()));
    label(Average)->setText(lapTimeOrNone(row.getAverageTime()));
    label(Points)->setText(QString::number(row.getPoints()));
}

int CParticipantSummaryWidget::preferredWidth(Column column) const
{
    // The row's style sheet sets the label's font and padding.
    label(column)->ensurePolished();
    // A name asks for its whole width here, not the bounded width of a name label elsewhere:
    // the view gives the names what room it has and cuts them where it has too little.
    return label(column)->QLabel::sizeHint().width();
}

void CParticipantSummaryWidget::setColumnWidth(Column column, int width)
{
    label(column)->setFixedWidth(width);
}

void CParticipantSummaryWidget::setColumnShown(Column column, bool shown)
{
    label(column)->setVisible(shown);
}

CNameLabel *CParticipantSummaryWidget::nameLabel(Column column) const
{
    Q_ASSERT(column == Driver || column == Car);
    return static_cast<CNameLabel *>(label(column));
}

int CParticipantSummaryWidget::marginsWidth() const
{
    const QMargins margins = layout()->contentsMargins();
    return margins.left() + margins.right();
}

int CParticipantSummaryWidget::spacing() const
{
    return layout()->spacing();
}
