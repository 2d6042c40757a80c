#pragma once

#include "CModalDriver.h"
#include "CPortOutputWidget.h"
#include "CRacewayIo.h"
#include "CRacewayWizard.h"
#include "CRwWizardIoInterfacePage.h"
#include "CRwWizardLaneSensorPage.h"
#include "WizardPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QtTest>

// Steps a test takes in a raceway wizard that runs modally, as a user would: through the
// widgets and the buttons. Pages are named by their class without "CRwWizard" and "Page", lane
// pages with their lane counted from 1 ("Slot 1").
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
    const QString name = QString::fromLatin1(page->metaObject()->className())
                             .remove(QStringLiteral("CRwWizard"))
                             .remove(QStringLiteral("Page"));
    if (auto *lanePage = qobject_cast<CRwWizardLaneSensorPage *>(page))
        return name + ' ' + QString::number(lanePage->getTrackIndex() + 1);
    return name;
}

inline QString currentPageName(CRacewayWizard &wizard)
{
    return pageName(currentPage(wizard));
}

// The wizard's buttons by name, in either language; false when it is disabled.
inline bool press(CRacewayWizard &wizard, const char *button)
{
    auto *pushed = wizard.findChild<QPushButton *>(QLatin1String(button));
    if (!pushed || !pushed->isEnabled())
        return false;
    pushed->click();
    return true;
}

inline bool next(CRacewayWizard &wizard)
{
    return press(wizard, "nextButton");
}

inline bool back(CRacewayWizard &wizard)
{
    return press(wizard, "backButton");
}

// The driver that answers the modal widgets of the wizard run the steps play in; set while
// WizardFixtures::runWizard runs.
inline CModalDriver *&stepsDriver()
{
    static CModalDriver *driver = nullptr;
    return driver;
}

// Finishes, going on past the question about lanes without a lap sensor where it comes.
inline bool finish(CRacewayWizard &wizard)
{
    if (!wizard.lanesWithoutLapSensor().isEmpty() && stepsDriver())
        stepsDriver()->clickButton(QStringLiteral("&Trotzdem fertigstellen"));
    return press(wizard, "finishButton");
}

// Goes on with Next until the finish page; the pages passed, the finish page last.
inline QStringList walkToFinish(CRacewayWizard &wizard)
{
    QStringList pages { currentPageName(wizard) };
    while (pages.last() != QLatin1String("Finish") && pages.size() < 80 && next(wizard))
        pages << currentPageName(wizard);
    return pages;
}

// Goes on with Next until the named page; false when the wizard does not come to it.
inline bool walkTo(CRacewayWizard &wizard, const QString &page)
{
    while (currentPageName(wizard) != page) {
        if (currentPageName(wizard) == QLatin1String("Finish") || !next(wizard))
            return false;
    }
    return true;
}

// The named widget of the page on screen; of the whole wizard when the page has none, as the
// pages of all lanes hold widgets of the same names.
template<typename Widget> Widget *control(CRacewayWizard &wizard, const QString &name)
{
    WizardPage *page = currentPage(wizard);
    Widget *onPage = page ? page->findChild<Widget *>(name) : nullptr;
    return onPage ? onPage : wizard.findChild<Widget *>(name);
}

inline bool choose(CRacewayWizard &wizard, const QString &box, const QString &entry)
{
    auto *choice = control<QComboBox>(wizard, box);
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
    control<QLineEdit>(wizard, field)->setText(text);
}

inline void tick(CRacewayWizard &wizard, const QStringList &boxes)
{
    for (const QString &box : boxes)
        control<QCheckBox>(wizard, box)->setChecked(true);
}

inline QString interfaceText(int type)
{
    static const QHash<int, QString> texts {
        { CRacewayIo::ParallelPortType, "Parallel Port" },
        { CRacewayIo::IoWarrior24Type, "IO-Warrior24" },
        { CRacewayIo::IoWarrior40Type, "IO-Warrior40" },
        { CRacewayIo::RaceControlType, "RaceControl" },
        { CRacewayIo::CarreraCuType, "Carrera CU" },
        { CRacewayIo::IoWarrior28Type, "IO-Warrior28" },
        { CRacewayIo::IoWarrior56Type, "IO-Warrior56" },
        { CRacewayIo::IoWarrior100Type, "IO-Warrior100" },
        { CRacewayIo::LtAt2560Type, "L&T AT2560" },
        { CRacewayIo::RaceCoordinatorType, "RaceCoordinator" },
    };
    return texts.value(type);
}

// The choice of the interface's serial port (the first box for RaceControl); none for the
// others.
inline QString portBoxOf(int type)
{
    switch (type) {
    case CRacewayIo::CarreraCuType:
    case CRacewayIo::LtAt2560Type:
    case CRacewayIo::RaceCoordinatorType:
        return QStringLiteral("port%1").arg(type);
    case CRacewayIo::RaceControlType:
        return QStringLiteral("raceControlPort1");
    default:
        return QString();
    }
}

inline void chooseInterface(CRacewayWizard &wizard, int type, const QString &port)
{
    QVERIFY(choose(wizard, "interface", interfaceText(type)));
    if (!portBoxOf(type).isEmpty())
        typePort(wizard, portBoxOf(type), port);
}

// The settings the interface page shows for the interface chosen: "name=value".
inline QStringList shownSettings(CRacewayWizard &wizard)
{
    QStringList shown;
    for (QWidget *field : wizard.ioInterfacePage->findChildren<QWidget *>()) {
        const QString name = field->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))
            || name == QLatin1String("interface") || !field->isVisibleTo(wizard.ioInterfacePage))
            continue;
        if (auto *edit = qobject_cast<QLineEdit *>(field))
            shown << name + '=' + edit->text();
        else if (auto *choice = qobject_cast<QComboBox *>(field))
            shown << name + '=' + choice->currentText();
    }
    return shown;
}

// The output chooser of the page on screen for that output.
inline CPortOutputWidget *chooserOf(CRacewayWizard &wizard, int output)
{
    for (CPortOutputWidget *chooser : currentPage(wizard)->findChildren<CPortOutputWidget *>()) {
        if (chooser->getOutputIndex() == output)
            return chooser;
    }
    return nullptr;
}

// "output=entry", with "!" after the entry for an inverted pin; no entry keeps the pin shown.
inline void chooseOutputs(CRacewayWizard &wizard, const QStringList &choices)
{
    for (const QString &choice : choices) {
        const int output = choice.section('=', 0, 0).toInt();
        QString entry = choice.section('=', 1);
        const bool inverted = entry.endsWith('!');
        entry.chop(inverted ? 1 : 0);
        CPortOutputWidget *chooser = chooserOf(wizard, output);
        if (!chooser)
            continue;
        auto *pins = chooser->findChild<QComboBox *>();
        if (!entry.isEmpty())
            pins->setCurrentIndex(pins->findText(entry));
        chooser->findChild<QCheckBox *>()->setChecked(inverted);
    }
}

} // namespace RacewayWizardSteps
