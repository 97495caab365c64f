#pragma once
// The Find My Moon Sign command without its window: check the form, store it
// in the chart state, run the chart and Moon computations, reduce the Moon's
// row of the chart table to a sign code and have the reading written.

#include <optional>
#include <string>
#include <string_view>

#include "chart/chart_state.h"
#include "chart/clock.h"
#include "form/birth_clock.h"
#include "form/birth_form.h"
#include "moon/moon_chart.h"
#include "moon/moon_day.h"
#include "moon/moon_phase.h"
#include "moon/moon_sign.h"
#include "moon/sidereal_moon.h"
#include "reading/reading_panel.h"
#include "tz/zone_clock.h"

namespace orvane {

// Everything the command keeps from one run to the next. strSignCode, the
// sign whose reading was written, starts empty and changes only when the
// Moon names a sign in the chosen zodiac.
struct FindSession {
  ChartState chart;
  MoonChart moon;
  std::string strSignCode;
  // The zodiac of the last run's reading and Moon day, the Moon's tropical
  // sign (the chart table's), and the Moon in the sidereal zodiac.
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
  bool timeUnknown = false;  // the last run was for noon of a day whose birth time is unknown
  // The birthplace's clock as the last run read it; empty for a list entry.
  std::string zoneId;
  std::optional<LocalTimeResolution> birthClock;
};

// Runs the whole command on the form, parsed once (ParseBirth). When a check
// fails its message comes back and the session is left untouched; otherwise
// the reading for session.strSignCode (the Moon's sign in form.zodiac) has
// been written to `panel`, the Moon day filled in for that zodiac and nothing
// comes back. With form.timeUnknown the birth is computed for 12:00 of the
// date. The Moon day reads the clock of each minute through `zoneRule`
// (empty: the stored zone holds all day).
std::optional<FormMessage> RunFindCommand(const BirthForm& form, FindSession& session, const Clock& clock,
                                          ReadingPanel& panel, const ZoneShiftRule& zoneRule = {});

// The command for a birth already parsed (ParseBirth): the same run without
// the checks.
void RunFindCommand(const BirthData& birth, FindSession& session, const Clock& clock, ReadingPanel& panel,
                    const ZoneShiftRule& zoneRule = {});

}  // namespace orvane
