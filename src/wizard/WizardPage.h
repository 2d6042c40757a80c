#pragma once

#include <QWidget>

// One page of a ComplexWizard. The wizard asks the page, at run time, which page follows it,
// whether it ends the wizard, whether its input allows going on, and tells it when to put
// its entries back.
class WizardPage : public QWidget
{
    Q_OBJECT

public:
    // Hidden until the wizard makes it the current page.
    explicit WizardPage(QWidget *parent = nullptr);

    virtual void resetPage();
    // Null leaves the wizard where it is.
    virtual WizardPage *nextPage();
    virtual bool isLastPage();
    virtual bool isComplete();

signals:
    // The answer of isComplete() may have changed.
    void completeStateChanged();
};
