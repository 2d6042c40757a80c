/*
 * Sends the login manager's PowerOff call on the system D-Bus without waiting and reports the
 * outcome through powerOffFinished. The result is emitted from the event loop in both cases: when
 * there is no system bus and when the bus answers.
 */
#include "CSystemShutdown.h"

#include "DetailLog.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDebug>

CSystemShutdown::CSystemShutdown(QObject *parent) : QObject(parent) { }

void CSystemShutdown::powerOff()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        const QString error = bus.lastError().message();
        qCWarning(detailLog) << "CSystemShutdown::powerOff: no system bus:" << error;
        // Queued even on this early failure, so a receiver always gets the signal after powerOff
        // has returned, the same order as on the bus path.
        QMetaObject::invokeMethod(
            this, [this, error]() { emit powerOffFinished(false, error); }, Qt::QueuedConnection);
        return;
    }
    QDBusMessage request = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.login1"),
        QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"),
        QStringLiteral("PowerOff"));
    // PowerOff's one boolean argument is its interactive flag; false asks for no authentication
    // prompt.
    request << false;
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(request), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
        [this](QDBusPendingCallWatcher *answered) {
            // deleteLater, not delete: the watcher is still in the middle of emitting finished.
            answered->deleteLater();
            const QDBusPendingReply<> reply = *answered;
            if (reply.isError()) {
                qCWarning(detailLog)
                    << "CSystemShutdown::powerOff: refused:" << reply.error().message();
                emit powerOffFinished(false, reply.error().message());
            } else {
                emit powerOffFinished(true, QString());
            }
        });
}
