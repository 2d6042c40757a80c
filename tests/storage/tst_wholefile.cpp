#include "CFileSizeLimit.h"
#include "CKilledWrite.h"
#include "COrdinaryUserRights.h"
#include "CTestScope.h"
#include "DataFolder.h"
#include "KeptOlderBytes.h"
#include "StorageTestHelpers.h"
#include "TestRegistry.h"
#include "WholeFile.h"

#include <QRegularExpression>
#include <QtTest>

#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

enum class Folder
{
    Open,
    // Its files may be written, but no file made in it.
    Closed,
    // Sticky and writable for everybody, as /tmp: another user's, as is the file in it.
    SharedOfAnother,
};
Q_DECLARE_METATYPE(Folder)

enum class Older
{
    None,
    File,
    ReadOnlyFile,
    // The user may write it but not read it.
    WriteOnlyFile,
    // Another user's, which the user may read but not write, in a folder of the user's.
    AnothersFile,
    Directory,
    // A link to a file beside it.
    Link,
};
Q_DECLARE_METATYPE(Older)
Q_DECLARE_METATYPE(CKilledWrite::Writer)
Q_DECLARE_METATYPE(WholeFileStep)

namespace {

// No account has it.
constexpr uid_t AnotherUser = 54321;

const QString noRight = QStringLiteral("keine Berechtigung zum Schreiben");
const QString unreadableInPlace
    = QStringLiteral("der Ordner nimmt keine neue Datei auf, und ihr bisheriger Inhalt lässt sich "
                     "nicht lesen, um ihn bis zum Ende des Schreibens aufzubewahren");

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

mode_t modeOf(const QString &fileName)
{
    struct stat status = {};
    return ::stat(QFile::encodeName(fileName).constData(), &status) == 0 ? status.st_mode & 07777
                                                                         : 0;
}

// A name of that many bytes of UTF-8, the last four ".csv".
QString nameOfBytes(int bytes, const QString &letter = QStringLiteral("n"))
{
    const int letterBytes = letter.toUtf8().size();
    const int letters = (bytes - 4) / letterBytes;
    return letter.repeated(letters) + QString(bytes - 4 - letters * letterBytes, QLatin1Char('n'))
        + QStringLiteral(".csv");
}

} // namespace

// The writer every list, sheet and file of the program is written by: whole or not at all, in
// whatever folder the user may write the file, and a failure told by its cause.
class TestWholeFile : public QObject
{
    Q_OBJECT

private slots:
    void writesWholeOrNotAtAll_data();
    void writesWholeOrNotAtAll();
    void killedWriteLeavesTheOlderFileOrTheNew_data();
    void killedWriteLeavesTheOlderFileOrTheNew();
    void bytesAreOnTheMediumBeforeTheyTakeTheName_data();
    void bytesAreOnTheMediumBeforeTheyTakeTheName();
    void causeIsToldInWords_data();
    void causeIsToldInWords();
};

void TestWholeFile::writesWholeOrNotAtAll_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Folder>("folder");
    QTest::addColumn<Older>("older");
    QTest::addColumn<QByteArray>("bytes");
    // The bytes the medium takes of a file; 0 for any number.
    QTest::addColumn<int>("room");
    // Empty where the file is written.
    QTest::addColumn<QString>("cause");

    const QString sheet = QStringLiteral("sheet.csv");
    const QByteArray newer = QByteArray("newer line\n").repeated(100);
    const QString noRoom = QStringLiteral("kein Platz frei");
    const QString tooLong = QStringLiteral("Name zu lang für das Dateisystem");
    const auto open = Folder::Open;
    const auto closed = Folder::Closed;
    const auto shared = Folder::SharedOfAnother;

    QTest::newRow("a new file") << sheet << open << Older::None << newer << 0 << QString();
    QTest::newRow("over an older file") << sheet << open << Older::File << newer << 0 << QString();
    // A rename would replace them all the same.
    QTest::newRow("one's own read-only file")
        << sheet << open << Older::ReadOnlyFile << newer << 0 << noRight;
    QTest::newRow("another's file in one's own folder")
        << sheet << open << Older::AnothersFile << newer << 0 << noRight;
    QTest::newRow("one's own write-only file")
        << sheet << open << Older::WriteOnlyFile << newer << 0 << QString();
    QTest::newRow("through a link, which stays")
        << sheet << open << Older::Link << newer << 0 << QString();
    // The temporary name beside the file would be longer than any name the file system takes.
    for (const int bytes : { 249, 252, 255 }) {
        QTest::addRow("over an older file of a name of %d bytes", bytes)
            << nameOfBytes(bytes) << open << Older::File << newer << 0 << QString();
    }
    QTest::newRow("over an older file of a name of 252 bytes in two-byte letters")
        << nameOfBytes(252, QStringLiteral("ü")) << open << Older::File << newer << 0 << QString();
    QTest::newRow("a new file of a name of 255 bytes")
        << nameOfBytes(255) << open << Older::None << newer << 0 << QString();
    QTest::newRow("a name of 256 bytes")
        << nameOfBytes(256) << open << Older::None << newer << 0 << tooLong;
    QTest::newRow("a full medium") << sheet << open << Older::File << newer << 800 << noRoom;
    QTest::newRow("a full medium, a new file")
        << sheet << open << Older::None << newer << 800 << noRoom;

    QTest::newRow("a closed folder, a writable file")
        << sheet << closed << Older::File << newer << 0 << QString();
    QTest::newRow("a closed folder, a writable file longer than the bytes")
        << sheet << closed << Older::File << QByteArray("short\n") << 0 << QString();
    QTest::newRow("a closed folder, a writable file of a name of 252 bytes")
        << nameOfBytes(252) << closed << Older::File << newer << 0 << QString();
    QTest::newRow("a closed folder, a full medium")
        << sheet << closed << Older::File << newer << 800 << noRoom;
    QTest::newRow("a closed folder, a new file")
        << sheet << closed << Older::None << newer << 0 << noRight;
    QTest::newRow("a closed folder, a read-only file")
        << sheet << closed << Older::ReadOnlyFile << newer << 0 << noRight;
    // Its older bytes cannot be kept while it is written in place.
    QTest::newRow("a closed folder, a write-only file")
        << sheet << closed << Older::WriteOnlyFile << newer << 0 << unreadableInPlace;
    QTest::newRow("a closed folder, a write-only file, a full medium")
        << sheet << closed << Older::WriteOnlyFile << newer << 800 << unreadableInPlace;

    // The sticky folder keeps another's file from being replaced, as it is written.
    QTest::newRow("a shared folder, another's file for everybody to write")
        << sheet << shared << Older::File << newer << 0 << QString();
    // Neither the rename nor a write in place may give it the bytes.
    QTest::newRow("a shared folder, another's file that cannot take the name")
        << sheet << shared << Older::ReadOnlyFile << newer << 0 << noRight;
    QTest::newRow("a folder in the file's place")
        << sheet << open << Older::Directory << newer << 0 << qt_error_string(EISDIR);
}

// Written as an ordinary user, whom the permissions hold to, as they do not hold root: the file
// holds the new bytes, in the older file's mode, or else it holds the older ones and no part of
// the new is left beside it.
void TestWholeFile::writesWholeOrNotAtAll()
{
    QFETCH(QString, name);
    QFETCH(Folder, folder);
    QFETCH(Older, older);
    QFETCH(QByteArray, bytes);
    QFETCH(int, room);
    QFETCH(QString, cause);

    const CTestScope scope;
    const QString place = scope.filePath(QStringLiteral("place"));
    QVERIFY(QDir().mkpath(place));
    const QString fileName = place + QLatin1Char('/') + name;
    const QString written = older == Older::Link ? place + QStringLiteral("/linked.csv") : fileName;
    const QByteArray olderBytes = QByteArray("older line\n").repeated(50);
    const bool ofAnother = folder == Folder::SharedOfAnother;
    if (older == Older::Directory) {
        QVERIFY(QDir().mkpath(fileName));
    } else if (older != Older::None) {
        QVERIFY(writeFile(written, olderBytes));
        const mode_t mode = older == Older::WriteOnlyFile ? 0200
            : older == Older::ReadOnlyFile                ? (ofAnother ? 0644 : 0444)
            : older == Older::AnothersFile                ? 0644
                                                          : (ofAnother ? 0666 : 0644);
        QCOMPARE(::chmod(QFile::encodeName(written).constData(), mode), 0);
    }
    if (older == Older::Link)
        QVERIFY(QFile::link(QStringLiteral("linked.csv"), fileName));
    const auto giveToAnother = [](const QString &name) {
        return ::chown(QFile::encodeName(name).constData(), AnotherUser, AnotherUser) == 0;
    };
    if ((ofAnother && (!giveToAnother(place) || (older != Older::None && !giveToAnother(fileName))))
        || (older == Older::AnothersFile && !giveToAnother(fileName)))
        QSKIP(qPrintable("only root gives files to another user: " + qt_error_string(errno)));
    const mode_t folderMode = folder == Folder::Closed ? 0555 : ofAnother ? 01777 : 0755;
    QCOMPARE(::chmod(QFile::encodeName(place).constData(), folderMode), 0);
    const QStringList before = entriesOf(place);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t mode = older == Older::None ? 0666 & ~mask : modeOf(written);

    std::optional<FileWriteFailure> failure;
    {
        const COrdinaryUserRights ordinary;
        if (!ordinary.failed().isEmpty())
            QSKIP(qPrintable("root cannot be held to the permissions: " + ordinary.failed()));
        std::optional<CFileSizeLimit> medium;
        if (room > 0)
            medium.emplace(room);
        if (!cause.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^TestWholeFile: cannot "));
        failure = writeWholeFile(fileName, bytes, "TestWholeFile");
    }
    QCOMPARE(::chmod(QFile::encodeName(place).constData(), 0755), 0);

    if (cause.isEmpty()) {
        QVERIFY2(!failure, failure ? qPrintable(failure->systemText) : "");
        QCOMPARE(fileBytes(written), bytes);
        QCOMPARE(modeOf(written), mode);
        QCOMPARE(QFileInfo(fileName).isSymLink(), older == Older::Link);
    } else {
        QVERIFY(failure);
        QCOMPARE(failure->cause(), cause);
        if (older != Older::Directory)
            QCOMPARE(fileBytes(written), older == Older::None ? QByteArray() : olderBytes);
    }
    QStringList after = before;
    if (older == Older::None && cause.isEmpty())
        after << name;
    QCOMPARE(entriesOf(place), after);
    // A copy of the older bytes kept while the file is written in place goes with the write.
    QCOMPARE(entriesOf(keptOlderBytesFolder()), QStringList());
}

void TestWholeFile::killedWriteLeavesTheOlderFileOrTheNew_data()
{
    QTest::addColumn<CKilledWrite::Writer>("writer");
    // Whether an older file has the name, and whether the folder takes no new file, so that the
    // file is written in place.
    QTest::addColumn<bool>("olderFile");
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<KillPoint>("point");
    // What the file holds after the kill: "older", "new", "neither" or, where there is no
    // file, "nothing".
    QTest::addColumn<QString>("holds");
    // Whether a copy of the older bytes is left, which the next start tells of.
    QTest::addColumn<bool>("copyLeft");

    const auto whole = CKilledWrite::Writer::WholeFile;
    const QList<std::pair<const char *, KillPoint>> beforeTheName {
        { "once the temporary file is made", KillPoint::at(WholeFileStep::TemporaryMade) },
        { "during its bytes", KillPoint::duringBytes(2000) },
        { "once its bytes are synced", KillPoint::at(WholeFileStep::BytesSynced) },
    };
    const KillPoint named = KillPoint::at(WholeFileStep::Named);
    for (const auto &[when, point] : beforeTheName) {
        QTest::addRow("over a file, killed %s", when)
            << whole << true << false << point << "older" << false;
        QTest::addRow("a new file, killed %s", when)
            << whole << false << false << point << "nothing" << false;
        // As the tournaments kept apart are written into the data folder.
        QTest::addRow("a file under a name no file has, killed %s", when)
            << CKilledWrite::Writer::NewFile << false << false << point << "nothing" << false;
    }
    QTest::newRow("over a file, killed once named")
        << whole << true << false << named << "new" << false;
    QTest::newRow("a file under a name no file has, killed once named")
        << CKilledWrite::Writer::NewFile << false << false << named << "new" << false;

    QTest::newRow("in place, killed once the older bytes are kept")
        << whole << true << true << KillPoint::at(WholeFileStep::OlderBytesKept) << "older" << true;
    QTest::newRow("in place, killed during its bytes")
        << whole << true << true << KillPoint::duringBytes(2000) << "neither" << true;
    QTest::newRow("in place, killed once its bytes are synced")
        << whole << true << true << KillPoint::at(WholeFileStep::BytesSynced) << "new" << true;
    QTest::newRow("in place, killed once the copy is removed")
        << whole << true << true << KillPoint::at(WholeFileStep::OlderBytesReleased) << "new"
        << false;
}

// A write killed at any moment, as a crash or a power cut ends it, leaves the folder with the
// older file or the whole new one, and nothing else that was not there before. A file written
// in place may hold neither: its older bytes are then in a copy in the data folder, which names
// the file.
void TestWholeFile::killedWriteLeavesTheOlderFileOrTheNew()
{
    QFETCH(CKilledWrite::Writer, writer);
    QFETCH(bool, olderFile);
    QFETCH(bool, inPlace);
    QFETCH(KillPoint, point);
    QFETCH(QString, holds);
    QFETCH(bool, copyLeft);

    const CTestScope scope;
    const QString place = writer == CKilledWrite::Writer::NewFile
        ? defaultDataFolder()
        : scope.filePath(QStringLiteral("place"));
    QVERIFY(QDir().mkpath(place));
    const int unnamed = ::open(QFile::encodeName(place).constData(), O_TMPFILE | O_WRONLY, 0600);
    if (unnamed < 0 && (errno == EOPNOTSUPP || errno == EISDIR))
        QSKIP("the file system has no files without a name: the temporary file is named");
    ::close(unnamed);
    const QString fileName = QDir(place).filePath(QStringLiteral("Winterpokal.tournament"));
    const QByteArray olderBytes = QByteArray("older line\n").repeated(50);
    const QByteArray newerBytes = QByteArray("newer line\n").repeated(1000);
    if (olderFile)
        QVERIFY(writeFile(fileName, olderBytes));
    const QStringList before = entriesOf(place);
    if (inPlace)
        QCOMPARE(::chmod(QFile::encodeName(place).constData(), 0555), 0);
    bool skipped = false;
    const QString outcome
        = CKilledWrite::run(writer, fileName, newerBytes, point, inPlace, &skipped);
    QCOMPARE(::chmod(QFile::encodeName(place).constData(), 0755), 0);
    if (skipped)
        QSKIP("root cannot be held to the permissions");
    QVERIFY2(outcome.isEmpty(), qPrintable(outcome));

    QStringList after = before;
    if (!olderFile && holds != "nothing")
        after << QFileInfo(fileName).fileName();
    QCOMPARE(entriesOf(place), after);
    const QByteArray bytes = fileBytes(fileName);
    if (holds == "older")
        QCOMPARE(bytes, olderBytes);
    else if (holds == "new")
        QCOMPARE(bytes, newerBytes);
    else if (holds == "neither")
        QVERIFY(bytes != olderBytes && bytes != newerBytes);
    else
        QVERIFY(!QFileInfo::exists(fileName));
    const QList<KeptOlderBytes> kept = olderBytesLeftKept();
    QCOMPARE(kept.size(), copyLeft ? 1 : 0);
    if (copyLeft) {
        QCOMPARE(kept.constFirst().fileName, fileName);
        QCOMPARE(fileBytes(kept.constFirst().copy), olderBytes);
    }
}

void TestWholeFile::bytesAreOnTheMediumBeforeTheyTakeTheName_data()
{
    QTest::addColumn<Older>("older");
    QTest::addColumn<bool>("newOnly");
    QTest::addColumn<Folder>("folder");
    QTest::addColumn<QList<WholeFileStep>>("steps");

    const QList<WholeFileStep> throughTemporary { WholeFileStep::TemporaryMade,
        WholeFileStep::BytesSynced, WholeFileStep::Named, WholeFileStep::FolderSynced };
    QTest::newRow("over a file") << Older::File << false << Folder::Open << throughTemporary;
    QTest::newRow("a new file") << Older::None << false << Folder::Open << throughTemporary;
    QTest::newRow("under a name no file has")
        << Older::None << true << Folder::Open << throughTemporary;
    QTest::newRow("in place") << Older::File << false << Folder::Closed
                              << QList<WholeFileStep> { WholeFileStep::OlderBytesKept,
                                     WholeFileStep::BytesSynced,
                                     WholeFileStep::OlderBytesReleased };
}

// After a power cut, a file renamed over the older one before its bytes were on the medium may
// be empty, and one renamed without its folder synced may be the older one again though told as
// written.
void TestWholeFile::bytesAreOnTheMediumBeforeTheyTakeTheName()
{
    QFETCH(Older, older);
    QFETCH(bool, newOnly);
    QFETCH(Folder, folder);
    QFETCH(QList<WholeFileStep>, steps);

    const CTestScope scope;
    const QString place = scope.filePath(QStringLiteral("place"));
    QVERIFY(QDir().mkpath(place));
    const QString fileName = QDir(place).filePath(QStringLiteral("sheet.csv"));
    if (older == Older::File)
        QVERIFY(writeFile(fileName, "older line\n"));
    if (folder == Folder::Closed)
        QCOMPARE(::chmod(QFile::encodeName(place).constData(), 0555), 0);
    QList<WholeFileStep> told;
    const WholeFileSteps follow = [&told](WholeFileStep step) { told << step; };
    std::optional<FileWriteFailure> failure;
    {
        const COrdinaryUserRights ordinary;
        if (!ordinary.failed().isEmpty())
            QSKIP(qPrintable("root cannot be held to the permissions: " + ordinary.failed()));
        failure = newOnly ? writeNewFile(fileName, "newer line\n", "TestWholeFile", follow)
                          : writeWholeFile(fileName, "newer line\n", "TestWholeFile", follow);
    }
    QCOMPARE(::chmod(QFile::encodeName(place).constData(), 0755), 0);
    QVERIFY2(!failure, failure ? qPrintable(failure->cause()) : "");
    QCOMPARE(told, steps);
}

void TestWholeFile::causeIsToldInWords_data()
{
    QTest::addColumn<int>("systemError");
    QTest::addColumn<QString>("cause");
    const QString noRoom = QStringLiteral("kein Platz frei");
    QTest::newRow("full disk") << ENOSPC << noRoom;
    QTest::newRow("quota used up") << EDQUOT << noRoom;
    QTest::newRow("larger than a file may be") << EFBIG << noRoom;
    QTest::newRow("folder without write permission") << EACCES << noRight;
    QTest::newRow("operation not permitted") << EPERM << noRight;
    QTest::newRow("read-only medium") << EROFS << noRight;
    QTest::newRow("name too long") << ENAMETOOLONG << "Name zu lang für das Dateisystem";
    QTest::newRow("anything else, in the system's words") << EIO << qt_error_string(EIO);
}

void TestWholeFile::causeIsToldInWords()
{
    QFETCH(int, systemError);
    QFETCH(QString, cause);
    QCOMPARE((FileWriteFailure { systemError, qt_error_string(systemError) }.cause()), cause);
}

TEMPOVIK_TEST(TestWholeFile)
#include "tst_wholefile.moc"
