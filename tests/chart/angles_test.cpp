/*
 * Checks each angle-reduction helper case by case, comparing bit for bit through ExpectSame so
 * that a zero's sign and NaN count. The helpers differ mainly at zero, at the full turn and on
 * non-finite input.
 */
#include "chart/angles.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace orvane {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Case {
  double in;
  double out;
};

// Exactly the same double, the sign of zero included; NaN matches NaN.
void ExpectSame(double actual, double expected, double in) {
  if (std::isnan(expected)) {
    EXPECT_TRUE(std::isnan(actual)) << in << " gave " << actual;
    return;
  }
  EXPECT_EQ(actual, expected) << in;
  EXPECT_EQ(std::signbit(actual), std::signbit(expected)) << in << " gave " << actual;
}

TEST(Normalize360, WrapsOnce) {
  // Only one wrap is made: -400 gives -40 and 720 gives 360. -1e-17 + 360 rounds to exactly 360,
  // and -0.0 is not below zero, so it stays -0.0.
  for (const Case c : {Case{-30, 330}, Case{370, 10}, Case{360, 360}, Case{720, 360}, Case{-400, -40},
                       Case{0, 0}, Case{-0.0, -0.0}, Case{-1e-17, 360}, Case{1e-17, 1e-17}}) {
    ExpectSame(Normalize360(c.in), c.out, c.in);
  }
}

TEST(ReduceTurns, KeepsTheTurnItself) {
  // Infinities come back as NaN, while -0.0 comes back as +0.0.
  for (const Case c :
       {Case{0, 0}, Case{-0.0, 0}, Case{360, 360}, Case{720, 360}, Case{1080, 360}, Case{-360, 0},
        Case{-720, 0}, Case{-1e-17, 360}, Case{-30, 330}, Case{370, 10}, Case{725, 5}, Case{-725, 355},
        Case{359.5, 359.5}, Case{kNaN, kNaN}, Case{kInfinity, kNaN}, Case{-kInfinity, kNaN}}) {
    ExpectSame(ReduceTurns(c.in, 360.0), c.out, c.in);
  }
  for (const Case c : {Case{24, 24}, Case{48, 24}, Case{-48, 0}, Case{-1e-17, 24}, Case{25.5, 1.5},
                       Case{-0.5, 23.5}, Case{-0.0, 0}}) {
    ExpectSame(ReduceTurns(c.in, 24.0), c.out, c.in);
  }
}

// The rule as the loops state it: add turns while below 0, then take turns
// off while above the turn.
TEST(ReduceTurns, GivesWhatTurnByTurnStepsGive) {
  for (const double turn : {360.0, 24.0}) {
    for (double in = -5.3 * turn; in < 5.3 * turn; in += turn / 7.3) {
      // Besides each sweep point, this also feeds an exact multiple of the turn, the smallest
      // negative double and three turns, where rounding or the closed upper end decide the result.
      for (const double value : {in, std::round(in / turn) * turn, std::nextafter(0.0, -1.0), turn * 3}) {
        double stepped = value;
        while (stepped < 0) stepped += turn;
        while (stepped > turn) stepped -= turn;
        // -0.0 + 0.0 is +0.0, matching ReduceTurns, which never returns -0.0 for these inputs.
        ExpectSame(ReduceTurns(value, turn), stepped + 0.0, value);
      }
    }
  }
}

TEST(ReduceBelowTurn, FoldsTheTurnToZero) {
  // Unlike ReduceTurns, a full turn folds to 0 and non-finite input gives 0, so -1e-17 ends at 0.
  for (const Case c : {Case{0, 0}, Case{-0.0, 0}, Case{360, 0}, Case{720, 0}, Case{-360, 0}, Case{-720, 0},
                       Case{-1e-17, 0}, Case{-30, 330}, Case{370, 10}, Case{-725, 355}, Case{359.5, 359.5},
                       Case{kNaN, 0}, Case{kInfinity, 0}, Case{-kInfinity, 0}}) {
    ExpectSame(ReduceBelowTurn(c.in, 360.0), c.out, c.in);
  }
  for (const Case c : {Case{9, 0}, Case{-1e-17, 0}, Case{9.5, 0.5}, Case{-0.5, 8.5}}) {
    ExpectSame(ReduceBelowTurn(c.in, 9.0), c.out, c.in);
  }
}

TEST(ReduceFromAbove360, LeavesWhatIsBelow360) {
  // Negative inputs pass through untouched, -0.0 included.
  for (const Case c : {Case{360, 0}, Case{720, 0}, Case{725, 5}, Case{359.9, 359.9}, Case{0, 0},
                       Case{-0.0, -0.0}, Case{-1e-17, -1e-17}, Case{-30, -30}, Case{-400, -400}}) {
    ExpectSame(ReduceFromAbove360(c.in), c.out, c.in);
  }
}

}  // namespace
}  // namespace orvane
