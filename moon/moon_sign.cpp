/*
 * Turns a Moon longitude into the reading's two-letter sign code by way of its long and short
 * position text, and writes a sign's rashi text.
 */
#include "moon/moon_sign.h"

#include "chart/position_text.h"
#include "chart/signs.h"
#include "moon/lunar_series.h"

namespace orvane {

std::optional<std::string_view> SignCodeOfMoonRow(std::string_view row) {
  if (row.size() < 6) return std::nullopt;
  // The size check above guarantees all three abbreviation characters, at offsets 3 to 5, exist.
  const std::string_view abbreviation = row.substr(3, 3);
  for (int k = 0; k < kSignCount; ++k) {
    if (SignAbbrev(k) == abbreviation) return kZodiac[static_cast<std::size_t>(k)].code;
  }
  return std::nullopt;
}

std::optional<std::string_view> SignCodeOfMoonLongitude(double longitude) {
  return SignCodeOfMoonRow(ShortPosition(FormatSignPosition(longitude)));
}

void WriteRashi(const ZodiacSign& sign, std::string& rashi) {
  rashi.assign(sign.name);
  rashi += " (";
  rashi += sign.sanskrit;
  rashi += ')';
}

}  // namespace orvane
