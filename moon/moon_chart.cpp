#include "moon/moon_chart.h"

#include <array>
#include <optional>
#include <string_view>

#include "chart/position_text.h"
#include "chart/time_scale.h"
#include "chart/universal_time.h"
#include "moon/lunar_series.h"
#include "moon/topocentric.h"
#include "moon/vimshottari.h"

namespace orvane {
namespace {

// English and Sanskrit names of signs 0 (Aries) to 11 (Pisces).
constexpr std::array<std::string_view, kSignCount> kRashiNames{
    "Aries (Mesha)",       "Taurus (Vrishabha)",    "Gemini (Mithuna)",
    "Cancer (Kataka)",     "Leo (Simha)",           "Virgo (Kanya)",
    "Libra (Thula)",       "Scorpio (Vrishcika)",   "Sagittarius (Dhanush)",
    "Capricorn (Makara)",  "Aquarius (Kumbha)",     "Pisces (Meena)",
};

std::string_view TrimSpaces(std::string_view s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The rashi named by the abbreviation that ends a long-form position text;
// nothing when the text ends in none of the twelve.
std::optional<std::string_view> RashiOf(std::string_view position) {
  const std::string_view t = TrimSpaces(position);
  if (t.size() < 3) return std::nullopt;
  const std::string_view abbrev = t.substr(t.size() - 3);
  for (int k = 0; k < kSignCount; ++k) {
    if (abbrev == SignAbbrev(k)) return kRashiNames[static_cast<std::size_t>(k)];
  }
  return std::nullopt;
}

}  // namespace

void CalculateMoon(ChartState& state, MoonChart& moon, const Clock& clock) {
  const UniversalTime ut = DeriveUniversalTime(state);
  StoreUniversalTime(ut, moon);
  const double N = ut.dblJulianDay;
  const double UT = ut.dblUT;

  const double T0 = (N - 2451545.0 - 0.5) / 36525.0;  // 0h UT of the birth date
  moon.dblMoonSiderealTime = GreenwichSiderealTime(T0, UT);
  const double T = (N - 2451545.0 + UT / 24.0 - 0.5) / 36525.0;
  moon.dblMoonCenturies = T;
  // The obliquity's constants count centuries from JD 2415020.0, which is T + 1.
  moon.dblMoonObliquity = 23.452294 - 0.0130125 * (T + 1.0);

  const LunarPosition geocentric = LunarSeries(T);
  moon.dblMoonLongitude = geocentric.lambda;
  const Equatorial seenFromCentre =
      EclipticToEquatorial(geocentric.lambda, geocentric.beta, moon.dblMoonObliquity);
  StoreTopocentricPlace(
      CorrectForParallax(seenFromCentre, geocentric.parallax,
                         {moon.dblMoonSiderealTime, moon.dblMoonObliquity},
                         {moon.dblLongitude, moon.dblLatitude}),
      moon);

  state.strMoonPosition = FormatSignPosition(moon.dblMoonLongitude);
  const BirthPeriods geo = BirthReckoning(moon.dblMoonLongitude, N);
  moon.strMoonNakshatra = geo.nakshatra;
  moon.strDashaAtBirth = geo.dashaAtBirth;
  moon.strNextDasha = geo.nextDasha;

  moon.strTopoMoonPosition = FormatSignPosition(moon.dblTopoMoonLongitude);
  const BirthPeriods topo = BirthReckoning(moon.dblTopoMoonLongitude, N);
  moon.strTopoNakshatra = topo.nakshatra;
  moon.strTopoDashaAtBirth = topo.dashaAtBirth;
  moon.strTopoNextDasha = topo.nextDasha;
  moon.strDashaShift = DashaShift(geo, topo);

  const CivilDate today = clock.Today();
  const double Nt = JulianDayNumber(today.month, today.day, today.year);
  moon.strDashaNow = PeriodLordsOnDay(Nt - geo.periodEnd, geo.nextLord);
  moon.strTopoDashaNow = PeriodLordsOnDay(Nt - topo.periodEnd, topo.nextLord);

  if (const auto rashi = RashiOf(state.strMoonPosition)) {
    moon.strMoonRashi = *rashi;
  }
}

}  // namespace orvane
