#pragma once
// The layout of the atlas file, shared by the program that writes it and the
// search that reads it.
//
//   meta(key, value)                      "format" = kAtlasFormat, "places"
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
//                                          each prefix of one to three bytes,
//                                          with the name that begins so, as in
//                                          name_key

#include <cstddef>
#include <string_view>

namespace orvane {

inline constexpr std::string_view kAtlasFormat = "orvane-atlas-2";
inline constexpr double kOwnNameBonus = 1.0;   // log10 of ten
inline constexpr double kFullNameBonus = 2.0;  // a name typed in full
inline constexpr std::size_t kTopPrefixBytes = 3;
inline constexpr std::size_t kTopPerPrefix = 50;

}  // namespace orvane
