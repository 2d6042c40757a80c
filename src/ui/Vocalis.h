#pragma once

#include "CClipPlayer.h"
#include "CSpeechChannel.h"

#include <QList>
#include <QLocale>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <map>

class CClipCache;

// The voice of one lane display: a queue of recorded clips and texts, sounded in the order
// queued, one after the other. Texts are spoken in words of the locale through the process's
// one speech engine; without an engine or a voice they are skipped and the clips still play.
class Vocalis : public QObject, private CSpeechChannel::Speaker
{
    Q_OBJECT

public:
    // Through the process's speech channel and clips.
    Vocalis();
    // Through the given channel and clips, neither owned.
    Vocalis(CSpeechChannel *channel, CClipCache *clips);
    ~Vocalis() override;

    // Language code, Latin-1 ("de", "en").
    virtual void setLocale(const char *language);
    // UTF-8 file name of a WAV clip; -1 when it cannot be read or is no WAV clip. The clip
    // itself comes from the shared clips.
    virtual int load(const char *fileName);
    // Drops the handles; the clips stay with the shared clips.
    virtual void unloadAll();
    virtual void enqueue(int handle);
    // UTF-8 text, such as a lap count or a lap time of the lane display.
    virtual void enqueue(const char *text);
    // Starts sounding the queue and returns at once.
    virtual void play();
    // Drops this queue and cuts off what it sounds now.
    virtual void stop();

private slots:
    // An item that never reports its end must not silence the voice for good.
    void itemOverdue();

private:
    struct Item
    {
        bool isText;
        int handle;
        QString text;
    };
    struct Clip
    {
        CClipPlayer *player;
        int durationMs;
    };
    enum class State
    {
        Idle,
        Waiting,
        Running
    };
    enum class Sounding
    {
        Nothing,
        Clip,
        Text
    };

    void turnGranted() override;
    void speechFinished() override;
    void onClipFinished();
    void advance();
    void startNextItem();
    void startClip(int handle);
    void startText(const QString &text);
    void finishItem();

    CSpeechChannel *m_channel;
    bool m_ownsChannelUse;
    CClipCache *m_clipCache;
    QLocale m_locale;
    std::map<int, Clip> m_clips;
    int m_nextHandle = 0;
    QSet<QString> m_unloadableReported;
    QList<Item> m_queue;
    State m_state = State::Idle;
    Sounding m_sounding = Sounding::Nothing;
    CClipPlayer *m_currentClip = nullptr;
    // Only to the clip sounding now: others may share the clip.
    QMetaObject::Connection m_currentClipEnd;
    QTimer m_overdue;
    bool m_advancing = false;
    bool m_advanceAgain = false;
};
