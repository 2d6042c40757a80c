#pragma once

#include <QCoreApplication>
#include <QString>

class QUrl;
class QWidget;

// The help menu's targets: the about box and the user manual beside the program.
class CProgramHelp
{
    Q_DECLARE_TR_FUNCTIONS(CProgramHelp)

public:
    static QString aboutTitle();
    // Version, makers, the manual and the libraries the program is built on, as rich text.
    static QString aboutText();
    // Its links open as openLink does.
    static void showAbout(QWidget *parent);

    // The manual's file name in the working directory, in the user's language.
    static QString manualFileName();
    // Opens the manual with the system's default application. A missing file, or a system
    // without a program for PDF files, is told in a message over `parent` that names the file.
    static void openManual(QWidget *parent);
    // Opens a link of the about box: the manual as openManual does, anything else with the
    // system's application, telling the user when none takes it.
    static void openLink(const QUrl &url, QWidget *parent);

private:
    static QString notOpenedTitle();
};
