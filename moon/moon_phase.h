#pragma once
// The Moon's phase at an instant: its elongation from the Sun, the lit share
// of its disc, whether it waxes or wanes, the phase's name, its age since
// the last new Moon and the lunar day (tithi) of the Vedic calendar.
//
// The Moon is the lunar series' own (the one the sign comes from); the Sun
// is the low-precision solar theory of Meeus, Astronomical Algorithms,
// chapter 25, referred to the mean equinox of date like the series, good to
// about 0.01 degree. Both take T on the Universal Time scale, as the series
// does: the Sun moves 0.00003 degree in the minute or so that this leaves
// out.

#include <array>
#include <string>
#include <string_view>

#include "chart/translation.h"
#include "moon/lunar_series.h"

namespace orvane {

struct SolarPosition {
  double longitude = 0;  // apparent ecliptic longitude, degrees, 0 to under 360; mean equinox of date
  double distance = 0;   // R, the Earth-Sun distance in astronomical units
};

// T: Julian centuries of 36525 days from JD 2451545.0.
SolarPosition SunOfDate(double T);

// The eight phases, each 45 degrees of elongation wide and centred on
// 0, 45, ..., 315 degrees.
inline constexpr std::array<std::string_view, 8> kMoonPhaseNames{
    QT_TRANSLATE_NOOP("Phase", "New Moon"),      QT_TRANSLATE_NOOP("Phase", "Waxing Crescent"),
    QT_TRANSLATE_NOOP("Phase", "First Quarter"), QT_TRANSLATE_NOOP("Phase", "Waxing Gibbous"),
    QT_TRANSLATE_NOOP("Phase", "Full Moon"),     QT_TRANSLATE_NOOP("Phase", "Waning Gibbous"),
    QT_TRANSLATE_NOOP("Phase", "Last Quarter"),  QT_TRANSLATE_NOOP("Phase", "Waning Crescent")};

inline constexpr int kTithis = 30;  // lunar days of a month, 12 degrees of elongation each

struct MoonPhase {
  double elongation = 0;           // E, the Moon's longitude minus the Sun's, degrees, 0 to under 360
  double illuminatedFraction = 0;  // the lit share of the disc, 0..1
  bool waxing = true;              // E below 180
  int phase = 0;                   // index into kMoonPhaseNames
  double ageDays = 0;              // days since the last new Moon (the last instant of E = 0)
  double daysToNewMoon = 0;        // days to the next new Moon; computed only while waning, else 0
  int tithi = 1;                   // 1..30
};

// The Moon's longitude from the series minus the Sun's, brought into 0 to
// under 360 degrees.
double Elongation(double T);

// The phase's index into kMoonPhaseNames for an elongation in degrees (any
// value; whole turns are taken off).
int PhaseOfElongation(double E);

// The tithi, 1..30, for an elongation in degrees: E / 12 rounded down, plus 1.
int TithiOfElongation(double E);

// "Shukla" (the bright half, tithis 1 to 15) or "Krishna" (16 to 30).
std::string_view Paksha(int tithi);

// Days from the last instant before T at which the elongation was 0 (the
// last new Moon) to T, on the same theories, to better than a thousandth of
// a day.
double MoonAgeDays(double T);

// Days from T, whose elongation is E (Elongation(T), or the phase's own), to
// the first instant after it at which the elongation is 0 (the next new
// Moon), as MoonAgeDays finds the last one.
double DaysToNextNewMoon(double T, double E);

// Everything above for the instant T, with `moon` the lunar series at T
// (LunarSeries(T), as the Moon chart keeps it).
MoonPhase ComputeMoonPhase(double T, const LunarPosition& moon);

// "Waxing Gibbous, 78% lit, 10.6 days after the new Moon; tithi 11, Shukla".
// A waxing Moon counts from the last new Moon, a waning one to the next:
// "Waning Crescent, 4% lit, 2.1 days before the new Moon; tithi 28,
// Krishna". Under a day the time is told in hours ("5 hours after the new
// Moon"), under half an hour as "less than an hour". Written in `language`.
std::string MoonPhaseLine(const MoonPhase& phase, Language language = Language::kEnglish);

}  // namespace orvane
