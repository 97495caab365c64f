#include <benchmark/benchmark.h>

#include "form/moon_month.h"

namespace orvane {
namespace {

// A whole month on a clock that changes in it (Berlin, March 2026): the
// month's edges, 13 ingresses, 4 quarters and each day's signs.
void BM_MoonMonth(benchmark::State& bench) {
  for (auto _ : bench)
    benchmark::DoNotOptimize(ComputeMoonMonth(2026, 3, "Europe/Berlin", Zodiac::kTropical));
}
BENCHMARK(BM_MoonMonth)->Unit(benchmark::kMillisecond);

// The same with a person's periods, sidereal: the mansions' changes come on top.
void BM_MoonMonthPersonalSidereal(benchmark::State& bench) {
  const NatalMoon natal{10, 23, false};
  for (auto _ : bench) {
    benchmark::DoNotOptimize(ComputeMoonMonth(2026, 3, "Europe/Berlin", Zodiac::kSidereal, natal));
  }
}
BENCHMARK(BM_MoonMonthPersonalSidereal)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
