#pragma once

#include "CRacewayWizardPage.h"

class CPortStatusWidgetBase;
class QLabel;
class QVBoxLayout;

// A page that captures what the interface needs to recognise one sensor: the raw input word
// read while the sensor is active, or for the boards that report sensors by pin the input
// pin it is wired to. The value goes straight into the interface object as the sensor's
// pattern; the page keeps no copy and shows what the interface holds.
class CRwWizardSensorPage : public CRacewayWizardPage
{
    Q_OBJECT

public:
    // Translated texts: the raw-word caption and instruction serve the parallel port, the
    // IO-Warrior boards and RaceControl, the pin caption and the board texts the AT2560 and
    // the RaceCoordinator.
    struct Texts
    {
        QString title;
        QString hexCaption;
        QString hexText;
        QString pinCaption;
        QString at2560Text;
        QString raceCoordinatorText;
    };

    CRwWizardSensorPage(CRacewayWizard *wizard, int sensor, const Texts &texts);

    int getSensor() const { return sensor; }
    // Builds the value widget for the interface's type and shows the sensor's pattern.
    void setRacewayIo(CRacewayIo **io) override;
    // A new raceway shows the pattern the interface holds again, which is what Finish stores;
    // a pin choice stays as it is. A reset never writes a pattern.
    void resetPage() override;
    // A typed word must be whole before the page can be left.
    bool isComplete() override;

protected:
    // The chosen pin ("---" is no pin) or the scanned or typed word becomes the sensor's
    // pattern.
    void storeChosenPin();

    QVBoxLayout *pageLayout;

protected slots:
    // Reads the sensor's word from the port into the interface and shows it; says so, and
    // changes nothing, when no device answers.
    virtual void vScanPort();

private:
    CPortStatusWidgetBase *createPortWidget(int type);
    // What is missing when an interface of that type cannot be read.
    static QString missingDeviceText(int type);

    const int sensor;
    const Texts texts;
    QLabel *titleLabel;
    QLabel *textLabel;
    CPortStatusWidgetBase *portWidget;
};
