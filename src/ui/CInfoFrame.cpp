/*
 * Builds a group box holding a two-column grid of bold captions and value labels, filled by the
 * setters. The condition rows come from race settings through three static text functions. The
 * last row joins the standing notes and the current further information into one red, clickable
 * line, whose click is passed on as infoClicked. sizeHint widens the panel to the preferred width
 * and leaves its height as it is.
 */
#include "CInfoFrame.h"

#include "CInfoLine.h"
#include "CRaceSettings.h"
#include "CWinningCondition.h"
#include "DetailLog.h"
#include "TimeFormats.h"

#include <QDebug>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

namespace {

const QString RedText = QStringLiteral("QLabel {color: red}");
// Qt 5's bold weight on QFont's 0 to 99 scale.
constexpr int CaptionWeight = 75;
constexpr int AdditionalInfoMinimumHeight = 27;

} // namespace

CInfoFrame::CInfoFrame(QWidget *parent)
    : QWidget(parent)
    , m_groupBox(new QGroupBox(tr(" Renninformationen "), this))
    , m_additionalInfo(new CInfoLine(m_groupBox))
{
    auto *frameLayout = new QHBoxLayout(this);
    frameLayout->addWidget(m_groupBox);
    m_groupBox->setAlignment(Qt::AlignHCenter);
    m_groupBox->setMinimumWidth(300);

    // Created with the group box as its parent, so it becomes the box's layout, which addRow
    // reaches through m_groupBox->layout().
    auto *grid = new QGridLayout(m_groupBox);
    grid->setMargin(5);
    grid->setSpacing(0);
    // A panel wider than its texts need keeps each value beside its caption.
    grid->setColumnStretch(1, 1);
    m_racewayName = addRow(0, tr("Rennstrecke: "), new QLabel(m_groupBox));
    m_startCondition = addRow(1, tr("Startbedingung: "), new QLabel(m_groupBox));
    m_endCondition = addRow(2, tr("Endebedingung: "), new QLabel(m_groupBox));
    m_winningCondition = addRow(3, tr("Siegbedingung: "), new QLabel(m_groupBox));
    m_raceTime = addRow(4, tr("Renndauer: "), new QLabel(m_groupBox));
    // The further-information row gets an empty caption. addRow still makes a label for it, which
    // is fetched back from column 0 so it can be coloured red and hidden while the line is empty.
    addRow(5, QString(), m_additionalInfo);
    m_additionalCaption = qobject_cast<QLabel *>(grid->itemAtPosition(5, 0)->widget());
    m_additionalCaption->setStyleSheet(RedText);
    m_additionalInfo->setStyleSheet(RedText);
    m_additionalInfo->setMinimumSize(0, AdditionalInfoMinimumHeight);

    // Hides that caption from the start, since an empty text leaves no line.
    setAdditionalInfo(QString());
    connect(m_additionalInfo, &CClickableLabel::clicked, this, &CInfoFrame::additionalInfoClicked);
}

QLabel *CInfoFrame::addRow(int row, const QString &caption, QLabel *value)
{
    auto *captionLabel = new QLabel(caption, m_groupBox);
    QFont bold = captionLabel->font();
    bold.setWeight(CaptionWeight);
    captionLabel->setFont(bold);
    auto *grid = static_cast<QGridLayout *>(m_groupBox->layout());
    grid->addWidget(captionLabel, row, 0);
    grid->addWidget(value, row, 1);
    return value;
}

void CInfoFrame::setRaceInfo(CRaceSettings *settings)
{
    if (!settings) {
        qCWarning(detailLog)
            << "CInfoFrame::setRaceInfo(): no race settings; the conditions stay as shown";
        return;
    }
    m_raceSettings = settings;
    showConditions(*settings);
}

void CInfoFrame::showConditions(const CRaceSettings &settings)
{
    m_startCondition->setText(startConditionText(settings));
    m_endCondition->setText(endConditionText(settings));
    m_winningCondition->setText(winningConditionText(settings));
}

void CInfoFrame::setRacewayName(const QString &name)
{
    m_racewayName->setText(name);
}

void CInfoFrame::setRaceTime(const QString &time)
{
    m_raceTime->setText(time);
}

void CInfoFrame::setAdditionalInfo(const QString &info)
{
    m_info = info;
    showAdditionalInfo();
}

void CInfoFrame::addStandingNote(const QString &note)
{
    // A note added twice shows once; notes are never removed.
    if (m_standingNotes.contains(note))
        return;
    m_standingNotes << note;
    showAdditionalInfo();
}

void CInfoFrame::showAdditionalInfo()
{
    // Notes come first in the order added, then the current information. Empty entries, including
    // an empty m_info, are dropped so no blank line or lone caption shows. Notes "A" and "B" with
    // info "" give "A\nB".
    QStringList lines = m_standingNotes;
    lines << m_info;
    lines.removeAll(QString());
    m_additionalInfo->setText(lines.join(QLatin1Char('\n')));
    m_additionalCaption->setVisible(!lines.isEmpty());
}

void CInfoFrame::setFramePalette(const QPalette &palette)
{
    m_groupBox->setPalette(palette);
}

void CInfoFrame::setPreferredWidth(int pixels)
{
    // An unchanged width skips updateGeometry, which would make the layout ask for the size again.
    if (pixels == m_preferredWidth)
        return;
    m_preferredWidth = pixels;
    updateGeometry();
}

QSize CInfoFrame::sizeHint() const
{
    const QSize own = QWidget::sizeHint();
    // Only the width is raised. With a preferred width of 400 and texts asking for 320 by 90, the
    // hint is 400 by 90; texts asking for 450 keep 450.
    return QSize(qMax(own.width(), m_preferredWidth), own.height());
}

void CInfoFrame::additionalInfoClicked()
{
    emit infoClicked();
}

QString CInfoFrame::startConditionText(const CRaceSettings &settings)
{
    switch (settings.getStartType()) {
    case CRaceSettings::FlyingStart:
        return tr("fliegender Start");
    case CRaceSettings::TimedStart:
        // The delay is written in minutes and seconds, with a fixed unit word after it.
        return tr("Start in ") + settings.getStartDelay().toString(TimeFormats::MinutesSeconds)
            + tr(" Minuten");
    default:
        return tr("Unbekannt");
    }
}

QString CInfoFrame::endConditionText(const CRaceSettings &settings)
{
    switch (settings.getEndType()) {
    case CRaceSettings::NoEnd:
        return tr("keine Endebedingung");
    case CRaceSettings::EndByTime:
        return tr("Zeitlimit ") + settings.getEndTime().toString(TimeFormats::HoursMinutesSeconds);
    case CRaceSettings::EndByLaps:
        // Passing the lap count as %n lets a translation choose singular or plural.
        return tr("Ende nach %n Runden", nullptr, settings.getNumberOfLaps());
    default:
        return tr("Unbekannt");
    }
}

QString CInfoFrame::winningConditionText(const CRaceSettings &settings)
{
    switch (settings.getWinningCondition()) {
    case CWinningCondition::CodeNone:
    // With no stored condition, the text is the same as for most laps.
    case CWinningCondition::CodeMostLaps:
        return tr("die meisten Runden");
    case CWinningCondition::CodeFastestLap:
        return tr("die schnellste Runde");
    case CWinningCondition::CodeLowestAverage:
        return tr("die beste Durchschnittszeit");
    case CWinningCondition::CodeLapClosestToTarget:
        return tr("die Zielzeit möglichst genau erreicht");
    case CWinningCondition::CodeAverageClosestToTarget:
        return tr("die Durchschnittszeit möglichst nahe an Zielzeit");
    case CWinningCondition::CodeMostConstant:
        return tr("die konsistentesten Rundenzeiten");
    default:
        return tr("Unbekannt");
    }
}
