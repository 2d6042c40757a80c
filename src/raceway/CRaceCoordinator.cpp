#include "CRaceCoordinator.h"

#include "CRacewayIoEvent.h"
#include "DetailLog.h"
#include "RaceCoordinatorProtocol.h"
#include "SharedInstance.h"

#include <QDebug>

#include <utility>

namespace {
static_assert(RaceCoordinatorProtocol::MaxFrameLength < CRacewayIoEvent::TextSize,
    "a frame and its NUL fit the raw event's text");

SharedInstance<CRaceCoordinator> &sharedRaceCoordinator()
{
    static SharedInstance<CRaceCoordinator> instance;
    return instance;
}
} // namespace

CRaceCoordinator::CRaceCoordinator() : CSerialLink(BaudRate, false, "CRaceCoordinator")
{
    m_versionTimer.setSingleShot(true);
    m_versionTimer.setInterval(VersionTimeoutMs);
    QObject::connect(
        &m_versionTimer, &QTimer::timeout, this, &CRaceCoordinator::reportOverdueVersion);
    m_versionRequests.setInterval(VersionRequestIntervalMs);
    QObject::connect(&m_versionRequests, &QTimer::timeout, this, &CRaceCoordinator::requestVersion);
    m_resetFlagTimer.setSingleShot(true);
    m_resetFlagTimer.setInterval(ResetFlagTimeoutMs);
    QObject::connect(&m_resetFlagTimer, &QTimer::timeout, this, [this] {
        m_resetFlagExpected = false;
        m_versionAnswerDue = false;
    });
}

CRaceCoordinator::~CRaceCoordinator() = default;

CRaceCoordinator *CRaceCoordinator::getInstance()
{
    return sharedRaceCoordinator().acquire();
}

void CRaceCoordinator::releaseInstance()
{
    sharedRaceCoordinator().release();
}

bool CRaceCoordinator::connect()
{
    return openPort("serial->open() in CRaceCoordinator::connect() was successful");
}

void CRaceCoordinator::connect(const QString &port)
{
    qDebug() << "CRaceCoordinator::connect(port) called for " << port;
    setPortName(port);
    connect();
}

void CRaceCoordinator::disconnect()
{
    CSerialLink::disconnect();
    m_versionReceived = false;
    m_resetDue = true;
    m_versionOverdue = false;
    m_versionTimer.stop();
    m_versionRequests.stop();
    m_resetFlagTimer.stop();
    m_resetFlagExpected = false;
    m_versionRequested = false;
    m_versionAnswerDue = false;
    m_reported = Reported::Nothing;
}

void CRaceCoordinator::reconnect()
{
    qDebug() << "reconnect() was called";
    disconnect();
    connect();
}

void CRaceCoordinator::writeData(const QByteArray &command)
{
    writeBytes(command);
}

void CRaceCoordinator::resetBoard()
{
    writeData(RaceCoordinatorProtocol::resetCommand());
    if (!isConnected())
        return;
    m_resetDue = false;
    m_versionReceived = false;
    expectResetFlag();
    awaitVersion();
}

void CRaceCoordinator::restartBoardClock()
{
    writeData(RaceCoordinatorProtocol::timeCommand());
    if (isConnected())
        expectResetFlag();
}

void CRaceCoordinator::processSerialData()
{
    using RaceCoordinatorProtocol::Message;
    for (const Message &message : RaceCoordinatorProtocol::takeMessages(readReceived())) {
        switch (message.kind) {
        case Message::Unknown:
            qDebug() << "Unknown Data Received: " << message.text;
            break;
        case Message::Version:
            qDebug() << "Version received: " << message.frame;
            versionReceived();
            break;
        case Message::Frame:
            if (message.frameCut)
                qDebug() << "string size in CRaceCoordinator::processSerialData(void) longer "
                            "than 32 Bytes";
            heardFromBoard();
            timeReceived(message.frame);
            if (postFrame(message.frame))
                qDebug() << "Data Received: " << message.frame;
            break;
        }
    }
    boundReceived("message");
}

void CRaceCoordinator::portOpened()
{
    m_heardFromBoard = false;
    expectResetFlag();
    awaitVersion();
}

void CRaceCoordinator::portLost()
{
    m_resetDue = false;
}

void CRaceCoordinator::awaitVersion()
{
    m_versionOverdue = false;
    m_versionTimer.start();
    m_versionRequests.start();
}

void CRaceCoordinator::requestVersion()
{
    writeData(RaceCoordinatorProtocol::versionCommand());
    m_versionRequested = true;
}

// A board that announces itself as it starts sends the reset flag of its clock after its version:
// it is set up on the version alone. A request for the version that crossed it gets the version
// once more, which is no start; a start announced in the same moment has its flag follow.
void CRaceCoordinator::versionReceived()
{
    expectResetFlag();
    if (m_versionReceived && m_versionAnswerDue) {
        emit boardMayHaveRestarted();
        return;
    }
    m_versionAnswerDue = std::exchange(m_versionRequested, false);
    m_versionReceived = true;
    m_versionOverdue = false;
    m_versionTimer.stop();
    m_versionRequests.stop();
    emit boardStarted();
    const Reported reported = std::exchange(m_reported, Reported::Nothing);
    if (reported == Reported::NoVersion)
        qDebug() << "CRaceCoordinator: the board has sent its version after all";
    if (reported != Reported::Silence)
        return;
    qDebug() << "CRaceCoordinator: the board answers now";
    postLinkState(CDeviceLinkEvent::Back);
}

// A board reported as not answering that sends after all is no longer silent.
void CRaceCoordinator::heardFromBoard()
{
    m_heardFromBoard = true;
    if (m_reported != Reported::Silence)
        return;
    m_reported = Reported::NoVersion;
    qCWarning(detailLog) << "CRaceCoordinator: the board sends, but no version";
    postLinkState(CDeviceLinkEvent::NoVersion);
}

void CRaceCoordinator::expectResetFlag()
{
    m_resetFlagExpected = true;
    m_resetFlagTimer.start();
}

// A reset flag nothing explains: the board has restarted by itself. A board that announces
// itself has said so already; one that does not would otherwise never be told its pins and
// outputs again, and every lap after its restart would be lost. An explained flag may hide such
// a restart just as well (one that lost "T;", or came before the flag that answers it), and
// the board sets one flag for all its causes, so no flag ends the expectation.
void CRaceCoordinator::timeReceived(const QByteArray &frame)
{
    if (!RaceCoordinatorProtocol::carriesResetFlag(frame))
        return;
    if (m_resetFlagExpected) {
        emit boardMayHaveRestarted();
        return;
    }
    qCWarning(detailLog) << "CRaceCoordinator: the board has restarted by itself";
    emit boardStarted();
}

void CRaceCoordinator::reportOverdueVersion()
{
    m_versionOverdue = true;
    emit versionOverdue();
    if (m_heardFromBoard) {
        m_reported = Reported::NoVersion;
        qCWarning(detailLog) << "CRaceCoordinator: the board sends, but no version within"
                             << m_versionTimer.interval() << "ms; it is set up all the same";
        postLinkState(CDeviceLinkEvent::NoVersion);
        return;
    }
    m_reported = Reported::Silence;
    qCWarning(detailLog) << "CRaceCoordinator: no version from the board within"
                         << m_versionTimer.interval() << "ms, and nothing else";
    postLinkState(CDeviceLinkEvent::Silent);
}
