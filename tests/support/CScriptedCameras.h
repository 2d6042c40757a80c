#pragma once

#include "CCameraProvider.h"
#include "CQrCodeGenerator.h"
#include "CQrFrameSource.h"

#include <QDialog>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPainter>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <deque>
#include <memory>

// Cameras that show queued pictures: each request for a picture takes the next one queued for
// that camera, and finds nothing once the queue is empty, like a camera that sees no code.
// Installed in place of the system's cameras while it lives. Suites that use it link
// tempovik_dialogs.
class CScriptedCameras : public CCameraProvider
{
public:
    using Frames = std::deque<QImage>;

    class Source : public CQrFrameSource
    {
    public:
        Source(const QString &description, bool available, std::shared_ptr<Frames> frames)
            : cameraDescription(description)
            , available(available)
            , frames(std::move(frames))
        { }

        QString description() const override { return cameraDescription; }
        bool isAvailable() const override { return available; }
        void attachViewfinder(QCameraViewfinder *finder) override { viewfinder = finder; }
        void start() override { ++starts; }
        void stop() override { ++stops; }
        void requestFrame() override
        {
            ++requests;
            if (frames->empty())
                return;
            const QImage frame = frames->front();
            frames->pop_front();
            emit frameCaptured(frame);
            // As on a busy machine: the reader's thread is still at work a while after the
            // picture, whatever asks it to stop meanwhile.
            if (readerBusyAfterFrameMs > 0 && sender()) {
                QMetaObject::invokeMethod(
                    sender(), [busy = readerBusyAfterFrameMs] { QThread::msleep(busy); },
                    Qt::QueuedConnection);
            }
        }

        // How long the reader's thread stays busy after each picture it is handed.
        unsigned long readerBusyAfterFrameMs = 0;
        QCameraViewfinder *viewfinder = nullptr;
        int starts = 0;
        int stops = 0;
        int requests = 0;

    private:
        QString cameraDescription;
        bool available;
        std::shared_ptr<Frames> frames;
    };

    // A camera picture that shows no code, and one of a printed code held in its middle.
    static QImage blankFrame()
    {
        QImage frame(640, 480, QImage::Format_RGB32);
        frame.fill(QColor(200, 200, 190));
        return frame;
    }
    static QImage codeFrame(const QString &text)
    {
        QImage frame = blankFrame();
        const QImage code = CQrCodeGenerator::qrCodeImage(text);
        QPainter painter(&frame);
        painter.fillRect(QRect(QPoint(), code.size() * 1.5).translated(160, 60), Qt::white);
        painter.drawImage(QPoint(160, 60) + QPoint(code.width(), code.height()) / 4, code);
        return frame;
    }

    CScriptedCameras() { CCameraProvider::install(this); }
    ~CScriptedCameras() override { CCameraProvider::install(nullptr); }
    CScriptedCameras(const CScriptedCameras &) = delete;
    CScriptedCameras &operator=(const CScriptedCameras &) = delete;

    // A camera that cannot be opened reports itself as not available.
    void addCamera(const QString &description, bool available = true)
    {
        cameras.append({ description, available });
        framesOf(description);
    }
    void queueFrames(const QString &description, const QList<QImage> &pictures)
    {
        Frames &queue = framesOf(description);
        queue.insert(queue.end(), pictures.begin(), pictures.end());
    }
    int framesLeft(const QString &description) { return int(framesOf(description).size()); }
    // The sources handed out, in order; null once their owner deleted them.
    const QList<QPointer<Source>> &sources() const { return created; }

    QStringList cameraDescriptions() override
    {
        QStringList descriptions;
        for (const Camera &camera : cameras)
            descriptions << camera.description;
        return descriptions;
    }
    CQrFrameSource *createFrameSource(const QString &description) override
    {
        for (auto camera = cameras.crbegin(); camera != cameras.crend(); ++camera) {
            if (camera->description == description) {
                auto *source = new Source(description, camera->available, frames.value(description));
                created.append(source);
                return source;
            }
        }
        return nullptr;
    }

private:
    struct Camera
    {
        QString description;
        bool available;
    };

    Frames &framesOf(const QString &description)
    {
        std::shared_ptr<Frames> &queue = frames[description];
        if (!queue)
            queue = std::make_shared<Frames>();
        return *queue;
    }

    QList<Camera> cameras;
    QMap<QString, std::shared_ptr<Frames>> frames;
    QList<QPointer<Source>> created;
};

// Ends a reading that never sees its code and fails the test, rather than letting it hang.
class ReadingWatchdog
{
public:
    explicit ReadingWatchdog(QDialog *reader) { watch(&timer, reader); }

    // The same for the reading the reader shows now, where the test reaches the reader only
    // once it is shown (as a modal widget): the watchdog ends with that reading.
    static void watchShownReading(QDialog *reader)
    {
        if (!reader->isVisible())
            return;
        auto *timer = new QTimer(reader);
        QObject::connect(reader, &QDialog::finished, timer, &QObject::deleteLater);
        watch(timer, reader);
    }

private:
    static void watch(QTimer *timer, QDialog *reader)
    {
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, reader, [reader] {
            reader->reject();
            QFAIL("the QR code reading did not end by itself");
        });
        timer->start(20000);
    }

    QTimer timer;
};
