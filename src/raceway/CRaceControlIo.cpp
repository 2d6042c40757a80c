/*
 * Presents the boxes as a raceway interface on top of the shared CRaceControl link, and becomes
 * the link's receiver at construction. Raw events from the link arrive in processIoEvent and leave
 * as CDriveThroughEvents carrying the lanes fed by that box sensor and a time in milliseconds. Box
 * settings are kept here and written to and read from the stored configuration. They are passed to
 * the link on each change and after every setConfig. scanInput learns sensor patterns from the
 * link's last activation.
 */
#include "CRaceControlIo.h"

#include "CRaceControl.h"
#include "CRacewayIoEvent.h"

#include <QDebug>

namespace {
constexpr quint32 kNoRaceControlPin = 0xFFFFFFFF;

bool isBox(quint16 box)
{
    return box < CRaceControlIo::NumberOfBoxes;
}

// Words are stored as signed 16 bits and read back bit for bit, so a stored -25536 reads as 40000.
void readWord(QDataStream &stream, quint16 &word)
{
    qint16 stored = 0;
    stream >> stored;
    word = static_cast<quint16>(stored);
}
} // namespace

CRaceControlIo::CRaceControlIo() : m_link(CRaceControl::getInstance())
{
    setType(RaceControlType);
    // A later interface replaces this one as the receiver.
    m_link->setReceiver(this);
    fillTables(kNoRaceControlPin);
    // Only the defaults are logged; the delegating constructor does not log what setConfig loads.
    dumpSettings();
}

CRaceControlIo::CRaceControlIo(const QByteArray &settings) : CRaceControlIo()
{
    setConfig(settings);
}

CRaceControlIo::~CRaceControlIo()
{
    // releaseReceiver leaves the link alone if another interface has taken it over.
    // releaseInstance comes last because the last release closes every box port.
    m_link->releaseReceiver(this);
    CRaceControl::releaseInstance();
}

QBitArray CRaceControlIo::getInputs()
{
    return clearSensors();
}

void CRaceControlIo::setOutput(int, bool) { }

quint32 CRaceControlIo::scanInput(int sensor)
{
    // With no activation since the ports were last closed, the pattern set is 0.
    return setInputPattern(sensor, m_link->getLastActivation());
}

bool CRaceControlIo::canScanInput()
{
    return m_link->hasBoxPorts();
}

void CRaceControlIo::start()
{
    // start does not open ports; without an open one the interface stays stopped.
    if (m_link->hasBoxPorts())
        m_running = true;
}

void CRaceControlIo::stop()
{
    m_running = false;
}

bool CRaceControlIo::isRunning()
{
    return m_running;
}

void CRaceControlIo::setConfig(const QByteArray &config)
{
    // The first reader must keep the field order that getConfig writes.
    readConfigWithFields(
        config,
        [this](QDataStream &stream) {
            for (BoxSettings &box : m_boxes) {
                readWord(stream, box.sensitivity);
                readWord(stream, box.delay);
                readWord(stream, box.postDelay);
                stream >> box.swapSensors12 >> box.swapSensors34 >> box.port;
            }
        },
        // The old layout has no swaps; they keep their values.
        [this](QDataStream &stream) {
            for (BoxSettings &box : m_boxes) {
                readWord(stream, box.sensitivity);
                readWord(stream, box.delay);
                readWord(stream, box.postDelay);
                stream >> box.port;
            }
        });
    // The link is shared, so this replaces whatever another RaceControl interface passed before.
    passBoxesToLink();
}

QByteArray CRaceControlIo::getConfig()
{
    // Per box: sensitivity, delay and post delay as qint16, then the two swaps, then the port
    // name.
    return configWithFields([this](QDataStream &stream) {
        for (const BoxSettings &box : m_boxes) {
            stream << static_cast<qint16>(box.sensitivity) << static_cast<qint16>(box.delay)
                   << static_cast<qint16>(box.postDelay) << box.swapSensors12
                   << box.swapSensors34 << box.port;
        }
    });
}

void CRaceControlIo::connectDevice()
{
    // Closing first renumbers the boxes from 0, in the order the stored names open, for every
    // interface sharing the link.
    m_link->closeAllPorts();
    m_link->connectConfiguredBoxes();
}

void CRaceControlIo::processIoEvent(QEvent *event)
{
    if (event->type() != CRacewayIoEvent::EventType)
        return;
    const auto *boxEvent = static_cast<CRacewayIoEvent *>(event);
    auto *driveThrough = new CDriveThroughEvent;
    driveThrough->sensors = lanesForSensorCode(boxEvent->raw);
    // The time field carries library ticks, so 4800 ticks become a time stamp of 1000 ms.
    driveThrough->timeStamp
        = static_cast<int>(CRaceControl::ticksToMs(static_cast<quint32>(boxEvent->time)));
    postToReceiver(driveThrough);
}

template<typename Value, typename LinkSetter>
void CRaceControlIo::setBoxField(
    quint16 box, Value BoxSettings::*field, const Value &value, LinkSetter linkSetter)
{
    if (!isBox(box))
        return;
    // The value is stored before the link checks its range, so a setting of 200 for sensitivity
    // reads back as 200 while the link keeps its old value.
    m_boxes[box].*field = value;
    (m_link->*linkSetter)(value, box);
}

template<typename Value>
Value CRaceControlIo::boxField(quint16 box, Value BoxSettings::*field) const
{
    return isBox(box) ? m_boxes[box].*field : Value();
}

void CRaceControlIo::setBoxPort(const QString &port, quint16 box)
{
    setBoxField(box, &BoxSettings::port, port, &CRaceControl::setBoxPort);
}

QString CRaceControlIo::getBoxPort(quint16 box) const
{
    return boxField(box, &BoxSettings::port);
}

void CRaceControlIo::setBoxSensitivity(quint16 value, quint16 box)
{
    setBoxField(box, &BoxSettings::sensitivity, value, &CRaceControl::setBoxSensitivity);
}

quint16 CRaceControlIo::getBoxSensitivity(quint16 box) const
{
    return boxField(box, &BoxSettings::sensitivity);
}

void CRaceControlIo::setBoxDelay(quint16 value, quint16 box)
{
    setBoxField(box, &BoxSettings::delay, value, &CRaceControl::setBoxDelay);
}

quint16 CRaceControlIo::getBoxDelay(quint16 box) const
{
    return boxField(box, &BoxSettings::delay);
}

void CRaceControlIo::setBoxPostDelay(quint16 value, quint16 box)
{
    setBoxField(box, &BoxSettings::postDelay, value, &CRaceControl::setBoxPostDelay);
}

quint16 CRaceControlIo::getBoxPostDelay(quint16 box) const
{
    return boxField(box, &BoxSettings::postDelay);
}

void CRaceControlIo::setBoxSwapSensors12(bool swap, quint16 box)
{
    setBoxField(box, &BoxSettings::swapSensors12, swap, &CRaceControl::setBoxSwapSensors12);
}

bool CRaceControlIo::getBoxSwapSensors12(quint16 box) const
{
    return boxField(box, &BoxSettings::swapSensors12);
}

void CRaceControlIo::setBoxSwapSensors34(bool swap, quint16 box)
{
    setBoxField(box, &BoxSettings::swapSensors34, swap, &CRaceControl::setBoxSwapSensors34);
}

bool CRaceControlIo::getBoxSwapSensors34(quint16 box) const
{
    return boxField(box, &BoxSettings::swapSensors34);
}

QBitArray CRaceControlIo::lanesForSensorCode(quint32 code)
{
    return setSensors(sensorsWithPattern(code));
}

void CRaceControlIo::passBoxesToLink()
{
    // Every box is passed, including those with no port, and each accepted setting makes the link
    // call openBox when its library is usable.
    for (quint16 box = 0; box < NumberOfBoxes; ++box) {
        const BoxSettings &settings = m_boxes[box];
        m_link->setBoxSensitivity(settings.sensitivity, box);
        m_link->setBoxDelay(settings.delay, box);
        m_link->setBoxPostDelay(settings.postDelay, box);
        m_link->setBoxPort(settings.port, box);
        m_link->setBoxSwapSensors12(settings.swapSensors12, box);
        m_link->setBoxSwapSensors34(settings.swapSensors34, box);
    }
}

void CRaceControlIo::dumpSettings() const
{
    qDebug() << "*********** RaceControl ******************";
    for (int box = 0; box < NumberOfBoxes; ++box) {
        const BoxSettings &settings = m_boxes[box];
        qDebug() << "Box" << box << "sensitivity:" << settings.sensitivity;
        qDebug() << "Box" << box << "delay:" << settings.delay;
        qDebug() << "Box" << box << "post delay:" << settings.postDelay;
        qDebug() << "Box" << box << "swap sensors 1 and 2:" << settings.swapSensors12;
        qDebug() << "Box" << box << "swap sensors 3 and 4:" << settings.swapSensors34;
        qDebug() << "Box" << box << "COM Port:" << settings.port;
    }
    qDebug() << "********************************************";
}
