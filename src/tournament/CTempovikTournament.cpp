/*
 * Builds and runs the tournament configuration dialog; a validator class for comma-separated
 * number lists is defined alongside it. The constructor creates the four tab pages once, and each
 * execForTournament call fills them from the tournament through loadTournament before running the
 * dialog. Participants are rows in participantRows, one per driver, and fixedCarRows holds one car
 * row per slot, which takes over the car choice while cars stay on their lanes. The update…ForAll
 * methods refill the rows' combo boxes from the driver list, the car list and the guest-car
 * choice. Only Ok writes back: storeTournament resets the tournament and rebuilds it from the
 * widgets, and the heat plan is reset afterwards.
 */
#include "CTempovikTournament.h"

#include "CCarList.h"
#include "CChampionshipList.h"
#include "CDriverList.h"
#include "CParticipantWidget.h"
#include "CQrCodeReaderDialog.h"
#include "CTempovikRaceSettings.h"
#include "DialogKeys.h"
#include "ElidedNames.h"
#include "RecordCreation.h"
#include "ScreenRoom.h"
#include "CTournament.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDebug>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSpinBox>
#include <QSqlQueryModel>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

// Longest tournament name the name edit takes.
constexpr int NameLength = 15;
// Longest lane order the edit takes; for example, eight one-digit slots with seven commas,
// "1,2,3,4,5,6,7,8", are exactly 15 characters.
constexpr int SlotShiftLength = 15;
// Longest point list the edit takes: ten two-digit values with nine commas need 29 characters, so
// the limit never cuts off a list the validator would accept.
constexpr int PointsLength = 40;
// These two bound the point list's validator and agree with the numbers in the points page's help
// text: ten positions, and from 1 to 100 points.
constexpr int MaxPointPositions = 10;
constexpr int MaxPoints = 100;

// Creates a titled group box with a grid layout inside it and hands the grid back through the
// reference, so that callers can add widgets to it at once.
QGroupBox *groupWithGrid(const QString &title, QWidget *parent, QGridLayout *&grid)
{
    auto *group = new QGroupBox(title, parent);
    grid = new QGridLayout(group);
    grid->setContentsMargins(11, 11, 11, 11);
    grid->setSpacing(2);
    return group;
}

// Word wrap makes the label's height depend on its width, which the constructor's minimum-size
// loop relies on.
QLabel *wrappedLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// A scroll area whose rows stack without gaps, with the vertical scroll bar always shown. It asks
// for the rows' whole width, so that their names show whole where the screen has the room.
QScrollArea *rowArea(QVBoxLayout *&rows)
{
    auto *container = new QWidget;
    rows = new QVBoxLayout(container);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    QScrollArea *area = ScreenRoom::scrolling(container);
    area->setFrameShape(QFrame::StyledPanel);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return area;
}

} // namespace

// The limits are only bounds; the validator keeps no other state between calls.
CTournamentListOfUniqueNumbersValidator::CTournamentListOfUniqueNumbersValidator(
    int maxCount, int maxValue, QObject *parent)
    : QValidator(parent), maxCount(maxCount), maxValue(maxValue)
{ }

// Called with the raceway's lane count whenever a tournament is loaded, so the lane order allows
// only as many entries, and values as high, as there are lanes.
void CTournamentListOfUniqueNumbersValidator::setLimits(int count, int value)
{
    maxCount = count;
    maxValue = value;
}

// Checks happen in order, and the first one that fails decides. With maxCount and maxValue of 4:
// "3,1,4" is Acceptable; "3," is Intermediate because its last part is empty; "3,,1" is Invalid;
// "3,3" is Invalid as a duplicate; "0" and "5" are out of range; "1,2,3,4," has five parts, so it
// is Invalid rather than Intermediate.
QValidator::State CTournamentListOfUniqueNumbersValidator::validate(QString &input, int &) const
{
    // Empty text is not Acceptable, but QLineEdit still lets the user clear the field.
    if (input.isEmpty())
        return Intermediate;
    if (input.contains(QLatin1String(",,")))
        return Invalid;
    const QStringList parts = input.split(QLatin1Char(','));
    if (parts.size() > maxCount)
        return Invalid;
    QList<int> numbers;
    for (const QString &part : parts) {
        const QString trimmed = part.trimmed();
        // A part that is only spaces counts as not yet typed, as in "1, ".
        if (trimmed.isEmpty())
            return Intermediate;
        bool isNumber = false;
        // The parse is in base 10, so "0x2" or "1e1" fail and make the whole input Invalid.
        const int number = trimmed.toInt(&isNumber, 10);
        if (!isNumber || number < 1 || number > maxValue || numbers.contains(number))
            return Invalid;
        numbers.append(number);
    }
    return Acceptable;
}

// The child lists and the race settings dialog are parented to this dialog, which owns them. The
// race settings dialog edits the raceSettings member through a pointer, so loadTournament can
// replace that member's value and the dialog sees the change.
CTempovikTournament::CTempovikTournament(CTournament *tournament)
    : tournament(tournament)
    , raceSettingsDialog(new CTempovikRaceSettings(&raceSettings, this))
    , championshipList(new CChampionshipList(this))
    , carList(new CCarList(this))
    , driverList(new CDriverList(this))
    , namesApart(new CNamesApart(this))
{
    programSettings.load();
    raceSettingsDialog->setModal(true);
    setWindowTitle(tr("Wettkampfkonfiguration"));

    // The order of the pages array sets the tab indices, 0 to 3; the fixed-cars page must stay
    // third because fixedCarsPage and toggleFixedCarPerSlot refer to index 2.
    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabs"));
    const struct
    {
        QWidget *page;
        QString title;
    } pages[] = { { createSettingsTab(), tr("Einstellungen") },
        { createParticipantsTab(), tr("Teilnehmer") }, { createFixedCarsPage(), tr("Fahrzeuge") },
        { createPointsTab(), tr("Wertung") } };
    for (const auto &page : pages) {
        // Pages do not pass on how high their wrapped texts grow when narrowed: no page gets
        // narrower than it likes to be, nor lower than its texts need at that width.
        const int width = page.page->sizeHint().width();
        // The width is taken from the unscrolled page before it goes into its scroll area, so the
        // tab keeps the width its content asks for.
        page.page->setMinimumWidth(width);
        if (page.page->layout()->hasHeightForWidth())
            page.page->setMinimumHeight(page.page->layout()->totalHeightForWidth(width));
        tabs->addTab(ScreenRoom::scrolling(page.page), page.title);
    }
    // Index 2 now holds the scroll area that wraps the fixed-cars page, not the page itself. That
    // wrapper is what toggleFixedCarPerSlot removes from the tabs and puts back, and removing a
    // tab does not delete it.
    fixedCarsPage = tabs->widget(2);

    auto *okButton = new QPushButton(tr("&Ok"), this);
    auto *cancelButton = new QPushButton(tr("&Abbrechen"), this);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(okButton);
    buttonRow->addWidget(cancelButton);
    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(11, 11, 11, 11);
    mainLayout->setSpacing(6);
    mainLayout->addWidget(tabs);
    mainLayout->addSpacing(20);
    mainLayout->addLayout(buttonRow);

    connect(okButton, &QPushButton::clicked, this, &CTempovikTournament::onOkButtonPressed);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Ctrl+D prints the widget under the mouse pointer and all its parents, for inspecting the
    // layout.
    auto *debugShortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+D")), this);
    debugShortcut->setContext(Qt::WindowShortcut);
    connect(debugShortcut, &QShortcut::activated, this, &CTempovikTournament::debugWidgetAtCursor);
    connect(tabs, &QTabWidget::currentChanged, this, &CTempovikTournament::onTabChanged);
    ScreenRoom::fitOnOpening(this);
    DialogKeys::returnConfirms(this, okButton, cancelButton);

    // These two steps need the pages built above, because they fill championshipBox and
    // fixedCarLayout. The QR reader is still null at this point; execForTournament sets it, and
    // loadTournament hands it on to every row.
    updateTournamentModel();
    createFixedCarRows();
}

CTempovikTournament::~CTempovikTournament() = default;

QWidget *CTempovikTournament::createSettingsTab()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(tr("Wähle hier die generellen Wettkampfparameter."), page));

    QGridLayout *grid = nullptr;
    QGroupBox *group = groupWithGrid(tr("Meisterschaft"), page, grid);
    nameEdit = new QLineEdit(group);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    nameEdit->setMaxLength(NameLength);
    championshipBox = new QComboBox(group);
    championshipBox->setObjectName(QStringLiteral("championshipBox"));
    grid->addWidget(new QLabel(tr("Name des Wettkampfes:"), group), 0, 0);
    grid->addWidget(nameEdit, 0, 1);
    grid->addWidget(new QLabel(tr("Teil folgender Meisterschaft:"), group), 1, 0);
    grid->addWidget(championshipBox, 1, 1);
    layout->addWidget(group);

    group = groupWithGrid(tr("Wettkampfmodus"), page, grid);
    // An exclusive group allows only one mode at a time. Each button's id is its ModeButton value,
    // which storeTournament reads back through checkedId.
    modeGroup = new QButtonGroup(group);
    modeGroup->setExclusive(true);
    const struct
    {
        ModeButton id;
        const char *name;
        QString text;
        QString toolTip;
    } modes[] = {
        { RotationButton, "rotationMode", tr("Rotationsrennen"),
            tr("jeder Fahrer fährt jede Spur einmal, Spuren werden gemäß Wechselreihenfolge "
               "nach jedem Lauf durchgetauscht") },
        { SprintButton, "sprintMode", tr("Sprintrennen"),
            tr("jeder Fahrer fährt nur ein Rennen, Spuren werden nach Reihenfolge in der "
               "Teilnehmerliste vergeben") },
        { GroupRotationButton, "groupRotationMode", tr("Gruppenrotationsrennen"),
            tr("jeder Fahrer fährt jede Spur einmal, dabei werden aber die Teilnehmer in "
               "Gruppen eingeteilt und die Gruppen werden durchgewechselt.") },
    };
    for (const auto &mode : modes) {
        auto *button = new QRadioButton(mode.text, group);
        button->setObjectName(QLatin1String(mode.name));
        button->setToolTip(mode.toolTip);
        modeGroup->addButton(button, mode.id);
        // The mode id also serves as the grid row, so the three buttons fill rows 0 to 2 and the
        // lane-order widgets begin at row 3.
        grid->addWidget(button, mode.id, 0, 1, 2);
    }
    slotShiftHelp = wrappedLabel(
        tr("Du kannst hier noch die Slot-Wechselreihenfolge festlegen. Gib dazu durch Komma "
           "getrennt die Nummern der Slots in der Reihenfolge an in der die Fahrer die Slots "
           "durchwechseln sollen. Wenn Du die Wechselreihenfolge leer lässt, wird einfach der "
           "Reihe nach 1,2,3,... durchgewechselt. Nicht genannte Slots werden ausgelassen."),
        group);
    slotShiftLabel = new QLabel(tr("Wechselreihenfolge: "), group);
    slotShiftEdit = new QLineEdit(group);
    slotShiftEdit->setObjectName(QStringLiteral("slotShiftEdit"));
    slotShiftEdit->setMaxLength(SlotShiftLength);
    // The limits start at the number of slots and are narrowed to the raceway's lane count in
    // loadTournament. The edit is the validator's parent, so the validator is deleted with the
    // edit.
    slotShiftValidator = new CTournamentListOfUniqueNumbersValidator(
        CRaceSettings::NumberOfSlots, CRaceSettings::NumberOfSlots, slotShiftEdit);
    slotShiftEdit->setValidator(slotShiftValidator);
    fixedCarBox = new QCheckBox(tr("Fahrzeuge verbleiben auf Spur"), group);
    fixedCarBox->setObjectName(QStringLiteral("fixedCarBox"));
    fixedCarBox->setToolTip(tr("Wenn ausgewählt, werden die Fahrzeuge fest den Slots zugeordnet "
                               "und wechseln nicht mit den Fahrern mit."));
    grid->addWidget(slotShiftHelp, 3, 0, 1, 2);
    grid->addWidget(slotShiftLabel, 4, 0);
    grid->addWidget(slotShiftEdit, 4, 1);
    grid->addWidget(fixedCarBox, 5, 0, 1, 2);
    layout->addWidget(group);
    // idClicked fires only on user clicks, so loadTournament calls the handler itself after
    // setChecked.
    connect(modeGroup, &QButtonGroup::idClicked, this,
        &CTempovikTournament::onTournamentModeButtonClicked);
    connect(fixedCarBox, &QCheckBox::clicked, this, &CTempovikTournament::toggleFixedCarPerSlot);

    group = groupWithGrid(tr("Renneinstellungen"), page, grid);
    auto *raceSettingsButton = new QPushButton(tr("Renneinstellungen"), group);
    raceSettingsButton->setObjectName(QStringLiteral("raceSettingsButton"));
    grid->addWidget(wrappedLabel(tr("Die hier gewählten Renneinstellungen sind für alle Läufe "
                                    "dieses Wettkampfes gültig."),
                        group),
        0, 0);
    grid->addWidget(raceSettingsButton, 0, 1);
    layout->addWidget(group);
    connect(
        raceSettingsButton, &QPushButton::clicked, this, &CTempovikTournament::openRaceSettings);

    group = groupWithGrid(tr("Weitere Einstellungen"), page, grid);
    automaticTransitionBox = new QCheckBox(tr("nächsten Lauf automatisch starten in"), group);
    automaticTransitionBox->setObjectName(QStringLiteral("automaticTransitionBox"));
    automaticTransitionTime = new QTimeEdit(group);
    automaticTransitionTime->setObjectName(QStringLiteral("automaticTransitionTime"));
    // The delay is shown as minutes and seconds, may range from 0:00 to 59:00, and starts at 30
    // seconds until a loaded tournament sets its own.
    automaticTransitionTime->setDisplayFormat(QStringLiteral("mm:ss"));
    automaticTransitionTime->setTimeRange(QTime(0, 0, 0), QTime(0, 59, 0));
    automaticTransitionTime->setTime(QTime(0, 0, 30));
    grid->addWidget(automaticTransitionBox, 0, 0);
    grid->addWidget(automaticTransitionTime, 0, 1);
    grid->addWidget(new QLabel(tr("Minuten"), group), 0, 2);
    layout->addWidget(group);
    return page;
}

QWidget *CTempovikTournament::createParticipantsTab()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(tr("Konfiguriere hier die Rennteilnehmer."), page));
    // rowArea sets participantLayout, which addParticipantRow and relayRows use later.
    layout->addWidget(rowArea(participantLayout));

    auto *newDriverButton = new QPushButton(tr("neuen Fahrer anlegen"), page);
    // The only button here kept as a member, because toggleFixedCarPerSlot hides it while cars are
    // fixed per slot and car choices move to the fixed-cars page.
    newCarButton = new QPushButton(tr("neues Fahrzeug anlegen"), page);
    auto *addButton = new QPushButton(tr("Teilnehmer hinzufügen"), page);
    addButton->setObjectName(QStringLiteral("addParticipantButton"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(newDriverButton);
    buttons->addWidget(newCarButton);
    buttons->addWidget(addButton);
    layout->addLayout(buttons);
    guestCarBox = new QCheckBox(tr("Gastautos anzeigen"), page);
    guestCarBox->setObjectName(QStringLiteral("guestCarBox"));
    layout->addWidget(guestCarBox);

    connect(newDriverButton, &QPushButton::clicked, this, &CTempovikTournament::addNewDriver);
    connect(newCarButton, &QPushButton::clicked, this, &CTempovikTournament::addNewCar);
    connect(addButton, &QPushButton::clicked, this,
        &CTempovikTournament::onAddRaceParticipantButtonPressed);
    // The box changes which cars the model holds, so every row's car box is refilled.
    connect(guestCarBox, &QCheckBox::clicked, this, &CTempovikTournament::updateCarModelForAll);
    return page;
}

QWidget *CTempovikTournament::createFixedCarsPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(
        new QLabel(tr("Konfiguriere hier die Fahrzeuge für die jeweiligen Slots."), page));
    layout->addWidget(rowArea(fixedCarLayout));
    auto *pageNewCarButton = new QPushButton(tr("neues Fahrzeug anlegen"), page);
    layout->addWidget(pageNewCarButton);
    fixedGuestCarBox = new QCheckBox(tr("Gastautos anzeigen"), page);
    fixedGuestCarBox->setObjectName(QStringLiteral("fixedGuestCarBox"));
    layout->addWidget(fixedGuestCarBox);

    connect(pageNewCarButton, &QPushButton::clicked, this, &CTempovikTournament::addNewCar);
    connect(
        fixedGuestCarBox, &QCheckBox::clicked, this, &CTempovikTournament::updateCarModelForAll);
    // The two boxes are one choice shown on two pages.
    connect(guestCarBox, &QCheckBox::toggled, fixedGuestCarBox, &QCheckBox::setChecked);
    connect(fixedGuestCarBox, &QCheckBox::toggled, guestCarBox, &QCheckBox::setChecked);
    return page;
}

QWidget *CTempovikTournament::createPointsTab()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(wrappedLabel(
        tr("Soll der Wettkampf Teil einer Meisterschaft sein, dann kann hier festgelegt werden "
           "wie die Punkte am Ende des Wettkampfes vergeben werden."),
        page));

    QGridLayout *grid = nullptr;
    QGroupBox *group = groupWithGrid(tr("Siegpunkte"), page, grid);
    pointsEdit = new QLineEdit(group);
    pointsEdit->setObjectName(QStringLiteral("pointsEdit"));
    pointsEdit->setMaxLength(PointsLength);
    // The ten-position and 100-point limits match the help text below. Because the validator
    // rejects duplicates, two places can never get the same number of points.
    pointsEdit->setValidator(
        new CTournamentListOfUniqueNumbersValidator(MaxPointPositions, MaxPoints, pointsEdit));
    grid->addWidget(
        wrappedLabel(tr("Hier kannst Du eine durch Komma separierte Liste von Punkten angeben "
                        "welche am Ende für die jeweilige Position im Wettkampf vergeben werden. "
                        "Die Liste startet mit den Punkten für den ersten Platz, dann für den "
                        "zweiten Platz, usw. Die Liste kann maximal 10 Positionen enthalten. Die "
                        "Punkteanzahl muss zwischen 1 und 100 liegen. Es können nicht für zwei "
                        "Positionen gleich viele Punkte vergeben werden."),
            group),
        0, 0, 1, 2);
    grid->addWidget(new QLabel(tr("Punkteliste: "), group), 1, 0);
    grid->addWidget(pointsEdit, 1, 1);
    layout->addWidget(group);

    group = groupWithGrid(tr("Extra Punkte"), page, grid);
    extraPointsAverage = new QSpinBox(group);
    extraPointsAverage->setObjectName(QStringLiteral("extraPointsAverage"));
    extraPointsFastestLap = new QSpinBox(group);
    extraPointsFastestLap->setObjectName(QStringLiteral("extraPointsFastestLap"));
    // Zero allowed here means an event can give no extra points, while the point list demands at
    // least 1 per position.
    for (QSpinBox *box : { extraPointsAverage, extraPointsFastestLap })
        box->setRange(0, MaxPoints);
    grid->addWidget(
        wrappedLabel(tr("Hier können Punkte für verschiedene Einzelereignisse konfiguriert werden. "
                        "Diese Punkte werden zusätzlich zu den normalen Siegpunkten vergeben."),
            group),
        0, 0, 1, 2);
    grid->addWidget(new QLabel(tr("niedrigste Durchschnittszeit: "), group), 1, 0);
    grid->addWidget(extraPointsAverage, 1, 1);
    grid->addWidget(new QLabel(tr("schnellste Runde: "), group), 2, 0);
    grid->addWidget(extraPointsFastestLap, 2, 1);
    layout->addWidget(group);
    layout->addStretch();
    return page;
}

void CTempovikTournament::createFixedCarRows()
{
    // One row per slot, never removed. Rows for lanes the tournament does not use are only hidden,
    // by updateFixedCarRowVisibility.
    for (int slot = 0; slot < CRaceSettings::NumberOfSlots; ++slot) {
        auto *row = new CParticipantWidget(slot, fixedCarLayout->parentWidget());
        row->setQrCodeReaderDialog(qrReaderDialog);
        row->setQrButtonVisible(programSettings.getQrCodeHandlingEnabled());
        row->setDeleteButtonVisible(false);
        // A fixed-car row chooses only a car, so it has no driver box and cannot be deleted.
        row->setDriverComboBoxVisible(false);
        row->setLabelText(tr("Slot %1").arg(slot + 1));
        row->setCarColor(programSettings.getColorTrack(slot));
        row->addNamesTo(*namesApart);
        fixedCarRows.append(row);
    }
    // qrReaderDialog may still be null here; loadTournament passes the real reader on again each
    // time the dialog opens.
    updateCarModelForAll();
    updateFixedCarsListWidget();
    updateQrCodeDetectionDialogForAll();
}

int CTempovikTournament::execForTournament(QDialog *qrReader)
{
    // The main window hands its QR reader on as a plain window.
    qrReaderDialog = qobject_cast<CQrCodeReaderDialog *>(qrReader);
    const QStringList missing = loadTournament();
    // Cleared after loading, so the flag reports only drivers or cars created while this opening
    // lasts.
    newDataCreated = false;
    CParticipantWidget::warnAboutMissingChoices(this, missing);
    // Returns QDialog's result, which is Accepted (1) only when onOkButtonPressed got through to
    // accept.
    return exec();
}

QStringList CTempovikTournament::loadTournament()
{
    const CTournamentSettings settings = tournament->getSettings();
    nameEdit->setText(tournament->getName());

    // The championship list is read again from its source before the stored id is looked up. If
    // the id is missing, the box stays on its first entry, "Keine Meisterschaft", which clear and
    // addItem make current.
    updateTournamentModel();
    const int championship = championshipBox->findData(
        tournament->getChampionshipId(), Qt::UserRole, Qt::MatchExactly);
    if (championship >= 0)
        championshipBox->setCurrentIndex(championship);

    ModeButton mode = RotationButton;
    if (settings.getTournamentMode() == CTournamentSettings::GroupRotation)
        mode = GroupRotationButton;
    else if (settings.getTournamentMode() == CTournamentSettings::Sprint)
        mode = SprintButton;
    modeGroup->button(mode)->setChecked(true);
    // setChecked emits no idClicked signal, so the lane-order widgets are enabled or disabled here
    // by hand.
    onTournamentModeButtonClicked(mode);

    slotShiftEdit->setText(settings.getSlotShiftSequence());
    fixedCarBox->setChecked(settings.getFixedCarPerSlot());
    // A lane order saved for a raceway with more lanes may now hold numbers the validator rejects;
    // setText does not pass through the validator, so such text stays shown.
    slotShiftValidator->setLimits(numberOfLanes(), numberOfLanes());
    raceSettings = tournament->getRaceSettings();
    automaticTransitionBox->setChecked(settings.getUseAutomaticHeatTransition());
    automaticTransitionTime->setTime(settings.getAutomaticHeatTransitionTime());

    // A guest car of the tournament can only be shown among the guest cars.
    for (int car = 0; car < tournament->getCarCount(); ++car) {
        if (tournament->getCar(car).isGuest())
            guestCarBox->setChecked(true);
    }

    // Rows are rebuilt to match the driver count first, and the models come after that, so every
    // new row gets filled combo boxes before the ids are selected.
    removeAllParticipants();
    for (int driver = 0; driver < tournament->getDriverCount(); ++driver)
        addParticipantRow();
    updateDriverModelForAll();
    updateCarModelForAll();
    updateQrCodeDetectionDialogForAll();

    QStringList missing;
    const bool fixedCars = settings.getFixedCarPerSlot();
    // Every driver or car id that a row cannot select adds one line naming the row and the stored
    // name; execForTournament shows all of these lines at once.
    for (int index = 0; index < participantRows.size(); ++index) {
        CParticipantWidget *row = participantRows.at(index);
        const QString rowName = tr("Teilnehmer %1").arg(index + 1);
        const CDriver driver = tournament->getDriver(index);
        if (!row->setDriverId(driver.getId()))
            missing << CParticipantWidget::missingDriverLine(rowName, driver.getName());
        const CCar car = tournament->getCar(index);
        if (index < tournament->getCarCount() && !fixedCars && !row->setCarId(car.getId()))
            missing << CParticipantWidget::missingCarLine(rowName, car.getName());
    }
    // When the tournament holds more cars than there are fixed rows, none of its cars is selected;
    // only a debug line notes the count.
    if (fixedCars && tournament->getCarCount() > fixedCarRows.size()) {
        qDebug() << "more cars than MAX_NUMBER_OF_LANES in a tournament with fixed cars per slot:"
                 << tournament->getCarCount();
    } else if (fixedCars) {
        for (int slot = 0; slot < tournament->getCarCount(); ++slot) {
            CParticipantWidget *row = fixedCarRows.at(slot);
            const CCar car = tournament->getCar(slot);
            if (!row->setCarId(car.getId()))
                missing << CParticipantWidget::missingCarLine(row->getLabelText(), car.getName());
        }
    }
    updateRaceParticipantsListWidget();
    // Visibility is set from the lane order just loaded, before toggleFixedCarPerSlot applies the
    // fixed-car choice to the tabs and rows.
    updateFixedCarRowVisibility();

    pointsEdit->setText(settings.getPointDistribution());
    extraPointsAverage->setValue(settings.getExtraPointsLowestAverage());
    extraPointsFastestLap->setValue(settings.getExtraPointsFastestLapTime());
    toggleFixedCarPerSlot();
    return missing;
}

void CTempovikTournament::storeTournament()
{
    // A fresh settings object is filled from the widgets, so no setting of the previous tournament
    // survives unless a widget holds it.
    CTournamentSettings settings;
    tournament->reset();
    tournament->setName(nameEdit->text());
    tournament->setChampionshipId(championshipBox->currentData().toInt());
    // Any other id falls back to Rotation, including -1 when no button is checked.
    switch (modeGroup->checkedId()) {
    case SprintButton:
        settings.setTournamentMode(CTournamentSettings::Sprint);
        break;
    case GroupRotationButton:
        settings.setTournamentMode(CTournamentSettings::GroupRotation);
        break;
    default:
        settings.setTournamentMode(CTournamentSettings::Rotation);
        break;
    }
    settings.setSlotShiftSequence(slotShiftEdit->text());
    settings.setFixedCarPerSlot(fixedCarBox->isChecked());
    settings.setUseAutomaticHeatTransition(automaticTransitionBox->isChecked());
    settings.setAutomaticHeatTransitionTime(automaticTransitionTime->time());
    settings.setPointDistribution(pointsEdit->text());
    settings.setExtraPointsLowestAverage(extraPointsAverage->value());
    settings.setExtraPointsFastestLapTime(extraPointsFastestLap->value());
    tournament->setSettings(settings);
    tournament->setRaceSettings(raceSettings);

    // Drivers are added in row order, so a participant's position in the list becomes the driver's
    // index in the tournament, and a car taken from the same row gets the same index.
    for (const CParticipantWidget *row : qAsConst(participantRows)) {
        tournament->addDriver(driverList->getDriverById(row->getDriverId()));
        if (!fixedCarBox->isChecked())
            tournament->addCar(carList->getCar(row->getCarId()));
    }
    // With fixed cars, each slot row gives one car in slot order, hidden rows for unused lanes
    // included.
    if (fixedCarBox->isChecked()) {
        for (const CParticipantWidget *row : qAsConst(fixedCarRows))
            tournament->addCar(carList->getCar(row->getCarId()));
    }
}

void CTempovikTournament::openRaceSettings()
{
    raceSettingsDialog->execForRace();
}

void CTempovikTournament::onOkButtonPressed()
{
    // A running tournament always asks whether to abort it. Otherwise mayDiscardResults asks only
    // when the tournament is finished.
    const bool mayPlanAnew = tournament->isInProgress()
        ? isAnsweredYes(tr("Laufenden Wettkampf abbrechen?"),
            tr("Ein Wettkampf wurde gestartet, aber noch nicht beendet. Wenn die Konfiguration "
               "während eines noch nicht beendeten Wettkampfes geändert wird, wird der Wettkampf "
               "abgebrochen. <b>Dabei gehen alle bisherigen Rennen verloren.</b> Dieser Vorgang "
               "kann nicht rückgängig gemacht werden. <p>Willst Du wirklich den laufenden "
               "Wettkampf abbrechen und mit den aktuellen Einstellungen einen neuen starten?</p>"),
            this)
        : mayDiscardResults(*tournament, this);
    // Kept heats are no reason to lose what was entered: the window stays open with it, to be
    // changed further or cancelled.
    if (!mayPlanAnew)
        return;
    // The tournament is rebuilt first and its heats are reset afterwards, so the new plan comes
    // from the new participants and settings.
    storeTournament();
    tournament->resetHeats();
    accept();
}

// Returns true without asking unless the tournament is finished and not in progress. When it does
// ask, the text names the tournament, or leaves the name out when it is empty.
bool CTempovikTournament::mayDiscardResults(const CTournament &tournament, QWidget *parent)
{
    if (tournament.isInProgress() || tournament.getTournamentStatus() != CTournament::Finished)
        return true;
    const QString name = tournament.getName();
    const QString finished = name.isEmpty() ? tr("Der Wettkampf ist beendet.")
                                            : tr("Der Wettkampf \"%1\" ist beendet.").arg(name);
    return isAnsweredYes(tr("Ergebnisse verwerfen?"),
        finished + ' '
            + tr("Damit beginnt er von vorn: Seine Läufe werden neu geplant, und ihre Ergebnisse "
                 "gehen verloren. Wer sie behalten will, speichert den Wettkampf vorher mit "
                 "\"Wettkampf speichern\" im Menü \"Wettkampf\" in eine Datei.")
            + QStringLiteral("\n\n") + tr("Sollen die Ergebnisse verworfen werden?"),
        parent);
}

bool CTempovikTournament::isAnsweredYes(const QString &title, const QString &text,
    QWidget *parent, const QString &details, QMessageBox::StandardButton returnAnswer)
{
    // The buttons are given German labels after creation, since the standard ones take their text
    // from the Qt translation.
    QMessageBox question(
        QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    question.button(QMessageBox::Yes)->setText(tr("Ja"));
    question.button(QMessageBox::No)->setText(tr("Nein"));
    // Escape always answers No, whatever Return is set to answer.
    question.setDefaultButton(returnAnswer);
    question.setEscapeButton(QMessageBox::No);
    question.setDetailedText(details);
    // exec returns the standard button that closed the box, so closing the window in any other way
    // also counts as No.
    return question.exec() == QMessageBox::Yes;
}

CParticipantWidget *CTempovikTournament::addParticipantRow()
{
    // The new row's index is the list size, so its index equals its position, and
    // removeRaceParticipant keeps it that way.
    auto *row = new CParticipantWidget(participantRows.size(), participantLayout->parentWidget());
    row->setQrCodeReaderDialog(qrReaderDialog);
    row->addNamesTo(*namesApart);
    participantRows.append(row);
    connect(row, &CParticipantWidget::removeMe, this, &CTempovikTournament::removeRaceParticipant);
    return row;
}

void CTempovikTournament::onAddRaceParticipantButtonPressed()
{
    // The limit is checked before adding, so the list never grows past MaxParticipants.
    if (participantRows.size() >= CTournament::MaxParticipants) {
        QMessageBox::information(
            this, tr("Teilnehmer hinzufügen"), CTournament::participantLimitText());
        return;
    }
    addParticipantRow();
    // The new row's combo boxes are empty until these refills. toggleFixedCarPerSlot then hides
    // its car box while cars are fixed per slot.
    updateCarModelForAll();
    updateDriverModelForAll();
    updateRaceParticipantsListWidget();
    updateQrCodeDetectionDialogForAll();
    toggleFixedCarPerSlot();
}

void CTempovikTournament::relayRows(QVBoxLayout *layout, const QList<CParticipantWidget *> &rows)
{
    // Removing a layout item does not delete its widget, so the rows survive. The old trailing
    // stretch goes away with the items, leaving exactly one stretch after the rows.
    while (QLayoutItem *item = layout->takeAt(0))
        delete item;
    for (CParticipantWidget *row : rows)
        layout->addWidget(row);
    layout->addStretch();
}

void CTempovikTournament::updateRaceParticipantsListWidget()
{
    relayRows(participantLayout, participantRows);
}

void CTempovikTournament::updateFixedCarsListWidget()
{
    relayRows(fixedCarLayout, fixedCarRows);
}

// Rows are matched by the index each one reports, not by list position. For example, with rows
// indexed 0, 1, 2, removing index 1 leaves 0 and 2, which are renumbered to 0 and 1.
void CTempovikTournament::removeRaceParticipant(int index)
{
    for (int position = 0; position < participantRows.size(); ++position) {
        if (participantRows.at(position)->getIndex() == index) {
            CParticipantWidget *row = participantRows.takeAt(position);
            // Disconnecting first means no further removeMe from this row reaches the dialog
            // before it is deleted.
            row->disconnect(this);
            // The row is still inside its own click handler.
            row->hide();
            // Deleted later because the row's own signal is still running; hiding it takes it off
            // the screen at once.
            row->deleteLater();
            break;
        }
    }
    for (int position = 0; position < participantRows.size(); ++position)
        participantRows.at(position)->setIndex(position);
}

void CTempovikTournament::removeAllParticipants()
{
    // Deleted at once, since this runs from loadTournament and not from a row's own signal.
    while (!participantRows.isEmpty()) {
        CParticipantWidget *row = participantRows.takeFirst();
        row->disconnect(this);
        delete row;
    }
}

void CTempovikTournament::addNewCar()
{
    // Returns early when the editor reports that no car was created, so the flag is set only for a
    // real new car.
    if (!createCarInEditor(this, *carList))
        return;
    updateCarModelForAll();
    newDataCreated = true;
}

void CTempovikTournament::addNewDriver()
{
    if (!createDriverInEditor(this, *driverList))
        return;
    updateDriverModelForAll();
    newDataCreated = true;
}

void CTempovikTournament::updateDriverModelForAll()
{
    CParticipantWidget::refillDriverBoxes(
        participantRows, [this] { return driverList->getIdNameModel(); }, false);
    fitToNames();
}

void CTempovikTournament::updateCarModelForAll()
{
    // Both the participant rows and the slot rows use one model. The guest choice is read from
    // guestCarBox, which fixedGuestCarBox keeps in step.
    QSqlQueryModel *model = guestCarBox->isChecked() ? carList->setupComboModel()
                                                     : carList->setupComboModelWithoutGuests();
    for (const QList<CParticipantWidget *> *rows : { &participantRows, &fixedCarRows })
        CParticipantWidget::refillCarBoxes(
            *rows, [model] { return model; }, false);
    fitToNames();
}

void CTempovikTournament::fitToNames()
{
    // The rows' areas lie in pages of tabs, and every layout on the way up keeps what the rows
    // asked for before.
    for (QVBoxLayout *rows : { participantLayout, fixedCarLayout }) {
        // Each widget from the rows' container up to the dialog is told that its size hint has
        // changed, so the tab pages and scroll areas ask for the room of longer names.
        for (QWidget *widget = rows->parentWidget(); widget && widget != this;
             widget = widget->parentWidget())
            widget->updateGeometry();
    }
    ScreenRoom::growWithContents(this);
}

void CTempovikTournament::updateTournamentModel()
{
    championshipBox->clear();
    // The entry for no championship comes first, with NoChampionship as its data, so
    // loadTournament and storeTournament handle it like any championship id.
    championshipBox->addItem(tr("Keine Meisterschaft"), CTournament::NoChampionship);
    QSqlQueryModel *model = championshipList->setupListModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        // Column 1 gives the shown name and column 0 the id stored as item data, which
        // loadTournament finds again through findData.
        championshipBox->addItem(
            model->index(row, 1).data().toString(), model->index(row, 0).data().toInt());
    }
}

void CTempovikTournament::updateQrCodeDetectionDialogForAll()
{
    for (const QList<CParticipantWidget *> *rows : { &participantRows, &fixedCarRows }) {
        for (CParticipantWidget *row : *rows) {
            row->setQrCodeReaderDialog(qrReaderDialog);
            // The QR button is shown only when the program settings enable QR code handling.
            row->setQrButtonVisible(programSettings.getQrCodeHandlingEnabled());
        }
    }
}

void CTempovikTournament::onTournamentModeButtonClicked(int id)
{
    // A lane order applies only to the two rotation modes. Sprint assigns lanes in list order, so
    // its lane-order widgets are disabled, though their text is kept and still stored.
    const bool usesSequence = id == RotationButton || id == GroupRotationButton;
    for (QWidget *widget : { static_cast<QWidget *>(slotShiftEdit),
             static_cast<QWidget *>(slotShiftLabel), static_cast<QWidget *>(slotShiftHelp) })
        widget->setEnabled(usesSequence);
}

void CTempovikTournament::toggleFixedCarPerSlot()
{
    const bool fixed = fixedCarBox->isChecked();
    for (CParticipantWidget *row : qAsConst(participantRows))
        row->setCarComboBoxVisible(!fixed);
    // The page is at index 2, at another index, or not in the tabs at all (-1). It is always put
    // back at index 2, and its title changes from the constructor's "Fahrzeuge" to "Fahrzeuge je
    // Slot".
    const int page = tabs->indexOf(fixedCarsPage);
    if (!fixed) {
        if (page >= 0)
            tabs->removeTab(page);
    } else if (page != 2) {
        if (page >= 0)
            tabs->removeTab(page);
        tabs->insertTab(2, fixedCarsPage, tr("Fahrzeuge je Slot"));
    } else {
        tabs->setTabText(2, tr("Fahrzeuge je Slot"));
    }
    // While cars are fixed, the participants page loses its guest and new-car controls, since the
    // fixed-cars page has its own.
    guestCarBox->setVisible(!fixed);
    newCarButton->setVisible(!fixed);
    if (fixed)
        updateFixedCarRowVisibility();
}

void CTempovikTournament::updateFixedCarRowVisibility()
{
    int count = 0;
    // A count of 0 means no lane order was given; the first numberOfLanes rows are then shown. For
    // example, a four-lane raceway shows rows 0 to 3 and hides the rest.
    const QList<int> sequence = CTournament::parseSlotShiftSequence(slotShiftEdit->text(), count);
    for (int slot = 0; slot < fixedCarRows.size(); ++slot) {
        const bool used = count == 0 ? slot < numberOfLanes() : sequence.contains(slot);
        fixedCarRows.at(slot)->setVisible(used);
    }
}

void CTempovikTournament::onTabChanged(int index)
{
    // The lane order may have been edited since the page was last shown, so visibility is worked
    // out again whenever the page is entered.
    if (tabs->widget(index) == fixedCarsPage)
        updateFixedCarRowVisibility();
}

void CTempovikTournament::debugWidgetAtCursor()
{
    // Prints the class name, object name and address of the widget under the mouse pointer and of
    // each parent above it.
    for (QObject *object = QApplication::widgetAt(QCursor::pos()); object;
         object = object->parent())
        qDebug() << object->metaObject()->className() << object->objectName() << object;
}

int CTempovikTournament::numberOfLanes() const
{
    // The lane count of the tournament's raceway sets the lane-order limits and the slot rows
    // shown by default.
    return tournament->getRaceway().getNumberOfTracks();
}
