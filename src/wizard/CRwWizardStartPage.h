#pragma once

#include "CRacewayWizardPage.h"

class QComboBox;
class QLineEdit;

// The first page: the raceway's name, its number of slots and its scale (the denominator of
// the model scale, 0 for none). Next stays disabled until a name is typed.
class CRwWizardStartPage : public CRacewayWizardPage
{
    Q_OBJECT

public:
    explicit CRwWizardStartPage(CRacewayWizard *wizard);

    QString getName() const;
    void setName(const QString &name);
    int getNumberOfSlots() const;
    // 0 (or a count not offered) leaves the choice as it is.
    void setNumberOfSlots(int count);
    int getScale() const;
    void setScale(int scale);

    void resetPage() override;
    bool isComplete() override;
    WizardPage *nextPage() override;

private:
    QLineEdit *nameEdit;
    QComboBox *slotsBox;
    QLineEdit *scaleEdit;
};
