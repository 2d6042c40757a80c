#include "CQrReaderButton.h"

#include <QIcon>

CQrReaderButton::CQrReaderButton(QWidget *parent)
    : QToolButton(parent)
{
    setIcon(QIcon(QStringLiteral(":/images/QR_Icon4.png")));
    setColor(QStringLiteral("#FFC80A"));
}

void CQrReaderButton::setColor(const QString &colour)
{
    setStyleSheet(QStringLiteral("background-color: %1; padding: 0px;").arg(colour));
    update();
}
