#include "CDatabase.h"
#include "CDatabaseFixture.h"
#include "CDriverList.h"
#include "CTestScope.h"
#include "DamagedDatabases.h"
#include "StorageTestHelpers.h"
#include "TestRegistry.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QtTest>

#include <sys/mount.h>

// Needed so that CDatabase::Status can be a QTest data column and be read with QFETCH in
// damagedFileIsReportedAndLeftAlone.
Q_DECLARE_METATYPE(CDatabase::Status)

// Opening, creating, versioning and backing up the database file.
class TestDatabase : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newOrEmptyFileGetsCurrentLayoutAndDefaultRows_data();
    void newOrEmptyFileGetsCurrentLayoutAndDefaultRows();
    void currentFileIsOpenedUnchanged();
    void identityStaysWithItsFile();
    void referencesShareOneConnection();
    void oldFileIsBackedUpBeforeMigration();
    void backupOfTheSameSecondIsReplaced();
    void failedBackupStopsMigration();
    void unreadableVersionLeavesFileAlone_data();
    void unreadableVersionLeavesFileAlone();
    void damagedFileIsReportedAndLeftAlone_data();
    void damagedFileIsReportedAndLeftAlone();
    void fullDiskIsToldAsSuch();
    void interruptedCreationLeavesNoHalfDatabase();
    void lookupsReadOnlyTheRowsTheyNeed_data();
    void lookupsReadOnlyTheRowsTheyNeed();

private:
    // Made in init and deleted in cleanup, so each test function and each data row gets a scope of
    // its own.
    CTestScope *scope = nullptr;
};

void TestDatabase::init()
{
    scope = new CTestScope;
}

void TestDatabase::cleanup()
{
    // The read-only kinds leave a folder or a file without write permission, which would otherwise
    // keep the scope from being removed.
    DamagedDatabases::makeWritable(scope->path());
    DamagedDatabases::makeWritable(scope->filePath("tempovik.db"));
    delete scope;
    scope = nullptr;
}

void TestDatabase::newOrEmptyFileGetsCurrentLayoutAndDefaultRows_data()
{
    // -1 stands for no file at all; any other value is a DamagedDatabases::Kind stored as int.
    QTest::addColumn<int>("leftOver");
    QTest::newRow("no file") << -1;
    QTest::newRow("empty file") << int(DamagedDatabases::ZeroLength);
    QTest::newRow("creation cut short") << int(DamagedDatabases::PartialSchema);
}

void TestDatabase::newOrEmptyFileGetsCurrentLayoutAndDefaultRows()
{
    QFETCH(int, leftOver);
    if (leftOver >= 0)
        QVERIFY(DamagedDatabases::make(DamagedDatabases::Kind(leftOver)));
    {
        // The reference ends with this block, so the fixture below inspects a file that no
        // connection holds open.
        CDatabaseReference database;
        QCOMPARE(database->getStatus(), CDatabase::Status::Ready);
        QVERIFY(database->getStatusText().isEmpty());
    }

    CDatabaseFixture file("tempovik.db");
    QCOMPARE(file.userVersion(), 4);
    const QMap<QString, QStringList> current = CDatabaseFixture::layout(4);
    QCOMPARE(file.describeFile(), CDatabaseFixture::describe(current));
    QCOMPARE(file.describeIndexes(), CDatabaseFixture::indexes(4));

    QCOMPARE(file.rows("SELECT * FROM raceways"),
        QStringList { "1|DEFAULT|24|2|127|0|0|0|0|0|0|0|1|Test|X|200|0|NULL|NULL" });
    QCOMPARE(file.rows("SELECT * FROM tracks"),
        (QStringList { "1|1|1|0|255|255|255|255|255|255", "2|1|2|0|63|255|255|255|255|255" }));
    QCOMPARE(file.rows("SELECT * FROM cars"),
        QStringList { "1|Default|||||0|24|||100|15|1.5|3|0|||||||||||0|NULL|NULL|NULL" });
    // Every table of the version-4 layout other than the three with default rows must start empty.
    for (const QString &table : current.keys()) {
        if (table != "raceways" && table != "tracks" && table != "cars")
            QVERIFY2(file.rows("SELECT * FROM " + table).isEmpty(), qPrintable(table));
    }
    // A new or empty file has nothing to migrate, so no backup may appear.
    QVERIFY(backupsInWorkingDirectory().isEmpty());
}

void TestDatabase::currentFileIsOpenedUnchanged()
{
    {
        // The first reference creates the file; the second opening must then leave every byte of
        // it unchanged.
        CDatabaseReference created;
    }
    const QByteArray before = fileBytes("tempovik.db");
    {
        CDatabaseReference database;
        QCOMPARE(database->getStatus(), CDatabase::Status::Ready);
        QCOMPARE(database->getDatabaseVersion(), 4);
    }
    QCOMPARE(fileBytes("tempovik.db"), before);
    QVERIFY(backupsInWorkingDirectory().isEmpty());
}

// A database carries an identity of its own in its file's header: a new file gets one, every
// later opening keeps it, a file an older program left without one gets one at its first
// opening here, and a database begun anew gets another.
void TestDatabase::identityStaysWithItsFile()
{
    // Each call takes and releases its own reference, so each result comes from a separate opening
    // of the file.
    const auto opened = [] {
        CDatabaseReference database;
        return database->getIdentity();
    };
    // Reads SQLite's application_id header field directly, without going through CDatabase.
    const auto inHeader = [] {
        return CDatabaseFixture("tempovik.db").rows("PRAGMA application_id").value(0).toInt();
    };
    const qint32 created = opened();
    QVERIFY(created != 0);
    QCOMPARE(inHeader(), created);
    QCOMPARE(opened(), created);

    // Writes 0 into the header, the value the test treats as having no identity, so the next
    // opening has to give the file a new non-zero one and store it.
    QVERIFY(CDatabaseFixture("tempovik.db").execute("PRAGMA application_id = 0"));
    const qint32 given = opened();
    QVERIFY(given != 0);
    QCOMPARE(inHeader(), given);
    QCOMPARE(opened(), given);

    // Without the file, the next opening creates a new database, whose identity must differ from
    // the one given before.
    QVERIFY(QFile::remove("tempovik.db"));
    const qint32 anew = opened();
    QVERIFY(anew != 0);
    QVERIFY(anew != given);
}

void TestDatabase::referencesShareOneConnection()
{
    // Passing false fetches the connection without opening it, so isOpen shows only what CDatabase
    // left behind.
    const auto defaultConnection
        = [] { return QSqlDatabase::database(QSqlDatabase::defaultConnection, false); };
    CDatabase *first = CDatabase::getInstance();
    CDatabase *second = CDatabase::getInstance();
    QCOMPARE(first, second);
    // What a table object made before the last release holds on to.
    QSqlDatabase heldByTableObject = defaultConnection();
    // Two instances were taken, so the first release must keep the connection open and only the
    // second may close it.
    CDatabase::releaseInstance();
    QVERIFY(defaultConnection().isOpen());
    CDatabase::releaseInstance();
    QVERIFY(!defaultConnection().isOpen());

    // Copies of a QSqlDatabase refer to one named connection, so reopening it here must make the
    // handle taken earlier usable again.
    CDatabaseReference reopened;
    QVERIFY(defaultConnection().isOpen());
    QVERIFY(heldByTableObject.isOpen());
    QSqlQuery query(heldByTableObject);
    QVERIFY(query.exec("SELECT name FROM cars"));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), QString("Default"));
}

void TestDatabase::oldFileIsBackedUpBeforeMigration()
{
    // A version-2 file, which the opening below migrates to version 4 after copying it.
    QVERIFY(CDatabaseFixture("tempovik.db").create(2));
    const QByteArray original = fileBytes("tempovik.db");
    // The backup's name depends on the time of the copy, so any of the names listed for the coming
    // minute is accepted.
    const QStringList possibleNames = backupNamesOfTheComingMinute();
    {
        CDatabaseReference database;
        QCOMPARE(database->getStatus(), CDatabase::Status::Ready);
    }
    const QStringList backups = backupsInWorkingDirectory();
    QCOMPARE(backups.size(), 1);
    QVERIFY2(possibleNames.contains(backups.first()), qPrintable(backups.first()));
    // The backup must hold the bytes from before the migration.
    QCOMPARE(fileBytes(backups.first()), original);
    QCOMPARE(CDatabaseFixture("tempovik.db").userVersion(), 4);
}

void TestDatabase::backupOfTheSameSecondIsReplaced()
{
    QVERIFY(CDatabaseFixture("tempovik.db").create(1));
    const QByteArray original = fileBytes("tempovik.db");
    const QStringList possibleNames = backupNamesOfTheComingMinute();
    // Every name the backup could take is filled with other contents; exactly one of them must end
    // up holding the original bytes.
    for (const QString &name : possibleNames)
        QVERIFY(writeFile(name, "an earlier backup"));
    {
        CDatabaseReference database;
        QCOMPARE(database->getStatus(), CDatabase::Status::Ready);
    }
    int replaced = 0;
    for (const QString &name : possibleNames)
        replaced += fileBytes(name) == original ? 1 : 0;
    QCOMPARE(replaced, 1);
}

void TestDatabase::failedBackupStopsMigration()
{
    QVERIFY(CDatabaseFixture("tempovik.db").create(2));
    const QByteArray original = fileBytes("tempovik.db");
    // A directory in the backup's place cannot be replaced by a copy, whoever runs the test.
    for (const QString &name : backupNamesOfTheComingMinute())
        QVERIFY(QDir::current().mkdir(name));

    // QTest also reports a failure if this message is never logged, so the call requires the copy
    // error as well as silencing it.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^CDatabase::makeBackup: cannot copy"));
    {
        CDatabaseReference database;
        QCOMPARE(database->getStatus(), CDatabase::Status::BackupFailed);
        // The status text must name the file and give free space as the remedy.
        QCOMPARE(statusTextParts(database->getStatusText()), QStringList({ "file", "space" }));
    }
    // A failed backup stops the migration before it changes any byte.
    QCOMPARE(fileBytes("tempovik.db"), original);
}

void TestDatabase::unreadableVersionLeavesFileAlone_data()
{
    QTest::addColumn<bool>("isDatabase");
    QTest::newRow("not a database") << false;
    QTest::newRow("tank column unreadable") << true;
}

void TestDatabase::unreadableVersionLeavesFileAlone()
{
    QFETCH(bool, isDatabase);
    if (isDatabase) {
        // A "cars" whose tank column fails for another reason than its absence.
        CDatabaseFixture file("tempovik.db");
        // A raceways table is enough for the file to read as a database of this program.
        QVERIFY(file.execute("CREATE TABLE raceways (id INTEGER PRIMARY KEY, name VARCHAR(255))"));
        // In SQLite, abs() of the smallest 64-bit integer fails with an integer overflow, so the
        // tankSize column exists but cannot be read.
        QVERIFY(file.execute("CREATE VIEW cars AS SELECT abs(-9223372036854775808) AS tankSize"));
    } else {
        // 4096 bytes of plain text, 256 copies of a 16-byte line, with no SQLite header.
        QVERIFY(writeFile("tempovik.db", QByteArray("no database here\n").repeated(256)));
    }
    const QByteArray original = fileBytes("tempovik.db");
    QTest::ignoreMessage(
        QtCriticalMsg, QRegularExpression("^CDatabase::openDatabase: the version of"));
    {
        CDatabaseReference database;
        QCOMPARE(database->getStatus(), CDatabase::Status::VersionUnreadable);
    }
    QCOMPARE(fileBytes("tempovik.db"), original);
    // A file whose version cannot be read is neither backed up nor migrated.
    QVERIFY(backupsInWorkingDirectory().isEmpty());
}

void TestDatabase::damagedFileIsReportedAndLeftAlone_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<CDatabase::Status>("status");
    QTest::addColumn<QString>("remedy");

    QTest::newRow("a folder in the file's place")
        << int(DamagedDatabases::Folder) << CDatabase::Status::OpenFailed << "permission";
    QTest::newRow("not SQLite") << int(DamagedDatabases::NotSqlite)
                                << CDatabase::Status::VersionUnreadable << "not a database";
    QTest::newRow("truncated") << int(DamagedDatabases::Truncated)
                               << CDatabase::Status::VersionUnreadable << "not a database";
    QTest::newRow("read-only file")
        << int(DamagedDatabases::ReadOnlyFile) << CDatabase::Status::NotWritable << "permission";
    QTest::newRow("read-only folder")
        << int(DamagedDatabases::ReadOnlyFolder) << CDatabase::Status::NotWritable << "permission";
    QTest::newRow("newer version") << int(DamagedDatabases::NewerVersion)
                                   << CDatabase::Status::NewerVersion << "newer version";
}

// Whatever the file is, it is told with the file's full name and the remedy of its cause,
// nothing is stored and the file keeps every byte; no backup is made of a file the program
// cannot make its own.
void TestDatabase::damagedFileIsReportedAndLeftAlone()
{
    QFETCH(int, kind);
    QFETCH(CDatabase::Status, status);
    QFETCH(QString, remedy);
    // Making the file fails only for the read-only kinds, where this user can still write; the
    // test checks that case, then skips it.
    if (!DamagedDatabases::make(DamagedDatabases::Kind(kind))) {
        QVERIFY(kind == DamagedDatabases::ReadOnlyFile || kind == DamagedDatabases::ReadOnlyFolder);
        QSKIP("this user writes into read-only files and cannot make one immutable");
    }
    const QByteArray original = fileBytes("tempovik.db");
    {
        CDatabaseReference database;
        QCOMPARE(database->getStatus(), status);
        QCOMPARE(statusTextParts(database->getStatusText()), QStringList({ "file", remedy }));
        // Adding a driver while the database is not ready must return NotStoredId, which shows
        // that nothing reaches the file.
        CDriverList drivers;
        CDriver driver;
        driver.setName("Anna");
        QCOMPARE(drivers.addDriver(driver), int(CDriver::NotStoredId));
    }
    // Write permission is restored before the bytes are compared and before the folder is searched
    // for backups.
    DamagedDatabases::makeWritable(QDir::currentPath());
    DamagedDatabases::makeWritable("tempovik.db");
    QCOMPARE(fileBytes("tempovik.db"), original);
    QVERIFY(backupsInWorkingDirectory().isEmpty());
}

// A disk that takes no more is no matter of permissions: the remedy is free space. The disk
// is a small file system of its own, which only a user who may mount one can make.
void TestDatabase::fullDiskIsToldAsSuch()
{
    QVERIFY(QDir().mkdir("disk"));
    // A 512 KiB tmpfs needs the right to mount; without it the test is skipped.
    if (::mount("tempovik", "disk", "tmpfs", 0, "size=512k") != 0)
        QSKIP("this user cannot mount a file system to fill");
    // Scope guards are destroyed in reverse order, so the test leaves "disk" first; MNT_DETACH
    // then unmounts even while a file on it is still open.
    const auto unmount = qScopeGuard([] { ::umount2("disk", MNT_DETACH); });
    QVERIFY(QDir::setCurrent("disk"));
    const auto back = qScopeGuard([] { QDir::setCurrent(".."); });
    {
        // Creates the database while the small disk still has room.
        CDatabaseReference created;
        QCOMPARE(created->getStatus(), CDatabase::Status::Ready);
    }
    const QByteArray original = fileBytes("tempovik.db");
    QFile filler("filler");
    QVERIFY(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'x');
    // Writes 4 KiB blocks until a write or a flush falls short, which leaves the file system full.
    while (filler.write(block) == block.size() && filler.flush()) { }
    filler.close();

    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^CDatabase::execute: PRAGMA"));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^CDatabase::execute: ROLLBACK"));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^CDatabase::probeWriting: "));
    {
        CDatabaseReference database;
        QCOMPARE(database->getStatus(), CDatabase::Status::NoSpace);
        QCOMPARE(statusTextParts(database->getStatusText()), QStringList({ "file", "space" }));
    }
    QCOMPARE(fileBytes("tempovik.db"), original);
}

// What a kill at any statement of the first start leaves is either no table or the whole
// database; a statement that fails takes every statement before it back.
void TestDatabase::interruptedCreationLeavesNoHalfDatabase()
{
    // With every statement allowed, the gate only records the last statement number it sees, which
    // is the count of statements in a full creation.
    int statements = 0;
    CDatabase::setStatementGate([&statements](int statement) {
        statements = statement;
        return true;
    });
    {
        CDatabaseReference database;
    }
    CDatabase::setStatementGate(nullptr);
    const QStringList wholeLayout = CDatabaseFixture::describe(CDatabaseFixture::layout(4));
    // "1|1" is the count and smallest id of raceways; "1" is the count of cars.
    const QStringList defaultRacewayAndCar { "1|1", "1" };
    const auto checkWhole = [&](const char *where) {
        CDatabaseFixture file("tempovik.db");
        QVERIFY2(file.describeFile() == wholeLayout, where);
        QVERIFY2(file.userVersion() == 4, where);
        QVERIFY2(file.rows("SELECT COUNT(*), MIN(id) FROM raceways")
                    + file.rows("SELECT COUNT(*) FROM cars")
                == defaultRacewayAndCar,
            where);
    };
    // The loop below needs enough statements to stop the creation at many different points.
    QVERIFY(statements > 20);

    const QDir home = QDir::current();
    // Each pass refuses one statement number, from the first to the last.
    for (int interrupted = 1; interrupted <= statements; ++interrupted) {
        QVERIFY(QFile::remove("tempovik.db"));
        // A fresh, empty folder for this pass's copies.
        QVERIFY(QDir("killed").removeRecursively() && home.mkdir("killed"));
        // The files as they stand when the statement would run are what a kill leaves.
        CDatabase::setStatementGate([interrupted](int statement) {
            if (statement == interrupted) {
                // When no journal exists at that moment, QFile::copy returns false; the result is
                // not checked, so only the database file is copied.
                for (const char *name : { "tempovik.db", "tempovik.db-journal" })
                    QFile::copy(name, QStringLiteral("killed/") + name);
            }
            // Returning false refuses the statement, which makes the creation fail and be rolled
            // back.
            return statement != interrupted;
        });
        {
            QTest::ignoreMessage(
                QtCriticalMsg, "CDatabase::setUpNewFile: the creation is rolled back");
            CDatabaseReference database;
            QCOMPARE(database->getStatus(), CDatabase::Status::CreationFailed);
            QCOMPARE(statusTextParts(database->getStatusText()), QStringList({ "file", "space" }));
        }
        CDatabase::setStatementGate(nullptr);
        {
            // After the rollback the file holds no table and a user_version of 0.
            CDatabaseFixture file("tempovik.db");
            QVERIFY(file.describeFile().isEmpty());
            QCOMPARE(file.userVersion(), 0);
        }

        // Opening the copies in "killed" stands for the start after a kill; whatever state they
        // were in, the opening must finish with the whole database.
        QVERIFY(QDir::setCurrent("killed"));
        {
            CDatabaseReference database;
            QCOMPARE(database->getStatus(), CDatabase::Status::Ready);
        }
        checkWhole("completed after a kill");
        QVERIFY(backupsInWorkingDirectory().isEmpty());
        // Returns home so that the next pass removes and recreates the right files.
        QVERIFY(QDir::setCurrent(home.path()));
    }
}

void TestDatabase::lookupsReadOnlyTheRowsTheyNeed_data()
{
    QTest::addColumn<QString>("statement");

    // Shared start and end of the fastest-lap lookups, differing only in their WHERE terms.
    const QString fastestLaps = "SELECT id, time FROM fastestLapTimes WHERE ";
    const QString shortestFirst = " ORDER BY time ASC, id ASC";
    QTest::newRow("laps of a participant") << "SELECT time FROM laps WHERE participantId = ? "
                                              "ORDER BY id ASC";
    QTest::newRow("participants of a race") << "SELECT id FROM raceParticipants WHERE raceId = ? "
                                               "ORDER BY id ASC";
    QTest::newRow("laps of a race") << "DELETE FROM laps WHERE participantId IN "
                                       "(SELECT id FROM raceParticipants WHERE raceId = ?)";
    QTest::newRow("race by start date") << "SELECT id FROM races ORDER BY date ASC, id ASC "
                                           "LIMIT 1 OFFSET ?";
    QTest::newRow("lanes of a raceway") << "SELECT id FROM tracks WHERE racewayId = ? "
                                           "ORDER BY noOfTrack ASC, id ASC";
    QTest::newRow("best lap of driver and car") << fastestLaps
            + "racewayId = ? AND trackId = ? AND carId = ? AND driverId = ?" + shortestFirst;
    QTest::newRow("best lap of car on lane")
        << fastestLaps + "racewayId = ? AND trackId = ? AND carId = ?" + shortestFirst;
    QTest::newRow("best lap of car") << fastestLaps + "carId = ? AND racewayId = ?" + shortestFirst;
    QTest::newRow("best lap of driver")
        << fastestLaps + "driverId = ? AND racewayId = ?" + shortestFirst;
    QTest::newRow("best laps of raceway, shown")
        << "SELECT f.id, d.name, c.name, t.noOfTrack, f.time FROM fastestLapTimes f "
           "LEFT OUTER JOIN cars c ON c.id = f.carId LEFT OUTER JOIN driver d ON d.id = f.driverId "
           "LEFT OUTER JOIN tracks t ON t.id = f.trackId WHERE f.racewayId = ? "
           "ORDER BY f.time ASC, f.id ASC";
    QTest::newRow("tournament participants")
        << "SELECT driverId FROM tournamentParticipants WHERE tournamentId = ?";
    QTest::newRow("tournament heats")
        << "SELECT raceId FROM tournamentHeats WHERE tournamentId = ?";
}

void TestDatabase::lookupsReadOnlyTheRowsTheyNeed()
{
    QFETCH(QString, statement);
    CDatabaseReference database;
    QSqlQuery plan;
    // EXPLAIN QUERY PLAN shows how SQLite would run the statement without running it.
    QVERIFY(plan.prepare("EXPLAIN QUERY PLAN " + statement));
    // Binds 1 to every "?" in the statement, so it can be prepared and planned.
    for (int value = 0; value < statement.count('?'); ++value)
        plan.addBindValue(1);
    QVERIFY(plan.exec());
    // A table read from end to end, rather than searched or walked in an index's order.
    const QRegularExpression wholeTable("^SCAN (TABLE )?\\w+( AS \\w+)?$");
    while (plan.next()) {
        // Column 3 of SQLite's query plan output is the detail text of each step.
        const QString step = plan.value(3).toString();
        QVERIFY2(!wholeTable.match(step).hasMatch(), qPrintable(step));
    }
}

TEMPOVIK_TEST(TestDatabase)
#include "tst_database.moc"
