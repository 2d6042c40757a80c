#pragma once

#include "CDriveThroughEvent.h"
#include "CTempovikPortSimulator.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QtTest>

// Presses and releases simulator buttons at the times the test names, on the simulator's
// own clock, and has the sensor sets delivered to their receiver.
class SimulatorHand
{
public:
    SimulatorHand(CTempovikPortSimulator &simulator, QObject &receiver)
        : simulator(simulator), receiver(receiver)
    {
        simulator.setClock([this] { return now; });
    }

    // "Slot &1" .. "Slot &8" are the lap sensors of lanes 1 .. 8.
    void lap(int laneNumber, qint64 pressedAt)
    {
        QPushButton *button = nullptr;
        for (QPushButton *candidate : simulator.findChildren<QPushButton *>()) {
            if (candidate->text() == QStringLiteral("Slot &%1").arg(laneNumber))
                button = candidate;
        }
        QVERIFY(button);
        now = pressedAt;
        QTest::mousePress(button, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(&receiver, CDriveThroughEvent::EventType);
        now = pressedAt + 40;
        QTest::mouseRelease(button, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(&receiver, CDriveThroughEvent::EventType);
    }

    // The time on the simulator's clock, on the scale of lap's times, from now on.
    void setTime(qint64 at) { now = at; }

private:
    CTempovikPortSimulator &simulator;
    QObject &receiver;
    // The simulation starts at this reading, far from 0.
    qint64 now = 100000;
};
