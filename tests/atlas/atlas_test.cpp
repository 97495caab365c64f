// The search on the atlas that the build makes from the GeoNames source.
// Expected coordinates are the places' published ones, to the minute.

#include "atlas/atlas.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>

#include "form/coordinate_paste.h"

namespace orvane {
namespace {

class AtlasSearch : public ::testing::Test {
 protected:
  static Atlas& atlas() {
    static Atlas shared(ORVANE_TEST_ATLAS);
    return shared;
  }
  static AtlasPlace First(std::string_view query) {
    const auto found = atlas().Search(query, 5);
    EXPECT_FALSE(found.empty()) << query;
    return found.empty() ? AtlasPlace{} : found.front();
  }
};

TEST_F(AtlasSearch, OpensTheBuiltAtlas) {
  ASSERT_TRUE(atlas().Available()) << atlas().Problem();
  EXPECT_TRUE(atlas().Problem().empty());
}

TEST_F(AtlasSearch, ThePlaceMostPeopleMeanComesFirst) {
  struct Row {
    std::string_view query;
    std::string_view name;
    std::string_view region;
    std::string_view countryCode;
  };
  constexpr Row kRows[] = {
      {"zurich", "Zürich", "Zurich", "CH"},
      {"ZÜRICH", "Zürich", "Zurich", "CH"},
      {"Kiev", "Kyiv", "Kyiv City", "UA"},     // an older name
      {"Munich", "Munich", "Bavaria", "DE"},   // GeoNames' own name is the English one
      {"München", "Munich", "Bavaria", "DE"},  // and the German one an alternate
      {"Madr", "Madrid", "Madrid", "ES"},
      {"Paris", "Paris", "Île-de-France", "FR"},
      {"London", "London", "England", "GB"},
      {"Springfield, MO", "Springfield", "Missouri", "US"},
      {"Springfield, Massachusetts", "Springfield", "Massachusetts", "US"},
      {"London, Ontario", "London", "Ontario", "CA"},
      {"Paris, Texas", "Paris", "Texas", "US"},
      {"Paris, US", "Paris", "Texas", "US"},
      {"Madrid, Spain", "Madrid", "Madrid", "ES"},
      {"Madrid, Colombia", "Madrid", "Cundinamarca", "CO"},
      {"Cordoba, Andalusia", "Córdoba", "Andalusia", "ES"},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.query);
    const AtlasPlace place = First(row.query);
    EXPECT_EQ(place.name, row.name);
    EXPECT_EQ(place.region, row.region);
    EXPECT_EQ(place.countryCode, row.countryCode);
  }
}

TEST_F(AtlasSearch, MadridFillsPublishedDegreesAndMinutesAndZone) {
  const AtlasPlace madrid = First("Madrid, Spain");
  EXPECT_EQ(madrid.country, "Spain");
  EXPECT_EQ(madrid.zoneId, "Europe/Madrid");
  EXPECT_GT(madrid.population, 3'000'000);
  // 40° 25' N, 3° 42' W
  EXPECT_EQ(RoundToMinutes(madrid.latitude), (DegreesMinutes{40, 25, false}));
  EXPECT_EQ(RoundToMinutes(madrid.longitude), (DegreesMinutes{3, 42, true}));
  // Zürich 47° 22' N, 8° 33' E; Kyiv 50° 27' N, 30° 31' E.
  EXPECT_EQ(RoundToMinutes(First("Zurich").latitude), (DegreesMinutes{47, 22, false}));
  EXPECT_EQ(RoundToMinutes(First("Zurich").longitude), (DegreesMinutes{8, 33, false}));
  EXPECT_EQ(RoundToMinutes(First("Kyiv").latitude), (DegreesMinutes{50, 27, false}));
  EXPECT_EQ(RoundToMinutes(First("Kyiv").longitude), (DegreesMinutes{30, 31, false}));
}

TEST_F(AtlasSearch, ANameSharedByManyPlacesListsThemBiggestFirst) {
  const auto found = atlas().Search("Springfield", 20);
  ASSERT_EQ(found.size(), 20u);
  // The places of that very name, biggest first; a name that only begins so
  // ("Springfield Gardens") or an alternate name comes after bigger ones.
  long long previous = found.front().population;
  int named = 0;
  for (const AtlasPlace& place : found) {
    if (place.name != "Springfield") continue;
    ++named;
    EXPECT_LE(place.population, previous) << place.region;
    previous = place.population;
  }
  EXPECT_GE(named, 15);
  EXPECT_EQ(found[0].region, "Missouri");
  EXPECT_EQ(found[1].region, "Massachusetts");
  EXPECT_EQ(found[2].region, "Illinois");
}

TEST_F(AtlasSearch, ShortPrefixesAndLimits) {
  const auto one = atlas().Search("L", 10);
  ASSERT_EQ(one.size(), 10u);
  EXPECT_TRUE(
      std::any_of(one.begin(), one.end(), [](const AtlasPlace& place) { return place.name == "London"; }));
  const auto two = atlas().Search("lo", 3);
  ASSERT_EQ(two.size(), 3u);
  EXPECT_EQ(two.front().name, "London");
  EXPECT_TRUE(atlas().Search("Springfield", 0).empty());
  // More than the short-prefix table holds comes from the names themselves.
  EXPECT_EQ(atlas().Search("S", 120).size(), 120u);
}

// The parts after the name narrow in the query itself: a small country's
// places are found however many bigger places share the name's start, and a
// part that names nothing finds nothing at once.
TEST_F(AtlasSearch, NarrowingReachesSmallPlacesBehindBigOnes) {
  struct Row {
    std::string_view query;
    std::string_view name;
  };
  constexpr Row kRows[] = {
      {"s, Liechtenstein", "Schaan"},       {"S, LI", "Schaan"},
      {"s, tuvalu", "Senala Village"},      {"sa, Monaco", "Saint-Roman"},
      {"se, San Marino, SM", "Serravalle"},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.query);
    EXPECT_EQ(First(row.query).name, row.name);
  }
  EXPECT_TRUE(atlas().Search("s, zz", 12).empty());
  std::string many = "s";
  for (int i = 0; i < 50; ++i) many += ", s";
  EXPECT_TRUE(atlas().Search(many, 1000).empty());
  // Every place found lies in the country named.
  const auto spanish = atlas().Search("s, Spain", 200);
  ASSERT_EQ(spanish.size(), 200u);
  EXPECT_TRUE(std::all_of(spanish.begin(), spanish.end(),
                          [](const AtlasPlace& place) { return place.countryCode == "ES"; }));
}

// A place found through an alternate name carries that name as written, for
// the list's row; its own name matching carries none.
TEST_F(AtlasSearch, AnAlternateNameThatMatchedIsKept) {
  struct Row {
    std::string_view query;
    std::string_view name;
    std::string_view matched;
  };
  constexpr Row kRows[] = {
      {"sao paulo de lu", "Luanda", "Sao Paulo de Luanda"},
      {"Monaco di B", "Munich", "Monaco di Baviera"},
      {"Lungsod ng Münch", "Munich", "Lungsod ng München"},
      {"Kiev", "Kyiv", "Kiev"},
      {"Munich", "Munich", ""},
      {"Zurich", "Zürich", ""},  // the own name, accents aside
      {"London, Ontario", "London", ""},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.query);
    const AtlasPlace place = First(row.query);
    EXPECT_EQ(place.name, row.name);
    EXPECT_EQ(place.matchedName, row.matched);
  }
  // "sao p": Luanda is among the places, under its old name, as are places
  // of the name itself with none.
  const auto found = atlas().Search("sao p", 50);
  const auto luanda = std::find_if(found.begin(), found.end(),
                                   [](const AtlasPlace& place) { return place.name == "Luanda"; });
  ASSERT_NE(luanda, found.end());
  EXPECT_EQ(luanda->matchedName.rfind("Sao Pa", 0), 0u) << luanda->matchedName;
  EXPECT_EQ(found.front().name, "São Paulo");
  EXPECT_EQ(found.front().matchedName, "");
  // Short prefixes come from their own table, with the same names.
  const auto short_ = atlas().Search("bom", 50);
  EXPECT_TRUE(std::any_of(short_.begin(), short_.end(), [](const AtlasPlace& place) {
    return place.name == "Mumbai" && place.matchedName.rfind("Bomba", 0) == 0;
  }));
}

TEST_F(AtlasSearch, NothingFound) {
  EXPECT_TRUE(atlas().Search("Xqzzyplatz", 10).empty());
  EXPECT_TRUE(atlas().Search("", 10).empty());
  EXPECT_TRUE(atlas().Search("  ,  ", 10).empty());
  EXPECT_TRUE(atlas().Search("Paris, Atlantis", 10).empty());
  EXPECT_TRUE(atlas().Search("%", 10).empty());
}

TEST_F(AtlasSearch, NearestPlace) {
  const auto madrid = atlas().Nearest(40.4165, -3.70256);
  ASSERT_TRUE(madrid);
  EXPECT_EQ(madrid->name, "Madrid");
  EXPECT_EQ(madrid->zoneId, "Europe/Madrid");
  // Across the date line: Suva, Fiji, seen from a point just West of it.
  const auto suva = atlas().Nearest(-18.14, 178.44);
  ASSERT_TRUE(suva);
  EXPECT_EQ(suva->countryCode, "FJ");
  // Mid-Pacific: still some place, however far.
  EXPECT_TRUE(atlas().Nearest(-48.0, -123.0));
  EXPECT_FALSE(atlas().Nearest(std::nan(""), 0));
}

TEST(AtlasDamage, MissingEmptyOrDamagedFilesAreReportedNotThrown) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "orvane-atlas-test";
  std::filesystem::create_directories(dir);
  const auto write = [&](const char* name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
    return (dir / name).string();
  };
  std::string truncated;
  {
    std::ifstream real(ORVANE_TEST_ATLAS, std::ios::binary);
    truncated.resize(200'000);
    real.read(truncated.data(), static_cast<std::streamsize>(truncated.size()));
  }
  const std::string paths[] = {
      (dir / "missing.sqlite").string(),
      write("empty.sqlite", ""),
      write("text.sqlite", "this is not an atlas\n"),
      write("truncated.sqlite", truncated),
      dir.string(),
  };
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    Atlas atlas(path);
    EXPECT_TRUE(atlas.Search("Madrid", 5).empty());
    EXPECT_FALSE(atlas.Nearest(40.4, -3.7));
    EXPECT_FALSE(atlas.Available());
    EXPECT_NE(atlas.Problem().find(path), std::string_view::npos) << atlas.Problem();
  }
  std::filesystem::remove_all(dir);
}

// A copy of the built atlas that a test may damage, with a connection of
// its own to do it.
class DamagedAtlas : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = std::filesystem::temp_directory_path() / ("orvane-damaged-atlas-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    std::filesystem::copy_file(ORVANE_TEST_ATLAS, Path(), std::filesystem::copy_options::overwrite_existing);
    // The place table without its NOT NULL constraints, so that a test can
    // put any value anywhere, as a damaged or hand-made file might.
    Sql("CREATE TABLE loose(id INTEGER PRIMARY KEY, name, country, region, latitude REAL, longitude REAL, "
        "population INTEGER, zone INTEGER); INSERT INTO loose SELECT * FROM place; DROP TABLE place; "
        "ALTER TABLE loose RENAME TO place; CREATE INDEX place_latitude ON place(latitude, longitude)");
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(folder_); }
  static std::string Path() { return (folder_ / "atlas.sqlite").string(); }

  // Runs SQL on the copy; the changes are undone by `undo` after the test
  // body's check.
  static void Sql(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Path().c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "") << sql;
    sqlite3_free(error);
    sqlite3_close(db);
  }

  static void ExpectRefused(const std::string& damage, const std::string& undo) {
    SCOPED_TRACE(damage);
    Sql(damage);
    {
      Atlas atlas(Path());
      const auto found = atlas.Search("Madrid, Spain", 5);
      const bool madridUsed =
          std::any_of(found.begin(), found.end(), [](const AtlasPlace& p) { return p.name == "Madrid"; });
      EXPECT_FALSE(madridUsed);
      EXPECT_FALSE(atlas.Available());
      EXPECT_EQ(atlas.Problem(), "The place atlas " + Path() + " is damaged") << atlas.Problem();
    }
    Sql(undo);
    Atlas repaired(Path());
    EXPECT_EQ(repaired.Search("Madrid, Spain", 1).at(0).zoneId, "Europe/Madrid");
  }

  static std::filesystem::path folder_;
};
std::filesystem::path DamagedAtlas::folder_;

constexpr const char* kMadrid =
    "(SELECT p.id FROM place p WHERE p.name = 'Madrid' AND p.country = 'ES' "
    "ORDER BY p.population DESC LIMIT 1)";

// Every value of a place row is checked: a wrong type or a value out of
// range makes the atlas damaged, never a chart at 0° N or in another zone.
TEST_F(DamagedAtlas, ABadPlaceRowIsRefusedNeverUsed) {
  const std::string where = std::string(" WHERE id = ") + kMadrid;
  Sql("CREATE TABLE saved AS SELECT * FROM place" + where);
  const std::string undo =
      "UPDATE place SET latitude = (SELECT latitude FROM saved), longitude = (SELECT "
      "longitude FROM saved), zone = (SELECT zone FROM saved), population = (SELECT "
      "population FROM saved), name = (SELECT name FROM saved) WHERE id = (SELECT id FROM saved)";
  for (const char* change : {"latitude = NULL", "latitude = 'forty'", "latitude = x'00'", "latitude = 91",
                             "latitude = -1e308 * 10", "longitude = NULL", "longitude = 180.5", "zone = NULL",
                             "zone = 'Europe/Madrid'", "zone = 100000", "zone = -1", "population = -5",
                             "population = 'many'", "name = NULL"}) {
    ExpectRefused(std::string("UPDATE place SET ") + change + " WHERE id = (SELECT id FROM saved)", undo);
  }
  Sql("DROP TABLE saved");
}

// Names reach terminals and labels: control characters are made spaces.
TEST_F(DamagedAtlas, ControlCharactersInNamesAreCleaned) {
  Sql(std::string("UPDATE place SET name = 'Madrid' || char(27) || '[2J' || char(10) WHERE id = ") + kMadrid);
  {
    Atlas atlas(Path());
    const auto found = atlas.Search("Madrid, Spain", 1);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].name, "Madrid [2J ");
  }
  Sql(std::string("UPDATE place SET name = 'Madrid' WHERE id = ") + kMadrid);
}

// A schema that loops, triggers, and what is not a regular file: refused at
// once, never waited on.
TEST_F(DamagedAtlas, StrangeFilesAreRefusedWithoutWaiting) {
  for (const auto& [damage, undo] : std::initializer_list<std::pair<std::string, std::string>>{
           {"CREATE VIEW loop AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
            "SELECT i FROM n",
            "DROP VIEW loop"},
           {"CREATE TRIGGER t AFTER INSERT ON meta BEGIN SELECT 1; END", "DROP TRIGGER t"},
           {"ALTER TABLE zone RENAME TO zone_table; CREATE VIEW zone AS SELECT * FROM zone_table",
            "DROP VIEW zone; ALTER TABLE zone_table RENAME TO zone"}}) {
    SCOPED_TRACE(damage);
    Sql(damage);
    {
      Atlas atlas(Path());
      EXPECT_TRUE(atlas.Search("Madrid", 5).empty());
      EXPECT_EQ(atlas.Problem(), "The place atlas " + Path() + " is damaged or of another version");
    }
    Sql(undo);
  }
  const std::string fifo = (folder_ / "fifo.sqlite").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  Atlas atlas(fifo);
  EXPECT_TRUE(atlas.Search("Madrid", 5).empty());
  EXPECT_EQ(atlas.Problem(), "The place atlas " + fifo + " is not a regular file");
}

// The atlas beside the program: share/orvane/ one level above bin/, two
// above libexec/orvane/, in a scratch tree laid out as an installation.
TEST(AtlasPath, ChosenFromTheVariableThenBesideTheProgramThenTheInstalledFile) {
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "orvane-atlas-path-test";
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "share/orvane");
  std::filesystem::create_directories(root / "bin");
  std::filesystem::create_directories(root / "libexec/orvane");
  std::filesystem::create_directories(root / "empty/bin");
  std::ofstream(root / "share/orvane/atlas.sqlite") << "atlas";
  const std::string beside = (root / "share/orvane/atlas.sqlite").string();
  const std::string installed = ChooseAtlasPath(nullptr, "");
  EXPECT_TRUE(installed.starts_with('/') && installed.ends_with("/orvane/atlas.sqlite")) << installed;

  struct Row {
    const char* variable;
    std::string folder;
    std::string expected;
  };
  const Row rows[] = {
      {"/tmp/elsewhere.sqlite", (root / "bin").string(), "/tmp/elsewhere.sqlite"},  // the variable wins
      {"", (root / "bin").string(), beside},                                        // empty counts as unset
      {nullptr, (root / "bin").string(), beside},
      {nullptr, (root / "bin/").string(), beside},
      {nullptr, (root / "libexec/orvane").string(), beside},
      {nullptr, (root / "empty/bin").string(), installed},  // nothing beside it
      {nullptr, "", installed},                             // the program's folder unknown
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.variable == nullptr ? "(unset)" : row.variable) + " " + row.folder);
    EXPECT_EQ(ChooseAtlasPath(row.variable, row.folder), row.expected);
  }
  std::filesystem::remove_all(root);
}

TEST(AtlasPath, TheRunningProgramsFolderHoldsThisTest) {
  const std::string folder = RunningProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(std::filesystem::is_directory(folder)) << folder;
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / "atlas_tests")) << folder;
}

}  // namespace
}  // namespace orvane
