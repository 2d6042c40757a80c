#pragma once

#include "CRacewayIo.h"
#include "CRacewayWizard.h"
#include "CRacewayWizardPage.h"

#include <QList>

#include <array>

class CPortOutputWidget;
class QCheckBox;
class QGridLayout;
class QLabel;

// A page of output pin choosers. What the user chooses goes into the interface object only
// when the page is left with Next, for every chooser of the page, hidden ones included; then
// the feature chain goes on at the page's successor.
class CRwWizardOutputPage : public CRacewayWizardPage
{
    Q_OBJECT

public:
    CRwWizardOutputPage(CRacewayWizard *wizard, CRacewayWizard::FeatureStep continueAt);

    // Every chooser offers the interface's pins and shows what it holds for its output.
    void setRacewayIo(CRacewayIo **io) override;
    WizardPage *nextPage() override;

protected:
    // A chooser for the output, stored in the order of the calls.
    CPortOutputWidget *addOutput(const QString &caption, int output);
    // The choosers' pins one below the other.
    void alignCaptions();
    // The bold title and the instruction of a page laid out in a grid, both across two columns.
    QGridLayout *createGrid(const QString &title, const QString &text);
    // A page of one signal output: title, instruction and its chooser.
    void layOutSignal(const QString &title, const QString &text, CPortOutputWidget *chooser);
    static QLabel *createInstruction(const QString &text);

    QLabel *titleLabel = nullptr;

private:
    const CRacewayWizard::FeatureStep continueAt;
    QList<CPortOutputWidget *> outputWidgets;
};

// The output that signals an active chaos phase.
class CRwWizardChaosPhaseOutputPage : public CRwWizardOutputPage
{
    Q_OBJECT

public:
    explicit CRwWizardChaosPhaseOutputPage(CRacewayWizard *wizard);

private:
    CPortOutputWidget *outputWidget;
};

// The output that signals the end of a race; it is on while no race runs.
class CRwWizardRaceEndOutputPage : public CRwWizardOutputPage
{
    Q_OBJECT

public:
    explicit CRwWizardRaceEndOutputPage(CRacewayWizard *wizard);

private:
    CPortOutputWidget *outputWidget;
};

// The track power output of each lane. Only the lanes of the raceway are shown.
class CRwWizardPowerOffFeaturePage : public CRwWizardOutputPage
{
    Q_OBJECT

public:
    explicit CRwWizardPowerOffFeaturePage(CRacewayWizard *wizard);

    void resetPage() override;

private:
    std::array<CPortOutputWidget *, CRacewayIo::NumberOfTracks> powerWidgets;
};

// The outputs of an external start light: five red lights and a green one, and whether the red
// lights come on in reverse order.
class CRwWizardLightsPage : public CRwWizardOutputPage
{
    Q_OBJECT

public:
    explicit CRwWizardLightsPage(CRacewayWizard *wizard);

    bool isInvertRedLights() const;
    void setInvertRedLights(bool invert);
    // A new raceway starts with the order not reversed.
    void resetPage() override;

private:
    std::array<CPortOutputWidget *, CRacewayIo::NumberOfStartLights> redLightWidgets;
    CPortOutputWidget *greenLightWidget;
    QCheckBox *invertRedLightsBox;
};
