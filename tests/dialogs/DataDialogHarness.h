#pragma once

#include "CModalDriver.h"
#include "CProgramSettings.h"
#include "CScriptedPrompts.h"
#include "CTempovikDataDialog.h"
#include "CTestScope.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QTemporaryDir>
#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <QtTest>

#include <functional>
#include <memory>

// A database made and seeded once, for a whole test class, and copied into each test's scope:
// creating a database takes far longer than a test of the dialog.
class CSeededDatabase
{
public:
    // `seed` fills the database through list objects that it destroys before it returns.
    explicit CSeededDatabase(const std::function<void()> &seed)
    {
        CTestScope scope;
        seed();
        QFile::copy(scope.filePath(fileName()), m_folder.filePath(fileName()));
    }

    bool copyInto(const CTestScope &scope) const
    {
        return QFile::copy(m_folder.filePath(fileName()), scope.filePath(fileName()));
    }

private:
    static QString fileName() { return QStringLiteral("tempovik.db"); }

    QTemporaryDir m_folder;
};

// Picks the deletion question's answer after noting whether "&Ja" is its default button and
// "&Nein" its escape button.
inline CModalDriver::Answer answerQuestion(const QString &answer, bool *buttonsAsAsked)
{
    return [answer, buttonsAsAsked](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        auto *escape = box ? qobject_cast<QAbstractButton *>(box->escapeButton()) : nullptr;
        *buttonsAsAsked = box && box->defaultButton()
            && box->defaultButton()->text() == QStringLiteral("&Ja") && escape
            && escape->text() == QStringLiteral("&Nein");
        CModalDriver::click(modal, answer);
    };
}

// The data management dialog over the database of the current test scope, shown without a
// modal loop so that a test clicks its lists and buttons as a user would; what they open
// modally is answered by a CModalDriver. Build it after the database is seeded: the raceway
// list is read when the dialog is built.
class CDataDialogHarness
{
public:
    enum Tab
    {
        Raceways,
        Cars,
        Drivers,
    };

    CProgramSettings settings;
    std::unique_ptr<CTempovikDataDialog> dialog;

    void build()
    {
        dialog = std::make_unique<CTempovikDataDialog>(&settings);
        dialog->resize(900, 500);
        dialog->show();
    }

    QTabWidget *tabs() const { return dialog->findChild<QTabWidget *>(); }
    QWidget *page(Tab tab) const { return tabs()->widget(tab); }

    QTreeView *view(Tab tab) const
    {
        static const char *const names[] = { "racewaysView", "carsView", "driversView" };
        return dialog->findChild<QTreeView *>(names[tab]);
    }

    QPushButton *button(Tab tab, const QString &text) const
    {
        for (QPushButton *button : page(tab)->findChildren<QPushButton *>()) {
            if (button->text() == text)
                return button;
        }
        qWarning("no button %s", qPrintable(text));
        return nullptr;
    }

    // Clicks the button of that text, or with "menu:" before the text triggers the list's
    // context menu action.
    void press(Tab tab, const QString &control)
    {
        tabs()->setCurrentIndex(tab);
        const QString menu = QStringLiteral("menu:");
        if (!control.startsWith(menu)) {
            if (QPushButton *pushed = button(tab, control))
                pushed->click();
            return;
        }
        for (QAction *action : view(tab)->actions()) {
            if (action->text() == control.mid(menu.size()))
                action->trigger();
        }
    }

    struct Outcome
    {
        QList<CScriptedPrompts::Request> requests;
        QStringList titles;
        QStringList texts;
    };

    // Presses the control with `file` as the answer to the file prompt (empty: cancelled), and
    // `filter` as the one chosen in a save prompt when given, and answers a message box that
    // follows with OK.
    Outcome pressWithFile(
        Tab tab, const QString &control, const QString &file, const QString &filter = QString())
    {
        CScriptedPrompts prompts;
        prompts.queue(file);
        if (!filter.isEmpty())
            prompts.chooseFilter(filter);
        CModalDriver user;
        user.clickButton(QStringLiteral("OK"));
        press(tab, control);
        return { prompts.requests(), user.titles(), user.texts() };
    }

    // Clicks the rows one after another; in the lists of cars and drivers each click adds a
    // row to the selection, and the last one is current.
    void clickRows(Tab tab, const QList<int> &rows)
    {
        tabs()->setCurrentIndex(tab);
        QTreeView *list = view(tab);
        for (int row : rows) {
            const QModelIndex index = list->model()->index(row, 1);
            QTest::mouseClick(
                list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
        }
    }

    void doubleClickRow(Tab tab, int row)
    {
        tabs()->setCurrentIndex(tab);
        QTreeView *list = view(tab);
        const QPoint centre = list->visualRect(list->model()->index(row, 1)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    }

    // The texts of a column of the list as shown.
    QStringList column(Tab tab, int column = 1) const
    {
        QStringList texts;
        const QAbstractItemModel *model = view(tab)->model();
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->index(row, column).data().toString();
        return texts;
    }

    QString countText(Tab tab) const { return page(tab)->findChild<QLabel *>()->text(); }
};
