// One whole Find, as the window, orvane-chart and every --batch row run it:
// the chart, the Moon chart, the sidereal Moon, the phase, the Moon's day and
// the reading document; and the Moon over a range of birth times.
#include <benchmark/benchmark.h>

#include "form/find_command.h"
#include "form/time_range_signs.h"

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

// The Moon over a range of birth times of the given minutes around the
// birth, in the sidereal zodiac (signs, mansions and quarters).
void BM_TimeRangeSigns(benchmark::State& bench) {
  BirthData birth = BostonSummerEvening();
  birth.zodiac = Zodiac::kSidereal;
  const int minutes = static_cast<int>(bench.range(0));
  const BirthTimeRange range{21 * 60 + 45 - minutes / 2, minutes + 1};
  for (auto _ : bench) benchmark::DoNotOptimize(ComputeTimeRangeSigns(birth, range));
}
BENCHMARK(BM_TimeRangeSigns)->Arg(120)->Arg(24 * 60 - 1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvane
