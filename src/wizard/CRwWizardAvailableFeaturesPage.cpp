/*
 * Builds the check boxes and combo boxes that record which optional equipment the track has, and
 * reads and writes each answer for the wizard. The wizard reads the answers when it picks the next
 * page and loads them from a raceway when editing. resetPage clears them only for a new raceway.
 * Once the interface page hands over the interface pointer, the output features are shown or
 * hidden by the interface type.
 */
#include "CRwWizardAvailableFeaturesPage.h"

#include "CRacewayIo.h"
#include "CRacewayWizard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

// Each check box is created by addBox with the page as parent and its own object name; the two
// combo boxes are filled in the body below.
CRwWizardAvailableFeaturesPage::CRwWizardAvailableFeaturesPage(CRacewayWizard *wizard)
    : CRacewayWizardPage(wizard)
    , chaosButtonBox(addBox(tr("Chaostaste vorhanden"), "chaosButton"))
    , chaosPhaseOutputBox(
          addBox(tr("Externes Signal für Chaosphase vorhanden"), "chaosPhaseOutput"))
    , raceEndOutputBox(addBox(tr("Externes Signal für Rennende vorhanden"), "raceEndOutput"))
    , pwrOffBox(addBox(tr("Bahnstromabschaltung vorhanden"), "powerOff"))
    , externalLightsBox(addBox(tr("Externe Startampel vorhanden"), "externalLights"))
    , separateSensorsBox(
          addBox(tr("Separate Start- und Zielsensoren (z.B. Dragstrip oder Bergrennstrecke)"),
              "separateSensors"))
    , sectorsBox(new QComboBox)
    , fuelModeBox(new QComboBox)
{
    // The item position is the choice: item i stands for i + 1 sectors, which is why
    // getNumberOfSectors adds 1 to the index. Each item carries its own tooltip through
    // Qt::ToolTipRole.
    sectorsBox->setObjectName(QStringLiteral("sectors"));
    sectorsBox->addItem(tr("Keine"));
    sectorsBox->setItemData(0,
        tr("Die ganze Bahn wird als ein Sektor betrachtet der zwischen Start und Ziel liegt."),
        Qt::ToolTipRole);
    sectorsBox->addItem(tr("Ein Sektorsensor (zwei Sektoren)"));
    sectorsBox->setItemData(1,
        tr("Die Bahn ist in zwei Sektoren unterteilt.<br>Sektor 1: Start -> Sektorsensor<br>"
           "Sektor 2: Sektorsensor -> Ziel"),
        Qt::ToolTipRole);
    sectorsBox->addItem(tr("Zwei Sektorsensoren (drei Sektoren)"));
    sectorsBox->setItemData(2,
        tr("Die Bahn ist in drei Sektoren unterteilt.<br>Sektor 1: Start -> Sektorsensor 1<br>"
           "Sektor 2: Sektorsensor 1 -> Sektorsensor 2<br>Sektor 3: Sektorsensor 2 -> Ziel"),
        Qt::ToolTipRole);

    // The item position is the fuel mode that getRacewayFuelMode returns, 0 to 4, so the items
    // must stay in this order.
    fuelModeBox->setObjectName(QStringLiteral("fuelMode"));
    fuelModeBox->addItem(tr("Keine"));
    fuelModeBox->setItemData(0,
        tr("Die Bahn hat keine separaten Sensoren für die Tankfunktion.<BR> In diesem Fall kann "
           "die Tankfunktion nur mit dem Start/Ziel Sensor genutzt werden."),
        Qt::ToolTipRole);
    fuelModeBox->addItem(tr("ein Tanksensor"));
    fuelModeBox->setItemData(1,
        tr("Die Bahn besitzt einen separaten Tanksensor je Spur.<BR> Solange der Sensor aktiv "
           "ist wird getankt. Wird der Sensor inaktiv endet der Tankvorgang."),
        Qt::ToolTipRole);
    fuelModeBox->addItem(tr("Zone mit Start/Ziel als Beginnsensor und Endesensor"));
    fuelModeBox->setItemData(2,
        tr("Jede Spur hat eine Tankzone nach dem Start/Ziel Sensor.<BR> Der Tankvorgang startet "
           "wenn der Start/Ziel Sensor detektiert wurde und endet, wenn der Endesensor "
           "detektiert wurde."),
        Qt::ToolTipRole);
    fuelModeBox->addItem(tr("Zone mit Beginnsensor und Start/Ziel als Endesensor"));
    fuelModeBox->setItemData(3,
        tr("Jede Spur hat eine Tankzone vor dem Start/Ziel Sensor.<BR> Der Tankvorgang startet "
           "wenn der Beginnsensor detektiert wurde und endet, wenn der Start/Ziel Sensor "
           "detektiert wurde."),
        Qt::ToolTipRole);
    fuelModeBox->addItem(tr("Zone mit Beginn- und Endesensor"));
    fuelModeBox->setItemData(4,
        tr("Jede Spur hat eine Tankzone mit separaten Sensoren für den Beginn und das Ende der "
           "Zone.<BR> Der Tankvorgang startet wenn der Beginnsensor detektiert wurde und endet, "
           "wenn der Endesensor detektiert wurde."),
        Qt::ToolTipRole);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("<b>Zusatzfunktionen</b>")));
    auto *description = new QLabel(tr("<p>Bitte auswählen welche Zusatzfunktionen an der Bahn "
                                      "vorhanden sind und angesteuert werden sollen.</p>"));
    description->setWordWrap(true);
    layout->addWidget(description);

    // The six check boxes take rows 1 to 6 over both columns, and the two combo boxes follow with
    // their labels in rows 7 and 8. The stretches in row 9 and column 2 keep the controls packed
    // at the top left.
    auto *grid = new QGridLayout;
    int row = 1;
    for (QCheckBox *box : { chaosButtonBox, chaosPhaseOutputBox, raceEndOutputBox, pwrOffBox,
             externalLightsBox, separateSensorsBox })
        grid->addWidget(box, row++, 0, 1, 2);
    grid->addWidget(new QLabel(tr("Sektorensensoren je Spur:")), 7, 0);
    grid->addWidget(sectorsBox, 7, 1);
    grid->addWidget(new QLabel(tr("Tanksensoren je Spur:")), 8, 0);
    grid->addWidget(fuelModeBox, 8, 1);
    grid->setRowStretch(9, 1);
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);
    layout->addSpacing(40);
    layout->addStretch(1);
}

// Parented to the page, so the page deletes the box with itself; the object name lets the box be
// found by name.
QCheckBox *CRwWizardAvailableFeaturesPage::addBox(const QString &text, const char *name)
{
    auto *box = new QCheckBox(text, this);
    box->setObjectName(QLatin1String(name));
    return box;
}

bool CRwWizardAvailableFeaturesPage::isChaosButtonAvailable() const
{
    return chaosButtonBox->isChecked();
}

void CRwWizardAvailableFeaturesPage::setChaosButtonAvailable(bool available)
{
    chaosButtonBox->setChecked(available);
}

bool CRwWizardAvailableFeaturesPage::isChaosPhaseOutputAvailable() const
{
    return chaosPhaseOutputBox->isChecked();
}

void CRwWizardAvailableFeaturesPage::setChaosPhaseOutputAvailable(bool available)
{
    chaosPhaseOutputBox->setChecked(available);
}

bool CRwWizardAvailableFeaturesPage::isRaceEndOutputAvailable() const
{
    return raceEndOutputBox->isChecked();
}

void CRwWizardAvailableFeaturesPage::setRaceEndOutputAvailable(bool available)
{
    raceEndOutputBox->setChecked(available);
}

bool CRwWizardAvailableFeaturesPage::isPwrOffFeatureAvailable() const
{
    return pwrOffBox->isChecked();
}

void CRwWizardAvailableFeaturesPage::setPwrOffFeatureAvailable(bool available)
{
    pwrOffBox->setChecked(available);
}

bool CRwWizardAvailableFeaturesPage::isExternalLightsAvailable() const
{
    return externalLightsBox->isChecked();
}

void CRwWizardAvailableFeaturesPage::setExternalLightsAvailable(bool available)
{
    externalLightsBox->setChecked(available);
}

bool CRwWizardAvailableFeaturesPage::isStartAndEndSensorSeparate() const
{
    return separateSensorsBox->isChecked();
}

void CRwWizardAvailableFeaturesPage::setStartAndEndSensorSeparate(bool separate)
{
    separateSensorsBox->setChecked(separate);
}

// Index plus one: the first item gives 1 sector and the third gives 3. With no item chosen the
// index is -1 and the result is 0.
int CRwWizardAvailableFeaturesPage::getNumberOfSectors() const
{
    return sectorsBox->currentIndex() + 1;
}

// Reverses getNumberOfSectors: 3 selects index 2 and 1 selects index 0. A value of 0 also selects
// index 0, the item without sector sensors.
void CRwWizardAvailableFeaturesPage::setNumberOfSectors(int sectors)
{
    sectorsBox->setCurrentIndex(sectors < 1 ? sectors : sectors - 1);
}

int CRwWizardAvailableFeaturesPage::getRacewayFuelMode() const
{
    return fuelModeBox->currentIndex();
}

void CRwWizardAvailableFeaturesPage::setRacewayFuelMode(int mode)
{
    fuelModeBox->setCurrentIndex(mode);
}

// Used by resetPage for a new raceway; the visibility set by setRacewayIo is left as it is.
void CRwWizardAvailableFeaturesPage::clearFeatures()
{
    for (QCheckBox *box : { chaosButtonBox, chaosPhaseOutputBox, raceEndOutputBox, pwrOffBox,
             externalLightsBox, separateSensorsBox })
        box->setChecked(false);
    sectorsBox->setCurrentIndex(0);
    fuelModeBox->setCurrentIndex(0);
}

// The pointer is stored first because currentIo reads through it. While no object exists the boxes
// are shown; only a RaceControl interface hides the four output features, while the chaos key and
// separate sensor boxes stay visible.
void CRwWizardAvailableFeaturesPage::setRacewayIo(CRacewayIo **io)
{
    CRacewayWizardPage::setRacewayIo(io);
    const CRacewayIo *current = currentIo();
    const bool hasOutputs = !current || current->getType() != CRacewayIo::RaceControlType;
    for (QCheckBox *box : { chaosPhaseOutputBox, raceEndOutputBox, pwrOffBox, externalLightsBox })
        box->setVisible(hasOutputs);
}

// When editing, the answers loaded from the raceway survive a reset of the wizard.
void CRwWizardAvailableFeaturesPage::resetPage()
{
    if (!isEditing())
        clearFeatures();
}

// The wizard decides the following page from the answers on this page.
WizardPage *CRwWizardAvailableFeaturesPage::nextPage()
{
    return wizard->afterFeaturesPage();
}
