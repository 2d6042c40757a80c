/*
 * Shows the closing text of the wizard and marks itself as the last page of the path.
 */
#include "CRwWizardFinishPage.h"

#include <QLabel>
#include <QVBoxLayout>

CRwWizardFinishPage::CRwWizardFinishPage(CRacewayWizard *wizard)
    : CRacewayWizardPage(wizard), titleLabel(new QLabel(tr("<b>Fertigstellen</b>")))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(titleLabel);
    auto *text = new QLabel(tr("Sie haben nun alle erforderlichen Daten zum Erstellen einer neuen "
                               "Rennstrecke eingegeben. Drücken Sie jetzt \"Fertigstellen\" um die "
                               "Rennstrecke mit den von Ihnen gemachten Einstellungen zu "
                               "speichern."));
    text->setWordWrap(true);
    layout->addWidget(text);
    layout->addStretch(1);
}

// Always true, so the wizard treats this page as the end of the path, whichever page came before
// it.
bool CRwWizardFinishPage::isLastPage()
{
    return true;
}
