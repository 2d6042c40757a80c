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

    // As many words on each line as it holds; a word wider than the width has a line of its own.
    int fewestLines(int width) const
    {
        int lines = 1;
        for (int first = 0, end = 1; end < count(); ++end) {
            if (lineWidth(first, end + 1) > width) {
                ++lines;
                first = end;
            }
        }
        return lines;
    }

private:
    QStringList words;
    qreal space;
    std::vector<qreal> widthsBefore;
};

// The fewest lines the words need, their widths as even as can be: of all ways to break them
// into that many lines, the one whose lines leave the least room unused, counted squared, so
// that one short line costs more than several a little shorter.
QStringList wrapParagraph(const QString &paragraph, const QFontMetricsF &metrics, int width)
{
    const MeasuredWords words(paragraph, metrics);
    const int count = words.count();
    if (count == 0)
        return { QString() };
    const int lines = words.fewestLines(width);
    constexpr double unreached = std::numeric_limits<double>::infinity();
    // leastCost[k][end]: the first `end` words on k lines; lineStart[k][end]: where the k-th begins.
    std::vector<std::vector<double>> leastCost(
        std::size_t(lines) + 1, std::vector<double>(std::size_t(count) + 1, unreached));
    std::vector<std::vector<int>> lineStart(
        std::size_t(lines) + 1, std::vector<int>(std::size_t(count) + 1, 0));
    leastCost[0][0] = 0;
    for (std::size_t k = 1; k <= std::size_t(lines); ++k) {
        for (int end = int(k); end <= count; ++end) {
            for (int first = end - 1; first >= int(k) - 1; --first) {
                const qreal lineWidth = words.lineWidth(first, end);
                if (lineWidth > width && end - first > 1)
                    break;
                const double before = leastCost[k - 1][std::size_t(first)];
                if (before == unreached)
                    continue;
                const double unused = std::max(0.0, width - lineWidth);
                const double cost = before + unused * unused;
                if (cost < leastCost[k][std::size_t(end)]) {
                    leastCost[k][std::size_t(end)] = cost;
                    lineStart[k][std::size_t(end)] = first;
                }
            }
        }
    }
    QStringList wrapped;
    for (int k = lines, end = count; k > 0; --k) {
        const int first = lineStart[std::size_t(k)][std::size_t(end)];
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
    return textHeight(wrapAtSpaces(text(), font(), width - horizontal)) + vertical;
}

QStringList CInfoLine::shownLines() const
{
    return wrapAtSpaces(text(), font(), contentsRect().width() - 2 * margin());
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
        shownLines().join(QLatin1Char('\n')), foregroundRole());
}

int CInfoLine::textHeight(const QStringList &lines) const
{
    return fontMetrics()
        .boundingRect(QRect(0, 0, kUnboundedHeight, kUnboundedHeight), int(alignment()),
            lines.join(QLatin1Char('\n')))
        .height();
}
