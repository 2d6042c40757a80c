#include "CFileSizeLimit.h"
#include "COrdinaryUserRights.h"
#include "CTestScope.h"
#include "StorageTestHelpers.h"
#include "TestRegistry.h"
#include "WholeFile.h"

#include <QRegularExpression>
#include <QtTest>

#include <cerrno>
#include <optional>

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
    Directory,
    // A link to a file beside it.
    Link,
};
Q_DECLARE_METATYPE(Older)

namespace {

// No account has it.
constexpr uid_t AnotherUser = 54321;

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
    const QString noRight = QStringLiteral("keine Berechtigung zum Schreiben");
    const QString tooLong = QStringLiteral("Name zu lang für das Dateisystem");
    const auto open = Folder::Open;
    const auto closed = Folder::Closed;
    const auto shared = Folder::SharedOfAnother;

    QTest::newRow("a new file") << sheet << open << Older::None << newer << 0 << QString();
    QTest::newRow("over an older file") << sheet << open << Older::File << newer << 0 << QString();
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
        const mode_t mode
            = older == Older::ReadOnlyFile ? (ofAnother ? 0644 : 0440) : (ofAnother ? 0666 : 0640);
        QCOMPARE(::chmod(QFile::encodeName(written).constData(), mode), 0);
    }
    if (older == Older::Link)
        QVERIFY(QFile::link(QStringLiteral("linked.csv"), fileName));
    if (ofAnother) {
        if (::chown(QFile::encodeName(place).constData(), AnotherUser, AnotherUser) != 0
            || (older != Older::None
                && ::chown(QFile::encodeName(fileName).constData(), AnotherUser, AnotherUser) != 0))
            QSKIP(qPrintable("only root gives files to another user: " + qt_error_string(errno)));
    }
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
}

void TestWholeFile::causeIsToldInWords_data()
{
    QTest::addColumn<int>("systemError");
    QTest::addColumn<QString>("cause");
    const QString noRoom = QStringLiteral("kein Platz frei");
    const QString noRight = QStringLiteral("keine Berechtigung zum Schreiben");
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
