#pragma once

#include <QMap>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// A database file seen through a connection of its own, apart from the program's default one:
// it builds files in the layout of every older schema version with a set of sample rows, and
// reads back what the program made of a file.
//
// The sample rows have gaps in their ids, and some rows refer to rows that no longer exist, so
// that renumbering shows: raceways 1 "Gamma", 4 "Alpha", 7 "Beta"; lanes of raceways 1, 4, 4, 7
// and of the deleted raceway 5; cars 2 "Porsche" and 5 "Ferrari"; participants driving cars 5, 2
// and the deleted car 3; fastest laps on raceways 7, 4 and 5.
class CDatabaseFixture
{
public:
    explicit CDatabaseFixture(const QString &fileName);
    ~CDatabaseFixture();
    CDatabaseFixture(const CDatabaseFixture &) = delete;
    CDatabaseFixture &operator=(const CDatabaseFixture &) = delete;

    // Every table of a schema version (-2 to 4) with its columns as "name TYPE", id first.
    static QMap<QString, QStringList> layout(int version);
    // The indexes of a schema version, "table(column, ...)", sorted.
    static QStringList indexes(int version);
    // One line per table, "name(column TYPE, ...)", sorted by name: compared with describeFile()
    // it shows a missing, extra or different table at a glance.
    static QStringList describe(const QMap<QString, QStringList> &layout);

    // Creates the tables of that version, its version number and the sample rows.
    bool create(int version);
    bool execute(const QString &statement);

    // "name TYPE" of every column, in order.
    QStringList columns(const QString &table);
    // The tables of the file as describe() writes them, leaving out SQLite's own sequence table.
    QStringList describeFile();
    // The indexes of the file as indexes() writes them, leaving out those SQLite makes itself.
    QStringList describeIndexes();
    int userVersion();
    // Each row of the result as its values joined with "|", NULL written as "NULL".
    QStringList rows(const QString &statement);

private:
    bool insert(const QString &table, int version, const QVector<QPair<QString, QVariant>> &values);

    QString connectionName;
};
