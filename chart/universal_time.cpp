#include "chart/universal_time.h"

#include "chart/time_scale.h"

namespace orvane {
namespace {

long long FloorDiv(long long a, long long b) {
  long long q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// Days from 1970-01-01 of a proleptic Gregorian date, and back.
long long DaysFromCivil(long long y, long long m, long long d) {
  y -= m <= 2 ? 1 : 0;
  const long long era = FloorDiv(y, 400);
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(long long z, CivilMoment& out) {
  z += 719468;
  const long long era = FloorDiv(z, 146097);
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  const long long d = doy - (153 * mp + 2) / 5 + 1;
  const long long m = mp < 10 ? mp + 3 : mp - 9;
  out.year = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
  out.month = static_cast<int>(m);
  out.day = static_cast<int>(d);
}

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
  ut.dblZone = state.intZoneShiftHours + state.intZoneShiftMinutes / 60.0 + state.intZoneShiftSeconds / 3600.0;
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

  CivilMoment moment;
  CivilFromDays(DaysFromCivil(state.intBirthYear, state.intBirthMonth, state.intBirthDay) + dayShift,
                moment);
  moment.hour = static_cast<int>(minutes / 60);
  moment.minute = static_cast<int>(minutes % 60);
  return moment;
}

}  // namespace orvane
