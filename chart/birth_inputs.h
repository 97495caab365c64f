#pragma once
// The birth as the computations take it: the civil date and clock time, the
// zone correction to Universal Time, daylight saving and the birthplace's
// coordinates, all in whole numbers as the chart state keeps them.

#include "chart/chart_state.h"

namespace orvane {

// The birthplace in whole degrees and minutes, with the sides.
struct PlaceCoordinates {
  int longDeg = 0;
  int longMin = 0;
  bool east = false;
  int latDeg = 0;
  int latMin = 0;
  bool south = false;
};

// The zone shift is what to add to local time to get Universal Time: signed
// hours, minutes and seconds, all of the same sign. Daylight saving takes one
// hour more off.
struct BirthInputs {
  int year = 1901;
  int month = 1;  // 1..12
  int day = 1;
  int hour = 0;
  int minute = 0;
  int shiftHours = 0;
  int shiftMinutes = 0;
  bool daylightSaving = false;
  PlaceCoordinates place{};
  int shiftSeconds = 0;  // a birthplace's mean time; 0 for every list entry
};

// The birth inputs that the chart state holds.
BirthInputs BirthInputsOf(const ChartState& state);

// Writes the birth inputs over those already in `state` (the zone's
// magnitude included), leaving every computed field and the name as they
// were. Values beyond a 16-bit field are held at its limit.
void StoreBirth(const BirthInputs& birth, ChartState& state);

}  // namespace orvane
