#pragma once
// The quadrant-aware arc tangent and the chart angles.

#include <string>

#include "chart/angles.h"
#include "chart/calendar.h"
#include "chart/universal_time.h"

namespace orvane {

// Arc tangent of y / x in radians, -pi..pi, placed in the quadrant of (x, y).
double QuadrantAtn(double y, double x);

// Added to both chart angles; always 0.
inline constexpr double kLongitudeShift = 0.0;

// Sidereal correction in degrees for T in Julian centuries from 1900.
double Ayanamsa(double T);

// The time scale and chart angles of one birth.
struct ChartAngles {
  UniversalTime time;
  double centuries = 0;      // T, Julian centuries from JD 2415020.0
  double ayanamsa = 0;       // degrees, with its sign (negative for every year of the chart)
  std::string ayanamsaText;  // the signed value in degrees, minutes and seconds
  double ramc = 0;           // radians
  double obliquity = 0;      // radians
  double midheaven = 0;      // degrees, 0..360
  double ascendant = 0;      // degrees, 0..360
  std::string ascendantText;
  std::string midheavenText;
};

// Time scale, sidereal angle, obliquity, Midheaven and Ascendant of a birth.
ChartAngles ComputeChartAngles(const BirthMoment& moment);

}  // namespace orvane
