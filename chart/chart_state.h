#pragma once
// The chart state: the birth inputs that the window hands to the computations,
// the working values of the time scale and planet step, and the chart table.
// One instance lives as long as the window; each Find command overwrites it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "chart/signs.h"
#include "chart/text.h"

namespace orvane {

// Flags hold -1 for true and 0 for false.
inline constexpr std::int16_t kTrue = -1;
inline constexpr std::int16_t kFalse = 0;

// The abbreviation of sign k (chart/signs.h) is characters 3k+1..3k+3
// (1-based) of this text, "AriTau...Pis", joined from the sign table.
inline constexpr auto kSignAbbrevChars = JoinFixedWidth<3>(kZodiac, &ZodiacSign::abbrev);
inline constexpr std::string_view strSignAbbrevs{kSignAbbrevChars.data(), kSignAbbrevChars.size()};

// The abbreviation of sign k; empty for k outside 0..11.
constexpr std::string_view SignAbbrev(int k) {
  const ZodiacSign* sign = ZodiacSignAt(k);
  return sign == nullptr ? std::string_view{} : sign->abbrev;
}

inline constexpr int kChartRows = 14;
inline constexpr int kPlanetSlots = 9;

struct ChartState {
  // Birth inputs, written by the Find command after validation.
  std::string strBirthName;
  std::int16_t intZoneShiftHours = 0;    // signed: add to local time to get UT
  std::int16_t intZoneShiftMinutes = 0;  // same sign as the hours
  std::int16_t intZoneShiftSeconds = 0;  // same sign as the hours
  std::int16_t intBirthMonth = 0;        // 1 = January ... 12 = December
  std::int16_t intBirthDay = 0;
  std::int16_t intBirthYear = 0;
  std::int16_t intBirthHour = 0;
  std::int16_t intBirthMinute = 0;
  std::int16_t intZoneHours = 0;    // |intZoneShiftHours|; stored, not computed from
  std::int16_t intZoneMinutes = 0;  // |intZoneShiftMinutes|; stored, not computed from
  std::int16_t intLongDeg = 0;
  std::int16_t intLongMin = 0;
  std::int16_t intLatDeg = 0;
  std::int16_t intLatMin = 0;
  std::int16_t bLongEast = kFalse;
  std::int16_t bLatSouth = kFalse;
  std::int16_t bDaylightSaving = kFalse;

  // Time scale and chart angles.
  double dblLocalHour = 0;  // decimal hours
  double dblZone = 0;       // signed hours added to local time, after daylight saving
  double dblLongitude = 0;  // degrees, West positive
  double dblLatitude = 0;   // degrees, North positive
  double dblUT = 0;         // hours; may lie below 0 or at or above 24
  double dblJulianDay = 0;  // Julian day number of the civil birth date
  double dblCenturies = 0;  // Julian centuries from JD 2415020.0
  double dblAyanamsa = 0;   // degrees; holds its absolute value after formatting
  std::string strAyanamsa;
  double dblLongitudeShift = 0;  // always 0
  double dblRAMC = 0;            // radians
  double dblObliquity = 0;       // radians
  double dblMidheaven = 0;       // degrees, 0..360
  double dblAscendant = 0;       // degrees, 0..360
  std::string strAscendant;
  std::string strMidheaven;

  // Planet step: elements of the body last loaded and the results.
  double dblSemiMajorAxis = 0;  // AU
  double dblEccentricity = 0;
  double dblInclination = 0;          // radians
  double dblNodeLongitude = 0;        // radians
  double dblPerihelionLongitude = 0;  // radians
  double dblMeanLongitude = 0;        // radians, 0 to under 2 pi
  double dblKeplerTolerance = 0;
  double dblPlanetLongitude = 0;  // degrees
  std::array<std::string, kPlanetSlots> astrPlanetNames{};
  std::array<std::string, kPlanetSlots> astrPlanetPositions{};
  std::string strRahu;
  std::string strKetu;

  // The Moon's long position text, written by the Moon chart.
  std::string strMoonPosition;

  // The chart table; row 1 is the Moon.
  std::array<std::string, kChartRows> astrChartNames{};
  std::array<std::string, kChartRows> astrChartPositions{};
};

}  // namespace orvane
