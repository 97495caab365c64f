#include "moon/lunar_series.h"

#include <cmath>

#include <gtest/gtest.h>

#include "chart/position_text.h"
#include "tests/support/expected.h"

namespace orvane {
namespace {

namespace epoch = testing::epoch;

// JD 2451545.0, 2000 January 1 at 12h.
TEST(LunarSeries, AtTheEpoch) {
  const LunarPosition p = LunarSeries(0.0);
  EXPECT_NEAR(p.lambda, epoch::kMoonLongitude, epoch::kTolerance);
  EXPECT_NEAR(p.beta, epoch::kMoonLatitude, epoch::kTolerance);
  EXPECT_NEAR(p.parallax, epoch::kMoonParallax, epoch::kTolerance);
  EXPECT_EQ(FormatSignPosition(p.lambda), "13\u00B0 18' 57\" Sco");
}

// Meeus, Astronomical Algorithms, example 47.a: 1992 April 12 at 0h TD,
// geometric λ 133.162655°, β −3.229126°, distance 368409.7 km. The series
// here drops the smaller terms (each below 0.004°), so agreement is to about
// a hundredth of a degree.
TEST(LunarSeries, AgreesWithAPublishedPositionWithinTheTruncation) {
  const double T = (2448724.5 - 2451545.0) / 36525.0;
  const LunarPosition p = LunarSeries(T);
  EXPECT_NEAR(p.lambda, 133.162655, 0.01);
  EXPECT_NEAR(p.beta, -3.229126, 0.005);
  const double parallax = std::asin(6378.14 / 368409.7) * 57.2957795130823;
  EXPECT_NEAR(p.parallax, parallax, 0.0005);
}

// The whole accepted range of birth years, a little beyond at both ends:
// arguments of thousands of radians go to the sines unreduced, and the
// longitude comes back as a whole-turn reduction into 0..360.
TEST(LunarSeries, StaysInRangeOverTheYearsOfBirth) {
  for (double T = -1.0; T <= 0.52; T += 0.0007) {
    const LunarPosition p = LunarSeries(T);
    ASSERT_GE(p.lambda, 0.0) << "T " << T;
    ASSERT_LT(p.lambda, 360.0) << "T " << T;
    ASSERT_LT(std::fabs(p.beta), 5.35) << "T " << T;
    ASSERT_GT(p.parallax, 0.89) << "T " << T;
    ASSERT_LT(p.parallax, 1.03) << "T " << T;
  }
}

// The Moon moves about 13.2 degrees a day; one day after the epoch the
// reduced longitude keeps going from where it was.
TEST(LunarSeries, AdvancesAboutThirteenDegreesADay) {
  const double day = 1.0 / 36525.0;
  for (int i = 0; i < 40; ++i) {
    const double a = LunarSeries(i * day).lambda;
    double step = LunarSeries((i + 1) * day).lambda - a;
    if (step < 0) step += 360.0;
    EXPECT_GT(step, 11.5) << "day " << i;
    EXPECT_LT(step, 15.5) << "day " << i;
  }
}

// The longitude alone is the series' longitude, to the bit.
TEST(LunarLongitude, IsTheSeriesLongitude) {
  for (double T = -1.0; T <= 0.52; T += 0.000731) {
    ASSERT_EQ(LunarLongitude(T), LunarSeries(T).lambda) << T;
  }
}

}  // namespace
}  // namespace orvane
