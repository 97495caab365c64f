// A birth time known as a range: the signs and mansions over its minutes
// against a count of every minute, and against the Find of each minute.

#include "form/time_range_signs.h"

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "form/birth_clock.h"
#include "form/birth_text.h"
#include "form/find_command.h"

namespace orvane {
namespace {

constexpr CivilDate kToday{2026, 12, 13};

// London's coordinates, on a list entry (a position of the zone list) or on
// the birthplace's own clock (a zone id).
BirthData LondonBirth(CivilDate date, Zodiac zodiac, std::string zoneId = {}, int zonePosition = 29) {
  BirthData birth;
  birth.name = "ADA";
  birth.date = date;
  birth.longitude = {0, 7};
  birth.east = false;
  birth.latitude = {51, 30};
  birth.zonePosition = zonePosition;
  birth.zoneId = std::move(zoneId);
  birth.zodiac = zodiac;
  return birth;
}

// The segments as a count of every minute of the range, each minute's sign
// asked for alone (SignCodeOf), as the people list and the clock's question
// ask for it.
std::vector<RangeSegment> CountMinuteByMinute(const BirthData& birth, const BirthTimeRange& range) {
  std::vector<RangeSegment> segments;
  for (int m = range.firstMinute; m < range.firstMinute + range.minutes; ++m) {
    const std::string code = SignCodeOf(BirthAtMinute(birth, m));
    if (segments.empty() || segments.back().signCode != code) {
      segments.push_back({m, m, code});
    } else {
      segments.back().lastMinute = m;
    }
  }
  return segments;
}

struct RangeCase {
  const char* what;
  CivilDate date;
  Zodiac zodiac;
  const char* zoneId;              // empty: the list's GMT entry
  const char* range;               // as --time-range takes it
  std::vector<std::string> signs;  // the signs of the segments, in order
  friend void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.what << ' ' << c.range; }
};

class RangeAgainstCount : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeAgainstCount, SegmentsAreTheMinuteByMinuteCount) {
  const RangeCase& c = GetParam();
  const BirthData birth = LondonBirth(c.date, c.zodiac, c.zoneId);
  const auto range = ReadTextTimeRange(c.range);
  ASSERT_TRUE(range.has_value());
  const TimeRangeSigns signs = ComputeTimeRangeSigns(birth, *range);
  const std::vector<RangeSegment> counted = CountMinuteByMinute(birth, *range);
  ASSERT_EQ(signs.segments.size(), counted.size());
  std::vector<std::string> names;
  for (std::size_t i = 0; i < counted.size(); ++i) {
    EXPECT_EQ(signs.segments[i].firstMinute, counted[i].firstMinute) << i;
    EXPECT_EQ(signs.segments[i].lastMinute, counted[i].lastMinute) << i;
    EXPECT_EQ(signs.segments[i].signCode, counted[i].signCode) << i;
    names.push_back(signs.segments[i].signCode);
  }
  EXPECT_EQ(names, c.signs);
  // The mansion segments cover the same minutes, each inside one sign.
  if (c.zodiac == Zodiac::kSidereal) {
    ASSERT_FALSE(signs.mansionSegments.empty());
    EXPECT_EQ(signs.mansionSegments.front().firstMinute, range->firstMinute);
    EXPECT_EQ(signs.mansionSegments.back().lastMinute, range->firstMinute + range->minutes - 1);
    for (std::size_t i = 1; i < signs.mansionSegments.size(); ++i) {
      EXPECT_EQ(signs.mansionSegments[i].firstMinute, signs.mansionSegments[i - 1].lastMinute + 1);
    }
  } else {
    EXPECT_TRUE(signs.mansionSegments.empty());
  }
}

// The changes of sign were found on each day's Moon (orvane-chart --json,
// "moonDay"): 00:50 GMT on 28 March 1993 (Taurus to Gemini); 01:39 and
// 02:39 in London on 29 March 2020, whose clocks skipped 01:00 to 02:00, so
// that 02:00 BST comes back into Taurus; 00:08 GMT on 31 March 1996 in the
// sidereal zodiac (Cancer to Leo); 00:43 on 26 March 2023 (Taurus to
// Gemini, which also ends the whole day from 06:00 on the 25th).
INSTANTIATE_TEST_SUITE_P(
    AroundSignChanges, RangeAgainstCount,
    ::testing::Values(
        RangeCase{"crossing midnight", {1993, 3, 27}, Zodiac::kTropical, "", "23:30-01:30", {"TA", "GE"}},
        RangeCase{"skipped hour",
                  {2020, 3, 29},
                  Zodiac::kTropical,
                  "Europe/London",
                  "00:30-03:30",
                  {"TA", "GE", "TA", "GE"}},
        RangeCase{
            "sidereal, crossing midnight", {1996, 3, 30}, Zodiac::kSidereal, "", "23:00-00:30", {"CA", "LE"}},
        RangeCase{"sidereal, skipped hour",
                  {2020, 3, 29},
                  Zodiac::kSidereal,
                  "Europe/London",
                  "00:00-04:00",
                  {"TA"}},
        RangeCase{"one sign", {2023, 3, 26}, Zodiac::kTropical, "Europe/London", "05:00-09:00", {"GE"}},
        RangeCase{
            "a whole day", {2023, 3, 25}, Zodiac::kTropical, "Europe/London", "06:00-05:59", {"TA", "GE"}},
        RangeCase{"one minute", {2023, 3, 26}, Zodiac::kTropical, "Europe/London", "00:43-00:43", {"GE"}}),
    [](const ::testing::TestParamInfo<RangeCase>& param) {
      std::string name = param.param.what;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

TEST(TimeRangeSigns, EachMinutesSignAndMansionAreTheFindsOwn) {
  struct Stretch {
    BirthData birth;
    const char* range;
  };
  const std::vector<Stretch> stretches{
      {LondonBirth({2020, 3, 29}, Zodiac::kTropical, "Europe/London"), "01:25-02:50"},
      {LondonBirth({1996, 3, 30}, Zodiac::kSidereal), "23:45-00:30"},
      {LondonBirth({2020, 3, 29}, Zodiac::kSidereal, "Europe/London", 29), "00:50-02:15"},
  };
  for (const Stretch& stretch : stretches) {
    const auto range = ReadTextTimeRange(stretch.range);
    ASSERT_TRUE(range.has_value());
    const TimeRangeSigns signs = ComputeTimeRangeSigns(stretch.birth, *range);
    const auto segmentOf = [](const std::vector<RangeSegment>& segments, int minute) {
      for (const RangeSegment& segment : segments) {
        if (minute >= segment.firstMinute && minute <= segment.lastMinute) return segment;
      }
      return RangeSegment{};
    };
    for (int m = range->firstMinute; m < range->firstMinute + range->minutes; ++m) {
      const FindResult found = Find(BirthAtMinute(stretch.birth, m), kToday);
      EXPECT_EQ(segmentOf(signs.segments, m).signCode, found.strSignCode) << stretch.range << " minute " << m;
      if (stretch.birth.zodiac == Zodiac::kSidereal) {
        const RangeSegment mansion = segmentOf(signs.mansionSegments, m);
        EXPECT_EQ(mansion.nakshatraNumber, found.sidereal.nakshatraNumber)
            << stretch.range << " minute " << m;
        EXPECT_EQ(mansion.pada, found.sidereal.pada) << stretch.range << " minute " << m;
      }
    }
  }
}

TEST(TimeRangeSigns, Lines) {
  const BirthData london = LondonBirth({2023, 3, 26}, Zodiac::kTropical, "Europe/London");
  // Taurus to Gemini at 00:43: 18 of 31 minutes in Taurus.
  const TimeRangeSigns change = ComputeTimeRangeSigns(london, *ReadTextTimeRange("00:25-00:55"));
  EXPECT_EQ(RangeSignsLine(change), "Taurus 00:25-00:42 (58%), Gemini from 00:43 (42%)");
  EXPECT_EQ(RangeMiddleLine(change), "read for 00:40, the middle of the range");
  EXPECT_TRUE(RangeMansionsLine(change).empty());

  const TimeRangeSigns still = ComputeTimeRangeSigns(london, RangeAround({14, 0}, 60));
  EXPECT_EQ(RangeSignsLine(still), "Gemini whatever the minute between 13:00 and 15:00");

  // Across midnight, the next day's minutes name their date.
  const BirthData gmt = LondonBirth({1993, 3, 27}, Zodiac::kTropical);
  const TimeRangeSigns night = ComputeTimeRangeSigns(gmt, *ReadTextTimeRange("23:30-01:30"));
  EXPECT_EQ(RangeSignsLine(night),
            "Taurus 23:30-00:49 on 28 March 1993 (66%), Gemini from 00:50 on 28 March 1993 (34%)");
  EXPECT_EQ(RangeMinuteStamp(night.date, 24 * 60 + 50), "1993-03-28 00:50");
  EXPECT_EQ(RangeMinuteStamp(night.date, -10), "1993-03-26 23:50");

  const TimeRangeSigns sidereal =
      ComputeTimeRangeSigns(LondonBirth({1996, 3, 30}, Zodiac::kSidereal), *ReadTextTimeRange("23:45-00:30"));
  EXPECT_EQ(RangeMansionsLine(sidereal),
            "Ashlesha 4 23:45-00:07 on 31 March 1996 (50%), Magha 1 from 00:08 on 31 March 1996 (50%)");
}

TEST(TimeRangeSigns, RangesOfTheClock) {
  EXPECT_EQ(ReadTextTimeRange("14:00-16:00"), (BirthTimeRange{14 * 60, 121}));
  EXPECT_EQ(ReadTextTimeRange("23:30-00:30"), (BirthTimeRange{23 * 60 + 30, 61}));
  EXPECT_EQ(ReadTextTimeRange("9:05-9:05"), (BirthTimeRange{9 * 60 + 5, 1}));
  EXPECT_EQ(ReadTextTimeRange("10:00-09:59"), (BirthTimeRange{10 * 60, 1440}));
  for (const char* bad : {"", "14:00", "14:00-", "-16:00", "14:00-16:00-17:00", "24:00-01:00", "14:60-15:00",
                          "14.00-16.00", "14:00 - 16:00"}) {
    EXPECT_FALSE(ReadTextTimeRange(bad).has_value()) << bad;
  }
  EXPECT_EQ(RangeAround({0, 10}, 30), (BirthTimeRange{-20, 61}));
  EXPECT_EQ(MiddleMinuteOf(*ReadTextTimeRange("14:00-16:00")), 15 * 60);
  EXPECT_EQ(MiddleMinuteOf(*ReadTextTimeRange("23:00-03:00")), 25 * 60);

  // The chart of a range is its middle minute's, a day on when it falls
  // after midnight.
  BirthData birth = LondonBirth({2024, 12, 31}, Zodiac::kTropical);
  birth.timeRange = ReadTextTimeRange("23:00-03:00");
  const BirthData middle = ComputedBirth(birth);
  EXPECT_EQ(middle.date, (CivilDate{2025, 1, 1}));
  EXPECT_EQ(middle.time.hour, 1);
  EXPECT_EQ(middle.time.minute, 0);
  EXPECT_FALSE(middle.timeRange.has_value());
}

TEST(TimeRangeSigns, FindReadsTheMiddleMinuteAndSaysHowSure) {
  BirthData birth = LondonBirth({2023, 3, 26}, Zodiac::kTropical, "Europe/London");
  birth.timeRange = ReadTextTimeRange("00:25-00:55");
  const FindResult result = Find(birth, kToday);
  ASSERT_TRUE(result.timeRange.has_value());
  EXPECT_EQ(result.chart.intBirthHour, 0);
  EXPECT_EQ(result.chart.intBirthMinute, 40);
  EXPECT_EQ(result.strSignCode, "TA");
  // The Moon reaches Gemini between 00:42 and 00:43, three minutes on.
  EXPECT_TRUE(result.signBoundary.ahead);
  EXPECT_EQ(result.signBoundary.signCode, "GE");
  EXPECT_GT(result.signBoundary.minutes, 2.0);
  EXPECT_LE(result.signBoundary.minutes, 3.0);
  EXPECT_TRUE(result.signBoundary.withinUncertainty);
  ASSERT_TRUE(result.reading.has_value());
  std::vector<std::string> headings;
  for (const ReadingField& field : result.reading->birth) headings.emplace_back(field.heading);
  EXPECT_NE(std::find(headings.begin(), headings.end(), "Time range"), headings.end());
  EXPECT_NE(std::find(headings.begin(), headings.end(), "Sign boundary"), headings.end());
  EXPECT_NE(std::find(headings.begin(), headings.end(), "Other methods"), headings.end());

  // A minute after the change the boundary lies behind.
  birth.timeRange.reset();
  birth.time = {0, 50};
  const FindResult after = Find(birth, kToday);
  EXPECT_FALSE(after.signBoundary.ahead);
  EXPECT_EQ(after.signBoundary.signCode, "TA");
  EXPECT_LT(after.signBoundary.minutes, -7.0);
  EXPECT_GE(after.signBoundary.minutes, -8.0);
  EXPECT_FALSE(after.timeRange.has_value());
}

}  // namespace
}  // namespace orvane
