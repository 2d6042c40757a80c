/*
 * Sends a CRaceManagementProgress and a CRaceManagementCommand through queued connections to
 * lambdas on the test object, and checks that race, phase and command value arrive unchanged;
 * registerRaceMetaTypes in initTestCase makes both types queueable.
 */
#include "CRace.h"
#include "CRaceManagementCommand.h"
#include "CRaceManagementProgress.h"
#include "RaceMetaTypes.h"
#include "TestRegistry.h"

#include <QtTest>

// The phase-end messages cross from the race engine to the main window by queued signals.
class TestRaceManagementMessages : public QObject
{
    Q_OBJECT

signals:
    void progress(const CRaceManagementProgress &progress);
    void command(const CRaceManagementCommand &command);

private slots:
    void initTestCase();
    void travelThroughQueuedSignals();
};

void TestRaceManagementMessages::initTestCase()
{
    registerRaceMetaTypes();
}

void TestRaceManagementMessages::travelThroughQueuedSignals()
{
    CRace phaseRace;
    CRace *const race = &phaseRace;
    CRaceManagementProgress received;
    int receivedCommand = 0;
    connect(
        this, &TestRaceManagementMessages::progress, this,
        [&received](const CRaceManagementProgress &value) { received = value; },
        Qt::QueuedConnection);
    connect(
        this, &TestRaceManagementMessages::command, this,
        [&receivedCommand](
            const CRaceManagementCommand &value) { receivedCommand = value.getCommand(); },
        Qt::QueuedConnection);

    CRaceManagementProgress sent;
    // A fresh progress has no race and phase 0, so the values checked later cannot be defaults.
    QCOMPARE(sent.getRace(), nullptr);
    QCOMPARE(sent.getPhase(), 0);
    sent.setRace(race);
    sent.setPhase(2);
    emit progress(sent);
    emit command(CRaceManagementCommand(CRaceManagementCommand::Repeat));
    // Queued slots run only here, so both receivers keep their defaults until this call.
    QCoreApplication::processEvents();

    QCOMPARE(received.getRace(), race);
    QCOMPARE(received.getPhase(), 2);
    QCOMPARE(receivedCommand, 2);
    // A default command is 0, so receiving 2 shows that Repeat really crossed.
    QCOMPARE(CRaceManagementCommand().getCommand(), 0);
}

TEMPOVIK_TEST(TestRaceManagementMessages)
#include "tst_racemanagementmessages.moc"
