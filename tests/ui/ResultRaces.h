#pragma once

#include "CLap.h"
#include "CRace.h"
#include "CRaceSettings.h"
#include "CRaceway.h"
#include "RecordFixtures.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QStringList>

#include <memory>

// A finished race on a raceway of `lanes` lanes with `sectors` sectors: one member per driver
// name (lane by lane), each with the given lap times in ms and the car of the same place among
// `cars`, else "Wagen i". A lap's sectors split it in thirds. The best lap index is the shortest
// lap's.
inline std::unique_ptr<CRace> finishedRace(int lanes, int sectors, const QStringList &drivers,
    const QList<QList<quint32>> &lapTimes = {}, const QStringList &cars = {})
{
    CRaceway raceway(lanes);
    raceway.setName(QStringLiteral("Testbahn"));
    raceway.setNumberOfSectors(sectors);
    CRaceSettings settings;
    settings.setRaceway(raceway);
    auto race = std::make_unique<CRace>(settings);
    race->setRaceStartTimeAndDate(QDateTime(QDate(2024, 5, 1), QTime(14, 30)));
    race->setRaceDuration(QTime(0, 5, 12));
    for (int member = 0; member < drivers.size(); ++member) {
        CRaceMember racer(
            storedCar(member + 1, cars.value(member, QStringLiteral("Wagen %1").arg(member + 1))),
            storedDriver(member + 2, drivers.at(member)));
        quint32 raceTime = 0;
        int best = 0;
        const QList<quint32> times = lapTimes.value(member);
        for (int lap = 0; lap < times.size(); ++lap) {
            const quint32 time = times.at(lap);
            raceTime += time;
            racer.addLap(CLap::ofDurations(time, time / 3, time / 3, time - 2 * (time / 3)), raceTime);
            if (time < times.at(best))
                best = lap;
        }
        racer.setBestLapIndex(best);
        race->addRaceMember(racer);
    }
    return race;
}

// What a file holds; empty when it cannot be read.
inline QByteArray bytesOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
