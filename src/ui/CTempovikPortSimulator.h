#pragma once

#include "CRaceway.h"
#include "CStopWatch.h"

#include <QBitArray>
#include <QDialog>
#include <QList>
#include <QPointer>

#include <array>
#include <optional>

class QGridLayout;
class QPushButton;

// Buttons that stand for the sensors of a raceway, so that a race runs without track
// hardware. A press posts the button's sensors to the receiver, stamped with the time since
// the simulation started; the release posts an empty set. Only the buttons the raceway can use
// are shown. The keyboard stays with the race screen, its parent: the window takes no focus,
// and the race screen's keys that reach it anyway are handed on.
class CTempovikPortSimulator : public QDialog
{
    Q_OBJECT

public:
    explicit CTempovikPortSimulator(QWidget *parent = nullptr);

    // Time stamps count from 0 again; the window shows without blocking.
    void startSimulation();
    // Arranges the buttons in the first arrangement for which placement finds a spot on
    // `screen` that covers nothing of the race screen, and moves the window there; all in
    // global coordinates. False where no arrangement has such a spot: the window is then
    // arranged as narrow as the screen's height lets it, for the race screen to make room.
    // Asked again with the same rectangles, the window goes to the spot found before.
    bool placeBeside(
        const QList<QRect> &lapCounters, const QList<QRect> &otherContents, const QRect &screen);
    // Where on `screen` a window of `size` goes: right of the lap counters, else left of them,
    // else below them at the screen's right or left edge, else in a corner of the screen, level
    // with the counters' top beside them. The first spot that covers nothing of the race screen
    // is taken, else the first that covers no lap counter, else the one that covers least of
    // them.
    static QPoint placement(const QSize &size, const QList<QRect> &lapCounters,
        const QList<QRect> &otherContents, const QRect &screen);
    // Hides the window and says whether it closed; everything else stays.
    bool stopSimulation();
    // Not owned; without a receiver presses post nothing.
    void setEventReceiver(QObject *receiver);
    void setRaceway(CRaceway raceway);
    // The stop watch reads this clock from now on; it starts again with the simulation.
    void setClock(CStopWatch::Clock clock);

public slots:
    void slot1Pressed();
    void slot2Pressed();
    void slot3Pressed();
    void slot4Pressed();
    void slot5Pressed();
    void slot6Pressed();
    void slot7Pressed();
    void slot8Pressed();
    void slot1FuelPressed();
    void slot2FuelPressed();
    void slot3FuelPressed();
    void slot4FuelPressed();
    void slot5FuelPressed();
    void slot6FuelPressed();
    void slot7FuelPressed();
    void slot8FuelPressed();
    void slot1FuelEndPressed();
    void slot2FuelEndPressed();
    void slot3FuelEndPressed();
    void slot4FuelEndPressed();
    void slot5FuelEndPressed();
    void slot6FuelEndPressed();
    void slot7FuelEndPressed();
    void slot8FuelEndPressed();
    void slot1Sector2BeginPressed();
    void slot2Sector2BeginPressed();
    void slot3Sector2BeginPressed();
    void slot4Sector2BeginPressed();
    void slot5Sector2BeginPressed();
    void slot6Sector2BeginPressed();
    void slot7Sector2BeginPressed();
    void slot8Sector2BeginPressed();
    void slot1Sector3BeginPressed();
    void slot2Sector3BeginPressed();
    void slot3Sector3BeginPressed();
    void slot4Sector3BeginPressed();
    void slot5Sector3BeginPressed();
    void slot6Sector3BeginPressed();
    void slot7Sector3BeginPressed();
    void slot8Sector3BeginPressed();
    void slot1EndSensorPressed();
    void slot2EndSensorPressed();
    void slot3EndSensorPressed();
    void slot4EndSensorPressed();
    void slot5EndSensorPressed();
    void slot6EndSensorPressed();
    void slot7EndSensorPressed();
    void slot8EndSensorPressed();
    void slotReleased();
    void allPressed();
    void allRefuelPressed();
    void allRefuelEndPressed();
    void allSector2BeginPressed();
    void allSector3BeginPressed();
    void allEndSensorsPressed();
    void chaosButtonPressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The sensor groups, each with one button per lane and one for all lanes.
    enum Row
    {
        LapRow,
        RefuelRow,
        RefuelEndRow,
        Sector2Row,
        Sector3Row,
        EndRow,
        RowCount
    };
    static constexpr int MaximumLanes = 8;
    using LaneButtons = std::array<QPushButton *, MaximumLanes>;

    // How the buttons stand: each sensor's lane buttons in lines of so many lanes, in the race
    // screen's button size or in small buttons.
    struct Arrangement
    {
        int lanesPerLine;
        bool smallButtons;

        bool operator==(const Arrangement &other) const
        {
            return lanesPerLine == other.lanesPerLine && smallButtons == other.smallButtons;
        }
        bool operator!=(const Arrangement &other) const { return !(*this == other); }
    };
    // From the largest buttons in the fewest lines to the smallest window.
    static const QList<Arrangement> &arrangements();
    // Puts the buttons into the arrangement, if they are not in it yet, and sizes the window.
    void arrange(const Arrangement &arrangement);
    // Builds the arrangement's grid and gives the shown buttons its style.
    void buildGrid(const Arrangement &arrangement);
    // Every shown button carries the style of the arrangement.
    void styleShownButtons();
    // The size the window would have in the arrangement, its frame included, measured
    // without moving or restyling the buttons.
    QSize frameSizeIn(const Arrangement &arrangement);
    // Calls `put(button, line, column, columns)` for every button, hidden ones too, at its
    // place in the arrangement's grid.
    template<class Put> void layOut(const Arrangement &arrangement, Put put) const;
    static void setUpGrid(QGridLayout &grid, const Arrangement &arrangement);
    static QString styleSheetOf(const Arrangement &arrangement);

    // Arranges the buttons as placeBeside describes, and gives the spot found, if any.
    std::optional<QPoint> arrangeBeside(
        const QList<QRect> &lapCounters, const QList<QRect> &otherContents, const QRect &screen);

    // A question placeBeside answered, the window's frame then, and the answer.
    struct Placement
    {
        QList<QRect> lapCounters;
        QList<QRect> otherContents;
        QRect screen;
        QSize frame;
        std::optional<QPoint> spot;
    };

    void createRow(Row row);
    QPushButton *createButton(const QString &text);
    void pressLane(Row row, int lane);
    void pressRow(Row row);
    // Replaces the sensor state by the given bits and posts it.
    void post(const QList<int> &bits);

    // The buttons, in the arrangement's grid and style; the window's margins lie around it.
    QWidget *m_buttonPanel;
    // Hidden and outside the button panel's style: measures buttons in either style.
    QWidget *m_measuringBoard;
    std::array<QPushButton *, 2> m_sizeProbes;
    // None before the first arrangement.
    std::optional<Arrangement> m_arrangement;
    std::optional<Placement> m_placement;
    QPushButton *m_chaosButton;
    std::array<QPushButton *, RowCount> m_allButtons;
    CRaceway m_raceway;
    std::array<LaneButtons, RowCount> m_laneButtons;
    CStopWatch m_stopWatch;
    QPointer<QObject> m_receiver;
    QBitArray m_sensorState;
};
