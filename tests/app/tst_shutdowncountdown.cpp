/*
 * Tests CShutdownCountdown against a CRecordingSystemShutdown that counts power-off calls and can
 * be made to answer with a refusal. Each test gets a fresh pair from init with remote shutdown
 * allowed. The data-driven test replays scripts of steps through run and records what shown()
 * reports after each one. It then compares those records with expected box texts, the number of
 * power-offs and whether the countdown's timer still runs. Ticks are invoked by name, so no test
 * waits for real seconds.
 */
#include "CRecordingSystemShutdown.h"
#include "CShutdownCountdown.h"
#include "EnglishTexts.h"
#include "TestRegistry.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// run clicks whatever buttonWithText returns without checking it, so these must match the box's
// button labels exactly.
const QString cancelText = QStringLiteral("Abbrechen");
const QString nowText = QStringLiteral("Sofort herunterfahren");

// Compares each button's full text, including any mnemonic marker, and returns the first match or
// nullptr.
QAbstractButton *buttonWithText(QMessageBox *box, const QString &text)
{
    for (QAbstractButton *button : box->buttons()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

} // namespace

class TestShutdownCountdown : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void stepsGiveTextsAndPowerOffs_data();
    void stepsGiveTextsAndPowerOffs();
    void withoutConsentNothingCounts();
    void enterCancels();
    void boxLooksRight();

private:
    // What the user sees after a step: the box's text, or "closed".
    QString shown() const;
    void run(const QString &step);

    // Declared before countdown, which is given this object's raw pointer in init.
    std::unique_ptr<CRecordingSystemShutdown> system;
    std::unique_ptr<CShutdownCountdown> countdown;
};

void TestShutdownCountdown::init()
{
    system = std::make_unique<CRecordingSystemShutdown>();
    countdown = std::make_unique<CShutdownCountdown>(system.get());
    countdown->setRemoteShutdownAllowed(true);
}

void TestShutdownCountdown::cleanup()
{
    // The countdown goes first because it was given a raw pointer to system.
    countdown.reset();
    system.reset();
}

QString TestShutdownCountdown::shown() const
{
    QMessageBox *box = countdown->getShutdownBox();
    // Tests call this even when no request was accepted, as in the negative-seconds row, and
    // expect "closed".
    return box->isVisible() ? box->text() : QStringLiteral("closed");
}

void TestShutdownCountdown::run(const QString &step)
{
    // "request 10" splits into "request" and "10"; the second word becomes the seconds, so
    // "request -5" passes -5.
    const QStringList words = step.split(QLatin1Char(' '));
    if (words.at(0) == QLatin1String("request"))
        countdown->shutDownTriggerReceived(words.at(1).toInt());
    else if (step == QLatin1String("tick"))
        QMetaObject::invokeMethod(countdown.get(), "shutDownTimerTick");
    else if (step == QLatin1String("cancel"))
        buttonWithText(countdown->getShutdownBox(), cancelText)->click();
    else if (step == QLatin1String("now"))
        buttonWithText(countdown->getShutdownBox(), nowText)->click();
    else if (step == QLatin1String("refused"))
        system->answer(false, QStringLiteral("Zugriff verweigert"));
    else
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
}

void TestShutdownCountdown::stepsGiveTextsAndPowerOffs_data()
{
    QTest::addColumn<QStringList>("steps");
    // After each step: the seconds the box shows, "closed", or the text it shows else.
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("powerOffs");
    QTest::addColumn<bool>("counting");

    QStringList tenTicks;
    QStringList tenDown;
    // Counting from 9 down to 0 gives ten ticks and the ten numbers the box should show after each
    // of them.
    for (int remaining = 9; remaining >= 0; --remaining) {
        tenTicks << "tick";
        tenDown << QString::number(remaining);
    }
    // After "request 10" the box shows 10, ten ticks reach 0, the eleventh tick powers off, and
    // the twelfth does not power off again.
    QTest::newRow("ten seconds, then off")
        << QStringList { "request 10" } + tenTicks + QStringList { "tick", "tick" }
        << QStringList { "10" } + tenDown + QStringList { "0", "0" } << 1 << false;
    QTest::newRow("zero seconds: off at the first tick")
        << QStringList { "request 0", "tick" } << QStringList { "0", "0" } << 1 << false;
    // The tick while closed changes nothing, and the new request starts again at 10 rather than at
    // 4.
    QTest::newRow("cancel at 4, a new request counts in full")
        << QStringList { "request 10", "tick", "tick", "tick", "tick", "tick", "tick", "cancel",
               "tick", "request 10", "tick" }
        << QStringList { "10", "9", "8", "7", "6", "5", "4", "closed", "closed", "10", "9" } << 0
        << true;
    QTest::newRow("off at once") << QStringList { "request 10", "tick", "now" }
                                 << QStringList { "10", "9", "closed" } << 1 << false;
    // The second request restarts at 10 instead of continuing from 7, and nothing is powered off.
    QTest::newRow("second request counts its own seconds")
        << QStringList { "request 10", "tick", "tick", "tick", "request 10", "tick" }
        << QStringList { "10", "9", "8", "7", "10", "9" } << 0 << true;
    // "request 1" replaces the remaining 9; one tick reaches 0 and the next powers off.
    QTest::newRow("second request may be shorter")
        << QStringList { "request 10", "tick", "request 1", "tick", "tick" }
        << QStringList { "10", "9", "1", "0", "0" } << 1 << false;
    QTest::newRow("negative seconds ignored")
        << QStringList { "request -5" } << QStringList { "closed" } << 0 << false;
    // 100000 seconds are shown as 600, so one tick leaves 599 and the timer still runs.
    QTest::newRow("long request cut to ten minutes")
        << QStringList { "request 100000", "tick" } << QStringList { "600", "599" } << 0 << true;
    // After the refusal the box shows the failure, and the later tick calls power-off no second
    // time.
    QTest::newRow("refusal shown, not retried")
        << QStringList { "request 0", "tick", "refused", "tick" }
        << QStringList { "0", "0", "failed", "failed" } << 1 << false;
    // The refusal reopens the closed box to show the failure.
    QTest::newRow("refusal after off at once")
        << QStringList { "request 5", "now", "refused" } << QStringList { "5", "closed", "failed" }
        << 1 << false;
}

void TestShutdownCountdown::stepsGiveTextsAndPowerOffs()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, shown);
    QFETCH(int, powerOffs);
    QFETCH(bool, counting);

    QStringList seen;
    for (const QString &step : steps) {
        run(step);
        seen << this->shown();
    }
    QStringList expected;
    // Numbers become the German sentence, singular only for 1 (so 0 is plural); "failed" gets the
    // reason run passes on refusal.
    for (const QString &entry : shown) {
        bool isNumber = false;
        const int seconds = entry.toInt(&isNumber);
        if (isNumber)
            expected << (seconds == 1
                    ? QStringLiteral("Das System wird in 1 Sekunde heruntergefahren")
                    : QStringLiteral("Das System wird in %1 Sekunden heruntergefahren")
                          .arg(seconds));
        else if (entry == QLatin1String("failed"))
            expected << QStringLiteral(
                "Das System konnte nicht heruntergefahren werden: Zugriff verweigert");
        else
            expected << entry;
    }
    QCOMPARE(seen, expected);
    QCOMPARE(system->powerOffCalls, powerOffs);
    // Uses the first QTimer child found, which the countdown is expected to own.
    QCOMPARE(countdown->findChild<QTimer *>()->isActive(), counting);
}

void TestShutdownCountdown::withoutConsentNothingCounts()
{
    const EnglishTexts english;
    // A fresh countdown without setRemoteShutdownAllowed, built while EnglishTexts lives so its
    // debug message is in English.
    countdown = std::make_unique<CShutdownCountdown>(system.get());
    QSignalSpy messages(countdown.get(), &CShutdownCountdown::debugMessage);
    countdown->shutDownTriggerReceived(0);
    QMetaObject::invokeMethod(countdown.get(), "shutDownTimerTick");
    QCOMPARE(shown(), QStringLiteral("closed"));
    QVERIFY(!countdown->findChild<QTimer *>()->isActive());
    // Exactly one message: the tick after the refused request adds none.
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.at(0).at(0).toString(),
        QStringLiteral("The race PC asks to shut this PC down. That is not allowed here (option "
                       "--allowRemoteShutdown)."));
    QCOMPARE(system->powerOffCalls, 0);
}

void TestShutdownCountdown::enterCancels()
{
    countdown->shutDownTriggerReceived(10);
    QMessageBox *box = countdown->getShutdownBox();
    // The key only reaches the box once it is the active window.
    QVERIFY(QTest::qWaitForWindowActive(box));
    // Return triggers the default button, which boxLooksRight shows is Cancel.
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(shown(), QStringLiteral("closed"));
    QVERIFY(!countdown->findChild<QTimer *>()->isActive());
    QCOMPARE(system->powerOffCalls, 0);
}

void TestShutdownCountdown::boxLooksRight()
{
    const EnglishTexts english;
    countdown = std::make_unique<CShutdownCountdown>(system.get());
    countdown->setRemoteShutdownAllowed(true);
    countdown->shutDownTriggerReceived(15);
    QMessageBox *box = countdown->getShutdownBox();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    QCOMPARE(box->windowTitle(), QStringLiteral("Shutdown"));
    QCOMPARE(box->text(), QStringLiteral("The system will be shut down in 15 seconds"));
    QCOMPARE(box->informativeText(), QStringLiteral("Continue shutdown?"));
    QCOMPARE(box->defaultButton()->text(), QStringLiteral("&Cancel"));
    QVERIFY(box->isModal());
    // The screenshot is saved next to the test program; the test fails if it cannot be written.
    QVERIFY(box->grab().save(
        QCoreApplication::applicationDirPath() + QStringLiteral("/shutdown_countdown.png")));
    // A new request while the box is open rewrites its text in place, using the singular for 1.
    countdown->shutDownTriggerReceived(1);
    QCOMPARE(box->text(), QStringLiteral("The system will be shut down in 1 second"));
}

TEMPOVIK_TEST(TestShutdownCountdown)
#include "tst_shutdowncountdown.moc"
