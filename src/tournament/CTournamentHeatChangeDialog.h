#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class CCountdownButton;
class CNamesApart;
class CRace;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// Shown before every heat of a tournament: the results of the heat just run, the start grid of
// the next one (a long name of a driver or car whole where the screen has the room, else cut,
// different names reading apart), and the choice to continue, repeat the last heat or pause the
// tournament. With the automatic heat transition the continue button counts down and answers by
// itself. The window only reports the answer.
class CTournamentHeatChangeDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int Rows = 8;

    // A heat as the window shows it: its race, none for a part that is hidden, and the name
    // that titles its part; a part without a name is titled as the race.
    struct Heat
    {
        Heat(CRace *race, const QString &name = QString()) : race(race), name(name) { }

        CRace *race;
        QString name;
    };

    CTournamentHeatChangeDialog();

    // Seconds for the next showing; below 1 for none.
    void setCountdown(int seconds) { countdown = seconds; }
    // Either race may be missing, and its part is then hidden. QMessageBox::Yes to continue,
    // No to repeat, Abort to pause, 0 when the window was closed.
    int execForHeats(const Heat &last, const Heat &next);

    // Members in order of their positions, those without one last; eight at most.
    void showLastRaceResults(const Heat &last);
    void hideLastRaceResults();
    // Members in their order in the race, each with the lane it drives.
    void showNextStartGrid(const Heat &next);
    void hideNextStartGrid();

private slots:
    void onYesButtonClicked();
    void onNoButtonClicked();
    void onAbortButtonClicked();

private:
    // One grid of label rows: position or lane, driver and car.
    struct LabelRows
    {
        QList<QLabel *> first;
        QList<QLabel *> drivers;
        QList<QLabel *> cars;
    };

    void createWidgets();
    void addLabelRow(LabelRows &rows, QGridLayout *grid, int row);
    static void showRow(
        LabelRows &rows, int row, const QString &first, const QString &driver, const QString &car);
    static void clearRow(LabelRows &rows, int row);

    CCountdownButton *continueButton = nullptr;
    QPushButton *repeatButton = nullptr;
    QPushButton *abortButton = nullptr;
    QLabel *resultsTitle = nullptr;
    QLabel *startGridTitle = nullptr;
    QVBoxLayout *mainLayout = nullptr;
    QGridLayout *resultsGrid = nullptr;
    QGridLayout *startGrid = nullptr;
    QHBoxLayout *buttonRow = nullptr;
    LabelRows results;
    LabelRows grid;
    // The drivers and cars of both grids.
    CNamesApart *namesApart = nullptr;
    int countdown = -1;
};
