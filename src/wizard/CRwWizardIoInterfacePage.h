#pragma once

#include "CRacewayWizardPage.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

class CParallelPortIo;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QSpinBox;

// The hardware interface that connects the track to the computer, with the settings it needs.
// The page owns the wizard's interface object: it builds or keeps it when the user goes on,
// and its configuration bytes become the raceway's ioSettings. An object whose type still
// matches the choice is kept, so that what later pages captured in it survives Back and Next.
class CRwWizardIoInterfacePage : public CRacewayWizardPage
{
    Q_OBJECT

public:
    explicit CRwWizardIoInterfacePage(CRacewayWizard *wizard);
    ~CRwWizardIoInterfacePage() override;

    // Where the current object lives; every other page is handed this address.
    CRacewayIo **racewayIoPointer() { return &racewayIoObject; }

    // Shows the group of the chosen interface; called before the page is entered.
    void updatePage();
    // Enables the settings of each RaceControl box that has a port.
    void updateRaceControlGroups();
    int getInterfaceIndex() const;
    void setInterfaceIndex(int index);

    // The object's configuration, or without an object that of a parallel port as the page
    // shows it.
    QByteArray getIoSettings();
    // Builds the object from stored settings and shows them. A stored serial port that is not
    // present now is offered as it is, so that the raceway keeps its device.
    void setIoSettings(const QByteArray &settings);

    // Copy the four RaceControl boxes between the widgets and a RaceControl object.
    void storeRaceControlSettings();
    void loadRaceControlSettings();

    // A new raceway starts without an object; while editing the object stays.
    void resetPage() override;
    WizardPage *nextPage() override;

protected:
    // Ports plugged in since the page was last shown are offered; the choice stays.
    void showEvent(QShowEvent *event) override;

private slots:
    void vOnIoSelection(int index);

private:
    struct Group
    {
        int type;
        QList<QWidget *> widgets;
    };

    static constexpr int RaceControlBoxes = 4;

    // One RaceControl box; its settings count only while it has a port.
    struct RaceControlBox
    {
        QComboBox *port = nullptr;
        QSpinBox *sensitivity = nullptr;
        QSpinBox *delay = nullptr;
        QSpinBox *postDelay = nullptr;
        QCheckBox *swapSensors12 = nullptr;
        QCheckBox *swapSensors34 = nullptr;
        QList<QWidget *> settings;
    };

    void addParallelPortGroup(QGridLayout *grid);
    // A serial port choice and its help text; the choice is editable, so that a device path
    // the system does not list (a pseudo-terminal, a stable link) can be typed in.
    QComboBox *addSerialGroup(
        QGridLayout *grid, int type, const QStringList &ports, const QString &help);
    void addRaceControlGroup(QGridLayout *grid, const QStringList &ports);
    QWidget *createRaceControlBox(int box, const QStringList &ports);
    void onRaceControlSelection(int box);
    bool hasPort(const RaceControlBox &box) const;
    Group &groupOf(int type);
    int typeAt(int index) const;
    // Builds or keeps the object for the chosen interface and gives it the page's settings;
    // with no interface chosen the object stays as it is.
    void prepareInterface();
    CRacewayIo *createInterface(int index) const;
    void configureInterface();
    int address() const;
    void showParallelPort(const CParallelPortIo &port);
    void refreshPortLists();

    CRacewayIo *racewayIoObject = nullptr;
    // The first entry of the RaceControl port choices: the box is not there.
    const QString noneText;
    QComboBox *interfaceBox;
    QLineEdit *addressEdit;
    QComboBox *sensorRegisterBox;
    QComboBox *outputRegisterBox;
    QComboBox *cuPortBox;
    QComboBox *at2560PortBox;
    QComboBox *raceCoordinatorPortBox;
    std::array<RaceControlBox, RaceControlBoxes> raceControlBoxes;
    QList<Group> groups;
};
