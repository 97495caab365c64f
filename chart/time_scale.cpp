#include "chart/time_scale.h"

#include <cmath>

namespace orvane {

double JulianDayNumber(int month, int day, int year) {
  // Months counted from March of year -4800; every division is exact and
  // Int is the floor, so this holds for any year after -4800.
  const double m = 12.0 * (year + 4800) + month - 3;
  const double r = m - 12.0 * std::floor(m / 12.0);
  double j = std::floor((365.0 * m + 2.0 * r + 7.0) / 12.0) + day + std::floor(m / 48.0) - 32083.0;
  if (j > 2299171.0) {
    j = j + std::floor(m / 4800.0) - std::floor(m / 1200.0) + 38.0;
  }
  return j;
}

double QuadrantAtn(double y, double x) {
  const auto sgn = [](double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); };
  if (x > 0) return std::atan(y / x);
  if (x == 0) return y == 0 ? 0.0 : sgn(y) * kPi / 2.0;
  return sgn(y) * (kPi - std::atan(std::fabs(y / x)));
}

}  // namespace orvane
