#include <array>

#include <benchmark/benchmark.h>

#include "tz/zone_clock.h"

namespace orvane {
namespace {

// One resolve of a birth time on a zone already loaded: a summer date, a
// repeated hour and a date in local mean time, in turn.
void BM_ResolveLocalTime(benchmark::State& bench) {
  struct Birth {
    const char* zone;
    int year, month, day, hour, minute;
    double longitudeEast;
  };
  constexpr std::array<Birth, 3> kBirths{{{"Europe/London", 1941, 6, 1, 12, 0, -0.12},
                                          {"Europe/London", 2021, 10, 31, 1, 30, -0.12},
                                          {"America/Sao_Paulo", 1910, 3, 10, 8, 0, -46.63}}};
  for (const Birth& b : kBirths)
    ResolveLocalTime(b.zone, b.year, b.month, b.day, b.hour, b.minute, 0, b.longitudeEast);
  std::size_t i = 0;
  for (auto _ : bench) {
    const Birth& b = kBirths[i++ % kBirths.size()];
    benchmark::DoNotOptimize(
        ResolveLocalTime(b.zone, b.year, b.month, b.day, b.hour, b.minute, 0, b.longitudeEast));
  }
}
BENCHMARK(BM_ResolveLocalTime);

}  // namespace
}  // namespace orvane
