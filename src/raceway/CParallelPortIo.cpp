/*
 * Implements the parallel-port interface on the shared CParallelPortAccess and a CPortThread that
 * polls and posts raw events back, which processIoEvent turns into drive-through events. Each
 * interface keeps its own address and offsets. It pushes them through its thread right before it
 * reads, writes, scans or starts, so only the interface in use decides where the shared port
 * points. The configuration holds the type, input patterns, output pins and the three addresses,
 * read in the current or the old layout.
 */
#include "CParallelPortIo.h"

#include "CParallelPortAccess.h"
#include "CPortThread.h"

#include <QDebug>

CParallelPortIo::CParallelPortIo()
    : CParallelPortIo(CParallelPortAccess::DefaultBaseAddress,
        CParallelPortAccess::DefaultInputOffset, CParallelPortAccess::DefaultOutputOffset)
{
    // Only this constructor gives sensor 0 the idle word as its pattern; the other two leave
    // patterns untouched.
    setInputPattern(0, CParallelPortAccess::IdleInputWord);
}

CParallelPortIo::CParallelPortIo(int address, int inputOffset, int outputOffset)
    : m_access(CParallelPortAccess::instance())
{
    setType(ParallelPortType);
    setAddress(address);
    setInputOffset(inputOffset);
    setOutputOffset(outputOffset);
    createThread();
    logBanner();
}

CParallelPortIo::CParallelPortIo(const QByteArray &settings)
    : m_access(CParallelPortAccess::instance())
{
    setType(ParallelPortType);
    // The thread exists before setConfig runs and before any later applyAddressing, which go
    // through it.
    createThread();
    setConfig(settings);
    logBanner();
}

CParallelPortIo::~CParallelPortIo()
{
    // The thread loses its receiver and is stopped before this interface's port reference goes
    // back.
    CPollingThread::stopAndDelete(m_thread, "CParallelPortIo::~CParallelPortIo");
    CParallelPortAccess::release();
}

QBitArray CParallelPortIo::getInputs()
{
    applyAddressing();
    // A negative, sign-extended input turns into a word with its high bits set.
    return decodeSensors(static_cast<quint32>(m_access->readInput()));
}

void CParallelPortIo::setOutput(int output, bool on)
{
    // The whole output word is written, so every output bit is refreshed, not only this one.
    updateOutputWord(output, on);
    applyAddressing();
    m_access->writeOutput(static_cast<int>(getOutputWord()));
}

quint32 CParallelPortIo::scanInput(int sensor)
{
    applyAddressing();
    // The current input word becomes this sensor's pattern and is returned, so the sensor must be
    // active while it is scanned.
    return setInputPattern(sensor, static_cast<quint32>(m_access->readInput()));
}

bool CParallelPortIo::canScanInput()
{
    // This interface already holds a reference, so the check opens nothing new and the port stays
    // open afterwards.
    return CParallelPortAccess::isPortAvailable();
}

void CParallelPortIo::start()
{
    // Addresses go to the thread before it starts, so its first poll reads this interface's port.
    applyAddressing();
    m_thread->startPolling();
}

void CParallelPortIo::stop()
{
    m_thread->stop();
}

bool CParallelPortIo::isRunning()
{
    return m_thread->isRunning();
}

void CParallelPortIo::setConfig(const QByteArray &config)
{
    QDataStream stream(config);
    readTypeFromStream(stream);
    // Both layouts read the three addresses at the same point, after the patterns and pins.
    if (isCurrentConfigFormat(config)) {
        readInputPatternsFromStream(stream);
        readOutputPinsFromStream(stream);
        stream >> m_address >> m_inputOffset >> m_outputOffset;
        readEndMarkerFromStream(stream);
    } else {
        readOldInputPatterns(stream);
        readOldOutputPins(stream);
        stream >> m_address >> m_inputOffset >> m_outputOffset;
        readOldRemainingPatterns(stream);
    }
    qDebug() << "********* CParallelPortIo::setConfig *********";
    logBanner();
}

QByteArray CParallelPortIo::getConfig()
{
    QByteArray config;
    QDataStream stream(&config, QIODevice::WriteOnly);
    writeTypeToStream(stream);
    writeInputPatternsToStream(stream);
    writeOutputPinsToStream(stream);
    // The qint32 casts fix the width of each value in the stream.
    stream << static_cast<qint32>(m_address) << static_cast<qint32>(m_inputOffset)
           << static_cast<qint32>(m_outputOffset);
    writeEndMarkerToStream(stream);
    return config;
}

void CParallelPortIo::processIoEvent(QEvent *event)
{
    postRawEventAsDriveThrough(event);
}

void CParallelPortIo::setAddress(int address)
{
    m_address = address;
}

void CParallelPortIo::setInputOffset(int offset)
{
    m_inputOffset = offset;
}

void CParallelPortIo::setOutputOffset(int offset)
{
    m_outputOffset = offset;
}

void CParallelPortIo::createThread()
{
    m_thread = new CPortThread;
    m_thread->setReceiver(this);
}

// The port access is shared, so the interface that uses the port sets the addresses right
// before it does. Merely building or configuring one (every new raceway builds a default
// interface to read its configuration) must not move a running race to another port.
void CParallelPortIo::applyAddressing()
{
    // Also called before every read and write, so changes made by set-up take effect only when the
    // port is used.
    m_thread->setBaseAddress(m_address);
    m_thread->setInputOffset(m_inputOffset);
    m_thread->setOutputOffset(m_outputOffset);
}

void CParallelPortIo::logBanner() const
{
    qDebug() << "*********** parallel port ******************";
    qDebug() << "Address:" << m_address;
    qDebug() << "Port offset:" << m_inputOffset;
    qDebug() << "Port offset output:" << m_outputOffset;
    qDebug() << "********************************************";
}
