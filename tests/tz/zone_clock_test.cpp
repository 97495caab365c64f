// The offsets that clocks kept, as history records them. Every expected
// value below comes from the published record of each region's time, not
// from the code under test:
// - Great Britain: British Double Summer Time (GMT+2) in the summers of
//   1941-45, British Summer Time (GMT+1) kept through the winters of
//   1940-45; summer time from the last Sunday of March to the last Sunday
//   of October at 01:00 GMT since 1996 (EU rule).
// - Netherlands: Amsterdam Mean Time GMT+0:19:32 until 1 July 1937, then
//   GMT+0:20, the change skipping the 28 seconds after midnight (summer
//   time, +1:19:32 to +1:20, was in force on that night).
// - France: Paris Mean Time GMT+0:09:21 until 1911.
// - India: GMT+5:30 with war time +6:30 from 1942 to 1945.
// - Nepal: GMT+5:30 until 1986, GMT+5:45 since.
// - United States: summer time from 31 March 1918; war time (EWT, GMT-4)
//   from 9 February 1942 to 30 September 1945; Indianapolis on Eastern
//   Standard Time without summer time from 1955 (April) to 2006, with US
//   summer time since 2006.
// - Samoa skipped 30 December 2011, going from GMT-10 (summer time) to
//   GMT+14.
// - Lord Howe Island: GMT+10:30, half an hour of summer time (GMT+11).
// - Brazil kept local mean time until 1914; 4 seconds of time per minute
//   of arc is the definition of mean solar time.

#include "tz/zone_clock.h"

#include <cmath>

#include <gtest/gtest.h>

#include "chart/chart_state.h"
#include "chart/universal_time.h"

namespace orvane {
namespace {

constexpr int kHour = 3600;
constexpr int kMinute = 60;

struct HistoryCase {
  const char* name;
  const char* zone;
  int year, month, day, hour, minute;
  int expectedOffset;  // seconds east of Greenwich
  const char* abbreviation;
  bool isDst;
};

class RecordedHistory : public ::testing::TestWithParam<HistoryCase> {};

TEST_P(RecordedHistory, UniqueTimesKeepTheRecordedOffset) {
  const HistoryCase& c = GetParam();
  const auto r = ResolveLocalTime(c.zone, c.year, c.month, c.day, c.hour, c.minute, 0, 0.0);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->kind, LocalTimeKind::Unique);
  EXPECT_EQ(r->used.utcOffsetSeconds, c.expectedOffset);
  EXPECT_EQ(r->used.abbreviation, c.abbreviation);
  EXPECT_EQ(r->used.isDst, c.isDst);
  EXPECT_FALSE(r->other.has_value());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(History, RecordedHistory, ::testing::Values(
  HistoryCase{"London1941DoubleSummer", "Europe/London", 1941, 6, 1, 12, 0, 2 * kHour, "BDST", true},
  HistoryCase{"London1944Winter", "Europe/London", 1944, 1, 15, 12, 0, 1 * kHour, "BST", true},
  HistoryCase{"Amsterdam1935MeanTime", "Europe/Amsterdam", 1935, 1, 15, 12, 0, 19 * kMinute + 32, "AMT", false},
  HistoryCase{"Paris1901MeanTime", "Europe/Paris", 1901, 6, 1, 12, 0, 9 * kMinute + 21, "PMT", false},
  HistoryCase{"Kolkata1943WarTime", "Asia/Kolkata", 1943, 6, 1, 12, 0, 6 * kHour + 30 * kMinute, "+0630", true},
  HistoryCase{"Kathmandu1985", "Asia/Kathmandu", 1985, 6, 1, 12, 0, 5 * kHour + 30 * kMinute, "+0530", false},
  HistoryCase{"Kathmandu1987", "Asia/Kathmandu", 1987, 6, 1, 12, 0, 5 * kHour + 45 * kMinute, "+0545", false},
  HistoryCase{"NewYork1918Summer", "America/New_York", 1918, 6, 1, 12, 0, -4 * kHour, "EDT", true},
  HistoryCase{"NewYork1943WarWinter", "America/New_York", 1943, 1, 15, 12, 0, -4 * kHour, "EWT", true},
  HistoryCase{"Indianapolis1955Summer", "America/Indiana/Indianapolis", 1955, 7, 1, 12, 0, -5 * kHour, "EST", false},
  HistoryCase{"Indianapolis2005Summer", "America/Indiana/Indianapolis", 2005, 7, 1, 12, 0, -5 * kHour, "EST", false},
  HistoryCase{"Indianapolis2007Summer", "America/Indiana/Indianapolis", 2007, 7, 1, 12, 0, -4 * kHour, "EDT", true},
  HistoryCase{"LordHoweSummer", "Australia/Lord_Howe", 2020, 1, 1, 12, 0, 11 * kHour, "+11", true},
  HistoryCase{"LordHoweWinter", "Australia/Lord_Howe", 2020, 7, 1, 12, 0, 10 * kHour + 30 * kMinute, "+1030", false},
  HistoryCase{"London2050Summer", "Europe/London", 2050, 7, 1, 12, 0, 1 * kHour, "BST", true},
  HistoryCase{"London2050Winter", "Europe/London", 2050, 1, 1, 12, 0, 0, "GMT", false}),
  [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(LocalMeanTime, IsTheBirthplacesOwnFourSecondsPerMinuteOfArc) {
  // Campinas, 47 deg 04 min West: 2824 minutes of arc, 11296 s behind.
  const double campinas = -(47.0 + 4.0 / 60.0);
  const auto r = ResolveLocalTime("America/Sao_Paulo", 1910, 3, 10, 8, 0, 0, campinas);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->kind, LocalTimeKind::Unique);
  EXPECT_EQ(r->used.abbreviation, "LMT");
  EXPECT_EQ(r->used.utcOffsetSeconds, -11296);
  // After 1914 the region's standard time, whatever the longitude.
  const auto later = ResolveLocalTime("America/Sao_Paulo", 1920, 3, 10, 8, 0, 0, campinas);
  ASSERT_TRUE(later.has_value());
  EXPECT_EQ(later->used.utcOffsetSeconds, -3 * kHour);
}

struct AmbiguousCase {
  const char* name;
  const char* zone;
  int year, month, day, hour, minute, second;
  LocalTimeKind kind;
  int offsetBefore;
  int offsetAfter;
  LocalClockTime changedFrom;
  LocalClockTime changedTo;
};

class ClockChanges : public ::testing::TestWithParam<AmbiguousCase> {};

TEST_P(ClockChanges, BothOffsetsAreReportedAndTheEarlierIsTheDefault) {
  const AmbiguousCase& c = GetParam();
  const auto earlier = ResolveLocalTime(c.zone, c.year, c.month, c.day, c.hour, c.minute, c.second, 0.0);
  ASSERT_TRUE(earlier.has_value());
  EXPECT_EQ(earlier->kind, c.kind);
  EXPECT_EQ(earlier->used.utcOffsetSeconds, c.offsetBefore);
  ASSERT_TRUE(earlier->other.has_value());
  EXPECT_EQ(earlier->other->utcOffsetSeconds, c.offsetAfter);
  EXPECT_EQ(earlier->changedFrom, c.changedFrom);
  EXPECT_EQ(earlier->changedTo, c.changedTo);

  const auto later =
      ResolveLocalTime(c.zone, c.year, c.month, c.day, c.hour, c.minute, c.second, 0.0, Fold::Later);
  ASSERT_TRUE(later.has_value());
  EXPECT_EQ(later->kind, c.kind);
  EXPECT_EQ(later->used.utcOffsetSeconds, c.offsetAfter);
  ASSERT_TRUE(later->other.has_value());
  EXPECT_EQ(later->other->utcOffsetSeconds, c.offsetBefore);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(History, ClockChanges, ::testing::Values(
  AmbiguousCase{"LondonSpring2021", "Europe/London", 2021, 3, 28, 1, 30, 0, LocalTimeKind::Skipped,
                0, kHour, {2021, 3, 28, 1, 0, 0}, {2021, 3, 28, 2, 0, 0}},
  AmbiguousCase{"LondonAutumn2021", "Europe/London", 2021, 10, 31, 1, 30, 0, LocalTimeKind::Repeated,
                kHour, 0, {2021, 10, 31, 2, 0, 0}, {2021, 10, 31, 1, 0, 0}},
  AmbiguousCase{"Amsterdam1937", "Europe/Amsterdam", 1937, 7, 1, 0, 0, 0, LocalTimeKind::Skipped,
                kHour + 19 * kMinute + 32, kHour + 20 * kMinute, {1937, 7, 1, 0, 0, 0}, {1937, 7, 1, 0, 0, 28}},
  // Lord Howe ends summer time on the first Sunday of April at 02:00,
  // going back half an hour.
  AmbiguousCase{"LordHoweAutumn2021", "Australia/Lord_Howe", 2021, 4, 4, 1, 45, 0, LocalTimeKind::Repeated,
                11 * kHour, 10 * kHour + 30 * kMinute, {2021, 4, 4, 2, 0, 0}, {2021, 4, 4, 1, 30, 0}},
  AmbiguousCase{"ApiaMissingDay", "Pacific/Apia", 2011, 12, 30, 12, 0, 0, LocalTimeKind::Skipped,
                -10 * kHour, 14 * kHour, {2011, 12, 30, 0, 0, 0}, {2011, 12, 31, 0, 0, 0}}),
  [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(ClockChanges, TheSecondsAfterAmsterdamsSkipAreUnique) {
  const auto r = ResolveLocalTime("Europe/Amsterdam", 1937, 7, 1, 0, 0, 28, 0.0);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->kind, LocalTimeKind::Unique);
  EXPECT_EQ(r->used.utcOffsetSeconds, kHour + 20 * kMinute);
}

TEST(ZoneIds, UnknownOrPathLikeIdsAreRefused) {
  for (const char* id : {"Mars/Olympus_Mons", "", "localtime", "/etc/localtime", "../../etc/passwd",
                         "Europe/../Europe/London", "file:/usr/share/zoneinfo/UTC", "right/Europe/London",
                         "Europe//London", "Europe/London/", "zone1970.tab", "Europe"}) {
    EXPECT_FALSE(IsKnownZone(id)) << id;
    EXPECT_FALSE(ResolveLocalTime(id, 2000, 1, 1, 0, 0, 0, 0.0).has_value()) << id;
  }
  EXPECT_TRUE(IsKnownZone("Europe/London"));
  EXPECT_TRUE(IsKnownZone("America/Argentina/Buenos_Aires"));
  EXPECT_TRUE(IsKnownZone("UTC"));
}

TEST(ZoneShift, TakesTheWholeOffsetWithSecondsTurnedRound) {
  BirthInputs birth;
  birth.daylightSaving = true;
  birth = WithUtcOffset(birth, 19 * kMinute + 32);  // Amsterdam Mean Time
  EXPECT_EQ(birth.shiftHours, 0);
  EXPECT_EQ(birth.shiftMinutes, -19);
  EXPECT_EQ(birth.shiftSeconds, -32);
  EXPECT_FALSE(birth.daylightSaving);
  EXPECT_EQ(ZoneShiftOfOffset(-(3 * kHour + 8 * kMinute + 16)), (ZoneShift{3, 8, 16}));
}

TEST(ZoneShift, UniversalTimeIsExactToTheSecond) {
  // 12:00 in Amsterdam in 1935 was 11:40:28 UT.
  BirthInputs birth = WithUtcOffset(BirthInputs{1935, 1, 15, 12, 0}, 19 * kMinute + 32);
  const UniversalTime ut = DeriveUniversalTime(birth);
  EXPECT_NEAR(ut.dblUT, 11.0 + 40.0 / 60.0 + 28.0 / 3600.0, 1e-12);
  // The planet step works to the minute: 11:40:28 is carried to 11:40.
  EXPECT_EQ(UniversalBirthMoment(birth), (CivilMoment{1935, 1, 15, 11, 40}));
  // 00:10 local is 23:50:28 of the day before.
  birth.hour = 0;
  birth.minute = 10;
  EXPECT_NEAR(DeriveUniversalTime(birth).dblUT, -(9.0 / 60.0 + 32.0 / 3600.0), 1e-12);
  EXPECT_EQ(UniversalBirthMoment(birth), (CivilMoment{1935, 1, 14, 23, 50}));
}

TEST(ZoneShiftRule, GivesTheOffsetOfEachLocalMinute) {
  const auto rule = MakeZoneShiftRule("Europe/London", -0.1);
  EXPECT_EQ(rule({2021, 10, 31, 0, 30}), 1 * kHour);  // BST
  EXPECT_EQ(rule({2021, 10, 31, 1, 30}), 1 * kHour);  // repeated: the earlier, BST
  EXPECT_EQ(rule({2021, 10, 31, 2, 30}), 0);          // GMT
  EXPECT_FALSE(MakeZoneShiftRule("Nowhere/Atlantis", 0)({2021, 10, 31, 2, 30}));
}

TEST(OffsetText, NamesTheOffsetTheAbbreviationAndSummerTime) {
  EXPECT_EQ(DescribeOffset({2 * kHour, "CEST", true}), "UTC+02:00, CEST, summer time");
  EXPECT_EQ(DescribeOffset({0, "GMT", false}), "UTC+00:00, GMT");
  EXPECT_EQ(DescribeOffset({19 * kMinute + 32, "AMT", false}), "UTC+00:19:32, AMT");
  EXPECT_EQ(DescribeOffset({-11296, "LMT", false}), "UTC-03:08:16, LMT, local mean time");
  EXPECT_EQ(DescribeOffset({5 * kHour + 45 * kMinute, "+0545", false}), "UTC+05:45");
}

}  // namespace
}  // namespace orvane
