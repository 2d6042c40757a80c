#pragma once

#include <QLocale>
#include <QObject>
#include <QString>

// Speaks one text at a time.
class CSpeechEngine : public QObject
{
    Q_OBJECT

public:
    // Speaks the text in a voice of the locale's language and returns at once; `finished`
    // follows, false when the text could not be spoken (no voice for the language, a failed
    // engine).
    virtual void say(const QLocale &locale, const QString &text) = 0;
    // Cuts off what is spoken; no `finished` follows for it.
    virtual void stop() = 0;

    // The terminal's line where no engine speaks at all, the same wherever that is found, so
    // that the user reads it once.
    static QString noEngineText()
    {
        return tr("Keine Sprachausgabe: Rundenzahlen und Zeiten werden nicht angesagt.");
    }

signals:
    void finished(bool spoken);
};
