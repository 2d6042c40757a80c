#include "ManualPdf.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <cmath>
#include <limits>

namespace {
// A code span is something to type ("--windowed", "--language de"): broken after its dashes or
// at its space it reads as two words. Qt breaks a line at any space, so a code span's spaces
// become no-break spaces, and a word joiner stands at every other place a line could break. A
// reader copying the text gets plain spaces and no joiners.
QString keepCodeSpansOnOneLine(const QString &markdown)
{
    static const QRegularExpression codeSpan(QStringLiteral("`([^`\n]+)`"));
    QString joined;
    int copied = 0;
    QRegularExpressionMatchIterator spans = codeSpan.globalMatch(markdown);
    while (spans.hasNext()) {
        const QRegularExpressionMatch span = spans.next();
        const QString code = span.captured(1).replace(QLatin1Char(' '), QChar::Nbsp);
        joined += markdown.mid(copied, span.capturedStart(1) - copied);
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, code);
        int from = 0;
        while (breaks.toNextBoundary() > 0 && breaks.position() < code.size()) {
            joined += code.mid(from, breaks.position() - from) + QChar(0x2060);
            from = breaks.position();
        }
        joined += code.mid(from);
        copied = span.capturedEnd(1);
    }
    return joined + markdown.mid(copied);
}

void collectTables(QTextFrame *frame, QVector<QTextTable *> &tables)
{
    for (QTextFrame *child : frame->childFrames()) {
        if (QTextTable *table = qobject_cast<QTextTable *>(child))
            tables.append(table);
        collectTables(child, tables);
    }
}

bool rowSplitsOverPages(const QTextTable &table, int row, qreal pageHeight)
{
    QAbstractTextDocumentLayout *layout = table.document()->documentLayout();
    qreal top = std::numeric_limits<qreal>::max();
    qreal bottom = 0;
    for (int column = 0; column < table.columns(); ++column) {
        const QTextTableCell cell = table.cellAt(row, column);
        for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it) {
            const QRectF lines = layout->blockBoundingRect(it.currentBlock());
            top = qMin(top, lines.top());
            bottom = qMax(bottom, lines.bottom());
        }
    }
    return std::floor(top / pageHeight) != std::floor(bottom / pageHeight)
        && bottom - top < pageHeight;
}

// A table that goes on on the next page keeps its columns as wide as they were, so those of both
// parts line up. A table with a row to move has wrapped rows, so it fills the text width.
void keepColumnWidths(QTextTable *table)
{
    QVector<qreal> widths;
    qreal total = 0;
    for (int column = 0; column < table->columns(); ++column) {
        const QTextLayout *cell = table->cellAt(0, column).firstCursorPosition().block().layout();
        widths.append(cell->lineCount() > 0 ? cell->lineAt(0).width() : 0);
        total += widths.last();
    }
    QVector<QTextLength> constraints;
    for (qreal width : qAsConst(widths))
        constraints.append(QTextLength(QTextLength::PercentageLength, 100 * width / total));
    QTextTableFormat format = table->format();
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setColumnWidthConstraints(constraints);
    table->setFormat(format);
}

// Moves the rows from `first` on into a table right after this one that starts on a new page.
QTextTable *continueOnNextPage(QTextTable *table, int first)
{
    QTextTableFormat format = table->format();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor after(table->document());
    after.setPosition(table->lastPosition() + 1);
    // One change for the layout to follow, not one per cell.
    after.beginEditBlock();
    QTextTable *rest = after.insertTable(table->rows() - first, table->columns(), format);
    for (int row = first; row < table->rows(); ++row) {
        for (int column = 0; column < table->columns(); ++column) {
            const QTextTableCell cell = table->cellAt(row, column);
            QTextCursor content = cell.firstCursorPosition();
            content.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            QTextTableCell target = rest->cellAt(row - first, column);
            target.setFormat(cell.format());
            QTextCursor into = target.firstCursorPosition();
            into.setBlockFormat(content.blockFormat());
            into.insertFragment(content.selection());
        }
    }
    table->removeRows(first, table->rows() - first);
    after.endEditBlock();
    return rest;
}

// Qt moves a table row to the next page only when none of its cells has a line left on this
// one; a row of wrapped cells is split instead, its rest alone at the top of the next page.
// The table goes on on the next page from such a row. The layout follows each change before
// the next row is measured.
void keepTableRowsOnOnePage(QTextDocument &document)
{
    const qreal pageHeight = document.pageSize().height();
    QVector<QTextTable *> tables;
    collectTables(document.rootFrame(), tables);
    for (int index = 0; index < tables.size(); ++index) {
        QTextTable *table = tables.at(index);
        // From the second row on: the head row starts the table wherever the table starts.
        for (int row = 1; row < table->rows(); ++row) {
            if (!rowSplitsOverPages(*table, row, pageHeight))
                continue;
            if (table->format().columnWidthConstraints().isEmpty()) {
                // The widths held from here on may wrap the rows another way: measure anew.
                keepColumnWidths(table);
                row = 0;
                continue;
            }
            tables.insert(index + 1, continueOnNextPage(table, row));
            break;
        }
    }
}

// The paragraph at `position` is parted there into two that read as one. No space stands
// between them: a paragraph's space below that reached past the page's end would start the
// rest lower on the next page than the layout put it. The rest of a list item is neither
// numbered nor bulleted again, but indented as the item's text.
void splitParagraph(QTextCursor &cursor, int position)
{
    cursor.setPosition(position);
    const QTextBlock paragraph = cursor.block();
    QTextBlockFormat rest = paragraph.blockFormat();
    if (const QTextList *list = paragraph.textList()) {
        rest.setIndent(rest.indent() + list->format().indent());
        rest.setObjectIndex(-1);
    }
    rest.setTopMargin(0);
    QTextBlockFormat first = paragraph.blockFormat();
    first.setBottomMargin(0);
    cursor.setBlockFormat(first);
    cursor.insertBlock(rest);
}

// Asked for a page, Qt draws a paragraph that began on the page before with one line too many:
// the last line above the page, clipped away but still in the page's text, so that a search
// finds it twice and a copy across the break doubles it. A paragraph that goes on on the next
// page is parted where it does, each part drawn on its own page alone. Parting a paragraph so
// moves none of its lines: where to part them all is read from one layout, and they are parted
// from the end, where a parting leaves the places before it as they were.
void keepParagraphLinesOnOnePage(QTextDocument &document)
{
    const qreal pageHeight = document.pageSize().height();
    auto pageOf = [pageHeight](qreal y) { return std::floor(y / pageHeight); };
    QVector<int> breaks;
    for (QTextBlock paragraph = document.begin(); paragraph.isValid();
         paragraph = paragraph.next()) {
        const qreal top = document.documentLayout()->blockBoundingRect(paragraph).top();
        const QTextLayout *lines = paragraph.layout();
        for (int line = 1; line < lines->lineCount(); ++line) {
            if (pageOf(top + lines->lineAt(line).y()) != pageOf(top + lines->lineAt(line - 1).y()))
                breaks.append(paragraph.position() + lines->lineAt(line).textStart());
        }
    }
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (auto position = breaks.crbegin(); position != breaks.crend(); ++position)
        splitParagraph(cursor, *position);
    cursor.endEditBlock();
}
} // namespace

QString writeManualPdf(const QString &markdownPath, const QString &pdfPath, const QString &title)
{
    QFile source(markdownPath);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("cannot read %1: %2").arg(markdownPath, source.errorString());
    QTextDocument document;
    document.setMarkdown(keepCodeSpansOnOneLine(QString::fromUtf8(source.readAll())));
    document.setMetaInformation(QTextDocument::DocumentTitle, title);

    QPdfWriter writer(pdfPath);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Tempovik"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
    // The pages are drawn from this document's layout, the one whose table rows were measured;
    // QTextDocument::print would lay out a copy of its own.
    QPainter painter;
    if (!painter.begin(&writer))
        return QStringLiteral("cannot write %1").arg(pdfPath);

    // The text keeps 2 cm from the printable area; the page number stands in that band below it.
    const qreal inset = writer.resolution() * 20 / 25.4;
    // The layout counts its pages' height in 64ths of a pixel: the pages drawn are as high, so
    // that a line the layout starts a page with lies on that page, not a hair above it.
    const QSizeF page(
        writer.width() - 2 * inset, std::floor((writer.height() - 2 * inset) * 64) / 64);
    document.documentLayout()->setPaintDevice(&writer);
    document.setDocumentMargin(0);
    document.setPageSize(page);
    keepTableRowsOnOnePage(document);
    keepParagraphLinesOnOnePage(document);

    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    painter.setFont(document.defaultFont());
    for (int number = 0; number < document.pageCount(); ++number) {
        if (number > 0)
            writer.newPage();
        const QRectF shown(QPointF(0, number * page.height()), page);
        painter.save();
        painter.translate(inset, inset - shown.top());
        painter.setClipRect(shown);
        // A line the layout starts a page with touches the page above at its edge, as a line
        // ending at a page's edge touches the page below: the layout is asked for what lies
        // strictly inside the page, or the text of such a line would be on two pages (clipped
        // away on one, yet found by a search or a copy).
        context.clip = shown.adjusted(0, 1, 0, -1);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        painter.drawText(QRectF(QPointF(inset, inset + page.height()), QSizeF(page.width(), inset)),
            Qt::AlignRight | Qt::AlignVCenter, QString::number(number + 1));
    }
    painter.end();
    if (QFile(pdfPath).size() == 0)
        return QStringLiteral("cannot write %1").arg(pdfPath);
    return QString();
}
