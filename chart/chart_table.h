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

// The chart state of one birth, and the only place where one is written:
// the name and birth inputs as given, the time scale and angles, the Sun,
// planets and lunar nodes (computed here, at the birth moment) and the
// fourteen rows of the chart table, whose row 1 is the short form of the
// Moon's long-form position text.
ChartState ComputeChart(std::string_view name, const BirthMoment& moment, const ChartAngles& angles,
                        std::string_view moonPosition);

}  // namespace orvane
