#include "form/moon_month.h"

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chart/calendar.h"
#include "form/find_command.h"
#include "form/moon_calendar_ics.h"
#include "tests/support/recording_panel.h"

namespace orvane {
namespace {

UtcMinute MinuteOf(int year, int month, int day, int hour = 0, int minute = 0) {
  return DaysFromCivil(year, month, day) * kMinutesPerUtcDay + hour * 60 + minute;
}

// Berlin's clocks go forward on 29 March 2026 and back on 25 October.
TEST(ComputeMoonMonth, EdgesAreTheClocksMidnights) {
  const auto march = ComputeMoonMonth(2026, 3, "Europe/Berlin", Zodiac::kTropical);
  ASSERT_TRUE(march);
  EXPECT_EQ(UtcMinuteText(march->span.from), "2026-02-28T23:00Z");
  EXPECT_EQ(UtcMinuteText(march->span.until), "2026-03-31T22:00Z");
  ASSERT_EQ(march->days.size(), 31U);
  EXPECT_EQ(march->days[28].span.until - march->days[28].span.from, 23 * 60);  // the 29th
  const auto october = ComputeMoonMonth(2026, 10, "Europe/Berlin", Zodiac::kTropical);
  ASSERT_TRUE(october);
  EXPECT_EQ(october->days[24].span.until - october->days[24].span.from, 25 * 60);  // the 25th

  // A clock whose offset has seconds (Amsterdam's summer time of 1930,
  // +01:19:32): the month starts at its first whole UTC minute.
  const auto amsterdam = ComputeMoonMonth(1930, 6, "Europe/Amsterdam", Zodiac::kTropical);
  ASSERT_TRUE(amsterdam);
  EXPECT_EQ(UtcMinuteText(amsterdam->span.from), "1930-05-31T22:41Z");
  EXPECT_EQ(LocalMinuteText(amsterdam->span.from, 4772), "1930-06-01T00:00+01:19:32");

  EXPECT_FALSE(ComputeMoonMonth(2026, 3, "Mars/Olympus", Zodiac::kTropical));
  EXPECT_FALSE(ComputeMoonMonth(2026, 13, "UTC", Zodiac::kTropical));
}

TEST(ComputeMoonMonth, DaysListTheSignsAndEventsOfTheirClock) {
  const auto month = ComputeMoonMonth(2026, 3, "Europe/Berlin", Zodiac::kTropical);
  ASSERT_TRUE(month);
  // The Moon enters Virgo at 12:36 UTC on the 2nd, 13:36 in Berlin.
  ASSERT_FALSE(month->ingresses.empty());
  EXPECT_EQ(UtcMinuteText(month->ingresses[0].minute), "2026-03-02T12:36Z");
  EXPECT_EQ(LocalMinuteText(month->ingresses[0].minute, month->ingresses[0].offsetSeconds),
            "2026-03-02T13:36+01:00");
  EXPECT_EQ(month->days[0].signs, (std::vector<int>{4}));     // Leo
  EXPECT_EQ(month->days[1].signs, (std::vector<int>{4, 5}));  // Leo, Virgo
  EXPECT_EQ(month->days[1].ingresses, (std::vector<std::size_t>{0}));
  // After the clocks went forward the offset is two hours.
  const MoonMonthIngress& last = month->ingresses.back();
  EXPECT_EQ(LocalMinuteText(last.minute, last.offsetSeconds).substr(16), "+02:00");
  std::size_t phases = 0;
  for (const MoonMonthDay& day : month->days) phases += day.phases.size();
  EXPECT_EQ(phases, month->phases.size());
  EXPECT_FALSE(month->natal);
  EXPECT_TRUE(month->periods.empty());
}

TEST(ChandrashtamaSign, CountsTheNatalSignAsTheFirst) {
  EXPECT_EQ(ChandrashtamaSign(4), 11);  // Leo gives Pisces
  EXPECT_EQ(ChandrashtamaSign(0), 7);   // Aries gives Scorpio
  EXPECT_EQ(ChandrashtamaSign(11), 6);  // Pisces gives Libra
  EXPECT_EQ(ChandrashtamaSign(-1), -1);
}

BirthData Anna(Zodiac zodiac, bool timeUnknown = false) {
  BirthData birth;
  birth.name = "ANNA";
  birth.date = {1990, 5, 17};
  birth.time = {8, 30};
  birth.timeUnknown = timeUnknown;
  birth.longitude = {13, 24};
  birth.latitude = {52, 31};
  birth.zoneId = "Europe/Berlin";
  birth.zonePosition = -1;
  birth.zodiac = zodiac;
  return birth;
}

// The natal Moon is the reading's own: the sign the Find command shows and
// the mansion of its sidereal Moon.
TEST(NatalMoonOf, IsTheReadingsSignAndMansion) {
  for (const Zodiac zodiac : {Zodiac::kTropical, Zodiac::kSidereal}) {
    for (const bool unknown : {false, true}) {
      const BirthData birth = Anna(zodiac, unknown);
      const FindResult session = Find(birth, {2026, 1, 1});
      const NatalMoon natal = NatalMoonOf(birth, zodiac);
      EXPECT_EQ(SignCodeOf(natal.sign), session.strSignCode);
      EXPECT_EQ(natal.nakshatra, session.sidereal.nakshatraNumber);
      EXPECT_EQ(natal.timeUnknown, unknown);
    }
  }
}

// March 2026 for a natal Moon in Aquarius (Dhanishta, 23): the Moon is in
// Aquarius once, in Virgo (the eighth) at both ends of the month, and in
// Dhanishta once; the periods end at the next change or the month's edge.
TEST(ComputeMoonMonth, PersonalPeriodsEndAtChangesOrTheEdge) {
  const NatalMoon natal{10, 23, false};
  const auto month = ComputeMoonMonth(2026, 3, "Europe/Berlin", Zodiac::kTropical, natal);
  ASSERT_TRUE(month);
  std::vector<std::string> periods;
  for (const PersonalPeriod& p : month->periods) {
    periods.push_back(std::string(PersonalKindWord(p.kind)) + ' ' + UtcMinuteText(p.span.from) + ' ' +
                      UtcMinuteText(p.span.until));
  }
  EXPECT_EQ(periods, (std::vector<std::string>{
                         "natalSign 2026-03-14T15:15Z 2026-03-16T23:17Z",
                         "chandrashtama 2026-03-02T12:36Z 2026-03-04T18:59Z",
                         "chandrashtama 2026-03-29T19:36Z 2026-03-31T22:00Z",
                         "janmaNakshatra 2026-03-16T00:28Z 2026-03-17T00:54Z",
                     }));
  // Each period starts at an ingress or a change of mansion, or at the edge.
  EXPECT_EQ(month->days[13].personal, (std::vector<PersonalKind>{PersonalKind::kNatalSign}));
  EXPECT_EQ(month->days[15].personal,
            (std::vector<PersonalKind>{PersonalKind::kNatalSign, PersonalKind::kJanmaNakshatra}));
  EXPECT_EQ(month->days[30].personal, (std::vector<PersonalKind>{PersonalKind::kChandrashtama}));
  EXPECT_TRUE(month->days[9].personal.empty());
}

TEST(CalendarTexts, MinutesAndMonths) {
  EXPECT_EQ(UtcMinuteText(MinuteOf(1901, 1, 1)), "1901-01-01T00:00Z");
  EXPECT_EQ(LocalMinuteText(MinuteOf(2026, 3, 2, 12, 36), 19800), "2026-03-02T18:06+05:30");
  EXPECT_EQ(LocalMinuteText(MinuteOf(2026, 3, 2, 12, 36), -12600), "2026-03-02T09:06-03:30");
  EXPECT_EQ(LocalClockText(MinuteOf(2026, 3, 2, 23, 59), 3600), "00:59");
  struct Case {
    std::string_view text;
    int year, month;
  };
  for (const Case& c : {Case{"2026-03", 2026, 3}, Case{"1901-01", 1901, 1}, Case{"2050-12", 2050, 12},
                        Case{"2026-3", 2026, 3}}) {
    const auto read = ReadCalendarMonth(c.text);
    ASSERT_TRUE(read) << c.text;
    EXPECT_EQ(read->year, c.year);
    EXPECT_EQ(read->month, c.month);
  }
  for (const std::string_view bad : {"1900-12", "2051-01", "2026-13", "2026-00", "2026", "26-03",
                                     "2026-03-01", "2026/03", "", "2026-03x"}) {
    EXPECT_FALSE(ReadCalendarMonth(bad)) << bad;
  }
}

std::vector<std::string> PhysicalLines(const std::string& ics) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < ics.size()) {
    const std::size_t end = ics.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(ics.substr(start));  // a line without its CRLF
      break;
    }
    lines.push_back(ics.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

TEST(IcsText, EscapesAndFoldsBetweenCharacters) {
  EXPECT_EQ(IcsText("a,b;c\\d\ne\r\nf\x01"), "a\\,b\\;c\\\\d\\ne\\nf");
  const std::string folded = IcsFoldedLine("SUMMARY:" + std::string(70, 'x') + "\xC3\xA9\xC3\xA9");
  // 8 + 70 = 78 octets: the first line stops at 75, before any é is split.
  EXPECT_EQ(folded, "SUMMARY:" + std::string(67, 'x') + "\r\n xxx\xC3\xA9\xC3\xA9\r\n");
  const std::string accents = IcsFoldedLine("X:" + std::string(200, 'a') + std::string(40, '\xE2'));
  for (const std::string& line : PhysicalLines(accents)) EXPECT_LE(line.size(), 75U);
}

TEST(MoonMonthIcs, EventsAreWellFormedUniqueAndStable) {
  const NatalMoon natal{10, 23, true};
  const auto month = ComputeMoonMonth(2026, 3, "Europe/Berlin", Zodiac::kSidereal, natal);
  ASSERT_TRUE(month);
  const long long stamp = 1'800'000'000;
  const std::string ics = MoonMonthIcs(*month, "ANNA", stamp);
  ASSERT_TRUE(ics.ends_with("END:VCALENDAR\r\n"));
  std::set<std::string> uids;
  int events = 0;
  int ends = 0;
  for (const std::string& line : PhysicalLines(ics)) {
    EXPECT_LE(line.size(), 75U) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos);
    if (line.starts_with("UID:")) {
      EXPECT_TRUE(uids.insert(line).second) << line;
    }
    if (line == "BEGIN:VEVENT") ++events;
    if (line.starts_with("DTEND:")) ++ends;
    if (line.starts_with("DTSTART:") || line.starts_with("DTEND:") || line.starts_with("DTSTAMP:")) {
      EXPECT_TRUE(line.ends_with("00Z")) << line;
    }
  }
  const auto total = month->ingresses.size() + month->phases.size() + month->periods.size();
  EXPECT_EQ(static_cast<std::size_t>(events), total);
  EXPECT_EQ(uids.size(), total);
  EXPECT_EQ(static_cast<std::size_t>(ends), month->periods.size());  // instants have no end
  EXPECT_NE(ics.find("DTSTAMP:20270115T080000Z\r\n"), std::string::npos);
  EXPECT_NE(ics.find("noon"), std::string::npos);

  // The same month written later has the same UIDs; another person's
  // periods have their own.
  EXPECT_EQ(MoonMonthIcs(*month, "ANNA", stamp + 3600).size(), ics.size());
  const std::string other = MoonMonthIcs(*month, "BORIS", stamp);
  std::set<std::string> otherUids;
  for (const std::string& line : PhysicalLines(other)) {
    if (line.starts_with("UID:")) otherUids.insert(line);
  }
  std::vector<std::string> shared;
  for (const std::string& uid : otherUids) {
    if (uids.contains(uid)) shared.push_back(uid);
  }
  EXPECT_EQ(shared.size(), month->ingresses.size() + month->phases.size());
}

}  // namespace
}  // namespace orvane
