#include "atlas/atlas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <type_traits>
#include <utility>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "atlas/atlas_format.h"
#include "atlas/atlas_path.h"
#include "atlas/fold.h"
#include "atlas/sqlite_library.h"
#include "chart/angles.h"

namespace orvane {
namespace {

constexpr double kDegreesToRadians = dblRadPerDeg;

// Loaded on the first call; every other call only reads it.
const SqliteLibrary& Sql() {
  static const SqliteLibrary library = LoadSqlite();
  return library;
}

// The virtual machine's steps one statement may take before it is stopped,
// counted in units of kStepsPerCheck: far more than any search of a sound
// atlas needs, and a few milliseconds of work, so a schema made to loop (a
// recursive view, say) cannot hold a search for long.
constexpr int kStepsPerCheck = 1000;
constexpr int kStepChecksPerStatement = 20'000;

// Text fit for a terminal or a label: control characters become spaces.
std::string Printable(std::string text) {
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') c = ' ';
  }
  return text;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const unsigned char* text = Sql().column_text(statement, column);
  return text == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(text));
}

struct Statement {
  sqlite3_stmt* handle = nullptr;
  Statement() = default;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() {
    if (handle != nullptr) Sql().finalize(handle);
  }
};

// Splits at commas; each part folded, empty parts dropped after the first.
std::vector<std::string> QueryParts(std::string_view query) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = query.find(',', start);
    const std::string part =
        FoldForSearch(query.substr(start, comma == std::string_view::npos ? query.npos : comma - start));
    if (parts.empty() || !part.empty()) parts.push_back(part);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return parts;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// A region or country named by its code, its name or, from three letters,
// the start of its name.
bool NameMatches(std::string_view folded, std::string_view part) {
  return folded == part || (part.size() >= 3 && StartsWith(folded, part));
}

// Great-circle distance on the unit sphere, radians.
double Distance(double lat1, double lon1, double lat2, double lon2) {
  const double p1 = lat1 * kDegreesToRadians;
  const double p2 = lat2 * kDegreesToRadians;
  const double dp = p2 - p1;
  const double dl = (lon2 - lon1) * kDegreesToRadians;
  const double a =
      std::sin(dp / 2) * std::sin(dp / 2) + std::cos(p1) * std::cos(p2) * std::sin(dl / 2) * std::sin(dl / 2);
  return 2 * std::asin(std::sqrt(std::min(1.0, a)));
}

}  // namespace

struct Atlas::Database {
  struct Country {
    std::string name;
    std::vector<std::string> foldedNames;  // name and aliases
  };
  // cppcheck does not see members read through a map's iterator.
  struct Region {
    std::string name;        // cppcheck-suppress unusedStructMember
    std::string foldedName;  // cppcheck-suppress unusedStructMember
  };
  // A country and region that holds places, as the names' keys refer to it.
  // Its codes folded, and its country's and region's names, are found once
  // when the atlas opens.
  struct Area {
    std::string foldedCountryCode;
    std::string foldedRegionCode;
    const Country* country = nullptr;  // null when the atlas has no such country
    const Region* region = nullptr;    // or region
  };

  sqlite3* handle = nullptr;
  int stepChecks = 0;  // of the statement now running; see kStepChecksPerStatement
  std::map<std::string, Country, std::less<>> countries;
  std::map<std::string, Region, std::less<>> regions;  // "CC.code"
  std::vector<std::string> zones;
  std::vector<Area> areas;  // by id
  Statement placeById;
  Statement scan;
  Statement narrowedScan;
  Statement topPrefix;
  Statement band;

  ~Database() {
    // Statements first: the connection closes only once they are finalised.
    // A Database exists only once the library has loaded, so its functions
    // are set (the analyser cannot follow that).
    for (Statement* statement : {&placeById, &scan, &narrowedScan, &topPrefix, &band}) {
      if (statement->handle != nullptr)
        Sql().finalize(statement->handle);  // NOLINT(clang-analyzer-core.CallAndMessage)
      statement->handle = nullptr;
    }
    if (handle != nullptr) Sql().close(handle);  // NOLINT(clang-analyzer-core.CallAndMessage)
  }

  bool Prepare(Statement& statement, const char* sql) {
    return Sql().prepare_v3(handle, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement.handle, nullptr) ==
           SQLITE_OK;
  }

  // A new statement's budget of steps starts.
  void NewBudget() { stepChecks = 0; }

  // Fills a place from a statement whose columns 0 to 6 are name, country,
  // region, latitude, longitude, population and zone; nothing when a value
  // has the wrong type or lies out of range: a damaged row is never used.
  std::optional<AtlasPlace> ReadRow(sqlite3_stmt* statement) const {
    const auto type = [statement](int column) { return Sql().column_type(statement, column); };
    const auto number = [&type](int column) {
      return type(column) == SQLITE_FLOAT || type(column) == SQLITE_INTEGER;
    };
    if (type(0) != SQLITE_TEXT || type(1) != SQLITE_TEXT || type(2) != SQLITE_TEXT || !number(3) ||
        !number(4) || type(5) != SQLITE_INTEGER || type(6) != SQLITE_INTEGER) {
      return std::nullopt;
    }
    AtlasPlace place;
    place.latitude = Sql().column_double(statement, 3);
    place.longitude = Sql().column_double(statement, 4);
    place.population = Sql().column_int64(statement, 5);
    const sqlite3_int64 zone = Sql().column_int64(statement, 6);
    if (!(std::fabs(place.latitude) <= 90) || !(std::fabs(place.longitude) <= 180) || place.population < 0 ||
        zone < 0 || static_cast<std::uint64_t>(zone) >= zones.size()) {
      return std::nullopt;
    }
    place.zoneId = zones[static_cast<std::size_t>(zone)];
    place.name = Printable(ColumnText(statement, 0));
    place.countryCode = Printable(ColumnText(statement, 1));
    const std::string regionCode = ColumnText(statement, 2);
    if (place.name.empty()) return std::nullopt;
    if (const auto country = countries.find(place.countryCode); country != countries.end()) {
      place.country = country->second.name;
    }
    if (const auto region = regions.find(place.countryCode + '.' + regionCode); region != regions.end()) {
      place.region = region->second.name;
    }
    return place;
  }

  // The area passes every part after the first.
  bool Matches(const Area& area, const std::vector<std::string>& filters) const {
    for (std::size_t i = 1; i < filters.size(); ++i) {
      const std::string& part = filters[i];
      bool matched = area.foldedCountryCode == part || area.foldedRegionCode == part;
      if (!matched && area.country != nullptr) {
        matched = std::any_of(area.country->foldedNames.begin(), area.country->foldedNames.end(),
                              [&](const std::string& name) { return NameMatches(name, part); });
      }
      if (!matched && area.region != nullptr) matched = NameMatches(area.region->foldedName, part);
      if (!matched) return false;
    }
    return true;
  }

  std::optional<AtlasPlace> PlaceById(sqlite3_int64 id) {
    sqlite3_stmt* statement = placeById.handle;
    Sql().reset(statement);
    Sql().bind_int64(statement, 1, id);
    NewBudget();
    if (Sql().step(statement) != SQLITE_ROW) return std::nullopt;
    return ReadRow(statement);
  }
};

Atlas::Atlas(std::string databasePath) : path_(std::move(databasePath)) {}

Atlas::~Atlas() = default;

bool Atlas::Available() {
  if (!tried_) {
    tried_ = true;
    if (!Open()) db_.reset();
  }
  return db_ != nullptr;
}

std::string_view Atlas::Problem() const { return problem_; }

void Atlas::Fail(std::string reason) {
  problem_ = "The place atlas " + path_ + " " + std::move(reason);
  db_.reset();
}

bool Atlas::Open() {
  if (path_.empty()) {
    problem_ = "No place atlas is configured";
    return false;
  }
  if (!Sql().loaded) {
    problem_ =
        "The place atlas " + path_ + " cannot be read: the SQLite library " + kSqliteLibrary + " is missing";
    return false;
  }
  // Only a regular file: a FIFO or a device at the path would make the
  // open wait, or read without end. Looked at without waiting, and again
  // once opened, so that what SQLite opened is the file that was checked.
  struct stat before {};
  {
    const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    const bool regular = fd >= 0 && ::fstat(fd, &before) == 0 && S_ISREG(before.st_mode);
    if (fd >= 0) ::close(fd);
    if (!regular) {
      Fail(fd < 0 ? "cannot be opened" : "is not a regular file");
      return false;
    }
  }
  auto db = std::make_unique<Database>();
  const int opened =
      Sql().open_v2(path_.c_str(), &db->handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  struct stat after {};
  if (opened != SQLITE_OK) {
    Fail("cannot be opened");
    return false;
  }
  if (::stat(path_.c_str(), &after) != 0 || after.st_dev != before.st_dev || after.st_ino != before.st_ino) {
    Fail("changed while it was being opened");
    return false;
  }
  // A damaged file must fail, not wait.
  Sql().busy_timeout(db->handle, 0);
  Sql().progress_handler(
      db->handle, kStepsPerCheck,
      [](void* budget) { return ++*static_cast<int*>(budget) > kStepChecksPerStatement ? 1 : 0; },
      &db->stepChecks);
  // Whatever a query sorts or groups stays in memory, never in a growing
  // temporary file.
  Statement memoryOnly;
  if (!db->Prepare(memoryOnly, "PRAGMA temp_store = MEMORY") ||
      Sql().step(memoryOnly.handle) != SQLITE_DONE) {
    Fail("is damaged");
    return false;
  }
  // The expected tables, as tables; no views or triggers, which could make
  // reading a table do anything.
  Statement schema;
  if (!db->Prepare(schema,
                   "SELECT (SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN "
                   "('meta', 'country', 'region', 'zone', 'place', 'name_key', 'top_prefix')), "
                   "(SELECT count(*) FROM sqlite_master WHERE type IN ('view', 'trigger'))") ||
      Sql().step(schema.handle) != SQLITE_ROW || Sql().column_int64(schema.handle, 0) != 7 ||
      Sql().column_int64(schema.handle, 1) != 0) {
    Fail("is damaged or of another version");
    return false;
  }

  Statement format;
  db->NewBudget();
  if (!db->Prepare(format, "SELECT value FROM meta WHERE key = 'format'") ||
      Sql().step(format.handle) != SQLITE_ROW || ColumnText(format.handle, 0) != kAtlasFormat) {
    Fail("is damaged or of another version");
    return false;
  }

  Statement countries;
  Statement regions;
  Statement zones;
  Statement areas;
  if (!db->Prepare(countries, "SELECT code, name, aliases FROM country") ||
      !db->Prepare(regions, "SELECT country, code, name FROM region") ||
      !db->Prepare(zones, "SELECT name FROM zone ORDER BY id") ||
      !db->Prepare(areas, "SELECT id, country, region FROM area ORDER BY id")) {
    Fail("is damaged");
    return false;
  }
  int step = SQLITE_ROW;
  db->NewBudget();
  while ((step = Sql().step(countries.handle)) == SQLITE_ROW) {
    Database::Country country{ColumnText(countries.handle, 1), {}};
    country.foldedNames.push_back(FoldForSearch(country.name));
    const std::string aliases = ColumnText(countries.handle, 2);
    for (std::size_t start = 0; start < aliases.size();) {
      const std::size_t bar = std::min(aliases.find('|', start), aliases.size());
      if (bar > start)
        country.foldedNames.push_back(FoldForSearch(std::string_view(aliases).substr(start, bar - start)));
      start = bar + 1;
    }
    db->countries.emplace(ColumnText(countries.handle, 0), std::move(country));
  }
  if (step == SQLITE_DONE) {
    db->NewBudget();
    while ((step = Sql().step(regions.handle)) == SQLITE_ROW) {
      std::string name = ColumnText(regions.handle, 2);
      std::string folded = FoldForSearch(name);
      db->regions.emplace(ColumnText(regions.handle, 0) + '.' + ColumnText(regions.handle, 1),
                          Database::Region{std::move(name), std::move(folded)});
    }
  }
  if (step == SQLITE_DONE) {
    db->NewBudget();
    while ((step = Sql().step(zones.handle)) == SQLITE_ROW) {
      if (Sql().column_type(zones.handle, 0) != SQLITE_TEXT) {
        step = SQLITE_CORRUPT;
        break;
      }
      db->zones.push_back(ColumnText(zones.handle, 0));
    }
  }
  if (step == SQLITE_DONE) {
    db->NewBudget();
    while ((step = Sql().step(areas.handle)) == SQLITE_ROW) {
      // Numbered from 0 without gaps, as the file is written.
      if (Sql().column_type(areas.handle, 0) != SQLITE_INTEGER ||
          Sql().column_int64(areas.handle, 0) != static_cast<sqlite3_int64>(db->areas.size())) {
        step = SQLITE_CORRUPT;
        break;
      }
      const std::string countryCode = ColumnText(areas.handle, 1);
      const std::string regionCode = ColumnText(areas.handle, 2);
      Database::Area area{FoldForSearch(countryCode), FoldForSearch(regionCode)};
      if (const auto country = db->countries.find(countryCode); country != db->countries.end()) {
        area.country = &country->second;
      }
      std::string regionKey = countryCode;
      regionKey += '.';
      regionKey += regionCode;
      if (const auto region = db->regions.find(regionKey); region != db->regions.end()) {
        area.region = &region->second;
      }
      db->areas.push_back(std::move(area));
    }
  }
  if (step != SQLITE_DONE || db->countries.empty() || db->zones.empty()) {
    Fail("is damaged");
    return false;
  }

  // Each place once, with its best name's score and that name as written
  // (SQLite takes a bare column from the row that gave the MAX); narrowed,
  // only the names of places in the areas listed in ?3, a JSON array.
  const std::string scan = "SELECT place, MAX(rank + CASE WHEN key = ?1 THEN " +
                           std::to_string(kFullNameBonus) +
                           " ELSE 0 END) AS score, shown FROM name_key WHERE key >= ?1 AND key < ?2 ";
  const std::string order = " GROUP BY place ORDER BY score DESC, place";
  const std::string narrowedScan = scan + "AND area IN (SELECT value FROM json_each(?3))" + order;
  if (!db->Prepare(db->placeById,
                   "SELECT name, country, region, latitude, longitude, population, zone "
                   "FROM place WHERE id = ?1") ||
      !db->Prepare(db->scan, (scan + order).c_str()) ||
      !db->Prepare(db->narrowedScan, narrowedScan.c_str()) ||
      !db->Prepare(db->topPrefix, "SELECT place, shown FROM top_prefix WHERE prefix = ?1 ORDER BY ord") ||
      !db->Prepare(db->band,
                   "SELECT id, latitude, longitude FROM place "
                   "WHERE latitude BETWEEN ?1 AND ?2 AND longitude BETWEEN ?3 AND ?4")) {
    Fail("is damaged");
    return false;
  }
  problem_.clear();
  db_ = std::move(db);
  return true;
}

std::vector<AtlasPlace> Atlas::Search(std::string_view query, std::size_t limit) {
  std::vector<AtlasPlace> found;
  if (limit == 0 || !Available()) return found;
  const std::vector<std::string> parts = QueryParts(query);
  const std::string& name = parts.front();
  if (name.empty()) return found;

  // The parts after the name choose the areas (country and region) that may
  // hold the place; the query reads the names of those areas' places only,
  // so its work never exceeds that of the name alone.
  std::string areaList;
  if (parts.size() > 1) {
    const std::vector<Database::Area>& areas = db_->areas;  // NOLINT(clang-analyzer-core.NullDereference)
    for (std::size_t id = 0; id < areas.size(); ++id) {
      if (db_->Matches(areas[id], parts)) areaList += (areaList.empty() ? "[" : ",") + std::to_string(id);
    }
    if (areaList.empty()) return found;
    areaList += ']';
  }

  // Names of up to three letters without narrowing come from the table of the
  // best places for each prefix; everything else from the names themselves,
  // best first.
  const bool fromTable = parts.size() == 1 && name.size() <= kTopPrefixBytes && limit <= kTopPerPrefix;
  Statement& chosen = fromTable ? db_->topPrefix : parts.size() > 1 ? db_->narrowedScan : db_->scan;
  sqlite3_stmt* statement = chosen.handle;
  const int shownColumn = fromTable ? 1 : 2;
  Sql().reset(statement);
  Sql().bind_text(statement, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
  if (!fromTable) {
    // Every key that begins with `name` sorts below `name` + 0xFF: UTF-8 has
    // no such byte.
    const std::string end = name + '\xFF';
    Sql().bind_text(statement, 2, end.data(), static_cast<int>(end.size()), SQLITE_TRANSIENT);
  }
  if (!areaList.empty()) {
    Sql().bind_text(statement, 3, areaList.data(), static_cast<int>(areaList.size()), SQLITE_TRANSIENT);
  }
  int step = SQLITE_ROW;
  db_->NewBudget();
  while (found.size() < limit && (step = Sql().step(statement)) == SQLITE_ROW) {
    const int budget = db_->stepChecks;
    const sqlite3_int64 id = Sql().column_int64(statement, 0);
    std::string shown = Printable(ColumnText(statement, shownColumn));
    auto place = db_->PlaceById(id);
    db_->stepChecks = budget;  // the look-up had a budget of its own
    if (!place) {
      Fail("is damaged");
      return {};
    }
    place->matchedName = std::move(shown);
    found.push_back(std::move(*place));
  }
  if (step != SQLITE_ROW && step != SQLITE_DONE) {
    Fail("is damaged");
    return {};
  }
  Sql().reset(statement);
  return found;
}

std::optional<AtlasPlace> Atlas::Nearest(double latitude, double longitudeEast) {
  if (!Available() || !std::isfinite(latitude) || !std::isfinite(longitudeEast) || std::fabs(latitude) > 90) {
    return std::nullopt;
  }
  longitudeEast = std::remainder(longitudeEast, 360.0);
  // Looks within a widening cap around the point until the nearest place
  // found lies inside the cap: then no place outside it can be nearer. The
  // cap's box: its half-width in latitude, and in longitude the widest
  // longitude difference on it, asin(sin r / cos latitude).
  sqlite3_int64 bestId = 0;
  for (int widening = 0; widening <= 5; ++widening) {
    const double radius = std::ldexp(0.25, 2 * widening);  // 0.25, 1, 4, ... 256 degrees
    double lonHalfWidth = 360;
    if (std::fabs(latitude) + radius < 90) {
      lonHalfWidth = std::asin(std::min(1.0, std::sin(radius * kDegreesToRadians) /
                                                 std::cos(latitude * kDegreesToRadians))) /
                     kDegreesToRadians;
    }
    double west = longitudeEast - lonHalfWidth;
    double east = longitudeEast + lonHalfWidth;
    // A box across the 180th meridian is searched whole in longitude.
    if (west < -180 || east > 180) west = -180, east = 180;

    sqlite3_stmt* statement = db_->band.handle;
    Sql().reset(statement);
    db_->NewBudget();
    Sql().bind_double(statement, 1, latitude - radius);
    Sql().bind_double(statement, 2, latitude + radius);
    Sql().bind_double(statement, 3, west);
    Sql().bind_double(statement, 4, east);
    double bestDistance = 10;
    int step = SQLITE_ROW;
    while ((step = Sql().step(statement)) == SQLITE_ROW) {
      const double d = Distance(latitude, longitudeEast, Sql().column_double(statement, 1),
                                Sql().column_double(statement, 2));
      if (d < bestDistance) {
        bestDistance = d;
        bestId = Sql().column_int64(statement, 0);
      }
    }
    Sql().reset(statement);
    if (step != SQLITE_DONE) {
      Fail("is damaged");
      return std::nullopt;
    }
    if (bestId != 0 && (bestDistance <= radius * kDegreesToRadians || radius >= 180)) break;
  }
  if (bestId == 0) return std::nullopt;
  auto place = db_->PlaceById(bestId);
  if (!place) {
    Fail("is damaged");
    return std::nullopt;
  }
  return place;
}

std::string ChooseAtlasPath(const char* environmentPath, std::string_view programFolder) {
  if (environmentPath != nullptr && *environmentPath != '\0') return environmentPath;
  if (!programFolder.empty()) {
    const std::filesystem::path folder(programFolder);
    // libexec/orvane/ holds only the complete orvane-chart; any other folder
    // is taken for bin/.
    const bool inLibexec = folder.filename() == "orvane";
    std::error_code error;
    const std::filesystem::path beside =
        (folder / (inLibexec ? ORVANE_ATLAS_FROM_LIBEXEC : ORVANE_ATLAS_FROM_BIN)).lexically_normal();
    if (std::filesystem::is_regular_file(beside, error)) return beside.string();
  }
  return ORVANE_ATLAS_INSTALLED_PATH;
}

std::string DefaultAtlasPath() {
  return ChooseAtlasPath(std::getenv("ORVANE_ATLAS"), RunningProgramFolder());
}

std::string RunningProgramFolder() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || !self.is_absolute()) return {};
  return self.parent_path().string();
}

}  // namespace orvane
