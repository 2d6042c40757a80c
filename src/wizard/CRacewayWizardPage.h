#pragma once

#include "WizardPage.h"

class CRacewayIo;
class CRacewayWizard;

// A page of the raceway wizard. Every page sees the wizard's one interface object through the
// address of the interface page's pointer, so it always sees the current object even after
// that page has replaced it; captured sensor states and output pins go straight into it.
class CRacewayWizardPage : public WizardPage
{
    Q_OBJECT

public:
    explicit CRacewayWizardPage(CRacewayWizard *wizard);

    // Given by the page before, in its nextPage(), before this page is entered.
    virtual void setRacewayIo(CRacewayIo **io);

protected:
    // Null until the page has been given the pointer and while no object exists.
    CRacewayIo *currentIo() const;
    // Pages keep their entries through a reset while the wizard edits an existing raceway.
    bool isEditing() const;

    CRacewayWizard *wizard;
    CRacewayIo **racewayIo = nullptr;
};
