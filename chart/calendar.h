#pragma once
// Calendar arithmetic: floor division, day counts of civil dates and back,
// and Julian day numbers.

namespace orvane {

// a / b rounded towards minus infinity (b != 0).
constexpr long long FloorDiv(long long a, long long b) {
  long long q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// Days in a month (1..12) of the proleptic Gregorian calendar.
int DaysInMonth(int year, int month);

// A date of the proleptic Gregorian calendar: the one civil date of the
// program (birth dates, today's date, the dates of the periods).
struct CivilDate {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// Days from 1970-01-01 of a proleptic Gregorian date, and back (a year
// beyond the range of an int wraps).
long long DaysFromCivil(long long year, long long month, long long day);
CivilDate CivilFromDays(long long days);

// Julian Date at noon of a civil date (Julian calendar before 15 October 1582,
// Gregorian after); a whole number held in a double.
double JulianDayNumber(int month, int day, int year);

// The Gregorian date of a Julian day number (Fliegel and Van Flandern),
// `julianDay` between -1e12 and 1e12 so that nothing overflows.
CivilDate CivilFromJulianDay(long long julianDay);

}  // namespace orvane
