#include "CIoWarriorIo.h"

#include "CDeviceLinkEvent.h"
#include "CIoWarriorDevice.h"
#include "CIoWarriorRetryThread.h"
#include "CIoWarriorThread.h"
#include "DetailLog.h"
#include "IoWarriorReports.h"

#include <QDebug>

namespace {
constexpr quint32 kNone = 0xFFFFFFFF;
} // namespace

CIoWarriorIo::CIoWarriorIo()
    : m_device(CIoWarriorDevice::acquire()), m_thread(new CIoWarriorThread),
      m_retryThread(new CIoWarriorRetryThread)
{
    setType(IoWarriorReports::interfaceTypeForPins(m_device->pinCount()));
    m_thread->setReceiver(this);
    // Every pin high: no sensor captured, no pin driven, the board's pins left as inputs.
    fillTables(kNone);
    // The run's last pass may have left a word the board missed, and no output may follow.
    connect(m_thread, &QThread::finished, this, &CIoWarriorIo::retryWhileMissed);
    // The board may have missed a word again just as the retries ended.
    connect(m_retryThread, &QThread::finished, this, &CIoWarriorIo::retryWhileMissed);
    logBanner();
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
    CPollingThread::stopAndDelete(m_retryThread, "CIoWarriorIo::~CIoWarriorIo");
    CPollingThread::stopAndDelete(m_thread, "CIoWarriorIo::~CIoWarriorIo");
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
    // Here the window waits for the board, so once it has missed a word, the retry thread
    // writes those that follow: the end of a race sets a dozen outputs or more, and a board that
    // hangs would keep the window waiting for each.
    m_device->writeUnlessMissed(getOutputWord());
    retryWhileMissed();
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
    // The run writes a missed word again itself.
    m_retryThread->stop();
    m_thread->startPolling();
}

void CIoWarriorIo::stop()
{
    m_thread->stop();
}

bool CIoWarriorIo::isRunning()
{
    return m_thread->isRunning();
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
    postRawEventAsDriveThrough(event);
}

void CIoWarriorIo::setReopenInterval(int milliseconds)
{
    m_thread->setReopenInterval(milliseconds);
    m_retryThread->setReopenInterval(milliseconds);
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

// Between runs; while a run is on, its thread writes the word again.
void CIoWarriorIo::retryWhileMissed()
{
    if (m_device->isOutputMissed() && !m_thread->isRunning())
        m_retryThread->startPolling();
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
