/*
 * Tests the driver name dialog. editDriver and newDriver each open it modally on a CDriver and
 * return 1 when OK closed it and 0 when Cancel did, and only OK writes the shown name back.
 * runModal opens the dialog, runs a callback that looks inside or types into it, then closes it
 * with the given button and hands back the call's result. CModalDriver's unexpected() list must
 * stay empty, so that no other window turned up on the way. The last test loads the English texts
 * and reads the title, the label and the buttons.
 */
#include "CDriver.h"
#include "CDriverEditorDlg.h"
#include "CModalDriver.h"
#include "EnglishTexts.h"
#include "ModalRun.h"
#include "Screenshot.h"
#include "TestRegistry.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

using namespace ButtonText;

} // namespace

class TestDriverEditor : public QObject
{
    Q_OBJECT

private slots:
    void nullDriverShowsNothing();
    void namesTheDriverOnOkOnly_data();
    void namesTheDriverOnOkOnly();
    void newDriverStartsEmptyAfterACancelledOne();
    void speaksEnglish();
};

void TestDriverEditor::nullDriverShowsNothing()
{
    CDriverEditorDlg editor;
    CModalDriver user;
    // With a null driver both calls return 0 straight away; the empty list checked next shows that
    // no window was shown for them.
    QCOMPARE(editor.editDriver(nullptr), 0);
    QCOMPARE(editor.newDriver(nullptr), 0);
    QVERIFY(user.unexpected().isEmpty());
}

void TestDriverEditor::namesTheDriverOnOkOnly_data()
{
    QTest::addColumn<bool>("rename");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("closeWith");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("name");

    // 130 characters against 120: the rows below expect a longer name cut to its first 120,
    // whether it came stored or was typed.
    const QString longName(130, QLatin1Char('w'));
    const QString cutName(120, QLatin1Char('w'));
    QTest::newRow("rename, OK") << true << "Anna" << true << "Berta" << ok << 1 << "Berta";
    QTest::newRow("rename, Cancel") << true << "Anna" << true << "Berta" << cancel << 0 << "Anna";
    QTest::newRow("untouched, OK") << true << "Anna" << false << "" << ok << 1 << "Anna";
    QTest::newRow("long stored name is cut") << true << longName << false << "" << ok << 1 << cutName;
    QTest::newRow("typing stops at 120") << true << "Anna" << true << longName << ok << 1 << cutName;
    // The new rows store "---" first: it survives only a Cancel, so newDriver does not show it,
    // and OK with nothing typed stores an empty name.
    QTest::newRow("new, OK") << false << "---" << true << "Carl" << ok << 1 << "Carl";
    QTest::newRow("new, empty name accepted") << false << "---" << false << "" << ok << 1 << "";
    QTest::newRow("new, Cancel") << false << "---" << true << "Carl" << cancel << 0 << "---";
}

void TestDriverEditor::namesTheDriverOnOkOnly()
{
    QFETCH(bool, rename);
    QFETCH(QString, stored);
    QFETCH(bool, type);
    QFETCH(QString, typed);
    QFETCH(QString, closeWith);
    QFETCH(int, result);
    QFETCH(QString, name);

    CDriverEditorDlg editor;
    CDriver driver;
    // The id is set before and checked after: neither call may touch it, only the name.
    driver.setId(7);
    driver.setName(stored);
    QCOMPARE(runModal([&] { return rename ? editor.editDriver(&driver) : editor.newDriver(&driver); },
                 [&](QWidget *modal) {
                     // The name field has the focus as soon as the dialog shows, so typing needs
                     // no click first.
                     QCOMPARE(modal->focusWidget(), lineEdit(modal, "nameEdit"));
                     if (type)
                         typeInto(modal, "nameEdit", typed);
                     // A single row saves the screenshot, after the typing and before the dialog
                     // is closed.
                     if (QByteArray(QTest::currentDataTag()) == "rename, OK")
                         QVERIFY(saveScreenshot(*modal, "driver_editor"));
                 },
                 closeWith),
        result);
    QCOMPARE(driver.getName(), name);
    QCOMPARE(driver.getId(), 7);
}

void TestDriverEditor::newDriverStartsEmptyAfterACancelledOne()
{
    // One editor serves both runs, so the second newDriver must not show the "Zoe" left from the
    // cancelled first.
    CDriverEditorDlg editor;
    CDriver first;
    QCOMPARE(runModal([&] { return editor.newDriver(&first); },
                 [](QWidget *modal) { typeInto(modal, "nameEdit", "Zoe"); }, cancel),
        0);
    CDriver second;
    // It starts as a text the field cannot hold, so if the callback never ran, the comparison with
    // an empty QString fails.
    QString shown = "not shown";
    QCOMPARE(runModal([&] { return editor.newDriver(&second); },
                 [&](QWidget *modal) { shown = lineEdit(modal, "nameEdit")->text(); }, ok),
        1);
    QCOMPARE(shown, QString());
    QCOMPARE(second.getName(), QString());
}

void TestDriverEditor::speaksEnglish()
{
    EnglishTexts english;
    QVERIFY(english.isLoaded());
    CDriverEditorDlg editor;
    // These English strings come only from the texts EnglishTexts loaded; the button order is the
    // order findChildren returns.
    QCOMPARE(editor.windowTitle(), QString("Driver editor"));
    QCOMPARE(editor.findChild<QLabel *>()->text(), QString("Driver name: "));
    QStringList buttons;
    for (const QPushButton *button : editor.findChildren<QPushButton *>())
        buttons << button->text();
    QCOMPARE(buttons, QStringList({ "&Ok", "&Cancel" }));
}

TEMPOVIK_TEST(TestDriverEditor)
#include "tst_drivereditor.moc"
