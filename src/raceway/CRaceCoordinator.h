#pragma once

#include "CSerialLink.h"

template<typename T> class SharedInstance;

// The process's one serial connection to a RaceCoordinator board, shared by every
// RaceCoordinator interface. It writes commands to the board, cuts what the board sends into
// messages, notes the board's version and posts every other message as a raw event to its
// receiver. A board that has not sent its version some seconds after its port opened is
// reported as not answering.
class CRaceCoordinator : public CSerialLink
{
    Q_OBJECT

public:
    static constexpr qint32 BaudRate = 115200;
    static constexpr int VersionTimeoutMs = 5000;

    static CRaceCoordinator *getInstance();
    // The last release closes the port.
    static void releaseInstance();

    // True at once when already connected. DTR is switched off where the port has the line.
    bool connect();
    void connect(const QString &port);
    // Forgets the version: a board met again is sent the reset again.
    void disconnect() override;
    void reconnect();
    // Every byte goes to the wire as it stands. Dropped while not connected.
    void writeData(const QByteArray &command);
    bool isVersionReceived() const { return m_versionReceived; }
    void setVersionTimeout(int milliseconds) { m_versionTimer.setInterval(milliseconds); }

signals:
    // The board has sent its version: it has just started and knows nothing of what it was
    // told before.
    void boardStarted();

public slots:
    void processSerialData() override;

private:
    friend class SharedInstance<CRaceCoordinator>;
    CRaceCoordinator();
    ~CRaceCoordinator() override;

    void portOpened() override;
    void versionReceived();
    void reportSilence();

    bool m_versionReceived = false;
    QTimer m_versionTimer;
    bool m_silenceReported = false;
};
