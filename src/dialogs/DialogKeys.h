#pragma once

class QDialog;
class QPushButton;

namespace DialogKeys {

// Return answers the dialog with `confirm`, also while another of its buttons has the keyboard
// focus, which Space then presses: after a click on a page's button ("Import", "Browse") the
// focus stays there, and Return would press it again rather than confirm. Only `cancel`, where
// given, takes Return while it has the focus. Buttons made while the dialog is open follow at
// its next opening.
void returnConfirms(QDialog *dialog, QPushButton *confirm, QPushButton *cancel = nullptr);

} // namespace DialogKeys
