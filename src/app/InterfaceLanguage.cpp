/*
 * Sets the interface language: the default locale, then the program's embedded catalogue and, in a
 * second translator, Qt's own. installQtLanguage takes the first function's result, so Qt's texts
 * follow the same language: the locale's, or German when the program fell back.
 */
#include "InterfaceLanguage.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool installInterfaceLanguage(QTranslator &translator, const QString &language)
{
    if (!language.isEmpty())
        QLocale::setDefault(QLocale(language));
    // A default-constructed QLocale is the default just set, or the system's when language was
    // empty.
    const QLocale locale;
    // Tries ":/languages/" for "Tempovik_" plus each of the locale's UI languages, for example
    // "Tempovik_en.qm" for "en".
    if (!translator.load(locale, QStringLiteral("Tempovik"), QStringLiteral("_"),
            QStringLiteral(":/languages/"))) {
        if (locale.language() != QLocale::German)
            qDebug() << "Couldn't load a language translation for" << locale
                     << ". Application will be started with german user interface";
        // German is the source language, but only its catalogue turns a counted noun singular.
        if (translator.load(QStringLiteral("Tempovik_de"), QStringLiteral(":/languages/")))
            QCoreApplication::installTranslator(&translator);
        return false;
    }
    qDebug().noquote() << "Interface languages:" << locale.uiLanguages().join(QStringLiteral(", "));
    QCoreApplication::installTranslator(&translator);
    return true;
}

bool installQtLanguage(QTranslator &translator, bool interfaceTranslated)
{
    const QLocale locale = interfaceTranslated ? QLocale() : QLocale(QLocale::German);
    if (!translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::location(QLibraryInfo::TranslationsPath))) {
        qDebug() << "Couldn't load Qt's translation for" << locale;
        return false;
    }
    QCoreApplication::installTranslator(&translator);
    return true;
}
