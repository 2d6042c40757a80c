#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QWidget;
struct FileWriteFailure;

// What the user is told of a sheet or list the program writes, alike for the lists, the QR code
// sheets and every result sheet.
class CSheetMessages
{
    Q_DECLARE_TR_FUNCTIONS(CSheetMessages)

public:
    // Tells that the file was not written, and why, in a box of the title, or else titled so.
    static void warnNotWritten(QWidget *parent, const QString &fileName,
        const FileWriteFailure &failure, const QString &title = QString());
    // Tells that the sheet holds a "?" for each half of a UTF-16 pair in the names, which no
    // encoding holds, naming the first of them; `remedy`, where given, follows as a sentence of
    // its own.
    static void warnNamesNotWrittenWhole(QWidget *parent, const QString &fileName,
        const QStringList &names, const QString &remedy = QString());
};
