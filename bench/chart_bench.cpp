#include <benchmark/benchmark.h>

#include "chart/chart_state.h"
#include "chart/chart_table.h"
#include "chart/clock.h"
#include "chart/time_scale.h"
#include "moon/moon_chart.h"
#include "moon/moon_phase.h"
#include "moon/sidereal_moon.h"

namespace orvane {
namespace {

// 13 July 1985 at 21:45 daylight time, 71° 3' West, 42° 21' North.
ChartState BostonSummerEvening() {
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
  return state;
}

// One whole chart without the Moon chart: time scale and angles, then the
// nine bodies, the nodes and the fourteen rows of the table.
void BM_WholeChart(benchmark::State& bench) {
  ChartState state = BostonSummerEvening();
  state.strMoonPosition = "17\u00B0 42' 8\" Sco";
  for (auto _ : bench) {
    ComputeChartAngles(state);
    ComputeChart(state);
    benchmark::DoNotOptimize(state.astrChartPositions);
  }
}
BENCHMARK(BM_WholeChart);

// The computations of one Find command, in the command's order: time scale
// and angles, the Moon chart (series, parallax, mansions and periods), the
// planets, nodes and the chart table that reads the Moon's row, then the
// Moon's phase and age.
void BM_FindComputation(benchmark::State& bench) {
  ChartState state = BostonSummerEvening();
  MoonChart moon;
  const FixedClock clock({2026, 12, 13});
  for (auto _ : bench) {
    ComputeChartAngles(state);
    CalculateMoon(state, moon, clock);
    ComputeChart(state);
    const MoonPhase phase = ComputeMoonPhase(moon.dblMoonCenturies);
    benchmark::DoNotOptimize(state.astrChartPositions);
    benchmark::DoNotOptimize(moon.strTopoDashaNow);
    benchmark::DoNotOptimize(phase);
  }
}
BENCHMARK(BM_FindComputation);

// The Moon's phase and age alone, for births spread over a lunation (the
// age search starts further from its answer at some phases than others).
void BM_MoonPhase(benchmark::State& bench) {
  constexpr double kDay = 1.0 / 36525;
  double T = -0.145;  // 1985 July
  for (auto _ : bench) {
    benchmark::DoNotOptimize(ComputeMoonPhase(T));
    T += 1.37 * kDay;
    if (T > -0.14) T -= 0.005;
  }
}
BENCHMARK(BM_MoonPhase);

// The Moon chart alone.
void BM_CalculateMoon(benchmark::State& bench) {
  ChartState state = BostonSummerEvening();
  MoonChart moon;
  const FixedClock clock({2026, 12, 13});
  for (auto _ : bench) {
    CalculateMoon(state, moon, clock);
    benchmark::DoNotOptimize(moon.strTopoDashaNow);
  }
}
BENCHMARK(BM_CalculateMoon);

// The Moon in the sidereal zodiac from the Moon chart's longitude: what each
// Find and each batch row adds to the computations above.
void BM_SiderealMoon(benchmark::State& bench) {
  for (auto _ : bench) {
    benchmark::DoNotOptimize(ComputeSiderealMoon(223.3161, 23.8532, 2451545.0, CivilDate{2026, 12, 13}));
  }
}
BENCHMARK(BM_SiderealMoon);

}  // namespace
}  // namespace orvane
