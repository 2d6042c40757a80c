#include "CPortStatusWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {
constexpr int kFieldWidth = 70;
constexpr int kFieldCharacters = 10; // "0x" and eight digits
constexpr int kTextMargin = 2; // a line edit's own margin on either side of its text

// 70 pixels, or what ten hexadecimal characters need in the field's font and style.
int widthForTenCharacters(const QLineEdit *edit)
{
    const QFontMetrics metrics = edit->fontMetrics();
    int textWidth = 0;
    for (const char *widest : { "0x00000000", "0xffffffff" })
        textWidth = qMax(textWidth, metrics.horizontalAdvance(QLatin1String(widest)));
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QSize content(textWidth + 2 * kTextMargin, metrics.height());
    return qMax(kFieldWidth,
        edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, content, edit).width());
}
} // namespace

CPortStatusWidget::CPortStatusWidget(QWidget *parent)
    : CPortStatusWidgetBase(parent)
    , button(new QPushButton(tr("Ermitteln")))
    , valueEdit(new QLineEdit)
    , label(new QLabel)
{
    initWidgets();
}

void CPortStatusWidget::initWidgets()
{
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(valueEdit);
    layout->addWidget(button);
    layout->addStretch(1);

    valueEdit->setObjectName(QStringLiteral("portValue"));
    valueEdit->setReadOnly(true);
    valueEdit->setMaxLength(kFieldCharacters);
    valueEdit->setFixedWidth(widthForTenCharacters(valueEdit));
    valueEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("0x[0-f]{2,8}")), valueEdit));
    valueEdit->setText(QStringLiteral("0xFF"));
    connect(button, &QPushButton::clicked, this, &CPortStatusWidget::vScanPort);
}

void CPortStatusWidget::vScanPort()
{
    emit clicked();
}

void CPortStatusWidget::setText(const QString &text)
{
    label->setText(text);
}

QString CPortStatusWidget::text() const
{
    return label->text();
}

void CPortStatusWidget::setValue(uint value)
{
    valueEdit->setText(QStringLiteral("0x") + QString::number(value, 16));
}

uint CPortStatusWidget::value() const
{
    QString digits = valueEdit->text();
    if (digits.startsWith(QLatin1String("0x")))
        digits.remove(0, 2);
    bool ok = false;
    const uint word = digits.toUInt(&ok, 16);
    return ok ? word : 0;
}

void CPortStatusWidget::setButtonText(const QString &text)
{
    button->setText(text);
}

QString CPortStatusWidget::buttonText() const
{
    return button->text();
}
