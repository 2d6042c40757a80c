#pragma once

#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

// The table of a QR code sheet; null when the sheet has none.
inline QTextTable *sheetTable(const QTextDocument *document)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (auto *table = qobject_cast<QTextTable *>(QTextCursor(block).currentTable()))
            return table;
    }
    return nullptr;
}

inline QString cellText(QTextTable *table, int row, int column)
{
    const QTextTableCell cell = table->cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    // Unlike a plain-text export, the selection keeps line breaks and non-breaking spaces.
    return cursor.selectedText();
}

// The first caption line of every code on the sheet, in sheet order: the names printed.
inline QStringList sheetNames(const QTextDocument *document)
{
    QStringList names;
    QTextTable *table = sheetTable(document);
    for (int row = 0; table && row < table->rows(); ++row) {
        for (int column = 1; column < table->columns(); column += 2) {
            const QString caption = cellText(table, row, column);
            if (!caption.isEmpty())
                names << caption.section(QChar::LineSeparator, 0, 0);
        }
    }
    return names;
}
