#pragma once
// The quadrant-aware arc tangent and the chart angles.

#include "chart/angles.h"
#include "chart/calendar.h"
#include "chart/chart_state.h"

namespace orvane {

// Arc tangent of y / x in radians, -pi..pi, placed in the quadrant of (x, y).
double QuadrantAtn(double y, double x);

// Sidereal correction in degrees for T in Julian centuries from 1900.
double Ayanamsa(double T);

// Time scale, sidereal angle, obliquity, Midheaven and Ascendant of the birth
// inputs held in the state.
void ComputeChartAngles(ChartState& state);

}  // namespace orvane
