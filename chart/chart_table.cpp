#include "chart/chart_table.h"

#include <array>
#include <string_view>

#include "chart/planets.h"
#include "chart/position_text.h"
#include "chart/text.h"

namespace orvane {
namespace {

constexpr double kKeplerTolerance = 1e-12;  // radians of eccentric anomaly

}  // namespace

void ComputeChart(ChartState& state) {
  state.dblKeplerTolerance = kKeplerTolerance;
  for (int slot = 0; slot < kPlanetSlots; ++slot) {
    AssignText(state.astrPlanetNames[static_cast<std::size_t>(slot)], PlanetName(slot));
  }

  ComputePlanets(state);

  const auto planet = [&state](int slot) -> const std::string& {
    return state.astrPlanetPositions[static_cast<std::size_t>(slot)];
  };
  // Each row's name and the long-form text its position is cut from; the
  // planets are named as the element table names them.
  struct Row {
    std::string_view name;
    const std::string* position;
  };
  const std::array<Row, kChartRows> rows{{
      {PlanetName(kSlotSun), &planet(kSlotSun)},
      {"Moon", &state.strMoonPosition},
      {PlanetName(kSlotMercury), &planet(kSlotMercury)},
      {PlanetName(kSlotVenus), &planet(kSlotVenus)},
      {PlanetName(kSlotMars), &planet(kSlotMars)},
      {PlanetName(kSlotJupiter), &planet(kSlotJupiter)},
      {PlanetName(kSlotSaturn), &planet(kSlotSaturn)},
      {PlanetName(kSlotUranus), &planet(kSlotUranus)},
      {PlanetName(kSlotNeptune), &planet(kSlotNeptune)},
      {PlanetName(kSlotPluto), &planet(kSlotPluto)},
      {"Ascendant", &state.strAscendant},
      {"Midheaven", &state.strMidheaven},
      {"Rahu", &state.strRahu},
      {"Ketu", &state.strKetu},
  }};
  for (std::size_t row = 0; row < rows.size(); ++row) {
    AssignText(state.astrChartNames[row], rows[row].name);
    ShortPositionInto(*rows[row].position, state.astrChartPositions[row]);
  }
}

}  // namespace orvane
