#include <benchmark/benchmark.h>

#include "chart/birth_inputs.h"
#include "moon/moon_day.h"
#include "moon/sidereal_moon.h"

namespace orvane {
namespace {

BirthInputs GreenwichDate(int year, int month, int day) { return BirthInputs{year, month, day}; }

// One Moon day on a date with a change (Scorpio into Sagittarius at 21:33):
// the two ends, then the bisection.
void BM_MoonDayWithChange(benchmark::State& bench) {
  const BirthInputs birth = GreenwichDate(2000, 1, 2);
  for (auto _ : bench) benchmark::DoNotOptimize(ComputeMoonDay(birth));
}
BENCHMARK(BM_MoonDayWithChange)->Unit(benchmark::kMicrosecond);

// A sidereal Moon day with a change (Scorpio into Sagittarius at 21:56):
// the sidereal correction of every minute looked at comes on top.
void BM_MoonDaySiderealWithChange(benchmark::State& bench) {
  const BirthInputs birth = GreenwichDate(2000, 1, 4);
  for (auto _ : bench) benchmark::DoNotOptimize(ComputeMoonDay(birth, {}, Zodiac::kSidereal));
}
BENCHMARK(BM_MoonDaySiderealWithChange)->Unit(benchmark::kMicrosecond);

// One Moon day on a steady date: the two ends only.
void BM_MoonDaySteady(benchmark::State& bench) {
  const BirthInputs birth = GreenwichDate(2000, 1, 3);
  for (auto _ : bench) benchmark::DoNotOptimize(ComputeMoonDay(birth));
}
BENCHMARK(BM_MoonDaySteady)->Unit(benchmark::kMicrosecond);

// A Moon day whose clock goes through a zone rule: the hourly look at the
// offset comes on top.
void BM_MoonDayWithZoneRule(benchmark::State& bench) {
  const BirthInputs birth = GreenwichDate(2000, 1, 2);
  const ZoneShiftRule rule = [](const CivilMoment& clock) -> std::optional<int> {
    return clock.hour >= 3 ? 3600 : 0;
  };
  for (auto _ : bench) benchmark::DoNotOptimize(ComputeMoonDay(birth, rule));
}
BENCHMARK(BM_MoonDayWithZoneRule)->Unit(benchmark::kMicrosecond);

// The sign at one minute, as the reading finds it.
void BM_MoonSignCode(benchmark::State& bench) {
  const BirthInputs birth = GreenwichDate(2000, 1, 2);
  for (auto _ : bench) benchmark::DoNotOptimize(MoonSignOfBirth(birth, Zodiac::kTropical));
}
BENCHMARK(BM_MoonSignCode)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvane
