/*
 * Checks that the sound handler keeps one clip per race event and plays it from the matching slot,
 * using a fake sound layer that logs each clip call as a line of text. clipSlots pairs each setter
 * with its play slot and a file name, and the data functions turn that table into rows. preparing
 * gives the five calls a setter makes on a clip that is new to the store. Each test reads the
 * fake's log with takeLog, which returns the lines and clears them, so every step checks only its
 * own calls. The last test uses the clip player of the program itself on a file it cannot play.
 */
#include "CSoundEffectClipPlayer.h"
#include "CSoundHandler.h"
#include "CTestScope.h"
#include "FakeSound.h"
#include "LogCapture.h"
#include "TestRegistry.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

using HandlerSetter = void (CSoundHandler::*)(const QString &);
// Lets a pointer to a handler setter travel through a QTest data column and QFETCH.
Q_DECLARE_METATYPE(HandlerSetter)

namespace {

// One row of the handler's table: the setter that picks a clip's file, the name of the slot that
// plays it, and a file name to set.
struct ClipSlot
{
    HandlerSetter setter;
    const char *playSlot;
    QString fileName;
};

// In the order of the play slots.
const QList<ClipSlot> &clipSlots()
{
    // Built once, on the first call; playSlotsInOrder checks this order against the order of the
    // handler's own methods, so a new slot needs its entry here at the same place.
    static const QList<ClipSlot> all {
        { &CSoundHandler::setNewBestLapSound, "playNewBestLap", "./Sounds/newBestLap.wav" },
        { &CSoundHandler::setDriveThroughSound, "playDriveThrough", "./Sounds/driveThrough.wav" },
        { &CSoundHandler::setRedLightSound, "playRedLightSound", "./Sounds/redLight.wav" },
        { &CSoundHandler::setGreenLightSound, "playGreenLightSound", "./Sounds/greenLight.wav" },
        { &CSoundHandler::setYellowLightSound, "playYellowLightSound", "./Sounds/yellowLight.wav" },
        { &CSoundHandler::setFuelReserveSound, "playFuelOnReserve", "./Sounds/fuelReserve.wav" },
        { &CSoundHandler::setRaceEndSound, "playRaceEnd", "./Sounds/raceEnd.wav" },
    };
    return all;
}

// Log of a setter taking a clip the store has not made before: the clip is made, set to loops 0,
// played and stopped, then left at loops 1; for a.wav that is new, loops 0, play, stop and loops
// 1, each followed by the name.
QStringList preparing(const QString &fileName)
{
    return { "new " + fileName, "loops 0 " + fileName, "play " + fileName, "stop " + fileName,
        "loops 1 " + fileName };
}

} // namespace

class TestSoundHandler : public QObject
{
    Q_OBJECT

private slots:
    void playSlotsInOrder();
    void setterPreparesItsClip_data();
    void setterPreparesItsClip();
    void eachSlotPlaysItsOwnClip_data();
    void eachSlotPlaysItsOwnClip();
    void unsetClipsAreSilent();
    void deferredClipSoundsWhatItWasAskedOnceMade_data();
    void deferredClipSoundsWhatItWasAskedOnceMade();
    void unplayableFileIsLoggedOnceAndSilent_data();
    void unplayableFileIsLoggedOnceAndSilent();
};

void TestSoundHandler::playSlotsInOrder()
{
    // Methods from methodOffset on are the handler's own, so their count must equal the seven
    // table rows: the handler may declare no signal or other meta method besides the play slots.
    const QMetaObject &meta = CSoundHandler::staticMetaObject;
    QCOMPARE(meta.methodCount() - meta.methodOffset(), clipSlots().size());
    for (int index = 0; index < clipSlots().size(); ++index) {
        const QMetaMethod method = meta.method(meta.methodOffset() + index);
        QCOMPARE(method.methodType(), QMetaMethod::Slot);
        // Each own method must be a slot named as the table row at the same index.
        QCOMPARE(method.name(), QByteArray(clipSlots().at(index).playSlot));
    }
}

void TestSoundHandler::setterPreparesItsClip_data()
{
    QTest::addColumn<HandlerSetter>("setter");
    QTest::addColumn<QString>("fileName");
    // Row names are the slot names, so a failing row names its event.
    for (const ClipSlot &clip : clipSlots())
        QTest::newRow(clip.playSlot) << clip.setter << clip.fileName;
}

void TestSoundHandler::setterPreparesItsClip()
{
    QFETCH(HandlerSetter, setter);
    QFETCH(QString, fileName);

    FakeSound sound;
    {
        // The handler works on the fake's clip store; the inner scope shows that destroying the
        // handler logs no call on the clips it took.
        CSoundHandler handler(&sound.clips);
        (handler.*setter)(fileName);
        QCOMPARE(sound.takeLog(), preparing(fileName));

        // The window sets every clip again on each change of a setting: the same name leaves
        // the clip alone.
        (handler.*setter)(fileName);
        QCOMPARE(sound.takeLog(), QStringList());

        // Another name takes that file's clip; the earlier clip, maybe still loading, lives on.
        (handler.*setter)(QStringLiteral("other.wav"));
        QCOMPARE(sound.takeLog(), preparing("other.wav"));
        (handler.*setter)(fileName);
        // The first name's clip already exists in the store, so setting it again skips only the
        // new line and repeats the rest.
        QCOMPARE(sound.takeLog(), preparing(fileName).mid(1));
    }
    QCOMPARE(sound.takeLog(), QStringList());
}

void TestSoundHandler::eachSlotPlaysItsOwnClip_data()
{
    QTest::addColumn<QString>("playSlot");
    QTest::addColumn<QString>("fileName");
    for (const ClipSlot &clip : clipSlots())
        QTest::newRow(clip.playSlot) << clip.playSlot << clip.fileName;
}

void TestSoundHandler::eachSlotPlaysItsOwnClip()
{
    QFETCH(QString, playSlot);
    QFETCH(QString, fileName);

    FakeSound sound;
    CSoundHandler handler(&sound.clips);
    for (const ClipSlot &clip : clipSlots())
        (handler.*clip.setter)(clip.fileName);
    // Setting all seven clips logs their preparation, which is dropped here so the log holds only
    // what the slot does.
    sound.takeLog();

    // The slot is invoked by name, which also fails if no such slot exists; only its own file may
    // appear, once, as play.
    QVERIFY(QMetaObject::invokeMethod(&handler, playSlot.toLatin1().constData()));
    QCOMPARE(sound.takeLog(), QStringList("play " + fileName));
}

void TestSoundHandler::unsetClipsAreSilent()
{
    FakeSound sound;
    CSoundHandler handler(&sound.clips);
    handler.setRaceEndSound(QStringLiteral("raceEnd.wav"));
    sound.takeLog();
    for (const ClipSlot &clip : clipSlots())
        QVERIFY(QMetaObject::invokeMethod(&handler, clip.playSlot));
    // Of the seven slots only the one whose clip was set reaches the fake; the other six log
    // nothing.
    QCOMPARE(sound.takeLog(), QStringList("play raceEnd.wav"));
}

void TestSoundHandler::deferredClipSoundsWhatItWasAskedOnceMade_data()
{
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("whenMade");

    // A deferred clip, once made, gets new and loops 1 but not the loops 0, play and stop of the
    // set, which were asked before it existed.
    const QStringList made { "new red.wav", "loops 1 red.wav" };
    // Setting a clip plays and stops it, which must not sound once it is made.
    QTest::newRow("set") << QStringList { "set" } << made;
    QTest::newRow("played") << QStringList { "set", "play" } << made + QStringList("play red.wav");
    // A stop after the play cancels it, so only the last wish to play survives the making.
    QTest::newRow("played and stopped") << QStringList { "set", "play", "stop" } << made;
}

// The program makes its clips after the race screen's first paint, and a race may have begun
// by then.
void TestSoundHandler::deferredClipSoundsWhatItWasAskedOnceMade()
{
    QFETCH(QStringList, asked);
    QFETCH(QStringList, whenMade);

    FakeSound sound;
    // From here on the store hands out clips that it makes only when makeNextDeferredClip is
    // called.
    sound.clips.deferMaking();
    CSoundHandler handler(&sound.clips);
    // The test asks for the file the handler will set, and the single successful
    // makeNextDeferredClip below shows that both share one deferred clip.
    CClipPlayer *clip = sound.clips.clip(QStringLiteral("red.wav"));
    for (const QString &request : asked) {
        if (request == "set")
            handler.setRedLightSound(QStringLiteral("red.wav"));
        else if (request == "play")
            handler.playRedLightSound();
        else
            clip->stop();
    }
    // Nothing reaches the fake while the clip is not made.
    QCOMPARE(sound.takeLog(), QStringList());

    QVERIFY(sound.clips.makeNextDeferredClip());
    QCOMPARE(sound.takeLog(), whenMade);
    // A second call finds no clip left to make.
    QVERIFY(!sound.clips.makeNextDeferredClip());

    // From now on the clip is the one made, and a clip first asked for is made at once.
    QSignalSpy finished(clip, &CClipPlayer::finished);
    handler.playRedLightSound();
    // The finished signal must come from the very object handed out before the clip was made.
    sound.endClip(QStringLiteral("red.wav"));
    QCOMPARE(finished.count(), 1);
    handler.setGreenLightSound(QStringLiteral("green.wav"));
    QCOMPARE(sound.takeLog(), QStringList("play red.wav") + preparing("green.wav"));
}

void TestSoundHandler::unplayableFileIsLoggedOnceAndSilent_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("missing") << "gone.wav" << QByteArray();
    QTest::newRow("not a WAV file") << "notes.wav" << QByteArray("ID3 not a wave file at all");
    QTest::newRow("empty name") << "" << QByteArray();
}

// The clip layer of the program itself: such a file never reaches Qt Multimedia, so this
// needs no audio device.
void TestSoundHandler::unplayableFileIsLoggedOnceAndSilent()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);

    CTestScope scope;
    // An empty content writes no file, so the missing and empty-name rows point at a path with
    // nothing there.
    if (!content.isEmpty()) {
        QFile file(scope.filePath(fileName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    LogCapture log;
    // The player is given the bare row name, for the empty-name row an empty string.
    CSoundEffectClipPlayer player(fileName);
    QSignalSpy finished(&player, &CClipPlayer::finished);
    player.setLoops(1);
    player.play();
    player.play();
    player.stop();
    // Two plays and a stop on the same unplayable file give one log line in all, and it names the
    // file in quotes.
    QCOMPARE(log.lines().size(), 1);
    QVERIFY(log.lines().first().contains("\"" + fileName + "\""));
    // Whoever waits for the clip is not left waiting.
    QCOMPARE(finished.count(), 2);
}

TEMPOVIK_TEST(TestSoundHandler)
#include "tst_soundhandler.moc"
