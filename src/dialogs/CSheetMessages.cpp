#include "CSheetMessages.h"

#include "ElidedNames.h"
#include "WholeFile.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>

void CSheetMessages::warnNotWritten(
    QWidget *parent, const QString &fileName, const FileWriteFailure &failure, const QString &title)
{
    QMessageBox::warning(parent, title.isEmpty() ? tr("Datei nicht geschrieben") : title,
        tr("Die Datei %1 konnte nicht geschrieben werden: %2.")
            .arg(QDir::toNativeSeparators(fileName), failure.cause()),
        QMessageBox::Ok);
}

void CSheetMessages::warnNamesNotWrittenWhole(
    QWidget *parent, const QString &fileName, const QStringList &names, const QString &remedy)
{
    // A list of every name, or a long name, could push the box and its button off the screen.
    constexpr int ShownNames = 10;
    const QFontMetrics metrics = parent ? parent->fontMetrics() : QApplication::fontMetrics();
    QStringList cut;
    for (const QString &name : names.mid(0, ShownNames))
        cut << ElidedNames::cutToWidest(name, metrics);
    QString shown = cut.join(QStringLiteral(", "));
    // Filled in one pass: a later arg() would take a "%1" in a name for its own placeholder.
    if (names.size() > ShownNames)
        shown = tr("%1 und %2 weiteren").arg(shown, QString::number(names.size() - ShownNames));
    QString text = tr("Die Datei %1 wurde geschrieben, doch bei %2 steht darin ein „?“ für jedes "
                      "unvollständige Zeichen (eine Hälfte eines UTF-16-Paars), das keine "
                      "Kodierung aufnimmt.")
                       .arg(QDir::toNativeSeparators(fileName), shown);
    if (!remedy.isEmpty())
        text += QLatin1Char(' ') + remedy;
    QMessageBox::warning(parent, tr("Nicht jedes Zeichen exportiert"), text, QMessageBox::Ok);
}
