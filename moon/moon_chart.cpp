#include "moon/moon_chart.h"

#include <string>
#include <string_view>

#include "chart/position_text.h"
#include "chart/signs.h"
#include "chart/text.h"
#include "moon/lunar_series.h"
#include "moon/moon_sign.h"
#include "moon/topocentric.h"
#include "moon/vimshottari.h"

namespace orvane {
namespace {

// Writes the rashi named by the abbreviation that ends a long-form position
// text into `rashi`, in English with its own name after it ("Aries
// (Mesha)"); leaves `rashi` as it is when the text ends in none of the
// twelve.
void WriteRashiOf(std::string_view position, std::string& rashi) {
  const std::string_view t = TrimSpaces(position);
  if (t.size() < 3) return;
  const std::string_view abbrev = t.substr(t.size() - 3);
  for (const ZodiacSign& sign : kZodiac) {
    if (abbrev == sign.abbrev) {
      WriteRashi(sign, rashi);
      return;
    }
  }
}

}  // namespace

MoonChart CalculateMoon(const BirthMoment& moment, CivilDate today) {
  MoonChart moon;
  const UniversalTime& ut = moment.ut;
  StoreUniversalTime(ut, moon);
  const double N = ut.dblJulianDay;
  const double UT = ut.dblUT;

  const double T0 = (N - 2451545.0 - 0.5) / 36525.0;  // 0h UT of the birth date
  moon.dblMoonSiderealTime = GreenwichSiderealTime(T0, UT);
  const double T = moment.moonCenturies;
  moon.dblMoonCenturies = T;
  // The obliquity's constants count centuries from JD 2415020.0, which is T + 1.
  moon.dblMoonObliquity = 23.452294 - 0.0130125 * (T + 1.0);

  const LunarPosition& geocentric = moon.geocentric = LunarSeries(T);
  moon.dblMoonLongitude = geocentric.lambda;
  const Equatorial seenFromCentre =
      EclipticToEquatorial(geocentric.lambda, geocentric.beta, moon.dblMoonObliquity);
  const TopocentricPlace seenFromBirthplace = CorrectForParallax(
      seenFromCentre, geocentric.parallax, {moon.dblMoonSiderealTime, moon.dblMoonObliquity},
      {moon.dblLongitude, moon.dblLatitude});
  moon.dblMoonRA = seenFromBirthplace.dblMoonRA;
  moon.dblMoonDecl = seenFromBirthplace.dblMoonDecl;
  moon.dblTopoMoonLongitude = seenFromBirthplace.dblTopoMoonLongitude;

  moon.position = FormatSignPosition(moon.dblMoonLongitude);
  const BirthPeriods geo = BirthPeriodNumbers(moon.dblMoonLongitude, N);
  moon.strMoonNakshatra = geo.nakshatra;
  WriteBirthPeriodTexts(geo, moon.strDashaAtBirth, moon.strNextDasha);

  moon.strTopoMoonPosition = FormatSignPosition(moon.dblTopoMoonLongitude);
  const BirthPeriods topo = BirthPeriodNumbers(moon.dblTopoMoonLongitude, N);
  moon.strTopoNakshatra = topo.nakshatra;
  WriteBirthPeriodTexts(topo, moon.strTopoDashaAtBirth, moon.strTopoNextDasha);
  WriteDashaShift(geo, topo, moon.strDashaShift);

  const double Nt = JulianDayNumber(today.month, today.day, today.year);
  WritePeriodLordsOnDay(Nt - geo.periodEnd, geo.nextLord, moon.strDashaNow);
  WritePeriodLordsOnDay(Nt - topo.periodEnd, topo.nextLord, moon.strTopoDashaNow);

  WriteRashiOf(moon.position, moon.strMoonRashi);
  return moon;
}

}  // namespace orvane
