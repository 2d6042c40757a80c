/*
 * Qt Test cases for TextToken, which writes times to a QTextStream and reads ints, doubles and
 * times from one, one whitespace-separated token per field. One case checks that each time format,
 * valid or invalid, writes a single token that reads back correctly between its neighbours. The
 * other checks that a malformed field yields zero without throwing off the fields after it.
 */
#include "TestRegistry.h"
#include "TextToken.h"

#include <QtTest>

class TestTextToken : public QObject
{
    Q_OBJECT

private slots:
    void timesKeepTheirTokenCount_data();
    void timesKeepTheirTokenCount();
    void badNumbersCostOnlyTheirOwnField();
};

void TestTextToken::timesKeepTheirTokenCount_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QTime>("readBack");

    QTest::newRow("lap time") << QTime(0, 1, 2, 3) << "mm:ss:zzz"
                              << "01:02:003" << QTime(0, 1, 2, 3);
    QTest::newRow("interval drops minutes") << QTime(0, 1, 5, 250) << "s:zzz"
                                            << "5:250" << QTime(0, 0, 5, 250);
    QTest::newRow("end time") << QTime(1, 30, 0) << "hh:mm:ss"
                              << "01:30:00" << QTime(1, 30, 0);
    QTest::newRow("invalid lap time") << QTime() << "mm:ss:zzz"
                                      << "-" << QTime();
    QTest::newRow("invalid interval") << QTime() << "s:zzz"
                                      << "-" << QTime();
    QTest::newRow("invalid end time") << QTime() << "hh:mm:ss"
                                      << "-" << QTime();
}

void TestTextToken::timesKeepTheirTokenCount()
{
    QFETCH(QTime, time);
    QFETCH(QString, format);
    QFETCH(QString, token);

    QString line;
    QTextStream writer(&line);
    // The time is fenced by two ints, so a token that held a space, or nothing at all, would shift
    // the read of the trailing 2.
    writer << 1 << ' ';
    TextToken::writeTime(writer, time, format);
    writer << ' ' << 2;
    writer.flush();
    QCOMPARE(line, QStringLiteral("1 %1 2").arg(token));

    QTextStream reader(&line);
    QCOMPARE(TextToken::readInt(reader), 1);
    QTEST(TextToken::readTime(reader, format), "readBack");
    QCOMPARE(TextToken::readInt(reader), 2);
}

void TestTextToken::badNumbersCostOnlyTheirOwnField()
{
    QString line = QStringLiteral("7 x 2.5 y 00:01:000 9");
    QTextStream reader(&line);
    QCOMPARE(TextToken::readInt(reader), 7);
    // "x" is not a number: it reads as 0 and is used up, so the next read gets "2.5".
    QCOMPARE(TextToken::readInt(reader), 0);
    QCOMPARE(TextToken::readDouble(reader), 2.5);
    QCOMPARE(TextToken::readDouble(reader), 0.0);
    // "00:01:000" read as mm:ss:zzz is 0 minutes, 1 second and 0 ms.
    QCOMPARE(TextToken::readTime(reader, "mm:ss:zzz"), QTime(0, 0, 1));
    QCOMPARE(TextToken::readInt(reader), 9);
    // Past the end every field reads as zero or an invalid time.
    QCOMPARE(TextToken::readInt(reader), 0);
    QCOMPARE(TextToken::readDouble(reader), 0.0);
    QVERIFY(!TextToken::readTime(reader, "mm:ss:zzz").isValid());
}

TEMPOVIK_TEST(TestTextToken)
#include "tst_texttoken.moc"
