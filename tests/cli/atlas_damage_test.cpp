// orvane-chart on atlases that are damaged or hold what a terminal must not
// see: --check-atlas, --find-place and --tz nearest.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "run_process.h"

namespace orvane {
namespace {

using testing::ProcessResult;
using Args = std::vector<std::string>;

ProcessResult Chart(const Args& args) { return testing::RunProcess(ORVANE_CHART_PATH, args); }

// Bytes a terminal would act on: C0 but the line end, DEL, C1 (as UTF-8),
// bidirectional embeddings, overrides, isolates and marks.
bool HoldsControls(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if ((b < 0x20 && b != '\n') || b == 0x7F) return true;
    if (b == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F) return true;
    if (b == 0xE2 && i + 2 < text.size()) {
      const auto b1 = static_cast<unsigned char>(text[i + 1]);
      const auto b2 = static_cast<unsigned char>(text[i + 2]);
      if (b1 == 0x80 && ((b2 >= 0xAA && b2 <= 0xAE) || b2 == 0x8E || b2 == 0x8F)) return true;
      if (b1 == 0x81 && b2 >= 0xA6 && b2 <= 0xA9) return true;
    }
  }
  return false;
}

class AtlasDamage : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("orvane-chart-atlas-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "cache");
    setenv("XDG_CACHE_HOME", (folder_ / "cache").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("ORVANE_ATLAS");
    unsetenv("XDG_CACHE_HOME");
    unsetenv("TZDIR");
    std::filesystem::remove_all(folder_);
  }

  // A copy of the built atlas, used from now on.
  std::string Copy() {
    const std::string path = (folder_ / "atlas.sqlite").string();
    std::filesystem::copy_file(ORVANE_TEST_ATLAS, path, std::filesystem::copy_options::overwrite_existing);
    setenv("ORVANE_ATLAS", path.c_str(), 1);
    return path;
  }

  static void Sql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
  }

  // The user's log of sound atlases made to name `path` as it now stands,
  // as if it had been found sound before it was damaged.
  void LogAsSound(const std::string& path) const {
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    std::filesystem::create_directories(folder_ / "cache/orvane");
    std::ofstream(folder_ / "cache/orvane/checked-atlases")
        << status.st_dev << ' ' << status.st_ino << ' ' << status.st_size << ' '
        << status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec << ' '
        << status.st_ctim.tv_sec * 1'000'000'000LL + status.st_ctim.tv_nsec << '\n';
  }

  // An atlas that build_atlas makes from small tables, used from now on.
  std::string Build(const std::string& places, const std::string& regions, const std::string& countries) {
    const auto write = [this](const char* name, const std::string& text) {
      std::ofstream(folder_ / name, std::ios::binary) << text;
      return (folder_ / name).string();
    };
    const std::string path = (folder_ / "fixture.sqlite").string();
    const ProcessResult built =
        testing::RunProcess(ORVANE_BUILD_ATLAS, {write("places.tsv", places), write("regions.tsv", regions),
                                                 write("countries.tsv", countries), path});
    EXPECT_EQ(built.exitCode, 0) << built.err;
    setenv("ORVANE_ATLAS", path.c_str(), 1);
    return path;
  }

  std::filesystem::path folder_;
};

const Args kNearMadrid = {"--name", "Ana",   "--date", "2000-01-01", "--time", "12:00",
                          "--lon",  "3:42W", "--lat",  "40:25N",     "--tz",   "nearest"};

TEST_F(AtlasDamage, CheckAtlasReadsTheWholeFileAgainstItsChecksum) {
  const std::string path = Copy();
  const ProcessResult sound = Chart({"--check-atlas"});
  EXPECT_EQ(sound.exitCode, 0) << sound.err;
  EXPECT_EQ(sound.out, "The place atlas " + path + " is sound.\n");
  // The first use recorded the file as sound.
  EXPECT_TRUE(std::filesystem::exists(folder_ / "cache/orvane/checked-atlases"));

  // Two zones' numbers swapped: every place of either would get the other's
  // clock. The log's word does not spare the file from --check-atlas.
  Sql(path,
      "UPDATE zone SET name = CASE id WHEN 0 THEN (SELECT name FROM zone WHERE id = 1) "
      "ELSE (SELECT name FROM zone WHERE id = 0) END WHERE id IN (0, 1)");
  LogAsSound(path);
  const ProcessResult damaged = Chart({"--check-atlas"});
  EXPECT_EQ(damaged.exitCode, 2);
  EXPECT_EQ(damaged.out, "");
  EXPECT_EQ(damaged.err, "orvane-chart: --check-atlas: The place atlas " + path +
                             " is damaged: its content does not match its checksum\n");
  // A file changed since it was logged is read whole at its first use.
  std::filesystem::remove(folder_ / "cache/orvane/checked-atlases");
  const ProcessResult found = Chart({"--find-place", "Madrid"});
  EXPECT_EQ(found.exitCode, 2);
  EXPECT_EQ(found.err, "orvane-chart: --find-place: The place atlas " + path +
                           " is damaged: its content does not match its checksum\n");
}

// The nearest place's row damaged: the atlas is named damaged, not "no
// place near".
TEST_F(AtlasDamage, ADamagedRowUnderTzNearestSaysTheAtlasIsDamaged) {
  const std::string path = Copy();
  Sql(path,
      "UPDATE place SET zone = 100000 WHERE id = (SELECT id FROM place WHERE name = 'Madrid' AND "
      "country = 'ES' ORDER BY population DESC LIMIT 1)");
  LogAsSound(path);
  const ProcessResult known = Chart(kNearMadrid);
  EXPECT_EQ(known.exitCode, 2);
  EXPECT_EQ(known.err, "orvane-chart: --tz nearest: The place atlas " + path + " is damaged\n");
  std::filesystem::remove(folder_ / "cache/orvane/checked-atlases");
  const ProcessResult fresh = Chart(kNearMadrid);
  EXPECT_EQ(fresh.exitCode, 2);
  EXPECT_EQ(fresh.err, "orvane-chart: --tz nearest: The place atlas " + path +
                           " is damaged: its content does not match its checksum\n");
}

// Names, regions, countries and alternate names of the atlas reach the
// terminal printable, as text and as JSON: no title sequence, no C1
// control, no bidirectional override.
TEST_F(AtlasDamage, AtlasTextsArePrintedPrintable) {
  Build(
      "Evil\x1b]0;owned\x07\xc2\x85\xe2\x80\xaetown\tEviltown\tBad\x1b[2Jname\t10.5\t20."
      "5\tXX\t01\t1000\tEurope/"
      "Madrid\n",
      "XX.01\tRegion\x1b]0;title\x07\xe2\x81\xa6\n", "XX\tCountry\xc2\x9bland\t\n");
  const ProcessResult text = Chart({"--find-place", "evil"});
  ASSERT_EQ(text.exitCode, 0) << text.err;
  EXPECT_FALSE(HoldsControls(text.out)) << text.out;
  EXPECT_EQ(text.out.rfind("Evil?]0;owned???town, Region?]0;title??, Country?land (10° 30' N, 20° 30' E)", 0),
            0u)
      << text.out;
  const ProcessResult json = Chart({"--find-place", "bad", "--json"});
  ASSERT_EQ(json.exitCode, 0) << json.err;
  EXPECT_FALSE(HoldsControls(json.out)) << json.out;
  const auto list = nlohmann::json::parse(json.out);
  EXPECT_EQ(list.at(0)["name"], "Evil?]0;owned???town");
  EXPECT_EQ(list.at(0)["region"], "Region?]0;title??");
  EXPECT_EQ(list.at(0)["country"], "Country?land");
  EXPECT_EQ(list.at(0)["matchedName"], "Bad?[2Jname");
  const ProcessResult chart = Chart({"--name", "Ana", "--date", "2000-01-01", "--place", "evil"});
  ASSERT_EQ(chart.exitCode, 0) << chart.err;
  EXPECT_FALSE(HoldsControls(chart.out));
}

// A zone that the nearest place keeps and the tz database refuses is named
// with the reason; a zone file that is a loop of links says so.
TEST_F(AtlasDamage, ARefusedZoneFoundThroughNearestIsNamedWithItsReason) {
  Build(
      "Farplace\tFarplace\t\t-40\t100\tXX\t01\t1000\tNowhere/Zone\n"
      "Loopville\tLoopville\t\t40\t-100\tXX\t01\t1000\tLoop/Here\n",
      "XX.01\tRegion\n", "XX\tCountry\t\n");
  const std::filesystem::path zones = folder_ / "zones";
  std::filesystem::create_directories(zones / "Loop");
  std::filesystem::create_symlink("Here", zones / "Loop/Here");
  setenv("TZDIR", zones.c_str(), 1);
  const Args birth = {"--name", "Ana", "--date", "2000-01-01", "--time", "12:00", "--tz", "nearest"};
  struct Row {
    Args where;
    std::string message;
  };
  const Row rows[] = {
      {{"--lon", "100:00E", "--lat", "40:00S"},
       "orvane-chart: --tz 'nearest': the nearest atlas place, Farplace, keeps the time zone Nowhere/Zone, "
       "which the tz database does not know\n"},
      {{"--lon", "100:00W", "--lat", "40:00N"},
       "orvane-chart: --tz 'nearest': the nearest atlas place, Loopville, keeps the time zone Loop/Here: the "
       "zone file " +
           (zones / "Loop/Here").string() + " is refused: it is a loop of symbolic links\n"},
  };
  for (const Row& row : rows) {
    Args args = birth;
    args.insert(args.end(), row.where.begin(), row.where.end());
    const ProcessResult r = Chart(args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, row.message);
  }
  const ProcessResult direct =
      Chart({"--name", "Ana", "--lon", "0:00E", "--lat", "0:00N", "--tz", "Loop/Here"});
  EXPECT_EQ(direct.exitCode, 2);
  EXPECT_EQ(direct.err, "orvane-chart: --tz 'Loop/Here': the zone file " + (zones / "Loop/Here").string() +
                            " is refused: it is a loop of symbolic links\n");
}

}  // namespace
}  // namespace orvane
