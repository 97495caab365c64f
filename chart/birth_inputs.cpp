#include "chart/birth_inputs.h"

#include <cstdint>
#include <cstdlib>

namespace orvane {
namespace {

std::int16_t Field16(int value) {
  if (value > INT16_MAX) return INT16_MAX;
  if (value < INT16_MIN) return INT16_MIN;
  return static_cast<std::int16_t>(value);
}

}  // namespace

BirthInputs BirthInputsOf(const ChartState& state) {
  BirthInputs birth;
  birth.year = state.intBirthYear;
  birth.month = state.intBirthMonth;
  birth.day = state.intBirthDay;
  birth.hour = state.intBirthHour;
  birth.minute = state.intBirthMinute;
  birth.shiftHours = state.intZoneShiftHours;
  birth.shiftMinutes = state.intZoneShiftMinutes;
  birth.shiftSeconds = state.intZoneShiftSeconds;
  birth.daylightSaving = state.bDaylightSaving != kFalse;
  birth.place = {state.intLongDeg, state.intLongMin, state.bLongEast != kFalse,
                 state.intLatDeg,  state.intLatMin,  state.bLatSouth != kFalse};
  return birth;
}

void StoreBirth(const BirthInputs& birth, ChartState& state) {
  state.intZoneShiftHours = Field16(birth.shiftHours);
  state.intZoneShiftMinutes = Field16(birth.shiftMinutes);
  state.intZoneShiftSeconds = Field16(birth.shiftSeconds);
  state.intBirthMonth = Field16(birth.month);
  state.intBirthDay = Field16(birth.day);
  state.intBirthYear = Field16(birth.year);
  state.intBirthHour = Field16(birth.hour);
  state.intBirthMinute = Field16(birth.minute);
  state.intZoneHours = Field16(std::abs(birth.shiftHours));
  state.intZoneMinutes = Field16(std::abs(birth.shiftMinutes));
  state.intLongDeg = Field16(birth.place.longDeg);
  state.intLongMin = Field16(birth.place.longMin);
  state.intLatDeg = Field16(birth.place.latDeg);
  state.intLatMin = Field16(birth.place.latMin);
  state.bLongEast = birth.place.east ? kTrue : kFalse;
  state.bLatSouth = birth.place.south ? kTrue : kFalse;
  state.bDaylightSaving = birth.daylightSaving ? kTrue : kFalse;
}

}  // namespace orvane
