#pragma once

#include "CSerialLink.h"

template<typename T> class SharedInstance;

// The process's one serial connection to a RaceCoordinator board, shared by every
// RaceCoordinator interface. It writes commands to the board, cuts what the board sends into
// messages, notes the board's version and posts every other message as a raw event to its
// receiver.
//
// A board announces its version when it has (re)started, but not every board does, and what
// it says while its port is closed is lost: while the version is awaited, the board is asked
// for it. A board whose version has not come some seconds after its port opened (or after its
// reset) is reported: as not answering when it has sent nothing at all, else as sending no
// version. A board may also restart by itself (a brown-out, its watchdog) while its port stays
// open, and then need not say so with a version: its clock, started again, does. Its clock also
// starts again at the program's own "T;", and a board that starts sets the same reset flag, once
// for both when they meet: a flag is news only when nothing the program did or heard explains
// it, and one that is explained may still hide a restart.
class CRaceCoordinator : public CSerialLink
{
    Q_OBJECT

public:
    static constexpr qint32 BaudRate = 115200;
    static constexpr int VersionRequestIntervalMs = 2000;
    static constexpr int VersionTimeoutMs = 5000;
    // How long after a reset, a newly opened port, the version or "T;" a reset flag is taken as
    // their answer: a restart may take as long as the version may, and a running board sends
    // time messages far more often. A start and "T;" may be answered by one flag or by two.
    static constexpr int ResetFlagTimeoutMs = VersionTimeoutMs;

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
    // "RESET;": the board starts again and knows nothing of what it was told; its version is
    // awaited anew.
    void resetBoard();
    // "T;": the board's clock starts again at 0, which the reset flag of a time message after
    // it says.
    void restartBoardClock();
    bool isVersionReceived() const { return m_versionReceived; }
    // The board on the open port has neither been reset nor sent its version. A port that is
    // back after its device went away is not: the board there has started again by itself
    // (a native-USB board drops its port as it restarts, and a reset then would never end).
    bool isResetDue() const { return isConnected() && !m_versionReceived && m_resetDue; }
    // The version has not come within the timeout.
    bool isVersionOverdue() const { return m_versionOverdue; }
    // The board has sent its version, or it is overdue: it is no longer held by a restart the
    // program asked for, and what it is told is kept.
    bool takesSetUp() const { return m_versionReceived || m_versionOverdue; }
    void setVersionTimeout(int milliseconds) { m_versionTimer.setInterval(milliseconds); }
    void setVersionRequestInterval(int milliseconds)
    {
        m_versionRequests.setInterval(milliseconds);
    }
    void setResetFlagTimeout(int milliseconds) { m_resetFlagTimer.setInterval(milliseconds); }

signals:
    // The board has sent its version (it has just started, or answered the request), or its
    // clock has started again without the program asking: either way it may know nothing of
    // what it was told before.
    void boardStarted();
    // The version has not come in time: what waits for it is sent all the same.
    void versionOverdue();
    // A reset flag that answers what the program did or heard has come, or a version that
    // answers a request which crossed the one before. The board may have restarted by itself
    // meanwhile all the same, which would have said the same: what it knows of the run is to be
    // told again, without a new "T;" that would only set another flag.
    void boardMayHaveRestarted();

public slots:
    void processSerialData() override;

private:
    friend class SharedInstance<CRaceCoordinator>;
    CRaceCoordinator();
    ~CRaceCoordinator() override;

    enum class Reported
    {
        Nothing,
        Silence,
        NoVersion,
    };

    void portOpened() override;
    void portLost() override;
    void awaitVersion();
    void requestVersion();
    void versionReceived();
    void heardFromBoard();
    void expectResetFlag();
    void timeReceived(const QByteArray &frame);
    void reportOverdueVersion();

    bool m_versionReceived = false;
    bool m_resetDue = true;
    bool m_versionOverdue = false;
    // Some message other than the version has come since the port opened.
    bool m_heardFromBoard = false;
    // The board was reset, its port has just opened (the board may have started again
    // meanwhile), it has sent its version (as it does when it starts) or been sent "T;": a
    // reset flag is no news until the timer runs out. Every flag until then is, however many
    // come: the flag of a start and the answer to "T;" come as one or as two, as the bytes are
    // timed.
    bool m_resetFlagExpected = false;
    // The board has been asked for its version since the last one came.
    bool m_versionRequested = false;
    // Until the flag's timer runs out: the version came while the board had been asked for it,
    // and a request may have crossed it, which the board answers with its version once more.
    bool m_versionAnswerDue = false;
    Reported m_reported = Reported::Nothing;
    QTimer m_versionTimer;
    QTimer m_versionRequests;
    QTimer m_resetFlagTimer;
};
