// Writes the atlas file from the filtered GeoNames tables:
//   build_atlas places.tsv regions.tsv countries.tsv OUT.sqlite
// places.tsv: name, ASCII name, alternate names ("|"), latitude, longitude,
// country code, region code, population, time zone; regions.tsv: "CC.code",
// name; countries.tsv: code, name, aliases ("|"), "#" lines are comments.
// Run by the build; the output is replaced only when complete.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <sqlite3.h>

#include "atlas/atlas.h"
#include "atlas/atlas_format.h"
#include "atlas/fold.h"

namespace {

using orvane::FoldForSearch;

// Keeps every field, empty ones too: "a||b" gives "a", "", "b"; a trailing separator gives a last
// empty field; a text with no separator, even an empty one, gives one field.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    fields.push_back(text.substr(start, end == text.npos ? text.npos : end - start));
    if (end == text.npos) return fields;
    start = end + 1;
  }
}

// One line of places.tsv; otherNames holds the ASCII name first, then each alternate name, all as
// written.
struct Place {
  std::string name;
  std::vector<std::string> otherNames;
  double latitude = 0;
  double longitude = 0;
  std::string country;
  std::string region;
  long long population = 0;
  std::string zone;
};

// True only when the whole text is one number: "12x", an empty text and a leading space or '+' all
// fail, so a damaged line ends the build rather than giving a zero.
template <typename Number>
bool Parse(std::string_view text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// One SQLite connection where every failure ends the program through Die with exit status 1, so
// callers never check results.
class Writer {
 public:
  explicit Writer(const std::string& path) {
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) Die("cannot create " + path);
  }
  ~Writer() { Close(); }

  // Nulling db_ lets the destructor close again after an explicit Close, since sqlite3_close
  // accepts a null handle and does nothing.
  void Close() {
    sqlite3_close(db_);
    db_ = nullptr;
  }

  // Runs one or more ";"-separated statements; SQLite's message is copied before it is freed, then
  // reported with the statement.
  void Exec(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
      const std::string message = error != nullptr ? error : "?";
      sqlite3_free(error);
      Die(message + " in: " + sql);
    }
  }

  sqlite3_stmt* Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK) Die(sqlite3_errmsg(db_));
    return statement;
  }

  // For statements that return no rows; the reset keeps the bound values, so the next row only
  // rebinds what changes.
  void Run(sqlite3_stmt* statement) {
    if (sqlite3_step(statement) != SQLITE_DONE) Die(sqlite3_errmsg(db_));
    sqlite3_reset(statement);
  }

  [[noreturn]] static void Die(const std::string& message) {
    std::cerr << "build_atlas: " << message << '\n';
    std::exit(1);
  }

 private:
  sqlite3* db_ = nullptr;
};

// SQLITE_TRANSIENT makes SQLite copy the bytes at once, so the view may point into a line or
// temporary that dies before the step; the explicit length means no terminator is needed.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Drops a CR left by CRLF endings, empty lines and lines starting with '#', in all three input
// files.
std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Writer::Die("cannot read " + path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() != '#') lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: build_atlas places.tsv regions.tsv countries.tsv OUT.sqlite\n";
    return 2;
  }
  const std::string output = argv[4];
  // The database is built under ".part" and renamed only when complete; a stale partial is removed
  // first so the new build does not open and add to it.
  const std::string partial = output + ".part";
  std::filesystem::remove(partial);

  std::vector<Place> places;
  for (const std::string& line : ReadLines(argv[1])) {
    const auto f = Split(line, '\t');
    Place place;
    // Exactly nine fields; latitude, longitude and population must parse, and any bad line ends
    // the build.
    if (f.size() != 9 || !Parse(f[3], place.latitude) || !Parse(f[4], place.longitude) ||
        !Parse(f[7], place.population)) {
      Writer::Die("bad place line: " + line);
    }
    place.name = f[0];
    // The ASCII name counts as an alternate name; when it folds like the own name, addKey ignores
    // it.
    if (!f[1].empty()) place.otherNames.emplace_back(f[1]);
    if (!f[2].empty()) {
      for (const auto alternate : Split(f[2], '|')) place.otherNames.emplace_back(alternate);
    }
    place.country = f[5];
    place.region = f[6];
    place.zone = f[8];
    places.push_back(std::move(place));
  }
  // Ids in order of falling population, so that ties in rank go to the
  // bigger place.
  std::stable_sort(places.begin(), places.end(),
                   [](const Place& a, const Place& b) { return a.population > b.population; });

  Writer db(partial);
  // No journal and no syncing for speed: a build that dies leaves only a partial that is never
  // renamed. Only tables are made here; indexes come after the data.
  db.Exec("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; PRAGMA page_size = 4096; BEGIN");
  for (const orvane::AtlasSchemaEntry& entry : orvane::kAtlasSchema) {
    if (entry.type == "table") db.Exec(std::string(entry.sql));
  }

  sqlite3_stmt* insertCountry = db.Prepare("INSERT INTO country VALUES (?1, ?2, ?3)");
  std::set<std::string, std::less<>> countryCodes;
  for (const std::string& line : ReadLines(argv[3])) {
    const auto f = Split(line, '\t');
    // A country code is exactly two bytes; the third field is the "|"-separated alias list, stored
    // as written.
    if (f.size() != 3 || f[0].size() != 2) Writer::Die("bad country line: " + line);
    countryCodes.emplace(f[0]);
    for (int i = 0; i < 3; ++i) BindText(insertCountry, i + 1, f[static_cast<std::size_t>(i)]);
    db.Run(insertCountry);
  }
  sqlite3_finalize(insertCountry);

  // OR IGNORE keeps the first line of a duplicate (country, code); a line whose first field has no
  // dot ends the build.
  sqlite3_stmt* insertRegion = db.Prepare("INSERT OR IGNORE INTO region VALUES (?1, ?2, ?3)");
  for (const std::string& line : ReadLines(argv[2])) {
    const auto f = Split(line, '\t');
    const std::size_t dot = f[0].find('.');
    if (f.size() != 2 || dot == std::string_view::npos) Writer::Die("bad region line: " + line);
    BindText(insertRegion, 1, f[0].substr(0, dot));
    BindText(insertRegion, 2, f[0].substr(dot + 1));
    BindText(insertRegion, 3, f[1]);
    db.Run(insertRegion);
  }
  sqlite3_finalize(insertRegion);

  // Only zones that some place uses, numbered from 0 in the map's name order; the map then gives
  // each place its zone id.
  std::map<std::string, int, std::less<>> zoneIds;
  for (const Place& place : places) zoneIds.emplace(place.zone, 0);
  sqlite3_stmt* insertZone = db.Prepare("INSERT INTO zone VALUES (?1, ?2)");
  int nextZone = 0;
  for (auto& [zone, id] : zoneIds) {
    id = nextZone++;
    sqlite3_bind_int(insertZone, 1, id);
    BindText(insertZone, 2, zone);
    db.Run(insertZone);
  }
  sqlite3_finalize(insertZone);

  // Each country and region that holds a place: an area, numbered.
  std::map<std::pair<std::string, std::string>, int> areaIds;
  for (const Place& place : places) areaIds.emplace(std::pair(place.country, place.region), 0);
  sqlite3_stmt* insertArea = db.Prepare("INSERT INTO area VALUES (?1, ?2, ?3)");
  int nextArea = 0;
  for (auto& [area, id] : areaIds) {
    id = nextArea++;
    sqlite3_bind_int(insertArea, 1, id);
    BindText(insertArea, 2, area.first);
    BindText(insertArea, 3, area.second);
    db.Run(insertArea);
  }
  sqlite3_finalize(insertArea);

  sqlite3_stmt* insertPlace = db.Prepare("INSERT INTO place VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
  // Every folded name of a place with its best rank and, when it is not the
  // place's own name, the name as written; then the best places of each
  // short prefix with the score a search for that prefix gives them.
  // (cppcheck does not see members read through a structured binding.)
  struct Key {
    double rank = 0;
    int area = 0;
    std::string shown;  // cppcheck-suppress unusedStructMember
  };
  // Ordered by (folded name, place id), the name_key primary key, so the rows go in in key order;
  // prefixScores maps a prefix to each place's best score there and the name that earned it.
  std::map<std::pair<std::string, long long>, Key> keys;
  std::unordered_map<std::string, std::unordered_map<long long, std::pair<double, std::string>>> prefixScores;
  for (std::size_t index = 0; index < places.size(); ++index) {
    const Place& place = places[index];
    // A country missing from countries.tsv ends the build; a region code is not checked.
    if (countryCodes.find(place.country) == countryCodes.end())
      Writer::Die("unknown country " + place.country);
    // Ids start at 1 in sorted order, so id 1 is the most populous place.
    const auto id = static_cast<long long>(index) + 1;
    sqlite3_bind_int64(insertPlace, 1, id);
    BindText(insertPlace, 2, place.name);
    BindText(insertPlace, 3, place.country);
    BindText(insertPlace, 4, place.region);
    sqlite3_bind_double(insertPlace, 5, place.latitude);
    sqlite3_bind_double(insertPlace, 6, place.longitude);
    sqlite3_bind_int64(insertPlace, 7, place.population);
    sqlite3_bind_int(insertPlace, 8, zoneIds[place.zone]);
    db.Run(insertPlace);

    // log10(population + 1), with a negative population taken as 0: 999 inhabitants give 3, so the
    // own name ranks 4 and an alternate name 3.
    const double size = std::log10(static_cast<double>(std::max(0LL, place.population)) + 1.0);
    const int area = areaIds[{place.country, place.region}];
    // The own name first: an alternate name folded alike adds nothing.
    const auto addKey = [&](const std::string& key, double rank, std::string_view written) {
      if (key.empty()) return;
      if (!keys.try_emplace({key, id}, Key{rank, area, std::string(written)}).second) return;
      for (std::size_t length = 1; length <= orvane::kTopPrefixBytes && length <= key.size(); ++length) {
        const double score = rank + (length == key.size() ? orvane::kFullNameBonus : 0.0);
        auto [best, added] = prefixScores[key.substr(0, length)].try_emplace(id, score, written);
        if (!added && score > best->second.first) best->second = {score, std::string(written)};
      }
    };
    // An empty shown text marks the place's own name.
    addKey(FoldForSearch(place.name), size + orvane::kOwnNameBonus, {});
    for (const std::string& other : place.otherNames) addKey(FoldForSearch(other), size, other);
  }
  sqlite3_finalize(insertPlace);

  sqlite3_stmt* insertKey = db.Prepare("INSERT INTO name_key VALUES (?1, ?2, ?3, ?4, ?5)");
  for (const auto& [key, entry] : keys) {
    BindText(insertKey, 1, key.first);
    sqlite3_bind_int64(insertKey, 2, key.second);
    sqlite3_bind_double(insertKey, 3, entry.rank);
    sqlite3_bind_int(insertKey, 4, entry.area);
    BindText(insertKey, 5, entry.shown);
    db.Run(insertKey);
  }
  sqlite3_finalize(insertKey);

  sqlite3_stmt* insertTop = db.Prepare("INSERT INTO top_prefix VALUES (?1, ?2, ?3, ?4)");
  // The pointers refer to strings in prefixScores, which outlives the rows written here.
  for (const auto& [prefix, scores] : prefixScores) {
    std::vector<std::tuple<double, long long, const std::string*>> ranked;
    for (const auto& [id, score] : scores) ranked.emplace_back(score.first, id, &score.second);
    // As the scan orders them: score falling, then id.
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
      // Score falling, then id rising, so a tie goes to the bigger place. A one-byte prefix keeps
      // 1000 places and a longer one 50, with ord counting from 0.
      return std::get<0>(a) != std::get<0>(b) ? std::get<0>(a) > std::get<0>(b)
                                              : std::get<1>(a) < std::get<1>(b);
    });
    ranked.resize(
        std::min(ranked.size(), prefix.size() == 1 ? orvane::kTopPerLetter : orvane::kTopPerPrefix));
    for (std::size_t ord = 0; ord < ranked.size(); ++ord) {
      BindText(insertTop, 1, prefix);
      sqlite3_bind_int64(insertTop, 2, static_cast<long long>(ord));
      sqlite3_bind_int64(insertTop, 3, std::get<1>(ranked[ord]));
      BindText(insertTop, 4, *std::get<2>(ranked[ord]));
      db.Run(insertTop);
    }
  }
  sqlite3_finalize(insertTop);

  // Indexes are made after the rows are in; entries with no statement are the indexes SQLite made
  // with their tables.
  for (const orvane::AtlasSchemaEntry& entry : orvane::kAtlasSchema) {
    if (entry.type == "index" && !entry.sql.empty()) db.Exec(std::string(entry.sql));
  }
  // The checksum row is left out here; it can only be added once every other row is final.
  db.Exec("INSERT INTO meta VALUES ('format', '" + std::string(orvane::kAtlasFormat) + "'), ('places', '" +
          std::to_string(places.size()) + "')");
  db.Exec("COMMIT");
  // VACUUM cannot run inside a transaction, so it follows COMMIT; it compacts the file before the
  // checksum is taken.
  db.Exec("VACUUM");
  db.Close();
  // The checksum covers every row but its own, so it is written last.
  const std::optional<std::string> checksum = orvane::ComputeAtlasChecksum(partial);
  if (!checksum) Writer::Die("cannot read back " + partial + ", or a text in it is too long");
  // A fresh connection adds only the checksum row, which the checksum does not cover.
  Writer sealed(partial);
  sealed.Exec("INSERT INTO meta VALUES ('" + std::string(orvane::kAtlasChecksumKey) + "', '" + *checksum +
              "')");
  sealed.Close();
  // The finished file takes the output's name only now, replacing any earlier atlas there.
  std::filesystem::rename(partial, output);
  std::cout << "build_atlas: " << places.size() << " places, " << keys.size() << " names -> " << output
            << '\n';
  return 0;
}
