#pragma once

#include <QString>

// The program's own data folder ($XDG_DATA_HOME/Tempovik), the one run.sh starts it in. The
// debug log goes there when the working directory does not take it, and so does the result
// sheet of a race the database refuses.
QString defaultDataFolder();
