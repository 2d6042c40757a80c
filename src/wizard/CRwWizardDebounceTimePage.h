#pragma once

#include "CRacewayWizardPage.h"

class QLabel;
class QLineEdit;

// The raceway's minimum and maximum valid lap time in milliseconds. A lap shorter than the
// minimum is a false reading; a maximum of 0 switches the maximum check off. Next stays
// disabled until both limits are within their ranges, so no raceway leaves the wizard with
// a minimum that would count contact bounces as laps.
class CRwWizardDebounceTimePage : public CRacewayWizardPage
{
    Q_OBJECT

public:
    explicit CRwWizardDebounceTimePage(CRacewayWizard *wizard);

    // The field's number; 0 when it holds none.
    int getMinTime() const;
    void setMinTime(const int &milliseconds);
    int getMaxTime() const;
    void setMaxTime(const int &milliseconds);

    void resetPage() override;
    bool isComplete() override;
    WizardPage *nextPage() override;

private:
    QLabel *titleLabel;
    QLineEdit *minTimeEdit;
    QLineEdit *maxTimeEdit;
};
