/*
 * Checks, with Qt Test, how track displays lay out their fields: lane and caption displays in the
 * Classic column and TableRow layouts, at each display size and at the screen's zoom. Each test
 * builds a TrackDisplayFixture, finds fields by object name and compares size hints and point
 * sizes with base sizes from its _data table. The helpers below turn those base sizes into pixels
 * with the same rounding as CTrackDisplay. Further tests check caption and value texts, that
 * rebuilding a layout reuses the same widgets, and that a fit scale shrinks and restores
 * everything. The last test only lays out a whole race screen and saves a screenshot.
 */
#include "CRichProgressBar.h"
#include "CTempovikPortSimulator.h"
#include "CTrack.h"
#include "Screenshot.h"
#include "TestRegistry.h"
#include "TrackDisplayFixture.h"

#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// The zoom of the screen the tests run on, whatever its dots per inch.
double screenZoom()
{
    // At 96 dpi the zoom is 1.0 and at 144 dpi it is 1.5, so every expected pixel size below
    // follows the machine the tests run on.
    return QGuiApplication::primaryScreen()->logicalDotsPerInch() / 96.0;
}

// The int cast drops the fraction rather than rounding, so 85 at zoom 1.5 gives 127, not 128.
int px(int base)
{
    return int(base * screenZoom());
}

// Divides by ten before multiplying, so the remainder is lost first: 182 pixels give 18 × 7 = 126
// and 127 pixels give 12 × 7 = 84, the same as CTrackDisplay::sevenTenths in pixelsAtAZoom.
int sevenTenths(int base)
{
    return px(base) / 10 * 7;
}

// Compares against the size hint, not the current geometry, so most tests never need to show the
// display.
QSize box(const TrackDisplayFixture &fixture, const char *field)
{
    return fixture.label(field)->sizeHint();
}

// The field's own point size; a value too wide for it is shown smaller.
int points(const TrackDisplayFixture &fixture, const char *field)
{
    CRichLabel *label = fixture.label(field);
    label->restoreFontSize();
    return label->textFont().pointSize();
}

// Only the display size differs from default settings, so each size row tests that one setting.
CProgramSettings sized(int displaySize)
{
    CProgramSettings settings;
    settings.setDisplaySize(displaySize);
    return settings;
}

} // namespace

// Each slot with a _data partner runs once for every row that partner adds.
class TestTrackDisplayLayout : public QObject
{
    Q_OBJECT

private slots:
    void pixelsAtAZoom_data();
    void pixelsAtAZoom();
    void laneSizes_data();
    void laneSizes();
    void captionSizes_data();
    void captionSizes();
    void captionTexts_data();
    void captionTexts();
    void layoutRebuiltInPlace_data();
    void layoutRebuiltInPlace();
    void fitScaleShrinksFieldsTextsAndGaps_data();
    void fitScaleShrinksFieldsTextsAndGaps();
    void raceScreenScreenshot();
};

void TestTrackDisplayLayout::pixelsAtAZoom_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("slotWidth");

    // Each row traces both helpers: 182 × 1.5 = 273 and 27 × 7 = 189; 85 × 1.5 = 127.5 truncates
    // to 127 and 12 × 7 = 84; 91 × 1.25 = 113.75 truncates to 113 and 11 × 7 = 77.
    QTest::newRow("96 dpi") << 182 << 1.0 << 182 << 126;
    QTest::newRow("144 dpi, width") << 182 << 1.5 << 273 << 189;
    QTest::newRow("144 dpi, height truncated") << 85 << 1.5 << 127 << 84;
    QTest::newRow("120 dpi") << 91 << 1.25 << 113 << 77;
}

void TestTrackDisplayLayout::pixelsAtAZoom()
{
    QFETCH(int, base);
    QFETCH(double, zoom);
    QFETCH(int, pixels);
    QFETCH(int, slotWidth);

    // The zoom is passed in directly, so these rows hold on any screen, unlike the other tests,
    // which use the real zoom.
    QCOMPARE(CTrackDisplay::scaledPixels(base, zoom), pixels);
    QCOMPARE(CTrackDisplay::sevenTenths(pixels), slotWidth);
}

void TestTrackDisplayLayout::laneSizes_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("displaySize");
    QTest::addColumn<QList<int>>("base");

    // Width, tall, normal and status height, fuel width, fuel bar height, then the big, normal
    // and status point sizes.
    const int classic = TrackDisplayFixture::Classic;
    const int table = TrackDisplayFixture::TableRow;
    // The large values serve their own row, sizes 0 and 5 (both out of range and falling back to
    // large) and the table at large. The table differs from the column only at very large: fuel
    // width 320 instead of 318, and big and status points 143 and 46 instead of 140 and 43.
    const QList<int> classicLarge { 182, 85, 35, 55, 180, 30, 80, 30, 25 };
    QTest::newRow("classic, very large")
        << classic << 1 << QList<int> { 320, 180, 60, 150, 318, 50, 140, 52, 43 };
    QTest::newRow("classic, large") << classic << 2 << classicLarge;
    QTest::newRow("classic, medium")
        << classic << 3 << QList<int> { 135, 63, 26, 41, 135, 22, 60, 22, 19 };
    QTest::newRow("classic, small")
        << classic << 4 << QList<int> { 91, 42, 17, 27, 90, 15, 40, 15, 12 };
    QTest::newRow("classic, size 0 is large") << classic << 0 << classicLarge;
    QTest::newRow("classic, size 5 is large") << classic << 5 << classicLarge;
    QTest::newRow("table, very large")
        << table << 1 << QList<int> { 320, 180, 60, 150, 320, 50, 143, 52, 46 };
    QTest::newRow("table, large") << table << 2 << classicLarge;
    QTest::newRow("table, small") << table << 4
                                  << QList<int> { 91, 42, 17, 27, 90, 15, 40, 15, 12 };
    QTest::newRow("table, size 5 is large") << table << 5 << classicLarge;
}

void TestTrackDisplayLayout::laneSizes()
{
    QFETCH(int, layout);
    QFETCH(int, displaySize);
    QFETCH(QList<int>, base);
    // Unpacks the row in the order given by the comment in laneSizes_data.
    const int width = base[0], tall = base[1], normal = base[2], status = base[3];
    const int fuelWidth = base[4], barHeight = base[5];
    const int big = base[6], normalPoints = base[7], statusPoints = base[8];

    const bool isTable = layout == TrackDisplayFixture::TableRow;
    const TrackDisplayFixture lane(
        CTrackDisplay::LaneDisplay, 3, TrackDisplayFixture::Layout(layout), sized(displaySize));
    QCOMPARE(box(lane, "lapsLabel"), QSize(px(width), px(tall)));
    QCOMPARE(points(lane, "lapsLabel"), big);
    // The slot field is seven tenths as wide as the others but as tall as the lap count: 126 by 85
    // pixels at 96 dpi and large size.
    QCOMPARE(box(lane, "slotLabel"), QSize(sevenTenths(width), px(tall)));
    // A table row's position is as tall as its lap count; a column's is a normal line.
    QCOMPARE(box(lane, "positionLabel"), QSize(sevenTenths(width), px(isTable ? tall : normal)));
    QCOMPARE(points(lane, "positionLabel"), isTable ? big : normalPoints);
    QCOMPARE(box(lane, "bestLapLabel"), QSize(px(width), px(normal)));
    QCOMPARE(points(lane, "bestLapLabel"), normalPoints);
    QCOMPARE(box(lane, "statusLabel"), QSize(px(width), px(status)));
    QCOMPARE(points(lane, "statusLabel"), statusPoints);
    QCOMPARE(box(lane, "speedLabel"), QSize(px(width), px(normal)));
    // Speed keeps a normal line's height but takes the smaller status point size.
    QCOMPARE(points(lane, "speedLabel"), statusPoints);

    // The fuel bar is the display's progress bar child. Its height is capped in both layouts,
    // while its width is a lower bound in a table row and an upper bound in a column.
    const CRichProgressBar *bar = lane.display->findChild<CRichProgressBar *>();
    QCOMPARE(bar->maximumHeight(), px(barHeight));
    if (isTable)
        QCOMPARE(bar->minimumWidth(), px(fuelWidth));
    else
        QCOMPARE(bar->maximumWidth(), px(fuelWidth));
}

void TestTrackDisplayLayout::captionSizes_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("displaySize");
    QTest::addColumn<QList<int>>("base");

    // Width, tall, normal and status height, then the caption, laps caption and small caption
    // point sizes.
    const int classic = TrackDisplayFixture::Classic;
    const int table = TrackDisplayFixture::TableRow;
    // A column's laps caption is far bigger than its other captions (75 against 25 and 20 at
    // large), whereas a table row gives all three caption kinds one point size.
    QTest::newRow("classic, very large")
        << classic << 1 << QList<int> { 320, 180, 60, 150, 40, 150, 33 };
    QTest::newRow("classic, large") << classic << 2 << QList<int> { 180, 85, 35, 55, 25, 75, 20 };
    QTest::newRow("classic, small") << classic << 4 << QList<int> { 90, 42, 17, 27, 12, 37, 10 };
    QTest::newRow("classic, size 0 is large")
        << classic << 0 << QList<int> { 180, 85, 35, 55, 25, 75, 20 };
    QTest::newRow("table, medium") << table << 3 << QList<int> { 135, 63, 26, 41, 18, 18, 18 };
    QTest::newRow("table, size 5 is large")
        << table << 5 << QList<int> { 180, 85, 35, 55, 25, 25, 25 };
}

void TestTrackDisplayLayout::captionSizes()
{
    QFETCH(int, layout);
    QFETCH(int, displaySize);
    QFETCH(QList<int>, base);
    const int width = base[0], tall = base[1], normal = base[2], status = base[3];
    const int captionPoints = base[4], lapsPoints = base[5], smallPoints = base[6];

    // The captions display gets the row's layout and display size. The laps caption is checked
    // even in the Classic layout, where its text is empty.
    const TrackDisplayFixture captions(CTrackDisplay::CaptionDisplay, 3,
        TrackDisplayFixture::Layout(layout), sized(displaySize), 0);
    // Empty or not, the laps and status captions take the heights of the lane fields beside.
    QCOMPARE(box(captions, "lapsLabel"), QSize(px(width), px(tall)));
    QCOMPARE(points(captions, "lapsLabel"), lapsPoints);
    QCOMPARE(box(captions, "statusLabel"), QSize(px(width), px(status)));
    QCOMPARE(points(captions, "statusLabel"), smallPoints);
    // Unlike a table row's lane position field, the position caption stays a normal line high in
    // both layouts.
    QCOMPARE(box(captions, "positionLabel"), QSize(sevenTenths(width), px(normal)));
    QCOMPARE(points(captions, "positionLabel"), captionPoints);
    QCOMPARE(box(captions, "lastLapLabel"), QSize(px(width), px(normal)));
    QCOMPARE(points(captions, "lastLapLabel"), captionPoints);
    QCOMPARE(box(captions, "speedLabel"), QSize(px(width), px(normal)));
    QCOMPARE(points(captions, "speedLabel"), smallPoints);
}

void TestTrackDisplayLayout::captionTexts_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("texts");

    // Slot, position, laps, last, best, status, average, speed, fuel caption, driver, car.
    const int classic = TrackDisplayFixture::Classic;
    const int table = TrackDisplayFixture::TableRow;
    // Column captions leave laps and status empty, while table captions put <LAP> over the laps.
    // The lane rows show the fixture's values: the column slot reads 0 and its position "-", and
    // table row 3 reads slot 3 and position 0.
    QTest::newRow("classic captions")
        << classic << int(CTrackDisplay::CaptionDisplay)
        << QStringList { "<SLOT>", "<POS>", "", "<LAST>", "<FAST>", "", "<AVER>", "<SPEED>",
               "<FUEL>", "<DRIVER>", "<CAR>" };
    QTest::newRow("table captions") << table << int(CTrackDisplay::CaptionDisplay)
                                    << QStringList { "<SLOT>", "<POS>", "<LAP>", "<LAST>", "<FAST>",
                                           "", "<AVER>", "<SPEED>", "<FUEL>", "<DRIVER>", "<CAR>" };
    QTest::newRow("classic lane") << classic << int(CTrackDisplay::LaneDisplay)
                                  << QStringList { "0", "-", "123", "00:05:734", "00:05:421", "---",
                                         "00:05:734", "0.0 km/h", "<FUEL>", "<DRIVER>", "<CAR>" };
    QTest::newRow("table lane 3") << table << int(CTrackDisplay::LaneDisplay)
                                  << QStringList { "3", "0", "123", "00:05:734", "00:05:421", "---",
                                         "00:05:734", "0.0 km/h", "<FUEL>", "<DRIVER>", "<CAR>" };
}

void TestTrackDisplayLayout::captionTexts()
{
    QFETCH(int, layout);
    QFETCH(int, kind);
    QFETCH(QStringList, texts);

    // A table row is built as slot 3 so that its slot field shows "3"; the column gets 0 and shows
    // "0".
    const int slotNumber = layout == TrackDisplayFixture::TableRow ? 3 : 0;
    const TrackDisplayFixture display(
        kind, 3, TrackDisplayFixture::Layout(layout), CProgramSettings(), slotNumber);
    QStringList shown;
    // Fields are read in the order of the columns listed in captionTexts_data, so the two lists
    // compare one to one.
    for (const char *field :
        { "slotLabel", "positionLabel", "lapsLabel", "lastLapLabel", "bestLapLabel", "statusLabel",
            "averageLapLabel", "speedLabel", "fuelCaptionLabel", "driverLabel", "carLabel" }) {
        const CRichLabel *label = display.label(field);
        shown << label->text();
        // Whatever font stands in for the one the sizes were made for, no caption is cut.
        QVERIFY2(QFontMetrics(label->textFont()).horizontalAdvance(label->text())
                <= label->sizeHint().width(),
            field);
    }
    QCOMPARE(shown, texts);
    // The driver name is drawn in a fixed grey in every layout and kind.
    QCOMPARE(display.label("driverLabel")->color(), QColor(QStringLiteral("#999999")));
}

// Every layout with either kind of display.
void TestTrackDisplayLayout::layoutRebuiltInPlace_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("kind");

    QTest::newRow("classic lane") << int(TrackDisplayFixture::Classic)
                                  << int(CTrackDisplay::LaneDisplay);
    QTest::newRow("classic captions")
        << int(TrackDisplayFixture::Classic) << int(CTrackDisplay::CaptionDisplay);
    QTest::newRow("table lane") << int(TrackDisplayFixture::TableRow)
                                << int(CTrackDisplay::LaneDisplay);
    QTest::newRow("table captions")
        << int(TrackDisplayFixture::TableRow) << int(CTrackDisplay::CaptionDisplay);
}

void TestTrackDisplayLayout::layoutRebuiltInPlace()
{
    QFETCH(int, layout);
    QFETCH(int, kind);

    TrackDisplayFixture fixture(kind, 3, TrackDisplayFixture::Layout(layout));
    CTrackDisplay &display = *fixture.display;
    // The display is shown and exposed first, so the later isVisible checks reflect real
    // visibility.
    display.show();
    QVERIFY(QTest::qWaitForWindowExposed(&display));
    // Sector times are switched on before the fields are counted, so the sector labels are among
    // the 15 and sectorLabel3 can be checked at the end.
    fixture.settings.setDisplayShowSectorTimes(true);
    display.applySettings();
    const int widgets = display.findChildren<QWidget *>().size();
    QList<QWidget *> fields { display.findChild<CRichProgressBar *>() };
    for (CRichLabel *label : display.findChildren<CRichLabel *>())
        fields << label;
    // Fifteen fields: the one progress bar plus fourteen rich labels.
    QCOMPARE(fields.size(), 15);

    // The spacing changes, then the layout is rebuilt twice in a row. An unchanged widget count
    // shows that rebuilding, even repeatedly, adds no widgets.
    fixture.settings.setWidgetSpacing(9);
    display.vCreateLayout();
    display.vCreateLayout();
    QCOMPARE(display.findChildren<QWidget *>().size(), widgets);

    QLayout *holder = nullptr;
    if (layout == TrackDisplayFixture::Classic) {
        // A column has a single layout, set on the display itself.
        QCOMPARE(display.findChildren<QLayout *>().size(), 1);
        holder = display.layout();
        // A column leaves the slot out.
        QCOMPARE(holder->indexOf(fixture.label("slotLabel")), -1);
        // The fourteen fields other than the slot, plus one further item.
        QCOMPARE(holder->count(), 14 + 1);
    } else {
        // A table row puts exactly one direct child frame between the display and its fields. The
        // frame's grid holds all 15 fields, the slot included, with margins of 6.
        const QList<QFrame *> frames
            = display.findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(frames.size(), 1);
        QCOMPARE(display.findChildren<QLayout *>().size(), 2);
        auto *grid = qobject_cast<QGridLayout *>(frames.first()->layout());
        QVERIFY(grid);
        QCOMPARE(grid->count(), 15);
        QCOMPARE(grid->contentsMargins(), QMargins(6, 6, 6, 6));
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(
            grid->indexOf(fixture.label("bestLapLabel")), &row, &column, &rowSpan, &columnSpan);
        // Best lap sits at row 2, column 3 and spans two rows.
        QCOMPARE(QList<int>({ row, column, rowSpan, columnSpan }), QList<int>({ 2, 3, 2, 1 }));
        const bool lane = kind == CTrackDisplay::LaneDisplay;
        // The frame is named Foo only for a lane display; a captions row leaves it unnamed.
        QCOMPARE(frames.first()->objectName(), lane ? QStringLiteral("Foo") : QString());
        holder = grid;
    }
    // The spacing follows the value set just before the rebuild, so vCreateLayout reads it from
    // the settings.
    QCOMPARE(holder->spacing(), 9);
    // The display's size hint equals the holder's; in a table row the holder is the grid inside
    // the frame, not the frame.
    QCOMPARE(display.sizeHint(), holder->sizeHint());
    // The slot is skipped because a column leaves it out; a table row places it, but that is not
    // checked here.
    for (QWidget *field : fields) {
        if (field->objectName() != QLatin1String("slotLabel"))
            QVERIFY2(holder->indexOf(field) >= 0, qPrintable(field->objectName()));
    }

    // The fields come back with the settings.
    QVERIFY(!fixture.shown("lapsLabel"));
    display.applySettings();
    for (const char *field : { "lapsLabel", "sectorLabel3", "driverLabel", "carLabel" })
        QVERIFY2(fixture.label(field)->isVisible(), field);
}

void TestTrackDisplayLayout::fitScaleShrinksFieldsTextsAndGaps_data()
{
    // The same four layout and kind rows as layoutRebuiltInPlace.
    layoutRebuiltInPlace_data();
}

// A screen too small for the display size: fields, their point sizes and the gaps between them
// shrink by the share, the texts still fit, and the whole size comes back with a share of 1.
void TestTrackDisplayLayout::fitScaleShrinksFieldsTextsAndGaps()
{
    QFETCH(int, layout);
    QFETCH(int, kind);

    TrackDisplayFixture fixture(kind, 3, TrackDisplayFixture::Layout(layout));
    CTrackDisplay &display = *fixture.display;
    // A spacing of 10 halves evenly to 5 at a share of 0.5.
    fixture.settings.setWidgetSpacing(10);
    display.vCreateLayout();
    display.applySettings();
    // Looks the holder up afresh on every call: the frame's grid in a table row, otherwise the
    // display's own layout.
    const auto holder = [&display] {
        const QList<QFrame *> frames
            = display.findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly);
        return frames.isEmpty() ? display.layout() : frames.first()->layout();
    };
    // Full-size values, compared again once the share is set back to 1.
    const QMargins wholeMargins = holder()->contentsMargins();
    const QSize wholeDisplay = display.sizeHint();
    const QSize wholeLaps = box(fixture, "lapsLabel");
    const int wholePoints = points(fixture, "lapsLabel");

    display.setFitScale(0.5);
    QCOMPARE(display.fitScale(), 0.5);
    // Every label, though shrunken, must still fit its text within its size hint's width.
    for (CRichLabel *label : display.findChildren<CRichLabel *>())
        QVERIFY2(QFontMetrics(label->textFont()).horizontalAdvance(label->text())
                <= label->sizeHint().width(),
            qPrintable(label->objectName()));
    // The large-size widths from the tables above: 182 for a lane and 180 for captions.
    const int width = kind == CTrackDisplay::LaneDisplay ? 182 : 180;
    // The share multiplies the zoom before truncation: at 96 dpi, 182 × 0.5 = 91 and 85 × 0.5 =
    // 42.5, which truncates to 42, so the laps field is 91 by 42.
    QCOMPARE(box(fixture, "lapsLabel"),
        QSize(CTrackDisplay::scaledPixels(width, screenZoom() * 0.5),
            CTrackDisplay::scaledPixels(85, screenZoom() * 0.5)));
    QCOMPARE(points(fixture, "lapsLabel"), CTrackDisplay::scaledPoints(wholePoints, 0.5));
    QCOMPARE(holder()->spacing(), 5);
    // Integer division halves the margin, so a margin of 7 would give 3.
    QCOMPARE(holder()->contentsMargins().top(), wholeMargins.top() / 2);
    // One pixel of slack allows for the rounding of the halved parts.
    QVERIFY(display.sizeHint().height() <= wholeDisplay.height() / 2 + 1);

    // Settings applied again keep the share.
    display.applySettings();
    QCOMPARE(box(fixture, "lapsLabel").height(), CTrackDisplay::scaledPixels(85, screenZoom() * 0.5));

    // Back at a share of 1, every captured value returns exactly, so shrinking loses nothing.
    display.setFitScale(1.0);
    QCOMPARE(box(fixture, "lapsLabel"), wholeLaps);
    QCOMPARE(points(fixture, "lapsLabel"), wholePoints);
    QCOMPARE(holder()->spacing(), 10);
    QCOMPARE(holder()->contentsMargins(), wholeMargins);
    QCOMPARE(display.sizeHint(), wholeDisplay);
}

// Builds one window holding four lanes twice, as Classic columns and as table rows, in black
// panels beside a port simulator. It fills every lane with sample values and saves a screenshot;
// nothing is compared beyond the window being exposed and the file being written.
void TestTrackDisplayLayout::raceScreenScreenshot()
{
    // Every field on, at the medium size; the table needs its slot column.
    CProgramSettings columns;
    columns.setDisplaySize(3);
    columns.setDisplayShowPosition(true);
    columns.setDisplayShowAverageLapTime(true);
    columns.setDisplayShowSectorTimes(true);
    // The rows settings copy every field choice of the columns and differ only in display type.
    CProgramSettings rows = columns;
    rows.setDisplayType(1);
    constexpr int Lanes = 4;
    const QStringList drivers { "Anna", "Bernd", "Carla", "Dieter" };
    const QStringList cars { "Porsche 917", "Ford GT40", "Ferrari 512", "Lola T70" };

    // The voices write here until the screen goes.
    QStringList voice;
    QWidget screen;
    // The screen runs left to right: a column of the two display panels, then the simulator.
    auto *screenLayout = new QHBoxLayout(&screen);
    auto *displays = new QVBoxLayout;
    screenLayout->addLayout(displays);
    QWidget *classic = new QWidget(&screen);
    auto *classicRow = new QHBoxLayout(classic);
    QWidget *table = new QWidget(&screen);
    auto *tableRows = new QVBoxLayout(table);
    // Zero spacing lets the table rows join into one block.
    tableRows->setSpacing(0);
    // With autoFillBackground set, Qt paints each panel in its palette's Window colour, here
    // black, behind the displays.
    for (QWidget *panel : { classic, table }) {
        QPalette dark = panel->palette();
        dark.setColor(QPalette::Window, Qt::black);
        panel->setPalette(dark);
        panel->setAutoFillBackground(true);
        displays->addWidget(panel);
    }

    // Resets the display and gives it its settings. Caption displays stop there, so the lane index
    // is only read for lane displays; this also keeps the table's header row, passed -1, from
    // indexing the name lists.
    const auto fill = [&](CTrackDisplay *display, int lane, CProgramSettings *settings) {
        display->resetValues();
        display->setSettings(settings);
        if (display->getDisplayKind() != CTrackDisplay::LaneDisplay)
            return;
        display->setTrackColor(settings->getColorTrack(lane));
        display->setDriverName(drivers.at(lane));
        display->setCarName(cars.at(lane));
        display->setPosition(lane + 1);
        // The sample values vary by lane. Lane 0 has the four-digit lap count 1234 and the others
        // 39, 36 and 33. Lane 3 has status 9 and the others 4. Lane 2's fuel is 15 and the others'
        // 80, 70 and 50.
        display->setLaps(lane == 0 ? 1234 : 42 - 3 * lane);
        display->setLastLapTime(5421 + 113 * lane);
        display->setBestLapTime(5301 + 97 * lane);
        display->setAverageLapTime(5502 + 88 * lane);
        display->setSectorTime1(1802 + lane);
        display->setSectorTime2(1911 + lane);
        display->setSectorTime3(1708 + lane);
        display->setStatus(lane == 3 ? 9 : 4);
        display->setCarScale(32);
        display->setSpeed(2.1 + 0.1 * lane);
        display->setFuelLevel(lane == 2 ? 15 : 80 - 10 * lane);
    };
    // A caption display goes before every lane but the first, so the row reads lane 0, caption,
    // lane 1, caption, lane 2, caption, lane 3.
    for (int lane = 0; lane < Lanes; ++lane) {
        if (lane > 0) {
            auto *captions = new CTrackDisplayClassic(CTrackDisplay::CaptionDisplay, &columns,
                classic, 3, std::make_unique<CRecordingVocalis>(&voice));
            fill(captions, lane, &columns);
            classicRow->addWidget(captions);
        }
        auto *column = new CTrackDisplayClassic(CTrackDisplay::LaneDisplay, &columns, classic, 3,
            std::make_unique<CRecordingVocalis>(&voice));
        fill(column, lane, &columns);
        classicRow->addWidget(column);
    }
    // Rows run from 0 to Lanes inclusive: row 0 is the caption header, and rows 1 to 4 show lanes
    // 0 to 3, each display given its row number.
    for (int row = 0; row <= Lanes; ++row) {
        const int kind = row == 0 ? CTrackDisplay::CaptionDisplay : CTrackDisplay::LaneDisplay;
        auto *display = new CTrackDisplayTableRow(
            kind, &rows, table, 3, row, std::make_unique<CRecordingVocalis>(&voice));
        fill(display, row - 1, &rows);
        tableRows->addWidget(display);
    }

    CRaceway raceway(Lanes);
    // Three sectors, matching the sector times shown on the displays.
    raceway.setNumberOfSectors(3);
    raceway.setRacewayFuelMode(4);
    raceway.setStartAndEndSensorSeparate(true);
    raceway.setChaosButtonAvailable(true);
    // Parented to the screen, so it is deleted with it at the end of the test.
    auto *simulator = new CTempovikPortSimulator(&screen);
    // Qt::Widget makes the simulator a child inside the screen's layout instead of a window of its
    // own.
    simulator->setWindowFlags(Qt::Widget);
    simulator->setRaceway(raceway);
    screenLayout->addWidget(simulator, 0, Qt::AlignTop);

    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QVERIFY(saveScreenshot(screen, QStringLiteral("race_screen_lanes_and_simulator")));
}

TEMPOVIK_TEST(TestTrackDisplayLayout)
#include "tst_trackdisplaylayout.moc"
