#pragma once
// Find My Moon Sign without its window: one pure function from the typed
// birth and today's date to one result that every output reads (the window's
// panel, copy, save and print, the people list, orvane-chart's text and JSON
// and --batch).

#include <optional>
#include <string>
#include <string_view>

#include "chart/calendar.h"
#include "form/birth_form.h"
#include "form/find_result.h"
#include "moon/moon_day.h"

namespace orvane {

// The whole computation for a birth already parsed (ParseBirth). With
// birth.timeUnknown the chart is the one for 12:00 of the date; with a
// birth.timeRange the one for its middle minute, with the Moon's signs over
// the whole range beside it. `today`
// dates the periods running now. The Moon day reads the clock of each minute
// through `zoneRule` (empty: the birthplace's clock for a birth that follows
// it, else the stored zone all day).
FindResult Find(const BirthData& birth, CivilDate today, const ReadingContext& context = {},
                const ZoneShiftRule& zoneRule = {});

// The reading document of `result` for the sign the window shows: the
// other sign's when `signCode` is the day's other sign, else the reading's.
const std::optional<ReadingDocument>& ReadingOfSign(const FindResult& result, std::string_view signCode);

// True when `signCode` is the day's other sign, shown in place of noon's
// for a birth whose time is unknown.
bool ShowsOtherSignOfDay(const FindResult& result, std::string_view signCode);

// The Moon day's line for the sign shown (`signCode`, empty: the result's):
// with the birth time unknown, it gives the hours for which that sign holds.
std::string MoonDayLineOfSign(const FindResult& result, std::string_view signCode);

}  // namespace orvane
