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
    const auto add = [layout](const char *name, QLabel *label) {
        label->setObjectName(QLatin1String(name));
        layout->addWidget(label);
        return label;
    };
    position = add("position", new QLabel(tr("Position"), this));
    driver = add("driver", new CNameLabel(tr("Fahrer"), this));
    car = add("car", new CNameLabel(tr("Fahrzeug"), this));
    result = add("result", new QLabel(tr("Ergebnis"), this));
    laps = add("laps", new QLabel(tr("Rundenzahl"), this));
    drivingTime = add("drivingTime", new QLabel(tr("Fahrzeit"), this));
    bestLap = add("bestLap", new QLabel(tr("Beste Rundenzeit"), this));
    average = add("average", new QLabel(tr("Durchschnittszeit"), this));
    points = add("points", new QLabel(tr("Punkte"), this));
}

void CParticipantSummaryWidget::showRow(const CParticipantSummary &row)
{
    position->setText(QString::number(row.getPosition()));
    driver->setText(row.getDriver().getName());
    car->setText(row.getCar().getName());
    // A participant without a counted race has no result; under "lap closest to the target"
    // its result is a marker value that no race gives, not a time.
    if (row.getRaceCount() == 0)
        result->clear();
    else
        result->setText(resultIsTime ? lapTime(row.getResult()) : QString::number(row.getResult()));
    laps->setText(QString::number(row.getLaps()));
    drivingTime->setText(lapTime(row.getDrivingTime()));
    bestLap->setText(lapTime(row.getBestLapTime()));
    average->setText(lapTime(row.getAverageTime()));
    points->setText(QString::number(row.getPoints()));
}

int CParticipantSummaryWidget::preferredWidth(QLabel *label)
{
    label->adjustSize();
    return label->frameGeometry().width();
}

int CParticipantSummaryWidget::getPositionWidth()
{
    return preferredWidth(position);
}

int CParticipantSummaryWidget::getDriverWidth()
{
    return preferredWidth(driver);
}

int CParticipantSummaryWidget::getCarWidth()
{
    return preferredWidth(car);
}

int CParticipantSummaryWidget::getResultWidth()
{
    return preferredWidth(result);
}

int CParticipantSummaryWidget::getLapsWidth()
{
    return preferredWidth(laps);
}

int CParticipantSummaryWidget::getTimeWidth()
{
    return preferredWidth(drivingTime);
}

int CParticipantSummaryWidget::getBestLapWidth()
{
    return preferredWidth(bestLap);
}

int CParticipantSummaryWidget::getAverageWidth()
{
    return preferredWidth(average);
}

void CParticipantSummaryWidget::setPositionWidth(int width)
{
    position->setMinimumWidth(width);
}

void CParticipantSummaryWidget::setDriverWidth(int width)
{
    driver->setMinimumWidth(width);
}

void CParticipantSummaryWidget::setCarWidth(int width)
{
    car->setMinimumWidth(width);
}

void CParticipantSummaryWidget::setLapsWidth(int width)
{
    laps->setMinimumWidth(width);
}

void CParticipantSummaryWidget::setTimeWidth(int width)
{
    drivingTime->setMinimumWidth(width);
}

void CParticipantSummaryWidget::setBestLapWidth(int width)
{
    bestLap->setMinimumWidth(width);
}

void CParticipantSummaryWidget::setAverageWidth(int width)
{
    average->setMinimumWidth(width);
}

void CParticipantSummaryWidget::setResultWidth(int width)
{
    result->setMinimumWidth(width);
    result->setVisible(resultIsTime);
}
