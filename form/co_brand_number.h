#pragma once
// Which promotion label of the main window is in front: a number from 1 to 7
// drawn once at start-up.

#include <cstdint>
#include <random>

namespace orvane {

// r in [0, 1) → r × 6 + 1 rounded to the nearest whole number, halves to the
// even neighbour: 1 and 7 each take 1/12 of the range, 2 to 6 each 1/6.
std::int16_t CoBrandNumber(double r);

// A uniform r in [0, 1) from the generator's top 53 bits (never 1.0).
double UniformUnit(std::mt19937_64& random);

// Generator state for the whole run, seeded once from the system clock.
std::mt19937_64 SeededFromClock();

}  // namespace orvane
