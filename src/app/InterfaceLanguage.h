#pragma once

#include <QString>

class QTranslator;

// Makes `language` ("de", "en"; empty keeps the system's) the default locale and loads the
// embedded catalogue for it into the translator, installing it when one loads. Without a
// catalogue the interface stays German, and for a language other than German the log says
// so. Returns whether a catalogue was installed.
bool installInterfaceLanguage(QTranslator &translator, const QString &language);
