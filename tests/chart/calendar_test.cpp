/*
 * Checks the calendar helpers against fixed dates: floor division, Gregorian month lengths, Julian
 * day numbers both ways, and day counts from 1 January 1970 with a round trip.
 */
#include "chart/calendar.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(FloorDiv, RoundsTowardsMinusInfinity) {
  EXPECT_EQ(FloorDiv(7, 2), 3);
  EXPECT_EQ(FloorDiv(-7, 2), -4);
  EXPECT_EQ(FloorDiv(7, -2), -4);
  EXPECT_EQ(FloorDiv(-8, 2), -4);
  EXPECT_EQ(FloorDiv(0, 5), 0);
}

TEST(DaysInMonth, LeapYearsOfTheGregorianCalendar) {
  EXPECT_EQ(DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DaysInMonth(1900, 2), 28);
  EXPECT_EQ(DaysInMonth(2000, 2), 29);
  EXPECT_EQ(DaysInMonth(2023, 4), 30);
  EXPECT_EQ(DaysInMonth(2023, 12), 31);
  // A month outside 1 to 12 gives 0.
  EXPECT_EQ(DaysInMonth(2023, 13), 0);
}

// Published Julian day numbers (at noon): JD 2451545 is 2000 January 1,
// JD 2400001 is 1858 November 17 (modified Julian day 0.5), JD 2415021 is
// 1900 January 1.
TEST(JulianDays, KnownDatesBothWays) {
  struct Case {
    long long jd;
    CivilDate date;
  };
  for (const Case c : {Case{2451545, {2000, 1, 1}}, Case{2400001, {1858, 11, 17}},
                       Case{2415021, {1900, 1, 1}}, Case{2488069, {2099, 12, 31}}}) {
    EXPECT_EQ(CivilFromJulianDay(c.jd), c.date) << c.jd;
    // JulianDayNumber takes month, day, year in that order and returns a double, which must equal
    // the whole number exactly.
    EXPECT_EQ(JulianDayNumber(static_cast<int>(c.date.month), static_cast<int>(c.date.day),
                              static_cast<int>(c.date.year)),
              static_cast<double>(c.jd));
  }
}

TEST(CivilDays, CountFromTheUnixEpochAndBack) {
  EXPECT_EQ(DaysFromCivil(1970, 1, 1), 0);
  EXPECT_EQ(DaysFromCivil(2000, 3, 1), 11017);
  EXPECT_EQ(DaysFromCivil(1901, 1, 1), -25202);
  // Steps of 997 days over about 82 years either side of 1970 land on scattered months and days.
  for (long long days = -30000; days <= 30000; days += 997) {
    const CivilDate d = CivilFromDays(days);
    EXPECT_EQ(DaysFromCivil(d.year, d.month, d.day), days);
  }
}

}  // namespace
}  // namespace orvane
