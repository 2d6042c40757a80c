/*
 * Frames an editor dialog: the content over a button row, OK accepting and Cancel rejecting,
 * Return confirming, and the dialog opened whole on its screen.
 */
#include "EditorLayout.h"

#include "DialogKeys.h"
#include "ScreenRoom.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

QVBoxLayout *layOutEditor(
    QDialog *dialog, QLayout *content, QPushButton *ok, QPushButton *cancel, QWidget *leading)
{
    auto *buttons = new QHBoxLayout;
    if (leading)
        buttons->addWidget(leading);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(dialog);
    layout->addLayout(content);
    layout->addSpacing(20);
    layout->addLayout(buttons);

    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    // By now the row is in the dialog's layout, so buttons in `leading` are the dialog's children
    // and lose their automatic default.
    DialogKeys::returnConfirms(dialog, ok, cancel);
    ScreenRoom::fitOnOpening(dialog);
    return layout;
}
