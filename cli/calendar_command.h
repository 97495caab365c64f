#pragma once
// orvane-chart --calendar: the Moon's month in a clock, as a readable month,
// one JSON object or an iCalendar file, with a person's own days when a
// birth is given.

#include <string>
#include <string_view>

#include "atlas/atlas.h"
#include "chart/clock.h"
#include "cli/chart_input.h"
#include "form/moon_month.h"

namespace orvane::cli {

enum class CalendarForm { kText, kJson, kIcs };

struct CalendarArguments {
  std::string month;   // YYYY-MM
  std::string zoneId;  // empty: this computer's zone
  CalendarForm form = CalendarForm::kText;
  bool birthGiven = false;  // --date was given: the person's days are wanted
};

// The report, or the one-line message that says why there is none.
struct CalendarOutcome {
  bool ok = false;
  std::string text;
};

// `birth` holds the usual birth options (and --zodiac, the calendar's
// zodiac); the birth is read only with `calendar.birthGiven`. `clock` gives
// the iCalendar file's DTSTAMP.
CalendarOutcome RunCalendar(const CalendarArguments& calendar, const ChartArguments& birth, Atlas& atlas,
                            const Clock& clock);

// The month's text, JSON object (indented by two) and the readable month.
std::string CalendarJson(const MoonMonth& month);
std::string CalendarText(const MoonMonth& month, std::string_view personName);

}  // namespace orvane::cli
