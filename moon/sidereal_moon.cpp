/*
 * Brings the series' tropical Moon longitude into the sidereal zodiac by taking off the chart's
 * correction, and derives from that longitude the sign code and rashi, the lunar mansion and its
 * quarter, and the Vimshottari periods at birth, at the next period's start and on a given day.
 * Every sign code here comes from SignCodeOfMoonLongitude, the same position-text path the reading
 * takes.
 */
#include "moon/sidereal_moon.h"

#include <algorithm>
#include <cmath>

#include "chart/angles.h"
#include "chart/signs.h"
#include "chart/time_scale.h"
#include "moon/lunar_series.h"
#include "moon/moon_sign.h"
#include "moon/vimshottari.h"

namespace orvane {
namespace {

// The longitude in mansions of 13° 20'.
double MansionSpans(double siderealLongitude) { return 60.0 * siderealLongitude / 800.0; }

}  // namespace

std::string_view ZodiacWord(Zodiac zodiac) { return zodiac == Zodiac::kSidereal ? "sidereal" : "tropical"; }

std::optional<Zodiac> ZodiacFromWord(std::string_view word) {
  for (const Zodiac zodiac : {Zodiac::kTropical, Zodiac::kSidereal}) {
    if (word == ZodiacWord(zodiac)) return zodiac;
  }
  return std::nullopt;
}

// Taking the magnitude makes the correction positive whatever sign Ayanamsa gives it.
double SiderealCorrection(const UniversalTime& ut) { return std::fabs(Ayanamsa(ChartCenturies(ut))); }

double SiderealLongitude(double tropicalLongitude, double ayanamsa) {
  return ReduceBelowTurn(tropicalLongitude - ayanamsa, 360.0);
}

double MoonLongitudeAt(const UniversalTime& ut, Zodiac zodiac) {
  const double longitude = LunarLongitude(MoonCenturies(ut));
  // A tropical zodiac returns the series' longitude untouched.
  return zodiac == Zodiac::kSidereal ? SiderealLongitude(longitude, SiderealCorrection(ut)) : longitude;
}

std::optional<std::string_view> MoonSignOfBirth(const BirthInputs& birth, Zodiac zodiac) {
  return SignCodeOfMoonLongitude(MoonLongitudeAt(DeriveUniversalTime(birth), zodiac));
}

int NakshatraNumberOf(double siderealLongitude) {
  const double spans = MansionSpans(siderealLongitude);
  // The negated test also turns away NaN; a longitude of 360 gives 60 × 360 / 800 = 27 spans, past
  // the last mansion.
  if (!(spans >= 0.0 && spans < 27.0)) return 0;
  return static_cast<int>(std::floor(spans)) + 1;
}

int PadaOf(double siderealLongitude) {
  if (NakshatraNumberOf(siderealLongitude) == 0) return 0;
  const double spans = MansionSpans(siderealLongitude);
  // Four times the fraction of the mansion picks the quarter: 10° is 0.75 spans, 3.0, so pada 4;
  // the cap keeps a fraction rounding up to 1 from giving 5.
  return std::min(4, static_cast<int>((spans - std::floor(spans)) * 4.0) + 1);
}

SiderealMoon ComputeSiderealMoon(double tropicalLongitude, double ayanamsa, double N, CivilDate today) {
  SiderealMoon moon;
  moon.ayanamsa = ayanamsa;
  moon.longitude = SiderealLongitude(tropicalLongitude, ayanamsa);
  // The sign as the reading reads it, from the position text.
  if (const auto code = SignCodeOfMoonLongitude(moon.longitude)) {
    moon.signCode = *code;
    const auto sign = std::find_if(kZodiac.begin(), kZodiac.end(),
                                   [&](const ZodiacSign& row) { return row.code == *code; });
    // The rashi stays empty when no row of kZodiac carries the code.
    if (sign != kZodiac.end()) WriteRashi(*sign, moon.rashi);
  }

  const BirthPeriods periods = BirthReckoning(moon.longitude, N);
  moon.nakshatra = periods.nakshatra;
  moon.nakshatraNumber = NakshatraNumberOf(moon.longitude);
  moon.pada = PadaOf(moon.longitude);
  moon.periodsAtBirth = periods.dashaAtBirth;
  const std::string_view next = DashaLord(periods.nextLord);
  // The next period is written with its lord twice, as period and sub-period.
  moon.nextPeriodLords = std::string(next) + "/" + std::string(next);
  moon.nextPeriodDate = PeriodDate(periods.periodEnd);
  const double Nt = JulianDayNumber(today.month, today.day, today.year);
  // Today's day number less the birth period's end, with the lord that follows, picks the periods
  // running today.
  moon.periodsNow = PeriodLordsOnDay(Nt - periods.periodEnd, periods.nextLord);
  return moon;
}

std::string AyanamsaText(double ayanamsa) {
  const double whole = std::floor(ayanamsa);
  const int degrees = static_cast<int>(whole);
  // Minutes are truncated: 23.86° gives 51.6, so 51; the cap at 59 keeps floating error from
  // printing 60.
  const int minutes = std::min(59, static_cast<int>((ayanamsa - whole) * 60.0));
  return std::to_string(degrees) + "\u00B0 " + std::to_string(minutes) + "\u2032";
}

}  // namespace orvane
