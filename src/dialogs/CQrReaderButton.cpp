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
    // Named for the button alone: a rule without a selector would colour its tooltip as well.
    setStyleSheet(
        QStringLiteral("QToolButton { background-color: %1; padding: 0px; }").arg(colour));
    update();
}
