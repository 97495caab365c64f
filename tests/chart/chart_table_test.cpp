#include "chart/chart_table.h"

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "chart/planets.h"
#include "chart/position_text.h"
#include "chart/time_scale.h"
#include "tests/support/birth.h"

namespace orvane {
namespace {

using testing::Birth;
using testing::BirthInputs;
using testing::Place;

using Rows = std::array<std::string, kChartRows>;

ChartState RunChart(const BirthInputs& birth, const std::string& moon) {
  const BirthMoment moment = MakeBirthMoment(birth);
  return ComputeChart("RAVI", moment, ComputeChartAngles(moment), moon);
}

// 1 January 2000, 12:00 UT at 0° 0': day number 0 for the planets.
TEST(ComputeChart, RowsOfTheEpochChart) {
  const ChartState s = RunChart(Birth(2000, 1, 1, 12, 0, 0, 0, false), "5\u00B0 7' 59\" Leo");

  EXPECT_EQ(s.astrChartNames, (Rows{"Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus",
                                    "Neptune", "Pluto", "Ascendant", "Midheaven", "Rahu", "Ketu"}));
  EXPECT_EQ(s.astrPlanetNames,
            (std::array<std::string, kPlanetSlots>{"Mercury", "Venus", "Sun", "Mars", "Jupiter", "Saturn",
                                                   "Uranus", "Neptune", "Pluto"}));
  // Sun 280.3796, Moon as given, Mercury 271.9060, Venus 241.5781, Mars
  // 327.9828, Jupiter 25.3611, Saturn 40.2147, Uranus 314.7901, Neptune
  // 303.1916, Pluto 251.4543, Ascendant 11.3781488, Midheaven 279.6144767,
  // Rahu 124.1225, Ketu 304.1225.
  EXPECT_EQ(s.astrChartPositions, (Rows{"10 Cap 22", "05 Leo 07", "01 Cap 54", "01 Sag 34", "27 Aqu 58",
                                        "25 Ari 21", "10 Tau 12", "14 Aqu 47", "03 Aqu 11", "11 Sag 27",
                                        "11 Ari 22", "09 Cap 36", "04 Leo 07", "04 Aqu 07"}));
  EXPECT_EQ(s.astrChartPositions[0], ShortPosition(s.astrPlanetPositions[kSlotSun]));
  EXPECT_EQ(s.dblKeplerTolerance, 1e-12);
}

// The chart keeps the birth as given, the zone's magnitude, the Earth's
// elements of the planet step under the state's names, and the Moon's text.
TEST(ComputeChart, KeepsTheBirthAndTheEarthsElements) {
  const BirthInputs boston{1985, 7, 13, 21, 45, 5, 0, true, Place{71, 3, false, 42, 21, false}};
  const ChartState s = RunChart(boston, "29\u00B0 59' 59\" Pis");

  EXPECT_EQ(s.strBirthName, "RAVI");
  EXPECT_EQ((std::array<int, 8>{s.intBirthYear, s.intBirthMonth, s.intBirthDay, s.intBirthHour,
                                s.intBirthMinute, s.intZoneShiftHours, s.intZoneHours, s.intLongDeg}),
            (std::array<int, 8>{1985, 7, 13, 21, 45, 5, 5, 71}));
  EXPECT_EQ(s.bDaylightSaving, kTrue);
  EXPECT_EQ(s.bLongEast, kFalse);
  EXPECT_EQ(s.strMoonPosition, "29\u00B0 59' 59\" Pis");
  EXPECT_EQ(s.astrChartPositions[1], "29 Pis 59");

  // 21:45 EDT is 01:45 UT on 14 July: day number -5283.927...
  const double d = DayNumber(1985, 7, 14, 1, 45);
  const OrbitalElements earth = *LoadOrbitalElements(kSlotSun, d);
  EXPECT_EQ(s.dblSemiMajorAxis, earth.dblSemiMajorAxis);
  EXPECT_EQ(s.dblEccentricity, earth.dblEccentricity);
  EXPECT_EQ(s.dblInclination, earth.dblInclination);
  EXPECT_EQ(s.dblNodeLongitude, earth.dblNodeLongitude);
  EXPECT_EQ(s.dblPerihelionLongitude, earth.dblPerihelionLongitude);
  EXPECT_EQ(s.dblMeanLongitude, earth.dblMeanLongitude);
}

}  // namespace
}  // namespace orvane
