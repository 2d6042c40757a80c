#pragma once

// What the car editor takes; list imports refuse a car outside it. Class, gears and tyre
// diameter may also be 0, not given.
namespace CarBounds {

// Characters of the car's name.
constexpr int LongestName = 120;
constexpr int HighestClass = 5;
constexpr int HighestScale = 100;
constexpr double LargestTankAmount = 999.99;
constexpr int FewestTeeth = 5;
constexpr int MostPinionTeeth = 30;
constexpr int MostSpurGearTeeth = 99;
// In hundredths of a millimetre.
constexpr int LargestTyreDiameter = 9999;

} // namespace CarBounds
