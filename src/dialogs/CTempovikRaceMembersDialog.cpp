/*
 * Builds and runs the window where each lane of a race gets a driver and a car, with eight
 * participant rows made once and kept between runs. setRace stores each lane's requested driver
 * and car as a wish and selects them by id at once. execForLanes then refills the car and driver
 * boxes and the program settings, shows only the rows in use, selects the wishes again against the
 * refreshed lists and warns about those still missing before running the window. The arrow buttons
 * rotate the choices of the rows in use, the new-driver and new-car buttons create a record,
 * refill every box and set newDataCreated, and the guest-car box switches every car box between
 * the full list and the one without guests.
 */
#include "CTempovikRaceMembersDialog.h"

#include "CCarList.h"
#include "CDriverList.h"
#include "CParticipantWidget.h"
#include "CProgramSettings.h"
#include "CRaceSettings.h"
#include "DialogKeys.h"
#include "ElidedNames.h"
#include "RecordCreation.h"
#include "ScreenRoom.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The entry of a lane's stored driver or car; "---" for one that is not stored.
template<class Record> int entryIdOf(const Record &record)
{
    return record.isValid() ? record.getId() : CParticipantWidget::NoChoiceId;
}

} // namespace

CTempovikRaceMembersDialog::CTempovikRaceMembersDialog(CQrCodeReaderDialog *qrReader)
    : okButton(new QPushButton(tr("&Ok"), this))
    , cancelButton(new QPushButton(tr("&Abbrechen"), this))
    , moveUpButton(new QPushButton(this))
    , moveDownButton(new QPushButton(this))
    , rowContainer(new QWidget)
    // The rows' whole width, so that their names show whole where the screen has the room.
    , scrollArea(ScreenRoom::scrolling(rowContainer))
    , namesApart(new CNamesApart(this))
    , newDriverButton(new QPushButton(tr("neuen Fahrer anlegen"), this))
    , newCarButton(new QPushButton(tr("neues Fahrzeug anlegen"), this))
    , guestCarBox(new QCheckBox(tr("Gastautos anzeigen"), this))
    , carList(new CCarList(this))
    , driverList(new CDriverList(this))
    , qrReader(qrReader)
{
    setWindowTitle(tr("Rennteilnehmer konfigurieren"));
    // setupUi runs only once every member is built, because filling the rows reads carList,
    // driverList and guestCarBox.
    setupUi();
}

void CTempovikRaceMembersDialog::setupUi()
{
    moveUpButton->setObjectName(QStringLiteral("moveUpButton"));
    moveUpButton->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    moveUpButton->setToolTip(tr("Teilnehmer um eine Spur nach oben verschieben"));
    // The width is taken from the button's height before any layout has sized it, which keeps the
    // arrow button narrow.
    moveUpButton->setFixedWidth(moveUpButton->height());
    moveDownButton->setObjectName(QStringLiteral("moveDownButton"));
    moveDownButton->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    moveDownButton->setToolTip(tr("Teilnehmer um eine Spur nach unten verschieben"));
    moveDownButton->setFixedWidth(moveDownButton->height());
    guestCarBox->setObjectName(QStringLiteral("guestCarBox"));

    // createParticipantRows fetches this layout back through rowContainer->layout() and casts it,
    // so it must be a QVBoxLayout and be set before that call.
    auto *rowLayout = new QVBoxLayout(rowContainer);
    rowLayout->setContentsMargins(5, 5, 5, 5);
    rowLayout->setSpacing(5);
    scrollArea->setFrameShape(QFrame::StyledPanel);
    createParticipantRows();

    auto *grid = new QGridLayout;
    // The area spans grid rows 0 to 2, with the up arrow beside its top and the down arrow beside
    // its bottom; the empty stretching column 2 takes any spare width.
    grid->addWidget(scrollArea, 0, 0, 3, 1);
    grid->addWidget(moveUpButton, 0, 1);
    grid->addWidget(moveDownButton, 2, 1);
    grid->setColumnStretch(2, 1);

    auto *newDataRow = new QHBoxLayout;
    newDataRow->addWidget(newDriverButton);
    newDataRow->addWidget(newCarButton);

    auto *inner = new QVBoxLayout;
    inner->addWidget(
        new QLabel(tr("Konfiguriere hier für jeden Slot die Fahrer und Fahrzeuge."), this));
    inner->addLayout(grid);
    inner->addLayout(newDataRow);
    inner->addWidget(guestCarBox);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(okButton);
    buttonRow->addWidget(cancelButton);

    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(11, 11, 11, 11);
    mainLayout->setSpacing(6);
    mainLayout->addLayout(inner);
    mainLayout->addSpacing(20);
    mainLayout->addLayout(buttonRow);
    mainLayout->addStretch(1);

    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::close);
    connect(
        moveUpButton, &QPushButton::clicked, this, &CTempovikRaceMembersDialog::onMoveAllUpPressed);
    connect(moveDownButton, &QPushButton::clicked, this,
        &CTempovikRaceMembersDialog::onMoveAllDownPressed);
    connect(
        newDriverButton, &QPushButton::clicked, this, &CTempovikRaceMembersDialog::addNewDriver);
    connect(newCarButton, &QPushButton::clicked, this, &CTempovikRaceMembersDialog::addNewCar);
    // This is connected to clicked and not toggled, so the setChecked in execForLanes does not
    // fire it; execForLanes refills the boxes itself.
    connect(
        guestCarBox, &QCheckBox::clicked, this, &CTempovikRaceMembersDialog::updateCarModelForAll);
    ScreenRoom::fitOnOpening(this);
    DialogKeys::returnConfirms(this, okButton, cancelButton);
}

void CTempovikRaceMembersDialog::createParticipantRows()
{
    auto *rowLayout = static_cast<QVBoxLayout *>(rowContainer->layout());
    for (int slot = 0; slot < NumberOfRows; ++slot) {
        auto *participant = new CParticipantWidget(slot, rowContainer);
        participant->setQrCodeReaderDialog(qrReader);
        participant->setDeleteButtonVisible(false);
        // The label counts from one, so slot 0 reads "Slot 1" and slot 7 reads "Slot 8".
        participant->setLabelText(tr("Slot %1").arg(slot + 1));
        participant->addNamesTo(*namesApart);
        rows.append(participant);
        rowLayout->addWidget(participant);
    }
    // The trailing stretch keeps the rows at the top when the area is taller than they are.
    rowLayout->addStretch(1);
    updateCarModelForAll();
    updateDriverModelForAll();
    updateSettingsForAll();
}

void CTempovikRaceMembersDialog::setRace(const CRaceSettings *settings)
{
    // A null settings pointer leaves the wishes and the current choices as they are.
    if (!settings)
        return;
    for (int slot = 0; slot < NumberOfRows; ++slot) {
        // The wish is kept because the boxes may not yet list a record created or renamed since
        // the last run; execForLanes selects it again after refilling them.
        wishes[size_t(slot)]
            = Wish { settings->getDriverOfSlot(slot), settings->getCarOfSlot(slot) };
        row(slot)->setDriverId(entryIdOf(settings->getDriverOfSlot(slot)));
        row(slot)->setCarId(entryIdOf(settings->getCarOfSlot(slot)));
    }
}

int CTempovikRaceMembersDialog::execForLanes(int lanes)
{
    newDataCreated = false;
    laneCount = lanes;
    // A lane's guest car can only be shown among the guest cars.
    for (int slot = 0; slot < std::min(laneCount, int(NumberOfRows)); ++slot) {
        const auto &wish = wishes[size_t(slot)];
        if (wish && wish->car.isGuest())
            guestCarBox->setChecked(true);
    }
    updateCarModelForAll();
    updateDriverModelForAll();
    updateSettingsForAll();
    // With the names the lists hold now, which may have been renamed since the last opening.
    fitRowsToLanes();
    // The wishes are used up here, so a later run without a new setRace keeps whatever the rows
    // hold.
    CParticipantWidget::warnAboutMissingChoices(this, selectWishes());
    return exec();
}

QStringList CTempovikRaceMembersDialog::selectWishes()
{
    QStringList missing;
    for (int slot = 0; slot < NumberOfRows; ++slot) {
        auto &wish = wishes[size_t(slot)];
        if (!wish)
            continue;
        CParticipantWidget *participant = row(slot);
        // Rows past the lanes in use still get their wish selected, but a failure there is not
        // reported.
        const bool inUse = slot < laneCount;
        const QString rowName = participant->getLabelText();
        if (!participant->setDriverId(entryIdOf(wish->driver)) && inUse)
            missing << CParticipantWidget::missingDriverLine(rowName, wish->driver.getName());
        if (!participant->setCarId(entryIdOf(wish->car)) && inUse)
            missing << CParticipantWidget::missingCarLine(rowName, wish->car.getName());
        // Each wish is tried at one run only, so a stale wish cannot overwrite a later manual
        // choice.
        wish.reset();
    }
    return missing;
}

void CTempovikRaceMembersDialog::fitRowsToLanes()
{
    // Hidden rows keep their choice, which shows again when a later run uses more lanes.
    for (int slot = 0; slot < NumberOfRows; ++slot)
        row(slot)->setVisible(slot < laneCount);
    // The area asks for the rows of the lanes alone.
    scrollArea->updateGeometry();
}

int CTempovikRaceMembersDialog::getDriverId(int slot) const
{
    return row(slot) ? row(slot)->getDriverId() : CParticipantWidget::NoChoiceId;
}

int CTempovikRaceMembersDialog::getCarId(int slot) const
{
    return row(slot) ? row(slot)->getCarId() : CParticipantWidget::NoChoiceId;
}

CParticipantWidget *CTempovikRaceMembersDialog::row(int slot) const
{
    return slot >= 0 && slot < rows.size() ? rows.at(slot) : nullptr;
}

void CTempovikRaceMembersDialog::addNewCar()
{
    // When the editor creates nothing, the boxes are not refilled and the flag stays as it was.
    if (!createCarInEditor(this, *carList))
        return;
    updateCarModelForAll();
    // The flag is cleared at each execForLanes, so it reports the latest run only.
    newDataCreated = true;
}

void CTempovikRaceMembersDialog::addNewDriver()
{
    if (!createDriverInEditor(this, *driverList))
        return;
    updateDriverModelForAll();
    newDataCreated = true;
}

void CTempovikRaceMembersDialog::updateDriverModelForAll()
{
    CParticipantWidget::refillDriverBoxes(
        rows, [this] { return driverList->getIdNameModel(); }, true);
}

void CTempovikRaceMembersDialog::updateCarModelForAll()
{
    CParticipantWidget::refillCarBoxes(
        rows,
        [this]() -> QAbstractItemModel * {
            // The checkbox is read each time the boxes are refilled, so toggling it and adding a
            // car both honour its current state.
            return guestCarBox->isChecked() ? carList->setupComboModel()
                                            : carList->setupComboModelWithoutGuests();
        },
        true);
}

void CTempovikRaceMembersDialog::updateSettingsForAll()
{
    // Settings are loaded afresh on each call, so QR handling and track colours changed between
    // runs are picked up; a row's slot index serves as its track number.
    CProgramSettings settings;
    settings.load();
    for (int slot = 0; slot < rows.size(); ++slot) {
        CParticipantWidget *participant = rows.at(slot);
        participant->setQrCodeReaderDialog(qrReader);
        participant->setQrButtonVisible(settings.getQrCodeHandlingEnabled());
        participant->setCarColor(settings.getColorTrack(slot));
    }
}

void CTempovikRaceMembersDialog::copyChoice(int from, int to)
{
    // The choice is copied by box position, not by id; the positions line up because every box is
    // refilled from the same list.
    row(to)->setCarIndex(row(from)->getCarIndex());
    row(to)->setDriverIndex(row(from)->getDriverIndex());
}

void CTempovikRaceMembersDialog::onMoveAllUpPressed()
{
    // Only the rows in use rotate, the first choice going to the last: with 3 lanes holding A, B,
    // C the result is B, C, A, and the hidden rows are untouched.
    const int used = std::min(laneCount, int(NumberOfRows));
    if (used < 2)
        return;
    const int firstCar = row(0)->getCarIndex();
    const int firstDriver = row(0)->getDriverIndex();
    for (int slot = 1; slot < used; ++slot)
        copyChoice(slot, slot - 1);
    row(used - 1)->setCarIndex(firstCar);
    row(used - 1)->setDriverIndex(firstDriver);
}

void CTempovikRaceMembersDialog::onMoveAllDownPressed()
{
    const int used = std::min(laneCount, int(NumberOfRows));
    if (used < 2)
        return;
    const int lastCar = row(used - 1)->getCarIndex();
    const int lastDriver = row(used - 1)->getDriverIndex();
    // The last row in use wraps to the first: with 3 lanes holding A, B, C the result is C, A, B.
    for (int slot = used - 1; slot > 0; --slot)
        copyChoice(slot - 1, slot);
    row(0)->setCarIndex(lastCar);
    row(0)->setDriverIndex(lastDriver);
}
