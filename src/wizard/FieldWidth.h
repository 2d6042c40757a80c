#pragma once

#include <QString>

class QLineEdit;

// The width at which the line edit shows the widest of its texts whole in its font and style,
// and at least `atLeast` pixels.
int fieldWidthFor(const QLineEdit *edit, const QStringList &widestTexts, int atLeast);
