/*
 * Sets up the sensor page for the chaos key with sensor number 9 and its texts, and continues the
 * feature chain after it.
 */
#include "CRwWizardChaosButtonPage.h"

#include "CRacewayWizard.h"

namespace {
constexpr int kChaosKeySensor = 9;
} // namespace

CRwWizardChaosButtonPage::CRwWizardChaosButtonPage(CRacewayWizard *wizard)
    : CRwWizardSensorPage(wizard, kChaosKeySensor,
        { tr("<b>Zustand \"Chaostaste gedrückt\" eingeben</b>"),
            tr("Zustand \"Chaostaste gedrückt\":"),
            tr("Bitte halten Sie jetzt die Chaostaste gedrückt und drücken Sie die "
               "Schaltfläche \"Ermitteln\"."),
            tr("Pin für Chaostaste:"),
            tr("Bitte wählen Sie den Eingang an Ihrem Light & Time AT2560 an dem die "
               "Chaostaste angeschlossen ist."),
            tr("Bitte wählen Sie den Eingang an Ihrem RaceCoordinator Arduino an dem die "
               "Chaostaste angeschlossen ist.") })
{ }

// The chosen pin is stored before the page is left. The chain then resumes at the chaos phase
// output, so this page is not offered again.
WizardPage *CRwWizardChaosButtonPage::nextPage()
{
    storeChosenPin();
    return wizard->featureChain(CRacewayWizard::ChaosPhaseOutputStep);
}
