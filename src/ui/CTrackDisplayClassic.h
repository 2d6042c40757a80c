#pragma once

#include "CTrackDisplay.h"

// A lane as a column of large fields; the race screen puts lanes and caption columns side by
// side.
class CTrackDisplayClassic : public CTrackDisplay
{
    Q_OBJECT

public:
    // A null voice speaks through the process's speech service.
    CTrackDisplayClassic(int displayKind, CProgramSettings *settings, QWidget *parent,
        int numberOfSectors, std::unique_ptr<Vocalis> voice = nullptr);

    void vCreateLayout() override;

protected:
    void vCreateValueWidgets() override;
    void vCreateCaptionWidgets() override;
    void vAdaptValueSizes() override;
    void vAdaptCaptionSizes() override;
};
