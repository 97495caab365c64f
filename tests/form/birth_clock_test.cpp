/*
 * Tests how a birth form whose zone is the birthplace's own clock, named by a tz id, is read,
 * validated and described. Each case builds a London form, changes a field or two, and passes
 * ReadBirth's result to Find, ValidateBirthData, ResolveBirthClock or the describing functions,
 * checking the zone shift fields, the daylight flag and the exact sentences.
 */
#include "form/birth_clock.h"

#include <gtest/gtest.h>

#include "form/find_command.h"
#include "form/time_zones.h"

namespace orvane {
namespace {

constexpr int kHour = 3600;

// A birth in London on the birthplace's clock.
BirthForm LondonBirth(int year, int monthIndex, int day, int hour, int minute) {
  // The month is a zero-based index, so 5 is June below; the other date and time parts are text,
  // and the place is 0°07' west, 51°30'.
  BirthForm form;
  form.name = "ANITA";
  form.monthIndex = monthIndex;
  form.day = std::to_string(day);
  form.year = std::to_string(year);
  form.hour = std::to_string(hour);
  form.minute = std::to_string(minute);
  form.zonePosition = kBirthplaceClockPosition;
  form.zoneId = "Europe/London";
  form.lonDeg = "0";
  form.lonMin = "7";
  form.east = false;
  form.latDeg = "51";
  form.latMin = "30";
  return form;
}

TEST(BirthClockForm, StoresTheWholeOffsetWithSummerTimeIncluded) {
  BirthForm form = LondonBirth(1941, 5, 1, 12, 0);  // 1 June 1941, double summer time
  form.daylightSaving = true;                       // the box is not read for the birthplace's clock
  ChartState chart = Find(ReadBirth(form), CivilDate{2026, 12, 13}).chart;
  // The shift holds the offset with its sign turned, so UTC+2 gives -2 hours while the zone hours
  // keep +2; the daylight flag stays false because the summer hours are already inside the offset.
  EXPECT_EQ(chart.intZoneShiftHours, -2);
  EXPECT_EQ(chart.intZoneShiftMinutes, 0);
  EXPECT_EQ(chart.intZoneShiftSeconds, 0);
  EXPECT_EQ(chart.intZoneHours, 2);
  EXPECT_EQ(chart.intZoneMinutes, 0);
  EXPECT_EQ(chart.bDaylightSaving, kFalse);
}

TEST(BirthClockForm, AListEntryAfterwardsComputesAsBefore) {
  BirthForm form = LondonBirth(1935, 0, 15, 12, 0);
  form.zoneId = "Europe/Amsterdam";
  ChartState chart = Find(ReadBirth(form), CivilDate{2026, 12, 13}).chart;
  // Amsterdam's 1935 offset is not a whole number of minutes, so its seconds part appears in the
  // shift.
  EXPECT_EQ(chart.intZoneShiftSeconds, -32);

  // Reusing the same form with a list entry must carry no seconds over from the clock before, and
  // now the summer-time box is read.
  form.zoneId.clear();
  form.zonePosition = 34;  // "Indian Time, IST, +5.3"
  form.daylightSaving = true;
  chart = Find(ReadBirth(form), CivilDate{2026, 12, 13}).chart;
  EXPECT_EQ(chart.intZoneShiftHours, -5);
  EXPECT_EQ(chart.intZoneShiftMinutes, -30);
  EXPECT_EQ(chart.intZoneShiftSeconds, 0);
  EXPECT_EQ(chart.bDaylightSaving, kTrue);
}

TEST(BirthClockForm, TheLastEntryWithoutAKnownZoneIsRefused) {
  BirthForm form = LondonBirth(2000, 0, 1, 12, 0);
  // A known id passes, while an emptied id or an unknown one is refused with the same message.
  EXPECT_FALSE(ValidateBirthData(form).has_value());
  form.zoneId.clear();
  auto refused = ValidateBirthData(form);
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->text, kMsgBirthplaceClock);
  form.zoneId = "Europe/Londinium";
  refused = ValidateBirthData(form);
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->text, kMsgBirthplaceClock);
}

TEST(BirthClockForm, TheFoldChoosesTheOffsetOfARepeatedTime) {
  // 01:30 on 31 October 2021 happened twice in London, and the default fold takes the first
  // reading, still on summer time.
  BirthForm form = LondonBirth(2021, 9, 31, 1, 30);
  ChartState chart = Find(ReadBirth(form), CivilDate{2026, 12, 13}).chart;
  EXPECT_EQ(chart.intZoneShiftHours, -1);  // BST, in force before the change
  form.fold = Fold::Later;
  chart = Find(ReadBirth(form), CivilDate{2026, 12, 13}).chart;
  EXPECT_EQ(chart.intZoneShiftHours, 0);  // GMT
}

TEST(BirthClockForm, ListEntriesHaveNoBirthplaceClock) {
  BirthForm form = LondonBirth(2021, 9, 31, 1, 30);
  form.zoneId.clear();
  // An entry picked from the zone list has no birthplace clock to resolve, so nothing comes back.
  form.zonePosition = 29;
  EXPECT_FALSE(ResolveBirthClock(ReadBirth(form)).has_value());
}

// A birth whose time is unknown is read for noon, whatever the hour boxes
// hold: the Moon entered Gemini just after 00:00 UT on 28 October 2007.
TEST(BirthClockForm, AnUnknownTimeGivesTheSignOfNoonOnEitherOffset) {
  BirthForm form = LondonBirth(2007, 9, 28, 0, 0);
  form.timeUnknown = true;
  const FixedClock clock({2024, 6, 1});
  // The hour box holds 0, but the unknown flag reads the birth for noon and matches the typed 12
  // below; a real 00:00 on London's clock falls before the ingress and gives another sign.
  EXPECT_EQ(SignCodeForOffset(ReadBirth(form), 0), "GE");
  form.hour = "12";
  form.timeUnknown = false;
  EXPECT_EQ(SignCodeForOffset(ReadBirth(form), 0), "GE");
  form.hour = "0";
  EXPECT_EQ(SignCodeForOffset(ReadBirth(form), 0), "TA");
}

TEST(ClockChangeWords, SayWhatTheClocksDidInPlainWords) {
  const BirthForm autumn = LondonBirth(2021, 9, 31, 1, 30);
  const auto repeated = ResolveBirthClock(ReadBirth(autumn));
  ASSERT_TRUE(repeated.has_value());
  // The third argument names the place in the sentence, and when it is empty the city comes from
  // the zone id, as London and Apia show.
  EXPECT_EQ(
      DescribeClockChange(*repeated, ReadBirth(autumn), ""),
      "On 31 October 2021 the clocks in London went back from 02:00 to 01:00, so 01:30 happened twice.");
  // used is the reading the fold chose and other is the one it passed over; each prints the clock
  // time, abbreviation and offset.
  EXPECT_EQ(DescribeClockReading(ReadBirth(autumn), repeated->used), "01:30 BST (UTC+01:00)");
  EXPECT_EQ(DescribeClockReading(ReadBirth(autumn), *repeated->other), "01:30 GMT (UTC+00:00)");

  const BirthForm spring = LondonBirth(2021, 2, 28, 1, 30);
  const auto skipped = ResolveBirthClock(ReadBirth(spring));
  ASSERT_TRUE(skipped.has_value());
  EXPECT_EQ(
      DescribeClockChange(*skipped, ReadBirth(spring), "Greenwich"),
      "On 28 March 2021 the clocks in Greenwich went forward from 01:00 to 02:00, so 01:30 never happened.");

  BirthForm apia = LondonBirth(2011, 11, 30, 12, 0);
  apia.zoneId = "Pacific/Apia";
  // Apia skipped 30 December 2011 entirely, so a noon birth that day lies in a gap a whole day
  // long, and the sentence gives full dates.
  const auto missingDay = ResolveBirthClock(ReadBirth(apia));
  ASSERT_TRUE(missingDay.has_value());
  EXPECT_EQ(DescribeClockChange(*missingDay, ReadBirth(apia), ""),
            "The clocks in Apia went forward from 30 December 2011 00:00 to 31 December 2011 00:00, so "
            "30 December 2011 12:00 never happened.");
  EXPECT_EQ(DescribeClockReading(ReadBirth(apia), *missingDay->other), "12:00 UTC+14:00");
}

}  // namespace
}  // namespace orvane
