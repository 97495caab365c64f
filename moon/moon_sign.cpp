#include "moon/moon_sign.h"

#include "chart/position_text.h"
#include "chart/signs.h"
#include "moon/lunar_series.h"

namespace orvane {

double MoonCenturies(const UniversalTime& ut) {
  return (ut.dblJulianDay - 2451545.0 + ut.dblUT / 24.0 - 0.5) / 36525.0;
}

std::optional<std::string_view> SignCodeOfMoonRow(std::string_view row) {
  if (row.size() < 6) return std::nullopt;
  const std::string_view abbreviation = row.substr(3, 3);
  for (int k = 0; k < kSignCount; ++k) {
    if (SignAbbrev(k) == abbreviation) return kZodiac[static_cast<std::size_t>(k)].code;
  }
  return std::nullopt;
}

double MoonLongitude(const ChartState& birth) {
  return LunarLongitude(MoonCenturies(DeriveUniversalTime(birth)));
}

std::optional<std::string_view> SignCodeOfMoonLongitude(double longitude) {
  return SignCodeOfMoonRow(ShortPosition(FormatSignPosition(longitude)));
}

std::optional<std::string_view> MoonSignCode(const ChartState& birth) {
  return SignCodeOfMoonLongitude(MoonLongitude(birth));
}

void WriteRashi(const ZodiacSign& sign, std::string& rashi) {
  rashi.assign(sign.name);
  rashi += " (";
  rashi += sign.sanskrit;
  rashi += ')';
}

}  // namespace orvane
