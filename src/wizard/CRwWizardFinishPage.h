#pragma once

#include "CRacewayWizardPage.h"

class QLabel;

// The last page: all data is entered; Finish stores the raceway.
class CRwWizardFinishPage : public CRacewayWizardPage
{
    Q_OBJECT

public:
    explicit CRwWizardFinishPage(CRacewayWizard *wizard);

    bool isLastPage() override;

private:
    QLabel *titleLabel;
};
