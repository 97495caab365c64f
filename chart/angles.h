#pragma once
// The angle constants of every formula of the chart. They are the short
// decimal values that the formulas have always used, not the doubles nearest
// to the true values: the results depend on them in their last digits, so
// they stay as written. Below them, the reductions of an angle (or of any
// quantity that turns, such as hours of sidereal time or days of a cycle)
// into one turn, one function for each rule the chart keeps.

#include <cmath>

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

// At most one turn added or taken off: below 0 gains 360, above 360 loses
// 360, so 360 itself stays 360 and -0 stays -0. Lands in 0..360 for angles
// from just above -360 to 720; further out one turn is all it takes off.
constexpr double Normalize360(double angle) {
  if (angle < 0) angle += 360.0;
  if (angle > 360.0) angle -= 360.0;
  return angle;
}

// Whole turns off into 0..turn with the turn itself kept: what adding turns
// while below 0 and then taking them off while above the turn gives, so a
// whole multiple from above ends as the turn, and a hair below 0 rounds up to
// it. fmod is exact, so one step does it. Never -0; NaN and infinities give
// NaN.
inline double ReduceTurns(double value, double turn) {
  if (value < 0) {
    value = std::fmod(value, turn);
    if (value < 0) value += turn;
  } else if (value > turn) {
    value = std::fmod(value, turn);
    if (value == 0) value = turn;
  }
  return value + 0.0;
}

// Whole turns off into 0 to under the turn: a hair below 0, which adding the
// turn rounds up to the turn itself, ends as 0, as does NaN (and so an
// infinity); never -0. A value already in range is its own remainder, fmod
// being exact.
inline double ReduceBelowTurn(double value, double turn) {
  if (value < 0 || value >= turn) value = std::fmod(value, turn);
  if (value < 0) value += turn;
  return value < turn ? value + 0.0 : 0.0;
}

// Whole turns off from above only: 360 or more goes into 0 to under 360, and
// anything below 360, negatives included, stays as it is.
inline double ReduceFromAbove360(double degrees) {
  return degrees >= 360.0 ? std::fmod(degrees, 360.0) : degrees;
}

}  // namespace orvane
