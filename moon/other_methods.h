#pragma once
// The Moon's sign as other ways of reckoning it name it: from the birthplace
// rather than from the Earth's centre, and in the sidereal zodiac with the
// other common ayanamsas beside Lahiri's. Where they name another sign than
// the reading's, another program may well say otherwise.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "moon/sidereal_moon.h"

namespace orvane {

// An ayanamsa defined by its value at an epoch and carried along by the
// precession of the equinoxes since then, with the nutation of the moment
// added, as the chart's own Lahiri correction is.
struct AyanamsaDefinition {
  std::string_view name;
  double epochJulianDay = 0.0;  // Terrestrial Time, near enough taken as UT
  double degreesAtEpoch = 0.0;  // the mean value at the epoch
};

// B. V. Raman's: 21° 00′ 52″ at 1900 January 0.5; K. S. Krishnamurti's:
// 22° 21′ 50″ at the same epoch; Fagan and Bradley's: 24° 02′ 31.36″ at
// 1950 January 0.92 (their synetic vernal point 335° 57′ 28.64″).
inline constexpr std::array<AyanamsaDefinition, 3> kOtherAyanamsas{{
    {"Raman", 2415020.0, 21.0 + 0.0 / 60.0 + 52.0 / 3600.0},
    {"Krishnamurti", 2415020.0, 22.0 + 21.0 / 60.0 + 50.0 / 3600.0},
    {"Fagan-Bradley", 2433282.42345905, 24.0 + 2.0 / 60.0 + 31.36 / 3600.0},
}};

// The ayanamsa in degrees, positive, at T Julian centuries from 1900
// January 0.5 (the chart's centuries): the value at the epoch, the general
// precession in longitude since then and the nutation in longitude at T.
double AyanamsaAt(const AyanamsaDefinition& definition, double T);

// One other way's Moon: its longitude in the zodiac read, and the sign.
struct OtherMethodMoon {
  std::string_view method;  // "Topocentric", "Raman", ...
  double ayanamsa = 0.0;    // degrees; 0 for the tropical zodiac
  double longitude = 0.0;   // degrees, 0 to under 360
  std::string signCode;     // empty when the longitude names no sign
  friend bool operator==(const OtherMethodMoon&, const OtherMethodMoon&) = default;
};

struct OtherMethods {
  // The Moon seen from the birthplace, in the zodiac read.
  OtherMethodMoon topocentric;
  // In the sidereal zodiac, the Moon with each of kOtherAyanamsas in order;
  // none in the tropical zodiac.
  std::vector<OtherMethodMoon> ayanamsas;
  // Every way above names the reading's sign.
  bool allAgree = true;
  friend bool operator==(const OtherMethods&, const OtherMethods&) = default;
};

// The other ways for a reading of `signCode` in `zodiac`: the series' and
// the topocentric tropical longitudes (degrees), the chart's own sidereal
// correction (Lahiri's, degrees, positive) and T in the chart's centuries.
OtherMethods CompareOtherMethods(std::string_view signCode, Zodiac zodiac, double tropicalLongitude,
                                 double topocentricLongitude, double lahiri, double chartCenturies);

}  // namespace orvane
