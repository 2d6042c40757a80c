#pragma once

#include "CTrackDisplay.h"

class QFrame;

// A lane as one row of a grid; the race screen stacks a caption row and one row per lane.
class CTrackDisplayTableRow : public CTrackDisplay
{
    Q_OBJECT

public:
    // The slot number is 1 to 8 for a lane row and 0 for the caption row. A null voice speaks
    // through the process's speech service.
    CTrackDisplayTableRow(int displayKind, CProgramSettings *settings, QWidget *parent,
        int numberOfSectors, int slotNumber, std::unique_ptr<Vocalis> voice = nullptr);

    void vCreateLayout() override;

protected:
    void vCreateValueWidgets() override;
    void vCreateCaptionWidgets() override;
    void vAdaptValueSizes() override;
    void vAdaptCaptionSizes() override;

private:
    // Holds the grid of the fields; a dotted line above each lane row.
    QFrame *m_frame = nullptr;
};
