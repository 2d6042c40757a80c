/*
 * Checks the helpers the other suites build on, each slot against real Qt objects and files:
 * settings and working directory inside and after a scope, bytes through a pseudo-terminal pair
 * and an emulated device, dialogs and prompts answered from queues, pauses of the event loop, and
 * records read from CSV text. Answers are queued before the code that asks for them runs, because
 * a modal exec or prompt call consults the helper at once.
 */
#include "CEmulatedDevice.h"
#include "CEventLoopProbe.h"
#include "CModalDriver.h"
#include "CPtyPair.h"
#include "CScriptedPrompts.h"
#include "CTestScope.h"
#include "SheetRecords.h"
#include "SignalWait.h"
#include "TempovikSettings.h"
#include "TestRegistry.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QSerialPort>
#include <QSettings>
#include <QtTest>

// The helpers every other suite relies on must really isolate and really connect.
class TestSupport : public QObject
{
    Q_OBJECT

private slots:
    void scopeIsolatesSettingsAndWorkingDirectory();
    void ptyPairCarriesBytesBothWays();
    void modalDriverAnswersEachShowingInOrder();
    void modalDriverRejectsWhatItDidNotExpect();
    void scriptedPromptsAnswerInOrderThenCancel();
    void emulatedDeviceAnswersFromItsTable();
    void eventLoopProbeCountsWhatItsThreadWaitsFor();
    void standardCsvReadsOnlyWellFormedFields_data();
    void standardCsvReadsOnlyWellFormedFields();
};

void TestSupport::scopeIsolatesSettingsAndWorkingDirectory()
{
    // Recorded so that leaving the scope can be shown to restore the working directory.
    const QString before = QDir::currentPath();
    QString firstScopeFile;
    {
        CTestScope scope;
        // Compared canonically, since the current path comes back with links resolved while the
        // scope's path may contain them.
        QCOMPARE(QDir::currentPath(), QDir(scope.path()).canonicalPath());
        QVERIFY(scope.settingsFilePath().startsWith(scope.path()));
        QSettings store(QSettings::NativeFormat, QSettings::UserScope,
                        TempovikSettings::organisationName(), TempovikSettings::applicationName());
        store.setValue("probe", 42);
        store.sync();
        // Kept so that, once the scope has ended, its settings file can be shown to be gone.
        firstScopeFile = store.fileName();
        QVERIFY(QFile::exists(firstScopeFile));
    }
    QCOMPARE(QDir::currentPath(), before);
    QVERIFY(!QFile::exists(firstScopeFile));

    // A second scope must start empty: a value from the first scope would mean its settings file
    // was reused.
    CTestScope second;
    QSettings store(QSettings::NativeFormat, QSettings::UserScope,
                    TempovikSettings::organisationName(), TempovikSettings::applicationName());
    QVERIFY(!store.contains("probe"));
}

void TestSupport::ptyPairCarriesBytesBothWays()
{
    CPtyPair pty;
    QVERIFY(pty.start());

    QSerialPort program(pty.programEnd());
    QSerialPort device(pty.deviceEnd());
    QVERIFY(program.open(QIODevice::ReadWrite));
    QVERIFY(device.open(QIODevice::ReadWrite));

    // The spy exists before the write, so a readyRead that comes at once is not missed.
    QSignalSpy deviceReady(&device, &QSerialPort::readyRead);
    program.write(QByteArray::fromHex("3f2401"));
    // A wait that returns false still passes when nothing is left to write.
    QVERIFY(program.waitForBytesWritten(1000) || program.bytesToWrite() == 0);
    QVERIFY(waitForSignals(deviceReady));
    QCOMPARE(device.readAll(), QByteArray::fromHex("3f2401"));

    QSignalSpy programReady(&program, &QSerialPort::readyRead);
    device.write("ok$");
    QVERIFY(waitForSignals(programReady));
    QCOMPARE(program.readAll(), QByteArray("ok$"));
}

void TestSupport::modalDriverAnswersEachShowingInOrder()
{
    CModalDriver driver;
    // The buttons carry a mnemonic ampersand; one answer names the button without it and one with
    // it, and both must match.
    driver.clickButton(QStringLiteral("Ja"));
    driver.clickButton(QStringLiteral("&Nein"));
    // Four answers for four exec calls, so none is left pending at the end.
    driver.reject();
    driver.reject();

    QMessageBox box(QMessageBox::Question, QStringLiteral("Frage"), QStringLiteral("Wirklich?"),
                    QMessageBox::Yes | QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Nein"));
    QCOMPARE(box.exec(), int(QMessageBox::Yes));
    // The same box shown again is a new question.
    QCOMPARE(box.exec(), int(QMessageBox::No));

    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Dialog"));
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));

    QCOMPARE(driver.pendingAnswers(), 0);
    // Each showing is recorded, so the box shown twice gives its title twice.
    QCOMPARE(driver.titles(), QStringList({ "Frage", "Frage", "Dialog", "Dialog" }));
    QCOMPARE(driver.texts().first(), QStringLiteral("Wirklich?"));
    QVERIFY(driver.unexpected().isEmpty());
}

void TestSupport::modalDriverRejectsWhatItDidNotExpect()
{
    CModalDriver driver;
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Unerwartet"));
    // With no answer queued, the driver rejects the dialog and records its title, so exec returns
    // instead of blocking.
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(driver.unexpected(), QStringList({ "Unerwartet" }));
}

void TestSupport::scriptedPromptsAnswerInOrderThenCancel()
{
    CScriptedPrompts prompts;
    prompts.queue(QStringLiteral("/tmp/a.csv"));
    prompts.queue(QColor(Qt::red));
    // The chosen filter is reported back through the selected-filter pointer that saveFileName is
    // given.
    prompts.chooseFilter(QStringLiteral("*.json"));
    CUiPrompts &inUse = CUiPrompts::instance();
    QString chosen = QStringLiteral("*.csv");
    QCOMPARE(inUse.saveFileName(nullptr, "Speichern", "/tmp", "*.csv;;*.json", &chosen),
        QStringLiteral("/tmp/a.csv"));
    QCOMPARE(chosen, QStringLiteral("*.json"));
    QCOMPARE(inUse.color(nullptr, Qt::black, "Farbe"), QColor(Qt::red));
    // The queue is empty for the third and fourth requests, so both are cancelled: an empty name
    // and an invalid colour.
    QCOMPARE(inUse.openFileName(nullptr, "Laden", "/tmp", "*.csv"), QString());
    QVERIFY(!inUse.color(nullptr, Qt::black, "Farbe").isValid());
    QCOMPARE(prompts.requests().size(), 4);
    QCOMPARE(prompts.requests().at(0).kind, QStringLiteral("save"));
    // Request 2 is the open-file call; it records the filter it was passed.
    QCOMPARE(prompts.requests().at(2).filter, QStringLiteral("*.csv"));
}

void TestSupport::emulatedDeviceAnswersFromItsTable()
{
    CEmulatedDevice device;
    QVERIFY(device.open());
    // The first "ask" gets "one;" and every later one gets "two;"; the first "hush" gets nothing,
    // and later ones get "late;".
    device.addReply("ask", "one;");
    device.addReply("ask", "two;");
    device.addReply("hush", "");
    device.addReply("hush", "late;");

    QSerialPort program(device.portName());
    QVERIFY(program.open(QIODevice::ReadWrite));
    QByteArray heard;
    // Waits until `heard` holds `replies` semicolons in all, counted across calls, because every
    // reply ends in ';'; the final read collects bytes that arrived without a further signal.
    const auto hear = [&](const QByteArray &bytes, int replies) {
        program.write(bytes);
        program.flush();
        QSignalSpy ready(&program, &QSerialPort::readyRead);
        while (heard.count(';') < replies && ready.wait(5000))
            heard += program.readAll();
        heard += program.readAll();
    };

    // A request split over two writes is still one request.
    hear("a", 0);
    hear("sk", 1);
    // Replies in their order; the last one stays.
    hear("xxaskhushask", 3);
    hear("hushask", 5);
    QCOMPARE(heard, QByteArray("one;two;two;late;two;"));
    // The device keeps every byte written, including "xx", but lists only the requests it
    // recognised.
    QCOMPARE(device.written(), QByteArray("askxxaskhushaskhushask"));
    QCOMPARE(device.requests(), (QList<QByteArray> { "ask", "ask", "hush", "ask", "hush", "ask" }));

    // And it speaks unasked.
    device.send("unasked;");
    // An empty write only waits, and the sixth semicolon can come only from the unasked send.
    hear("", 6);
    QVERIFY(heard.endsWith("unasked;"));
}

// It leaves out only the time the thread waited for a processor: a window that waits for
// something freezes for the whole wait.
void TestSupport::eventLoopProbeCountsWhatItsThreadWaitsFor()
{
    constexpr int kWaitMs = 300;
    CEventLoopProbe window;
    // The timer blocks this thread's event loop for the whole wait; QTRY_VERIFY keeps the loop
    // running until the probe reports the pause.
    QTimer::singleShot(0, [] { QThread::msleep(kWaitMs); });
    QTRY_VERIFY(window.longestPauseMs() >= kWaitMs);
}

void TestSupport::standardCsvReadsOnlyWellFormedFields_data()
{
    using Records = QVector<QStringList>;
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wellFormed");
    QTest::addColumn<Records>("records");

    // The quoted field holds a separator and a doubled quote, the trailing ';' adds an empty
    // field, and the empty line is one record with a single empty field.
    QTest::newRow("bare and quoted fields, CRLF, empty line")
        << "a;\"b;\"\"c\"\"\";\r\n\nd\n"
        << true << Records { { "a", "b;\"c\"", "" }, { "" }, { "d" } };
    QTest::newRow("line break in quotes, no line end at the end")
        << "\"x\ny\";z" << true << Records { { "x\ny", "z" } };
    // Comma and tab separate fields too, and the space after the comma stays in the field.
    QTest::newRow("split at a comma and a tab") << "Meier, Hans\t1\n"
                                                << true << Records { { "Meier", " Hans", "1" } };
    // A quote is allowed only around a whole field; any of these faults rejects the whole text, so
    // no records are returned.
    QTest::newRow("quote in a bare field") << "Hans \"Hansi\" Meier\n" << false << Records {};
    QTest::newRow("text after a closing quote") << "\"Blitz\" Schulz;x\n" << false << Records {};
    QTest::newRow("quote never closed") << "\"a;b\n" << false << Records {};
    QTest::newRow("lone CR") << "a\rb\n" << false << Records {};
}

// The sheets' tests read cells as a spreadsheet program does: a writer that leaves a quote or a
// separator bare fails them.
void TestSupport::standardCsvReadsOnlyWellFormedFields()
{
    using Records = QVector<QStringList>;
    QFETCH(QString, text);
    QFETCH(bool, wellFormed);
    QFETCH(Records, records);
    const std::optional<Records> read = standardCsvRecords(text, QStringLiteral(";,\t"));
    QCOMPARE(read.has_value(), wellFormed);
    // value_or lets a rejected text compare as having no records.
    QCOMPARE(read.value_or(Records {}), records);
}

TEMPOVIK_TEST(TestSupport)
#include "tst_testsupport.moc"
