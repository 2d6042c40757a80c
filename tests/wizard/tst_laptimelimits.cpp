/*
 * Tests the raceway wizard page that holds the minimum and maximum lap time, the page named
 * "DebounceTime". Each test builds a wizard and passes it to runWizard twice over: one lambda
 * opens the dialog with createRaceway or editRaceway, the other steps through the pages as a user
 * would. The tests check which typed limits enable Next, what lands in the CRaceway after Finish
 * or Cancel, and whether typed limits survive Back and Next. init and cleanup give every test
 * function, and every data row, its own PlatformFakes.
 */
#include "RacewayWizardSteps.h"
#include "TestRegistry.h"
#include "WizardFixtures.h"

#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace RacewayWizardSteps;
using namespace WizardFixtures;

namespace {

// Steps forward until the lap-time page is current. It also stops if next reports it cannot go on,
// so callers that must be on the page check the page name themselves.
void goToLapTimes(CRacewayWizard &wizard)
{
    while (currentPageName(wizard) != QLatin1String("DebounceTime") && next(wizard)) { }
}

// Finds the button by its German caption, so these tests depend on the wizard's German texts.
bool nextEnabled(CRacewayWizard &wizard)
{
    return CModalDriver::findButton(&wizard, QStringLiteral("Weiter >"))->isEnabled();
}

// Clearing first is needed because keyClicks inserts at the cursor and would append to the old
// value. Typing key by key sends the edit the same events a user would, so its input limits apply,
// as in the six-digit row.
void retype(CRacewayWizard &wizard, const QString &field, const QString &typed)
{
    auto *edit = wizard.findChild<QLineEdit *>(field);
    edit->clear();
    QTest::keyClicks(edit, typed);
}

// Reads the edit's text, not a stored value, so it shows whatever limits the edit put on the typed
// keys.
QString shown(CRacewayWizard &wizard, const QString &field)
{
    return wizard.findChild<QLineEdit *>(field)->text();
}

} // namespace

// The lap-time limits page lets no raceway through whose minimum would count contact bounces
// as laps, or whose limits are out of range.
class TestLapTimeLimits : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nextFollowsValidLimits_data();
    void nextFollowsValidLimits();
    void storedMinimumBelowTheLimit();
    void typedLimitsAfterBackAndNext_data();
    void typedLimitsAfterBackAndNext();

private:
    // Created fresh in init and dropped in cleanup, so no row sees fakes left over from an earlier
    // one.
    std::unique_ptr<PlatformFakes> m_fakes;
};

void TestLapTimeLimits::init()
{
    m_fakes = std::make_unique<PlatformFakes>();
}

void TestLapTimeLimits::cleanup()
{
    m_fakes.reset();
}

void TestLapTimeLimits::nextFollowsValidLimits_data()
{
    QTest::addColumn<QString>("typedMin"); // untouched when null
    QTest::addColumn<QString>("typedMax");
    QTest::addColumn<QString>("shownMin");
    QTest::addColumn<QString>("shownMax");
    QTest::addColumn<bool>("valid");

    // Null strings skip typing, so the page's defaults of 200 and 0 must already allow Next; a
    // maximum of 0 counts as valid.
    QTest::newRow("untouched") << QString() << QString() << "200"
                               << "0" << true;
    // 200 is the smallest minimum the page accepts; the rows for 15 and 199 are refused.
    QTest::newRow("lowest minimum") << "200"
                                    << "0"
                                    << "200"
                                    << "0" << true;
    QTest::newRow("highest limits") << "60000"
                                    << "600000"
                                    << "60000"
                                    << "600000" << true;
    // Seven typed digits show as six, so 6000001 is cut to 600000, which is the highest maximum
    // allowed and is what gets stored.
    QTest::newRow("maximum stops at six digits") << "5800"
                                                 << "6000001"
                                                 << "5800"
                                                 << "600000" << true;
    QTest::newRow("minimum 15") << "15"
                                << "0"
                                << "15"
                                << "0" << false;
    QTest::newRow("minimum 199") << "199"
                                 << "0"
                                 << "199"
                                 << "0" << false;
    QTest::newRow("empty minimum") << ""
                                   << "0"
                                   << ""
                                   << "0" << false;
    QTest::newRow("empty maximum") << "1000"
                                   << ""
                                   << "1000"
                                   << "" << false;
    // The highest accepted minimum is 60000, as the "highest limits" row shows.
    QTest::newRow("minimum above its range") << "70000"
                                             << "0"
                                             << "70000"
                                             << "0" << false;
    // The highest accepted maximum is 600000; one more digit's worth of range is refused even
    // though the edit shows it.
    QTest::newRow("maximum above its range") << "1000"
                                             << "700000"
                                             << "1000"
                                             << "700000" << false;
}

void TestLapTimeLimits::nextFollowsValidLimits()
{
    QFETCH(QString, typedMin);
    QFETCH(QString, typedMax);
    QFETCH(QString, shownMin);
    QFETCH(QString, shownMax);
    QFETCH(bool, valid);

    CRacewayWizard wizard;
    CRaceway raceway;
    // Returns the dialog's result once the driver lambda has stepped through and finished.
    const int result = runWizard(
        wizard, [&] { return wizard.createRaceway(&raceway); },
        [&] {
            typeInto(wizard, "racewayName", "Grenzen");
            goToLapTimes(wizard);
            // Either both limits are retyped or neither is, so the untouched row sees the
            // defaults.
            if (!typedMin.isNull()) {
                retype(wizard, "minTime", typedMin);
                retype(wizard, "maxTime", typedMax);
            }
            QCOMPARE(shown(wizard, "minTime"), shownMin);
            QCOMPARE(shown(wizard, "maxTime"), shownMax);
            QCOMPARE(nextEnabled(wizard), valid);
            // Put right, the page lets the user on.
            if (!valid) {
                retype(wizard, "minTime", "2000");
                retype(wizard, "maxTime", "9000");
                QVERIFY(nextEnabled(wizard));
            }
            QVERIFY(next(wizard));
            QVERIFY(finish(wizard));
        });
    QCOMPARE(result, int(QDialog::Accepted));
    // A valid row stores what was shown, e.g. 600000 for the six-digit row, not the seven digits
    // typed.
    QCOMPARE(raceway.getMinLapTime(), valid ? shownMin.toInt() : 2000);
    QCOMPARE(raceway.getMaxLapTime(), valid ? shownMax.toInt() : 9000);
}

// Editing a stored raceway whose minimum is 15, below the page's limit of 200.
void TestLapTimeLimits::storedMinimumBelowTheLimit()
{
    CRaceway original = storedRaceway(ioSettings(CRacewayIo::ParallelPortType));
    original.setMinLapTime(15);
    // A copy is handed to the wizard, so original stays available for the equality checks.
    CRaceway raceway = original;
    CRacewayWizard wizard;
    // Shown as stored; Cancel is the only way on, and the raceway stays as it was.
    int result = runWizard(
        wizard, [&] { return wizard.editRaceway(&raceway); },
        [&] {
            goToLapTimes(wizard);
            // goToLapTimes stops quietly at the last page, so this confirms that the disabled Next
            // was found on the right page.
            QCOMPARE(currentPageName(wizard), QStringLiteral("DebounceTime"));
            QCOMPARE(shown(wizard, "minTime"), "15");
            QVERIFY(!nextEnabled(wizard));
            QVERIFY(CModalDriver::click(&wizard, "Abbrechen"));
        });
    QCOMPARE(result, int(QDialog::Rejected));
    // Cancelling must leave every field unchanged, not only the minimum.
    QVERIFY(raceway == original);

    // The same wizard object is run again after being rejected.
    result = runWizard(
        wizard, [&] { return wizard.editRaceway(&raceway); },
        [&] {
            goToLapTimes(wizard);
            retype(wizard, "minTime", "1500");
            walkToFinish(wizard);
            QVERIFY(finish(wizard));
        });
    QCOMPARE(result, int(QDialog::Accepted));
    original.setMinLapTime(1500);
    // Only the minimum may differ from the stored raceway after the corrected run.
    QVERIFY(raceway == original);
}

void TestLapTimeLimits::typedLimitsAfterBackAndNext_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<QStringList>("afterBackAndNext");

    // A new raceway shows the defaults 200 and 0 again after leaving the page backwards and coming
    // back. Editing keeps the values that were typed.
    QTest::newRow("new raceway: defaults again") << false << QStringList { "200", "0" };
    QTest::newRow("editing: as typed") << true << QStringList { "900", "4000" };
}

void TestLapTimeLimits::typedLimitsAfterBackAndNext()
{
    QFETCH(bool, edit);
    QFETCH(QStringList, afterBackAndNext);

    // Both rows start from a stored raceway; in the create row it still does not decide what the
    // page shows.
    CRaceway raceway = storedRaceway(ioSettings(CRacewayIo::ParallelPortType));
    CRacewayWizard wizard;
    runWizard(
        wizard,
        [&] { return edit ? wizard.editRaceway(&raceway) : wizard.createRaceway(&raceway); },
        [&] {
            typeInto(wizard, "racewayName", "Zurück");
            goToLapTimes(wizard);
            retype(wizard, "minTime", "900");
            retype(wizard, "maxTime", "4000");
            // Back from the finish page keeps what was typed.
            QVERIFY(next(wizard));
            QVERIFY(back(wizard));
            QCOMPARE(shown(wizard, "minTime"), "900");
            // This Back leaves the lap-time page for the page before it, and the following Next
            // enters the page again.
            QVERIFY(back(wizard));
            QVERIFY(next(wizard));
            QCOMPARE(QStringList({ shown(wizard, "minTime"), shown(wizard, "maxTime") }),
                afterBackAndNext);
        });
}

TEMPOVIK_TEST(TestLapTimeLimits)
#include "tst_laptimelimits.moc"
