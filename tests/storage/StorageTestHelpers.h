#pragma once

#include "CDatabase.h"
#include "CDatabaseFixture.h"
#include "CDriverList.h"
#include "ListImport.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaType>
#include <QStringList>
#include <QTest>
#include <QVector>

// Refusals as cells of the import tests' tables.
Q_DECLARE_METATYPE(ListImport::Refusal)

// The lines or entries an import refused, whatever refused them.
inline QVector<int> refusedRecords(const ListImport &import)
{
    QVector<int> records;
    for (const ListImport::Refusal &refusal : import.refused)
        records << refusal.record;
    return records;
}

// Holds one database reference for a test and gives it back however the test ends, so a failed
// check never leaves the file of one test open for the next.
class CDatabaseReference
{
public:
    CDatabaseReference() : database(CDatabase::getInstance()) { }
    ~CDatabaseReference() { CDatabase::releaseInstance(); }
    CDatabaseReference(const CDatabaseReference &) = delete;
    CDatabaseReference &operator=(const CDatabaseReference &) = delete;

    CDatabase *operator->() const { return database; }

private:
    CDatabase *database;
};

inline QByteArray fileBytes(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFile(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The bytes, then a hole up to the size: a large file without writing its data.
inline bool writeSparseFile(const QString &fileName, const QByteArray &bytes, qint64 size)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
        && file.resize(size);
}

// Backup names, files or not, in the working directory.
inline QStringList backupsInWorkingDirectory()
{
    return QDir::current().entryList({ QStringLiteral("*tempovik_backup_.db") },
        QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
}

// The backup names of every second from now on for a minute: whichever second the program copies
// in, its backup name is among them.
inline QStringList backupNamesOfTheComingMinute()
{
    const QDateTime now = QDateTime::currentDateTime();
    QStringList names;
    for (int second = 0; second < 60; ++second)
        names << CDatabase::backupFileName(now.addSecs(second));
    return names;
}

// A row of the test's table for each encoding a CSV list comes in, in the column "encoding": as
// the program writes it, and as spreadsheet programs and editors save it.
inline void addCsvListEncodingRows()
{
    QTest::addColumn<QString>("encoding");
    for (const char *encoding : { "ISO 8859-1", "UTF-8", "UTF-8 with a byte-order mark" })
        QTest::newRow(encoding) << QString::fromLatin1(encoding);
}

// The text in one of the encodings of addCsvListEncodingRows.
inline QByteArray encodedList(const QString &text, const QString &encoding)
{
    if (encoding == QStringLiteral("ISO 8859-1"))
        return text.toLatin1();
    const QByteArray utf8 = text.toUtf8();
    return encoding == QStringLiteral("UTF-8") ? utf8 : QByteArray("\xef\xbb\xbf") + utf8;
}

// What a status text tells the user: "file" when it names the database by its full path, then
// each remedy it names ("permission", "space", "newer version", "not a database"), found by
// words that only that remedy's sentence holds.
inline QStringList statusTextParts(const QString &text)
{
    QStringList parts;
    if (text.contains(QFileInfo(QStringLiteral("tempovik.db")).absoluteFilePath()))
        parts << QStringLiteral("file");
    const char *const remedies[][2] = { { "permission", "zum Schreiben frei" },
        { "space", "für freien Platz" },
        { "newer version", "Bitte verwenden Sie die neuere Version" },
        { "not a database", "keine Datenbank dieses Programms" } };
    for (const auto &remedy : remedies) {
        if (text.contains(QString::fromUtf8(remedy[1])))
            parts << QString::fromLatin1(remedy[0]);
    }
    return parts;
}

// The ids of the default car and of the rows storeSampleDriversAndCar adds.
enum StoredSampleId : int
{
    DefaultCar = 1,
    Ferrari = 2,
    Anna = 2,
    Bernd = 3
};

// Behind the default rows of a new database: the drivers 2 "Anna" and 3 "Bernd" and the car
// 2 "Ferrari", for suites whose stored records refer to drivers and cars by id.
inline bool storeSampleDriversAndCar()
{
    CDriverList drivers;
    for (const char *name : { "Anna", "Bernd" }) {
        CDriver driver;
        driver.setName(QString::fromLatin1(name));
        if (drivers.addDriver(driver) == CDriver::NotStoredId)
            return false;
    }
    CDatabaseFixture file(QStringLiteral("tempovik.db"));
    return file.execute(QStringLiteral("INSERT INTO cars (name) VALUES ('Ferrari')"));
}

// Each row of a model as its shown texts joined with "|".
inline QStringList modelRows(const QAbstractItemModel &model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.index(row, column).data().toString();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

inline QStringList modelHeaders(const QAbstractItemModel &model)
{
    QStringList headers;
    for (int column = 0; column < model.columnCount(); ++column)
        headers << model.headerData(column, Qt::Horizontal).toString();
    return headers;
}
