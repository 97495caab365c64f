#pragma once
// Sidereal time and the Moon seen from the birthplace: the geocentric
// ecliptic place goes to right ascension and declination, is corrected for
// the observer's parallax and comes back as a topocentric ecliptic longitude.

namespace orvane {

// Greenwich sidereal time in hours, 0..24 (24 itself kept), of the instant
// UT hours after 0h UT of the day whose 0h lies T0 Julian centuries after
// JD 2451545.0. UT may lie outside 0..24.
double GreenwichSiderealTime(double T0, double UT);

// A place on the sky in right ascension and declination.
struct Equatorial {
  double dblMoonRA = 0;    // hours
  double dblMoonDecl = 0;  // degrees
};

// The Moon as seen from the birthplace: what the Moon chart keeps of it.
struct TopocentricPlace {
  double dblMoonRA = 0;             // hours; may lie slightly below 0 or above 24
  double dblMoonDecl = 0;           // degrees
  double dblTopoMoonLongitude = 0;  // degrees, 0 to under 360
};

// Ecliptic longitude and latitude (degrees) to right ascension (hours,
// 0..24) and declination (degrees), for the obliquity epsilon (degrees).
Equatorial EclipticToEquatorial(double lambda, double beta, double epsilon);

// Arc sine in radians. Arguments beyond ±1, which only rounding could
// produce, are read as ±1.
double ArcSin(double x);

// Right ascension alpha (hours, any value) and declination delta (degrees)
// to the ecliptic longitude (degrees, 0 to under 360).
double EquatorialToEcliptic(double alpha, double delta, double epsilon);

// The observer's place: degrees, West and North positive, at sea level.
struct Observer {
  double longitude = 0;
  double latitude = 0;
};

// The sky's frame at the moment: Greenwich sidereal time (hours) and the
// obliquity of the ecliptic (degrees).
struct SkyFrame {
  double siderealTime = 0;
  double obliquity = 0;
};

// Moves the geocentric place of the Moon to the observer, for the
// horizontal parallax `parallax` (degrees), and gives its topocentric
// longitude too.
TopocentricPlace CorrectForParallax(const Equatorial& geocentric, double parallax, const SkyFrame& sky,
                                    const Observer& observer);

// The topocentric declination in degrees, atan(numerator / divisor), where a
// divisor of exactly zero gives the limiting value: ±90 by the sign of the
// numerator, 0 when the numerator is zero too.
double TopocentricDeclination(double numerator, double divisor);

}  // namespace orvane
