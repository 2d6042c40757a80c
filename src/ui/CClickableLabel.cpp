/*
 * Emits clicked on each release of any mouse button, unchecked.
 */
#include "CClickableLabel.h"

CClickableLabel::CClickableLabel(QWidget *parent, Qt::WindowFlags flags) : QLabel(parent, flags)
{
}

void CClickableLabel::mouseReleaseEvent(QMouseEvent *)
{
    emit clicked();
}
