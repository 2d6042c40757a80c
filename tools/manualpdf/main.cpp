#include "ManualPdf.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

// Build step: manualpdf MARKDOWN PDF TITLE. Needs a platform for fonts only; the build runs it
// on the offscreen platform.
int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: manualpdf MARKDOWN PDF TITLE\n");
        return 2;
    }
    const QString error = writeManualPdf(arguments.at(1), arguments.at(2), arguments.at(3));
    if (!error.isEmpty()) {
        std::fprintf(stderr, "manualpdf: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
