/*
 * Holds the wizard and the address of the shared interface pointer for each raceway wizard page;
 * currentIo reads through that address on every call.
 */
#include "CRacewayWizardPage.h"

#include "CRacewayWizard.h"

CRacewayWizardPage::CRacewayWizardPage(CRacewayWizard *wizard) : WizardPage(wizard), wizard(wizard)
{ }

void CRacewayWizardPage::setRacewayIo(CRacewayIo **io)
{
    racewayIo = io;
}

CRacewayIo *CRacewayWizardPage::currentIo() const
{
    return racewayIo ? *racewayIo : nullptr;
}

bool CRacewayWizardPage::isEditing() const
{
    return wizard->isEditing();
}
