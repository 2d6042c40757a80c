#include "CSoundOutput.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTimer>

// Says lane-display texts aloud through a lane's voice, for a person to listen to on a machine
// with sound; not a test. Usage: speak_labels [language] [text ...], for example
// `speak_labels de 012 B00:05:421`; a text ending in ".wav" is played as a clip first in line.
// Ends after twenty seconds; the first text waits for the speech service to start.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList words = app.arguments().mid(1);
    if (words.isEmpty())
        words = QStringList { QStringLiteral("de"), QStringLiteral("012"),
            QStringLiteral("B00:05:421") };
    QLocale::setDefault(QLocale(words.takeFirst()));

    CSoundOutput output;
    for (const QString &word : qAsConst(words)) {
        if (word.endsWith(QLatin1String(".wav"))) {
            output.setDriveThroughSound(word);
            output.enqueueDriveThroughSound();
        } else {
            output.enqueueText(word);
        }
    }
    output.play();
    QTimer::singleShot(20000, &app, &QCoreApplication::quit);
    return app.exec();
}
