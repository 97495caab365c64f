/*
 * Tests the texts built from a MoonDay: the line about the Moon's day, the hours for which each
 * sign holds, the sign at a given minute, and the date and clock texts. A MoonDay holds the date,
 * two sign codes (the first being the sign at the start of the day) and its changes. Each change
 * has a minute of the clock day plus the sign left and the sign entered. MoonDayPasses carries
 * what a day with a repeated hour needs: how to write the change time, the birth's clock text and
 * sign, and the real minutes between birth and change. The last tests run Find to check noon
 * reading for an unknown time, and that the chart's Moon row agrees with the Moon day.
 */
#include "form/moon_day_line.h"

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "form/find_command.h"
#include "moon/moon_sign.h"
#include "tests/support/find.h"

namespace orvane {
namespace {

// kSteady has no changes. kChange has one, at 23*60+36 = 1416 (that is, 23:36), from VI to LI.
const MoonDay kSteady{1987, 3, 14, "VI", "VI", {}};
const MoonDay kChange{1987, 3, 15, "VI", "LI", {{23 * 60 + 36, "VI", "LI"}}};

// With no change the line says the sign held all day. Whether a birth minute is given only picks
// how the sentence ends.
TEST(MoonDayLine, SteadyDay) {
  EXPECT_EQ(
      MoonDayLine(kSteady, 9 * 60),
      "The Moon stayed in Virgo all day on 14 March 1987, so your Moon sign is Virgo whatever the hour of "
      "your birth.");
  EXPECT_EQ(
      MoonDayLine(kSteady, std::nullopt),
      "The Moon stayed in Virgo all day on 14 March 1987, so your Moon sign is Virgo even without a birth "
      "time.");
}

// With a known time the line names both sides of the change. Without one it names the noon sign,
// Virgo here, because noon comes before 23:36.
TEST(MoonDayLine, ChangeTellsBothSignsAndTheClockTime) {
  EXPECT_EQ(MoonDayLine(kChange, 8 * 60 + 5),
            "On 15 March 1987 the Moon entered Libra at 23:36. Born before then, your Moon sign is Virgo; "
            "from then "
            "on, Libra.");
  EXPECT_EQ(MoonDayLine(kChange, std::nullopt),
            "On 15 March 1987 the Moon moved from Virgo into Libra at 23:36. Shown here: Virgo, the sign for "
            "births before 23:36.");
}

// Without a birth time the line follows the sign shown, noon's or the
// other one, and gives the hours for which it holds.
TEST(MoonDayLine, UnknownTimeGivesTheHoursOfTheSignShown) {
  // Setting birthSign picks the sign shown, so the line gives Libra's hours instead of noon's
  // Virgo.
  MoonDayPasses other;
  other.birthSign = "LI";
  EXPECT_EQ(MoonDayLine(kChange, std::nullopt, other),
            "On 15 March 1987 the Moon moved from Virgo into Libra at 23:36. Shown here: Libra, the sign for "
            "births from 23:36 on.");
  // Here the change comes before noon, so the noon sign is Capricorn and its hours run from the
  // change on.
  const MoonDay morning{2024, 4, 1, "SA", "CP", {{4 * 60 + 7, "SA", "CP"}}};
  EXPECT_EQ(MoonDayLine(morning, std::nullopt),
            "On 1 April 2024 the Moon moved from Sagittarius into Capricorn at 04:07. Shown here: Capricorn, "
            "the sign for births from 04:07 on.");
  // Three changes at minutes 90, 120 and 150 (01:30, 02:00, 02:30) move the sign back and forth.
  // The line says the clock was changed and lists every span of the sign shown.
  const MoonDay clockChanged{2000, 10,   29,
                             "SA", "CP", {{90, "SA", "CP"}, {120, "CP", "SA"}, {150, "SA", "CP"}}};
  EXPECT_EQ(MoonDayLine(clockChanged, std::nullopt),
            "The clock was changed on 29 October 2000. Shown here: Capricorn, the sign for births from 01:30 "
            "to 02:00 and from 02:30 on.");
}

// An empty text means the sign never held that day, and "all day" means it held throughout. Each
// span is written as "before", "from…to" or "from…on".
TEST(MoonDayLine, HoursOfEachSign) {
  const MoonDay clockChanged{2000, 10,   29,
                             "SA", "CP", {{90, "SA", "CP"}, {120, "CP", "SA"}, {150, "SA", "CP"}}};
  struct Row {
    const MoonDay& day;
    std::string_view sign;
    std::string_view hours;
  };
  const Row kRows[] = {
      {kSteady, "VI", "all day"},
      {kSteady, "LI", ""},
      {kChange, "VI", "before 23:36"},
      {kChange, "LI", "from 23:36 on"},
      {clockChanged, "SA", "before 01:30 and from 02:00 to 02:30"},
      {clockChanged, "CP", "from 01:30 to 02:00 and from 02:30 on"},
  };
  for (const Row& row : kRows) {
    EXPECT_EQ(HoursOfSign(row.day, row.sign), row.hours) << row.sign;
  }
  // The minute of a change already counts for the new sign, so 23:36 gives LI.
  EXPECT_EQ(SignAtMinute(kChange, 12 * 60), "VI");
  EXPECT_EQ(SignAtMinute(kChange, 23 * 60 + 36), "LI");
  EXPECT_EQ(SignAtMinute(clockChanged, 12 * 60), "CP");
}

// A known birth within ten minutes of a change gets the exact-minute line. With the change at
// minute 1416, 1406 matches and 1405 does not.
TEST(MoonDayLine, BirthWithinTenMinutesOfTheChangeDependsOnTheMinute) {
  const std::string close =
      "On 15 March 1987 the Moon entered Libra at 23:36, minutes from your birth: your sign depends on the "
      "exact "
      "minute (Virgo before, Libra after).";
  const int change = 23 * 60 + 36;
  const std::array<std::pair<int, bool>, 6> births{{{change - 11, false},
                                                    {change - 10, true},
                                                    {change - 1, true},
                                                    {change, true},
                                                    {change + 3, true},
                                                    {change - 120, false}}};
  // ClockText of the birth labels any failing case.
  for (const auto& [birth, isClose] : births) {
    EXPECT_EQ(MoonDayLine(kChange, birth) == close, isClose) << ClockText(birth);
  }
  // A change early in the day: ten minutes after it is still close, eleven not.
  const MoonDay morning{2024, 4, 1, "SA", "CP", {{4 * 60 + 7, "SA", "CP"}}};
  EXPECT_NE(MoonDayLine(morning, 4 * 60 + 17).find("depends on the exact minute"), std::string::npos);
  EXPECT_EQ(MoonDayLine(morning, 4 * 60 + 18).find("depends on the exact minute"), std::string::npos);
}

// A day whose clocks went back at 02:00 BST: the change at 01:59 lies in
// the first pass. A birth at 01:30 GMT, the second pass, came an hour
// after 01:30 BST and so after the change, whatever the clock says.
TEST(MoonDayLine, RepeatedHourNamesThePassAndAgreesWithTheSign) {
  // The change is at 60+59 = 119, which is 01:59 in the first pass. The birth at minute 90 could
  // be in either pass, so the line follows passes.birthSign for before or after, not 90 against
  // 119.
  const MoonDay day{1987, 10, 25, "SC", "SA", {{60 + 59, "SC", "SA"}}};
  MoonDayPasses passes;
  // changeTime replaces the plain clock text of the change with one that names its pass.
  passes.changeTime = [](int minute) {
    return ClockText(minute) + " BST, the first " + ClockText(minute) + " of two";
  };
  passes.birthTime = "01:30 GMT";
  passes.birthSign = "SA";
  EXPECT_EQ(
      MoonDayLine(day, 90, passes),
      "On 25 October 1987 the Moon entered Sagittarius at 01:59 BST, the first 01:59 of two. Your birth, at "
      "01:30 GMT, came after: Sagittarius.");
  passes.birthTime = "01:30 BST";
  passes.birthSign = "SC";
  EXPECT_EQ(
      MoonDayLine(day, 90, passes),
      "On 25 October 1987 the Moon entered Sagittarius at 01:59 BST, the first 01:59 of two. Your birth, at "
      "01:30 BST, came before: Scorpio.");

  // Closeness is measured in real minutes: 01:55 GMT is 56 minutes after
  // 01:59 BST, 01:55 BST four before.
  passes.minutesFromBirth = [](int minute) { return minute - 115 - 60; };
  // minutesFromBirth gives 119-175 = -56 for the change, so the warning is left out even though
  // 115 and 119 are only four clock minutes apart.
  EXPECT_EQ(MoonDayLine(day, 115, passes).find("exact minute"), std::string::npos);
  // Now 119-115 = 4 real minutes, so the warning comes back, naming the birth by its own clock
  // text.
  passes.minutesFromBirth = [](int minute) { return minute - 115; };
  passes.birthTime = "01:55 BST";
  EXPECT_EQ(MoonDayLine(day, 115, passes),
            "On 25 October 1987 the Moon entered Sagittarius at 01:59 BST, the first 01:59 of two, minutes "
            "from your "
            "birth (01:55 BST): your sign depends on the exact minute (Scorpio before, Sagittarius after).");
}

TEST(MoonDayLine, ClockThatWasChangedListsEverySign) {
  // Changes at 150, 180 and 210 switch the sign back and forth, so the line lists each sign with
  // the time it starts.
  const MoonDay day{2000, 1, 2, "SC", "SA", {{150, "SC", "SA"}, {180, "SA", "SC"}, {210, "SC", "SA"}}};
  const std::string expected =
      "The clock was changed on 2 January 2000: Scorpio, then Sagittarius from 02:30, Scorpio from 03:00, "
      "Sagittarius from 03:30.";
  EXPECT_EQ(MoonDayLine(day, 12 * 60), expected);
  // A birth at 03:05 is five minutes after the 03:00 change, so the sentence about the exact
  // minute is added.
  EXPECT_EQ(MoonDayLine(day, 3 * 60 + 5), expected + " The exact minute decides.");
}

// ClockText writes a minute of the day as zero-padded HH:MM, and SignName gives an empty name for
// an empty code.
TEST(MoonDayLine, TextsOfDateAndClock) {
  EXPECT_EQ(ClockText(0), "00:00");
  EXPECT_EQ(ClockText(23 * 60 + 59), "23:59");
  EXPECT_EQ(DateText(1901, 1, 1), "1 January 1901");
  EXPECT_EQ(DateText(2050, 12, 31), "31 December 2050");
  EXPECT_EQ(SignName("CP"), "Capricorn");
  EXPECT_EQ(SignName(""), "");
}

// Gives the day's sign other than the one named, or an empty text when the Moon kept one sign.
TEST(OtherSignOfDay, TheSignThatIsNotShown) {
  EXPECT_EQ(OtherSignOfDay(kSteady, "VI"), "");
  EXPECT_EQ(OtherSignOfDay(kChange, "VI"), "LI");
  EXPECT_EQ(OtherSignOfDay(kChange, "LI"), "VI");
}

// The window as it opens, with a name and the four coordinates typed in.
BirthForm Greenwich(std::string year, int monthIndex, std::string day) {
  BirthForm form;
  form.name = "ANITA";
  // All four coordinate boxes get 0, and the hour and minute boxes are left to the caller.
  form.lonDeg = form.lonMin = form.latDeg = form.latMin = "0";
  form.year = std::move(year);
  form.monthIndex = monthIndex;
  form.day = std::move(day);
  return form;
}

constexpr CivilDate kToday{2024, 6, 1};

TEST(Find, UnknownTimeReadsNoonAndOffersTheOtherSign) {
  // 1 January 1901 at Greenwich: Taurus until the evening, then Gemini.
  BirthForm form = Greenwich("1901", 0, "1");
  form.hour = "23";
  form.minute = "30";
  form.timeUnknown = true;
  FindResult session = testing::FindOfForm(form, kToday);
  // With the time unknown, the typed 23:30 is ignored and the chart is read at 12:00. That gives
  // noon's Taurus, with Gemini offered as the other sign.
  EXPECT_EQ(session.chart.intBirthHour, 12);
  EXPECT_EQ(session.chart.intBirthMinute, 0);
  EXPECT_EQ(session.strSignCode, "TA");
  EXPECT_EQ(session.strOtherSignCode, "GE");
  // The Moon day comes from the noon inputs, not from the typed time.
  EXPECT_EQ(session.moonDay, ComputeMoonDay(BirthInputs{1901, 1, 1, 12, 0}));
  EXPECT_EQ(session.strMoonDayLine, MoonDayLine(session.moonDay, std::nullopt));

  // Known again: the clock time counts and nothing else is offered.
  form.timeUnknown = false;
  session = testing::FindOfForm(form, kToday);
  EXPECT_EQ(session.chart.intBirthHour, 23);
  EXPECT_EQ(session.strSignCode, "GE");
  EXPECT_EQ(session.strOtherSignCode, "");
  // A known time passes the birth minute 23*60+30 = 1410 to the line.
  EXPECT_EQ(session.strMoonDayLine, MoonDayLine(session.moonDay, 23 * 60 + 30));
}

// The reading's sign and the Moon day's come from one function; the chart
// table's Moon row, which the chart command prints, names the same sign.
TEST(Find, MoonRowAndMoonDayNameTheSameSign) {
  // Each form is run in Indian Time and the sign is rebuilt from the Moon day's changes at the
  // hour of birth. That sign must match the Find result and the chart's Moon row.
  for (int year = 1901; year <= 2050; year += 7) {
    for (int monthIndex = 0; monthIndex < 12; monthIndex += 5) {
      for (const char* hour : {"0", "9", "17", "23"}) {
        BirthForm form = Greenwich(std::to_string(year), monthIndex, "28");
        form.hour = hour;
        form.zonePosition = 34;  // Indian Time
        const FindResult session = testing::FindOfForm(form, kToday);
        EXPECT_EQ(SignCodeOfMoonRow(session.chart.astrChartPositions[1]).value_or(""), session.strSignCode);
        // Only the hour is used, because the minute box is never set in these forms.
        const int minute = session.chart.intBirthHour * 60;
        std::string expected = session.moonDay.signAtStart;
        for (const MoonDayChange& change : session.moonDay.changes) {
          // A change at exactly the birth minute counts, as in SignAtMinute.
          if (change.minuteOfDay <= minute) expected = change.to;
        }
        EXPECT_EQ(expected, session.strSignCode) << year << " " << monthIndex << " " << hour;
      }
    }
  }
}

}  // namespace
}  // namespace orvane
