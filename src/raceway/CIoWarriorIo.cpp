#include "CIoWarriorIo.h"

#include "CDeviceLinkEvent.h"
#include "CIoWarriorDevice.h"
#include "CIoWarriorOutputThread.h"
#include "CIoWarriorThread.h"
#include "DetailLog.h"
#include "IoWarriorReports.h"

#include <QDebug>

namespace {
constexpr quint32 kNone = 0xFFFFFFFF;
} // namespace

CIoWarriorIo::CIoWarriorIo()
    : m_device(CIoWarriorDevice::acquire()), m_thread(new CIoWarriorThread),
      m_outputThread(new CIoWarriorOutputThread)
{
    setType(IoWarriorReports::interfaceTypeForPins(m_device->pinCount()));
    m_thread->setReceiver(this);
    // Every pin high: no sensor captured, no pin driven, the board's pins left as inputs.
    fillTables(kNone);
    connect(m_thread, &QThread::finished, this, &CIoWarriorIo::runEnded);
    // A word may have come just as the thread found none waiting.
    connect(m_outputThread, &QThread::finished, this, &CIoWarriorIo::writeBetweenRuns);
    logBanner();
    // A board opened for this interface waits for its first report.
    writeBetweenRuns();
}

CIoWarriorIo::CIoWarriorIo(int type) : CIoWarriorIo()
{
    setType(type);
}

CIoWarriorIo::CIoWarriorIo(const QByteArray &settings) : CIoWarriorIo()
{
    setConfig(settings);
}

CIoWarriorIo::~CIoWarriorIo()
{
    CPollingThread::stopAndRelease(m_outputThread);
    CPollingThread::stopAndRelease(m_thread);
    CIoWarriorDevice::release();
}

QBitArray CIoWarriorIo::getInputs()
{
    return decodeSensors(m_device->read());
}

void CIoWarriorIo::setOutput(int output, bool on)
{
    updateOutputWord(output, on);
    const quint32 mask = getOutputMask(output);
    if (m_thread->isRunning() && m_thread->queueOutput(getOutputWord(), mask == kNone ? 0 : mask))
        return;
    // Not written here: the window never waits for the board.
    m_device->setOutputWord(getOutputWord());
    writeBetweenRuns();
}

quint32 CIoWarriorIo::scanInput(int sensor)
{
    return setInputPattern(sensor, m_device->read());
}

bool CIoWarriorIo::canScanInput()
{
    return m_device->isReadable();
}

void CIoWarriorIo::start()
{
    // The run writes a word that waits itself.
    m_outputThread->stop();
    // A run stopped while the board holds it in a request ends once the request times out: the
    // window does not wait for it, and the new run begins then.
    if (m_thread->isRunning() && !m_thread->isPolling()) {
        m_startWhenRunEnds = true;
        return;
    }
    m_thread->startPolling();
}

void CIoWarriorIo::stop()
{
    m_startWhenRunEnds = false;
    m_thread->stop();
}

bool CIoWarriorIo::isRunning()
{
    return m_thread->isPolling() || m_startWhenRunEnds;
}

void CIoWarriorIo::setConfig(const QByteArray &config)
{
    const FamilyFields none = [](QDataStream &) {};
    readConfigWithFields(config, none, none);
}

QByteArray CIoWarriorIo::getConfig()
{
    return configWithFields([](QDataStream &) {});
}

void CIoWarriorIo::connectDevice()
{
    if (m_device->isUnsupported()) {
        showLater(unsupportedBoardText(m_device->productId()));
    } else if (!m_device->isOpen()) {
        qCWarning(detailLog)
            << "CIoWarriorIo: no IO-Warrior board found; it is looked for while a race "
               "runs";
        showLater(tr("Kein IO-Warrior-Board gefunden – es wird gesucht, solange ein Rennen läuft"));
    }
}

void CIoWarriorIo::processIoEvent(QEvent *event)
{
    // What the stopped run read last, on its own clock, is no news to the one that follows.
    if (!m_startWhenRunEnds)
        postRawEventAsDriveThrough(event);
}

void CIoWarriorIo::setReopenInterval(int milliseconds)
{
    m_thread->setReopenInterval(milliseconds);
    m_outputThread->setReopenInterval(milliseconds);
}

QString CIoWarriorIo::deviceStatusTextOf(const CDeviceLinkEvent &event) const
{
    switch (event.state) {
    case CDeviceLinkEvent::Lost:
        return tr("Verbindung zum IO-Warrior-Board verloren – sie wird wiederhergestellt, sobald "
                  "es zurück ist");
    case CDeviceLinkEvent::Back:
        return tr("Das IO-Warrior-Board ist wieder verbunden");
    case CDeviceLinkEvent::Found:
        return tr("Das IO-Warrior-Board ist gefunden und verbunden");
    case CDeviceLinkEvent::Unopened:
        return unsupportedBoardText(event.detail.toInt(nullptr, 16));
    default:
        return CRacewayIo::deviceStatusTextOf(event);
    }
}

void CIoWarriorIo::runEnded()
{
    if (m_startWhenRunEnds) {
        m_startWhenRunEnds = false;
        start();
        return;
    }
    // The run hands the word it was given last over as it ends, and no output may follow.
    writeBetweenRuns();
}

// While a run is on, its thread writes the word.
void CIoWarriorIo::writeBetweenRuns()
{
    if (m_device->isOutputWaiting() && !m_thread->isRunning())
        m_outputThread->startPolling();
}

QString CIoWarriorIo::unsupportedBoardText(int productId) const
{
    return tr("Das IO-Warrior-Board mit der Produkt-ID 0x%1 wird nicht unterstützt "
              "(unterstützt: IO-Warrior24, 28, 40, 56 und 100)")
        .arg(productId, 4, 16, QLatin1Char('0'));
}

// Queued, so that it still stands after the start of a race has cleared the information line.
void CIoWarriorIo::showLater(const QString &text)
{
    QMetaObject::invokeMethod(
        this, [this, text] { emit deviceStatusText(text); }, Qt::QueuedConnection);
}

void CIoWarriorIo::logBanner() const
{
    qDebug() << "*************** ioWarrior ******************";
    qDebug() << "Type:" << getType();
    qDebug() << "********************************************";
}
