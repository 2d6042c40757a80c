#pragma once

#include <QColor>
#include <QString>

class QWidget;

// Every file, folder and colour prompt of the program goes through one replaceable object:
// the native dialogs cannot be answered from a test, these prompts can.
class CUiPrompts
{
public:
    virtual ~CUiPrompts() = default;

    // Each returns an empty string (or an invalid colour) when the user cancels.
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter);
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter);
    virtual QString existingDirectory(QWidget *parent, const QString &caption, const QString &dir);
    virtual QColor color(QWidget *parent, const QColor &initial, const QString &title);

    // The prompts in use: the standard dialogs unless others are installed.
    static CUiPrompts &instance();
    // Installs `prompts` (not owned) in place of the standard dialogs; nullptr restores them.
    static void install(CUiPrompts *prompts);
};
