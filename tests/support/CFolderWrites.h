#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include <sys/inotify.h>
#include <unistd.h>

// While it lives, notes the names under which files of a folder are written (opened for writing
// or changed), as the kernel tells of them (inotify). A file written before it gets its name, or
// renamed to it, is never written under that name.
class CFolderWrites
{
public:
    explicit CFolderWrites(const QString &folder)
        : descriptor(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        watching = descriptor >= 0
            && ::inotify_add_watch(
                   descriptor, QFile::encodeName(folder).constData(), IN_MODIFY | IN_CLOSE_WRITE)
                >= 0;
    }
    ~CFolderWrites()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }
    CFolderWrites(const CFolderWrites &) = delete;
    CFolderWrites &operator=(const CFolderWrites &) = delete;

    // Whether the system watches the folder.
    bool isWatching() const { return watching; }

    // The names written under since it was asked last, each once, in the order they were first
    // written.
    QStringList names()
    {
        QStringList written;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t length; (length = ::read(descriptor, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                const QString name = event->len > 0 ? QFile::decodeName(event->name) : QString();
                if (!name.isEmpty() && !written.contains(name))
                    written << name;
                at += ssize_t(sizeof(inotify_event)) + event->len;
            }
        }
        return written;
    }

private:
    int descriptor;
    bool watching = false;
};
