#pragma once

#include <QDialog>
#include <QString>

class CProgramSettings;
class CQrFrameSource;
class QCameraViewfinder;
class QGridLayout;
class QRCodeReader;
class QThread;

// Shows the live picture of the camera named in the program settings and returns the first QR
// code text it reads. Built once by the main window and handed to every window that reads codes.
class CQrCodeReaderDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CQrCodeReaderDialog(CProgramSettings *settings);
    ~CQrCodeReaderDialog() override;

    // Runs one reading: the text read, or an empty text when the user closed the window, the
    // camera is missing or cannot be opened (the user is told), or the dialog was destroyed.
    QString readQrCode();
    // Takes the settings and, when they name another camera, switches to it.
    void setSettings(CProgramSettings *settings);

    // Whether the worker thread runs: during a reading, and after one the user ended.
    bool isWorkerRunning() const;

signals:
    void startDetection();

private slots:
    void publishResult(const QString &text);
    void applyCameraFromSettings();

private:
    void removeFrameSource();

    CProgramSettings *settings;
    QCameraViewfinder *viewfinder;
    CQrFrameSource *frameSource = nullptr;
    QGridLayout *layout;
    QRCodeReader *reader;
    QThread *workerThread;
    QString result;
};
