/*
 * Adapts the shared Control Unit polling thread to the raceway interface. The constructor
 * registers this object as the thread's receiver, and the thread's answers come back through
 * processIoEvent. There they are decoded into drive-through events or status events for the race
 * logic. Start, stop, pause and resume are passed on to the thread. The port name is kept here and
 * handed to the thread whenever the configuration is set.
 */
#include "CCarreraCuIo.h"

#include "CCarreraCuAnswer.h"
#include "CCarreraCuEvent.h"
#include "CCarreraCuStatusEvent.h"
#include "CCarreraCuThread.h"

#include <QDebug>

#include <algorithm>

namespace {
// All bits set; given to every sensor pattern and every output pin below.
constexpr quint32 kNothing = 0xFFFFFFFF;
} // namespace

// The shared thread is acquired here and released in the destructor, so each interface holds one
// reference to it.
CCarreraCuIo::CCarreraCuIo() : m_thread(CCarreraCuThread::getInstance())
{
    setType(CarreraCuType);
    m_thread->setReceiver(this);
    for (int i = 0; i < NumberOfSensors; ++i)
        setInputPattern(i, kNothing);
    for (int i = 0; i < NumberOfOutputs; ++i)
        setOutputPin(i, kNothing, false);
    logBanner();
}

CCarreraCuIo::CCarreraCuIo(const QByteArray &settings) : CCarreraCuIo()
{
    setConfig(settings);
}

CCarreraCuIo::~CCarreraCuIo()
{
    m_thread->releaseReceiver(this);
    // The receiver is detached before the release, because the last release stops and deletes the
    // thread.
    CCarreraCuThread::releaseInstance();
}

QBitArray CCarreraCuIo::getInputs()
{
    return clearSensors();
}

void CCarreraCuIo::setOutput(int, bool) { }

quint32 CCarreraCuIo::scanInput(int)
{
    return 0;
}

void CCarreraCuIo::start()
{
    if (m_thread->startRun())
        qDebug() << "Carrera CU thread started";
}

void CCarreraCuIo::stop()
{
    m_thread->stop();
    qDebug() << "Carrera CU thread stopped";
}

bool CCarreraCuIo::isRunning()
{
    return m_thread->isRunning();
}

void CCarreraCuIo::setConfig(const QByteArray &config)
{
    // readConfigWithPortName fills m_portName from the settings, and the thread then gets that
    // name for its next run.
    readConfigWithPortName(config, m_portName);
    m_thread->setPortName(m_portName);
}

QByteArray CCarreraCuIo::getConfig()
{
    return configWithPortName(m_portName);
}

void CCarreraCuIo::processIoEvent(QEvent *event)
{
    if (event->type() != CCarreraCuEvent::EventType)
        return;
    const CCarreraCuAnswer answer
        = CCarreraCuAnswer::decode(static_cast<CCarreraCuEvent *>(event)->text);
    // A pass sets only the answer's sensor bit, so sensor 2 gives an array with bit 2 alone set;
    // the time stamp comes from the unit's clock, not the host's.
    if (answer.kind == CCarreraCuAnswer::ControllerPass) {
        auto *driveThrough = new CDriveThroughEvent;
        QBitArray sensors(NumberOfSensors);
        sensors.setBit(answer.sensor);
        driveThrough->sensors = setSensors(sensors);
        driveThrough->timeStamp = stampOfDeviceTime(answer.time);
        postToReceiver(driveThrough);
    } else if (answer.kind == CCarreraCuAnswer::Status) {
        auto *status = new CCarreraCuStatusEvent;
        // Copies answer.fuel element by element into the event's array of six controller levels.
        std::copy(answer.fuel.cbegin(), answer.fuel.cend(), status->fuel);
        status->light = answer.light;
        postToReceiver(status);
    }
}

void CCarreraCuIo::setPortName(const QString &portName)
{
    m_portName = portName;
}

void CCarreraCuIo::sendPause()
{
    // Outside a run the pause is dropped, not kept for the next start.
    if (m_thread->isRunning())
        m_thread->queuePause();
}

void CCarreraCuIo::sendResume()
{
    if (m_thread->isRunning())
        m_thread->queueResume();
}

void CCarreraCuIo::logBanner() const
{
    qDebug() << "*********** Carrera Control Unit ***********";
    qDebug() << "COM Port:" << m_portName;
    qDebug() << "********************************************";
}
