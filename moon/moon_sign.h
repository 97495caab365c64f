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

namespace orvane {

// The sign code for the abbreviation at characters 4 to 6 of a short-form
// position text ("07 Tau 45" gives "TA"); nothing when those characters are
// not one of the twelve abbreviations (compared exactly) or the text is
// shorter than six characters.
std::optional<std::string_view> SignCodeOfMoonRow(std::string_view row);

// The sign code the reading takes from the Moon's longitude in degrees.
std::optional<std::string_view> SignCodeOfMoonLongitude(double longitude);

// Writes the sign's rashi, its English name with its own after it ("Aries
// (Mesha)"), into `rashi`, in the storage it already has.
void WriteRashi(const ZodiacSign& sign, std::string& rashi);

}  // namespace orvane
