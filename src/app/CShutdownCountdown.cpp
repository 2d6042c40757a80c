/*
 * Handles a shutdown request from the race PC. A modal box counts the requested seconds down on a
 * one-second timer. When the count runs out, or the user presses the button for an immediate
 * power-off, the power-off is asked of the CSystemShutdown it was given. That answer arrives
 * later, in powerOffFinished, and a refusal reopens the box with the error text. The cancel button
 * only stops the timer. Requests are dropped while remote shutdown is not allowed, and negative
 * seconds are ignored.
 */
#include "CShutdownCountdown.h"

#include "CSystemShutdown.h"
#include "DetailLog.h"

#include <QAbstractButton>
#include <QDebug>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

CShutdownCountdown::CShutdownCountdown(CSystemShutdown *system, QObject *parent)
    : QObject(parent)
    , shutdownBox(std::make_unique<QMessageBox>())
    , shutdownTimer(new QTimer(this))
    , system(system)
{
    shutdownBox->setWindowTitle(tr("System herunterfahren"));
    QPushButton *cancel = shutdownBox->addButton(tr("Abbrechen"), QMessageBox::RejectRole);
    shutdownBox->addButton(tr("Sofort herunterfahren"), QMessageBox::AcceptRole);
    shutdownBox->setInformativeText(tr("Vorgang fortsetzen?"));
    // Enter cancels: a key pressed by chance must not shorten the countdown.
    shutdownBox->setDefaultButton(cancel);
    shutdownBox->setModal(true);
    connect(
        shutdownBox.get(), &QMessageBox::buttonClicked, this, &CShutdownCountdown::cancelShutdown);

    shutdownTimer->setInterval(1000);
    connect(shutdownTimer, &QTimer::timeout, this, &CShutdownCountdown::shutDownTimerTick);
    connect(
        system, &CSystemShutdown::powerOffFinished, this, &CShutdownCountdown::powerOffFinished);
}

CShutdownCountdown::~CShutdownCountdown() = default;

void CShutdownCountdown::shutDownTriggerReceived(int seconds)
{
    if (!remoteShutdownAllowed) {
        qCWarning(detailLog)
            << "CShutdownCountdown::shutDownTriggerReceived: a shutdown in" << seconds
            << "seconds was requested, but remote shutdown is not allowed on this PC";
        emit debugMessage(tr("Der Renn-PC möchte diesen PC herunterfahren. Das ist hier nicht "
                             "erlaubt (Option --allowRemoteShutdown)."));
        return;
    }
    if (seconds < 0) {
        qCWarning(detailLog) << "CShutdownCountdown::shutDownTriggerReceived: ignored" << seconds
                             << "seconds";
        return;
    }
    // A request of 3600 seconds becomes 600; elapsed starts at 0 again, so any earlier countdown
    // is replaced, not continued.
    shutdownSeconds = std::min(seconds, MaxSeconds);
    shutdownElapsed = 0;
    shutdownBox->setInformativeText(tr("Vorgang fortsetzen?"));
    showRemaining();
    shutdownBox->open();
    shutdownTimer->start();
}

void CShutdownCountdown::shutDownTimerTick()
{
    // A tick left over from a countdown that has ended or was cancelled counts nothing.
    if (!shutdownTimer->isActive())
        return;
    // With 3 seconds, ticks one to three count the shown remainder down to 0, and the fourth tick
    // powers off; 0 seconds powers off on the first tick.
    if (shutdownElapsed >= shutdownSeconds) {
        shutdownSystem();
        return;
    }
    ++shutdownElapsed;
    showRemaining();
}

void CShutdownCountdown::cancelShutdown(QAbstractButton *button)
{
    // Cancelling resets elapsed and leaves the box to its own handling; a later trigger sets both
    // counters again anyway.
    switch (shutdownBox->buttonRole(button)) {
    case QMessageBox::RejectRole:
        shutdownTimer->stop();
        shutdownElapsed = 0;
        break;
    case QMessageBox::AcceptRole:
        shutdownSystem();
        break;
    default:
        break;
    }
}

void CShutdownCountdown::showRemaining()
{
    shutdownBox->setText(tr("Das System wird in %n Sekunden heruntergefahren", nullptr,
        shutdownSeconds - shutdownElapsed));
}

void CShutdownCountdown::shutdownSystem()
{
    // One attempt per countdown: a refused power-off is reported, not repeated every second.
    shutdownTimer->stop();
    // The timer is stopped before the call, so a tick already queued finds it inactive and does
    // not request a second power-off.
    system->powerOff();
}

void CShutdownCountdown::powerOffFinished(bool accepted, const QString &error)
{
    if (accepted)
        return;
    qCWarning(detailLog) << "CShutdownCountdown::powerOffFinished: the PC was not powered off:"
                         << error;
    // The same box is reused for the error: the question line is cleared here and set again by the
    // next trigger.
    shutdownBox->setText(tr("Das System konnte nicht heruntergefahren werden: %1").arg(error));
    shutdownBox->setInformativeText(QString());
    shutdownBox->open();
}
