/*
 * Checks that opening a database file of an older schema version carries it to version 4, where
 * CDatabaseFixture builds each file with its sample rows for versions -2 to 3. Each test builds
 * the file through the fixture and opens it through a CDatabaseReference whose scope ends before a
 * fresh fixture inspects the file again. It then compares the user version, the table and index
 * layout, selected rows and the backups in the working directory with what the fixture expects.
 * Failure cases damage a file before opening and check that the failing step is undone while
 * earlier steps stay. A CTestScope is created in init and deleted in cleanup around every test
 * function.
 */
#include "CDatabase.h"
#include "CDatabaseFixture.h"
#include "CTestScope.h"
#include "StorageTestHelpers.h"
#include "TestRegistry.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QtTest>

// Files of every older schema version, built with the fixture's sample rows, carried to the
// current version by opening them.
class TestMigration : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void reachesCurrentLayoutWithBackup_data();
    void reachesCurrentLayoutWithBackup();
    void renumbersRacewaysAndTheirReferences_data();
    void renumbersRacewaysAndTheirReferences();
    void renumbersCarsAndTheirReferences_data();
    void renumbersCarsAndTheirReferences();
    void fillsAddedColumns_data();
    void fillsAddedColumns();
    void failedStepIsRolledBack_data();
    void failedStepIsRolledBack();
    void existingColumnDoesNotStopAStep();
    void singleRowOfTheOldestLayoutIsKept_data();
    void singleRowOfTheOldestLayoutIsKept();
    void indexesLeaveEveryRowAsItWas();
    void identityIsGivenAtTheMigratingOpening_data();
    void identityIsGivenAtTheMigratingOpening();

private:
    static void addOldVersions();
    // Builds a file of that version and opens it; false when opening did not finish cleanly.
    static bool migrate(int version);

    // Owned raw pointer, created by init before each test function and deleted by cleanup after
    // it; null between tests.
    CTestScope *scope = nullptr;
};

void TestMigration::init()
{
    scope = new CTestScope;
}

void TestMigration::cleanup()
{
    delete scope;
    scope = nullptr;
}

void TestMigration::addOldVersions()
{
    QTest::addColumn<int>("version");
    // One row for each version from -2 to 3, all below the version 4 the tests expect after
    // migration.
    for (int version = -2; version <= 3; ++version)
        QTest::addRow("version %d", version) << version;
}

bool TestMigration::migrate(int version)
{
    // A fixture that cannot build the file counts as a failed migration, so the caller's QVERIFY
    // fails without a separate check.
    if (!CDatabaseFixture("tempovik.db").create(version))
        return false;
    // A local reference, destroyed on return, before the caller opens the file again through a
    // fixture.
    CDatabaseReference database;
    // Any other status, such as MigrationFailed, gives false.
    return database->getStatus() == CDatabase::Status::Ready;
}

void TestMigration::reachesCurrentLayoutWithBackup_data()
{
    addOldVersions();
}

void TestMigration::reachesCurrentLayoutWithBackup()
{
    QFETCH(int, version);
    QVERIFY(CDatabaseFixture("tempovik.db").create(version));
    // Read before opening, because the opening rewrites the file; the single backup must match
    // these bytes exactly.
    const QByteArray original = fileBytes("tempovik.db");
    {
        // Inner scope: the reference ends before the file is read back through a fixture.
        CDatabaseReference database;
        QCOMPARE(database->getStatus(), CDatabase::Status::Ready);
    }

    // A fresh fixture reads the file as the ended reference left it.
    CDatabaseFixture file("tempovik.db");
    QCOMPARE(file.userVersion(), 4);
    QCOMPARE(file.describeFile(), CDatabaseFixture::describe(CDatabaseFixture::layout(4)));
    QCOMPARE(file.describeIndexes(), CDatabaseFixture::indexes(4));

    // Exactly one backup, byte for byte the file as it was before migration.
    const QStringList backups = backupsInWorkingDirectory();
    QCOMPARE(backups.size(), 1);
    QCOMPARE(fileBytes(backups.first()), original);
}

void TestMigration::renumbersRacewaysAndTheirReferences_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QStringList>("raceways");
    QTest::addColumn<QStringList>("laneRaceways");
    QTest::addColumn<QStringList>("fastestLapRaceways");

    // Rebuilt in ascending old id, not by name; a lane or lap of a deleted raceway refers to none.
    const QStringList renumbered { "1|Gamma", "2|Alpha", "3|Beta" };
    // In the version 2 row the ids are kept as 1, 4 and 7, with a lane on the raceway 5 that has
    // no row; the older rows expect the same lanes renumbered to 1, 2, 2, 3 and 0.
    const QStringList renumberedLanes { "1", "2", "2", "3", "0" };
    // Versions -2 and -1 expect no fastest-lap rows at all, an empty list rather than renumbered
    // ones.
    QTest::newRow("version -2") << -2 << renumbered << renumberedLanes << QStringList();
    QTest::newRow("version -1") << -1 << renumbered << renumberedLanes << QStringList();
    QTest::newRow("version 0") << 0 << renumbered << renumberedLanes
                               << QStringList { "3", "2", "0" };
    QTest::newRow("version 1") << 1 << renumbered << renumberedLanes
                               << QStringList { "3", "2", "0" };
    // Version 2 is the first whose ids stay as they are; version 3 has no row here.
    QTest::newRow("version 2") << 2 << QStringList { "1|Gamma", "4|Alpha", "7|Beta" }
                               << QStringList { "1", "4", "4", "7", "5" }
                               << QStringList { "7", "4", "5" };
}

void TestMigration::renumbersRacewaysAndTheirReferences()
{
    QFETCH(int, version);
    QFETCH(QStringList, raceways);
    QFETCH(QStringList, laneRaceways);
    QFETCH(QStringList, fastestLapRaceways);
    QVERIFY(migrate(version));

    CDatabaseFixture file("tempovik.db");
    // Rows are compared as id|name text in ascending id.
    QCOMPARE(file.rows("SELECT id, name FROM raceways ORDER BY id"), raceways);
    QCOMPARE(file.rows("SELECT racewayId FROM tracks ORDER BY id"), laneRaceways);
    QCOMPARE(file.rows("SELECT racewayId FROM fastestLapTimes ORDER BY id"), fastestLapRaceways);
    // Only Alpha is marked current, so the mark must follow the row to whatever id it gets.
    QCOMPARE(file.rows("SELECT name FROM raceways WHERE currentRw = 'x'"), QStringList { "Alpha" });
}

void TestMigration::renumbersCarsAndTheirReferences_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QStringList>("cars");
    QTest::addColumn<QStringList>("participantCars");

    // The car of the first participant, Ferrari, moves from 5 to 2; the deleted car 3 is none.
    const QStringList renumbered { "1|Porsche|RSR", "2|Ferrari|312" };
    // Versions 0 and 2 keep the ids 2 and 5, and a participant on the car 3, which has no row,
    // keeps 3; versions 1 and 3 have no row here.
    const QStringList kept { "2|Porsche|RSR", "5|Ferrari|312" };
    QTest::newRow("version -2") << -2 << renumbered << QStringList { "2", "1", "0" };
    QTest::newRow("version -1") << -1 << renumbered << QStringList { "2", "1", "0" };
    QTest::newRow("version 0") << 0 << kept << QStringList { "5", "2", "3" };
    QTest::newRow("version 2") << 2 << kept << QStringList { "5", "2", "3" };
}

void TestMigration::renumbersCarsAndTheirReferences()
{
    QFETCH(int, version);
    QFETCH(QStringList, cars);
    QFETCH(QStringList, participantCars);
    QVERIFY(migrate(version));

    CDatabaseFixture file("tempovik.db");
    QCOMPARE(file.rows("SELECT id, name, originalType FROM cars ORDER BY id"), cars);
    QCOMPARE(file.rows("SELECT carId FROM raceParticipants ORDER BY id"), participantCars);
    // Columns carried over unchanged must give one single combination across every car.
    QCOMPARE(file.rows("SELECT DISTINCT class, scale, chassis, comment FROM cars"),
        QStringList { "1|32|Plafit|fast" });
}

void TestMigration::fillsAddedColumns_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("raceways");
    QTest::addColumn<QString>("alphaFuelSensors");
    QTest::addColumn<QString>("tank");
    QTest::addColumn<QString>("guest");

    // raceways: numberOfSectors, startAndEndSensorSeparate, raceEndOutputAvailable,
    // invertRedLights, maxTime of every row alike.
    QTest::newRow("version -2") << -2 << "1|0|0|0|0"
                                << "NULL"
                                << "NULL|NULL|NULL|NULL"
                                << "0";
    QTest::newRow("version -1") << -1 << "1|0|0|0|0"
                                << "1"
                                << "55.5|10|1.25|2.5"
                                << "0";
    QTest::newRow("version 0") << 0 << "1|0|0|0|0"
                               << "1"
                               << "55.5|10|1.25|2.5"
                               << "0";
    // From version 1 on, the raceways expect three sectors and a NULL startAndEndSensorSeparate,
    // where the older versions expect 1 and 0.
    QTest::newRow("version 1") << 1 << "3|NULL|0|0|0"
                               << "NULL"
                               << "55.5|10|1.25|2.5"
                               << "0";
    // Only version 2 expects isGuest 1 on every car; the older versions expect 0.
    QTest::newRow("version 2") << 2 << "3|NULL|NULL|0|0"
                               << "NULL"
                               << "55.5|10|1.25|2.5"
                               << "1";
}

void TestMigration::fillsAddedColumns()
{
    QFETCH(int, version);
    QFETCH(QString, raceways);
    QFETCH(QString, alphaFuelSensors);
    QFETCH(QString, tank);
    QFETCH(QString, guest);
    QVERIFY(migrate(version));

    CDatabaseFixture file("tempovik.db");
    QCOMPARE(file.rows("SELECT DISTINCT numberOfSectors, startAndEndSensorSeparate, "
                       "raceEndOutputAvailable, invertRedLights, maxTime FROM raceways"),
        QStringList { raceways });
    QCOMPARE(file.rows("SELECT fuelSensorSetup FROM raceways WHERE name = 'Alpha'"),
        QStringList { alphaFuelSensors });
    QCOMPARE(file.rows("SELECT DISTINCT tankSize, tankReserveLevel, minConsumption, "
                       "maxConsumption FROM cars"),
        QStringList { tank });
    // The gear and tyre columns are 0 on every car in every version; only isGuest varies.
    QCOMPARE(
        file.rows("SELECT DISTINCT isGuest, pinionTeeth, spurGearTeeth, tyreDiameter FROM cars"),
        QStringList { guest + "|0|0|0" });
    // The fixture's single race is expected with the duration zero and the racewayId -1 in every
    // version.
    QCOMPARE(file.rows("SELECT id, duration, racewayId FROM races"),
        QStringList { "1|00:00:00.000|-1" });
    // Every added participant column is expected to start at zero.
    QCOMPARE(file.rows("SELECT DISTINCT bestLapIndex, averageDurationSum, timeWhenLastLapFinished, "
                       "resultPosition, resultValue, resultWinningCondition, resultLapsDriven, "
                       "resultTotalTimeDriven, resultFastestLapTime, resultAverageLapTime "
                       "FROM raceParticipants"),
        QStringList { "0|0|0|0|0|0|0|0|0|0" });
    // Laps are carried over unchanged: participant 1 with laps of 5100 and 5050.
    QCOMPARE(file.rows("SELECT participantId, lapNumber, time FROM laps ORDER BY id"),
        (QStringList { "1|1|5100", "1|2|5050" }));
    // The tournament tables must read as empty after migration.
    QVERIFY(file.rows("SELECT * FROM tournaments").isEmpty());
    QVERIFY(file.rows("SELECT * FROM tournamentParticipants").isEmpty());
}

void TestMigration::failedStepIsRolledBack_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("missingTable");
    QTest::addColumn<int>("reachedVersion");

    // The table each step fails on: cars are rebuilt in step -1 to 0 with their participants,
    // altered in step 1 to 2, races are altered in step 2 to 3, and the tournament heats get
    // the last index of step 3 to 4.
    QTest::newRow("step -1 to 0") << -1 << "raceParticipants" << -1;
    // A version 0 file first completes step 0 to 1, which stays committed, so the file ends at
    // version 1 although step 1 to 2 fails.
    QTest::newRow("step 1 to 2 after step 0 to 1") << 0 << "cars" << 1;
    QTest::newRow("step 2 to 3") << 2 << "races" << 2;
    QTest::newRow("step 3 to 4") << 3 << "tournamentHeats" << 3;
}

void TestMigration::failedStepIsRolledBack()
{
    QFETCH(int, version);
    QFETCH(QString, missingTable);
    QFETCH(int, reachedVersion);
    {
        CDatabaseFixture file("tempovik.db");
        QVERIFY(file.create(version));
        // Dropping the table the step needs makes that step fail; the rest of the file stays as
        // the fixture built it.
        QVERIFY(file.execute("DROP TABLE " + missingTable));
    }
    // The expected critical message has to be registered before the opening that logs it.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("step rolled back"));
    {
        CDatabaseReference database;
        QCOMPARE(database->getStatus(), CDatabase::Status::MigrationFailed);
        QCOMPARE(statusTextParts(database->getStatusText()), QStringList({ "file", "space" }));
        // Later writes of the same session are refused, not put into the unmigrated file.
        QSqlQuery write;
        QVERIFY(!write.exec(QStringLiteral("CREATE TABLE written (id INTEGER)")));
    }

    CDatabaseFixture file("tempovik.db");
    // A reached version below 0 is expected as user version 0: the failing step -1 to 0 expects 0,
    // the other rows their reached version.
    QCOMPARE(file.userVersion(), qMax(reachedVersion, 0));
    // The expected layout is the reached version's without the dropped table, so the failing step
    // must leave no partial change behind.
    QMap<QString, QStringList> reached = CDatabaseFixture::layout(reachedVersion);
    reached.remove(missingTable);
    QCOMPARE(file.describeFile(), CDatabaseFixture::describe(reached));
    QCOMPARE(file.describeIndexes(), CDatabaseFixture::indexes(reachedVersion));
    // The backup is still made, once, before the failing step.
    QCOMPARE(backupsInWorkingDirectory().size(), 1);
}

void TestMigration::existingColumnDoesNotStopAStep()
{
    {
        CDatabaseFixture file("tempovik.db");
        QVERIFY(file.create(2));
        // Adds a column that a later step also adds, before the opening migrates the file.
        QVERIFY(file.execute("ALTER TABLE cars ADD COLUMN pinionTeeth INTEGER"));
    }
    {
        CDatabaseReference database;
        QCOMPARE(database->getStatus(), CDatabase::Status::Ready);
    }
    CDatabaseFixture file("tempovik.db");
    QCOMPARE(file.userVersion(), 4);
    // Both column lists must equal layout 4 exactly: the step neither stopped nor added
    // pinionTeeth a second time.
    QCOMPARE(file.columns("cars"), CDatabaseFixture::layout(4).value("cars"));
    QCOMPARE(file.columns("races"), CDatabaseFixture::layout(4).value("races"));
}

void TestMigration::singleRowOfTheOldestLayoutIsKept_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("raceways") << "raceways" << "SELECT name, noOfTracks FROM raceways"
                              << QStringList { "Gamma|2" };
    QTest::newRow("tracks") << "tracks" << "SELECT noOfTrack, length, portClosedState FROM tracks"
                            << QStringList { "1|1200|254" };
    QTest::newRow("cars") << "cars" << "SELECT name, originalType FROM cars"
                          << QStringList { "Porsche|RSR" };
    QTest::newRow("driver") << "driver" << "SELECT name FROM driver" << QStringList { "Anna" };
    QTest::newRow("races") << "races" << "SELECT date, name FROM races"
                           << QStringList { "2023-05-01T10:00:00|Cup" };
    QTest::newRow("raceParticipants") << "raceParticipants"
                                      << "SELECT raceId, driverId FROM raceParticipants"
                                      << QStringList { "1|1" };
    QTest::newRow("laps") << "laps" << "SELECT participantId, lapNumber, time FROM laps"
                          << QStringList { "1|1|5100" };
}

// A file of the oldest layout that holds one row, in any table, is data to migrate: only a file
// without any row may be what a cut-short creation left, to be set up anew.
void TestMigration::singleRowOfTheOldestLayoutIsKept()
{
    QFETCH(QString, table);
    QFETCH(QString, kept);
    QFETCH(QStringList, rows);
    {
        CDatabaseFixture file("tempovik.db");
        QVERIFY(file.create(-2));
        // Every table of the oldest layout is emptied except the one under test, which keeps only
        // its row with the lowest id.
        for (const QString &emptied : CDatabaseFixture::layout(-2).keys()) {
            QVERIFY(file.execute(emptied == table
                    ? "DELETE FROM " + table + " WHERE id > (SELECT MIN(id) FROM " + table + ")"
                    : "DELETE FROM " + emptied));
        }
    }
    {
        CDatabaseReference database;
        QCOMPARE(database->getStatus(), CDatabase::Status::Ready);
    }
    CDatabaseFixture file("tempovik.db");
    QCOMPARE(file.userVersion(), 4);
    QCOMPARE(file.rows(kept), rows);
    // The backup shows the file was handled as data to migrate, not set up anew.
    QCOMPARE(backupsInWorkingDirectory().size(), 1);
}

void TestMigration::indexesLeaveEveryRowAsItWas()
{
    // Rows are read with ORDER BY id, so the comparison does not depend on the order an index
    // would give a plain SELECT.
    const QStringList tables = CDatabaseFixture::layout(3).keys();
    // Opens its own fixture on each call, so the second snapshot reads the file as the ended
    // reference left it.
    const auto everyRow = [&tables] {
        CDatabaseFixture file("tempovik.db");
        QStringList rows;
        for (const QString &table : tables)
            rows << table << file.rows("SELECT * FROM " + table + " ORDER BY id");
        return rows;
    };
    QVERIFY(CDatabaseFixture("tempovik.db").create(3));
    // Snapshot of every row before the opening migrates version 3 to 4.
    const QStringList before = everyRow();
    {
        CDatabaseReference database;
        QCOMPARE(database->getStatus(), CDatabase::Status::Ready);
    }
    QCOMPARE(everyRow(), before);
}

void TestMigration::identityIsGivenAtTheMigratingOpening_data()
{
    addOldVersions();
}

// A file of an older program has no identity: the opening that migrates it gives it one, not
// only the next start, so that what is saved in that first run names the database.
void TestMigration::identityIsGivenAtTheMigratingOpening()
{
    QFETCH(int, version);
    QVERIFY(CDatabaseFixture("tempovik.db").create(version));
    // Zero is kept for no identity; the check below demands a nonzero one.
    qint32 given = 0;
    {
        CDatabaseReference database;
        QCOMPARE(database->getStatus(), CDatabase::Status::Ready);
        given = database->getIdentity();
        QVERIFY(given != 0);
        // Read through the fixture while the reference still exists, so the identity must already
        // be written into the file.
        QCOMPARE(CDatabaseFixture("tempovik.db").rows("PRAGMA application_id"),
            QStringList { QString::number(given) });
    }
    // A second opening, of the now migrated file, must report the same identity.
    CDatabaseReference reopened;
    QCOMPARE(reopened->getIdentity(), given);
}

TEMPOVIK_TEST(TestMigration)
#include "tst_migration.moc"
