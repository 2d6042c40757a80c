/*
 * Builds and runs the window shown between heats: two grids of eight hidden label rows, one for
 * the last heat's results and one for the next heat's start grid, and a row of three buttons.
 * execForHeats fills or hides each part from the races it is given, starts or stops the countdown,
 * focuses a button and runs the dialog modally. Each button ends it with its own QMessageBox code.
 * The show and hide methods can also be called alone, and each rewrites all eight rows of its
 * grid, clearing the rows it has no member for.
 */
#include "CTournamentHeatChangeDialog.h"

#include "CCountdownButton.h"
#include "CRace.h"
#include "ElidedNames.h"
#include "ScreenRoom.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

CTournamentHeatChangeDialog::CTournamentHeatChangeDialog()
{
    // The countdown button is created with the countdown as it stands now, -1 until setCountdown
    // is called; execForHeats passes the current value again at each showing.
    createWidgets();
    setWindowTitle(tr("Lauf starten"));
    // A countdown never outlives its showing, however the window was closed.
    connect(this, &QDialog::finished, continueButton, &CCountdownButton::stopCountdown);
    ScreenRoom::fitOnOpening(this);
}

void CTournamentHeatChangeDialog::createWidgets()
{
    continueButton = new CCountdownButton(tr("Fortfahren"), countdown, this);
    continueButton->setObjectName(QStringLiteral("continueButton"));
    continueButton->setToolTip(tr("mit nächstem Rennen des Wettkampfes fortfahren"));
    continueButton->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    repeatButton = new QPushButton(tr("Wiederholen"), this);
    repeatButton->setObjectName(QStringLiteral("repeatButton"));
    repeatButton->setToolTip(tr("das Rennen wiederholen"));
    repeatButton->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    abortButton = new QPushButton(tr("Unterbrechen"), this);
    abortButton->setObjectName(QStringLiteral("abortButton"));
    abortButton->setToolTip(tr("den Wettkampf unterbrechen (kann später fortgesetzt werden)"));
    abortButton->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    resultsTitle = new QLabel(this);
    resultsTitle->setObjectName(QStringLiteral("resultsTitle"));
    startGridTitle = new QLabel(this);
    startGridTitle->setObjectName(QStringLiteral("startGridTitle"));

    mainLayout = new QVBoxLayout(this);
    namesApart = new CNamesApart(this);
    resultsGrid = new QGridLayout;
    startGrid = new QGridLayout;
    buttonRow = new QHBoxLayout;
    // Both grids get all eight rows here. Later showings only change text and visibility and never
    // add labels.
    for (int row = 0; row < Rows; ++row) {
        addLabelRow(results, resultsGrid, row);
        addLabelRow(grid, startGrid, row);
    }
    buttonRow->addWidget(repeatButton);
    buttonRow->addWidget(abortButton);
    buttonRow->addWidget(continueButton);
    // Continue comes first in the tab order, although it sits last in the button row.
    setTabOrder(continueButton, repeatButton);
    setTabOrder(repeatButton, abortButton);

    mainLayout->addWidget(resultsTitle);
    mainLayout->addLayout(resultsGrid);
    mainLayout->addWidget(startGridTitle);
    mainLayout->addLayout(startGrid);
    mainLayout->addLayout(buttonRow);

    connect(continueButton, &QPushButton::clicked, this,
        &CTournamentHeatChangeDialog::onYesButtonClicked);
    connect(
        repeatButton, &QPushButton::clicked, this, &CTournamentHeatChangeDialog::onNoButtonClicked);
    connect(abortButton, &QPushButton::clicked, this,
        &CTournamentHeatChangeDialog::onAbortButtonClicked);
}

void CTournamentHeatChangeDialog::addLabelRow(LabelRows &rows, QGridLayout *layout, int row)
{
    // The three lists of the grid take this row's labels in column order, so index row in each
    // list is the label at that row of the layout.
    QList<QLabel *> *columns[] = { &rows.first, &rows.drivers, &rows.cars };
    auto *driver = new CWholeNameLabel(QString(), this);
    auto *car = new CWholeNameLabel(QString(), this);
    namesApart->add(driver);
    namesApart->add(car);
    QLabel *labels[] = { new QLabel(this), driver, car };
    // The names take what width the titles and the buttons leave, and what the window gains.
    labels[0]->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    // Every label starts hidden, so a row without a member takes no room until showRow shows it.
    for (int column = 0; column < 3; ++column) {
        QLabel *label = labels[column];
        label->hide();
        columns[column]->append(label);
        layout->addWidget(label, row, column);
    }
}

void CTournamentHeatChangeDialog::showRow(
    LabelRows &rows, int row, const QString &first, const QString &driver, const QString &car)
{
    // row must lie in 0..Rows-1, the range of labels that addLabelRow made for these lists.
    rows.first.at(row)->setText(first);
    rows.drivers.at(row)->setText(driver);
    rows.cars.at(row)->setText(car);
    for (const QList<QLabel *> *column : { &rows.first, &rows.drivers, &rows.cars })
        column->at(row)->show();
}

void CTournamentHeatChangeDialog::clearRow(LabelRows &rows, int row)
{
    for (const QList<QLabel *> *column : { &rows.first, &rows.drivers, &rows.cars }) {
        // Text is cleared as well as hidden, so a later showing never brings back a name from an
        // earlier one.
        column->at(row)->clear();
        column->at(row)->hide();
    }
}

int CTournamentHeatChangeDialog::execForHeats(const Heat &last, const Heat &next)
{
    // Each part is filled or hidden at every showing, so nothing is left over from the showing
    // before.
    if (last.race)
        showLastRaceResults(last);
    else
        hideLastRaceResults();
    if (next.race)
        showNextStartGrid(next);
    else
        hideNextStartGrid();
    // Only a shown continue button may answer by itself. Return answers continue where there is
    // a next heat, and otherwise pauses, which loses nothing.
    if (countdown >= 1 && next.race)
        continueButton->startCountdown(countdown);
    else
        continueButton->stopCountdown();
    (next.race ? static_cast<QPushButton *>(continueButton) : abortButton)
        ->setFocus(Qt::OtherFocusReason);
    // Returns the code that a button slot passed to done.
    return exec();
}

void CTournamentHeatChangeDialog::showLastRaceResults(const Heat &last)
{
    resultsTitle->setText(
        last.name.isEmpty() ? tr("Ergebnisse des Rennens") : tr("Ergebnisse: %1").arg(last.name));
    resultsTitle->show();
    repeatButton->show();
    // The members are copied into the vector, so sorting leaves the race's own member order alone.
    std::vector<CRaceMember> members;
    for (int member = 0; member < last.race->getNumberOfRaceMembers(); ++member)
        members.push_back(last.race->getRaceMember(member));
    // A heat stopped before its lanes were first ranked has no positions yet (-1, or 0 as a file
    // without them reads): such members follow the ranked ones in race order, and show none.
    const auto ranked = [](const CRaceMember &member) { return member.getPosition() >= 1; };
    // Example: positions 2, -1, 1, 0 in race order come out as 1, 2, then the -1 and 0 members in
    // their race order. The comparator returns false for two unranked members, and stable_sort
    // keeps such members as they were.
    std::stable_sort(
        members.begin(), members.end(), [&ranked](const CRaceMember &a, const CRaceMember &b) {
            if (ranked(a) != ranked(b))
                return ranked(a);
            return ranked(a) && a.getPosition() < b.getPosition();
        });
    for (int row = 0; row < Rows; ++row) {
        // Members past the eighth are not shown; rows past the member count are cleared.
        if (row < int(members.size())) {
            const CRaceMember &member = members[size_t(row)];
            showRow(results, row,
                ranked(member) ? QString::number(member.getPosition()) : QString(),
                member.getDriver().getName(), member.getCar().getName());
        } else {
            clearRow(results, row);
        }
    }
}

void CTournamentHeatChangeDialog::hideLastRaceResults()
{
    resultsTitle->hide();
    // Without a last race there is nothing to repeat, so its button is hidden along with the
    // results.
    repeatButton->hide();
    for (int row = 0; row < Rows; ++row)
        clearRow(results, row);
}

void CTournamentHeatChangeDialog::showNextStartGrid(const Heat &next)
{
    startGridTitle->setText(next.name.isEmpty() ? tr("Startaufstellung für das nächste Rennen")
                                                : tr("Startaufstellung: %1").arg(next.name));
    startGridTitle->show();
    continueButton->show();
    for (int row = 0; row < Rows; ++row) {
        if (row < next.race->getNumberOfRaceMembers()) {
            const CRaceMember member = next.race->getRaceMember(row);
            // Lanes count from 0 in the race, so lane 0 shows as Spur 1.
            showRow(grid, row, tr("Spur %1").arg(member.getLaneAt(row) + 1),
                member.getDriver().getName(), member.getCar().getName());
        } else {
            clearRow(grid, row);
        }
    }
}

void CTournamentHeatChangeDialog::hideNextStartGrid()
{
    startGridTitle->hide();
    // With continue hidden, repeat and abort are the only buttons left to answer with, besides
    // closing the window.
    continueButton->hide();
    for (int row = 0; row < Rows; ++row)
        clearRow(grid, row);
}

void CTournamentHeatChangeDialog::onYesButtonClicked()
{
    // The caller compares the int that execForHeats returns with these QMessageBox values.
    done(QMessageBox::Yes);
}

void CTournamentHeatChangeDialog::onNoButtonClicked()
{
    done(QMessageBox::No);
}

void CTournamentHeatChangeDialog::onAbortButtonClicked()
{
    done(QMessageBox::Abort);
}
