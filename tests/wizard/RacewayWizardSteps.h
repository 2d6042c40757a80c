#pragma once

#include "CModalDriver.h"
#include "CRacewayWizard.h"
#include "WizardPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>

// Steps a test takes in a raceway wizard that runs modally, as a user would: through the
// widgets and the buttons. Pages are named by their class without "CRwWizard" and "Page".
namespace RacewayWizardSteps {

inline WizardPage *currentPage(CRacewayWizard &wizard)
{
    for (WizardPage *page : wizard.findChildren<WizardPage *>()) {
        if (page->isVisible())
            return page;
    }
    return nullptr;
}

inline QString pageName(WizardPage *page)
{
    if (!page)
        return QStringLiteral("none");
    return QString::fromLatin1(page->metaObject()->className())
        .remove(QStringLiteral("CRwWizard"))
        .remove(QStringLiteral("Page"));
}

inline QString currentPageName(CRacewayWizard &wizard)
{
    return pageName(currentPage(wizard));
}

inline bool next(CRacewayWizard &wizard)
{
    return CModalDriver::click(&wizard, QStringLiteral("Weiter >"));
}

inline bool back(CRacewayWizard &wizard)
{
    return CModalDriver::click(&wizard, QStringLiteral("< &Zurück"));
}

inline bool finish(CRacewayWizard &wizard)
{
    return CModalDriver::click(&wizard, QStringLiteral("&Fertigstellen"));
}

// Goes on with Next until the finish page; the pages passed, the finish page last.
inline QStringList walkToFinish(CRacewayWizard &wizard)
{
    QStringList pages { currentPageName(wizard) };
    while (pages.last() != QLatin1String("Finish") && pages.size() < 60 && next(wizard))
        pages << currentPageName(wizard);
    return pages;
}

inline bool choose(CRacewayWizard &wizard, const QString &box, const QString &entry)
{
    auto *choice = wizard.findChild<QComboBox *>(box);
    const int index = choice ? choice->findText(entry) : -1;
    if (index < 0)
        return false;
    choice->setCurrentIndex(index);
    return true;
}

// The text of a port choice as the user typed or chose it.
inline void typePort(CRacewayWizard &wizard, const QString &box, const QString &port)
{
    wizard.findChild<QComboBox *>(box)->setEditText(port);
}

inline void typeInto(CRacewayWizard &wizard, const QString &field, const QString &text)
{
    wizard.findChild<QLineEdit *>(field)->setText(text);
}

inline void tick(CRacewayWizard &wizard, const QStringList &boxes)
{
    for (const QString &box : boxes)
        wizard.findChild<QCheckBox *>(box)->setChecked(true);
}

} // namespace RacewayWizardSteps
