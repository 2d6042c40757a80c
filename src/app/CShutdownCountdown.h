#pragma once

#include <QObject>
#include <QString>

#include <memory>

class CSystemShutdown;
class QAbstractButton;
class QMessageBox;
class QTimer;

// The display PC's answer to the race PC's request to shut it down: a box that counts the
// seconds down and then powers the PC off, unless the user cancels; the user can also
// power off at once. Only a PC whose owner allowed it follows such a request.
class CShutdownCountdown : public QObject
{
    Q_OBJECT

public:
    // Longer requests are cut to this; a display left on is cheaper than one lost for hours.
    static constexpr int MaxSeconds = 600;

    // system is not owned.
    explicit CShutdownCountdown(CSystemShutdown *system, QObject *parent = nullptr);
    ~CShutdownCountdown() override;

    // Off at start: the display PC's own command line turns it on.
    void setRemoteShutdownAllowed(bool allowed) { remoteShutdownAllowed = allowed; }
    QMessageBox *getShutdownBox() const { return shutdownBox.get(); }

public slots:
    // Starts the countdown anew with its own seconds.
    void shutDownTriggerReceived(int seconds);
    // One second of the countdown; at its end the PC is powered off.
    void shutDownTimerTick();
    // The box's buttons: cancel stops the countdown, the other powers off at once.
    void cancelShutdown(QAbstractButton *button);

signals:
    // A status text for the main window.
    void debugMessage(const QString &text);

private:
    void showRemaining();
    void shutdownSystem();
    void powerOffFinished(bool accepted, const QString &error);

    std::unique_ptr<QMessageBox> shutdownBox;
    QTimer *shutdownTimer;
    int shutdownSeconds = 0;
    int shutdownElapsed = 0;
    CSystemShutdown *system;
    bool remoteShutdownAllowed = false;
};
