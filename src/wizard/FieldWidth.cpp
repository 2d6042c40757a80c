/*
 * Computes a line edit's width from its font, its style's frame and the texts it must show,
 * without the edit having to hold those texts.
 */
#include "FieldWidth.h"

#include <QLineEdit>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {
constexpr int kTextMargin = 2; // a line edit's own margin on either side of its text
} // namespace

int fieldWidthFor(const QLineEdit *edit, const QStringList &widestTexts, int atLeast)
{
    const QFontMetrics metrics = edit->fontMetrics();
    int textWidth = 0;
    for (const QString &text : widestTexts)
        textWidth = qMax(textWidth, metrics.horizontalAdvance(text));
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    // E.g. a widest text of 60 pixels gives content 64 wide; the style adds its frame, and atLeast
    // wins when larger.
    const QSize content(textWidth + 2 * kTextMargin, metrics.height());
    return qMax(atLeast,
        edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, content, edit).width());
}
