/*
 * Turns the Moon's geocentric ecliptic place into right ascension and declination, shifts it for
 * the observer's parallax, and turns it back into an ecliptic longitude. CorrectForParallax takes
 * an equatorial place from EclipticToEquatorial and a SkyFrame whose sidereal time comes from
 * GreenwichSiderealTime. It then calls TopocentricDeclination and EquatorialToEcliptic itself.
 * Angles pass between functions in degrees and right ascension in hours; each function converts to
 * radians only for its own trigonometry.
 */
#include "moon/topocentric.h"

#include <cmath>

#include "chart/angles.h"
#include "chart/time_scale.h"

namespace orvane {
namespace {

constexpr double kPolarToEquatorialRadius = 0.996647;  // the Earth's b / a

constexpr double kHoursPerTurn = 24.0;

}  // namespace

double GreenwichSiderealTime(double T0, double UT) {
  const double theta0 = 6.697374558 + 2400.051336 * T0 + 0.000025862 * T0 * T0;  // hours at 0h UT
  // The factor 1.002737909 turns elapsed UT hours into sidereal hours, because sidereal time runs
  // slightly faster than solar time.
  return ReduceTurns(theta0 + 1.002737909 * UT, kHoursPerTurn);
}

double ArcSin(double x) {
  // Clamping to ±pi/2 also keeps sqrt(1 - x*x) above zero below, so the division never meets a
  // zero or negative root.
  if (std::fabs(x) >= 1.0) return x < 0 ? -kHalfPi : kHalfPi;
  return std::atan(x / std::sqrt(1.0 - x * x));
}

Equatorial EclipticToEquatorial(double lambda, double beta, double epsilon) {
  const double l = lambda * dblRadPerDeg;
  const double b = beta * dblRadPerDeg;
  const double e = epsilon * dblRadPerDeg;
  const double s = std::sin(b) * std::cos(e) + std::cos(b) * std::sin(e) * std::sin(l);
  Equatorial place;
  place.dblMoonDecl = ArcSin(s) * dblDegPerRad;
  double alpha =
      QuadrantAtn(std::sin(l) * std::cos(e) - std::tan(b) * std::sin(e), std::cos(l)) * dblDegPerRad;
  // A negative angle from QuadrantAtn is moved into 0..360 before dividing by 15 gives hours.
  if (alpha < 0) alpha += 360.0;
  place.dblMoonRA = alpha / 15.0;
  return place;
}

double EquatorialToEcliptic(double alpha, double delta, double epsilon) {
  // Multiplying by 15 turns the hours of alpha into degrees before the radian conversion.
  const double A = 15.0 * alpha * dblRadPerDeg;
  const double d = delta * dblRadPerDeg;
  const double e = epsilon * dblRadPerDeg;
  double lambdaDash =
      QuadrantAtn(std::sin(A) * std::cos(e) + std::sin(e) * std::tan(d), std::cos(A)) * dblDegPerRad;
  if (lambdaDash < 0) lambdaDash += 360.0;
  return lambdaDash;
}

double TopocentricDeclination(double numerator, double divisor) {
  // The divisor is zero only where the topocentric hour angle is exactly
  // ±90 degrees; the arc tangent then takes its limit.
  if (divisor == 0) return QuadrantAtn(numerator, 0.0) * dblDegPerRad;
  return std::atan(numerator / divisor) * dblDegPerRad;
}

TopocentricPlace CorrectForParallax(const Equatorial& geocentric, double parallax, const SkyFrame& sky,
                                    const Observer& observer) {
  const double alpha = geocentric.dblMoonRA;                   // hours
  const double delta = geocentric.dblMoonDecl * dblRadPerDeg;  // radians
  // Longitude is West positive, so 75° W subtracts 5 hours from Greenwich sidereal time to give
  // local sidereal time.
  const double thetaL = ReduceTurns(-observer.longitude / 15.0 + sky.siderealTime, kHoursPerTurn);
  const double H = 15.0 * (thetaL - alpha);  // hour angle, degrees, not reduced

  // The observer's geocentric latitude terms, at sea level.
  const double phi = observer.latitude * dblRadPerDeg;
  // u is the reduced latitude; at sea level rho sin φ' and rho cos φ' become b/a·sin u and cos u.
  const double u = std::atan(kPolarToEquatorialRadius * std::tan(phi));
  const double rhoSinPhiDash = kPolarToEquatorialRadius * std::sin(u);
  const double rhoCosPhiDash = std::cos(u);

  // A horizontal parallax of 1° puts the Moon about 57.3 Earth radii away.
  const double r = 1.0 / std::sin(parallax * dblRadPerDeg);  // Earth radii
  const double Hrad = H * dblRadPerDeg;
  // Delta is the parallax in right ascension; H + Delta below is the topocentric hour angle.
  const double Delta =
      QuadrantAtn(rhoCosPhiDash * std::sin(Hrad), r * std::cos(delta) - rhoCosPhiDash * std::cos(Hrad)) *
      dblDegPerRad;  // degrees
  const double Hdash = (H + Delta) * dblRadPerDeg;

  TopocentricPlace place;
  // Left unreduced; EquatorialToEcliptic accepts any hour value.
  place.dblMoonRA = alpha - Delta / 15.0;
  place.dblMoonDecl = TopocentricDeclination(std::cos(Hdash) * (r * std::sin(delta) - rhoSinPhiDash),
                                             r * std::cos(delta) * std::cos(Hrad) - rhoCosPhiDash);
  place.dblTopoMoonLongitude = EquatorialToEcliptic(place.dblMoonRA, place.dblMoonDecl, sky.obliquity);
  return place;
}

}  // namespace orvane
