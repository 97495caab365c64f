#include "atlas/atlas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <type_traits>
#include <unordered_map>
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
#include "chart/printable_text.h"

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

// The longest value SQLite may hand over, in bytes: far above the longest
// text (kLongestAtlasText characters of up to four bytes each) and the
// search's own list of areas, so that a damaged cell of any size costs no
// more than this before the atlas is refused.
constexpr int kLongestValueBytes = 256 * 1024;

std::size_t Characters(std::string_view utf8) {
  std::size_t count = 0;
  for (const char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

bool FitsAtlasText(std::string_view text) {
  return text.size() <= kLongestAtlasText || Characters(text) <= kLongestAtlasText;
}

// A text cell as it stands, for keys and codes that are compared, never
// shown; nothing when it is longer than any text of a sound atlas.
std::optional<std::string> ColumnText(sqlite3_stmt* statement, int column) {
  const unsigned char* text = Sql().column_text(statement, column);
  if (text == nullptr) return std::string();
  std::string value(reinterpret_cast<const char*>(text),
                    static_cast<std::size_t>(Sql().column_bytes(statement, column)));
  if (!FitsAtlasText(value)) return std::nullopt;
  return value;
}

// A text cell that may be shown or printed: made printable.
std::optional<std::string> ShownText(sqlite3_stmt* statement, int column) {
  auto text = ColumnText(statement, column);
  if (text && !IsPrintableText(*text)) *text = PrintableText(*text);
  return text;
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
    auto name = ShownText(statement, 0);
    auto countryCode = ShownText(statement, 1);
    const auto regionCode = ColumnText(statement, 2);
    if (!name || !countryCode || !regionCode || name->empty()) return std::nullopt;
    place.name = std::move(*name);
    place.countryCode = std::move(*countryCode);
    if (const auto country = countries.find(place.countryCode); country != countries.end()) {
      place.country = country->second.name;
    }
    if (const auto region = regions.find(place.countryCode + '.' + *regionCode); region != regions.end()) {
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

Atlas::Atlas(std::string databasePath, std::unique_ptr<AtlasCheckLog> checked)
    : path_(std::move(databasePath)), checked_(std::move(checked)) {}

Atlas::~Atlas() = default;

bool Atlas::Available() {
  if (!tried_) {
    tried_ = true;
    if (!Open()) db_.reset();
  }
  return db_ != nullptr;
}

bool Atlas::CheckContent() {
  if (!Available()) return false;
  if (std::string problem = Verify(*db_); !problem.empty()) {
    Fail(std::move(problem));
    return false;
  }
  return true;
}

std::string_view Atlas::Problem() const { return problem_; }

void Atlas::Fail(std::string reason) {
  problem_ = "The place atlas " + path_ + " " + std::move(reason);
  db_.reset();
}

namespace {

AtlasFileIdentity IdentityOf(const struct stat& status) {
  constexpr long long kNanoseconds = 1'000'000'000;
  return {static_cast<unsigned long long>(status.st_dev), static_cast<unsigned long long>(status.st_ino),
          static_cast<long long>(status.st_size),
          static_cast<long long>(status.st_mtim.tv_sec) * kNanoseconds + status.st_mtim.tv_nsec,
          static_cast<long long>(status.st_ctim.tv_sec) * kNanoseconds + status.st_ctim.tv_nsec};
}

// sqlite_master is exactly kAtlasSchema: no virtual table, view, trigger,
// generated column or other index, any of which could make reading a table
// do anything, or find nothing.
bool SchemaIsExact(sqlite3* handle) {
  Statement schema;
  if (Sql().prepare_v3(handle, "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY name", -1, 0,
                       &schema.handle, nullptr) != SQLITE_OK) {
    return false;
  }
  std::array<AtlasSchemaEntry, kAtlasSchema.size()> expected = kAtlasSchema;
  std::sort(expected.begin(), expected.end(),
            [](const AtlasSchemaEntry& a, const AtlasSchemaEntry& b) { return a.name < b.name; });
  for (const AtlasSchemaEntry& entry : expected) {
    if (Sql().step(schema.handle) != SQLITE_ROW) return false;
    const auto text = [&](int column) { return ColumnText(schema.handle, column); };
    const bool noSql = Sql().column_type(schema.handle, 3) == SQLITE_NULL;
    if (text(0) != entry.type || text(1) != entry.name || text(2) != entry.table ||
        (entry.sql.empty() ? !noSql : text(3) != entry.sql)) {
      return false;
    }
  }
  return Sql().step(schema.handle) == SQLITE_DONE;
}

// A 64-bit digest of a stream of words: each word is mixed in by an xor and
// a multiplication by an odd constant, both one-to-one, so that a change to
// any one word always changes the digest.
class Digest {
 public:
  void Word(std::uint64_t word) { hash_ = (hash_ ^ word) * 0x100000001B3ULL; }
  // The bytes eight at a time, the last word filled with zeros; the length
  // goes first, so that the filling is never taken for bytes.
  void Bytes(const void* data, std::size_t size) {
    Word(size);
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t at = 0; at < size; at += 8) {
      std::uint64_t word = 0;
      for (std::size_t k = 0; k < 8 && at + k < size; ++k) word |= std::uint64_t{bytes[at + k]} << (8 * k);
      Word(word);
    }
  }
  std::string Hex() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex(16, '0');
    for (int i = 0; i < 16; ++i) hex[static_cast<std::size_t>(15 - i)] = kDigits[(hash_ >> (4 * i)) & 0xF];
    return hex;
  }

 private:
  std::uint64_t hash_ = 0xCBF29CE484222325ULL;
};

// Every row of every table in key order, and the places in the order of
// their coordinates' index, as the checksum covers them.
constexpr std::array<const char*, 9> kDigestQueries = {
    "SELECT key, value FROM meta WHERE key <> 'checksum' ORDER BY key",
    "SELECT code, name, aliases FROM country ORDER BY code",
    "SELECT country, code, name FROM region ORDER BY country, code",
    "SELECT id, name FROM zone ORDER BY id",
    "SELECT id, country, region FROM area ORDER BY id",
    "SELECT id, name, country, region, latitude, longitude, population, zone FROM place ORDER BY id",
    "SELECT key, place, rank, area, shown FROM name_key ORDER BY key, place",
    "SELECT prefix, ord, place, shown FROM top_prefix ORDER BY prefix, ord",
    "SELECT latitude, longitude, id FROM place INDEXED BY place_latitude ORDER BY latitude, longitude, id",
};

// The checksum of the content, or why there is none.
struct ComputedChecksum {
  std::optional<std::string> checksum;
  std::string problem;  // "is damaged: ..." when there is no checksum
};

ComputedChecksum ContentChecksum(sqlite3* handle) {
  const auto unreadable = [] {
    return ComputedChecksum{std::nullopt, "is damaged: it cannot be read in full"};
  };
  const SqliteLibrary& sql = Sql();
  Digest digest;
  for (const char* query : kDigestQueries) {
    Statement statement;
    if (sql.prepare_v3(handle, query, -1, 0, &statement.handle, nullptr) != SQLITE_OK) return unreadable();
    digest.Bytes(query, std::char_traits<char>::length(query));
    const int columns = sql.column_count(statement.handle);
    int step = SQLITE_ROW;
    while ((step = sql.step(statement.handle)) == SQLITE_ROW) {
      for (int column = 0; column < columns; ++column) {
        const int type = sql.column_type(statement.handle, column);
        digest.Word(static_cast<std::uint64_t>(type));
        if (type == SQLITE_INTEGER) {
          digest.Word(static_cast<std::uint64_t>(sql.column_int64(statement.handle, column)));
        } else if (type == SQLITE_FLOAT) {
          const double value = sql.column_double(statement.handle, column);
          std::uint64_t bits = 0;
          std::memcpy(&bits, &value, sizeof bits);
          digest.Word(bits);
        } else if (type == SQLITE_TEXT || type == SQLITE_BLOB) {
          const unsigned char* text = sql.column_text(statement.handle, column);
          const auto size = static_cast<std::size_t>(sql.column_bytes(statement.handle, column));
          const std::string_view value(reinterpret_cast<const char*>(text), text == nullptr ? 0 : size);
          if (!FitsAtlasText(value)) {
            return {std::nullopt, "is damaged: a text in it is longer than " +
                                      std::to_string(kLongestAtlasText) + " characters"};
          }
          digest.Bytes(value.data(), value.size());
        }
      }
    }
    if (step == SQLITE_TOOBIG) {
      return {std::nullopt,
              "is damaged: a value in it is longer than " + std::to_string(kLongestValueBytes) + " bytes"};
    }
    if (step != SQLITE_DONE) return unreadable();
  }
  return {digest.Hex(), {}};
}

// Opened read-only, limited as every atlas connection is: no waiting, no
// temporary files, no value longer than kLongestValueBytes.
bool OpenLimited(const std::string& path, sqlite3** handle) {
  if (Sql().open_v2(path.c_str(), handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    return false;
  }
  Sql().limit(*handle, SQLITE_LIMIT_LENGTH, kLongestValueBytes);
  Sql().busy_timeout(*handle, 0);
  Statement memoryOnly;
  return Sql().prepare_v3(*handle, "PRAGMA temp_store = MEMORY", -1, 0, &memoryOnly.handle, nullptr) ==
             SQLITE_OK &&
         Sql().step(memoryOnly.handle) == SQLITE_DONE;
}

}  // namespace

std::string Atlas::Verify(Database& db) {
  Statement stored;
  // The whole content is read here: a budget far above a sound atlas's
  // needs, still bounded for a file made to loop.
  db.stepChecks = -kStepChecksPerStatement * 20;
  std::optional<std::string> checksum;
  if (db.Prepare(stored, "SELECT value FROM meta WHERE key = 'checksum'") &&
      Sql().step(stored.handle) == SQLITE_ROW) {
    checksum = ColumnText(stored.handle, 0);
  }
  if (!checksum) return "is damaged: it carries no checksum";
  const ComputedChecksum computed = ContentChecksum(db.handle);
  db.NewBudget();
  if (!computed.checksum) return computed.problem;
  if (computed.checksum != checksum) return "is damaged: its content does not match its checksum";
  return {};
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
  const bool opened = OpenLimited(path_, &db->handle);
  struct stat after {};
  if (!opened) {
    Fail("cannot be opened");
    return false;
  }
  if (::stat(path_.c_str(), &after) != 0 || after.st_dev != before.st_dev || after.st_ino != before.st_ino) {
    Fail("changed while it was being opened");
    return false;
  }
  identity_ = IdentityOf(after);
  // One read transaction for the connection's life: everything it reads,
  // from the schema's check and the checksum on, is the same snapshot of the
  // file, and no statement takes and drops the file's lock again.
  Statement begin;
  if (!db->Prepare(begin, "BEGIN") || Sql().step(begin.handle) != SQLITE_DONE) {
    Fail("cannot be opened");
    return false;
  }
  // A damaged file must fail, not wait.
  Sql().progress_handler(
      db->handle, kStepsPerCheck,
      [](void* budget) { return ++*static_cast<int*>(budget) > kStepChecksPerStatement ? 1 : 0; },
      &db->stepChecks);
  if (!SchemaIsExact(db->handle)) {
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
  // A file not known to be sound is read whole once, against its checksum.
  if (checked_ == nullptr || !checked_->Contains(identity_)) {
    if (std::string problem = Verify(*db); !problem.empty()) {
      Fail(std::move(problem));
      return false;
    }
    if (checked_ != nullptr) checked_->Add(identity_);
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
    auto code = ColumnText(countries.handle, 0);
    auto name = ShownText(countries.handle, 1);
    const auto aliases = ColumnText(countries.handle, 2);
    if (!code || !name || !aliases) {
      step = SQLITE_TOOBIG;
      break;
    }
    Database::Country country{std::move(*name), {}};
    country.foldedNames.push_back(FoldForSearch(country.name));
    for (std::size_t start = 0; start < aliases->size();) {
      const std::size_t bar = std::min(aliases->find('|', start), aliases->size());
      if (bar > start)
        country.foldedNames.push_back(FoldForSearch(std::string_view(*aliases).substr(start, bar - start)));
      start = bar + 1;
    }
    db->countries.emplace(std::move(*code), std::move(country));
  }
  if (step == SQLITE_DONE) {
    db->NewBudget();
    while ((step = Sql().step(regions.handle)) == SQLITE_ROW) {
      const auto country = ColumnText(regions.handle, 0);
      const auto code = ColumnText(regions.handle, 1);
      auto name = ShownText(regions.handle, 2);
      if (!country || !code || !name) {
        step = SQLITE_TOOBIG;
        break;
      }
      std::string folded = FoldForSearch(*name);
      db->regions.emplace(*country + '.' + *code, Database::Region{std::move(*name), std::move(folded)});
    }
  }
  if (step == SQLITE_DONE) {
    db->NewBudget();
    while ((step = Sql().step(zones.handle)) == SQLITE_ROW) {
      auto zone = ShownText(zones.handle, 0);
      if (Sql().column_type(zones.handle, 0) != SQLITE_TEXT || !zone) {
        step = SQLITE_CORRUPT;
        break;
      }
      db->zones.push_back(std::move(*zone));
    }
  }
  if (step == SQLITE_DONE) {
    db->NewBudget();
    while ((step = Sql().step(areas.handle)) == SQLITE_ROW) {
      // Numbered from 0 without gaps, as the file is written.
      const auto countryCode = ColumnText(areas.handle, 1);
      const auto regionCode = ColumnText(areas.handle, 2);
      if (Sql().column_type(areas.handle, 0) != SQLITE_INTEGER ||
          Sql().column_int64(areas.handle, 0) != static_cast<sqlite3_int64>(db->areas.size()) ||
          !countryCode || !regionCode) {
        step = SQLITE_CORRUPT;
        break;
      }
      Database::Area area{FoldForSearch(*countryCode), FoldForSearch(*regionCode)};
      if (const auto country = db->countries.find(*countryCode); country != db->countries.end()) {
        area.country = &country->second;
      }
      std::string regionKey = *countryCode;
      regionKey += '.';
      regionKey += *regionCode;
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

  // Every name that begins so, with its score; narrowed, only the names of
  // places in the areas listed in ?3, a JSON array. Search keeps each
  // place's best.
  const std::string scan = "SELECT place, rank + CASE WHEN key = ?1 THEN " + std::to_string(kFullNameBonus) +
                           " ELSE 0 END, shown FROM name_key WHERE key >= ?1 AND key < ?2";
  const std::string narrowedScan = scan + " AND area IN (SELECT value FROM json_each(?3))";
  if (!db->Prepare(db->placeById,
                   "SELECT name, country, region, latitude, longitude, population, zone "
                   "FROM place WHERE id = ?1") ||
      !db->Prepare(db->scan, scan.c_str()) || !db->Prepare(db->narrowedScan, narrowedScan.c_str()) ||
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
  // best places for each prefix, one letter up to the most a search lists;
  // everything else from the names themselves.
  const bool fromTable = parts.size() == 1 && ((name.size() <= kTopPrefixBytes && limit <= kTopPerPrefix) ||
                                               (name.size() == 1 && limit <= kTopPerLetter));
  Statement& chosen = fromTable ? db_->topPrefix : parts.size() > 1 ? db_->narrowedScan : db_->scan;
  sqlite3_stmt* statement = chosen.handle;
  Sql().reset(statement);
  Sql().bind_text(statement, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
  if (!fromTable) {
    // Every key that begins with `name` sorts below `name` + 0xFF: UTF-8 has
    // no such byte.
    const std::string end = name + '\xFF';
    Sql().bind_text(statement, 2, end.data(), static_cast<int>(end.size()), SQLITE_TRANSIENT);
  }
  // A list longer than SQLite takes comes only from an atlas of far more
  // areas than the world has.
  if (!areaList.empty() && Sql().bind_text(statement, 3, areaList.data(), static_cast<int>(areaList.size()),
                                           SQLITE_TRANSIENT) != SQLITE_OK) {
    Fail("is damaged");
    return {};
  }

  // The places found, best first, each with the name it was found by.
  struct Candidate {
    double score = 0;
    sqlite3_int64 place = 0;
    std::string shown;
  };
  std::vector<Candidate> ranked;
  bool readable = true;
  int step = SQLITE_ROW;
  db_->NewBudget();
  if (fromTable) {
    while (ranked.size() < limit && (step = Sql().step(statement)) == SQLITE_ROW) {
      auto shown = ShownText(statement, 1);
      readable = readable && shown.has_value();
      if (!readable) break;
      ranked.push_back({0, Sql().column_int64(statement, 0), std::move(*shown)});
    }
  } else {
    // Each place once, with its best name's score and the first name, in
    // the keys' order, that gives it.
    std::unordered_map<sqlite3_int64, std::size_t> index;
    while ((step = Sql().step(statement)) == SQLITE_ROW) {
      const sqlite3_int64 place = Sql().column_int64(statement, 0);
      const double score = Sql().column_double(statement, 1);
      const auto [at, added] = index.try_emplace(place, ranked.size());
      if (!added && !(score > ranked[at->second].score)) continue;
      auto shown = ShownText(statement, 2);
      readable = readable && shown.has_value();
      if (!readable) break;
      if (added) {
        ranked.push_back({score, place, std::move(*shown)});
      } else {
        ranked[at->second].score = score;
        ranked[at->second].shown = std::move(*shown);
      }
    }
    const auto better = [](const Candidate& a, const Candidate& b) {
      return a.score != b.score ? a.score > b.score : a.place < b.place;
    };
    const auto kept = static_cast<std::ptrdiff_t>(std::min(limit, ranked.size()));
    std::partial_sort(ranked.begin(), ranked.begin() + kept, ranked.end(), better);
    ranked.resize(static_cast<std::size_t>(kept));
  }
  Sql().reset(statement);
  if (!readable || (step != SQLITE_ROW && step != SQLITE_DONE)) {
    Fail("is damaged");
    return {};
  }
  for (Candidate& candidate : ranked) {
    auto place = db_->PlaceById(candidate.place);
    if (!place) {
      Fail("is damaged");
      return {};
    }
    place->matchedName = std::move(candidate.shown);
    found.push_back(std::move(*place));
  }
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

std::optional<std::string> ComputeAtlasChecksum(const std::string& path) {
  if (!Sql().loaded) return std::nullopt;
  sqlite3* handle = nullptr;
  std::optional<std::string> checksum;
  if (OpenLimited(path, &handle)) checksum = ContentChecksum(handle).checksum;
  Sql().close(handle);
  return checksum;
}

bool AtlasCheckFile::Contains(const AtlasFileIdentity& file) const {
  const std::vector<AtlasFileIdentity> known = Read();
  return std::find(known.begin(), known.end(), file) != known.end();
}

std::vector<AtlasFileIdentity> AtlasCheckFile::Read() const {
  std::vector<AtlasFileIdentity> known;
  std::ifstream in(path_);
  AtlasFileIdentity file;
  while (known.size() < kCheckedAtlasesKept && in >> file.device >> file.inode >> file.size >>
                                                   file.modifiedNanoseconds >> file.changedNanoseconds) {
    known.push_back(file);
  }
  return known;
}

void AtlasCheckFile::Add(const AtlasFileIdentity& file) {
  std::vector<AtlasFileIdentity> known = Read();
  known.erase(std::remove(known.begin(), known.end(), file), known.end());
  known.insert(known.begin(), file);
  if (known.size() > kCheckedAtlasesKept) known.resize(kCheckedAtlasesKept);
  std::error_code error;
  const std::filesystem::path target(path_);
  std::filesystem::create_directories(target.parent_path(), error);
  // Written beside the log and renamed over it, so that a reader sees the
  // old list or the new one.
  const std::string partial = path_ + "." + std::to_string(::getpid());
  {
    std::ofstream out(partial, std::ios::trunc);
    for (const AtlasFileIdentity& entry : known) {
      out << entry.device << ' ' << entry.inode << ' ' << entry.size << ' ' << entry.modifiedNanoseconds
          << ' ' << entry.changedNanoseconds << '\n';
    }
    if (!out.flush()) {
      std::filesystem::remove(partial, error);
      return;
    }
  }
  std::filesystem::rename(partial, target, error);
  if (error) std::filesystem::remove(partial, error);
}

std::string AtlasCheckFilePath(const char* cacheHome, const char* home) {
  constexpr std::string_view kLog = "orvane/checked-atlases";
  if (cacheHome != nullptr && cacheHome[0] == '/') return (std::filesystem::path(cacheHome) / kLog).string();
  if (home != nullptr && home[0] == '/') return (std::filesystem::path(home) / ".cache" / kLog).string();
  return {};
}

std::unique_ptr<AtlasCheckLog> UserAtlasCheckLog() {
  const std::string path = AtlasCheckFilePath(std::getenv("XDG_CACHE_HOME"), std::getenv("HOME"));
  if (path.empty()) return nullptr;
  return std::make_unique<AtlasCheckFile>(path);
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
