#pragma once
// The Moon's sign code for a birth: the one path from the birth inputs to the
// two-letter code of the reading. Geocentric longitude from the lunar series,
// its long-form position text, the short form of the chart table's Moon row,
// and the code of the abbreviation at characters 4 to 6.

#include <optional>
#include <string>
#include <string_view>

#include "chart/chart_state.h"
#include "chart/signs.h"
#include "chart/universal_time.h"

namespace orvane {

// T for the lunar series: Julian centuries of 36525 days from JD 2451545.0
// on the Universal Time scale, for the derived birth moment.
double MoonCenturies(const UniversalTime& ut);

// The sign code for the abbreviation at characters 4 to 6 of a short-form
// position text ("07 Tau 45" gives "TA"); nothing when those characters are
// not one of the twelve abbreviations (compared exactly) or the text is
// shorter than six characters.
std::optional<std::string_view> SignCodeOfMoonRow(std::string_view row);

// The Moon's geocentric longitude in degrees from the lunar series for the
// birth inputs of `birth`, and the sign code the reading takes from it.
double MoonLongitude(const ChartState& birth);
std::optional<std::string_view> SignCodeOfMoonLongitude(double longitude);

// The sign code of the Moon for the birth inputs of `birth` (date, clock
// time, zone fields, daylight saving): the code the reading shows for them.
// Nothing when the Moon's longitude names no sign (a series value of exactly
// 360 degrees). Reads only the birth inputs.
std::optional<std::string_view> MoonSignCode(const ChartState& birth);

// Writes the sign's rashi, its English name with its own after it ("Aries
// (Mesha)"), into `rashi`, in the storage it already has.
void WriteRashi(const ZodiacSign& sign, std::string& rashi);

}  // namespace orvane
