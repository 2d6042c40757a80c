#include "CRwWizardOpenPage.h"

#include "CRacewayWizard.h"

namespace {
constexpr int kIdleWord = 0;
} // namespace

CRwWizardOpenPage::CRwWizardOpenPage(CRacewayWizard *wizard)
    : CRwWizardSensorPage(wizard, kIdleWord,
        { tr("<b>Zustand \"offen\" eingeben</b>"), tr("Zustand \"offen\":"),
            tr("Bitte versetzen Sie die Impulsfahrbahn und alle anderen Sensoren (z.B. "
               "Chaostaste falls vorhanden) in den Zustand \"offen\" und drücken Sie die "
               "Schaltfläche \"Ermitteln\"."),
            // The boards that report sensors by pin have no idle word and never come here.
            QString(), QString(), QString() })
{ }

WizardPage *CRwWizardOpenPage::nextPage()
{
    storeChosenPin();
    return wizard->afterOpenPage();
}
