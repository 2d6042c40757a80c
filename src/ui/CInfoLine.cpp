#include "CInfoLine.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// The words of one line of text, measured once: a line's width is that of its words and the
// spaces between them, in fractions of a pixel, which whole pixels word by word would
// understate by a letter on a long line.
class MeasuredWords
{
public:
    MeasuredWords(const QString &paragraph, const QFontMetricsF &metrics)
        : words(paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        , space(metrics.horizontalAdvance(QLatin1Char(' ')))
    {
        widthsBefore.push_back(0);
        for (const QString &word : qAsConst(words))
            widthsBefore.push_back(widthsBefore.back() + metrics.horizontalAdvance(word));
    }

    int count() const { return words.size(); }
    // The words from `first` up to `end`, on one line.
    qreal lineWidth(int first, int end) const
    {
        return widthsBefore[std::size_t(end)] - widthsBefore[std::size_t(first)]
            + (end - first - 1) * space;
    }
    QString line(int first, int end) const
    {
        return words.mid(first, end - first).join(QLatin1Char(' '));
    }

private:
    QStringList words;
    qreal space;
    std::vector<qreal> widthsBefore;
};

// The fewest lines the words need, their widths as even as can be: of all ways to break them
// into that many lines, the one whose lines leave the least room unused, counted squared, so
// that one short line costs more than several a little shorter. Such a breaking breaks the words
// before each of its line ends into the fewest lines they need as well, so the best breaking of
// every beginning of the paragraph is found in turn, from the shorter ones.
QStringList wrapParagraph(const QString &paragraph, const QFontMetricsF &metrics, int width)
{
    const MeasuredWords words(paragraph, metrics);
    const int count = words.count();
    if (count == 0)
        return { QString() };
    struct Breaking
    {
        int lines;
        double unusedSquared;
        // Where its last line begins.
        int lastLine;

        bool operator<(const Breaking &other) const
        {
            return lines < other.lines
                || (lines == other.lines && unusedSquared < other.unusedSquared);
        }
    };
    // best[end]: the first `end` words.
    std::vector<Breaking> best(std::size_t(count) + 1,
        Breaking { std::numeric_limits<int>::max(), std::numeric_limits<double>::infinity(), 0 });
    best[0] = Breaking { 0, 0.0, 0 };
    for (int end = 1; end <= count; ++end) {
        for (int first = end - 1; first >= 0; --first) {
            const qreal lineWidth = words.lineWidth(first, end);
            if (lineWidth > width && end - first > 1)
                break;
            const double unused = std::max(0.0, width - lineWidth);
            const Breaking &before = best[std::size_t(first)];
            const Breaking candidate { before.lines + 1, before.unusedSquared + unused * unused,
                first };
            if (candidate < best[std::size_t(end)])
                best[std::size_t(end)] = candidate;
        }
    }
    QStringList wrapped;
    for (int end = count; end > 0;) {
        const int first = best[std::size_t(end)].lastLine;
        wrapped.prepend(words.line(first, end));
        end = first;
    }
    return wrapped;
}

constexpr int kUnboundedHeight = 1 << 20;

} // namespace

CInfoLine::CInfoLine(QWidget *parent) : CClickableLabel(parent)
{
    setWordWrap(true);
}

int CInfoLine::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    const int horizontal = margins.left() + margins.right() + 2 * margin();
    const int vertical = margins.top() + margins.bottom() + 2 * margin();
    return layoutAt(width - horizontal).height + vertical;
}

QStringList CInfoLine::shownLines() const
{
    return layoutAt(contentsRect().width() - 2 * margin()).lines;
}

QStringList CInfoLine::wrapAtSpaces(const QString &text, const QFont &font, int width)
{
    const QFontMetricsF metrics(font);
    QStringList lines;
    for (const QString &paragraph : text.split(QLatin1Char('\n')))
        lines << wrapParagraph(paragraph, metrics, width);
    return lines;
}

void CInfoLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, area, int(alignment()), palette(), isEnabled(),
        layoutAt(area.width()).shown, foregroundRole());
}

const CInfoLine::Layout &CInfoLine::layoutAt(int width) const
{
    if (text() != laidOutText || font() != laidOutFont) {
        laidOutText = text();
        laidOutFont = font();
        layouts.clear();
    }
    auto found = layouts.find(width);
    if (found == layouts.end()) {
        // A window dragged wider or narrower asks for ever other widths: a few are kept.
        constexpr int KeptWidths = 8;
        if (layouts.size() >= KeptWidths)
            layouts.clear();
        Layout layout;
        layout.lines = wrapAtSpaces(text(), font(), width);
        layout.shown = layout.lines.join(QLatin1Char('\n'));
        layout.height = fontMetrics()
                            .boundingRect(QRect(0, 0, kUnboundedHeight, kUnboundedHeight),
                                int(alignment()), layout.shown)
                            .height();
        found = layouts.insert(width, layout);
    }
    return *found;
}
