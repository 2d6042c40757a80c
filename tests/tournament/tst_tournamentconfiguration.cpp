/*
 * Drives the tournament configuration window, CTempovikTournament, through CModalDriver, which
 * answers each modal window as it opens, and checks what the window shows and what it writes into
 * a CTournament. initTestCase seeds a database once and keeps it as bytes; init restores it before
 * each slot, so rows deleted or renamed in one slot do not reach the next. cleanup fails a slot if
 * the driver met windows nobody answered, then drops the dialog, the driver and the scope.
 * configure is the entry point for most slots: it queues an answer running the slot's lambda and
 * then clicking "&Ok" if the window is still open. describe turns a tournament into one line per
 * field the window can change, so slots compare by line index.
 */
#include "CCarList.h"
#include "CChampionshipList.h"
#include "CDriverList.h"
#include "CModalDriver.h"
#include "CParticipantWidget.h"
#include "CTempovikTournament.h"
#include "CTestScope.h"
#include "CTournament.h"
#include "ConfigurationRows.h"
#include "DatabaseSeed.h"
#include "EditorAnswers.h"
#include "EnglishTexts.h"
#include "Screenshot.h"
#include "SqlStatements.h"
#include "TestRegistry.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Inside = std::function<void(QWidget *)>;

// The OK button's text, including its mnemonic, as CModalDriver::click matches it.
const QString ok = QStringLiteral("&Ok");

CDriver driverNamed(const QString &name)
{
    CDriverList drivers;
    // Looks the name up by index in a list made for this call and fetches the driver at that
    // index.
    return drivers.getDriver(drivers.getDriverNameIndex(name));
}

CCar carNamed(const QString &name)
{
    CCarList cars;
    // Same lookup for cars, fetched by row.
    return cars.getCarByRow(cars.getCarNameIndex(name));
}

// A tournament on a raceway of `lanes` lanes with the drivers and cars of those names.
CTournament tournamentOf(const QStringList &drivers, const QStringList &cars, int lanes = 4)
{
    CTournament tournament;
    // The raceway's lane count (four by default) bounds the slot shift sequence and the slot page.
    tournament.setRaceway(CRaceway(lanes));
    for (const QString &name : drivers)
        tournament.addDriver(driverNamed(name));
    for (const QString &name : cars)
        tournament.addCar(carNamed(name));
    return tournament;
}

// Everything the window may change in a tournament, one line each.
QStringList describe(const CTournament &tournament)
{
    // Slots read lines by position: 1 championship, 2 mode, 3 sequence, 5 automatic, 6 points, 7
    // extra, 9 drivers, 10 cars, and the last line holds heats, cursor and status. A new line
    // added anywhere but the end shifts those indexes in edits_data and elsewhere.
    const CTournamentSettings settings = tournament.getSettings();
    QStringList drivers;
    for (int index = 0; index < tournament.getDriverCount(); ++index)
        drivers << tournament.getDriver(index).getName();
    QStringList cars;
    for (int index = 0; index < tournament.getCarCount(); ++index)
        cars << tournament.getCar(index).getName();
    return { "name " + tournament.getName(),
        QStringLiteral("championship %1").arg(tournament.getChampionshipId()),
        QStringLiteral("mode %1").arg(settings.getTournamentMode()),
        "sequence " + settings.getSlotShiftSequence(),
        QStringLiteral("fixed %1").arg(settings.getFixedCarPerSlot()),
        QStringLiteral("automatic %1 %2")
            .arg(settings.getUseAutomaticHeatTransition())
            .arg(settings.getAutomaticHeatTransitionTime().toString("mm:ss")),
        "points " + settings.getPointDistribution(),
        QStringLiteral("extra %1 %2")
            .arg(settings.getExtraPointsLowestAverage())
            .arg(settings.getExtraPointsFastestLapTime()),
        QStringLiteral("laps %1").arg(tournament.getRaceSettings().getNumberOfLaps()),
        "drivers " + drivers.join(','), "cars " + cars.join(','),
        QStringLiteral("heats %1 at %2, in progress %3, status %4")
            .arg(tournament.getHeatCount())
            .arg(tournament.getCurrentHeatIndex())
            .arg(tournament.isInProgress())
            .arg(tournament.getTournamentStatus()) };
}

template<typename T> T *child(QWidget *dialog, const char *name)
{
    // A child not found is logged by object name and null is returned; callers use the pointer
    // directly.
    T *found = dialog->findChild<T *>(QLatin1String(name));
    if (!found)
        qWarning("no %s", name);
    return found;
}

QStringList tabTitles(QWidget *dialog)
{
    auto *tabs = child<QTabWidget>(dialog, "tabs");
    QStringList titles;
    // Titles are collected in tab order; only the visible tabs count, which carsPerSlot uses to
    // see the slot page come and go.
    for (int tab = 0; tab < tabs->count(); ++tab)
        titles << tabs->tabText(tab);
    return titles;
}

void clickRadio(QWidget *dialog, const QString &text)
{
    // Matches by visible text, so the German labels select the mode. Every radio button with that
    // text is clicked.
    for (QRadioButton *button : dialog->findChildren<QRadioButton *>()) {
        if (button->text() == text)
            button->click();
    }
}

QString checkedMode(QWidget *dialog)
{
    // Returns the text of the first checked mode button in this order, or an empty string when
    // none is checked.
    for (const char *name : { "rotationMode", "sprintMode", "groupRotationMode" }) {
        auto *button = child<QRadioButton>(dialog, name);
        if (button->isChecked())
            return button->text();
    }
    return QString();
}

} // namespace

// Lets a std::function be a QTest column, as edits_data needs.
Q_DECLARE_METATYPE(Inside)

class TestTournamentConfiguration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listValidator_data();
    void listValidator();
    void loadAndStoreEveryField();
    void cancelLeavesTheTournament();
    void modes_data();
    void modes();
    void edits_data();
    void edits();
    void carsPerSlot_data();
    void carsPerSlot();
    void tournamentInProgress_data();
    void tournamentInProgress();
    void participantRows();
    void participantsStopAtTheLimit();
    void newDriversAndCars();
    void participantsKeepTheirDrivers_data();
    void participantsKeepTheirDrivers();
    void guestCarsAndMissingChoices();
    void screenshotsAndEnglish();

private:
    // Opens the window on the tournament: `inside` acts in it, then "&Ok" is clicked unless
    // `inside` closed it. The window's result.
    int configure(CTournament &tournament, const Inside &inside = {});

    // The seeded database as bytes, written once by initTestCase and restored by init.
    QByteArray database;
    std::unique_ptr<CTestScope> scope;
    std::unique_ptr<CModalDriver> user;
    std::unique_ptr<CTempovikTournament> dialog;
    // Set from the first championship added in initTestCase; -1 until then.
    int championshipId = -1;
};

void TestTournamentConfiguration::initTestCase()
{
    // The seeding runs once for the whole class. Two championships exist so that the combo box has
    // one to show and one more to pass over.
    database = DatabaseSeed::build([this] {
        QVERIFY(DatabaseSeed::addDriversAndCars(
            { "Anna", "Bernd", "Carla", "Dirk" }, { "Audi R8", "BMW M1", "Capri", "Mini*" }));
        CChampionshipList championships;
        CChampionship cup;
        cup.setName("Clubpokal");
        championshipId = championships.addChampionship(cup);
        CChampionship series;
        series.setName("Alpha Serie");
        championships.addChampionship(series);
    });
}

void TestTournamentConfiguration::init()
{
    // The scope comes first, then the restored database, and only then the driver that answers
    // windows.
    scope = std::make_unique<CTestScope>();
    QVERIFY(DatabaseSeed::restore(database));
    user = std::make_unique<CModalDriver>();
}

void TestTournamentConfiguration::cleanup()
{
    // Any window the driver met without a queued answer fails the slot, listing them all.
    if (user)
        QVERIFY2(user->unexpected().isEmpty(), qPrintable(user->unexpected().join(", ")));
    // Objects are dropped in reverse order of creation: the window before the driver, and both
    // before the scope.
    dialog.reset();
    user.reset();
    scope.reset();
}

int TestTournamentConfiguration::configure(CTournament &tournament, const Inside &inside)
{
    // The window is created once per slot on the first tournament given; later calls in the same
    // slot reuse it.
    if (!dialog)
        dialog = std::make_unique<CTempovikTournament>(&tournament);
    // The answer is queued before exec, since exec blocks until the queued answer closes the
    // window.
    user->answer([inside](QWidget *modal) {
        if (inside)
            inside(modal);
        // The lambda may already have closed the window, for instance by cancelling; then OK is
        // not clicked.
        if (modal->isVisible())
            CModalDriver::click(modal, ok);
    });
    return dialog->execForTournament(nullptr);
}

void TestTournamentConfiguration::listValidator_data()
{
    QTest::addColumn<int>("maxCount");
    QTest::addColumn<int>("maxValue");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("state");

    const int acceptable = QValidator::Acceptable;
    const int intermediate = QValidator::Intermediate;
    const int invalid = QValidator::Invalid;
    // The first number limits how many parts there may be, the second the largest value. "25,18,"
    // is Intermediate while still being typed, "25,,18" is Invalid, duplicates and 0 are Invalid,
    // and " ,x" is Intermediate because its empty first part decides before the letter is reached.
    QTest::newRow("points") << 10 << 100 << "25,18,15" << acceptable;
    QTest::newRow("points empty") << 10 << 100 << "" << intermediate;
    QTest::newRow("points empty part") << 10 << 100 << "25,,18" << invalid;
    QTest::newRow("points trailing comma") << 10 << 100 << "25,18," << intermediate;
    QTest::newRow("points blank after comma") << 10 << 100 << "25, 18" << acceptable;
    QTest::newRow("points zero") << 10 << 100 << "0" << invalid;
    QTest::newRow("points above 100") << 10 << 100 << "101" << invalid;
    QTest::newRow("points twice") << 10 << 100 << "18,18" << invalid;
    QTest::newRow("eleven points") << 10 << 100 << "1,2,3,4,5,6,7,8,9,10,11" << invalid;
    QTest::newRow("points letter") << 10 << 100 << "x" << invalid;
    QTest::newRow("empty part decides") << 10 << 100 << " ,x" << intermediate;
    QTest::newRow("sequence") << 4 << 4 << "1,3" << acceptable;
    QTest::newRow("sequence lane 5 of 4") << 4 << 4 << "5" << invalid;
    QTest::newRow("sequence five parts") << 4 << 4 << "1,2,3,4,1" << invalid;
}

void TestTournamentConfiguration::listValidator()
{
    QFETCH(int, maxCount);
    QFETCH(int, maxValue);
    QFETCH(QString, input);
    QFETCH(int, state);

    CTournamentListOfUniqueNumbersValidator validator(maxCount, maxValue);
    // The cursor position must come back unchanged from validate.
    int position = 2;
    QCOMPARE(int(validator.validate(input, position)), state);
    QCOMPARE(position, 2);
}

void TestTournamentConfiguration::loadAndStoreEveryField()
{
    CTournament tournament
        = tournamentOf({ "Carla", "Anna", "Dirk" }, { "Capri", "Audi R8", "BMW M1" });
    tournament.setName("Herbstlauf");
    tournament.setChampionshipId(championshipId);
    CTournamentSettings settings;
    settings.setTournamentMode(CTournamentSettings::GroupRotation);
    settings.setSlotShiftSequence("3,1");
    settings.setUseAutomaticHeatTransition(true);
    settings.setAutomaticHeatTransitionTime(QTime(0, 1, 30));
    settings.setPointDistribution("10,8,6");
    settings.setExtraPointsLowestAverage(3);
    settings.setExtraPointsFastestLapTime(5);
    tournament.setSettings(settings);
    CRaceSettings race = tournament.getRaceSettings();
    race.setNumberOfLaps(17);
    tournament.setRaceSettings(race);
    // A copy with its heats planned gives the state expected after OK, so accepting the window is
    // checked to plan the heats too.
    CTournament planned = tournament;
    planned.resetHeats();
    const QStringList expected = describe(planned);
    QVERIFY(planned.getHeatCount() > 0);

    QStringList shown;
    QCOMPARE(configure(tournament,
                 [&](QWidget *modal) {
                     shown << child<QLineEdit>(modal, "nameEdit")->text()
                           << child<QComboBox>(modal, "championshipBox")->currentText()
                           << checkedMode(modal) << child<QLineEdit>(modal, "slotShiftEdit")->text()
                           << child<QTimeEdit>(modal, "automaticTransitionTime")->text()
                           << choicesOf(rowsOf(modal));
                 }),
        int(QDialog::Accepted));
    // Each participant shows as "driver/car" in the order stored.
    QCOMPARE(shown,
        (QStringList { "Herbstlauf", "Clubpokal", "Gruppenrotationsrennen", "3,1", "01:30",
            "Carla/Capri", "Anna/Audi R8", "Dirk/BMW M1" }));
    QCOMPARE(describe(tournament), expected);
    QVERIFY(!dialog->isNewDataCreated());
}

void TestTournamentConfiguration::cancelLeavesTheTournament()
{
    CTournament tournament = tournamentOf({ "Anna", "Bernd" }, { "Audi R8", "BMW M1" });
    tournament.resetHeats();
    const QJsonObject before = tournament.toJson();
    // A raw pointer to the driver lets setLaps queue its answer on the same CModalDriver from
    // inside another answer.
    CModalDriver *raceSettingsUser = user.get();
    const auto setLaps = [raceSettingsUser] {
        raceSettingsUser->answer([](QWidget *raceSettings) {
            child<QSpinBox>(raceSettings, "numberOfLaps")->setValue(44);
            CModalDriver::click(raceSettings, ok);
        });
    };
    // The race settings changed in their own window stay in the window.
    QCOMPARE(configure(tournament,
                 [&](QWidget *modal) {
                     // The answer for the race settings window must be queued before its button
                     // opens it.
                     setLaps();
                     child<QLineEdit>(modal, "nameEdit")->setText("Anders");
                     child<QAbstractButton>(modal, "raceSettingsButton")->click();
                     child<QAbstractButton>(modal, "addParticipantButton")->click();
                     // Cancelling drops the new name, the 44 laps and the added participant alike.
                     CModalDriver::click(modal, "&Abbrechen");
                 }),
        int(QDialog::Rejected));
    QCOMPARE(tournament.toJson(), before);

    // Confirmed, they reach the tournament.
    configure(tournament, [&](QWidget *modal) {
        // The same laps, confirmed with OK this time, reach the tournament.
        setLaps();
        child<QAbstractButton>(modal, "raceSettingsButton")->click();
    });
    QCOMPARE(tournament.getRaceSettings().getNumberOfLaps(), 44);
}

void TestTournamentConfiguration::modes_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("sequenceEnabled");
    QTest::addColumn<int>("storedBack");

    QTest::newRow("rotation") << 0 << "Rotationsrennen" << true << 0;
    // Code 1 and unknown codes show Rotation and are written back as 0. Only sprint disables the
    // sequence edit.
    QTest::newRow("code 1") << 1 << "Rotationsrennen" << true << 0;
    QTest::newRow("group rotation") << 2 << "Gruppenrotationsrennen" << true << 2;
    QTest::newRow("sprint") << 3 << "Sprintrennen" << false << 3;
    QTest::newRow("unknown code") << 7 << "Rotationsrennen" << true << 0;
}

void TestTournamentConfiguration::modes()
{
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(bool, sequenceEnabled);
    QFETCH(int, storedBack);

    CTournament tournament = tournamentOf({ "Anna" }, { "Audi R8" });
    CTournamentSettings settings;
    settings.setTournamentMode(stored);
    settings.setSlotShiftSequence("2,1");
    tournament.setSettings(settings);
    QString mode;
    bool enabled = false;
    configure(tournament, [&](QWidget *modal) {
        mode = checkedMode(modal);
        enabled = child<QLineEdit>(modal, "slotShiftEdit")->isEnabled();
    });
    QCOMPARE(mode, shown);
    QCOMPARE(enabled, sequenceEnabled);
    QCOMPARE(tournament.getSettings().getTournamentMode(), storedBack);
    // A disabled sequence is stored as it stands.
    QCOMPARE(tournament.getSettings().getSlotShiftSequence(), QString("2,1"));
}

void TestTournamentConfiguration::edits_data()
{
    QTest::addColumn<Inside>("edit");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("stored");

    // Entry 0 of the combo box stands for no championship, stored as -1.
    QTest::newRow("no championship") << Inside([](QWidget *modal) {
        child<QComboBox>(modal, "championshipBox")->setCurrentIndex(0);
    }) << 1 << "championship -1";
    QTest::newRow("sprint") << Inside([](QWidget *modal) { clickRadio(modal, "Sprintrennen"); })
                            << 2 << "mode 3";
    QTest::newRow("group rotation")
        << Inside([](QWidget *modal) { clickRadio(modal, "Gruppenrotationsrennen"); }) << 2
        << "mode 2";
    // Typing is refused where the validator refuses it; a trailing comma stays as typed.
    QTest::newRow("sequence typed") << Inside([](QWidget *modal) {
        auto *edit = child<QLineEdit>(modal, "slotShiftEdit");
        edit->clear();
        // On four lanes the 5 is refused, so the typed text keeps "4,2,".
        QTest::keyClicks(edit, "4,5,2,");
    }) << 3 << "sequence 4,2,";
    QTest::newRow("points typed") << Inside([](QWidget *modal) {
        auto *edit = child<QLineEdit>(modal, "pointsEdit");
        edit->clear();
        // After "20,10,1" the final 0 would repeat the 10, so the validator refuses it and
        // "20,10,1" stays.
        QTest::keyClicks(edit, "20,10,10");
    }) << 6 << "points 20,10,1";
    QTest::newRow("automatic transition") << Inside([](QWidget *modal) {
        child<QCheckBox>(modal, "automaticTransitionBox")->setChecked(true);
        // The box and the time are stored together as "1 02:05".
        child<QTimeEdit>(modal, "automaticTransitionTime")->setTime(QTime(0, 2, 5));
    }) << 5 << "automatic 1 02:05";
    QTest::newRow("extra points") << Inside([](QWidget *modal) {
        child<QSpinBox>(modal, "extraPointsAverage")->setValue(7);
        // The values 7 and 100 are stored unchanged as the extra points.
        child<QSpinBox>(modal, "extraPointsFastestLap")->setValue(100);
    }) << 7 << "extra 7 100";
}

void TestTournamentConfiguration::edits()
{
    QFETCH(Inside, edit);
    QFETCH(int, line);
    QFETCH(QString, stored);

    CTournament tournament = tournamentOf({ "Anna", "Bernd" }, { "Audi R8", "BMW M1" });
    tournament.setChampionshipId(championshipId);
    configure(tournament, edit);
    QCOMPARE(describe(tournament).at(line), stored);
}

void TestTournamentConfiguration::carsPerSlot_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QList<int>>("visibleSlots");

    // Slots are counted from 0: "2,4" shows slots 1 and 3; with no sequence, all four lanes show.
    QTest::newRow("sequence 2,4") << "2,4" << QList<int> { 1, 3 };
    QTest::newRow("no sequence on four lanes") << "" << QList<int> { 0, 1, 2, 3 };
}

void TestTournamentConfiguration::carsPerSlot()
{
    QFETCH(QString, sequence);
    QFETCH(QList<int>, visibleSlots);

    CTournament tournament
        = tournamentOf({ "Anna", "Bernd" }, { "BMW M1", "Capri", "Audi R8", "Capri" });
    CTournamentSettings settings;
    settings.setFixedCarPerSlot(true);
    settings.setSlotShiftSequence(sequence);
    tournament.setSettings(settings);
    QStringList titles;
    QList<int> visible;
    QStringList slotCars;
    bool participantCarsShown = true;
    configure(tournament, [&](QWidget *modal) {
        titles = tabTitles(modal);
        auto *tabs = child<QTabWidget>(modal, "tabs");
        // Tab 2 is the page of cars per slot, which exists only while cars stay on their lane.
        tabs->setCurrentIndex(2);
        const QList<CParticipantWidget *> slotRows = rowsOf(modal, true);
        for (int slot = 0; slot < slotRows.size(); ++slot) {
            if (!slotRows.at(slot)->isHidden())
                visible << slot;
        }
        // Slot rows have no driver, so the first four read "/car" in the order the tournament's
        // cars were given.
        slotCars = choicesOf(slotRows).mid(0, 4);
        participantCarsShown = !rowsOf(modal).first()->findChild<QComboBox *>("carBox")->isHidden();
        // Slot 5 is hidden yet still stored: BMW M1 appears sixth in the cars line checked below.
        slotRows.at(5)->setCarName("BMW M1");
        if (sequence.isEmpty())
            QVERIFY(saveScreenshot(*modal, "tournament_configuration_cars_per_slot"));
    });
    QCOMPARE(
        titles, (QStringList { "Einstellungen", "Teilnehmer", "Fahrzeuge je Slot", "Wertung" }));
    QCOMPARE(visible, visibleSlots);
    QVERIFY(!participantCarsShown);
    QCOMPARE(slotCars, (QStringList { "/BMW M1", "/Capri", "/Audi R8", "/Capri" }));
    // Eight cars in slot order, whatever is shown; the participants bring only drivers.
    QCOMPARE(describe(tournament).at(10),
        QString("cars BMW M1,Capri,Audi R8,Capri,Audi R8,BMW M1,Audi R8,Audi R8"));
    QCOMPARE(describe(tournament).at(9), QString("drivers Anna,Bernd"));

    // Switched off, the page goes and each participant brings a car again.
    QStringList titlesAfter;
    configure(tournament, [&](QWidget *modal) {
        // The click switches cars per slot off.
        child<QCheckBox>(modal, "fixedCarBox")->click();
        titlesAfter = tabTitles(modal);
    });
    QCOMPARE(titlesAfter, (QStringList { "Einstellungen", "Teilnehmer", "Wertung" }));
    QCOMPARE(describe(tournament).at(10), QString("cars Audi R8,Audi R8"));
}

void TestTournamentConfiguration::tournamentInProgress_data()
{
    QTest::addColumn<QString>("answer");
    // What the user does in the window left open: "Ja" to OK clicked again, or cancels.
    QTest::addColumn<QString>("then");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("state");

    // The planned state has fresh heats with the cursor at -1. The state as it was keeps two heats
    // with the cursor at 1, as the two nextHeat calls left it on two lanes.
    const QString planned = "heats 2 at -1, in progress 0, status 0";
    const QString asItWas = "heats 2 at 1, in progress 1, status 1";
    QTest::newRow("Ja") << "Ja" << QString() << int(QDialog::Accepted) << planned;
    // The heats run stay unless the user lets them go, and so does what the user entered.
    QTest::newRow("Nein, then cancelled")
        << "Nein" << "cancel" << int(QDialog::Rejected) << asItWas;
    QTest::newRow("Return, then Ja") << "Return" << "Ja" << int(QDialog::Accepted) << planned;
    QTest::newRow("Escape, then cancelled")
        << "Escape" << "cancel" << int(QDialog::Rejected) << asItWas;
}

void TestTournamentConfiguration::tournamentInProgress()
{
    QFETCH(QString, answer);
    QFETCH(QString, then);
    QFETCH(int, result);
    QFETCH(QString, state);

    CTournament tournament = tournamentOf({ "Anna", "Bernd" }, { "Audi R8", "BMW M1" }, 2);
    tournament.resetHeats();
    tournament.nextHeat();
    tournament.nextHeat();
    tournament.setInProgress(true);
    tournament.setTournamentStatus(CTournament::Running);
    const QJsonObject before = tournament.toJson();
    // Return and Escape are sent as keys to the question box; any other answer clicks the button
    // with that text.
    const auto answerWith = [this](const QString &key) {
        user->answer([key](QWidget *box) {
            if (key == "Return" || key == "Escape")
                QTest::keyClick(box, key == "Return" ? Qt::Key_Return : Qt::Key_Escape);
            else
                CModalDriver::click(box, key);
        });
    };
    QStringList leftOpen;
    const int closed = configure(tournament, [&](QWidget *modal) {
        child<QLineEdit>(modal, "nameEdit")->setText("Neu");
        // OK on a running tournament first asks whether to cancel it, so the answer is queued
        // before the click.
        answerWith(answer);
        CModalDriver::click(modal, ok);
        // With no follow-up step, the "Ja" answer has already closed the window.
        if (then.isEmpty())
            return;
        // Nothing of the tournament changes while the window stays open.
        leftOpen << QString::number(modal->isVisible())
                 << child<QLineEdit>(modal, "nameEdit")->text()
                 << (tournament.toJson() == before ? "unchanged" : "changed");
        // A second OK asks again, so another answer is queued before clicking.
        if (then == "Ja") {
            answerWith(then);
            CModalDriver::click(modal, ok);
        } else {
            CModalDriver::click(modal, "&Abbrechen");
        }
    });
    QCOMPARE(closed, result);
    QCOMPARE(leftOpen, then.isEmpty() ? QStringList() : QStringList({ "1", "Neu", "unchanged" }));
    QCOMPARE(describe(tournament).last(), state);
    QCOMPARE(tournament.getName() == "Neu", result == QDialog::Accepted);
    if (result == QDialog::Rejected)
        QCOMPARE(tournament.toJson(), before);
    QStringList asked { "Laufenden Wettkampf abbrechen?" };
    if (then == "Ja")
        asked << asked.first();
    // Title 0 is the configuration window itself; the question follows once per OK clicked.
    QCOMPARE(user->titles().mid(1), asked);
}

void TestTournamentConfiguration::participantRows()
{
    CTournament tournament = tournamentOf({ "Anna" }, { "Audi R8" });
    QList<int> indexes;
    QStringList choices;
    configure(tournament, [&](QWidget *modal) {
        auto *add = child<QAbstractButton>(modal, "addParticipantButton");
        // Two clicks add two rows after the existing one.
        add->click();
        add->click();
        QList<CParticipantWidget *> rows = rowsOf(modal);
        // New rows start on the first driver and car.
        choices << choicesOf(rows);
        rows.at(1)->setDriverName("Bernd");
        rows.at(2)->setDriverName("Dirk");
        rows.at(2)->setCarName("Capri");
        // Removing the middle row renumbers the remaining rows 0 and 1.
        rows.at(1)->findChild<QAbstractButton *>("removeButton")->click();
        for (CParticipantWidget *row : rowsOf(modal))
            indexes << row->getIndex();
        choices << choicesOf(rowsOf(modal));
    });
    QCOMPARE(choices,
        (QStringList {
            "Anna/Audi R8", "---/Audi R8", "---/Audi R8", "Anna/Audi R8", "Dirk/Capri" }));
    QCOMPARE(indexes, (QList<int> { 0, 1 }));
    QCOMPARE(describe(tournament).mid(9, 2),
        (QStringList { "drivers Anna,Dirk", "cars Audi R8,Capri" }));
}

void TestTournamentConfiguration::participantsStopAtTheLimit()
{
    CTournament tournament = tournamentOf({}, { "Audi R8" });
    const CDriver anna = driverNamed("Anna");
    // The tournament is filled to exactly the limit before the window opens.
    for (int participant = 0; participant < CTournament::MaxParticipants; ++participant)
        tournament.addDriver(anna);
    int rows = 0;
    configure(tournament, [&](QWidget *modal) {
        // The limit message opens on the click below, so its answer is queued first.
        user->clickButton("OK");
        child<QAbstractButton>(modal, "addParticipantButton")->click();
        // The count taken after the click shows that no row was added.
        rows = rowsOf(modal).size();
    });
    QCOMPARE(rows, CTournament::MaxParticipants);
    QCOMPARE(user->titles().at(1), QString("Teilnehmer hinzufügen"));
    QCOMPARE(user->texts().at(1), QString("Ein Wettkampf kann höchstens 1000 Teilnehmer haben."));
    QCOMPARE(tournament.getDriverCount(), CTournament::MaxParticipants);
}

void TestTournamentConfiguration::newDriversAndCars()
{
    CTournament tournament = tournamentOf({ "Anna", "Bernd" }, { "Audi R8", "BMW M1" });
    QStringList choices;
    QStringList listed;
    bool createdWhileOpen = false;
    configure(tournament, [&](QWidget *modal) {
        child<QTabWidget>(modal, "tabs")->setCurrentIndex(1);
        // Answers are used in the order the editors open: a driver, a car, then a driver editor
        // left without a name.
        answerNewRecordEditor(*user, "Emil");
        answerNewRecordEditor(*user, "Ford GT");
        answerNewRecordEditor(*user, QString());
        for (const char *button :
            { "neuen Fahrer anlegen", "neues Fahrzeug anlegen", "neuen Fahrer anlegen" })
            CModalDriver::click(modal, QLatin1String(button));
        createdWhileOpen = true;
        const QList<CParticipantWidget *> rows = rowsOf(modal);
        choices = choicesOf(rows);
        for (QComboBox *box : rows.at(1)->findChildren<QComboBox *>()) {
            for (int entry = 0; entry < box->count(); ++entry)
                listed << box->itemText(entry);
        }
        // The car box of the first slot row is read as well.
        listed << rowsOf(modal, true).at(0)->findChild<QComboBox *>("carBox")->itemText(3);
    });
    QVERIFY(createdWhileOpen);
    // Three editors opened, one per button clicked.
    QCOMPARE(user->titles().mid(1),
        (QStringList { "Fahrer Editor", "Fahrzeug Editor", "Fahrer Editor" }));
    QVERIFY(dialog->isNewDataCreated());
    // New records extend the lists but leave the participants as they were.
    QCOMPARE(choices, (QStringList { "Anna/Audi R8", "Bernd/BMW M1" }));
    QCOMPARE(listed,
        (QStringList { "---", "Anna", "Bernd", "Carla", "Dirk", "Emil", "Audi R8", "BMW M1",
            "Capri", "Default", "Ford GT", "Default" }));
    QCOMPARE(describe(tournament).mid(9, 2),
        (QStringList { "drivers Anna,Bernd", "cars Audi R8,BMW M1" }));

    // The next opening starts without the flag.
    configure(tournament);
    // The flag starts unset on each opening of the window.
    QVERIFY(!dialog->isNewDataCreated());
}

void TestTournamentConfiguration::participantsKeepTheirDrivers_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("drivers");

    QTest::newRow("the later of two namesakes") << "namesake" << "drivers Anna,Bernd";
    QTest::newRow("renamed since") << "rename" << "drivers Anna,Bernd Berg";
}

// Each participant stays the driver entered, while a driver added in the window moves every
// name down the list.
void TestTournamentConfiguration::participantsKeepTheirDrivers()
{
    QFETCH(QString, change);
    QFETCH(QString, drivers);

    CDriverList open;
    CDriver anna = driverNamed("Anna");
    // A second driver with the same name is stored, and the tournament uses its id, so a lookup by
    // name alone would find the earlier one.
    if (change == "namesake")
        anna.setId(open.addDriver(anna));
    CTournament tournament = tournamentOf({}, { "Audi R8", "BMW M1" });
    tournament.addDriver(anna);
    tournament.addDriver(driverNamed("Bernd"));
    // The rename happens after the driver joined the tournament, so the window must show the name
    // now in the database.
    if (change == "rename")
        QVERIFY(executeStatement(
            "UPDATE driver SET name = ? WHERE name = ?", { "Bernd Berg", "Bernd" }, "test"));
    // The driver ids must be the same after the window closes.
    const QList<int> ids { tournament.getDriver(0).getId(), tournament.getDriver(1).getId() };

    configure(tournament, [&](QWidget *modal) {
        // A warning that no participant should bring is closed; the titles below tell of it.
        auto *pages = modal->findChild<QTabWidget *>(QStringLiteral("tabs"));
        if (!pages)
            return CModalDriver::closeAsEscape(modal);
        pages->setCurrentIndex(1);
        answerNewRecordEditor(*user, "Aaron Abel");
        CModalDriver::click(modal, QStringLiteral("neuen Fahrer anlegen"));
    });
    // Only the window and the editor opened, so no warning about unselectable participants
    // appeared.
    QCOMPARE(user->titles(), (QStringList { "Wettkampfkonfiguration", "Fahrer Editor" }));
    QCOMPARE(describe(tournament).at(9), drivers);
    QCOMPARE(
        (QList<int> { tournament.getDriver(0).getId(), tournament.getDriver(1).getId() }), ids);
}

void TestTournamentConfiguration::guestCarsAndMissingChoices()
{
    CTournament tournament
        = tournamentOf({ "Anna", "Bernd", "Carla" }, { "Mini", "BMW M1", "Capri" });
    // Gone from the database since: Carla and the Capri. The BMW M1, renamed, is still stored.
    CDriverList open;
    // Carla and the Capri are deleted and the BMW M1 is renamed, all after they joined the
    // tournament.
    QVERIFY(executeStatement("DELETE FROM driver WHERE name = ?", { "Carla" }, "test"));
    QVERIFY(executeStatement("DELETE FROM cars WHERE name = ?", { "Capri" }, "test"));
    QVERIFY(executeStatement(
        "UPDATE cars SET name = ? WHERE name = ?", { "BMW M1 Procar", "BMW M1" }, "test"));
    // The warning about unselectable participants opens before the configuration window, so its
    // answer is queued now and its title comes first.
    user->clickButton("OK");
    bool guestsShown = false;
    QStringList choices;
    configure(tournament, [&](QWidget *modal) {
        guestsShown = child<QCheckBox>(modal, "guestCarBox")->isChecked()
            && child<QCheckBox>(modal, "fixedGuestCarBox")->isChecked();
        choices = choicesOf(rowsOf(modal));
    });
    QCOMPARE(user->titles().at(0), QString("Teilnehmer nicht auswählbar"));
    QVERIFY2(user->texts().at(0).endsWith(
                 "\n\nTeilnehmer 3: Fahrer \"Carla\"\nTeilnehmer 3: Fahrzeug \"Capri\""),
        qPrintable(user->texts().at(0)));
    QVERIFY(guestsShown);
    // The deleted driver becomes "---" and the deleted car falls to Audi R8; the renamed car shows
    // under its new name and is stored that way.
    QCOMPARE(choices, (QStringList { "Anna/Mini", "Bernd/BMW M1 Procar", "---/Audi R8" }));
    QCOMPARE(describe(tournament).mid(9, 2),
        (QStringList { "drivers Anna,Bernd,---", "cars Mini,BMW M1 Procar,Audi R8" }));
}

void TestTournamentConfiguration::screenshotsAndEnglish()
{
    CTournament tournament
        = tournamentOf({ "Anna", "Bernd", "Carla" }, { "Audi R8", "BMW M1", "Capri" });
    tournament.setName("Clubabend");
    // The three names match the three tabs shown while cars per slot is off.
    configure(tournament, [](QWidget *modal) {
        auto *tabs = child<QTabWidget>(modal, "tabs");
        const char *names[] = { "settings", "participants", "points" };
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            QVERIFY(saveScreenshot(*modal,
                QStringLiteral("tournament_configuration_%1").arg(QLatin1String(names[tab]))));
        }
    });

    // English texts are loaded before this window is built, so its tabs, buttons and title read in
    // English.
    EnglishTexts english;
    QVERIFY(english.isLoaded());
    CTempovikTournament englishDialog(&tournament);
    QStringList texts;
    user->answer([&](QWidget *modal) {
        texts << tabTitles(modal) << checkedMode(modal);
        for (const char *name : { "raceSettingsButton", "addParticipantButton", "fixedCarBox" })
            texts << child<QAbstractButton>(modal, name)->text();
        QVERIFY(saveScreenshot(*modal, "tournament_configuration_english"));
        // Cancel in English, so the tournament is left as it was.
        CModalDriver::click(modal, "&Cancel");
    });
    englishDialog.execForTournament(nullptr);
    QCOMPARE(user->titles().last(), QString("Tournament configuration"));
    QCOMPARE(texts,
        (QStringList { "Settings", "Participants", "Scoring", "Rotation race", "Race settings",
            "Add participant", "Cars stay on lane" }));
}

// Registers the class with the test registry; the moc include below supplies its meta-object code.
TEMPOVIK_TEST(TestTournamentConfiguration)
#include "tst_tournamentconfiguration.moc"
