#pragma once

#include <QString>

// The program's own data folder ($XDG_DATA_HOME/Tempovik), the one run.sh starts it in: where
// the debug log and a result sheet go when the working directory does not take them.
QString defaultDataFolder();
