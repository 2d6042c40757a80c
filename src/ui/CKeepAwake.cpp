/*
 * Keeps the display awake through the session D-Bus. Asking for the display calls the screen
 * saver's Inhibit and keeps the cookie it returns; releasing it calls UnInhibit with that cookie.
 * The object tracks its own state, so asking again for the current state makes no call, and the
 * destructor releases an inhibition that is still held. create hands out this implementation
 * behind the CKeepAwake interface.
 */
#include "CKeepAwake.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDebug>

namespace {

const QString ScreenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString ScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");

// The desktop's screen saver keeps the display on as long as it holds our cookie.
class CScreenSaverInhibitor : public CKeepAwake
{
public:
    ~CScreenSaverInhibitor() override { setDisplayRequired(false); }

    void setDisplayRequired(bool required) override
    {
        // Only a change of state reaches the bus. This also makes the destructor's call do nothing
        // when nothing is held.
        if (required == m_inhibited)
            return;
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) {
            // Reported once per object. Every request returns here while there is no bus and
            // m_inhibited stays as it was, so later requests try again.
            if (!m_reportedMissingBus) {
                qInfo() << "CScreenSaverInhibitor::setDisplayRequired(): no session bus; the"
                           " display may sleep during a race";
                m_reportedMissingBus = true;
            }
            return;
        }
        QDBusInterface screenSaver(ScreenSaverService, ScreenSaverPath, ScreenSaverService, bus);
        if (required) {
            const QDBusReply<quint32> cookie = screenSaver.call(QStringLiteral("Inhibit"),
                QCoreApplication::applicationName(), QStringLiteral("race running"));
            // On failure m_inhibited stays false, so the next request for the display calls
            // Inhibit again.
            if (!cookie.isValid()) {
                qWarning().noquote() << QCoreApplication::translate("CKeepAwake",
                    "Der Bildschirmschoner lässt sich während eines Rennens nicht "
                    "aufhalten: %1")
                                            .arg(cookie.error().message());
                return;
            }
            m_cookie = cookie.value();
            m_inhibited = true;
            return;
        }
        // The reply is not checked: the state becomes false whatever the bus answers.
        screenSaver.call(QStringLiteral("UnInhibit"), m_cookie);
        m_inhibited = false;
    }

private:
    bool m_inhibited = false;
    bool m_reportedMissingBus = false;
    quint32 m_cookie = 0;
};

} // namespace

std::unique_ptr<CKeepAwake> CKeepAwake::create()
{
    return std::make_unique<CScreenSaverInhibitor>();
}
