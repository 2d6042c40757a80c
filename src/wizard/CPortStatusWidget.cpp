/*
 * Shows a raw input word in a read-only hexadecimal field beside a button. The button only emits
 * clicked through vScanPort; the page reads the port and writes the result back with setValue.
 * acceptTypedWords makes the field editable, with a validator for the port's width. holdsValue
 * then refuses any text that this validator does not fully accept.
 */
#include "CPortStatusWidget.h"

#include "FieldWidth.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {
constexpr int kFieldWidth = 70;
constexpr int kFieldCharacters = 10; // "0x" and eight digits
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
    // 70 pixels, or wider where ten characters need more in this font.
    valueEdit->setFixedWidth(fieldWidthFor(
        valueEdit, { QStringLiteral("0x00000000"), QStringLiteral("0xffffffff") }, kFieldWidth));
    valueEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("0x[0-f]{2,8}")), valueEdit));
    valueEdit->setText(QStringLiteral("0xFF"));
    connect(button, &QPushButton::clicked, this, &CPortStatusWidget::vScanPort);
    // textEdited fires only for the user's typing, so setValue never emits valueChanged.
    connect(valueEdit, &QLineEdit::textEdited, this, &CPortStatusWidgetBase::valueChanged);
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

bool CPortStatusWidget::holdsValue() const
{
    // A read-only field only ever holds text set in code, so it counts as holding a value; when
    // typing is allowed, "0x" with no digit is not acceptable.
    return valueEdit->isReadOnly() || valueEdit->hasAcceptableInput();
}

void CPortStatusWidget::acceptTypedWords(int digits)
{
    valueEdit->setReadOnly(false);
    // The old validator is a child of the field, and setValidator does not delete it.
    delete valueEdit->validator();
    // With digits 2 the pattern is 0x[0-9a-fA-F]{1,2}: "0x3f" passes and "0x3f0" does not.
    valueEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("0x[0-9a-fA-F]{1,%1}").arg(digits)), valueEdit));
}

void CPortStatusWidget::setButtonText(const QString &text)
{
    button->setText(text);
}

QString CPortStatusWidget::buttonText() const
{
    return button->text();
}
