#include "moon/moon_phase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "chart/angles.h"
#include "moon/lunar_series.h"
#include "moon/root_search.h"

namespace orvane {
namespace {

constexpr double kDaysPerCentury = 36525.0;
constexpr double kEarthRadiusKm = 6378.14;           // equatorial, as the parallax series counts it
constexpr double kAstronomicalUnitKm = 149597870.7;  // IAU 2012

// Degrees of elongation the Moon gains on the Sun in a mean day: one turn a
// mean synodic month of 29.530589 days.
constexpr double kMeanSynodicRate = 360.0 / 29.530588861;

// The Moon's age differs from E / kMeanSynodicRate by what its and the Sun's
// unequal motion add up to: at most about 8 degrees of elongation, under
// 0.7 day. The search starts from a bracket this far either side.
constexpr double kAgeBracketDays = 1.5;
// The search stops once the new Moon is bracketed this closely, or the
// elongation at the last try is this close to zero (about 8 seconds of
// time): far inside the 0.02 day the age is shown and asked to.
constexpr double kAgeToleranceDays = 1e-3;
constexpr double kElongationTolerance = 1e-3;

// Into -180 to under 180 degrees: the elongation either side of a new Moon.
double AroundZero(double elongation) { return elongation >= 180.0 ? elongation - 360.0 : elongation; }

// The elongation `ageDays` before T, either side of zero.
double ElongationBefore(double T, double ageDays) {
  return AroundZero(Elongation(T - ageDays / kDaysPerCentury));
}

// Days back from T, whose elongation is E (0 to under 360), to the last
// instant of zero elongation: the root of the elongation either side of
// zero, searched in a bracket around the mean Moon's age.
double AgeFromElongation(double T, double E) {
  if (E == 0) return 0;
  const double guess = E / kMeanSynodicRate;
  // At `lo` days back the elongation is still above zero, at `hi` below.
  double lo = std::max(guess - kAgeBracketDays, 0.0);
  double hi = guess + kAgeBracketDays;
  double atLo = lo == 0 ? E : ElongationBefore(T, lo);
  double atHi = ElongationBefore(T, hi);
  // Cannot happen within the bracket's margin; widen it rather than fail.
  while (!(atLo > 0) && lo > 0) {
    lo = std::max(lo - 1.0, 0.0);
    atLo = lo == 0 ? E : ElongationBefore(T, lo);
  }
  while (!(atHi < 0) && hi < guess + 30.0) {
    hi += 1.0;
    atHi = ElongationBefore(T, hi);
  }
  return IllinoisRoot([T](double age) { return ElongationBefore(T, age); }, {lo, atLo, hi, atHi},
                      kAgeToleranceDays, kElongationTolerance);
}

}  // namespace

SolarPosition SunOfDate(double T) {
  // Meeus, Astronomical Algorithms (2nd ed.), 25.2 to 25.5: geometric mean
  // longitude L0, mean anomaly M, eccentricity e, equation of the centre C.
  const double L0 = 280.46646 + 36000.76983 * T + 0.0003032 * T * T;  // degrees
  const double M = 357.52911 + 35999.05029 * T - 0.0001537 * T * T;   // degrees
  const double e = 0.016708634 - 0.000042037 * T - 0.0000001267 * T * T;
  const double Mr = M * dblRadPerDeg;
  const double C = (1.914602 - 0.004817 * T - 0.000014 * T * T) * std::sin(Mr) +
                   (0.019993 - 0.000101 * T) * std::sin(2 * Mr) + 0.000289 * std::sin(3 * Mr);
  const double trueLongitude = L0 + C;
  const double nu = (M + C) * dblRadPerDeg;  // true anomaly
  // Aberration: the Sun is seen 20.5 seconds of arc behind its place. The
  // nutation is left out, as the lunar series leaves it out.
  constexpr double kAberration = 0.00569;  // degrees
  SolarPosition sun;
  sun.longitude = ReduceBelowTurn(trueLongitude - kAberration, 360.0);
  sun.distance = 1.000001018 * (1 - e * e) / (1 + e * std::cos(nu));
  return sun;
}

double Elongation(double T) { return ReduceBelowTurn(LunarLongitude(T) - SunOfDate(T).longitude, 360.0); }

int PhaseOfElongation(double E) {
  constexpr double kPhaseWidth = 45.0;
  return static_cast<int>(std::floor(ReduceBelowTurn(E + kPhaseWidth / 2, 360.0) / kPhaseWidth)) %
         static_cast<int>(kMoonPhaseNames.size());
}

int TithiOfElongation(double E) {
  constexpr double kTithiWidth = 360.0 / kTithis;
  return std::min(static_cast<int>(std::floor(ReduceBelowTurn(E, 360.0) / kTithiWidth)), kTithis - 1) + 1;
}

std::string_view Paksha(int tithi) {
  return tithi <= kTithis / 2 ? QT_TRANSLATE_NOOP("Phase", "Shukla") : QT_TRANSLATE_NOOP("Phase", "Krishna");
}

double MoonAgeDays(double T) { return AgeFromElongation(T, Elongation(T)); }

double DaysToNextNewMoon(double T, double E) {
  // Some time after the next new Moon, and long before the one after it:
  // its age there, taken back, is the new Moon.
  const double ahead = (360.0 - E) / kMeanSynodicRate + kAgeBracketDays;
  const double later = T + ahead / kDaysPerCentury;
  return ahead - MoonAgeDays(later);
}

MoonPhase ComputeMoonPhase(double T, const LunarPosition& moon) {
  const SolarPosition sun = SunOfDate(T);
  MoonPhase phase;
  phase.elongation = ReduceBelowTurn(moon.lambda - sun.longitude, 360.0);

  // Meeus 48.2 and 48.3: the Moon's angular distance psi from the Sun, and
  // the phase angle i at the Moon between the Sun and the Earth.
  const double cosPsi = std::cos(moon.beta * dblRadPerDeg) * std::cos(phase.elongation * dblRadPerDeg);
  const double psi = std::acos(std::clamp(cosPsi, -1.0, 1.0));
  const double R = sun.distance * kAstronomicalUnitKm;                           // Earth to Sun, km
  const double Delta = kEarthRadiusKm / std::sin(moon.parallax * dblRadPerDeg);  // Earth to Moon, km
  const double i = std::atan2(R * std::sin(psi), Delta - R * std::cos(psi));
  phase.illuminatedFraction = (1 + std::cos(i)) / 2;

  phase.waxing = phase.elongation < 180.0;
  phase.phase = PhaseOfElongation(phase.elongation);
  phase.tithi = TithiOfElongation(phase.elongation);
  phase.ageDays = AgeFromElongation(T, phase.elongation);
  if (!phase.waxing) phase.daysToNewMoon = DaysToNextNewMoon(T, phase.elongation);
  return phase;
}

std::string MoonPhaseLine(const MoonPhase& phase, Language language) {
  const auto translated = [language](std::string_view source) {
    return Translate(language, "Phase", source);
  };
  const std::size_t name = static_cast<std::size_t>(phase.phase) % kMoonPhaseNames.size();
  // Whole per cent, halves to the even neighbour.
  const int percent = static_cast<int>(std::nearbyint(std::clamp(phase.illuminatedFraction, 0.0, 1.0) * 100));
  const double days = std::max(phase.waxing ? phase.ageDays : phase.daysToNewMoon, 0.0);
  const bool after = phase.waxing;
  const int hours = static_cast<int>(std::nearbyint(days * 24));
  std::string span;
  if (hours < 1) {
    span = translated(after ? QT_TRANSLATE_NOOP("Phase", "less than an hour after the new Moon")
                            : QT_TRANSLATE_NOOP("Phase", "less than an hour before the new Moon"));
  } else if (hours < 24) {
    //: %1 a number of hours.
    span = FillIn(hours == 1 ? translated(after ? QT_TRANSLATE_NOOP("Phase", "%1 hour after the new Moon")
                                                : QT_TRANSLATE_NOOP("Phase", "%1 hour before the new Moon"))
                             : translated(after ? QT_TRANSLATE_NOOP("Phase", "%1 hours after the new Moon")
                                                : QT_TRANSLATE_NOOP("Phase", "%1 hours before the new Moon")),
                  {std::to_string(hours)});
  } else {
    std::array<char, 24> number{};
    std::snprintf(number.data(), number.size(), "%.1f", days);
    //: The decimal point of "%1 days" (one digit after it), as the language writes it.
    const std::string_view point = translated(QT_TRANSLATE_NOOP("Phase", "."));
    std::string count = number.data();
    if (const auto dot = count.find('.'); dot != std::string::npos) count.replace(dot, 1, point);
    //: %1 a number of days with one decimal.
    span = FillIn(translated(after ? QT_TRANSLATE_NOOP("Phase", "%1 days after the new Moon")
                                   : QT_TRANSLATE_NOOP("Phase", "%1 days before the new Moon")),
                  {count});
  }
  //: %1 the phase, %2 the per cent lit ("%%" is the per cent sign), %3 the time from the new Moon,
  //: %4 the tithi (1 to 30), %5 the paksha.
  return FillIn(translated(QT_TRANSLATE_NOOP("Phase", "%1, %2%% lit, %3; tithi %4, %5")),
                {translated(kMoonPhaseNames[name]), std::to_string(percent), span,
                 std::to_string(phase.tithi), translated(Paksha(phase.tithi))});
}

}  // namespace orvane
