#pragma once
// Expected numbers used by more than one test, each with where it comes from.
// An independent source where one exists; otherwise a regression value: the
// program's own result, checked once by hand and written down here so that a
// change shows up in every test that relies on it.

namespace orvane::testing {

// The epoch J2000.0: 2000 January 1 at 12:00 UT, seen from 0° N 0° E.
namespace epoch {

// Greenwich mean sidereal time, hours: the IAU 1982 expression (Aoki et al.,
// as in Meeus, Astronomical Algorithms, 12.4) at its own epoch is
// 18h 41m 50.54841s. Independent.
inline constexpr double kSiderealTimeHours = 18.697374558;

// The Moon from the truncated lunar series at T = 0: longitude and latitude
// in degrees, horizontal parallax in degrees. Regression values (full
// ephemerides put the Moon within a few hundredths of a degree of this
// longitude; the series drops terms below 0.004°).
inline constexpr double kMoonLongitude = 223.3161;
inline constexpr double kMoonLatitude = 5.1689;
inline constexpr double kMoonParallax = 0.9080;

// The same Moon corrected for parallax at 0° N 0° E: topocentric right
// ascension in hours, declination and ecliptic longitude in degrees.
// Regression values.
inline constexpr double kTopoMoonRightAscension = 14.7769;
inline constexpr double kTopoMoonDeclination = -10.9919;
inline constexpr double kTopoMoonLongitude = 222.5985;

// Every value above is given to four decimals.
inline constexpr double kTolerance = 1e-4;

}  // namespace epoch
}  // namespace orvane::testing
