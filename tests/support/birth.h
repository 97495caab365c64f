#pragma once
// Births for the tests, built from the core's birth inputs and stored into a
// chart state as the Find command stores them.

#include "chart/birth_inputs.h"
#include "chart/chart_state.h"

namespace orvane::testing {

using orvane::BirthInputs;
using Place = orvane::PlaceCoordinates;
using orvane::StoreBirth;

inline ChartState Birth(const BirthInputs& b) {
  ChartState s;
  StoreBirth(b, s);
  return s;
}

inline ChartState Birth(int year, int month, int day, int hour, int minute, int shiftHours, int shiftMinutes,
                        bool daylightSaving, const Place& place = {}) {
  return Birth(BirthInputs{year, month, day, hour, minute, shiftHours, shiftMinutes, daylightSaving, place});
}

}  // namespace orvane::testing
