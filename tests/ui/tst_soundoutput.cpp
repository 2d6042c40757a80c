/*
 * Checks how the sound output drives its speech library through CRecordingVocalis, which writes
 * each call it receives as a line into the test's log. init sets a German default locale and
 * cleanup restores the one found before, since the output reads the default locale when it is
 * made. makeOutput builds an output over the recording library and clears the log, so tests see
 * only their own calls. clipCalls pairs the five clip setters with their enqueue calls in load
 * order; because each setter reloads all five clips, expected logs follow that order.
 */
#include "CSoundOutput.h"
#include "FakeSound.h"
#include "TestRegistry.h"
#include "Vocalis.h"

#include <QtTest>

#include <memory>

using OutputSetter = void (CSoundOutput::*)(const QString &);
using OutputEnqueue = void (CSoundOutput::*)();
Q_DECLARE_METATYPE(OutputSetter)

namespace {

// The setter and the enqueue call of one clip.
struct ClipCalls
{
    OutputSetter setter;
    OutputEnqueue enqueue;
};

// In the order in which the clips are loaded.
const QList<ClipCalls> clipCalls {
    { &CSoundOutput::setDriveThroughSound, &CSoundOutput::enqueueDriveThroughSound },
    { &CSoundOutput::setNewBestLapSound, &CSoundOutput::enqueueNewBestLapSound },
    { &CSoundOutput::setNewAllTimeBestLapSound, &CSoundOutput::enqueueNewAllTimeBestLapSound },
    { &CSoundOutput::setFuelReserveSound, &CSoundOutput::enqueueFuelReserveSound },
    { &CSoundOutput::setFuelEmptySound, &CSoundOutput::enqueueFuelEmptySound },
};

} // namespace

class TestSoundOutput : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void languageOfTheDefaultLocale_data();
    void languageOfTheDefaultLocale();
    void everySetterLoadsAllFiveInOrder_data();
    void everySetterLoadsAllFiveInOrder();
    void clipsThatDidNotLoadAreSkipped();
    void unchangedFileNamesLoadNothing();
    void textsAndPlayingAlwaysReachTheLibrary();

private:
    std::unique_ptr<CSoundOutput> makeOutput();

    QStringList log;
    QLocale previousLocale;
};

void TestSoundOutput::init()
{
    log.clear();
    // Kept so that cleanup can give the next test the locale this one found.
    previousLocale = QLocale();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TestSoundOutput::cleanup()
{
    QLocale::setDefault(previousLocale);
}

std::unique_ptr<CSoundOutput> TestSoundOutput::makeOutput()
{
    // The output takes ownership of the recording library; clearing the log after construction
    // drops the locale line the constructor writes.
    auto output = std::make_unique<CSoundOutput>(std::make_unique<CRecordingVocalis>(&log));
    log.clear();
    return output;
}

void TestSoundOutput::languageOfTheDefaultLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("language");

    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "de";
    QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "en";
    // The C locale has no country, and its name C is passed on as it stands.
    QTest::newRow("name without a country") << QLocale::c() << "C";
}

void TestSoundOutput::languageOfTheDefaultLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, language);

    QLocale::setDefault(locale);
    CSoundOutput output(std::make_unique<CRecordingVocalis>(&log));
    // The constructor writes exactly one line, the language of the default locale at that moment.
    QCOMPARE(log, QStringList("locale " + language));
}

void TestSoundOutput::everySetterLoadsAllFiveInOrder_data()
{
    QTest::addColumn<int>("clip");
    const QStringList names { "drive-through", "new best lap", "new all-time best lap",
        "fuel reserve", "fuel empty" };
    for (int clip = 0; clip < clipCalls.size(); ++clip)
        QTest::newRow(qPrintable(names.at(clip))) << clip;
}

void TestSoundOutput::everySetterLoadsAllFiveInOrder()
{
    QFETCH(int, clip);

    const auto output = makeOutput();
    (output.get()->*clipCalls.at(clip).setter)(QStringLiteral("./Sounds/ä.wav"));
    // Any one setter unloads everything and loads all five in load order, each unset clip with an
    // empty name; for row 1 that is unloadAll, an empty load, the file, then three empty loads.
    QStringList expected { QStringLiteral("unloadAll") };
    for (int loaded = 0; loaded < clipCalls.size(); ++loaded)
        expected << (loaded == clip ? QStringLiteral("load ./Sounds/ä.wav")
                                    : QStringLiteral("load "));
    QCOMPARE(log, expected);
}

void TestSoundOutput::clipsThatDidNotLoadAreSkipped()
{
    const auto output = makeOutput();
    for (const ClipCalls &calls : clipCalls)
        (output.get()->*calls.enqueue)();
    // No clip has loaded yet, so no enqueue passes anything to the library.
    QVERIFY(log.isEmpty());

    output->setDriveThroughSound(QStringLiteral("drive.wav"));
    output->setNewBestLapSound(QStringLiteral("missing.wav"));
    output->setNewAllTimeBestLapSound(QStringLiteral("allTime.wav"));
    output->setFuelReserveSound(QStringLiteral("reserve.wav"));
    output->setFuelEmptySound(QStringLiteral("empty.wav"));
    log.clear();
    // The expected log shows that missing.wav yields no clip, so its enqueue writes nothing while
    // the other four queue their files.
    for (const ClipCalls &calls : clipCalls)
        (output.get()->*calls.enqueue)();
    // Only the last of the five reloads counts: a handle of an earlier one is unloaded.
    QCOMPARE(log,
        QStringList(
            { "clip drive.wav", "clip allTime.wav", "clip reserve.wav", "clip empty.wav" }));

    // A clip that loaded before is dropped once its file is gone.
    log.clear();
    output->setDriveThroughSound(QStringLiteral("missing-now.wav"));
    // This setter reloads all five again, and drive-through now has no clip, so only best.wav is
    // queued.
    output->setNewBestLapSound(QStringLiteral("best.wav"));
    log.clear();
    output->enqueueDriveThroughSound();
    output->enqueueNewBestLapSound();
    QCOMPARE(log, QStringList({ "clip best.wav" }));
}

// Every lane display applies its settings on each change of any setting.
void TestSoundOutput::unchangedFileNamesLoadNothing()
{
    const auto output = makeOutput();
    // Two rounds of the same five names: the log is cleared only after the first, so the second
    // round must add nothing.
    for (int round = 0; round < 2; ++round) {
        for (const ClipCalls &calls : clipCalls)
            (output.get()->*calls.setter)(QStringLiteral("clip.wav"));
        if (round == 0)
            log.clear();
    }
    QCOMPARE(log, QStringList());
    output->setFuelEmptySound(QString());
    // Changing one name reloads everything: unloadAll plus five loads make six lines.
    QCOMPARE(log.size(), 6);
    output->enqueueFuelEmptySound();
    output->enqueueFuelReserveSound();
    // The emptied fuel-empty clip queues nothing, while fuel reserve still has clip.wav.
    QCOMPARE(log.mid(6), QStringList("clip clip.wav"));
}

void TestSoundOutput::textsAndPlayingAlwaysReachTheLibrary()
{
    auto output = makeOutput();
    output->stop();
    output->enqueueText(QStringLiteral("012"));
    output->enqueueText(QStringLiteral("B00:05:421"));
    output->enqueueText(QString());
    output->play();
    output->play();
    // Every call is forwarded as given, including an empty text and a repeated play.
    QCOMPARE(log, QStringList({ "stop", "text 012", "text B00:05:421", "text ", "play", "play" }));

    log.clear();
    output.reset();
    // Destroying the output stops the library before the library itself is destroyed.
    QCOMPARE(log, QStringList({ "stop", "destroyed" }));
}

TEMPOVIK_TEST(TestSoundOutput)
#include "tst_soundoutput.moc"
