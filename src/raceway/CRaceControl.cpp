/*
 * Owns the serial ports of the RaceControl boxes and drives the RaceControl library for them. A
 * readyRead runs serviceRaceControl, which feeds every received byte to the library.
 * dispatchLibraryEvents logs each decoded event and posts sensor events to the receiver. When a
 * box whose settings changed gets a DataReady event, sendToBox writes the library's bytes to it.
 * The settings setters go through changeSetting, which updates the box's record, hands it to the
 * library and marks the box pending.
 */
#include "CRaceControl.h"

#include "CRacewayIoEvent.h"
#include "DataTerminalReady.h"
#include "SharedInstance.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSerialPort>
#include <QTime>

namespace {
// Indexes into a box's settings record; these five are the only words ever changed, so the others
// keep their start values.
enum SettingsWord
{
    SensitivityWord = 2,
    DelayWord = 3,
    PostDelayWord = 4,
    Swap12Word = 5,
    Swap34Word = 6,
};
// Every box starts from this record.
constexpr std::array<quint16, CRaceControlLibrary::SettingsWords> kDefaultSettings {
    0, 0, 85, 25, 7, 0, 0, 1
};
// A value above its bound is dropped, not clamped: sensitivity 131 leaves the previous value in
// place.
constexpr quint16 kMaxSensitivity = 130;
constexpr quint16 kMaxDelay = 50;
constexpr quint16 kMaxPostDelay = 15;
constexpr quint64 kTicksPerSecond = 4800;

// These are function-local statics, so they exist on first use whatever the order of static
// initialization.
SharedInstance<CRaceControl> &sharedRaceControl()
{
    static SharedInstance<CRaceControl> instance;
    return instance;
}

CRaceControl::LibraryLoader &libraryLoader()
{
    static CRaceControl::LibraryLoader loader;
    return loader;
}

void debugLine(const QString &line)
{
    qDebug().noquote() << line;
}
} // namespace

// Port names start as noPort so connectConfiguredBoxes skips unset slots. A version other than
// RequiredVersion empties the library and marks it unusable, so later calls into it are skipped.
CRaceControl::CRaceControl()
{
    m_portNames.fill(noPort());
    loadLibrary();
    m_settings.fill(kDefaultSettings);
    m_settingsPending.fill(false);
    if (m_libraryUsable) {
        const quint16 version = m_library.initBoxes();
        debugLine(QStringLiteral("Library functions available"));
        if (version != CRaceControlLibrary::RequiredVersion) {
            m_library = CRaceControlLibrary();
            m_libraryUsable = false;
            debugLine(QStringLiteral("wrong version of jnutl.dll"));
        }
    }
}

CRaceControl::~CRaceControl()
{
    closeAllPorts();
}

CRaceControl *CRaceControl::getInstance()
{
    return sharedRaceControl().acquire();
}

void CRaceControl::releaseInstance()
{
    sharedRaceControl().release();
}

void CRaceControl::setLibraryLoader(const LibraryLoader &loader)
{
    libraryLoader() = loader;
}

void CRaceControl::setReceiver(QObject *receiver)
{
    m_receiver = receiver;
}

void CRaceControl::releaseReceiver(QObject *receiver)
{
    if (m_receiver == receiver)
        m_receiver = nullptr;
}

// The box number is the port's index in m_ports, so the first port that opens is box 0 whatever
// slot it was configured in. The library gets a pointer into m_settings, which lives as long as
// this object.
bool CRaceControl::ConnectRaceControl(const QString &port)
{
    if (!m_libraryUsable) {
        debugLine(QStringLiteral("CRaceControl::ConnectRaceControl: no RaceControl library; %1 "
                                 "is not opened")
                      .arg(port));
        return false;
    }
    if (m_ports.size() >= MaxBoxes)
        return false;
    auto *serial = new QSerialPort(port, this);
    serial->setBaudRate(BaudRate);
    serial->setDataBits(QSerialPort::Data8);
    serial->setStopBits(QSerialPort::OneStop);
    serial->setParity(QSerialPort::NoParity);
    serial->setFlowControl(QSerialPort::NoFlowControl);
    if (!serial->open(QIODevice::ReadWrite)) {
        delete serial;
        return false;
    }
    m_ports.append(serial);
    const int box = m_ports.size() - 1;
    // On refusal the port is already appended and keeps this number, but it has no connections of
    // its own; it is read only when another port's readyRead runs serviceRaceControl.
    if (m_library.openBox(quint32(box), m_settings[box].data()) != 0) {
        debugLine(QStringLiteral("openBox failed in ConnectRaceControl for %1").arg(port));
        return false;
    }
    debugLine(QStringLiteral("successfully executed ConnectRaceControl for %1").arg(port));
    connect(serial, &QSerialPort::readyRead, this, &CRaceControl::serviceRaceControl);
    connect(serial, &QSerialPort::bytesWritten, this, &CRaceControl::sendFinished);
    return true;
}

void CRaceControl::connectConfiguredBoxes()
{
    for (const QString &port : m_portNames) {
        if (port != noPort())
            ConnectRaceControl(port);
    }
}

void CRaceControl::closeAllPorts()
{
    while (!m_ports.isEmpty()) {
        QSerialPort *serial = m_ports.takeLast();
        serial->close();
        delete serial;
    }
    // After reopening, getLastActivation reports 0 until the next activation.
    m_lastActivation = 0;
}

void CRaceControl::setBoxPort(const QString &port, quint16 box)
{
    if (box < MaxBoxes)
        m_portNames[box] = port;
}

void CRaceControl::setBoxSensitivity(quint16 value, quint16 box)
{
    changeSetting(box, SensitivityWord, value, kMaxSensitivity);
}

void CRaceControl::setBoxDelay(quint16 value, quint16 box)
{
    changeSetting(box, DelayWord, value, kMaxDelay);
}

void CRaceControl::setBoxPostDelay(quint16 value, quint16 box)
{
    changeSetting(box, PostDelayWord, value, kMaxPostDelay);
}

void CRaceControl::setBoxSwapSensors12(bool swap, quint16 box)
{
    changeSetting(box, Swap12Word, swap ? 1 : 0, 1);
}

void CRaceControl::setBoxSwapSensors34(bool swap, quint16 box)
{
    changeSetting(box, Swap34Word, swap ? 1 : 0, 1);
}

// In 64 bits: ticks × 10 leaves 32 bits after about a day of box uptime.
quint32 CRaceControl::ticksToMs(quint32 ticks)
{
    // For example, 7200 ticks give 7200 × 1000 / 4800 = 1500 ms. The division truncates, so 1 tick
    // gives 0 ms.
    return static_cast<quint32>(quint64(ticks) * 1000 / kTicksPerSecond);
}

QString CRaceControl::formatTimeStamp(quint32 ticks)
{
    // For example, 17 280 000 ticks are 3 600 000 ms and read "01:00:00:000".
    return QTime(0, 0).addMSecs(static_cast<int>(ticksToMs(ticks))).toString("hh:mm:ss:zzz");
}

QString CRaceControl::sensorTypeText(quint16 word)
{
    // Bit 1 picks the type and bit 0 the side, so word 0x0206 is a left start/end sensor.
    return (word & 0x2) ? QStringLiteral("start/end") : QStringLiteral("intermediate");
}

QString CRaceControl::sensorSideText(quint16 word)
{
    return (word & 0x1) ? QStringLiteral("right") : QStringLiteral("left");
}

void CRaceControl::serviceRaceControl()
{
    // The slot does not look at its sender, so any readyRead reads every port; the loop index is
    // the box number given to the library.
    for (int box = 0; box < m_ports.size(); ++box) {
        const QByteArray received = m_ports.at(box)->readAll();
        // Without a library the bytes mean nothing; they are dropped.
        if (!m_libraryUsable)
            continue;
        for (char byte : received) {
            const quint16 status = m_library.rxData(quint32(box), quint8(byte));
            if (status == 0)
                continue;
            if (status != CRaceControlLibrary::EventReady) {
                logLibraryError(box, status);
                continue;
            }
            CRaceControlLibrary::EventRecord event;
            // One getEvent follows each EventReady; a failed fetch is logged and the next byte is
            // fed.
            const quint16 result = m_library.getEvent(&event);
            if (result == 0)
                dispatchLibraryEvents(box, static_cast<quint16>(event.word), event.ticks);
            else
                logLibraryError(box, result);
        }
    }
}

void CRaceControl::sendFinished(qint64 bytes)
{
    // A sender that is not one of the ports, or no longer is, is ignored.
    auto *serial = qobject_cast<QSerialPort *>(sender());
    const int box = m_ports.indexOf(serial);
    if (box < 0)
        return;
    switchDataTerminalReady(*serial, true, "CRaceControl::sendFinished");
    qDebug() << bytes << "bytes sent to box" << box;
}

void CRaceControl::loadLibrary()
{
    // A loader set through setLibraryLoader replaces the platform loader for every instance
    // created afterwards.
    const LibraryLoader &loader = libraryLoader();
    const std::optional<CRaceControlLibrary> library
        = loader ? loader() : loadRaceControlLibrary();
    if (!library) {
        debugLine(QStringLiteral("jnutl.dll loading failed"));
        return;
    }
    m_library = *library;
    debugLine(QStringLiteral("jnutl.dll loaded successfully"));
    // An entry point it lacks leaves it unused: calling into it would fail hard.
    m_libraryUsable = m_library.isComplete();
}

void CRaceControl::changeSetting(quint16 box, int word, quint16 value, quint16 maximum)
{
    // Without a usable library the value is only stored, and it reaches the box through
    // ConnectRaceControl's openBox.
    if (box >= MaxBoxes || value > maximum)
        return;
    m_settings[box][word] = value;
    if (!m_libraryUsable)
        return;
    // The whole record is handed over again and the result is ignored. The pending flag makes the
    // next DataReady from this port send the library's bytes.
    m_library.openBox(box, m_settings[box].data());
    m_settingsPending[box] = true;
}

// box is the index of the port the bytes came from, used for the pending flag and for sending.
// reportedBox comes from the word and is only logged. For example, word 0x0206 is kind 2
// (SensorActivated) with reported box (0x06 >> 2) & 0x3F = 1.
void CRaceControl::dispatchLibraryEvents(int box, quint16 word, quint32 ticks)
{
    const int reportedBox = eventBox(word);
    switch (eventKind(word)) {
    case SensorActivated:
    case SensorDeactivated:
        debugLine(QStringLiteral("%1 Sensor %2 of Box %3 %4 at %5")
                      .arg(sensorSideText(word), sensorTypeText(word))
                      .arg(reportedBox)
                      .arg(eventKind(word) == SensorActivated ? QStringLiteral("activated")
                                                              : QStringLiteral("deactivated"),
                          formatTimeStamp(ticks)));
        if (eventKind(word) == SensorActivated)
            m_lastActivation = word;
        postIoEvent(word, ticks);
        break;
    case BoxFound:
        debugLine(QStringLiteral("Box %1 found").arg(reportedBox));
        break;
    case BoxLost:
        debugLine(QStringLiteral("Box %1 lost").arg(reportedBox));
        break;
    case DataReady:
        // The flag clears only after a send, so one or more changes give exactly one send.
        if (!m_settingsPending[box])
            break;
        sendToBox(box);
        debugLine(QStringLiteral("data to be transferred to Box %1").arg(reportedBox));
        m_settingsPending[box] = false;
        break;
    default:
        debugLine(QStringLiteral("Invalid event!"));
        break;
    }
}

void CRaceControl::sendToBox(int box)
{
    if (box >= m_ports.size()) {
        debugLine(QStringLiteral("send attempt to unknown box number %1").arg(box));
        return;
    }
    QSerialPort *serial = m_ports.at(box);
    switchDataTerminalReady(*serial, false, "CRaceControl::sendToBox");
    QByteArray data;
    // Only the low 8 bits of each answer are sent.
    for (quint16 next = m_library.getTxDat(quint32(box));
         next != CRaceControlLibrary::NothingToSend; next = m_library.getTxDat(quint32(box))) {
        data.append(static_cast<char>(next & 0xFF));
        if (data.size() == MaxBytesPerSend) {
            debugLine(QStringLiteral("CRaceControl::sendToBox: the library offers more than %1 "
                                     "bytes for box %2; the rest is not sent")
                          .arg(MaxBytesPerSend)
                          .arg(box));
            break;
        }
    }
    serial->write(data);
    serial->flush();
    debugLine(QStringLiteral("%1 bytes of data send to box %2: %3")
                  .arg(data.size())
                  .arg(box)
                  .arg(QString::fromLatin1(data.toHex())));
}

void CRaceControl::postIoEvent(quint16 word, quint32 ticks)
{
    // The QPointer reads null once the receiver is deleted.
    if (!m_receiver)
        return;
    auto *event = new CRacewayIoEvent;
    event->raw = word;
    // The interface reads the ticks back from the time field's bits.
    event->time = static_cast<int>(ticks);
    QCoreApplication::postEvent(m_receiver, event);
}

void CRaceControl::logLibraryError(int box, quint16 code) const
{
    // The box is logged one-based here, unlike the box number taken from the word.
    debugLine(QStringLiteral("Library threw error %1 for Box %2").arg(code).arg(box + 1));
}
