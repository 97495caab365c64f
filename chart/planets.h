#pragma once
// Geocentric ecliptic longitudes of the Sun and the planets Mercury to Pluto
// from mean Keplerian elements (mean ecliptic and equinox of J2000, the
// Earth-Moon barycentre standing for the Earth), and the mean lunar nodes.
// Two-body motion only: no perturbations, light-time, aberration or nutation,
// and no ecliptic latitude.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "chart/chart_state.h"
#include "chart/universal_time.h"

namespace orvane {

// Element slots; slot 2 holds the Earth's orbit and yields the Sun.
inline constexpr int kSlotMercury = 0;
inline constexpr int kSlotVenus = 1;
inline constexpr int kSlotSun = 2;
inline constexpr int kSlotMars = 3;
inline constexpr int kSlotJupiter = 4;
inline constexpr int kSlotSaturn = 5;
inline constexpr int kSlotUranus = 6;
inline constexpr int kSlotNeptune = 7;
inline constexpr int kSlotPluto = 8;

// The body of slot 0..8 as the chart names it ("Sun" for slot 2); empty for
// any other slot.
std::string_view PlanetName(int slot);

// Days from 2000 January 1.5 UT of a Universal Time date and clock time.
// No Gregorian century correction: exact from March 1900 to February 2100.
double DayNumber(int year, int month, int day, int hour, int minute);

// x reduced to 0 to under 2 pi (radians).
double Mod2Pi(double x);

// The mean elements of one orbit at one day number.
struct OrbitalElements {
  double dblSemiMajorAxis = 0;  // AU
  double dblEccentricity = 0;
  double dblInclination = 0;          // radians
  double dblNodeLongitude = 0;        // radians
  double dblPerihelionLongitude = 0;  // radians
  double dblMeanLongitude = 0;        // radians, 0 to under 2 pi
};

// The elements of slot 0..8 at day number d; nothing for any other slot.
std::optional<OrbitalElements> LoadOrbitalElements(int slot, double d);

// True anomaly in radians, 0 to under 2 pi, for mean anomaly M (radians) and
// eccentricity e (0 <= e < 1), solving Kepler's equation by Newton's method
// until a pass moves the eccentric anomaly by no more than the tolerance.
double TrueAnomaly(double M, double e, double tolerance);

// The geocentric longitude (degrees, 0..360) of the body in slot 0..8 at day
// number d, solving Kepler's equation to `tolerance`. Any other slot gives
// the Sun's longitude.
double GeocentricLongitude(int slot, double d, double tolerance);

// Kepler's equation is solved to this many radians of eccentric anomaly.
inline constexpr double kKeplerTolerance = 1e-12;

// The result of the planet step for one moment.
struct Planets {
  // Long-form texts of the nine slots.
  std::array<std::string, kPlanetSlots> positions{};
  OrbitalElements earth;     // the Earth's elements (slot 2), which the chart state keeps
  double lastLongitude = 0;  // the last slot's longitude, degrees
  std::string rahu;          // mean ascending node
  std::string ketu;          // its opposite
};

// The nine bodies at day number d, solving Kepler's equation to `tolerance`;
// the nodes are left empty.
Planets PlanetPositionsAt(double d, double tolerance);

// Mean ascending node (Rahu) and its opposite (Ketu) at day number d.
struct LunarNodes {
  std::string rahu;
  std::string ketu;
};
LunarNodes LunarNodesAt(double d);

// The whole planet step: the birth moment in Universal Time, its day number,
// the nine bodies and the two nodes, to kKeplerTolerance.
Planets ComputePlanets(const BirthMoment& moment);

}  // namespace orvane
