#pragma once
// Coordinates as web pages and map programs write them, read from text pasted
// into one of the four coordinate boxes, and any angle rounded to the whole
// degrees and minutes that the boxes hold.

#include <optional>
#include <string_view>

namespace orvane {

// An angle as the form holds it: whole degrees, whole minutes and the
// hemisphere. `negative` is South for a latitude, West for a longitude.
struct DegreesMinutes {
  int degrees = 0;
  int minutes = 0;  // 0 to 59
  bool negative = false;
  friend bool operator==(const DegreesMinutes&, const DegreesMinutes&) = default;
};

// Rounded to the nearest minute, halves to the even minute. Values beyond
// 360 degrees either way, and NaN, give 0° 0'.
DegreesMinutes RoundToMinutes(double degrees);

enum class CoordinateAxis { Latitude, Longitude };

// The latitude, the longitude or both that a pasted text gives.
struct PastedCoordinates {
  std::optional<DegreesMinutes> latitude;
  std::optional<DegreesMinutes> longitude;
};

// Reads "40.4168, -3.7038" (latitude first), "40°25′N 3°42′W",
// "40° 25' 0\" N, 3° 42' 0\" W", "N 40 25, W 3 42", "77°13'E". A value with
// N, S, E or W names its own axis; of two values without, the first is the
// latitude; a single value without one belongs to `box`, and needs a degree
// sign, a sign or a decimal fraction to count as a coordinate. Returns
// nothing when the text is not a coordinate: plain digits, words, a latitude
// beyond 90 or a longitude beyond 180 degrees, minutes or seconds of 60 or
// more, two values on one axis.
std::optional<PastedCoordinates> ParseCoordinatePaste(std::string_view text, CoordinateAxis box);

}  // namespace orvane
