#pragma once
// The quadrant-aware arc tangent and the chart angles.

#include "chart/angles.h"
#include "chart/calendar.h"
#include "chart/chart_state.h"
#include "chart/universal_time.h"

namespace orvane {

// Arc tangent of y / x in radians, -pi..pi, placed in the quadrant of (x, y).
double QuadrantAtn(double y, double x);

// T for the chart angles and the sidereal correction: Julian centuries of
// 36525 days from JD 2415020.0 (1900 January 0.5) on the Universal Time
// scale, for the derived birth moment.
double ChartCenturies(const UniversalTime& ut);

// Sidereal correction in degrees for T in Julian centuries from 1900.
double Ayanamsa(double T);

// Time scale, sidereal angle, obliquity, Midheaven and Ascendant of the birth
// inputs held in the state.
void ComputeChartAngles(ChartState& state);

}  // namespace orvane
