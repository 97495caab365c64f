#include "chart/time_scale.h"

#include <cmath>

#include "chart/angles.h"
#include "chart/position_text.h"
#include "chart/universal_time.h"

namespace orvane {

double QuadrantAtn(double y, double x) {
  const auto sgn = [](double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); };
  if (x > 0) return std::atan(y / x);
  if (x == 0) return y == 0 ? 0.0 : sgn(y) * kPi / 2.0;
  return sgn(y) * (kPi - std::atan(std::fabs(y / x)));
}

double Ayanamsa(double T) {
  // Mean longitude of the Moon's ascending node, degrees; a negative value is
  // left as it is, only the sine of it is used.
  double N = (933060.0 - 6962911.0 * T + 7.5 * T * T) / 3600.0;
  N = ReduceFromAbove360(N);
  // Twice the Sun's mean longitude, degrees.
  const double L2 = (2013816.0 + 259205536.0 * T) / 3600.0;
  // Nutation in longitude, arcseconds.
  const double n = 17.23 * std::sin(N * dblRadPerDeg) + 1.27 * std::sin(L2 * dblRadPerDeg);
  return (n - T * (5025.64 + 1.11 * T) - 80861.27) / 3600.0;
}

ChartAngles ComputeChartAngles(const BirthMoment& moment) {
  ChartAngles angles;
  const UniversalTime& ut = angles.time = moment.ut;
  const double T = moment.chartCenturies;
  angles.centuries = T;

  // The sidereal correction is kept for reference only; the angles stay
  // tropical.
  angles.ayanamsa = Ayanamsa(T);
  angles.ayanamsaText = FormatDMS(angles.ayanamsa);

  // Local sidereal angle, degrees. A negative theta (before 1900) is not
  // wrapped: the quadrant rules below place the angles all the same.
  double theta = 15.0 * (ut.dblUT + (6.6460656 + 2400.0513 * T) + 0.0000258 * T * T) - ut.dblLongitude;
  theta = ReduceFromAbove360(theta);
  angles.ramc = theta * dblRadPerDeg;
  angles.obliquity = (23.452294 - 0.0130125 * T) * dblRadPerDeg;

  const double sinRAMC = std::sin(angles.ramc);
  const double cosRAMC = std::cos(angles.ramc);
  const double cosEps = std::cos(angles.obliquity);
  const double sinEps = std::sin(angles.obliquity);

  // Midheaven: 0..180 degrees while sin(RAMC) is not negative, else 180..360.
  double M = QuadrantAtn(std::tan(angles.ramc), cosEps);
  if (M < 0) M += kPi;
  if (sinRAMC < 0) M += kPi;
  const double midheaven = M * dblDegPerRad;

  // Ascendant: 0..180 degrees while cos(RAMC) is not negative, else 180..360.
  const double phi = ut.dblLatitude * dblRadPerDeg;
  double A = QuadrantAtn(cosRAMC, -sinRAMC * cosEps - sinEps * std::tan(phi));
  if (A < 0) A += kPi;
  if (cosRAMC < 0) A += kPi;
  double ascendant = A * dblDegPerRad;
  while (ascendant >= 360.0) ascendant -= 360.0;

  // Both angles move by the longitude shift, which is always 0 (adding it
  // turns a negative zero positive).
  angles.ascendant = Normalize360(ascendant + kLongitudeShift);
  angles.midheaven = Normalize360(midheaven + kLongitudeShift);
  angles.ascendantText = FormatSignPosition(angles.ascendant);
  angles.midheavenText = FormatSignPosition(angles.midheaven);
  return angles;
}

}  // namespace orvane
