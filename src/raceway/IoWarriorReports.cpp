/*
 * Looks up an IO-Warrior product id's pin count and report sizes, maps a pin count to a raceway
 * type, and builds or reads the raw reports. Every lookup goes through boardOf, so an unknown id
 * gives zero pins, a zero read size and an empty output report.
 */
#include "IoWarriorReports.h"

#include "CRacewayIo.h"

namespace IoWarriorReports {
namespace {
struct Board
{
    int productId;
    int pins;
    int readReportSize;
    int wordBytes; // output word bytes in the output report, 0 for none
    int moreBytes; // bytes of the pins beyond the first 32
};

constexpr Board kBoards[] = {
    { 0x1500, 32, 8, 4, 0 },
    { 0x1501, 16, 8, 2, 0 },
    { 0x1502, 0, 0, 0, 0 },
    { 0x1503, 50, 64, 4, 3 },
    { 0x1504, 19, 64, 4, 0 },
    { 0x1505, 17, 64, 4, 0 },
    { 0x1506, 82, 64, 4, 8 },
    // Boards with special functions that the kernel's driver serves as the IO-Warrior24 and 56,
    // with their reports.
    { 0x158A, 16, 8, 2, 0 },
    { 0x158B, 50, 64, 4, 3 },
};
constexpr Board kUnknown { 0, 0, 0, 0, 0 };
constexpr char kPinsLeftHigh = '\xFF';

const Board &boardOf(int productId)
{
    for (const Board &board : kBoards) {
        if (board.productId == productId)
            return board;
    }
    return kUnknown;
}
} // namespace

int pinCount(int productId)
{
    return boardOf(productId).pins;
}

int readReportSize(int productId)
{
    return boardOf(productId).readReportSize;
}

int interfaceTypeForPins(int pins)
{
    switch (pins) {
    case 32:
        return CRacewayIo::IoWarrior40Type;
    case 50:
        return CRacewayIo::IoWarrior56Type;
    case 17:
    case 19:
        return CRacewayIo::IoWarrior28Type;
    case 82:
        return CRacewayIo::IoWarrior100Type;
    default:
        // 16 pins, 0 and every other count land here.
        return CRacewayIo::IoWarrior24Type;
    }
}

QByteArray readRequest(int size)
{
    QByteArray request(size, '\0');
    if (size > 0)
        request[0] = kPinsLeftHigh;
    return request;
}

quint32 inputWord(const QByteArray &report)
{
    // Too short for four word bytes: every pin reads high.
    if (report.size() < 5)
        return AllPinsHigh;
    quint32 word = 0;
    // Bytes 1 to 4, lowest first: 01 02 03 04 give 0x04030201; byte 0 is not part of the word.
    for (int i = 4; i >= 1; --i)
        word = (word << 8) | quint8(report.at(i));
    return word;
}

QByteArray outputReport(int productId, quint32 word)
{
    const Board &board = boardOf(productId);
    if (board.wordBytes == 0)
        return {};
    // A zero byte, the word low byte first (2 word bytes, word 0x1234: 00 34 12), then moreBytes
    // FF bytes.
    QByteArray report(1, '\0');
    for (int i = 0; i < board.wordBytes; ++i)
        report.append(static_cast<char>((word >> (8 * i)) & 0xFF));
    return report.append(QByteArray(board.moreBytes, kPinsLeftHigh));
}
} // namespace IoWarriorReports
