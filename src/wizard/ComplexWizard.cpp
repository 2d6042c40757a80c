#include "ComplexWizard.h"

#include "WizardPage.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

ComplexWizard::ComplexWizard(QWidget *parent)
    : QDialog(parent)
    , cancelButton(new QPushButton(tr("Abbrechen")))
    , backButton(new QPushButton(tr("< &Zurück")))
    , nextButton(new QPushButton(tr("Weiter >")))
    , finishButton(new QPushButton(tr("&Fertigstellen")))
    , buttonLayout(new QHBoxLayout)
    , mainLayout(new QVBoxLayout(this))
{
    connect(cancelButton, &QPushButton::clicked, this, &ComplexWizard::reject);
    connect(backButton, &QPushButton::clicked, this, &ComplexWizard::backButtonClicked);
    connect(nextButton, &QPushButton::clicked, this, &ComplexWizard::nextButtonClicked);
    connect(finishButton, &QPushButton::clicked, this, &ComplexWizard::accept);

    buttonLayout->addStretch(1);
    buttonLayout->addWidget(cancelButton);
    buttonLayout->addWidget(backButton);
    buttonLayout->addWidget(nextButton);
    buttonLayout->addWidget(finishButton);
    mainLayout->addLayout(buttonLayout);
}

void ComplexWizard::setFirstPage(WizardPage *page)
{
    page->resetPage();
    if (!history.isEmpty())
        takeOffScreen(history.last());
    history.clear();
    history.append(page);
    switchPage(nullptr);
}

void ComplexWizard::backButtonClicked()
{
    if (history.size() < 2)
        return;
    WizardPage *oldPage = history.takeLast();
    oldPage->resetPage();
    switchPage(oldPage);
}

void ComplexWizard::nextButtonClicked()
{
    if (history.isEmpty())
        return;
    WizardPage *oldPage = history.last();
    WizardPage *next = oldPage->nextPage();
    if (!next)
        return;
    next->resetPage();
    history.append(next);
    switchPage(oldPage);
}

void ComplexWizard::completeStateChanged()
{
    WizardPage *page = history.last();
    if (page->isLastPage())
        finishButton->setEnabled(page->isComplete());
    else
        nextButton->setEnabled(page->isComplete());
}

void ComplexWizard::switchPage(WizardPage *oldPage)
{
    if (oldPage)
        takeOffScreen(oldPage);

    WizardPage *page = history.last();
    mainLayout->insertWidget(0, page);
    page->show();
    page->setFocus();
    connect(page, &WizardPage::completeStateChanged, this, &ComplexWizard::completeStateChanged);
    // Pages differ in size: the dialog grows to show the whole page and never shrinks, so the
    // buttons stay where they were.
    mainLayout->activate();
    resize(size().expandedTo(sizeHint()));

    backButton->setEnabled(history.size() > 1);
    if (page->isLastPage()) {
        nextButton->setEnabled(false);
        finishButton->setDefault(true);
    } else {
        nextButton->setDefault(true);
        finishButton->setEnabled(false);
    }
    completeStateChanged();
}

void ComplexWizard::takeOffScreen(WizardPage *page)
{
    page->hide();
    mainLayout->removeWidget(page);
    disconnect(page, &WizardPage::completeStateChanged, this, &ComplexWizard::completeStateChanged);
}
