/*
 * Checks CRaceMemberResult: a new result is unranked, toJson writes every field under its own key,
 * fromJson reads that object back unchanged, and fromJson reads a key that is missing or holds the
 * wrong type as zero.
 */
#include "CRaceMemberResult.h"
#include "TestRegistry.h"

#include <QJsonObject>
#include <QtTest>

class TestRaceMemberResult : public QObject
{
    Q_OBJECT

private slots:
    void newResultIsUnranked();
    void jsonRoundTrip();
    void jsonWithMissingKeysReadsZero();
};

void TestRaceMemberResult::newResultIsUnranked()
{
    const CRaceMemberResult result;
    // Position -1 marks a result that has no place yet; every other field of a new result starts
    // at 0.
    QCOMPARE(result.getPosition(), -1);
    QCOMPARE(result.getResult(), 0);
    QCOMPARE(result.getWinningCondition(), 0);
    QCOMPARE(result.getLapsDriven(), 0);
    QCOMPARE(result.getTotalTimeDriven(), 0);
    QCOMPARE(result.getFastestLap(), 0);
    QCOMPARE(result.getAverageLapTime(), 0);
}

void TestRaceMemberResult::jsonRoundTrip()
{
    CRaceMemberResult result;
    result.setPosition(2);
    result.setResult(31);
    result.setWinningCondition(7);
    result.setLapsDriven(30);
    result.setTotalTimeDriven(301234);
    result.setFastestLap(8765);
    result.setAverageLapTime(9876);

    const QJsonObject object = result.toJson();
    QCOMPARE(object,
        QJsonObject({ { "position", 2 }, { "result", 31 }, { "winningCondition", 7 },
            { "lapsDriven", 30 }, { "totalTimeDriven", 301234 }, { "fastestLap", 8765 },
            { "averageLapTime", 9876 } }));
    // Reading the object back and writing it again must give the same JSON, so no key can be lost
    // or renamed on the way.
    QCOMPARE(CRaceMemberResult::fromJson(object).toJson(), object);
}

void TestRaceMemberResult::jsonWithMissingKeysReadsZero()
{
    // The result key holds the text "7" rather than a number. It reads as 0, so text is not
    // converted.
    const CRaceMemberResult read
        = CRaceMemberResult::fromJson(QJsonObject { { "fastestLap", 4321 }, { "result", "7" } });
    // A missing position reads as 0, not as the -1 of a new object.
    QCOMPARE(read.getPosition(), 0);
    QCOMPARE(read.getResult(), 0);
    QCOMPARE(read.getFastestLap(), 4321);
    QCOMPARE(read.getLapsDriven(), 0);
}

TEMPOVIK_TEST(TestRaceMemberResult)
#include "tst_racememberresult.moc"
