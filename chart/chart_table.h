#pragma once
// The chart table: names and short-form positions of the fourteen rows
// (Sun, Moon, Mercury ... Pluto, Ascendant, Midheaven, Rahu, Ketu), and the
// chart state that the window and orvane-chart show, put together from the
// results of the steps.

#include <array>
#include <string>
#include <string_view>

#include "chart/chart_state.h"
#include "chart/planets.h"
#include "chart/time_scale.h"

namespace orvane {

struct ChartTable {
  std::array<std::string, kChartRows> names{};
  std::array<std::string, kChartRows> positions{};
};

// The one place where a birth's chart state is put together: its birth
// inputs stay as they are; every computed field is written from the chart
// angles, the planet step and the Moon's long-form position text.
void AssembleChart(const ChartAngles& angles, const Planets& planets, std::string_view moonPosition,
                   ChartState& state);

// Computes the Sun, planets and lunar nodes for the birth inputs of the state
// and fills astrChartNames and astrChartPositions. Expects ComputeChartAngles
// to have written strAscendant and strMidheaven, and the Moon chart to have
// written strMoonPosition (row 1 is its short form).
void ComputeChart(ChartState& state);

}  // namespace orvane
