#include "CHeatOverviewWidget.h"
#include "CModalDriver.h"
#include "CScriptedPrompts.h"
#include "CTestScope.h"
#include "CTournamentHeatOverviewDialog.h"
#include "ElidedNames.h"
#include "EnglishTexts.h"
#include "ResultDialogData.h"
#include "ScreenSize.h"
#include "Screenshot.h"
#include "TestRegistry.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

namespace {

QPushButton *csvButton(QWidget &dialog, bool english = false)
{
    return buttonOf(dialog, english ? "Save as &CSV-file" : "Als &CSV-Datei speichern");
}

// What the event loop does before a user sees a change: the layouts and the paints, and what
// those post in turn.
void settle()
{
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
}

// What a user sees amiss among the drivers in sight of the plan: a name shown otherwise than the
// names in sight, cut apart afresh, have it; and names on the screen that the plan, painted anew,
// no longer shows.
QStringList namesShownAmiss(QWidget &plan)
{
    QWidget *heats = plan.findChild<QScrollArea *>()->viewport();
    QList<CNameLabel *> inSight;
    QStringList names;
    for (CNameLabel *label : plan.findChildren<CNameLabel *>()) {
        // The title row names the lanes.
        const QRect shown(label->mapTo(heats, QPoint(0, 0)), label->size());
        if (!dynamic_cast<CHeatOverviewTitelWidget *>(label->parentWidget()) && label->isVisible()
            && shown.intersects(heats->rect())) {
            inSight << label;
            names << label->text();
        }
    }
    const auto cut = [&inSight](int index, Qt::TextElideMode way) {
        return inSight.at(index)->shownTextAt(inSight.at(index)->width(), way);
    };
    const std::vector<Qt::TextElideMode> ways = ElidedNames::cutApart(names, cut);
    QStringList amiss;
    for (int index = 0; index < inSight.size(); ++index) {
        const QString apart = cut(index, ways.at(std::size_t(index)));
        if (inSight.at(index)->shownText() != apart) {
            amiss << QStringLiteral("\"%1\" shown for \"%2\"")
                         .arg(inSight.at(index)->shownText(), apart);
        }
    }
    const QPoint at = heats->mapTo(&plan, QPoint(0, 0));
    const QImage onScreen
        = plan.screen()
              ->grabWindow(plan.winId(), at.x(), at.y(), heats->width(), heats->height())
              .toImage();
    const QImage paintedAnew = heats->grab().toImage();
    if (onScreen.convertToFormat(QImage::Format_RGB32)
        != paintedAnew.convertToFormat(QImage::Format_RGB32))
        amiss << QStringLiteral("the screen shows what the plan no longer paints");
    return amiss;
}

} // namespace

// The heat plan on screen and as a sheet.
class TestHeatOverview : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void plansAndSavesTheHeats_data();
    void plansAndSavesTheHeats();
    void rowsLineUpAndFitTheScreen();
    void unwritableSheetWarnsNamingTheFile();
    void columnsOutsideTheLanesAreIgnored();
    void scrollsOnlyWhereItsRowsDoNotFit_data();
    void scrollsOnlyWhereItsRowsDoNotFit();
    void namesInSightReadApartAtEveryStep_data();
    void namesInSightReadApartAtEveryStep();

private:
    // Shows the overview and closes it again; the rows stay for the sheet.
    void showAndClose(CTournamentHeatOverviewDialog &dialog, const QString &screenshot = {},
        const QString &closeText = QStringLiteral("&Schliessen"));

    std::unique_ptr<CTestScope> scope;
    std::unique_ptr<CScriptedPrompts> prompts;
    std::unique_ptr<CModalDriver> driver;
};

void TestHeatOverview::init()
{
    scope = std::make_unique<CTestScope>();
    prompts = std::make_unique<CScriptedPrompts>();
    driver = std::make_unique<CModalDriver>();
}

void TestHeatOverview::cleanup()
{
    QVERIFY2(driver->unexpected().isEmpty(), qPrintable(driver->unexpected().join(", ")));
    driver.reset();
    prompts.reset();
    scope.reset();
}

void TestHeatOverview::showAndClose(
    CTournamentHeatOverviewDialog &dialog, const QString &screenshot, const QString &closeText)
{
    bool closed = false;
    driver->answer([&](QWidget *modal) {
        if (!screenshot.isEmpty())
            saveScreenshot(*modal, screenshot);
        closed = closeWith(modal, closeText);
    });
    dialog.showOverview();
    QVERIFY(closed);
}

void TestHeatOverview::plansAndSavesTheHeats_data()
{
    QTest::addColumn<bool>("english");

    QTest::newRow("German") << false;
    QTest::newRow("English") << true;
}

void TestHeatOverview::plansAndSavesTheHeats()
{
    QFETCH(bool, english);

    std::unique_ptr<EnglishTexts> translation;
    if (english)
        translation = std::make_unique<EnglishTexts>();
    // A name beyond Windows-1252 comes back from the sheet letter for letter, and a spreadsheet
    // program shows a name with a comma or one that begins with a quote as it is.
    CTournament tournament = tournamentOfDrivers({ "\"Blitz\" Anna", "Kowalski, Łukasz" }, 4, 1);
    QVERIFY(!tournament.hasHeats());
    CTournamentHeatOverviewDialog dialog;
    dialog.setTournament(&tournament);
    showAndClose(dialog,
        english ? QStringLiteral("heat_overview_en") : QStringLiteral("heat_overview"),
        english ? QStringLiteral("&Close") : QStringLiteral("&Schliessen"));
    QCOMPARE(tournament.getHeatCount(), 4);
    QCOMPARE(tournament.getCurrentHeatIndex(), CTournament::BeforeFirstHeat);

    const QString fileName = scope->filePath("plan.csv");
    prompts->queue(fileName);
    csvButton(dialog, english)->click();
    QCOMPARE(sheetRecords(fileName),
        QStringList(
            { english ? "Heat;Lane 1;Lane 2;Lane 3;Lane 4" : "Rennen;Slot 1;Slot 2;Slot 3;Slot 4",
                "1;\"Blitz\" Anna;Kowalski, Łukasz;---;---",
                "2;---;\"Blitz\" Anna;Kowalski, Łukasz;---",
                "3;---;---;\"Blitz\" Anna;Kowalski, Łukasz",
                "4;Kowalski, Łukasz;---;---;\"Blitz\" Anna" }));
    QCOMPARE(prompts->requests().size(), 1);
    QCOMPARE(prompts->requests().first().caption,
        english ? "Save heat overview ..." : "Übersicht über die Läufe speichern ...");
    QCOMPARE(
        prompts->requests().first().filter, english ? "CSV-File (*.csv)" : "CSV-Datei (*.csv)");
    QVERIFY2(CScriptedPrompts::proposedDated(prompts->requests().first().dir,
                 english ? "_Heat overview.csv" : "_Übersicht der Läufe.csv"),
        qPrintable(prompts->requests().first().dir));
}

void TestHeatOverview::rowsLineUpAndFitTheScreen()
{
    QStringList drivers;
    for (int index = 1; index <= 8; ++index)
        drivers << QStringLiteral("Fahrer mit einem sehr langen Namen %1").arg(index);
    CTournament tournament = tournamentOfDrivers(drivers, 3, 1);
    CTournamentHeatOverviewDialog dialog;
    dialog.setTournament(&tournament);
    QRect screen;
    QRect opened;
    driver->answer([&screen, &opened](QWidget *modal) {
        const QList<CHeatOverviewWidget *> rows = modal->findChildren<CHeatOverviewWidget *>();
        QCOMPARE(rows.size(), 9);
        CHeatOverviewWidget *title = rows.first();
        QCOMPARE(title->getTitleText(), QStringLiteral("Rennen"));
        const QList<QLabel *> titleLabels = title->findChildren<QLabel *>();
        for (CHeatOverviewWidget *row : rows) {
            const QList<QLabel *> labels = row->findChildren<QLabel *>();
            for (int column = 0; column < labels.size(); ++column) {
                // Lanes the raceway lacks are hidden; the others start where the title's do.
                QCOMPARE(labels.at(column)->isVisible(), column <= 3);
                if (column <= 3)
                    QCOMPARE(labels.at(column)->x(), titleLabels.at(column)->x());
            }
        }
        screen = modal->screen()->availableGeometry();
        opened = modal->frameGeometry();
        closeWith(modal, QStringLiteral("&Schliessen"));
    });
    dialog.showOverview();
    QCOMPARE(driver->pendingAnswers(), 0);
    // The rows scroll inside rather than push the window off the screen.
    QVERIFY(screen.contains(opened));
}

void TestHeatOverview::unwritableSheetWarnsNamingTheFile()
{
    CTournament tournament = tournamentOfDrivers({ "Anna", "Ben" }, 2, 1);
    CTournamentHeatOverviewDialog dialog;
    dialog.setTournament(&tournament);
    showAndClose(dialog);

    const QString fileName = scope->filePath("missing/plan.csv");
    prompts->queue(fileName);
    driver->clickButton("OK");
    csvButton(dialog)->click();
    QCOMPARE(driver->titles().last(), QStringLiteral("Übersicht der Läufe"));
    QVERIFY2(driver->texts().last().contains(fileName), qPrintable(driver->texts().last()));
    QVERIFY(!QFile::exists(fileName));

    // Cancelled, nothing is written and nothing is said.
    csvButton(dialog)->click();
    QCOMPARE(driver->titles().size(), 2);
}

void TestHeatOverview::columnsOutsideTheLanesAreIgnored()
{
    CHeatOverviewWidget row;
    row.setColumnText("Anna", 7);
    for (const int column : { -1, 8, 255, 256 }) {
        row.setColumnText("Ben", column);
        row.setColumnWidth(500, column);
        row.setWantedColumnWidth(500, column);
        QCOMPARE(row.getColumnText(column), QString());
        QCOMPARE(row.getColumnWidth(column), 0);
        QCOMPARE(row.getLeastColumnWidth(column), 0);
    }
    QCOMPARE(row.getColumnText(7), QStringLiteral("Anna"));
    QCOMPARE(row.getColumnText(0), QStringLiteral("Teilnehmer 1"));
    QCOMPARE(row.getTitleText(), QStringLiteral("0"));
}

void TestHeatOverview::scrollsOnlyWhereItsRowsDoNotFit_data()
{
    QTest::addColumn<QSize>("screenSize");
    // The size the user gives the window by hand; none where it stays as it opened.
    QTest::addColumn<QSize>("byHand");
    QTest::addColumn<int>("drivers");
    QTest::addColumn<bool>("english");

    for (const bool english : { false, true }) {
        const char *language = english ? "en" : "de";
        QTest::addRow("4_heats_enlarged_to_1900x1000_%s", language)
            << QSize(1920, 1080) << QSize(1900, 1000) << 4 << english;
        QTest::addRow("4_heats_1280x720_%s", language)
            << QSize(1280, 720) << QSize() << 4 << english;
        QTest::addRow("30_heats_1366x768_%s", language)
            << QSize(1366, 768) << QSize() << 30 << english;
    }
}

// The heats show a vertical scroll bar where they do not all fit the window, and only there.
void TestHeatOverview::scrollsOnlyWhereItsRowsDoNotFit()
{
    QFETCH(QSize, screenSize);
    QFETCH(QSize, byHand);
    QFETCH(int, drivers);
    QFETCH(bool, english);

    std::unique_ptr<EnglishTexts> translation;
    if (english)
        translation = std::make_unique<EnglishTexts>();
    const CScreenSize screen(screenSize);
    QStringList names;
    for (int number = 1; number <= drivers; ++number)
        names << QStringLiteral("Fahrer %1").arg(number);
    CTournament tournament = tournamentOfDrivers(names, 4, 1);
    CTournamentHeatOverviewDialog dialog;
    dialog.setTournament(&tournament);
    QString amiss;
    driver->answer([&](QWidget *modal) {
        if (byHand.isValid()) {
            modal->resize(byHand);
            QCoreApplication::processEvents();
        }
        QVERIFY(saveScreenshot(*modal, QStringLiteral("heat_overview_") + QTest::currentDataTag()));
        amiss = scrollingAmiss("heats", *modal->findChild<QScrollArea *>());
        closeWith(modal, english ? QStringLiteral("&Close") : QStringLiteral("&Schliessen"));
    });
    dialog.showOverview();

    QCOMPARE(driver->pendingAnswers(), 0);
    QVERIFY2(amiss.isEmpty(), qPrintable(amiss));
}

void TestHeatOverview::namesInSightReadApartAtEveryStep_data()
{
    QTest::addColumn<QString>("step");

    QTest::newRow("line") << "line";
    QTest::newRow("wheel notch") << "wheel";
    QTest::newRow("page") << "page";
    QTest::newRow("scroll bar dragged") << "drag";
    QTest::newRow("line, the window narrowed and widened by turns") << "narrow";
}

// A plan of drivers whose long names read alike cut at their end, some heats apart, scrolled
// down and up again: after each step, each driver in sight reads as the names in sight cut
// apart afresh have it, a name whose partner left the sight cut at its end again, and the
// screen shows them so.
void TestHeatOverview::namesInSightReadApartAtEveryStep()
{
    QFETCH(QString, step);

    const CScreenSize screen(QSize(1280, 720));
    // Partners whose names read alike cut at their end, by their places: of 30 drivers on four
    // lanes, each drives four heats in a row, a partner ten or eleven heats after the other, so
    // that the sight of about ten heats holds both, one or none as the plan scrolls.
    const QMap<QString, QList<int>> partners {
        { QStringLiteral("Dietrich Konstantin Freiherr von Hohenstein"), { 0, 20 } },
        { QStringLiteral("Annemarie-Luise von Hohenstein zu Sayn"), { 24, 13 } },
        { QStringLiteral("Maximilian Alexander Graf von Wittgenstein"), { 16, 5 } },
    };
    QStringList names;
    for (int index = 0; index < 30; ++index)
        names << QStringLiteral("Fahrer %1").arg(index + 1);
    for (auto pair = partners.cbegin(); pair != partners.cend(); ++pair) {
        for (const int index : *pair)
            names[index] = longName(pair.key(), index);
    }
    CTournament tournament = tournamentOfDrivers(names, 4, 1);
    CTournamentHeatOverviewDialog dialog;
    dialog.setTournament(&tournament);
    QStringList amiss;
    int steps = 0;
    driver->answer([&](QWidget *modal) {
        settle();
        amiss << namesShownAmiss(*modal);
        auto *area = modal->findChild<QScrollArea *>();
        QScrollBar *bar = area->verticalScrollBar();
        const QList<int> dragged { bar->maximum(), bar->maximum() / 3, 2 * bar->maximum() / 3, 1,
            0 };
        // Steps each way, at most: those of lines pass some rows by, those of a window
        // resized lay the plan out anew at each.
        const int most = step == QLatin1String("narrow") ? 6 : 12;
        for (const bool down : { true, false }) {
            for (int taken = 0;
                 taken < most && (down ? bar->value() < bar->maximum() : bar->value() > 0);
                 ++taken) {
                if (step == QLatin1String("wheel")) {
                    const QPoint at = area->viewport()->rect().center();
                    QWheelEvent notch(at, area->viewport()->mapToGlobal(at), QPoint(),
                        QPoint(0, (down ? -1 : 1) * QWheelEvent::DefaultDeltasPerStep),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                    QApplication::sendEvent(area->viewport(), &notch);
                } else if (step == QLatin1String("page")) {
                    bar->triggerAction(down ? QAbstractSlider::SliderPageStepAdd
                                            : QAbstractSlider::SliderPageStepSub);
                } else if (step == QLatin1String("drag")) {
                    bar->setValue(dragged.at(steps % dragged.size()));
                } else {
                    bar->triggerAction(down ? QAbstractSlider::SliderSingleStepAdd
                                            : QAbstractSlider::SliderSingleStepSub);
                }
                if (step == QLatin1String("narrow"))
                    modal->resize(modal->width() + (steps % 2 == 0 ? -90 : 90), modal->height());
                settle();
                ++steps;
                for (const QString &fault : namesShownAmiss(*modal)) {
                    amiss << QStringLiteral("%1 at %2 of %3: %4")
                                 .arg(steps)
                                 .arg(bar->value())
                                 .arg(bar->maximum())
                                 .arg(fault);
                }
            }
        }
        closeWith(modal, QStringLiteral("&Schliessen"));
    });
    dialog.showOverview();

    QCOMPARE(driver->pendingAnswers(), 0);
    QVERIFY(steps > 1);
    QVERIFY2(amiss.isEmpty(), qPrintable(amiss.join('\n')));
}

TEMPOVIK_TEST(TestHeatOverview)
#include "tst_heatoverview.moc"
