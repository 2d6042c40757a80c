#pragma once

#include <QDialog>
#include <QList>

class CProgramSettings;
class CRace;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// Asks the user how a meeting goes on after a phase: up to three answers and, on request, the
// standings of the phase just ended, a long name of a driver or car whole where the screen has
// the room, else cut, different names reading apart. The main window keeps one per question and
// shows it again for every phase end.
class CRaceManagementDialog : public QDialog
{
    Q_OBJECT

public:
    // A button whose text is empty is not offered.
    CRaceManagementDialog(const QString &title, const QString &yesText, const QString &noText,
        const QString &abortText, const QString &message, CProgramSettings *settings,
        QWidget *parent, bool showStandings);
    explicit CRaceManagementDialog(QWidget *parent);

    // Shows the dialog without waiting for the answer.
    void showRaceProgress(CRace *race);
    void closeDialog();

signals:
    void yesButtonClicked();
    void noButtonClicked();
    void abortButtonClicked();

private slots:
    void onYesButtonClicked();
    void onNoButtonClicked();
    void onAbortButtonClicked();

private:
    static constexpr int StandingRows = 8;

    void buildWidgets();
    void fillStandings(const CRace &race);

    QPushButton *yesButton = nullptr;
    QPushButton *noButton = nullptr;
    QPushButton *abortButton = nullptr;
    QLabel *messageLabel = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QGridLayout *gridLayout = nullptr;
    QHBoxLayout *buttonLayout = nullptr;
    QList<QLabel *> positionLabels;
    QList<QLabel *> driverLabels;
    QList<QLabel *> carLabels;
    bool showStandings = false;
    // Only for the lane colours of the standings.
    CProgramSettings *settings = nullptr;
};
