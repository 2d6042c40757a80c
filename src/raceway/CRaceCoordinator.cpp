#include "CRaceCoordinator.h"

#include "CRacewayIoEvent.h"
#include "RaceCoordinatorProtocol.h"
#include "SharedInstance.h"

#include <QDebug>

namespace {
static_assert(RaceCoordinatorProtocol::MaxFrameLength < CRacewayIoEvent::TextSize,
    "a frame and its NUL fit the raw event's text");

SharedInstance<CRaceCoordinator> &shared()
{
    static SharedInstance<CRaceCoordinator> instance;
    return instance;
}
} // namespace

CRaceCoordinator::CRaceCoordinator() : CSerialLink(BaudRate, false, "CRaceCoordinator") { }

CRaceCoordinator::~CRaceCoordinator() = default;

CRaceCoordinator *CRaceCoordinator::getInstance()
{
    return shared().acquire();
}

void CRaceCoordinator::releaseInstance()
{
    shared().release();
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
            m_versionReceived = true;
            qDebug() << "Version received: " << message.frame;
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
