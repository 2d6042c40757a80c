#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QWidget;

// What the user is told of a CSV sheet once it is written, alike for the lists and every result
// sheet.
class CSheetMessages
{
    Q_DECLARE_TR_FUNCTIONS(CSheetMessages)

public:
    // Tells that the sheet holds a "?" for each half of a UTF-16 pair in the names, which no
    // encoding holds, naming the first of them; `remedy`, where given, follows as a sentence of
    // its own.
    static void warnNamesNotWrittenWhole(QWidget *parent, const QString &fileName,
        const QStringList &names, const QString &remedy = QString());
};
