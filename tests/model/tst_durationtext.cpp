/*
 * Checks DurationText::format against fixed texts for the CSV time format codes and for the
 * lap-time pattern. For durations shorter than each pattern's limit, it also checks that format
 * gives the same text as QTime::toString with that pattern.
 */
#include "CProgramSettings.h"
#include "DurationText.h"
#include "TestRegistry.h"
#include "TimeFormats.h"

#include <QTime>
#include <QtTest>

// Durations on result sheets and standings keep their hours and minutes in the largest unit
// the pattern names, and read as QTime's text while they are shorter than that unit's next.
class TestDurationText : public QObject
{
    Q_OBJECT

private slots:
    void sheetFormats_data();
    void sheetFormats();
    void standingsTime_data();
    void standingsTime();
    void shortDurationsReadAsQTime_data();
    void shortDurationsReadAsQTime();
};

void TestDurationText::sheetFormats_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<QString>("text");

    // texts[i] is the expected text for durations[i] below.
    const struct
    {
        int code;
        QString texts[4];
    } formats[] = {
        { 0, { "\"00:00:000\t\"", "\"01:23:456\t\"", "\"62:03:456\t\"", "\"1500:00:000\t\"" } },
        { 1, { "0,000", "83,456", "3723,456", "90000,000" } },
        { 2, { "00:00,000", "01:23,456", "62:03,456", "1500:00,000" } },
        { 3, { "00:000", "83:456", "3723:456", "90000:000" } },
        { 4, { "0", "83456", "3723456", "90000000" } },
        // Codes without a format of their own write as 2 does.
        { 7, { "00:00,000", "01:23,456", "62:03,456", "1500:00,000" } },
    };
    // The four durations are 0, 1 min 23.456 s, 1 h 2 min 3.456 s and 25 h. Minute-based formats
    // therefore show 62 and 1500 minutes, seconds-only formats show 3723 and 90000 seconds, and
    // code 4 shows raw milliseconds.
    const qint64 durations[4] = { 0, 83456, 3723456, 90000000 };
    for (const auto &format : formats) {
        for (int index = 0; index < 4; ++index) {
            // The row name carries both code and duration, which keeps all 24 rows (6 codes × 4
            // durations) distinct.
            QTest::addRow("format %d, %lld ms", format.code, durations[index])
                << format.code << durations[index] << format.texts[index];
        }
    }
}

void TestDurationText::sheetFormats()
{
    QFETCH(int, code);
    QFETCH(qint64, milliseconds);
    QFETCH(QString, text);

    QCOMPARE(DurationText::format(milliseconds, CProgramSettings::csvTimeFormatString(code)), text);
}

void TestDurationText::standingsTime_data()
{
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<QString>("text");

    QTest::newRow("best lap") << qint64(83456) << "01:23:456";
    QTest::newRow("an hour and more") << qint64(3723000) << "62:03:000";
    QTest::newRow("past a day") << qint64(90000000) << "1500:00:000";
    // 4294967295 ms is the largest unsigned 32-bit value: 4294967 s is 71582 min 47 s, plus 295
    // ms.
    QTest::newRow("largest stored value") << qint64(4294967295) << "71582:47:295";
    // A negative duration is shown as zero.
    QTest::newRow("negative") << qint64(-5) << "00:00:000";
}

void TestDurationText::standingsTime()
{
    QFETCH(qint64, milliseconds);
    QFETCH(QString, text);

    QCOMPARE(DurationText::format(milliseconds, TimeFormats::LapTime), text);
}

void TestDurationText::shortDurationsReadAsQTime_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<qint64>("below");

    const qint64 hour = 3600000;
    const qint64 minute = 60000;
    // below is the first duration that leaves QTime's range for the pattern. It is an hour for
    // minute-based patterns, a minute for the seconds-based codes 1 and 3, and a day for
    // RaceDuration.
    QTest::newRow("lap time") << TimeFormats::LapTime << hour;
    QTest::newRow("format 0") << CProgramSettings::csvTimeFormatString(0) << hour;
    QTest::newRow("format 1") << CProgramSettings::csvTimeFormatString(1) << minute;
    QTest::newRow("format 2") << CProgramSettings::csvTimeFormatString(2) << hour;
    QTest::newRow("format 3") << CProgramSettings::csvTimeFormatString(3) << minute;
    QTest::newRow("hours") << TimeFormats::RaceDuration << 24 * hour;
}

void TestDurationText::shortDurationsReadAsQTime()
{
    QFETCH(QString, pattern);
    QFETCH(qint64, below);

    // The samples are 0, 7, a value in between and below−1. For an hour, 3600000 / 7 + 321 =
    // 514285 + 321 = 514606 ms.
    for (const qint64 milliseconds : { qint64(0), qint64(7), below / 7 + 321, below - 1 }) {
        QCOMPARE(DurationText::format(milliseconds, pattern),
            QTime(0, 0).addMSecs(int(milliseconds)).toString(pattern));
    }
}

TEMPOVIK_TEST(TestDurationText)
#include "tst_durationtext.moc"
