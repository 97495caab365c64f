#pragma once
// Birth data in the form the window stores it in the chart state: the one
// writer of the chart state's birth inputs in the tests.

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
struct BirthInputs {
  int year = 1901;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int shiftHours = 0;
  int shiftMinutes = 0;
  bool daylightSaving = false;
  Place place{};
};

// Writes the birth inputs over those already in `s`, leaving every computed
// field as it was (the window reuses one state from one run to the next).
inline void StoreBirth(const BirthInputs& b, ChartState& s) {
  const auto i16 = [](int v) { return static_cast<std::int16_t>(v); };
  s.intZoneShiftHours = i16(b.shiftHours);
  s.intZoneShiftMinutes = i16(b.shiftMinutes);
  s.intBirthMonth = i16(b.month);
  s.intBirthDay = i16(b.day);
  s.intBirthYear = i16(b.year);
  s.intBirthHour = i16(b.hour);
  s.intBirthMinute = i16(b.minute);
  s.intZoneHours = i16(std::abs(b.shiftHours));
  s.intZoneMinutes = i16(std::abs(b.shiftMinutes));
  s.intLongDeg = i16(b.place.longDeg);
  s.intLongMin = i16(b.place.longMin);
  s.intLatDeg = i16(b.place.latDeg);
  s.intLatMin = i16(b.place.latMin);
  s.bLongEast = b.place.east ? kTrue : kFalse;
  s.bLatSouth = b.place.south ? kTrue : kFalse;
  s.bDaylightSaving = b.daylightSaving ? kTrue : kFalse;
}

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
