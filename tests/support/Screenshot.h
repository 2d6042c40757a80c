#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QString>
#include <QWidget>

// Saves what the widget shows as "screenshots/<name>.png" beside the test executable in the
// build folder, for a person to look at. Returns whether the picture was written.
inline bool saveScreenshot(QWidget &widget, const QString &name)
{
    QDir folder(QCoreApplication::applicationDirPath());
    if (!folder.mkpath(QStringLiteral("screenshots")))
        return false;
    return widget.grab().save(folder.filePath(QStringLiteral("screenshots/%1.png").arg(name)));
}
