#pragma once

// What the raceway set-up takes; list imports refuse a raceway outside it.
namespace RacewayBounds {

// Characters of the raceway's name.
constexpr int LongestName = 32;
constexpr int MostLanes = 8;
// The denominator of the model scale; 0 for none.
constexpr int HighestScale = 100;
// Lap-time limits in milliseconds: a shorter lap is a false reading. A maximum of 0 checks no
// maximum.
constexpr int LowestMinLapTime = 200;
constexpr int HighestMinLapTime = 60000;
constexpr int HighestMaxLapTime = 600000;
// A lap is split by at most two sector sensors.
constexpr int MostSectors = 3;
// In centimetres.
constexpr int LongestLane = 10000;

} // namespace RacewayBounds
