/*
 * Tests a heat-change dialog that shows the results of a finished heat, the grid of the next heat,
 * or both, and returns a QMessageBox code for the answer given. Continue only appears with a next
 * heat, and repeat only with a finished one. Each test builds races with raceOf and queues a
 * CModalDriver answer before execForHeats. The answer runs while the modal is open, reads or
 * clicks its widgets, and closes it. tick stands in for the clock by invoking the countdown
 * button's timeout slot by name.
 */
#include "CCountdownButton.h"
#include "CModalDriver.h"
#include "CRace.h"
#include "CTournamentHeatChangeDialog.h"
#include "EnglishTexts.h"
#include "HeatChangeLook.h"
#include "RecordFixtures.h"
#include "Screenshot.h"
#include "TestRegistry.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A race of members "Driver k" with "Car k", at the positions given (-1 unranked) and, where
// given, on planned lanes.
std::unique_ptr<CRace> raceOf(const QList<int> &positions, const QList<int> &lanes = {})
{
    // Member index i gets car and driver number i+1, so the expected rows can name "Driver k" and
    // "Car k". Each position is stored as given, including -1 and 0.
    auto race = std::make_unique<CRace>(CRaceSettings());
    for (int index = 0; index < positions.size(); ++index) {
        CRaceMember member(storedCar(index + 1, QStringLiteral("Car %1").arg(index + 1)),
            storedDriver(index + 1, QStringLiteral("Driver %1").arg(index + 1)));
        CRaceMemberResult result;
        result.setPosition(positions.at(index));
        member.setResult(result);
        // A lanes list shorter than positions leaves the later members without a planned lane. For
        // example, lanes {1, 3} for three members leaves the third unset.
        if (index < lanes.size())
            member.setPlannedLane(lanes.at(index));
        race->addRaceMember(member);
    }
    return race;
}

void tick(QWidget *dialog)
{
    // Each call advances the countdown by one step. With setCountdown(5), five calls run the shown
    // text from 5s down to the end.
    QVERIFY(QMetaObject::invokeMethod(dialog->findChild<CCountdownButton *>(), "onTimeout"));
}

} // namespace

class TestHeatChangeDialog : public QObject
{
    Q_OBJECT

private slots:
    void threeForms_data();
    void threeForms();
    void answers_data();
    void answers();
    void returnKeyAnswersTheFocusedButton_data();
    void returnKeyAnswersTheFocusedButton();
    void countdownOnlyWhereAsked();
    void englishTexts();
};

void TestHeatChangeDialog::threeForms_data()
{
    QTest::addColumn<bool>("withLast");
    QTest::addColumn<bool>("withNext");
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QStringList>("rows");

    // Each part names its heat.
    const QString results = "Ergebnisse: 2. Lauf";
    const QString grid = "Startaufstellung: 3. Lauf";
    // Results ordered by position, and after them without one those not ranked (-1) or read
    // without a position (0), in race order; the grid in race order on planned lanes.
    const QStringList resultRows { "1|Driver 3|Car 3", "2|Driver 2|Car 2", "|Driver 1|Car 1",
        "|Driver 4|Car 4" };
    // Planned lanes count from 0 and show one higher: lane 1 reads "Spur 2" and lane 3 reads "Spur
    // 4". The third member, with no lane, takes its place index 2 and reads "Spur 3".
    const QStringList gridRows { "Spur 2|Driver 1|Car 1", "Spur 4|Driver 2|Car 2",
        "Spur 3|Driver 3|Car 3" };
    // Parts list the buttons first, then the headings. Rows list results before grid rows.
    QTest::newRow("before the first heat")
        << false << true << QStringList { "continueButton", "abortButton", grid } << gridRows;
    QTest::newRow("between two heats")
        << true << true
        << QStringList { "continueButton", "repeatButton", "abortButton", results, grid }
        << resultRows + gridRows;
    QTest::newRow("no next heat") << true << false
                                  << QStringList { "repeatButton", "abortButton", results }
                                  << resultRows;
}

void TestHeatChangeDialog::threeForms()
{
    QFETCH(bool, withLast);
    QFETCH(bool, withNext);
    QFETCH(QStringList, parts);
    QFETCH(QStringList, rows);

    const auto last = raceOf({ -1, 2, 1, 0 });
    // The third member has no planned lane: it drives the lane of its place.
    const auto next = raceOf({ -1, -1, -1 }, { 1, 3 });
    CTournamentHeatChangeDialog dialog;
    CModalDriver user;
    // A showing of every part first, so that nothing of it may stay.
    const auto eight = raceOf({ 1, 2, 3, 4, 5, 6, 7, 8, 9 });
    user.reject();
    dialog.execForHeats({ eight.get() }, { eight.get() });

    Look look;
    // The look is captured inside the answer because the modal exists only while execForHeats
    // runs. Clicking abort ends it with QMessageBox::Abort.
    user.answer([&](QWidget *modal) {
        look = lookOf(modal);
        if (withLast && withNext)
            QVERIFY(saveScreenshot(*modal, "heat_change_dialog"));
        modal->findChild<QPushButton *>("abortButton")->click();
    });
    // A null race stands for no finished or no next heat. The second value is the heat name used
    // in the headings.
    QCOMPARE(dialog.execForHeats({ withLast ? last.get() : nullptr, "2. Lauf" },
                 { withNext ? next.get() : nullptr, "3. Lauf" }),
        int(QMessageBox::Abort));
    QCOMPARE(look.parts, parts);
    QCOMPARE(look.rows, rows);
}

void TestHeatChangeDialog::answers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");

    QTest::newRow("continue") << "continueButton" << int(QMessageBox::Yes);
    QTest::newRow("repeat") << "repeatButton" << int(QMessageBox::No);
    QTest::newRow("abort") << "abortButton" << int(QMessageBox::Abort);
    // An empty button name means pressing Escape. That yields 0, apart from the three button
    // codes.
    QTest::newRow("Escape") << QString() << 0;
}

void TestHeatChangeDialog::answers()
{
    QFETCH(QString, button);
    QFETCH(int, result);

    const auto race = raceOf({ 1, 2 });
    CTournamentHeatChangeDialog dialog;
    CModalDriver user;
    user.answer([&](QWidget *modal) {
        if (button.isEmpty())
            QTest::keyClick(modal, Qt::Key_Escape);
        else
            modal->findChild<QPushButton *>(button)->click();
    });
    QCOMPARE(dialog.execForHeats({ race.get() }, { race.get() }), result);
    QVERIFY(user.unexpected().isEmpty());
}

void TestHeatChangeDialog::returnKeyAnswersTheFocusedButton_data()
{
    QTest::addColumn<bool>("withNext");
    QTest::addColumn<int>("result");

    QTest::newRow("next heat: continue") << true << int(QMessageBox::Yes);
    QTest::newRow("no next heat: pause") << false << int(QMessageBox::Abort);
}

void TestHeatChangeDialog::returnKeyAnswersTheFocusedButton()
{
    QFETCH(bool, withNext);
    QFETCH(int, result);

    const auto race = raceOf({ 1, 2 });
    CTournamentHeatChangeDialog dialog;
    CModalDriver user;
    // The first pass always has a next heat, so Return continues. The second pass shows whether
    // the focus moves to pause when the same dialog opens without a next heat.
    for (CRace *next : { race.get(), withNext ? race.get() : nullptr }) {
        user.answer([](QWidget *modal) { QTest::keyClick(modal->focusWidget(), Qt::Key_Return); });
        QCOMPARE(
            dialog.execForHeats({ race.get() }, { next }), next ? int(QMessageBox::Yes) : result);
    }
}

void TestHeatChangeDialog::countdownOnlyWhereAsked()
{
    const auto race = raceOf({ 1, 2 });
    CTournamentHeatChangeDialog dialog;
    auto *button = dialog.findChild<CCountdownButton *>();
    CModalDriver user;

    // Five seconds: the button counts and answers continue by itself, and the closed window
    // shows the bare text.
    dialog.setCountdown(5);
    QStringList texts;
    user.answer([&](QWidget *modal) {
        texts << button->text();
        // The loop stops once the window hides. Texts then holds the opening text plus one per
        // tick, six in all, with the bare text after the fifth tick.
        for (int second = 0; second < 5 && modal->isVisible(); ++second) {
            tick(modal);
            texts << button->text();
        }
    });
    QCOMPARE(dialog.execForHeats({ race.get() }, { race.get() }), int(QMessageBox::Yes));
    QCOMPARE(texts,
        (QStringList { "Fortfahren in 5s", "Fortfahren in 4s", "Fortfahren in 3s",
            "Fortfahren in 2s", "Fortfahren in 1s", "Fortfahren" }));

    // Repeat before the end: the countdown stops with the window.
    user.answer([&](QWidget *modal) {
        // One tick starts counting down, and then repeat interrupts it. Afterwards the text must
        // be bare and the button's timer stopped.
        tick(modal);
        modal->findChild<QPushButton *>("repeatButton")->click();
    });
    QCOMPARE(dialog.execForHeats({ race.get() }, { race.get() }), int(QMessageBox::No));
    QCOMPARE(button->text(), QString("Fortfahren"));
    QVERIFY(!button->findChild<QTimer *>()->isActive());

    // Without a next heat nothing counts, although a countdown is set; nor without one.
    for (CRace *next : { static_cast<CRace *>(nullptr), race.get() }) {
        dialog.setCountdown(next ? -1 : 30);
        bool counting = true;
        user.answer([&](QWidget *modal) {
            counting = button->findChild<QTimer *>()->isActive();
            texts << button->text();
            modal->findChild<QPushButton *>("abortButton")->click();
        });
        QCOMPARE(dialog.execForHeats({ race.get() }, { next }), int(QMessageBox::Abort));
        QVERIFY(!counting);
        QCOMPARE(texts.last(), QString("Fortfahren"));
    }
    QVERIFY(user.unexpected().isEmpty());
}

void TestHeatChangeDialog::englishTexts()
{
    EnglishTexts english;
    QVERIFY(english.isLoaded());
    const auto race = raceOf({ 1, 2 }, { 0, 1 });
    CTournamentHeatChangeDialog dialog;
    dialog.setCountdown(12);
    CModalDriver user;
    QStringList texts;
    user.answer([&](QWidget *modal) {
        for (QPushButton *button : modal->findChildren<QPushButton *>())
            texts << button->text() + " / " + button->toolTip();
        const Look look = lookOf(modal);
        // Both heats are given, so parts.mid(3) drops the three buttons and keeps the two
        // headings. rows.mid(2) drops the two result rows and keeps the grid.
        texts << look.parts.mid(3) << look.rows.mid(2);
        QVERIFY(saveScreenshot(*modal, "heat_change_dialog_english"));
        modal->findChild<QPushButton *>("abortButton")->click();
    });
    dialog.execForHeats({ race.get(), "Heat 4" }, { race.get(), "Heat 4" });
    // The title is checked through the driver because the modal is gone once execForHeats returns.
    QCOMPARE(user.titles(), QStringList { "Start heat" });
    QCOMPARE(texts,
        (QStringList { "Continue in 12s / continue with the next heat", "Repeat / repeat the race",
            "Pause / pause the tournament (can be continued later)", "Results: Heat 4",
            "Starting grid: Heat 4", "Slot 1|Driver 1|Car 1", "Slot 2|Driver 2|Car 2" }));
}

TEMPOVIK_TEST(TestHeatChangeDialog)
#include "tst_heatchangedialog.moc"
