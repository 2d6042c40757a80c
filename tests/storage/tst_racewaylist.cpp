/*
 * Tests CRacewayList against the SQLite file "tempovik.db", which holds a raceways table and a
 * tracks table of lanes linked by racewayId. Each test builds raceways with sampleRaceway, stores,
 * updates, deletes or imports them through a list, and then checks three things: what the list
 * reads back, what its query models show, and the raw rows read through CDatabaseFixture. Lists
 * are ordered by name and then by id, and a "x" in the currentRw column marks the current raceway.
 * Several lists may be open on the same file and see one marker. JSON export and import, the
 * ioSettings column encoding, and the import's refusals, size limit and cancelling are checked
 * here as well.
 */
#include "CDatabaseFixture.h"
#include "CRacewayList.h"
#include "CTestScope.h"
#include "RacewayBounds.h"
#include "StorageTestHelpers.h"
#include "TestRegistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

namespace {

// A raceway with every stored field away from its default; its lanes carry the raceway's idle
// pattern, as lanes read from the table do.
CRaceway sampleRaceway(const QString &name, int laneCount)
{
    // Made with no lanes, so the loop below sets exactly laneCount lanes.
    CRaceway raceway(0);
    raceway.setName(name);
    raceway.setScale(32);
    raceway.setOpenMask(0xFFF0);
    raceway.setChaosButtonMask(0x8001);
    raceway.setChaosButtonAvailable(true);
    raceway.setChaosPhaseOutputAvailable(true);
    raceway.setRaceEndOutputAvailable(true);
    raceway.setPwrOffFeatureAvailable(true);
    raceway.setExternalLightsAvailable(true);
    raceway.setInvertRedLights(true);
    raceway.setStartAndEndSensorSeparate(true);
    raceway.setRacewayFuelMode(4);
    raceway.setNumberOfSectors(3);
    // These bytes are stored base64-encoded; the stored row checked below holds
    // "AAAABQn/AA==|end_stream|".
    raceway.setIoSettings(QByteArray::fromHex("0000000509ff00"));
    raceway.setMinLapTime(1500);
    raceway.setMaxLapTime(60000);
    for (int lane = 0; lane < laneCount; ++lane) {
        CTrack track;
        // Each lane's values are offset by its index, so a lane read back in the wrong order or
        // from the wrong raceway fails the comparison.
        track.setLength(1200 + lane);
        track.setOpenMask(0xFFF0);
        track.setTrackMask(0x100 + lane);
        track.setFuelSensorMask(0x200 + lane);
        track.setFuelFinishedSensorMask(0x300 + lane);
        track.setSector2BeginSensorMask(0x400 + lane);
        track.setSector3BeginSensorMask(0x500 + lane);
        track.setEndSensorMask(0x600 + lane);
        raceway.addTrack(track);
    }
    return raceway;
}

// What a list reads back for a stored raceway: its row's id and the ids of its lane rows.
CRaceway asStored(CRaceway raceway, qint32 id)
{
    // Stored lanes get ids from the tracks table, so the expected copy reads them in lane order;
    // if fewer rows exist than lanes, the remaining lanes keep their ids.
    raceway.setId(id);
    CDatabaseFixture file("tempovik.db");
    const QStringList laneIds = file.rows(
        QString("SELECT id FROM tracks WHERE racewayId = %1 ORDER BY noOfTrack").arg(id));
    for (int lane = 0; lane < raceway.getNumberOfTracks() && lane < laneIds.size(); ++lane)
        raceway.getTrack(lane).setId(laneIds[lane].toInt());
    return raceway;
}

CRaceway withoutIds(CRaceway raceway)
{
    // Id 0 for the raceway and -1 for lanes, so two raceways stored separately compare by content
    // alone.
    raceway.setId(0);
    for (int lane = 0; lane < raceway.getNumberOfTracks(); ++lane)
        raceway.getTrack(lane).setId(-1);
    return raceway;
}

QStringList racewayNames(CRacewayList &raceways)
{
    // Column 1 of the short model is the name; the rows come in the list's order.
    QSqlQueryModel *shown = raceways.setupShortModel();
    QStringList names;
    for (int row = 0; row < shown->rowCount(); ++row)
        names << shown->index(row, 1).data().toString();
    return names;
}

QModelIndex rowIndex(CRacewayList &raceways, int row)
{
    // Goes through the short model, so row numbers follow the list's order by name and id.
    return raceways.setupShortModel()->index(row, 0);
}

// The marker column of every raceway, in id order.
QStringList markers()
{
    CDatabaseFixture file("tempovik.db");
    // Rows read "name:x" for the marked raceway and "name:" otherwise, in id order rather than
    // list order.
    return file.rows("SELECT name || ':' || currentRw FROM raceways ORDER BY id");
}

} // namespace

// The raceway and lane tables: storing, reading, updating and deleting raceways with their
// lanes, the current-raceway marker, the I/O settings column and the raceway list file.
class TestRacewayList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newDatabaseMakesItsDefaultRacewayCurrent();
    void emptyTableGetsADefaultRaceway();
    void storesAndReadsARacewayWithItsLanes();
    void missingRacewayReadsEmpty();
    void ioSettingsColumnEncoding_data();
    void ioSettingsColumnEncoding();
    void updateAddsOrRemovesLanesByNumber_data();
    void updateAddsOrRemovesLanesByNumber();
    void onlyTheMarkerChoosesTheCurrentRaceway();
    void deletingRacewaysKeepsOneCurrent();
    void equalNamesKeepTheirOwnLanesAndOneOrder();
    void readsEveryRowOfALongList();
    void modelsShowTheStoredColumns();
    void failedStoreLeavesNothingBehind_data();
    void failedStoreLeavesNothingBehind();
    void jsonExportThenImportStoresEveryRacewayAgain();
    void jsonImportTakesOnlyARacewayList_data();
    void jsonImportTakesOnlyARacewayList();
    void jsonImportRefusesRacewaysTheSetUpRefuses_data();
    void jsonImportRefusesRacewaysTheSetUpRefuses();
    void jsonImportRefusesAFileLargerThanAnyListAndStopsWhole();
    void exportReportsAFileItCannotWrite();

private:
    CTestScope *scope = nullptr;
};

void TestRacewayList::init()
{
    scope = new CTestScope;
}

void TestRacewayList::cleanup()
{
    delete scope;
    scope = nullptr;
}

void TestRacewayList::newDatabaseMakesItsDefaultRacewayCurrent()
{
    // Making the first list creates the file, with one raceway named "DEFAULT" that is already
    // marked.
    CRacewayList raceways;
    QCOMPARE(markers(), QStringList { "DEFAULT:x" });
    QCOMPARE(raceways.getCurrentRacewayRow(), 0);
    CRaceway current = raceways.getCurrentRaceway();
    QCOMPARE(current.getId(), 1);
    QCOMPARE(current.getName(), QString("DEFAULT"));
    QCOMPARE(current.getMinLapTime(), 200);
    QCOMPARE(current.getMaxLapTime(), 0);
    // Compared as stored bytes only; the value is the new file's default.
    QCOMPARE(current.getIoSettings(), QByteArray::fromHex("4deb2d"));
    QCOMPARE(current.getNumberOfTracks(), 2);
    QCOMPARE(current.getTrack(0).getId(), 1);
    QCOMPARE(current.getTrack(0).getTrackMask(), 255);
    QCOMPARE(current.getTrack(0).getOpenMask(), 127);
    QCOMPARE(current.getTrack(1).getTrackMask(), 63);
    QCOMPARE(current.getTrack(1).getEndSensorMask(), 255);
}

void TestRacewayList::emptyTableGetsADefaultRaceway()
{
    {
        // The first list creates the tables and the DEFAULT raceway; both tables are then emptied
        // so the next lists open an empty file.
        CRacewayList created;
        QSqlQuery clear;
        QVERIFY(clear.exec("DELETE FROM raceways"));
        QVERIFY(clear.exec("DELETE FROM tracks"));
    }
    // Two lists open the empty table, yet only one default raceway exists afterwards, named
    // "Default" and equal to a default-constructed CRaceway apart from ids.
    CRacewayList first;
    CRacewayList second;
    QCOMPARE(CRacewayList::getRacewayCount(), 1);
    QCOMPARE(markers(), QStringList { "Default:x" });
    const CRaceway standard = second.getCurrentRaceway();
    QCOMPARE(withoutIds(standard), withoutIds(CRaceway()));
}

void TestRacewayList::storesAndReadsARacewayWithItsLanes()
{
    CRacewayList raceways;
    // The apostrophes check that names reach SQL as values, not as text spliced into the
    // statement.
    const CRaceway ring = sampleRaceway("O'Brien's Ring", 3);
    QVERIFY(raceways.storeRaceway(ring));
    QCOMPARE(CRacewayList::getRacewayCount(), 2);
    // "DEFAULT" sorts before "O'Brien's Ring", so the new raceway, id 2, is at row 1.
    QCOMPARE(raceways.getRacewayIdOfRow(1), 2);
    QCOMPARE(CRacewayList::getRowOfRacewayId(2), 1);
    CRaceway stored = raceways.getRaceway(2);
    QCOMPARE(stored, asStored(ring, 2));
    // The default raceway's lanes are 1 and 2, so the three new lanes are 3 to 5.
    QCOMPARE(stored.getTrack(2).getId(), 5);
    QCOMPARE(raceways.getRacewayOfIndex(rowIndex(raceways, 1)), stored);
    QCOMPARE(markers(), (QStringList { "DEFAULT:x", "O'Brien's Ring:" }));

    CDatabaseFixture file("tempovik.db");
    // 65520 and 32769 are the masks 0xFFF0 and 0x8001, flags are stored as 1, and ioSettings is
    // base64 followed by "|end_stream|".
    QCOMPARE(file.rows("SELECT * FROM raceways WHERE id = 2"),
        QStringList { "2|O'Brien's Ring|32|3|65520|32769|1|1|1|1|1|4|3|AAAABQn/AA==|end_stream||"
                      "|1500|1|1|60000" });
    QCOMPARE(file.rows("SELECT * FROM tracks WHERE racewayId = 2"),
        (QStringList { "3|2|1|1200|256|512|768|1024|1280|1536",
            "4|2|2|1201|257|513|769|1025|1281|1537", "5|2|3|1202|258|514|770|1026|1282|1538" }));
}

void TestRacewayList::missingRacewayReadsEmpty()
{
    CRacewayList raceways;
    // Lanes of raceways deleted long ago: a migration points them at id 0.
    QSqlQuery orphans;
    // The orphan lane of id 99 must not be read as a raceway, since no raceway row has that id.
    QVERIFY(orphans.exec("INSERT INTO tracks (racewayId, noOfTrack) VALUES (0, 1), (99, 1)"));
    const CRaceway missing = raceways.getRaceway(99);
    QCOMPARE(missing.getId(), 0);
    QVERIFY(missing.getName().isEmpty());
    QCOMPARE(missing.getScale(), 0);
    QCOMPARE(missing.getOpenMask(), quint16(0));
    QCOMPARE(missing.getNumberOfSectors(), 0);
    QVERIFY(missing.getIoSettings().isEmpty());
    QCOMPARE(missing.getNumberOfTracks(), 0);
    // Row 1 does not exist, as only DEFAULT is stored, so it reads the same empty raceway; a row
    // of -1 gives id 0, and a missing id gives row 0.
    QCOMPARE(raceways.getRacewayOfRow(1), missing);
    QCOMPARE(raceways.getRacewayIdOfRow(-1), 0);
    QCOMPARE(CRacewayList::getRowOfRacewayId(99), 0);
}

void TestRacewayList::ioSettingsColumnEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("writtenSo");

    // writtenSo marks columns that encodeIoSettings produces; the others are columns found in
    // files, which must still decode to the given bytes.
    QTest::newRow("empty") << QByteArray() << "|end_stream|" << true;
    QTest::newRow("one byte padded") << QByteArray::fromHex("ff") << "/w==|end_stream|" << true;
    QTest::newRow("interface type 5")
        << QByteArray::fromHex("0000000509ff00") << "AAAABQn/AA==|end_stream|" << true;
    QTest::newRow("default raceway of a new file")
        << QByteArray::fromHex("4deb2d") << "Test" << false;
    QTest::newRow("text after the marker")
        << QByteArray::fromHex("ff") << "/w==|end_stream|x|y" << false;
    // Characters outside the base64 alphabet are skipped, so this decodes to the same bytes as
    // "Test".
    QTest::newRow("characters outside base64")
        << QByteArray::fromHex("4deb2d") << "T*e s\nt|" << false;
    QTest::newRow("NULL column") << QByteArray() << QString() << false;
}

void TestRacewayList::ioSettingsColumnEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, column);
    QFETCH(bool, writtenSo);
    // Every row decodes; only rows written that way must also encode back to the same column.
    QCOMPARE(CRacewayList::decodeIoSettings(column), bytes);
    if (writtenSo)
        QCOMPARE(CRacewayList::encodeIoSettings(bytes), column);

    CRacewayList raceways;
    QSqlQuery write;
    // The column text is written raw into the default raceway. Reading and then updating it must
    // keep the same bytes, whatever form the column had.
    QVERIFY(write.prepare("UPDATE raceways SET ioSettings = ? WHERE id = 1"));
    write.addBindValue(column);
    QVERIFY(write.exec());
    CRaceway raceway = raceways.getRaceway(1);
    QCOMPARE(raceway.getIoSettings(), bytes);
    raceways.updateRaceway(rowIndex(raceways, 0), raceway);
    QCOMPARE(raceways.getRaceway(1).getIoSettings(), bytes);
}

void TestRacewayList::updateAddsOrRemovesLanesByNumber_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("four to two") << 4 << 2;
    QTest::newRow("two to four") << 2 << 4;
    QTest::newRow("three to three") << 3 << 3;
    QTest::newRow("two to none") << 2 << 0;
}

void TestRacewayList::updateAddsOrRemovesLanesByNumber()
{
    QFETCH(int, before);
    QFETCH(int, after);
    CRacewayList raceways;
    // Stored as id 2. "Alpha" sorts before "DEFAULT", so row 0 is this raceway, and it is made
    // current.
    QVERIFY(raceways.storeRaceway(sampleRaceway("Alpha", before)));
    raceways.setCurrentRaceway(0);
    CRaceway stored = raceways.getRaceway(2);

    CRaceway changed = sampleRaceway("Alpha Nord", after);
    changed.setScale(43);
    changed.setOpenMask(0x00FF);
    changed.setIoSettings(QByteArray());
    // After the lanes are made by sampleRaceway, masks are changed, so the update must rewrite the
    // values of existing lane rows, not just add or remove rows.
    for (int lane = 0; lane < after; ++lane) {
        changed.getTrack(lane).setTrackMask(0x700 + lane);
        changed.getTrack(lane).setOpenMask(0x00FF);
    }
    raceways.updateRaceway(rowIndex(raceways, 0), changed);

    CRaceway expected = asStored(changed, 2);
    // Lanes present both before and after keep their row ids; only the extra ones are added or
    // removed.
    for (int lane = 0; lane < qMin(before, after); ++lane)
        QCOMPARE(expected.getTrack(lane).getId(), stored.getTrack(lane).getId());
    QCOMPARE(raceways.getRaceway(2), expected);
    CDatabaseFixture file("tempovik.db");
    // Lane numbers run 1 to after without gaps; with no lanes, COUNT is 0 and MAX gives NULL.
    QCOMPARE(file.rows("SELECT COUNT(*), MAX(noOfTrack) FROM tracks WHERE racewayId = 2"),
        QStringList { after ? QString("%1|%1").arg(after) : QString("0|NULL") });
    QCOMPARE(file.rows("SELECT noOfTracks FROM raceways WHERE id = 2"),
        QStringList { QString::number(after) });
    // The marker stays on the renamed raceway; the default keeps its two lanes.
    QCOMPARE(markers(), (QStringList { "DEFAULT:", "Alpha Nord:x" }));
    QCOMPARE(raceways.getRaceway(1).getNumberOfTracks(), 2);
}

void TestRacewayList::onlyTheMarkerChoosesTheCurrentRaceway()
{
    CRacewayList raceways;
    QVERIFY(raceways.storeRaceway(sampleRaceway("Charlie", 2)));
    QVERIFY(raceways.storeRaceway(sampleRaceway("Alpha", 2)));
    QVERIFY(raceways.storeRaceway(sampleRaceway("Bravo", 2)));
    // Ids are 1 for DEFAULT and 2 to 4 in storing order, while rows follow the names.
    QCOMPARE(racewayNames(raceways), (QStringList { "Alpha", "Bravo", "Charlie", "DEFAULT" }));
    // The marker is still on DEFAULT, the last of four by name.
    QCOMPARE(raceways.getCurrentRacewayRow(), 3);

    // Row 1 is "Bravo", so its row, id 4, gets the marker and DEFAULT loses it.
    raceways.setCurrentRaceway(1);
    QCOMPARE(markers(), (QStringList { "DEFAULT:", "Charlie:", "Alpha:", "Bravo:x" }));
    QCOMPARE(raceways.getCurrentRacewayRow(), 1);
    QCOMPARE(raceways.getCurrentRaceway().getName(), QString("Bravo"));

    // Another list sees the same marker, and storing or importing leaves it alone.
    CRacewayList other;
    QVERIFY(other.storeRaceway(sampleRaceway("Aaa", 1)));
    QCOMPARE(other.getCurrentRaceway().getName(), QString("Bravo"));
    // "Aaa" sorts first, pushing "Bravo" from row 1 to row 2 while it stays marked.
    QCOMPARE(other.getCurrentRacewayRow(), 2);

    // A row without a raceway clears the marker; reads fall back to the first raceway by name
    // until a list marks it.
    raceways.setCurrentRaceway(99);
    QCOMPARE(markers().filter(":x"), QStringList {});
    QCOMPARE(raceways.getCurrentRacewayRow(), 0);
    QCOMPARE(raceways.getCurrentRaceway().getName(), QString("Aaa"));
    raceways.ensureCurrentRaceway();
    QCOMPARE(markers().filter(":x"), QStringList { "Aaa:x" });
}

// Bravo at row 0, Charlie at row 1, DEFAULT at row 2; Charlie is marked.
void TestRacewayList::deletingRacewaysKeepsOneCurrent()
{
    CRacewayList raceways;
    QVERIFY(raceways.storeRaceway(sampleRaceway("Charlie", 2)));
    QVERIFY(raceways.storeRaceway(sampleRaceway("Bravo", 2)));
    raceways.setCurrentRaceway(1);
    QCOMPARE(raceways.getCurrentRaceway().getName(), QString("Charlie"));

    // Deleting the marked Charlie moves the marker to the first raceway by name and deletes
    // Charlie's lanes, id 2.
    raceways.deleteRaceway(rowIndex(raceways, 1));
    QCOMPARE(racewayNames(raceways), (QStringList { "Bravo", "DEFAULT" }));
    QCOMPARE(raceways.getCurrentRaceway().getName(), QString("Bravo"));
    CDatabaseFixture file("tempovik.db");
    QCOMPARE(file.rows("SELECT COUNT(*) FROM tracks WHERE racewayId = 2"), QStringList { "0" });

    raceways.deleteRaceway(rowIndex(raceways, 0));
    // An invalid index deletes nothing.
    raceways.deleteRaceway(QModelIndex());
    QCOMPARE(racewayNames(raceways), QStringList { "DEFAULT" });
    // Deleting the last raceway leaves an empty table, which gets a new "Default" with two lanes
    // and the marker.
    raceways.deleteRaceway(rowIndex(raceways, 0));
    QCOMPARE(markers(), QStringList { "Default:x" });
    QCOMPARE(raceways.getCurrentRaceway().getNumberOfTracks(), 2);

    QVERIFY(raceways.storeRaceway(sampleRaceway("Bravo", 2)));
    // After deleting all, only a new default is left. Its id is 6 after ids 1 to 5 were used, so
    // ids are not reused, and no earlier lane row remains.
    raceways.deleteAllRaceways();
    QCOMPARE(markers(), QStringList { "Default:x" });
    QCOMPARE(file.rows("SELECT racewayId, noOfTrack FROM tracks"), (QStringList { "6|1", "6|2" }));
}

void TestRacewayList::equalNamesKeepTheirOwnLanesAndOneOrder()
{
    CRacewayList raceways;
    // Three equal names with 1, 3 and 2 lanes get ids 2, 3 and 4; each must read back its own
    // lanes.
    QVERIFY(raceways.storeRaceway(sampleRaceway("Twin", 1)));
    QVERIFY(raceways.storeRaceway(sampleRaceway("Twin", 3)));
    QVERIFY(raceways.storeRaceway(sampleRaceway("Twin", 2)));
    QCOMPARE(raceways.getRaceway(2).getNumberOfTracks(), 1);
    QCOMPARE(raceways.getRaceway(3).getNumberOfTracks(), 3);
    QCOMPARE(raceways.getRaceway(4).getNumberOfTracks(), 2);

    QSqlQueryModel *shortModel = raceways.setupShortModel();
    for (int row = 0; row < 3; ++row) {
        // Equal names are ordered by id: rows 1 to 3 hold ids 2 to 4, after DEFAULT at row 0.
        QCOMPARE(raceways.getRacewayIdOfRow(1 + row), 2 + row);
        QCOMPARE(CRacewayList::getRowOfRacewayId(2 + row), 1 + row);
        QCOMPARE(shortModel->index(1 + row, 2).data().toInt(),
            raceways.getRacewayOfRow(1 + row).getNumberOfTracks());
    }
}

void TestRacewayList::readsEveryRowOfALongList()
{
    CRacewayList raceways;
    // Names "Bahn 000" to "Bahn 299" sort before "DEFAULT", so DEFAULT ends at row 300, and lane
    // counts cycle 1 to 4.
    for (int raceway = 0; raceway < 300; ++raceway)
        QVERIFY(raceways.storeRaceway(
            sampleRaceway(QString("Bahn %1").arg(raceway, 3, 10, QChar('0')), 1 + raceway % 4)));
    QCOMPARE(CRacewayList::getRacewayCount(), 301);
    // Row 299 is "Bahn 299", id 301, with 1 + 299 % 4 = 4 lanes.
    QCOMPARE(raceways.getRacewayIdOfRow(299), 301);
    QCOMPARE(raceways.getRacewayOfRow(299).getNumberOfTracks(), 4);
    QCOMPARE(CRacewayList::getRowOfRacewayId(301), 299);
    QCOMPARE(raceways.getRacewayOfRow(300).getName(), QString("DEFAULT"));
    QCOMPARE(raceways.setupShortModel()->rowCount(), 301);
    QCOMPARE(raceways.setupFullModel()->rowCount(), 301);

    raceways.setCurrentRaceway(280);
    QCOMPARE(raceways.getCurrentRacewayRow(), 280);
    QCOMPARE(raceways.getCurrentRaceway().getName(), QString("Bahn 280"));
    // Row 290 is "Bahn 290", id 292, renamed in place.
    raceways.updateRaceway(rowIndex(raceways, 290), sampleRaceway("Bahn 290 neu", 2));
    QCOMPARE(raceways.getRaceway(292).getName(), QString("Bahn 290 neu"));
    // Row 300 is DEFAULT; afterwards no row of that name is left, and 300 raceways remain for the
    // export.
    raceways.deleteRaceway(rowIndex(raceways, 300));
    QCOMPARE(racewayNames(raceways).filter("DEFAULT"), QStringList {});

    QVERIFY(raceways.exportRacewayListJson("raceways.json"));
    QCOMPARE(QJsonDocument::fromJson(fileBytes("raceways.json"))
                 .object()
                 .value("racewayList")
                 .toArray()
                 .size(),
        300);
}

void TestRacewayList::modelsShowTheStoredColumns()
{
    CRacewayList raceways;
    QVERIFY(raceways.storeRaceway(sampleRaceway("Alpha", 3)));
    QSqlQueryModel *shortModel = raceways.setupShortModel();
    // Short model columns: marker, name and lane count.
    QCOMPARE(shortModel->columnCount(), 3);
    QCOMPARE(shortModel->headerData(0, Qt::Horizontal).toString(), QString("Aktiv"));
    QCOMPARE(shortModel->headerData(2, Qt::Horizontal).toString(), QString("Slots"));
    // Row 1 is DEFAULT, still marked after "Alpha" sorts before it.
    QCOMPARE(shortModel->index(1, 0).data().toString(), QString("x"));
    QCOMPARE(shortModel->index(0, 1).data().toString(), QString("Alpha"));
    QCOMPARE(shortModel->index(0, 2).data().toInt(), 3);

    QSqlQueryModel *fullModel = raceways.setupFullModel();
    // Both setups return the same model object, so setting up one changes what the other pointer
    // shows.
    QCOMPARE(shortModel, fullModel);
    QCOMPARE(fullModel->columnCount(), 18);
    QCOMPARE(fullModel->headerData(4, Qt::Horizontal).toString(), QString("Maske \"offen\""));
    QCOMPARE(fullModel->headerData(13, Qt::Horizontal).toString(), QString("IOSettings"));
    QCOMPARE(fullModel->headerData(17, Qt::Horizontal).toString(),
        QString("Rotlicht Reihenfolge umkehren"));
    // Row 0 is Alpha; columns 13 and 15 show the raw ioSettings column and the maximum lap time.
    QCOMPARE(fullModel->index(0, 13).data().toString(), QString("AAAABQn/AA==|end_stream|"));
    QCOMPARE(fullModel->index(0, 15).data().toInt(), 60000);
}

void TestRacewayList::failedStoreLeavesNothingBehind_data()
{
    QTest::addColumn<QString>("refusingTable");
    QTest::newRow("raceway row refused") << "raceways";
    QTest::newRow("lane row refused") << "tracks";
}

void TestRacewayList::failedStoreLeavesNothingBehind()
{
    QFETCH(QString, refusingTable);
    CRacewayList raceways;
    QVERIFY(raceways.storeRaceway(sampleRaceway("Twin", 2)));
    QVERIFY(raceways.exportRacewayListJson("raceways.json"));
    CDatabaseFixture file("tempovik.db");
    const QStringList racewaysBefore = file.rows("SELECT * FROM raceways");
    const QStringList lanesBefore = file.rows("SELECT * FROM tracks");
    QSqlQuery refuse;
    // The trigger aborts every insert into the chosen table, so a store fails either at its
    // raceway row or at its first lane row.
    QVERIFY(refuse.exec(QString("CREATE TRIGGER refuse BEFORE INSERT ON %1 "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                            .arg(refusingTable)));

    // The import stops at its first raceway.
    for (int attempt = 0; attempt < 2; ++attempt)
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(QString("^CRacewayList::(storeRaceway|importRacewayListJson): "
                                       "INSERT INTO %1 .*refused")
                                   .arg(refusingTable)));
    // The lane case also checks that a raceway row already inserted is undone when a lane insert
    // fails.
    QVERIFY(!raceways.storeRaceway(sampleRaceway("Twin", 3)));
    QCOMPARE(raceways.importRacewayListJson("raceways.json"), 0);
    // Neither the failed store nor the failed import may leave rows behind.
    QCOMPARE(file.rows("SELECT * FROM raceways"), racewaysBefore);
    QCOMPARE(file.rows("SELECT * FROM tracks"), lanesBefore);
}

void TestRacewayList::jsonExportThenImportStoresEveryRacewayAgain()
{
    CRacewayList raceways;
    QVERIFY(raceways.storeRaceway(sampleRaceway("Zandvoort", 4)));
    QVERIFY(raceways.storeRaceway(sampleRaceway("Brünn", 1)));
    QVERIFY(raceways.exportRacewayListJson("raceways.json"));

    const QJsonArray list = QJsonDocument::fromJson(fileBytes("raceways.json"))
                                .object()
                                .value("racewayList")
                                .toArray();
    // The export follows list order: Brünn (id 3), DEFAULT (id 1) and then Zandvoort (id 2).
    QCOMPARE(list.size(), 3);
    QCOMPARE(CRaceway::fromJson(list.at(0).toObject()), raceways.getRaceway(3));
    QCOMPARE(CRaceway::fromJson(list.at(1).toObject()), raceways.getRaceway(1));
    QCOMPARE(CRaceway::fromJson(list.at(2).toObject()), raceways.getRaceway(2));

    // The import adds all three again as new rows, with equal names included.
    QCOMPARE(raceways.importRacewayListJson("raceways.json"), 3);
    QCOMPARE(racewayNames(raceways),
        (QStringList { "Brünn", "Brünn", "DEFAULT", "DEFAULT", "Zandvoort", "Zandvoort" }));
    // Equal names sort by id, so each pair has the original at an even row and its copy after it.
    for (int row = 0; row < 6; row += 2)
        QCOMPARE(withoutIds(raceways.getRacewayOfRow(row + 1)),
            withoutIds(raceways.getRacewayOfRow(row)));
    // Imported raceways are not marked; the marker stays on the first DEFAULT.
    QCOMPARE(markers().filter(":x"), QStringList { "DEFAULT:x" });
}

void TestRacewayList::jsonImportTakesOnlyARacewayList_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("result");
    // A refusal names the raceway's 1-based place in the list and the key refused, empty when the
    // entry is not an object.
    QTest::addColumn<QVector<ListImport::Refusal>>("refused");

    // Only "Eins" is stored: the number at place 2 is refused without a key, and "Zwei" at place 3
    // is refused for lacking "Tracks".
    QTest::newRow("a raceway, a number and a raceway without lanes")
        << QByteArray(
               R"({"racewayList": [{"Name": "Eins", "Tracks": [{"TrackMask": 7}]}, 3,
                         {"Name": "Zwei"}]})")
        << 1 << QVector<ListImport::Refusal> { { 2, "" }, { 3, "Tracks" } };
    QTest::newRow("empty list") << QByteArray(R"({"racewayList": []})") << 0
                                << QVector<ListImport::Refusal> {};
    QTest::newRow("top level is an array")
        << QByteArray(R"([{"Name": "Eins"}])") << -1 << QVector<ListImport::Refusal> {};
    QTest::newRow("list is an object")
        << QByteArray(R"({"racewayList": {}})") << -1 << QVector<ListImport::Refusal> {};
    QTest::newRow("not JSON") << QByteArray("racewayList") << -1 << QVector<ListImport::Refusal> {};
}

void TestRacewayList::jsonImportTakesOnlyARacewayList()
{
    QFETCH(QByteArray, content);
    QFETCH(int, result);
    QFETCH(QVector<ListImport::Refusal>, refused);
    CRacewayList raceways;
    QVERIFY(writeFile("raceways.json", content));
    // Only text that starts with neither { nor [ fails JSON parsing and logs the parse error.
    if (!content.startsWith('{') && !content.startsWith('['))
        QTest::ignoreMessage(
            QtDebugMsg, QRegularExpression("^CRacewayList::importRacewayListJson Json Error: "));
    ListImport followed;
    QCOMPARE(raceways.importRacewayListJson("raceways.json", &followed), result);
    QCOMPARE(followed.refused, refused);
    // A failed import, -1, stores nothing, leaving only the default raceway.
    QCOMPARE(CRacewayList::getRacewayCount(), 1 + qMax(result, 0));
    if (result == 1) {
        CRaceway first = raceways.getRacewayOfRow(1);
        QCOMPARE(first.getName(), QString("Eins"));
        QCOMPARE(first.getNumberOfTracks(), 1);
        QCOMPARE(first.getTrack(0).getTrackMask(), 7);
    }
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression("^CRacewayList::importRacewayListJson: cannot open"));
    // A missing file also gives -1, logged as a file that cannot be opened.
    QCOMPARE(raceways.importRacewayListJson("missing.json"), -1);
}

void TestRacewayList::jsonImportRefusesRacewaysTheSetUpRefuses_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("taken");

    QTest::newRow("no name") << "Name" << QJsonValue("") << false;
    // The name's length bound is inclusive: LongestName characters are taken, one more is refused.
    QTest::newRow("name as long as the set-up takes")
        << "Name" << QJsonValue(QString(RacewayBounds::LongestName, 'N')) << true;
    QTest::newRow("name one character longer")
        << "Name" << QJsonValue(QString(RacewayBounds::LongestName + 1, 'N')) << false;
    QTest::newRow("scale -1") << "Scale" << QJsonValue(-1) << false;
    QTest::newRow("scale 101") << "Scale" << QJsonValue(101) << false;
    // A minimum lap time of 0 is taken, as the default raceway of an empty table carries it, while
    // 199 is refused.
    QTest::newRow("no minimum lap time, as the default raceway")
        << "minLapTime" << QJsonValue(0) << true;
    QTest::newRow("minimum lap time of contact bounces")
        << "minLapTime" << QJsonValue(199) << false;
    QTest::newRow("minimum lap time above the highest")
        << "minLapTime" << QJsonValue(RacewayBounds::HighestMinLapTime + 1) << false;
    QTest::newRow("maximum lap time -1") << "maxLapTime" << QJsonValue(-1) << false;
    QTest::newRow("maximum lap time the highest")
        << "maxLapTime" << QJsonValue(RacewayBounds::HighestMaxLapTime) << true;
    QTest::newRow("maximum lap time above the highest")
        << "maxLapTime" << QJsonValue(RacewayBounds::HighestMaxLapTime + 1) << false;
    QTest::newRow("four sectors") << "numberOfSectors" << QJsonValue(4) << false;
    QTest::newRow("no number of sectors, read as one")
        << "numberOfSectors" << QJsonValue(0) << true;
    // The lane object comes from the export itself, so every case differs from a valid lane only
    // in the one key changed.
    const QJsonObject lane
        = sampleRaceway("Bahn", 1).toJson().value("Tracks").toArray().at(0).toObject();
    QJsonArray nineLanes;
    // MostLanes + 1 lanes, one more than the import takes.
    for (int count = 0; count < RacewayBounds::MostLanes + 1; ++count)
        nineLanes.append(lane);
    QTest::newRow("nine lanes") << "Tracks" << QJsonValue(nineLanes) << false;
    QJsonObject longLane = lane;
    longLane.insert("Length", RacewayBounds::LongestLane + 1);
    QTest::newRow("a lane longer than the longest")
        << "Tracks" << QJsonValue(QJsonArray { lane, longLane }) << false;
    // Values the export never writes, which would be read as 0, false or empty, or cut to the
    // 16 bits of a mask.
    QTest::newRow("scale as text") << "Scale" << QJsonValue("32") << false;
    QTest::newRow("scale 24.5") << "Scale" << QJsonValue(24.5) << false;
    QTest::newRow("scale 1e12") << "Scale" << QJsonValue(1e12) << false;
    QTest::newRow("minimum lap time 1500.5") << "minLapTime" << QJsonValue(1500.5) << false;
    QTest::newRow("fuel mode 1.5") << "racewayFuelMode" << QJsonValue(1.5) << false;
    // Masks are 16 bits: 65535 is taken and 65536 refused rather than cut.
    QTest::newRow("open mask of 16 bits") << "OpenMask" << QJsonValue(65535) << true;
    QTest::newRow("open mask of 17 bits") << "OpenMask" << QJsonValue(65536) << false;
    QTest::newRow("chaos button mask -1") << "ChaosButtonMask" << QJsonValue(-1) << false;
    // Flags must be JSON booleans; a 1 is refused.
    QTest::newRow("a flag as 1") << "ChaosButtonAvailable" << QJsonValue(1) << false;
    QTest::newRow("interface settings as a number") << "ioSettings" << QJsonValue(5) << false;
    QTest::newRow("a lane as a number") << "Tracks" << QJsonValue(QJsonArray { lane, 7 }) << false;
    QJsonObject textLength = lane;
    textLength.insert("Length", "1200");
    QTest::newRow("a lane's length as text")
        << "Tracks" << QJsonValue(QJsonArray { lane, textLength }) << false;
    QJsonObject wideMask = lane;
    // 2147483648 is 2^31, one beyond the largest int.
    wideMask.insert("TrackMask", 2147483648.0);
    QTest::newRow("a lane's mask beyond an int")
        << "Tracks" << QJsonValue(QJsonArray { lane, wideMask }) << false;
}

// Only the raceway that holds the value is refused, named by its place in the list and the
// key.
void TestRacewayList::jsonImportRefusesRacewaysTheSetUpRefuses()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(bool, taken);
    // The unchanged raceway at place 1 is always stored, so only place 2 decides the result.
    const QJsonObject twin = sampleRaceway("Twin", 2).toJson();
    QJsonObject changed = twin;
    changed.insert(key, value);
    QVERIFY(writeFile("raceways.json",
        QJsonDocument(QJsonObject { { "racewayList", QJsonArray { twin, changed } } }).toJson()));
    CRacewayList raceways;
    ListImport followed;
    // Two raceways are stored when the value is taken, one otherwise; the count adds the default
    // raceway.
    QCOMPARE(raceways.importRacewayListJson("raceways.json", &followed), taken ? 2 : 1);
    const QVector<ListImport::Refusal> refused
        = taken ? QVector<ListImport::Refusal> {} : QVector<ListImport::Refusal> { { 2, key } };
    QCOMPARE(followed.refused, refused);
    QCOMPARE(CRacewayList::getRacewayCount(), taken ? 3 : 2);
}

// Refused before a byte is read, with its size for the message; stopped, it stores nothing.
void TestRacewayList::jsonImportRefusesAFileLargerThanAnyListAndStopsWhole()
{
    CRacewayList raceways;
    // 1024 * 1024 * 1024 = 1073741824 bytes, the size the warning must name.
    const qint64 size = qint64(1024) * 1024 * 1024;
    // A sparse file gets that size without writing its bytes; its content is only the start of a
    // list.
    QVERIFY(writeSparseFile("raceways.json", R"({"racewayList": [)", size));
    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression("^CRacewayList::importRacewayListJson: .*raceways.json holds "
                           "1073741824 bytes"));
    ListImport followed;
    QCOMPARE(raceways.importRacewayListJson("raceways.json", &followed), -1);
    // The size is handed back so a message can name it.
    QCOMPARE(followed.oversizedFileBytes, size);

    QJsonArray list;
    for (int raceway = 0; raceway < 150; ++raceway)
        list.append(sampleRaceway(QString("Bahn %1").arg(raceway), 2).toJson());
    QVERIFY(writeFile(
        "raceways.json", QJsonDocument(QJsonObject { { "racewayList", list } }).toJson()));
    ListImport stopped;
    QVector<int> asked;
    // The callback records each (done, total) pair and lets the import go on while done is below
    // 150.
    stopped.progress = [&asked](int done, int total) {
        asked << done << total;
        return done < 150;
    };
    QCOMPARE(raceways.importRacewayListJson("raceways.json", &stopped), 0);
    QVERIFY(stopped.cancelled);
    // Progress is reported after 100 raceways and again at 150; returning false there cancels the
    // import.
    QCOMPARE(asked, (QVector<int> { 100, 150, 150, 150 }));
    // A cancelled import stores none of the raceways it had read, leaving only the default.
    QCOMPARE(CRacewayList::getRacewayCount(), 1);
}

void TestRacewayList::exportReportsAFileItCannotWrite()
{
    CRacewayList raceways;
    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression("^CRacewayList::exportRacewayListJson: cannot open .*missing/r.json"));
    // The "missing" folder is not created, so the export fails and logs the path.
    QVERIFY(!raceways.exportRacewayListJson("missing/r.json"));
}

TEMPOVIK_TEST(TestRacewayList)
#include "tst_racewaylist.moc"
