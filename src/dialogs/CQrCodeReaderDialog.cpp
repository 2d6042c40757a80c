#include "CQrCodeReaderDialog.h"

#include "CCameraProvider.h"
#include "CProgramSettings.h"
#include "CQrFrameSource.h"
#include "DetailLog.h"
#include "QRCodeReader.h"

#include <QCameraViewfinder>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QThread>

namespace {

// A picture is decoded in well under this; a worker still busy after it is left to finish on
// its own rather than block the program's end.
constexpr unsigned long workerStopTimeoutMs = 5000;

} // namespace

CQrCodeReaderDialog::CQrCodeReaderDialog(CProgramSettings *settings)
    : settings(settings)
    , viewfinder(new QCameraViewfinder)
    , layout(new QGridLayout(this))
    , reader(new QRCodeReader)
    , workerThread(new QThread)
{
    reader->moveToThread(workerThread);
    connect(this, &CQrCodeReaderDialog::startDetection, reader, &QRCodeReader::captureQrCode);
    // The stop flag is atomic: set at once, it also drops pictures still on their way.
    connect(this, &QDialog::finished, reader, &QRCodeReader::stop, Qt::DirectConnection);
    connect(reader, &QRCodeReader::resultAvailable, this, &CQrCodeReaderDialog::publishResult);

    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(viewfinder, 0, 0);
    viewfinder->show();
    resize(640, 480);

    applyCameraFromSettings();
}

CQrCodeReaderDialog::~CQrCodeReaderDialog()
{
    reader->stop();
    removeFrameSource();
    workerThread->quit();
    if (workerThread->wait(workerStopTimeoutMs)) {
        delete reader;
        delete workerThread;
    } else {
        qCWarning(detailLog,
            "CQrCodeReaderDialog::~CQrCodeReaderDialog: the reader did not stop in time");
        connect(workerThread, &QThread::finished, reader, &QObject::deleteLater);
        connect(workerThread, &QThread::finished, workerThread, &QObject::deleteLater);
    }
}

QString CQrCodeReaderDialog::readQrCode()
{
    result.clear();
    if (!frameSource) {
        QMessageBox::information(nullptr, tr("Kamera Problem"),
            tr("Die konfigurierte Kamera konnte nicht gefunden werden."), QMessageBox::Ok);
        return QString();
    }
    if (!frameSource->isAvailable()) {
        QMessageBox::information(nullptr, tr("Kamera Problem"),
            tr("Auf die Kamera konnte nicht zugegriffen werden."), QMessageBox::Ok);
        return QString();
    }

    frameSource->start();
    workerThread->start(QThread::InheritPriority);
    emit startDetection();
    // The window may be destroyed while it is shown, for instance when the program ends.
    const QPointer<CQrCodeReaderDialog> alive(this);
    exec();
    return alive ? result : QString();
}

void CQrCodeReaderDialog::setSettings(CProgramSettings *programSettings)
{
    settings = programSettings;
    applyCameraFromSettings();
}

bool CQrCodeReaderDialog::isWorkerRunning() const
{
    return workerThread->isRunning();
}

void CQrCodeReaderDialog::publishResult(const QString &text)
{
    reader->stop();
    // Waited for, as the reader has just sent its code and only leaves its loop: the next
    // reading's start does nothing while the thread still runs, and its request would then
    // wait in the queue of a loop that ends, with the window open for good.
    workerThread->quit();
    workerThread->wait();
    result = text;
    done(0);
}

void CQrCodeReaderDialog::applyCameraFromSettings()
{
    const QString wanted = settings ? settings->getQrCodeHandlingCamera() : QString();
    if (frameSource && frameSource->description() == wanted)
        return;
    if (frameSource) {
        reader->stop();
        removeFrameSource();
    }
    frameSource = CCameraProvider::instance().createFrameSource(wanted);
    if (!frameSource)
        return;
    frameSource->setParent(this);
    frameSource->attachViewfinder(viewfinder);
    connect(reader, &QRCodeReader::frameWanted, frameSource, &CQrFrameSource::requestFrame);
    connect(frameSource, &CQrFrameSource::frameCaptured, reader, &QRCodeReader::processImage);
}

void CQrCodeReaderDialog::removeFrameSource()
{
    if (!frameSource)
        return;
    frameSource->stop();
    delete frameSource;
    frameSource = nullptr;
}
