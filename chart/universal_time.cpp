/*
 * Turns the birth inputs into Universal Time in two forms: decimal hours on the local date
 * (DeriveUniversalTime) and a carried calendar moment to the minute (UniversalBirthMoment).
 * MakeBirthMoment builds both, and the two century counts are then read from the decimal form.
 */
#include "chart/universal_time.h"

#include "chart/calendar.h"

namespace orvane {
namespace {

constexpr int kDaylightSavingMinutes = 60;

// Seconds to the nearest whole minute, halves to the even minute.
long long RoundedMinutes(long long seconds) {
  // With the minutes floored, rest lies in 0..59 for negative totals too: -90 seconds gives
  // minutes -2 and rest 30, and because -2 is even it stays -2.
  long long minutes = FloorDiv(seconds, 60);
  const long long rest = seconds - 60 * minutes;
  if (rest > 30 || (rest == 30 && minutes % 2 != 0)) ++minutes;
  return minutes;
}

}  // namespace

UniversalTime DeriveUniversalTime(const BirthInputs& birth) {
  UniversalTime ut;
  ut.dblLocalHour = birth.hour + birth.minute / 60.0;
  // The seconds are 0 for every list entry, so those zones compute exactly
  // as they would without them.
  ut.dblZone = birth.shiftHours + birth.shiftMinutes / 60.0 + birth.shiftSeconds / 3600.0;
  // Takes one hour off the zone, the same 60 minutes that kDaylightSavingMinutes takes off below.
  if (birth.daylightSaving) ut.dblZone -= 1.0;
  ut.dblLongitude = birth.place.longDeg + birth.place.longMin / 60.0;
  ut.dblLatitude = birth.place.latDeg + birth.place.latMin / 60.0;
  // East longitudes and south latitudes become negative, to fit West-positive and North-positive.
  if (birth.place.east) ut.dblLongitude = -ut.dblLongitude;
  if (birth.place.south) ut.dblLatitude = -ut.dblLatitude;
  ut.dblJulianDay = JulianDayNumber(birth.month, birth.day, birth.year);
  ut.dblUT = ut.dblLocalHour + ut.dblZone;
  return ut;
}

CivilMoment UniversalBirthMoment(const BirthInputs& birth) {
  long long seconds = 3600LL * (birth.hour + birth.shiftHours) + 60LL * (birth.minute + birth.shiftMinutes) +
                      birth.shiftSeconds;
  if (birth.daylightSaving) seconds -= 60LL * kDaylightSavingMinutes;
  long long minutes = RoundedMinutes(seconds);
  // Floor division by a day splits any total, negative ones included, into a whole-day shift and a
  // minute of the day in 0..1439: -30 minutes gives a shift of -1 and 1410, which is 23:30 on the
  // day before.
  const long long dayShift = FloorDiv(minutes, 24LL * 60);
  minutes -= dayShift * 24 * 60;

  const CivilDate day = CivilFromDays(DaysFromCivil(birth.year, birth.month, birth.day) + dayShift);
  CivilMoment moment;
  moment.year = day.year;
  moment.month = day.month;
  moment.day = day.day;
  moment.hour = static_cast<int>(minutes / 60);
  moment.minute = static_cast<int>(minutes % 60);
  return moment;
}

double ChartCenturies(const UniversalTime& ut) {
  // The day number plus UT as a fraction of a day, less half a day, counted from the epoch in days
  // of a Julian century.
  return (ut.dblJulianDay - 2415020.0 + ut.dblUT / 24.0 - 0.5) / 36525.0;
}

double MoonCenturies(const UniversalTime& ut) {
  // Differs from ChartCenturies only in its epoch, so the two counts of one birth always move
  // together.
  return (ut.dblJulianDay - 2451545.0 + ut.dblUT / 24.0 - 0.5) / 36525.0;
}

BirthMoment MakeBirthMoment(const BirthInputs& birth) {
  BirthMoment moment;
  moment.birth = birth;
  moment.ut = DeriveUniversalTime(birth);
  moment.chartCenturies = ChartCenturies(moment.ut);
  moment.moonCenturies = MoonCenturies(moment.ut);
  moment.universal = UniversalBirthMoment(birth);
  return moment;
}

}  // namespace orvane
