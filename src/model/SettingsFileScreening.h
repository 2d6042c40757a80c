#pragma once

#include <QByteArray>

// A settings file in INI form may hold values that the settings store decodes as serialized
// data ("@Variant(...)", "@DateTime(...)"). Such a payload can announce a list of billions of
// entries, for which the store reserves memory before it finds the data missing, and a crafted
// file ends the program that way. A race settings file holds only times as serialized values,
// so a file is screened before the store reads it.
namespace SettingsFileScreening {

// True when every serialized value in the file is a time, as the settings store writes one.
// Errs on the side of refusing: a payload hidden behind escapes or quotes, which the store
// never writes, counts as foreign.
bool holdsOnlyTimePayloads(const QByteArray &iniText);

} // namespace SettingsFileScreening
