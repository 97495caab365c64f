#pragma once
// The layout of the atlas file, shared by the program that writes it and the
// search that reads it.
//
//   meta(key, value)                      "format" = kAtlasFormat, "places",
//                                          "checksum" (see kAtlasChecksumKey)
//   country(code, name, aliases)          aliases "|"-separated
//   region(country, code, name)           first-level regions
//   zone(id, name)                        IANA time zones
//   area(id, country, region)             each country and region holding a
//                                          place
//   place(id, name, country, region, latitude, longitude, population, zone)
//                                          ids in order of falling population;
//                                          indexed by (latitude, longitude)
//   name_key(key, place, rank, area, shown)
//                                          every folded name of every place;
//                                          rank = log10(population + 1) + 1 for
//                                          the place's own name, + 0 otherwise;
//                                          area = the place's; shown = the
//                                          alternate name as written, empty for
//                                          the place's own name
//   top_prefix(prefix, ord, place, shown) the best kTopPerPrefix places for
//                                          each prefix of two or three bytes
//                                          and the best kTopPerLetter for each
//                                          of one byte, with the name that
//                                          begins so, as in name_key
//
// The schema is exactly kAtlasSchema; every text in it is at most
// kLongestAtlasText characters long.

#include <array>
#include <cstddef>
#include <string_view>

namespace orvane {

inline constexpr std::string_view kAtlasFormat = "orvane-atlas-3";
inline constexpr double kOwnNameBonus = 1.0;   // log10 of ten
inline constexpr double kFullNameBonus = 2.0;  // a name typed in full
inline constexpr std::size_t kTopPrefixBytes = 3;
inline constexpr std::size_t kTopPerPrefix = 50;
inline constexpr std::size_t kTopPerLetter = 1000;

// The longest text of any cell, in characters; the shipped atlas's longest
// is under 200. A longer one marks the file as damaged.
inline constexpr std::size_t kLongestAtlasText = 1000;

// The meta key whose value is the content checksum: 16 hexadecimal digits
// of a digest over every row but its own (see the atlas's ContentDigest).
inline constexpr std::string_view kAtlasChecksumKey = "checksum";

// One entry of sqlite_master: its type, name, table and the statement that
// made it, as the file stores it (empty for an index SQLite makes itself).
struct AtlasSchemaEntry {
  std::string_view type;
  std::string_view name;
  std::string_view table;
  std::string_view sql;
};

// In the order the build makes them, tables first; ordered by name they are
// what sqlite_master holds, and nothing else.
inline constexpr std::array<AtlasSchemaEntry, 11> kAtlasSchema{{
    {"table", "meta", "meta", "CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL)"},
    {"index", "sqlite_autoindex_meta_1", "meta", ""},
    {"table", "country", "country",
     "CREATE TABLE country(code TEXT PRIMARY KEY, name TEXT NOT NULL, aliases TEXT NOT NULL)"},
    {"index", "sqlite_autoindex_country_1", "country", ""},
    {"table", "region", "region",
     "CREATE TABLE region(country TEXT NOT NULL, code TEXT NOT NULL, name TEXT NOT NULL, "
     "PRIMARY KEY(country, code)) WITHOUT ROWID"},
    {"table", "zone", "zone", "CREATE TABLE zone(id INTEGER PRIMARY KEY, name TEXT NOT NULL)"},
    {"table", "place", "place",
     "CREATE TABLE place(id INTEGER PRIMARY KEY, name TEXT NOT NULL, country TEXT NOT NULL, "
     "region TEXT NOT NULL, latitude REAL NOT NULL, longitude REAL NOT NULL, population INTEGER NOT NULL, "
     "zone INTEGER NOT NULL)"},
    {"table", "area", "area",
     "CREATE TABLE area(id INTEGER PRIMARY KEY, country TEXT NOT NULL, region TEXT NOT NULL)"},
    {"table", "name_key", "name_key",
     "CREATE TABLE name_key(key TEXT NOT NULL, place INTEGER NOT NULL, rank REAL NOT NULL, "
     "area INTEGER NOT NULL, shown TEXT NOT NULL, PRIMARY KEY(key, place)) WITHOUT ROWID"},
    {"table", "top_prefix", "top_prefix",
     "CREATE TABLE top_prefix(prefix TEXT NOT NULL, ord INTEGER NOT NULL, place INTEGER NOT NULL, "
     "shown TEXT NOT NULL, PRIMARY KEY(prefix, ord)) WITHOUT ROWID"},
    {"index", "place_latitude", "place", "CREATE INDEX place_latitude ON place(latitude, longitude)"},
}};

}  // namespace orvane
