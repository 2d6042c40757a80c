#pragma once

#include "CUrlOpener.h"

#include <QList>
#include <QUrl>

// Records what would be opened and answers as an application that is there or not.
class CRecordingOpener : public CUrlOpener
{
public:
    explicit CRecordingOpener(bool opens) : opens(opens) { install(this); }
    ~CRecordingOpener() override { install(nullptr); }
    CRecordingOpener(const CRecordingOpener &) = delete;
    CRecordingOpener &operator=(const CRecordingOpener &) = delete;

    bool openUrl(const QUrl &url) override
    {
        opened << url;
        return opens;
    }

    QList<QUrl> opened;

private:
    bool opens;
};
