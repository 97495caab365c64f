#pragma once
// The Moon's geocentric place from a truncated trigonometric lunar series
// (Meeus' theory cut to its 25 largest longitude terms, 24 latitude terms and
// 19 parallax terms). Tropical, mean equinox of date; no nutation, and T is
// taken on the Universal Time scale as it comes.

namespace orvane {

struct LunarPosition {
  double lambda = 0;    // ecliptic longitude, degrees, 0..360 (360 itself kept)
  double beta = 0;      // ecliptic latitude, degrees, about -5.3..+5.3
  double parallax = 0;  // equatorial horizontal parallax, degrees, about 0.9..1.03

  friend bool operator==(const LunarPosition&, const LunarPosition&) = default;
};

// T: Julian centuries of 36525 days from JD 2451545.0.
LunarPosition LunarSeries(double T);

// LunarSeries(T).lambda alone, the same to the bit, without the latitude and
// parallax series.
double LunarLongitude(double T);

}  // namespace orvane
