#pragma once
// The Moon in the sidereal zodiac of the Vedic tradition: the series' tropical
// longitude less the chart's own sidereal correction (which follows Lahiri's),
// and the rashi, lunar mansion, quarter and Vimshottari periods counted from
// it. The Moon chart's own mansion and periods stay tropical.

#include <optional>
#include <string>
#include <string_view>

#include "chart/birth_inputs.h"
#include "chart/calendar.h"
#include "chart/clock.h"
#include "chart/universal_time.h"

namespace orvane {

// The zodiac whose sign the reading shows. Tropical signs are counted from
// the equinox, sidereal ones from the fixed stars.
enum class Zodiac { kTropical, kSidereal };

// "tropical" or "sidereal": the word the command line, the JSON and the
// settings store use.
std::string_view ZodiacWord(Zodiac zodiac);

// The zodiac named by its word, exactly as ZodiacWord writes it.
std::optional<Zodiac> ZodiacFromWord(std::string_view word);

// The chart's sidereal correction for a birth moment, in degrees and
// positive (about 22.5 in 1901, 24.6 in 2050): the magnitude of Ayanamsa(T)
// for T in Julian centuries from 1900, as the chart angles keep it.
double SiderealCorrection(const UniversalTime& ut);

// λs = λ - ayanamsa brought into 0 to under 360 degrees.
double SiderealLongitude(double tropicalLongitude, double ayanamsa);

// The lunar mansion, 1 (Aswini) to 27 (Revati), of a sidereal longitude in
// degrees; 0 outside 0 to under 360.
int NakshatraNumberOf(double siderealLongitude);

// The quarter, 1 to 4, of the mansion at a sidereal longitude; 0 outside 0
// to under 360.
int PadaOf(double siderealLongitude);

struct SiderealMoon {
  double ayanamsa = 0;   // degrees, positive
  double longitude = 0;  // λs, degrees, 0 to under 360
  std::string signCode;  // "AR" ... "PI"; empty when λs names no sign
  std::string rashi;     // "Sagittarius (Dhanush)"
  std::string_view nakshatra;
  int nakshatraNumber = 0;      // 1 (Aswini) ... 27 (Revati)
  int pada = 0;                 // the mansion's quarter, 1..4
  std::string periodsAtBirth;   // "Ke/Ve/Su": period, sub-period, sub-sub-period
  std::string periodsNow;       // the same on `today`
  std::string nextPeriodLords;  // "Me/Me"
  CivilDate nextPeriodDate;     // the day the next period begins
  friend bool operator==(const SiderealMoon&, const SiderealMoon&) = default;
};

// The sidereal Moon for a tropical longitude λ (degrees, 0..360), the
// chart's correction (degrees, positive) and the birth's day number N (the
// whole day number of the local birth date, as the Moon chart's periods
// take it); the periods running now are those of `today`.
SiderealMoon ComputeSiderealMoon(double tropicalLongitude, double ayanamsa, double N, CivilDate today);

// The Moon's sign code at a birth in `zodiac`, the sign alone: the series'
// longitude at the birth's Universal Time, less the correction for a
// sidereal sign; nothing when the longitude names no sign. The same sign the
// whole chart gives.
std::optional<std::string_view> MoonSignOfBirth(const BirthInputs& birth, Zodiac zodiac);

// The longitude that sign is read from: the series' geocentric longitude at
// a Universal Time, less that moment's correction in the sidereal zodiac.
double MoonLongitudeAt(const UniversalTime& ut, Zodiac zodiac);

// "23° 51′": the correction in whole degrees and minutes, minutes truncated.
std::string AyanamsaText(double ayanamsa);

}  // namespace orvane
