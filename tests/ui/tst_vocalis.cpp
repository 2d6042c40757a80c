/*
 * Tests Vocalis, which queues sound clips and display texts and sounds them one at a time,
 * together with spokenForm, which turns display texts into sentences for a locale, and the wave
 * header parser. Most tests run on FakeSound, whose channel and clip store record each action as a
 * log line such as "play a.wav", "say …", "stop a.wav" or "hush". Its endClip and endSpeech let a
 * test finish sounds by hand, so events advance one step at a time. Before each test, init writes
 * two short clips into a fresh CTestScope, and cleanup drops it. The last test uses the real
 * shared CSpeechChannel.
 */
#include "CTestScope.h"
#include "EnglishTexts.h"
#include "FakeSound.h"
#include "LogCapture.h"
#include "SpokenForm.h"
#include "TestRegistry.h"
#include "Vocalis.h"
#include "WaveClips.h"
#include "WaveFile.h"

#include <QFile>
#include <QPointer>
#include <QtTest>

#include <optional>

namespace {

// A voice on the fakes with a.wav and b.wav loaded (in the working folder), the log emptied.
struct LoadedVoice
{
    // Loads both clips in the given locale, then empties the log so a test sees only what it
    // causes itself.
    LoadedVoice(FakeSound &sound, const char *language) : voice(&sound.channel, &sound.clips)
    {
        voice.setLocale(language);
        a = voice.load("a.wav");
        b = voice.load("b.wav");
        sound.takeLog();
    }

    // Built on the FakeSound's channel and clips, so that FakeSound must be declared first and
    // outlive it.
    Vocalis voice;
    // Handles returned by load for a.wav and b.wav.
    int a;
    int b;
};

} // namespace

class TestVocalis : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void spokenForm_data();
    void spokenForm();
    void waveHeader_data();
    void waveHeader();
    void loadDecidesAtOnce();
    void queueSoundsInOrder();
    void stopDropsOnlyThisQueue();
    void lanesTakeTurns();
    void textsWithoutVoiceAreSkipped_data();
    void textsWithoutVoiceAreSkipped();
    void stuckItemDoesNotSilenceTheQueue();
    void unloadingCutsTheClip();
    void clipsAreSharedAndOutliveTheVoices();
    void oneChannelForTheProcess();

private:
    void writeClip(const QString &name, int durationMs = 300);

    // Created in init and destroyed in cleanup, so every test starts with its own files.
    std::unique_ptr<CTestScope> scope;
};

void TestVocalis::init()
{
    scope = std::make_unique<CTestScope>();
    writeClip(QStringLiteral("a.wav"));
    writeClip(QStringLiteral("b.wav"));
}

void TestVocalis::cleanup()
{
    scope.reset();
}

void TestVocalis::writeClip(const QString &name, int durationMs)
{
    // The clip lasts 300 ms unless a length is given.
    QVERIFY(writeWaveFile(scope->filePath(name), durationMs));
}

void TestVocalis::spokenForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("spoken");

    // Digits alone are a lap count and drop leading zeros, so 007 is said as Runde 7. A time
    // MM:SS:mmm is read as minutes and seconds with the locale's decimal sign; a leading B marks a
    // best lap and S1 or S2 a sector. One minute is singular and other counts plural.
    QTest::newRow("de laps") << "012"
                             << "de"
                             << "Runde 12";
    QTest::newRow("de seven laps") << "007"
                                   << "de"
                                   << "Runde 7";
    QTest::newRow("de four digits") << "1234"
                                    << "de"
                                    << "Runde 1234";
    QTest::newRow("de laps below zero") << " -5"
                                        << "de"
                                        << "Runde -5";
    QTest::newRow("de lap time") << "00:05:421"
                                 << "de"
                                 << "5,421 Sekunden";
    QTest::newRow("de best lap") << "B00:05:421"
                                 << "de"
                                 << "Bestzeit 5,421 Sekunden";
    QTest::newRow("de sector 1") << "S100:05:734"
                                 << "de"
                                 << "Sektor 1, 5,734 Sekunden";
    QTest::newRow("de sector 2") << "S200:12:005"
                                 << "de"
                                 << "Sektor 2, 12,005 Sekunden";
    QTest::newRow("de one minute") << "01:05:000"
                                   << "de"
                                   << "1 Minute 5,000 Sekunden";
    QTest::newRow("de minutes") << "B12:00:050"
                                << "de"
                                << "Bestzeit 12 Minuten 0,050 Sekunden";
    QTest::newRow("en laps") << "012"
                             << "en"
                             << "Lap 12";
    QTest::newRow("en lap time") << "00:05:421"
                                 << "en"
                                 << "5.421 seconds";
    QTest::newRow("en best lap") << "B00:05:421"
                                 << "en"
                                 << "Best lap 5.421 seconds";
    QTest::newRow("en sector 1") << "S100:05:734"
                                 << "en"
                                 << "Sector 1, 5.734 seconds";
    QTest::newRow("en one minute") << "01:59:999"
                                   << "en"
                                   << "1 minute 59.999 seconds";
    QTest::newRow("en minutes") << "03:00:000"
                                << "en"
                                << "3 minutes 0.000 seconds";
    // A locale other than German or English is spoken in English. Text that fits none of the
    // forms, including a time without milliseconds or an unknown prefix, is said as it stands.
    QTest::newRow("other languages in English") << "012"
                                                << "fr"
                                                << "Lap 12";
    QTest::newRow("other text as it stands") << "Hallo"
                                             << "de"
                                             << "Hallo";
    QTest::newRow("not a display time") << "00:05"
                                        << "de"
                                        << "00:05";
    QTest::newRow("unknown prefix") << "X00:05:421"
                                    << "de"
                                    << "X00:05:421";
}

void TestVocalis::spokenForm()
{
    QFETCH(QString, text);
    QFETCH(QString, locale);
    QFETCH(QString, spoken);
    QCOMPARE(::spokenForm(text, QLocale(locale)), spoken);
}

void TestVocalis::waveHeader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("durationMs");

    // waveFile(250) builds a valid 250 ms clip. In the next row, the second argument adds a chunk
    // of odd length before the data, which must be stepped over for the 1000 ms to be found.
    QTest::newRow("clip") << waveFile(250) << true << 250;
    QTest::newRow("list chunk of odd length before the data") << waveFile(1000,
        QByteArray::fromHex("4c495354"
                            "03000000"
                            "616263"
                            "00")) << true << 1000;
    QTest::newRow("not RIFF") << QByteArray::fromHex("494433040000000000") << false << 0;
    QTest::newRow("RIFF but not WAVE") << QByteArray("RIFF\x04\0\0\0AVI ", 12) << false << 0;
    // Cutting at 36 bytes leaves no data chunk, and cutting at 24 bytes shortens the format chunk;
    // every invalid row expects a duration of 0.
    QTest::newRow("no data chunk") << waveFile(250).left(36) << false << 0;
    QTest::newRow("truncated format chunk") << waveFile(250).left(24) << false << 0;
    QByteArray silentRate = waveFile(250);
    // Overwrites the four bytes the row names as the byte rate with zeros, which must make the
    // header invalid.
    silentRate.replace(28, 4, QByteArray(4, '\0'));
    QTest::newRow("byte rate of zero") << silentRate << false << 0;
    QTest::newRow("empty") << QByteArray() << false << 0;
}

void TestVocalis::waveHeader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QFETCH(int, durationMs);

    const WaveHeader header = parseWaveHeader(bytes);
    QCOMPARE(header.valid, valid);
    QCOMPARE(header.durationMs, durationMs);
}

void TestVocalis::loadDecidesAtOnce()
{
    QFile notWave(scope->filePath(QStringLiteral("notes.wav")));
    QVERIFY(notWave.open(QIODevice::WriteOnly));
    notWave.write("just some text");
    notWave.close();
    writeClip(QStringLiteral("Zieleinfahrt ä.wav"));

    FakeSound sound;
    Vocalis voice(&sound.channel, &sound.clips);
    LogCapture log;
    // A plain name, a ./ prefix and a non-ASCII name passed as UTF-8 each load and get distinct
    // handles.
    const int a = voice.load("a.wav");
    const int b = voice.load("./b.wav");
    const int umlaut = voice.load(QStringLiteral("Zieleinfahrt ä.wav").toUtf8().constData());
    QVERIFY(a >= 0 && b >= 0 && umlaut >= 0);
    QCOMPARE(QSet<int>({ a, b, umlaut }).size(), 3);
    // A missing file, a file that is not a wave and an empty name each give -1. Loading
    // missing.wav twice still leaves only one log line for it.
    QCOMPARE(voice.load("missing.wav"), -1);
    QCOMPARE(voice.load("notes.wav"), -1);
    QCOMPARE(voice.load(""), -1);
    QCOMPARE(voice.load("missing.wav"), -1);
    QCOMPARE(log.count(QStringLiteral("missing.wav")), 1);
    QCOMPARE(log.count(QStringLiteral("notes.wav")), 1);

    // Handles are not handed out twice, also after unloading.
    voice.unloadAll();
    const int again = voice.load("a.wav");
    QVERIFY(!QSet<int>({ a, b, umlaut }).contains(again));
    QVERIFY(again >= 0);
}

void TestVocalis::queueSoundsInOrder()
{
    FakeSound sound;
    LoadedVoice loaded(sound, "de");
    Vocalis &voice = loaded.voice;
    const int a = loaded.a;
    const int b = loaded.b;

    // Enqueuing alone sounds nothing; play starts only the head of the queue.
    voice.enqueue(a);
    voice.enqueue("012");
    voice.enqueue("B00:05:421");
    voice.enqueue(b);
    QVERIFY(sound.takeLog().isEmpty());

    voice.play();
    QCOMPARE(sound.takeLog(), QStringList("play a.wav"));
    // A second play while a clip sounds starts nothing more.
    voice.play();
    QVERIFY(sound.takeLog().isEmpty());
    // Each end starts the next item, and texts are spoken in the spoken form for the voice's
    // locale.
    sound.endClip("a.wav");
    QCOMPARE(sound.takeLog(), QStringList("say Runde 12"));
    sound.endSpeech();
    QCOMPARE(sound.takeLog(), QStringList("say Bestzeit 5,421 Sekunden"));
    sound.endSpeech();
    QCOMPARE(sound.takeLog(), QStringList("play b.wav"));
    sound.endClip("b.wav");
    QVERIFY(sound.takeLog().isEmpty());

    // A late end, or playing an empty queue, starts nothing.
    sound.endClip("a.wav");
    sound.endSpeech();
    voice.play();
    QVERIFY(sound.takeLog().isEmpty());

    // The same clip can follow itself; items queued while sounding are taken up.
    voice.enqueue(a);
    voice.play();
    voice.enqueue(a);
    voice.enqueue("S100:05:734");
    sound.endClip("a.wav");
    sound.endClip("a.wav");
    QCOMPARE(sound.takeLog(),
        QStringList({ "play a.wav", "play a.wav", "say Sektor 1, 5,734 Sekunden" }));
}

void TestVocalis::stopDropsOnlyThisQueue()
{
    FakeSound sound;
    LoadedVoice loaded(sound, "en");
    Vocalis &voice = loaded.voice;
    const int a = loaded.a;

    // Stopping during speech hushes the engine and drops the queued clip, and the late end of the
    // speech starts nothing.
    voice.enqueue("012");
    voice.enqueue(a);
    voice.play();
    QCOMPARE(sound.takeLog(), QStringList("say Lap 12"));
    voice.stop();
    QCOMPARE(sound.takeLog(), QStringList("hush"));
    sound.endSpeech();
    voice.play();
    QVERIFY(sound.takeLog().isEmpty());

    // Stopping during a clip stops it and drops the queued text; the clip's late end starts
    // nothing.
    voice.enqueue(a);
    voice.enqueue("00:05:421");
    voice.play();
    voice.stop();
    QCOMPARE(sound.takeLog(), QStringList({ "play a.wav", "stop a.wav" }));
    sound.endClip("a.wav");
    QVERIFY(sound.takeLog().isEmpty());

    // Stopping while nothing sounds changes nothing; the next announcement starts afresh.
    voice.stop();
    voice.enqueue("013");
    voice.play();
    QCOMPARE(sound.takeLog(), QStringList("say Lap 13"));
}

void TestVocalis::lanesTakeTurns()
{
    FakeSound sound;
    // Three voices share one channel and clip store, so only one sounds at a time; the others wait
    // in the order they called play.
    Vocalis lane1(&sound.channel, &sound.clips);
    Vocalis lane2(&sound.channel, &sound.clips);
    Vocalis lane3(&sound.channel, &sound.clips);
    for (Vocalis *lane : { &lane1, &lane2, &lane3 })
        lane->setLocale("de");
    const int clip3 = lane3.load("b.wav");
    sound.takeLog();

    lane1.enqueue("012");
    lane1.enqueue("00:05:421");
    lane1.play();
    lane2.enqueue("013");
    lane2.play();
    lane3.enqueue(clip3);
    lane3.play();
    // Though all three lanes asked to play, only lane 1's first text sounds.
    QCOMPARE(sound.takeLog(), QStringList("say Runde 12"));

    // The lane whose turn it is finishes its whole announcement first.
    sound.endSpeech();
    QCOMPARE(sound.takeLog(), QStringList("say 5,421 Sekunden"));

    // A waiting lane that stops leaves the others in line.
    lane2.stop();
    sound.endSpeech();
    QCOMPARE(sound.takeLog(), QStringList("play b.wav"));
    sound.endClip("b.wav");

    // A lane that stops mid-announcement hands the engine on at once.
    lane1.enqueue("014");
    lane1.enqueue("00:06:000");
    lane1.play();
    lane2.enqueue("015");
    lane2.play();
    lane1.stop();
    // Lane 1 speaks, is hushed on stop, and lane 2's text starts at once; lane 1's second text is
    // never said.
    QCOMPARE(sound.takeLog(), QStringList({ "say Runde 14", "hush", "say Runde 15" }));
}

void TestVocalis::textsWithoutVoiceAreSkipped_data()
{
    QTest::addColumn<int>("engine");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("told");

    // Messages come in German unless EnglishTexts exists. The missing-voice message names the
    // language by its own name, Deutsch, even in English.
    QTest::newRow("no engine") << int(FakeSound::NoEngine) << false
                               << "Keine Sprachausgabe: Rundenzahlen und Zeiten werden nicht "
                                  "angesagt.";
    QTest::newRow("no engine, English") << int(FakeSound::NoEngine) << true
                                        << "No speech engine: lap counts and times are not spoken.";
    // The language by its own name.
    QTest::newRow("no voice for the language")
        << int(FakeSound::WithoutVoice) << false
        << "Die Sprachausgabe kann kein Deutsch sprechen (keine Stimme dafür, oder sie "
           "versagte): Texte in dieser Sprache werden nicht angesagt.";
    QTest::newRow("no voice for the language, English")
        << int(FakeSound::WithoutVoice) << true
        << "The speech engine cannot speak Deutsch (no voice for it, or it failed): texts in it "
           "are not spoken.";
}

void TestVocalis::textsWithoutVoiceAreSkipped()
{
    QFETCH(int, engine);
    QFETCH(bool, english);
    QFETCH(QString, told);
    // EnglishTexts is emplaced only for the English rows and lives until the end of the test.
    std::optional<EnglishTexts> inEnglish;
    if (english)
        inEnglish.emplace();

    // The row's engine kind: no engine at all, or one without a voice for the locale.
    FakeSound sound { FakeSound::Engine(engine) };
    LoadedVoice loaded(sound, "de");
    // A second voice in the same locale; the final check expects a single message for both voices
    // together.
    Vocalis other(&sound.channel, &sound.clips);
    other.setLocale("de");
    Vocalis &voice = loaded.voice;
    const int a = loaded.a;
    const int b = loaded.b;
    LogCapture log;

    // Clips a and b play back to back; the two texts between them are skipped without waiting for
    // any speech to end.
    voice.enqueue(a);
    voice.enqueue("012");
    voice.enqueue("00:05:421");
    voice.enqueue(b);
    voice.play();
    sound.endClip("a.wav");
    sound.endClip("b.wav");
    // An engine without a voice is asked and answers at once.
    const auto sounded = [&sound] {
        // Keeps only the lines that do not start with "say ", because with WithoutVoice the engine
        // may still be asked; only clips count as sounded.
        return sound.takeLog().filter(QRegularExpression(QStringLiteral("^(?!say )")));
    };
    QCOMPARE(sounded(), QStringList({ "play a.wav", "play b.wav" }));

    // The other voice's text and this voice's new text are skipped as well, so only clip a plays.
    other.enqueue("013");
    other.play();
    voice.enqueue("014");
    voice.enqueue(a);
    voice.play();
    QCOMPARE(sounded(), QStringList("play a.wav"));
    // One line a user reads at the terminal, whichever way the voice is missing.
    QCOMPARE(log.lines(), QStringList { told });
}

void TestVocalis::stuckItemDoesNotSilenceTheQueue()
{
    FakeSound sound;
    LoadedVoice loaded(sound, "de");
    Vocalis &voice = loaded.voice;
    const int a = loaded.a;
    LogCapture log;

    voice.enqueue(a);
    voice.enqueue("012");
    voice.enqueue(a);
    voice.play();
    // Calls the slot itemOverdue by name twice while the first clip sounds. The first call stops
    // a.wav and moves on to the text; the second hushes the text and plays a again. Each call
    // writes one log line.
    QVERIFY(QMetaObject::invokeMethod(&voice, "itemOverdue"));
    QVERIFY(QMetaObject::invokeMethod(&voice, "itemOverdue"));
    QCOMPARE(sound.takeLog(),
        QStringList({ "play a.wav", "stop a.wav", "say Runde 12", "hush", "play a.wav" }));
    QCOMPARE(log.lines().size(), 2);
    // Ending the last clip with an empty queue starts nothing.
    sound.endClip("a.wav");
    QVERIFY(sound.takeLog().isEmpty());
}

void TestVocalis::unloadingCutsTheClip()
{
    FakeSound sound;
    LoadedVoice loaded(sound, "de");
    Vocalis &voice = loaded.voice;

    voice.enqueue(loaded.a);
    voice.enqueue(loaded.b);
    voice.enqueue("012");
    voice.play();
    // Unloading during a.wav stops it and drops b, whose handle is gone.
    voice.unloadAll();
    // The handles are gone, the clips not; the text still follows.
    QCOMPARE(sound.takeLog(), QStringList({ "play a.wav", "stop a.wav", "say Runde 12" }));
}

// Lane displays are rebuilt, and their voices with them, whenever a dialog is left with OK.
void TestVocalis::clipsAreSharedAndOutliveTheVoices()
{
    FakeSound sound;
    // Three rebuilds of two voices, each unloading and reloading both clips twice. The expected
    // log shows each file created once in the shared clip store, and a played once per rebuild.
    for (int rebuild = 0; rebuild < 3; ++rebuild) {
        Vocalis lane1(&sound.channel, &sound.clips);
        Vocalis lane2(&sound.channel, &sound.clips);
        for (Vocalis *lane : { &lane1, &lane2 }) {
            for (int reload = 0; reload < 2; ++reload) {
                lane->unloadAll();
                QVERIFY(lane->load("a.wav") >= 0);
                QVERIFY(lane->load("b.wav") >= 0);
            }
        }
        // Loading a.wav again creates no new clip, since the log holds only two "new" lines.
        const int a = lane2.load("a.wav");
        lane2.enqueue(a);
        lane2.play();
        sound.endClip("a.wav");
    }
    QCOMPARE(sound.takeLog(),
        QStringList({ "new a.wav", "new b.wav", "play a.wav", "play a.wav", "play a.wav" }));
}

// Every lane's voice shares it, and the last one gone ends it. The engine itself is made only
// when a text is spoken, so nothing here starts the speech service.
void TestVocalis::oneChannelForTheProcess()
{
    // Each get needs a matching release. The QPointer turns null once the channel object is
    // deleted.
    const QPointer<CSpeechChannel> first = CSpeechChannel::get();
    {
        // Default-constructed voices take the shared channel and give it back when destroyed, so
        // after the block only the first get still holds it.
        Vocalis lane1;
        Vocalis lane2;
        QCOMPARE(CSpeechChannel::get(), first.data());
        // Balances the get on the line above.
        CSpeechChannel::release();
    }
    QVERIFY(first);
    // Balances the first get, and the channel is deleted at once.
    CSpeechChannel::release();
    QVERIFY(!first);
    // A release with no channel left is still accepted.
    CSpeechChannel::release();
}

TEMPOVIK_TEST(TestVocalis)
#include "tst_vocalis.moc"
