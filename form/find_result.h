#pragma once
// The result of one Find: everything computed for a birth, read as it stands
// by every output.

#include <optional>
#include <string>

#include "chart/chart_state.h"
#include "form/location_lookup.h"
#include "form/time_range_signs.h"
#include "moon/moon_chart.h"
#include "moon/moon_day.h"
#include "moon/moon_phase.h"
#include "moon/other_methods.h"
#include "moon/sidereal_moon.h"
#include "moon/sign_boundary.h"
#include "reading/reading_export.h"
#include "tz/zone_clock.h"

namespace orvane {

// What the reading names besides the birth itself: the place texts as the
// window shows them (or the atlas names them) and what the birthplace's clock
// did at the birth time ("01:30 happened twice that day in London; ...").
struct ReadingContext {
  BirthPlace place;
  std::string clockNote;
  // The language the reading and its lines are written in.
  Language language = Language::kEnglish;
  // False where no one reads the documents (orvane-chart's JSON and
  // --batch): the result then holds everything but `reading` and
  // `otherSignReading`.
  bool documents = true;
};

// Everything one Find computes, filled in one place (Find) and read as it
// stands. A new computed value joins here and is filled in Find.
struct FindResult {
  ChartState chart;  // assembled once, with the specified fields
  MoonChart moon;
  // The sign whose reading is shown (the Moon's sign in `zodiac`); empty when
  // the Moon names no sign. The Moon's tropical sign (the chart table's),
  // and the Moon in the sidereal zodiac.
  std::string strSignCode;
  Zodiac zodiac = Zodiac::kTropical;
  std::string tropicalSignCode;
  SiderealMoon sidereal;
  // The birth date's Moon day and the reading's line about it.
  MoonDay moonDay;
  std::string strMoonDayLine;
  // The Moon's phase at the birth instant and the reading's line about it.
  MoonPhase moonPhase;
  std::string strMoonPhaseLine;
  // With the birth time unknown: the day's other sign, whose reading the
  // window offers besides the noon sign's; empty otherwise.
  std::string strOtherSignCode;
  bool timeUnknown = false;  // computed for noon of a day whose birth time is unknown
  // The birthplace's clock as the Find read it; empty for a list entry.
  std::string zoneId;
  std::optional<LocalTimeResolution> birthClock;
  // The reading as one document (copy, save, print, orvane-chart's text), and
  // that of the day's other sign; nothing when there is no sign to read.
  std::optional<ReadingDocument> reading;
  std::optional<ReadingDocument> otherSignReading;
  // How near the Moon stood to the edge of the sign shown, and what other
  // ways of reckoning the Moon name.
  SignBoundary signBoundary;
  OtherMethods otherMethods;
  // With a birth time known only as a range: the Moon over its minutes;
  // the chart is then the one for its middle minute.
  std::optional<TimeRangeSigns> timeRange;
  // The language of the lines above and of the reading documents.
  Language language = Language::kEnglish;
};

}  // namespace orvane
