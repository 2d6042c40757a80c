#include "CCarEditorConfig.h"
#include "CCarEditorConfigDlg.h"
#include "CCarEditorDlg.h"
#include "CChampionship.h"
#include "CChampionshipEditorDialog.h"
#include "CChampionshipOverviewDialog.h"
#include "CDriverEditorDlg.h"
#include "CModalDriver.h"
#include "CRaceManagementDialog.h"
#include "CRaceManagementProgress.h"
#include "CRaceSummaryDialog.h"
#include "CRaceway.h"
#include "CRacewayWizard.h"
#include "CTempovikRaceAnalyzer.h"
#include "CTempovikTournament.h"
#include "CTournament.h"
#include "CTournamentHeatChangeDialog.h"
#include "CTournamentHeatOverviewDialog.h"
#include "CTournamentSummaryDialog.h"
#include "DatabaseSeed.h"
#include "EnglishTexts.h"
#include "MainDialogFixture.h"
#include "ResultDialogData.h"
#include "ResultRaces.h"
#include "Screenshot.h"
#include "ScreenSize.h"
#include "TestRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

namespace {

// A laptop's screen with a desktop panel of 40 pixels at its foot.
const QSize SmallScreen(1280, 720);
const QRect SmallScreenLeft(0, 0, 1280, 680);
// What a desktop's window frame takes above a window; the test platform draws thin edges only.
constexpr int TitleBar = 30;

// What the dialogs show: a race of eight lanes, fourteen drivers with long names and their cars,
// a tournament of them, more than a window shows at once.
struct DialogData
{
    DialogData()
        : screen(CRaceLogicHarness::lapRaceway(8), CProgramSettings(), CRaceSettings(), [this] {
            QVERIFY(DatabaseSeed::addDriversAndCars(drivers, cars));
        })
        , tournament(tournamentOfDrivers(drivers, 4, 1))
    {
        tournament.setName(QStringLiteral("Clubabend"));
        QList<QList<quint32>> lapTimes;
        for (int lane = 0; lane < 8; ++lane)
            lapTimes << QList<quint32> { 8712, 9034, 9523, 8890, 9100 };
        race = finishedRace(8, 3, drivers.mid(0, 8), lapTimes);
    }

    // The names the tournament's helper gives its participants.
    const QStringList drivers = numbered(QStringLiteral("Fahrerin mit Doppelnamen %1"));
    const QStringList cars = numbered(QStringLiteral("Wagen %1"));
    MainDialogFixture screen;
    CTournament tournament;
    std::unique_ptr<CRace> race;

private:
    static QStringList numbered(const QString &name)
    {
        QStringList names;
        for (int number = 1; number <= 14; ++number)
            names << name.arg(number);
        return names;
    }
};

// Opens a dialog as the program does. One the program runs to its end is answered from inside
// and gives none; one the program leaves open (non-modal) is given.
using Opening = std::function<QWidget *(DialogData &)>;

Opening modal(const std::function<void(DialogData &)> &run)
{
    return [run](DialogData &data) -> QWidget * {
        run(data);
        return nullptr;
    };
}

Opening menuAction(const char *objectName)
{
    return modal([objectName](DialogData &data) {
        data.screen.action(QLatin1String(objectName))->trigger();
    });
}

struct DialogOpening
{
    const char *name;
    // Whether it is confirmed with an OK button beside buttons of its own.
    bool confirmed;
    Opening open;
};

// Every dialog a user meets, as the program opens it. A dialog of another area joins with a row
// here and the area's library linked to the suite.
const QList<DialogOpening> &dialogOpenings()
{
    static const QList<DialogOpening> openings {
        { "program_settings", true, menuAction("settings") },
        { "data_management", true, menuAction("dataManagement") },
        { "race_settings", true, menuAction("raceSettings") },
        { "race_participants", true, menuAction("participants") },
        { "fastest_laps", false, menuAction("fastestLaps") },
        { "qualifying_end", false,
            [](DialogData &data) -> QWidget * {
                CRaceManagementProgress qualifying;
                qualifying.setPhase(2);
                qualifying.setRace(data.race.get());
                data.screen.window->HandleRaceManagementEvent(qualifying);
                for (QDialog *shown : data.screen.window->findChildren<CRaceManagementDialog *>()) {
                    if (shown->isVisible())
                        return shown;
                }
                return nullptr;
            } },
        { "car_editor", true, modal([](DialogData &) {
             CCar car;
             CCarEditorDlg().newCar(&car);
         }) },
        { "driver_editor", false, modal([](DialogData &) {
             CDriver driver;
             CDriverEditorDlg().newDriver(&driver);
         }) },
        { "car_editor_configuration", false, modal([](DialogData &) {
             CCarEditorConfig config;
             CCarEditorConfigDlg().execWithConfig(&config);
         }) },
        { "tournament_configuration", true, modal([](DialogData &data) {
             CTempovikTournament(&data.tournament).execForTournament(nullptr);
         }) },
        { "heat_change", false, modal([](DialogData &data) {
             CTournamentHeatChangeDialog().execForHeats(data.race.get(), data.race.get());
         }) },
        { "heat_overview", false, modal([](DialogData &data) {
             CTournamentHeatOverviewDialog dialog;
             dialog.setTournament(&data.tournament);
             dialog.showOverview();
         }) },
        { "tournament_results", false, modal([](DialogData &data) {
             CTournamentSummaryDialog(&data.screen.settings).showResults(&data.tournament);
         }) },
        { "championships", false, modal([](DialogData &data) {
             CChampionshipOverviewDialog(&data.screen.settings).showDialog();
         }) },
        { "championship_editor", false, modal([](DialogData &) {
             CChampionship championship;
             CChampionshipEditorDialog().newChampionship(&championship);
         }) },
        { "race_summary", false, modal([](DialogData &data) {
             CRaceSummaryDialog(&data.screen.settings).showRace(data.race.get());
         }) },
        { "raceway_wizard", false, modal([](DialogData &) {
             CRaceway raceway;
             CRacewayWizard().createRaceway(&raceway);
         }) },
    };
    return openings;
}

} // namespace

class TestDialogsOnASmallScreen : public QObject
{
    Q_OBJECT

private slots:
    void opensWithItsButtonsOnTheScreen_data();
    void opensWithItsButtonsOnTheScreen();
    void returnConfirmsWhereAPageButtonHasTheFocus_data();
    void returnConfirmsWhereAPageButtonHasTheFocus();
};

void TestDialogsOnASmallScreen::opensWithItsButtonsOnTheScreen_data()
{
    QTest::addColumn<int>("opening");
    QTest::addColumn<bool>("english");

    for (int opening = 0; opening < dialogOpenings().size(); ++opening) {
        for (const bool english : { false, true }) {
            QTest::newRow(qPrintable(QString::fromLatin1(dialogOpenings().at(opening).name)
                + (english ? "_en" : "_de")))
                << opening << english;
        }
    }
}

// On a 1280 × 720 screen every dialog opens whole on the part the desktop's panel leaves, with
// room for a title bar, its buttons with it: what is too tall scrolls inside.
void TestDialogsOnASmallScreen::opensWithItsButtonsOnTheScreen()
{
    QFETCH(int, opening);
    QFETCH(bool, english);
    std::optional<EnglishTexts> inEnglish;
    if (english)
        inEnglish.emplace();
    const CScreenSize screen(SmallScreen, SmallScreenLeft);
    DialogData data;

    QRect opened;
    const auto look = [&opened](QWidget *dialog) {
        opened = dialog->frameGeometry();
        QVERIFY(saveScreenshotOfScreen(QRect(QPoint(0, 0), SmallScreen), { dialog },
            QStringLiteral("dialog_1280x720_") + QString::fromLatin1(QTest::currentDataTag())));
        CModalDriver::closeAsEscape(dialog);
    };
    CModalDriver user;
    user.answer(look);
    if (QWidget *leftOpen = dialogOpenings().at(opening).open(data)) {
        QVERIFY(QTest::qWaitForWindowExposed(leftOpen));
        look(leftOpen);
    }

    QCOMPARE(user.unexpected(), QStringList());
    const QString where = QStringLiteral("%1,%2 %3x%4")
                              .arg(opened.x())
                              .arg(opened.y())
                              .arg(opened.width())
                              .arg(opened.height());
    QVERIFY2(SmallScreenLeft.contains(opened), qPrintable(where));
    QVERIFY2(opened.height() + TitleBar <= SmallScreenLeft.height(), qPrintable(where));
}

void TestDialogsOnASmallScreen::returnConfirmsWhereAPageButtonHasTheFocus_data()
{
    QTest::addColumn<int>("opening");

    for (int opening = 0; opening < dialogOpenings().size(); ++opening) {
        if (dialogOpenings().at(opening).confirmed)
            QTest::newRow(dialogOpenings().at(opening).name) << opening;
    }
}

// A dialog with an OK button takes Return for it, also after a click on one of its other
// buttons ("Import", "Browse") left the focus there.
void TestDialogsOnASmallScreen::returnConfirmsWhereAPageButtonHasTheFocus()
{
    QFETCH(int, opening);
    DialogData data;

    QString pressed;
    CModalDriver user;
    user.answer([&pressed](QWidget *modal) {
        QAbstractButton *ok = CModalDriver::findButton(modal, ButtonText::ok);
        QAbstractButton *focused = nullptr;
        for (QPushButton *button : modal->findChildren<QPushButton *>()) {
            const QString text = QString(button->text()).remove(QLatin1Char('&'));
            if (!focused && button != ok && button->isVisible() && button->isEnabled()
                && button->window() == modal && text != QLatin1String("Abbrechen")
                && text != QLatin1String("Cancel"))
                focused = button;
        }
        QVERIFY(ok && focused);
        for (QAbstractButton *button : { ok, focused }) {
            QObject::connect(button, &QAbstractButton::pressed, modal,
                [&pressed, button, ok] { pressed += button == ok ? "OK" : "the other button"; });
        }
        focused->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(focused, Qt::Key_Return);
        if (modal->isVisible())
            CModalDriver::closeAsEscape(modal);
    });
    dialogOpenings().at(opening).open(data);

    QCOMPARE(user.unexpected(), QStringList());
    QCOMPARE(pressed, QStringLiteral("OK"));
}

TEMPOVIK_TEST(TestDialogsOnASmallScreen)

#include "tst_dialogscreens.moc"
