/*
 * Tests the dialog shown when a race phase ends. Its three answer buttons are laid out as no,
 * abort and yes, with yes focused, and a button with empty text is hidden. The clicked answer is
 * emitted while the dialog is still open, and the dialog closes after that. An optional grid shows
 * the standings. The helpers reach into the dialog's layout by index: item 0 is the message label,
 * item 1 the standings grid and item 2 the button row, so changing that order breaks them. init
 * fills the race with three members at positions 2, 1 and 3 and gives each lane its own colour,
 * which the standings test reads back.
 */
#include "CProgramSettings.h"
#include "CRace.h"
#include "CRaceManagementDialog.h"
#include "EnglishTexts.h"
#include "RecordFixtures.h"
#include "TestRegistry.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// Button texts passed to the dialogs, and also used to find the buttons again by text.
const QString yesText = QStringLiteral("Weiter");
const QString noText = QStringLiteral("Wiederholen");
const QString abortText = QStringLiteral("Beenden");

// Returns the first push button whose text matches exactly, or null when none does.
QPushButton *buttonWithText(const QDialog &dialog, const QString &text)
{
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

QLayout *buttonRow(const QDialog &dialog)
{
    // Item 2 of the dialog's top layout is taken as the button row.
    return dialog.layout()->itemAt(2)->layout();
}

QLabel *standingLabel(const QDialog &dialog, int row, int column)
{
    // Item 1 of the top layout is taken as the standings grid; column 0 holds the place, column 1
    // the driver and column 2 the car.
    auto *grid = qobject_cast<QGridLayout *>(dialog.layout()->itemAt(1)->layout());
    return qobject_cast<QLabel *>(grid->itemAtPosition(row, column)->widget());
}

// A result with only its position set, which is what the standings are ordered by.
CRaceMemberResult resultAtPosition(int position)
{
    CRaceMemberResult result;
    result.setPosition(position);
    return result;
}

} // namespace

class TestRaceManagementDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void buttonsRunNoAbortYesWithYesFocused();
    void buttonWithoutTextIsHidden_data();
    void buttonWithoutTextIsHidden();
    void clickEmitsBeforeClosing_data();
    void clickEmitsBeforeClosing();
    void standingsAreSortedByPosition();
    void withoutStandingsOnlyMessageAndButtons();
    void defaultTextsAreTranslatable();

private:
    // Builds a dialog with a fixed title and message, the shared yes and no texts, the given abort
    // text and standings on or off.
    std::unique_ptr<CRaceManagementDialog> dialogWith(const QString &abort, bool standings);

    CProgramSettings settings;
    // Filled in init and cleared in cleanup, because the standings test replaces its members.
    CRace race;
};

void TestRaceManagementDialog::init()
{
    settings = CProgramSettings();
    // Gives each lane its own colour, for example lane 2 gets #000002, so a row's style shows
    // which lane it belongs to.
    for (int lane = 0; lane < CProgramSettings::kNumberOfLanes; ++lane)
        settings.setColorTrack(lane, QStringLiteral("#00000%1").arg(lane));
    race.clearRaceMembers();
    // Out of lane order on purpose, so the standings must sort: lane 1 comes first, then lane 0,
    // then lane 2.
    const int positions[] = { 2, 1, 3 };
    for (int lane = 0; lane < 3; ++lane) {
        race.addRaceMember(storedDriver(lane + 1, QStringLiteral("Fahrer %1").arg(lane)),
            storedCar(lane + 1, QStringLiteral("Auto %1").arg(lane)));
        race.getRaceMemberObject(lane)->setResult(resultAtPosition(positions[lane]));
    }
}

void TestRaceManagementDialog::cleanup()
{
    race.clearRaceMembers();
}

std::unique_ptr<CRaceManagementDialog> TestRaceManagementDialog::dialogWith(
    const QString &abort, bool standings)
{
    return std::make_unique<CRaceManagementDialog>(QStringLiteral("Training beendet"), yesText,
        noText, abort, QStringLiteral("Wie weiter?"), &settings, nullptr, standings);
}

void TestRaceManagementDialog::buttonsRunNoAbortYesWithYesFocused()
{
    const auto dialog = dialogWith(abortText, false);
    QPushButton *yes = buttonWithText(*dialog, yesText);
    QPushButton *no = buttonWithText(*dialog, noText);
    QPushButton *abort = buttonWithText(*dialog, abortText);
    QVERIFY(yes && no && abort);

    QLayout *row = buttonRow(*dialog);
    // The layout order is no, abort, yes, while the focus chain starts at yes and runs on to no
    // and abort.
    QCOMPARE(row->itemAt(0)->widget(), no);
    QCOMPARE(row->itemAt(1)->widget(), abort);
    QCOMPARE(row->itemAt(2)->widget(), yes);

    QCOMPARE(yes->nextInFocusChain(), no);
    QCOMPARE(no->nextInFocusChain(), abort);

    dialog->showRaceProgress(&race);
    // The dialog has to be active before the focus widget can be read.
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    QCOMPARE(QApplication::focusWidget(), yes);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Training beendet"));
}

void TestRaceManagementDialog::buttonWithoutTextIsHidden_data()
{
    QTest::addColumn<QString>("abort");
    QTest::addColumn<bool>("abortOffered");
    QTest::newRow("three answers") << abortText << true;
    // An empty abort text leaves only yes and no visible.
    QTest::newRow("no abort text") << QString() << false;
}

void TestRaceManagementDialog::buttonWithoutTextIsHidden()
{
    QFETCH(QString, abort);
    QFETCH(bool, abortOffered);

    const auto dialog = dialogWith(abort, false);
    dialog->showRaceProgress(&race);
    // isVisible only holds once the dialog is on screen, hence the wait before counting.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    int visibleButtons = 0;
    for (QPushButton *button : dialog->findChildren<QPushButton *>())
        visibleButtons += button->isVisible() ? 1 : 0;
    QCOMPARE(visibleButtons, abortOffered ? 3 : 2);
    QVERIFY(buttonWithText(*dialog, yesText)->isVisible());
    QVERIFY(buttonWithText(*dialog, noText)->isVisible());
}

void TestRaceManagementDialog::clickEmitsBeforeClosing_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("yes") << yesText;
    QTest::newRow("no") << noText;
    QTest::newRow("abort") << abortText;
}

void TestRaceManagementDialog::clickEmitsBeforeClosing()
{
    QFETCH(QString, button);

    const auto dialog = dialogWith(abortText, false);
    QSignalSpy yes(dialog.get(), &CRaceManagementDialog::yesButtonClicked);
    QSignalSpy no(dialog.get(), &CRaceManagementDialog::noButtonClicked);
    QSignalSpy abort(dialog.get(), &CRaceManagementDialog::abortButtonClicked);
    // Each signal's handler records whether the dialog was still visible when the signal was
    // emitted, while the spies count which signal fired.
    bool openWhenEmitted = false;
    const auto noteVisibility
        = [&openWhenEmitted, &dialog]() { openWhenEmitted = dialog->isVisible(); };
    connect(dialog.get(), &CRaceManagementDialog::yesButtonClicked, this, noteVisibility);
    connect(dialog.get(), &CRaceManagementDialog::noButtonClicked, this, noteVisibility);
    connect(dialog.get(), &CRaceManagementDialog::abortButtonClicked, this, noteVisibility);

    dialog->showRaceProgress(&race);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QTest::mouseClick(buttonWithText(*dialog, button), Qt::LeftButton);

    // The answer was emitted while the dialog was open, and the dialog was closed afterwards.
    QVERIFY(openWhenEmitted);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(yes.count(), button == yesText ? 1 : 0);
    QCOMPARE(no.count(), button == noText ? 1 : 0);
    QCOMPARE(abort.count(), button == abortText ? 1 : 0);
}

void TestRaceManagementDialog::standingsAreSortedByPosition()
{
    const auto dialog = dialogWith(abortText, true);
    dialog->showRaceProgress(&race);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

    // Positions 2, 1, 3 on lanes 0, 1, 2.
    const int laneInRow[] = { 1, 0, 2 };
    for (int row = 0; row < 3; ++row) {
        const int lane = laneInRow[row];
        QCOMPARE(standingLabel(*dialog, row, 0)->text(), QString::number(row + 1));
        QCOMPARE(standingLabel(*dialog, row, 1)->text(), QStringLiteral("Fahrer %1").arg(lane));
        QCOMPARE(standingLabel(*dialog, row, 2)->text(), QStringLiteral("Auto %1").arg(lane));
        for (int column = 0; column < 3; ++column) {
            QLabel *label = standingLabel(*dialog, row, column);
            QVERIFY(label->isVisible());
            // Every label in a row is bold in its lane's colour; the first row belongs to lane 1
            // and so gets #000001.
            QCOMPARE(label->styleSheet(),
                QStringLiteral("QLabel { font-weight: bold; color: #00000%1; }").arg(lane));
        }
    }
    // The grid keeps eight rows; rows past the race's three members stay hidden and empty.
    for (int row = 3; row < 8; ++row) {
        for (int column = 0; column < 3; ++column) {
            QVERIFY(!standingLabel(*dialog, row, column)->isVisible());
            QVERIFY(standingLabel(*dialog, row, column)->text().isEmpty());
        }
    }

    // Reused for the next phase end: fewer members leave no stale rows behind.
    dialog->closeDialog();
    race.clearRaceMembers();
    race.addRaceMember(
        storedDriver(9, QStringLiteral("Allein")), storedCar(9, QStringLiteral("Solo")));
    dialog->showRaceProgress(&race);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // The single member moves into row 0, and row 1 no longer holds the earlier driver's text.
    QCOMPARE(standingLabel(*dialog, 0, 1)->text(), QStringLiteral("Allein"));
    QVERIFY(standingLabel(*dialog, 0, 0)->isVisible());
    QVERIFY(!standingLabel(*dialog, 1, 0)->isVisible());
    QVERIFY(standingLabel(*dialog, 1, 1)->text().isEmpty());
}

void TestRaceManagementDialog::withoutStandingsOnlyMessageAndButtons()
{
    const auto dialog = dialogWith(abortText, false);
    dialog->showRaceProgress(&race);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // With standings off, every grid label stays hidden even though the grid exists.
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 3; ++column)
            QVERIFY(!standingLabel(*dialog, row, column)->isVisible());
    }
    const auto *message = qobject_cast<QLabel *>(dialog->layout()->itemAt(0)->widget());
    QVERIFY(message);
    QCOMPARE(message->text(), QStringLiteral("Wie weiter?"));
    QVERIFY(message->isVisible());
}

void TestRaceManagementDialog::defaultTextsAreTranslatable()
{
    // Built with only a parent, the dialog shows its default button texts and message.
    const auto expectDefaults = [](const QStringList &buttons, const QString &message) {
        CRaceManagementDialog dialog(nullptr);
        for (const QString &text : buttons)
            QVERIFY2(buttonWithText(dialog, text), qPrintable(text));
        const auto *label = qobject_cast<QLabel *>(dialog.layout()->itemAt(0)->widget());
        QCOMPARE(label->text(), message);
    };
    expectDefaults({ QStringLiteral("Ja"), QStringLiteral("Nein"), QStringLiteral("Abbrechen") },
        QStringLiteral("leer"));

    EnglishTexts inEnglish;
    // The English texts have to load first, or the check below would fail for the wrong reason.
    QVERIFY(inEnglish.isLoaded());
    expectDefaults({ QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Cancel") },
        QStringLiteral("empty"));
}

TEMPOVIK_TEST(TestRaceManagementDialog)
#include "tst_racemanagementdialog.moc"
