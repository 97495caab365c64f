#include "chart/universal_time.h"

#include "chart/calendar.h"

namespace orvane {
namespace {

constexpr int kDaylightSavingMinutes = 60;

// Seconds to the nearest whole minute, halves to the even minute.
long long RoundedMinutes(long long seconds) {
  long long minutes = FloorDiv(seconds, 60);
  const long long rest = seconds - 60 * minutes;
  if (rest > 30 || (rest == 30 && minutes % 2 != 0)) ++minutes;
  return minutes;
}

}  // namespace

UniversalTime DeriveUniversalTime(const ChartState& state) {
  UniversalTime ut;
  ut.dblLocalHour = state.intBirthHour + state.intBirthMinute / 60.0;
  // The seconds are 0 for every list entry, so those zones compute exactly
  // as they would without them.
  ut.dblZone =
      state.intZoneShiftHours + state.intZoneShiftMinutes / 60.0 + state.intZoneShiftSeconds / 3600.0;
  if (state.bDaylightSaving != kFalse) ut.dblZone -= 1.0;
  ut.dblLongitude = state.intLongDeg + state.intLongMin / 60.0;
  ut.dblLatitude = state.intLatDeg + state.intLatMin / 60.0;
  if (state.bLongEast != kFalse) ut.dblLongitude = -ut.dblLongitude;
  if (state.bLatSouth != kFalse) ut.dblLatitude = -ut.dblLatitude;
  ut.dblJulianDay = JulianDayNumber(state.intBirthMonth, state.intBirthDay, state.intBirthYear);
  ut.dblUT = ut.dblLocalHour + ut.dblZone;
  return ut;
}

CivilMoment UniversalBirthMoment(const ChartState& state) {
  long long seconds = 3600LL * (state.intBirthHour + state.intZoneShiftHours) +
                      60LL * (state.intBirthMinute + state.intZoneShiftMinutes) + state.intZoneShiftSeconds;
  if (state.bDaylightSaving != kFalse) seconds -= 60LL * kDaylightSavingMinutes;
  long long minutes = RoundedMinutes(seconds);
  const long long dayShift = FloorDiv(minutes, 24LL * 60);
  minutes -= dayShift * 24 * 60;

  const CalendarDay day =
      CivilFromDays(DaysFromCivil(state.intBirthYear, state.intBirthMonth, state.intBirthDay) + dayShift);
  CivilMoment moment;
  moment.year = static_cast<int>(day.year);
  moment.month = static_cast<int>(day.month);
  moment.day = static_cast<int>(day.day);
  moment.hour = static_cast<int>(minutes / 60);
  moment.minute = static_cast<int>(minutes % 60);
  return moment;
}

}  // namespace orvane
