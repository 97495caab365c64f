/*
 * Turns a clock's offset from Greenwich into the zone shift a birth carries, writes a shift into a
 * birth, and keeps a birth's whole numbers within 16-bit range.
 */
#include "chart/birth_inputs.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace orvane {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

// Out-of-range values are clamped to -32768 or 32767, not wrapped.
int Held16(int value) { return std::clamp(value, int{INT16_MIN}, int{INT16_MAX}); }

}  // namespace

// Example: an offset of +19800 s (5 h 30 min east) gives shift -19800, magnitude 19800 and sign
// -1, so {-5, -30, 0}. Splitting the magnitude and then applying the sign keeps all three parts of
// one sign.
ZoneShift ZoneShiftOfOffset(int utcOffsetSeconds) {
  const int shift = -utcOffsetSeconds;
  const int magnitude = std::abs(shift);
  const int sign = shift < 0 ? -1 : 1;
  return {sign * (magnitude / kSecondsPerHour), sign * (magnitude % kSecondsPerHour / kSecondsPerMinute),
          sign * (magnitude % kSecondsPerMinute)};
}

BirthInputs WithZoneShift(BirthInputs birth, ZoneShift shift) {
  birth.shiftHours = shift.hours;
  birth.shiftMinutes = shift.minutes;
  birth.shiftSeconds = shift.seconds;
  return birth;
}

BirthInputs WithUtcOffset(BirthInputs birth, int utcOffsetSeconds) {
  birth = WithZoneShift(birth, ZoneShiftOfOffset(utcOffsetSeconds));
  // The offset already holds any summer time, so leaving the flag on would take that hour off
  // twice.
  birth.daylightSaving = false;
  return birth;
}

BirthInputs HeldToChartFields(BirthInputs birth) {
  for (int* field : {&birth.year, &birth.month, &birth.day, &birth.hour, &birth.minute, &birth.shiftHours,
                     &birth.shiftMinutes, &birth.shiftSeconds, &birth.place.longDeg, &birth.place.longMin,
                     &birth.place.latDeg, &birth.place.latMin}) {
    *field = Held16(*field);
  }
  return birth;
}

}  // namespace orvane
