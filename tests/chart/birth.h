#pragma once
// Building a chart state from birth data in the form the window stores it.

#include <cstdint>
#include <cstdlib>

#include "chart/chart_state.h"

namespace orvane::testing {

struct Place {
  int longDeg = 0;
  int longMin = 0;
  bool east = false;
  int latDeg = 0;
  int latMin = 0;
  bool south = false;
};

// Zone shift as signed hours and minutes to add to local time for UT.
inline ChartState Birth(int year, int month, int day, int hour, int minute, int shiftHours,
                        int shiftMinutes, bool daylightSaving, const Place& place = {}) {
  const auto i16 = [](int v) { return static_cast<std::int16_t>(v); };
  ChartState s;
  s.intZoneShiftHours = i16(shiftHours);
  s.intZoneShiftMinutes = i16(shiftMinutes);
  s.intBirthMonth = i16(month);
  s.intBirthDay = i16(day);
  s.intBirthYear = i16(year);
  s.intBirthHour = i16(hour);
  s.intBirthMinute = i16(minute);
  s.intZoneHours = i16(std::abs(shiftHours));
  s.intZoneMinutes = i16(std::abs(shiftMinutes));
  s.intLongDeg = i16(place.longDeg);
  s.intLongMin = i16(place.longMin);
  s.intLatDeg = i16(place.latDeg);
  s.intLatMin = i16(place.latMin);
  s.bLongEast = place.east ? kTrue : kFalse;
  s.bLatSouth = place.south ? kTrue : kFalse;
  s.bDaylightSaving = daylightSaving ? kTrue : kFalse;
  return s;
}

}  // namespace orvane::testing
