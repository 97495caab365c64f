/*
 * Converts between civil dates and whole day counts: days since 1970-01-01 on the proleptic
 * Gregorian calendar, and Julian day numbers. The day-count pair works in 400-year eras of 146097
 * days, with years begun in March so that a leap day falls last. FloorDiv keeps dates before the
 * epoch in the right era.
 */
#include "chart/calendar.h"

#include <array>
#include <cmath>

namespace orvane {

int DaysInMonth(int year, int month) {
  constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

// Example: 1970-01-01 gives y 1969, era 4, yoe 369 and doy 306. Then doe is 134685 + 92 - 3 + 306
// = 135080, and 584388 + 135080 - 719468 = 0.
long long DaysFromCivil(long long y, long long m, long long d) {
  y -= m <= 2 ? 1 : 0;
  const long long era = FloorDiv(y, 400);
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

CivilDate CivilFromDays(long long z) {
  z += 719468;
  const long long era = FloorDiv(z, 146097);
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  const long long d = doy - (153 * mp + 2) / 5 + 1;
  const long long m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0)), static_cast<int>(m), static_cast<int>(d)};
}

double JulianDayNumber(int month, int day, int year) {
  // Months counted from March of year -4800; every division is exact and
  // Int is the floor, so this holds for any year after -4800.
  const double m = 12.0 * (year + 4800) + month - 3;
  const double r = m - 12.0 * std::floor(m / 12.0);
  double j = std::floor((365.0 * m + 2.0 * r + 7.0) / 12.0) + day + std::floor(m / 48.0) - 32083.0;
  // Up to here j counts days on the Julian calendar. Above this number, the Gregorian century
  // correction is applied.
  if (j > 2299171.0) {
    j = j + std::floor(m / 4800.0) - std::floor(m / 1200.0) + 38.0;
  }
  return j;
}

CivilDate CivilFromJulianDay(long long julianDay) {
  // Every step uses FloorDiv so that negative intermediate values round down, as the algorithm
  // needs.
  long long l = julianDay + 68569;
  const long long n = FloorDiv(4 * l, 146097);
  l = l - FloorDiv(146097 * n + 3, 4);
  const long long i = FloorDiv(4000 * (l + 1), 1461001);
  l = l - FloorDiv(1461 * i, 4) + 31;
  const long long j = FloorDiv(80 * l, 2447);
  const long long day = l - FloorDiv(2447 * j, 80);
  l = FloorDiv(j, 11);
  const long long month = j + 2 - 12 * l;
  const long long year = 100 * (n - 49) + i + l;
  return {static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

}  // namespace orvane
