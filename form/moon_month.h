#pragma once
// The Moon's month in a clock: every sign ingress and quarter of a calendar
// month kept by an IANA zone, each day's signs, and for a person the
// stretches of the month that are theirs: the Moon in their own sign, in the
// eighth sign from it (chandrashtama) and in their birth star (janma
// nakshatra).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/birth_form.h"
#include "moon/moon_month.h"
#include "moon/sidereal_moon.h"

namespace orvane {

// The person's Moon the month is measured against: its sign in the month's
// zodiac and its sidereal mansion.
struct NatalMoon {
  int sign = -1;             // 0 (Aries) .. 11 (Pisces); -1 when none
  int nakshatra = 0;         // 1..27; 0 when none
  bool timeUnknown = false;  // read for noon of the birth date
  friend bool operator==(const NatalMoon&, const NatalMoon&) = default;
};

// The natal Moon of a birth read once (ParseBirth), as the reading computes
// it: noon's for an unknown time, the birthplace's clock when it has one.
NatalMoon NatalMoonOf(const BirthData& birth, Zodiac zodiac);

// The eighth sign from `sign`, counting `sign` as the first: Leo gives
// Pisces.
int ChandrashtamaSign(int sign);

enum class PersonalKind { kNatalSign, kChandrashtama, kJanmaNakshatra };

// "natalSign", "chandrashtama", "janmaNakshatra".
std::string_view PersonalKindWord(PersonalKind kind);

struct MoonMonthIngress {
  UtcMinute minute = 0;
  int offsetSeconds = 0;  // the clock's offset east of Greenwich then
  int from = 0;           // sign indices
  int to = 0;
};

struct MoonMonthPhase {
  MoonQuarter kind = MoonQuarter::kNew;
  UtcMinute minute = 0;
  int offsetSeconds = 0;
};

struct PersonalPeriod {
  PersonalKind kind = PersonalKind::kNatalSign;
  MinuteSpan span;  // cut at the month's edges
};

struct MoonMonthDay {
  int day = 0;                         // 1..31
  MinuteSpan span;                     // the local day in UTC minutes
  std::vector<int> signs;              // in the order the Moon is in them that day
  std::vector<std::size_t> ingresses;  // indices into MoonMonth::ingresses
  std::vector<std::size_t> phases;     // indices into MoonMonth::phases
  // The person's kinds that hold for some of the day, in PersonalKind order.
  std::vector<PersonalKind> personal;
};

struct MoonMonth {
  int year = 0;
  int month = 0;  // 1..12
  std::string zoneId;
  Zodiac zodiac = Zodiac::kTropical;
  MinuteSpan span;  // local midnight of the 1st to that of the next month's 1st
  std::vector<MoonMonthIngress> ingresses;
  std::vector<MoonMonthPhase> phases;
  std::vector<MoonMonthDay> days;
  std::optional<NatalMoon> natal;
  // In time order within each kind, the kinds in PersonalKind order.
  std::vector<PersonalPeriod> periods;
};

// The months a calendar may show: those of the birth years' range.
inline constexpr int kFirstCalendarYear = kFirstBirthYear;
inline constexpr int kLastCalendarYear = kLastBirthYear;

// The month `year`-`month` in the clock of `zoneId`, which must be known to
// the tz database (IsKnownZone); nothing otherwise.
std::optional<MoonMonth> ComputeMoonMonth(int year, int month, std::string_view zoneId, Zodiac zodiac,
                                          const std::optional<NatalMoon>& natal = std::nullopt);

// "2026-03-05T14:22Z".
std::string UtcMinuteText(UtcMinute minute);
// The clock's reading with its offset: "2026-03-05T15:22+01:00" (seconds of
// the offset only where it has them; the reading's own seconds dropped).
std::string LocalMinuteText(UtcMinute minute, int offsetSeconds);
// "15:22" on the clock.
std::string LocalClockText(UtcMinute minute, int offsetSeconds);

// The sign's code ("TA") and name ("Taurus"); empty for -1.
std::string_view SignCodeOf(int sign);
std::string_view SignNameOf(int sign);

// The IANA id of this computer's zone: $TZ when it names one, else the zone
// /etc/localtime links to, else /etc/timezone; "UTC" when none is known.
std::string ComputerZoneId();

// The month read from "YYYY-MM" within the calendar's years.
struct CalendarMonth {
  int year = 0;
  int month = 0;
};
std::optional<CalendarMonth> ReadCalendarMonth(std::string_view text);

}  // namespace orvane
