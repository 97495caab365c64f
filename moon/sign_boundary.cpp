#include "moon/sign_boundary.h"

#include <cmath>
#include <cstddef>

#include "chart/signs.h"
#include "moon/lunar_series.h"

namespace orvane {
namespace {

constexpr double kSignWidth = 30.0;
// The Moon's mean motion, degrees a day.
constexpr double kMeanDegreesPerDay = 13.176;
constexpr double kDaysPerCentury = 36525.0;
constexpr double kMinutesPerDay = 1440.0;
// The shortest stretch of time the pace is measured over, in days: an hour,
// so that a boundary right at the Moon still has a pace of its own.
constexpr double kShortestPaceDays = 1.0 / 24.0;

// Degrees from `from` forward to `to`, across 360.
double Ahead(double from, double to) {
  const double d = std::fmod(to - from, 360.0);
  return d < 0.0 ? d + 360.0 : d;
}

std::string CodeOfSign(int index) {
  return std::string(kZodiac[static_cast<std::size_t>((index % kSignCount + kSignCount) % kSignCount)].code);
}

}  // namespace

SignBoundary NearestSignBoundary(double moonCenturies, double longitude, double ayanamsa) {
  SignBoundary boundary;
  if (!(longitude >= 0.0 && longitude < 360.0)) return boundary;
  const int sign = static_cast<int>(std::floor(longitude / kSignWidth));
  const double turnBehind = sign * kSignWidth;
  const double turnAhead = turnBehind + kSignWidth;
  const double behind = Ahead(turnBehind, longitude);
  const double ahead = Ahead(longitude, turnAhead);
  boundary.ahead = ahead <= behind;
  boundary.degrees = boundary.ahead ? ahead : behind;
  boundary.signCode = CodeOfSign(boundary.ahead ? sign + 1 : sign - 1);
  boundary.withinUncertainty = boundary.degrees < kSeriesUncertaintyDegrees;

  // The Moon's mean pace over about the time to the crossing divides the
  // distance: one more longitude of the series, at the moment the Moon's
  // mean motion would reach the boundary.
  const double direction = boundary.ahead ? 1.0 : -1.0;
  const double guessDays = direction * std::fmax(boundary.degrees / kMeanDegreesPerDay, kShortestPaceDays);
  double moved =
      std::fmod(LunarLongitude(moonCenturies + guessDays / kDaysPerCentury) - ayanamsa - longitude, 360.0);
  if (moved > 180.0) moved -= 360.0;
  if (moved < -180.0) moved += 360.0;
  // The Moon never stands still; a pace measured as none is the mean one.
  const double measured = moved / guessDays;
  const double pace = measured > 0.0 ? measured : kMeanDegreesPerDay;
  boundary.minutes = direction * boundary.degrees / pace * kMinutesPerDay;
  return boundary;
}

}  // namespace orvane
