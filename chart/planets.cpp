#include "chart/planets.h"

#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "chart/position_text.h"
#include "chart/time_scale.h"
#include "chart/universal_time.h"

namespace orvane {
namespace {

// Newton's method needs two or three passes for the eccentricities of the
// table; the cap only stops a tolerance that cannot be met (zero, or below
// the spacing of doubles near E) from spinning.
constexpr int kMaxKeplerPasses = 64;

// a in AU, e unitless, i / node / perihelion / mean longitude in degrees at
// J2000 and in arcseconds per Julian century as rates.
struct Elements {
  double a;
  double e;
  double i;
  double node;
  double perihelion;
  double meanLongitude;
};

struct ElementRow {
  std::string_view body;
  Elements atEpoch;  // value at T = 0
  Elements rate;     // change per Julian century
};

// clang-format off
constexpr std::array<ElementRow, kPlanetSlots> kElementTable{{
  //          a            e            i          node        perihelion   mean longitude
  {"Mercury", { 0.38709893,  0.20563069,  7.00487,   48.33167,   77.45645,   252.25084},
              {+0.00000066, +0.00002527, -23.51,    -446.3,     +573.57,    +538101628.29}},
  {"Venus",   { 0.72333199,  0.00677323,  3.39471,   76.68069,  131.53298,   181.97973},
              {+0.00000092, -0.00004938,  -2.86,    -996.89,    -108.8,     +210664136.06}},
  {"Sun",     { 1.00000011,  0.01671022,  0.00005,  -11.26064,  102.94719,   100.46435},
              {-0.00000005, -0.00003804, -46.94,  -18228.25,   +1198.28,    +129597740.63}},
  {"Mars",    { 1.52366231,  0.09341233,  1.85061,   49.57854,  336.04084,   355.45332},
              {-0.00007221, +0.00011902, -25.47,   -1020.19,   +1560.78,     +68905103.78}},
  {"Jupiter", { 5.20336301,  0.04839266,  1.3053,   100.55615,   14.75385,    34.40438},
              {+0.00060737, -0.0001288,   -4.15,   +1217.17,    +839.93,     +10925078.35}},
  {"Saturn",  { 9.53707032,  0.0541506,   2.48446,  113.71504,   92.43194,    49.94432},
              {-0.0030153,  -0.00036762,  +6.11,   -1591.05,   -1948.89,      +4401052.95}},
  {"Uranus",  {19.19126393,  0.04716771,  0.76986,   74.22988,  170.96424,   313.23218},
              {+0.00152025, -0.0001915,   -2.09,   -1681.4,    +1312.56,      +1542547.79}},
  {"Neptune", {30.06896348,  0.00858587,  1.76917,  131.72169,   44.97135,   304.88003},
              {-0.00125196, +0.0000251,   -3.64,    -151.25,    -844.43,       +786449.21}},
  {"Pluto",   {39.48168677,  0.24880766, 17.14175,  110.30347,  224.06676,   238.92881},
              {-0.00076912, +0.00006465, +11.07,     -37.33,    -132.25,       +522747.9}},
}};
// clang-format on
static_assert(kElementTable.size() == kPlanetSlots);

// An angle in degrees at T = 0 plus its rate in arcseconds per century.
double AngleAt(double degrees, double arcsecondsPerCentury, double T) {
  return (degrees + arcsecondsPerCentury * T / 3600.0) * dblRadPerDeg;
}

// Position of a body in its orbit.
struct OrbitPoint {
  double v;  // true anomaly, radians
  double r;  // distance from the Sun, AU
};

OrbitPoint PlaceInOrbit(double a, double e, double perihelion, double meanLongitude, double tolerance) {
  const double M = Mod2Pi(meanLongitude - perihelion);
  const double v = TrueAnomaly(M, e, tolerance);
  const double r = a * (1.0 - e * e) / (1.0 + e * std::cos(v));
  return {v, r};
}

// Heliocentric ecliptic x and y of the Earth, AU.
struct EarthPoint {
  double XE;
  double YE;
};

// The Earth's place from its elements (slot 2).
EarthPoint PlaceEarth(const OrbitalElements& earth, double tolerance) {
  const OrbitPoint p = PlaceInOrbit(earth.dblSemiMajorAxis, earth.dblEccentricity,
                                    earth.dblPerihelionLongitude, earth.dblMeanLongitude, tolerance);
  return {p.r * std::cos(p.v + earth.dblPerihelionLongitude),
          p.r * std::sin(p.v + earth.dblPerihelionLongitude)};
}

// The geocentric longitude of the body whose elements are given, for the
// Earth at `earth`; no elements stand for the Sun.
double LongitudeSeenFrom(const EarthPoint& earth, const std::optional<OrbitalElements>& body,
                         double tolerance) {
  // Heliocentric ecliptic coordinates of the body, AU; the Sun sits at the
  // origin. The z coordinate is not needed for the longitude.
  double X = 0;
  double Y = 0;
  if (body) {
    const double e = body->dblEccentricity;
    const double i = body->dblInclination;
    const double N = body->dblNodeLongitude;
    const double w = body->dblPerihelionLongitude;
    const OrbitPoint p = PlaceInOrbit(body->dblSemiMajorAxis, e, w, body->dblMeanLongitude, tolerance);
    const double u = p.v + w - N;  // argument of latitude
    X = p.r * (std::cos(N) * std::cos(u) - std::sin(u) * std::sin(N) * std::cos(i));
    Y = p.r * (std::sin(N) * std::cos(u) + std::sin(u) * std::cos(N) * std::cos(i));
  }

  double longitude = DegreesFromRadians(QuadrantAtn(Y - earth.YE, X - earth.XE));
  while (longitude > 360.0) longitude -= 360.0;
  while (longitude < 0) longitude += 360.0;
  return longitude;
}

// The body's elements, or none for the Sun (and any slot without elements).
std::optional<OrbitalElements> BodyElements(int slot, double d) {
  if (slot == kSlotSun) return std::nullopt;
  return LoadOrbitalElements(slot, d);
}

}  // namespace

double DayNumber(int year, int month, int day, int hour, int minute) {
  const double y = year;
  const double m = month;
  return 367.0 * y - std::floor(7.0 * (y + std::floor((m + 9.0) / 12.0)) / 4.0) +
         std::floor(275.0 * m / 9.0) + day - 730531.5 + (hour + minute / 60.0) / 24.0;
}

double Mod2Pi(double x) {
  const double q = x / kTwoPi;
  double r = (q - std::trunc(q)) * kTwoPi;
  if (r < 0) r += kTwoPi;
  return r;
}

std::optional<OrbitalElements> LoadOrbitalElements(int slot, double d) {
  if (slot < 0 || slot >= kPlanetSlots) return std::nullopt;
  const ElementRow& row = kElementTable[static_cast<std::size_t>(slot)];
  const double T = d / 36525.0;
  OrbitalElements elements;
  elements.dblSemiMajorAxis = row.atEpoch.a + row.rate.a * T;
  elements.dblEccentricity = row.atEpoch.e + row.rate.e * T;
  elements.dblInclination = AngleAt(row.atEpoch.i, row.rate.i, T);
  elements.dblNodeLongitude = AngleAt(row.atEpoch.node, row.rate.node, T);
  elements.dblPerihelionLongitude = AngleAt(row.atEpoch.perihelion, row.rate.perihelion, T);
  elements.dblMeanLongitude = Mod2Pi(AngleAt(row.atEpoch.meanLongitude, row.rate.meanLongitude, T));
  return elements;
}

double TrueAnomaly(double M, double e, double tolerance) {
  double E = M + e * std::sin(M) * (1.0 + e * std::cos(M));
  for (int pass = 0; pass < kMaxKeplerPasses; ++pass) {
    const double Eold = E;
    E = Eold - (Eold - e * std::sin(Eold) - M) / (1.0 - e * std::cos(Eold));
    if (std::fabs(E - Eold) <= tolerance) break;
  }
  double v = 2.0 * std::atan(std::sqrt((1.0 + e) / (1.0 - e)) * std::tan(E / 2.0));
  if (v < 0) v += kTwoPi;
  return v;
}

double GeocentricLongitude(int slot, double d, double tolerance) {
  return LongitudeSeenFrom(PlaceEarth(*LoadOrbitalElements(kSlotSun, d), tolerance), BodyElements(slot, d),
                           tolerance);
}

Planets PlanetPositionsAt(double d, double tolerance) {
  // The Earth's elements and place are the same for every body of the same
  // moment, and its elements are the ones the state keeps.
  Planets planets;
  planets.earth = *LoadOrbitalElements(kSlotSun, d);
  const EarthPoint earth = PlaceEarth(planets.earth, tolerance);
  for (int slot = 0; slot < kPlanetSlots; ++slot) {
    planets.lastLongitude = LongitudeSeenFrom(earth, BodyElements(slot, d), tolerance);
    planets.positions[static_cast<std::size_t>(slot)] = FormatSignPosition(planets.lastLongitude);
  }
  return planets;
}

LunarNodes LunarNodesAt(double d) {
  const double N = 125.1228 - 0.0529538083 * d;  // degrees
  const double Nr = Mod2Pi(N * dblRadPerDeg);
  // Back to degrees with 3.1416 rather than pi, then one degree less: the
  // node positions this chart has always shown.
  double rahu = Nr * 180.0 / kNodePi - 1.0;
  if (rahu < 0) rahu += 360.0;
  double ketu = rahu + 180.0;
  while (ketu > 360.0) ketu -= 360.0;
  return {FormatSignPosition(rahu), FormatSignPosition(ketu)};
}

std::string_view PlanetName(int slot) {
  if (slot < 0 || slot >= kPlanetSlots) return {};
  return kElementTable[static_cast<std::size_t>(slot)].body;
}

Planets ComputePlanets(const BirthMoment& moment) {
  const CivilMoment& ut = moment.universal;
  const double d = DayNumber(ut.year, ut.month, ut.day, ut.hour, ut.minute);
  Planets planets = PlanetPositionsAt(d, kKeplerTolerance);
  LunarNodes nodes = LunarNodesAt(d);
  planets.rahu = std::move(nodes.rahu);
  planets.ketu = std::move(nodes.ketu);
  return planets;
}

}  // namespace orvane
