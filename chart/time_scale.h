#pragma once
// Day numbers, the quadrant-aware arc tangent and the chart angles.

#include "chart/chart_state.h"

namespace orvane {

inline constexpr double dblRadPerDeg = 0.0174532925199433;  // nearest double to pi/180
inline constexpr double dblDegPerRad = 57.2957795130823;    // nearest double to 180/pi
inline constexpr double kPi = 3.14159265358979;

// Julian Date at noon of a civil date (Julian calendar before 15 October 1582,
// Gregorian after); a whole number held in a double.
double JulianDayNumber(int month, int day, int year);

// Arc tangent of y / x in radians, -pi..pi, placed in the quadrant of (x, y).
double QuadrantAtn(double y, double x);

// Sidereal correction in degrees for T in Julian centuries from 1900.
double Ayanamsa(double T);

// Time scale, sidereal angle, obliquity, Midheaven and Ascendant of the birth
// inputs held in the state.
void ComputeChartAngles(ChartState& state);

}  // namespace orvane
