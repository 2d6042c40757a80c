#include "CRwWizardOpenPage.h"

#include "CPortStatusWidget.h"
#include "CRacewayIo.h"
#include "CRacewayWizard.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr uint kShownAfterReset = 0xFF;
} // namespace

CRwWizardOpenPage::CRwWizardOpenPage(CRacewayWizard *wizard)
    : CRacewayWizardPage(wizard), statusWidget(new CPortStatusWidget)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("<b>Zustand \"offen\" eingeben</b>")));
    auto *instruction = new QLabel(tr("Bitte versetzen Sie die Impulsfahrbahn und alle anderen "
                                      "Sensoren (z.B. Chaostaste falls vorhanden) in den Zustand "
                                      "\"offen\" und drücken Sie die Schaltfläche \"Ermitteln\"."));
    instruction->setWordWrap(true);
    layout->addWidget(instruction);
    statusWidget->setText(tr("Zustand \"offen\":"));
    layout->addWidget(statusWidget);
    layout->addStretch(1);
    connect(statusWidget, &CPortStatusWidget::clicked, this, &CRwWizardOpenPage::vScanPort);
}

void CRwWizardOpenPage::setRacewayIo(CRacewayIo **io)
{
    CRacewayWizardPage::setRacewayIo(io);
    if (CRacewayIo *current = currentIo())
        setOpenState(current->getInputPattern(0));
}

uint CRwWizardOpenPage::getOpenState() const
{
    return statusWidget->value();
}

void CRwWizardOpenPage::setOpenState(uint word)
{
    statusWidget->setValue(word);
}

void CRwWizardOpenPage::resetPage()
{
    // A display default only: the interface keeps its own idle pattern until a scan.
    if (!isEditing())
        setOpenState(kShownAfterReset);
}

WizardPage *CRwWizardOpenPage::nextPage()
{
    return wizard->afterOpenPage();
}

void CRwWizardOpenPage::vScanPort()
{
    if (CRacewayIo *current = currentIo())
        setOpenState(current->scanInput(0));
}
