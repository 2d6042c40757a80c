#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// Two connected pseudo-terminals made by socat: a serial device the program opens on
// one end while the test plays the device on the other.
class CPtyPair
{
public:
    CPtyPair();
    ~CPtyPair();
    CPtyPair(const CPtyPair &) = delete;
    CPtyPair &operator=(const CPtyPair &) = delete;

    // Starts socat and waits (bounded) until both device links exist. After a stop it starts
    // a new pair under the same names, as a device plugged in again.
    bool start(int timeoutMs = 5000);
    // Ends socat: both pseudo-terminals go away, as an unplugged device.
    void stop();
    QString programEnd() const;
    QString deviceEnd() const;

private:
    QTemporaryDir m_dir;
    QProcess m_socat;
};
