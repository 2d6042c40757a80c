#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The program's own data folder ($XDG_DATA_HOME/Tempovik), the one run.sh starts it in. The
// debug log goes there when the working directory does not take it, and so does the result
// sheet of a race the database refuses; the save prompts propose their files there.
QString defaultDataFolder();

// The name a file saved at `now` is proposed under: the date and time "yyyyMMdd_hhmmss", then
// each part that is not empty after a "_", then "." and the extension; without a valid `now`,
// the parts alone. A part cannot leave the folder: characters a file name cannot hold, path
// separators among them, become "_". A name longer than LongestRewritableFileName bytes, which a
// file system or the save's temporary file beside it would not take, has its longest part lose
// its last characters until it fits, so that short parts (a number that tells two files apart)
// stay whole.
QString datedFileName(const QStringList &parts, const QString &extension,
    const QDateTime &now = QDateTime::currentDateTime());
