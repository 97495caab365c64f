#pragma once
// Births for the tests, built from the core's birth inputs, and their chart
// state as the Find puts it together from the steps.

#include <string_view>

#include "chart/birth_inputs.h"
#include "chart/calendar.h"
#include "chart/chart_state.h"
#include "chart/chart_table.h"
#include "chart/time_scale.h"
#include "chart/universal_time.h"
#include "moon/moon_chart.h"

namespace orvane::testing {

using orvane::BirthInputs;
using Place = orvane::PlaceCoordinates;

inline BirthInputs Birth(int year, int month, int day, int hour, int minute, int shiftHours, int shiftMinutes,
                         bool daylightSaving, const Place& place = {}) {
  return BirthInputs{year, month, day, hour, minute, shiftHours, shiftMinutes, daylightSaving, place};
}

// The chart state of a birth: its time made once, then the chart angles,
// the Moon chart and the chart, as the Find runs them.
inline ChartState Chart(const BirthInputs& birth, CivilDate today = {2026, 12, 13},
                        std::string_view name = {}) {
  const BirthMoment moment = MakeBirthMoment(birth);
  return ComputeChart(name, moment, ComputeChartAngles(moment), CalculateMoon(moment, today).position);
}

}  // namespace orvane::testing
