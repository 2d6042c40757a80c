#include "DialogKeys.h"

#include <QDialog>
#include <QEvent>
#include <QPushButton>

namespace {

// A focused button that is an automatic default takes Return for itself.
class ReturnToConfirm : public QObject
{
public:
    ReturnToConfirm(QDialog *dialog, QPushButton *confirm, QPushButton *cancel)
        : QObject(dialog), dialog(dialog), confirm(confirm), cancel(cancel)
    {
        confirm->setDefault(true);
        leaveReturnToConfirm();
        dialog->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == dialog && event->type() == QEvent::Show)
            leaveReturnToConfirm();
        return false;
    }

private:
    void leaveReturnToConfirm()
    {
        // The dialogs it holds (editors, message boxes) have their own rules.
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->window() == dialog && button != confirm && button != cancel)
                button->setAutoDefault(false);
        }
    }

    QDialog *dialog;
    QPushButton *confirm;
    QPushButton *cancel;
};

} // namespace

void DialogKeys::returnConfirms(QDialog *dialog, QPushButton *confirm, QPushButton *cancel)
{
    new ReturnToConfirm(dialog, confirm, cancel);
}
