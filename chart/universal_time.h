#pragma once
// The one Universal Time rule of the whole chart. The zone shift of the birth
// is signed (add it to local clock time to get UT); daylight saving takes one
// more hour off. The same rule feeds the chart angles, the Moon chart and the
// planet step.

#include "chart/birth_inputs.h"

namespace orvane {

struct UniversalTime {
  double dblLocalHour = 0;  // local clock time, decimal hours
  double dblZone = 0;       // signed hours to add, daylight saving included
  double dblLongitude = 0;  // degrees, West positive
  double dblLatitude = 0;   // degrees, North positive
  double dblUT = 0;         // hours on the local birth date; not brought into 0..24
  double dblJulianDay = 0;  // Julian day number of the local birth date
};

UniversalTime DeriveUniversalTime(const BirthInputs& birth);

// Stores the derived quantities into a record that keeps them under the same
// names (the Moon chart).
template <typename Record>
void StoreUniversalTime(const UniversalTime& ut, Record& record) {
  record.dblLocalHour = ut.dblLocalHour;
  record.dblZone = ut.dblZone;
  record.dblLongitude = ut.dblLongitude;
  record.dblLatitude = ut.dblLatitude;
  record.dblUT = ut.dblUT;
  record.dblJulianDay = ut.dblJulianDay;
}

// T for the chart angles and the sidereal correction: Julian centuries of
// 36525 days from JD 2415020.0 (1900 January 0.5) on the Universal Time
// scale, for the derived birth moment.
double ChartCenturies(const UniversalTime& ut);

// T for the lunar series: Julian centuries of 36525 days from JD 2451545.0
// on the Universal Time scale, for the derived birth moment.
double MoonCenturies(const UniversalTime& ut);

// A calendar date and clock time to the minute.
struct CivilMoment {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  friend bool operator==(const CivilMoment&, const CivilMoment&) = default;
};

// The birth moment moved to Universal Time with full calendar carry
// (Gregorian calendar), for the planet step. A zone shift with seconds
// (a birthplace's mean time) is carried to the nearest minute, halves to
// the even minute.
CivilMoment UniversalBirthMoment(const BirthInputs& birth);

// The time of one birth, made once and handed to every step of the chart:
// the birth inputs, Universal Time by the one rule above and the centuries
// and civil moment that the steps count from it.
struct BirthMoment {
  BirthInputs birth;
  UniversalTime ut;
  double chartCenturies = 0;  // ChartCenturies(ut)
  double moonCenturies = 0;   // MoonCenturies(ut)
  CivilMoment universal;      // UniversalBirthMoment(birth)
};

BirthMoment MakeBirthMoment(const BirthInputs& birth);

}  // namespace orvane
