#include "chart/chart_table.h"

#include <array>
#include <string_view>

#include "chart/planets.h"
#include "chart/position_text.h"

namespace orvane {
namespace {

constexpr double kKeplerTolerance = 1e-12;  // radians of eccentric anomaly

constexpr std::array<std::string_view, kPlanetSlots> kPlanetNames{
    "Mercury", "Venus", "Sun", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"};

constexpr std::array<std::string_view, kChartRows> kChartNames{
    "Sun",    "Moon",    "Mercury", "Venus",     "Mars",      "Jupiter", "Saturn",
    "Uranus", "Neptune", "Pluto",   "Ascendant", "Midheaven", "Rahu",    "Ketu"};

}  // namespace

void ComputeChart(ChartState& state) {
  state.dblKeplerTolerance = kKeplerTolerance;
  for (std::size_t slot = 0; slot < kPlanetNames.size(); ++slot) {
    state.astrPlanetNames[slot] = kPlanetNames[slot];
  }
  for (std::size_t row = 0; row < kChartNames.size(); ++row) {
    state.astrChartNames[row] = kChartNames[row];
  }

  ComputePlanets(state);

  const auto planet = [&state](int slot) -> const std::string& {
    return state.astrPlanetPositions[static_cast<std::size_t>(slot)];
  };
  const std::array<const std::string*, kChartRows> sources{
      &planet(kSlotSun),     &state.strMoonPosition, &planet(kSlotMercury), &planet(kSlotVenus),
      &planet(kSlotMars),    &planet(kSlotJupiter),  &planet(kSlotSaturn),  &planet(kSlotUranus),
      &planet(kSlotNeptune), &planet(kSlotPluto),    &state.strAscendant,   &state.strMidheaven,
      &state.strRahu,        &state.strKetu};
  for (std::size_t row = 0; row < sources.size(); ++row) {
    state.astrChartPositions[row] = ShortPosition(*sources[row]);
  }
}

}  // namespace orvane
