#include "moon/moon_chart.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "chart/chart_table.h"
#include "chart/time_scale.h"
#include "tests/support/birth.h"
#include "tests/support/expected.h"

namespace orvane {
namespace {

using testing::Birth;
namespace epoch = testing::epoch;
using testing::Place;

constexpr Place kNullIsland{0, 0, false, 0, 0, false};

MoonChart MoonOf(const BirthInputs& birth, CivilDate today = {2024, 6, 15}) {
  return CalculateMoon(MakeBirthMoment(birth), today);
}

// 2000 January 1 at 12:00 UT at 0° N 0° E, reckoned on 15 June 2024.
class EpochBirth : public ::testing::Test {
 protected:
  BirthInputs birth = Birth(2000, 1, 1, 12, 0, 0, 0, false, kNullIsland);
  MoonChart moon = MoonOf(birth);
};

TEST_F(EpochBirth, GeocentricAndTopocentricPlaces) {
  EXPECT_DOUBLE_EQ(moon.dblMoonCenturies, 0.0);
  EXPECT_NEAR(moon.dblMoonSiderealTime, epoch::kSiderealTimeHours, epoch::kTolerance);
  EXPECT_NEAR(moon.dblMoonLongitude, epoch::kMoonLongitude, epoch::kTolerance);
  EXPECT_NEAR(moon.dblMoonRA, epoch::kTopoMoonRightAscension, epoch::kTolerance);
  EXPECT_NEAR(moon.dblMoonDecl, epoch::kTopoMoonDeclination, epoch::kTolerance);
  EXPECT_NEAR(moon.dblTopoMoonLongitude, epoch::kTopoMoonLongitude, epoch::kTolerance);
  EXPECT_EQ(moon.position, "13\u00B0 18' 57\" Sco");
  EXPECT_EQ(moon.strTopoMoonPosition, "12\u00B0 35' 54\" Sco");
  EXPECT_EQ(moon.strMoonRashi, "Scorpio (Vrishcika)");
}

// The series the Moon's phase is handed is the one at the chart's own
// instant, to the bit.
TEST_F(EpochBirth, KeepsTheLunarSeriesAtItsInstant) {
  EXPECT_EQ(moon.geocentric, LunarSeries(moon.dblMoonCenturies));
  EXPECT_EQ(moon.geocentric.lambda, moon.dblMoonLongitude);
}

TEST_F(EpochBirth, MansionsAndPeriods) {
  EXPECT_EQ(moon.strMoonNakshatra, "Anuradha");
  EXPECT_EQ(moon.strTopoNakshatra, "Anuradha");
  EXPECT_EQ(moon.strDashaAtBirth, "Sa/Ra/Ju");
  EXPECT_EQ(moon.strNextDasha, "Me/Me  (M/D/Y) 10/10/2004");
  EXPECT_EQ(moon.strTopoDashaAtBirth, "Sa/Ma/Me");
  EXPECT_EQ(moon.strTopoNextDasha, "Me/Me  (M/D/Y) 10/18/2005");
  EXPECT_EQ(moon.strDashaShift, "1 year 7 days");
  EXPECT_EQ(moon.strDashaNow, "Ke/Ma/Sa");
  EXPECT_EQ(moon.strTopoDashaNow, "Ke/Su/Ra");
}

// 16 June 2144 lies exactly one 120-year cycle (43830 days) after 15 June
// 2024, more than 120 years after the end of the birth period: the same
// periods run.
TEST_F(EpochBirth, OneWholeCycleLaterTheSamePeriodsRun) {
  ASSERT_EQ(JulianDayNumber(6, 16, 2144) - JulianDayNumber(6, 15, 2024), 43830.0);
  const MoonChart later = MoonOf(birth, {2144, 6, 16});
  EXPECT_EQ(later.strDashaNow, "Ke/Ma/Sa");
  EXPECT_EQ(later.strTopoDashaNow, "Ke/Su/Ra");
}

// Before the birth period has ended, today's reckoning counts back into the
// previous cycle: the birth period's own lord is still running.
TEST_F(EpochBirth, BeforeTheBirthPeriodEndsItsLordRuns) {
  const MoonChart early = MoonOf(birth, {2001, 6, 15});
  EXPECT_EQ(early.strDashaNow.substr(0, 3), "Sa/");
  EXPECT_EQ(early.strTopoDashaNow.substr(0, 3), "Sa/");
}

// A birth early in 1901, reckoned today: the birth period ended before
// 13 December 1906, so 13 December 2026 is more than a whole cycle after it
// and must name the same periods as the date one cycle (43830 days) before.
TEST(CalculateMoon, MoreThanACycleAfterTheBirthPeriod) {
  const BirthInputs birth = Birth(1901, 1, 1, 0, 0, 0, 0, false, kNullIsland);
  ASSERT_EQ(JulianDayNumber(12, 13, 2026) - JulianDayNumber(12, 13, 1906), 43830.0);
  const MoonChart now = MoonOf(birth, {2026, 12, 13});
  const std::string_view next = now.strNextDasha;
  ASSERT_LT(std::stoi(std::string(next.substr(next.rfind('/') + 1))), 1906) << next;
  const MoonChart cycleBefore = MoonOf(birth, {1906, 12, 13});
  EXPECT_EQ(now.strDashaNow, cycleBefore.strDashaNow);
  EXPECT_EQ(now.strTopoDashaNow, cycleBefore.strTopoDashaNow);
  EXPECT_NE(now.strDashaNow.substr(3, 2), now.strDashaNow.substr(0, 2));
}

// Half past midnight in India is 19:00 UT the day before. The negative UT on
// the local date must place the Moon where the previous day's 19:00 does.
TEST(CalculateMoon, NegativeUniversalTimeStaysOnTheLocalDate) {
  const Place delhi{77, 13, true, 28, 37, false};
  const MoonChart a = MoonOf(Birth(2001, 3, 1, 0, 30, -5, -30, false, delhi));
  const MoonChart b = MoonOf(Birth(2001, 2, 28, 19, 0, 0, 0, false, delhi));
  EXPECT_DOUBLE_EQ(a.dblUT, -5.0);
  EXPECT_EQ(a.dblJulianDay, JulianDayNumber(3, 1, 2001));
  EXPECT_NEAR(a.dblMoonCenturies, b.dblMoonCenturies, 1e-15);
  EXPECT_NEAR(a.dblMoonLongitude, b.dblMoonLongitude, 1e-9);
  EXPECT_NEAR(a.dblMoonSiderealTime, b.dblMoonSiderealTime, 1e-6);
  EXPECT_NEAR(a.dblTopoMoonLongitude, b.dblTopoMoonLongitude, 1e-6);
  EXPECT_EQ(a.position, b.position);
}

// Daylight saving moves UT one hour earlier wherever the place lies; the
// Moon is then about half a degree further back.
TEST(CalculateMoon, DaylightSavingMovesTheMoonBackAboutHalfADegree) {
  const Place places[] = {{3, 42, false, 40, 25, false}, {151, 12, true, 33, 52, true}};
  for (const Place& place : places) {
    const MoonChart a = MoonOf(Birth(1985, 7, 20, 15, 0, -1, 0, true, place));
    const MoonChart b = MoonOf(Birth(1985, 7, 20, 15, 0, -1, 0, false, place));
    EXPECT_DOUBLE_EQ(a.dblUT, b.dblUT - 1.0);
    const double step = b.dblMoonLongitude - a.dblMoonLongitude;
    EXPECT_GT(step, 0.45);
    EXPECT_LT(step, 0.7);
  }
}

bool IsLordTriple(std::string_view s) {
  constexpr std::string_view lords = "KeVeSuMoMaRaJuSaMe";
  if (s.size() != 8 || s[2] != '/' || s[5] != '/') return false;
  for (const std::size_t at : {0u, 3u, 6u}) {
    const std::size_t found = lords.find(s.substr(at, 2));
    if (found == std::string_view::npos || found % 2 != 0) return false;
  }
  return true;
}

// Births over the whole accepted range: every year 1901 to 2050, dates at
// month ends and leap days, clock times from 00:00 to 23:59, places in all
// four quarters of the globe up to 89° 59' and 180°, zone shifts from
// -13 h to +12 h with the half-hour ones, with and without daylight saving.
TEST(CalculateMoon, SweepOverTheAcceptedRange) {
  struct Date {
    int month, day;
  };
  constexpr std::array<Date, 6> dates{{{1, 1}, {2, 28}, {3, 1}, {6, 30}, {9, 15}, {12, 31}}};
  constexpr std::array<std::array<int, 2>, 5> times{{{0, 0}, {0, 30}, {7, 5}, {12, 0}, {23, 59}}};
  constexpr std::array<Place, 8> places{{
      {0, 0, false, 0, 0, false},
      {74, 0, false, 40, 43, false},   // West, North
      {151, 12, true, 33, 52, true},   // East, South
      {77, 13, true, 28, 37, false},   // East, North
      {70, 40, false, 33, 27, true},   // West, South
      {180, 0, false, 89, 59, false},  // far West, far North
      {179, 59, true, 89, 59, true},   // far East, far South
      {0, 1, true, 51, 28, false},
  }};
  // Zone shifts with both numbers of the same sign, as the zone list has them.
  std::array<std::array<int, 2>, 40> zones{};
  std::size_t zoneCount = 0;
  for (int h = -13; h <= 12; ++h) zones[zoneCount++] = {h, 0};
  for (const int h : {-10, -9, -6, -5, -4, -3, 3, 4, 9, 10}) zones[zoneCount++] = {h, h < 0 ? -30 : 30};
  ASSERT_LE(zoneCount, zones.size());

  constexpr std::array<CivilDate, 3> todays{{{2026, 12, 13}, {1950, 1, 1}, {2200, 7, 4}}};
  int births = 0;
  for (int year = 1901; year <= 2050; ++year) {
    for (std::size_t i = 0; i < dates.size() * times.size(); ++i) {
      const Date date = dates[i % dates.size()];
      const std::size_t round = i / dates.size();
      const bool leapDay = date.month == 2 && year % 4 == 0 && round % 2 == 1;
      const int day = leapDay ? 29 : date.day;
      const auto& time = times[round % times.size()];
      const std::size_t k = static_cast<std::size_t>(year) * 7 + i;
      const auto& zone = zones[k % zoneCount];
      const Place& place = places[(k / 3) % places.size()];
      const bool dst = (k / 5) % 2 == 1;
      const MoonChart moon =
          MoonOf(Birth(year, date.month, day, time[0], time[1], zone[0], zone[1], dst, place),
                 todays[k % todays.size()]);
      ++births;

      SCOPED_TRACE(::testing::Message()
                   << year << "-" << date.month << "-" << day << " " << time[0] << ":" << time[1] << " zone "
                   << zone[0] << ":" << zone[1] << " dst " << dst << " place " << (k / 3) % places.size());
      const std::string& position = moon.position;
      ASSERT_GE(position.size(), 3u);
      const std::string_view abbrev = std::string_view(position).substr(position.size() - 3);
      const std::size_t at = strSignAbbrevs.find(abbrev);
      ASSERT_TRUE(at != std::string_view::npos && at % 3 == 0) << position;
      const int sign = static_cast<int>(at / 3);
      EXPECT_EQ(sign, static_cast<int>(moon.dblMoonLongitude / 30.0)) << position;
      constexpr std::array<std::string_view, 12> rashiStarts{
          "Aries ", "Taurus ",  "Gemini ",      "Cancer ",    "Leo ",      "Virgo ",
          "Libra ", "Scorpio ", "Sagittarius ", "Capricorn ", "Aquarius ", "Pisces "};
      EXPECT_TRUE(moon.strMoonRashi.starts_with(rashiStarts[static_cast<std::size_t>(sign)]))
          << moon.strMoonRashi << " for " << position;

      for (const double v :
           {moon.dblLocalHour, moon.dblZone, moon.dblLongitude, moon.dblLatitude, moon.dblUT,
            moon.dblJulianDay, moon.dblMoonCenturies, moon.dblMoonSiderealTime, moon.dblMoonObliquity,
            moon.dblMoonLongitude, moon.dblMoonRA, moon.dblMoonDecl, moon.dblTopoMoonLongitude}) {
        ASSERT_TRUE(std::isfinite(v));
      }
      EXPECT_GE(moon.dblMoonLongitude, 0.0);
      EXPECT_LT(moon.dblMoonLongitude, 360.0);
      EXPECT_GE(moon.dblTopoMoonLongitude, 0.0);
      EXPECT_LT(moon.dblTopoMoonLongitude, 360.0);
      EXPECT_LT(std::fabs(moon.dblMoonDecl), 30.0);
      // The parallax moves the Moon by at most about one degree.
      const double gap = std::fabs(std::remainder(moon.dblTopoMoonLongitude - moon.dblMoonLongitude, 360.0));
      EXPECT_LT(gap, 1.1);

      EXPECT_FALSE(moon.strMoonNakshatra.empty());
      EXPECT_FALSE(moon.strTopoNakshatra.empty());
      EXPECT_TRUE(IsLordTriple(moon.strDashaAtBirth)) << moon.strDashaAtBirth;
      EXPECT_TRUE(IsLordTriple(moon.strTopoDashaAtBirth)) << moon.strTopoDashaAtBirth;
      EXPECT_TRUE(IsLordTriple(moon.strDashaNow)) << moon.strDashaNow;
      EXPECT_TRUE(IsLordTriple(moon.strTopoDashaNow)) << moon.strTopoDashaNow;
      EXPECT_TRUE(moon.strNextDasha.find("  (M/D/Y) ") == 5) << moon.strNextDasha;
      EXPECT_TRUE(moon.strTopoNextDasha.find("  (M/D/Y) ") == 5) << moon.strTopoNextDasha;
      EXPECT_TRUE(moon.strDashaShift.ends_with(" days")) << moon.strDashaShift;
      EXPECT_EQ(moon.strDashaShift.find('-'), std::string::npos) << moon.strDashaShift;
      if (::testing::Test::HasFailure()) return;
    }
  }
  EXPECT_GT(births, 4000);
}

}  // namespace
}  // namespace orvane
