#include "CPtyPair.h"
#include "CTestScope.h"
#include "SignalWait.h"
#include "TestRegistry.h"
#include "TempovikSettings.h"

#include <QDir>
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
};

void TestSupport::scopeIsolatesSettingsAndWorkingDirectory()
{
    const QString before = QDir::currentPath();
    QString firstScopeFile;
    {
        CTestScope scope;
        QCOMPARE(QDir::currentPath(), QDir(scope.path()).canonicalPath());
        QVERIFY(scope.settingsFilePath().startsWith(scope.path()));
        QSettings store(QSettings::NativeFormat, QSettings::UserScope,
                        TempovikSettings::organisationName(), TempovikSettings::applicationName());
        store.setValue("probe", 42);
        store.sync();
        firstScopeFile = store.fileName();
        QVERIFY(QFile::exists(firstScopeFile));
    }
    QCOMPARE(QDir::currentPath(), before);
    QVERIFY(!QFile::exists(firstScopeFile));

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

    QSignalSpy deviceReady(&device, &QSerialPort::readyRead);
    program.write(QByteArray::fromHex("3f2401"));
    QVERIFY(program.waitForBytesWritten(1000) || program.bytesToWrite() == 0);
    QVERIFY(waitForSignals(deviceReady));
    QCOMPARE(device.readAll(), QByteArray::fromHex("3f2401"));

    QSignalSpy programReady(&program, &QSerialPort::readyRead);
    device.write("ok$");
    QVERIFY(waitForSignals(programReady));
    QCOMPARE(program.readAll(), QByteArray("ok$"));
}

TEMPOVIK_TEST(TestSupport)
#include "tst_testsupport.moc"
