#pragma once
// The one root search of the Moon's times: the instant a smoothly changing
// quantity (the elongation from the Sun, the distance to a sign's boundary)
// passes zero, between two instants on either side of it.

#include <algorithm>
#include <cmath>

namespace orvane {

// Two points x and the values of f there, of opposite signs.
struct RootBracket {
  double lo = 0;
  double atLo = 0;
  double hi = 0;
  double atHi = 0;
};

// A zero of f inside `bracket`. Each step goes to where the line through the
// bracket's two ends meets zero and replaces the end on its side; an end
// that stays put two steps running has its value halved (the Illinois
// rule), so that both ends close in. The quantities searched are nearly
// linear in time, so a handful of steps suffice. Stops at a step whose value
// is within `closeEnough` of zero (returning that step), or once the bracket
// is no wider than `width` (returning its middle).
template <typename F>
double IllinoisRoot(F f, RootBracket bracket, double width, double closeEnough) {
  const bool positiveAtLo = bracket.atLo > 0;
  int keptEnd = 0;  // -1: lo stayed at the last step, +1: hi did
  while (bracket.hi - bracket.lo > width) {
    const double x =
        std::clamp((bracket.lo * bracket.atHi - bracket.hi * bracket.atLo) / (bracket.atHi - bracket.atLo),
                   bracket.lo, bracket.hi);
    const double at = f(x);
    if (std::fabs(at) <= closeEnough) return x;
    if ((at > 0) == positiveAtLo) {
      bracket.lo = x;
      bracket.atLo = at;
      if (keptEnd == +1) bracket.atHi /= 2;
      keptEnd = +1;
    } else {
      bracket.hi = x;
      bracket.atHi = at;
      if (keptEnd == -1) bracket.atLo /= 2;
      keptEnd = -1;
    }
  }
  return (bracket.lo + bracket.hi) / 2;
}

}  // namespace orvane
