/*
 * Checks the wizard frame's navigation with scripted pages whose answers the test sets and whose
 * resets it counts. ScriptedWizard chains three pages A → B → C, finds buttons by their visible
 * text with the mnemonic '&' removed, and lists the pages not hidden. The tests step forward and
 * back with the German buttons and check which page shows, which buttons are enabled and which one
 * is default. They also check when pages are reset, that only the current page's completeness
 * counts, how a missing next page and a new first page are handled, the dialog results of Finish
 * and Cancel, and the English button texts.
 */
#include "CModalDriver.h"
#include "ComplexWizard.h"
#include "EnglishTexts.h"
#include "TestRegistry.h"
#include "WizardPage.h"

#include <QPushButton>
#include <QtTest>

#include <array>

namespace {

// A page whose answers the test sets; it counts its resets.
class ScriptedPage : public WizardPage
{
public:
    using WizardPage::WizardPage;

    // Each answer the wizard asks for comes straight from the fields below, and resetPage only
    // counts its calls.
    void resetPage() override { ++resets; }
    WizardPage *nextPage() override { return next; }
    bool isLastPage() override { return last; }
    bool isComplete() override { return complete; }

    // The signal makes the wizard ask isComplete again, so a change to the current page shows in
    // the buttons at once.
    void setComplete(bool isComplete)
    {
        complete = isComplete;
        emit completeStateChanged();
    }

    WizardPage *next = nullptr;
    bool last = false;
    // Pages start complete, so navigation works unless a test says otherwise.
    bool complete = true;
    int resets = 0;
};

// Three pages A → B → C; C ends the wizard.
class ScriptedWizard : public ComplexWizard
{
public:
    // The pages are linked before setFirstPage shows A, and showing it counts as A's first reset.
    ScriptedWizard()
    {
        for (auto &page : pages)
            page = new ScriptedPage(this);
        pages[0]->next = pages[1];
        pages[1]->next = pages[2];
        pages[2]->last = true;
        setFirstPage(pages[0]);
    }

    using ComplexWizard::setFirstPage;

    // Returns nullptr when no button matches; next() and back() use the result without checking
    // it.
    QPushButton *button(const QString &text) const
    {
        for (QPushButton *button : findChildren<QPushButton *>()) {
            if (button->text().remove('&') == text)
                return button;
        }
        return nullptr;
    }
    void next() { button("Weiter >")->click(); }
    void back() { button("< Zurück")->click(); }
    // Only the current page is expected to be visible, so the tests compare against a one-page
    // list.
    QList<WizardPage *> shownPages() const
    {
        QList<WizardPage *> shown;
        for (WizardPage *page : findChildren<WizardPage *>()) {
            if (!page->isHidden())
                shown << page;
        }
        return shown;
    }

    std::array<ScriptedPage *, 3> pages {};
};

} // namespace

class TestWizardFrame : public QObject
{
    Q_OBJECT

private slots:
    void buttonsFollowTheCurrentPage_data();
    void buttonsFollowTheCurrentPage();
    void resetOnForwardEntryAndBackwardExitOnly();
    void otherPagesCannotChangeTheButtons();
    void nextWithoutFollowingPageStays();
    void newFirstPageReplacesTheShownOne();
    void finishAcceptsAndCancelRejects_data();
    void finishAcceptsAndCancelRejects();
    void englishButtons();
};

// The page reached is forward − backward. For example, "back from the last page" goes 2 forward
// and 1 back to B, where Back and Next are enabled and Finish is not.
void TestWizardFrame::buttonsFollowTheCurrentPage_data()
{
    QTest::addColumn<int>("forward");
    QTest::addColumn<int>("backward");
    QTest::addColumn<bool>("complete"); // of the page reached, set after reaching it
    QTest::addColumn<bool>("backEnabled");
    QTest::addColumn<bool>("nextEnabled");
    QTest::addColumn<bool>("finishEnabled");
    QTest::addColumn<QString>("defaultButton");

    QTest::newRow("first page") << 0 << 0 << true << false << true << false << "Weiter >";
    QTest::newRow("first page incomplete")
        << 0 << 0 << false << false << false << false << "Weiter >";
    QTest::newRow("middle page") << 1 << 0 << true << true << true << false << "Weiter >";
    QTest::newRow("middle page incomplete")
        << 1 << 0 << false << true << false << false << "Weiter >";
    QTest::newRow("last page") << 2 << 0 << true << true << false << true << "Fertigstellen";
    QTest::newRow("last page incomplete")
        << 2 << 0 << false << true << false << false << "Fertigstellen";
    QTest::newRow("back from the last page")
        << 2 << 1 << true << true << true << false << "Weiter >";
    QTest::newRow("back to the first page")
        << 1 << 1 << true << false << true << false << "Weiter >";
}

void TestWizardFrame::buttonsFollowTheCurrentPage()
{
    QFETCH(int, forward);
    QFETCH(int, backward);
    QFETCH(bool, complete);
    QFETCH(bool, backEnabled);
    QFETCH(bool, nextEnabled);
    QFETCH(bool, finishEnabled);
    QFETCH(QString, defaultButton);

    ScriptedWizard wizard;
    for (int step = 0; step < forward; ++step)
        wizard.next();
    for (int step = 0; step < backward; ++step)
        wizard.back();
    // Completeness is set after arriving, so the buttons must follow a change on the page already
    // shown.
    wizard.pages[forward - backward]->setComplete(complete);

    QCOMPARE(wizard.shownPages(), QList<WizardPage *> { wizard.pages[forward - backward] });
    QCOMPARE(wizard.button("< Zurück")->isEnabled(), backEnabled);
    QCOMPARE(wizard.button("Weiter >")->isEnabled(), nextEnabled);
    QCOMPARE(wizard.button("Fertigstellen")->isEnabled(), finishEnabled);
    QVERIFY(wizard.button("Abbrechen")->isEnabled());
    // Exactly one of Next and Finish is the default, the one the row names.
    for (const char *text : { "Weiter >", "Fertigstellen" })
        QCOMPARE(wizard.button(text)->isDefault(), text == defaultButton);
}

// A is reset once when the wizard shows it. Traced: entering B forward resets B (1), entering C
// resets C (1), and leaving C backward resets it again (2) while B is not reset. Leaving B
// backward makes it 2, and A stays at 1.
void TestWizardFrame::resetOnForwardEntryAndBackwardExitOnly()
{
    ScriptedWizard wizard;
    QCOMPARE(wizard.pages[0]->resets, 1);
    wizard.next();
    wizard.next();
    wizard.back();
    // C was entered and left; B, current again, was not reset on its way back.
    QCOMPARE(wizard.pages[1]->resets, 1);
    QCOMPARE(wizard.pages[2]->resets, 2);
    wizard.back();
    QCOMPARE(wizard.pages[0]->resets, 1);
    QCOMPARE(wizard.pages[1]->resets, 2);
    // Back on the first page does nothing.
    wizard.back();
    QCOMPARE(wizard.pages[0]->resets, 1);
    QCOMPARE(wizard.shownPages(), QList<WizardPage *> { wizard.pages[0] });
}

// Pages A and C are off screen, so their completeness signals must not reach the Next button.
void TestWizardFrame::otherPagesCannotChangeTheButtons()
{
    ScriptedWizard wizard;
    wizard.next();
    wizard.pages[0]->setComplete(false);
    wizard.pages[2]->setComplete(false);
    QVERIFY(wizard.button("Weiter >")->isEnabled());
    // The page left behind was disconnected when it went off screen.
    wizard.pages[1]->setComplete(false);
    QVERIFY(!wizard.button("Weiter >")->isEnabled());
}

// With no page after A, Next leaves A shown, does not reset it and adds no history for Back.
void TestWizardFrame::nextWithoutFollowingPageStays()
{
    ScriptedWizard wizard;
    wizard.pages[0]->next = nullptr;
    wizard.next();
    QCOMPARE(wizard.shownPages(), QList<WizardPage *> { wizard.pages[0] });
    QCOMPARE(wizard.pages[0]->resets, 1);
    QVERIFY(!wizard.button("< Zurück")->isEnabled());
}

// A new first page clears the history. C shows and is reset once, Back is off, and Finish is on
// because C is the last page. B's signals no longer count.
void TestWizardFrame::newFirstPageReplacesTheShownOne()
{
    ScriptedWizard wizard;
    wizard.next();
    wizard.setFirstPage(wizard.pages[2]);
    QCOMPARE(wizard.shownPages(), QList<WizardPage *> { wizard.pages[2] });
    QCOMPARE(wizard.pages[2]->resets, 1);
    QVERIFY(!wizard.button("< Zurück")->isEnabled());
    QVERIFY(wizard.button("Fertigstellen")->isEnabled());
    wizard.pages[1]->setComplete(false);
    QVERIFY(wizard.button("Fertigstellen")->isEnabled());
}

void TestWizardFrame::finishAcceptsAndCancelRejects_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");

    // The finish row names the button with its '&' mnemonic, the cancel row without one.
    QTest::newRow("finish") << "&Fertigstellen" << int(QDialog::Accepted);
    QTest::newRow("cancel") << "Abbrechen" << int(QDialog::Rejected);
}

void TestWizardFrame::finishAcceptsAndCancelRejects()
{
    QFETCH(QString, button);
    QFETCH(int, result);

    ScriptedWizard wizard;
    CModalDriver driver;
    // The answer runs once the modal wizard is shown, walks to C and clicks the row's button,
    // which ends exec with the row's result.
    driver.answer([&wizard, button](QWidget *) {
        wizard.next();
        wizard.next();
        QVERIFY(CModalDriver::click(&wizard, button));
    });
    QCOMPARE(wizard.exec(), result);
    // No other modal window may have appeared while the wizard ran.
    QVERIFY(driver.unexpected().isEmpty());
    // Closing leaves the history as it was.
    QCOMPARE(wizard.shownPages(), QList<WizardPage *> { wizard.pages[2] });
}

// While the English texts are loaded, the wizard's buttons must carry their English labels;
// QVERIFY2 names the label it could not find.
void TestWizardFrame::englishButtons()
{
    EnglishTexts english;
    QVERIFY(english.isLoaded());
    ScriptedWizard wizard;
    for (const char *text : { "Cancel", "< Back", "Next >", "Finish" })
        QVERIFY2(wizard.button(text), qPrintable(text));
}

TEMPOVIK_TEST(TestWizardFrame)
#include "tst_wizardframe.moc"
