#pragma once

#include "CModalDriver.h"

#include <QDialog>
#include <QLineEdit>
#include <QString>
#include <QtTest>

#include <functional>

// Runs `open`, which shows one modal dialog: `act` gets it while it is shown, then the button
// `closeWith` ends it (Escape when it has no such button) unless `act` closed it. Returns what
// `open` returns.
inline int runModal(const std::function<int()> &open, const std::function<void(QWidget *)> &act,
    const QString &closeWith)
{
    CModalDriver user;
    user.answer([&](QWidget *modal) {
        act(modal);
        // Return on a field may have confirmed the dialog already.
        if (!modal->isVisible())
            return;
        if (!CModalDriver::click(modal, closeWith))
            qobject_cast<QDialog *>(modal)->reject();
    });
    const int result = open();
    [&] {
        QCOMPARE(user.pendingAnswers(), 0);
        QVERIFY(user.unexpected().isEmpty());
    }();
    return result;
}

inline QLineEdit *lineEdit(QWidget *dialog, const QString &objectName)
{
    auto *edit = dialog->findChild<QLineEdit *>(objectName);
    if (!edit)
        qWarning("no line edit %s", qPrintable(objectName));
    return edit;
}

// Replaces the field's text as a user would, key by key, so that validators and the signals
// of user edits take part.
inline void typeInto(QWidget *dialog, const QString &objectName, const QString &text)
{
    QLineEdit *edit = lineEdit(dialog, objectName);
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}
