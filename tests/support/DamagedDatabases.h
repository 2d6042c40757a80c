#pragma once

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <unistd.h>

// Database files the program must not trust, written as "tempovik.db" into the working
// directory (a CTestScope's folder). Suites that use it link Qt5::Sql.
namespace DamagedDatabases {

enum Kind
{
    NotSqlite,
    Truncated,
    ZeroLength,
    ReadOnlyFile,
    ReadOnlyFolder,
    NewerVersion,
    PartialSchema,
    Folder,
};

inline const QString fileName = QStringLiteral("tempovik.db");

// Runs the statements on a connection of its own to the file.
inline bool execute(const QStringList &statements)
{
    const QString connection = QStringLiteral("damagedDatabase");
    bool done = true;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(fileName);
        done = database.open();
        QSqlQuery query(database);
        for (const QString &statement : statements)
            done = done && query.exec(statement);
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return done;
}

// A database of many pages at the current version, with the tables of raceways and drivers.
inline bool writeDatabaseOfManyPages()
{
    QStringList statements { QStringLiteral("CREATE TABLE raceways (id INTEGER PRIMARY KEY, "
                                            "name VARCHAR(255))"),
        QStringLiteral("CREATE TABLE driver (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "name VARCHAR(255))"),
        QStringLiteral("CREATE TABLE laps (id INTEGER PRIMARY KEY, time INTEGER, padding BLOB)"),
        QStringLiteral("PRAGMA user_version = 4") };
    for (int lap = 0; lap < 200; ++lap)
        statements << QStringLiteral("INSERT INTO laps (time, padding) VALUES (%1, "
                                     "zeroblob(1000))")
                          .arg(5000 + lap);
    return execute(statements);
}

// Root writes into files and folders without write permission; the immutable flag stops root
// as well. False where neither works: the test cannot be made.
inline bool makeReadOnly(const QString &path)
{
    if (geteuid() == 0)
        return QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("+i"), path }) == 0;
    const QFile::Permissions readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const QFile::Permissions enterable = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    return QFile::setPermissions(path, QFileInfo(path).isDir() ? readable | enterable : readable);
}

// Lets the scope remove the file or folder again.
inline void makeWritable(const QString &path)
{
    if (!QFileInfo::exists(path))
        return;
    if (geteuid() == 0)
        QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("-i"), path });
    QFile::setPermissions(path,
        QFile::permissions(path) | QFile::WriteOwner | QFile::ReadOwner
            | (QFileInfo(path).isDir() ? QFile::ExeOwner : QFile::Permissions()));
}

// False when the file cannot be made here (only a read-only file or folder, when neither
// permissions nor the immutable flag hold the test's user back).
inline bool make(Kind kind)
{
    switch (kind) {
    case NotSqlite: {
        QFile file(fileName);
        const QByteArray text = QByteArray("Fahrer;Runde;Zeit\n").repeated(300);
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    }
    case Truncated:
        return writeDatabaseOfManyPages() && QFile::resize(fileName, QFile(fileName).size() / 2);
    case ZeroLength:
        return QFile(fileName).open(QIODevice::WriteOnly);
    case ReadOnlyFile:
        return writeDatabaseOfManyPages() && makeReadOnly(fileName);
    case ReadOnlyFolder:
        // The journal of every change goes beside the file.
        return writeDatabaseOfManyPages() && makeReadOnly(QDir::currentPath());
    case NewerVersion:
        return writeDatabaseOfManyPages() && execute({ QStringLiteral("PRAGMA user_version = 7") });
    case Folder:
        // SQLite opens no folder, neither to write nor to read.
        return QDir::current().mkdir(fileName);
    case PartialSchema:
        // What a first start cut short after its third table left behind.
        return execute({ QStringLiteral("CREATE TABLE raceways (id INTEGER PRIMARY KEY "
                                        "AUTOINCREMENT, name VARCHAR(255), scale INTEGER, "
                                        "noOfTracks INTEGER, portOpenState INTEGER, "
                                        "chaosButtonState INTEGER, chaosButtonAvailable BOOLEAN, "
                                        "chaosPhaseOutputAvailable BOOLEAN, "
                                        "pwrOffFeatureAvailable BOOLEAN, "
                                        "externalLightsAvailable BOOLEAN, ioSettings Text, "
                                        "currentRw VARCHAR(255))"),
            QStringLiteral("CREATE TABLE tracks (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                           "racewayId INTEGER, noOfTrack INTEGER, length INTEGER, "
                           "portClosedState INTEGER)"),
            QStringLiteral("CREATE TABLE cars (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                           "name VARCHAR(255), type VARCHAR(255), class INTEGER, scale INTEGER, "
                           "chassis VARCHAR(255), comment VARCHAR(255))") });
    }
    return false;
}

} // namespace DamagedDatabases
