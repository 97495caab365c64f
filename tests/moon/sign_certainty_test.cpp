// How sure the Moon's sign is: the distance to the nearest sign boundary,
// the other ayanamsas against the Swiss Ephemeris' swetest, and the split
// of a stretch of minutes into runs.

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chart/calendar.h"
#include "moon/lunar_series.h"
#include "moon/minute_runs.h"
#include "moon/other_methods.h"
#include "moon/sign_boundary.h"

namespace orvane {
namespace {

constexpr double kDaysPerCentury = 36525.0;

// The moment the series' longitude (less `ayanamsa`) reaches `target`,
// found by bisection over `days` either side of T: an independent count of
// the minutes the boundary's pace gives.
double CrossingMinutes(double T, double target, double ayanamsa, double days) {
  const auto past = [&](double t) {  // degrees past the target, -180..180
    double d = std::fmod(LunarLongitude(t) - ayanamsa - target, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d < -180.0) d += 360.0;
    return d;
  };
  double lo = T - days / kDaysPerCentury;
  double hi = T + days / kDaysPerCentury;
  for (int i = 0; i < 200; ++i) {
    const double mid = (lo + hi) / 2;
    (past(mid) < 0.0 ? lo : hi) = mid;
  }
  return (lo - T) * kDaysPerCentury * 1440.0;
}

TEST(NearestSignBoundary, MinutesAgreeWithTheSeriesCrossingAtAnyDistance) {
  int near = 0;
  struct Case {
    double T;  // lunar series centuries from J2000
    double ayanamsa;
  };
  // Moments spread over the years and the Moon's anomaly, so that the
  // boundaries lie from under a degree to some fifteen away, ahead and
  // behind, and the pace from slow to fast.
  std::vector<Case> cases;
  for (int i = 0; i < 40; ++i) {
    cases.push_back({-0.99 + i * 0.0377 + i * i * 0.00011, i % 3 == 0 ? 24.1 : 0.0});
  }
  int ahead = 0;
  int behind = 0;
  for (const Case& c : cases) {
    double longitude = std::fmod(LunarLongitude(c.T) - c.ayanamsa, 360.0);
    if (longitude < 0) longitude += 360.0;
    const SignBoundary boundary = NearestSignBoundary(c.T, longitude, c.ayanamsa);
    ASSERT_LE(boundary.degrees, 15.0);
    const double edge = std::floor(longitude / 30.0) * 30.0 + (boundary.ahead ? 30.0 : 0.0);
    EXPECT_NEAR(boundary.degrees, std::fabs(edge - longitude), 1e-9);
    const double expected = CrossingMinutes(c.T, std::fmod(edge, 360.0), c.ayanamsa, 2.0);
    // One more longitude of the series: to the second near the boundary,
    // within a minute a day farther off.
    EXPECT_NEAR(boundary.minutes, expected, 0.05 + 0.001 * std::fabs(expected))
        << "T " << c.T << ", " << boundary.degrees << " degrees";
    if (std::fabs(expected) < 120.0) {
      EXPECT_NEAR(boundary.minutes, expected, 0.02);
    }
    EXPECT_EQ(boundary.withinUncertainty, boundary.degrees < kSeriesUncertaintyDegrees);
    (boundary.ahead ? ahead : behind)++;
    if (std::fabs(expected) < 120.0) ++near;
  }
  EXPECT_GT(near, 0);
  EXPECT_GT(ahead, 5);
  EXPECT_GT(behind, 5);
}

TEST(NearestSignBoundary, NamesTheSignBeyondAndWarnsWhenCloserThanTheSeries) {
  struct Case {
    double longitude;
    const char* signCode;
    bool ahead;
    bool withinUncertainty;
  };
  const std::array<Case, 6> cases{{
      {29.99, "TA", true, true},    // just before Taurus
      {30.05, "AR", false, false},  // just inside Taurus, beyond the series' doubt
      {30.01, "AR", false, true},   // inside Taurus by less than the doubt
      {359.98, "AR", true, true},   // across 360 into Aries
      {0.5, "PI", false, false},    // back into Pisces
      {200.0, "SC", true, false},   // 20 degrees into Libra: Scorpio is nearer
  }};
  for (const Case& c : cases) {
    const SignBoundary boundary = NearestSignBoundary(0.2, c.longitude);
    EXPECT_EQ(boundary.signCode, c.signCode) << c.longitude;
    EXPECT_EQ(boundary.ahead, c.ahead) << c.longitude;
    EXPECT_EQ(boundary.withinUncertainty, c.withinUncertainty) << c.longitude;
    EXPECT_EQ(boundary.minutes > 0.0, c.ahead) << c.longitude;
  }
  EXPECT_TRUE(NearestSignBoundary(0.2, 360.0).signCode.empty());
  EXPECT_TRUE(NearestSignBoundary(0.2, std::nan("")).signCode.empty());
}

// Chart centuries (from JD 2415020.0) of a moment in Universal Time.
double ChartCenturiesOf(int year, int month, int day, double hourUt) {
  return (JulianDayNumber(month, day, year) + (hourUt - 12.0) / 24.0 - 2415020.0) / kDaysPerCentury;
}

TEST(AyanamsaAt, AgreesWithSwetest) {
  // swetest 2.10.03 (Swiss Ephemeris), e.g. for the first row
  //   swetest -b1.1.1900 -ut12:00 -ay3 -head -fPl
  // and -ay5 and -ay0 for the other two columns: the true ayanamsa
  // (nutation included) of Raman (3), Krishnamurti (5), Fagan/Bradley (0).
  struct Row {
    int year, month, day;
    double hourUt;
    std::array<double, 3> swetest;  // in the order of kOtherAyanamsas
  };
  const std::array<Row, 7> rows{{
      {1900, 1, 1, 12.0, {21.0191145, 22.3685635, 23.3486236}},
      {1950, 1, 1, 12.0, {21.7115413, 23.0609903, 24.0410503}},
      {1975, 7, 15, 6.0, {22.0733738, 23.4228228, 24.4028828}},
      {1990, 1, 1, 12.0, {22.2744126, 23.6238616, 24.6039215}},
      {2012, 11, 3, 18.5, {22.5938214, 23.9432704, 24.9233304}},
      {2024, 1, 1, 12.0, {22.7445693, 24.0940183, 25.0740783}},
      {2050, 1, 1, 12.0, {23.1135428, 24.4629918, 25.4430517}},
  }};
  ASSERT_EQ(kOtherAyanamsas[0].name, "Raman");
  ASSERT_EQ(kOtherAyanamsas[1].name, "Krishnamurti");
  ASSERT_EQ(kOtherAyanamsas[2].name, "Fagan-Bradley");
  for (const Row& row : rows) {
    const double T = ChartCenturiesOf(row.year, row.month, row.day, row.hourUt);
    for (std::size_t i = 0; i < kOtherAyanamsas.size(); ++i) {
      EXPECT_NEAR(AyanamsaAt(kOtherAyanamsas[i], T), row.swetest[i], 0.01)
          << kOtherAyanamsas[i].name << " " << row.year;
      // Closer than that in fact: within two seconds of arc.
      EXPECT_NEAR(AyanamsaAt(kOtherAyanamsas[i], T), row.swetest[i], 2.0 / 3600.0)
          << kOtherAyanamsas[i].name << " " << row.year;
    }
  }
}

TEST(CompareOtherMethods, AgreementAndEachMethodsSign) {
  const double T = ChartCenturiesOf(2024, 1, 1, 12.0);
  // Tropical: the topocentric Moon alone, no ayanamsas.
  const OtherMethods tropical = CompareOtherMethods("LE", Zodiac::kTropical, 135.0, 135.4, 24.19, T);
  EXPECT_TRUE(tropical.allAgree);
  EXPECT_TRUE(tropical.ayanamsas.empty());
  EXPECT_EQ(tropical.topocentric.signCode, "LE");
  EXPECT_DOUBLE_EQ(tropical.topocentric.longitude, 135.4);
  // A Moon at 29.8 degrees of Cancer seen from the centre is in Leo from
  // the birthplace.
  EXPECT_FALSE(CompareOtherMethods("CA", Zodiac::kTropical, 119.8, 120.3, 24.19, T).allAgree);

  // Sidereal, Lahiri 24.19: tropical 145 is sidereal 120.81 (Leo); Raman's
  // 22.74 gives 122.26 (Leo), Krishnamurti's 24.09 gives 120.91 (Leo),
  // Fagan-Bradley's 25.07 gives 119.93 (Cancer).
  const OtherMethods sidereal = CompareOtherMethods("LE", Zodiac::kSidereal, 145.0, 145.1, 24.19, T);
  ASSERT_EQ(sidereal.ayanamsas.size(), 3u);
  EXPECT_EQ(sidereal.topocentric.signCode, "LE");
  EXPECT_EQ(sidereal.ayanamsas[0].signCode, "LE");
  EXPECT_EQ(sidereal.ayanamsas[1].signCode, "LE");
  EXPECT_EQ(sidereal.ayanamsas[2].signCode, "CA");
  EXPECT_FALSE(sidereal.allAgree);
  EXPECT_TRUE(CompareOtherMethods("LE", Zodiac::kSidereal, 150.0, 150.1, 24.19, T).allAgree);
}

// The runs of a key over minutes, read one minute at a time.
std::vector<MinuteRun> RunsByCount(int minutes, const std::function<MinuteSample(int)>& sampleAt) {
  std::vector<MinuteRun> runs;
  for (int m = 0; m < minutes; ++m) {
    const int key = sampleAt(m).key;
    if (runs.empty() || runs.back().key != key) {
      runs.push_back({m, m, key});
    } else {
      runs.back().last = m;
    }
  }
  return runs;
}

TEST(SplitIntoRuns, MatchesAMinuteByMinuteCountAndAsksFewMinutes) {
  // A key that steps up every 97 minutes of "Universal Time"; the clock
  // jumps back an hour at minute 500 (a repeated hour) and forward at 900
  // (a skipped one), between whole hours of the stretch.
  const auto sampleAt = [](int m) {
    long long offset = 0;
    if (m >= 500) offset = -60;
    if (m >= 900) offset = 0;
    return MinuteSample{static_cast<int>((m + 13 + offset) / 97), offset};
  };
  int asked = 0;
  const auto counted = [&](int m) {
    ++asked;
    return sampleAt(m);
  };
  for (const int minutes : {1, 2, 61, 500, 1440}) {
    asked = 0;
    EXPECT_EQ(SplitIntoRuns(minutes, counted), RunsByCount(minutes, sampleAt)) << minutes;
    if (minutes == 1440) {
      EXPECT_LT(asked, 400);
    }
  }
  EXPECT_TRUE(SplitIntoRuns(0, sampleAt).empty());
}

}  // namespace
}  // namespace orvane
