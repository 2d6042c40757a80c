/*
 * Tests the QR code reader dialog against scripted cameras, which hand out queued frames that are
 * either blank or encode a payload. Each test queues frames, builds the dialog from settings that
 * name camera A, and checks what readQrCode returns, how many frames were taken and whether the
 * worker still runs. CModalDriver answers the windows a reading opens: it rejects them, clicks a
 * button or deletes the dialog. init rebuilds the cameras and settings before every test, so
 * queued frames and camera sources never carry over from one test to the next.
 */
#include "CModalDriver.h"
#include "CProgramSettings.h"
#include "CQrCodeReaderDialog.h"
#include "CQrReaderButton.h"
#include "CScriptedCameras.h"
#include "EnglishTexts.h"
#include "Screenshot.h"
#include "TestRegistry.h"

#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Settings always name cameraA, so cameraB stands for a camera that is present but not the
// configured one.
const QString cameraA = QStringLiteral("USB Camera A");
const QString cameraB = QStringLiteral("USB Camera B");

} // namespace

// Readings with scripted cameras: the reader decodes real QR pictures in its worker thread.
class TestQrCodeReader : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void returnsTheFirstCodeOnceAndQuitsTheWorker();
    void readingsInARowWhileTheWorkerIsSlowToStop();
    void windowClosedByTheUserReadsNothing();
    void missingOrUnavailableCameraIsReported_data();
    void missingOrUnavailableCameraIsReported();
    void destroyedWhileReadingReturnsEmpty();
    void followsTheCameraOfTheSettings();
    void buttonTakesItsColour();

private:
    // Held by pointer so that cleanup can destroy every scripted camera and source before the next
    // init creates new ones.
    std::unique_ptr<CScriptedCameras> cameras;
    CProgramSettings settings;
};

void TestQrCodeReader::init()
{
    cameras = std::make_unique<CScriptedCameras>();
    // Reset to defaults because followsTheCameraOfTheSettings switches the camera to cameraB,
    // which would otherwise carry into later tests.
    settings = CProgramSettings();
    settings.setQrCodeHandlingCamera(cameraA);
}

void TestQrCodeReader::cleanup()
{
    cameras.reset();
}

void TestQrCodeReader::returnsTheFirstCodeOnceAndQuitsTheWorker()
{
    // Camera B is added first, so the dialog has to pick the camera by the name in the settings,
    // not by its order.
    cameras->addCamera(cameraB);
    cameras->addCamera(cameraA);
    const QImage alpha = CScriptedCameras::codeFrame("<car>Alpha");
    // Trace of the four frames: the first reading takes blank, blank and alpha, leaving one frame;
    // the second reading takes the last alpha, leaving none. The source therefore sees four
    // requests in all.
    cameras->queueFrames(cameraA, { CScriptedCameras::blankFrame(), CScriptedCameras::blankFrame(), alpha, alpha });
    CQrCodeReaderDialog dialog(&settings);
    QVERIFY(saveScreenshot(dialog, "qr_reader"));
    ReadingWatchdog watchdog(&dialog);

    QCOMPARE(dialog.readQrCode(), QString("<car>Alpha"));
    // The reading ended at the first sight of the code: the second picture was never taken.
    QCOMPARE(cameras->framesLeft(cameraA), 1);
    QVERIFY(!dialog.isWorkerRunning());

    // The next reading sees the same code again and reports it again.
    QCOMPARE(dialog.readQrCode(), QString("<car>Alpha"));
    QCOMPARE(cameras->framesLeft(cameraA), 0);
    // The last source in the list is the one the dialog opened for camera A.
    const auto *source = cameras->sources().constLast().data();
    QCOMPARE(source->description(), cameraA);
    QCOMPARE(source->requests, 4);
}

// A reading that begins while the worker of the one before is still leaving its loop: its
// request must not be left in the queue of a loop that ends.
void TestQrCodeReader::readingsInARowWhileTheWorkerIsSlowToStop()
{
    cameras->addCamera(cameraA);
    cameras->queueFrames(cameraA,
        { CScriptedCameras::codeFrame("<car>Alpha"), CScriptedCameras::codeFrame("<drv>Eve") });
    CQrCodeReaderDialog dialog(&settings);
    // Keeps the worker busy 200 ms after each frame, so the second readQrCode starts while the
    // first reading's worker is still in its loop.
    cameras->sources().constLast()->readerBusyAfterFrameMs = 200;
    ReadingWatchdog watchdog(&dialog);

    QCOMPARE(dialog.readQrCode(), QString("<car>Alpha"));
    QCOMPARE(dialog.readQrCode(), QString("<drv>Eve"));
}

void TestQrCodeReader::windowClosedByTheUserReadsNothing()
{
    cameras->addCamera(cameraA);
    cameras->queueFrames(cameraA, { CScriptedCameras::blankFrame() });
    CQrCodeReaderDialog dialog(&settings);
    {
        // Scoped so the reject answer is used up by the first reading only; the later reading on
        // the same dialog runs with no driver.
        CModalDriver user;
        user.reject();
        QCOMPARE(dialog.readQrCode(), QString());
        // Zero pending answers shows the reading really opened a window and the reject was spent
        // on it.
        QCOMPARE(user.pendingAnswers(), 0);
    }
    // The same dialog is read again after the cancel, so closing the window must not leave it
    // unusable.
    cameras->queueFrames(cameraA, { CScriptedCameras::codeFrame("<drv>Eve") });
    ReadingWatchdog watchdog(&dialog);
    QCOMPARE(dialog.readQrCode(), QString("<drv>Eve"));
}

void TestQrCodeReader::missingOrUnavailableCameraIsReported_data()
{
    QTest::addColumn<QString>("present");
    QTest::addColumn<bool>("available");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");

    // German texts are expected by default; the English rows install EnglishTexts for the length
    // of the test.
    const QString problem = "Kamera Problem";
    const QString notFound = "Die konfigurierte Kamera konnte nicht gefunden werden.";
    const QString noAccess = "Auf die Kamera konnte nicht zugegriffen werden.";
    // An empty present name adds no camera at all; cameraB is present but not configured, and
    // cameraA with available false exists but cannot be opened.
    QTest::newRow("no camera") << QString() << true << false << problem << notFound;
    QTest::newRow("another camera") << cameraB << true << false << problem << notFound;
    QTest::newRow("camera in use elsewhere") << cameraA << false << false << problem << noAccess;
    QTest::newRow("no camera, English")
        << QString() << true << true << "Camera issue"
        << "The camera you configured could not be found.";
    QTest::newRow("camera in use elsewhere, English")
        << cameraA << false << true << "Camera issue" << "The camera could not be accessed.";
}

void TestQrCodeReader::missingOrUnavailableCameraIsReported()
{
    QFETCH(QString, present);
    QFETCH(bool, available);
    QFETCH(bool, english);
    QFETCH(QString, title);
    QFETCH(QString, message);

    // Lives until the end of the test, so it covers the dialog and the message box as well.
    std::unique_ptr<EnglishTexts> translation;
    if (english)
        translation = std::make_unique<EnglishTexts>();
    if (!present.isEmpty())
        cameras->addCamera(present, available);
    // A frame is queued for camera A even when it is absent or unavailable; one frame left at the
    // end proves no picture was taken.
    cameras->queueFrames(cameraA, { CScriptedCameras::codeFrame("<car>Alpha") });
    CQrCodeReaderDialog dialog(&settings);
    CModalDriver user;
    // The camera problem is reported in a message box, and clicking OK closes it so readQrCode can
    // return.
    user.clickButton("OK");

    QCOMPARE(dialog.readQrCode(), QString());
    QCOMPARE(user.titles(), QStringList { title });
    QCOMPARE(user.texts(), QStringList { message });
    QVERIFY(!dialog.isWorkerRunning());
    QCOMPARE(cameras->framesLeft(cameraA), 1);
}

void TestQrCodeReader::destroyedWhileReadingReturnsEmpty()
{
    cameras->addCamera(cameraA);
    cameras->queueFrames(cameraA, { CScriptedCameras::blankFrame() });
    // QPointer because the driver's answer deletes the dialog while readQrCode is still running;
    // the pointer turns null afterwards.
    QPointer<CQrCodeReaderDialog> dialog = new CQrCodeReaderDialog(&settings);
    CModalDriver user;
    user.answer([](QWidget *modal) { delete modal; });

    QCOMPARE(dialog->readQrCode(), QString());
    QVERIFY(dialog.isNull());
    // The camera source was destroyed together with the dialog.
    QVERIFY(cameras->sources().constFirst().isNull());
}

void TestQrCodeReader::followsTheCameraOfTheSettings()
{
    cameras->addCamera(cameraA);
    cameras->addCamera(cameraB);
    CQrCodeReaderDialog dialog(&settings);
    // Building the dialog opens exactly one source, for the configured camera, and gives it a
    // viewfinder.
    QCOMPARE(cameras->sources().size(), 1);
    QVERIFY(cameras->sources().constFirst()->viewfinder);

    // Passing settings that name the same camera must not open a second source.
    dialog.setSettings(&settings);
    QCOMPARE(cameras->sources().size(), 1);

    settings.setQrCodeHandlingCamera(cameraB);
    dialog.setSettings(&settings);
    // A new camera name opens a second source, and the first one is destroyed.
    QCOMPARE(cameras->sources().size(), 2);
    QVERIFY(cameras->sources().constFirst().isNull());
    const auto *source = cameras->sources().constLast().data();
    QCOMPARE(source->description(), cameraB);
    QCOMPARE(source->viewfinder, cameras->sources().constLast()->viewfinder);
    QVERIFY(source->viewfinder);

    cameras->queueFrames(cameraB, { CScriptedCameras::codeFrame("<car>Beta") });
    ReadingWatchdog watchdog(&dialog);
    QCOMPARE(dialog.readQrCode(), QString("<car>Beta"));
}

void TestQrCodeReader::buttonTakesItsColour()
{
    // The button starts with the colour #FFC80A; setColor replaces only the colour inside the same
    // style sheet.
    CQrReaderButton button;
    QVERIFY(!button.icon().isNull());
    QCOMPARE(
        button.styleSheet(), QString("QToolButton { background-color: #FFC80A; padding: 0px; }"));
    button.setColor("#00FF00");
    QCOMPARE(
        button.styleSheet(), QString("QToolButton { background-color: #00FF00; padding: 0px; }"));
    QVERIFY(saveScreenshot(button, "qr_reader_button"));
}

TEMPOVIK_TEST(TestQrCodeReader)
#include "tst_qrcodereader.moc"
