#pragma once

#include <QString>
#include <QToolButton>

// The small QR button that windows place beside their car and driver choices to open the reader.
class CQrReaderButton : public QToolButton
{
    Q_OBJECT

public:
    explicit CQrReaderButton(QWidget *parent = nullptr);

    // A colour name such as "#FFC80A" for the button's background.
    void setColor(const QString &colour);
};
