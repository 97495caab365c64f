#include "moon/moon_day.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chart/time_scale.h"
#include "chart/universal_time.h"
#include "moon/lunar_series.h"
#include "moon/moon_sign.h"
#include "reading/sign_table.h"

namespace orvane {
namespace {

BirthInputs Birth(int year, int month, int day, int zoneShiftMinutes = 0, bool daylightSaving = false) {
  BirthInputs birth{year, month, day, 0, 0, zoneShiftMinutes / 60, zoneShiftMinutes % 60, daylightSaving};
  return birth;
}

// The Moon's day the slow way, independent of the search and of the position
// texts: every one of the 1,440 minutes, the series' longitude (in the
// sidereal zodiac less that minute's correction, T counted from 1900) and the
// sign as the whole number of 30-degree steps in it.
MoonDay MinuteByMinute(const BirthInputs& birth, const ZoneShiftRule& rule = {},
                       Zodiac zodiac = Zodiac::kTropical) {
  MoonDay day{birth.year, birth.month, birth.day, {}, {}, {}};
  BirthInputs state = birth;
  std::string previous;
  for (int minute = 0; minute < kMinutesPerDay; ++minute) {
    state.hour = minute / 60;
    state.minute = minute % 60;
    if (rule)
      state =
          WithUtcOffset(state, rule({state.year, state.month, state.day, state.hour, state.minute}).value());
    const UniversalTime ut = DeriveUniversalTime(state);
    const double T = (ut.dblJulianDay - 2451545.0 + ut.dblUT / 24.0 - 0.5) / 36525.0;
    double lambda = LunarSeries(T).lambda;
    if (zodiac == Zodiac::kSidereal) {
      lambda -= std::fabs(Ayanamsa((ut.dblJulianDay - 2415020.0 + ut.dblUT / 24.0 - 0.5) / 36525.0));
      if (lambda < 0) lambda += 360.0;
    }
    const auto k = static_cast<std::size_t>(std::floor(lambda / 30.0));
    const std::string sign(kSigns.at(k).code);
    if (minute == 0) day.signAtStart = sign;
    if (minute > 0 && sign != previous) day.changes.push_back({minute, previous, sign});
    previous = sign;
  }
  day.signAtEnd = previous;
  return day;
}

TEST(ComputeMoonDay, SteadyDayHasNoChange) {
  // 3 January 2000, Greenwich: Sagittarius from midnight to midnight.
  const MoonDay day = ComputeMoonDay(Birth(2000, 1, 3));
  EXPECT_EQ(day, (MoonDay{2000, 1, 3, "SA", "SA", {}}));
  EXPECT_EQ(day, MinuteByMinute(Birth(2000, 1, 3)));
}

TEST(ComputeMoonDay, ChangeFallsOnTheMinuteOfTheSlowCount) {
  // 2 January 2000, Greenwich: Scorpio into Sagittarius in the evening.
  const BirthInputs birth = Birth(2000, 1, 2);
  const MoonDay day = ComputeMoonDay(birth);
  EXPECT_EQ(day, MinuteByMinute(birth));
  ASSERT_EQ(day.changes.size(), 1u);
  EXPECT_EQ(day.changes[0].from, "SC");
  EXPECT_EQ(day.changes[0].to, "SA");

  // The reading's own sign agrees on either side of the change.
  BirthInputs at = birth;
  const int first = day.changes[0].minuteOfDay;
  at.hour = (first - 1) / 60;
  at.minute = (first - 1) % 60;
  EXPECT_EQ(MoonSignOfBirth(at, Zodiac::kTropical).value_or(""), "SC");
  at.hour = first / 60;
  at.minute = first % 60;
  EXPECT_EQ(MoonSignOfBirth(at, Zodiac::kTropical).value_or(""), "SA");
}

// Ingress minutes (Universal Time) from an independent ephemeris: the Swiss
// Ephemeris' analytical Moon (apparent longitude, with nutation and the
// difference between the time scales), sampled minute by minute. The series
// here leaves out nutation and takes T on the Universal Time scale, which
// moves an ingress by a minute or two; 3 minutes is the tolerance.
TEST(ComputeMoonDay, ChangeAgreesWithAnIndependentEphemeris) {
  struct Case {
    int year, month, day;
    int ingressMinute;  // first minute in the new sign, UT
    const char* to;
  };
  const Case cases[] = {
      {1901, 1, 1, 19 * 60 + 54, "GE"}, {1987, 3, 15, 23 * 60 + 34, "LI"}, {2000, 1, 2, 21 * 60 + 32, "SA"},
      {2000, 1, 5, 10 * 60 + 24, "CP"}, {2024, 4, 1, 4 * 60 + 6, "CP"},
  };
  for (const Case& c : cases) {
    const MoonDay day = ComputeMoonDay(Birth(c.year, c.month, c.day));
    ASSERT_EQ(day.changes.size(), 1u) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_NEAR(day.changes[0].minuteOfDay, c.ingressMinute, 3) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(day.changes[0].to, c.to);
  }
}

// Sidereal ingress minutes (Universal Time) from the Swiss Ephemeris with
// Lahiri's ayanamsa (swetest -p1 -sid1 -emos, sampled minute by minute, e.g.
// swetest -b4.1.2000 -ut0:00 -p1 -sid1 -emos -fTl -head -n1440 -s1m); the
// search against the slow count with the same series, and against the
// ephemeris within 3 minutes as above.
TEST(ComputeMoonDay, SiderealChangeAgreesWithTheSlowCountAndTheSwissEphemeris) {
  struct Case {
    int year, month, day;
    int ingressMinute;  // first minute in the new sidereal sign, UT
    const char* from;
    const char* to;
  };
  const Case cases[] = {
      {1901, 1, 1, 7 * 60 + 5, "AR", "TA"},
      {2000, 1, 4, 21 * 60 + 56, "SC", "SA"},
      {2024, 6, 21, 12 * 60 + 49, "SC", "SA"},
      {2045, 3, 10, 21 * 60 + 1, "SC", "SA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.year << "-" << c.month << "-" << c.day);
    const BirthInputs birth = Birth(c.year, c.month, c.day);
    const MoonDay day = ComputeMoonDay(birth, {}, Zodiac::kSidereal);
    EXPECT_EQ(day, MinuteByMinute(birth, {}, Zodiac::kSidereal));
    ASSERT_EQ(day.changes.size(), 1u);
    EXPECT_NEAR(day.changes[0].minuteOfDay, c.ingressMinute, 3);
    EXPECT_EQ(day.changes[0].from, c.from);
    EXPECT_EQ(day.changes[0].to, c.to);
  }
  // On 4 January 2000 the tropical Moon stayed in Sagittarius all day.
  EXPECT_EQ(ComputeMoonDay(Birth(2000, 1, 4)), (MoonDay{2000, 1, 4, "SA", "SA", {}}));
}

TEST(ComputeMoonDay, SiderealDaysAgreeWithTheSlowCountAcrossZones) {
  const int zones[] = {0, 5 * 60, -(5 * 60 + 30), -(13 * 60)};
  for (int d = 1; d <= 31; ++d) {
    for (const int zone : zones) {
      const BirthInputs birth = Birth(1987, 3, d, zone);
      ASSERT_EQ(ComputeMoonDay(birth, {}, Zodiac::kSidereal), MinuteByMinute(birth, {}, Zodiac::kSidereal))
          << "1987-3-" << d << " zone " << zone;
    }
  }
}

TEST(ComputeMoonDay, AgreesWithTheSlowCountOverManyDatesAndZones) {
  // Every day of January 2000 and of March 2024, in zones west and east of
  // Greenwich, with and without daylight saving.
  const int zones[] = {0, 5 * 60, -(5 * 60 + 30), -(13 * 60), 11 * 60 + 30};
  int changeDays = 0;
  for (const auto& [year, month] : {std::pair{2000, 1}, std::pair{2024, 3}}) {
    for (int d = 1; d <= 31; ++d) {
      for (const int zone : zones) {
        for (const bool dst : {false, true}) {
          const BirthInputs birth = Birth(year, month, d, zone, dst);
          const MoonDay day = ComputeMoonDay(birth);
          ASSERT_EQ(day, MinuteByMinute(birth)) << year << "-" << month << "-" << d << " zone " << zone;
          changeDays += day.changes.empty() ? 0 : 1;
        }
      }
    }
  }
  // The Moon changes sign on roughly 4 dates in 10.
  EXPECT_GT(changeDays, 620 * 3 / 10);
  EXPECT_LT(changeDays, 620 * 6 / 10);
}

TEST(ComputeMoonDay, FirstAndLastDatesOfTheYearRange) {
  const MoonDay first = ComputeMoonDay(Birth(1901, 1, 1));
  EXPECT_EQ(first, MinuteByMinute(Birth(1901, 1, 1)));
  EXPECT_EQ(first.signAtStart, "TA");
  EXPECT_EQ(first.signAtEnd, "GE");

  const MoonDay last = ComputeMoonDay(Birth(2050, 12, 31));
  EXPECT_EQ(last, MinuteByMinute(Birth(2050, 12, 31)));
  EXPECT_EQ(last, (MoonDay{2050, 12, 31, "LE", "LE", {}}));

  // East of Greenwich the first date's midnight lies on the last day of 1900.
  const BirthInputs east = Birth(1901, 1, 1, -(13 * 60));
  EXPECT_EQ(ComputeMoonDay(east), MinuteByMinute(east));
}

// A clock whose offset changes at 02:00 of its earlier time: put forward to
// 03:00 (02:00-02:59 skipped) or, at 03:00, put back to 02:00 (02:00-02:59
// repeated). Offsets in minutes to add to clock time for Universal Time.
struct OffsetChange {
  int before, after;
};

// As a zone rule: a repeated minute is read by its first occurrence and a
// skipped one as if the clock had not yet moved, both on the earlier offset;
// the later offset holds from 03:00. Skipping thus sends 02:00-02:59 to the
// same Universal Time as 03:00-03:59, and repeating jumps over an hour.
ZoneShiftRule RuleFor(OffsetChange change) {
  return [change](const CivilMoment& clock) -> std::optional<int> {
    // The offsets are zone shifts in minutes: what the clock adds to get UT.
    return -60 * (clock.hour < 3 ? change.before : change.after);
  };
}

// The Universal Time minute of 2 January 2000 at which the Moon enters
// Sagittarius, by the slow count on Greenwich time.
int IngressOnSecondJanuary() {
  const MoonDay greenwich = MinuteByMinute(Birth(2000, 1, 2));
  EXPECT_EQ(greenwich.changes.size(), 1u);
  return greenwich.changes.empty() ? 0 : greenwich.changes[0].minuteOfDay;
}

// A day whose Moon starts far enough from the next sign is taken as steady
// without looking at its end: that rests on the series never moving the Moon
// 16.5 degrees in 1,439 minutes. Every 3 hours from 1901 to 2050.
TEST(ComputeMoonDay, MoonNeverOutrunsTheDayBoundUsedForSteadyDays) {
  constexpr double kCenturiesPerMinute = 1.0 / (36525.0 * 1440.0);
  const double first = (2415385.5 - 2451545.0) / 36525.0;  // 1 January 1901
  const double last = (2470172.5 - 2451545.0) / 36525.0;   // 1 January 2051
  double fastest = 0.0;
  double slowest = 360.0;
  for (double T = first; T < last; T += 180 * kCenturiesPerMinute) {
    double moved = LunarSeries(T + 1439 * kCenturiesPerMinute).lambda - LunarSeries(T).lambda;
    if (moved < 0) moved += 360.0;
    fastest = std::max(fastest, moved);
    slowest = std::min(slowest, moved);
  }
  EXPECT_LT(fastest, 15.5);
  EXPECT_GT(slowest, 11.5);  // and it always moves on: never back across a boundary
}

TEST(ComputeMoonDay, SkippedHourCanShowTheChangeThreeTimes) {
  // Zone chosen so that the ingress falls on clock time 02:30 read on the
  // earlier offset, which is also 03:30 on the later one.
  const int ingress = IngressOnSecondJanuary();
  const int before = ingress - (2 * 60 + 30);
  const ZoneShiftRule rule = RuleFor({before, before - 60});
  const BirthInputs birth = Birth(2000, 1, 2, before);
  const MoonDay day = ComputeMoonDay(birth, rule);
  EXPECT_EQ(day, MinuteByMinute(birth, rule));
  const std::vector<MoonDayChange> expected{
      {2 * 60 + 30, "SC", "SA"}, {3 * 60, "SA", "SC"}, {3 * 60 + 30, "SC", "SA"}};
  EXPECT_EQ(day.changes, expected);
}

TEST(ComputeMoonDay, RepeatedHourJumpsOverTheChange) {
  // Zone chosen so that the ingress falls in the hour that the clock reads
  // twice, whose second reading is never used: 02:59 is still Scorpio and
  // 03:00 already Sagittarius.
  const int ingress = IngressOnSecondJanuary();
  const int before = ingress - (3 * 60 + 30);
  const ZoneShiftRule rule = RuleFor({before, before + 60});
  const BirthInputs birth = Birth(2000, 1, 2, before);
  const MoonDay day = ComputeMoonDay(birth, rule);
  EXPECT_EQ(day, MinuteByMinute(birth, rule));
  EXPECT_EQ(day.changes, (std::vector<MoonDayChange>{{3 * 60, "SC", "SA"}}));
}

TEST(ComputeMoonDay, OffsetChangeOnASteadyDayAddsNoChange) {
  for (const int after : {-60, 60}) {
    const ZoneShiftRule rule = RuleFor({0, after});
    const MoonDay day = ComputeMoonDay(Birth(2000, 1, 3), rule);
    EXPECT_EQ(day, (MoonDay{2000, 1, 3, "SA", "SA", {}}));
  }
}

}  // namespace
}  // namespace orvane
