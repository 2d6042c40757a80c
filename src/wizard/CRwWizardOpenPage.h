#pragma once

#include "CRacewayWizardPage.h"

class CPortStatusWidget;

// Captures the idle word of the input port (no car on any sensor), against which the
// interface tells which sensor a raw word means. Only interfaces that deliver raw input words
// visit it. The word reaches the interface only through "Ermitteln".
class CRwWizardOpenPage : public CRacewayWizardPage
{
    Q_OBJECT

public:
    explicit CRwWizardOpenPage(CRacewayWizard *wizard);

    // Also shows the interface's idle pattern.
    void setRacewayIo(CRacewayIo **io) override;
    uint getOpenState() const;
    void setOpenState(uint word);

    void resetPage() override;
    WizardPage *nextPage() override;

private slots:
    void vScanPort();

private:
    CPortStatusWidget *statusWidget;
};
