#include <benchmark/benchmark.h>

#include "chart/chart_state.h"
#include "chart/chart_table.h"
#include "chart/time_scale.h"

namespace orvane {
namespace {

// One whole chart: time scale and angles, then the nine bodies, the nodes and
// the fourteen rows of the table.
void BM_WholeChart(benchmark::State& bench) {
  ChartState state;
  state.intBirthYear = 1985;
  state.intBirthMonth = 7;
  state.intBirthDay = 13;
  state.intBirthHour = 21;
  state.intBirthMinute = 45;
  state.intZoneShiftHours = 5;
  state.intZoneHours = 5;
  state.intLongDeg = 71;
  state.intLongMin = 3;
  state.intLatDeg = 42;
  state.intLatMin = 21;
  state.bDaylightSaving = kTrue;
  state.strMoonPosition = "17\u00B0 42' 8\" Sco";
  for (auto _ : bench) {
    ComputeChartAngles(state);
    ComputeChart(state);
    benchmark::DoNotOptimize(state.astrChartPositions);
  }
}
BENCHMARK(BM_WholeChart);

}  // namespace
}  // namespace orvane
