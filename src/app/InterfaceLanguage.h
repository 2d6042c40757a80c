#pragma once

#include <QString>

class QTranslator;

// Makes `language` ("de", "en"; empty keeps the system's) the default locale and loads the
// embedded catalogue for it into the translator, installing it when one loads. Without a
// catalogue the interface stays German, with the German catalogue installed, and for a
// language other than German the log says so. Returns whether the language's own catalogue
// was installed.
bool installInterfaceLanguage(QTranslator &translator, const QString &language);

// Loads Qt's own catalogue (the texts of file dialogs and standard buttons) into the translator
// and installs it, in the interface's language: the locale's when the program's catalogue was
// installed, German otherwise. Returns whether one loaded.
bool installQtLanguage(QTranslator &translator, bool interfaceTranslated);
