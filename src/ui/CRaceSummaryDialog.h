#pragma once

#include <QDialog>
#include <QPointer>

class CProgramSettings;
class CRace;
class CTrackSummary;
class QPushButton;
class QVBoxLayout;

// The outcome of one race ("Ergebnisübersicht"): a panel per participant with its laps, and the
// race's result sheet saved on request.
class CRaceSummaryDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MaxPanels = 8;

    // The settings (not owned) give the sheet's time format.
    explicit CRaceSummaryDialog(CProgramSettings *settings, QWidget *parent = nullptr);

    QSize sizeHint() const override;

    // Fills the dialog from the race and runs it; 0 without showing anything for a null race
    // or one without participants. The race (not owned) stays the dialog's for its sheet.
    int showRace(CRace *race);
    // Everything showRace does before running the dialog: the number of panels filled.
    int fillFromRace(CRace *race);

    CTrackSummary *trackSummary(int panel) const { return trackSummaries.value(panel); }

private slots:
    void triggerCSVStorage();
    void saveResultsToCsv(const QString &fileName);

private:
    CProgramSettings *programSettings;
    QPointer<CRace> race;
    QList<CTrackSummary *> trackSummaries;
    QVBoxLayout *mainLayout;
    QPushButton *csvButton;
    QPushButton *closeButton;
};
