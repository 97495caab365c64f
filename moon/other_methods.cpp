#include "moon/other_methods.h"

#include <cmath>

#include "chart/angles.h"
#include "moon/moon_sign.h"

namespace orvane {
namespace {

constexpr double kDaysPerCentury = 36525.0;
constexpr double kChartEpoch = 2415020.0;  // 1900 January 0.5, T = 0

// The general precession in longitude accumulated since 1900, degrees:
// 5025.64″ a century and 1.11″ a century squared, as the chart's own
// sidereal correction counts it.
double PrecessionSince1900(double T) { return (5025.64 * T + 1.11 * T * T) / 3600.0; }

// The nutation in longitude, degrees: its two largest terms, from the
// Moon's node and twice the Sun's mean longitude, as the chart's own
// sidereal correction takes them.
double NutationInLongitude(double T) {
  const double node = (933060.0 - 6962911.0 * T + 7.5 * T * T) / 3600.0;
  const double twiceSun = (2013816.0 + 259205536.0 * T) / 3600.0;
  return -(17.23 * std::sin(node * dblRadPerDeg) + 1.27 * std::sin(twiceSun * dblRadPerDeg)) / 3600.0;
}

OtherMethodMoon MoonBy(std::string_view method, double tropicalLongitude, double ayanamsa) {
  OtherMethodMoon moon;
  moon.method = method;
  moon.ayanamsa = ayanamsa;
  moon.longitude = ayanamsa == 0.0 ? tropicalLongitude : SiderealLongitude(tropicalLongitude, ayanamsa);
  moon.signCode = std::string(SignCodeOfMoonLongitude(moon.longitude).value_or(std::string_view{}));
  return moon;
}

}  // namespace

double AyanamsaAt(const AyanamsaDefinition& definition, double T) {
  const double epochT = (definition.epochJulianDay - kChartEpoch) / kDaysPerCentury;
  return definition.degreesAtEpoch + PrecessionSince1900(T) - PrecessionSince1900(epochT) +
         NutationInLongitude(T);
}

OtherMethods CompareOtherMethods(std::string_view signCode, Zodiac zodiac, double tropicalLongitude,
                                 double topocentricLongitude, double lahiri, double chartCenturies) {
  OtherMethods methods;
  const double own = zodiac == Zodiac::kSidereal ? lahiri : 0.0;
  methods.topocentric = MoonBy("Topocentric", topocentricLongitude, own);
  methods.allAgree = methods.topocentric.signCode == signCode;
  if (zodiac == Zodiac::kSidereal) {
    for (const AyanamsaDefinition& definition : kOtherAyanamsas) {
      methods.ayanamsas.push_back(
          MoonBy(definition.name, tropicalLongitude, AyanamsaAt(definition, chartCenturies)));
      methods.allAgree = methods.allAgree && methods.ayanamsas.back().signCode == signCode;
    }
  }
  return methods;
}

}  // namespace orvane
