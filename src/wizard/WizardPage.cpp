/*
 * Default page behaviour: hidden when created, nothing to reset, no successor, never last, always
 * complete.
 */
#include "WizardPage.h"

WizardPage::WizardPage(QWidget *parent) : QWidget(parent)
{
    hide();
}

void WizardPage::resetPage() { }

WizardPage *WizardPage::nextPage()
{
    return nullptr;
}

bool WizardPage::isLastPage()
{
    return false;
}

bool WizardPage::isComplete()
{
    return true;
}
