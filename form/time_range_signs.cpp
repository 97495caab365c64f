/*
 * Samples the Moon at every minute of a birth-time range and gives each minute a key of sign and,
 * in the sidereal zodiac, mansion quarter. SplitIntoRuns merges equal keys into runs.
 * ComputeTimeRangeSigns folds the runs into sign segments and, in the sidereal zodiac, also keeps
 * one mansion segment per run. The Range*Line functions turn the segments into the reading's text,
 * with times from RangeMinuteText. Minutes count from 00:00 of the birth date and can fall before
 * it or past its end.
 */
#include "form/time_range_signs.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

#include "chart/birth_inputs.h"
#include "chart/signs.h"
#include "chart/universal_time.h"
#include "form/birth_clock.h"
#include "form/moon_day_line.h"
#include "moon/lunar_series.h"
#include "moon/minute_runs.h"
#include "moon/moon_day.h"
#include "moon/moon_sign.h"
#include "moon/vimshottari.h"

namespace orvane {
namespace {

// Quarters stay far below 1000, so dividing a key by this gives back the sign index and the
// remainder gives the quarter. For example, sign index 4 with mansion 10, pada 2 gives 4*1000 +
// 9*4 + 2 = 4038.
constexpr int kQuartersPerSign = 1000;  // a key's sign part, above its mansion part

std::string SignCodeOfIndex(int index) {
  const ZodiacSign* sign = ZodiacSignAt(index);
  return sign == nullptr ? std::string() : std::string(sign->code);
}

// The key of a minute: the sign, and in the sidereal zodiac the mansion's
// quarter counted from Ashwini's first (0..107) below it.
int KeyAt(const BirthData& birth, int minute, long long& offset) {
  const UniversalTime ut = DeriveUniversalTime(BirthInputsOf(BirthAtMinute(birth, minute)));
  // The zone offset is rounded to whole seconds for the sample: 5.5 h gives 19800.
  offset = std::llround(ut.dblZone * 3600.0);
  const double longitude = MoonLongitudeAt(ut, birth.zodiac);
  const int sign = SignIndexOfCode(SignCodeOfMoonLongitude(longitude).value_or(std::string_view{}));
  if (birth.zodiac != Zodiac::kSidereal) return sign;
  const int mansion = NakshatraNumberOf(longitude);
  // Mansion 0 gives quarter 0, which ComputeTimeRangeSigns later reads as no mansion.
  const int quarter = mansion == 0 ? 0 : (mansion - 1) * 4 + PadaOf(longitude);
  return sign * kQuartersPerSign + quarter;
}

// The day of the minute and its time of day.
std::pair<CivilDate, int> DayOfMinute(const CivilDate& date, int minute) {
  // FloorDiv rounds down, so minute -10 gives day -1 and minute of day 1430, which is 23:50 the
  // day before. Truncating division would give 0 and -10.
  const long long days = FloorDiv(minute, kMinutesPerDay);
  const int minuteOfDay = static_cast<int>(minute - days * kMinutesPerDay);
  if (days == 0) return {date, minuteOfDay};
  return {CivilFromDays(DaysFromCivil(date.year, date.month, date.day) + days), minuteOfDay};
}

std::string PercentText(const RangeSegment& segment, const BirthTimeRange& range) {
  return std::to_string(static_cast<int>(std::lround(100.0 * ShareOf(segment, range)))) + "%";
}

template <typename Name>
std::string RunsLine(const TimeRangeSigns& signs, const std::vector<RangeSegment>& segments, Name name) {
  // With no segments the line is empty; this is how the mansions line comes out empty in the
  // tropical zodiac.
  if (segments.empty()) return {};
  const int first = signs.range.firstMinute;
  const int last = first + signs.range.minutes - 1;
  // A single segment means one value held over the whole range. A one-minute range names just that
  // minute.
  if (segments.size() == 1) {
    if (signs.range.minutes == 1) {
      return name(segments.front()) + " at " + RangeMinuteText(signs.date, first);
    }
    return name(segments.front()) + " whatever the minute between " + RangeMinuteText(signs.date, first) +
           " and " + RangeMinuteText(signs.date, last);
  }
  std::string line;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const RangeSegment& segment = segments[i];
    if (i > 0) line += ", ";
    line += name(segment);
    // The last segment is given only by its start, since it runs to the end of the range.
    if (i + 1 == segments.size()) {
      line += " from " + RangeMinuteText(signs.date, segment.firstMinute);
    } else if (segment.Minutes() == 1) {
      line += " at " + RangeMinuteText(signs.date, segment.firstMinute);
    } else {
      line += ' ' + RangeMinuteText(signs.date, segment.firstMinute) + "-" +
              RangeMinuteText(signs.date, segment.lastMinute);
    }
    // Each share is rounded on its own, so the percentages need not add up to 100.
    line += " (" + PercentText(segment, signs.range) + ")";
  }
  return line;
}

std::string SignNameOf(const RangeSegment& segment) {
  return segment.signCode.empty() ? std::string("no sign") : std::string(SignName(segment.signCode));
}

}  // namespace

TimeRangeSigns ComputeTimeRangeSigns(const BirthData& birth, const BirthTimeRange& range) {
  TimeRangeSigns signs;
  signs.date = birth.date;
  signs.range = range;
  signs.zodiac = birth.zodiac;
  const auto runs = SplitIntoRuns(range.minutes, [&](int minute) {
    MinuteSample sample;
    sample.key = KeyAt(birth, range.firstMinute + minute, sample.offset);
    return sample;
  });
  const bool sidereal = birth.zodiac == Zodiac::kSidereal;
  for (const MinuteRun& run : runs) {
    const int first = range.firstMinute + run.first;
    const int last = range.firstMinute + run.last;
    // In the tropical zodiac the key is the sign index itself.
    const int signIndex = sidereal ? static_cast<int>(FloorDiv(run.key, kQuartersPerSign)) : run.key;
    const std::string code = SignCodeOfIndex(signIndex);
    // Runs also split at changes of mansion or quarter, so a run whose sign matches the previous
    // one only lengthens the last segment. For example, Leo runs of Magha 2 (14:00-14:40) and
    // Magha 3 (14:41-15:00) give one Leo segment and two mansion segments.
    if (signs.segments.empty() || signs.segments.back().signCode != code) {
      signs.segments.push_back({first, last, code});
    } else {
      signs.segments.back().lastMinute = last;
    }
    if (sidereal) {
      // A quarter of 38 gives mansion (37 / 4) + 1 = 10 and pada (37 % 4) + 1 = 2.
      const int quarter = run.key - signIndex * kQuartersPerSign;
      RangeSegment mansion{first, last, code};
      if (quarter > 0) {
        mansion.nakshatraNumber = (quarter - 1) / 4 + 1;
        mansion.pada = (quarter - 1) % 4 + 1;
      }
      signs.mansionSegments.push_back(std::move(mansion));
    }
  }
  return signs;
}

double ShareOf(const RangeSegment& segment, const BirthTimeRange& range) {
  // An empty range gives 0 instead of dividing by zero.
  return range.minutes > 0 ? static_cast<double>(segment.Minutes()) / range.minutes : 0.0;
}

std::string RangeMinuteStamp(const CivilDate& date, int minute) {
  const auto [day, minuteOfDay] = DayOfMinute(date, minute);
  std::string text = ClockText(minuteOfDay);
  // A minute on the birth date needs only the clock time.
  if (day == date) return text;
  std::array<char, 48> stamp{};
  std::snprintf(stamp.data(), stamp.size(), "%04d-%02d-%02d ", day.year, day.month, day.day);
  return stamp.data() + text;
}

std::string RangeMinuteText(const CivilDate& date, int minute) {
  const auto [day, minuteOfDay] = DayOfMinute(date, minute);
  std::string text = ClockText(minuteOfDay);
  if (day == date) return text;
  return text + " on " + DateText(day.year, day.month, day.day);
}

std::string RangeSignsLine(const TimeRangeSigns& signs) {
  return RunsLine(signs, signs.segments, SignNameOf);
}

std::string RangeMansionsLine(const TimeRangeSigns& signs) {
  // A lone mansion segment is written "quarter 2". Several segments use the bare number to keep
  // the line short.
  const bool single = signs.mansionSegments.size() == 1;
  return RunsLine(signs, signs.mansionSegments, [single](const RangeSegment& segment) {
    if (segment.nakshatraNumber == 0) return std::string("no mansion");
    const std::string name(NakshatraReadingName(segment.nakshatraNumber - 1));
    return single ? name + ", quarter " + std::to_string(segment.pada)
                  : name + ' ' + std::to_string(segment.pada);
  });
}

std::string RangeMiddleLine(const TimeRangeSigns& signs) {
  return "read for " + RangeMinuteText(signs.date, MiddleMinuteOf(signs.range)) + ", the middle of the range";
}

}  // namespace orvane
