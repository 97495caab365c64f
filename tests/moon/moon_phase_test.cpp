#include "moon/moon_phase.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "chart/calendar.h"
#include "moon/lunar_series.h"

namespace orvane {
namespace {

// Julian centuries from JD 2451545.0 for a Universal Time instant.
double Centuries(int year, int month, int day, int hour, int minute, int second = 0) {
  const double jd = JulianDayNumber(month, day, year) - 0.5 + (hour + minute / 60.0 + second / 3600.0) / 24.0;
  return (jd - 2451545.0) / 36525.0;
}

constexpr double kDay = 1.0 / 36525.0;  // one day in centuries

// The phase at T from the lunar series at T, as the Moon chart hands it on.
MoonPhase PhaseAt(double T) { return ComputeMoonPhase(T, LunarSeries(T)); }

struct Instant {
  const char* name;
  int year, month, day, hour, minute, second;
  double T() const { return Centuries(year, month, day, hour, minute, second); }
};

// The expected numbers below come from the Swiss Ephemeris 2.10.03 (Debian's
// swetest, Moshier's analytical ephemeris, which is good to about a second
// of arc for the Sun and a few for the Moon), computed once for the instant
// given as Universal Time ("swetest -bD.M.Y -utH:M ...").

// The Sun, "-p0 -nonut -flR": apparent longitude on the mean equinox of
// date, and distance.
struct SunRow {
  Instant at;
  double longitude;  // degrees
  double distance;   // AU
};

class SunAgainstSwissEphemeris : public ::testing::TestWithParam<SunRow> {};

TEST_P(SunAgainstSwissEphemeris, LongitudeWithinAHundredthOfADegree) {
  const SunRow& row = GetParam();
  const SolarPosition sun = SunOfDate(row.at.T());
  double difference = std::remainder(sun.longitude - row.longitude, 360.0);
  EXPECT_NEAR(difference, 0.0, 0.01);
  EXPECT_NEAR(sun.distance, row.distance, 1e-4);
  EXPECT_GE(sun.longitude, 0.0);
  EXPECT_LT(sun.longitude, 360.0);
}

INSTANTIATE_TEST_SUITE_P(
    From1901To2050, SunAgainstSwissEphemeris,
    ::testing::Values(SunRow{{"y1901", 1901, 1, 1, 0, 0, 0}, 279.9049226, 0.983202209},
                      SunRow{{"y1915", 1915, 7, 4, 6, 30, 0}, 101.1978734, 1.016760820},
                      SunRow{{"y1930", 1930, 3, 21, 12, 0, 0}, 0.1475991, 0.996392909},
                      SunRow{{"y1948", 1948, 9, 23, 18, 45, 0}, 180.6308044, 1.003022940},
                      SunRow{{"y1966", 1966, 12, 21, 3, 15, 0}, 268.8060245, 0.983742465},
                      SunRow{{"y1983", 1983, 6, 21, 9, 0, 0}, 89.4425783, 1.016244747},
                      SunRow{{"y2000", 2000, 1, 1, 12, 0, 0}, 280.3727895, 0.983327645},
                      SunRow{{"y2011", 2011, 5, 17, 21, 30, 0}, 56.6325260, 1.011304993},
                      SunRow{{"y2026", 2026, 12, 13, 12, 0, 0}, 261.4821150, 0.984510096},
                      SunRow{{"y2050", 2050, 12, 31, 23, 59, 0}, 280.4935176, 0.983319254}),
    [](const ::testing::TestParamInfo<SunRow>& row) { return std::string(row.param.at.name); });

// The Moon's elongation ("-p1 -d0": the Moon minus the Sun) and its lit
// share ("-p1 -f-"). The elongation is allowed the series' own error (it
// drops terms of up to 0.004 degree and reads T as Universal Time) beside
// the Sun's; the lit share is asked to 0.005.
struct PhaseRow {
  Instant at;
  double elongation;  // degrees, -180..180 as swetest prints it
  double illuminatedFraction;
};

class PhaseAgainstSwissEphemeris : public ::testing::TestWithParam<PhaseRow> {};

TEST_P(PhaseAgainstSwissEphemeris, ElongationAndLitShare) {
  const PhaseRow& row = GetParam();
  const MoonPhase phase = PhaseAt(row.at.T());
  EXPECT_NEAR(std::remainder(phase.elongation - row.elongation, 360.0), 0.0, 0.06);
  EXPECT_NEAR(phase.illuminatedFraction, row.illuminatedFraction, 0.005);
  EXPECT_GE(phase.elongation, 0.0);
  EXPECT_LT(phase.elongation, 360.0);
}

INSTANTIATE_TEST_SUITE_P(
    From1901To2050, PhaseAgainstSwissEphemeris,
    ::testing::Values(PhaseRow{{"gibbous1901", 1901, 1, 1, 0, 0, 0}, 128.4069974, 0.811329533},
                      PhaseRow{{"lastQuarter1915", 1915, 7, 4, 6, 30, 0}, -89.7138266, 0.498811215},
                      PhaseRow{{"waning1930", 1930, 3, 21, 12, 0, 0}, -97.0434514, 0.562479386},
                      PhaseRow{{"waningGibbous1948", 1948, 9, 23, 18, 45, 0}, -119.5232957, 0.747176260},
                      PhaseRow{{"waxing1966", 1966, 12, 21, 3, 15, 0}, 103.3282471, 0.616420877},
                      PhaseRow{{"waxingGibbous1983", 1983, 6, 21, 9, 0, 0}, 134.1427544, 0.848229729},
                      PhaseRow{{"crescent2000", 2000, 1, 1, 12, 0, 0}, -57.0451442, 0.230086873},
                      PhaseRow{{"nearlyFull2011", 2011, 5, 17, 21, 30, 0}, -174.1450899, 0.997137054},
                      PhaseRow{{"crescent2026", 2026, 12, 13, 12, 0, 0}, 48.3147039, 0.168308934},
                      PhaseRow{{"waningGibbous2050", 2050, 12, 31, 23, 59, 0}, -135.6976523, 0.857190004},
                      // Next to new and full Moons, where the Moon's latitude keeps the
                      // disc from going wholly dark or wholly lit.
                      PhaseRow{{"fullFarFromNode1901", 1901, 2, 3, 15, 30, 0}, -179.9974125, 0.998217034},
                      PhaseRow{{"newFarFromNode1923", 1923, 6, 14, 12, 42, 0}, 0.0011233, 0.001885985},
                      PhaseRow{{"youngCrescent1950", 1950, 3, 20, 3, 20, 0}, 16.5797987, 0.020939904},
                      PhaseRow{{"full1969", 1969, 7, 29, 2, 45, 0}, 179.9999262, 0.998959198},
                      PhaseRow{{"waxingGibbous1987", 1987, 11, 28, 18, 0, 0}, 99.3592692, 0.582522271},
                      PhaseRow{{"new2012", 2012, 8, 17, 15, 54, 0}, -0.0038964, 0.001899258},
                      PhaseRow{{"eclipse2024", 2024, 4, 8, 18, 21, 0}, 0.0008122, 0.000009347},
                      PhaseRow{{"full2050", 2050, 12, 28, 5, 16, 0}, -179.9960012, 0.998642315},
                      PhaseRow{{"waxingGibbous1957", 1957, 10, 4, 19, 28, 0}, 135.3272615, 0.854879989},
                      PhaseRow{{"eclipse1999", 1999, 8, 11, 11, 3, 0}, -0.0496632, 0.000018721}),
    [](const ::testing::TestParamInfo<PhaseRow>& row) { return std::string(row.param.at.name); });

// New Moons and the full Moons after them: the instants at which the
// elongation is 0 and 180 degrees, to the second, found with swetest
// ("-p1 -d0") by bisection. Those of 2000 January, 2012 August and 2024
// April agree with the published times to the minute.
struct Lunation {
  Instant newMoon;
  Instant fullMoon;
};

class Lunations : public ::testing::TestWithParam<Lunation> {};

TEST_P(Lunations, AgeCountsFromTheNewMoon) {
  const Lunation& l = GetParam();
  const double newMoon = l.newMoon.T();
  const double fullMoon = l.fullMoon.T();
  // The series reads T as Universal Time, so its new Moon comes a minute or
  // two from the true one; the age is asked to 0.02 day.
  constexpr double kAgeTolerance = 0.02;
  for (const double days : {0.05, 0.5, 3.25, 9.0}) {
    SCOPED_TRACE(days);
    EXPECT_NEAR(MoonAgeDays(newMoon + days * kDay), days, kAgeTolerance);
    // And the same new Moon seen from before it.
    const double T = newMoon - days * kDay;
    EXPECT_NEAR(DaysToNextNewMoon(T, Elongation(T)), days, kAgeTolerance);
  }
  const MoonPhase atFull = PhaseAt(fullMoon);
  EXPECT_NEAR(atFull.ageDays, (fullMoon - newMoon) / kDay, kAgeTolerance);
  EXPECT_NEAR(atFull.elongation, 180.0, 0.06);
  EXPECT_EQ(kMoonPhaseNames[static_cast<std::size_t>(atFull.phase)], "Full Moon");
  EXPECT_GT(atFull.illuminatedFraction, 0.99);

  // Either side of the full Moon by two hours (a degree of elongation):
  // the bright half ends, the Moon wanes.
  const MoonPhase before = PhaseAt(fullMoon - kDay / 12);
  const MoonPhase after = PhaseAt(fullMoon + kDay / 12);
  EXPECT_TRUE(before.waxing);
  EXPECT_FALSE(after.waxing);
  EXPECT_EQ(before.tithi, 15);
  EXPECT_EQ(after.tithi, 16);
  EXPECT_EQ(Paksha(before.tithi), "Shukla");
  EXPECT_EQ(Paksha(after.tithi), "Krishna");

  // And either side of the new Moon: the last lunar day of the old month,
  // the first of the new.
  const MoonPhase lastOfOld = PhaseAt(newMoon - kDay / 12);
  const MoonPhase firstOfNew = PhaseAt(newMoon + kDay / 12);
  EXPECT_EQ(lastOfOld.tithi, 30);
  EXPECT_EQ(firstOfNew.tithi, 1);
  EXPECT_FALSE(lastOfOld.waxing);
  EXPECT_TRUE(firstOfNew.waxing);
  EXPECT_GT(lastOfOld.ageDays, 29.0);
  EXPECT_NEAR(lastOfOld.daysToNewMoon, 1.0 / 12, kAgeTolerance);
  EXPECT_NEAR(firstOfNew.ageDays, 1.0 / 12, kAgeTolerance);
  EXPECT_EQ(firstOfNew.daysToNewMoon, 0.0);  // not asked while waxing
  EXPECT_EQ(lastOfOld.phase, 0);
  EXPECT_EQ(firstOfNew.phase, 0);
}

INSTANTIATE_TEST_SUITE_P(
    SeveralYears, Lunations,
    ::testing::Values(Lunation{{"y1901", 1901, 1, 20, 14, 35, 46}, {"", 1901, 2, 3, 15, 29, 42}},
                      Lunation{{"y1923", 1923, 6, 14, 12, 41, 52}, {"", 1923, 6, 28, 13, 4, 3}},
                      Lunation{{"y1950", 1950, 3, 18, 15, 20, 2}, {"", 1950, 4, 2, 20, 48, 46}},
                      Lunation{{"y1969", 1969, 7, 14, 14, 11, 21}, {"", 1969, 7, 29, 2, 45, 0}},
                      Lunation{{"y1987", 1987, 11, 21, 6, 32, 53}, {"", 1987, 12, 5, 8, 0, 57}},
                      Lunation{{"y2000", 2000, 1, 6, 18, 13, 39}, {"", 2000, 1, 21, 4, 40, 26}},
                      Lunation{{"y2012", 2012, 8, 17, 15, 54, 27}, {"", 2012, 8, 31, 13, 58, 8}},
                      Lunation{{"y2024", 2024, 4, 8, 18, 20, 55}, {"", 2024, 4, 23, 23, 48, 58}},
                      Lunation{{"y2050", 2050, 12, 14, 5, 18, 5}, {"", 2050, 12, 28, 5, 15, 31}}),
    [](const ::testing::TestParamInfo<Lunation>& row) { return std::string(row.param.newMoon.name); });

// Over the whole range of birth years, every 9.1 days (so that each phase
// of the month comes up): the age lands on an instant of zero elongation,
// and on the last one, less than a lunation back.
TEST(MoonAgeDays, FindsTheLastNewMoonThroughoutTheYearsOfBirth) {
  const double first = Centuries(1901, 1, 1, 0, 0);
  const double last = Centuries(2050, 12, 31, 23, 59);
  int checked = 0;
  for (double T = first; T <= last; T += 9.1 * kDay) {
    const double age = MoonAgeDays(T);
    ASSERT_GE(age, 0.0) << T;
    ASSERT_LT(age, 29.9) << T;
    double atNewMoon = Elongation(T - age * kDay);
    if (atNewMoon > 180) atNewMoon -= 360;
    ASSERT_NEAR(atNewMoon, 0.0, 0.015) << T;  // a thousandth of a day either way
    ++checked;
  }
  EXPECT_GT(checked, 5900);
}

// The eight names and the thirty lunar days at their boundaries and next to
// them.
TEST(MoonPhaseNames, EachCoversFortyFiveDegreesCentredOnItsAngle) {
  struct Case {
    double E;
    const char* name;
  };
  for (const Case& c : {Case{0.0, "New Moon"},
                        {22.4999, "New Moon"},
                        {22.5, "Waxing Crescent"},
                        {67.4999, "Waxing Crescent"},
                        {67.5, "First Quarter"},
                        {90.0, "First Quarter"},
                        {112.5, "Waxing Gibbous"},
                        {157.4999, "Waxing Gibbous"},
                        {157.5, "Full Moon"},
                        {202.4999, "Full Moon"},
                        {202.5, "Waning Gibbous"},
                        {247.5, "Last Quarter"},
                        {292.4999, "Last Quarter"},
                        {292.5, "Waning Crescent"},
                        {337.4999, "Waning Crescent"},
                        {337.5, "New Moon"},
                        {359.9999, "New Moon"},
                        {360.0, "New Moon"},
                        {-0.0001, "New Moon"}}) {
    SCOPED_TRACE(c.E);
    EXPECT_EQ(kMoonPhaseNames[static_cast<std::size_t>(PhaseOfElongation(c.E))], c.name);
  }
}

TEST(Tithi, TwelveDegreesEachInTwoHalves) {
  struct Case {
    double E;
    int tithi;
    const char* paksha;
  };
  for (const Case& c : {Case{0.0, 1, "Shukla"},
                        {11.9999, 1, "Shukla"},
                        {12.0, 2, "Shukla"},
                        {131.9999, 11, "Shukla"},
                        {132.0, 12, "Shukla"},
                        {179.9999, 15, "Shukla"},
                        {180.0, 16, "Krishna"},
                        {347.9999, 29, "Krishna"},
                        {348.0, 30, "Krishna"},
                        {359.9999, 30, "Krishna"},
                        {-0.0001, 30, "Krishna"},
                        {360.0, 1, "Shukla"}}) {
    SCOPED_TRACE(c.E);
    EXPECT_EQ(TithiOfElongation(c.E), c.tithi);
    EXPECT_EQ(Paksha(TithiOfElongation(c.E)), c.paksha);
  }
}

// A waxing Moon counts from the last new Moon, a waning one to the next;
// under a day in whole hours, under half an hour as less than an hour.
TEST(MoonPhaseLine, ReadsNaturallyAtEveryAge) {
  struct Case {
    int phase;
    double lit;
    bool waxing;
    double ageDays;
    double daysToNewMoon;
    int tithi;
    const char* line;
  };
  for (const Case& c : {
           Case{0, 0.0, true, 0.01, 0, 1,
                "New Moon, 0% lit, less than an hour after the new Moon; tithi 1, Shukla"},
           Case{0, 0.0, true, 0.03, 0, 1, "New Moon, 0% lit, 1 hour after the new Moon; tithi 1, Shukla"},
           Case{0, 0.01, true, 0.4, 0, 1, "New Moon, 1% lit, 10 hours after the new Moon; tithi 1, Shukla"},
           Case{1, 0.04, true, 0.99, 0, 2,
                "Waxing Crescent, 4% lit, 1.0 days after the new Moon; tithi 2, Shukla"},
           Case{3, 0.7812, true, 10.6, 0, 11,
                "Waxing Gibbous, 78% lit, 10.6 days after the new Moon; tithi 11, Shukla"},
           Case{4, 1.0, true, 14.77, 0, 15,
                "Full Moon, 100% lit, 14.8 days after the new Moon; tithi 15, Shukla"},
           Case{4, 1.0, false, 14.8, 14.73, 16,
                "Full Moon, 100% lit, 14.7 days before the new Moon; tithi 16, Krishna"},
           Case{7, 0.04, false, 27.4, 2.1, 28,
                "Waning Crescent, 4% lit, 2.1 days before the new Moon; tithi 28, Krishna"},
           // The old line said "29.3 days after the new Moon" here.
           Case{0, 0.004, false, 29.3, 0.25, 30,
                "New Moon, 0% lit, 6 hours before the new Moon; tithi 30, Krishna"},
           Case{0, 0.0, false, 29.5, 0.042, 30,
                "New Moon, 0% lit, 1 hour before the new Moon; tithi 30, Krishna"},
           Case{0, 0.0, false, 29.5, 0.0, 30,
                "New Moon, 0% lit, less than an hour before the new Moon; tithi 30, Krishna"},
       }) {
    SCOPED_TRACE(c.line);
    MoonPhase phase;
    phase.phase = c.phase;
    phase.illuminatedFraction = c.lit;
    phase.waxing = c.waxing;
    phase.ageDays = c.ageDays;
    phase.daysToNewMoon = c.daysToNewMoon;
    phase.tithi = c.tithi;
    EXPECT_EQ(MoonPhaseLine(phase), c.line);
  }
}

// The whole computation at the end of a cycle: a waning Moon's line counts
// down to the new Moon that swetest gives (2000 January 6, 18:13:39 UT).
TEST(MoonPhaseLine, CountsDownToTheNextNewMoon) {
  const double newMoon = Centuries(2000, 1, 6, 18, 13, 39);
  const MoonPhase sixHoursBefore = PhaseAt(newMoon - 0.25 * kDay);
  EXPECT_EQ(MoonPhaseLine(sixHoursBefore),
            "New Moon, 0% lit, 6 hours before the new Moon; tithi 30, Krishna");
  const MoonPhase twoDaysBefore = PhaseAt(newMoon - 2.0 * kDay);
  EXPECT_NE(MoonPhaseLine(twoDaysBefore).find("2.0 days before the new Moon"), std::string::npos)
      << MoonPhaseLine(twoDaysBefore);
}

}  // namespace
}  // namespace orvane
