#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "form/remembered_births.h"

namespace orvane {
namespace {

// A people file of `rows` births, every name beginning with "PERSON".
std::string PeopleText(long rows) {
  std::ostringstream text;
  text << "name,date,time,zone,tz,fold,place,lon,lat,dst,today,zodiac\n";
  for (long i = 0; i < rows; ++i) {
    text << "PERSON " << i
         << ",1990-06-14,08:00,29,,,\"Cambridge, England, United Kingdom\",0:07E,52:12N,no,,"
         << (i % 2 == 0 ? "tropical" : "sidereal") << '\n';
  }
  return text.str();
}

// The CSV alone: records read, cells checked, births made.
void BM_ReadPeopleCsv(benchmark::State& bench) {
  const std::string text = PeopleText(bench.range(0));
  for (auto _ : bench) {
    std::istringstream in(text);
    benchmark::DoNotOptimize(ReadPeopleCsv(in));
  }
}
BENCHMARK(BM_ReadPeopleCsv)->Arg(100000)->Unit(benchmark::kMillisecond);

// The store's first read of the file, names folded for matching included:
// what the first key in the Name box waits for.
void BM_PeopleStoreLoad(benchmark::State& bench) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("orvane-people-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "orvane");
  std::ofstream(folder / "orvane" / "people.csv", std::ios::binary) << PeopleText(bench.range(0));
  const FixedClock clock(CivilDate{2026, 12, 14});
  for (auto _ : bench) {
    PeopleStore store(PeopleFilePath(folder.c_str(), nullptr), clock);
    benchmark::DoNotOptimize(store.Load());
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PeopleStoreLoad)->Arg(100000)->Unit(benchmark::kMillisecond);

// One key in the Name box once the file is read: every name matches.
void BM_PeopleMatching(benchmark::State& bench) {
  std::vector<std::string> folded;
  for (long i = 0; i < bench.range(0); ++i) folded.push_back("person " + std::to_string(i));
  for (auto _ : bench) benchmark::DoNotOptimize(PeopleMatching(folded, "pe"));
}
BENCHMARK(BM_PeopleMatching)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
