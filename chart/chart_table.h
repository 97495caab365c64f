#pragma once
// The chart table: names and short-form positions of the fourteen rows
// (Sun, Moon, Mercury ... Pluto, Ascendant, Midheaven, Rahu, Ketu).

#include "chart/chart_state.h"

namespace orvane {

// Computes the Sun, planets and lunar nodes for the birth inputs of the state
// and fills astrChartNames and astrChartPositions. Expects ComputeChartAngles
// to have written strAscendant and strMidheaven, and the Moon chart to have
// written strMoonPosition (row 1 is its short form).
void ComputeChart(ChartState& state);

}  // namespace orvane
