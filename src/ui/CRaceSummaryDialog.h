#pragma once

#include "ScreenRoom.h"

#include <QDialog>
#include <QPointer>

class CProgramSettings;
class CRace;
class CRaceMember;
class CTrackSummary;
class QGridLayout;
class QHBoxLayout;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The outcome of one race ("Ergebnisübersicht"): a panel per lane driven with its laps, and the
// race's result sheet saved on request. The panels wrap into rows that fit the screen and
// scroll beyond it, below them the buttons always show.
class CRaceSummaryDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MaxPanels = 8;

    // The settings (not owned) give the sheet's time format.
    explicit CRaceSummaryDialog(CProgramSettings *settings, QWidget *parent = nullptr);

    QSize sizeHint() const override;

    // Where on the screen the dialog may go, in global coordinates; without it, the available
    // area of the screen the dialog is on.
    void setScreenArea(ScreenRoom::AreaSource source) { screenArea = std::move(source); }

    // Fills the dialog from the race and runs it; 0 without showing anything for a null race
    // or one without participants. The race (not owned) stays the dialog's for its sheet.
    int showRace(CRace *race);
    // Everything showRace does before running the dialog: the number of panels shown.
    int fillFromRace(CRace *race);

    // The panel of the lane (0-based), hidden when the race shown has no such lane or nobody
    // drove on it.
    CTrackSummary *trackSummary(int panel) const { return trackSummaries.value(panel); }

private slots:
    void triggerCSVStorage();
    void saveResultsToCsv(const QString &fileName);

private:
    // A lane with the default driver and car that counted no lap was not raced.
    static bool wasDriven(const CRaceMember &member);
    // The shown panels in as many columns as the screen's width takes, and the dialog as
    // large as they are, up to the screen's size.
    void fitToScreen();

    CProgramSettings *programSettings;
    QPointer<CRace> race;
    ScreenRoom::AreaSource screenArea;
    QList<CTrackSummary *> trackSummaries;
    QVBoxLayout *mainLayout;
    QScrollArea *panelsArea;
    QGridLayout *panelsGrid;
    QHBoxLayout *buttonsRow;
    QPushButton *csvButton;
    QPushButton *closeButton;
};
