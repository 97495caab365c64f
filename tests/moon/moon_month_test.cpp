#include "moon/moon_month.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chart/calendar.h"
#include "chart/signs.h"
#include "chart/universal_time.h"
#include "form/moon_month.h"
#include "moon/moon_day.h"
#include "moon/moon_sign.h"

namespace orvane {
namespace {

UtcMinute MinuteOf(int year, int month, int day, int hour = 0, int minute = 0) {
  return DaysFromCivil(year, month, day) * kMinutesPerUtcDay + hour * 60 + minute;
}

// The sign the reading itself gives for a birth at this minute on a clock
// kept on Universal Time: the chart state's own path, minute by minute.
std::string ReadingSignAt(UtcMinute minute, Zodiac zodiac) {
  const CivilDate date = CivilFromDays(FloorDiv(minute, kMinutesPerUtcDay));
  const auto ofDay = static_cast<int>(minute - FloorDiv(minute, kMinutesPerUtcDay) * kMinutesPerUtcDay);
  const BirthInputs birth{date.year, date.month, date.day, ofDay / 60, ofDay % 60};
  return std::string(MoonSignOfBirth(birth, zodiac).value_or(""));
}

struct MonthCase {
  int year;
  int month;
  Zodiac zodiac;
};

class IngressMonthTest : public ::testing::TestWithParam<MonthCase> {};

// Every ingress of a whole month is the first minute of the new sign that a
// count of every one of its minutes finds, and the Moon's day of each UTC
// date lists the same changes.
TEST_P(IngressMonthTest, MatchesMinuteByMinuteCountAndMoonDay) {
  const MonthCase c = GetParam();
  const UtcMinute from = MinuteOf(c.year, c.month, 1);
  const UtcMinute until = from + DaysInMonth(c.year, c.month) * kMinutesPerUtcDay;

  std::vector<std::string> counted;
  std::string previous = ReadingSignAt(from - 1, c.zodiac);
  for (UtcMinute m = from; m < until; ++m) {
    const std::string sign = ReadingSignAt(m, c.zodiac);
    if (sign != previous) counted.push_back(UtcMinuteText(m) + ' ' + previous + '>' + sign);
    previous = sign;
  }

  std::vector<std::string> found;
  for (const MoonChange& change : SignChanges(from, until, c.zodiac)) {
    found.push_back(UtcMinuteText(change.minute) + ' ' + std::string(kZodiac[change.from].code) + '>' +
                    std::string(kZodiac[change.to].code));
  }
  EXPECT_EQ(found, counted);
  EXPECT_GE(found.size(), 12U);  // a sign every 2.5 days or so
  EXPECT_LE(found.size(), 14U);

  std::vector<std::string> fromMoonDays;
  for (int day = 1; day <= DaysInMonth(c.year, c.month); ++day) {
    const BirthInputs date{c.year, c.month, day};
    const MoonDay moonDay = ComputeMoonDay(date, {}, c.zodiac);
    for (const MoonDayChange& change : moonDay.changes) {
      fromMoonDays.push_back(UtcMinuteText(MinuteOf(c.year, c.month, day) + change.minuteOfDay) + ' ' +
                             change.from + '>' + change.to);
    }
  }
  // The Moon's day does not see a change at 00:00 itself.
  if (!found.empty() && found.front().find("T00:00Z") != std::string::npos) found.erase(found.begin());
  EXPECT_EQ(found, fromMoonDays);
}

std::string MonthCaseName(const ::testing::TestParamInfo<MonthCase>& info) {
  return std::to_string(info.param.year) + "_" + std::to_string(info.param.month) + "_" +
         std::string(ZodiacWord(info.param.zodiac));
}

INSTANTIATE_TEST_SUITE_P(
    WholeMonths, IngressMonthTest,
    ::testing::Values(MonthCase{1901, 1, Zodiac::kTropical}, MonthCase{1901, 1, Zodiac::kSidereal},
                      MonthCase{1999, 12, Zodiac::kTropical}, MonthCase{2026, 3, Zodiac::kTropical},
                      MonthCase{2026, 3, Zodiac::kSidereal}, MonthCase{2050, 12, Zodiac::kSidereal}),
    MonthCaseName);

// Nakshatra changes against the count of every minute, over ten days.
TEST(NakshatraChanges, MatchMinuteByMinuteCount) {
  const UtcMinute from = MinuteOf(2026, 3, 1);
  const UtcMinute until = MinuteOf(2026, 3, 11);
  std::vector<UtcMinute> counted;
  int previous = NakshatraAtMinute(from - 1);
  for (UtcMinute m = from; m < until; ++m) {
    const CivilDate date = CivilFromDays(FloorDiv(m, kMinutesPerUtcDay));
    const auto ofDay = static_cast<int>(m % kMinutesPerUtcDay);
    const double sidereal = MoonLongitudeAt(
        DeriveUniversalTime(BirthInputs{date.year, date.month, date.day, ofDay / 60, ofDay % 60}),
        Zodiac::kSidereal);
    const int mansion = static_cast<int>(sidereal * 60.0 / 800.0) + 1;
    if (mansion != previous) counted.push_back(m);
    previous = mansion;
  }
  std::vector<UtcMinute> found;
  for (const MoonChange& change : NakshatraChanges(from, until)) {
    found.push_back(change.minute);
    EXPECT_EQ(change.to, change.from % 27 + 1);
  }
  EXPECT_EQ(found, counted);
}

// Reference: Swiss Ephemeris (Moshier's ephemeris), the Moon's longitude less
// the Sun's each minute, the minute nearest the crossing:
//   swetest -b1.3.2026 -ut00:00 -p1 -d0 -n745 -s60m -fTl -head
// to bracket each crossing by the hour, then -s1m over that hour.
struct QuarterReference {
  MoonQuarter kind;
  int year, month, day, hour, minute;
};

TEST(Quarters, WithinTenMinutesOfSwissEphemeris) {
  constexpr MoonQuarter N = MoonQuarter::kNew, F = MoonQuarter::kFirstQuarter, U = MoonQuarter::kFull,
                        L = MoonQuarter::kLastQuarter;
  const std::vector<QuarterReference> references{
      {U, 1901, 1, 5, 0, 13},  {L, 1901, 1, 12, 20, 38}, {N, 1901, 1, 20, 14, 36}, {F, 1901, 1, 27, 9, 52},
      {L, 1950, 6, 7, 11, 35}, {N, 1950, 6, 15, 15, 53}, {F, 1950, 6, 23, 5, 13},  {U, 1950, 6, 29, 19, 58},
      {N, 2000, 1, 6, 18, 14}, {F, 2000, 1, 14, 13, 34}, {U, 2000, 1, 21, 4, 40},  {L, 2000, 1, 28, 7, 57},
      {U, 2026, 3, 3, 11, 38}, {L, 2026, 3, 11, 9, 39},  {N, 2026, 3, 19, 1, 23},  {F, 2026, 3, 25, 19, 18},
      {L, 2050, 12, 6, 6, 27}, {N, 2050, 12, 14, 5, 18}, {F, 2050, 12, 21, 4, 15}, {U, 2050, 12, 28, 5, 16},
  };
  std::vector<QuarterInstant> found;
  for (const auto& [year, month] : {std::pair{1901, 1}, {1950, 6}, {2000, 1}, {2026, 3}, {2050, 12}}) {
    const UtcMinute from = MinuteOf(year, month, 1);
    const auto quarters = Quarters(from, from + DaysInMonth(year, month) * kMinutesPerUtcDay);
    found.insert(found.end(), quarters.begin(), quarters.end());
  }
  ASSERT_EQ(found.size(), references.size());
  for (std::size_t i = 0; i < found.size(); ++i) {
    const QuarterReference& r = references[i];
    SCOPED_TRACE(UtcMinuteText(found[i].minute));
    EXPECT_EQ(found[i].kind, r.kind);
    EXPECT_LE(std::llabs(found[i].minute - MinuteOf(r.year, r.month, r.day, r.hour, r.minute)), 10);
  }
}

TEST(Quarters, KeepToTheStretchAndOrder) {
  const UtcMinute fullMoon = Quarters(MinuteOf(2026, 3, 3), MinuteOf(2026, 3, 4)).at(0).minute;
  EXPECT_TRUE(Quarters(fullMoon + 1, MinuteOf(2026, 3, 4)).empty());
  EXPECT_EQ(Quarters(fullMoon, fullMoon + 1).size(), 1U);
  EXPECT_TRUE(Quarters(fullMoon, fullMoon).empty());
  EXPECT_EQ(QuarterWord(MoonQuarter::kLastQuarter), "lastQuarter");
  EXPECT_EQ(QuarterName(MoonQuarter::kFirstQuarter), "First Quarter");
}

TEST(SpansWhere, CutsAtTheEdgesAndJoinsNothing) {
  const std::vector<MoonChange> changes{{10, 1, 2}, {20, 2, 3}, {30, 3, 2}};
  EXPECT_EQ(SpansWhere(1, changes, 1, 0, 40), (std::vector<MinuteSpan>{{0, 10}}));
  EXPECT_EQ(SpansWhere(1, changes, 2, 0, 40), (std::vector<MinuteSpan>{{10, 20}, {30, 40}}));
  EXPECT_EQ(SpansWhere(1, changes, 3, 0, 40), (std::vector<MinuteSpan>{{20, 30}}));
  EXPECT_TRUE(SpansWhere(1, changes, 7, 0, 40).empty());
  EXPECT_TRUE(SpansWhere(1, {}, 1, 5, 5).empty());
}

}  // namespace
}  // namespace orvane
