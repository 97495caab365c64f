// The TZif reader on zone files built byte by byte: the POSIX TZ rules of
// their footers, slim files (transitions only where no rule gives them) and
// damaged files.
//
// The change dates below are worked out by hand from each rule and the
// calendar, not from the code under test: 1 January 2045 is a Sunday
// (2023-01-01 was one, and 8036 days, a whole number of weeks, lie
// between), so 1 March 2045 is a Wednesday, 1 September a Friday, 1
// October a Sunday and 1 November a Wednesday; 1 January 2046 is a Monday,
// so 1 February 2046 is a Thursday, 1 April a Sunday and 1 October a
// Monday. The rules are those the tz database gives for the United States,
// Brazil until 2019, Lord Howe Island, Greenland, Chile and Israel.

#include "tz/tzif.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/zone_folder.h"
#include "tz/zone_clock.h"

namespace orvane::tzif {
namespace {

constexpr int kHour = 3600;
constexpr int kMinute = 60;

using Bytes = std::vector<unsigned char>;

struct TypeLayout {
  std::int32_t offset;
  bool isDst;
  std::uint8_t abbreviation;  // index into the abbreviation characters
};

// What a TZif file holds; Build writes it as zic does.
struct TzifLayout {
  char version = '2';
  std::vector<std::int64_t> times;
  std::vector<std::uint8_t> typeOfTime;
  std::vector<TypeLayout> types;
  std::string abbreviations;  // NUL-terminated names, one after another
  std::string footer;
};

void Put32(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(value >> shift));
}

void Put64(Bytes& out, std::uint64_t value) {
  for (int shift = 56; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(value >> shift));
}

void PutHeader(Bytes& out, char version, const TzifLayout& layout, std::size_t timeCount) {
  out.insert(out.end(), {'T', 'Z', 'i', 'f', static_cast<unsigned char>(version)});
  out.insert(out.end(), 15, 0);
  for (const std::size_t count : {std::size_t{0}, std::size_t{0}, std::size_t{0}, timeCount,
                                  layout.types.size(), layout.abbreviations.size()}) {
    Put32(out, static_cast<std::uint32_t>(count));
  }
}

void PutData(Bytes& out, const TzifLayout& layout, std::size_t width, std::size_t timeCount) {
  for (std::size_t i = 0; i < timeCount; ++i) {
    if (width == 4) {
      Put32(out, static_cast<std::uint32_t>(static_cast<std::int32_t>(layout.times[i])));
    } else {
      Put64(out, static_cast<std::uint64_t>(layout.times[i]));
    }
  }
  out.insert(out.end(), layout.typeOfTime.begin(),
             layout.typeOfTime.begin() + static_cast<std::ptrdiff_t>(timeCount));
  for (const TypeLayout& type : layout.types) {
    Put32(out, static_cast<std::uint32_t>(type.offset));
    out.push_back(type.isDst ? 1 : 0);
    out.push_back(type.abbreviation);
  }
  out.insert(out.end(), layout.abbreviations.begin(), layout.abbreviations.end());
}

// Version 0 files hold only the 32-bit block. Later versions get, as zic's
// slim output, a 32-bit block without transitions, then the 64-bit block
// and the footer.
Bytes Build(const TzifLayout& layout) {
  Bytes out;
  if (layout.version == '\0') {
    PutHeader(out, '\0', layout, layout.times.size());
    PutData(out, layout, 4, layout.times.size());
    return out;
  }
  PutHeader(out, layout.version, layout, 0);
  PutData(out, layout, 4, 0);
  PutHeader(out, layout.version, layout, layout.times.size());
  PutData(out, layout, 8, layout.times.size());
  out.push_back('\n');
  out.insert(out.end(), layout.footer.begin(), layout.footer.end());
  out.push_back('\n');
  return out;
}

// New York as a slim file: local mean time, then standard time from 1883,
// the 2007 changes, and the rule for everything later.
TzifLayout SlimNewYork() {
  return {'2',
          {-2717650800, 1173596400, 1194156000},  // 1883-11-18 17:00, 2007-03-11 07:00, 2007-11-04 06:00 UT
          {1, 2, 1},
          {{-17762, false, 0}, {-18000, false, 4}, {-14400, true, 8}},
          std::string("LMT\0EST\0EDT\0", 12),
          "EST5EDT,M3.2.0,M11.1.0"};
}

// The same as a version 1 file, whose 32-bit times start in 1901: from the
// 2007 changes on, with no rule after them.
TzifLayout VersionOneNewYork() {
  TzifLayout layout = SlimNewYork();
  layout.version = '\0';
  layout.times.erase(layout.times.begin());
  layout.typeOfTime.erase(layout.typeOfTime.begin());
  layout.footer.clear();
  return layout;
}

// A file with no transitions: one standard type and a footer rule.
Bytes RuleOnlyFile(const char* footer, std::int32_t standardOffset, const std::string& standardName) {
  return Build({'3', {}, {}, {{standardOffset, false, 0}}, standardName + '\0', footer});
}

struct RuleCase {
  const char* name;
  const char* footer;
  std::int32_t standardOffset;
  const char* standardName;
  LocalClockTime reading;
  LocalTimeKind kind;
  int offsetBefore;  // the offset used, for a unique reading
  int offsetAfter;
  LocalClockTime changedFrom;
  LocalClockTime changedTo;
};

class FooterRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(FooterRules, GiveThePublishedChanges) {
  const RuleCase& c = GetParam();
  const auto zone = Zone::Parse(RuleOnlyFile(c.footer, c.standardOffset, c.standardName));
  ASSERT_TRUE(zone.has_value());
  const LocalClockTime& r = c.reading;
  const CivilLookup found = zone->Lookup(LocalSecondsOf(r.year, r.month, r.day, r.hour, r.minute, r.second));
  EXPECT_EQ(found.kind, c.kind);
  ASSERT_NE(found.before, nullptr);
  EXPECT_EQ(found.before->utcOffset, c.offsetBefore);
  if (c.kind == LocalTimeKind::Unique) return;
  ASSERT_NE(found.after, nullptr);
  EXPECT_EQ(found.after->utcOffset, c.offsetAfter);
  EXPECT_EQ(ClockTimeOf(found.changedFrom), c.changedFrom);
  EXPECT_EQ(ClockTimeOf(found.changedTo), c.changedTo);
}

constexpr auto kSkipped = LocalTimeKind::Skipped;
constexpr auto kRepeated = LocalTimeKind::Repeated;
constexpr auto kUnique = LocalTimeKind::Unique;
constexpr const char* kUnitedStates = "EST5EDT,M3.2.0,M11.1.0";
constexpr const char* kBrazil = "<-03>3<-02>,M10.1.0/0,M2.3.0/0";
constexpr const char* kLordHowe = "<+1030>-10:30<+11>-11,M10.1.0,M4.1.0";
constexpr const char* kGreenland = "<-02>2<-01>,M3.5.0/-1,M10.5.0/0";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rules, FooterRules, ::testing::Values(
  // Second Sunday of March, first Sunday of November, at 02:00.
  RuleCase{"UnitedStatesSpring2045", kUnitedStates, -5 * kHour, "EST", {2045, 3, 12, 2, 30, 0}, kSkipped,
           -5 * kHour, -4 * kHour, {2045, 3, 12, 2, 0, 0}, {2045, 3, 12, 3, 0, 0}},
  RuleCase{"UnitedStatesFirstSundayOfMarch2045", kUnitedStates, -5 * kHour, "EST", {2045, 3, 5, 2, 30, 0}, kUnique,
           -5 * kHour, 0, {}, {}},
  RuleCase{"UnitedStatesAutumn2045", kUnitedStates, -5 * kHour, "EST", {2045, 11, 5, 1, 30, 0}, kRepeated,
           -4 * kHour, -5 * kHour, {2045, 11, 5, 2, 0, 0}, {2045, 11, 5, 1, 0, 0}},
  // 400 years (a whole calendar cycle) later and earlier: the same dates.
  RuleCase{"UnitedStatesSpring2445", kUnitedStates, -5 * kHour, "EST", {2445, 3, 12, 2, 30, 0}, kSkipped,
           -5 * kHour, -4 * kHour, {2445, 3, 12, 2, 0, 0}, {2445, 3, 12, 3, 0, 0}},
  RuleCase{"UnitedStatesSpring1645", kUnitedStates, -5 * kHour, "EST", {1645, 3, 12, 2, 30, 0}, kSkipped,
           -5 * kHour, -4 * kHour, {1645, 3, 12, 2, 0, 0}, {1645, 3, 12, 3, 0, 0}},
  // Southern hemisphere, changes at midnight: third Sunday of February back
  // to 23:00 of the Saturday, first Sunday of October forward to 01:00.
  RuleCase{"BrazilSummerEnds2046", kBrazil, -3 * kHour, "-03", {2046, 2, 17, 23, 30, 0}, kRepeated,
           -2 * kHour, -3 * kHour, {2046, 2, 18, 0, 0, 0}, {2046, 2, 17, 23, 0, 0}},
  RuleCase{"BrazilSummerStarts2046", kBrazil, -3 * kHour, "-03", {2046, 10, 7, 0, 30, 0}, kSkipped,
           -3 * kHour, -2 * kHour, {2046, 10, 7, 0, 0, 0}, {2046, 10, 7, 1, 0, 0}},
  RuleCase{"BrazilMidsummer2046", kBrazil, -3 * kHour, "-03", {2046, 1, 1, 12, 0, 0}, kUnique,
           -2 * kHour, 0, {}, {}},
  // Half an hour of summer time, ending on the first Sunday of April.
  RuleCase{"LordHoweAutumn2046", kLordHowe, 10 * kHour + 30 * kMinute, "+1030", {2046, 4, 1, 1, 45, 0}, kRepeated,
           11 * kHour, 10 * kHour + 30 * kMinute, {2046, 4, 1, 2, 0, 0}, {2046, 4, 1, 1, 30, 0}},
  RuleCase{"LordHoweSpring2046", kLordHowe, 10 * kHour + 30 * kMinute, "+1030", {2046, 10, 7, 2, 15, 0}, kSkipped,
           10 * kHour + 30 * kMinute, 11 * kHour, {2046, 10, 7, 2, 0, 0}, {2046, 10, 7, 2, 30, 0}},
  // A negative time: the last Sunday of March at -1:00 is 23:00 of the
  // Saturday before.
  RuleCase{"GreenlandSpring2045", kGreenland, -2 * kHour, "-02", {2045, 3, 25, 23, 30, 0}, kSkipped,
           -2 * kHour, -1 * kHour, {2045, 3, 25, 23, 0, 0}, {2045, 3, 26, 0, 0, 0}},
  RuleCase{"GreenlandAutumn2045", kGreenland, -2 * kHour, "-02", {2045, 10, 28, 23, 30, 0}, kRepeated,
           -1 * kHour, -2 * kHour, {2045, 10, 29, 0, 0, 0}, {2045, 10, 28, 23, 0, 0}},
  // 24:00 of the first Saturday of September is the Sunday's midnight.
  RuleCase{"ChileSpring2045", "<-04>4<-03>,M9.1.6/24,M4.1.6/24", -4 * kHour, "-04", {2045, 9, 3, 0, 30, 0}, kSkipped,
           -4 * kHour, -3 * kHour, {2045, 9, 3, 0, 0, 0}, {2045, 9, 3, 1, 0, 0}},
  // 26:00 of the fourth Thursday of March is 02:00 of the Friday.
  RuleCase{"IsraelSpring2045", "IST-2IDT,M3.4.4/26,M10.5.0", 2 * kHour, "IST", {2045, 3, 24, 2, 30, 0}, kSkipped,
           2 * kHour, 3 * kHour, {2045, 3, 24, 2, 0, 0}, {2045, 3, 24, 3, 0, 0}},
  // Day 59 counted from 0 is 29 February in a leap year; Julian day 60 is
  // always 1 March and Julian day 300 is 27 October.
  RuleCase{"ZeroBasedDayCountsTheLeapDay", "AAA0BBB,59,J300", 0, "AAA", {2044, 2, 29, 2, 30, 0}, kSkipped,
           0, kHour, {2044, 2, 29, 2, 0, 0}, {2044, 2, 29, 3, 0, 0}},
  RuleCase{"JulianDaySkipsTheLeapDay", "AAA0BBB,J60,J300", 0, "AAA", {2044, 3, 1, 2, 30, 0}, kSkipped,
           0, kHour, {2044, 3, 1, 2, 0, 0}, {2044, 3, 1, 3, 0, 0}},
  RuleCase{"JulianDayInAutumn", "AAA0BBB,J60,J300", 0, "AAA", {2044, 10, 27, 1, 30, 0}, kRepeated,
           kHour, 0, {2044, 10, 27, 2, 0, 0}, {2044, 10, 27, 1, 0, 0}},
  // Summer time all year, as zic writes it: from day 0 at 00:00 to 25:00 of
  // Julian day 365 (the next year's 00:00 on summer time). No change at the
  // turn of the year.
  RuleCase{"SummerAllYearMidyear", "<-03>3<-02>,0/0,J365/25", -3 * kHour, "-03", {2045, 6, 1, 12, 0, 0}, kUnique,
           -2 * kHour, 0, {}, {}},
  RuleCase{"SummerAllYearNewYear", "<-03>3<-02>,0/0,J365/25", -3 * kHour, "-03", {2046, 1, 1, 0, 30, 0}, kUnique,
           -2 * kHour, 0, {}, {}},
  RuleCase{"NoSummerTime", "<+0330>-3:30", 3 * kHour + 30 * kMinute, "+0330", {2045, 6, 1, 12, 0, 0}, kUnique,
           3 * kHour + 30 * kMinute, 0, {}, {}}),
  [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(PosixRules, ReadOffsetsNamesAndTimes) {
  const auto us = ParsePosixRule(kUnitedStates);
  ASSERT_TRUE(us.has_value());
  EXPECT_EQ(us->standard, (TimeType{-5 * kHour, false, "EST"}));
  ASSERT_TRUE(us->summer.has_value());
  EXPECT_EQ(us->summer, (TimeType{-4 * kHour, true, "EDT"}));  // an hour ahead unless given
  EXPECT_EQ(us->start.date.form, RuleDate::Form::MonthWeekDay);
  EXPECT_EQ(us->start.date.month, 3);
  EXPECT_EQ(us->start.date.week, 2);
  EXPECT_EQ(us->start.timeOfDay, 2 * kHour);  // 02:00 unless given

  const auto newfoundland = ParsePosixRule("NST3:30NDT,M3.2.0,M11.1.0");
  ASSERT_TRUE(newfoundland.has_value());
  EXPECT_EQ(newfoundland->standard.utcOffset, -(3 * kHour + 30 * kMinute));
  EXPECT_EQ(newfoundland->summer->utcOffset, -(2 * kHour + 30 * kMinute));

  const auto given = ParsePosixRule("<-0230>2:30:15<+01>-1,J1/-167,300/167:59:59");
  ASSERT_TRUE(given.has_value());
  EXPECT_EQ(given->standard, (TimeType{-(2 * kHour + 30 * kMinute + 15), false, "-0230"}));
  EXPECT_EQ(given->summer->utcOffset, kHour);
  EXPECT_EQ(given->start.date.form, RuleDate::Form::Julian);
  EXPECT_EQ(given->start.timeOfDay, -167 * kHour);
  EXPECT_EQ(given->end.date.form, RuleDate::Form::ZeroBased);
  EXPECT_EQ(given->end.date.day, 300);
  EXPECT_EQ(given->end.timeOfDay, 167 * kHour + 59 * kMinute + 59);
}

TEST(PosixRules, MalformedStringsAreRefused) {
  for (const char* text : {"",
                           "EST",
                           "ES5",
                           "5",
                           "EST25",
                           "EST5:60",
                           "EST5EDT",
                           "EST5EDT,M3.2.0",
                           "EST5EDT,M3.2.0,",
                           "EST5EDT,M13.2.0,M11.1.0",
                           "EST5EDT,M3.6.0,M11.1.0",
                           "EST5EDT,M3.2.7,M11.1.0",
                           "EST5EDT,M3.2,M11.1.0",
                           "EST5EDT,J0,J300",
                           "EST5EDT,366,J300",
                           "EST5EDT,M3.2.0/168,M11.1.0",
                           "EST5EDT,M3.2.0,M11.1.0x",
                           "<AB>3",
                           "<-03>3<-02",
                           "<-0 3>3",
                           ":Europe/London",
                           "EST5EDT,M3.2.0/2:,M11.1.0"}) {
    EXPECT_FALSE(ParsePosixRule(text).has_value()) << text;
  }
}

struct SlimCase {
  const char* name;
  LocalClockTime reading;
  LocalTimeKind kind;
  int offset;  // the earlier offset, for a skipped or repeated time
  const char* abbreviation;
};

class SlimFile : public ::testing::TestWithParam<SlimCase> {};

// Published history: New York kept local mean time until 18 November 1883;
// the United States moved summer time to the second Sunday of March and the
// first Sunday of November in 2007; 10 March 2030 is a second Sunday.
TEST_P(SlimFile, TransitionsThenTheRule) {
  const SlimCase& c = GetParam();
  for (const char version : {'2', '3', '4'}) {
    TzifLayout layout = SlimNewYork();
    layout.version = version;
    const auto zone = Zone::Parse(Build(layout));
    ASSERT_TRUE(zone.has_value()) << version;
    const LocalClockTime& r = c.reading;
    const CivilLookup found =
        zone->Lookup(LocalSecondsOf(r.year, r.month, r.day, r.hour, r.minute, r.second));
    EXPECT_EQ(found.kind, c.kind) << version;
    EXPECT_EQ(found.before->utcOffset, c.offset) << version;
    EXPECT_EQ(found.before->abbreviation, c.abbreviation) << version;
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(NewYork, SlimFile, ::testing::Values(
  SlimCase{"MeanTime1880", {1880, 6, 1, 12, 0, 0}, kUnique, -17762, "LMT"},
  SlimCase{"Standard1950", {1950, 7, 1, 12, 0, 0}, kUnique, -5 * kHour, "EST"},
  SlimCase{"Summer2007", {2007, 7, 1, 12, 0, 0}, kUnique, -4 * kHour, "EDT"},
  SlimCase{"Autumn2007", {2007, 11, 4, 1, 30, 0}, kRepeated, -4 * kHour, "EDT"},
  SlimCase{"Winter2008FromTheRule", {2008, 1, 15, 12, 0, 0}, kUnique, -5 * kHour, "EST"},
  SlimCase{"Spring2030FromTheRule", {2030, 3, 10, 2, 30, 0}, kSkipped, -5 * kHour, "EST"},
  SlimCase{"Summer2050FromTheRule", {2050, 7, 1, 12, 0, 0}, kUnique, -4 * kHour, "EDT"}),
  [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(VersionOneFile, HasNoRuleAfterItsLastTransition) {
  const auto zone = Zone::Parse(Build(VersionOneNewYork()));
  ASSERT_TRUE(zone.has_value());
  EXPECT_EQ(zone->Lookup(LocalSecondsOf(2007, 7, 1, 12, 0, 0)).before->abbreviation, "EDT");
  const CivilLookup later = zone->Lookup(LocalSecondsOf(2030, 3, 10, 2, 30, 0));
  EXPECT_EQ(later.kind, kUnique);
  EXPECT_EQ(later.before->abbreviation, "EST");
}

// Byte offsets in SlimNewYork's file: the 32-bit block (a 44-byte header,
// 3 types and 12 characters) ends at 74; the 64-bit header's counts start
// at 74 + 20, its transition times at 118.
constexpr std::size_t kSecondHeader = 74;
constexpr std::size_t kTimeCountAt = kSecondHeader + 32;
constexpr std::size_t kTypeCountAt = kSecondHeader + 36;
constexpr std::size_t kLeapCountAt = kSecondHeader + 28;
constexpr std::size_t kStandardCountAt = kSecondHeader + 24;
constexpr std::size_t kTimesAt = kSecondHeader + 44;
constexpr std::size_t kIndicesAt = kTimesAt + 3 * 8;
constexpr std::size_t kTypesAt = kIndicesAt + 3;

struct Damage {
  const char* name;
  std::size_t at;
  std::vector<unsigned char> bytes;  // written over the file from `at`
};

class DamagedFile : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedFile, IsRefused) {
  Bytes file = Build(SlimNewYork());
  ASSERT_TRUE(Zone::Parse(file).has_value());
  const Damage& d = GetParam();
  ASSERT_LE(d.at + d.bytes.size(), file.size());
  std::copy(d.bytes.begin(), d.bytes.end(), file.begin() + static_cast<std::ptrdiff_t>(d.at));
  EXPECT_FALSE(Zone::Parse(file).has_value());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Bytes, DamagedFile, ::testing::Values(
  Damage{"NotTzif", 0, {'T', 'Z', 'i', 'g'}},
  Damage{"SecondHeaderNotTzif", kSecondHeader, {'X'}},
  Damage{"SecondHeaderVersionOne", kSecondHeader + 4, {0}},
  Damage{"TimeCountBeyondTheData", kTimeCountAt, {0, 0, 1, 0}},
  Damage{"TimeCountHuge", kTimeCountAt, {0xFF, 0xFF, 0xFF, 0xFF}},
  Damage{"NoTypes", kTypeCountAt, {0, 0, 0, 0}},
  Damage{"LeapSeconds", kLeapCountAt, {0, 0, 0, 1}},
  Damage{"IndicatorsForSomeTypes", kStandardCountAt, {0, 0, 0, 1}},
  Damage{"TimesOutOfOrder", kTimesAt + 8, {0x80, 0, 0, 0, 0, 0, 0, 0}},
  // Times near the 64-bit limits, beyond 2^59 seconds either side.
  Damage{"FirstTimeFarInThePast", kTimesAt, {0x80, 0, 0, 0, 0, 0, 0, 0x10}},
  Damage{"LastTimeFarInTheFuture", kTimesAt + 16, {0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xF0}},
  Damage{"LastTimeJustBeyondTwoToThe59", kTimesAt + 16, {0x08, 0, 0, 0, 0, 0, 0, 0x01}},
  Damage{"TypeIndexOutOfRange", kIndicesAt + 1, {3}},
  Damage{"OffsetOfADay", kTypesAt, {0, 1, 0x51, 0x80}},
  Damage{"AbbreviationIndexOutOfRange", kTypesAt + 5, {12}},
  Damage{"FooterWithoutItsNewline", kTypesAt + 18 + 12, {'X'}},
  Damage{"FooterMalformed", kTypesAt + 18 + 12 + 1, {'E', 'S', 'T', '5', 'E', 'D', 'T', ',', 'M', '3', '.', '9'}},
  // A rule without summer time must be the clocks' state after the last
  // transition (EST), not another offset.
  Damage{"FooterDisagreesWithTheLastType", kTypesAt + 18 + 12 + 1, {'X', 'Y', 'Z', '3', '\n'}}),
  [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(DamagedFile, EveryTruncationIsRefused) {
  const Bytes file = Build(SlimNewYork());
  for (std::size_t size = 0; size < file.size(); ++size) {
    EXPECT_FALSE(Zone::Parse(std::span(file).first(size)).has_value()) << size;
  }
  const Bytes old = Build(VersionOneNewYork());
  for (std::size_t size = 0; size < old.size(); ++size) {
    EXPECT_FALSE(Zone::Parse(std::span(old).first(size)).has_value()) << size;
  }
}

TEST(DamagedFile, AnyByteOverwrittenNeverReadsOutOfBounds) {
  // Under the sanitizers this reads every field with every count and index
  // out of range in turn; the result may be a zone or nothing.
  const Bytes file = Build(SlimNewYork());
  for (std::size_t at = 0; at < file.size(); ++at) {
    for (const unsigned char value : std::initializer_list<unsigned char>{0x00, 0x01, 0x7F, 0x80, 0xFF}) {
      Bytes damaged = file;
      damaged[at] = value;
      const auto zone = Zone::Parse(damaged);
      if (zone) zone->Lookup(LocalSecondsOf(2030, 3, 10, 2, 30, 0));
    }
  }
}

// The zone directory: the public resolver on files of a $TZDIR of its own.
class ZoneDirectoryFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(directory_ / "Test" / "Folder");
    const Bytes slim = Build(SlimNewYork());
    Write("Test/Slim", slim);
    Bytes truncated(slim.begin(), slim.end() - 5);
    Write("Test/Truncated", truncated);
    Write("Test/Empty", {});
    Bytes big = slim;  // well formed, with more than 1 MiB after it
    big.resize(std::size_t{1} << 21, 'x');
    Write("Test/Big", big);
    ASSERT_EQ(::mkfifo((directory_ / "Test" / "Pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink("Loop", directory_ / "Test" / "Loop");
    std::filesystem::create_symlink("LoopB", directory_ / "Test" / "LoopA");
    std::filesystem::create_symlink("LoopA", directory_ / "Test" / "LoopB");
  }

  void Write(const char* name, const Bytes& bytes) {
    std::ofstream out(directory_ / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  testing::ZoneFolder zones_{"orvane-tzif-test"};
  const std::filesystem::path& directory_ = zones_.path();
};

TEST_F(ZoneDirectoryFiles, OnlyWellFormedRegularFilesAreZones) {
  for (const char* id : {"Test/Truncated", "Test/Empty", "Test/Big", "Test/Pipe", "Test/Folder",
                         "Test/Missing", "Test/Loop"}) {
    EXPECT_FALSE(IsKnownZone(id)) << id;
    EXPECT_FALSE(ResolveLocalTime(id, 2030, 3, 10, 2, 30, 0, 0.0).has_value()) << id;
  }
  // A refused file says why; an id without a file is simply unknown.
  const std::string folder = directory_.string() + "/Test/";
  EXPECT_EQ(ZoneFileProblem("Test/Truncated"),
            "the zone file " + folder + "Truncated is refused: its footer is not ended");
  EXPECT_EQ(ZoneFileProblem("Test/Empty"),
            "the zone file " + folder + "Empty is refused: it is not a TZif file");
  EXPECT_EQ(ZoneFileProblem("Test/Big"),
            "the zone file " + folder + "Big is refused: it is larger than 1 MiB");
  EXPECT_EQ(ZoneFileProblem("Test/Pipe"),
            "the zone file " + folder + "Pipe is refused: it is not a regular file");
  EXPECT_EQ(ZoneFileProblem("Test/Loop"),
            "the zone file " + folder + "Loop is refused: it is a loop of symbolic links");
  EXPECT_EQ(ZoneFileProblem("Test/LoopA"),
            "the zone file " + folder + "LoopA is refused: it is a loop of symbolic links");
  EXPECT_EQ(ZoneFileProblem("Test/Missing"), "");
  EXPECT_EQ(ZoneFileProblem("Test/Slim"), "");
  const auto slim = ResolveLocalTime("Test/Slim", 2030, 3, 10, 2, 30, 0, -74.0);
  ASSERT_TRUE(slim.has_value());
  EXPECT_EQ(slim->kind, LocalTimeKind::Skipped);
  EXPECT_EQ(slim->used.utcOffsetSeconds, -5 * kHour);
  EXPECT_EQ(slim->changedTo, (LocalClockTime{2030, 3, 10, 3, 0, 0}));
}

}  // namespace
}  // namespace orvane::tzif
