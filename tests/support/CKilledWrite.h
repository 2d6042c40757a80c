#pragma once

#include "WholeFile.h"

#include <QFile>
#include <QMetaType>
#include <QProcess>
#include <QString>
#include <QTemporaryFile>

#include <csignal>

// Where a write is killed: at a step, or once the file being written holds `bytes` bytes.
struct KillPoint
{
    WholeFileStep step = WholeFileStep::TemporaryMade;
    qint64 bytes = 0;

    static KillPoint at(WholeFileStep step) { return { step, 0 }; }
    static KillPoint duringBytes(qint64 bytes) { return { WholeFileStep::TemporaryMade, bytes }; }
};
Q_DECLARE_METATYPE(KillPoint)

// A write of a file as the program writes it, killed with SIGKILL on its way, as a crash or a
// power cut ends it: the kill is real, in a program of its own (tempovik_killed_write), which
// inherits this process's environment and so its data folder. A suite that uses it defines
// TEMPOVIK_KILLED_WRITE as that program's path.
class CKilledWrite
{
public:
    enum class Writer
    {
        // writeWholeFile
        WholeFile,
        // writeNewFile
        NewFile,
    };

    // Empty when the write was killed where asked; else what went otherwise. As an ordinary
    // user, the program meets the permission rules (COrdinaryUserRights); `skipped` is set where
    // root cannot be held to them.
    static QString run(Writer writer, const QString &fileName, const QByteArray &bytes,
        KillPoint point, bool asOrdinaryUser = false, bool *skipped = nullptr)
    {
        QTemporaryFile source;
        if (!source.open() || source.write(bytes) != bytes.size() || !source.flush())
            return QStringLiteral("the bytes cannot be handed over");
        QStringList arguments { writer == Writer::NewFile ? "new" : "whole", fileName,
            source.fileName(),
            point.bytes > 0 ? QStringLiteral("bytes:%1").arg(point.bytes)
                            : QStringLiteral("step:%1").arg(int(point.step)) };
        if (asOrdinaryUser)
            arguments << QStringLiteral("ordinary");
        QProcess program;
        program.start(QStringLiteral(TEMPOVIK_KILLED_WRITE), arguments);
        if (!program.waitForFinished(30000)) {
            program.kill();
            program.waitForFinished();
            return QStringLiteral("the write did not end");
        }
        if (program.exitStatus() == QProcess::CrashExit && program.exitCode() == SIGKILL)
            return QString();
        if (skipped)
            *skipped = program.exitStatus() == QProcess::NormalExit && program.exitCode() == 77;
        return QStringLiteral("not killed but ended with %1: %2")
            .arg(program.exitCode())
            .arg(QString::fromLocal8Bit(program.readAllStandardError()));
    }
};
