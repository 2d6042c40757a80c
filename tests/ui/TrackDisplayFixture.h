#pragma once

#include "CProgramSettings.h"
#include "CRichLabel.h"
#include "CTrackDisplayClassic.h"
#include "CTrackDisplayTableRow.h"
#include "FakeSound.h"

#include <QStringList>

#include <memory>

// One track display with settings of its own and a voice that writes down what it is asked to
// say. The settings given are copied before the display is built, since it takes its sizes
// from them; the five clips are "drive.wav", "best.wav", "allTime.wav", "reserve.wav" and
// "empty.wav".
class TrackDisplayFixture
{
public:
    enum Layout
    {
        Classic,
        TableRow
    };

    explicit TrackDisplayFixture(int kind = CTrackDisplay::LaneDisplay, int sectors = 3,
        Layout layout = Classic, const CProgramSettings &base = {}, int slotNumber = 1)
        : settings(base)
    {
        settings.setDriveThroughSound(QStringLiteral("drive.wav"));
        settings.setNewBestLapSound(QStringLiteral("best.wav"));
        settings.setNewAllTimeBestLapSound(QStringLiteral("allTime.wav"));
        settings.setFuelReserveSound(QStringLiteral("reserve.wav"));
        settings.setFuelEmptySound(QStringLiteral("empty.wav"));
        auto recorder = std::make_unique<CRecordingVocalis>(&voice);
        if (layout == Classic)
            display = std::make_unique<CTrackDisplayClassic>(
                kind, &settings, nullptr, sectors, std::move(recorder));
        else
            display = std::make_unique<CTrackDisplayTableRow>(
                kind, &settings, nullptr, sectors, slotNumber, std::move(recorder));
    }

    CRichLabel *label(const char *name) const
    {
        return display->findChild<CRichLabel *>(QLatin1String(name));
    }
    QString text(const char *name) const { return label(name)->text(); }
    bool shown(const char *name) const
    {
        return !display->findChild<QWidget *>(QLatin1String(name))->isHidden();
    }

    QStringList voice;
    CProgramSettings settings;
    std::unique_ptr<CTrackDisplay> display;
};
