#pragma once
// The twelve signs of the zodiac: the one table from which the chart's
// position texts, the Moon chart's rashi and the reading take their names.
// Sign k (0 = Aries ... 11 = Pisces) covers ecliptic longitudes 30k to under
// 30k + 30 degrees.

#include <array>
#include <cstddef>
#include <string_view>

namespace orvane {

struct ZodiacSign {
  std::string_view name;      // "Aries"
  std::string_view abbrev;    // the three letters that end a position text: "Ari"
  std::string_view code;      // the two capitals that key the reading: "AR"
  std::string_view sanskrit;  // the rashi's own name: "Mesha"
};

inline constexpr int kSignCount = 12;

// clang-format off
inline constexpr std::array<ZodiacSign, kSignCount> kZodiac{{
  {"Aries",       "Ari", "AR", "Mesha"},
  {"Taurus",      "Tau", "TA", "Vrishabha"},
  {"Gemini",      "Gem", "GE", "Mithuna"},
  {"Cancer",      "Can", "CA", "Kataka"},
  {"Leo",         "Leo", "LE", "Simha"},
  {"Virgo",       "Vir", "VI", "Kanya"},
  {"Libra",       "Lib", "LI", "Thula"},
  {"Scorpio",     "Sco", "SC", "Vrishcika"},
  {"Sagittarius", "Sag", "SA", "Dhanush"},
  {"Capricorn",   "Cap", "CP", "Makara"},
  {"Aquarius",    "Aqu", "AQ", "Kumbha"},
  {"Pisces",      "Pis", "PI", "Meena"},
}};
// clang-format on

constexpr bool SignTableIsWellFormed() {
  for (const ZodiacSign& sign : kZodiac) {
    if (sign.abbrev.size() != 3 || sign.code.size() != 2) return false;
  }
  return true;
}
static_assert(SignTableIsWellFormed(), "every abbreviation has three letters and every code two");

// The row of sign k; nullptr for k outside 0..11.
constexpr const ZodiacSign* ZodiacSignAt(int k) {
  if (k < 0 || k >= kSignCount) return nullptr;
  return &kZodiac[static_cast<std::size_t>(k)];
}

}  // namespace orvane
