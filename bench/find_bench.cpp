// One whole Find, as the window, orvane-chart and every --batch row run it:
// the chart, the Moon chart, the sidereal Moon, the phase, the Moon's day and
// the reading document.
#include <benchmark/benchmark.h>

#include "form/find_command.h"

namespace orvane {
namespace {

// 13 July 1985 at 21:45 Eastern Daylight Time in Boston.
BirthData BostonSummerEvening() {
  BirthData birth;
  birth.name = "ANITA";
  birth.date = {1985, 7, 13};
  birth.time = {21, 45};
  birth.longitude = {71, 3};
  birth.east = false;
  birth.latitude = {42, 21};
  birth.zonePosition = 27;  // "Eastern Standard Time,EST,-5.0"
  birth.daylightSaving = true;
  return birth;
}

void BM_Find(benchmark::State& bench) {
  const BirthData birth = BostonSummerEvening();
  for (auto _ : bench) benchmark::DoNotOptimize(Find(birth, {2026, 12, 13}));
}
BENCHMARK(BM_Find)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvane
