/*
 * Checks what a track display shows and says: the text, font fit and colour of its labels, which
 * fields its settings show, and the voice output for each race update. TrackDisplayFixture builds
 * a display with its settings and a voice log; tests change the fixture's settings, call
 * applySettings or setSettings so the display reads them, then look up its child labels by object
 * name. Lane displays show values, while caption displays show fixed placeholders and ignore lane
 * calls. Texts are German by default, and an EnglishTexts object switches them to English.
 */
#include "CRichProgressBar.h"
#include "EnglishTexts.h"
#include "TestRegistry.h"
#include "TrackDisplayFixture.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include <memory>

using TimeSetter = void (CTrackDisplay::*)(int);
using Switch = void (CProgramSettings::*)(bool);
// Lets pointers to a display time setter and to a settings switch be QTest data columns.
Q_DECLARE_METATYPE(TimeSetter)
Q_DECLARE_METATYPE(Switch)

namespace {

// Point size of a classic lane's lap count at the default display size.
constexpr int LapsBasePoints = 80;

// Looks up the fuel bar by object name; findChild gives null if the display has no such child.
CRichProgressBar *fuelBar(const CTrackDisplay &display)
{
    return display.findChild<CRichProgressBar *>(QStringLiteral("fuelBar"));
}

// Settings that switch nothing on, so that a row switches on only what it tests.
CProgramSettings allOff()
{
    // Default settings with the nine display switches turned off; car and driver labels stay shown
    // regardless, as fieldsShownBySettings expects.
    CProgramSettings settings;
    for (Switch off : { &CProgramSettings::setDisplayShowPosition,
             &CProgramSettings::setDisplayShowLaps, &CProgramSettings::setDisplayShowLapTime,
             &CProgramSettings::setDisplayShowBestLapTime, &CProgramSettings::setDisplayShowStatus,
             &CProgramSettings::setDisplayShowAverageLapTime,
             &CProgramSettings::setDisplayShowSectorTimes, &CProgramSettings::setDisplaySpeed,
             &CProgramSettings::setDisplayFuel })
        (settings.*off)(false);
    return settings;
}

} // namespace

class TestTrackDisplay : public QObject
{
    Q_OBJECT

private slots:
    void lapCountKeepsEveryDigit_data();
    void lapCountKeepsEveryDigit();
    void positionAndTimes_data();
    void positionAndTimes();
    void statusWords_data();
    void statusWords();
    void speedInTheChosenUnit_data();
    void speedInTheChosenUnit();
    void captionDisplayIgnoresLaneCalls();
    void resetShowsTheStartingValues();
    void fieldsShownBySettings_data();
    void fieldsShownBySettings();
    void sectorFieldsBySectorCount_data();
    void sectorFieldsBySectorCount();
    void sectorCaptions_data();
    void sectorCaptions();
    void laneAndWarningColours();
    void announcements_data();
    void announcements();
    void withoutSettingsTheDefaultsServe();
};

void TestTrackDisplay::lapCountKeepsEveryDigit_data()
{
    QTest::addColumn<int>("laps");
    QTest::addColumn<QString>("shown");

    QTest::newRow("none") << 0 << "000";
    QTest::newRow("one digit") << 7 << "007";
    QTest::newRow("two digits") << 12 << "012";
    QTest::newRow("99") << 99 << "099";
    // Below three characters the count is padded to three, with leading zeros for a positive count
    // and a leading space for a negative one, so -5 shows as space, minus, 5.
    QTest::newRow("negative, two characters") << -5 << " -5";
    QTest::newRow("three digits") << 999 << "999";
    QTest::newRow("negative, three characters") << -10 << "-10";
    // Four or more characters are shown in full instead of being cut.
    QTest::newRow("four digits") << 1000 << "1000";
    QTest::newRow("five digits of a long race") << 12345 << "12345";
    QTest::newRow("negative, five characters") << -1000 << "-1000";
}

void TestTrackDisplay::lapCountKeepsEveryDigit()
{
    QFETCH(int, laps);
    QFETCH(QString, shown);

    // fresh sets the count once and lane sets it after a six-digit count; both must end in the
    // same font.
    TrackDisplayFixture fresh;
    fresh.display->setLaps(laps);
    TrackDisplayFixture lane;
    // A long count shrinks the font; a shorter one must not keep that size.
    lane.display->setLaps(123456);
    lane.display->setLaps(laps);

    const CRichLabel *lapsLabel = lane.label("lapsLabel");
    QCOMPARE(lapsLabel->text(), shown);
    const QFont font = lapsLabel->textFont();
    // The text must fit the label's preferred width when measured with the font the label uses.
    QVERIFY(QFontMetrics(font).horizontalAdvance(shown) <= lapsLabel->sizeHint().width());
    QCOMPARE(font.pointSize(), fresh.label("lapsLabel")->textFont().pointSize());
    // Only a text longer than three characters may be drawn below the base point size.
    if (shown.size() > 3)
        QVERIFY(font.pointSize() < LapsBasePoints);
}

void TestTrackDisplay::positionAndTimes_data()
{
    QTest::addColumn<TimeSetter>("setter");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");

    // A position of zero or below shows as a dash.
    QTest::newRow("position 0") << &CTrackDisplay::setPosition << "positionLabel" << 0 << "-";
    QTest::newRow("position -3") << &CTrackDisplay::setPosition << "positionLabel" << -3 << "-";
    QTest::newRow("position 1") << &CTrackDisplay::setPosition << "positionLabel" << 1 << "1";
    QTest::newRow("position 12") << &CTrackDisplay::setPosition << "positionLabel" << 12 << "12";
    // Times are milliseconds shown as minutes, seconds and milliseconds: 65432 is 1 minute, 5
    // seconds and 432 milliseconds.
    QTest::newRow("last lap") << &CTrackDisplay::setLastLapTime << "lastLapLabel" << 65432
                              << "01:05:432";
    QTest::newRow("no time") << &CTrackDisplay::setLastLapTime << "lastLapLabel" << 0
                             << "00:00:000";
    // Minutes are not wrapped into hours: 3725000 ms is 62 minutes and 5 seconds.
    QTest::newRow("minutes carry the hour")
        << &CTrackDisplay::setBestLapTime << "bestLapLabel" << 3725000 << "62:05:000";
    // A negative time shows the same as zero.
    QTest::newRow("negative shows as none")
        << &CTrackDisplay::setLastLapTime << "lastLapLabel" << -1 << "00:00:000";
    QTest::newRow("average") << &CTrackDisplay::setAverageLapTime << "averageLapLabel" << 5734
                             << "00:05:734";
    QTest::newRow("sector 1") << &CTrackDisplay::setSectorTime1 << "sectorLabel1" << 1001
                              << "00:01:001";
    QTest::newRow("sector 2") << &CTrackDisplay::setSectorTime2 << "sectorLabel2" << 59999
                              << "00:59:999";
    // 600000 ms is exactly 10 minutes, the first time with a two-digit minute count here.
    QTest::newRow("sector 3") << &CTrackDisplay::setSectorTime3 << "sectorLabel3" << 600000
                              << "10:00:000";
}

void TestTrackDisplay::positionAndTimes()
{
    QFETCH(TimeSetter, setter);
    QFETCH(QString, field);
    QFETCH(int, value);
    QFETCH(QString, shown);

    // Every size, so that a font whose digits are wider than the sizes were made for shows
    // the value smaller instead of cutting its last digits.
    for (int displaySize = 1; displaySize <= 4; ++displaySize) {
        // Fresh settings for each pass, so only the display size differs between them.
        CProgramSettings settings;
        settings.setDisplaySize(displaySize);
        // A classic lane with three sectors, built anew at each size.
        const TrackDisplayFixture lane(
            CTrackDisplay::LaneDisplay, 3, TrackDisplayFixture::Classic, settings);
        (lane.display.get()->*setter)(value);
        const CRichLabel *label = lane.label(qPrintable(field));
        QCOMPARE(label->text(), shown);
        QVERIFY(
            QFontMetrics(label->textFont()).horizontalAdvance(shown) <= label->sizeHint().width());
    }
}

void TestTrackDisplay::statusWords_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");

    // Code 1 and the out-of-range codes 10 and -4 show three dashes in both languages.
    QTest::newRow("new") << 1 << "---"
                         << "---";
    QTest::newRow("waiting") << 2 << "warten"
                             << "wait";
    QTest::newRow("starting") << 3 << "starten"
                              << "go";
    QTest::newRow("running") << 4 << "läuft"
                             << "running";
    QTest::newRow("early start") << 5 << "frühstart"
                                 << "early start";
    QTest::newRow("finished") << 6 << "beendet"
                              << "ended";
    QTest::newRow("winner") << 7 << "sieger"
                            << "winner";
    QTest::newRow("paused") << 8 << "pause"
                            << "pause";
    QTest::newRow("final lap") << 9 << "Endspurt"
                               << "final lap";
    QTest::newRow("unknown") << 10 << "---"
                             << "---";
    QTest::newRow("negative") << -4 << "---"
                              << "---";
}

void TestTrackDisplay::statusWords()
{
    QFETCH(int, status);
    QFETCH(QString, german);
    QFETCH(QString, english);

    TrackDisplayFixture lane;
    lane.display->setStatus(status);
    // German is the default language of the display texts.
    QCOMPARE(lane.text("statusLabel"), german);

    EnglishTexts inEnglish;
    QVERIFY(inEnglish.isLoaded());
    // The status is set again so that the label takes its text in the language now loaded.
    lane.display->setStatus(status);
    QCOMPARE(lane.text("statusLabel"), english);
}

void TestTrackDisplay::speedInTheChosenUnit_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("scale");
    QTest::addColumn<double>("metresPerSecond");
    QTest::addColumn<QString>("shown");

    // The shown speed is the measured speed times the scale: 1.5 × 32 = 48 m/s, times 3.6 gives
    // 172.8 km/h, and 48 divided by 0.44704 gives 107.4 mph.
    QTest::newRow("km/h at 1:32") << 0 << 32 << 1.5 << "172.8 km/h";
    QTest::newRow("m/s") << 1 << 32 << 1.5 << "1.50 m/s";
    QTest::newRow("mph at 1:32") << 2 << 32 << 1.5 << "107.4 mph";
    QTest::newRow("standing car") << 0 << 32 << 0.0 << "0.0 km/h";
    // Without a scale, km/h and mph show zero, while m/s shows the measured speed with two
    // decimals.
    QTest::newRow("km/h without a scale") << 0 << 0 << 1.5 << "0.0 km/h";
    QTest::newRow("mph without a scale") << 2 << 0 << 1.5 << "0.0 mph";
    QTest::newRow("m/s needs no scale") << 1 << 0 << 2.345 << "2.35 m/s";
    // An unknown or negative unit shows the unscaled speed with the km/h unit: 1.5 stays 1.5
    // whatever the scale.
    QTest::newRow("unknown unit") << 3 << 32 << 1.5 << "1.5 km/h";
    QTest::newRow("negative unit") << -1 << 24 << 1.5 << "1.5 km/h";
}

void TestTrackDisplay::speedInTheChosenUnit()
{
    QFETCH(int, unit);
    QFETCH(int, scale);
    QFETCH(double, metresPerSecond);
    QFETCH(QString, shown);

    TrackDisplayFixture lane;
    // No applySettings is called, so the display must take the unit from its settings when the
    // speed is set.
    lane.settings.setSpeedDisplayType(unit);
    lane.display->setCarScale(scale);
    lane.display->setSpeed(metresPerSecond);
    QCOMPARE(lane.text("speedLabel"), shown);
}

void TestTrackDisplay::captionDisplayIgnoresLaneCalls()
{
    TrackDisplayFixture captions(CTrackDisplay::CaptionDisplay);
    QCOMPARE(captions.display->getDisplayKind(), int(CTrackDisplay::CaptionDisplay));
    captions.display->applySettings();
    // Voice lines written while applying settings are dropped, so any later line would come from
    // the lane calls.
    captions.voice.clear();

    captions.display->setCarScale(32);
    captions.display->setSpeed(1.5);
    captions.display->resetValues();
    captions.display->setTrackColor(QStringLiteral("#00FF00"));
    // Update codes 0 to 7 are the codes the announcements table gives meanings to.
    for (int update = 0; update <= 7; ++update)
        captions.display->announceUpdate(update);

    // Placeholders stay in place of speed, position and time.
    QCOMPARE(captions.text("speedLabel"), QStringLiteral("<SPEED>"));
    QCOMPARE(captions.text("positionLabel"), QStringLiteral("<POS>"));
    QCOMPARE(captions.text("lastLapLabel"), QStringLiteral("<LAST>"));
    // The track colour set above is not applied; the label keeps its caption colour.
    QCOMPARE(captions.label("lastLapLabel")->color(), QColor(QStringLiteral("#999999")));
    QVERIFY(captions.voice.isEmpty());

    // Any kind but a lane display is a caption display.
    const TrackDisplayFixture other(7, 1, TrackDisplayFixture::TableRow);
    // Kind 7, with one sector and the table-row style, still reports the caption kind.
    QCOMPARE(other.display->getDisplayKind(), int(CTrackDisplay::CaptionDisplay));
}

void TestTrackDisplay::resetShowsTheStartingValues()
{
    TrackDisplayFixture lane;
    lane.display->setPosition(3);
    lane.display->setLaps(1234);
    lane.display->setLastLapTime(5000);
    lane.display->setSectorTime3(1000);
    lane.display->setStatus(4);
    lane.display->setCarScale(32);
    lane.display->setSpeed(2.0);
    lane.display->setFuelLevel(5);

    // Every field set above must return to its starting value.
    lane.display->resetValues();
    QCOMPARE(lane.text("positionLabel"), QStringLiteral("-"));
    QCOMPARE(lane.text("lapsLabel"), QStringLiteral("000"));
    const TrackDisplayFixture fresh;
    fresh.display->resetValues();
    // After a count of 1234 and a reset, the laps font equals that of a display that was only
    // reset.
    QCOMPARE(lane.label("lapsLabel")->textFont(), fresh.label("lapsLabel")->textFont());
    for (const char *time : { "lastLapLabel", "bestLapLabel", "averageLapLabel", "sectorLabel1",
             "sectorLabel2", "sectorLabel3" })
        QCOMPARE(lane.text(time), QStringLiteral("00:00:000"));
    QCOMPARE(lane.text("statusLabel"), QStringLiteral("---"));
    QCOMPARE(lane.text("speedLabel"), QStringLiteral("0.0 km/h"));
    // A reset fills the fuel bar to 100.
    QCOMPARE(fuelBar(*lane.display)->value(), 100);

    // Names are set after the reset and shown exactly as given.
    lane.display->setDriverName(QStringLiteral("Anna"));
    lane.display->setCarName(QStringLiteral("Porsche 917"));
    QCOMPARE(lane.text("driverLabel"), QStringLiteral("Anna"));
    QCOMPARE(lane.text("carLabel"), QStringLiteral("Porsche 917"));
}

void TestTrackDisplay::fieldsShownBySettings_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<Switch>("setting");
    QTest::addColumn<QString>("field");

    const int lane = CTrackDisplay::LaneDisplay;
    const int captions = CTrackDisplay::CaptionDisplay;
    QTest::newRow("position") << lane << &CProgramSettings::setDisplayShowPosition
                              << "positionLabel";
    QTest::newRow("laps") << lane << &CProgramSettings::setDisplayShowLaps << "lapsLabel";
    QTest::newRow("last lap") << lane << &CProgramSettings::setDisplayShowLapTime << "lastLapLabel";
    QTest::newRow("best lap") << lane << &CProgramSettings::setDisplayShowBestLapTime
                              << "bestLapLabel";
    QTest::newRow("status") << lane << &CProgramSettings::setDisplayShowStatus << "statusLabel";
    QTest::newRow("average") << lane << &CProgramSettings::setDisplayShowAverageLapTime
                             << "averageLapLabel";
    QTest::newRow("speed") << lane << &CProgramSettings::setDisplaySpeed << "speedLabel";
    QTest::newRow("fuel bar") << lane << &CProgramSettings::setDisplayFuel << "fuelBar";
    // A caption display ties its laps and fuel captions to the same switches as a lane's values.
    QTest::newRow("caption of the laps")
        << captions << &CProgramSettings::setDisplayShowLaps << "lapsLabel";
    QTest::newRow("fuel caption") << captions << &CProgramSettings::setDisplayFuel
                                  << "fuelCaptionLabel";
}

void TestTrackDisplay::fieldsShownBySettings()
{
    QFETCH(int, kind);
    QFETCH(Switch, setting);
    QFETCH(QString, field);

    TrackDisplayFixture display(kind);
    // The fixture's settings are replaced as a whole, then one switch is turned on before the
    // display reads them.
    display.settings = allOff();
    (display.settings.*setting)(true);
    display.display->applySettings();
    QStringList shown;
    // isHidden is used because the display is never shown on screen, where isVisible would be
    // false for every child.
    for (QWidget *widget : display.display->findChildren<QWidget *>()) {
        if (!widget->isHidden())
            shown << widget->objectName();
    }
    shown.sort();
    // Car and driver labels are shown whatever the switches say.
    QStringList expected { QStringLiteral("carLabel"), QStringLiteral("driverLabel"), field };
    expected.sort();
    QCOMPARE(shown, expected);

    (display.settings.*setting)(false);
    // With the switch off again and display type 1, the field must hide and the slot label must
    // show.
    display.settings.setDisplayType(1);
    display.display->applySettings();
    QVERIFY(!display.shown(qPrintable(field)));
    QVERIFY(display.shown("slotLabel"));
}

void TestTrackDisplay::sectorFieldsBySectorCount_data()
{
    QTest::addColumn<int>("sectors");
    QTest::addColumn<bool>("showSectors");
    QTest::addColumn<QList<bool>>("shown");

    // The sector labels shown match the sector count, and none are shown when sector times are
    // off.
    QTest::newRow("one sector") << 1 << true << QList<bool> { true, false, false };
    QTest::newRow("two sectors") << 2 << true << QList<bool> { true, true, false };
    QTest::newRow("three sectors") << 3 << true << QList<bool> { true, true, true };
    QTest::newRow("sector times off") << 3 << false << QList<bool> { false, false, false };
}

void TestTrackDisplay::sectorFieldsBySectorCount()
{
    QFETCH(int, sectors);
    QFETCH(bool, showSectors);
    QFETCH(QList<bool>, shown);

    // Both kinds must follow the same rule.
    for (int kind : { CTrackDisplay::LaneDisplay, CTrackDisplay::CaptionDisplay }) {
        TrackDisplayFixture display(kind, sectors);
        display.settings.setDisplayShowSectorTimes(showSectors);
        display.display->applySettings();
        QCOMPARE(QList<bool>({ display.shown("sectorLabel1"), display.shown("sectorLabel2"),
                     display.shown("sectorLabel3") }),
            shown);
    }
}

void TestTrackDisplay::sectorCaptions_data()
{
    QTest::addColumn<bool>("intermediate");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("captions");

    // Caption placeholders follow the intermediate-times switch, and English texts leave them
    // unchanged.
    QTest::newRow("sector times") << false << false << QStringList { "<SEC1>", "<SEC2>", "<SEC3>" };
    QTest::newRow("intermediate times")
        << true << false << QStringList { "<INT1>", "<INT2>", "<INT3>" };
    QTest::newRow("English sector times")
        << false << true << QStringList { "<SEC1>", "<SEC2>", "<SEC3>" };
}

void TestTrackDisplay::sectorCaptions()
{
    QFETCH(bool, intermediate);
    QFETCH(bool, english);
    QFETCH(QStringList, captions);

    // EnglishTexts is made only for the English row and stays alive until the end of the test.
    std::unique_ptr<EnglishTexts> inEnglish;
    if (english)
        inEnglish = std::make_unique<EnglishTexts>();
    TrackDisplayFixture column(CTrackDisplay::CaptionDisplay);
    column.settings.setDisplayShowIntermediateTimes(intermediate);
    // setSettings makes the caption display read the switch set just above.
    column.display->setSettings(&column.settings);
    QCOMPARE(QStringList({ column.text("sectorLabel1"), column.text("sectorLabel2"),
                 column.text("sectorLabel3") }),
        captions);

    // A lane shows times in these fields, never captions.
    TrackDisplayFixture lane;
    lane.display->updateSectorCaptions();
    // A lane keeps the time its first sector label held before updateSectorCaptions.
    QCOMPARE(lane.text("sectorLabel1"), QStringLiteral("00:05:734"));
}

void TestTrackDisplay::laneAndWarningColours()
{
    TrackDisplayFixture lane;
    // Best lap and status take this colour; every other label takes the track colour set after
    // applySettings.
    lane.settings.setColorBestLapAndStatus(QStringLiteral("#FF00FF"));
    lane.display->applySettings();
    lane.display->setTrackColor(QStringLiteral("#00FF00"));

    for (const char *field : { "slotLabel", "positionLabel", "lapsLabel", "lastLapLabel",
             "averageLapLabel", "sectorLabel1", "sectorLabel2", "sectorLabel3", "speedLabel",
             "driverLabel", "carLabel" })
        QCOMPARE(lane.label(field)->color(), QColor(QStringLiteral("#00FF00")));
    for (const char *field : { "bestLapLabel", "statusLabel" })
        QCOMPARE(lane.label(field)->color(), QColor(QStringLiteral("#FF00FF")));

    // The reserve begins below 20 percent.
    CRichProgressBar *bar = fuelBar(*lane.display);
    lane.display->setFuelLevel(20);
    // At 20 the bar has its normal style with the track colour; at 19 the warning colour fills
    // both parts.
    QCOMPARE(bar->styleSheet(), CRichProgressBar::styleFor("#999999", "#00FF00", 1));
    lane.display->setFuelLevel(19);
    QCOMPARE(bar->styleSheet(), CRichProgressBar::styleFor("#FF00FF", "#FF00FF", 1));
    // The value still follows the level inside the reserve.
    QCOMPARE(bar->value(), 19);
    // A level outside 0 to 100 shows the nearest end, not the previous level.
    lane.display->setFuelLevel(150);
    QCOMPARE(bar->value(), 100);
    lane.display->setFuelLevel(-5);
    QCOMPARE(bar->value(), 0);
}

void TestTrackDisplay::announcements_data()
{
    QTest::addColumn<bool>("voice");
    QTest::addColumn<bool>("laps");
    QTest::addColumn<bool>("lapTime");
    QTest::addColumn<bool>("onlyBestLaps");
    QTest::addColumn<bool>("sectorTimes");
    QTest::addColumn<int>("update");
    QTest::addColumn<QStringList>("queued");

    // The lane shows 12 laps, a last lap of 00:05:421 and sectors of 00:01:234 and 00:02:345.
    const QStringList lap { "text 012" };
    const QString time = "text 00:05:421";
    // Update 0 is a refresh and writes nothing to the voice, not even stop and play.
    QTest::newRow("refresh says nothing")
        << true << true << true << false << true << 0 << QStringList();
    QTest::newRow("lap: count and time")
        << true << true << true << false << true << 1 << (lap + QStringList { time });
    // A personal best prefixes the spoken time with B.
    QTest::newRow("personal best: count and B time")
        << true << true << true << false << true << 2 << (lap + QStringList { "text B00:05:421" });
    // With the voice on, a fuel reserve update says only the lap count and plays no clip.
    QTest::newRow("fuel reserve: count, no clip")
        << true << true << true << false << true << 3 << lap;
    // Sector updates say only that sector's time, prefixed S1 or S2, never the lap count.
    QTest::newRow("sector 1: S1 time only")
        << true << true << true << false << true << 4 << QStringList { "text S100:01:234" };
    QTest::newRow("sector 2: S2 time only")
        << true << true << true << false << true << 5 << QStringList { "text S200:02:345" };
    QTest::newRow("fuel empty: count") << true << true << true << false << true << 6 << lap;
    QTest::newRow("all-time best: count") << true << true << true << false << true << 7 << lap;
    // onlyBestLaps drops the time of an ordinary lap but keeps the count.
    QTest::newRow("only best laps: count without time")
        << true << true << true << true << true << 1 << lap;
    QTest::newRow("time without count")
        << true << false << true << false << true << 1 << QStringList { time };
    // When nothing would be said, updates 1 and 2 play their clip instead, while a sector update
    // stays silent.
    QTest::newRow("nothing said: drive-through clip")
        << true << false << true << true << true << 1 << QStringList { "clip drive.wav" };
    QTest::newRow("sector without sector times: silence")
        << true << false << true << false << false << 4 << QStringList();
    QTest::newRow("nothing to say: best-lap clip")
        << true << false << false << false << true << 2 << QStringList { "clip best.wav" };
    QTest::newRow("nothing to say: sector is silent")
        << true << false << false << false << true << 5 << QStringList();
    // With the voice off, updates 1, 2, 3, 6 and 7 play their clips; sector 1 and the unknown code
    // 9 queue nothing between stop and play.
    QTest::newRow("voice off: drive-through")
        << false << true << true << false << true << 1 << QStringList { "clip drive.wav" };
    QTest::newRow("voice off: best lap")
        << false << true << true << false << true << 2 << QStringList { "clip best.wav" };
    QTest::newRow("voice off: reserve")
        << false << true << true << false << true << 3 << QStringList { "clip reserve.wav" };
    QTest::newRow("voice off: sector 1")
        << false << true << true << false << true << 4 << QStringList();
    QTest::newRow("voice off: empty tank")
        << false << true << true << false << true << 6 << QStringList { "clip empty.wav" };
    QTest::newRow("voice off: all-time best")
        << false << true << true << false << true << 7 << QStringList { "clip allTime.wav" };
    QTest::newRow("voice off: unknown update")
        << false << true << true << false << true << 9 << QStringList();
}

void TestTrackDisplay::announcements()
{
    QFETCH(bool, voice);
    QFETCH(bool, laps);
    QFETCH(bool, lapTime);
    QFETCH(bool, onlyBestLaps);
    QFETCH(bool, sectorTimes);
    QFETCH(int, update);
    QFETCH(QStringList, queued);

    TrackDisplayFixture lane;
    // All five voice settings are in place before applySettings, so the display reads them
    // together.
    lane.settings.setSoundEnhanced(voice);
    lane.settings.setSoundVoiceOutputLaps(laps);
    lane.settings.setSoundVoiceOutputLapTime(lapTime);
    lane.settings.setSoundVoiceOutputBestLapTime(onlyBestLaps);
    lane.settings.setSoundVoiceOutputSectorTimes(sectorTimes);
    lane.display->applySettings();
    lane.display->setLaps(12);
    lane.display->setLastLapTime(5421);
    lane.display->setSectorTime1(1234);
    lane.display->setSectorTime2(2345);
    // Lines from the setup are dropped so only the announcement is compared.
    lane.voice.clear();

    lane.display->announceUpdate(update);
    const QStringList expected
        = update == 0 ? QStringList() : QStringList("stop") + queued + QStringList("play");
    QCOMPARE(lane.voice, expected);
}

void TestTrackDisplay::withoutSettingsTheDefaultsServe()
{
    QStringList voice;
    // QTest fails the test unless exactly this warning is emitted when the display is made without
    // settings.
    QTest::ignoreMessage(
        QtWarningMsg, "CTrackDisplay::CTrackDisplay(): no program settings; the defaults are used");
    // No settings object is given, so the display runs on defaults.
    CTrackDisplayClassic display(CTrackDisplay::LaneDisplay, nullptr, nullptr, 3,
        std::make_unique<CRecordingVocalis>(&voice));
    display.applySettings();
    // The default display size and units.
    QCOMPARE(display.findChild<CRichLabel *>("lapsLabel")->sizeHint().height(),
        CTrackDisplay::scaledPixels(
            85, QGuiApplication::primaryScreen()->logicalDotsPerInch() / 96.0));
    // The default speed unit is km/h.
    QCOMPARE(display.findChild<CRichLabel *>("speedLabel")->text(), QStringLiteral("0.0 km/h"));

    // Passing null to setSettings warns and keeps the display's own settings, so the laps label
    // stays shown.
    QTest::ignoreMessage(QtWarningMsg,
        "CTrackDisplay::setSettings(): no program settings; the display keeps its own");
    display.setSettings(nullptr);
    QVERIFY(!display.findChild<CRichLabel *>("lapsLabel")->isHidden());
}

TEMPOVIK_TEST(TestTrackDisplay)
#include "tst_trackdisplay.moc"
