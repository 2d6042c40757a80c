#include "CInfoLine.h"
#include "CParticipantSummary.h"
#include "CStandingsView.h"
#include "CallgrindCount.h"
#include "ElidedNames.h"
#include "RecordFixtures.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTest>
#include <QTextStream>

#include <valgrind/callgrind.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

// What laying out texts costs where the program shows them again and again, each way counted in
// instructions under callgrind in a run of this program of its own, the present way beside the
// last release's in the same run:
// - the red line's change: the information line in a panel beside another row, its text changed
//   and the panel painted, as the race screen changes it; beside it a plain word-wrapped label,
//   and the last release's line, which broke its text anew on every paint and every height asked,
//   in a time that grew with the square of its words (kept below as it was);
// - breaking a text of 1,000 words once;
// - the standings' drag: 128 participants with names of 60 characters, the view dragged from
//   900 to 1,700 pixels wide and back in steps of 8, laid out and painted at every step; the last
//   release measured a name for cutting again whenever a layout asked its label for its size,
//   and cut it again at every paint, which the last release's way adds here to the present one.
// Not a test; run it by hand on a Release build (offscreen unless QT_QPA_PLATFORM says otherwise).

namespace {

const QString CallgrindOption = QStringLiteral("--callgrind");

constexpr int Changes = 100;
constexpr int Participants = 128;
constexpr int DragFrom = 900;
constexpr int DragTo = 1700;
constexpr int DragStep = 8;

const QStringList RedLineTexts {
    QStringLiteral("Anzeige-PCs können sich nicht verbinden: Port 47624 ist schon belegt, wohl von "
                   "einem zweiten laufenden Tempovik. Beenden Sie es, oder starten Sie dieses "
                   "Programm mit --port und einer anderen Portnummer (auf den Anzeige-PCs dann "
                   "--connect Adresse:Port)."),
    QStringLiteral("Rennen beendet - hier klicken für die Ergebnisse"),
    QStringLiteral("Kein Parallelport gefunden: der Simulator Modus ist eingeschaltet.\nDie "
                   "meisten Runden gefahren hat Fahrer A."),
};

// The last release's information line: the text broken into the fewest lines, as even as can
// be, by trying every number of lines up to them, on every paint and every height asked.
class LastReleaseLine : public QLabel
{
public:
    LastReleaseLine() { setWordWrap(true); }

    int heightForWidth(int width) const override
    {
        const QMargins margins = contentsMargins();
        const int horizontal = margins.left() + margins.right() + 2 * margin();
        const int vertical = margins.top() + margins.bottom() + 2 * margin();
        return textHeight(wrapAtSpaces(text(), font(), width - horizontal)) + vertical;
    }

    static QStringList wrapAtSpaces(const QString &text, const QFont &font, int width)
    {
        const QFontMetricsF metrics(font);
        QStringList lines;
        for (const QString &paragraph : text.split(QLatin1Char('\n')))
            lines << wrapParagraph(paragraph, metrics, width);
        return lines;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        style()->drawItemText(&painter, area, int(alignment()), palette(), isEnabled(),
            wrapAtSpaces(text(), font(), contentsRect().width() - 2 * margin())
                .join(QLatin1Char('\n')),
            foregroundRole());
    }

private:
    int textHeight(const QStringList &lines) const
    {
        constexpr int unbounded = 1 << 20;
        return fontMetrics()
            .boundingRect(
                QRect(0, 0, unbounded, unbounded), int(alignment()), lines.join(QLatin1Char('\n')))
            .height();
    }

    static QStringList wrapParagraph(
        const QString &paragraph, const QFontMetricsF &metrics, int width)
    {
        const QStringList words = paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const int count = words.size();
        if (count == 0)
            return { QString() };
        const qreal space = metrics.horizontalAdvance(QLatin1Char(' '));
        std::vector<qreal> before { 0 };
        for (const QString &word : words)
            before.push_back(before.back() + metrics.horizontalAdvance(word));
        const auto lineWidth = [&](int first, int end) {
            return before[std::size_t(end)] - before[std::size_t(first)]
                + (end - first - 1) * space;
        };
        int lines = 1;
        for (int first = 0, end = 1; end < count; ++end) {
            if (lineWidth(first, end + 1) > width) {
                ++lines;
                first = end;
            }
        }
        constexpr double unreached = std::numeric_limits<double>::infinity();
        std::vector<std::vector<double>> leastCost(
            std::size_t(lines) + 1, std::vector<double>(std::size_t(count) + 1, unreached));
        std::vector<std::vector<int>> lineStart(
            std::size_t(lines) + 1, std::vector<int>(std::size_t(count) + 1, 0));
        leastCost[0][0] = 0;
        for (std::size_t k = 1; k <= std::size_t(lines); ++k) {
            for (int end = int(k); end <= count; ++end) {
                for (int first = end - 1; first >= int(k) - 1; --first) {
                    const qreal width_ = lineWidth(first, end);
                    if (width_ > width && end - first > 1)
                        break;
                    const double cost = leastCost[k - 1][std::size_t(first)];
                    if (cost == unreached)
                        continue;
                    const double unused = std::max(0.0, width - width_);
                    if (cost + unused * unused < leastCost[k][std::size_t(end)]) {
                        leastCost[k][std::size_t(end)] = cost + unused * unused;
                        lineStart[k][std::size_t(end)] = first;
                    }
                }
            }
        }
        QStringList wrapped;
        for (int k = lines, end = count; k > 0; --k) {
            const int first = lineStart[std::size_t(k)][std::size_t(end)];
            wrapped.prepend(words.mid(first, end - first).join(QLatin1Char(' ')));
            end = first;
        }
        return wrapped;
    }
};

// A panel of the race screen's size: a caption row above the line, which takes what is left.
class Panel
{
public:
    explicit Panel(QLabel *line)
    {
        auto *grid = new QGridLayout(&window);
        grid->addWidget(new QLabel(QStringLiteral("Rennstrecke: "), &window), 0, 0);
        grid->addWidget(new QLabel(QStringLiteral("Vereinsbahn Süd"), &window), 0, 1);
        grid->addWidget(line, 1, 0, 1, 2);
        line->setStyleSheet(QStringLiteral("QLabel {color: red}"));
        this->line = line;
        window.resize(360, 300);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("bench_textlayouts: the panel did not show");
    }

    void change(int times)
    {
        for (int change = 0; change < times; ++change) {
            line->setText(RedLineTexts.at(change % RedLineTexts.size()));
            QCoreApplication::sendPostedEvents();
            window.repaint();
        }
    }

private:
    QWidget window;
    QLabel *line = nullptr;
};

QString manyWords(int count)
{
    QStringList words;
    for (int word = 0; word < count; ++word)
        words << QStringLiteral("Wort%1").arg(word % 97);
    return words.join(QLatin1Char(' '));
}

std::vector<CParticipantSummary> longNamedStandings()
{
    std::vector<CParticipantSummary> rows;
    for (int position = 1; position <= Participants; ++position) {
        CParticipantSummary row;
        row.setPosition(position);
        row.setDriver(storedDriver(position,
            QStringLiteral("Dietrich Konstantin Freiherr von Hohenstein-Ernsthausen %1")
                .arg(position, 3, 10, QLatin1Char('0'))));
        row.setCar(storedCar(position,
            QStringLiteral("Alfa Romeo Tipo 33 TT12 Gruppe 5 Sportwagen mit Langheck %1")
                .arg(position, 3, 10, QLatin1Char('0'))));
        row.setRaceCount(3);
        row.setLaps(60);
        row.setPoints(quint32(Participants - position));
        rows.push_back(row);
    }
    return rows;
}

// The standings dragged wider and back; `lastRelease` adds at every step what the last release
// did on top of the present way: a name label whose width changed was measured for cutting as
// often as its row's layout asked it for its sizes (its size hint, and its least size, which asks
// the size hint again), and a name in sight whose width stayed was cut again as it painted.
void drag(bool lastRelease)
{
    CStandingsView view;
    view.showStandings(longNamedStandings(), false);
    view.resize(DragFrom, 700);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        qWarning("bench_textlayouts: the standings did not show");
    const QList<CNameLabel *> names = view.findChildren<CNameLabel *>();
    QVector<int> widths(names.size());
    const auto step = [&](int width) {
        view.resize(width, 700);
        QCoreApplication::sendPostedEvents();
        view.repaint();
        if (!lastRelease)
            return;
        for (int index = 0; index < names.size(); ++index) {
            const CNameLabel *name = names.at(index);
            if (name->width() != widths.at(index)) {
                widths[index] = name->width();
                for (int asked = 0; asked < 2; ++asked)
                    ElidedNames::excess(name->text(), name->fontMetrics());
            } else if (!name->visibleRegion().isEmpty()) {
                name->fontMetrics().elidedText(name->text(), Qt::ElideRight, name->width());
            }
        }
    };
    CALLGRIND_TOGGLE_COLLECT;
    for (int width = DragFrom; width <= DragTo; width += DragStep)
        step(width);
    for (int width = DragTo; width >= DragFrom; width -= DragStep)
        step(width);
    CALLGRIND_TOGGLE_COLLECT;
}

const QString LineLastRelease = QStringLiteral("line-last");
const QString LineNow = QStringLiteral("line-now");
const QString LinePlain = QStringLiteral("line-plain");
const QString WordsLastRelease = QStringLiteral("words-last");
const QString WordsNow = QStringLiteral("words-now");
const QString DragLastRelease = QStringLiteral("drag-last");
const QString DragNow = QStringLiteral("drag-now");

void run(const QString &measured)
{
    if (measured.startsWith(QLatin1String("line-"))) {
        QLabel *line = measured == LineNow ? new CInfoLine
            : measured == LineLastRelease  ? new LastReleaseLine
                                           : new QLabel;
        line->setWordWrap(true);
        Panel panel(line);
        panel.change(RedLineTexts.size());
        CALLGRIND_TOGGLE_COLLECT;
        panel.change(Changes);
        CALLGRIND_TOGGLE_COLLECT;
    } else if (measured.startsWith(QLatin1String("words-"))) {
        const QString text = manyWords(1000);
        const QFont font = QApplication::font();
        CALLGRIND_TOGGLE_COLLECT;
        const QStringList lines = measured == WordsNow
            ? CInfoLine::wrapAtSpaces(text, font, 360)
            : LastReleaseLine::wrapAtSpaces(text, font, 360);
        CALLGRIND_TOGGLE_COLLECT;
        if (lines.isEmpty())
            qWarning("bench_textlayouts: no lines");
    } else {
        drag(measured == DragLastRelease);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() == 3 && arguments.at(1) == CallgrindOption) {
        run(arguments.at(2));
        return 0;
    }

    QTextStream out(stdout);
    const auto count = [](const QString &measured) {
        return callgrindInstructions({ CallgrindOption, measured });
    };
    const double lineLast = count(LineLastRelease) / Changes;
    const double lineNow = count(LineNow) / Changes;
    const double linePlain = count(LinePlain) / Changes;
    const double wordsLast = count(WordsLastRelease);
    const double wordsNow = count(WordsNow);
    const int steps = 2 * ((DragTo - DragFrom) / DragStep + 1);
    const double dragLast = count(DragLastRelease) / steps;
    const double dragNow = count(DragNow) / steps;
    if (std::min({ lineLast, lineNow, linePlain, wordsLast, wordsNow, dragLast, dragNow }) <= 0.0) {
        out << "valgrind not found or its run failed\n";
        return 1;
    }
    out << "instructions under callgrind, now against the last release:\n";
    out << QString::asprintf("  red line, per change     %12.0f against %12.0f: ratio %.2f "
                             "(a plain label %.0f: ratio %.2f)\n",
        lineNow, lineLast, lineNow / lineLast, linePlain, lineNow / linePlain);
    out << QString::asprintf("  1,000 words broken once  %12.0f against %12.0f: ratio %.3f\n",
        wordsNow, wordsLast, wordsNow / wordsLast);
    out << QString::asprintf("  standings of %d, per drag step %12.0f against %12.0f: ratio %.2f\n",
        Participants, dragNow, dragLast, dragNow / dragLast);
    return 0;
}
