#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <optional>

// The program's one SQLite database, "tempovik.db" in the working directory, on Qt's default
// connection. Table classes hold a reference (getInstance / releaseInstance) for as long as they
// exist and run their own queries on the default connection; the first reference opens the file
// (creating, backing up and migrating it as needed), the last one closes it.
class CDatabase
{
    Q_DECLARE_TR_FUNCTIONS(CDatabase)

public:
    // How opening the file went. After a failure the file stays at its last consistent version:
    // untouched when it cannot be opened, written or its version read, when its backup cannot
    // be made or when a newer program wrote it; a failed migration keeps only the steps
    // completed before the failing one, a failed creation leaves no table. Whatever failed,
    // the file is then only read, so nothing is written into a file the program could not
    // make its own.
    enum class Status
    {
        Ready,
        OpenFailed,
        VersionUnreadable,
        BackupFailed,
        MigrationFailed,
        CreationFailed,
        NotWritable,
        NoSpace,
        NewerVersion,
    };

    // Asked before every statement the database runs while it opens, creates or migrates the
    // file, with the statement's number from 1 on; a false answer fails that statement. Lets a
    // test interrupt the creation at any statement; nullptr runs every statement.
    using StatementGate = std::function<bool(int statementNumber)>;
    static void setStatementGate(StatementGate gate);

    static CDatabase *getInstance();
    static void releaseInstance();

    // The copy made before a migration: time stamp first, so backups sort by age.
    static QString backupFileName(const QDateTime &time);

    Status getStatus() const { return status; }
    // The file, with its absolute path.
    QString getFilePath() const;
    // A translated sentence for the user; empty when the database is ready.
    QString getStatusText() const;
    // A random number, never 0, that the file carries in its header ("PRAGMA application_id")
    // from its first opening by this program on, so that what is written of its records can
    // tell whether their ids are this database's: it travels with the file to its copies, and a
    // database begun anew gets another. 0 while a file opened only for reading has none.
    qint32 getIdentity() const { return identity; }

    // The schema version: -2 to 0 for files from before the version number, else their
    // "PRAGMA user_version". *ok is false when the file could not be asked, so that an unreadable
    // file is never taken for an old one.
    qint32 getDatabaseVersion(bool *ok = nullptr) const;
    bool tableExists(const QString &tableName, bool *ok = nullptr) const;

    CDatabase(const CDatabase &) = delete;
    CDatabase &operator=(const CDatabase &) = delete;

private:
    struct IdReference
    {
        QString table;
        QString column;
    };
    // A table rebuilt through "<table>Temp" to put columns in the middle; rows are copied in
    // ascending old id, so their ids count from 1 again and every reference must follow.
    struct TableRebuild
    {
        QString table;
        QStringList columns;
        QStringList copiedFrom;
        QStringList copiedTo;
        QVector<IdReference> references;
    };

    CDatabase();
    ~CDatabase();

    void openDatabase(const QString &fileName);
    bool open();
    // Reopens the file read-only after a failure, or for a file of a newer program.
    void keepReadOnly(Status failure);
    bool makeBackup(const QString &fileName) const;
    // Whether a change could be written (Ready), tried without writing anything into the file;
    // else why not: no permission, or no space left beside the file.
    Status probeWriting(qint32 userVersion);
    bool isUnfinishedCreation(QStringList *tables, bool *ok) const;
    bool setUpNewFile(const QStringList &leftoverTables = {});
    bool giveFreshIdentity();
    // Reads the identity of a file opened for writing, and gives it one where it has none.
    void takeIdentity();
    bool migrateDatabaseToCurrent(int baseVersion);

    bool createCurrentLayout();
    bool createIndexes();
    bool insertDefaultData();
    bool migrateFromVersionMinus2();
    bool migrateFromVersionMinus1();
    bool migrateFromVersion0();
    bool migrateFromVersion1();
    bool migrateFromVersion2();
    bool migrateFromVersion3();

    enum class Creation
    {
        Always,
        OnlyIfMissing
    };

    qint32 getUnnumberedVersion(bool *ok) const;
    bool passesGate() const;
    bool run(QSqlQuery &query, const QString &statement, const QVariantList &values = {}) const;
    bool runStep(const char *stepName, std::optional<qint32> versionAfter,
        const std::function<bool()> &statements);
    // The failure is also given in *error when asked for.
    bool execute(const QString &statement, const QVariantList &values = {},
        QSqlError *error = nullptr) const;
    qint64 queryNumber(const QString &statement, const QVariantList &values, bool *ok) const;
    bool createTable(const QString &table, const QStringList &columns, Creation creation);
    bool addColumns(const QString &table, const QStringList &columns);
    bool createIndex(const QString &index, const QString &table, const QStringList &columns);
    bool setColumn(const QString &table, const QString &column, const QVariant &value);
    bool addColumnsWithValue(
        const QString &table, const QStringList &columns, const QVariant &value);
    bool insertRow(const QString &table, const QVector<QPair<QString, QVariant>> &values);
    bool rebuildTable(const TableRebuild &rebuild);
    bool renumberReferences(const QString &table, const QVector<IdReference> &references);

    QSqlDatabase database;
    QString fileName;
    qint32 currentVersion;
    Status status = Status::Ready;
    qint32 identity = 0;

    static CDatabase *instance;
    static StatementGate statementGate;
    static int statementCount;
    static qint32 referenceCount;
};
