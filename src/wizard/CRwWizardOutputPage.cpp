/*
 * Pages that let the user pick the interface's output pins for signals, track power and an
 * external start light. Each subclass constructor creates its choosers through addOutput, which
 * records them in order, and places them in its own layout. setRacewayIo hands every recorded
 * chooser the interface. nextPage copies each chooser's index, mask and inversion into the current
 * interface, then asks the wizard's feature chain for the step the subclass passed at
 * construction.
 */
#include "CRwWizardOutputPage.h"

#include "CPortOutputWidget.h"
#include "CRwWizardStartPage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Output indices handed to addOutput for the single-output pages and the green light; the red
// lights and track power take theirs from CRacewayIo.
constexpr int kGreenLight = 14;
constexpr int kChaosPhaseSignal = 15;
constexpr int kRaceEndSignal = 16;
// Grid rows of the pages laid out in a grid: title, instruction, then the choosers.
constexpr int kFirstChooserRow = 2;
} // namespace

// continueAt is the feature step the wizard's chain resumes at once this page is left with Next.
CRwWizardOutputPage::CRwWizardOutputPage(
    CRacewayWizard *wizard, CRacewayWizard::FeatureStep continueAt)
    : CRacewayWizardPage(wizard), continueAt(continueAt)
{ }

CPortOutputWidget *CRwWizardOutputPage::addOutput(const QString &caption, int output)
{
    // The chooser is parented to the page but put into no layout; the caller places it. Its
    // caption and output index are fixed here.
    auto *chooser = new CPortOutputWidget(caption, this);
    chooser->setOutputIndex(output);
    // setRacewayIo, nextPage and alignCaptions all walk this list in the order of the addOutput
    // calls.
    outputWidgets.append(chooser);
    return chooser;
}

void CRwWizardOutputPage::alignCaptions()
{
    // Two passes: first the widest caption, then every chooser takes that width, so the choosers
    // line up; e.g. captions 80 and 120 pixels wide both become 120.
    int widest = 0;
    for (const CPortOutputWidget *chooser : qAsConst(outputWidgets))
        widest = qMax(widest, chooser->captionWidth());
    for (CPortOutputWidget *chooser : qAsConst(outputWidgets))
        chooser->setCaptionWidth(widest);
}

QGridLayout *CRwWizardOutputPage::createGrid(const QString &title, const QString &text)
{
    // The grid becomes the page's layout. Title and instruction take rows 0 and 1, which is why
    // choosers begin at kFirstChooserRow.
    auto *grid = new QGridLayout(this);
    titleLabel = new QLabel(title);
    grid->addWidget(titleLabel, 0, 0, 1, 2);
    grid->addWidget(createInstruction(text), 1, 0, 1, 2);
    return grid;
}

void CRwWizardOutputPage::layOutSignal(
    const QString &title, const QString &text, CPortOutputWidget *chooser)
{
    QGridLayout *grid = createGrid(title, text);
    grid->addWidget(chooser, kFirstChooserRow, 0);
    // The stretch row below the chooser takes the spare height, keeping the chooser just under the
    // instruction.
    grid->setRowStretch(kFirstChooserRow + 1, 1);
}

QLabel *CRwWizardOutputPage::createInstruction(const QString &text)
{
    auto *label = new QLabel(text);
    // Rich text lets the instruction use paragraphs and line breaks; wrapping keeps long texts
    // within the page's width.
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    return label;
}

void CRwWizardOutputPage::setRacewayIo(CRacewayIo **io)
{
    // The base class stores the interface first, so currentIo() sees it; each chooser then
    // receives the same pointer-to-pointer.
    CRacewayWizardPage::setRacewayIo(io);
    for (CPortOutputWidget *chooser : qAsConst(outputWidgets))
        chooser->setIo(io);
}

WizardPage *CRwWizardOutputPage::nextPage()
{
    // Without an interface nothing is written, but the chain still goes on.
    if (CRacewayIo *current = currentIo()) {
        for (const CPortOutputWidget *chooser : qAsConst(outputWidgets)) {
            // Every recorded chooser writes, including track power choosers hidden for lanes the
            // raceway lacks.
            current->setOutputPin(
                chooser->getOutputIndex(), chooser->getMask(), chooser->isInverted());
        }
    }
    return wizard->featureChain(continueAt);
}

CRwWizardChaosPhaseOutputPage::CRwWizardChaosPhaseOutputPage(CRacewayWizard *wizard)
    : CRwWizardOutputPage(wizard, CRacewayWizard::RaceEndOutputStep)
    , outputWidget(addOutput(tr("Signal(e) während Chaosphase:"), kChaosPhaseSignal))
{
    layOutSignal(tr("<b>Portpin für \"Signal während Chaosphase\" angeben</b>"),
        tr("Bitte wählen Sie den Anschluss über den eine aktive Chaosphase signalisiert "
           "werden soll. "),
        outputWidget);
}

CRwWizardRaceEndOutputPage::CRwWizardRaceEndOutputPage(CRacewayWizard *wizard)
    : CRwWizardOutputPage(wizard, CRacewayWizard::PowerOffStep)
    , outputWidget(addOutput(tr("Signal(e) bei Rennende:"), kRaceEndSignal))
{
    layOutSignal(tr("<b>Portpin für \"Signal bei Rennende\" angeben</b>"),
        tr("Bitte wählen Sie den Anschluss über den das Ende eines Rennens signalisiert werden "
           "soll. Der Anschluss ist immer aktiv wenn kein Rennen läuft."),
        outputWidget);
}

CRwWizardPowerOffFeaturePage::CRwWizardPowerOffFeaturePage(CRacewayWizard *wizard)
    : CRwWizardOutputPage(wizard, CRacewayWizard::LightsStep)
{
    QGridLayout *grid = createGrid(tr("<b>Portpin für \"Bahnstromabschaltung\" angeben</b>"),
        tr("Bitte wählen Sie für jede Spur den Anschluss über den die Bahnstromabschaltung "
           "gesteuert wird."));
    // One chooser per track the interface supports, each hidden here; resetPage decides which are
    // shown. Lane 0 sits at kFirstChooserRow and each later lane one row lower.
    for (int lane = 0; lane < int(powerWidgets.size()); ++lane) {
        powerWidgets[lane]
            = addOutput(tr("Bahnstromabschaltung für Spur ") + QString::number(lane + 1) + tr(":"),
                CRacewayIo::powerOutputOfTrack(lane));
        powerWidgets[lane]->hide();
        grid->addWidget(powerWidgets[lane], kFirstChooserRow + lane, 0);
    }
    // The stretch goes in the row just below the last lane.
    grid->setRowStretch(kFirstChooserRow + int(powerWidgets.size()), 1);
    alignCaptions();
}

void CRwWizardPowerOffFeaturePage::resetPage()
{
    // Runs on each entry with Next, so a slot count changed on the start page takes effect: with 4
    // slots, lanes 0 to 3 are shown and the rest hidden.
    const int lanes = wizard->startPage->getNumberOfSlots();
    for (int lane = 0; lane < int(powerWidgets.size()); ++lane)
        powerWidgets[lane]->setVisible(lane < lanes);
}

CRwWizardLightsPage::CRwWizardLightsPage(CRacewayWizard *wizard)
    : CRwWizardOutputPage(wizard, CRacewayWizard::LanesStep)
    , invertRedLightsBox(new QCheckBox(tr("Rotlicht Reihenfolge umkehren")))
{
    // A vertical layout rather than the grid: title, instruction, red lights in order, green
    // light, then the reversal box.
    auto *layout = new QVBoxLayout(this);
    titleLabel = new QLabel(tr("<b>Portpins für \"Externe Startampel\" angeben</b>"));
    layout->addWidget(titleLabel);
    layout->addWidget(createInstruction(
        tr("<p>Bitte wählen Sie die jeweiligen Ausgänge um die Rotlichter und das Grünlicht "
           "anzusteuern. Die Rotlichter werden der Reihenfolge nach angesteuert, also Rotlicht 1 "
           "zuerst, dann Rotlicht 2 usw. Diese Reihenfolge kann umgekehrt werden indem "
           "\"Rotlicht Reihenfolge umkehren\" angewählt wird.</p><p>Bei weniger als 5 Rotlichtern "
           "an der externen Startampel müssen die vorderen Rotlichter auf \"---\" gestellt "
           "werden. Also z.B. falls die externe Startampel nur 4 Rotlichter besitzt, muß hier für "
           "Rotlicht 1 \"---\" gewählt werden.<br>Falls kein Grünlicht vorhanden ist, muß dieser "
           "Ausgang ebenfalls auf \"---\" konfiguriert werden.</p>")));
    for (int light = 0; light < int(redLightWidgets.size()); ++light) {
        // The caption counts from 1, while startLightOutput receives the index counted from 0.
        redLightWidgets[light] = addOutput(tr("Rotlicht ") + QString::number(light + 1) + tr(":"),
            CRacewayIo::startLightOutput(light));
        layout->addWidget(redLightWidgets[light]);
    }
    greenLightWidget = addOutput(tr("Grünlicht:"), kGreenLight);
    layout->addWidget(greenLightWidget);
    invertRedLightsBox->setObjectName(QStringLiteral("invertRedLights"));
    layout->addWidget(invertRedLightsBox);
    layout->addStretch(1);
    alignCaptions();
}

bool CRwWizardLightsPage::isInvertRedLights() const
{
    return invertRedLightsBox->isChecked();
}

void CRwWizardLightsPage::setInvertRedLights(bool invert)
{
    invertRedLightsBox->setChecked(invert);
}

void CRwWizardLightsPage::resetPage()
{
    // While editing, the box keeps the value the wizard set on it; a new raceway starts unchecked.
    if (!isEditing())
        setInvertRedLights(false);
}
