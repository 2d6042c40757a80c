/*
 * Builds a question dialog with up to three buttons, a message and a fixed grid of eight standing
 * rows whose labels stay hidden until filled. Both constructors build the widgets first; the full
 * one then sets the texts and hides every button without one. showRaceProgress fills the standings
 * from the race's members, sorted by position and coloured by lane, and shows the dialog without
 * blocking. Each button emits its signal before closing the dialog, so receivers hear the answer
 * before the close.
 */
#include "CRaceManagementDialog.h"

#include "CProgramSettings.h"
#include "CRace.h"
#include "ElidedNames.h"
#include "ScreenRoom.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

struct StandingRow
{
    int position;
    QString driverName;
    QString carName;
    int lane;
};

// In position order; an unranked member (-1) comes first.
std::vector<StandingRow> standingsOf(const CRace &race)
{
    // The member index is kept as the lane, since fillStandings uses it to pick the lane colour.
    std::vector<StandingRow> rows;
    for (int lane = 0; lane < race.getNumberOfRaceMembers(); ++lane) {
        const CRaceMember member = race.getRaceMember(lane);
        rows.push_back({ member.getPosition(), member.getDriver().getName(),
            member.getCar().getName(), lane });
    }
    // std::sort is not stable, so members sharing a position, such as several unranked at -1, may
    // appear in any order.
    std::sort(rows.begin(), rows.end(),
        [](const StandingRow &a, const StandingRow &b) { return a.position < b.position; });
    return rows;
}

void hideIfEmpty(QPushButton *button)
{
    // Hidden rather than removed: the layout closes up around it and the button can neither take
    // focus nor answer.
    if (button->text().isEmpty())
        button->hide();
}

} // namespace

CRaceManagementDialog::CRaceManagementDialog(const QString &title, const QString &yesText,
    const QString &noText, const QString &abortText, const QString &message,
    CProgramSettings *settings, QWidget *parent, bool showStandings)
    : QDialog(parent), showStandings(showStandings), settings(settings)
{
    buildWidgets();
    setWindowTitle(title);
    yesButton->setText(yesText);
    noButton->setText(noText);
    abortButton->setText(abortText);
    messageLabel->setText(message);
    hideIfEmpty(yesButton);
    hideIfEmpty(noButton);
    hideIfEmpty(abortButton);
}

CRaceManagementDialog::CRaceManagementDialog(QWidget *parent) : QDialog(parent)
{
    buildWidgets();
}

void CRaceManagementDialog::buildWidgets()
{
    yesButton = new QPushButton(tr("Ja"), this);
    noButton = new QPushButton(tr("Nein"), this);
    abortButton = new QPushButton(tr("Abbrechen"), this);
    messageLabel = new QLabel(tr("leer"), this);

    verticalLayout = new QVBoxLayout(this);
    gridLayout = new QGridLayout();
    buttonLayout = new QHBoxLayout();

    // Parented to the dialog, so it lives as long as the labels it keeps apart; the driver and car
    // labels of all eight rows join it.
    auto *namesApart = new CNamesApart(this);
    for (int row = 0; row < StandingRows; ++row) {
        auto *driver = new CWholeNameLabel(QString(), this);
        auto *car = new CWholeNameLabel(QString(), this);
        namesApart->add(driver);
        namesApart->add(car);
        // The position label comes first, so grid column 0 holds positions, 1 drivers and 2 cars,
        // matching the order of the three lists below.
        const QList<QLabel *> labels { new QLabel(this), driver, car };
        // The names take what width the message and the buttons leave, and what the window
        // gains.
        labels.first()->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        const QList<QList<QLabel *> *> columns { &positionLabels, &driverLabels, &carLabels };
        for (int column = 0; column < columns.size(); ++column) {
            QLabel *label = labels.at(column);
            gridLayout->addWidget(label, row, column);
            // Every row starts hidden; fillStandings shows only as many rows as the race has
            // members.
            label->hide();
            columns.at(column)->append(label);
        }
    }

    // On screen the buttons read no, abort, yes, while the tab order below runs yes, no, abort,
    // and yes starts with the focus.
    buttonLayout->addWidget(noButton);
    buttonLayout->addWidget(abortButton);
    buttonLayout->addWidget(yesButton);
    QWidget::setTabOrder(yesButton, noButton);
    QWidget::setTabOrder(noButton, abortButton);
    yesButton->setFocus();

    verticalLayout->addWidget(messageLabel);
    verticalLayout->addLayout(gridLayout);
    verticalLayout->addLayout(buttonLayout);

    connect(yesButton, &QPushButton::clicked, this, &CRaceManagementDialog::onYesButtonClicked);
    connect(noButton, &QPushButton::clicked, this, &CRaceManagementDialog::onNoButtonClicked);
    connect(abortButton, &QPushButton::clicked, this, &CRaceManagementDialog::onAbortButtonClicked);
    ScreenRoom::fitOnOpening(this);
}

void CRaceManagementDialog::showRaceProgress(CRace *race)
{
    // When no standings are wanted, or there is no race, the rows keep whatever an earlier fill
    // left in them.
    if (showStandings && race)
        fillStandings(*race);
    show();
}

void CRaceManagementDialog::closeDialog()
{
    close();
}

void CRaceManagementDialog::onYesButtonClicked()
{
    emit yesButtonClicked();
    // The signal goes out before close, so a receiver still finds the dialog open. By Qt's
    // default, close hides the dialog without destroying it, so it can be shown again.
    close();
}

void CRaceManagementDialog::onNoButtonClicked()
{
    emit noButtonClicked();
    close();
}

void CRaceManagementDialog::onAbortButtonClicked()
{
    emit abortButtonClicked();
    close();
}

void CRaceManagementDialog::fillStandings(const CRace &race)
{
    const std::vector<StandingRow> standings = standingsOf(race);
    for (int row = 0; row < StandingRows; ++row) {
        QLabel *position = positionLabels.at(row);
        QLabel *driver = driverLabels.at(row);
        QLabel *car = carLabels.at(row);
        // A race of more than eight members shows only the first eight of the sorted standings.
        // Rows past the race's members are cleared and hidden, so a smaller race after a larger
        // one leaves no stale names.
        if (row < int(standings.size())) {
            const StandingRow &standing = standings.at(std::size_t(row));
            position->setText(QString::number(standing.position));
            driver->setText(standing.driverName);
            car->setText(standing.carName);
            const QString laneColour
                = settings ? settings->getColorTrack(standing.lane) : QString();
            // Named for the labels alone: a rule without a selector would colour the names'
            // tooltips as well.
            const QString style
                = QStringLiteral("QLabel { font-weight: bold; color: %1; }").arg(laneColour);
            for (QLabel *label : { position, driver, car }) {
                label->setStyleSheet(style);
                label->show();
            }
        } else {
            for (QLabel *label : { position, driver, car }) {
                label->clear();
                label->hide();
            }
        }
    }
}
