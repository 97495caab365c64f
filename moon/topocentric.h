#pragma once
// Sidereal time and the Moon seen from the birthplace: the geocentric
// ecliptic place goes to right ascension and declination, is corrected for
// the observer's parallax and comes back as a topocentric ecliptic longitude.

#include "moon/moon_chart.h"

namespace orvane {

// Greenwich sidereal time in hours, 0..24 (24 itself kept), of the instant
// UT hours after 0h UT of the day whose 0h lies T0 Julian centuries after
// JD 2451545.0. UT may lie outside 0..24.
double GreenwichSiderealTime(double T0, double UT);

// Ecliptic longitude and latitude (degrees) to moon.dblMoonRA (hours,
// 0..24) and moon.dblMoonDecl (degrees), for the obliquity epsilon (degrees).
void EclipticToEquatorial(MoonChart& moon, double lambda, double beta, double epsilon);

// Arc sine in radians. Arguments beyond ±1, which only rounding could
// produce, are read as ±1.
double ArcSin(double x);

// Right ascension alpha (hours, any value) and declination delta (degrees)
// to moon.dblTopoMoonLongitude (degrees, 0 to under 360).
void EquatorialToEcliptic(MoonChart& moon, double alpha, double delta, double epsilon);

// Moves moon.dblMoonRA and moon.dblMoonDecl from the Earth's centre to an
// observer at sea level at `longitude` (degrees, West positive) and
// `latitude` (degrees, North positive), for the horizontal parallax
// `parallax` (degrees), and writes the topocentric longitude. Reads
// dblMoonSiderealTime and dblMoonObliquity. The right ascension may end
// slightly below 0 or above 24 hours.
void CorrectForParallax(MoonChart& moon, double parallax, double longitude, double latitude);

// The topocentric declination in degrees, atan(numerator / divisor), where a
// divisor of exactly zero gives the limiting value: ±90 by the sign of the
// numerator, 0 when the numerator is zero too.
double TopocentricDeclination(double numerator, double divisor);

}  // namespace orvane
