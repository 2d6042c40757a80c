/*
 * Runs Qt Test checks on three display widgets: CRichLabel (text placement, font fitting, box size
 * and colour), CRichProgressBar (the style sheet it builds from size, colours and a warning
 * threshold) and CCountdownButton (a seconds countdown that ends in one click). Each test class
 * builds its own widgets, so no state passes from one test to the next. Slots ending in _data fill
 * rows that Qt Test feeds, one row per run, to the slot of the same name without the suffix. The
 * screenshot slots show a small layout of each widget, wait until it is exposed and save an image
 * through saveScreenshot.
 */
#include "CCountdownButton.h"
#include "CRichLabel.h"
#include "CRichProgressBar.h"
#include "EnglishTexts.h"
#include "Screenshot.h"
#include "TestRegistry.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>

// Text widths differ from font to font (and the wanted family may be missing), so every
// expectation is measured with the label's own font.
class TestRichLabel : public QObject
{
    Q_OBJECT

private slots:
    void placementCentresOrCuts_data();
    void placementCentresOrCuts();
    void autoFitShrinksBelowBase_data();
    void autoFitShrinksBelowBase();
    void autoFitAloneKeepsTheFont();
    void fittedSizeIsTheLargestThatFits_data();
    void fittedSizeIsTheLargestThatFits();
    void scaleAndRestoreKeepTheBase();
    void showFittedFitsTheBoxItHasWhenDrawn_data();
    void showFittedFitsTheBoxItHasWhenDrawn();
    void boxSizeTakenAtNextPaint();
    void colourByName();
    void screenshot();
};

// Each row widens or narrows the area by a number of pixels, measured from the text's own width
// and line height, so the rows hold whatever font the label gets; a negative extra width makes the
// text overflow.
void TestRichLabel::placementCentresOrCuts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("extraWidth");
    QTest::addColumn<int>("extraHeight");
    QTest::addColumn<bool>("fits");

    QTest::newRow("exact fit") << "00:05:421" << 0 << 0 << true;
    QTest::newRow("room to spare") << "012" << 41 << 30 << true;
    QTest::newRow("one pixel too wide") << "00:05:421" << -1 << 0 << false;
    QTest::newRow("half the width") << "Fahrer Mustermann" << -60 << 0 << false;
}

// A text that fits is centred in a rect of its own size, offset by half the spare room. With "room
// to spare" and 41 and 30 spare pixels, integer division gives the origin (20, 15). A text that
// does not fit is cut to a prefix and given the whole area, left-aligned.
void TestRichLabel::placementCentresOrCuts()
{
    QFETCH(QString, text);
    QFETCH(int, extraWidth);
    QFETCH(int, extraHeight);
    QFETCH(bool, fits);

    const CRichLabel label;
    const QFontMetrics metrics(label.textFont());
    const int textWidth = metrics.horizontalAdvance(text);
    const QSize area(textWidth + extraWidth, metrics.height() + extraHeight);

    const CRichLabel::Placement placed = CRichLabel::placement(metrics, text, area);
    if (fits) {
        QCOMPARE(placed.text, text);
        QCOMPARE(placed.alignment, int(Qt::AlignCenter));
        QCOMPARE(placed.rect, QRect(extraWidth / 2, extraHeight / 2, textWidth, metrics.height()));
        return;
    }
    // The cut text is a plain prefix of the original, with nothing appended.
    QVERIFY(text.startsWith(placed.text));
    QVERIFY(placed.text.size() < text.size());
    QVERIFY(metrics.horizontalAdvance(placed.text) <= area.width());
    // The prefix one character longer must overflow, which proves the cut keeps the longest prefix
    // that fits and not merely one that fits.
    const QString oneMore = text.left(placed.text.size() + 1);
    QVERIFY(metrics.horizontalAdvance(oneMore) > area.width());
    QCOMPARE(placed.alignment, int(Qt::AlignLeft | Qt::AlignVCenter));
    QCOMPARE(placed.rect, QRect(QPoint(0, 0), area));
}

// With auto-fit on, a text that fits still lands one point below the base (20 gives 19). Sizes
// never drop under 1, even for 400 'W's or for a base of 1.
void TestRichLabel::autoFitShrinksBelowBase_data()
{
    QTest::addColumn<int>("baseSize");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pointSize");

    QTest::newRow("short text stops below the base") << 20 << "7" << 19;
    QTest::newRow("too wide even at one point") << 20 << QString(400, QLatin1Char('W')) << 1;
    QTest::newRow("base of one") << 1 << "7" << 1;
}

void TestRichLabel::autoFitShrinksBelowBase()
{
    QFETCH(int, baseSize);
    QFETCH(QString, text);
    QFETCH(int, pointSize);

    // Auto-fit is switched on before setText, so this setText is the one that fits the font.
    CRichLabel label;
    label.setFontSize(baseSize);
    label.setAutoFit(true);
    label.setText(text);
    QCOMPARE(label.textFont().pointSize(), pointSize);
}

// Switching auto-fit on does not refit the text already set. Only the next setText shrinks the
// font, and restoreFontSize brings back the base size set with setFontSize.
void TestRichLabel::autoFitAloneKeepsTheFont()
{
    CRichLabel label;
    label.setFontSize(30);
    label.setText(QStringLiteral("1234"));
    label.setAutoFit(true);
    QCOMPARE(label.textFont().pointSize(), 30);

    // A text of four characters at the box width minus the margin: its size is the largest
    // at which it still fits.
    label.setText(QStringLiteral("1234"));
    QFont font = label.textFont();
    const int fitted = font.pointSize();
    QVERIFY(fitted < 30);
    // The fitted text must fit the label width less 4 pixels, the margin the fitting keeps.
    QVERIFY(QFontMetrics(font).horizontalAdvance(QStringLiteral("1234")) <= label.width() - 4);
    font.setPointSize(fitted + 1);
    // The next size up must overflow, but only when that size is still below the base, because the
    // fit never returns the base itself.
    if (fitted + 1 < 30)
        QVERIFY(QFontMetrics(font).horizontalAdvance(QStringLiteral("1234")) > label.width() - 4);

    label.setAutoFit(false);
    label.restoreFontSize();
    QCOMPARE(label.textFont().pointSize(), 30);
}

// The rows cover both ends of the search. "no room" (width 0) can only end at the floor of 1, and
// "fits below the base" can only end at the ceiling of base minus one.
void TestRichLabel::fittedSizeIsTheLargestThatFits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("baseSize");
    QTest::addColumn<int>("availableWidth");

    QTest::newRow("lap time, large base") << "00:05:421" << 60 << 100;
    QTest::newRow("lap time, small box") << "00:05:421" << 30 << 17;
    QTest::newRow("wide letters") << QString(30, QLatin1Char('W')) << 40 << 150;
    QTest::newRow("narrow digits, huge base") << "11111" << 200 << 40;
    QTest::newRow("fits below the base") << "1" << 80 << 500;
    QTest::newRow("no room") << "1234" << 20 << 0;
}

// Whichever way the size is found, it is the largest below the base at which the text fits.
void TestRichLabel::fittedSizeIsTheLargestThatFits()
{
    QFETCH(QString, text);
    QFETCH(int, baseSize);
    QFETCH(int, availableWidth);

    QFont font = CRichLabel().textFont();
    // widthAt resizes the shared font in place. It is called only after fittingPointSize has been
    // handed the font, so the search sees the label's own font.
    const auto widthAt = [&font, &text](int pointSize) {
        font.setPointSize(pointSize);
        return QFontMetrics(font).horizontalAdvance(text);
    };
    const int fitted = CRichLabel::fittingPointSize(font, text, availableWidth, baseSize);
    QVERIFY(fitted >= 1 && fitted < baseSize);
    // A result of 1 passes without fitting, since nothing smaller can be tried (the "no room"
    // row).
    QVERIFY(fitted == 1 || widthAt(fitted) <= availableWidth);
    // A result of base minus one passes without the overflow check, since the base itself is never
    // a candidate.
    QVERIFY(fitted + 1 == baseSize || widthAt(fitted + 1) > availableWidth);
}

// Each scale is taken from the base, not from the current size, and truncated: 33 at 80% is 26.4,
// giving 26, and 33 at 50% is 16.5, giving 16, not 26 at 50% = 13.
void TestRichLabel::scaleAndRestoreKeepTheBase()
{
    CRichLabel label;
    label.setFontSize(33);
    label.scaleFontSize(80);
    QCOMPARE(label.textFont().pointSize(), 26);
    label.scaleFontSize(50);
    QCOMPARE(label.textFont().pointSize(), 16);
    label.restoreFontSize();
    QCOMPARE(label.textFont().pointSize(), 33);
}

// Each row sets a width and base before the text and another pair after it. smallestFit is the
// floor for fitting; 0 sets none. Unlike auto-fit, showFitted keeps the base itself for a text
// that fits (the rows expecting 20 at base 20).
void TestRichLabel::showFittedFitsTheBoxItHasWhenDrawn_data()
{
    QTest::addColumn<int>("widthBefore");
    QTest::addColumn<int>("baseBefore");
    QTest::addColumn<int>("widthAfter");
    QTest::addColumn<int>("baseAfter");
    QTest::addColumn<int>("smallestFit");
    // A text too wide for the box shown and fitted before the text; none when empty.
    QTest::addColumn<QString>("shrunkBefore");
    QTest::addColumn<QString>("text");
    // -1: below the base and fitting the box.
    QTest::addColumn<int>("pointSize");

    const QString time = QStringLiteral("00:05:421");
    const QString longName = QStringLiteral("Maximilian von Hohenzollern-Sigmaringen");
    // "fits its box" and "box widened" expect the base unchanged; "box narrowed" and "base raised"
    // must refit after the text was set.
    QTest::newRow("fits its box") << 182 << 20 << 182 << 20 << 0 << QString() << time << 20;
    QTest::newRow("box narrowed after the text")
        << 182 << 20 << 60 << 20 << 0 << QString() << time << -1;
    QTest::newRow("base raised after the text")
        << 182 << 10 << 182 << 60 << 0 << QString() << time << -1;
    QTest::newRow("box widened after the text")
        << 60 << 20 << 400 << 20 << 0 << QString() << time << 20;
    QTest::newRow("a name below its smallest fit") << 182 << 30 << 60 << 30 << 20 << QString()
                                                   << QStringLiteral("Fahrer mit langem Namen") << 20;
    // A text shrunk before leaves the next one nothing of its smaller size.
    QTest::newRow("a short name after a long one")
        << 182 << 20 << 182 << 20 << 0 << longName << QStringLiteral("Anna") << 20;
    // The long name is cut at smallest fit 12; "Anna" must still come back at the base of 20 with
    // no ellipsis.
    QTest::newRow("a short name after one cut with an ellipsis")
        << 182 << 20 << 182 << 20 << 12 << longName << QStringLiteral("Anna") << 20;
    QTest::newRow("a shorter name still too wide after a long one") << 182 << 20 << 182 << 20 << 0
        << longName << QStringLiteral("Maximilian von Hohenzollern") << -1;
    QTest::newRow("a time after a long text")
        << 182 << 20 << 182 << 20 << 0 << QStringLiteral("Frühstart auf Spur 3") << time << 20;
}

// The text is measured in the box and base size it has when it is drawn or asked for, however
// they changed since it was set, and whatever size the text before it took.
void TestRichLabel::showFittedFitsTheBoxItHasWhenDrawn()
{
    QFETCH(int, widthBefore);
    QFETCH(int, baseBefore);
    QFETCH(int, widthAfter);
    QFETCH(int, baseAfter);
    QFETCH(int, smallestFit);
    QFETCH(QString, shrunkBefore);
    QFETCH(QString, text);
    QFETCH(int, pointSize);

    // Every row runs twice: once read only through textFont and shownText, once after grab forces
    // a paint. The two paths must agree on the size.
    for (const bool painted : { false, true }) {
        CRichLabel label;
        label.setSmallestFit(smallestFit);
        label.setFontSize(baseBefore);
        label.setWidth(widthBefore);
        // setWidth only changes the size hint (see boxSizeTakenAtNextPaint), so the label is
        // resized at once for the pass that never paints.
        label.resize(label.sizeHint());
        if (!shrunkBefore.isEmpty()) {
            label.showFitted(shrunkBefore);
            if (painted)
                label.grab();
            // Guards the row itself: unless the earlier text really shrank the font, there is no
            // smaller size left behind to test.
            QVERIFY(label.textFont().pointSize() < baseBefore);
        }
        label.showFitted(text);
        // As the race screen sizes its fields: only a field whose size changes is sized anew.
        if (baseAfter != baseBefore)
            label.setFontSize(baseAfter);
        if (widthAfter != widthBefore) {
            label.setWidth(widthAfter);
            label.resize(label.sizeHint());
        }
        if (painted)
            label.grab();

        const QFont font = label.textFont();
        if (pointSize > 0) {
            QCOMPARE(font.pointSize(), pointSize);
        } else {
            // For rows marked -1 the font must be below the new base and the text must fit the
            // full new width; no margin is subtracted here.
            QVERIFY(font.pointSize() < baseAfter);
            QVERIFY(QFontMetrics(font).horizontalAdvance(text) <= widthAfter);
        }
        // Only a text too wide at its smallest fit is cut.
        QCOMPARE(label.shownText().endsWith(QChar(0x2026)), font.pointSize() == smallestFit);
    }
}

// The default box is 182 by 85 with a fixed horizontal policy. setWidth and setHeight change the
// size hint at once, but the widget takes the new size only when it next paints, which grab
// triggers.
void TestRichLabel::boxSizeTakenAtNextPaint()
{
    CRichLabel label;
    QCOMPARE(label.sizeHint(), QSize(182, 85));
    QCOMPARE(label.minimumSizeHint(), QSize(182, 85));
    QCOMPARE(label.size(), QSize(182, 85));
    QCOMPARE(label.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);

    label.setWidth(120);
    label.setHeight(40);
    QCOMPARE(label.sizeHint(), QSize(120, 40));
    QCOMPARE(label.size(), QSize(182, 85));
    label.grab();
    QCOMPARE(label.size(), QSize(120, 40));
}

// The colour starts invalid and is parsed from a name. An unknown name leaves it invalid again
// rather than keeping the earlier colour.
void TestRichLabel::colourByName()
{
    CRichLabel label;
    QVERIFY(!label.color().isValid());
    label.setColor(QStringLiteral("#FFC80A"));
    QCOMPARE(label.color(), QColor(255, 200, 10));
    label.setColor(QStringLiteral("no such colour"));
    QVERIFY(!label.color().isValid());
}

// Four labels on black. Only the first uses 48 points, and only the fourth auto-fits, switched on
// before setText so the fit applies.
void TestRichLabel::screenshot()
{
    QWidget row;
    row.setStyleSheet(QStringLiteral("background: black"));
    auto *layout = new QHBoxLayout(&row);
    const QStringList texts { QStringLiteral("012"), QStringLiteral("00:05:421"),
        QStringLiteral("Fahrer mit langem Namen"), QStringLiteral("1234") };
    const QStringList colours { QStringLiteral("#FFC80A"), QStringLiteral("white"),
        QStringLiteral("cyan"), QStringLiteral("red") };
    for (int i = 0; i < texts.size(); ++i) {
        auto *label = new CRichLabel(&row);
        label->setFontSize(i == 0 ? 48 : 20);
        label->setColor(colours.at(i));
        label->setAutoFit(i == 3);
        label->setText(texts.at(i));
        layout->addWidget(label);
    }
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QVERIFY(saveScreenshot(row, QStringLiteral("rich-labels")));
}

// Checks the style sheet the bar builds from its size, its normal and warning colours, and the
// value against a threshold, plus its font and height.
class TestRichProgressBar : public QObject
{
    Q_OBJECT

private slots:
    void styleSheetBySize_data();
    void styleSheetBySize();
    void warningColourBelowThreshold_data();
    void warningColourBelowThreshold();
    void setColorRestylesBelowThreshold();
    void restylesOnlyWhenItsLookChanges();
    void heightAndFont();
    void screenshot();
};

// Sizes 1 and 0 expect the same sheet, with a 2px border and radii 5 and 3, because size 1 is the
// default the rejected 0 leaves in place. Size 3 drops the border to 0px and both radii to 1px.
void TestRichProgressBar::styleSheetBySize_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("style");

    QTest::newRow("size 1")
        << 1
        << "QProgressBar {color: #999999; border-radius: 5px; text-align: center; border: 2px "
           "solid blue; } QProgressBar::chunk { background-color: blue; margin: 0px; "
           "border-radius: 3px;}";
    QTest::newRow("size 3")
        << 3
        << "QProgressBar {color: #999999; border-radius: 1px; text-align: center; border: 0px "
           "solid blue; } QProgressBar::chunk { background-color: blue; margin: 0px; "
           "border-radius: 1px;}";
    // A size below 1 is not taken.
    QTest::newRow("size 0")
        << 0
        << "QProgressBar {color: #999999; border-radius: 5px; text-align: center; border: 2px "
           "solid blue; } QProgressBar::chunk { background-color: blue; margin: 0px; "
           "border-radius: 3px;}";
}

void TestRichProgressBar::styleSheetBySize()
{
    QFETCH(int, size);
    QFETCH(QString, style);

    CRichProgressBar bar;
    // A new bar has no style sheet of its own; one appears once the bar is styled.
    QVERIFY(bar.styleSheet().isEmpty());
    bar.setSize(size);
    bar.setColor(QStringLiteral("blue"));
    QCOMPARE(bar.styleSheet(), style);
}

// A value equal to the threshold keeps the normal look; only a value strictly below it warns. Rows
// at 20 skip setRedThreshold, so they exercise the default threshold of 20.
void TestRichProgressBar::warningColourBelowThreshold_data()
{
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("warning");

    QTest::newRow("at the default threshold") << 20 << 20 << false;
    QTest::newRow("below the default threshold") << 20 << 19 << true;
    QTest::newRow("at a threshold of 50") << 50 << 50 << false;
    QTest::newRow("below a threshold of 50") << 50 << 49 << true;
}

void TestRichProgressBar::warningColourBelowThreshold()
{
    QFETCH(int, threshold);
    QFETCH(int, value);
    QFETCH(bool, warning);

    CRichProgressBar bar;
    bar.setColor(QStringLiteral("blue"));
    bar.setWarningColor(QStringLiteral("orange"));
    if (threshold != 20)
        bar.setRedThreshold(threshold);
    bar.setValue(value);
    QCOMPARE(bar.value(), value);
    // styleFor takes the text colour, the chunk colour and the size. A warning paints both text
    // and chunk in the warning colour; normally the text is #999999 and the chunk the bar colour.
    QCOMPARE(bar.styleSheet(),
        warning ? CRichProgressBar::styleFor(QStringLiteral("orange"), QStringLiteral("orange"), 1)
                : CRichProgressBar::styleFor(QStringLiteral("#999999"), QStringLiteral("blue"), 1));
}

// Without setWarningColor the warning colour is red. setColor restyles in the normal look even
// while the value is still 5, and only the next setValue applies the threshold again.
void TestRichProgressBar::setColorRestylesBelowThreshold()
{
    CRichProgressBar bar;
    bar.setValue(5);
    QCOMPARE(bar.styleSheet(),
        CRichProgressBar::styleFor(QStringLiteral("red"), QStringLiteral("red"), 1));
    bar.setColor(QStringLiteral("green"));
    QCOMPARE(bar.styleSheet(),
        CRichProgressBar::styleFor(QStringLiteral("#999999"), QStringLiteral("green"), 1));
    bar.setValue(5);
    QCOMPARE(bar.styleSheet(),
        CRichProgressBar::styleFor(QStringLiteral("red"), QStringLiteral("red"), 1));
}

// Every race event sets the fuel level, and a new style sheet restyles the bar against the
// race screen's: the style changes only with the colours and size the bar shows.
void TestRichProgressBar::restylesOnlyWhenItsLookChanges()
{
    // Counts StyleChange events the bar receives. Returning false lets every event still reach the
    // bar.
    class StyleChanges : public QObject
    {
    public:
        int count = 0;

    protected:
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::StyleChange)
                ++count;
            return false;
        }
    };
    QWidget screen;
    screen.setStyleSheet(QStringLiteral("QWidget { color: #646464; background-color: black; }"));
    auto *bar = new CRichProgressBar(&screen);
    // The filter is installed only after the screen is exposed, so style events from the first
    // show are not counted, only those the steps cause.
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    StyleChanges changes;
    bar->installEventFilter(&changes);
    QStringList restyled;
    // A step is recorded once if its action caused at least one style change, however many.
    const auto step = [&](const QString &name, const std::function<void()> &act) {
        const int before = changes.count;
        act();
        if (changes.count != before)
            restyled << name;
    };
    step("colour", [bar] { bar->setColor(QStringLiteral("blue")); });
    for (int value : { 100, 80, 20 })
        step(QString::number(value), [bar, value] { bar->setValue(value); });
    step("19", [bar] { bar->setValue(19); });
    step("5", [bar] { bar->setValue(5); });
    step("50", [bar] { bar->setValue(50); });
    step("same colour", [bar] { bar->setColor(QStringLiteral("blue")); });
    step("size 2", [bar] {
        bar->setSize(2);
        bar->setValue(50);
    });
    step("warning colour", [bar] {
        bar->setWarningColor(QStringLiteral("orange"));
        bar->setValue(10);
    });
    // Traced: the first colour restyles; 100, 80 and 20 keep the normal look (20 is not below 20);
    // 19 switches to warning; 5 stays in warning; 50 switches back; the same colour changes
    // nothing; size 2 changes the sheet; orange at 10 is a new warning look.
    QCOMPARE(restyled, (QStringList { "colour", "19", "50", "size 2", "warning colour" }));
    QCOMPARE(bar->styleSheet(),
        CRichProgressBar::styleFor(QStringLiteral("orange"), QStringLiteral("orange"), 2));
}

// The bar starts at 14 points, normal weight. vSetSize sets the font's point size, unlike setSize,
// which picks the sheet's border and radii; vSetHeight sets the maximum height.
void TestRichProgressBar::heightAndFont()
{
    CRichProgressBar bar;
    QCOMPARE(bar.font().pointSize(), 14);
    QCOMPARE(bar.font().weight(), int(QFont::Normal));
    bar.vSetSize(9);
    QCOMPARE(bar.font().pointSize(), 9);
    bar.vSetHeight(17);
    QCOMPARE(bar.maximumHeight(), 17);
}

void TestRichProgressBar::screenshot()
{
    QWidget row;
    auto *layout = new QHBoxLayout(&row);
    // 80 stays normal; 19 falls below the default threshold of 20 and shows the red warning.
    for (int value : { 80, 19 }) {
        auto *bar = new CRichProgressBar(&row);
        bar->setColor(QStringLiteral("#0080ff"));
        bar->setValue(value);
        bar->vSetHeight(30);
        layout->addWidget(bar);
    }
    row.resize(420, 50);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QVERIFY(saveScreenshot(row, QStringLiteral("rich-progress-bars")));
}

// Drives the countdown by calling its timeout slot directly, so no test waits on the real
// one-second timer.
class TestCountdownButton : public QObject
{
    Q_OBJECT

private slots:
    void countsDownAndClicksOnce();
    void withoutSecondsNeverCounts();
    void restartKeepsOrTakesTheLength_data();
    void restartKeepsOrTakesTheLength();
    void stopEndsTheCountdownUntilTheNextStart();
    void englishText();
    void screenshot();

private:
    // Calls the onTimeout slot by name through the meta-object, which reaches it without the timer
    // firing. A failed QVERIFY returns only from this helper, so the calling test keeps running
    // after it.
    static void tick(CCountdownButton &button)
    {
        QVERIFY(QMetaObject::invokeMethod(&button, "onTimeout"));
    }
    // Relies on the button owning a QTimer child; findChild returns the first one found.
    static QTimer *timerOf(CCountdownButton &button) { return button.findChild<QTimer *>(); }
};

// The count starts when the button is built, ticking every 1000 ms. Each tick lowers the number
// shown, and the tick that reaches 0s clicks exactly once and stops the timer.
void TestCountdownButton::countsDownAndClicksOnce()
{
    CCountdownButton button(QStringLiteral("Fortfahren"), 3);
    QSignalSpy clicked(&button, &QPushButton::clicked);
    QCOMPARE(button.text(), QStringLiteral("Fortfahren in 3s"));
    QVERIFY(timerOf(button)->isActive());
    QCOMPARE(timerOf(button)->interval(), 1000);

    const QStringList expected { QStringLiteral("Fortfahren in 2s"),
        QStringLiteral("Fortfahren in 1s"), QStringLiteral("Fortfahren in 0s") };
    for (const QString &text : expected) {
        QCOMPARE(clicked.count(), 0);
        tick(button);
        QCOMPARE(button.text(), text);
    }
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!timerOf(button)->isActive());
}

// With zero seconds the button shows the bare text and never starts its timer, and a start with 0
// and no earlier length changes nothing.
void TestCountdownButton::withoutSecondsNeverCounts()
{
    CCountdownButton button(QStringLiteral("Fortfahren"), 0);
    QCOMPARE(button.text(), QStringLiteral("Fortfahren"));
    QVERIFY(!timerOf(button)->isActive());
    button.startCountdown(0);
    QCOMPARE(button.text(), QStringLiteral("Fortfahren"));
    QVERIFY(!timerOf(button)->isActive());
}

// A restart with 0 or a negative length reuses the 3 seconds the finished count had; a positive
// length replaces it.
void TestCountdownButton::restartKeepsOrTakesTheLength_data()
{
    QTest::addColumn<int>("restartWith");
    QTest::addColumn<QString>("text");

    QTest::newRow("0 keeps the length") << 0 << "Weiter in 3s";
    QTest::newRow("negative keeps the length") << -2 << "Weiter in 3s";
    QTest::newRow("new length") << 7 << "Weiter in 7s";
}

void TestCountdownButton::restartKeepsOrTakesTheLength()
{
    QFETCH(int, restartWith);
    QFETCH(QString, text);

    CCountdownButton button(QStringLiteral("Weiter"), 3);
    QSignalSpy clicked(&button, &QPushButton::clicked);
    // Three ticks run the first count out, giving its single click.
    for (int second = 0; second < 3; ++second)
        tick(button);
    QCOMPARE(clicked.count(), 1);

    button.startCountdown(restartWith);
    QCOMPARE(button.text(), text);
    QVERIFY(timerOf(button)->isActive());
    // One tick into the restarted count there is still only the earlier click, so the restart does
    // not click early.
    tick(button);
    QCOMPARE(clicked.count(), 1);
}

// Unlike a count that ran out (see restartKeepsOrTakesTheLength), a stopped count leaves no length
// to reuse.
void TestCountdownButton::stopEndsTheCountdownUntilTheNextStart()
{
    CCountdownButton button(QStringLiteral("Fortfahren"), 5);
    QSignalSpy clicked(&button, &QPushButton::clicked);
    tick(button);
    button.stopCountdown();
    QCOMPARE(button.text(), QStringLiteral("Fortfahren"));
    QVERIFY(!timerOf(button)->isActive());

    // The stopped length is gone: a start without one stays bare, a new length counts again.
    button.startCountdown(0);
    QCOMPARE(button.text(), QStringLiteral("Fortfahren"));
    QVERIFY(!timerOf(button)->isActive());
    button.startCountdown(2);
    QCOMPARE(button.text(), QStringLiteral("Fortfahren in 2s"));
    tick(button);
    tick(button);
    // Two ticks of the 2-second count end it, adding exactly one click.
    QCOMPARE(clicked.count(), 1);
}

void TestCountdownButton::englishText()
{
    // The English texts stay loaded until the end of the test, covering the button's construction;
    // checking isLoaded first makes a missing load fail here rather than at the text compare.
    EnglishTexts inEnglish;
    QVERIFY(inEnglish.isLoaded());
    CCountdownButton button(QStringLiteral("Continue"), 5);
    QCOMPARE(button.text(), QStringLiteral("Continue in 5s"));
}

void TestCountdownButton::screenshot()
{
    CCountdownButton button(QStringLiteral("Fortfahren"), 10);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QVERIFY(saveScreenshot(button, QStringLiteral("countdown-button")));
}

TEMPOVIK_TEST(TestRichLabel)
TEMPOVIK_TEST(TestRichProgressBar)
TEMPOVIK_TEST(TestCountdownButton)
#include "tst_displaywidgets.moc"
