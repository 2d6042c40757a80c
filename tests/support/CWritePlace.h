#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMetaType>
#include <QString>
#include <QTest>

#include <sys/resource.h>
#include <sys/stat.h>

// Where a file the program writes lands, as a test lays it out. Written as an ordinary user
// (COrdinaryUserRights): root writes into every folder.
enum class WritePlace
{
    // Over an older file of a name of 252 bytes, too long for a temporary name beside it of the
    // name and seven bytes more.
    LongNameOverOlder,
    // Over an older file the user may write, in a folder that takes no new file.
    WritableFileInClosedFolder,
    // Over an older file the user may write but not read, in a folder that takes no new file:
    // its older bytes could not be kept while it is written in place.
    WriteOnlyFileInClosedFolder,
    // Over the user's own file that the user made read-only.
    ReadOnlyFile,
    // A new file in a folder that takes none.
    ClosedFolder,
    // A name of 256 bytes, longer than the file system takes.
    NameTooLong,
    // Over an older file, on a medium with room for a few bytes (CFileSizeLimit).
    FullMediumOverOlder,
    // A link of the name to a device that is always full.
    FullDevice,
};
Q_DECLARE_METATYPE(WritePlace)

// Lays the place out in a folder of its own beside the test's files, and opens that folder
// again at its end, so that the test's scope can take it away.
class CWritePlace
{
public:
    // The rows of a table over the places: "place", and "cause", the cause the user is told,
    // empty where the file is written. A file whose bytes are made in the temporary folder first
    // is not written for the cause `fullMedium` on a full medium: the temporary folder's is as
    // full.
    static void addRows(const QString &fullMedium = QStringLiteral("kein Platz frei"))
    {
        QTest::addColumn<WritePlace>("place");
        QTest::addColumn<QString>("cause");
        QTest::newRow("over an older file of a name of 252 bytes")
            << WritePlace::LongNameOverOlder << QString();
        QTest::newRow("over a writable file in a folder that takes no new file")
            << WritePlace::WritableFileInClosedFolder << QString();
        QTest::newRow("over a write-only file in a folder that takes no new file")
            << WritePlace::WriteOnlyFileInClosedFolder
            << QStringLiteral("der Ordner nimmt keine neue Datei auf, und ihr bisheriger Inhalt "
                              "lässt sich nicht lesen, um ihn bis zum Ende des Schreibens "
                              "aufzubewahren");
        QTest::newRow("over one's own read-only file")
            << WritePlace::ReadOnlyFile << QStringLiteral("keine Berechtigung zum Schreiben");
        QTest::newRow("a new file in a folder that takes none")
            << WritePlace::ClosedFolder << QStringLiteral("keine Berechtigung zum Schreiben");
        QTest::newRow("a name too long")
            << WritePlace::NameTooLong << QStringLiteral("Name zu lang für das Dateisystem");
        QTest::newRow("a full medium, over an older file")
            << WritePlace::FullMediumOverOlder << fullMedium;
        QTest::newRow("a full device")
            << WritePlace::FullDevice << QStringLiteral("kein Platz frei");
    }

    // The file is named `name`, of its suffix, lengthened where the place asks for it; an older
    // file holds `older`.
    CWritePlace(
        const QString &folder, WritePlace place, const QString &name, const QByteArray &older)
        : m_folder(QDir(folder).filePath(QStringLiteral("place")))
        , m_place(place)
        , m_older(laysOutAnOlderFile(place) ? older : QByteArray())
    {
        QDir().mkpath(m_folder);
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        const QString suffix = dot < 0 ? QString() : name.mid(dot);
        const auto ofBytes = [&name, &dot, &suffix](int bytes) {
            const QString stem = dot < 0 ? name : name.left(dot);
            return stem + QString(bytes - QFile::encodeName(stem + suffix).size(), QLatin1Char('n'))
                + suffix;
        };
        switch (place) {
        case WritePlace::LongNameOverOlder:
            m_fileName = QDir(m_folder).filePath(ofBytes(252));
            break;
        case WritePlace::WritableFileInClosedFolder:
        case WritePlace::WriteOnlyFileInClosedFolder:
        case WritePlace::ClosedFolder:
            m_fileName = QDir(m_folder).filePath(name);
            m_closed = true;
            break;
        case WritePlace::NameTooLong:
            m_fileName = QDir(m_folder).filePath(ofBytes(256));
            break;
        case WritePlace::ReadOnlyFile:
        case WritePlace::FullMediumOverOlder:
        case WritePlace::FullDevice:
            m_fileName = QDir(m_folder).filePath(name);
            break;
        }
        if (laysOutAnOlderFile(place)) {
            QFile file(m_fileName);
            m_ready = file.open(QIODevice::WriteOnly) && file.write(older) == older.size();
            const mode_t mode = place == WritePlace::WriteOnlyFileInClosedFolder ? 0200
                : place == WritePlace::ReadOnlyFile                              ? 0444
                                                                                 : 0644;
            m_ready = m_ready && ::chmod(QFile::encodeName(m_fileName).constData(), mode) == 0;
        } else if (place == WritePlace::FullDevice) {
            m_ready = QFile::exists(FullDevice) && QFile::link(FullDevice, m_fileName);
        } else {
            m_ready = true;
        }
        if (m_closed)
            m_ready = m_ready && ::chmod(QFile::encodeName(m_folder).constData(), 0555) == 0;
        m_files = files();
    }
    ~CWritePlace()
    {
        if (m_closed)
            ::chmod(QFile::encodeName(m_folder).constData(), 0755);
    }
    CWritePlace(const CWritePlace &) = delete;
    CWritePlace &operator=(const CWritePlace &) = delete;

    // Whether the place is laid out: a system without /dev/full has no full device.
    bool isReady() const { return m_ready; }
    QString fileName() const { return m_fileName; }
    // The room the medium has for a file while the program writes it; 0 for any.
    rlim_t room() const { return m_place == WritePlace::FullMediumOverOlder ? 16 : 0; }
    // The older file's bytes; none where the place has no older file.
    QByteArray older() const { return m_older; }
    // The file's bytes; none of the device.
    QByteArray bytes() const
    {
        if (m_place == WritePlace::FullDevice)
            return QByteArray();
        QFile file(m_fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The files in the place that were not there when it was laid out: a new file written,
    // or a temporary file left behind.
    QStringList filesAdded() const
    {
        QStringList added = files();
        for (const QString &file : m_files)
            added.removeOne(file);
        return added;
    }

private:
    static constexpr const char *FullDevice = "/dev/full";

    static bool laysOutAnOlderFile(WritePlace place)
    {
        return place == WritePlace::LongNameOverOlder
            || place == WritePlace::WritableFileInClosedFolder
            || place == WritePlace::WriteOnlyFileInClosedFolder || place == WritePlace::ReadOnlyFile
            || place == WritePlace::FullMediumOverOlder;
    }

    QStringList files() const
    {
        return QDir(m_folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QString m_folder;
    WritePlace m_place;
    QByteArray m_older;
    QString m_fileName;
    QStringList m_files;
    bool m_closed = false;
    bool m_ready = false;
};
