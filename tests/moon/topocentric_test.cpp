#include "moon/topocentric.h"

#include <cmath>

#include <gtest/gtest.h>

#include "chart/position_text.h"
#include "moon/lunar_series.h"
#include "tests/support/expected.h"

namespace orvane {
namespace {

namespace epoch = testing::epoch;

// 2000 January 1 at 12:00 UT, seen from 0° N 0° E.
constexpr double kT0 = -0.5 / 36525.0;
constexpr double kObliquity = 23.452294 - 0.0130125;  // T = 0

TEST(GreenwichSiderealTime, AtTheEpoch) {
  EXPECT_NEAR(GreenwichSiderealTime(kT0, 12.0), epoch::kSiderealTimeHours, epoch::kTolerance);
}

TEST(GreenwichSiderealTime, UniversalTimeOutsideTheDayCountsFromTheSameDate) {
  // 5.5 h before 0h of a date is 18.5 h into the day before; 26 h is 2 h
  // into the day after.
  const double day = 1.0 / 36525.0;
  EXPECT_NEAR(GreenwichSiderealTime(kT0, -5.5), GreenwichSiderealTime(kT0 - day, 18.5), 1e-6);
  EXPECT_NEAR(GreenwichSiderealTime(kT0, 26.0), GreenwichSiderealTime(kT0 + day, 2.0), 1e-6);
  for (const double UT : {-13.5, -0.25, 0.0, 23.99, 36.0}) {
    const double theta = GreenwichSiderealTime(kT0, UT);
    EXPECT_GE(theta, 0.0) << "UT " << UT;
    EXPECT_LE(theta, 24.0) << "UT " << UT;
  }
}

class TopocentricChain : public ::testing::Test {
 protected:
  void SetUp() override {
    const LunarPosition p = LunarSeries(0.0);
    parallax = p.parallax;
    sky = {GreenwichSiderealTime(kT0, 12.0), kObliquity};
    geocentric = EclipticToEquatorial(p.lambda, p.beta, kObliquity);
  }
  Equatorial geocentric;
  SkyFrame sky;
  double parallax = 0;
};

TEST_F(TopocentricChain, GeocentricRightAscensionAndDeclination) {
  EXPECT_NEAR(geocentric.dblMoonRA, 14.8296, 1e-4);     // hours
  EXPECT_NEAR(geocentric.dblMoonDecl, -10.9012, 1e-4);  // degrees
}

TEST_F(TopocentricChain, ParallaxFromTheEquatorAtGreenwich) {
  const TopocentricPlace moon = CorrectForParallax(geocentric, parallax, sky, {0.0, 0.0});
  EXPECT_NEAR(15.0 * (geocentric.dblMoonRA - moon.dblMoonRA), 0.7910, 1e-4);  // Δ, degrees
  EXPECT_NEAR(moon.dblMoonRA, 14.7769, 1e-4);
  EXPECT_NEAR(moon.dblMoonDecl, -10.9919, 1e-4);
  EXPECT_NEAR(moon.dblTopoMoonLongitude, 222.5985, 1e-4);
  EXPECT_EQ(FormatSignPosition(moon.dblTopoMoonLongitude), "12\u00B0 35' 54\" Sco");
}

TEST_F(TopocentricChain, UnderTheMoonOnlyTheDeclinationChanges) {
  sky.siderealTime = geocentric.dblMoonRA;  // hour angle 0 at longitude 0
  const Equatorial before = geocentric;
  const TopocentricPlace moon = CorrectForParallax(geocentric, parallax, sky, {0.0, 0.0});
  EXPECT_EQ(moon.dblMoonRA, before.dblMoonRA);
  // Seen from the equator a Moon south of it stands further south.
  EXPECT_LT(moon.dblMoonDecl, before.dblMoonDecl - 0.1);
  EXPECT_GT(moon.dblMoonDecl, before.dblMoonDecl - parallax);
}

TEST_F(TopocentricChain, AnEastLongitudeRaisesTheLocalSiderealTime) {
  // 15° East at sidereal time s is the same sky as Greenwich at s + 1 h,
  // also when s + 1 h passes 24 h.
  for (const double s : {sky.siderealTime, 23.5}) {
    const SkyFrame later{s + 1.0 >= 24.0 ? s + 1.0 - 24.0 : s + 1.0, kObliquity};
    const TopocentricPlace east = CorrectForParallax(geocentric, parallax, {s, kObliquity}, {-15.0, 40.0});
    const TopocentricPlace greenwich = CorrectForParallax(geocentric, parallax, later, {0.0, 40.0});
    EXPECT_DOUBLE_EQ(east.dblMoonRA, greenwich.dblMoonRA) << "sidereal time " << s;
    EXPECT_DOUBLE_EQ(east.dblMoonDecl, greenwich.dblMoonDecl) << "sidereal time " << s;
    EXPECT_DOUBLE_EQ(east.dblTopoMoonLongitude, greenwich.dblTopoMoonLongitude);
  }
}

TEST(EquatorialToEcliptic, AcceptsARightAscensionJustOutsideTheDay) {
  const double below = EquatorialToEcliptic(-0.01, 0.0, kObliquity);
  EXPECT_NEAR(below, EquatorialToEcliptic(23.99, 0.0, kObliquity), 1e-9);
  EXPECT_GT(below, 359.0);
  EXPECT_LT(below, 360.0);
  const double above = EquatorialToEcliptic(24.01, 0.0, kObliquity);
  EXPECT_GT(above, 0.0);
  EXPECT_LT(above, 1.0);
}

TEST(EquatorialToEcliptic, RoundTripsTheEclipticConversion) {
  for (const double lambda : {0.5, 89.0, 179.5, 223.3161, 271.0, 359.5}) {
    const Equatorial e = EclipticToEquatorial(lambda, 0.0, kObliquity);
    EXPECT_NEAR(EquatorialToEcliptic(e.dblMoonRA, e.dblMoonDecl, kObliquity), lambda, 1e-9) << "λ " << lambda;
  }
}

TEST(ArcSin, QuarterTurnsAndBetween) {
  EXPECT_DOUBLE_EQ(ArcSin(1.0), 1.5707963267949);
  EXPECT_DOUBLE_EQ(ArcSin(-1.0), -1.5707963267949);
  EXPECT_DOUBLE_EQ(ArcSin(0.0), 0.0);
  EXPECT_NEAR(ArcSin(0.5), 3.14159265358979 / 6.0, 1e-15);
  EXPECT_NEAR(ArcSin(-0.2588190451025208), -3.14159265358979 / 12.0, 1e-15);
  // Beyond ±1 only by rounding: read as ±1, never NaN.
  EXPECT_DOUBLE_EQ(ArcSin(1.0000000000000002), 1.5707963267949);
}

// The declination's divisor is zero only where the topocentric hour angle is
// exactly ±90°; the arc tangent then takes its limit instead of failing.
TEST(TopocentricDeclination, AZeroDivisorGivesTheLimit) {
  EXPECT_NEAR(TopocentricDeclination(0.3, 0.0), 90.0, 1e-12);
  EXPECT_NEAR(TopocentricDeclination(-0.3, 0.0), -90.0, 1e-12);
  EXPECT_DOUBLE_EQ(TopocentricDeclination(0.0, 0.0), 0.0);
  EXPECT_NEAR(TopocentricDeclination(1.0, 1.0), 45.0, 1e-12);
  EXPECT_NEAR(TopocentricDeclination(-1.0, 1.0), -45.0, 1e-12);
}

// A Moon one Earth radius away (parallax 90°) on the equator, straight above
// an observer on the equator: every term of the declination is zero.
TEST(CorrectForParallax, ADegenerateDivisorLeavesNoNaN) {
  const TopocentricPlace moon = CorrectForParallax({6.0, 0.0}, 90.0, {6.0, kObliquity}, {0.0, 0.0});
  EXPECT_EQ(moon.dblMoonRA, 6.0);
  EXPECT_EQ(moon.dblMoonDecl, 0.0);
  EXPECT_TRUE(std::isfinite(moon.dblTopoMoonLongitude));
  EXPECT_NEAR(moon.dblTopoMoonLongitude, 90.0, 1e-9);
}

}  // namespace
}  // namespace orvane
