#include <benchmark/benchmark.h>

#include "chart/birth_inputs.h"
#include "chart/calendar.h"
#include "chart/chart_state.h"
#include "chart/chart_table.h"
#include "chart/planets.h"
#include "chart/time_scale.h"
#include "moon/lunar_series.h"
#include "moon/moon_chart.h"
#include "moon/moon_phase.h"
#include "moon/sidereal_moon.h"

namespace orvane {
namespace {

// 13 July 1985 at 21:45 daylight time, 71° 3' West, 42° 21' North.
constexpr BirthInputs kBostonSummerEvening{1985, 7, 13, 21, 45, 5, 0, true, {71, 3, false, 42, 21, false}};

// The steps of one chart that do not need the Moon: time scale and angles,
// then the nine bodies and the nodes.
void BM_WholeChart(benchmark::State& bench) {
  for (auto _ : bench) {
    const BirthMoment moment = MakeBirthMoment(kBostonSummerEvening);
    benchmark::DoNotOptimize(ComputeChartAngles(moment));
    benchmark::DoNotOptimize(ComputePlanets(moment));
  }
}
BENCHMARK(BM_WholeChart);

// The computations of one Find command: time scale and angles, the Moon
// chart (series, parallax, mansions and periods), the planets and nodes, the
// chart state put together with its table, then the Moon's phase and age.
void BM_FindComputation(benchmark::State& bench) {
  const CivilDate today{2026, 12, 13};
  for (auto _ : bench) {
    const BirthMoment moment = MakeBirthMoment(kBostonSummerEvening);
    const ChartAngles angles = ComputeChartAngles(moment);
    const MoonChart moon = CalculateMoon(moment, today);
    const ChartState state = ComputeChart("RAVI", moment, angles, moon.position);
    const MoonPhase phase = ComputeMoonPhase(moment.moonCenturies, moon.geocentric);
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
    benchmark::DoNotOptimize(ComputeMoonPhase(T, LunarSeries(T)));
    T += 1.37 * kDay;
    if (T > -0.14) T -= 0.005;
  }
}
BENCHMARK(BM_MoonPhase);

// The Moon chart alone.
void BM_CalculateMoon(benchmark::State& bench) {
  for (auto _ : bench) {
    benchmark::DoNotOptimize(CalculateMoon(MakeBirthMoment(kBostonSummerEvening), CivilDate{2026, 12, 13}));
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
