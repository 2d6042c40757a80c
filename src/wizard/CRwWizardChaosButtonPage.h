#pragma once

#include "CRwWizardSensorPage.h"

// The chaos key, a push button at the track whose presses interrupt a race for a chaos phase
// and resume it. Its word or pin is the pattern of sensor 9. The first page of the feature
// chain; scanning leaves the interface's event receiver as it is.
class CRwWizardChaosButtonPage : public CRwWizardSensorPage
{
    Q_OBJECT

public:
    explicit CRwWizardChaosButtonPage(CRacewayWizard *wizard);

    WizardPage *nextPage() override;
};
