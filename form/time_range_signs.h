#pragma once
// The Moon over a birth time known only as a stretch of the clock: which
// sign (and in the sidereal zodiac which lunar mansion and quarter) each
// minute of the stretch gives, as runs of minutes with their share, and the
// reading's lines about them.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/calendar.h"
#include "form/birth_form.h"
#include "moon/sidereal_moon.h"

namespace orvane {

// The choices of how well the birth time is known, as the window lists
// them: a margin of minutes either side, or (kFromToChoice) a stretch from
// the birth time to a second time.
struct TimeKnownChoice {
  std::string_view caption;
  int marginMinutes;
};
inline constexpr int kFromToChoice = -1;
inline constexpr std::array<TimeKnownChoice, 6> kTimeKnownChoices{{
    {"exactly", 0},
    {"\u00B115 min", 15},
    {"\u00B130 min", 30},
    {"\u00B11 h", 60},
    {"\u00B12 h", 120},
    {"From\u2026to\u2026", kFromToChoice},
}};

// Minutes of the range over which the Moon kept one sign, or one mansion
// and quarter. Minutes count from 00:00 of the birth date, like the range's.
struct RangeSegment {
  int firstMinute = 0;
  int lastMinute = 0;
  std::string signCode;     // "LE"; empty where the Moon names no sign
  int nakshatraNumber = 0;  // 1 (Ashwini) ... 27; mansion segments only
  int pada = 0;             // 1..4; mansion segments only
  int Minutes() const { return lastMinute - firstMinute + 1; }
  friend bool operator==(const RangeSegment&, const RangeSegment&) = default;
};

struct TimeRangeSigns {
  CivilDate date;  // the birth date the minutes count from
  BirthTimeRange range;
  Zodiac zodiac = Zodiac::kTropical;
  // Split at changes of sign only, and in the sidereal zodiac at changes
  // of mansion or quarter (none in the tropical zodiac).
  std::vector<RangeSegment> segments;
  std::vector<RangeSegment> mansionSegments;
  friend bool operator==(const TimeRangeSigns&, const TimeRangeSigns&) = default;
};

// The Moon over `range` of `birth`'s date, in the birth's zodiac. Each
// minute's sign is the one the Find gives for the birth at that clock
// minute: read on the birth's clock, a skipped or repeated time taken on
// the offset the birth's fold chooses.
TimeRangeSigns ComputeTimeRangeSigns(const BirthData& birth, const BirthTimeRange& range);

// A segment's share of the range's minutes, 0 to 1.
double ShareOf(const RangeSegment& segment, const BirthTimeRange& range);

// "14:00", or "2024-05-02 00:10" for a minute on another day than `date`.
std::string RangeMinuteStamp(const CivilDate& date, int minute);

// "14:00", or "00:10 on 2 May 2024" for a minute on another day than `date`.
std::string RangeMinuteText(const CivilDate& date, int minute);

// The reading's line on the signs: "Leo whatever the minute between 14:00
// and 16:00", or "Leo 14:00-14:30 (26%), Virgo from 14:31 (74%)".
std::string RangeSignsLine(const TimeRangeSigns& signs);

// The same for the mansions and quarters: "Magha, quarter 2 whatever the
// minute between ...", or "Magha 2 14:00-14:40 (33%), Magha 3 from 14:41
// (67%)"; empty in the tropical zodiac.
std::string RangeMansionsLine(const TimeRangeSigns& signs);

// "Read for 15:00, the middle of the range": what the chart and the
// reading stand for.
std::string RangeMiddleLine(const TimeRangeSigns& signs);

}  // namespace orvane
