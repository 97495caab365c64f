#pragma once
// Position texts.
//   long form:  degrees within the sign, "° ", minutes, "' ", seconds, '"', ' ',
//               sign abbreviation; minutes and seconds truncated.
//   short form: two-digit degrees, ' ', abbreviation, ' ', two-digit minutes;
//               the abbreviation always stands at characters 4 to 6.
// Texts are UTF-8: the degree sign takes two bytes.

#include <string>
#include <string_view>

namespace orvane {

// Long form of an ecliptic longitude in degrees (expected 0 to under 360).
// A negative argument is placed by its absolute value; 360 and beyond give a
// sign index of 12 or more and so no abbreviation.
std::string FormatSignPosition(double longitude);

// Signed degrees-minutes-seconds text: -22.5 gives -22° 30' 0".
std::string FormatDMS(double angle);

// Short form of a long-form text. A text without a degree sign has no short
// form and gives an empty text.
std::string ShortPosition(std::string_view longText);

// The same text written into `text`, in the storage it already has.
void ShortPositionInto(std::string_view longText, std::string& text);

}  // namespace orvane
