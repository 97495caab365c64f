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
using testing::StoreBirth;

using Rows = std::array<std::string, kChartRows>;

ChartState RunChart(ChartState s, const std::string& moon) {
  ComputeChartAngles(s);
  s.strMoonPosition = moon;
  ComputeChart(s);
  return s;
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

// Every text of a second run is that run's own, whatever the first one left.
TEST(ComputeChart, SecondRunLeavesNoTraceOfTheFirst) {
  const BirthInputs bostonBirth{1985, 7, 13, 21, 45, 5, 0, true, Place{71, 3, false, 42, 21, false}};
  const ChartState boston = Birth(bostonBirth);
  const std::string bostonMoon = "29\u00B0 59' 59\" Pis";

  const ChartState first = RunChart(Birth(2000, 1, 1, 12, 0, 0, 0, false), "5\u00B0 7' 59\" Leo");
  ChartState reused = first;
  StoreBirth(bostonBirth, reused);
  const ChartState again = RunChart(reused, bostonMoon);
  const ChartState fresh = RunChart(boston, bostonMoon);

  EXPECT_EQ(again.astrChartNames, fresh.astrChartNames);
  EXPECT_EQ(again.astrChartPositions, fresh.astrChartPositions);
  EXPECT_EQ(again.astrPlanetPositions, fresh.astrPlanetPositions);
  EXPECT_EQ(again.strRahu, fresh.strRahu);
  EXPECT_EQ(again.strKetu, fresh.strKetu);
  EXPECT_EQ(again.strAscendant, fresh.strAscendant);
  EXPECT_EQ(again.strMidheaven, fresh.strMidheaven);
  EXPECT_EQ(again.strAyanamsa, fresh.strAyanamsa);
  EXPECT_EQ(again.astrChartPositions[1], "29 Pis 59");
  // The two charts share no row, so a row left over would show.
  for (std::size_t row = 0; row < kChartRows; ++row) {
    EXPECT_NE(again.astrChartPositions[row], first.astrChartPositions[row]) << "row " << row;
  }
}

}  // namespace
}  // namespace orvane
