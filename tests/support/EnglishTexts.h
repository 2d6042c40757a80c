#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

// While it lives, tr() answers from the embedded English catalogue, as for an English user.
// The suite must link the embedded catalogues (tempovik_resources).
class EnglishTexts
{
public:
    EnglishTexts()
    {
        loaded = translator.load(QStringLiteral("Tempovik_en"), QStringLiteral(":/languages/"));
        QCoreApplication::installTranslator(&translator);
    }
    ~EnglishTexts() { QCoreApplication::removeTranslator(&translator); }
    EnglishTexts(const EnglishTexts &) = delete;
    EnglishTexts &operator=(const EnglishTexts &) = delete;

    bool isLoaded() const { return loaded; }

private:
    QTranslator translator;
    bool loaded = false;
};
