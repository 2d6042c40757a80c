#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QString>

class QWidget;

// Every file, folder and colour prompt of the program goes through one replaceable object:
// the native dialogs cannot be answered from a test, these prompts can.
class CUiPrompts
{
    Q_DECLARE_TR_FUNCTIONS(CUiPrompts)

public:
    virtual ~CUiPrompts() = default;

    // Each returns an empty string (or an invalid colour) when the user cancels.
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter);
    // `selectedFilter` holds the filter chosen first and is given the one the user chose.
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter, QString *selectedFilter);
    virtual QString existingDirectory(QWidget *parent, const QString &caption, const QString &dir);
    virtual QColor color(QWidget *parent, const QColor &initial, const QString &title);

    // The save prompt of every dialog: proposes `proposedName` in the program's data folder,
    // and gives a name typed without an extension the one of the filter chosen, asking before
    // that replaces a file (the file dialog asked for the name as typed). Empty when the user
    // cancels or keeps the file.
    static QString askSaveFileName(QWidget *parent, const QString &caption,
        const QString &proposedName, const QString &filters);

    // The prompts in use: the standard dialogs unless others are installed.
    static CUiPrompts &instance();
    // Installs `prompts` (not owned) in place of the standard dialogs; nullptr restores them.
    static void install(CUiPrompts *prompts);
};
