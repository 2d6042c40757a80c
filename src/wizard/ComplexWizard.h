#pragma once

#include <QDialog>
#include <QList>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class WizardPage;

// A dialog that shows one page at a time above Cancel, Back, Next and Finish, and keeps the
// pages visited so far. Each page decides which page follows it; the wizard knows nothing of
// what the pages hold. A page is reset every time it is entered with Next and when it is left
// with Back. The pages belong to the concrete wizard, which creates them once.
class ComplexWizard : public QDialog
{
    Q_OBJECT

public:
    explicit ComplexWizard(QWidget *parent = nullptr);

protected:
    // Starts the history anew with this page, resetting it.
    void setFirstPage(WizardPage *page);

private slots:
    void backButtonClicked();
    void nextButtonClicked();
    void completeStateChanged();

private:
    // Puts the last page of the history on screen in place of oldPage (null when none).
    void switchPage(WizardPage *oldPage);
    void takeOffScreen(WizardPage *page);

    QList<WizardPage *> history;
    QPushButton *cancelButton;
    QPushButton *backButton;
    QPushButton *nextButton;
    QPushButton *finishButton;
    QHBoxLayout *buttonLayout;
    QVBoxLayout *mainLayout;
};
