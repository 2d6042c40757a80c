#pragma once

#include "CRaceway.h"

#include <QByteArray>
#include <QModelIndex>
#include <QObject>
#include <QSqlQueryModel>
#include <QString>

struct FileWriteFailure;

class CDatabase;
class CNameOrderedTableModel;
struct ListImport;

// The stored raceways, table "raceways", with one row of "tracks" per lane. Rows count the
// raceways in name order (equal names by id), as both list models show them. One raceway is
// marked current; every constructed list guarantees that at least one raceway exists and that
// one is marked.
class CRacewayList : public QObject
{
    Q_OBJECT

public:
    explicit CRacewayList(QObject *parent = nullptr);
    ~CRacewayList() override;

    static int getRacewayCount();
    // 0 when the row holds no raceway.
    int getRacewayIdOfRow(int row);
    // 0 when no raceway has the id.
    static int getRowOfRacewayId(int id);
    // The ids of the raceways stored under that very name.
    static QList<int> getIdsOfRacewaysNamed(const QString &name);

    void setCurrentRaceway(int row);
    int getCurrentRacewayRow();
    void ensureCurrentRaceway();
    void ensureDefaultRaceway();

    // A raceway that is not stored reads with id 0, empty fields and no lanes.
    CRaceway getRaceway(int id);
    CRaceway getRacewayOfRow(int row);
    CRaceway getRacewayOfIndex(const QModelIndex &index);
    CRaceway getCurrentRaceway();

    // Stores the raceway with its lanes, or nothing at all: false when it could not be stored.
    // The ids of the raceway and its lanes are not used, and it does not become current.
    bool storeRaceway(const CRaceway &raceway);
    // The row decides which raceway changes; lanes are matched by their number, so the lanes
    // that stay keep their ids.
    void updateRaceway(const QModelIndex &index, const CRaceway &raceway);
    void deleteRaceway(const QModelIndex &index);
    void deleteAllRaceways();

    // Both load the one query model the list owns: a view shows whichever was loaded last.
    QSqlQueryModel *setupShortModel();
    QSqlQueryModel *setupFullModel();

    // The number of raceways stored, or -1 for a file that cannot be read, is larger than any
    // list or is no raceway list. A raceway whose name, lanes, scale, lap-time limits or sectors
    // the raceway set-up would not take is refused.
    int importRacewayListJson(const QString &fileName, ListImport *import = nullptr);
    // False, and logged, when the file cannot be written; the failure goes to `failure` where
    // given.
    bool exportRacewayListJson(const QString &fileName, FileWriteFailure *failure = nullptr);

    // The "ioSettings" column: the interface configuration in base64, closed by "|end_stream|".
    static QString encodeIoSettings(const QByteArray &ioSettings);
    static QByteArray decodeIoSettings(const QString &column);

private:
    static qint32 getCurrentRacewayId();

    CDatabase *database;
    QSqlQueryModel *queryModel;
    CNameOrderedTableModel *tableModel;
};
