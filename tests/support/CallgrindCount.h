#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

// The instructions a callgrind output file counts; 0 when it cannot be read or counts none.
inline double callgrindFileInstructions(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return 0.0;
    const QRegularExpression totals(QStringLiteral("^(?:summary|totals): (\\d+)"),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = totals.match(QString::fromLatin1(file.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() : 0.0;
}

// The instructions this program spends while callgrind collects, counted by running it once
// more under callgrind with the given arguments and collection off at its start: the run
// toggles collection on and off around what it wants counted. 0 when valgrind is missing or
// the run failed. For the benchmarks, whose counts are free of a shared machine's noise.
inline double callgrindInstructions(const QStringList &arguments)
{
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    QTemporaryDir folder;
    if (valgrind.isEmpty() || !folder.isValid())
        return 0.0;
    const QString output = folder.filePath(QStringLiteral("callgrind.out"));
    QProcess run;
    run.setStandardOutputFile(QProcess::nullDevice());
    run.setStandardErrorFile(QProcess::nullDevice());
    run.start(valgrind,
        QStringList { QStringLiteral("--tool=callgrind"), QStringLiteral("--collect-atstart=no"),
            QStringLiteral("--callgrind-out-file=") + output,
            QCoreApplication::applicationFilePath() }
            + arguments);
    if (!run.waitForFinished(-1) || run.exitCode() != 0)
        return 0.0;
    return callgrindFileInstructions(output);
}
