#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

#include "atlas/atlas.h"

namespace orvane {
namespace {

// A log that knows every file: the atlas opens as it does once its file
// was found sound.
class KnownFiles final : public AtlasCheckLog {
 public:
  bool Contains(const AtlasFileIdentity& /*file*/) const override { return true; }
  void Add(const AtlasFileIdentity& /*file*/) override {}
};

// The build tree's atlas unless ORVANE_ATLAS says otherwise, opened as a
// file found sound before (BM_AtlasFirstUse measures the check).
Atlas& BenchAtlas() {
  static Atlas atlas(std::getenv("ORVANE_ATLAS") != nullptr ? DefaultAtlasPath() : ORVANE_BENCH_ATLAS,
                     std::make_unique<KnownFiles>());
  return atlas;
}

// What a user types, one letter at a time: each benchmark runs every prefix
// of the given length of these names, the drop-down's twelve rows each time.
constexpr std::array<std::string_view, 12> kTyped = {"madrid",   "london",   "springfield", "sao paulo",
                                                     "mumbai",   "zurich",   "kiev",        "buenos aires",
                                                     "santiago", "new york", "berlin",      "tokyo"};

void BM_AtlasSearch(benchmark::State& state) {
  const auto letters = static_cast<std::size_t>(state.range(0));
  Atlas& atlas = BenchAtlas();
  if (!atlas.Available()) {
    state.SkipWithError("atlas not available");
    return;
  }
  std::size_t next = 0;
  for (auto _ : state) {
    const std::string_view name = kTyped[next++ % kTyped.size()];
    benchmark::DoNotOptimize(atlas.Search(name.substr(0, letters), 12));
  }
}
BENCHMARK(BM_AtlasSearch)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(6)->Unit(benchmark::kMicrosecond);

// Each name on its own, so that the median over names and the slowest show.
void BM_AtlasSearchOne(benchmark::State& state) {
  const std::string_view typed =
      kTyped[static_cast<std::size_t>(state.range(0))].substr(0, static_cast<std::size_t>(state.range(1)));
  state.SetLabel(std::string(typed));
  Atlas& atlas = BenchAtlas();
  for (auto _ : state) benchmark::DoNotOptimize(atlas.Search(typed, 12));
}
BENCHMARK(BM_AtlasSearchOne)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(kTyped.size()) - 1, 1), {1, 3, 4}})
    ->Unit(benchmark::kMicrosecond);

void BM_AtlasSearchNarrowed(benchmark::State& state) {
  Atlas& atlas = BenchAtlas();
  for (auto _ : state) benchmark::DoNotOptimize(atlas.Search("Springfield, MO", 12));
}
BENCHMARK(BM_AtlasSearchNarrowed)->Unit(benchmark::kMicrosecond);

// The worst texts found: a short name, then a part that matches nothing (or
// little), so that every name with that start is looked at; and the most
// common first letter narrowed to the country with most names of it.
void BM_AtlasSearchWorst(benchmark::State& state) {
  std::string typed = "s, zz";
  std::size_t limit = 12;
  if (state.range(0) == 1) {
    typed = "s";
    for (int i = 0; i < 50; ++i) typed += ", s";
    limit = 1000;
  } else if (state.range(0) == 2) {
    typed = "s, France";
    limit = 1000;
  }
  state.SetLabel(typed.substr(0, 12) + " limit " + std::to_string(limit));
  Atlas& atlas = BenchAtlas();
  for (auto _ : state) benchmark::DoNotOptimize(atlas.Search(typed, limit));
}
BENCHMARK(BM_AtlasSearchWorst)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The name's start and the limit: every prefix of "santiago" and a common
// two-letter start, at the short-prefix table's limit, one above it and at
// the most --limit allows; and the commonest letter narrowed to a big
// country. Each stays under 20 ms at any limit.
void BM_AtlasSearchLimit(benchmark::State& state) {
  constexpr std::array<std::string_view, 8> kNames = {"s",     "sa", "san",       "sant",
                                                      "santi", "ma", "s, France", "s, US"};
  const std::string_view typed = kNames[static_cast<std::size_t>(state.range(0))];
  const auto limit = static_cast<std::size_t>(state.range(1));
  state.SetLabel(std::string(typed) + " limit " + std::to_string(limit));
  Atlas& atlas = BenchAtlas();
  for (auto _ : state) benchmark::DoNotOptimize(atlas.Search(typed, limit));
}
BENCHMARK(BM_AtlasSearchLimit)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 7, 1), {12, 50, 51, 1000}})
    ->Unit(benchmark::kMillisecond);

void BM_AtlasNearest(benchmark::State& state) {
  Atlas& atlas = BenchAtlas();
  for (auto _ : state) benchmark::DoNotOptimize(atlas.Nearest(40.4165, -3.70256));
}
BENCHMARK(BM_AtlasNearest)->Unit(benchmark::kMicrosecond);

// Opening the file and the first search, as the window's first third
// letter: with arg 1 a file already found sound, with arg 0 a new file,
// read whole against its checksum first.
void BM_AtlasFirstUse(benchmark::State& state) {
  const bool known = state.range(0) == 1;
  state.SetLabel(known ? "a file found sound before" : "a new file, checksum verified");
  for (auto _ : state) {
    Atlas atlas(ORVANE_BENCH_ATLAS, known ? std::make_unique<KnownFiles>() : nullptr);
    benchmark::DoNotOptimize(atlas.Search("mad", 12));
  }
}
BENCHMARK(BM_AtlasFirstUse)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
