#include "CRaceCoordinator.h"

#include "CRacewayIoEvent.h"
#include "DetailLog.h"
#include "RaceCoordinatorProtocol.h"
#include "SharedInstance.h"

#include <QDebug>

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
    QObject::connect(&m_versionTimer, &QTimer::timeout, this, &CRaceCoordinator::reportSilence);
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
    m_versionTimer.stop();
    m_silenceReported = false;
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
            if (postFrame(message.frame))
                qDebug() << "Data Received: " << message.frame;
            break;
        }
    }
    boundReceived("message");
}

void CRaceCoordinator::portOpened()
{
    m_versionTimer.start();
}

void CRaceCoordinator::versionReceived()
{
    m_versionReceived = true;
    m_versionTimer.stop();
    emit boardStarted();
    if (!m_silenceReported)
        return;
    m_silenceReported = false;
    qDebug() << "CRaceCoordinator: the board answers now";
    postLinkState(CDeviceLinkEvent::Back);
}

void CRaceCoordinator::reportSilence()
{
    m_silenceReported = true;
    qCWarning(detailLog) << "CRaceCoordinator: no version from the board within"
                         << m_versionTimer.interval() << "ms of opening the port";
    postLinkState(CDeviceLinkEvent::Silent);
}
