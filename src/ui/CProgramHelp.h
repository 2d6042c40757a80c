#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

// The help menu's targets: the about box and the user manual beside the program.
class CProgramHelp
{
    Q_DECLARE_TR_FUNCTIONS(CProgramHelp)

public:
    static QString aboutTitle();
    // Version, makers, the manual and the libraries the program is built on, as rich text.
    static QString aboutText();
    static void showAbout(QWidget *parent);

    // The manual's file name in the working directory, in the user's language.
    static QString manualFileName();
    // Opens the manual with the system's default application; a missing file or application
    // is only logged.
    static void openManual();
};
