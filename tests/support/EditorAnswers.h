#pragma once

#include "CModalDriver.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QString>
#include <QtTest>

// Answers the driver or car editor that opens next as a user would: the name typed key by
// key, the car marked as a guest car when asked, and confirmed; an empty name cancels it.
inline void answerNewRecordEditor(CModalDriver &user, const QString &name, bool guestCar = false)
{
    user.answer([name, guestCar](QWidget *editor) {
        if (name.isEmpty()) {
            CModalDriver::click(editor, ButtonText::cancel);
            return;
        }
        QTest::keyClicks(editor->findChild<QLineEdit *>(QStringLiteral("nameEdit")), name);
        if (guestCar)
            editor->findChild<QCheckBox *>(QStringLiteral("guestBox"))->setChecked(true);
        CModalDriver::click(editor, ButtonText::ok);
    });
}
