/*
 * Switches DTR and, on failure, logs the caller's name and the port's error, then clears that
 * error.
 */
#include "DataTerminalReady.h"

#include <QDebug>
#include <QSerialPort>

bool switchDataTerminalReady(QSerialPort &port, bool on, const char *where)
{
    if (port.setDataTerminalReady(on))
        return true;
    qDebug() << qUtf8Printable(QStringLiteral("%1: DTR cannot be set on").arg(QLatin1String(where)))
             << port.portName() << ":" << port.errorString();
    port.clearError();
    return false;
}
