/*
 * Gives the process one shared serial link to the AT2560 box. A function-local SharedInstance
 * hands the object out by reference count. The connect methods open the stored port through the
 * serial base class. processSerialData splits what arrived into protocol lines: each framed line
 * is posted as a raw event, and the version number is kept from other lines.
 */
#include "CLtAt2560.h"

#include "CRacewayIoEvent.h"
#include "LtAt2560Protocol.h"
#include "SharedInstance.h"

#include <QDebug>

namespace {
// Strict less-than keeps one byte free for the terminating NUL, so even a frame of the maximum
// length fits the event's fixed text.
static_assert(LtAt2560Protocol::MaxFrameLength < CRacewayIoEvent::TextSize,
    "a frame and its NUL fit the raw event's text");

// Built on first call, so the shared slot exists before any interface takes a reference, whatever
// order statics are built in.
SharedInstance<CLtAt2560> &sharedLtAt2560()
{
    static SharedInstance<CLtAt2560> instance;
    return instance;
}
} // namespace

CLtAt2560::CLtAt2560() : CSerialLink(BaudRate, true, "CLtAt2560") { }

CLtAt2560::~CLtAt2560() = default;

CLtAt2560 *CLtAt2560::getInstance()
{
    return sharedLtAt2560().acquire();
}

void CLtAt2560::releaseInstance()
{
    sharedLtAt2560().release();
}

bool CLtAt2560::connect()
{
    return openPort("serial->open() in connect() was successful");
}

bool CLtAt2560::reconnect()
{
    // Disconnecting first makes connect actually reopen the port rather than return at once on one
    // already open.
    disconnect();
    return connect();
}

bool CLtAt2560::connectToPort(const QString &name)
{
    qDebug() << "connect(port) called for " << name;
    setPortName(name);
    return connect();
}

void CLtAt2560::write(const QByteArray &command)
{
    writeBytes(command);
}

void CLtAt2560::processSerialData()
{
    const QList<LtAt2560Protocol::Line> lines = LtAt2560Protocol::takeLines(readReceived());
    for (const LtAt2560Protocol::Line &line : lines) {
        if (!line.frame.isEmpty()) {
            // A cut frame is only logged; its remaining part is still posted.
            if (line.frameCut)
                qDebug() << "string size in CLtAt2560::processSerialData(void)";
            postFrame(line.frame);
            continue;
        }
        qDebug() << "Data Received: " << line.text;
        // Only lines carrying a version change m_version, so the last version seen is kept across
        // other traffic.
        if (line.version)
            m_version = *line.version;
    }
    boundReceived("line");
}
