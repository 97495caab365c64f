#pragma once
// The angle constants of every formula of the chart. They are the short
// decimal values that the formulas have always used, not the doubles nearest
// to the true values: the results depend on them in their last digits, so
// they stay as written.

namespace orvane {

// pi to 15 significant digits: 7 units in the last place below the double
// nearest to pi.
inline constexpr double kPi = 3.14159265358979;

// Twice kPi (exactly: the doubling is exact); the planet step's turn.
inline constexpr double kTwoPi = 6.28318530717958;
static_assert(kTwoPi == 2.0 * kPi);

// pi / 2 to 14 significant digits, the arc sine's limit: not kPi / 2, and 16
// units in the last place above the double nearest to pi / 2.
inline constexpr double kHalfPi = 1.5707963267949;

// Degrees to radians and back, to 15 significant digits: 1 unit in the last
// place above, and 3 below, the doubles nearest to pi / 180 and 180 / pi.
inline constexpr double dblRadPerDeg = 0.0174532925199433;
inline constexpr double dblDegPerRad = 57.2957795130823;

// Radians to degrees as the planet step writes it, r * 180 / kPi evaluated
// left to right (which rounds differently from r * dblDegPerRad).
constexpr double DegreesFromRadians(double radians) { return radians * 180.0 / kPi; }

// The lunar nodes' pi, rounded to four decimals: the node positions this
// chart has always shown depend on it.
inline constexpr double kNodePi = 3.1416;

}  // namespace orvane
