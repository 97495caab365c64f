// The search on the atlas that the build makes from the GeoNames source.
// Expected coordinates are the places' published ones, to the minute.

#include "atlas/atlas.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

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

TEST_F(AtlasSearch, PlacesAreFoundInTheirOwnScript) {
  // GeoNames' own alternate names (cities500); the matched name is shown
  // beside the place's own.
  struct Row {
    std::string_view query;
    std::string_view name;
    std::string_view country;
    std::string_view matched;
  };
  constexpr Row kRows[] = {
      {"\u0926\u093F\u0932\u094D\u0932\u0940", "Delhi", "IN",
       "\u0926\u093F\u0932\u094D\u0932\u0940"},  // दिल्ली
      {"\u092E\u0941\u0902\u092C\u0908", "Mumbai", "IN", "\u092E\u0941\u0902\u092C\u0908"},  // मुंबई
      {"\u0915\u094B\u0932\u0915\u093E\u0924\u093E", "Kolkata", "IN",
       "\u0915\u094B\u0932\u0915\u093E\u0924\u093E"},  // कोलकाता
      {"\u092E\u0941\u0902\u092C", "Mumbai", "IN", "\u092E\u0941\u0902\u092C\u0908"},  // मुंब, typed so far
      {"\u041C\u043E\u0441\u043A\u0432\u0430", "Moscow", "RU",
       "\u041C\u043E\u0441\u043A\u0432\u0430"},         // Москва
      {"\u6771\u4EAC", "Tokyo", "JP", "\u6771\u4EAC"},  // 東京
      {"\u0627\u0644\u0642\u0627\u0647\u0631\u0629", "Cairo", "EG",
       "\u0627\u0644\u0642\u0627\u0647\u0631\u0629"},  // القاهرة
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    const AtlasPlace place = First(row.query);
    EXPECT_EQ(place.name, row.name);
    EXPECT_EQ(place.countryCode, row.country);
    EXPECT_EQ(place.matchedName, row.matched);
  }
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

// What an atlas log was told, kept by the test.
struct LogState {
  std::vector<AtlasFileIdentity> files;
  int added = 0;
  bool trustEverything = false;
};

class TestLog final : public AtlasCheckLog {
 public:
  explicit TestLog(LogState& state) : state_(state) {}
  bool Contains(const AtlasFileIdentity& file) const override {
    return state_.trustEverything ||
           std::find(state_.files.begin(), state_.files.end(), file) != state_.files.end();
  }
  void Add(const AtlasFileIdentity& file) override {
    state_.files.push_back(file);
    ++state_.added;
  }

 private:
  LogState& state_;
};

// A fresh copy of the built atlas for each test, that the test may damage
// with a connection of its own.
class DamagedAtlas : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("orvane-damaged-atlas-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    Fresh();
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::string Path() const { return (folder_ / "atlas.sqlite").string(); }
  void Fresh() const {
    std::filesystem::copy_file(ORVANE_TEST_ATLAS, Path(), std::filesystem::copy_options::overwrite_existing);
  }

  void Sql(const std::string& sql) const {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Path().c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "") << sql;
    sqlite3_free(error);
    sqlite3_close(db);
  }

  // A log that takes every file for one found sound before: the damage a
  // test makes then meets the checks of each value read, as it would in a
  // file damaged in a way that kept its identity.
  LogState trusting_{{}, 0, true};
  std::unique_ptr<AtlasCheckLog> Trusting() { return std::make_unique<TestLog>(trusting_); }

  std::string Refused(std::string_view reason) const {
    return "The place atlas " + Path() + " " + std::string(reason);
  }

  std::filesystem::path folder_;
};

constexpr const char* kMadrid =
    "(SELECT p.id FROM place p WHERE p.name = 'Madrid' AND p.country = 'ES' "
    "ORDER BY p.population DESC LIMIT 1)";

bool FindsMadrid(Atlas& atlas) {
  const auto found = atlas.Search("Madrid, Spain", 5);
  return std::any_of(found.begin(), found.end(), [](const AtlasPlace& p) { return p.name == "Madrid"; });
}

TEST_F(DamagedAtlas, TheBuiltAtlasCarriesTheChecksumOfItsContent) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(ORVANE_TEST_ATLAS, &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM meta WHERE key = 'checksum'", -1, &statement, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  const std::string stored = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  sqlite3_finalize(statement);
  sqlite3_close(db);
  EXPECT_EQ(stored.size(), 16u);
  EXPECT_EQ(ComputeAtlasChecksum(ORVANE_TEST_ATLAS), stored);
  Atlas atlas(Path());
  EXPECT_TRUE(atlas.CheckContent()) << atlas.Problem();
}

// Every value of a place row is checked: a wrong type or a value out of
// range makes the atlas damaged, never a chart at 0° N or in another zone;
// and without the log's word the checksum finds the change first.
TEST_F(DamagedAtlas, ABadPlaceRowIsRefusedNeverUsed) {
  for (const char* change :
       {"latitude = 'forty'", "latitude = x'00'", "latitude = 91", "latitude = -1e308 * 10",
        "longitude = 180.5", "zone = 'Europe/Madrid'", "zone = 100000", "zone = -1", "population = -5",
        "population = 'many'", "name = ''", "name = printf('%.*c', 1001, 'x')"}) {
    SCOPED_TRACE(change);
    Fresh();
    Sql(std::string("UPDATE place SET ") + change + " WHERE id = " + kMadrid);
    Atlas trusted(Path(), Trusting());
    EXPECT_FALSE(FindsMadrid(trusted));
    EXPECT_FALSE(trusted.Available());
    EXPECT_EQ(trusted.Problem(), Refused("is damaged"));
    Atlas checked(Path());
    EXPECT_FALSE(FindsMadrid(checked));
    EXPECT_NE(checked.Problem().find(Refused("is damaged: ")), std::string_view::npos) << checked.Problem();
  }
}

// The content checksum catches what SQLite's own checks cannot: one bit of
// a name flipped in the file, two zones' numbers swapped, the checksum gone.
TEST_F(DamagedAtlas, ChangedContentFailsTheChecksum) {
  {
    std::string bytes;
    {
      std::ifstream in(Path(), std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::size_t at = bytes.find("Sydney");
    ASSERT_NE(at, std::string::npos);
    bytes[at] = static_cast<char>(bytes[at] ^ 0x01);  // "Rydney"
    std::ofstream(Path(), std::ios::binary | std::ios::trunc) << bytes;
    Atlas atlas(Path());
    EXPECT_TRUE(atlas.Search("Sydney", 5).empty());
    EXPECT_EQ(atlas.Problem(), Refused("is damaged: its content does not match its checksum"));
  }
  const std::string damages[] = {
      "UPDATE zone SET name = CASE id WHEN 0 THEN (SELECT name FROM zone WHERE id = 1) "
      "ELSE (SELECT name FROM zone WHERE id = 0) END WHERE id IN (0, 1)",
      std::string("UPDATE place SET zone = zone + 1 WHERE id = ") + kMadrid,
      "UPDATE name_key SET rank = rank + 1 WHERE key = 'sydney'",
      "DELETE FROM top_prefix WHERE prefix = 's' AND ord = 0",
  };
  for (const std::string& damage : damages) {
    SCOPED_TRACE(damage);
    Fresh();
    Sql(damage);
    Atlas atlas(Path());
    EXPECT_TRUE(atlas.Search("Madrid", 5).empty());
    EXPECT_EQ(atlas.Problem(), Refused("is damaged: its content does not match its checksum"));
  }
  Fresh();
  Sql("DELETE FROM meta WHERE key = 'checksum'");
  Atlas unsealed(Path());
  EXPECT_FALSE(unsealed.Available());
  EXPECT_EQ(unsealed.Problem(), Refused("is damaged: it carries no checksum"));
}

// A text longer than any a sound atlas holds, or a value of megabytes, is
// refused as damage when the file is first read whole, and by the search
// when a file known sound meets it; it never reaches a list.
TEST_F(DamagedAtlas, HugeValuesAreRefused) {
  struct Damage {
    std::string sql;
    std::string_view whole;  // the problem when the file is read whole
  };
  const Damage damages[] = {
      {std::string("UPDATE place SET name = 'Madrid' || printf('%.*c', 999994, 'x') WHERE id = ") + kMadrid,
       "is damaged: a value in it is longer than 262144 bytes"},
      {std::string("UPDATE place SET name = 'Madrid' || printf('%.*c', 995, 'x') WHERE id = ") + kMadrid,
       "is damaged: a text in it is longer than 1000 characters"},
      {std::string(
           "UPDATE name_key SET shown = printf('%.*c', 2000000, 'm') WHERE key = 'madrid' AND place = ") +
           kMadrid,
       "is damaged: a value in it is longer than 262144 bytes"},
      {"UPDATE region SET name = printf('%.*c', 1001, 'r') WHERE country = 'ES'",
       "is damaged: a text in it is longer than 1000 characters"},
      {"UPDATE country SET aliases = printf('%.*c', 3000000, 'a') WHERE code = 'ES'",
       "is damaged: a value in it is longer than 262144 bytes"},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.sql.substr(0, 80));
    Fresh();
    Sql(damage.sql);
    Atlas checked(Path());
    EXPECT_FALSE(FindsMadrid(checked));
    EXPECT_EQ(checked.Problem(), Refused(damage.whole));
    Atlas trusted(Path(), Trusting());
    EXPECT_FALSE(FindsMadrid(trusted));
    EXPECT_EQ(trusted.Problem(), Refused("is damaged"));
  }
}

// Names reach terminals and labels: control characters (C0, DEL, C1) and
// bidirectional controls are made printable, in names, regions and countries.
TEST_F(DamagedAtlas, ControlCharactersInNamesAreMadePrintable) {
  Sql(std::string("UPDATE place SET name = 'Madrid' || char(27) || '[2J' || char(10) || char(133) || "
                  "char(8238) || char(127) WHERE id = ") +
      kMadrid +
      "; UPDATE region SET name = 'Comunidad' || char(27) || ']0;owned' || char(7) WHERE country = 'ES' AND "
      "name = 'Madrid'; UPDATE country SET name = 'Spa' || char(155) || 'in' || char(8294) WHERE code = "
      "'ES'");
  Atlas atlas(Path(), Trusting());
  const auto found = atlas.Search("Madrid, ES", 1);
  ASSERT_EQ(found.size(), 1u) << atlas.Problem();
  EXPECT_EQ(found[0].name, "Madrid?[2J ???");
  EXPECT_EQ(found[0].region, "Comunidad?]0;owned?");
  EXPECT_EQ(found[0].country, "Spa?in?");
}

// A schema that is not exactly the atlas's: views, triggers, a virtual
// table in place of the names, a generated column, an index more; and what
// is not a regular file: refused at once, never waited on.
TEST_F(DamagedAtlas, AnySchemaButTheAtlasOwnIsRefused) {
  const std::string damages[] = {
      "CREATE VIEW loop AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT i FROM n",
      "CREATE TRIGGER t AFTER INSERT ON meta BEGIN SELECT 1; END",
      "ALTER TABLE zone RENAME TO zone_table; CREATE VIEW zone AS SELECT * FROM zone_table",
      "DROP TABLE name_key; CREATE VIRTUAL TABLE name_key USING fts4(key, place, rank, area, shown)",
      "ALTER TABLE place ADD COLUMN big TEXT GENERATED ALWAYS AS (printf('%.*c', 100000000, 'x')) VIRTUAL",
      "CREATE INDEX extra ON name_key(shown)",
      "DROP INDEX place_latitude",
  };
  for (const std::string& damage : damages) {
    SCOPED_TRACE(damage);
    Fresh();
    Sql(damage);
    for (const bool trusted : {false, true}) {
      Atlas atlas(Path(), trusted ? Trusting() : nullptr);
      EXPECT_TRUE(atlas.Search("Madrid", 5).empty());
      EXPECT_EQ(atlas.Problem(), Refused("is damaged or of another version"));
    }
  }
  const std::string fifo = (folder_ / "fifo.sqlite").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  Atlas atlas(fifo);
  EXPECT_TRUE(atlas.Search("Madrid", 5).empty());
  EXPECT_EQ(atlas.Problem(), "The place atlas " + fifo + " is not a regular file");
}

// The checksum is verified at a file's first use; the log spares the next
// uses of the same file, and a file changed since is verified again.
TEST_F(DamagedAtlas, TheChecksumIsVerifiedOnceAFileAndAgainWhenItChanges) {
  LogState log;
  {
    Atlas first(Path(), std::make_unique<TestLog>(log));
    EXPECT_TRUE(FindsMadrid(first)) << first.Problem();
  }
  ASSERT_EQ(log.files.size(), 1u);
  struct stat status {};
  ASSERT_EQ(::stat(Path().c_str(), &status), 0);
  EXPECT_EQ(log.files[0].inode, status.st_ino);
  EXPECT_EQ(log.files[0].size, status.st_size);
  {
    Atlas again(Path(), std::make_unique<TestLog>(log));
    EXPECT_TRUE(FindsMadrid(again));
  }
  EXPECT_EQ(log.added, 1);
  Sql("UPDATE zone SET name = 'Europe/Paris' WHERE name = 'Europe/Madrid'");
  Atlas changed(Path(), std::make_unique<TestLog>(log));
  EXPECT_FALSE(changed.Available());
  EXPECT_EQ(changed.Problem(), Refused("is damaged: its content does not match its checksum"));
  EXPECT_EQ(log.added, 1);
  // Asked to, the atlas reads the file whole whatever the log says.
  Atlas asked(Path(), Trusting());
  EXPECT_TRUE(asked.Available());
  EXPECT_FALSE(asked.CheckContent());
  EXPECT_EQ(asked.Problem(), Refused("is damaged: its content does not match its checksum"));
}

TEST(AtlasCheckFile, KeepsTheLatestFilesAndToleratesDamage) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("orvane-atlas-log-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  const std::string path = (folder / "orvane/checked-atlases").string();
  const auto file = [](unsigned long long inode) { return AtlasFileIdentity{1, inode, 2, 3, 4}; };
  AtlasCheckFile log(path);
  EXPECT_FALSE(log.Contains(file(1)));  // no file, no folder yet
  log.Add(file(1));
  EXPECT_TRUE(log.Contains(file(1)));
  EXPECT_FALSE(log.Contains(AtlasFileIdentity{1, 1, 2, 3, 5}));  // changed since
  EXPECT_TRUE(AtlasCheckFile(path).Contains(file(1)));           // read from the file
  for (unsigned long long inode = 2; inode <= AtlasCheckFile::kCheckedAtlasesKept + 1; ++inode)
    log.Add(file(inode));
  EXPECT_FALSE(log.Contains(file(1)));  // the oldest gave way
  EXPECT_TRUE(log.Contains(file(2)));
  EXPECT_TRUE(log.Contains(file(AtlasCheckFile::kCheckedAtlasesKept + 1)));
  std::ofstream(path, std::ios::trunc) << "not numbers\n";
  EXPECT_FALSE(log.Contains(file(2)));
  log.Add(file(7));
  EXPECT_TRUE(log.Contains(file(7)));
  // A log that cannot be written is left as it is.
  AtlasCheckFile unwritable((folder / "orvane/checked-atlases/under-a-file").string());
  unwritable.Add(file(8));
  EXPECT_FALSE(unwritable.Contains(file(8)));
  std::filesystem::remove_all(folder);

  EXPECT_EQ(AtlasCheckFilePath("/cache", "/home/ana"), "/cache/orvane/checked-atlases");
  EXPECT_EQ(AtlasCheckFilePath("relative", "/home/ana"), "/home/ana/.cache/orvane/checked-atlases");
  EXPECT_EQ(AtlasCheckFilePath(nullptr, "/home/ana"), "/home/ana/.cache/orvane/checked-atlases");
  EXPECT_EQ(AtlasCheckFilePath(nullptr, nullptr), "");
  EXPECT_EQ(AtlasCheckFilePath("", ""), "");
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
