#pragma once

#include <QByteArray>

// The reports of the IO-Warrior boards by product id (0x1500 to 0x1506, and 0x158A and 0x158B,
// which report as the IO-Warrior24 and 56). Only the first 32
// pins are read and written: the input word is report bytes 1 to 4, lowest first, and an
// output report is a 0, the output word's bytes lowest first, and for the larger boards the
// bytes of the pins beyond, left high.
namespace IoWarriorReports {
// What reads where there is no board, and the word every board starts with.
constexpr quint32 AllPinsHigh = 0xFFFFFFFF;
// Output reports go to pipe 0; reads are asked for and answered on pipe 1.
constexpr int OutputPipe = 0;
constexpr int ReadPipe = 1;
constexpr int WriteTimeoutMs = 1000;

// 0 for an unknown product id.
int pinCount(int productId);
// 0 for a board that cannot be read (0x1502 and unknown ids).
int readReportSize(int productId);
// The interface type a board of that many pins gets by default.
int interfaceTypeForPins(int pins);
// The request that asks for every pin: 0xFF, then zeros.
QByteArray readRequest(int size);
// Report bytes 1 to 4, lowest first; AllPinsHigh for a report too short to hold them.
quint32 inputWord(const QByteArray &report);
// Empty for a board that takes no output report.
QByteArray outputReport(int productId, quint32 word);
} // namespace IoWarriorReports
