#pragma once

#include <QLocale>
#include <QObject>
#include <QString>

// Speaks one text at a time.
class CSpeechEngine : public QObject
{
    Q_OBJECT

public:
    // Picks a voice for the locale's language; false when there is none or the engine failed.
    virtual bool setLanguage(const QLocale &locale) = 0;
    // Returns at once; `finished` follows when the text has been spoken or the engine failed.
    virtual void say(const QString &text) = 0;
    // Cuts off what is spoken; no `finished` follows.
    virtual void stop() = 0;

signals:
    void finished();
};
