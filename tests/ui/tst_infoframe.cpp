/*
 * Checks what CInfoFrame shows through its public setters by reading the labels in its grid. The
 * frame's QGroupBox holds a QGridLayout with captions in column 0 and values in column 1, one row
 * per Row value. The grid and cell helpers reach straight into that layout, so every check depends
 * on the rows keeping that order and on each cell holding a QLabel. Texts are German by default;
 * the tests create an EnglishTexts object before a frame is built or filled and expect English
 * from then on. The red additional-info line is checked for its hidden caption, click reporting
 * and line breaking, and two cases save screenshots.
 */
#include "CClickableLabel.h"
#include "CInfoFrame.h"
#include "CInfoLine.h"
#include "CRaceSettings.h"
#include "DrawnTexts.h"
#include "EnglishTexts.h"
#include "Screenshot.h"
#include "TestRegistry.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Grid rows from top to bottom. The values are used directly as row indices for
// QGridLayout::itemAtPosition, so their order must match the frame's layout. rowsAndCaptions also
// uses RacewayRow to TimeRow as indices into its list of captions.
enum Row
{
    RacewayRow,
    StartRow,
    EndRow,
    WinningRow,
    TimeRow,
    // The red additional-info row; its caption shows only while the info text is not empty.
    AdditionalRow
};

// Takes the layout of the first QGroupBox among the frame's descendants. The frame must hold one,
// and qobject_cast gives nullptr if that layout is not a QGridLayout.
QGridLayout *grid(CInfoFrame &frame)
{
    return qobject_cast<QGridLayout *>(frame.findChild<QGroupBox *>()->layout());
}

// Returns the widget at (row, column) as a QLabel: column 0 is the caption and column 1 the value.
// A QLabel subclass passes the cast, so the CClickableLabel in the additional row is reached the
// same way.
QLabel *cell(CInfoFrame &frame, int row, int column)
{
    return qobject_cast<QLabel *>(grid(frame)->itemAtPosition(row, column)->widget());
}

} // namespace

// Each private slot is a QtTest function. A slot ending in _data fills the table that its namesake
// reads row by row with QFETCH.
class TestInfoFrame : public QObject
{
    Q_OBJECT

private slots:
    void conditionTexts_data();
    void conditionTexts();
    void rowsAndCaptions();
    void emptyInfoHidesItsCaption();
    void clickOnTheRedLineIsReported_data();
    void clickOnTheRedLineIsReported();
    void theRedLineBreaksAtSpacesEvenly_data();
    void theRedLineBreaksAtSpacesEvenly();
    void screenshot();
};

// Codes go in as plain integers rather than enum values, so out-of-range and negative codes can be
// tested. start, end and winner are the texts expected in the value column of the start, end and
// winning rows.
void TestInfoFrame::conditionTexts_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("startType");
    QTest::addColumn<int>("endType");
    QTest::addColumn<int>("winning");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("winner");

    // The start delay is 2 minutes, the time limit 10 minutes and the lap limit 25 throughout.
    QTest::newRow("flying start, no end, laps") << false << 0 << 0 << 1 << "fliegender Start"
                                                << "keine Endebedingung"
                                                << "die meisten Runden";
    // Winning code 0 gives the same text as code 1, most laps. Start type 1 shows the 2-minute
    // delay as 02:00, and end type 2 shows the lap limit of 25.
    QTest::newRow("timed start, lap limit, no condition")
        << false << 1 << 2 << 0 << "Start in 02:00 Minuten"
        << "Ende nach 25 Runden"
        << "die meisten Runden";
    // End type 1 shows the 10-minute limit as hh:mm:ss, 00:10:00.
    QTest::newRow("time limit, fastest lap") << false << 0 << 1 << 2 << "fliegender Start"
                                             << "Zeitlimit 00:10:00"
                                             << "die schnellste Runde";
    QTest::newRow("average") << false << 0 << 0 << 3 << "fliegender Start"
                             << "keine Endebedingung"
                             << "die beste Durchschnittszeit";
    QTest::newRow("target time") << false << 0 << 0 << 4 << "fliegender Start"
                                 << "keine Endebedingung"
                                 << "die Zielzeit möglichst genau erreicht";
    QTest::newRow("average to target") << false << 0 << 0 << 5 << "fliegender Start"
                                       << "keine Endebedingung"
                                       << "die Durchschnittszeit möglichst nahe an Zielzeit";
    QTest::newRow("consistency") << false << 0 << 0 << 6 << "fliegender Start"
                                 << "keine Endebedingung"
                                 << "die konsistentesten Rundenzeiten";
    // Codes past the known ranges show "Unbekannt" in all three rows.
    QTest::newRow("unknown codes") << false << 2 << 3 << 7 << "Unbekannt"
                                   << "Unbekannt"
                                   << "Unbekannt";
    // Negative codes take the same fallback.
    QTest::newRow("negative codes") << false << -1 << -1 << -1 << "Unbekannt"
                                    << "Unbekannt"
                                    << "Unbekannt";

    // English rows expect the same texts translated; code 0 again reads as most laps.
    QTest::newRow("English flying start, no end") << true << 0 << 0 << 0 << "running start"
                                                  << "no end condition"
                                                  << "most laps driven";
    QTest::newRow("English timed start, lap limit")
        << true << 1 << 2 << 1 << "Start in 02:00 minutes"
        << "End after 25 laps"
        << "most laps driven";
    QTest::newRow("English time limit") << true << 0 << 1 << 2 << "running start"
                                        << "Time limit 00:10:00"
                                        << "fastest lap time";
    QTest::newRow("English averages") << true << 0 << 0 << 3 << "running start"
                                      << "no end condition"
                                      << "fastest average lap time";
    QTest::newRow("English target time") << true << 0 << 0 << 4 << "running start"
                                         << "no end condition"
                                         << "closest to the target time";
    QTest::newRow("English average to target") << true << 0 << 0 << 5 << "running start"
                                               << "no end condition"
                                               << "average lap time closest to the target time";
    QTest::newRow("English consistency") << true << 0 << 0 << 6 << "running start"
                                         << "no end condition"
                                         << "most consistent lap times";
    // Code 9 is unknown for all three rows, and the English fallback is written in lower case.
    QTest::newRow("English unknown") << true << 9 << 9 << 9 << "unknown"
                                     << "unknown"
                                     << "unknown";
}

// Fills settings from one data row, passes a pointer to them to a new frame and reads the value
// column of the start, end and winning rows.
void TestInfoFrame::conditionTexts()
{
    QFETCH(bool, english);
    QFETCH(int, startType);
    QFETCH(int, endType);
    QFETCH(int, winning);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, winner);

    std::unique_ptr<EnglishTexts> inEnglish;
    // The translation exists before the frame is built and filled. German rows leave the pointer
    // empty.
    if (english) {
        inEnglish = std::make_unique<EnglishTexts>();
        // A translation that failed to load ends the row here, instead of showing up as wrong
        // texts.
        QVERIFY(inEnglish->isLoaded());
    }
    CRaceSettings settings;
    settings.setStartType(startType);
    // Delay, time limit and lap limit are set in every row whatever the types, so any type that
    // uses one finds 02:00, 00:10:00 or 25.
    settings.setStartDelay(QTime(0, 2, 0));
    settings.setEndType(endType);
    settings.setEndTime(QTime(0, 10, 0));
    settings.setNumberOfLaps(25);
    settings.setWinningCondition(winning);

    CInfoFrame frame;
    frame.setRaceInfo(&settings);
    QCOMPARE(cell(frame, StartRow, 1)->text(), start);
    QCOMPARE(cell(frame, EndRow, 1)->text(), end);
    QCOMPARE(cell(frame, WinningRow, 1)->text(), winner);
}

// Checks the fixed title and captions. It also checks that setRaceInfo leaves the raceway name and
// race time alone, rewrites the condition rows on every call and keeps them on a null pointer, and
// that an English frame gets English captions.
void TestInfoFrame::rowsAndCaptions()
{
    CInfoFrame frame;
    // The title has one space on each side.
    QCOMPARE(frame.findChild<QGroupBox *>()->title(), QStringLiteral(" Renninformationen "));
    const QStringList captions { QStringLiteral("Rennstrecke: "),
        QStringLiteral("Startbedingung: "), QStringLiteral("Endebedingung: "),
        QStringLiteral("Siegbedingung: "), QStringLiteral("Renndauer: ") };
    // captions.at(row) works because RacewayRow is 0 and TimeRow is 4, which matches the five
    // captions in row order.
    for (int row = RacewayRow; row <= TimeRow; ++row) {
        QCOMPARE(cell(frame, row, 0)->text(), captions.at(row));
        // Every caption is bold; 75 is QFont::Bold on Qt 5's weight scale.
        QCOMPARE(cell(frame, row, 0)->font().weight(), 75);
    }

    // Name and time are set before setRaceInfo, so the reads below show that the call does not
    // overwrite them.
    frame.setRacewayName(QStringLiteral("Kellerbahn"));
    frame.setRaceTime(QStringLiteral("00:01:05"));
    CRaceSettings settings;
    frame.setRaceInfo(&settings);
    QCOMPARE(cell(frame, RacewayRow, 1)->text(), QStringLiteral("Kellerbahn"));
    QCOMPARE(cell(frame, TimeRow, 1)->text(), QStringLiteral("00:01:05"));

    // The rows are rewritten from the settings on every call, the others stay.
    settings.setEndType(CRaceSettings::EndByLaps);
    settings.setNumberOfLaps(40);
    frame.setRaceInfo(&settings);
    QCOMPARE(cell(frame, EndRow, 1)->text(), QStringLiteral("Ende nach 40 Runden"));
    QCOMPARE(cell(frame, RacewayRow, 1)->text(), QStringLiteral("Kellerbahn"));
    // The warning must match word for word. QtTest fails the case if an expected message never
    // arrives, so the null call must print it.
    QTest::ignoreMessage(
        QtWarningMsg, "CInfoFrame::setRaceInfo(): no race settings; the conditions stay as shown");
    frame.setRaceInfo(nullptr);
    // The null call kept the conditions shown last.
    QCOMPARE(cell(frame, EndRow, 1)->text(), QStringLiteral("Ende nach 40 Runden"));
    // One lap makes the text singular: "Runde" instead of "Runden".
    settings.setNumberOfLaps(1);
    frame.setRaceInfo(&settings);
    QCOMPARE(cell(frame, EndRow, 1)->text(), QStringLiteral("Ende nach 1 Runde"));

    // The frame named english is built after the translation, so its title and captions are
    // English.
    EnglishTexts inEnglish;
    CInfoFrame english;
    QCOMPARE(english.findChild<QGroupBox *>()->title(), QStringLiteral(" Race information "));
    QCOMPARE(cell(english, StartRow, 0)->text(), QStringLiteral("Start condition: "));
    english.setRaceInfo(&settings);
    // settings still hold one lap, so the English text is singular too.
    QCOMPARE(cell(english, EndRow, 1)->text(), QStringLiteral("End after 1 lap"));
}

// The additional row keeps its line visible and wrapping even when it is empty. Its caption shows
// only while there is text.
void TestInfoFrame::emptyInfoHidesItsCaption()
{
    CInfoFrame frame;
    // isVisible is true only on a shown window, so the frame is shown and exposed before any
    // visibility check.
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QLabel *caption = cell(frame, AdditionalRow, 0);
    auto *line = qobject_cast<CClickableLabel *>(cell(frame, AdditionalRow, 1));
    // Fails if the value cell is a plain QLabel rather than a CClickableLabel.
    QVERIFY(line);
    QCOMPARE(line->styleSheet(), QStringLiteral("QLabel {color: red}"));
    QCOMPARE(caption->styleSheet(), QStringLiteral("QLabel {color: red}"));
    QVERIFY(line->wordWrap());
    QVERIFY(!caption->isVisible());
    QVERIFY(line->isVisible());

    // Setting text reveals the caption.
    frame.setAdditionalInfo(QStringLiteral("Neue Bestzeit auf Spur 2"));
    QVERIFY(caption->isVisible());
    QCOMPARE(line->text(), QStringLiteral("Neue Bestzeit auf Spur 2"));

    // An empty QString hides the caption again, while the line stays shown and at least 27 pixels
    // high.
    frame.setAdditionalInfo(QString());
    QVERIFY(!caption->isVisible());
    QVERIFY(line->isVisible());
    QCOMPARE(line->minimumHeight(), 27);
    QVERIFY(line->height() >= 27);
}

// The click must be reported both when the line holds text and when it is empty.
void TestInfoFrame::clickOnTheRedLineIsReported_data()
{
    QTest::addColumn<QString>("info");
    QTest::newRow("with a text") << "Rennen beendet";
    QTest::newRow("empty") << "";
}

// One left click on the red line emits infoClicked once; a click on the raceway value adds
// nothing.
void TestInfoFrame::clickOnTheRedLineIsReported()
{
    QFETCH(QString, info);

    CInfoFrame frame;
    frame.setAdditionalInfo(info);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    // The spy starts after the frame is shown, so only the clicks below are counted.
    QSignalSpy clicked(&frame, &CInfoFrame::infoClicked);
    QTest::mouseClick(cell(frame, AdditionalRow, 1), Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QTest::mouseClick(cell(frame, RacewayRow, 1), Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
}

// option names a token that must stay whole on one line; rows with nothing to keep together leave
// it empty. The last row joins two sentences with a newline.
void TestInfoFrame::theRedLineBreaksAtSpacesEvenly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("option");

    QTest::newRow("an option") << "Anzeige-PCs können sich nicht verbinden: Port 47624 ist schon "
                                  "belegt, wohl von einem zweiten laufenden Tempovik. Beenden Sie "
                                  "es, oder starten Sie dieses Programm mit --port und einer anderen "
                                  "Portnummer (auf den Anzeige-PCs dann --connect Adresse:Port)."
                               << "--connect";
    QTest::newRow("an option, English")
        << "Display PCs cannot connect: port 47624 is already in use, probably by a second "
           "Tempovik running. Quit it, or start this program with --port and another port "
           "number (on the display PCs then --connect address:port)."
        << "--connect";
    QTest::newRow("a name") << "Die meisten Runden gefahren hat Fahrer A." << "";
    QTest::newRow("a name, English") << "Fahrer A drove the most laps." << "";
    QTest::newRow("two lines") << "Kein Parallelport gefunden: der Simulator Modus ist "
                                  "eingeschaltet.\nDie meisten Runden gefahren hat Fahrer A."
                               << "";
}

// A line that breaks inside "--connect" or leaves "A." or "laps." on a line of its own reads
// badly, and the option no longer reads as one: at any width the line breaks between words, and
// the words of a sentence are spread evenly over its lines, drawn so.
void TestInfoFrame::theRedLineBreaksAtSpacesEvenly()
{
    QFETCH(QString, text);
    QFETCH(QString, option);

    CInfoFrame frame;
    frame.setAdditionalInfo(text);
    // The line's font is used for measuring. wrapAtSpaces is static and takes text, font and
    // width.
    auto *line = frame.findChild<CInfoLine *>();
    QVERIFY(line);
    const QFontMetricsF metrics(line->font());
    // Widths run 80, 87, ... up to 598 px, which covers many different break positions.
    for (int width = 80; width <= 600; width += 7) {
        const QStringList lines = CInfoLine::wrapAtSpaces(text, line->font(), width);
        // Prefix for failure messages: the width, then the lines joined by " | ".
        const QString at = QStringLiteral("at %1 px: ").arg(width) + lines.join(QLatin1String(" | "));
        // The lines joined with spaces must give back the text with its whitespace simplified, so
        // no word is lost, doubled or cut. In the two-sentence row the newline becomes a space on
        // both sides.
        QCOMPARE(lines.join(QLatin1Char(' ')).simplified(), text.simplified());
        for (const QString &shown : lines) {
            // A line holding a single word may be wider than width. A line with a space could have
            // broken there, so it must fit.
            QVERIFY2(!shown.contains(QLatin1Char(' ')) || metrics.horizontalAdvance(shown) <= width,
                qPrintable(at));
        }
        // The option must appear whole in some line, so "--connect" is never split at its hyphens.
        if (!option.isEmpty()) {
            QVERIFY2(std::any_of(lines.cbegin(), lines.cend(),
                         [&](const QString &shown) { return shown.contains(option); }),
                qPrintable(at));
        }
        // first is the index in lines of the current sentence's first line. This assumes the whole
        // text wraps into exactly the sentences wrapped one by one, in order.
        int first = 0;
        for (const QString &sentence : text.split(QLatin1Char('\n'))) {
            const QStringList words = sentence.split(QLatin1Char(' '));
            const int count = CInfoLine::wrapAtSpaces(sentence, line->font(), width).size();
            // The last two words, or the only word of a one-word sentence.
            const QString lastTwoWords = words.mid(words.size() - 2).join(QLatin1Char(' '));
            // A sentence wrapped into several lines must end on a line with at least two words,
            // unless those two words side by side are wider than width. Example at 80 px: a last
            // line of just "laps." fails whenever "most laps." fits in 80 px.
            QVERIFY2(count == 1 || lines.at(first + count - 1).contains(QLatin1Char(' '))
                    || metrics.horizontalAdvance(lastTwoWords) > width,
                qPrintable(at));
            first += count;
        }
    }

    // As drawn in the panel: every line in sight, in both languages' screenshots.
    frame.resize(360, frame.heightForWidth(360));
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    // The line got at least the height it needs at its actual width, so no wrapped line is cut
    // off.
    QVERIFY(line->height() >= line->heightForWidth(line->width()));
    // The lines shown must be the static wrap at the line's own width.
    QCOMPARE(line->shownLines(), CInfoLine::wrapAtSpaces(text, line->font(), line->width()));
    QStringList drawn;
    for (const DrawnText &shown : drawnTexts(*line))
        drawn << shown.text;
    // The texts drawnTexts reports for the line must be exactly the shown lines, in the same
    // order.
    QCOMPARE(drawn, line->shownLines());
    // The data tag names the file: spaces become underscores and commas are removed, so "an
    // option, English" gives info-frame-an_option_English.
    QVERIFY(saveScreenshot(frame, QStringLiteral("info-frame-%1").arg(QTest::currentDataTag())
                                      .replace(QLatin1Char(' '), QLatin1Char('_'))
                                      .remove(QLatin1Char(','))));
}

// Fills every row with typical values for a screenshot of the whole frame. Winning code 5 is the
// average-to-target condition from the table above.
void TestInfoFrame::screenshot()
{
    CRaceSettings settings;
    settings.setStartType(CRaceSettings::TimedStart);
    settings.setStartDelay(QTime(0, 2, 0));
    settings.setEndType(CRaceSettings::EndByLaps);
    settings.setNumberOfLaps(25);
    settings.setWinningCondition(5);
    CInfoFrame frame;
    frame.setRaceInfo(&settings);
    frame.setRacewayName(QStringLiteral("Vereinsbahn Süd"));
    frame.setRaceTime(QStringLiteral("00:03:17"));
    frame.setAdditionalInfo(QStringLiteral("Rennen beendet - hier klicken für die Ergebnisse"));
    // As wide as it asks to be: the small offscreen screen would hold a window to two thirds.
    frame.resize(frame.sizeHint());
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QVERIFY(saveScreenshot(frame, QStringLiteral("info-frame")));
}

TEMPOVIK_TEST(TestInfoFrame)
#include "tst_infoframe.moc"
