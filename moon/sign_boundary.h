#pragma once
// How far the Moon stood from the nearest edge of its sign: in degrees of
// longitude, and in real minutes until it reaches that edge (or since it
// crossed it), from the Moon's own pace.

#include <string>

namespace orvane {

// How far the lunar series may stand from the sky, in degrees: a sign
// boundary nearer than this may lie on either side of the Moon.
inline constexpr double kSeriesUncertaintyDegrees = 0.04;

struct SignBoundary {
  // Degrees from the Moon to the boundary, never negative.
  double degrees = 0.0;
  // Real minutes from the birth to the Moon's crossing: positive when the
  // boundary lies ahead (the Moon had yet to reach it), negative when the
  // Moon had crossed it already.
  double minutes = 0.0;
  bool ahead = true;
  // The sign on the far side of the boundary ("VI"); empty when the Moon
  // named no sign.
  std::string signCode;
  // Nearer than the series can tell apart.
  bool withinUncertainty = false;
  friend bool operator==(const SignBoundary&, const SignBoundary&) = default;
};

// The boundary nearest the Moon at `longitude` (degrees, in the zodiac
// read; 0 to under 360) at `moonCenturies` (T of the lunar series): the
// start of its sign or of the next, whichever is nearer. The minutes divide
// the distance by the Moon's mean pace between the birth and about the
// crossing, which takes one more longitude of the series: right to the
// second near the boundary, within a minute a day farther off. `ayanamsa`
// (degrees) is what the zodiac read takes off the series' tropical
// longitude, 0 for the tropical zodiac, and is held for the few hours. A
// longitude outside 0 to under 360 gives an empty result.
SignBoundary NearestSignBoundary(double moonCenturies, double longitude, double ayanamsa = 0.0);

}  // namespace orvane
