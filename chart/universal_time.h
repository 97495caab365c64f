#pragma once
// The one Universal Time rule of the whole chart. The zone shift of the birth
// is signed (add it to local clock time to get UT); daylight saving takes one
// more hour off. The same rule feeds the chart angles, the Moon chart and the
// planet step.

#include "chart/birth_inputs.h"
#include "chart/chart_state.h"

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
// The same for the birth inputs held in the state.
UniversalTime DeriveUniversalTime(const ChartState& state);

// Stores the derived quantities into a record that keeps them under the same
// names (the chart state, the Moon chart).
template <typename Record>
void StoreUniversalTime(const UniversalTime& ut, Record& record) {
  record.dblLocalHour = ut.dblLocalHour;
  record.dblZone = ut.dblZone;
  record.dblLongitude = ut.dblLongitude;
  record.dblLatitude = ut.dblLatitude;
  record.dblUT = ut.dblUT;
  record.dblJulianDay = ut.dblJulianDay;
}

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
CivilMoment UniversalBirthMoment(const ChartState& state);

}  // namespace orvane
