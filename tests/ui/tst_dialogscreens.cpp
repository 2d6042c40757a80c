#include "CCarEditorConfig.h"
#include "CCarEditorConfigDlg.h"
#include "CCarEditorDlg.h"
#include "CCarList.h"
#include "CChampionship.h"
#include "CChampionshipEditorDialog.h"
#include "CChampionshipList.h"
#include "CChampionshipOverviewDialog.h"
#include "CDriverEditorDlg.h"
#include "CDriverList.h"
#include "CFastestLapList.h"
#include "CModalDriver.h"
#include "CRaceManagementDialog.h"
#include "CRaceManagementProgress.h"
#include "CRaceSummaryDialog.h"
#include "CRaceway.h"
#include "CRacewayList.h"
#include "CRacewayWizard.h"
#include "CTempovikRaceAnalyzer.h"
#include "CTempovikTournament.h"
#include "CTournament.h"
#include "CTournamentHeatChangeDialog.h"
#include "CTournamentHeatOverviewDialog.h"
#include "CTournamentSummaryDialog.h"
#include "CWinningCondition.h"
#include "DatabaseSeed.h"
#include "DrawnTexts.h"
#include "ElidedNames.h"
#include "EnglishTexts.h"
#include "MainDialogFixture.h"
#include "ResultDialogData.h"
#include "ResultRaces.h"
#include "ScreenRoom.h"
#include "ScreenSize.h"
#include "Screenshot.h"
#include "TestRegistry.h"
#include "ToolTips.h"
#include "TournamentTestData.h"
#include "WindowOnScreen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QTreeView>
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
// a tournament of them with its first heat run, a championship of that tournament, fastest laps
// of the race's raceway and the single race's participants, more than a window shows at once.
// Names of a given length (0 for the usual ones) begin with their number, which tells them apart
// where they are cut, but for the first two drivers and the first two cars: each pair differs in
// its last letter alone, and reads the same cut at its end.
// The windows the program keeps for the session once opened are kept here alike.
struct DialogData
{
    explicit DialogData(int nameLength = 0)
        : drivers(driverNames(nameLength))
        , cars(carNames(nameLength))
        , screen(CRaceLogicHarness::lapRaceway(8), CProgramSettings(), CRaceSettings(), [this] {
            QVERIFY(DatabaseSeed::addDriversAndCars(drivers, cars));
            addFastestLaps();
        })
    {
        fillRaces();
        addChampionship();
        CDriverList driverList;
        CCarList carList;
        for (int lane = 0; lane < 8; ++lane) {
            screen.currentRaceSettings.setDriverOfSlot(driverList.getDriverById(lane + 2), lane);
            screen.currentRaceSettings.setCarOfSlot(carList.getCar(lane + 2), lane);
        }
    }

    // Every name stored, raced or counted in the championship becomes one of the given length,
    // as where a club had renamed its drivers and cars.
    void rename(int nameLength)
    {
        const QStringList newDrivers = driverNames(nameLength);
        const QStringList newCars = carNames(nameLength);
        for (int index = 0; index < drivers.size(); ++index) {
            QVERIFY(executeStatement(QStringLiteral("UPDATE driver SET name = ? WHERE name = ?"),
                { newDrivers.at(index), drivers.at(index) }, "test"));
            QVERIFY(executeStatement(QStringLiteral("UPDATE cars SET name = ? WHERE name = ?"),
                { newCars.at(index), cars.at(index) }, "test"));
        }
        drivers = newDrivers;
        cars = newCars;
        fillRaces();
        CChampionshipList championships;
        CChampionship championship = championships.getChampionshipById(championshipId);
        championship.setTournaments({ counted() });
        QVERIFY(championships.update(championship));
    }

    // The window kept, built by `build` when first asked for.
    template<class Dialog, class Build> Dialog &kept(std::unique_ptr<Dialog> &dialog, Build build)
    {
        if (!dialog)
            dialog = build();
        return *dialog;
    }

    QStringList drivers;
    QStringList cars;
    MainDialogFixture screen;
    CTournament tournament;
    std::unique_ptr<CRace> race;
    // Gone before the race screen, the parent of some.
    std::unique_ptr<CCarEditorDlg> carEditor;
    std::unique_ptr<CDriverEditorDlg> driverEditor;
    std::unique_ptr<CCarEditorConfigDlg> carEditorConfiguration;
    std::unique_ptr<CTempovikTournament> tournamentConfiguration;
    std::unique_ptr<CTournamentHeatChangeDialog> heatChange;
    std::unique_ptr<CTournamentHeatOverviewDialog> heatOverview;
    std::unique_ptr<CTournamentSummaryDialog> tournamentResults;
    std::unique_ptr<CChampionshipOverviewDialog> championships;
    std::unique_ptr<CRaceSummaryDialog> raceSummary;

private:
    static QStringList driverNames(int length)
    {
        return names(length, QStringLiteral("Fahrerin mit Doppelnamen %1"),
            QStringLiteral("Annemarie-Luise von Hohenstein-Ernsthausen zu Sayn-Wittgenstein"));
    }
    static QStringList carNames(int length)
    {
        return names(length, QStringLiteral("Wagen %1"),
            QStringLiteral("Alfa Romeo Tipo 33 TT12 Gruppe 5 Sportwagen 1975 mit Langheck"));
    }
    static QStringList names(int length, const QString &usual, const QString &longName)
    {
        QStringList list;
        for (int number = 1; number <= 14; ++number) {
            if (length == 0)
                list << usual.arg(number);
            else if (number <= 2)
                list << longName.left(length - 2) + ' ' + QChar('A' + number - 1);
            else
                list << (QString::number(number) + ' ' + longName).left(length);
        }
        return list;
    }

    void fillRaces()
    {
        tournament = tournamentOfDrivers(drivers, 4, CWinningCondition::CodeFastestLap, cars);
        tournament.setName(QStringLiteral("Clubabend"));
        tournament.resetHeats();
        runNextHeat(
            tournament, { { 8712, 21, 190000, 8712, 9047 }, { 8890, 20, 185000, 8890, 9250 } });
        QList<QList<quint32>> lapTimes;
        for (int lane = 0; lane < 8; ++lane)
            lapTimes << QList<quint32> { 8712, 9034, 9523, 8890, 9100 };
        race = finishedRace(8, 3, drivers.mid(0, 8), lapTimes, cars.mid(0, 8));
    }

    // Lane by lane, the laps of the first eight drivers in their cars, ids as the fresh
    // database gives them after its driver "---" and car "Default".
    void addFastestLaps()
    {
        CRaceway raceway = CRacewayList().getCurrentRaceway();
        CFastestLapList laps;
        for (int lane = 0; lane < 8; ++lane) {
            laps.addFastestLap(fastestLapEntry(
                raceway.getId(), raceway.getTrack(lane).getId(), lane + 2, lane + 2, 8700 + lane));
        }
    }

    // The tournament as the championship counts it.
    CTournament counted() const
    {
        CTournament counted = tournament;
        counted.setId(CTournament::NotStoredId);
        counted.setChampionshipId(championshipId);
        return counted;
    }

    void addChampionship()
    {
        CChampionshipList championships;
        CChampionship championship;
        championship.setName(QStringLiteral("Clubmeisterschaft"));
        championshipId = championships.addChampionship(championship);
        championship.setId(championshipId);
        championship.addTournament(counted());
        QVERIFY(championships.update(championship));
    }

    int championshipId = CChampionship::NotStoredId;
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
    // Whether it lists drivers, cars or participants by name.
    bool listsNames;
    Opening open;
    // Which page of its tabs is looked at; the first by default.
    int page = 0;
    // Where the dialog opens from another window: that window's part, which opens it.
    CModalDriver::Answer through = {};
};

// Every dialog a user meets, as the program opens it. A dialog of another area joins with a row
// here and the area's library linked to the suite.
const QList<DialogOpening> &dialogOpenings()
{
    static const Opening configureTournament = modal([](DialogData &data) {
        data.kept(data.tournamentConfiguration,
                [&data] { return std::make_unique<CTempovikTournament>(&data.tournament); })
            .execForTournament(nullptr);
    });
    static const Opening manageChampionships = modal([](DialogData &data) {
        data.kept(data.championships,
                [&data] {
                    return std::make_unique<CChampionshipOverviewDialog>(
                        &data.screen.settings, data.screen.window.get());
                })
            .showDialog();
    });
    static const QList<DialogOpening> openings {
        { "program_settings", true, false, menuAction("settings") },
        { "data_management", true, false, menuAction("dataManagement") },
        { "race_settings", true, false, menuAction("raceSettings") },
        { "race_participants", true, true, menuAction("participants") },
        { "fastest_laps", false, true, menuAction("fastestLaps") },
        { "qualifying_end", false, true,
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
        { "car_editor", true, false, modal([](DialogData &data) {
             CCar car;
             data.kept(data.carEditor, [] { return std::make_unique<CCarEditorDlg>(); })
                 .newCar(&car);
         }) },
        { "driver_editor", false, false, modal([](DialogData &data) {
             CDriver driver;
             data.kept(data.driverEditor, [] { return std::make_unique<CDriverEditorDlg>(); })
                 .newDriver(&driver);
         }) },
        { "car_editor_configuration", false, false, modal([](DialogData &data) {
             CCarEditorConfig config;
             data.kept(data.carEditorConfiguration,
                     [] { return std::make_unique<CCarEditorConfigDlg>(); })
                 .execWithConfig(&config);
         }) },
        { "tournament_configuration", true, false, configureTournament },
        { "tournament_participants", false, true, configureTournament, 1 },
        { "heat_change", false, true, modal([](DialogData &data) {
             data.kept(data.heatChange,
                     [] { return std::make_unique<CTournamentHeatChangeDialog>(); })
                 .execForHeats({ data.race.get() }, { data.race.get() });
         }) },
        { "heat_overview", false, true, modal([](DialogData &data) {
             CTournamentHeatOverviewDialog &dialog = data.kept(data.heatOverview, [&data] {
                 return std::make_unique<CTournamentHeatOverviewDialog>(data.screen.window.get());
             });
             dialog.setTournament(&data.tournament);
             dialog.showOverview();
         }) },
        { "tournament_results", false, true, modal([](DialogData &data) {
             data.kept(data.tournamentResults,
                     [&data] {
                         return std::make_unique<CTournamentSummaryDialog>(
                             &data.screen.settings, data.screen.window.get());
                     })
                 .showResults(&data.tournament);
         }) },
        { "championships", false, true, manageChampionships },
        { "championship_results", false, true, manageChampionships, 0,
            [](QWidget *championships) {
                // Once the answer has returned, so that the results opened take the next one.
                QTimer::singleShot(0, championships, [championships] {
                    const QTableView *tournaments
                        = championships->findChildren<QTableView *>().value(1);
                    const QPoint row
                        = tournaments->visualRect(tournaments->model()->index(0, 0)).center();
                    // A double click as the window system sends it: a click, then the double one.
                    QTest::mouseClick(tournaments->viewport(), Qt::LeftButton, {}, row);
                    QTest::mouseDClick(tournaments->viewport(), Qt::LeftButton, {}, row);
                    CModalDriver::closeAsEscape(championships);
                });
            } },
        { "championship_editor", false, false, modal([](DialogData &) {
             CChampionship championship;
             CChampionshipEditorDialog().newChampionship(&championship);
         }) },
        { "race_summary", false, true, modal([](DialogData &data) {
             data.kept(data.raceSummary,
                     [&data] {
                         return std::make_unique<CRaceSummaryDialog>(
                             &data.screen.settings, data.screen.window.get());
                     })
                 .showRace(data.race.get());
         }) },
        { "raceway_wizard", false, false, modal([](DialogData &) {
             CRaceway raceway;
             CRacewayWizard().createRaceway(&raceway);
         }) },
        { "data_management_cars", false, false, menuAction("dataManagement"), 1 },
        { "data_management_drivers", false, false, menuAction("dataManagement"), 2 },
    };
    return openings;
}

// The windows that give drivers' and cars' names columns of their own, as wide as the
// screen lets them.
const QStringList NameColumnOpenings
    = { "heat_overview", "heat_change", "race_summary", "qualifying_end" };
// The windows whose lists and tables of names ask for them whole, as wide as the screen lets
// them: those that give names columns of their own, the fastest laps and the participants' rows.
const QStringList WholeNameOpenings = NameColumnOpenings
    + QStringList { "fastest_laps", "race_participants", "tournament_participants" };
// The lists of stored drivers and cars, each name whole in a column as wide as the longest.
const QStringList StoredListOpenings = { "data_management_cars", "data_management_drivers" };

// The windows the program builds anew for each use, or whose pages size the window as the user
// goes through them.
const QStringList NotKeptOpenings = { "championship_editor", "raceway_wizard" };

// The least contrast of a tooltip's text to its background that reads.
constexpr double ReadableContrast = 4.5;

// Whether the tooltip shows the text whole, readably.
bool showsWhole(const ShownToolTip &tip, const QString &text)
{
    return tip.text == text && tip.contrast >= ReadableContrast;
}

QString described(const ShownToolTip &tip)
{
    return QStringLiteral("tooltip \"%1\" of contrast %2:1")
        .arg(tip.text)
        .arg(tip.contrast, 0, 'f', 1);
}

// The tooltips of the window's widgets (each widget's own, not those of names) that do not read,
// with their contrast.
QStringList unreadableToolTips(QWidget *window)
{
    QStringList unreadable;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible() || widget->window() != window || widget->toolTip().isEmpty())
            continue;
        const ShownToolTip tip = toolTipAt(widget, widget->rect().center());
        if (tip.contrast < ReadableContrast)
            unreadable << described(tip);
    }
    return unreadable;
}

const QString Whole = QStringLiteral("whole");
const QString CutWithWholeTooltip = QStringLiteral("cut with \u2026, whole in the tooltip");

// Whether the shown text is the name cut: "…" stands for what is left out, at its end, or where
// names that would read the same that way differ, in the middle or at the start.
bool isCut(const QString &shown)
{
    return shown.contains(QChar(0x2026));
}

// The name becomes the choice of every list of names in the window that offers it.
void chooseWhereOffered(QWidget *window, const QString &name)
{
    for (QComboBox *list : window->findChildren<QComboBox *>()) {
        if (list->findText(name) >= 0)
            list->setCurrentIndex(list->findText(name));
    }
}

// How the window shows the name, a line per place (a label, a list's choice, or a table's cell
// that lists it): Whole where it has the room, CutWithWholeTooltip, or else what the place
// shows; a plain label or list, which grows with whatever name it shows, is neither.
QStringList placesOfName(QWidget *window, const QString &name)
{
    QStringList places;
    for (QComboBox *list : window->findChildren<QComboBox *>()) {
        if (!list->isVisible() || list->currentText() != name)
            continue;
        const auto *nameList = qobject_cast<CNameComboBox *>(list);
        const ShownToolTip tip = toolTipAt(list, list->rect().center());
        if (!nameList)
            places << QStringLiteral("list %1 wide").arg(list->width());
        else if (nameList->shownText() == name)
            places << Whole;
        else if (isCut(nameList->shownText()) && showsWhole(tip, name))
            places << CutWithWholeTooltip;
        else
            places << QStringLiteral("list shows \"%1\", %2")
                          .arg(nameList->shownText(), described(tip));
    }
    for (QLabel *label : window->findChildren<QLabel *>()) {
        // A tooltip is a label of its own window.
        if (!label->isVisible() || label->window() != window || label->text() != name)
            continue;
        const auto *nameLabel = qobject_cast<CNameLabel *>(label);
        if (!nameLabel) {
            places << QStringLiteral("label %1 wide, unbounded").arg(label->width());
            continue;
        }
        const QString shown = nameLabel->shownText();
        const ShownToolTip tip = toolTipAt(label, label->rect().center());
        if (shown == name)
            places << Whole;
        else if (isCut(shown) && showsWhole(tip, name))
            places << CutWithWholeTooltip;
        else
            places << QStringLiteral("label %1 wide shows \"%2\", %3")
                          .arg(label->width())
                          .arg(shown, described(tip));
    }
    for (QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
        const QAbstractItemModel *model = view->model();
        if (!view->isVisible() || !model || qobject_cast<QHeaderView *>(view))
            continue;
        const int margin = cellTextMargin(*view);
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex index = model->index(row, column);
                const QString text = index.data().toString();
                const QStringList lines = text.split('\n');
                if (!lines.contains(name))
                    continue;
                view->scrollTo(index);
                const QRect cell = view->visualRect(index);
                const QFontMetrics metrics(view->font());
                const bool wrapped = cell.height() >= (lines.size() + 1) * metrics.lineSpacing();
                const ShownToolTip tip = toolTipAt(view->viewport(), cell.center());
                if (cell.width() >= metrics.horizontalAdvance(name) + 2 * margin)
                    places << Whole;
                else if (!wrapped && showsWhole(tip, text))
                    places << CutWithWholeTooltip;
                else
                    places << QStringLiteral("cell %1x%2 of \"%3\", %4")
                                  .arg(cell.width())
                                  .arg(cell.height())
                                  .arg(text, described(tip));
            }
        }
    }
    return places;
}

// Opens the dialog as the program does and looks at it once it shows: as the answer to a modal
// dialog (after the window it opens from, where it has one), or at once where the program leaves
// it open. No other window comes up.
void lookAt(int opening, DialogData &data, const CModalDriver::Answer &look)
{
    CModalDriver user;
    if (const CModalDriver::Answer &through = dialogOpenings().at(opening).through)
        user.answer(through);
    user.answer(look);
    if (QWidget *leftOpen = dialogOpenings().at(opening).open(data)) {
        QVERIFY(QTest::qWaitForWindowExposed(leftOpen));
        look(leftOpen);
    }
    QCOMPARE(user.unexpected(), QStringList());
}

// A row per opening (those that list names, where asked) and names' length, in the language.
void addOpeningRows(bool listingNames, const QList<int> &nameLengths, bool english)
{
    QTest::addColumn<int>("opening");
    QTest::addColumn<int>("nameLength");

    for (int opening = 0; opening < dialogOpenings().size(); ++opening) {
        const DialogOpening &dialog = dialogOpenings().at(opening);
        if (listingNames && !dialog.listsNames)
            continue;
        for (const int nameLength : nameLengths) {
            QString tag = QString::fromLatin1(dialog.name);
            if (nameLength > 0)
                tag += QStringLiteral("_names%1").arg(nameLength);
            tag += english ? "_en" : "_de";
            QTest::newRow(qPrintable(tag)) << opening << nameLength;
        }
    }
}

// On a 1280 × 720 screen the dialog opens whole on the part the desktop's panel leaves, with
// room for a title bar, its buttons with it: what is too tall scrolls inside. Where it lists
// long names, each shows whole where it has the room, else ends in "…" and shows whole as its
// tooltip, readable as every tooltip of the window is; the fastest-lap table gives its names the
// width it has free; standings show place, driver and points of every row without scrolling
// sideways.
void checkOpening(int opening, int nameLength, bool english)
{
    std::optional<EnglishTexts> inEnglish;
    if (english)
        inEnglish.emplace();
    const CScreenSize screen(SmallScreen, SmallScreenLeft);
    DialogData data(nameLength);

    QRect opened;
    QStringList offScreen;
    QStringList unreadable;
    QStringList standingsOff;
    QStringList placesOfTheName;
    // The fastest-lap table's columns that show: driver, car, lane, time.
    QList<int> lapColumns;
    QList<int> lapColumnsContents;
    // The widths that show driver and car whole.
    QList<int> lapNamesWhole;
    int lapTableWidth = 0;
    const auto look = [&](QWidget *dialog) {
        if (const int page = dialogOpenings().at(opening).page) {
            auto *tabs = dialog->findChild<QTabWidget *>();
            QVERIFY(tabs);
            tabs->setCurrentIndex(page);
        }
        opened = dialog->frameGeometry();
        offScreen = offTheArea(dialog, SmallScreenLeft);
        unreadable = unreadableToolTips(dialog);
        for (const CStandingsView *standings : dialog->findChildren<CStandingsView *>())
            standingsOff << standingsOutOfSight(*standings);
        if (nameLength > 0) {
            chooseWhereOffered(dialog, data.drivers.first());
            placesOfTheName = placesOfName(dialog, data.drivers.first());
        }
        if (auto *laps = qobject_cast<CTempovikRaceAnalyzer *>(dialog)) {
            const QTreeView *table = laps->findChild<QTreeView *>();
            const QAbstractItemView *view = table;
            lapTableWidth = table->viewport()->width();
            for (int column = 1; column < table->header()->count(); ++column) {
                lapColumns << table->header()->sectionSize(column);
                lapColumnsContents << qMax(
                    table->header()->sectionSizeHint(column), view->sizeHintForColumn(column));
            }
            for (const int column : { 1, 2 }) {
                int widest = 0;
                for (int row = 0; row < table->model()->rowCount(); ++row) {
                    widest = qMax(widest,
                        table->fontMetrics().horizontalAdvance(
                            table->model()->index(row, column).data().toString()));
                }
                lapNamesWhole << widest + 2 * cellTextMargin(*table);
            }
        }
        QVERIFY(saveScreenshotOfScreen(QRect(QPoint(0, 0), SmallScreen), { dialog },
            QStringLiteral("dialog_1280x720_") + QString::fromLatin1(QTest::currentDataTag())));
        CModalDriver::closeAsEscape(dialog);
    };
    lookAt(opening, data, look);

    const QString where = QStringLiteral("%1,%2 %3x%4")
                              .arg(opened.x())
                              .arg(opened.y())
                              .arg(opened.width())
                              .arg(opened.height());
    QVERIFY2(SmallScreenLeft.contains(opened), qPrintable(where));
    QVERIFY2(opened.height() + TitleBar <= SmallScreenLeft.height(), qPrintable(where));
    QCOMPARE(offScreen, QStringList());
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(" / ")));
    QVERIFY2(standingsOff.isEmpty(), qPrintable(standingsOff.join(" / ")));
    if (nameLength > 0) {
        QVERIFY(!placesOfTheName.isEmpty());
        for (const QString &place : qAsConst(placesOfTheName))
            QVERIFY2(place == Whole || place == CutWithWholeTooltip,
                qPrintable(placesOfTheName.join(" / ")));
        // No window that bounds its names has the room for the longest wherever it shows them.
        if (nameLength == 60 && !WholeNameOpenings.contains(dialogOpenings().at(opening).name))
            QVERIFY(placesOfTheName.contains(CutWithWholeTooltip));
    }
    if (!lapColumns.isEmpty()) {
        // Driver and car share what lane and time, no wider than they need, leave of the table:
        // each whole where the table holds it, a name it must cut no narrower than the other.
        const QString widths = QStringLiteral("driver %1 of %2, car %3 of %4")
                                   .arg(lapColumns.at(0))
                                   .arg(lapNamesWhole.at(0))
                                   .arg(lapColumns.at(1))
                                   .arg(lapNamesWhole.at(1));
        for (const int name : { 0, 1 }) {
            QVERIFY2(lapColumns.at(name) >= lapNamesWhole.at(name)
                    || lapColumns.at(name) >= lapColumns.at(1 - name) - 1,
                qPrintable(widths));
        }
        QVERIFY(lapColumns.at(2) <= lapColumnsContents.at(2));
        QVERIFY(lapColumns.at(3) <= lapColumnsContents.at(3));
        QCOMPARE(lapColumns.at(0) + lapColumns.at(1) + lapColumns.at(2) + lapColumns.at(3),
            lapTableWidth);
    }
}

// The window's name labels that show one of the names.
QList<CNameLabel *> nameLabelsOf(QWidget *window, const QStringList &names)
{
    QList<CNameLabel *> labels;
    for (CNameLabel *label : window->findChildren<CNameLabel *>()) {
        if (label->isVisible() && names.contains(label->text()))
            labels << label;
    }
    return labels;
}

// On a 1920 × 1080 screen a window of long names opens as wide as they ask, up to the screen:
// a name is cut only where the window takes the screen's whole width. Widened by hand, the
// window gives the width it gains to the names.
void checkNamesTakeTheRoom(int opening, bool english)
{
    std::optional<EnglishTexts> inEnglish;
    if (english)
        inEnglish.emplace();
    const QRect screenArea(0, 0, 1920, 1080);
    const CScreenSize screen(screenArea.size());
    DialogData data(60);
    const QStringList names = data.drivers + data.cars;

    int openedWidth = 0;
    int roomWidth = 0;
    QStringList cut;
    QList<int> widths;
    QList<int> widened;
    const auto look = [&](QWidget *dialog) {
        openedWidth = dialog->width();
        roomWidth = ScreenRoom::forContents(dialog, screenArea).width();
        const QList<CNameLabel *> labels = nameLabelsOf(dialog, names);
        for (const CNameLabel *label : labels) {
            widths << label->width();
            if (label->shownText() != label->text())
                cut << label->shownText();
        }
        QVERIFY(saveScreenshotOfScreen(screenArea, { dialog },
            QStringLiteral("dialog_1920x1080_") + QString::fromLatin1(QTest::currentDataTag())));
        dialog->resize(dialog->width() + 400, dialog->height());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (const CNameLabel *label : labels)
            widened << label->width();
        CModalDriver::closeAsEscape(dialog);
    };
    lookAt(opening, data, look);

    QVERIFY(!widths.isEmpty());
    QVERIFY2(cut.isEmpty() || openedWidth >= roomWidth,
        qPrintable(QStringLiteral("%1 of %2 wide: %3")
                       .arg(openedWidth)
                       .arg(roomWidth)
                       .arg(cut.join(" / "))));
    for (int index = 0; index < widths.size(); ++index) {
        QVERIFY2(widened.at(index) > widths.at(index),
            qPrintable(QStringLiteral("name %1: %2 after %3")
                           .arg(index)
                           .arg(widened.at(index))
                           .arg(widths.at(index))));
    }
}

// The windows whose size follows the names they show, in the language.
void addShownAgainRows(bool english)
{
    QTest::addColumn<int>("opening");

    for (int opening = 0; opening < dialogOpenings().size(); ++opening) {
        const DialogOpening &dialog = dialogOpenings().at(opening);
        // Its lists of cars ask for the width of their columns.
        if (!dialog.listsNames && qstrcmp(dialog.name, "data_management") != 0)
            continue;
        const QString tag = QString::fromLatin1(dialog.name) + (english ? "_en" : "_de");
        QTest::newRow(qPrintable(tag)) << opening;
    }
}

// The window the program keeps shows the usual names, then names of 60 characters, then the
// usual ones again: each time it shows what the window shows when it first opens on the same
// names, of the same size, each name whole or cut alike, and lies whole on the screen with its
// buttons.
void checkShownAgain(int opening, bool english, const QSize &screenSize, const QRect &area)
{
    std::optional<EnglishTexts> inEnglish;
    if (english)
        inEnglish.emplace();
    const CScreenSize screen(screenSize, area);
    QStringList offScreen;
    const auto shows = [&](DialogData &data, const QString &screenshot) {
        QStringList seen;
        lookAt(opening, data, [&](QWidget *dialog) {
            seen << QStringLiteral("%1x%2").arg(dialog->width()).arg(dialog->height());
            offScreen << offTheArea(dialog, area);
            if (const int page = dialogOpenings().at(opening).page)
                dialog->findChild<QTabWidget *>()->setCurrentIndex(page);
            chooseWhereOffered(dialog, data.drivers.first());
            seen << placesOfName(dialog, data.drivers.first());
            // As a user sees it: a choice's scroll bars show or hide in the next pass.
            QCoreApplication::processEvents();
            if (!screenshot.isEmpty())
                QVERIFY(saveScreenshotOfScreen(QRect(QPoint(0, 0), screenSize), { dialog },
                    QStringLiteral("shown_again_%1x%2_%3_%4")
                        .arg(screenSize.width())
                        .arg(screenSize.height())
                        .arg(QString::fromLatin1(QTest::currentDataTag()), screenshot)));
            CModalDriver::closeAsEscape(dialog);
        });
        return seen.join(" / ");
    };

    QString firstLong;
    {
        DialogData fresh(60);
        firstLong = shows(fresh, QString());
    }
    DialogData data;
    const QString firstShort = shows(data, "1_short");
    data.rename(60);
    QCOMPARE(shows(data, "2_long"), firstLong);
    data.rename(0);
    QCOMPARE(shows(data, "3_short"), firstShort);
    QVERIFY2(offScreen.isEmpty(), qPrintable(offScreen.join(" / ")));
}

// Enlarged by hand, the window opens again at the size the user gave it.
void checkKeepsTheSizeGivenByHand(int opening)
{
    const QRect area(0, 0, 1920, 1080);
    const CScreenSize screen(area.size());
    DialogData data;
    QSize byHand;
    QSize again;
    lookAt(opening, data, [&](QWidget *dialog) {
        byHand
            = (dialog->size() + QSize(150, 100)).boundedTo(ScreenRoom::forContents(dialog, area));
        dialog->resize(byHand);
        CModalDriver::closeAsEscape(dialog);
    });
    lookAt(opening, data, [&](QWidget *dialog) {
        again = dialog->size();
        CModalDriver::closeAsEscape(dialog);
    });
    QCOMPARE(again, byHand);
}

// Maximised and closed, the window opens again maximised, over the screen's free area; restored,
// it takes the size it had before. The test platform maximises a window onto the free area of
// its own screen, which the screen is left at: 800 × 600, narrower than the settings windows,
// which stay as wide as their contents need.
void checkComesBackMaximised(int opening)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    DialogData data;
    QSize normal;
    bool maximisedFirst = false;
    bool maximisedAgain = false;
    QRect again;
    QSize restored;
    bool saved = true;
    // The window system answers in events of its own; the dialog closes whatever it answers.
    lookAt(opening, data, [&](QWidget *dialog) {
        normal = dialog->size();
        dialog->setWindowState(Qt::WindowMaximized);
        maximisedFirst = QTest::qWaitFor([&] { return dialog->frameGeometry() == area; });
        CModalDriver::closeAsEscape(dialog);
    });
    lookAt(opening, data, [&](QWidget *dialog) {
        maximisedAgain = dialog->isMaximized();
        again = dialog->frameGeometry();
        saved &= saveScreenshotOfScreen(screen->geometry(), { dialog }, "maximised_again_" + tag);
        dialog->showNormal();
        // A size not restored shows in the comparison below.
        static_cast<void>(QTest::qWaitFor([&] { return dialog->size() == normal; }));
        restored = dialog->size();
        saved &= saveScreenshotOfScreen(screen->geometry(), { dialog }, "restored_" + tag);
        CModalDriver::closeAsEscape(dialog);
    });
    QVERIFY(saved);
    QVERIFY(maximisedFirst);
    QVERIFY(maximisedAgain);
    QVERIFY2(again.contains(area),
        qPrintable(QStringLiteral("%1,%2 %3x%4")
                       .arg(again.x())
                       .arg(again.y())
                       .arg(again.width())
                       .arg(again.height())));
    QCOMPARE(restored, normal);
}

// Whether some of the widget shows, not scrolled out of sight.
bool isInSight(QWidget *widget)
{
    return widget->isVisible() && !widget->visibleRegion().isEmpty();
}

// The text shown in the widget, marked where the area around the widget hides its side.
QString shownWithin(QWidget *widget, const QString &text)
{
    if (widget->visibleRegion().boundingRect().width() < widget->width())
        return QStringLiteral("(its side hidden) ") + text;
    return text;
}

// What the window shows of the name in sight: the text of each label or list that shows it, and
// the line of each table's cell in view that lists it, as drawn.
QStringList shownInSight(QWidget *window, const QString &name)
{
    QStringList shown;
    for (QComboBox *list : window->findChildren<QComboBox *>()) {
        if (!isInSight(list) || list->currentText() != name)
            continue;
        const auto *nameList = qobject_cast<CNameComboBox *>(list);
        shown << shownWithin(list, nameList ? nameList->shownText() : list->currentText());
    }
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!isInSight(label) || label->window() != window || label->text() != name)
            continue;
        const auto *nameLabel = qobject_cast<CNameLabel *>(label);
        shown << shownWithin(label, nameLabel ? nameLabel->shownText() : label->text());
    }
    for (QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
        const QAbstractItemModel *model = view->model();
        if (!isInSight(view) || !model || qobject_cast<QHeaderView *>(view))
            continue;
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex index = model->index(row, column);
                const int line = index.data().toString().split('\n').indexOf(name);
                const QRect cell = view->visualRect(index);
                if (line < 0 || !cell.intersects(view->viewport()->rect()))
                    continue;
                const QVector<DrawnText> drawn = drawnTexts(*view->viewport(), cell);
                shown << (line < drawn.size() ? drawn.at(line).text
                                              : QStringLiteral("(not drawn)"));
            }
        }
    }
    return shown;
}

// The item views of the window scroll to the first cell that lists the name.
void scrollToName(QWidget *window, const QString &name)
{
    for (QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
        const QAbstractItemModel *model = view->model();
        if (!model || qobject_cast<QHeaderView *>(view))
            continue;
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndexList cells
                = model->match(model->index(0, column), Qt::DisplayRole, name, 1, Qt::MatchExactly);
            if (!cells.isEmpty()) {
                view->scrollTo(cells.first());
                break;
            }
        }
    }
    window->grab();
}

// On a screen of that size, a window that lists names of that length shows each name of the two
// pairs that differ only at their end whole where it has the room: a window that must cut one
// takes the screen's whole width. The names it cuts read apart from their pair's, in sight, also
// once the user narrowed the window as far as it goes. A name chosen where a list offers it shows
// whole alike.
void checkNamesReadApart(int opening, const QSize &screenSize, int nameLength, bool english)
{
    std::optional<EnglishTexts> inEnglish;
    if (english)
        inEnglish.emplace();
    // A desktop panel of 40 pixels at the screen's foot.
    const QRect available(0, 0, screenSize.width(), screenSize.height() - 40);
    const CScreenSize screen(screenSize, available);
    DialogData data(nameLength);
    const QList<QStringList> pairs = { data.drivers.mid(0, 2), data.cars.mid(0, 2) };

    QStringList faults;
    int pairsInSight = 0;
    const QString tag = QString::fromLatin1(QTest::currentDataTag()) + (english ? "_en" : "_de");
    const auto look = [&](QWidget *dialog) {
        if (const int page = dialogOpenings().at(opening).page) {
            auto *tabs = dialog->findChild<QTabWidget *>();
            QVERIFY(tabs);
            tabs->setCurrentIndex(page);
        }
        // Names are cut as they are drawn.
        QVERIFY(saveScreenshotOfScreen(
            QRect(QPoint(0, 0), screenSize), { dialog }, QStringLiteral("names_apart_") + tag));
        const int room = ScreenRoom::forContents(dialog, available).width();
        const bool takesTheScreen = dialog->width() >= room;
        const auto checkWhole = [&](const QString &name, const QStringList &shown) {
            for (const QString &text : shown) {
                if (text != name && !takesTheScreen) {
                    faults << QStringLiteral("\"%1\" in a window %2 wide of %3")
                                  .arg(text)
                                  .arg(dialog->width())
                                  .arg(room);
                }
            }
        };
        const auto checkApart = [&](const QStringList &first, const QStringList &second) {
            for (const QString &text : first) {
                if (second.contains(text))
                    faults << QStringLiteral("\"%1\" reads alike for both").arg(text);
            }
        };
        for (const QStringList &pair : pairs) {
            // A user scrolls a long list to the name.
            scrollToName(dialog, pair.first());
            const QStringList first = shownInSight(dialog, pair.first());
            const QStringList second = shownInSight(dialog, pair.last());
            pairsInSight += !first.isEmpty() && !second.isEmpty() ? 1 : 0;
            checkWhole(pair.first(), first);
            checkWhole(pair.last(), second);
            checkApart(first, second);
        }
        // Narrowed by hand as far as it goes, the window cuts what it showed whole.
        const QSize opened = dialog->size();
        dialog->resize(dialog->minimumSizeHint().width(), opened.height());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QVERIFY(saveScreenshotOfScreen(QRect(QPoint(0, 0), screenSize), { dialog },
            QStringLiteral("names_apart_narrowed_") + tag));
        for (const QStringList &pair : pairs) {
            scrollToName(dialog, pair.first());
            checkApart(shownInSight(dialog, pair.first()), shownInSight(dialog, pair.last()));
        }
        dialog->resize(opened);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        chooseWhereOffered(dialog, data.drivers.first());
        dialog->grab();
        checkWhole(data.drivers.first(), shownInSight(dialog, data.drivers.first()));
        CModalDriver::closeAsEscape(dialog);
    };
    lookAt(opening, data, look);

    QVERIFY(pairsInSight > 0);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(" / ")));
}

} // namespace

// The dialogs on a 1280 × 720 screen in one language, a class a language: every dialog with the
// usual names, or those that list names with names of the given lengths.
class OpeningsOnASmallScreen : public QObject
{
    Q_OBJECT

protected:
    OpeningsOnASmallScreen(bool listingNames, const QList<int> &nameLengths, bool english)
        : listingNames(listingNames), nameLengths(nameLengths), english(english)
    { }

private slots:
    void opensWithItsButtonsOnTheScreen_data()
    {
        addOpeningRows(listingNames, nameLengths, english);
    }
    void opensWithItsButtonsOnTheScreen()
    {
        QFETCH(int, opening);
        QFETCH(int, nameLength);
        checkOpening(opening, nameLength, english);
    }

private:
    const bool listingNames;
    const QList<int> nameLengths;
    const bool english;
};

class TestDialogsOnASmallScreenInGerman : public OpeningsOnASmallScreen
{
    Q_OBJECT

public:
    TestDialogsOnASmallScreenInGerman() : OpeningsOnASmallScreen(false, { 0 }, false) { }

private slots:
    void returnConfirmsWhereAPageButtonHasTheFocus_data();
    void returnConfirmsWhereAPageButtonHasTheFocus();
};

class TestDialogsOnASmallScreenInEnglish : public OpeningsOnASmallScreen
{
    Q_OBJECT

public:
    TestDialogsOnASmallScreenInEnglish() : OpeningsOnASmallScreen(false, { 0 }, true) { }
};

void TestDialogsOnASmallScreenInGerman::returnConfirmsWhereAPageButtonHasTheFocus_data()
{
    QTest::addColumn<int>("opening");

    for (int opening = 0; opening < dialogOpenings().size(); ++opening) {
        if (dialogOpenings().at(opening).confirmed)
            QTest::newRow(dialogOpenings().at(opening).name) << opening;
    }
}

// A dialog with an OK button takes Return for it, also after a click on one of its other
// buttons ("Import", "Browse") left the focus there.
void TestDialogsOnASmallScreenInGerman::returnConfirmsWhereAPageButtonHasTheFocus()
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

// The windows that list drivers, cars or participants, with names of 40 and 60 characters.
class TestLongNamesOnASmallScreenInGerman : public OpeningsOnASmallScreen
{
    Q_OBJECT

public:
    TestLongNamesOnASmallScreenInGerman() : OpeningsOnASmallScreen(true, { 40, 60 }, false) { }
};

class TestLongNamesOnASmallScreenInEnglish : public OpeningsOnASmallScreen
{
    Q_OBJECT

public:
    TestLongNamesOnASmallScreenInEnglish() : OpeningsOnASmallScreen(true, { 40, 60 }, true) { }
};

// The windows that give names columns of their own, with names of 60 characters.
class TestLongNamesOnALargeScreen : public QObject
{
    Q_OBJECT

private slots:
    void namesTakeTheRoom_data()
    {
        QTest::addColumn<int>("opening");
        QTest::addColumn<bool>("english");

        for (int opening = 0; opening < dialogOpenings().size(); ++opening) {
            const QString name = QString::fromLatin1(dialogOpenings().at(opening).name);
            if (!NameColumnOpenings.contains(name))
                continue;
            for (const bool english : { false, true }) {
                const QString tag = name + (english ? "_names60_en" : "_names60_de");
                QTest::newRow(qPrintable(tag)) << opening << english;
            }
        }
    }
    void namesTakeTheRoom()
    {
        QFETCH(int, opening);
        QFETCH(bool, english);
        checkNamesTakeTheRoom(opening, english);
    }
};

// The windows the program keeps, shown again after the names they show changed, on a screen of
// that size (the area its desktop leaves) in one language: a class a screen and language.
class WindowsShownAgain : public QObject
{
    Q_OBJECT

protected:
    WindowsShownAgain(const QSize &screen, const QRect &area, bool english)
        : screen(screen), area(area), english(english)
    { }

private slots:
    void fitWhatTheyShowNow_data() { addShownAgainRows(english); }
    void fitWhatTheyShowNow()
    {
        QFETCH(int, opening);
        checkShownAgain(opening, english, screen, area);
    }

private:
    const QSize screen;
    const QRect area;
    const bool english;
};

class TestWindowsShownAgainOnASmallScreenInGerman : public WindowsShownAgain
{
    Q_OBJECT

public:
    TestWindowsShownAgainOnASmallScreenInGerman()
        : WindowsShownAgain(SmallScreen, SmallScreenLeft, false)
    { }
};

class TestWindowsShownAgainOnASmallScreenInEnglish : public WindowsShownAgain
{
    Q_OBJECT

public:
    TestWindowsShownAgainOnASmallScreenInEnglish()
        : WindowsShownAgain(SmallScreen, SmallScreenLeft, true)
    { }
};

class TestWindowsShownAgainOnALargeScreenInGerman : public WindowsShownAgain
{
    Q_OBJECT

public:
    TestWindowsShownAgainOnALargeScreenInGerman()
        : WindowsShownAgain(QSize(1920, 1080), QRect(0, 0, 1920, 1080), false)
    { }
};

class TestWindowsShownAgainOnALargeScreenInEnglish : public WindowsShownAgain
{
    Q_OBJECT

public:
    TestWindowsShownAgainOnALargeScreenInEnglish()
        : WindowsShownAgain(QSize(1920, 1080), QRect(0, 0, 1920, 1080), true)
    { }
};

// A row per window the program keeps.
void addKeptRows()
{
    QTest::addColumn<int>("opening");

    for (int opening = 0; opening < dialogOpenings().size(); ++opening) {
        const char *name = dialogOpenings().at(opening).name;
        if (!NotKeptOpenings.contains(QLatin1String(name)))
            QTest::newRow(name) << opening;
    }
}

// Every window the program keeps, given a size by hand.
class TestWindowsKeepTheSizeGivenByHand : public QObject
{
    Q_OBJECT

private slots:
    void keepTheSizeGivenByHand_data() { addKeptRows(); }
    void keepTheSizeGivenByHand()
    {
        QFETCH(int, opening);
        checkKeepsTheSizeGivenByHand(opening);
    }
};

// Every window the program keeps, maximised by hand.
class TestWindowsComeBackMaximised : public QObject
{
    Q_OBJECT

private slots:
    void comeBackMaximised_data() { addKeptRows(); }
    void comeBackMaximised()
    {
        QFETCH(int, opening);
        checkComesBackMaximised(opening);
    }
};

// The windows that show drivers' and cars' names, with names of 40 and 62 characters of which
// two drivers and two cars differ only at their end, on a screen of that size.
void addNamesApartRows(const QSize &screen)
{
    QTest::addColumn<int>("opening");
    QTest::addColumn<int>("nameLength");

    for (int opening = 0; opening < dialogOpenings().size(); ++opening) {
        const DialogOpening &dialog = dialogOpenings().at(opening);
        if (!dialog.listsNames && !StoredListOpenings.contains(dialog.name))
            continue;
        for (const int nameLength : { 40, 62 }) {
            QTest::addRow(
                "%s_%dx%d_names%d", dialog.name, screen.width(), screen.height(), nameLength)
                << opening << nameLength;
        }
    }
}

// The rows of one screen in one language, a class a screen and language, each within the time a
// class is given.
class NamesThatDifferAtTheirEnd : public QObject
{
    Q_OBJECT

protected:
    NamesThatDifferAtTheirEnd(const QSize &screen, bool english) : screen(screen), english(english)
    { }

private slots:
    void readApart_data() { addNamesApartRows(screen); }
    void readApart()
    {
        QFETCH(int, opening);
        QFETCH(int, nameLength);
        checkNamesReadApart(opening, screen, nameLength, english);
    }

private:
    const QSize screen;
    const bool english;
};

class TestNamesThatDifferAtTheirEndAt1280x720InGerman : public NamesThatDifferAtTheirEnd
{
    Q_OBJECT

public:
    TestNamesThatDifferAtTheirEndAt1280x720InGerman()
        : NamesThatDifferAtTheirEnd({ 1280, 720 }, false)
    { }
};

class TestNamesThatDifferAtTheirEndAt1280x720InEnglish : public NamesThatDifferAtTheirEnd
{
    Q_OBJECT

public:
    TestNamesThatDifferAtTheirEndAt1280x720InEnglish()
        : NamesThatDifferAtTheirEnd({ 1280, 720 }, true)
    { }
};

class TestNamesThatDifferAtTheirEndAt1366x768InGerman : public NamesThatDifferAtTheirEnd
{
    Q_OBJECT

public:
    TestNamesThatDifferAtTheirEndAt1366x768InGerman()
        : NamesThatDifferAtTheirEnd({ 1366, 768 }, false)
    { }
};

class TestNamesThatDifferAtTheirEndAt1366x768InEnglish : public NamesThatDifferAtTheirEnd
{
    Q_OBJECT

public:
    TestNamesThatDifferAtTheirEndAt1366x768InEnglish()
        : NamesThatDifferAtTheirEnd({ 1366, 768 }, true)
    { }
};

class TestNamesThatDifferAtTheirEndAt1920x1080InGerman : public NamesThatDifferAtTheirEnd
{
    Q_OBJECT

public:
    TestNamesThatDifferAtTheirEndAt1920x1080InGerman()
        : NamesThatDifferAtTheirEnd({ 1920, 1080 }, false)
    { }
};

class TestNamesThatDifferAtTheirEndAt1920x1080InEnglish : public NamesThatDifferAtTheirEnd
{
    Q_OBJECT

public:
    TestNamesThatDifferAtTheirEndAt1920x1080InEnglish()
        : NamesThatDifferAtTheirEnd({ 1920, 1080 }, true)
    { }
};

TEMPOVIK_TEST(TestDialogsOnASmallScreenInGerman)
TEMPOVIK_TEST(TestDialogsOnASmallScreenInEnglish)
TEMPOVIK_TEST(TestLongNamesOnASmallScreenInGerman)
TEMPOVIK_TEST(TestLongNamesOnASmallScreenInEnglish)
TEMPOVIK_TEST(TestLongNamesOnALargeScreen)
TEMPOVIK_TEST(TestWindowsShownAgainOnASmallScreenInGerman)
TEMPOVIK_TEST(TestWindowsShownAgainOnASmallScreenInEnglish)
TEMPOVIK_TEST(TestWindowsShownAgainOnALargeScreenInGerman)
TEMPOVIK_TEST(TestWindowsShownAgainOnALargeScreenInEnglish)
TEMPOVIK_TEST(TestWindowsKeepTheSizeGivenByHand)
TEMPOVIK_TEST(TestWindowsComeBackMaximised)
TEMPOVIK_TEST(TestNamesThatDifferAtTheirEndAt1280x720InGerman)
TEMPOVIK_TEST(TestNamesThatDifferAtTheirEndAt1280x720InEnglish)
TEMPOVIK_TEST(TestNamesThatDifferAtTheirEndAt1366x768InGerman)
TEMPOVIK_TEST(TestNamesThatDifferAtTheirEndAt1366x768InEnglish)
TEMPOVIK_TEST(TestNamesThatDifferAtTheirEndAt1920x1080InGerman)
TEMPOVIK_TEST(TestNamesThatDifferAtTheirEndAt1920x1080InEnglish)

#include "tst_dialogscreens.moc"
