#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "chart/time_scale.h"
#include "tests/support/birth.h"

namespace orvane {
namespace {

using testing::Birth;
using testing::Chart;
using testing::Place;

TEST(JulianDayNumber, CivilCalendarDates) {
  struct Case {
    int month, day, year;
    double jd;
  };
  for (const Case c : {Case{1, 1, 2000, 2451545}, Case{1, 1, 1900, 2415021}, Case{10, 4, 1582, 2299160},
                       Case{10, 16, 1582, 2299162},
                       // 15 October 1582 is the Julian-calendar number itself:
                       // the Gregorian correction starts above 2299171.
                       Case{10, 15, 1582, 2299171},
                       // Leap days either side of a century rule.
                       Case{2, 29, 2000, 2451604}, Case{3, 1, 1900, 2415080}}) {
    EXPECT_EQ(JulianDayNumber(c.month, c.day, c.year), c.jd) << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST(QuadrantAtn, PlacesTheAngleInTheQuadrantOfXY) {
  // pi here is the 15-digit 3.14159265358979, a few 1e-15 short of M_PI.
  constexpr double kTol = 1e-14;
  EXPECT_NEAR(QuadrantAtn(1, 1), kPi / 4, kTol);
  EXPECT_NEAR(QuadrantAtn(1, -1), 3 * kPi / 4, kTol);
  EXPECT_NEAR(QuadrantAtn(-1, -1), -3 * kPi / 4, kTol);
  EXPECT_NEAR(QuadrantAtn(-1, 1), -kPi / 4, kTol);
  EXPECT_EQ(QuadrantAtn(2, 0), kPi / 2);
  EXPECT_EQ(QuadrantAtn(-2, 0), -kPi / 2);
  EXPECT_EQ(QuadrantAtn(0, 0), 0.0);
  EXPECT_EQ(QuadrantAtn(0, -1), 0.0);  // Sgn(0) makes the negative x-axis 0
}

TEST(Ayanamsa, AtTheCenturyMarks) {
  EXPECT_NEAR(Ayanamsa(0), -22.47, 0.005);
  EXPECT_NEAR(Ayanamsa(1), -23.85, 0.005);
}

// 1 January 2000, 12:00 at longitude 0, latitude 0, zone 0, no daylight saving.
TEST(ComputeChartAngles, NoonOfFirstJanuary2000) {
  const ChartState s = Chart(Birth(2000, 1, 1, 12, 0, 0, 0, false));
  EXPECT_EQ(s.dblCenturies, 1.0);
  EXPECT_EQ(s.dblJulianDay, 2451545);
  EXPECT_EQ(s.dblUT, 12.0);
  EXPECT_NEAR(s.dblRAMC * dblDegPerRad, 280.460871, 5e-7);
  EXPECT_NEAR(s.dblMidheaven, 279.6144767, 5e-8);
  EXPECT_NEAR(s.dblAscendant, 11.3781488, 5e-8);
  EXPECT_EQ(s.strMidheaven, "9\u00B0 36' 52\" Cap");
  EXPECT_EQ(s.strAscendant, "11\u00B0 22' 41\" Ari");
  EXPECT_NEAR(s.dblObliquity * dblDegPerRad, 23.452294 - 0.0130125, 1e-12);

  // The sidereal correction keeps its sign in the text only.
  EXPECT_NEAR(s.dblAyanamsa, 23.85, 0.005);
  EXPECT_EQ(s.strAyanamsa.rfind("-23\u00B0 ", 0), 0u) << s.strAyanamsa;
  EXPECT_EQ(s.dblLongitudeShift, 0.0);
}

// The Universal Time of the chart follows the chosen zone's own direction.
struct UtCase {
  const char* name;
  BirthInputs birth;
  double zone;
  double ut;
  double julianDay;
};

class ChartUniversalTime : public ::testing::TestWithParam<UtCase> {};

TEST_P(ChartUniversalTime, StoresTheZoneAndUniversalTime) {
  const ChartState s = Chart(GetParam().birth);
  EXPECT_DOUBLE_EQ(s.dblZone, GetParam().zone);
  EXPECT_DOUBLE_EQ(s.dblUT, GetParam().ut);
  EXPECT_EQ(s.dblJulianDay, GetParam().julianDay);
  EXPECT_DOUBLE_EQ(s.dblLocalHour, s.intBirthHour + s.intBirthMinute / 60.0);
}

constexpr Place kMadrid{3, 42, false, 40, 25, false};
constexpr Place kDelhi{77, 13, true, 28, 37, false};
constexpr Place kBristol{2, 35, false, 51, 27, false};

INSTANTIATE_TEST_SUITE_P(
    Zones, ChartUniversalTime,
    ::testing::Values(
        // West of Greenwich on Central European Time: one hour behind.
        UtCase{"MadridCET", Birth(1980, 6, 15, 12, 0, -1, 0, false, kMadrid), -1, 11, 2444406},
        UtCase{"MadridCEST", Birth(1980, 6, 15, 12, 0, -1, 0, true, kMadrid), -2, 10, 2444406},
        // Local midnight east of Greenwich stays on the local date.
        UtCase{"DelhiMidnight", Birth(1990, 3, 1, 0, 0, -5, -30, false, kDelhi), -5.5, -5.5, 2447952},
        UtCase{"WestZoneZeroSummer", Birth(2000, 7, 1, 14, 30, 0, 0, true, kBristol), -1, 13.5, 2451727},
        UtCase{"EastZoneZeroSummer", Birth(2000, 7, 1, 14, 30, 0, 0, true, Place{0, 5, true, 51, 30, false}),
               -1, 13.5, 2451727}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ComputeChartAngles, SameInstantAndPlaceGiveTheSameAngles) {
  // 11:00 UT in Madrid written three ways.
  const ChartState utc = Chart(Birth(1980, 6, 15, 11, 0, 0, 0, false, kMadrid));
  const ChartState cet = Chart(Birth(1980, 6, 15, 12, 0, -1, 0, false, kMadrid));
  const ChartState cest = Chart(Birth(1980, 6, 15, 13, 0, -1, 0, true, kMadrid));
  for (const ChartState* s : {&cet, &cest}) {
    EXPECT_EQ(s->strAscendant, utc.strAscendant);
    EXPECT_EQ(s->strMidheaven, utc.strMidheaven);
    EXPECT_DOUBLE_EQ(s->dblAscendant, utc.dblAscendant);
  }
}

// The angles against the textbook forms of the same quantities:
//   tan MC  = sin RAMC / (cos RAMC cos eps)
//   tan Asc = cos RAMC / -(sin RAMC cos eps + tan phi sin eps)
// swept over the whole circle of sidereal angle, both hemispheres, and dates
// before 1900 where theta is negative and left unwrapped.
TEST(ComputeChartAngles, AnglesFollowTheTextbookFormsAllRoundTheCircle) {
  const auto wrap = [](double deg) { return deg < 0 ? deg + 360.0 : deg; };
  int negativeTheta = 0;
  for (const int year : {1850, 1901, 1975, 2050}) {
    for (const Place place : {Place{0, 0, false, 0, 0, false}, Place{122, 25, false, 37, 46, false},
                              Place{151, 12, true, 33, 52, true}, Place{18, 4, true, 66, 30, false},
                              Place{179, 59, false, 89, 59, true}}) {
      for (int hour = 0; hour < 24; ++hour) {
        const ChartState s = Chart(Birth(year, 1, 1, hour, 17, 0, 0, false, place));
        if (s.dblRAMC < 0) ++negativeTheta;
        const double R = s.dblRAMC;
        const double eps = s.dblObliquity;
        const double phi = s.dblLatitude * dblRadPerDeg;
        const double mc = wrap(std::atan2(std::sin(R), std::cos(R) * std::cos(eps)) * dblDegPerRad);
        const double asc =
            wrap(std::atan2(std::cos(R), -(std::sin(R) * std::cos(eps) + std::tan(phi) * std::sin(eps))) *
                 dblDegPerRad);
        SCOPED_TRACE(::testing::Message()
                     << year << " hour " << hour << " lon " << s.dblLongitude << " lat " << s.dblLatitude);
        EXPECT_NEAR(s.dblMidheaven, mc, 1e-9);
        EXPECT_NEAR(s.dblAscendant, asc, 1e-9);
        EXPECT_GE(s.dblMidheaven, 0.0);
        EXPECT_LT(s.dblMidheaven, 360.0);
        EXPECT_GE(s.dblAscendant, 0.0);
        EXPECT_LT(s.dblAscendant, 360.0);
        EXPECT_EQ(s.dblMidheaven < 180.0, std::sin(R) >= 0);
      }
    }
  }
  EXPECT_GT(negativeTheta, 0);  // the sweep did reach the unwrapped case
}

}  // namespace
}  // namespace orvane
