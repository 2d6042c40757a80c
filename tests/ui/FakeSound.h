#pragma once

#include "CClipCache.h"
#include "CClipPlayer.h"
#include "CSpeechChannel.h"
#include "CSpeechEngine.h"
#include "Vocalis.h"

#include <QMap>
#include <QPointer>
#include <QStringList>

#include <memory>

// Clips and a speech engine that only write down what they are asked to do, in one shared
// log ("play a.wav", "say Runde 12"), and end their sound when the test says so. Like a clip
// of Qt Multimedia without a sound server, a fake clip never finishes loading, so no clip may
// be deleted while the program runs ("delete a.wav" in the log).
class CFakeClipPlayer : public CClipPlayer
{
public:
    CFakeClipPlayer(const QString &fileName, QStringList *log) : m_fileName(fileName), m_log(log)
    {
        m_log->append(QStringLiteral("new ") + m_fileName);
    }
    ~CFakeClipPlayer() override { m_log->append(QStringLiteral("delete ") + m_fileName); }

    void setLoops(int loops) override
    {
        m_log->append(QStringLiteral("loops %1 %2").arg(loops).arg(m_fileName));
    }
    void play() override { m_log->append(QStringLiteral("play ") + m_fileName); }
    void stop() override { m_log->append(QStringLiteral("stop ") + m_fileName); }
    void end() { emit finished(); }

private:
    QString m_fileName;
    QStringList *m_log;
};

class CFakeSpeechEngine : public CSpeechEngine
{
public:
    CFakeSpeechEngine(QStringList *log, bool hasVoice) : m_log(log), m_hasVoice(hasVoice) { }

    // Without a voice, every text ends at once, unspoken.
    void say(const QLocale &, const QString &text) override
    {
        m_log->append(QStringLiteral("say ") + text);
        if (!m_hasVoice)
            emit finished(false);
    }
    void stop() override { m_log->append(QStringLiteral("hush")); }
    void end() { emit finished(true); }

private:
    QStringList *m_log;
    bool m_hasVoice;
};

class FakeSound
{
public:
    enum Engine
    {
        WithVoice,
        WithoutVoice,
        NoEngine
    };

    explicit FakeSound(Engine engine = WithVoice)
        : clips(clipFactory())
        , channel([this, engine]() -> std::unique_ptr<CSpeechEngine> {
            if (engine == NoEngine)
                return nullptr;
            auto made = std::make_unique<CFakeSpeechEngine>(&log, engine == WithVoice);
            speech = made.get();
            return made;
        })
    { }

    CClipPlayer::Factory clipFactory()
    {
        return [this](const QString &fileName) -> std::unique_ptr<CClipPlayer> {
            auto player = std::make_unique<CFakeClipPlayer>(fileName, &log);
            players[fileName] = player.get();
            return player;
        };
    }
    // Ends the clip last made for the file.
    void endClip(const QString &fileName) { players.value(fileName)->end(); }
    void endSpeech() { speech->end(); }
    QStringList takeLog()
    {
        const QStringList taken = log;
        log.clear();
        return taken;
    }

    QStringList log;
    QMap<QString, QPointer<CFakeClipPlayer>> players;
    // Shared by the voices and the race screen's clips, as the process's clips are.
    CClipCache clips;
    // Made by the channel when the first text is spoken.
    CFakeSpeechEngine *speech = nullptr;
    CSpeechChannel channel;
};

// A voice library that writes down every call ("load a.wav", "clip a.wav", "text 012", "play");
// an empty file name, or one containing "missing", does not load. A queued clip names the file
// its handle was loaded from, or "clip unloaded <handle>" for a handle dropped since.
class CRecordingVocalis : public Vocalis
{
public:
    explicit CRecordingVocalis(QStringList *log) : Vocalis(nullptr, nullptr), m_log(log) { }
    ~CRecordingVocalis() override { m_log->append(QStringLiteral("destroyed")); }

    void setLocale(const char *language) override
    {
        m_log->append(QStringLiteral("locale ") + QString::fromLatin1(language));
    }
    int load(const char *fileName) override
    {
        const QString name = QString::fromUtf8(fileName);
        m_log->append(QStringLiteral("load ") + name);
        if (name.isEmpty() || name.contains(QLatin1String("missing")))
            return -1;
        m_loaded.insert(m_nextHandle, name);
        return m_nextHandle++;
    }
    void unloadAll() override
    {
        m_log->append(QStringLiteral("unloadAll"));
        m_loaded.clear();
    }
    void enqueue(int handle) override
    {
        m_log->append(m_loaded.contains(handle) ? QStringLiteral("clip ") + m_loaded.value(handle)
                                                : QStringLiteral("clip unloaded %1").arg(handle));
    }
    void enqueue(const char *text) override
    {
        m_log->append(QStringLiteral("text ") + QString::fromUtf8(text));
    }
    void play() override { m_log->append(QStringLiteral("play")); }
    void stop() override { m_log->append(QStringLiteral("stop")); }

private:
    QStringList *m_log;
    QMap<int, QString> m_loaded;
    int m_nextHandle = 10;
};
