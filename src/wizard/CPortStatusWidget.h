#pragma once

#include "CPortStatusWidgetBase.h"

class QLabel;
class QLineEdit;
class QPushButton;

// A raw input word as a hexadecimal number, filled when the user presses "Ermitteln" and the
// page reads the port. The field is read-only unless the page takes typed words.
class CPortStatusWidget : public CPortStatusWidgetBase
{
    Q_OBJECT

public:
    explicit CPortStatusWidget(QWidget *parent = nullptr);

    void setText(const QString &text) override;
    QString text() const override;
    // Shown as "0x" and the word in lower-case hexadecimal.
    void setValue(uint value) override;
    // 0 when the field holds no hexadecimal number.
    uint value() const override;
    bool holdsValue() const override;
    // Lets the user type the word as "0x" and at most `digits` hexadecimal digits (2 for an
    // eight-bit port, 8 at most).
    void acceptTypedWords(int digits);
    void setButtonText(const QString &text) override;
    QString buttonText() const override;

public slots:
    void vScanPort();

private:
    void initWidgets();

    QPushButton *button;
    QLineEdit *valueEdit;
    QLabel *label;
};
