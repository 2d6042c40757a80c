#pragma once

#include "CRwWizardSensorPage.h"

// Captures the idle word of the input port (no car on any sensor), against which the
// interface tells which sensor a raw word means. Only interfaces that deliver raw input words
// visit it. The word, read through "Ermitteln" or typed, becomes the interface's pattern 0.
class CRwWizardOpenPage : public CRwWizardSensorPage
{
    Q_OBJECT

public:
    explicit CRwWizardOpenPage(CRacewayWizard *wizard);

    WizardPage *nextPage() override;
};
