#pragma once

#include <QLoggingCategory>

// Warnings for whoever reads the debug log (--log, --debug) rather than for the user at the
// terminal: a slip inside the program, or the details of a failure the user is already shown
// in a window or on the race screen's information line. Without --debug the terminal leaves
// them out; the log keeps them with the class and function they come from.
Q_DECLARE_LOGGING_CATEGORY(detailLog)
