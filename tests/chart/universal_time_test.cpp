/*
 * Checks how a birth moment on a zone clock becomes Universal Time. DeriveUniversalTime yields UT
 * hours, a Julian day and signed coordinates. UniversalBirthMoment yields the UT calendar moment,
 * with days, months and years carried over.
 */
#include "chart/universal_time.h"

#include <gtest/gtest.h>

#include "tests/support/birth.h"

namespace orvane {
namespace {

using testing::Birth;

// Madrid lies 3° 42' West of Greenwich but keeps Central European Time: the
// zone's own direction decides, not the birthplace's hemisphere.
TEST(UniversalTime, ZoneDirectionComesFromTheZone) {
  // As these cases show, Birth takes year, month, day, hour, minute, zone hours, zone minutes and
  // daylight saving. UT is the clock time plus the zone offset, so zone -1 at 12:00 gives 11.0,
  // and daylight saving takes off one more hour.
  BirthInputs madrid = Birth(1980, 6, 15, 12, 0, -1, 0, false);
  madrid.place.longDeg = 3;
  madrid.place.longMin = 42;
  madrid.place.east = false;
  EXPECT_DOUBLE_EQ(DeriveUniversalTime(madrid).dblUT, 11.0);
  madrid.daylightSaving = true;
  EXPECT_DOUBLE_EQ(DeriveUniversalTime(madrid).dblUT, 10.0);
  // West longitude is positive: 3° 42' is 3 + 42/60 = 3.7.
  EXPECT_NEAR(DeriveUniversalTime(madrid).dblLongitude, 3.7, 1e-12);
}

TEST(UniversalTime, EastPlaceOnIndianTimeAtMidnightStaysOnItsDate) {
  BirthInputs delhi = Birth(1990, 3, 1, 0, 0, -5, -30, false);
  delhi.place.longDeg = 77;
  delhi.place.longMin = 13;
  delhi.place.east = true;
  const UniversalTime ut = DeriveUniversalTime(delhi);
  // 0:00 plus -5:30 leaves UT at -5.5 instead of moving back a day, and the Julian day stays that
  // of the local date.
  EXPECT_DOUBLE_EQ(ut.dblUT, -5.5);
  EXPECT_DOUBLE_EQ(ut.dblJulianDay, 2447952);  // 1 March 1990
  EXPECT_LT(ut.dblLongitude, 0);
}

TEST(UniversalTime, WestPlaceInZoneZeroWithDaylightSaving) {
  BirthInputs london = Birth(2000, 7, 1, 14, 30, 0, 0, true);
  london.place.longDeg = 0;
  london.place.longMin = 7;
  london.place.east = false;
  EXPECT_DOUBLE_EQ(DeriveUniversalTime(london).dblUT, 13.5);
}

TEST(UniversalTime, SouthAndEastAreNegative) {
  BirthInputs s = Birth(2000, 1, 1, 12, 0, 0, 0, false);
  s.place.longDeg = 151;
  s.place.longMin = 12;
  s.place.latDeg = 33;
  s.place.latMin = 52;
  s.place.east = true;
  s.place.south = true;
  const UniversalTime ut = DeriveUniversalTime(s);
  EXPECT_NEAR(ut.dblLongitude, -151.2, 1e-12);
  EXPECT_NEAR(ut.dblLatitude, -(33 + 52 / 60.0), 1e-12);
}

// 0:30 less 5:30 is -5:00, which becomes 19:00 on the day before. In 1904 that day is 29 February;
// in 1901 it is 28 February.
TEST(UniversalBirthMoment, CarriesIntoThePreviousDayMonthAndYear) {
  EXPECT_EQ(UniversalBirthMoment(Birth(2000, 1, 1, 0, 30, -5, -30, false)),
            (CivilMoment{1999, 12, 31, 19, 0}));
  EXPECT_EQ(UniversalBirthMoment(Birth(1904, 3, 1, 0, 30, -5, -30, false)),
            (CivilMoment{1904, 2, 29, 19, 0}));
  EXPECT_EQ(UniversalBirthMoment(Birth(1900 + 1, 3, 1, 0, 30, -5, -30, false)),
            (CivilMoment{1901, 2, 28, 19, 0}));
}

TEST(UniversalBirthMoment, CarriesIntoTheNextDayAndTakesAnHourForDaylightSaving) {
  EXPECT_EQ(UniversalBirthMoment(Birth(2050, 12, 31, 23, 30, 12, 0, false)),
            (CivilMoment{2051, 1, 1, 11, 30}));
  EXPECT_EQ(UniversalBirthMoment(Birth(2000, 3, 1, 0, 30, 0, 0, true)), (CivilMoment{2000, 2, 29, 23, 30}));
  // Zone minutes take the sign of the zone hours: 22:00 plus 3:50 is 25:50, which is 1:50 on the
  // next day and month.
  EXPECT_EQ(UniversalBirthMoment(Birth(1999, 6, 30, 22, 0, 3, 50, false)), (CivilMoment{1999, 7, 1, 1, 50}));
}

}  // namespace
}  // namespace orvane
