#include "chart/planets.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "chart/birth_inputs.h"
#include "chart/position_text.h"
#include "tests/support/birth.h"

namespace orvane {
namespace {

using testing::Birth;

constexpr double kTwoPi = 6.28318530717958;

TEST(DayNumber, CountsFromNoonOfFirstJanuary2000) {
  EXPECT_EQ(DayNumber(2000, 1, 1, 12, 0), 0.0);
  EXPECT_EQ(DayNumber(2000, 1, 1, 0, 0), -0.5);
  EXPECT_EQ(DayNumber(2000, 3, 1, 12, 0), 60.0);  // across the leap day
  EXPECT_EQ(DayNumber(1999, 12, 31, 19, 0), -17.0 / 24.0);
  // Same spacing as the Julian day numbers, back to 1901.
  EXPECT_EQ(DayNumber(1901, 1, 1, 12, 0), 2415386.0 - 2451545.0);
}

TEST(Mod2Pi, ReducesIntoOneTurn) {
  EXPECT_DOUBLE_EQ(Mod2Pi(1.0), 1.0);
  EXPECT_NEAR(Mod2Pi(-1.0), kTwoPi - 1.0, 1e-15);
  EXPECT_NEAR(Mod2Pi(3 * kTwoPi + 0.5), 0.5, 1e-13);
  EXPECT_NEAR(Mod2Pi(-5 * kTwoPi - 0.5), kTwoPi - 0.5, 1e-13);
  EXPECT_EQ(Mod2Pi(0.0), 0.0);
}

// Kepler's equation M = E - e sin E holds at the returned anomaly, for every
// eccentricity of the table and beyond, in all four quadrants.
TEST(TrueAnomaly, SolvesKeplersEquation) {
  for (const double e : {0.0, 0.00677323, 0.0167, 0.0934, 0.2056, 0.2488, 0.6, 0.9}) {
    for (double M = 0; M < kTwoPi; M += 0.37) {
      const double v = TrueAnomaly(M, e, 1e-12);
      ASSERT_GE(v, 0.0);
      ASSERT_LT(v, kTwoPi);
      // Eccentric anomaly back from the true anomaly.
      const double E = 2 * std::atan2(std::sqrt(1 - e) * std::sin(v / 2), std::sqrt(1 + e) * std::cos(v / 2));
      const double residual = std::remainder(E - e * std::sin(E) - M, kTwoPi);
      EXPECT_NEAR(residual, 0.0, 1e-11) << "e " << e << " M " << M;
    }
  }
}

TEST(TrueAnomaly, AnUnreachableToleranceStillEnds) {
  const double strict = TrueAnomaly(4.0, 0.2488, 0.0);
  EXPECT_NEAR(strict, TrueAnomaly(4.0, 0.2488, 1e-12), 1e-12);
}

TEST(LoadOrbitalElements, MercuryAtTheEpochAndACenturyOn) {
  OrbitalElements s = *LoadOrbitalElements(kSlotMercury, 0);
  EXPECT_DOUBLE_EQ(s.dblSemiMajorAxis, 0.38709893);
  EXPECT_DOUBLE_EQ(s.dblEccentricity, 0.20563069);
  EXPECT_NEAR(s.dblInclination, 7.00487 * 0.0174532925199433, 1e-15);
  EXPECT_NEAR(s.dblNodeLongitude, 48.33167 * 0.0174532925199433, 1e-15);
  EXPECT_NEAR(s.dblPerihelionLongitude, 77.45645 * 0.0174532925199433, 1e-15);
  EXPECT_NEAR(s.dblMeanLongitude, 252.25084 * 0.0174532925199433, 1e-14);

  s = *LoadOrbitalElements(kSlotMercury, 36525);  // T = 1
  EXPECT_NEAR(s.dblSemiMajorAxis, 0.38709959, 1e-15);
  EXPECT_NEAR(s.dblEccentricity, 0.20565596, 1e-15);
  EXPECT_NEAR(s.dblInclination, (7.00487 - 23.51 / 3600) * 0.0174532925199433, 1e-15);
  // 538101628.29" is 415.2 turns and 280.0075... degrees past the start.
  const double L = std::fmod(252.25084 + 538101628.29 / 3600, 360.0);
  EXPECT_NEAR(s.dblMeanLongitude, L * 0.0174532925199433, 1e-9);
}

TEST(LoadOrbitalElements, UnknownSlotHasNoElements) {
  for (const int slot : {-1, 9, 100}) EXPECT_FALSE(LoadOrbitalElements(slot, 5000)) << slot;
}

TEST(GeocentricLongitude, NineBodiesAtTheEpoch) {
  struct Case {
    int slot;
    double longitude;
  };
  for (const Case c :
       {Case{kSlotMercury, 271.9060}, Case{kSlotVenus, 241.5781}, Case{kSlotSun, 280.3796},
        Case{kSlotMars, 327.9828}, Case{kSlotJupiter, 25.3611}, Case{kSlotSaturn, 40.2147},
        Case{kSlotUranus, 314.7901}, Case{kSlotNeptune, 303.1916}, Case{kSlotPluto, 251.4543}}) {
    EXPECT_NEAR(GeocentricLongitude(c.slot, 0, 1e-12), c.longitude, 5e-5) << "slot " << c.slot;
  }
}

// The Sun stands opposite the Earth's heliocentric longitude (the ellipse of
// the Earth's orbit, worked by hand from the mean longitude and perihelion).
TEST(GeocentricLongitude, SunIsOppositeTheEarth) {
  for (const double d : {-30000.0, -1234.5, 0.0, 7777.25, 18000.0}) {
    const double sun = GeocentricLongitude(kSlotSun, d, 1e-12);
    const OrbitalElements s = *LoadOrbitalElements(kSlotSun, d);  // the Earth's orbit
    const double M = Mod2Pi(s.dblMeanLongitude - s.dblPerihelionLongitude);
    const double earth =
        (TrueAnomaly(M, s.dblEccentricity, 1e-12) + s.dblPerihelionLongitude) * 180.0 / 3.14159265358979;
    EXPECT_NEAR(std::remainder(sun - earth - 180.0, 360.0), 0.0, 1e-9) << d;
  }
}

TEST(LunarNodes, AtTheEpoch) {
  const LunarNodes nodes = LunarNodesAt(0);
  // 124.1225 and 304.1225 degrees.
  EXPECT_EQ(nodes.rahu, FormatSignPosition(124.1225));
  EXPECT_EQ(nodes.ketu, FormatSignPosition(304.1225));
  EXPECT_EQ(nodes.rahu, "4\u00B0 7' 21\" Leo");
  EXPECT_EQ(nodes.ketu, "4\u00B0 7' 21\" Aqu");
}

// When the node lies within a degree of the equinox, Rahu falls back into
// Pisces rather than into Aries.
TEST(LunarNodes, JustPastTheEquinoxRahuIsInPisces) {
  const double d = (125.1228 - 0.5) / 0.0529538083;  // N = 0.5 degrees
  const LunarNodes nodes = LunarNodesAt(d);
  EXPECT_EQ(nodes.rahu, "29\u00B0 29' 59\" Pis");
  EXPECT_EQ(nodes.ketu, "29\u00B0 29' 59\" Vir");
}

// The planet step takes the birth moment to Universal Time before its day
// number: a birth at 00:30 on Indian time is 19:00 UT the day before, and
// daylight saving takes one hour more off.
TEST(ComputePlanets, UsesTheUniversalTimeMomentWithCalendarCarry) {
  const auto planets = [](const BirthInputs& b) { return ComputePlanets(MakeBirthMoment(b)); };
  const Planets utc = planets(Birth(1999, 12, 31, 19, 0, 0, 0, false));
  int hour = 0;
  for (const Planets& same :
       {planets(Birth(2000, 1, 1, 0, 30, -5, -30, false)), planets(Birth(2000, 1, 1, 1, 30, -5, -30, true)),
        planets(Birth(1999, 12, 31, 20, 0, 0, 0, true)), planets(Birth(1999, 12, 31, 14, 0, 5, 0, false))}) {
    EXPECT_EQ(same.positions, utc.positions) << "case " << hour++;
    EXPECT_EQ(same.rahu, utc.rahu);
    EXPECT_EQ(same.ketu, utc.ketu);
  }
  // An hour makes a difference that the texts show.
  EXPECT_NE(planets(Birth(1999, 12, 31, 20, 0, 0, 0, false)).positions, utc.positions);

  EXPECT_EQ(utc.positions[kSlotSun],
            FormatSignPosition(GeocentricLongitude(kSlotSun, DayNumber(1999, 12, 31, 19, 0), 1e-12)));
}

}  // namespace
}  // namespace orvane
