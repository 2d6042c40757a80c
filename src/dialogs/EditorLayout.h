#pragma once

class QDialog;
class QLayout;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The frame of the editor dialogs: their content, 20 pixels of space, then a row of buttons
// that opens with `leading` (when given) and ends, after a stretch, with OK and Cancel, which
// accept and reject the dialog. Return confirms, and the dialog opens on the screen whole.
QVBoxLayout *layOutEditor(QDialog *dialog, QLayout *content, QPushButton *ok,
    QPushButton *cancel, QWidget *leading = nullptr);
