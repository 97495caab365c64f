#pragma once
// The birth as the computations take it: the civil date and clock time, the
// zone correction to Universal Time, daylight saving and the birthplace's
// coordinates, all in whole numbers as the chart state keeps them.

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

// What to add to local clock time to get Universal Time: signed hours,
// minutes and seconds, all of the same sign.
struct ZoneShift {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;  // a birthplace's mean time; 0 for every list entry
  friend bool operator==(const ZoneShift&, const ZoneShift&) = default;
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

// The zone shift that turns a clock `utcOffsetSeconds` east of Greenwich
// into Universal Time: the offset turned round, split into its parts.
ZoneShift ZoneShiftOfOffset(int utcOffsetSeconds);

// `birth` with its zone shift replaced.
BirthInputs WithZoneShift(BirthInputs birth, ZoneShift shift);

// `birth` read on a clock `utcOffsetSeconds` east of Greenwich: the whole
// offset, summer time included, with the daylight-saving flag off.
BirthInputs WithUtcOffset(BirthInputs birth, int utcOffsetSeconds);

// `birth` with every number held within a 16-bit field of the chart state,
// so that the steps compute with the values the chart keeps.
BirthInputs HeldToChartFields(BirthInputs birth);

}  // namespace orvane
