#pragma once
// The Moon chart of a birth: the Moon's geocentric and topocentric ecliptic
// longitude, the lunar mansion of each and the Vimshottari periods that
// follow from them. Only the long-form position text (`position`) goes
// into the chart state; the rest stays here for the chart command to print.

#include <string>

#include "chart/calendar.h"
#include "chart/universal_time.h"
#include "moon/lunar_series.h"

namespace orvane {

struct MoonChart {
  // Time and place of the birth, by the same Universal Time rule as the
  // chart angles.
  double dblLocalHour = 0;  // local clock time, decimal hours
  double dblZone = 0;       // signed hours added to local time, daylight saving included
  double dblLongitude = 0;  // degrees, West positive
  double dblLatitude = 0;   // degrees, North positive
  double dblUT = 0;         // hours on the local birth date; may lie outside 0..24
  double dblJulianDay = 0;  // Julian day number of the local birth date

  double dblMoonCenturies = 0;      // T, Julian centuries from JD 2451545.0 (UT scale)
  double dblMoonSiderealTime = 0;   // Greenwich sidereal time, hours, 0..24
  double dblMoonObliquity = 0;      // degrees
  double dblMoonLongitude = 0;      // geocentric λ, degrees, 0..360
  double dblMoonRA = 0;             // hours; topocentric once the parallax is applied
  double dblMoonDecl = 0;           // degrees; topocentric once the parallax is applied
  double dblTopoMoonLongitude = 0;  // topocentric λ′, degrees, 0 to under 360
  LunarPosition geocentric;         // the lunar series at T, for the phase; its λ is dblMoonLongitude

  std::string strTopoMoonPosition;  // long-form text of λ′
  std::string strMoonNakshatra;     // lunar mansion of λ
  std::string strTopoNakshatra;     // lunar mansion of λ′
  std::string strDashaAtBirth;      // "Sa/Ra/Ju": period, sub-period, sub-sub-period at birth
  std::string strTopoDashaAtBirth;
  std::string strNextDasha;  // "Me/Me  (M/D/Y) 10/10/2004": next lord and its start
  std::string strTopoNextDasha;
  std::string strDashaShift;    // gap between the two reckonings of the birth period's end
  std::string strDashaNow;      // lords running on today's date, from λ
  std::string strTopoDashaNow;  // the same from λ′
  std::string strMoonRashi;     // "Aries (Mesha)"; kept when λ names no sign

  std::string position;  // long-form text of λ: the chart state's strMoonPosition

  friend bool operator==(const MoonChart&, const MoonChart&) = default;
};

// The Moon chart of a birth; `today` dates the periods running now.
// strMoonRashi is empty when λ names no sign.
MoonChart CalculateMoon(const BirthMoment& moment, CivilDate today);

}  // namespace orvane
