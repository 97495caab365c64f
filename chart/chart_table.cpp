#include "chart/chart_table.h"

#include <cstddef>

#include "chart/birth_inputs.h"
#include "chart/position_text.h"
#include "chart/text.h"

namespace orvane {
namespace {

void StoreTable(const ChartTable& table, ChartState& state) {
  for (int slot = 0; slot < kPlanetSlots; ++slot) {
    AssignText(state.astrPlanetNames[static_cast<std::size_t>(slot)], PlanetName(slot));
  }
  state.astrChartNames = table.names;
  state.astrChartPositions = table.positions;
}

// The fourteen rows from the long-form texts of the bodies, the Moon and the
// two angles; row 1 is the Moon.
ChartTable MakeChartTable(const Planets& planets, std::string_view moonPosition, std::string_view ascendant,
                          std::string_view midheaven) {
  const auto planet = [&planets](int slot) -> std::string_view {
    return planets.positions[static_cast<std::size_t>(slot)];
  };
  // Each row's name and the long-form text its position is cut from; the
  // planets are named as the element table names them.
  struct Row {
    std::string_view name;
    std::string_view position;
  };
  const std::array<Row, kChartRows> rows{{
      {PlanetName(kSlotSun), planet(kSlotSun)},
      {"Moon", moonPosition},
      {PlanetName(kSlotMercury), planet(kSlotMercury)},
      {PlanetName(kSlotVenus), planet(kSlotVenus)},
      {PlanetName(kSlotMars), planet(kSlotMars)},
      {PlanetName(kSlotJupiter), planet(kSlotJupiter)},
      {PlanetName(kSlotSaturn), planet(kSlotSaturn)},
      {PlanetName(kSlotUranus), planet(kSlotUranus)},
      {PlanetName(kSlotNeptune), planet(kSlotNeptune)},
      {PlanetName(kSlotPluto), planet(kSlotPluto)},
      {"Ascendant", ascendant},
      {"Midheaven", midheaven},
      {"Rahu", planets.rahu},
      {"Ketu", planets.ketu},
  }};
  ChartTable table;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    table.names[row] = std::string(rows[row].name);
    table.positions[row] = ShortPosition(rows[row].position);
  }
  return table;
}

}  // namespace

void AssembleChart(const ChartAngles& angles, const Planets& planets, std::string_view moonPosition,
                   ChartState& state) {
  StoreChartAngles(angles, state);
  state.dblKeplerTolerance = kKeplerTolerance;
  StorePlanets(planets, state);
  AssignText(state.strMoonPosition, moonPosition);
  StoreTable(MakeChartTable(planets, moonPosition, angles.ascendantText, angles.midheavenText), state);
}

void ComputeChart(ChartState& state) {
  const Planets planets = ComputePlanets(BirthInputsOf(state));
  state.dblKeplerTolerance = kKeplerTolerance;
  StorePlanets(planets, state);
  StoreTable(MakeChartTable(planets, state.strMoonPosition, state.strAscendant, state.strMidheaven), state);
}

}  // namespace orvane
