/*
 * Hands speech requests to a worker on a thread of its own and reports each one's end back to the
 * caller. The engine numbers every say and forwards it, like every stop, as a queued signal to the
 * worker. The worker picks a voice for the language, speaks, and answers with that number and
 * whether speaking worked. The engine passes on only the answer for its latest text, and only
 * while it still waits for one.
 */
#include "CTextToSpeechEngine.h"

#include <QDebug>
#include <QTextToSpeech>

// Lives on the engine's thread: everything it does may block for a while.
class CTextToSpeechWorker : public QObject
{
    Q_OBJECT

public slots:
    void start()
    {
        // Made here rather than in the constructor, so the speech object and its parent both
        // belong to the worker's thread; start runs only after moveToThread.
        m_speech = new QTextToSpeech(this);
        connect(m_speech, &QTextToSpeech::stateChanged, this, &CTextToSpeechWorker::onStateChanged);
        if (m_speech->state() == QTextToSpeech::BackendError)
            qWarning().noquote() << CSpeechEngine::noEngineText();
    }

    void say(int id, const QLocale &locale, const QString &text)
    {
        // A broken backend, or a language with no voice, answers at once with false, so the engine
        // never waits for an end that cannot come.
        if (m_speech->state() == QTextToSpeech::BackendError || !selectLanguage(locale)) {
            emit spoken(id, false);
            return;
        }
        m_id = id;
        m_saying = true;
        // Ready counts as this text's end only after Speaking has been seen for it.
        m_started = false;
        m_speech->say(text);
    }

    void stop()
    {
        m_saying = false;
        m_speech->stop();
    }

signals:
    void spoken(int id, bool spoken);

private:
    // Compares languages only, not countries: a voice already set for the language is kept;
    // otherwise the first listed locale of that language is taken.
    bool selectLanguage(const QLocale &locale)
    {
        if (m_speech->locale().language() == locale.language())
            return true;
        const QVector<QLocale> available = m_speech->availableLocales();
        for (const QLocale &candidate : available) {
            if (candidate.language() == locale.language()) {
                m_speech->setLocale(candidate);
                return true;
            }
        }
        return false;
    }

    void onStateChanged(QTextToSpeech::State state)
    {
        if (!m_saying)
            return;
        // A stop's late return to Ready must not end the text said after it.
        if (state == QTextToSpeech::Speaking) {
            m_started = true;
            return;
        }
        const bool failed = state == QTextToSpeech::BackendError;
        // A backend error ends the text as failed even if it never started speaking.
        if ((state == QTextToSpeech::Ready && m_started) || failed) {
            m_saying = false;
            emit spoken(m_id, !failed);
        }
    }

    QTextToSpeech *m_speech = nullptr;
    int m_id = 0;
    bool m_saying = false;
    bool m_started = false;
};

CTextToSpeechEngine::CTextToSpeechEngine() : m_worker(new CTextToSpeechWorker)
{
    m_worker->moveToThread(&m_thread);
    // The worker has no parent; it is deleted once the thread has finished, which the destructor
    // brings about through quit.
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(this, &CTextToSpeechEngine::sayRequested, m_worker, &CTextToSpeechWorker::say);
    connect(this, &CTextToSpeechEngine::stopRequested, m_worker, &CTextToSpeechWorker::stop);
    connect(m_worker, &CTextToSpeechWorker::spoken, this, &CTextToSpeechEngine::onSpoken);
    m_thread.start();
    // Queued, so start runs on the worker's thread as soon as that thread's event loop turns.
    QMetaObject::invokeMethod(m_worker, &CTextToSpeechWorker::start, Qt::QueuedConnection);
}

CTextToSpeechEngine::~CTextToSpeechEngine()
{
    m_thread.quit();
    // Blocks until the thread has ended, so the worker is gone or idle before the engine's members
    // are destroyed.
    m_thread.wait();
}

void CTextToSpeechEngine::say(const QLocale &locale, const QString &text)
{
    // Each text gets a fresh id; onSpoken drops any answer carrying an earlier one, e.g. text 3's
    // late end arriving after text 4 was asked for.
    ++m_currentId;
    m_waiting = true;
    emit sayRequested(m_currentId, locale, text);
}

void CTextToSpeechEngine::stop()
{
    // With m_waiting cleared, no finished signal follows for the stopped text, even if the worker
    // still reports its end.
    m_waiting = false;
    emit stopRequested();
}

void CTextToSpeechEngine::onSpoken(int id, bool spoken)
{
    if (!m_waiting || id != m_currentId)
        return;
    m_waiting = false;
    emit finished(spoken);
}

#include "CTextToSpeechEngine.moc"
