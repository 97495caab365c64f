#pragma once
// The twelve signs of the zodiac: the one table from which the chart's
// position texts, the Moon chart's rashi and the reading take their names.
// Sign k (0 = Aries ... 11 = Pisces) covers ecliptic longitudes 30k to under
// 30k + 30 degrees. The names are marked for translation under "Sign" and
// "Rashi".

#include <array>
#include <cstddef>
#include <string_view>

#include "chart/translation.h"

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
  {QT_TRANSLATE_NOOP("Sign", "Aries"),       "Ari", "AR", QT_TRANSLATE_NOOP("Rashi", "Mesha")},
  {QT_TRANSLATE_NOOP("Sign", "Taurus"),      "Tau", "TA", QT_TRANSLATE_NOOP("Rashi", "Vrishabha")},
  {QT_TRANSLATE_NOOP("Sign", "Gemini"),      "Gem", "GE", QT_TRANSLATE_NOOP("Rashi", "Mithuna")},
  {QT_TRANSLATE_NOOP("Sign", "Cancer"),      "Can", "CA", QT_TRANSLATE_NOOP("Rashi", "Kataka")},
  {QT_TRANSLATE_NOOP("Sign", "Leo"),         "Leo", "LE", QT_TRANSLATE_NOOP("Rashi", "Simha")},
  {QT_TRANSLATE_NOOP("Sign", "Virgo"),       "Vir", "VI", QT_TRANSLATE_NOOP("Rashi", "Kanya")},
  {QT_TRANSLATE_NOOP("Sign", "Libra"),       "Lib", "LI", QT_TRANSLATE_NOOP("Rashi", "Thula")},
  {QT_TRANSLATE_NOOP("Sign", "Scorpio"),     "Sco", "SC", QT_TRANSLATE_NOOP("Rashi", "Vrishcika")},
  {QT_TRANSLATE_NOOP("Sign", "Sagittarius"), "Sag", "SA", QT_TRANSLATE_NOOP("Rashi", "Dhanush")},
  {QT_TRANSLATE_NOOP("Sign", "Capricorn"),   "Cap", "CP", QT_TRANSLATE_NOOP("Rashi", "Makara")},
  {QT_TRANSLATE_NOOP("Sign", "Aquarius"),    "Aqu", "AQ", QT_TRANSLATE_NOOP("Rashi", "Kumbha")},
  {QT_TRANSLATE_NOOP("Sign", "Pisces"),      "Pis", "PI", QT_TRANSLATE_NOOP("Rashi", "Meena")},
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

// The k of the sign whose two-letter code is `code`; -1 for none.
constexpr int SignIndexOfCode(std::string_view code) {
  for (int k = 0; k < kSignCount; ++k) {
    if (kZodiac[static_cast<std::size_t>(k)].code == code) return k;
  }
  return -1;
}

}  // namespace orvane
